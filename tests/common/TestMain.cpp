// Shared main of the test executables: the Qt application object the folder's tests need
// (none, core, gui or widgets), then every GoogleTest case.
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

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#if VN_TEST_QT_APP
    // Test discovery lists the tests without the test environment (no QT_QPA_PLATFORM), where a
    // GUI application could not start; listing needs none.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    App app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
