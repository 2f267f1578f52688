#include "Zembra3D/ui/GLPanel.h"

#include "Zembra3D/View_Geometry.h"
#include "platform/Dialogs.h"

#include <QFocusEvent>

#include <GL/gl.h>
#include <GL/glu.h>

TGLPanel::TGLPanel(QWidget* owner) : QOpenGLWidget(owner)
{
    setFormat(Panel_Format());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

QSurfaceFormat TGLPanel::Panel_Format()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(0);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return f;
}

void TGLPanel::initializeGL()
{
    if (FDepthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    double box[16];
    Viewer_Orthographic_Matrix(FLeft, FRight, FBottom, FTop, FNear, FFar, box);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(box);
    glClearColor(FClearRed, FClearGreen, FClearBlue, 1);
    ErrorCheck("Loaded");
    FReady = true;
    if (FOnInit) FOnInit();
}

void TGLPanel::paintGL()
{
    if (!FOnPaint || !isEnabled()) return;
    FOnPaint();
    if (FShowFocus && hasFocus()) Draw_Focus_Mark();
}

bool TGLPanel::Smaller()
{
    if (!parentWidget() || !FReady) return false;
    makeCurrent();
    const qreal r = devicePixelRatioF();
    glViewport(0, 0, static_cast<int>(width() * r), static_cast<int>(height() * r));
    glGetError();
    return true;
}

bool TGLPanel::ErrorCheck(const std::string& s)
{
    const GLenum code = glGetError();
    if (code == GL_NO_ERROR) return false;
    const char* text = reinterpret_cast<const char*>(gluErrorString(code));
    Show_Message("Error in " + s + "\r" + (text ? text : ""));
    return true;
}

void TGLPanel::Draw_Focus_Mark()
{
    // A 4-pixel red triangle in the top-left corner, in window pixels.
    const qreal r = devicePixelRatioF();
    const double w = width() * r, h = height() * r;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_VIEWPORT_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glViewport(0, 0, static_cast<int>(w), static_cast<int>(h));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3f(1, 0, 0);
    glBegin(GL_TRIANGLES);
    glVertex2d(0, 0);
    glVertex2d(4 * r, 0);
    glVertex2d(0, 4 * r);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void TGLPanel::focusInEvent(QFocusEvent* e)
{
    QOpenGLWidget::focusInEvent(e);
    if (FOnFocusChange) FOnFocusChange();
    update();
}

void TGLPanel::focusOutEvent(QFocusEvent* e)
{
    QOpenGLWidget::focusOutEvent(e);
    if (FOnFocusChange) FOnFocusChange();
    update();
}
