#pragma once
// One QApplication for the test program, on the offscreen platform.

#include <QApplication>
#include <cstdlib>

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "table_flight_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *app;
}
