#include <QApplication>
#include <gtest/gtest.h>

// Every test program owns a QApplication before any test runs, so that widget,
// font and timer code behaves as in the product. The platform is offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
