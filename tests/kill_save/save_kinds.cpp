/*
 * Defines, for each kind of saved file the kill tests cover, where the file lives, how one save is
 * made and how a saved file is judged by the program's own reader. Each save depends on the parity
 * of its step, so the file alternates between two byte images. The exception is history, whose
 * saves each add the same entry with the same stamp. Prepare must run before the first save: it
 * seeds the club file and creates the GIF work folder on /dev/shm. The torn control kind rewrites
 * its file in place, so the same kill loop can show that the checks do catch a cut file.
 */
#include "save_kinds.h"

#include "app/gif/gif_file_name.h"
#include "app/gif/gif_recording.h"
#include "app/gif/gif_work_file.h"
#include "online/account/user_file.h"
#include "online/radio/radio_state.h"
#include "storage/club_file.h"
#include "storage/club_format.h"
#include "storage/history_file.h"
#include "storage/safe_file.h"
#include "storage/service_directory.h"
#include "storage/settings_file.h"

#include <array>
#include <fcntl.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace viz::test::kill_save {
namespace {

namespace fs = std::filesystem;

// Indexed by the enum's value, and the static_assert ties the count to TornControl, the last
// enumerator.
constexpr std::array<std::string_view, 8> kNames = {
    "settings", "club", "history", "gif", "gif_other_fs", "radio", "sign_in", "torn_control"};
static_assert(kNames.size() == static_cast<std::size_t>(TSaveKind::TornControl) + 1);
constexpr std::string_view kRadioBase = "http://127.0.0.1:9/";
constexpr std::array<std::string_view, 2> kMemberNames = {"Alpha", "Bravo"};

// Starts from the delivered settings, so the two versions differ only in the GIF delay and the
// save flag.
storage::TSettings SettingsVersion(unsigned step) {
    storage::TSettings settings = storage::DeliveredSettings();
    settings.GifDelay = step % 2 == 0 ? 100 : 2500;
    settings.SaveGif = step % 2 != 0;
    return settings;
}

// Even steps keep the default radio; odd steps enable it with volume 70 and another station
// setting.
online::radio::TRadio RadioVersion(unsigned step) {
    online::radio::TRadio radio = online::radio::DefaultRadio(kRadioBase);
    if (step % 2 != 0) {
        radio.Enabled = true;
        radio.Volume = 70;
        radio.KakStations = 3;
    }
    return radio;
}

// A fixed stamp keeps every appended entry byte-identical, which lets HistoryAfter rebuild the
// expected file exactly.
storage::HistoryStamp FixedStamp() {
    return {"12:34", "02.01.2026"};
}

storage::HisStr HistoryEntry() {
    storage::HisStr entry;
    entry.HName = "Alpha/Computer 2/Computer 3";
    entry.HKon = 1;
    entry.HRes = 42;
    entry.HRei = 3.25;
    return entry;
}

// A frame of one colour with a square whose place depends on `n`.
gif::TGifFrame Frame(int n, std::uint32_t colour) {
    // An 8x8 white square sits on rows 4 to 11 and columns 6n to 6n+7; with n at most 4 it reaches
    // column 31, inside the 64-pixel width.
    gif::TGifFrame frame;
    frame.Width = 64;
    frame.Height = 48;
    frame.Pixels.assign(64u * 48u, colour);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            frame.Pixels[static_cast<std::size_t>((4 + y) * 64 + 6 * n + x)] = 0xFFFFFFFFu;
        }
    }
    return frame;
}

bool SaveGif(TSaveKind kind, const fs::path& folder, unsigned step) {
    // An empty work folder means there is no second file system, and the save fails.
    const fs::path work = GifWorkFolder(kind, folder);
    if (work.empty()) {
        return false;
    }
    gif::TGifRecording recording;
    // The working file is named after this process's id, which is how the test matches a killed
    // writer's leftover work file.
    if (!recording.Start(gif::GifWorkFilePath(work, ::getpid(), 1), 64, 48)) {
        return false;
    }
    // Even steps give three frames in one colour and odd steps five in another, so the two files
    // always differ.
    const int frames = step % 2 == 0 ? 3 : 5;
    for (int n = 0; n < frames; ++n) {
        recording.Add(Frame(n, step % 2 == 0 ? 0xFF204060u : 0xFF806020u), 100);
    }
    return recording.Finish(SavedFile(kind, folder)).Saved;
}

bool SaveClub(const fs::path& folder) {
    const fs::path file = SavedFile(TSaveKind::Club, folder);
    storage::TClubState state;
    state.PlayerSlot = 1;
    const std::optional<std::string> line = storage::ReadMemberLine(file, 1);
    if (!line || line->size() != storage::MemberLineLength) {
        return false;
    }
    state.CurrentMemberLine = *line;
    const std::string_view next =
        line->starts_with(kMemberNames[0]) ? kMemberNames[1] : kMemberNames[0];
    return storage::RenameMember(state, file, next, "pw123").Status ==
           storage::ClubWriteStatus::Written;
}

// 64 KiB written in 512-byte pieces takes 128 writes, giving many moments at which a kill leaves a
// short file.
constexpr std::size_t kTornSize = 65536;

// Truncates and rewrites the file in small pieces, as a careless save would.
bool SaveInPlace(const fs::path& file, unsigned step) {
    // O_TRUNC empties the file first, so a kill before the last write leaves it shorter than
    // kTornSize.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string piece(512, step % 2 == 0 ? 'a' : 'b');
    bool ok = true;
    for (std::size_t written = 0; ok && written < kTornSize; written += piece.size()) {
        ok = ::write(fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
    }
    return (::close(fd) == 0) && ok;
}

} // namespace

std::string_view KindName(TSaveKind kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

std::optional<TSaveKind> KindNamed(std::string_view name) {
    // TornControl is matched on its own, before the loop over kAllKinds.
    if (name == KindName(TSaveKind::TornControl)) {
        return TSaveKind::TornControl;
    }
    for (const TSaveKind kind : kAllKinds) {
        if (KindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

fs::path SavedFile(TSaveKind kind, const fs::path& folder) {
    switch (kind) {
    case TSaveKind::Settings:
        return folder / storage::SettingsFileName;
    case TSaveKind::Club:
        return folder / storage::ClubFileName;
    case TSaveKind::History:
        return storage::HistoryFilePath(folder, 1);
    case TSaveKind::Gif:
    case TSaveKind::GifOtherFs:
        // Both GIF kinds save under a name built from a fixed time, so every save targets the same
        // file.
        return gif::GifRecordingPath(folder, {2026, 1, 2, 3, 4, 5});
    case TSaveKind::Radio:
        return folder / online::radio::kStateFile;
    case TSaveKind::SignIn:
        return folder / online::account::kUserFileName;
    case TSaveKind::TornControl:
        return folder / "torn.bin";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// For the other-file-system kind, the result is /dev/shm plus this folder's name, but only if
// /dev/shm exists, is writable and lies on a different device from the folder. Otherwise it is
// empty, which the callers take as a reason to skip or fail.
fs::path GifWorkFolder(TSaveKind kind, const fs::path& folder) {
    if (kind != TSaveKind::GifOtherFs) {
        return folder;
    }
    // /dev/shm is a memory file system on Linux, unlike the test folder.
    struct stat shm {
    }, here{};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(folder.c_str(), &here) != 0 ||
        shm.st_dev == here.st_dev || ::access("/dev/shm", W_OK) != 0) {
        return {};
    }
    // A folder of this test's own, so that runs side by side do not meet.
    return fs::path("/dev/shm") / folder.filename();
}

bool Prepare(TSaveKind kind, const fs::path& folder) {
    if (kind == TSaveKind::GifOtherFs) {
        const fs::path work = GifWorkFolder(kind, folder);
        std::error_code error;
        // create_directories returns false without an error when the folder already exists, and
        // that counts as success.
        return !work.empty() && (fs::create_directories(work, error) || !error);
    }
    if (kind != TSaveKind::Club) {
        return true;
    }
    // Starts from the delivered club lines, replaces the first three member rows, and restamps the
    // checksums after the edits so the reader accepts the file.
    std::vector<std::string> lines = storage::DeliveredClubLines(storage::OurDistributionLabel);
    // The renamed member has the best rating, so it stays in row 1.
    lines[0] = storage::BuildMemberLine(kMemberNames[0], 9.5, 40, 12, "pw123");
    lines[1] = storage::BuildMemberLine("Charlie", 4.0, 10, 3, "secret");
    lines[2] = storage::BuildMemberLine("Delta", -1.25, 7, 0, "other");
    storage::StampClubChecksums(lines);
    return storage::WriteFileSafely(SavedFile(kind, folder), storage::JoinLinesCrLf(lines));
}

bool SaveOnce(TSaveKind kind, const fs::path& folder, unsigned step) {
    switch (kind) {
    case TSaveKind::Settings:
        return storage::SaveSettings(SettingsVersion(step), SavedFile(kind, folder), false,
                                     folder / "no-music.mid") == storage::SaveSettingsStatus::Saved;
    case TSaveKind::Club:
        return SaveClub(folder);
    case TSaveKind::History: {
        const storage::HisStr entry = HistoryEntry();
        return storage::WriteHistory(folder, {&entry, 1}, 1, FixedStamp()).Status ==
               storage::HistoryWriteStatus::Written;
    }
    case TSaveKind::Gif:
    case TSaveKind::GifOtherFs:
        return SaveGif(kind, folder, step);
    case TSaveKind::Radio:
        return online::radio::SaveRadioState(SavedFile(kind, folder), RadioVersion(step));
    case TSaveKind::SignIn:
        return online::account::WriteUserFile(SavedFile(kind, folder),
                                              std::string(kMemberNames[step % 2]), "pw12345");
    case TSaveKind::TornControl:
        return SaveInPlace(SavedFile(kind, folder), step);
    }
    return false;
}

// Builds the exact file that the given number of saves should produce, from the same entry and
// stamp that SaveOnce uses.
std::string HistoryAfter(int entries) {
    const std::string line = storage::FormatHistoryEntryLine(HistoryEntry(), FixedStamp());
    return storage::BuildHistoryFile(
        std::vector<std::string>(static_cast<std::size_t>(entries), line));
}

// Returns nullopt when the reader accepts the file, and otherwise a short reason for the failure
// message.
std::optional<std::string> ReaderProblem(TSaveKind kind, const fs::path& file) {
    switch (kind) {
    case TSaveKind::Settings: {
        storage::TSettings settings;
        storage::UnreachableServiceDirectory directory;
        const storage::SettingsLoadReport report = storage::LoadSettings(settings, file, directory);
        if (!report.Complete()) {
            return "settings read incompletely: " + report.EndReason;
        }
        return std::nullopt;
    }
    case TSaveKind::Club: {
        storage::TClubState state;
        const storage::ClubOpenOutcome outcome = storage::OpenClubFile(state, file);
        if (outcome.Result != storage::ClubOpenResult::Opened || !storage::ReadClubFile(file)) {
            return "club file refused: " + outcome.Problem;
        }
        return std::nullopt;
    }
    case TSaveKind::History: {
        const storage::HistoryFileCheck check = storage::CheckHistoryFileAt(file);
        if (!check.Intact) {
            return "history file not intact: " + check.Problem;
        }
        return std::nullopt;
    }
    case TSaveKind::Gif:
    case TSaveKind::GifOtherFs: {
        int error = 0;
        GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
        if (!gif) {
            return std::string("GIF does not open: ") + GifErrorString(error);
        }
        // The file must open and fully decode with at least one image. The error text is taken
        // before DGifCloseFile releases the handle.
        const bool read = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0;
        const char* text = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        if (!read) {
            return std::string("GIF does not decode: ") + (text ? text : "");
        }
        return std::nullopt;
    }
    case TSaveKind::Radio: {
        const auto bytes = storage::ReadWholeFile(file);
        if (!bytes) {
            return "radio state unreadable";
        }
        const online::radio::TRadio read = online::radio::ParseRadioState(*bytes, kRadioBase);
        // The name and URL must be those of the default radio, and the volume and enabled pair
        // must match one of the two versions.
        const online::radio::TRadio a = RadioVersion(0), b = RadioVersion(1);
        if (read.Name != a.Name || read.URL != a.URL ||
            !((read.Volume == a.Volume && read.Enabled == a.Enabled) ||
              (read.Volume == b.Volume && read.Enabled == b.Enabled))) {
            return "radio state reads as another station or volume";
        }
        return std::nullopt;
    }
    case TSaveKind::TornControl: {
        const auto bytes = storage::ReadWholeFile(file);
        // The whole file must be kTornSize bytes of one repeated letter. The size test comes
        // first, so front() is never called on an empty file.
        if (!bytes || bytes->size() != kTornSize ||
            bytes->find_first_not_of(bytes->front()) != std::string::npos) {
            return "cut file";
        }
        return std::nullopt;
    }
    case TSaveKind::SignIn: {
        const auto user = online::account::ReadUserFile(file);
        // The nick must be one of the two alternating names, and the password must be the one
        // every save writes.
        if (!user || (user->Nick != kMemberNames[0] && user->Nick != kMemberNames[1]) ||
            user->Pw != "pw12345") {
            return "sign-in file refused";
        }
        return std::nullopt;
    }
    }
    return "unknown kind";
}

} // namespace viz::test::kill_save
