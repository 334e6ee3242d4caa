#include "table/pe/pack_writer.h"

#include <algorithm>
#include <map>

namespace viz::pe {

namespace {

constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kResourceRva = 0x1000;
constexpr std::uint32_t kPeOffset = 0x80;
constexpr std::uint16_t kLanguage = 1033;
constexpr std::uint32_t kHighBit = 0x80000000u;

std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

class Out {
public:
    explicit Out(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void u16(std::size_t at, std::uint16_t v) {
        grow(at + 2);
        bytes_[at] = static_cast<std::uint8_t>(v);
        bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    void u32(std::size_t at, std::uint32_t v) {
        grow(at + 4);
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void raw(std::size_t at, const std::uint8_t* data, std::size_t size) {
        grow(at + size);
        std::copy(data, data + size, bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    void grow(std::size_t size) {
        if (bytes_.size() < size)
            bytes_.resize(size, 0);
    }

private:
    std::vector<std::uint8_t>& bytes_;
};

// Directory order: named entries sorted by name, then numbered ones by number.
bool IdLess(const ResourceId& a, const ResourceId& b) {
    if (a.isNamed() != b.isNamed())
        return a.isNamed();
    return a.isNamed() ? a.name < b.name : a.number < b.number;
}

std::u16string ToUtf16(const std::string& utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(c);
            i += 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            out.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F)));
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            out.push_back(static_cast<char16_t>(((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) |
                                                (utf8[i + 2] & 0x3F)));
            i += 3;
        } else {
            out.push_back(u'?');
            i += 1;
        }
    }
    return out;
}

struct IdOrder {
    bool operator()(const ResourceId& a, const ResourceId& b) const { return IdLess(a, b); }
};

} // namespace

PackBuildResult BuildResourcePack(std::vector<PackResource> resources) {
    PackBuildResult result;
    std::map<ResourceId, std::map<ResourceId, const PackResource*, IdOrder>, IdOrder> tree;
    for (PackResource& r : resources) {
        if (r.type.isNamed())
            r.type.name = AsciiUpper(r.type.name);
        if (r.name.isNamed())
            r.name.name = AsciiUpper(r.name.name);
    }
    for (const PackResource& r : resources) {
        auto& names = tree[r.type];
        if (!names.emplace(r.name, &r).second) {
            result.error =
                "resource " + r.type.toString() + "/" + r.name.toString() + " is given twice";
            return result;
        }
    }

    // Layout of the resource section: directories, strings, data entries, data.
    std::size_t leafCount = 0;
    std::size_t dirBytes = 16 + 8 * tree.size();
    for (const auto& [type, names] : tree) {
        dirBytes += 16 + 8 * names.size();
        dirBytes += (16 + 8) * names.size();
        leafCount += names.size();
    }
    std::size_t stringBytes = 0;
    auto countString = [&](const ResourceId& id) {
        if (id.isNamed())
            stringBytes += 2 + 2 * ToUtf16(id.name).size();
    };
    for (const auto& [type, names] : tree) {
        countString(type);
        for (const auto& [name, res] : names)
            countString(name);
    }
    const std::size_t entriesStart = AlignUp(static_cast<std::uint32_t>(dirBytes + stringBytes), 4);
    std::size_t dataStart = AlignUp(static_cast<std::uint32_t>(entriesStart + 16 * leafCount), 8);
    std::size_t total = dataStart;
    for (const auto& [type, names] : tree)
        for (const auto& [name, res] : names)
            total = AlignUp(static_cast<std::uint32_t>(total + res->data.size()), 8);
    if (total > 0x7FFF0000u) {
        result.error = "resources are too large for one pack";
        return result;
    }

    std::vector<std::uint8_t> rsrc(total, 0);
    Out out(rsrc);
    std::size_t dirCursor = 0;
    std::size_t stringCursor = dirBytes;
    std::size_t entryCursor = entriesStart;
    std::size_t dataCursor = dataStart;
    auto writeDirectoryHeader = [&](std::size_t at, std::size_t named, std::size_t numbered) {
        out.u16(at + 12, static_cast<std::uint16_t>(named));
        out.u16(at + 14, static_cast<std::uint16_t>(numbered));
    };
    auto writeId = [&](const ResourceId& id) -> std::uint32_t {
        if (!id.isNamed())
            return id.number;
        const std::u16string text = ToUtf16(id.name);
        const std::size_t at = stringCursor;
        out.u16(at, static_cast<std::uint16_t>(text.size()));
        for (std::size_t i = 0; i < text.size(); ++i)
            out.u16(at + 2 + 2 * i, static_cast<std::uint16_t>(text[i]));
        stringCursor += 2 + 2 * text.size();
        return kHighBit | static_cast<std::uint32_t>(at);
    };
    auto countNamed = [](const auto& map) {
        return static_cast<std::size_t>(std::count_if(
            map.begin(), map.end(), [](const auto& kv) { return kv.first.isNamed(); }));
    };

    const std::size_t root = dirCursor;
    writeDirectoryHeader(root, countNamed(tree), tree.size() - countNamed(tree));
    dirCursor += 16 + 8 * tree.size();
    std::size_t typeIndex = 0;
    for (const auto& [type, names] : tree) {
        const std::size_t typeDir = dirCursor;
        out.u32(root + 16 + 8 * typeIndex, writeId(type));
        out.u32(root + 16 + 8 * typeIndex + 4, kHighBit | static_cast<std::uint32_t>(typeDir));
        ++typeIndex;
        writeDirectoryHeader(typeDir, countNamed(names), names.size() - countNamed(names));
        dirCursor += 16 + 8 * names.size();
        std::size_t nameIndex = 0;
        for (const auto& [name, res] : names) {
            const std::size_t langDir = dirCursor;
            dirCursor += 16 + 8;
            out.u32(typeDir + 16 + 8 * nameIndex, writeId(name));
            out.u32(typeDir + 16 + 8 * nameIndex + 4,
                    kHighBit | static_cast<std::uint32_t>(langDir));
            ++nameIndex;
            writeDirectoryHeader(langDir, 0, 1);
            out.u32(langDir + 16, kLanguage);
            out.u32(langDir + 20, static_cast<std::uint32_t>(entryCursor));
            out.u32(entryCursor, kResourceRva + static_cast<std::uint32_t>(dataCursor));
            out.u32(entryCursor + 4, static_cast<std::uint32_t>(res->data.size()));
            entryCursor += 16;
            if (!res->data.empty())
                out.raw(dataCursor, res->data.data(), res->data.size());
            dataCursor = AlignUp(static_cast<std::uint32_t>(dataCursor + res->data.size()), 8);
        }
    }

    // Headers: DOS header, PE signature, COFF header, PE32 optional header,
    // one section ".rsrc".
    const std::uint32_t rsrcSize = static_cast<std::uint32_t>(rsrc.size());
    const std::uint32_t rawSize = AlignUp(rsrcSize, kFileAlignment);
    const std::uint32_t headersSize = kFileAlignment;
    std::vector<std::uint8_t>& image = result.image;
    image.assign(headersSize + rawSize, 0);
    Out h(image);
    h.u16(0, 0x5A4D);
    h.u16(2, 0x90);
    h.u16(4, 3);
    h.u16(8, 4);
    h.u16(0x10, 0xFFFF);
    h.u16(0x12, 0xB8);
    h.u16(0x18, 0x40);
    h.u32(0x3C, kPeOffset);
    const std::size_t coff = kPeOffset + 4;
    h.u32(kPeOffset, 0x00004550);
    h.u16(coff, 0x014C);      // i386
    h.u16(coff + 2, 1);       // one section
    h.u16(coff + 16, 0xE0);   // optional header size
    h.u16(coff + 18, 0x2102); // executable image, 32-bit, DLL
    const std::size_t opt = coff + 20;
    h.u16(opt, 0x10B);
    h.u32(opt + 8, rawSize);       // initialised data
    h.u32(opt + 20, kResourceRva); // base of code
    h.u32(opt + 24, kResourceRva); // base of data
    h.u32(opt + 28, 0x10000000);   // image base
    h.u32(opt + 32, kSectionAlignment);
    h.u32(opt + 36, kFileAlignment);
    h.u16(opt + 40, 4);                                                   // OS version 4.0
    h.u16(opt + 48, 4);                                                   // subsystem version 4.0
    h.u32(opt + 56, kResourceRva + AlignUp(rsrcSize, kSectionAlignment)); // image size
    h.u32(opt + 60, headersSize);
    h.u16(opt + 68, 2);      // Windows GUI
    h.u16(opt + 70, 0x0400); // no SEH
    h.u32(opt + 72, 0x100000);
    h.u32(opt + 76, 0x1000);
    h.u32(opt + 80, 0x100000);
    h.u32(opt + 84, 0x1000);
    h.u32(opt + 92, 16); // data directories
    h.u32(opt + 96 + 2 * 8, kResourceRva);
    h.u32(opt + 96 + 2 * 8 + 4, rsrcSize);
    const std::size_t section = opt + 0xE0;
    const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
    h.raw(section, reinterpret_cast<const std::uint8_t*>(name), 8);
    h.u32(section + 8, rsrcSize);
    h.u32(section + 12, kResourceRva);
    h.u32(section + 16, rawSize);
    h.u32(section + 20, headersSize);
    h.u32(section + 36, 0x40000040); // initialised data, readable
    h.raw(headersSize, rsrc.data(), rsrc.size());
    return result;
}

} // namespace viz::pe
