#include "app/lan_link.h"

namespace viz::app {

TLanLink::TLanLink(TGame& game) : table_(game), session_(lanGame_, table_, transport_) {
    transport_.SetSession(&session_);
}

void TLanLink::SetNoticeHandler(std::function<void(const net::LanNotice&)> handler) {
    transport_.SetNoticeHandler(std::move(handler));
}

bool TLanLink::StartServer(quint16 port, const std::string& ownName) {
    session_.StartServer(ownName);
    if (!transport_.Listen(port)) {
        session_.Cancel();
        return false;
    }
    return true;
}

void TLanLink::StartClient(const QString& address, quint16 port, const std::string& ownName) {
    session_.StartClient(ownName);
    transport_.ConnectTo(address, port);
}

void TLanLink::Cancel() {
    session_.Cancel();
}

void TLanLink::Leave() {
    if (lanGame_.LanSeat != 0) {
        session_.Leave();
    }
}

void TLanLink::OnDealSetUp(const TEngineState& state, const TGameRules& rules) {
    if (IsServer() && session_.Active()) {
        session_.OnDealSetUp(state.Deck, rules);
    }
}

} // namespace viz::app
