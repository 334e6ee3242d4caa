// Dorizi-Zizoro: the program entry.

#include "app/form1.h"
#include "app/startup_stamp.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorizi-Zizoro"));
    viz::app::TForm1 form(QCoreApplication::applicationDirPath().toStdString());
    viz::app::WatchFirstFrame(form);
    form.show();
    return QApplication::exec();
}
