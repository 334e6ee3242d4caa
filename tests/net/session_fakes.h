#pragma once
// A recording transport and a scriptable engine for the session tests: both
// write into one log so that the order of sends and applies shows.

#include "net/lan_session.h"

#include <functional>
#include <string>
#include <vector>

namespace viz::net::test {

struct Log {
    std::vector<std::string> lines;
    std::vector<LanNotice> notices;

    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) {
            n += l == line ? 1 : 0;
        }
        return n;
    }
    bool Noticed(LanNotice::Kind kind) const {
        for (const auto& n : notices) {
            if (n.Type == kind) {
                return true;
            }
        }
        return false;
    }
    void Clear() {
        lines.clear();
        notices.clear();
    }
};

class RecordingOutput final : public LanOutput {
public:
    explicit RecordingOutput(Log& log) : log_(log) {}
    void Send(int connection, std::string_view bytes) override {
        log_.lines.push_back("send " + std::to_string(connection) + " " + std::string(bytes));
    }
    void Close(int connection) override {
        log_.lines.push_back("close " + std::to_string(connection));
    }
    void StopListening() override { log_.lines.push_back("stop"); }
    void Notify(const LanNotice& notice) override { log_.notices.push_back(notice); }

private:
    Log& log_;
};

// Accepts the steps of the positions it is told to; records what it applies.
class FakeTable final : public LanTable {
public:
    explicit FakeTable(Log& log) : log_(log) {}

    int ActingPosition = 1; // whose steps MayTake accepts; 0 none
    bool Over = false;
    bool DealAwaited = true;

    bool MayTake(const GameMessage&, int position) const override {
        return position == ActingPosition;
    }
    // Called inside Apply, as a window that runs events during a pause would.
    std::function<void()> DuringApply;

    bool Apply(const GameMessage& message) override {
        log_.lines.push_back("apply " + BuildGameMessage(message));
        if (DuringApply) {
            auto nested = std::move(DuringApply);
            DuringApply = nullptr;
            nested();
        }
        return true;
    }
    bool AwaitsDeal(bool) const override { return DealAwaited; }
    void StartDeal(const DealMessage& deal, int ownSeat, bool computerSeat,
                   bool firstDeal) override {
        log_.lines.push_back("deal seat=" + std::to_string(ownSeat) + " computer=" +
                             std::to_string(computerSeat) + " first=" + std::to_string(firstDeal) +
                             " duration=" + std::to_string(deal.Rules.Duration));
    }
    bool GameOver() const override { return Over; }

private:
    Log& log_;
};

} // namespace viz::net::test
