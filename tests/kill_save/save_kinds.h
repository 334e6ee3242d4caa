#pragma once
// The files the program saves, each saved through the program's own save
// function, for the kill tests: a writer program saves one kind in a loop and
// is killed at random moments; afterwards the file must be one whole version.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::test::kill_save {

enum class TSaveKind {
    Settings,
    Club,
    History,
    Gif,
    GifOtherFs,
    Radio,
    SignIn,
    // Not one of the program's saves: a file rewritten in place, which a
    // kill can cut. It shows that the kill test sees a cut file.
    TornControl,
};

inline constexpr TSaveKind kAllKinds[] = {
    TSaveKind::Settings,   TSaveKind::Club,  TSaveKind::History, TSaveKind::Gif,
    TSaveKind::GifOtherFs, TSaveKind::Radio, TSaveKind::SignIn};

std::string_view KindName(TSaveKind kind);
std::optional<TSaveKind> KindNamed(std::string_view name);

// The file the kind saves under `folder`.
std::filesystem::path SavedFile(TSaveKind kind, const std::filesystem::path& folder);

// Where a GIF recording is encoded before it is moved to its place: beside it,
// or in a folder named after `folder` on another file system (empty when there
// is none to use).
std::filesystem::path GifWorkFolder(TSaveKind kind, const std::filesystem::path& folder);

// What must exist before the first save: the club file the club saves
// rewrite, the working folder on another file system.
bool Prepare(TSaveKind kind, const std::filesystem::path& folder);

// One save, `step` counting from 0 in each run of the writer: the settings,
// radio state, sign-in file and GIF alternate between two versions by step;
// a club save renames the member of row 1 to the other of two names; a
// history save appends one more (always the same) entry.
bool SaveOnce(TSaveKind kind, const std::filesystem::path& folder, unsigned step);

// The file's own reader accepts it; the problem otherwise.
std::optional<std::string> ReaderProblem(TSaveKind kind, const std::filesystem::path& file);

// History: the file after `entries` saves.
std::string HistoryAfter(int entries);

} // namespace viz::test::kill_save
