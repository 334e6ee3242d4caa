#include "safe_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace viz::storage {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Temporary files beside `target` are named ".<name>.tmp<pid>-<counter>".
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp";
}

// The process id of a temporary file named after `prefix`, or 0 when the
// name is not one of ours.
pid_t TemporaryOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return 0;
    }
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size() || dash > 9) {
        return 0;
    }
    const auto digits = [](std::string_view text) {
        return text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

// Opens a new, uniquely named file next to `target`. The mode 0666 is reduced
// by the process umask, as for any newly created file.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        created = folder.empty() ? std::filesystem::path(name) : folder / name;
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool SyncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    return (::close(fd) == 0) && synced;
}

// Copies `from` into a new temporary file beside `to`; the temporary file's
// path, or empty on failure (nothing left behind).
std::filesystem::path CopyBeside(const std::filesystem::path& from, const std::filesystem::path& to,
                                 std::string& error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = "cannot read " + from.string() + ": " + std::strerror(errno);
        return {};
    }
    std::filesystem::path temporary;
    const int out = CreateTemporaryBeside(to, temporary);
    if (out < 0) {
        error = "cannot write beside " + to.string() + ": " + std::strerror(errno);
        ::close(in);
        return {};
    }
    bool ok = true;
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    if (!ok) {
        error = "cannot copy " + from.string() + ": " + std::strerror(errno);
    }
    ::close(in);
    if (ok && ::fsync(out) != 0) {
        ok = false;
        error = "cannot flush " + temporary.string() + ": " + std::strerror(errno);
    }
    ok = (::close(out) == 0) && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    for (const std::filesystem::path& stale : StaleTemporaries(path)) {
        ::unlink(stale.c_str());
    }
}

} // namespace

std::vector<std::filesystem::path> StaleTemporaries(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> stale;
    const std::string prefix = TemporaryPrefix(path);
    const std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string(), prefix);
        // A save of a running process (this one included) is not touched.
        if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) {
            continue;
        }
        if (it->is_regular_file(error) && !error) {
            stale.push_back(path.parent_path().empty() ? it->path().filename() : it->path());
        }
        error.clear();
    }
    return stale;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > MaxDataFileSize) {
            return std::nullopt;
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool IsFileWritableByUser(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    return ::access(path.c_str(), W_OK) == 0;
}

bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     const BeforeReplaceHook& beforeReplace) {
    struct stat old {};
    const bool hadOld = ::stat(path.c_str(), &old) == 0;
    if (hadOld && (!S_ISREG(old.st_mode) || !IsFileWritableByUser(path))) {
        return false;
    }

    std::filesystem::path temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    if (fd < 0) {
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (ok && hadOld) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && beforeReplace) {
        ok = beforeReplace(temporary);
    }
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    RemoveStaleTemporaries(path);
    return true;
}

bool MoveFileSafely(const std::filesystem::path& from, const std::filesystem::path& to,
                    std::string& error) {
    if (!SyncFile(from)) {
        error = "cannot flush " + from.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) {
        SyncFolder(to);
        return true;
    }
    if (errno != EXDEV) {
        error = "cannot move " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
        return false;
    }
    const std::filesystem::path temporary = CopyBeside(from, to, error);
    if (temporary.empty()) {
        return false;
    }
    if (::rename(temporary.c_str(), to.c_str()) != 0) {
        error = "cannot write " + to.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(to);
    ::unlink(from.c_str());
    RemoveStaleTemporaries(to);
    return true;
}

} // namespace viz::storage
