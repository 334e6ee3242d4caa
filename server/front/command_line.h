#pragma once
// The server's command line. Every setting is a long option named like its
// configuration file key; the options given become settings that override
// the file's.

#include "server/core/server_config.h"

#include <QStringList>
#include <string>
#include <vector>

namespace viz::server {

struct TCommandLine {
    std::vector<TSetting> Settings;
    std::string ConfigFile; // empty: none
};

// Parses the arguments (the program name first). "--help" and "--version"
// print their text and exit 0; an unknown option or a missing value prints
// the error and exits 2.
TCommandLine ParseCommandLine(const QStringList& arguments);

} // namespace viz::server
