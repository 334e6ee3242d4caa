// A QApplication on the offscreen platform for the whole test program.

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Windows under test reach no online service unless a test gives
        // them a server of their own (a closed port refuses at once).
        setenv("VIZOVU3_SERVER", "http://127.0.0.1:9/", 1);
        static int argc = 1;
        static char name[] = "qt-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
