#include <QApplication>

#include <gtest/gtest.h>

// Every test executable runs real widgets on Qt's offscreen platform (set by CMake per test).
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    return RUN_ALL_TESTS();
}
