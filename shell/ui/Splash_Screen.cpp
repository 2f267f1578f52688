/*
 * Paints and shows the start-up window and ties its life to two start steps. The first step
 * creates the window on demand and keeps it in g_splash, the second deletes it. Splash_Screen()
 * reads the same pointer, so it gives null before the first step and after the second.
 */
#include "shell/ui/Splash_Screen.h"

#include "settings/VnDNA.h"
#include "shell/Start_Steps.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStackedLayout>

namespace {

// A QPointer clears itself when the widget is destroyed, so no stale pointer remains whoever
// deletes the window.
QPointer<TSplash_Screen> g_splash;

// The picture behind the name: a pale band fading into the white (see-through) ground.
QPixmap Splash_Picture()
{
    QPixmap picture(628, 524);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QLinearGradient band(0, 0, 0, 524);
    band.setColorAt(0.0, Qt::white);
    band.setColorAt(0.5, QColor(226, 231, 240));
    band.setColorAt(1.0, Qt::white);
    // The gradient runs over the whole picture height, so its darkest row, 262, is the middle of
    // the band: 180 + 164 / 2.
    p.fillRect(QRect(0, 180, 628, 164), band);
    return picture;
}

QLabel* Name_Label(QWidget* Parent, const char* Name, int Pixels, const QColor& Color)
{
    auto* l = new QLabel("Vantrel", Parent);
    l->setObjectName(Name);
    l->setAlignment(Qt::AlignCenter);
    QFont f("Segoe UI Black");
    f.setBold(true);
    f.setPixelSize(Pixels);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Color);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

}  // namespace

TSplash_Screen::TSplash_Screen(QWidget* Parent) : QWidget(Parent, Qt::FramelessWindowHint | Qt::SplashScreen)
{
    setObjectName("Splash_Screen");
    setWindowTitle("Vantrel");
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(QFont("Segoe UI"));
    auto* stack = new QStackedLayout(this);
    // StackAll keeps the three layers visible together; the default mode would show only one.
    stack->setStackingMode(QStackedLayout::StackAll);
    Image = new QLabel(this);
    Image->setObjectName("Image");
    Image->setAlignment(Qt::AlignCenter);
    Image->setPixmap(Splash_Picture());
    Background_Label = Name_Label(this, "Background_Label", 96, QColor(181, 189, 204));
    Foreground_Label = Name_Label(this, "Foreground_Label", 95, Qt::black);
    stack->addWidget(Image);
    stack->addWidget(Background_Label);
    stack->addWidget(Foreground_Label);
    // The stack holds its first widget, the picture, on top, so the black name must be raised
    // above it.
    Foreground_Label->raise();
}

TSplash_Screen* Splash_Screen() { return g_splash; }

void Install_Splash_Screen()
{
    Register_Start_Step(Start_Step::Splash_Screen, [] {
        // A run without a widget application counts as done too, since no QWidget can exist there.
        if ((DNA && (DNA->Batch_Or_Playlist_Mode() || Has_Param("/Playlist"))) || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return true;
        if (!g_splash) g_splash = new TSplash_Screen();
        g_splash->showMaximized();
        g_splash->raise();
        // Lets the window appear now instead of when an event loop next runs.
        QCoreApplication::processEvents();
        return true;
    });
    Register_Start_Step(Start_Step::Free_Splash, [] {
        delete g_splash.data();
        return true;
    });
}
