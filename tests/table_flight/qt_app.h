#pragma once
// The QApplication of the test program, on the offscreen platform. It is
// made by a global test environment before the first test and destroyed
// after the last, so nothing of Qt outlives main.

#include <QApplication>

inline QApplication& TestApp() {
    return *static_cast<QApplication*>(QApplication::instance());
}
