#include "table/pe/resource_directory.h"

#include <optional>
#include <set>

namespace viz::pe {

namespace {

constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::size_t kMaxSections = 96;
constexpr std::size_t kDirectoryHeaderSize = 16;
constexpr std::size_t kDirectoryEntrySize = 8;

// Bounds-checked little-endian access to a byte range.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
    std::size_t size() const { return data_.size(); }
    bool has(std::size_t offset, std::size_t count) const {
        return offset <= data_.size() && count <= data_.size() - offset;
    }
    std::optional<std::uint16_t> u16(std::size_t offset) const {
        if (!has(offset, 2))
            return std::nullopt;
        return static_cast<std::uint16_t>(data_[offset] | (data_[offset + 1] << 8));
    }
    std::optional<std::uint32_t> u32(std::size_t offset) const {
        if (!has(offset, 4))
            return std::nullopt;
        return static_cast<std::uint32_t>(data_[offset]) |
               (static_cast<std::uint32_t>(data_[offset + 1]) << 8) |
               (static_cast<std::uint32_t>(data_[offset + 2]) << 16) |
               (static_cast<std::uint32_t>(data_[offset + 3]) << 24);
    }

private:
    std::span<const std::uint8_t> data_;
};

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

struct Failure {
    std::string message;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> image) : file_(image) {}

    ResourceDirectoryResult run() {
        ResourceDirectoryResult result;
        std::string error = readHeaders();
        if (error.empty() && resourceSize_ != 0)
            error = readTree(result.entries);
        if (!error.empty()) {
            result.entries.clear();
            result.error = std::move(error);
        }
        return result;
    }

private:
    std::string readHeaders() {
        if (file_.size() < 64)
            return "file is too short to be a PE image";
        if (*file_.u16(0) != 0x5A4D)
            return "not a PE image (no MZ signature)";
        const std::uint32_t peOffset = *file_.u32(0x3C);
        if (!file_.has(peOffset, 24))
            return "PE header lies outside the file";
        if (*file_.u32(peOffset) != 0x00004550)
            return "not a PE image (no PE signature)";
        const std::size_t coff = peOffset + 4;
        const std::uint16_t sectionCount = *file_.u16(coff + 2);
        const std::uint16_t optionalSize = *file_.u16(coff + 16);
        const std::size_t optional = coff + 20;
        if (!file_.has(optional, optionalSize))
            return "optional header is truncated";
        const auto magic = file_.u16(optional);
        if (!magic || optionalSize < 2)
            return "optional header is missing";
        std::size_t dirCountField = 0;
        if (*magic == 0x10B)
            dirCountField = 92;
        else if (*magic == 0x20B)
            dirCountField = 108;
        else
            return "unknown optional header kind";
        if (optionalSize < dirCountField + 4)
            return "optional header is too short";
        const std::uint32_t dirCount = *file_.u32(optional + dirCountField);
        const std::size_t dirs = optional + dirCountField + 4;
        if (dirCount > 2) {
            if (optionalSize < dirCountField + 4 + 3 * 8)
                return "data directories are truncated";
            resourceRva_ = *file_.u32(dirs + 2 * 8);
            resourceSize_ = *file_.u32(dirs + 2 * 8 + 4);
        }
        if (sectionCount > kMaxSections)
            return "too many sections";
        const std::size_t table = optional + optionalSize;
        if (!file_.has(table, std::size_t{sectionCount} * 40))
            return "section table is truncated";
        for (std::size_t i = 0; i < sectionCount; ++i) {
            const std::size_t at = table + i * 40;
            Section s;
            s.virtualSize = *file_.u32(at + 8);
            s.virtualAddress = *file_.u32(at + 12);
            s.rawSize = *file_.u32(at + 16);
            s.rawOffset = *file_.u32(at + 20);
            sections_.push_back(s);
        }
        return {};
    }

    // File offset of an RVA and the number of bytes of its section that are
    // present in the file from there on.
    std::optional<std::pair<std::size_t, std::size_t>> map(std::uint32_t rva) const {
        for (const Section& s : sections_) {
            if (rva < s.virtualAddress)
                continue;
            const std::uint64_t delta = rva - s.virtualAddress;
            const std::uint64_t extent = s.virtualSize ? s.virtualSize : s.rawSize;
            if (delta >= extent || delta >= s.rawSize)
                continue;
            const std::uint64_t offset = std::uint64_t{s.rawOffset} + delta;
            if (offset >= file_.size())
                return std::nullopt;
            const std::uint64_t inSection = s.rawSize - delta;
            const std::uint64_t inFile = file_.size() - offset;
            return std::pair<std::size_t, std::size_t>(
                static_cast<std::size_t>(offset),
                static_cast<std::size_t>(inSection < inFile ? inSection : inFile));
        }
        return std::nullopt;
    }

    std::string readTree(std::vector<ResourceEntry>& out) {
        const auto base = map(resourceRva_);
        if (!base)
            return "resource directory lies outside the file";
        baseOffset_ = base->first;
        baseLimit_ = base->second;
        try {
            walk(0, 0, out, ResourceId{}, ResourceId{});
        } catch (const Failure& f) {
            return f.message;
        }
        return {};
    }

    std::uint32_t rsrc32(std::size_t offset) const {
        if (offset > baseLimit_ || baseLimit_ - offset < 4)
            throw Failure{"resource directory is truncated"};
        return *file_.u32(baseOffset_ + offset);
    }
    std::uint16_t rsrc16(std::size_t offset) const {
        if (offset > baseLimit_ || baseLimit_ - offset < 2)
            throw Failure{"resource directory is truncated"};
        return *file_.u16(baseOffset_ + offset);
    }

    ResourceId readId(std::uint32_t field) const {
        if (!(field & kHighBit))
            return ResourceId::Number(static_cast<std::uint16_t>(field));
        const std::size_t at = field & ~kHighBit;
        const std::uint16_t length = rsrc16(at);
        if (length == 0)
            throw Failure{"resource name is empty"};
        std::string name;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint16_t c = rsrc16(at + 2 + 2 * i);
            if (c < 0x80) {
                name.push_back(static_cast<char>(c));
            } else if (c < 0x800) {
                name.push_back(static_cast<char>(0xC0 | (c >> 6)));
                name.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                name.push_back(static_cast<char>(0xE0 | (c >> 12)));
                name.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                name.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        return ResourceId::Named(std::move(name));
    }

    // Levels: 0 types, 1 names, 2 languages; the language level points at
    // data entries.
    void walk(std::size_t dirOffset, int level, std::vector<ResourceEntry>& out,
              const ResourceId& type, const ResourceId& name) {
        if (!visited_.insert(dirOffset).second)
            throw Failure{"resource directory is reached twice (a loop or a shared directory)"};
        const std::size_t count =
            std::size_t{rsrc16(dirOffset + 12)} + std::size_t{rsrc16(dirOffset + 14)};
        const std::size_t first = dirOffset + kDirectoryHeaderSize;
        if (first > baseLimit_ || (baseLimit_ - first) / kDirectoryEntrySize < count)
            throw Failure{"resource directory is truncated"};
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = first + i * kDirectoryEntrySize;
            const std::uint32_t idField = rsrc32(at);
            const std::uint32_t target = rsrc32(at + 4);
            const bool isDirectory = (target & kHighBit) != 0;
            const std::size_t targetOffset = target & ~kHighBit;
            if (level < 2) {
                if (!isDirectory)
                    throw Failure{"resource directory has data where a directory belongs"};
                const ResourceId id = readId(idField);
                if (level == 0)
                    walk(targetOffset, 1, out, id, ResourceId{});
                else
                    walk(targetOffset, 2, out, type, id);
                continue;
            }
            if (isDirectory)
                throw Failure{"resource directory is nested too deeply"};
            ResourceEntry entry;
            entry.type = type;
            entry.name = name;
            entry.language = static_cast<std::uint16_t>(idField & 0xFFFF);
            const std::uint32_t dataRva = rsrc32(targetOffset);
            entry.size = rsrc32(targetOffset + 4);
            const auto data = map(dataRva);
            if (!data || data->second < entry.size)
                throw Failure{"resource " + name.toString() + " lies outside the file"};
            entry.fileOffset = static_cast<std::uint32_t>(data->first);
            out.push_back(std::move(entry));
        }
    }

    Bytes file_;
    std::vector<Section> sections_;
    std::uint32_t resourceRva_ = 0;
    std::uint32_t resourceSize_ = 0;
    std::size_t baseOffset_ = 0;
    std::size_t baseLimit_ = 0;
    std::set<std::size_t> visited_;
};

} // namespace

ResourceDirectoryResult ReadResourceDirectory(std::span<const std::uint8_t> image) {
    return Reader(image).run();
}

} // namespace viz::pe
