#pragma once
// Conversion between a folder tree TYPE/NAME.ext and a resource pack.
// Type folders: RCDATA (10), BITMAP (2), "#N" for another numbered type, and
// any other folder name as a named type (JPEG, GIF, ...). A file's resource
// name is its file name without the extension. Bitmaps are stored without
// the .bmp file header, as RT_BITMAP resources are.

#include "table/pe/pack_writer.h"
#include "table/pe/resource_module.h"

#include <filesystem>
#include <string>
#include <vector>

namespace viz::pack {

struct FolderReadResult {
    std::vector<pe::PackResource> resources;
    std::string error;
};

FolderReadResult ReadResourceFolder(const std::filesystem::path& root);

// The folder name of a resource type ("RCDATA", "BITMAP", "JPEG", "#5").
std::string TypeFolderName(const pe::ResourceId& type);
pe::ResourceId TypeFromFolderName(const std::string& folder);

// One line per resource: type folder, name, size in bytes.
std::string ListPack(const pe::ResourceModule& module);

// Writes every resource back as TYPE/NAME.ext (the extension guessed from the
// content); returns an error text or "".
std::string ExtractPack(const pe::ResourceModule& module, const std::filesystem::path& root);

} // namespace viz::pack
