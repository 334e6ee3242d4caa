// Rows 0..277 of the word table: this program's own texts.
// Cell order: English, Russian, German, French, Spanish, Chinese, Italian, Czech, Japanese,
// Korean.

#include "word_rows.h"

namespace viz::i18n::detail {

namespace {

// The club-list headers, 39 cells wide: the club list's rows are 37 cells, and both are centred
// in controls of the same width, so header cell c sits over row cell c - 1. The name title starts
// over the name, the games title is centred over the games field, the score or rating title ends
// over the last digit. CJK characters take two cells.
constexpr std::array<std::string_view, 2 * kLanguageCount> kClubListHeaders = {
    // kind 1: score
    " The members of club    Games    Score ",
    " Члены клуба           Партии     Очки ",
    " Clubmitglieder        Spiele   Punkte ",
    " Membres du club       Parties   Score ",
    " Miembros del club    Partidas  Puntos ",
    " 俱乐部成员             局数      得分 ",
    " Membri del club       Partite   Punti ",
    " Členové klubu         Partie     Body ",
    " クラブメンバー        対局数   スコア ",
    " 클럽 회원             게임 수    점수 ",
    // kind 2: rating
    " The members of club    Games   Rating ",
    " Члены клуба           Партии  Рейтинг ",
    " Clubmitglieder        Spiele  Wertung ",
    " Membres du club       Parties    Cote ",
    " Miembros del club    Partidas  Rating ",
    " 俱乐部成员             局数    等级分 ",
    " Membri del club       Partite  Rating ",
    " Členové klubu         Partie   Rating ",
    " クラブメンバー        対局数   レート ",
    " 클럽 회원             게임 수  레이팅 ",
};

// Gives the product's name once per language, in the same cell order as the rows below: the
// Russian and Chinese cells differ, and the other eight repeat the Latin form. It has no row
// number and is not part of kRows, so neither static_assert further down checks it. It sits in the
// unnamed namespace, so ProductNameRow is the only way other files reach it. Because it is a
// constexpr object at namespace scope, any reference handed out stays valid for the whole run.
constexpr WordCells kProductName = {
    "Dorizi-Zizoro", "Доризи-Зизоро", "Dorizi-Zizoro", "Dorizi-Zizoro", "Dorizi-Zizoro",
    "多里齐-齐佐罗", "Dorizi-Zizoro", "Dorizi-Zizoro", "Dorizi-Zizoro", "Dorizi-Zizoro",
};

// Builds the cells of a club-list header row from one block of kClubListHeaders. Block kind holds
// kLanguageCount consecutive entries, one per language, so cell i comes from entry kind *
// kLanguageCount + i. Kind 0 is the score block and kind 1 the rating block, although the array's
// own labels count them from 1. Only these two values keep the reads inside the array. With the
// ten languages of the cell order, HeaderRow(1) cell 2 (German) reads entry 1 * 10 + 2 = 12, which
// is the German rating header.
constexpr WordCells HeaderRow(std::size_t kind) {
    // Value-initialised, so every cell starts as an empty view before the loop overwrites it.
    // After the loop, an empty cell in row 7 or 8 can therefore only come from an empty header
    // entry, and the AllCellsFilled check below would reject that at compile time.
    WordCells cells{};
    // Runs once per cell of WordCells and takes each value from the same block, so the language
    // order of the headers must match the cell order of the rows. kClubListHeaders holds exactly
    // two blocks of kLanguageCount entries. The reads therefore stay inside it only while
    // cells.size() is no larger than kLanguageCount. A smaller count would leave out the last
    // languages of each block.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Copies only the view, not the characters. Each header entry refers to a string literal,
        // which has static storage, so the cells of rows 7 and 8 stay valid after HeaderRow
        // returns and for as long as kRows is read.
        cells[i] = kClubListHeaders[kind * kLanguageCount + i];
    }
    // Returned by value into the kRows initialiser. Because kRows is constexpr, both calls,
    // HeaderRow(0) for row 7 and HeaderRow(1) for row 8, are evaluated at compile time. Those two
    // rows carry the same texts that ClubListHeaders hands out, so an edit to a header in
    // kClubListHeaders changes both places at once.
    return cells;
}

// clang-format off
constexpr std::array kRows = {
WordRow{0, {"New Player", "Новый игрок", "Neuer Spieler", "Nouveau joueur", "Nuevo jugador", "新玩家", "Nuovo giocatore", "Nový hráč", "新しいプレイヤー", "새 플레이어"}},
WordRow{2, {"Options", "Настройки", "Optionen", "Options", "Opciones", "选项", "Opzioni", "Možnosti", "オプション", "옵션"}},
WordRow{3, {"Top Ten", "Лучшая десятка", "Top 10", "Top 10", "Top 10", "前十名", "Top 10", "Nejlepší desítka", "トップ10", "톱 10"}},
WordRow{4, {"Exit", "Выход", "Beenden", "Quitter", "Salir", "退出", "Esci", "Konec", "終了", "종료"}},
WordRow{5, {"History", "История", "Verlauf", "Historique", "Historial", "历史记录", "Cronologia", "Historie", "履歴", "기록"}},
WordRow{6, {"Mode", "Режим", "Modus", "Mode", "Modo", "模式", "Modalità", "Režim", "モード", "모드"}},
WordRow{7, HeaderRow(0)},
WordRow{8, HeaderRow(1)},
WordRow{21, {"Exit to menu", "Выход в меню", "Zum Menü", "Retour au menu", "Salir al menú", "返回菜单", "Torna al menu", "Zpět do menu", "メニューに戻る", "메뉴로 나가기"}},
WordRow{22, {"You want to leave in the main menu?", "Вы хотите выйти в главное меню?", "Möchten Sie zum Hauptmenü zurückkehren?", "Voulez-vous revenir au menu principal ?", "¿Quieres volver al menú principal?", "您要返回主菜单吗？", "Vuoi tornare al menu principale?", "Chcete se vrátit do hlavního menu?", "メインメニューに戻りますか？", "메인 메뉴로 나가시겠습니까?"}},
WordRow{23, {"All datas for want of it will be lost!", "Все данные при этом будут потеряны!", "Alle Daten gehen dabei verloren!", "Toutes les données seront perdues !", "¡Se perderán todos los datos!", "所有数据都将丢失！", "Tutti i dati andranno persi!", "Všechna data budou ztracena!", "すべてのデータが失われます！", "모든 데이터가 사라집니다!"}},
WordRow{24, {"You want to leave from game?", "Вы хотите выйти из игры?", "Möchten Sie das Spiel beenden?", "Voulez-vous quitter le jeu ?", "¿Quieres salir del juego?", "您要退出游戏吗？", "Vuoi uscire dal gioco?", "Chcete ukončit hru?", "ゲームを終了しますか？", "게임을 종료하시겠습니까?"}},
WordRow{25, {"General score", "Общий счёт", "Gesamtpunktzahl", "Score total", "Puntuación total", "总分", "Punteggio totale", "Celkové skóre", "総合スコア", "총점"}},
WordRow{26, {"To change a name", "Сменить имя", "Namen ändern", "Changer de nom", "Cambiar el nombre", "更改名字", "Cambia nome", "Změnit jméno", "名前を変更", "이름 변경"}},
WordRow{27, {"Help", "Справка", "Hilfe", "Aide", "Ayuda", "帮助", "Guida", "Nápověda", "ヘルプ", "도움말"}},
WordRow{28, {"Comment", "Комментарий", "Kommentar", "Commentaire", "Comentario", "评论", "Commento", "Komentář", "コメント", "의견"}},
WordRow{29, {"About", "О программе", "Über", "À propos", "Acerca de", "关于", "Informazioni", "O programu", "バージョン情報", "정보"}},
WordRow{30, {"General", "Общие", "Allgemein", "Général", "General", "常规", "Generale", "Obecné", "全般", "일반"}},
WordRow{32, {"Multimedia", "Мультимедиа", "Multimedia", "Multimédia", "Multimedia", "多媒体", "Multimedia", "Multimédia", "マルチメディア", "멀티미디어"}},
WordRow{33, {"Sound", "Звук", "Ton", "Son", "Sonido", "音效", "Suono", "Zvuk", "効果音", "소리"}},
WordRow{34, {"Music", "Музыка", "Musik", "Musique", "Música", "音乐", "Musica", "Hudba", "音楽", "음악"}},
WordRow{38, {"Cards", "Карты", "Karten", "Cartes", "Cartas", "纸牌", "Carte", "Karty", "カード", "카드"}},
WordRow{39, {"Decks", "Рубашки", "Rückseiten", "Dos des cartes", "Reversos", "牌背", "Dorsi", "Rubové strany", "カードの裏", "카드 뒷면"}},
WordRow{40, {"Fonts", "Шрифты", "Schriftarten", "Polices", "Fuentes", "字体", "Caratteri", "Písma", "フォント", "글꼴"}},
WordRow{42, {"Main", "Основные", "Grundregeln", "Principal", "Principal", "主要", "Principale", "Hlavní", "メイン", "기본"}},
WordRow{43, {"Minor", "Дополнительные", "Weitere", "Secondaire", "Secundario", "次要", "Secondario", "Vedlejší", "サブ", "보조"}},
WordRow{44, {"Small window", "Маленькое окно", "Kleines Fenster", "Petite fenêtre", "Ventana pequeña", "小窗口", "Finestra piccola", "Malé okno", "小さいウィンドウ", "작은 창"}},
WordRow{45, {"Average window 1", "Среднее окно 1", "Mittleres Fenster 1", "Fenêtre moyenne 1", "Ventana mediana 1", "中窗口 1", "Finestra media 1", "Střední okno 1", "中ウィンドウ 1", "중간 창 1"}},
WordRow{46, {"Average window 2", "Среднее окно 2", "Mittleres Fenster 2", "Fenêtre moyenne 2", "Ventana mediana 2", "中窗口 2", "Finestra media 2", "Střední okno 2", "中ウィンドウ 2", "중간 창 2"}},
WordRow{47, {"Large window", "Большое окно", "Großes Fenster", "Grande fenêtre", "Ventana grande", "大窗口", "Finestra grande", "Velké okno", "大きいウィンドウ", "큰 창"}},
WordRow{48, {"Full screen", "Полный экран", "Vollbild", "Plein écran", "Pantalla completa", "全屏", "Schermo intero", "Celá obrazovka", "全画面", "전체 화면"}},
WordRow{49, {"The completion of game", "Завершение игры", "Spielende", "Fin de la partie", "Fin de la partida", "游戏结束", "Fine della partita", "Konec hry", "ゲーム終了", "게임 종료"}},
WordRow{50, {"CONGRATULATIONS!!!", "ПОЗДРАВЛЯЕМ!!!", "HERZLICHEN GLÜCKWUNSCH!!!", "FÉLICITATIONS !!!", "¡¡¡ENHORABUENA!!!", "恭喜！！！", "CONGRATULAZIONI!!!", "GRATULUJEME!!!", "おめでとうございます！！！", "축하합니다!!!"}},
WordRow{51, {"Your result - the best!", "Ваш результат — лучший!", "Ihr Ergebnis ist das beste!", "Votre résultat est le meilleur !", "¡Tu resultado es el mejor!", "您的成绩是最好的！", "Il tuo risultato è il migliore!", "Váš výsledek je nejlepší!", "あなたの成績が最高です！", "최고 기록입니다!"}},
WordRow{53, {"Good result!", "Хороший результат!", "Gutes Ergebnis!", "Bon résultat !", "¡Buen resultado!", "成绩不错！", "Buon risultato!", "Dobrý výsledek!", "好成績です！", "좋은 결과입니다!"}},
WordRow{54, {"You have hitted in top ten players!", "Вы попали в десятку лучших игроков!", "Sie sind unter den zehn besten Spielern!", "Vous êtes entré dans le top 10 des joueurs !", "¡Has entrado en el top 10 de jugadores!", "您进入了前十名！", "Sei entrato tra i dieci migliori giocatori!", "Dostali jste se mezi deset nejlepších hráčů!", "トップ10プレイヤーに入りました！", "상위 10위 안에 들었습니다!"}},
WordRow{55, {"Our regrets...", "Увы...", "Schade...", "Dommage...", "Lo sentimos...", "很遗憾……", "Peccato...", "Bohužel...", "残念です…", "아쉽습니다..."}},
WordRow{56, {"Your result keeps to wish best", "Ваш результат оставляет желать лучшего", "Ihr Ergebnis lässt zu wünschen übrig", "Votre résultat laisse à désirer", "Tu resultado deja mucho que desear", "您的成绩还有待提高", "Il tuo risultato lascia a desiderare", "Váš výsledek by mohl být lepší", "成績にはまだ改善の余地があります", "결과가 기대에 못 미칩니다"}},
WordRow{57, {"You have not hitted in ten best players...", "Вы не попали в десятку лучших игроков...", "Sie sind nicht unter den zehn besten Spielern...", "Vous n'êtes pas dans le top 10 des joueurs...", "No has entrado en el top 10 de jugadores...", "您未能进入前十名……", "Non sei entrato tra i dieci migliori giocatori...", "Nedostali jste se mezi deset nejlepších hráčů...", "トップ10には入れませんでした…", "상위 10위에 들지 못했습니다..."}},
WordRow{58, {"Result: ", "Результат: ", "Ergebnis: ", "Résultat : ", "Resultado: ", "成绩：", "Risultato: ", "Výsledek: ", "結果：", "결과: "}},
WordRow{59, {"Place: ", "Место: ", "Platz: ", "Place : ", "Puesto: ", "名次：", "Posizione: ", "Místo: ", "順位：", "순위: "}},
WordRow{61, {"You become the Vice-Zizovi of the order!", "Вы стали Вице-Зизови Ордена!", "Sie sind Vize-Zizovi des Ordens geworden!", "Vous devenez Vice-Zizovi de l'Ordre !", "¡Te conviertes en Vice-Zizovi de la Orden!", "您成为了骑士团的副兹佐维！", "Sei diventato Vice-Zizovi dell'Ordine!", "Stali jste se Vice-Zizovi Řádu!", "あなたは騎士団の副ジゾヴィになりました！", "기사단의 부지조비가 되었습니다!"}},
WordRow{65, {"You become a Master of the Order!", "Вы стали Магистром Ордена!", "Sie sind Meister des Ordens geworden!", "Vous devenez Maître de l'Ordre !", "¡Te conviertes en Maestre de la Orden!", "您成为了骑士团的大师！", "Sei diventato Maestro dell'Ordine!", "Stali jste se Mistrem Řádu!", "あなたは騎士団のマスターになりました！", "기사단의 마스터가 되었습니다!"}},
WordRow{66, {"You become a Bachelor of the Order!", "Вы стали Бакалавром Ордена!", "Sie sind Bakkalaureus des Ordens geworden!", "Vous devenez Bachelier de l'Ordre !", "¡Te conviertes en Bachiller de la Orden!", "您成为了骑士团的学士！", "Sei diventato Baccelliere dell'Ordine!", "Stali jste se Bakalářem Řádu!", "あなたは騎士団のバチェラーになりました！", "기사단의 학사가 되었습니다!"}},
WordRow{67, {"Incorrect name!", "Неверное имя!", "Ungültiger Name!", "Nom incorrect !", "¡Nombre incorrecto!", "名字无效！", "Nome non valido!", "Neplatné jméno!", "名前が正しくありません！", "잘못된 이름입니다!"}},
WordRow{68, {"The passwords do not coincide!", "Пароли не совпадают!", "Die Passwörter stimmen nicht überein!", "Les mots de passe ne correspondent pas !", "¡Las contraseñas no coinciden!", "两次输入的密码不一致！", "Le password non coincidono!", "Hesla se neshodují!", "パスワードが一致しません！", "비밀번호가 일치하지 않습니다!"}},
WordRow{69, {"The incorrect password!", "Неверный пароль!", "Falsches Passwort!", "Mot de passe incorrect !", "¡Contraseña incorrecta!", "密码错误！", "Password errata!", "Nesprávné heslo!", "パスワードが違います！", "비밀번호가 틀렸습니다!"}},
WordRow{70, {"Welcome!", "Добро пожаловать!", "Willkommen!", "Bienvenue !", "¡Bienvenido!", "欢迎！", "Benvenuto!", "Vítejte!", "ようこそ！", "환영합니다!"}},
WordRow{71, {"Enter Your name:", "Введите Ваше имя:", "Geben Sie Ihren Namen ein:", "Entrez votre nom :", "Introduce tu nombre:", "请输入您的名字：", "Inserisci il tuo nome:", "Zadejte své jméno:", "名前を入力してください：", "이름을 입력하세요:"}},
WordRow{72, {"Enter Your password:", "Введите Ваш пароль:", "Geben Sie Ihr Passwort ein:", "Entrez votre mot de passe :", "Introduce tu contraseña:", "请输入您的密码：", "Inserisci la tua password:", "Zadejte své heslo:", "パスワードを入力してください：", "비밀번호를 입력하세요:"}},
WordRow{73, {"And once again for check...", "И ещё раз для проверки...", "Und zur Kontrolle noch einmal...", "Et encore une fois pour vérifier...", "Y otra vez para comprobar...", "请再输入一次以确认……", "E ancora una volta per conferma...", "A ještě jednou pro kontrolu...", "確認のためもう一度…", "확인을 위해 한 번 더..."}},
// The default player name: it is stored in the club file, so it stays within Windows-1251.
WordRow{74, {"Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X", "Mr.X"}},
WordRow{75, {"Cancel", "Отмена", "Abbrechen", "Annuler", "Cancelar", "取消", "Annulla", "Zrušit", "キャンセル", "취소"}},
WordRow{76, {"Your name and/or the password were successfully changed!\n\rNew name: ", "Ваше имя и/или пароль успешно изменены!\n\rНовое имя: ", "Ihr Name und/oder Ihr Passwort wurden erfolgreich geändert!\n\rNeuer Name: ", "Votre nom et/ou votre mot de passe ont été modifiés !\n\rNouveau nom : ", "¡Tu nombre y/o tu contraseña se han cambiado correctamente!\n\rNuevo nombre: ", "您的名字和/或密码已成功更改！\n\r新名字：", "Il tuo nome e/o la tua password sono stati cambiati!\n\rNuovo nome: ", "Vaše jméno a/nebo heslo bylo úspěšně změněno!\n\rNové jméno: ", "名前またはパスワードを変更しました！\n\r新しい名前：", "이름 및/또는 비밀번호가 변경되었습니다!\n\r새 이름: "}},
WordRow{77, {"Incorrect IP-address!", "Неверный IP-адрес!", "Ungültige IP-Adresse!", "Adresse IP incorrecte !", "¡Dirección IP incorrecta!", "IP 地址无效！", "Indirizzo IP non valido!", "Neplatná IP adresa!", "IPアドレスが正しくありません！", "잘못된 IP 주소입니다!"}},
WordRow{78, {"Incorrect Port!", "Неверный порт!", "Ungültiger Port!", "Port incorrect !", "¡Puerto incorrecto!", "端口无效！", "Porta non valida!", "Neplatný port!", "ポートが正しくありません！", "잘못된 포트입니다!"}},
WordRow{79, {"Player", "Игрок", "Spieler", "Joueur", "Jugador", "玩家", "Giocatore", "Hráč", "プレイヤー", "플레이어"}},
WordRow{80, {"Information about game", "Информация об игре", "Spielinformationen", "Informations sur la partie", "Información de la partida", "游戏信息", "Informazioni sulla partita", "Informace o hře", "ゲーム情報", "게임 정보"}},
WordRow{81, {"The current score:", "Текущий счёт:", "Aktuelle Punktzahl:", "Score actuel :", "Puntuación actual:", "当前得分：", "Punteggio attuale:", "Aktuální skóre:", "現在のスコア：", "현재 점수:"}},
WordRow{82, {"The initial score:", "Начальный счёт:", "Anfangspunktzahl:", "Score initial :", "Puntuación inicial:", "初始得分：", "Punteggio iniziale:", "Počáteční skóre:", "開始時のスコア：", "시작 점수:"}},
WordRow{83, {"The general score:", "Общий счёт:", "Gesamtpunktzahl:", "Score total :", "Puntuación total:", "总得分：", "Punteggio totale:", "Celkové skóre:", "総合スコア：", "총점:"}},
WordRow{84, {"General number of game:", "Всего игр:", "Gesamtzahl der Spiele:", "Nombre total de parties :", "Total de partidas:", "总局数：", "Partite totali:", "Celkový počet her:", "総ゲーム数：", "총 게임 수:"}},
WordRow{85, {"Number of round in a current cycle:", "Игр в текущем цикле:", "Spiele im aktuellen Zyklus:", "Parties dans le cycle en cours :", "Partidas en el ciclo actual:", "本循环局数：", "Partite nel ciclo attuale:", "Her v aktuálním cyklu:", "現在のサイクルのゲーム数：", "현재 사이클 게임 수:"}},
WordRow{86, {"Number of round in a current session:", "Игр в текущем сеансе:", "Spiele in der aktuellen Sitzung:", "Parties dans la session en cours :", "Partidas en la sesión actual:", "本次会话局数：", "Partite nella sessione attuale:", "Her v aktuální relaci:", "現在のセッションのゲーム数：", "현재 세션 게임 수:"}},
WordRow{87, {"The initial rating:", "Начальный рейтинг:", "Anfangswertung:", "Cote initiale :", "Rating inicial:", "初始等级分：", "Rating iniziale:", "Počáteční rating:", "開始時のレート：", "시작 레이팅:"}},
WordRow{88, {"The current rating:", "Текущий рейтинг:", "Aktuelle Wertung:", "Cote actuelle :", "Rating actual:", "当前等级分：", "Rating attuale:", "Aktuální rating:", "現在のレート：", "현재 레이팅:"}},
WordRow{89, {"Games in cycle", "Игр в цикле", "Spiele im Zyklus", "Parties dans le cycle", "Partidas en el ciclo", "循环内局数", "Partite nel ciclo", "Her v cyklu", "サイクル内のゲーム数", "사이클 내 게임 수"}},
// Rows 90 and 91 enclose a file name in double quotes: row 90, the name, row 91.
WordRow{90, {"The file \"", "Файл \"", "Die Datei \"", "Le fichier \"", "El archivo \"", "文件 \"", "Il file \"", "Soubor \"", "ファイル \"", "파일 \""}},
WordRow{91, {"\" has incorrect attributes!\n\rThe work of the program will be incorrect!", "\" имеет неверные атрибуты!\n\rПрограмма будет работать некорректно!", "\" hat ungültige Attribute!\n\rDas Programm wird nicht richtig funktionieren!", "\" a des attributs incorrects !\n\rLe programme ne fonctionnera pas correctement !", "\" tiene atributos incorrectos.\n\rEl programa no funcionará correctamente.", "\" 的属性不正确！\n\r程序将无法正常工作！", "\" ha attributi non validi!\n\rIl programma non funzionerà correttamente!", "\" má nesprávné atributy!\n\rProgram nebude pracovat správně!", "\" の属性が正しくありません！\n\rプログラムは正しく動作しません！", "\"의 속성이 잘못되었습니다!\n\r프로그램이 올바르게 작동하지 않습니다!"}},
WordRow{92, {"The incorrect file", "Неверный файл", "Fehlerhafte Datei", "Fichier incorrect", "Archivo incorrecto", "文件无效", "File non valido", "Neplatný soubor", "不正なファイル", "잘못된 파일"}},
WordRow{93, {"Can`t find the file", "Не удаётся найти файл", "Datei nicht gefunden:", "Fichier introuvable :", "No se encuentra el archivo", "找不到文件", "Impossibile trovare il file", "Nelze najít soubor", "ファイルが見つかりません：", "파일을 찾을 수 없습니다:"}},
WordRow{96, {"Can`t save options!", "Не удаётся сохранить настройки!", "Optionen können nicht gespeichert werden!", "Impossible d'enregistrer les options !", "¡No se pueden guardar las opciones!", "无法保存选项！", "Impossibile salvare le opzioni!", "Nastavení nelze uložit!", "オプションを保存できません！", "옵션을 저장할 수 없습니다!"}},
WordRow{97, {"Error of disk writing!", "Ошибка записи на диск!", "Fehler beim Schreiben auf die Festplatte!", "Erreur d'écriture sur le disque !", "¡Error de escritura en el disco!", "磁盘写入错误！", "Errore di scrittura su disco!", "Chyba zápisu na disk!", "ディスク書き込みエラー！", "디스크 쓰기 오류!"}},
WordRow{98, {"Can`t create music file!", "Не удаётся создать музыкальный файл!", "Musikdatei kann nicht erstellt werden!", "Impossible de créer le fichier musical !", "¡No se puede crear el archivo de música!", "无法创建音乐文件！", "Impossibile creare il file musicale!", "Nelze vytvořit hudební soubor!", "音楽ファイルを作成できません！", "음악 파일을 만들 수 없습니다!"}},
// Follows row 112 ("One of player") and a blank.
WordRow{101, {"has interrupted game!", "прервал игру!", "hat das Spiel abgebrochen!", "a interrompu la partie !", "ha interrumpido la partida.", "中断了游戏！", "ha interrotto la partita!", "přerušil hru!", "ゲームを中断しました！", "게임을 중단했습니다!"}},
WordRow{102, {"Press OK for exit to the main menu...", "Нажмите OK для выхода в главное меню...", "Drücken Sie OK, um zum Hauptmenü zurückzukehren...", "Appuyez sur OK pour revenir au menu principal...", "Pulsa OK para volver al menú principal...", "按 OK 返回主菜单……", "Premi OK per tornare al menu principale...", "Stiskněte OK pro návrat do hlavního menu...", "OKを押すとメインメニューに戻ります…", "OK를 누르면 메인 메뉴로 돌아갑니다..."}},
WordRow{103, {"Expectation of the server...", "Ожидание сервера...", "Warten auf den Server...", "En attente du serveur...", "Esperando al servidor...", "正在等待服务器……", "In attesa del server...", "Čekání na server...", "サーバーを待っています…", "서버를 기다리는 중..."}},
WordRow{104, {"Multiplayer", "Сетевая игра", "Mehrspieler", "Multijoueur", "Multijugador", "多人游戏", "Multigiocatore", "Hra více hráčů", "マルチプレイ", "멀티플레이"}},
WordRow{105, {"Enter IP of server:", "Введите IP сервера:", "IP-Adresse des Servers:", "IP du serveur :", "IP del servidor:", "输入服务器 IP：", "IP del server:", "Zadejte IP serveru:", "サーバーのIPを入力：", "서버 IP 입력:"}},
WordRow{106, {"Enter Port of server:", "Введите порт сервера:", "Port des Servers:", "Port du serveur :", "Puerto del servidor:", "输入服务器端口：", "Porta del server:", "Zadejte port serveru:", "サーバーのポートを入力：", "서버 포트 입력:"}},
WordRow{107, {"Number games:", "Количество игр:", "Anzahl der Spiele:", "Nombre de parties :", "Número de partidas:", "局数：", "Numero di partite:", "Počet her:", "ゲーム数：", "게임 수:"}},
WordRow{108, {"Server / Client", "Сервер / Клиент", "Server / Client", "Serveur / Client", "Servidor / Cliente", "服务器 / 客户端", "Server / Client", "Server / Klient", "サーバー / クライアント", "서버 / 클라이언트"}},
WordRow{109, {"Server create the game", "Сервер создаёт игру", "Server erstellt das Spiel", "Le serveur crée la partie", "El servidor crea la partida", "服务器创建游戏", "Il server crea la partita", "Server vytvoří hru", "サーバーがゲームを作成", "서버가 게임을 만듭니다"}},
WordRow{110, {"Client enters to game", "Клиент входит в игру", "Client tritt dem Spiel bei", "Le client rejoint la partie", "El cliente se une a la partida", "客户端加入游戏", "Il client entra nella partita", "Klient se připojí ke hře", "クライアントがゲームに参加", "클라이언트가 게임에 참가합니다"}},
WordRow{111, {"To receive the IP-addresses", "Получить IP-адреса", "IP-Adressen abrufen", "Obtenir les adresses IP", "Obtener las direcciones IP", "获取 IP 地址", "Ottieni gli indirizzi IP", "Zjistit IP adresy", "IPアドレスを取得", "IP 주소 가져오기"}},
WordRow{112, {"One of player", "Один из игроков", "Einer der Spieler", "L'un des joueurs", "Uno de los jugadores", "一名玩家", "Uno dei giocatori", "Jeden z hráčů", "プレイヤーの一人が", "한 플레이어가"}},
WordRow{144, {"Download", "Скачать", "Herunterladen", "Télécharger", "Descargar", "下载", "Scarica", "Stáhnout", "ダウンロード", "다운로드"}},
WordRow{153, {"Please, wait...", "Пожалуйста, подождите...", "Bitte warten...", "Veuillez patienter...", "Espera, por favor...", "请稍候……", "Attendere prego...", "Čekejte prosím...", "お待ちください…", "잠시 기다려 주세요..."}},
WordRow{154, {"World Top Ten Tournament is temporarily unavailable!", "Турнир «Мировая десятка» временно недоступен!", "Das Turnier der Welt-Top-10 ist vorübergehend nicht verfügbar!", "Le tournoi du Top 10 mondial est temporairement indisponible !", "¡El torneo del Top 10 mundial no está disponible temporalmente!", "世界前十名锦标赛暂时无法使用！", "Il torneo Top 10 mondiale è temporaneamente non disponibile!", "Turnaj Světová desítka je dočasně nedostupný!", "ワールドトップ10トーナメントは一時的に利用できません！", "월드 톱 10 토너먼트를 일시적으로 사용할 수 없습니다!"}},
WordRow{155, {"Chat is temporarily unavailable!", "Чат временно недоступен!", "Der Chat ist vorübergehend nicht verfügbar!", "Le chat est temporairement indisponible !", "¡El chat no está disponible temporalmente!", "聊天暂时无法使用！", "La chat è temporaneamente non disponibile!", "Chat je dočasně nedostupný!", "チャットは一時的に利用できません！", "채팅을 일시적으로 사용할 수 없습니다!"}},
WordRow{156, {"Unable to write the result of the game!", "Не удалось записать результат игры!", "Das Spielergebnis konnte nicht gespeichert werden!", "Impossible d'enregistrer le résultat de la partie !", "¡No se pudo guardar el resultado de la partida!", "无法记录游戏结果！", "Impossibile registrare il risultato della partita!", "Výsledek hry nelze zapsat!", "ゲーム結果を記録できません！", "게임 결과를 기록할 수 없습니다!"}},
WordRow{157, {"Unable to send a message!", "Не удалось отправить сообщение!", "Die Nachricht konnte nicht gesendet werden!", "Impossible d'envoyer le message !", "¡No se pudo enviar el mensaje!", "无法发送消息！", "Impossibile inviare il messaggio!", "Zprávu nelze odeslat!", "メッセージを送信できません！", "메시지를 보낼 수 없습니다!"}},
WordRow{158, {"Send", "Отправить", "Senden", "Envoyer", "Enviar", "发送", "Invia", "Odeslat", "送信", "보내기"}},
WordRow{159, {"Close", "Закрыть", "Schließen", "Fermer", "Cerrar", "关闭", "Chiudi", "Zavřít", "閉じる", "닫기"}},
WordRow{160, {"Your score", "Ваши очки", "Ihre Punkte", "Votre score", "Tu puntuación", "您的得分", "Il tuo punteggio", "Vaše skóre", "あなたのスコア", "내 점수"}},
WordRow{161, {"Your place", "Ваше место", "Ihr Platz", "Votre place", "Tu puesto", "您的名次", "La tua posizione", "Vaše umístění", "あなたの順位", "내 순위"}},
WordRow{162, {"Number of games", "Количество игр", "Anzahl der Spiele", "Nombre de parties", "Número de partidas", "局数", "Numero di partite", "Počet her", "ゲーム数", "게임 수"}},
WordRow{163, {"Passport", "Паспорт", "Ausweis", "Passeport", "Pasaporte", "护照", "Passaporto", "Průkaz", "パスポート", "여권"}},
WordRow{164, {"Nick", "Ник", "Nickname", "Pseudo", "Apodo", "昵称", "Nickname", "Přezdívka", "ニックネーム", "닉네임"}},
WordRow{165, {"Country", "Страна", "Land", "Pays", "País", "国家", "Paese", "Země", "国", "국가"}},
WordRow{166, {"City", "Город", "Stadt", "Ville", "Ciudad", "城市", "Città", "Město", "都市", "도시"}},
WordRow{167, {"Sex", "Пол", "Geschlecht", "Sexe", "Sexo", "性别", "Sesso", "Pohlaví", "性別", "성별"}},
WordRow{168, {"Europe", "Европа", "Europa", "Europe", "Europa", "欧洲", "Europa", "Evropa", "ヨーロッパ", "유럽"}},
WordRow{169, {"Asia", "Азия", "Asien", "Asie", "Asia", "亚洲", "Asia", "Asie", "アジア", "아시아"}},
WordRow{170, {"North America", "Северная Америка", "Nordamerika", "Amérique du Nord", "América del Norte", "北美洲", "America del Nord", "Severní Amerika", "北アメリカ", "북아메리카"}},
WordRow{171, {"South America", "Южная Америка", "Südamerika", "Amérique du Sud", "América del Sur", "南美洲", "America del Sud", "Jižní Amerika", "南アメリカ", "남아메리카"}},
WordRow{172, {"Oceania", "Океания", "Ozeanien", "Océanie", "Oceanía", "大洋洲", "Oceania", "Oceánie", "オセアニア", "오세아니아"}},
WordRow{173, {"Africa", "Африка", "Afrika", "Afrique", "África", "非洲", "Africa", "Afrika", "アフリカ", "아프리카"}},
WordRow{174, {"Male", "Мужской", "Männlich", "Homme", "Hombre", "男", "Uomo", "Muž", "男性", "남성"}},
WordRow{175, {"Female", "Женский", "Weiblich", "Femme", "Mujer", "女", "Donna", "Žena", "女性", "여성"}},
WordRow{178, {"Chat", "Чат", "Chat", "Chat", "Chat", "聊天", "Chat", "Chat", "チャット", "채팅"}},
WordRow{179, {"Wxl Games Chat", "Чат Wxl Games", "Wxl Games Chat", "Chat Wxl Games", "Chat de Wxl Games", "Wxl Games 聊天室", "Chat di Wxl Games", "Chat Wxl Games", "Wxl Games チャット", "Wxl Games 채팅"}},
WordRow{180, {"Last message at the bottom", "Последнее сообщение внизу", "Neueste Nachricht unten", "Dernier message en bas", "Último mensaje abajo", "最新消息显示在底部", "Ultimo messaggio in basso", "Poslední zpráva dole", "最新のメッセージを下に表示", "최신 메시지를 아래에 표시"}},
WordRow{181, {"Open this window when a new message", "Открывать это окно при новом сообщении", "Dieses Fenster bei neuer Nachricht öffnen", "Ouvrir cette fenêtre à chaque nouveau message", "Abrir esta ventana al llegar un mensaje nuevo", "收到新消息时打开此窗口", "Apri questa finestra quando arriva un nuovo messaggio", "Otevřít toto okno při nové zprávě", "新しいメッセージでこのウィンドウを開く", "새 메시지가 오면 이 창 열기"}},
WordRow{182, {"Statistics", "Статистика", "Statistik", "Statistiques", "Estadísticas", "统计", "Statistiche", "Statistiky", "統計", "통계"}},
WordRow{183, {"Number of starts", "Количество запусков", "Anzahl der Starts", "Nombre de lancements", "Número de inicios", "启动次数", "Numero di avvii", "Počet spuštění", "起動回数", "실행 횟수"}},
WordRow{184, {"Number of unique starts", "Уникальных запусков", "Anzahl eindeutiger Starts", "Nombre de lancements uniques", "Número de inicios únicos", "独立启动次数", "Numero di avvii unici", "Počet jedinečných spuštění", "ユニーク起動回数", "고유 실행 횟수"}},
WordRow{185, {"Likes", "Лайки", "Likes", "J'aime", "Me gusta", "点赞", "Mi piace", "Líbí se", "いいね", "좋아요"}},
WordRow{186, {"Last Like", "Последний лайк", "Letztes Like", "Dernier J'aime", "Último Me gusta", "最近点赞", "Ultimo Mi piace", "Poslední Líbí se", "最新のいいね", "최근 좋아요"}},
WordRow{187, {"I like this game!", "Мне нравится эта игра!", "Ich mag dieses Spiel!", "J'aime ce jeu !", "¡Me gusta este juego!", "我喜欢这个游戏！", "Mi piace questo gioco!", "Tahle hra se mi líbí!", "このゲームが好き！", "이 게임이 좋아요!"}},
WordRow{188, {"Could not connect to server!", "Не удалось подключиться к серверу!", "Verbindung zum Server fehlgeschlagen!", "Impossible de se connecter au serveur !", "¡No se pudo conectar con el servidor!", "无法连接到服务器！", "Impossibile connettersi al server!", "Nelze se připojit k serveru!", "サーバーに接続できませんでした！", "서버에 연결할 수 없습니다!"}},
WordRow{189, {"Repeat?", "Повторить?", "Wiederholen?", "Réessayer ?", "¿Reintentar?", "重试？", "Riprovare?", "Opakovat?", "再試行しますか？", "다시 시도하시겠습니까?"}},
WordRow{190, {"There is a game on the rating!", "Идёт игра на рейтинг!", "Ein Wertungsspiel läuft!", "Une partie classée est en cours !", "¡Hay una partida de rating en curso!", "正在进行排名赛！", "È in corso una partita valida per il rating!", "Probíhá hra o rating!", "レーティング対局中です！", "레이팅 게임 진행 중입니다!"}},
WordRow{193, {"You are not logged in to your account!", "Вы не вошли в свой аккаунт!", "Sie sind nicht in Ihrem Konto angemeldet!", "Vous n'êtes pas connecté à votre compte !", "¡No has iniciado sesión en tu cuenta!", "您尚未登录账户！", "Non hai effettuato l'accesso al tuo account!", "Nejste přihlášeni ke svému účtu!", "アカウントにログインしていません！", "계정에 로그인하지 않았습니다!"}},
WordRow{194, {"You are logged in to your account!", "Вы вошли в свой аккаунт!", "Sie sind in Ihrem Konto angemeldet!", "Vous êtes connecté à votre compte !", "¡Has iniciado sesión en tu cuenta!", "您已登录账户！", "Hai effettuato l'accesso al tuo account!", "Jste přihlášeni ke svému účtu!", "アカウントにログインしています！", "계정에 로그인했습니다!"}},
WordRow{196, {"My account", "Мой аккаунт", "Mein Konto", "Mon compte", "Mi cuenta", "我的账户", "Il mio account", "Můj účet", "マイアカウント", "내 계정"}},
WordRow{197, {"My results", "Мои результаты", "Meine Ergebnisse", "Mes résultats", "Mis resultados", "我的成绩", "I miei risultati", "Moje výsledky", "マイ成績", "내 결과"}},
WordRow{198, {"Login to account", "Войти в аккаунт", "Im Konto anmelden", "Se connecter au compte", "Iniciar sesión", "登录账户", "Accedi all'account", "Přihlásit se k účtu", "アカウントにログイン", "계정 로그인"}},
WordRow{199, {"Sign out", "Выйти", "Abmelden", "Se déconnecter", "Cerrar sesión", "退出登录", "Esci", "Odhlásit se", "ログアウト", "로그아웃"}},
WordRow{200, {"Your account information", "Данные Вашего аккаунта", "Ihre Kontoinformationen", "Informations de votre compte", "Información de tu cuenta", "您的账户信息", "Informazioni sul tuo account", "Informace o vašem účtu", "アカウント情報", "계정 정보"}},
WordRow{201, {"Nick", "Ник", "Nickname", "Pseudo", "Apodo", "昵称", "Nickname", "Přezdívka", "ニックネーム", "닉네임"}},
WordRow{202, {"Password", "Пароль", "Passwort", "Mot de passe", "Contraseña", "密码", "Password", "Heslo", "パスワード", "비밀번호"}},
WordRow{203, {"Country", "Страна", "Land", "Pays", "País", "国家", "Paese", "Země", "国", "국가"}},
WordRow{204, {"City", "Город", "Stadt", "Ville", "Ciudad", "城市", "Città", "Město", "都市", "도시"}},
WordRow{205, {"Sex", "Пол", "Geschlecht", "Sexe", "Sexo", "性别", "Sesso", "Pohlaví", "性別", "성별"}},
WordRow{206, {"Registration", "Регистрация", "Registrierung", "Inscription", "Registro", "注册", "Registrazione", "Registrace", "登録", "가입"}},
WordRow{207, {"Hide password", "Скрыть пароль", "Passwort verbergen", "Masquer le mot de passe", "Ocultar contraseña", "隐藏密码", "Nascondi password", "Skrýt heslo", "パスワードを隠す", "비밀번호 숨기기"}},
WordRow{208, {"Play global rating", "Играть на мировой рейтинг", "Um die Weltwertung spielen", "Jouer pour le classement mondial", "Jugar por el rating mundial", "参加全球排名", "Gioca per il rating mondiale", "Hrát o světový rating", "世界レーティングで対局", "글로벌 레이팅 게임"}},
WordRow{209, {"Club members: ", "Члены клуба: ", "Clubmitglieder: ", "Membres du club : ", "Miembros del club: ", "俱乐部成员：", "Membri del club: ", "Členové klubu: ", "クラブメンバー：", "클럽 회원: "}},
WordRow{210, {"Your account has been successfully created!", "Ваш аккаунт успешно создан!", "Ihr Konto wurde erfolgreich erstellt!", "Votre compte a bien été créé !", "¡Tu cuenta se ha creado correctamente!", "您的账户已成功创建！", "Il tuo account è stato creato!", "Váš účet byl úspěšně vytvořen!", "アカウントが作成されました！", "계정이 생성되었습니다!"}},
WordRow{211, {"The club already has a player with the same Nick!", "В клубе уже есть игрок с таким ником!", "Im Club gibt es bereits einen Spieler mit diesem Nicknamen!", "Le club a déjà un joueur avec ce pseudo !", "¡Ya hay un jugador en el club con ese apodo!", "俱乐部中已有同昵称的玩家！", "Nel club c'è già un giocatore con lo stesso nickname!", "V klubu už je hráč se stejnou přezdívkou!", "同じニックネームのプレイヤーがすでにクラブにいます！", "같은 닉네임의 플레이어가 이미 클럽에 있습니다!"}},
WordRow{212, {"Could not create account!", "Не удалось создать аккаунт!", "Konto konnte nicht erstellt werden!", "Impossible de créer le compte !", "¡No se pudo crear la cuenta!", "无法创建账户！", "Impossibile creare l'account!", "Účet nelze vytvořit!", "アカウントを作成できませんでした！", "계정을 만들 수 없습니다!"}},
WordRow{213, {"Login failed!", "Ошибка входа!", "Anmeldung fehlgeschlagen!", "Échec de la connexion !", "¡Error al iniciar sesión!", "登录失败！", "Accesso non riuscito!", "Přihlášení se nezdařilo!", "ログインに失敗しました！", "로그인에 실패했습니다!"}},
WordRow{214, {"Information about your games", "Информация о Ваших играх", "Informationen zu Ihren Spielen", "Informations sur vos parties", "Información sobre tus partidas", "您的游戏信息", "Informazioni sulle tue partite", "Informace o vašich hrách", "あなたのゲーム情報", "내 게임 정보"}},
WordRow{215, {"Game", "Игра", "Spiel", "Jeu", "Juego", "游戏", "Gioco", "Hra", "ゲーム", "게임"}},
WordRow{216, {"Player", "Игрок", "Spieler", "Joueur", "Jugador", "玩家", "Giocatore", "Hráč", "プレイヤー", "플레이어"}},
WordRow{217, {"Rating", "Рейтинг", "Wertung", "Cote", "Rating", "等级分", "Rating", "Rating", "レート", "레이팅"}},
WordRow{218, {"Place", "Место", "Platz", "Place", "Puesto", "名次", "Posizione", "Místo", "順位", "순위"}},
WordRow{219, {"Played games", "Сыграно игр", "Gespielte Spiele", "Parties jouées", "Partidas jugadas", "已玩局数", "Partite giocate", "Odehrané hry", "対局数", "플레이한 게임"}},
WordRow{220, {"My best score", "Мой лучший счёт", "Meine beste Punktzahl", "Mon meilleur score", "Mi mejor puntuación", "我的最高分", "Il mio miglior punteggio", "Moje nejlepší skóre", "自己ベスト", "내 최고 점수"}},
WordRow{221, {"Top 10 best rated players", "10 лучших игроков по рейтингу", "Die 10 bestbewerteten Spieler", "Les 10 joueurs les mieux classés", "Los 10 mejores jugadores por rating", "等级分前 10 名玩家", "I 10 giocatori con il miglior rating", "10 hráčů s nejlepším ratingem", "レート上位10人のプレイヤー", "레이팅 상위 10명"}},
WordRow{222, {"Create an account", "Создать аккаунт", "Konto erstellen", "Créer un compte", "Crear una cuenta", "创建账户", "Crea un account", "Vytvořit účet", "アカウントを作成", "계정 만들기"}},
WordRow{223, {"Save", "Сохранить", "Speichern", "Enregistrer", "Guardar", "保存", "Salva", "Uložit", "保存", "저장"}},
WordRow{224, {"Delete", "Удалить", "Löschen", "Supprimer", "Eliminar", "删除", "Elimina", "Smazat", "削除", "삭제"}},
WordRow{225, {"Played cycles", "Сыграно циклов", "Gespielte Zyklen", "Cycles joués", "Ciclos jugados", "已完成循环", "Cicli giocati", "Odehrané cykly", "プレイしたサイクル", "플레이한 사이클"}},
WordRow{226, {"Current Deal", "Текущая раздача", "Aktuelle Runde", "Donne actuelle", "Mano actual", "当前牌局", "Mano attuale", "Aktuální rozdání", "現在のディール", "현재 딜"}},
WordRow{227, {"Current Score", "Текущий счёт", "Aktuelle Punktzahl", "Score actuel", "Puntuación actual", "当前得分", "Punteggio attuale", "Aktuální skóre", "現在のスコア", "현재 점수"}},
WordRow{230, {"Dide", "Диде", "Dide", "Dide", "Dide", "迪德", "Dide", "Dide", "ディデ", "디데"}},
// Followed by the member's name in quotes, the amount and the currency.
WordRow{240, {"Do you really want to transfer to a club member", "Вы действительно хотите перевести члену клуба", "Möchten Sie wirklich an das Clubmitglied überweisen:", "Voulez-vous vraiment transférer au membre du club", "¿Seguro que quieres transferir al miembro del club", "您确定要转账给俱乐部成员", "Vuoi davvero trasferire al membro del club", "Opravdu chcete převést členovi klubu", "次のクラブメンバーに送金しますか：", "다음 클럽 회원에게 송금하시겠습니까:"}},
WordRow{241, {"Transfer is successful!", "Перевод выполнен!", "Überweisung erfolgreich!", "Transfert réussi !", "¡Transferencia realizada!", "转账成功！", "Trasferimento riuscito!", "Převod byl úspěšný!", "送金しました！", "송금이 완료되었습니다!"}},
WordRow{242, {"You do not have enough Dide to transfer!", "У Вас недостаточно Диде для перевода!", "Sie haben nicht genug Dide für die Überweisung!", "Vous n'avez pas assez de Dide pour ce transfert !", "¡No tienes suficientes Dide para transferir!", "您的迪德不足，无法转账！", "Non hai abbastanza Dide per il trasferimento!", "Nemáte dost Dide na převod!", "送金するディデが足りません！", "송금할 디데가 부족합니다!"}},
WordRow{243, {"I can not make an empty transfer!", "Нельзя сделать пустой перевод!", "Eine leere Überweisung ist nicht möglich!", "Impossible de faire un transfert vide !", "¡No se puede hacer una transferencia vacía!", "不能进行零金额转账！", "Impossibile effettuare un trasferimento vuoto!", "Nelze provést prázdný převod!", "金額0の送金はできません！", "빈 송금은 할 수 없습니다!"}},
WordRow{244, {"There is no club member with that nick!", "Нет члена клуба с таким ником!", "Es gibt kein Clubmitglied mit diesem Nicknamen!", "Aucun membre du club n'a ce pseudo !", "¡No hay ningún miembro del club con ese apodo!", "没有该昵称的俱乐部成员！", "Non esiste un membro del club con questo nickname!", "Člen klubu s touto přezdívkou neexistuje!", "そのニックネームのクラブメンバーはいません！", "그 닉네임의 클럽 회원이 없습니다!"}},
// Followed by the amount and the currency.
WordRow{245, {"You get", "Вы получаете", "Sie erhalten", "Vous recevez", "Recibes", "您获得", "Ricevi", "Získáváte", "獲得", "획득"}},
WordRow{251, {"About me", "Обо мне", "Über mich", "À propos de moi", "Sobre mí", "关于我", "Su di me", "O mně", "自己紹介", "내 소개"}},
WordRow{253, {"Zizovi", "Зизови", "Zizovi", "Zizovi", "Zizovi", "兹佐维", "Zizovi", "Zizovi", "ジゾヴィ", "지조비"}},
WordRow{254, {"Refresh", "Обновить", "Aktualisieren", "Actualiser", "Actualizar", "刷新", "Aggiorna", "Obnovit", "更新", "새로 고침"}},
WordRow{255, {"Copied to clipboard!", "Скопировано в буфер обмена!", "In die Zwischenablage kopiert!", "Copié dans le presse-papiers !", "¡Copiado al portapapeles!", "已复制到剪贴板！", "Copiato negli appunti!", "Zkopírováno do schránky!", "クリップボードにコピーしました！", "클립보드에 복사했습니다!"}},
WordRow{257, {"Zizovi of the Order", "Зизови Ордена", "Zizovi des Ordens", "Zizovi de l'Ordre", "Zizovi de la Orden", "骑士团兹佐维", "Zizovi dell'Ordine", "Zizovi Řádu", "騎士団のジゾヴィ", "기사단의 지조비"}},
WordRow{258, {"Your name", "Ваше имя", "Ihr Vorname", "Votre prénom", "Tu nombre", "您的名字", "Il tuo nome", "Vaše jméno", "名", "이름"}},
WordRow{259, {"Your last name", "Ваша фамилия", "Ihr Nachname", "Votre nom", "Tus apellidos", "您的姓氏", "Il tuo cognome", "Vaše příjmení", "姓", "성"}},
WordRow{260, {"Brief information about you", "Кратко о себе", "Kurz über Sie", "Quelques mots sur vous", "Breve información sobre ti", "个人简介", "Breve descrizione di te", "Stručně o vás", "簡単な自己紹介", "간단한 자기소개"}},
WordRow{261, {"Your phone number", "Ваш номер телефона", "Ihre Telefonnummer", "Votre numéro de téléphone", "Tu número de teléfono", "您的电话号码", "Il tuo numero di telefono", "Vaše telefonní číslo", "電話番号", "전화번호"}},
WordRow{262, {"Your e-mail", "Ваш e-mail", "Ihre E-Mail", "Votre e-mail", "Tu correo electrónico", "您的电子邮箱", "La tua e-mail", "Váš e-mail", "メールアドレス", "이메일"}},
WordRow{263, {"Your web site", "Ваш сайт", "Ihre Website", "Votre site web", "Tu sitio web", "您的网站", "Il tuo sito web", "Vaše webové stránky", "ウェブサイト", "웹사이트"}},
WordRow{264, {"Your skype", "Ваш Skype", "Ihr Skype", "Votre Skype", "Tu Skype", "您的 Skype", "Il tuo Skype", "Váš Skype", "Skype", "Skype"}},
WordRow{265, {"Your OK", "Ваши Одноклассники", "Ihr OK", "Votre OK", "Tu OK", "您的 OK", "Il tuo OK", "Váš OK", "OK", "OK"}},
WordRow{266, {"Your VK", "Ваш ВКонтакте", "Ihr VK", "Votre VK", "Tu VK", "您的 VK", "Il tuo VK", "Váš VK", "VK", "VK"}},
WordRow{267, {"Your Telegram", "Ваш Telegram", "Ihr Telegram", "Votre Telegram", "Tu Telegram", "您的 Telegram", "Il tuo Telegram", "Váš Telegram", "Telegram", "텔레그램"}},
WordRow{268, {"Your Facebook", "Ваш Facebook", "Ihr Facebook", "Votre Facebook", "Tu Facebook", "您的 Facebook", "Il tuo Facebook", "Váš Facebook", "Facebook", "페이스북"}},
WordRow{269, {"Your Twitter", "Ваш Twitter", "Ihr Twitter", "Votre Twitter", "Tu Twitter", "您的 Twitter", "Il tuo Twitter", "Váš Twitter", "Twitter", "트위터"}},
WordRow{270, {"Your Instagram", "Ваш Instagram", "Ihr Instagram", "Votre Instagram", "Tu Instagram", "您的 Instagram", "Il tuo Instagram", "Váš Instagram", "Instagram", "인스타그램"}},
WordRow{271, {"Your YouTube", "Ваш YouTube", "Ihr YouTube", "Votre YouTube", "Tu YouTube", "您的 YouTube", "Il tuo YouTube", "Váš YouTube", "YouTube", "유튜브"}},
WordRow{272, {"The photo must be in jpg format 200x250 pixels in size!", "Фото должно быть в формате jpg размером 200x250 пикселей!", "Das Foto muss im JPG-Format mit 200x250 Pixeln vorliegen!", "La photo doit être au format jpg de 200x250 pixels !", "¡La foto debe estar en formato jpg de 200x250 píxeles!", "照片必须为 jpg 格式，尺寸为 200x250 像素！", "La foto deve essere in formato jpg di 200x250 pixel!", "Fotografie musí být ve formátu jpg o velikosti 200x250 pixelů!", "写真はjpg形式、200x250ピクセルにしてください！", "사진은 200x250 픽셀 크기의 jpg 형식이어야 합니다!"}},
WordRow{273, {"Failed to upload photo to server!", "Не удалось загрузить фото на сервер!", "Das Foto konnte nicht auf den Server hochgeladen werden!", "Échec de l'envoi de la photo au serveur !", "¡No se pudo subir la foto al servidor!", "照片上传到服务器失败！", "Impossibile caricare la foto sul server!", "Fotografii se nepodařilo nahrát na server!", "写真をサーバーにアップロードできませんでした！", "사진을 서버에 업로드하지 못했습니다!"}},
WordRow{274, {"This information may be visible to other club members.", "Эта информация может быть видна другим членам клуба.", "Diese Informationen können für andere Clubmitglieder sichtbar sein.", "Ces informations peuvent être visibles par les autres membres du club.", "Esta información puede ser visible para otros miembros del club.", "此信息可能会被其他俱乐部成员看到。", "Queste informazioni possono essere visibili agli altri membri del club.", "Tyto informace mohou vidět ostatní členové klubu.", "この情報は他のクラブメンバーに表示される場合があります。", "이 정보는 다른 클럽 회원에게 보일 수 있습니다."}},
WordRow{275, {"Update info", "Обновить данные", "Daten aktualisieren", "Mettre à jour", "Actualizar datos", "更新资料", "Aggiorna dati", "Aktualizovat údaje", "情報を更新", "정보 업데이트"}},
WordRow{276, {"Refresh photo", "Обновить фото", "Foto aktualisieren", "Actualiser la photo", "Actualizar foto", "刷新照片", "Aggiorna foto", "Obnovit fotografii", "写真を更新", "사진 새로 고침"}},
WordRow{277, {"Close", "Закрыть", "Schließen", "Fermer", "Cerrar", "关闭", "Chiudi", "Zavřít", "閉じる", "닫기"}},
};
// clang-format on

static_assert(RowsAscendingWithin(kRows, 0, kOwnWordRowCount - 1));
// Rejects at compile time any row with an empty cell. This includes rows 7 and 8, whose cells come
// from HeaderRow rather than from literals written here, and row 74, which repeats one text in
// every language. Together with the ascending check above, gaps in the numbering are allowed: row
// 1 and rows 9 to 20 are absent, for example. Duplicate numbers, numbers out of order, and numbers
// of kOwnWordRowCount or more stop the build.
static_assert(AllCellsFilled(kRows));

} // namespace

// Hands out the own rows in ascending number order but with gaps, so a row's position is not its
// number. Rows 0, 2, 3, 4, 5, 6, 7 and 8 fill positions 0 to 7, and row 21 sits at position 8. A
// lookup by number therefore has to search the span, and the strict ordering checked above makes
// binary search possible. The span's size is the count of listed rows, not kOwnWordRowCount.
std::span<const WordRow> OwnRows() {
    // The constexpr array converts to a span over its fixed contents. kRows has static storage, so
    // the span stays valid for the whole run and a caller may keep it rather than call again.
    return kRows;
}

// Returns both header blocks at once, laid out as in HeaderRow: entry kind * kLanguageCount +
// language, with kind 0 for score and kind 1 for rating. The same texts also appear as rows 7 and
// 8 of OwnRows. Each entry is padded to 39 display cells as the array's comment describes, and CJK
// characters count as two cells. A byte count or a code point count of an entry is therefore not
// its width on screen.
const std::array<std::string_view, 2 * kLanguageCount>& ClubListHeaders() {
    // Returns a reference to the namespace-scope constexpr array, so no copy is made here and the
    // reference stays valid for the whole run.
    return kClubListHeaders;
}

// Returns the product name cells, one per language in the cell order. They are kept apart from the
// numbered rows, so they have no row number and are indexed by language just like a WordRow's
// cells.
const WordCells& ProductNameRow() {
    // Returned by const reference to static data, so the result stays valid after the call and for
    // the rest of the run.
    return kProductName;
}

} // namespace viz::i18n::detail
