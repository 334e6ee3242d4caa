// An empty Qt window of the main window's size: the yardstick that
// bench/startup_idle.sh compares the game's start-up and idle figures with.
// With --tick-tiles it also repaints six 20 x 30 opaque child widgets from a
// 20 ms timer, as the menu's tiles are: the least CPU that Qt's widgets need
// for an animation at that pace.

#include "app/startup_stamp.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>

namespace {

class TTile : public QWidget {
public:
    explicit TTile(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void SetShade(int shade) {
        shade_ = shade;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(shade_, 96, 48));
    }

private:
    int shade_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(760, 500);
    QTimer timer;
    int step = 0;
    if (QApplication::arguments().contains(QStringLiteral("--tick-tiles"))) {
        std::array<TTile*, 6> tiles{};
        for (int i = 0; i < 6; ++i) {
            tiles[i] = new TTile(&window);
            tiles[i]->setGeometry(76 + 25 * (i % 3) + (i / 3) * 540, 45, 20, 30);
        }
        QObject::connect(&timer, &QTimer::timeout, &window, [tiles, &step] {
            step = (step + 1) % 6;
            for (int i = 0; i < 6; ++i) {
                tiles[i]->SetShade(40 * ((step + i) % 6));
            }
        });
        timer.start(20);
    }
    viz::app::WatchFirstFrame(window);
    window.show();
    return QApplication::exec();
}
