#pragma once
// The main window's side of the engine: every drawing, sound, pause and
// message the engine asks for goes to the window's controls and services.

#include "engine/engine_host.h"

#include <functional>

namespace viz::app {

class TForm1;

class TWindowEngineHost final : public EngineHost {
public:
    explicit TWindowEngineHost(TForm1& form) : form_(form) {}

    void RedrawHand(int seat, bool faceUp) override;
    void RedrawTable() override;
    void ShowSay(int seat, SayText text, char style) override;
    void RedrawScoreTab(int seat) override;
    void FlyCard(const TFlight& flight) override;
    void ShowResultPanel(std::int32_t gameResult) override;
    void ControlsChanged() override;
    void PlaySound(std::string_view name) override;
    void Beep() override;
    void Pause(int milliseconds) override;
    void Send(const TNetAction& action) override;
    void OnEvent(const TGameEvent& event) override;
    void DealStarting() override;

private:
    TForm1& form_;
};

} // namespace viz::app
