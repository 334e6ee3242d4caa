#pragma once
// What the tests of the main window share: an environment without pauses or
// music that answers Yes to every question and ticks every millisecond, and a
// program folder with the delivered club files.

#include "app/dialogs/password_dialog.h"
#include "app/form1.h"
#include "extras/music/menu_music.h"
#include "storage/club_format.h"
#include "storage/service_directory.h"
#include "storage/settings_file.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace viz::app::test {

inline TFormEnvironment QuickFormEnvironment() {
    TFormEnvironment environment;
    environment.Sleep = [](int) {};
    environment.Ask = [](const QString&) { return true; };
    environment.TickMilliseconds = 1;
    environment.MakeMidiPlayer = [] { return std::make_unique<extras::TSilentMidiPlayer>(); };
    return environment;
}

// Writes "Vizovu3.clb" and "Vizovu3.net" as the build delivers them, with
// the given distribution label.
inline void WriteDeliveredClubFiles(const std::filesystem::path& dir,
                                    std::string_view label = "LNX") {
    std::string text;
    for (const std::string& line : storage::DeliveredClubLines(label)) {
        text += line + "\r\n";
    }
    for (const char* name : {"Vizovu3.clb", "Vizovu3.net"}) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
}

// Shows the window and clicks the intro away: the menu is up.
inline void ToMenu(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QTest::mouseClick(&form, Qt::LeftButton);
    ASSERT_TRUE(form.MenuShown());
}

// Answers the welcome dialog that the next click opens: a new player with
// the password "abc".
inline void ConfirmNewPlayerSoon() {
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TFormPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->EditPassword()->setText(QStringLiteral("abc"));
        dialog->EditRepeat()->setText(QStringLiteral("abc"));
        dialog->ButtonOkClick();
    });
}

// While it lives, closes every message box that comes up and keeps the text
// of the last one.
class TMessageBoxCloser {
public:
    TMessageBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown_ = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(5);
    }
    const QString& Shown() const { return shown_; }
    void Stop() { timer_.stop(); }

private:
    QTimer timer_;
    QString shown_;
};

// A test of the main window: a fresh program folder of its own with the
// delivered club files, removed afterwards.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vizovu3-") + info->test_suite_name() + "-" + info->name() +
                           "-" + std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests
        // The program folder lies one level down, so the files the program
        // keeps beside its folder (user, chat and news files) stay within
        // this test's own folder.
        root_ = std::filesystem::temp_directory_path() / name;
        dir_ = root_ / "Game";
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(dir_);
        WriteDeliveredClubFiles(dir_);
        // The menu song is written to the temporary folder and removed at the
        // exit; test programs running side by side keep to their own.
        if (const char* old = std::getenv("TMPDIR")) {
            oldTmpdir_ = old;
        }
        std::filesystem::create_directories(root_ / "tmp");
        ::setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
    }
    void TearDown() override {
        if (oldTmpdir_) {
            ::setenv("TMPDIR", oldTmpdir_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    // The settings file the window reads at its start.
    void WriteSettings(const storage::TSettings& settings) const {
        std::string text;
        for (const std::string& line : storage::BuildSettingsLines(settings)) {
            text += line + "\r\n";
        }
        std::ofstream(dir_ / "Vizovu3.ini", std::ios::binary) << text;
    }
    // The settings file as the window left it.
    storage::TSettings ReadSettings() const {
        storage::TSettings settings;
        storage::UnreachableServiceDirectory directory;
        storage::LoadSettings(settings, dir_ / "Vizovu3.ini", directory);
        return settings;
    }

    std::filesystem::path root_; // this test's own folder
    std::filesystem::path dir_;  // the program folder within it

private:
    std::optional<std::string> oldTmpdir_;
};

} // namespace viz::app::test
