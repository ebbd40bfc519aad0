#include "platform/dialogs/SuiteApplication.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    dialogs::SuiteApplication app(argc, argv);
    // Tests pin the locale: "." as decimal separator unless a test says otherwise.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
