// Pictures of the World Top Ten window and the send-result window in a grey
// design and the purple design, kept under the build folder for review.

#include "app/world/form_server_read.h"
#include "app/world/form_server_write.h"
#include "world_fixture.h"

#include <QAbstractButton>
#include <QDir>

namespace viz::world {
namespace {

class WorldScreenshots : public test::WorldFixture, public ::testing::WithParamInterface<bool> {
protected:
    void Save(QWidget& window, const QString& name) {
        const QString dir = VIZ_SCREENSHOT_DIR;
        QDir().mkpath(dir);
        const QString file = dir + "/" + name + (GetParam() ? "-purple" : "-grey2") + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
    void SetUp() override {
        WorldFixture::SetUp();
        WriteArtPack();
        settings_.PurpleDialogs = GetParam();
    }
};

TEST_P(WorldScreenshots, WindowsBoard) {
    FillBoards();
    TWorldContext context = Context(board_);
    TFormServerRead window(context, 3);
    window.show();
    Save(window, "world-top-ten");
}

TEST_P(WorldScreenshots, NoConnect) {
    TWorldContext context = Context(unreachable_);
    TFormServerRead window(context, 4);
    window.show();
    Save(window, "world-top-ten-no-connect");
}

TEST_P(WorldScreenshots, SentResult) {
    FillBoards();
    TWorldContext context = Context(board_);
    TFormServerWrite window(context, 395);
    window.show();
    window.ButtonSend()->click();
    Save(window, "send-result");
}

INSTANTIATE_TEST_SUITE_P(Designs, WorldScreenshots, ::testing::Bool());

} // namespace
} // namespace viz::world
