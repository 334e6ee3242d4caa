/*
 * Runs this copy's side of one tournament table link. Open sets the seat and table, OnConnected
 * sends the connect unit, and OnBytes cuts incoming bytes with reader_ and hands each unit to
 * HandleUnit, which routes chat, deals, game steps, the game's end, leaves and time-outs to the
 * engine through game_ and table_. The move countdown in state_ is restarted for the position
 * expected to act next whenever a step is received, sent or applied; only this copy's own expiry
 * ends the game from here. Window effects leave as TourNotice values through output_, and the link
 * state in state_ decides which units still count.
 */
#include "net/tour/tour_session.h"

#include "engine/scoring.h"
#include "i18n/cp1251.h"
#include "i18n/word_table.h"
#include "net/lan_game.h"
#include "online/tournament/tournament_records.h"

#include <utility>

namespace viz::net::tour {
namespace {

using viz::tour::kLinkConnected;
using viz::tour::kLinkConnecting;
using viz::tour::kLinkGameOver;
using viz::tour::kLinkNone;

// Word rows of the link's messages.
constexpr int kRowLostConnection = 1037;
constexpr int kRowPlayerLeft = 1038;
constexpr int kRowInterrupted = 1039;
constexpr int kRowYouWon = 1040;
constexpr int kRowYouLose = 1041;
constexpr int kRowPlayerTimedOut = 1042;
constexpr int kRowTimeIsUp = 1043;
constexpr int kRowYourTimeIsUp = 1045;

// A peer that floods the link while a unit is being applied is cut off here.
constexpr std::size_t kMaxQueuedBytes = 64 * 1024;

// The exchange that follows "To Begin" from the second deal on (the
// citizen's card goes to the Zizovi and seat 1 confirms).
bool ExchangeFollows(const TEngineState& state) {
    // Received and sent Begin steps both use this test, so both time the same position. It is true
    // only from the second deal on, while Phase names a position, both special seats are set and
    // the citizen's hand is not empty.
    return state.DealNumber > 1 && state.Phase >= 1 && state.Phase <= kSeats &&
           state.CitizenSeat != 0 && state.ZandarSeat != 0 &&
           state.Hands[state.CitizenSeat].Count > 0;
}

} // namespace

TourSession::TourSession(viz::tour::TTournamentState& state, TGame& game, LanTable& table,
                         TourOutput& output)
    : state_(state), game_(game), table_(table), output_(output) {}

// Seats are the link's numbers and positions are the table's; both mappings take TourSeat, so they
// change with Open.
int TourSession::PositionOf(int seat) const {
    return PositionOfSeat(state_.TourSeat, seat);
}

int TourSession::SeatAt(int position) const {
    return SeatAtPosition(state_.TourSeat, position);
}

bool TourSession::Linked() const {
    // Both tests are needed: OnClosed clears open_ without touching the link state, which can then
    // still read connected.
    return open_ && state_.TourLinkState == kLinkConnected;
}

// ---------------------------------------------------------------- the link

void TourSession::Open(int table, int seat) {
    // Clearing reader_ and queued_ keeps the bytes of an earlier link out of the new one's units;
    // the state stays connecting until OnConnected.
    state_.TourTable = table;
    state_.TourSeat = seat;
    state_.TourLinkState = kLinkConnecting;
    reader_.Clear();
    queued_.clear();
    dealsReceived_ = 0;
    chatEnabled_ = false;
    open_ = true;
}

void TourSession::Leave() {
    StopTimer();
    if (open_) {
        // Only a connected link is told of the leave, and the unit goes out before Close.
        if (state_.TourLinkState == kLinkConnected) {
            output_.Send(LeaveUnit(state_.TourSeat));
        }
        open_ = false;
        output_.Close();
    }
    chatEnabled_ = false;
    reader_.Clear();
    queued_.clear();
    state_.TourLinkState = kLinkNone;
}

void TourSession::OnConnected() {
    // A second or late connect event on a link that is not connecting is ignored.
    if (!open_ || state_.TourLinkState != kLinkConnecting) {
        return;
    }
    output_.Send(ConnectUnit(state_.TourSeat));
    state_.TourLinkState = kLinkConnected;
    // The next deal is the first of this connection's game.
    dealsReceived_ = 0;
}

void TourSession::OnBytes(std::string_view bytes) {
    if (!open_) {
        return;
    }
    if (busy_) {
        // OnBytes may be called again while a unit is being handled. Those bytes wait in queued_
        // so the units stay in order, and a read that would pass the bound is dropped whole.
        if (queued_.size() + bytes.size() <= kMaxQueuedBytes) {
            queued_.append(bytes);
        }
        return;
    }
    busy_ = true;
    std::string pending(bytes);
    // Each pass feeds one batch and then any bytes queued meanwhile; a unit that closes the link
    // stops the loop.
    while (open_) {
        for (const std::string& unit : reader_.Feed(pending)) {
            if (!open_) {
                break;
            }
            HandleUnit(unit);
        }
        if (queued_.empty()) {
            break;
        }
        pending = std::exchange(queued_, {});
    }
    busy_ = false;
}

void TourSession::OnClosed() {
    // open_ is read before it is cleared, because both branches below need its earlier value.
    const bool wasOpen = open_;
    open_ = false;
    reader_.Clear();
    queued_.clear();
    DisableChat();
    if (wasOpen && !menuShown_ && state_.TourGame && state_.TourLinkState == kLinkGameOver) {
        // Played to its end here, but the server's end never came: the
        // player must still be able to leave.
        const TEngineState& state = game_.State();
        // This runs only when the engine already shows the game over and its exit is still
        // disabled.
        if (state.InGame && state.Phase == kPhaseGameOver && !state.Button8.Enabled) {
            game_.EnableExitToMenu();
            Tell(TourNotice::Kind::GameEnded);
        }
        return;
    }
    // No loss is reported for a link that was already closed, while the menu is shown, outside a
    // tournament game, or after the game had ended.
    if (!wasOpen || menuShown_ || !state_.TourGame || state_.TourLinkState == kLinkGameOver) {
        return;
    }
    ClearTimerPictures();
    StopTimer();
    Halt(kPhaseTournamentHalted);
    Attention(WordText(kRowLostConnection));
}

// ---------------------------------------------------------------- received units

void TourSession::HandleUnit(const std::string& text) {
    const auto unit = ParseServerUnit(text);
    // A unit that does not parse is dropped without notice.
    if (!unit) {
        return;
    }
    switch (unit->Type) {
    case TServerUnit::Kind::Chat:
        Chat(*unit);
        break;
    case TServerUnit::Kind::Deal:
        Deal(*unit);
        break;
    case TServerUnit::Kind::Game:
        GameMessageIn(unit->Game);
        break;
    case TServerUnit::Kind::GameOver:
        GameOverIn();
        break;
    case TServerUnit::Kind::Left:
        // Once the game is over a leave is ignored, so it cannot halt the game or announce a win.
        if (state_.TourLinkState != kLinkGameOver) {
            OpponentLeft(unit->Seat);
        }
        break;
    case TServerUnit::Kind::TimeOut:
        OpponentTimedOut(unit->Seat);
        break;
    }
}

void TourSession::Chat(const TServerUnit& unit) {
    if (unit.Text.empty()) {
        return;
    }
    Sound("WToMenK");
    TourNotice notice;
    notice.Type = TourNotice::Kind::ChatLine;
    notice.Seat = unit.Seat;
    notice.Position = PositionOf(unit.Seat);
    // Chat arrives in cp1251 and is shown as UTF-8.
    notice.Text = i18n::Cp1251ToUtf8(unit.Text);
    Tell(std::move(notice));
}

void TourSession::Deal(const TServerUnit& unit) {
    // This is judged before the counter moves: it marks the first deal of this connection, and
    // OnConnected counts from zero again.
    const bool first = dealsReceived_ == 0;
    if (state_.TourLinkState != kLinkConnected || state_.TourTable < 1 || state_.TourSeat < 1 ||
        state_.TourSeat > kSeats || !table_.AwaitsDeal(first)) {
        return;
    }
    // The rules come from the table number. Only the deck is taken from the unit, and that copy is
    // changed when the table plays without jokers.
    const online::tournament::TTableRules tableRules =
        online::tournament::RulesOfTable(state_.TourTable);
    TGameRules rules;
    rules.Duration = tableRules.Duration;
    rules.QuickGame = tableRules.QuickGame;
    rules.NoJokers = tableRules.NoJokers;
    TDeck deck = unit.Deck;
    if (rules.NoJokers) {
        ReplaceJokers(deck);
    }
    state_.TourGame = true;
    state_.LobbyTable = 0;
    state_.LobbySeat = 0;
    ++dealsReceived_;
    // Chat opens with the first deal of a connection.
    if (first) {
        chatEnabled_ = true;
    }
    // DealArriving is told before the engine deals, and DealStarted after it.
    TourNotice arriving;
    arriving.Type = TourNotice::Kind::DealArriving;
    arriving.FirstDeal = first;
    Tell(std::move(arriving));

    TTableSetup setup = game_.Setup();
    setup.Mode = GameMode::Tournament;
    setup.OwnSeat = state_.TourSeat;
    setup.ComputerSeat = false;
    game_.Configure(setup, rules);
    game_.DealRoundFromDeck(!first, deck, rules, first);

    // The copy in seat 1 confirms the start.
    Restart(PositionOf(1));
    // Tick does nothing until timerRunning_ is set here.
    timerRunning_ = true;
    output_.SetMoveTimer(true);
    Tell(TourNotice::Kind::DealStarted);
}

void TourSession::GameMessageIn(const GameMessage& message) {
    const int sender = message.SenderSeat;
    // Echoes of this copy's own seat, steps before the first deal and steps on a link that is not
    // live are all ignored.
    if (!state_.TourGame || !Linked() || dealsReceived_ == 0 || sender == state_.TourSeat) {
        return;
    }
    // Only seat 1 begins a deal and confirms the exchange.
    if (sender != 1 && (message.Type == GameMessage::Kind::Begin ||
                        message.Type == GameMessage::Kind::ExchangeConfirm)) {
        return;
    }
    // The engine's check uses the sender's table position, not its seat.
    if (!table_.MayTake(message, PositionOf(sender))) {
        return;
    }
    // Where the countdown goes is known before the step: the step itself
    // may pause the engine.
    const GameMessage::Kind kind = message.Type;
    const TEngineState& state = game_.State();
    int next = 0;
    switch (kind) {
    case GameMessage::Kind::Begin:
        next = ExchangeFollows(state) ? PositionOf(1) : state.Starter;
        break;
    case GameMessage::Kind::ExchangeConfirm:
        next = state.ZandarSeat;
        break;
    case GameMessage::Kind::ReturnSlot:
        next = state.Starter;
        break;
    case GameMessage::Kind::Move:
        break; // the applied move restarts it (OnGameEvent)
    }
    // The countdown moves only when the engine accepted the step and the link is still connected
    // after it. For example, a Begin with no exchange to follow times the Starter position.
    if (table_.Apply(message) && next != 0 && state_.TourLinkState == kLinkConnected) {
        Restart(next);
    }
}

void TourSession::GameOverIn() {
    if (!state_.TourGame) {
        return;
    }
    // The link is marked as over first, so any later leave unit is ignored.
    state_.TourLinkState = kLinkGameOver;
    const TEngineState& state = game_.State();
    if (state.InGame && state.Phase == kPhaseGameOver) {
        game_.EnableExitToMenu();
    } else if (state.InGame && state.Phase != kPhaseTournamentHalted) {
        // The server ended a game this copy still sees running: the player
        // must be able to leave all the same.
        game_.HaltTournament(kPhaseGameOver);
    }
    DisableChat();
    ClearTimerPictures();
    StopTimer();
    Tell(TourNotice::Kind::GameEnded);
}

void TourSession::OpponentLeft(int seat) {
    // A leave from this copy's own seat is not an opponent's leave.
    if (!state_.TourGame || seat == state_.TourSeat) {
        return;
    }
    Sound("WWrongs");
    state_.TourLinkState = kLinkGameOver;
    Halt(kPhaseGameOver);
    ClearTimerPictures();
    StopTimer();
    // open_ is cleared before Close, so a later OnClosed finds the link already closed and adds no
    // lost-connection notice.
    open_ = false;
    output_.Close();
    Attention(PlayerPhrase(seat, kRowInterrupted), WordText(kRowYouWon));
}

void TourSession::OpponentTimedOut(int seat) {
    if (!state_.TourGame || seat == state_.TourSeat) {
        return;
    }
    Sound("WKoGutX");
    state_.TourLinkState = kLinkGameOver;
    Halt(kPhaseGameOver);
    ClearTimerPictures();
    StopTimer();
    if (open_) {
        open_ = false;
        output_.Close();
    }
    Attention(PlayerPhrase(seat, kRowTimeIsUp), WordText(kRowYouWon));
}

// ---------------------------------------------------------------- the move timer

void TourSession::Tick() {
    if (!timerRunning_) {
        return;
    }
    // The count stops at zero. From 1, a tick shows 0 and, on this copy's own position, calls
    // OwnTimeOut; no later tick reaches that point again, because OwnTimeOut stops the timer.
    if (state_.MoveCountdown > 0) {
        --state_.MoveCountdown;
    }
    TourNotice picture;
    picture.Type = TourNotice::Kind::TimerPicture;
    picture.Position = state_.CountdownPosition;
    picture.Seconds = state_.MoveCountdown;
    Tell(std::move(picture));
    if (state_.CountdownPosition != kHumanSeat) {
        return; // the server judges the other seats
    }
    // Above kHurrySeconds one sound plays each second; from kHurrySeconds down to 1 the other one
    // plays.
    if (state_.MoveCountdown > kHurrySeconds) {
        Sound("STimerA");
    } else if (state_.MoveCountdown >= 1) {
        Sound("STimerB");
    } else {
        OwnTimeOut();
    }
}

void TourSession::OwnTimeOut() {
    state_.TourLinkState = kLinkGameOver;
    // The time-out unit goes out while the link is still open, and Close comes after it.
    if (open_) {
        output_.Send(TimeOutUnit(state_.TourSeat));
    }
    StopTimer();
    Sound("WWrongs");
    Halt(kPhaseTournamentHalted);
    if (open_) {
        open_ = false;
        output_.Close();
    }
    Attention(WordText(kRowYourTimeIsUp), WordText(kRowYouLose));
}

void TourSession::Restart(int position) {
    // A position out of range, such as 0 when a seat is unset, leaves the countdown untouched.
    if (position < 1 || position > kSeats) {
        return;
    }
    state_.MoveCountdown = kMoveSeconds;
    state_.CountdownPosition = position;
    // Every picture is cleared before the new position's full count is shown.
    ClearTimerPictures();
    TourNotice picture;
    picture.Type = TourNotice::Kind::TimerPicture;
    picture.Position = position;
    picture.Seconds = kMoveSeconds;
    Tell(std::move(picture));
}

void TourSession::StopTimer() {
    // output_ hears about the timer only when its state really changes.
    if (timerRunning_) {
        timerRunning_ = false;
        output_.SetMoveTimer(false);
    }
}

void TourSession::ClearTimerPictures() {
    for (int position = 1; position <= kSeats; ++position) {
        TourNotice picture;
        picture.Type = TourNotice::Kind::TimerPicture;
        picture.Position = position;
        // Seconds of -1 is what this session sends to clear a position's picture.
        picture.Seconds = -1;
        Tell(std::move(picture));
    }
}

// ---------------------------------------------------------------- this copy's decisions

void TourSession::SendAction(const TNetAction& action) {
    if (!state_.TourGame || !Linked()) {
        return;
    }
    const int seat = state_.TourSeat;
    // The next-deal request is a unit of its own, with no game message.
    if (action.Type == TNetAction::Kind::NextDeal) {
        output_.Send(NextDealUnit(seat));
        return;
    }
    const auto message = GameMessageFromAction(action, seat);
    if (!message) {
        return;
    }
    const TEngineState& state = game_.State();
    // The engine sends a decision before applying it.
    switch (action.Type) {
    case TNetAction::Kind::Begin:
        output_.Send(GameUnit(*message));
        // The next position is worked out from the state before the step, as GameMessageIn does
        // for a received Begin.
        Restart(ExchangeFollows(state) ? PositionOf(1) : state.Starter);
        break;
    case TNetAction::Kind::ExchangeConfirm:
        output_.Send(GameUnit(*message));
        Restart(state.ZandarSeat);
        break;
    case TNetAction::Kind::ReturnSlot:
        output_.Send(GameUnit(*message));
        Restart(state.Starter);
        break;
    // A move's countdown is restarted by OnGameEvent once the engine applies the move.
    default:
        output_.Send(GameUnit(*message));
        break;
    }
}

void TourSession::OnGameEvent(const TGameEvent& event) {
    if (!state_.TourGame) {
        return;
    }
    if (event.Type == TGameEvent::Kind::GameOver) {
        // Only the first game-over event while connected counts, and only seat 1 sends the
        // results.
        if (state_.TourLinkState == kLinkConnected) {
            state_.TourLinkState = kLinkGameOver;
            ClearTimerPictures();
            StopTimer();
            if (state_.TourSeat == 1 && open_) {
                SendResults();
            }
        }
        return;
    }
    if (event.Type != TGameEvent::Kind::MoveApplied || state_.TourLinkState != kLinkConnected) {
        return;
    }
    // Every move times the next position that holds cards; at the end of a
    // deal the copy in seat 1 has to ask for the next one.
    const TEngineState& state = game_.State();
    if (state.Phase >= 1 && state.Phase <= kSeats) {
        Restart(state.Phase);
    } else if (state.Phase == kPhaseDealOver) {
        Restart(PositionOf(1));
    }
}

void TourSession::SendResults() {
    const TEngineState& state = game_.State();
    std::array<int, 3> results{};
    for (int seat = 1; seat <= kSeats; ++seat) {
        // Results are indexed by seat minus one, and each is read from the totals at that seat's
        // table position.
        results[static_cast<std::size_t>(seat - 1)] =
            ResultOfSeat(state.GameTotals, PositionOf(seat));
    }
    output_.Send(ResultUnit(results, state_.TourSeat));
}

bool TourSession::SendChat(std::string_view text) {
    if (!chatEnabled_ || !Linked()) {
        return false;
    }
    // The far end reads a line up to its first "#"; this copy shows what
    // the others will see.
    std::string bytes = i18n::Utf8ToCp1251(text);
    // For example, "ab#cd" becomes "ab"; with no "#", find gives npos and the whole text stays.
    bytes = bytes.substr(0, bytes.find('#'));
    // The bound counts cp1251 bytes, after conversion.
    if (bytes.size() > kMaxChatText) {
        bytes.resize(kMaxChatText);
    }
    // A line such as "#hi" leaves nothing, so it is not sent.
    if (bytes.empty()) {
        return false;
    }
    output_.Send(ChatUnit(bytes, state_.TourSeat));
    TourNotice notice;
    notice.Type = TourNotice::Kind::ChatLine;
    notice.Seat = state_.TourSeat;
    // This copy's own line is shown at kHumanSeat.
    notice.Position = kHumanSeat;
    notice.Text = i18n::Cp1251ToUtf8(bytes);
    Tell(std::move(notice));
    return true;
}

// ---------------------------------------------------------------- the window

void TourSession::Halt(std::uint8_t phase) {
    game_.HaltTournament(phase);
    Tell(TourNotice::Kind::Halted);
}

void TourSession::DisableChat() {
    if (chatEnabled_) {
        chatEnabled_ = false;
    }
    // ChatDisabled is told even when chat was already off.
    Tell(TourNotice::Kind::ChatDisabled);
}

void TourSession::Tell(TourNotice notice) {
    output_.Notify(notice);
}

void TourSession::Tell(TourNotice::Kind kind) {
    TourNotice notice;
    notice.Type = kind;
    output_.Notify(notice);
}

void TourSession::Sound(std::string_view name) {
    TourNotice notice;
    notice.Type = TourNotice::Kind::Sound;
    notice.Text = std::string(name);
    Tell(std::move(notice));
}

void TourSession::Attention(std::string first, std::string second) {
    TourNotice notice;
    notice.Type = TourNotice::Kind::Attention;
    notice.Text = std::move(first);
    notice.Second = std::move(second);
    Tell(std::move(notice));
}

std::string TourSession::WordText(int row) const {
    return std::string(i18n::Word(row, language_));
}

std::string TourSession::PlayerPhrase(int seat, int row) const {
    const int position = PositionOf(seat);
    const std::string& name = game_.State().SeatNames[static_cast<std::size_t>(position)];
    // kRowTimeIsUp takes the timed-out prefix; any other row takes the left prefix.
    const int playerRow = row == kRowTimeIsUp ? kRowPlayerTimedOut : kRowPlayerLeft;
    return WordText(playerRow) + " " + name + " " + WordText(row);
}

} // namespace viz::net::tour
