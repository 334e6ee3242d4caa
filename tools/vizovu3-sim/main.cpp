// vizovu3-sim: plays complete games with the computer strategy on every seat.

#include "deck_file.h"
#include "engine/deck.h"
#include "simulator.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: vizovu3-sim [--games N] [--seed S] [--duration 3|4|5] [--quick] [--no-jokers]\n"
    "                   [--deck FILE] [--trace | --report]\n";

template <typename T> bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int Fail(const std::string& message) {
    std::cerr << "vizovu3-sim: " << message << '\n' << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    viz::sim::SimOptions options;
    options.Seed = viz::ClockSeed();
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            if (!ParseNumber(argv[++i], options.Games) || options.Games < 0) {
                return Fail("--games needs a number of games");
            }
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(argv[++i], options.Seed)) {
                return Fail("--seed needs a non-negative number");
            }
        } else if (arg == "--duration" && hasValue) {
            int duration = 0;
            if (!ParseNumber(argv[++i], duration) || duration < 3 || duration > 5) {
                return Fail("--duration must be 3, 4 or 5");
            }
            options.Rules.Duration = duration;
        } else if (arg == "--quick") {
            options.Rules.QuickGame = true;
        } else if (arg == "--no-jokers") {
            options.Rules.NoJokers = true;
        } else if (arg == "--deck" && hasValue) {
            const char* path = argv[++i];
            std::ifstream file(path, std::ios::binary);
            if (!file) {
                return Fail(std::string("cannot read ") + path);
            }
            std::ostringstream text;
            text << file.rdbuf();
            auto parsed = viz::sim::ParseDeckFile(text.str());
            if (!parsed.Error.empty()) {
                return Fail(std::string(path) + ": " + parsed.Error);
            }
            options.Decks = std::move(parsed.Decks);
        } else if (arg == "--trace") {
            options.Trace = true;
        } else if (arg == "--report") {
            report = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            return Fail("unknown or incomplete option " + std::string(arg));
        }
    }
    if (options.Trace && report) {
        return Fail("--trace and --report cannot be combined");
    }

    auto write = [](const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    auto describe = [](const viz::sim::GameSummary& game) {
        std::printf("Game %d: %d deals; totals PC %d, PC %d, you %d; result %+d; rating %.6f\n",
                    game.Number, game.Deals, game.Totals[1], game.Totals[2], game.Totals[3],
                    game.Result, game.Rating);
    };
    if (report) {
        std::printf("Zizovi, %ld game(s) of %d deals%s%s; every seat played by the computer "
                    "(seed %llu)\n",
                    options.Games, options.Rules.Duration,
                    options.Rules.QuickGame ? ", quick game" : "",
                    options.Rules.NoJokers ? ", no jokers" : "",
                    static_cast<unsigned long long>(options.Seed));
    }
    const auto result =
        viz::sim::RunSimulation(options, write, report ? std::function(describe) : nullptr);
    if (!result.Error.empty()) {
        std::fflush(stdout);
        std::cerr << "vizovu3-sim: " << result.Error << '\n';
        return 1;
    }
    if (!options.Trace) {
        std::printf("%s\n", viz::sim::FormatSummary(result).c_str());
    }
    return 0;
}
