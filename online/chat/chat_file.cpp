/*
 * Keeps the chat file in the parent of the program folder: three lines holding the Seen count and
 * two flags, the last message at the bottom and opening on new messages. Reading first creates the
 * file with its defaults when it is missing. It then parses the file leniently, so a line that is
 * absent or unreadable falls back to a default.
 */
#include "online/chat/chat_file.h"

#include "online/chat/wxl_record.h"
#include "storage/safe_file.h"

#include <system_error>
#include <vector>

namespace viz::online {

std::filesystem::path ChatFilePath(const std::filesystem::path& programDir) {
    std::filesystem::path folder = programDir;
    // An empty path stays empty, so the result is just the file name.
    if (!folder.empty() && !folder.has_filename()) {
        folder = folder.parent_path(); // "/games/zizovi/" names "/games/zizovi"
    }
    return folder.parent_path() / std::string(kChatFileName);
}

TChatFile ParseChatFile(std::string_view bytes) {
    const std::vector<std::string> lines = storage::SplitLines(bytes);
    const auto line = [&lines](std::size_t index) -> std::string_view {
        return index < lines.size() ? std::string_view(lines[index]) : std::string_view{};
    };
    TChatFile file;
    // A missing or non-numeric first line gives 0; only the exact text "1" sets a flag, so "true"
    // or " 1" reads as off.
    file.Seen = ParseInteger(line(0)).value_or(0);
    file.LastAtBottom = line(1) == "1";
    file.OpenOnNew = line(2) == "1";
    return file;
}

std::string FormatChatFile(const TChatFile& file) {
    return storage::JoinLinesCrLf(
        {std::to_string(file.Seen), file.LastAtBottom ? "1" : "0", file.OpenOnNew ? "1" : "0"});
}

TChatFile ReadChatFile(const std::filesystem::path& path) {
    std::error_code error;
    // The defaults are written only when the check itself succeeded and found no file, so an error
    // while checking never leads to a write; the write's result is ignored and the read below
    // decides.
    if (!std::filesystem::exists(path, error) && !error) {
        storage::WriteFileSafely(path, storage::JoinLinesCrLf({"1", "0", "0"}));
    }
    if (const std::optional<std::string> bytes = storage::ReadWholeFile(path)) {
        return ParseChatFile(*bytes);
    }
    // A file that cannot be read gives a default TChatFile.
    return {};
}

bool WriteChatFile(const std::filesystem::path& path, const TChatFile& file) {
    return storage::WriteFileSafely(path, FormatChatFile(file));
}

} // namespace viz::online
