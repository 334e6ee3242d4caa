#include "app/lan/lan_hooks.h"

#include "app/form1.h"
#include "app/lan/form_wait.h"
#include "i18n/word_table.h"
#include "table/message_box.h"

#include <QApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace viz::app {
namespace {

constexpr int kRowIncorrectPort = 78;
constexpr std::size_t kAddressBoxes = 6;

// Clears the window's notice observer however the waiting ends.
class ObserverGuard {
public:
    explicit ObserverGuard(TForm1& form) : form_(form) {}
    ~ObserverGuard() { form_.SetLanNoticeObserver(nullptr); }
    ObserverGuard(const ObserverGuard&) = delete;
    ObserverGuard& operator=(const ObserverGuard&) = delete;

private:
    TForm1& form_;
};

bool StartAndWait(TForm1& form, const TLanSetupEnvironment& environment,
                  const TLanSetupRequest& request) {
    TLanLink& lan = form.Lan();
    const std::string name =
        environment.Settings != nullptr ? environment.Settings->PlayerName : std::string();
    const TWaitLook look = WaitLookFor(environment);
    if (request.Port < 1 || request.Port > 65535) {
        return false;
    }
    const auto port = static_cast<quint16>(request.Port);

    // The welcome dialog is the active modal window; the waiting window goes
    // over it.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = &form;
    }
    TFormWait wait(lan.Game(), look, parent);
    wait.SetCancelAction([&lan] { lan.Cancel(); });
    ObserverGuard guard(form);
    form.SetLanNoticeObserver([&wait](const net::LanNotice& notice) { wait.OnNotice(notice); });

    if (request.Seat == 1) {
        wait.ShowAsServer();
        if (!lan.StartServer(port, name)) {
            const QString text = QString::fromUtf8(i18n::Word(kRowIncorrectPort, look.Language));
            if (environment.Warn) {
                environment.Warn(text);
            } else {
                table::ShowMessageBox(parent, QMessageBox::Warning, parent->windowTitle(), text);
            }
            return false;
        }
    } else {
        wait.ShowAsClient();
        lan.StartClient(QString::fromStdString(request.Address), port, name);
    }
    wait.exec();
    return wait.Succeeded();
}

} // namespace

TWaitLook WaitLookFor(const TLanSetupEnvironment& environment) {
    TWaitLook look;
    if (environment.WaitArtwork) {
        look.Background = environment.WaitArtwork();
    }
    if (environment.Settings == nullptr) {
        return look;
    }
    storage::TSettings& settings = *environment.Settings;
    const bool needsPack = settings.PurpleDialogs || settings.DialogDesign == 1;
    if (look.Background.isNull() && needsPack) {
        settings.PurpleDialogs = false;
        settings.DialogDesign = 2;
        if (environment.ArtworkMissing) {
            environment.ArtworkMissing();
        }
    }
    look.Language = i18n::Language(settings.Language);
    look.NewButtons = settings.NewButtons;
    look.Purple = settings.PurpleDialogs;
    look.Animate = settings.GifAnimation;
    if (settings.SaluteButtons) {
        look.TouchEffect = environment.TouchEffect;
    }
    return look;
}

TLanHooks MakeLanHooks(TForm1& form, TLanSetupEnvironment environment) {
    TLanHooks hooks;
    hooks.StartAndWait = [&form, environment](const TLanSetupRequest& request) {
        return StartAndWait(form, environment, request);
    };
    hooks.OwnAddresses = [environment] {
        const QString publicAddress = environment.PublicAddress
                                          ? QString::fromStdString(environment.PublicAddress())
                                          : QString();
        return OwnLanAddresses(publicAddress, environment.PublicAddressHint);
    };
    hooks.OpenRouterGuide = environment.OpenRouterGuide;
    return hooks;
}

std::vector<TOwnAddress> OwnLanAddresses(const QString& publicAddress, const QString& publicHint) {
    std::vector<TOwnAddress> addresses;
    // One box stays for the loop-back address and one for the public one.
    const std::size_t localBoxes = kAddressBoxes - (publicAddress.isEmpty() ? 1 : 2);
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress& ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.isLoopback() ||
                addresses.size() >= localBoxes) {
                continue;
            }
            addresses.push_back({ip.toString(), interface.humanReadableName()});
        }
    }
    // Behind no router the public address is one of the local ones already;
    // a server on this machine sees the loop-back address.
    const bool publicIsLocal =
        publicAddress == QStringLiteral("127.0.0.1") ||
        std::any_of(addresses.begin(), addresses.end(), [&publicAddress](const TOwnAddress& own) {
            return own.Address == publicAddress;
        });
    if (!publicAddress.isEmpty() && !publicIsLocal) {
        addresses.push_back({publicAddress, publicHint});
    }
    addresses.push_back({QStringLiteral("127.0.0.1"), QStringLiteral("Loop")});
    return addresses;
}

} // namespace viz::app
