// Saves one kind of file over and over through the program's own save
// function, until it is killed: "kill_save_writer KIND FOLDER [--once]".
// Writes "ready" to standard output once the first save is complete; with
// --once it exits after that save. Exits 1 when a save fails.

#include "save_kinds.h"

#include <cstdio>
#include <string_view>
#include <unistd.h>

int main(int argc, char** argv) {
    using namespace viz::test::kill_save;
    if (argc < 3) {
        std::fprintf(stderr, "usage: kill_save_writer KIND FOLDER [--once]\n");
        return 2;
    }
    const auto kind = KindNamed(argv[1]);
    if (!kind) {
        std::fprintf(stderr, "kill_save_writer: unknown kind %s\n", argv[1]);
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    const bool once = argc > 3 && std::string_view(argv[3]) == "--once";
    for (unsigned step = 0;; ++step) {
        if (!SaveOnce(*kind, folder, step)) {
            std::fprintf(stderr, "kill_save_writer: save %u of %s failed\n", step, argv[1]);
            return 1;
        }
        if (step == 0) {
            if (once) {
                return 0;
            }
            static const char ready[] = "ready\n";
            if (::write(STDOUT_FILENO, ready, sizeof ready - 1) < 0) {
                return 1;
            }
        }
    }
}
