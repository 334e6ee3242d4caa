// Dorizi-Zizoro: the program entry.

#include "app/form1.h"
#include "app/services/online_services.h"
#include "app/startup_stamp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <filesystem>
#include <optional>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorizi-Zizoro"));
    QApplication::setApplicationVersion(QStringLiteral("5.7"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zizovi, the three-handed card game."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral("Base address of the online services (default: the VIZOVU3_SERVER "
                       "variable, the first line of Vizovu3.server beside the settings, or "
                       "http://127.0.0.1:8091/)."),
        QStringLiteral("URL"));
    parser.addOption(server);
    parser.process(application);

    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
    std::optional<std::string> serverOption;
    if (parser.isSet(server)) {
        serverOption = parser.value(server).toStdString();
    }
    viz::app::TFormEnvironment environment;
    environment.ServiceBase = viz::app::ResolveServiceBase(serverOption, programDir);
    viz::app::TForm1 form(programDir, std::move(environment));
    viz::app::WatchFirstFrame(form);
    form.show();
    return QApplication::exec();
}
