#pragma once
// The window in which the 3D scene is drawn: an OpenGL widget on the compatibility profile
// (24-bit colour and depth, no stencil, or the nearest the driver offers). Its initialisation
// turns on the depth test, sets the one orthographic view volume and the clear colour, then
// calls the owner's initialiser; every paint calls the owner's handler, after which the widget
// presents the frame itself, and draws the red focus mark while it has the focus. Errors of
// the owner's handlers pass to the caller.

#include <QOpenGLWidget>

#include <functional>
#include <string>

class TGLPanel : public QOpenGLWidget {
public:
    explicit TGLPanel(QWidget* owner);

    static QSurfaceFormat Panel_Format();
    // Sets the viewport to the panel size; false before the context exists.
    bool Smaller();
    // True when an OpenGL error was pending; shows "Error in " + s and the error text.
    bool ErrorCheck(const std::string& s);
    bool Ready() const { return FReady; }

    std::function<void()> FOnInit, FOnPaint, FOnFocusChange;
    bool FShowFocus = true;
    bool FDepthTest = true;
    float FClearRed = 0, FClearGreen = 0, FClearBlue = 0;
    double FLeft = -1, FRight = 1, FBottom = -1, FTop = 1, FNear = -5, FFar = 5;

protected:
    void initializeGL() override;
    void paintGL() override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Draw_Focus_Mark();
    bool FReady = false;
};
