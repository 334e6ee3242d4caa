/*
 * Carries out the admin commands: RunAdminCommand picks a handler by the first word. Each handler
 * checks its own argument count and numbers, printing the usage and returning 2 when they are
 * wrong. It then works through the account, board, news, chat or tournament stores on the shared
 * database. It prints either the result or the database's last error with code 1. Lookups return
 * an optional that is empty on a read error, while the value inside says whether the thing exists.
 */
#include "server/admin/admin_commands.h"

#include "server/account/account_store.h"
#include "server/admin/tournament_commands.h"
#include "server/news/news_file.h"
#include "server/storage/service_text.h"
#include "server/tournament/tournament_store.h"
#include "server/world/board_store.h"
#include "server/world/chat_moderation.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace viz::server::admin {
namespace {

// Upper bounds for seed-board rows and credit-dide amounts; the usage text prints the same
// numbers.
constexpr int kMaxSeedRows = 1'000'000;
constexpr int kMaxCredit = 1'000'000'000;

constexpr std::array<const char*, 8> kCities = {"Moscow", "Berlin", "Paris", "Riga",
                                                "Kyiv",   "Oslo",   "Rome",  "Porto"};

void Usage(QTextStream& out) {
    out << "usage: vizovu3-server --database URL admin <command>\n"
           "commands:\n"
           "  seed-board <board> <rows>   add <rows> generated players (1.."
        << kMaxSeedRows
        << ") to <board>\n"
           "  credit-dide <nick> <amount> [reason]\n"
           "                              give a member 1.."
        << kMaxCredit
        << " new Dide\n"
           "  show-account <nick>         print a member's profile, Dide and game account\n"
           "  publish-news <text...>      publish a news item on news.html (its number grows)\n"
           "  delete-chat <number>        delete the chat message <number>\n"
           "  bar-nick <nick>             refuse every chat post of <nick>\n"
           "  set-standing <nick> <score> <games> <rating> <country> <city> <M|F>\n"
           "                              set a player's online tournament standing\n"
           "  tournament-on | tournament-off\n"
           "                              show the tournament server on or off in the lobbies\n"
           "  tournament-info <text...>   set the tournament's information text\n";
}

// A small deterministic generator, so a seeded board is the same every time.
std::uint32_t NextRandom(std::uint32_t& state) {
    // One linear congruential step on 32 bits, wrapping by unsigned overflow; shifting off the low
    // 8 bits keeps every result below 2^24.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

int SeedBoard(const QStringList& arguments, storage::TDatabase& database, QTextStream& out) {
    bool boardOk = false;
    bool rowsOk = false;
    // Both numbers are read only when exactly two words follow the command; otherwise the ok flags
    // stay false and the usage is printed.
    const int board = arguments.size() == 3 ? arguments[1].toInt(&boardOk) : 0;
    const int count = arguments.size() == 3 ? arguments[2].toInt(&rowsOk) : 0;
    if (!boardOk || !rowsOk || board <= 0 || count <= 0 || count > kMaxSeedRows) {
        Usage(out);
        return 2;
    }
    world::TBoardStore store(database);
    // The current row count both numbers the new players and seeds the generator, so the same
    // board and size always give the same rows, while seeding a board again continues with new
    // ones.
    const std::optional<long long> before = store.Size(board);
    if (!before) {
        out << "cannot read board " << board << ": " << QString::fromStdString(database.LastError())
            << "\n";
        return 1;
    }
    std::uint32_t state =
        static_cast<std::uint32_t>(board) * 2654435761u + static_cast<std::uint32_t>(*before);
    std::vector<world::TNewBoardRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    // n runs from before+1 to before+count: with 10 rows and a count of 3 the nicks are Player11,
    // Player12 and Player13; past a million the number wraps, so nicks can repeat.
    for (long long n = *before + 1; n <= *before + count; ++n) {
        world::TNewBoardRow row;
        row.Board = board;
        row.Score = static_cast<int>(NextRandom(state) % 2000);
        row.Nick = "Player" + std::to_string(n % 1'000'000);
        const std::uint32_t continent = 1 + NextRandom(state) % 6;
        const std::uint32_t country = 1 + NextRandom(state) % 40;
        // Codes read "continent-0NN": continent 3 with country 7 gives "3-007", with country 12
        // gives "3-012".
        row.Country =
            std::to_string(continent) + "-" + (country < 10 ? "00" : "0") + std::to_string(country);
        row.City = kCities[NextRandom(state) % kCities.size()];
        // About one generated player in three is F.
        row.R07 = NextRandom(state) % 3 == 0 ? "F" : "M";
        row.R08 = "5.7f";
        rows.push_back(std::move(row));
    }
    if (!store.Insert(rows)) {
        out << "cannot seed board " << board << ": " << QString::fromStdString(database.LastError())
            << "\n";
        return 1;
    }
    out << "board " << board << ": " << count << " rows added, " << (*before + count)
        << " in all\n";
    return 0;
}

// An empty nick is shown as "" so the message still reads.
QString Nick(const QString& nick) {
    return nick.isEmpty() ? QStringLiteral("\"\"") : nick;
}

int CreditDide(const QStringList& arguments, storage::TDatabase& database, QTextStream& out) {
    bool amountOk = false;
    // The amount is parsed only when present; a fourth word is the reason, and a fifth makes the
    // command bad.
    const int amount = arguments.size() >= 3 ? arguments[2].toInt(&amountOk) : 0;
    if (arguments.size() < 3 || arguments.size() > 4 || !amountOk || amount <= 0 ||
        amount > kMaxCredit) {
        Usage(out);
        return 2;
    }
    account::TAccountStore store(database);
    // The outer optional is empty on a read error, the inner one when no member has that nick.
    const auto profile = store.Find(arguments[1].toStdString());
    if (!profile) {
        out << "cannot read the accounts: " << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    if (!*profile) {
        out << "no member " << Nick(arguments[1]) << "\n";
        return 1;
    }
    const std::string reason = arguments.size() == 4 ? arguments[3].toStdString()
                                                     : std::string("credited by the administrator");
    // The credit goes to the account id; any result other than Done counts as a failure.
    const auto result = store.Credit((*profile)->Id, amount, reason);
    if (!result || *result != account::TMoveResult::Done) {
        out << "cannot credit " << (*profile)->Nick << ": "
            << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    // The balance is read again after the credit; if that read fails the line shows 0 even though
    // the credit was made.
    const auto after = store.Find(arguments[1].toStdString());
    out << (*profile)->Nick << ": " << amount << " Dide credited, balance "
        << (after && *after ? (*after)->Balance : 0) << "\n";
    return 0;
}

int ShowAccount(const QStringList& arguments, storage::TDatabase& database, QTextStream& out) {
    if (arguments.size() != 2) {
        Usage(out);
        return 2;
    }
    account::TAccountStore store(database);
    const auto found = store.Find(arguments[1].toStdString());
    if (!found) {
        out << "cannot read the accounts: " << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    if (!*found) {
        out << "no member " << Nick(arguments[1]) << "\n";
        return 1;
    }
    const account::TProfile& profile = **found;
    // The ledger's sum is printed beside the profile's balance, so any difference between them
    // shows.
    const auto ledger = store.LedgerBalance(profile.Id);
    const auto game = store.ReadGame(profile.Id);
    if (!ledger || !game) {
        out << "cannot read the account: " << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    // The rating is printed with 17 significant digits, enough to show the stored double in full.
    out << "nick:       " << profile.Nick << " (account " << profile.Id << ")\n"
        << "city:       " << profile.City << "\n"
        << "country:    " << profile.Country1 << " " << profile.Country2 << "\n"
        << "sex:        " << (profile.Sex.isEmpty() ? QStringLiteral("-") : profile.Sex) << "\n"
        << "e-mail:     " << profile.EMail << "\n"
        << "registered: " << profile.Registered.toString(QStringLiteral("dd.MM.yyyy")) << "\n"
        << "Dide:       " << profile.Balance << " (ledger " << *ledger << ")\n"
        << "game "
        << QString::fromLatin1(account::kGamePrefix.data(),
                               static_cast<qsizetype>(account::kGamePrefix.size()))
        << ":  Kon " << game->Game.Kon << ", Best " << game->Game.Best << ", Rating "
        << QString::number(game->Game.Rating, 'g', 17) << ", Sessions " << game->Game.Sessions
        << ", KonL " << game->Game.KonL << ", Score " << game->Game.Score << ", version "
        << game->Version << (game->Charged ? ", a game under way" : "") << "\n";
    return 0;
}

int PublishNews(const QStringList& arguments, storage::TDatabase& database, QTextStream& out,
                const std::string& dataDir) {
    // The words are joined with single blanks, so the text need not be quoted, but runs of blanks
    // split by the shell become one.
    const QString text = arguments.mid(1).join(QLatin1Char(' ')).trimmed();
    if (text.isEmpty()) {
        Usage(out);
        return 2;
    }
    // Without a data folder nothing is published, as news.html has nowhere to go.
    if (dataDir.empty()) {
        out << "no data folder to write the news page to\n";
        return 1;
    }
    std::string error;
    const std::optional<long long> number =
        news::PublishNewsItem(database, std::filesystem::path(dataDir), text, error);
    if (!number) {
        out << "cannot publish: " << QString::fromStdString(error) << "\n";
        return 1;
    }
    out << "news item " << *number << " published\n";
    return 0;
}

int DeleteChat(const QStringList& arguments, storage::TDatabase& database, QTextStream& out) {
    bool numberOk = false;
    // Any 64-bit number passes, zero and negatives included; whether such a message exists is left
    // to the database.
    const long long number = arguments.size() == 2 ? arguments[1].toLongLong(&numberOk) : 0;
    if (!numberOk) {
        Usage(out);
        return 2;
    }
    // Empty means the delete failed; false means no message has that number.
    const std::optional<bool> deleted = world::DeleteChatMessage(database, number);
    if (!deleted) {
        out << "cannot delete: " << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    if (!*deleted) {
        out << "no chat message " << number << "\n";
        return 1;
    }
    out << "chat message " << number << " deleted\n";
    return 0;
}

int BarChatNick(const QStringList& arguments, storage::TDatabase& database, QTextStream& out) {
    if (arguments.size() != 2 || arguments[1].isEmpty()) {
        Usage(out);
        return 2;
    }
    // Posts carry the nick in Windows-1251.
    if (!world::BarNick(database, storage::Cp1251FromStored(arguments[1]))) {
        out << "cannot bar: " << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    out << Nick(arguments[1]) << " may not post in the chat\n";
    return 0;
}

// Sets a player's tournament figures, e.g. after a correction or to prepare
// a test tournament.
int SetStanding(const QStringList& arguments, storage::TDatabase& database, QTextStream& out) {
    bool scoreOk = false;
    bool konOk = false;
    bool ratingOk = false;
    tournament::TStanding standing;
    // The numbers are parsed only when all seven words are there; with any other count the ok
    // flags stay false, so the check below stops before reading arguments[1].
    if (arguments.size() == 8) {
        standing.Score = arguments[2].toLongLong(&scoreOk);
        standing.Kon = arguments[3].toLongLong(&konOk);
        standing.Rating = arguments[4].toLongLong(&ratingOk);
    }
    const QString sex = arguments.value(7);
    // Score and rating may be negative but the game count may not, and the sex must be exactly M
    // or F.
    if (!scoreOk || !konOk || !ratingOk || standing.Kon < 0 || arguments[1].isEmpty() ||
        (sex != QLatin1String("M") && sex != QLatin1String("F"))) {
        Usage(out);
        return 2;
    }
    // Always game 91, the same id the tournament commands switch.
    standing.Gid = 91;
    standing.Nick = storage::Cp1251FromStored(arguments[1]);
    standing.Country = storage::Cp1251FromStored(arguments[5]);
    standing.City = storage::Cp1251FromStored(arguments[6]);
    standing.Sex = sex == QLatin1String("F") ? 'F' : 'M';
    if (!tournament::TTournamentStore(database).SetStanding(standing)) {
        out << "cannot set the standing: " << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    out << Nick(arguments[1]) << ": score " << standing.Score << ", games " << standing.Kon
        << ", rating " << standing.Rating << "\n";
    return 0;
}

} // namespace

int RunAdminCommand(const QStringList& arguments, storage::TDatabase& database, QTextStream& out,
                    const std::string& dataDir) {
    // An empty list gives an empty command, which reaches the last branch and prints only the
    // usage.
    const QString command = arguments.value(0);
    // 2 stays the code for an unknown or empty command.
    int code = 2;
    if (command == QLatin1String("seed-board")) {
        code = SeedBoard(arguments, database, out);
    } else if (command == QLatin1String("credit-dide")) {
        code = CreditDide(arguments, database, out);
    } else if (command == QLatin1String("show-account")) {
        code = ShowAccount(arguments, database, out);
    } else if (command == QLatin1String("publish-news")) {
        code = PublishNews(arguments, database, out, dataDir);
    } else if (command == QLatin1String("delete-chat")) {
        code = DeleteChat(arguments, database, out);
    } else if (command == QLatin1String("bar-nick")) {
        code = BarChatNick(arguments, database, out);
    } else if (command == QLatin1String("set-standing")) {
        code = SetStanding(arguments, database, out);
    } else if (IsTournamentCommand(command)) {
        code = RunTournamentCommand(arguments, database, out);
        // The tournament commands return 2 without printing the usage, so it is printed here.
        if (code == 2) {
            Usage(out);
        }
    } else if (command == QLatin1String("help") || command == QLatin1String("--help")) {
        Usage(out);
        code = 0;
    } else {
        if (!command.isEmpty()) {
            out << "unknown admin command: " << command << "\n";
        }
        Usage(out);
    }
    // Flushed so everything written appears before the process exits with the code.
    out.flush();
    return code;
}

} // namespace viz::server::admin
