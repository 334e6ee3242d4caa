/*
 * Turns engine events into the simulator's text trace and keeps deal and move counts. OnEvent
 * always counts, then, only when enabled, appends one line per event to a buffer, reading hands
 * and points from the engine state it holds by reference. Line adds the driver's own lines, and
 * Take hands over the buffer.
 */
#include "trace_writer.h"

#include <utility>

namespace viz::sim {

void TraceWriter::Line(const std::string& text) {
    if (enabled_) {
        out_ += text;
        out_ += '\n';
    }
}

std::string TraceWriter::Take() {
    // Returns the text so far and leaves the buffer empty, so the next Take yields only newer
    // text.
    return std::exchange(out_, {});
}

void TraceWriter::WriteCards(const TCard* cards, int count) {
    for (int i = 0; i < count; ++i) {
        out_ += ' ';
        out_ += CardCodeToUtf8(cards[i]);
    }
}

void TraceWriter::OnEvent(const TGameEvent& event) {
    using Kind = TGameEvent::Kind;
    // Counting comes before the enabled check so Deals and Moves stay correct with the trace off.
    if (event.Type == Kind::DealSetUp) {
        ++deals_;
    } else if (event.Type == Kind::MoveApplied) {
        ++moves_;
    }
    if (!enabled_) {
        return;
    }
    switch (event.Type) {
    case Kind::DealSetUp:
        out_ += "deal " + std::to_string(state_.DealNumber) + " starter " +
                std::to_string(event.Seat) + '\n';
        for (int seat = 1; seat <= kSeats; ++seat) {
            const THand& hand = state_.Hands[seat];
            out_ += "hand " + std::to_string(seat);
            // Hand cards start at Slot[1], so this writes Slot[1] through Slot[Count].
            WriteCards(&hand.Slot[1], hand.Count);
            out_ += '\n';
        }
        break;
    case Kind::Exchange:
        out_ += "exchange " + std::to_string(event.Seat) + ' ' + std::to_string(event.OtherSeat) +
                ' ' + CardCodeToUtf8(event.Cards[0]) + '\n';
        break;
    case Kind::Play:
        out_ += "play " + std::to_string(event.Seat);
        WriteCards(event.Cards.data(), event.Count);
        out_ += '\n';
        break;
    case Kind::Pass:
        out_ += "pass " + std::to_string(event.Seat) + '\n';
        break;
    case Kind::TableCleared:
        out_ += "clear\n";
        break;
    case Kind::PlaceGiven:
        out_ += "place " + std::to_string(event.Seat) + ' ' + std::to_string(event.Place) + '\n';
        break;
    case Kind::DealScored:
        out_ += "points";
        for (int seat = 1; seat <= kSeats; ++seat) {
            out_ += ' ' + std::to_string(state_.DealPoints[seat]);
        }
        out_ += " totals";
        for (int seat = 1; seat <= kSeats; ++seat) {
            out_ += ' ' + std::to_string(state_.GameTotals[seat]);
        }
        out_ += '\n';
        break;
    case Kind::GameOver:
    // These write no line; MoveApplied is only counted above.
    case Kind::MoveApplied:
        break;
    }
}

} // namespace viz::sim
