/*
 * Derives each seat button from its table's record and the seat the player holds, and compares
 * public addresses.
 */
#include "app/tour/seat_buttons.h"

namespace viz::tour {

using online::tournament::TWxlClient;
using online::tournament::TWxlTable3;

TSeatButton SeatButton(const TWxlTable3& table, int tableNumber, int seat, int lobbyTable,
                       int lobbySeat) {
    TSeatButton button;
    // A seat outside 1..3 gets the default button: ServerOff, disabled.
    if (seat < 1 || seat > online::tournament::kSeatsPerTable) {
        return button;
    }
    const TWxlClient& client = table.Seats[static_cast<std::size_t>(seat - 1)];
    const bool holding = lobbyTable != 0;
    // The third seat completes the table and starts the game, so it is never
    // left from the lobby.
    if (seat <= 2 && lobbyTable == tableNumber && lobbySeat == seat) {
        button.Caption = TSeatCaption::LogOff;
        button.Enabled = true;
        return button;
    }
    if (!client.Empty()) {
        button.Caption = TSeatCaption::Occupied;
        button.Nick = client.Nick;
        button.Score = client.Score;
        return button;
    }
    // Example: seat 3 with seat 2 empty is Free and disabled. Seat 2 with seat 1 taken is Take,
    // enabled only while the player holds no seat.
    const bool previousOccupied =
        seat == 1 || !table.Seats[static_cast<std::size_t>(seat - 2)].Empty();
    button.Caption = previousOccupied ? TSeatCaption::Take : TSeatCaption::Free;
    button.Enabled = previousOccupied && !holding;
    return button;
}

TSeatButton ServerOffSeat() {
    return TSeatButton{};
}

bool SameAddress(const std::string& a, const std::string& b) {
    // Two empty addresses, or two "X", compare unequal.
    const auto known = [](const std::string& ip) { return !ip.empty() && ip != "X"; };
    return known(a) && known(b) && a == b;
}

} // namespace viz::tour
