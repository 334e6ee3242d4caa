#include "pack_folder.h"

#include "table/pe/dib.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace viz::pack {

namespace fs = std::filesystem;

std::string TypeFolderName(const pe::ResourceId& type) {
    if (type.isNamed())
        return type.name;
    if (type.number == pe::kRtRcData)
        return "RCDATA";
    if (type.number == pe::kRtBitmap)
        return "BITMAP";
    return "#" + std::to_string(type.number);
}

pe::ResourceId TypeFromFolderName(const std::string& folder) {
    const std::string upper = pe::AsciiUpper(folder);
    if (upper == "RCDATA")
        return pe::RcDataType();
    if (upper == "BITMAP")
        return pe::BitmapType();
    pe::ResourceId id = pe::ResourceId::Parse(upper);
    return id;
}

namespace {

bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool StartsWith(std::span<const std::uint8_t> data, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return data.size() >= n && std::memcmp(data.data(), magic, n) == 0;
}

std::string GuessExtension(const pe::ResourceId& type, std::span<const std::uint8_t> data) {
    if (!type.isNamed() && type.number == pe::kRtBitmap)
        return ".bmp";
    if (StartsWith(data, "\x89PNG"))
        return ".png";
    if (StartsWith(data, "\xFF\xD8"))
        return ".jpg";
    if (StartsWith(data, "GIF8"))
        return ".gif";
    if (StartsWith(data, "RIFF") && data.size() >= 12 &&
        std::memcmp(data.data() + 8, "WAVE", 4) == 0)
        return ".wav";
    if (StartsWith(data, "MThd"))
        return ".mid";
    return ".bin";
}

} // namespace

FolderReadResult ReadResourceFolder(const fs::path& root) {
    FolderReadResult result;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        result.error = root.string() + ": not a folder";
        return result;
    }
    std::vector<fs::path> typeDirs;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        if (entry.is_directory())
            typeDirs.push_back(entry.path());
    }
    std::sort(typeDirs.begin(), typeDirs.end());
    for (const fs::path& typeDir : typeDirs) {
        const pe::ResourceId type = TypeFromFolderName(typeDir.filename().string());
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(typeDir, ec)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            pe::PackResource res;
            res.type = type;
            res.name = pe::ResourceId::Parse(file.stem().string());
            if (!ReadFile(file, res.data)) {
                result.error = file.string() + ": cannot read";
                return result;
            }
            if (!type.isNamed() && type.number == pe::kRtBitmap && StartsWith(res.data, "BM")) {
                std::vector<std::uint8_t> dib = pe::DibFromBmpFile(res.data);
                if (dib.empty()) {
                    result.error = file.string() + ": not a bitmap file";
                    return result;
                }
                res.data = std::move(dib);
            }
            result.resources.push_back(std::move(res));
        }
    }
    return result;
}

std::string ListPack(const pe::ResourceModule& module) {
    std::ostringstream out;
    for (const pe::ResourceEntry& e : module.entries())
        out << TypeFolderName(e.type) << ' ' << e.name.toString() << ' ' << e.size << '\n';
    return out.str();
}

std::string ExtractPack(const pe::ResourceModule& module, const fs::path& root) {
    for (const pe::ResourceEntry& e : module.entries()) {
        const fs::path dir = root / TypeFolderName(e.type);
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec)
            return dir.string() + ": cannot create the folder";
        std::span<const std::uint8_t> data = module.bytesOf(e);
        std::vector<std::uint8_t> bmp;
        if (!e.type.isNamed() && e.type.number == pe::kRtBitmap) {
            bmp = pe::BmpFileFromDib(data);
            if (bmp.empty())
                return e.name.toString() + ": malformed bitmap";
            data = bmp;
        }
        const fs::path file = dir / (e.name.toString() + GuessExtension(e.type, data));
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        if (!out)
            return file.string() + ": cannot write";
    }
    return {};
}

} // namespace viz::pack
