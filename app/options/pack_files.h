#pragma once
// The optional packs the Options window offers for download: their numbers,
// file names and button captions, where they count as present, and the
// download itself.

#include "table/resource_access.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace viz::options {

inline constexpr int kPackCount = 9;

// Pack n = 1..9: "DadEdivo06A.dll", "DadEdivo06B.dll", "RudUrarO03.dll",
// "ZizUdaverev01.dll", "ZazOdizo.rad", "ZazOdizo02.dll", "VivOVirud3.dll",
// "DadEdivo06C.dll", "VizIZerov1.dll"; empty outside 1..9.
std::string_view PackFileName(int n);
// The caption of its button on the "DLL" page ("DadEdivo06A" .. "VizIZerov01").
std::string_view PackCaption(int n);

// A pack is present when the file exists in the parent of the working
// folder, in the working folder, or beside the program (where the loaders
// look first).
bool PackPresent(const table::TResources& resources, std::string_view file);

// Where a download goes: the parent of the working folder.
std::filesystem::path DownloadTarget(const table::TResources& resources, std::string_view file);
// The address of a pack file under a download base ("https://host" or
// "https://host/"): base + "/downloads/progr/cards/" + file.
std::string DownloadUrl(std::string_view base, std::string_view file);

// Fetches a URL into `target`, synchronously: the bytes go to a temporary
// file beside the target, renamed over it only when the whole transfer
// succeeded (HTTP 2xx). Only http and https addresses are fetched.
bool DownloadFile(const std::string& url, const std::filesystem::path& target);

} // namespace viz::options
