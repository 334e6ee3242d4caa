#pragma once
// The one base address of the game's online services and every address the
// program derives from it. The base comes from the command line, the
// environment or a one-line file beside the settings, in that order, else it
// is the local server's default.

#include <optional>
#include <string>
#include <string_view>

namespace viz::online::http {

inline constexpr std::string_view kDefaultServiceBase = "http://127.0.0.1:8091/";
// The environment variable and the file (beside the settings file) that set
// the base.
inline constexpr const char* kServiceBaseVariable = "VIZOVU3_SERVER";
inline constexpr std::string_view kServiceBaseFileName = "Vizovu3.server";

// An http or https address with a host, trimmed of blanks and given a
// trailing "/"; nullopt for anything else (another scheme, no host, blanks,
// control characters, a query or a fragment).
std::optional<std::string> NormalizeServiceBase(std::string_view text);

// Where the base came from.
enum class ServiceBaseSource { CommandLine, Environment, File, Default };

struct TServiceBaseChoice {
    std::string Base;
    ServiceBaseSource Source = ServiceBaseSource::Default;
    // Sources that were given but are not an address, for a warning.
    std::string Rejected;
};

// The first valid one of: the command-line option, the environment
// variable, the first line of the file's text; else the default.
TServiceBaseChoice ChooseServiceBase(std::optional<std::string_view> option,
                                     std::optional<std::string_view> environment,
                                     std::optional<std::string_view> fileText);

// Every service address under one base.
class TServiceAddresses {
public:
    explicit TServiceAddresses(std::string base = std::string(kDefaultServiceBase))
        : base_(std::move(base)) {}

    const std::string& Base() const { return base_; }

    std::string Directory() const { return base_ + "services.txt"; }
    std::string Account() const { return base_ + "account.php"; }
    std::string WorldTopTen() const { return base_ + "wtgames.php"; }
    std::string Statistics() const { return base_ + "stat.php"; }
    std::string TournamentTables() const { return base_ + "tables.php"; }
    std::string News() const { return base_ + "news.html"; }
    // A player's picture is this folder + nick + ".jpg".
    std::string PicturesFolder() const { return base_ + "pictures/"; }
    std::string PublicAddress() const { return base_ + "get_ip.php"; }
    // The pack downloads: this folder + the pack's file name.
    std::string PackDownloads() const { return base_ + "downloads/progr/cards/"; }
    std::string RouterGuide() const { return base_ + "downloads/any/routerc.doc"; }
    std::string SongList() const { return base_ + "musik/_playlist.html"; }
    std::string MusicFolder() const { return base_ + "musik/"; }

    // The host (and port) of the base, as a hint for the user.
    std::string Host() const;

private:
    std::string base_;
};

} // namespace viz::online::http
