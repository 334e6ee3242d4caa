#include "app/services/online_services.h"

#include "online/http/http_service_directory.h"
#include "storage/text_cipher.h"

#include <QDesktopServices>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace viz::app {
namespace {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // One line is expected; a few kilobytes are more than enough.
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace

std::string ResolveServiceBase(const std::optional<std::string>& commandLine,
                               const std::filesystem::path& programDir) {
    std::optional<std::string_view> environment;
    if (const char* value = std::getenv(online::http::kServiceBaseVariable)) {
        environment = value;
    }
    const std::optional<std::string> file =
        ReadSmallFile(programDir / std::string(online::http::kServiceBaseFileName));
    std::optional<std::string_view> option;
    if (commandLine) {
        option = *commandLine;
    }
    std::optional<std::string_view> fileText;
    if (file) {
        fileText = *file;
    }
    const online::http::TServiceBaseChoice choice =
        online::http::ChooseServiceBase(option, environment, fileText);
    if (!choice.Rejected.empty()) {
        std::fprintf(stderr, "vizovu3: not a server address, ignored: %s\n",
                     choice.Rejected.c_str());
    }
    return choice.Base;
}

TOnlineServices::TOnlineServices(std::string base, online::http::TRequestRunner runner,
                                 online::http::THttpLimits limits)
    : addresses_(std::move(base)), client_(limits) {
    client_.SetRunner(std::move(runner));
}

storage::TBuiltInAddresses TOnlineServices::BuiltInAddresses() const {
    storage::TBuiltInAddresses builtIn;
    builtIn.WTGamesPath = storage::Encipher(addresses_.WorldTopTen(), storage::SettingsKey);
    builtIn.StatPath = storage::Encipher(addresses_.Statistics(), storage::SettingsKey);
    builtIn.AccPath = storage::Encipher(addresses_.Account(), storage::SettingsKey);
    return builtIn;
}

std::unique_ptr<storage::ServiceDirectory> TOnlineServices::Directory() {
    return std::make_unique<online::http::HttpServiceDirectory>(client_, addresses_.Directory());
}

std::string TOnlineServices::PublicAddress() {
    return online::http::FetchPublicAddress(client_, addresses_);
}

void TOnlineServices::OpenRouterGuide() const {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(addresses_.RouterGuide())));
}

} // namespace viz::app
