/*
 * Forwards each EngineHost request from the game engine to the main window it holds by reference,
 * one call per request. Most calls arrive under another name: RedrawHand becomes DrawHand, Send
 * becomes SendToOtherCopies, and PlaySound becomes PlaySoundResource. Only Beep skips the window
 * and uses QApplication::beep. The form must outlive the host.
 */
#include "app/window_engine_host.h"

#include "app/form1.h"

#include <QApplication>

namespace viz::app {

void TWindowEngineHost::RedrawHand(int seat, bool faceUp) {
    form_.DrawHand(seat, faceUp);
}
void TWindowEngineHost::RedrawTable() {
    form_.DrawTable();
}
void TWindowEngineHost::ShowSay(int seat, SayText text, char style) {
    form_.ShowSay(seat, text, style);
}
void TWindowEngineHost::RedrawScoreTab(int seat) {
    form_.DrawScoreTab(seat);
}
void TWindowEngineHost::FlyCard(const TFlight& flight) {
    form_.FlyCard(flight);
}
void TWindowEngineHost::ShowResultPanel(std::int32_t gameResult) {
    form_.DrawResultPanel(gameResult);
}
void TWindowEngineHost::ControlsChanged() {
    form_.SyncControls();
}
void TWindowEngineHost::PlaySound(std::string_view name) {
    // Every engine sound passes false as the second argument.
    form_.PlaySoundResource(name, false);
}
void TWindowEngineHost::Beep() {
    QApplication::beep();
}

void TWindowEngineHost::Pause(int milliseconds) {
    // The engine's pauses block the window: nothing repaints or ticks
    // meanwhile. What was drawn before the pause is already on the screen.
    form_.Sleep(milliseconds);
}

void TWindowEngineHost::Send(const TNetAction& action) {
    // Network actions go out through the window; the host itself keeps no connection.
    form_.SendToOtherCopies(action);
}
void TWindowEngineHost::OnEvent(const TGameEvent& event) {
    form_.OnGameEvent(event);
}
void TWindowEngineHost::DealStarting() {
    form_.DealStarting();
}

} // namespace viz::app
