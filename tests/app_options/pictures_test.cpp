// Pictures of every page of the Options window in the grey design 2 and the
// purple design, for a look by eye; written into the temporary folder
// ("app_options") as test artefacts.

#include "options_fixture.h"

#include <QApplication>
#include <QTabWidget>

namespace viz::options {
namespace {

std::filesystem::path PictureFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "app_options";
    std::filesystem::create_directories(folder);
    return folder;
}

class OptionsPictures : public testing::OptionsTest {
protected:
    void SaveEveryPage(const std::string& design) {
        TFormOptions form(Context());
        form.show();
        for (int page = 0; page < TFormOptions::kPageCount; ++page) {
            form.PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            const QImage picture = form.grab().toImage();
            ASSERT_FALSE(picture.isNull());
            const auto path = PictureFolder() /
                              ("options_" + design + "_page" + std::to_string(page + 1) + ".png");
            EXPECT_TRUE(picture.save(QString::fromStdString(path.string())));
        }
    }
};

TEST_F(OptionsPictures, GreyDesignTwo) {
    settings_.DialogDesign = 2;
    SaveEveryPage("grey2");
    EXPECT_FALSE(settings_.PurpleDialogs);
}

TEST_F(OptionsPictures, GreyDesignTwoInRussianAndKorean) {
    settings_.Language = 1;
    SaveEveryPage("grey2_rus");
    settings_.Language = 9;
    SaveEveryPage("grey2_kor");
}

TEST_F(OptionsPictures, PurpleDesign) {
    WriteArtworkPack();
    settings_.PurpleDialogs = true;
    SaveEveryPage("purple");
    EXPECT_TRUE(settings_.PurpleDialogs);
}

} // namespace
} // namespace viz::options
