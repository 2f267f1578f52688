// Shared main of the test executables: the Qt application object the folder's tests need
// (none, core, gui or widgets), the install calls of the windows they use, then every
// GoogleTest case.
#include <gtest/gtest.h>

#if VN_TEST_QT_APP == 1
#include <QCoreApplication>
using App = QCoreApplication;
#elif VN_TEST_QT_APP == 2
#include <QGuiApplication>
using App = QGuiApplication;
#elif VN_TEST_QT_APP == 3
#include <QApplication>
using App = QApplication;
#endif

// The folder's install calls (vn_test INSTALL), generated beside the executable.
void Vn_Test_Setup();

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#if VN_TEST_QT_APP
    // Test discovery runs the executable outside CTest's environment: default to no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
#endif
    Vn_Test_Setup();
    return RUN_ALL_TESTS();
}
