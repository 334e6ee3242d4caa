/*
 * Runs the LAN protocol for both roles: the server (LanSeat 1) admits up to two clients and relays
 * their game and chat messages, while a client keeps one server connection and applies what
 * arrives on it. Transport callbacks split each connection's bytes into texts through its
 * LanStream, queue them as events and let Drain handle them one at a time, so an event that
 * arrives while a step is being applied waits its turn. Handle routes each event to the Server or
 * Client branch by role; those parse the text, check it against seats and the table, and answer
 * through LanOutput and LanTable. StartServer or StartClient must run first, since every entry
 * point returns early while active_ is false. CloseAll, Interrupt and Forget clear the shared
 * connection lists, streams and queue.
 */
#include "net/lan_session.h"

#include "i18n/cp1251.h"

#include <algorithm>

namespace viz::net {
namespace {

// substr clamps to the text's size, so a text shorter than the head compares unequal: "abo"
// against "abort" gives false.
bool StartsWith(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}

} // namespace

LanSession::LanSession(LanGame& game, LanTable& table, LanOutput& output)
    : game_(game), table_(table), output_(output) {}

// ---------------------------------------------------------------- setup

void LanSession::StartServer(std::string_view ownName) {
    // CloseAll drops any earlier session's connections and listening before the seat is reset; it
    // also clears active_, which is set again below.
    CloseAll();
    game_.LanSeat = 1;
    game_.LanLinkState = LinkState::Waiting;
    // -1 means no client admitted yet; Admit sets it to the last admitted client's index, and
    // ComputerSeat() is true only while it is 0.
    game_.LanLastClient = -1;
    game_.AwaitingFirstDeal = false;
    game_.NoGameNotice = false;
    game_.CloseListenerPending = false;
    ownName_ = WireName(ownName);
    // SeatNames is indexed by table position on this copy, with the own seat at index 2; the other
    // two hold the computer name until Admit fills them.
    game_.SeatNames = {std::string(kComputerWireName), std::string(kComputerWireName), ownName_};
    active_ = true;
    listening_ = true;
    chatEnabled_ = false;
    dealsSent_ = 0;
}

void LanSession::StartClient(std::string_view ownName) {
    CloseAll();
    // Seat 2 is only a placeholder until ClientSeatGrant stores the granted seat; it must not be
    // 1, because IsServer() tests for seat 1.
    game_.LanSeat = 2;
    game_.LanLinkState = LinkState::Waiting;
    // 0 makes ComputerSeat() true until a seat grant for seat 3 or a roster update sets it to 1.
    game_.LanLastClient = 0;
    game_.AwaitingFirstDeal = true;
    game_.NoGameNotice = true;
    game_.CloseListenerPending = false;
    ownName_ = WireName(ownName);
    game_.SeatNames = {std::string(kComputerWireName), std::string(kComputerWireName), ownName_};
    active_ = true;
    chatEnabled_ = false;
    dealsReceived_ = 0;
}

void LanSession::Cancel() {
    CloseAll();
    game_.LanLinkState = LinkState::Idle;
}

void LanSession::Leave() {
    CloseAll();
    game_.CloseListenerPending = false;
}

// Connections are closed without waiting for OnClosed reports, so the lists are cleared here
// rather than through Forget.
void LanSession::CloseAll() {
    for (int connection : clients_) {
        output_.Close(connection);
    }
    for (int connection : pending_) {
        output_.Close(connection);
    }
    if (serverConnection_ >= 0) {
        output_.Close(serverConnection_);
    }
    if (listening_) {
        listening_ = false;
        output_.StopListening();
    }
    // The window hears ChatDisabled only if chat was enabled.
    if (chatEnabled_) {
        Tell(LanNotice::Kind::ChatDisabled);
    }
    active_ = false;
    chatEnabled_ = false;
    clients_.clear();
    pending_.clear();
    serverConnection_ = -1;
    // Dropping the streams discards partial texts so they cannot carry into the next session.
    streams_.clear();
    queue_.clear();
    queuedBytes_ = 0;
}

bool LanSession::GameRunning() const {
    if (!active_) {
        return false;
    }
    if (IsServer()) {
        return game_.LanLinkState == LinkState::Dealt && !table_.GameOver();
    }
    // A joined client with no deal yet counts as running, so losing the server between the seat
    // grant and the first deal interrupts the game.
    return game_.LanLinkState == LinkState::Joined && (dealsReceived_ == 0 || !table_.GameOver());
}

// ---------------------------------------------------------------- connections

int LanSession::ClientIndex(int connection) const {
    // The index is the admission order; the seat is index + 2, so the second admitted client
    // (index 1) has seat 3.
    const auto it = std::find(clients_.begin(), clients_.end(), connection);
    return it == clients_.end() ? -1 : static_cast<int>(it - clients_.begin());
}

bool LanSession::IsPending(int connection) const {
    return std::find(pending_.begin(), pending_.end(), connection) != pending_.end();
}

// Only removes the connection from the session's records; callers that need it closed call
// output_.Close first.
void LanSession::Forget(int connection) {
    std::erase(clients_, connection);
    std::erase(pending_, connection);
    streams_.erase(connection);
    if (connection == serverConnection_) {
        serverConnection_ = -1;
    }
}

void LanSession::OnConnected(int connection) {
    if (!active_) {
        output_.Close(connection);
        return;
    }
    if (IsServer()) {
        // Seats are only given while waiting, and there are two of them; any
        // other connection is closed at once without a word.
        if (game_.LanLinkState != LinkState::Waiting || clients_.size() >= 2 ||
            ClientIndex(connection) >= 0 || IsPending(connection)) {
            output_.Close(connection);
            return;
        }
        // With kMaxPendingConnections at 4, a fifth connection that has not sent a handshake
        // closes and forgets the first one.
        if (pending_.size() >= kMaxPendingConnections) {
            // The longest waiting connection makes room: peers that never
            // introduce themselves must not keep a player who does away.
            const int oldest = pending_.front();
            output_.Close(oldest);
            Forget(oldest);
        }
        pending_.push_back(connection);
        // Server streams are made with false and the client's with true; only a client receives
        // deals.
        streams_.emplace(connection, LanStream(false));
        return;
    }
    if (game_.LanLinkState != LinkState::Waiting || serverConnection_ >= 0) {
        output_.Close(connection);
        return;
    }
    serverConnection_ = connection;
    streams_.emplace(connection, LanStream(true));
    // The client introduces itself as soon as the link opens; the server admits it only after
    // parsing this handshake.
    output_.Send(connection, BuildHandshake(ownName_));
}

void LanSession::OnConnectError(int connection) {
    if (!active_ || IsServer()) {
        return;
    }
    game_.NoGameNotice = true;
    output_.Close(connection);
    // Forgetting resets serverConnection_ to -1, so a later OnConnected is accepted again.
    Forget(connection);
    Tell(LanNotice::Kind::NoAccessibleGames);
}

void LanSession::OnBytes(int connection, std::string_view bytes) {
    if (!active_) {
        return;
    }
    const auto stream = streams_.find(connection);
    if (stream == streams_.end()) {
        return;
    }
    for (std::string& text : stream->second.TakeTexts(bytes)) {
        // queuedBytes_ counts text bytes waiting in queue_. A text that would take it past
        // kMaxQueuedBytes (64 KiB) is dropped together with the rest of this read, not deferred.
        // When no step is running, Drain empties the queue at once, so the limit only applies
        // during a nested call.
        if (queuedBytes_ + text.size() > kMaxQueuedBytes) {
            break; // a flood while a step is being applied: dropped
        }
        queuedBytes_ += text.size();
        queue_.push_back({Event::Kind::Text, connection, std::move(text)});
    }
    Drain();
}

void LanSession::OnClosed(int connection) {
    if (!active_) {
        return;
    }
    // A close is queued behind the texts already waiting from that connection, so those texts are
    // handled first.
    queue_.push_back({Event::Kind::Closed, connection, {}});
    Drain();
}

void LanSession::Drain() {
    // busy_ stops re-entry: a nested OnBytes or OnClosed during Handle only appends to the queue,
    // and the outer loop picks the event up.
    if (busy_) {
        return;
    }
    busy_ = true;
    while (!queue_.empty()) {
        Event event = std::move(queue_.front());
        queue_.pop_front();
        // The min keeps the counter from wrapping below zero after Interrupt or CloseAll reset it.
        queuedBytes_ -= std::min(queuedBytes_, event.Text.size());
        // Once Interrupt or CloseAll has cleared active_ during an event, the events still queued
        // are skipped.
        if (active_) {
            Handle(event);
        }
    }
    busy_ = false;
}

void LanSession::Handle(const Event& event) {
    if (event.Type == Event::Kind::Closed) {
        if (IsServer()) {
            ServerClosed(event.Connection);
        } else if (event.Connection == serverConnection_) {
            ClientClosed();
        }
        return;
    }
    if (IsServer()) {
        ServerText(event.Connection, event.Text);
    } else if (event.Connection == serverConnection_) {
        ClientText(event.Text);
    }
}

// ---------------------------------------------------------------- server

void LanSession::ServerText(int connection, std::string_view text) {
    const int index = ClientIndex(connection);
    // Texts from a connection that has already been forgotten are ignored.
    if (index < 0 && !IsPending(connection)) {
        return;
    }
    if (text.empty() || StartsWith(text, kAbortMessage)) {
        return; // a server ignores "abort"
    }
    // The first byte chooses the handler: 's' for chat, 'h' for the game messages (every name
    // begins with 'h'). Anything else is tried as a handshake. Pending connections sending 's' or
    // 'h' are refused in the handlers, because ClientIndex is -1 for them.
    if (text.front() == 's') {
        ServerChat(connection, text);
    } else if (text.front() == 'h') {
        ServerGameMessage(connection, text);
    } else if (const auto name = ParseHandshake(text)) {
        // A handshake is honoured only from a pending connection while waiting with a seat free; a
        // repeat from an admitted client is ignored.
        if (IsPending(connection) && game_.LanLinkState == LinkState::Waiting &&
            clients_.size() < 2) {
            Admit(connection, *name);
        }
    }
}

void LanSession::Admit(int connection, const std::string& name) {
    std::erase(pending_, connection);
    clients_.push_back(connection);
    // Worked example: the first client gets index 0 and SeatNames {name, computer, own}, so bySeat
    // is {own, name, computer}. A second client then fills SeatNames[1].
    game_.LanLastClient = static_cast<int>(clients_.size()) - 1;
    // By table position on the server: [0] seat 2, [1] seat 3, [2] seat 1.
    if (game_.LanLastClient == 0) {
        game_.SeatNames[1] = std::string(kComputerWireName);
    }
    game_.SeatNames[game_.LanLastClient] = name;
    game_.SeatNames[2] = ownName_;
    const std::array<std::string, 3> bySeat{game_.SeatNames[2], game_.SeatNames[0],
                                            game_.SeatNames[1]};
    Tell(LanNotice::Kind::ClientAdmitted, static_cast<int>(clients_.size()));
    output_.Send(connection, BuildSeatGrant({game_.LanLastClient + 2, bySeat}));
    if (game_.LanLastClient == 1) {
        // The first client learns that seat 3 is now a player; ClientRoster on its side sets
        // LanLastClient to 1.
        output_.Send(clients_[0], BuildRosterUpdate(bySeat));
        // Both seats are taken: nobody else can join.
        for (int other : pending_) {
            output_.Close(other);
            streams_.erase(other);
        }
        pending_.clear();
    }
}

void LanSession::ServerChat(int connection, std::string_view text) {
    const int index = ClientIndex(connection);
    // The text is cut to the longest chat line before parsing, so extra bytes are dropped instead
    // of the line being refused.
    const auto chat = ParseChat(text.substr(0, 2 + kMaxChatBytes));
    // The seat digit must match the connection's seat (index + 2), so a client cannot write as
    // another seat.
    if (index < 0 || !chat || chat->Seat != index + 2) {
        return;
    }
    // Seat 2's line goes to seat 3 and the other way round.
    const int other = index == 0 ? 1 : 0;
    if (other < static_cast<int>(clients_.size())) {
        output_.Send(clients_[other], BuildChat(chat->Seat, chat->Text));
    }
    ShowChat(chat->Seat, chat->Text);
}

void LanSession::ServerGameMessage(int connection, std::string_view text) {
    const int index = ClientIndex(connection);
    const auto message = ParseGameMessage(text);
    if (index < 0 || !message || message->SenderSeat != index + 2) {
        return;
    }
    // Only the server's player begins a deal and confirms the exchange.
    if (message->Type == GameMessage::Kind::Begin ||
        message->Type == GameMessage::Kind::ExchangeConfirm) {
        return;
    }
    // The step is checked from the server's own view, where seat 1 is its own seat.
    if (!table_.MayTake(*message, PositionOfSeat(1, message->SenderSeat))) {
        return;
    }
    // Forwarding comes before applying, so anything SendAction sends to the clients while Apply
    // runs reaches the other client after this step.
    SendToClients(text, message->SenderSeat);
    table_.Apply(*message);
}

void LanSession::ServerClosed(int connection) {
    const int index = ClientIndex(connection);
    const bool pending = IsPending(connection);
    if (index < 0 && !pending) {
        return;
    }
    if (pending) {
        // A pending connection leaves without any notice.
        Forget(connection);
        return;
    }
    const bool running = GameRunning();
    Forget(connection);
    if (chatEnabled_) {
        chatEnabled_ = false;
        Tell(LanNotice::Kind::ChatDisabled);
    }
    if (running) {
        // With two clients, the remaining one is told to abort and interrupts its own game; with
        // one client, clients_ is already empty.
        if (game_.LanLastClient == 1) {
            for (int other : clients_) {
                output_.Send(other, kAbortMessage);
            }
        }
        // The window calls Leave at its next idle tick; Interrupt itself leaves the server's
        // connections open.
        game_.CloseListenerPending = true;
        Interrupt();
    } else if (game_.LanLinkState == LinkState::Waiting) {
        ReleaseSeats();
    }
}

// A client left before the first deal. Its seat cannot be handed to the
// other client (a granted seat is final on the client), so every admitted
// client is let go and the seats are given anew.
void LanSession::ReleaseSeats() {
    for (int other : clients_) {
        output_.Close(other);
        streams_.erase(other);
    }
    clients_.clear();
    game_.LanLastClient = -1;
    // Listening and pending connections are kept, so new clients can still join.
    game_.SeatNames = {std::string(kComputerWireName), std::string(kComputerWireName), ownName_};
    Tell(LanNotice::Kind::SeatsReleased);
}

void LanSession::SendToClients(std::string_view bytes, int exceptSeat) {
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        // An exceptSeat of 1 reaches every client, because no client has seat 1.
        if (static_cast<int>(i) + 2 != exceptSeat) {
            output_.Send(clients_[i], bytes);
        }
    }
}

void LanSession::OnDealSetUp(const TDeck& deck, const TGameRules& rules) {
    if (!active_ || !IsServer()) {
        return;
    }
    const std::string deal = BuildDeal(deck, rules);
    SendToClients(deal, 1);
    // Only the first deal switches the link to Dealt, closes leftover pending connections and
    // enables chat; later deals are only sent.
    if (dealsSent_++ == 0) {
        game_.LanLinkState = LinkState::Dealt;
        for (int other : pending_) {
            output_.Close(other);
            streams_.erase(other);
        }
        pending_.clear();
        chatEnabled_ = true;
        Tell(LanNotice::Kind::ChatCleared);
    }
}

// ---------------------------------------------------------------- client

void LanSession::ClientText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (StartsWith(text, kAbortMessage)) {
        // A client that is not running a game ignores "abort".
        if (GameRunning()) {
            Interrupt();
        }
    } else if (text.front() == 's') {
        ClientChat(text);
    } else if (text.front() == 'h') {
        ClientGameMessage(text);
    } else if (text.front() == 'b') {
        ClientDeal(text);
    } else if (StartsWith(text, "connect2")) {
        ClientSeatGrant(text);
    } else if (StartsWith(text, "connect3")) {
        ClientRoster(text);
    }
}

void LanSession::ClientSeatGrant(std::string_view text) {
    const auto grant = ParseSeatGrant(text);
    // A seat grant counts only once, while Waiting; a repeat after Joined is ignored.
    if (!grant || game_.LanLinkState != LinkState::Waiting) {
        return;
    }
    game_.LanLinkState = LinkState::Joined;
    game_.LanSeat = static_cast<std::uint8_t>(grant->Seat);
    game_.NoGameNotice = false;
    const auto& names = grant->NamesBySeat;
    // The grant's names are by seat and are reordered into table positions with the own seat last.
    // For seat 2, {s1, s2, s3} becomes {s3, s1, s2}; for seat 3 the order already fits.
    if (grant->Seat == 2) {
        game_.SeatNames = {names[2], names[0], names[1]};
        game_.LanLastClient = 0;
    } else {
        game_.SeatNames = {names[0], names[1], names[2]};
        game_.LanLastClient = 1;
    }
    Tell(LanNotice::Kind::SeatGranted);
}

void LanSession::ClientRoster(std::string_view text) {
    const auto names = ParseRosterUpdate(text);
    // Only before the first deal: whether seat 3 is the computer cannot
    // change during a game.
    if (!names || game_.LanSeat != 2 || game_.LanLinkState != LinkState::Joined ||
        dealsReceived_ != 0) {
        return;
    }
    game_.LanLastClient = 1;
    game_.SeatNames = {(*names)[2], (*names)[0], (*names)[1]};
    Tell(LanNotice::Kind::NamesChanged);
}

void LanSession::ClientDeal(std::string_view text) {
    const auto deal = ParseDeal(text);
    const bool first = dealsReceived_ == 0;
    // A deal that parses but that the table does not await is dropped and not counted.
    if (!deal || game_.LanLinkState != LinkState::Joined || !table_.AwaitsDeal(first)) {
        return;
    }
    ++dealsReceived_;
    game_.AwaitingFirstDeal = false;
    if (first) {
        chatEnabled_ = true;
        Tell(LanNotice::Kind::ChatCleared);
    }
    table_.StartDeal(*deal, game_.LanSeat, ComputerSeat(), first);
}

void LanSession::ClientGameMessage(std::string_view text) {
    const auto message = ParseGameMessage(text);
    if (!message || game_.LanLinkState != LinkState::Joined || dealsReceived_ == 0) {
        return;
    }
    const int own = game_.LanSeat;
    const int sender = message->SenderSeat;
    const int otherClient = own == 2 ? 3 : 2;
    const bool fromServer = sender == 1;
    // Another client's message is taken only when two clients exist; with one client seat 3 is the
    // computer, so any other sender is refused, this copy's own seat included.
    if (!fromServer && !(sender == otherClient && game_.LanLastClient == 1)) {
        return;
    }
    if (!fromServer && (message->Type == GameMessage::Kind::Begin ||
                        message->Type == GameMessage::Kind::ExchangeConfirm)) {
        return;
    }
    // The server also moves for the computer in seat 3.
    bool allowed = table_.MayTake(*message, PositionOfSeat(own, sender));
    if (!allowed && fromServer && ComputerSeat()) {
        allowed = table_.MayTake(*message, PositionOfSeat(own, 3));
    }
    if (allowed) {
        table_.Apply(*message);
    }
}

void LanSession::ClientChat(std::string_view text) {
    const auto chat = ParseChat(text.substr(0, 2 + kMaxChatBytes));
    // A line carrying this copy's seat is ignored; SendChat already showed it.
    if (!chat || chat->Seat == game_.LanSeat || game_.LanLinkState != LinkState::Joined) {
        return;
    }
    ShowChat(chat->Seat, chat->Text);
}

void LanSession::ClientClosed() {
    const bool running = GameRunning();
    // The connection is copied first because Forget resets serverConnection_ to -1.
    const int connection = serverConnection_;
    Forget(connection);
    if (chatEnabled_) {
        chatEnabled_ = false;
        Tell(LanNotice::Kind::ChatDisabled);
    }
    if (running) {
        Interrupt();
    }
    // A client still waiting for its seat keeps waiting silently.
}

// ---------------------------------------------------------------- both

void LanSession::Tell(LanNotice::Kind kind, int count) {
    LanNotice notice;
    notice.Type = kind;
    notice.Count = count;
    output_.Notify(notice);
}

// Nothing more is taken from the peers. The server keeps its connections
// until the window stops listening (Leave); a client closes its link now.
void LanSession::Interrupt() {
    // On the server serverConnection_ is -1, so only a client closes a link here.
    if (serverConnection_ >= 0) {
        output_.Close(serverConnection_);
        Forget(serverConnection_);
    }
    if (chatEnabled_) {
        Tell(LanNotice::Kind::ChatDisabled);
    }
    chatEnabled_ = false;
    active_ = false;
    // Events still queued are dropped; Drain also skips them because active_ is now false.
    queue_.clear();
    queuedBytes_ = 0;
    Tell(LanNotice::Kind::GameInterrupted);
}

void LanSession::ShowChat(int seat, std::string_view text) {
    LanNotice notice;
    notice.Type = LanNotice::Kind::ChatLine;
    notice.Seat = seat;
    notice.Position = PositionOfSeat(game_.LanSeat, seat);
    notice.Text = i18n::Cp1251ToUtf8(text);
    output_.Notify(notice);
}

void LanSession::SendAction(const TNetAction& action) {
    if (!active_) {
        return;
    }
    const auto message = GameMessageFromAction(action, game_.LanSeat);
    if (!message) {
        return;
    }
    const std::string text = BuildGameMessage(*message);
    if (IsServer()) {
        SendToClients(text, 1);
        return;
    }
    // A client never sends Begin or ExchangeConfirm; ServerGameMessage would refuse them in any
    // case.
    if (message->Type == GameMessage::Kind::Begin ||
        message->Type == GameMessage::Kind::ExchangeConfirm || serverConnection_ < 0) {
        return;
    }
    output_.Send(serverConnection_, text);
}

bool LanSession::SendChat(std::string_view text) {
    if (!active_ || !chatEnabled_ || text.empty()) {
        return false;
    }
    std::string bytes = i18n::Utf8ToCp1251(text);
    // The cut is made after conversion, so the limit counts Windows-1251 bytes, the same bytes
    // ParseChat receives.
    bytes.resize(std::min(bytes.size(), kMaxChatBytes));
    const std::string message = BuildChat(game_.LanSeat, bytes);
    if (IsServer()) {
        SendToClients(message, 1);
    } else if (serverConnection_ >= 0) {
        output_.Send(serverConnection_, message);
    }
    // The own line is shown from the cut bytes, so the panel matches what the peers receive.
    ShowChat(game_.LanSeat, bytes);
    return true;
}

} // namespace viz::net
