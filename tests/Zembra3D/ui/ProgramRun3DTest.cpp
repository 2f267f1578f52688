// Vantrel20 started on a .Vn3D file, on this test's X display under a home of its own: the
// viewer window opens and shows the scene, found by the item's colour on the screen.

#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QThread>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// std::to_string writes six decimals, so 10 becomes "10.000000" in the scene file.
std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

// Every second pixel in both directions is looked at, a quarter of the screen. The limits are
// wider than pure magenta, so a shaded face still counts. Without a screen the count is 0.
int Magenta_Pixels()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            n += c.red() > 150 && c.blue() > 150 && c.green() < 80;
        }
    return n;
}

}  // namespace

TEST(Program_Run_3D, A_Scene_On_The_Command_Line_Opens_In_The_Viewer)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs the X display of xvfb-run";
    TempFolder home;
    fs::create_directories(home.dir() + "Documents");
    const std::string scene = home.file("fixture.Vn3D");
    std::ofstream(scene) << "<ZB3D><GROUP><TRIANGLE Enabled=\"true\"><NAME>Face</NAME>"
                            "<COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
                         << V(0, 0, 0) << V(10, 0, 0) << V(0, 10, 0)
                         << "</TRIANGLE></GROUP></ZB3D>";
    // Without a screen clear of this colour at the start, the count after the launch would prove
    // nothing about the program.
    ASSERT_LT(Magenta_Pixels(), 50) << "the screen already shows the colour";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values inherited from the caller could lead the program to folders outside the temporary
    // home.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "VANTREL_DATA", "VANTREL_TABLES"})
        env.remove(name);
    // dir() ends with a separator, which is cut off for HOME.
    env.insert("HOME", QString::fromStdString(home.dir().substr(0, home.dir().size() - 1)));
    env.insert("QT_QPA_PLATFORM", "xcb");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(VN_VANTREL20, {QString::fromStdString(scene)});
    ASSERT_TRUE(p.waitForStarted(10000));
    int magenta = 0;
    QElapsedTimer t;
    t.start();
    // The wait ends at 100 matching samples, when the program exits, or after 30 seconds. The last
    // count stays in magenta for the final check.
    while (t.elapsed() < 30000 && p.state() == QProcess::Running && (magenta = Magenta_Pixels()) < 100)
        QThread::msleep(250);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    // SIGTERM gives the program 30 seconds to end by itself; only then is it killed, and the test
    // fails.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "the program did not end";
    }
    EXPECT_GE(magenta, 100) << p.readAllStandardError().toStdString();
}
