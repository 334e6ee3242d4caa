/*
 * Supplies account-window texts as QString: word-table rows with their line breaks made plain, and
 * eight fixed texts kept here as one array per text. Each array has one UTF-8 cell per language.
 * AccountText picks the cell by the language's index, so the cells must stay in the order of the
 * i18n language indices.
 */
#include "app/account/account_words.h"

#include "i18n/line_breaks.h"
#include "i18n/word_table.h"

#include <array>

namespace viz::account {
namespace {

using Cells = std::array<const char*, i18n::kLanguageCount>;

// Each array holds exactly kLanguageCount cells, and a language's text sits at that language's
// index.
constexpr Cells kRefill = {"Refill", "Пополнить", "Aufladen", "Recharger", "Recargar",
                           "充值",   "Ricarica",  "Dobít",    "チャージ",  "충전"};
constexpr Cells kRefillComment = {
    "Add a comment when you pay, simply by inserting it from the clipboard!",
    "При оплате добавьте комментарий, просто вставив его из буфера обмена!",
    "Fügen Sie beim Bezahlen einen Kommentar hinzu, einfach aus der Zwischenablage einfügen!",
    "Ajoutez un commentaire lors du paiement, en le collant simplement depuis le "
    "presse-papiers !",
    "¡Añade un comentario al pagar, simplemente pegándolo desde el portapapeles!",
    "付款时请添加备注，只需从剪贴板粘贴即可！",
    "Aggiungi un commento quando paghi, incollandolo semplicemente dagli appunti!",
    "Při platbě přidejte komentář, stačí jej vložit ze schránky!",
    "支払いの際は、クリップボードから貼り付けてコメントを追加してください！",
    "결제할 때 클립보드에서 붙여 넣어 메모를 추가하세요!"};
constexpr Cells kRefillCredited = {
    "In case of payment, Dide will be credited to the account within 24 hours.",
    "После оплаты Диде будут зачислены на аккаунт в течение 24 часов.",
    "Nach der Zahlung werden die Dide innerhalb von 24 Stunden dem Konto gutgeschrieben.",
    "Après le paiement, les Dide seront crédités sur le compte sous 24 heures.",
    "Tras el pago, los Dide se abonarán en la cuenta en un plazo de 24 horas.",
    "付款后，迪德将在 24 小时内存入账户。",
    "Dopo il pagamento, i Dide saranno accreditati sull'account entro 24 ore.",
    "Po zaplacení budou Dide připsány na účet do 24 hodin.",
    "お支払い後、24時間以内にディデがアカウントに入金されます。",
    "결제 후 24시간 이내에 디데가 계정에 적립됩니다."};
constexpr Cells kTransfer = {"Transfer", "Перевести",   "Überweisen", "Transférer", "Transferir",
                             "转账",     "Trasferisci", "Převést",    "送金",       "송금"};
constexpr Cells kAmount = {"Amount", "Сумма",   "Betrag", "Montant", "Cantidad",
                           "金额",   "Importo", "Částka", "金額",    "금액"};
constexpr Cells kEMail = {"E-Mail:",    "E-Mail:", "E-Mail:", "E-mail :", "E-mail:",
                          "电子邮箱：", "E-mail:", "E-mail:", "メール：", "이메일:"};
constexpr Cells kNoConnect = {
    "No Connect", "Нет связи",           "Keine Verbindung", "Pas de connexion", "Sin conexión",
    "无连接",     "Nessuna connessione", "Bez spojení",      "接続なし",         "연결 없음"};
constexpr Cells kNoConnectMessage = {
    "No Connect!",    "Нет связи!", "Keine Verbindung!",    "Pas de connexion !",
    "¡Sin conexión!", "无连接！",   "Nessuna connessione!", "Bez spojení!",
    "接続なし！",     "연결 없음!"};

// Maps each text to its array; NoConnectMessage breaks out of the switch to the final return,
// which also serves any value outside the enumeration.
const Cells& CellsOf(TAccountText text) {
    switch (text) {
    case TAccountText::Refill:
        return kRefill;
    case TAccountText::RefillComment:
        return kRefillComment;
    case TAccountText::RefillCredited:
        return kRefillCredited;
    case TAccountText::Transfer:
        return kTransfer;
    case TAccountText::Amount:
        return kAmount;
    case TAccountText::EMail:
        return kEMail;
    case TAccountText::NoConnect:
        return kNoConnect;
    case TAccountText::NoConnectMessage:
        break;
    }
    return kNoConnectMessage;
}

} // namespace

// Looks up the row's cell in the word table for the language, makes its line breaks plain through
// WithPlainLineBreaks, and reads the result as UTF-8 via fromStdString.
QString AccountWord(int row, i18n::Language language) {
    return QString::fromStdString(i18n::WithPlainLineBreaks(i18n::Word(row, language)));
}

QString AccountText(TAccountText text, i18n::Language language) {
    // Precondition: language.Index() lies between 0 and kLanguageCount - 1, because the array is
    // indexed without a check; the cell is read as UTF-8.
    return QString::fromUtf8(CellsOf(text)[static_cast<std::size_t>(language.Index())]);
}

} // namespace viz::account
