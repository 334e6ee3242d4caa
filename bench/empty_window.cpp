// An empty Qt window of the main window's size: the yardstick that
// bench/startup_idle.sh compares the game's start-up and idle figures with.

#include "app/startup_stamp.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(760, 500);
    viz::app::WatchFirstFrame(window);
    window.show();
    return QApplication::exec();
}
