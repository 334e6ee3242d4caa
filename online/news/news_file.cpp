#include "online/news/news_file.h"

#include "online/chat/chat_file.h"
#include "online/http/reply_grammar.h"
#include "storage/safe_file.h"

#include <optional>
#include <vector>

namespace viz::online {

std::filesystem::path NewsFilePath(const std::filesystem::path& programDir) {
    // The two marker files share their folder.
    return ChatFilePath(programDir).replace_filename(std::string(kNewsFileName));
}

int ParseNewsFile(std::string_view bytes) {
    const std::vector<std::string> lines = storage::SplitLines(bytes);
    return lines.empty() ? 0 : http::ParseInteger(lines.front()).value_or(0);
}

std::string FormatNewsFile(int seen) {
    return storage::JoinLinesCrLf({std::to_string(seen)});
}

int ReadNewsFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = storage::ReadWholeFile(path);
    return bytes ? ParseNewsFile(*bytes) : 0;
}

bool WriteNewsFile(const std::filesystem::path& path, int seen) {
    return storage::WriteFileSafely(path, FormatNewsFile(seen));
}

} // namespace viz::online
