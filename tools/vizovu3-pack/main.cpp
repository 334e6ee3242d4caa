// vizovu3-pack: builds a resource pack from a folder tree, lists or extracts one.
//   vizovu3-pack build FOLDER OUTPUT.dll
//   vizovu3-pack list PACK.dll
//   vizovu3-pack extract PACK.dll FOLDER

#include "pack_folder.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: vizovu3-pack build FOLDER OUTPUT\n"
                 "       vizovu3-pack list PACK\n"
                 "       vizovu3-pack extract PACK FOLDER\n";
    return 2;
}

int Build(const std::string& folder, const std::string& output) {
    viz::pack::FolderReadResult read = viz::pack::ReadResourceFolder(folder);
    if (!read.error.empty()) {
        std::cerr << "vizovu3-pack: " << read.error << '\n';
        return 1;
    }
    viz::pe::PackBuildResult built = viz::pe::BuildResourcePack(std::move(read.resources));
    if (!built.ok()) {
        std::cerr << "vizovu3-pack: " << built.error << '\n';
        return 1;
    }
    const std::string temp = output + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(built.image.data()),
                  static_cast<std::streamsize>(built.image.size()));
        if (!out) {
            std::cerr << "vizovu3-pack: " << temp << ": cannot write\n";
            return 1;
        }
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::cerr << "vizovu3-pack: " << output << ": cannot write\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    if (command == "build" && argc == 4)
        return Build(argv[2], argv[3]);
    if ((command == "list" && argc == 3) || (command == "extract" && argc == 4)) {
        viz::pe::ModuleOpenResult opened = viz::pe::ResourceModule::OpenFile(argv[2]);
        if (!opened.module) {
            std::cerr << "vizovu3-pack: " << opened.error << '\n';
            return 1;
        }
        if (command == "list") {
            std::cout << viz::pack::ListPack(*opened.module);
            return 0;
        }
        const std::string error = viz::pack::ExtractPack(*opened.module, argv[3]);
        if (!error.empty()) {
            std::cerr << "vizovu3-pack: " << error << '\n';
            return 1;
        }
        return 0;
    }
    return Usage();
}
