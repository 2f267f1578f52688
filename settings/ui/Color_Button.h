#pragma once
// The colour button of option pages and dialogs: a swatch that opens the colour chooser (the
// custom colours shared by every button through the custom-colour file), with an eyedropper
// that picks a colour anywhere on the screen through TCaptureWindow, one full-screen picture
// window per monitor. Colours are 0x00BBGGRR.

#include "core/TypeDefs.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QToolButton;

class TvnColorButton : public QWidget {
public:
    explicit TvnColorButton(QWidget* Parent = nullptr);

    TColor Color() const { return FColor; }
    // A different colour is stored, OnChange fires and the swatch repaints.
    void SetColor(TColor Value);
    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor Value) { FBackgroundColor = Value; }
    // Empty: the custom-colour file of the program (settings/Color_Helpers.h) at the next click.
    std::string CustColorFile() const { return FCustColorFile; }
    void SetCustColorFile(const std::string& Value) { FCustColorFile = Value; }
    std::vector<std::string>& CustomColors() { return FCustomColors; }
    bool ShowEyedrop() const;
    void SetShowEyedrop(bool Show);

    // The swatch's click: custom colours from the file (written first when it is missing),
    // OnBeforeDisplay, the chooser on the current colour, the colour taken on OK, OnAfterDisplay,
    // the custom colours written back.
    void Swatch_Click();
    // The eyedropper: refused with a message in a remote-desktop session; else the capture
    // windows, and the picked colour taken on OK.
    void Pick_Screen_Color();

    QSize sizeHint() const override { return QSize(75, 21); }

    std::function<void(TvnColorButton*)> OnChange;
    std::function<void(TvnColorButton*)> OnBeforeDisplay;
    std::function<void(TvnColorButton*)> OnAfterDisplay;

    QToolButton* SelectBtn = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void Place_Eyedrop();

    TColor FColor;
    TColor FBackgroundColor;
    std::string FCustColorFile;
    std::vector<std::string> FCustomColors;
};

// The session is a remote desktop one (the eyedropper cannot see the screen there).
bool Remote_Desktop_Session();
inline constexpr const char* Remote_Desktop_Picker_Message =
    "The screen color picker is unavailable during a Remote Desktop session.\n\nPlease select a color from the color dialog.";

// A borderless window over one monitor showing its picture with a red frame; a click takes the
// pixel's colour, any key cancels. The master covers the primary monitor and owns one overlay
// per other monitor; a click on an overlay answers for the master.
class TCaptureWindow : public QDialog {
public:
    explicit TCaptureWindow(QWidget* Owner = nullptr, TCaptureWindow* Master = nullptr);

    // Overlays for every other monitor, each monitor's picture grabbed.
    void CaptureDesktop();
    // This window over one monitor's rectangle (desktop coordinates) with its picture.
    void Capture_Monitor(const QRect& Window_Rect, const QImage& Picture);
    // Shows the master and its overlays modally: OK when a colour was picked.
    int Execute();

    TColor Color = 0;
    QImage bmp;
    TCaptureWindow* FMaster = nullptr;
    std::vector<std::unique_ptr<TCaptureWindow>> FOverlays;
    QRect FWindowRect;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void Pick(int X, int Y);
};

// The capture window of a running pick, if any.
TCaptureWindow* Active_Capture_Window();
