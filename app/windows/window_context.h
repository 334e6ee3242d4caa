#pragma once
// What every results window needs from the main window: the settings record,
// the resources, the sound output and the program folder, all owned by the
// main window and passed by reference.

#include "storage/settings.h"
#include "table/resource_access.h"
#include "table/sound.h"

#include <filesystem>
#include <functional>
#include <string>

namespace viz::windows {

struct TWindowContext {
    storage::TSettings& Settings;
    const table::TResources& Resources;
    table::TSoundOutput& Sound;
    std::filesystem::path ProgramDir;
    // The missing-file message for a pack; empty: the "Attention" box.
    std::function<void(const std::string& packFile)> MissingFile;
    // The click effect, run by "Ok" when SaluteButtons is on; may be empty.
    std::function<void()> TouchEffect;
};

} // namespace viz::windows
