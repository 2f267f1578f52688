#pragma once
// The "Select Line Properties ..." window: the user picks a line style and width from a grid of
// 25 drawn samples (rows: solid, dash, dot, dash-dot, dash-dot-dot; columns: 1 to 5 pixels), a
// colour, and, where the caller allows it, a wavy line. Main thread only.

#include "core/TypeDefs.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>

class QCheckBox;

// A sample picture that reports clicks.
class TLine_Sample_Image : public QLabel {
public:
    TLine_Sample_Image(int Style, int Width, QWidget* Parent);
    const int Style;
    const int Width;
    // What was last drawn (also shown as the label's pixmap).
    QImage Picture;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// Shows its colour as a swatch; a click opens the colour chooser.
class TLine_Color_Button : public QPushButton {
public:
    explicit TLine_Color_Button(QWidget* Parent = nullptr);
    TColor Value() const { return fColor; }
    // Sets the colour and runs OnChange when it differs.
    void SetValue(TColor c);
    // Opens the colour chooser; true when a colour was taken.
    bool Choose();
    std::function<void(TColor)> OnChange;

private:
    TColor fColor = 0;
};

class TLineTypeDialog : public QDialog {
public:
    static constexpr int Sample_Width = 109;
    static constexpr int Sample_Height = 30;

    explicit TLineTypeDialog(QWidget* Parent = nullptr);

    // The chosen style (a TPenStyle value) and width in pixels.
    int Line_Style = psSolid;
    int Line_Width = 1;

    // Row r (style r) and column c (width c + 1), named solid_01 .. dash_dot_dot_05.
    std::array<std::array<TLine_Sample_Image*, 5>, 5> Samples{};
    QCheckBox* WavyLineCb = nullptr;
    TLine_Color_Button* ColorButton = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Redraws every sample from the current colour, wave and choice.
    void Draw_Samples();
    // Makes the sample's style and width the chosen ones.
    void Sample_Click(int Style, int Width);

protected:
    void showEvent(QShowEvent* e) override;
};

// Opens the window on ltype (owner: the active window). The "Wavy Line" box is shown only when
// show_wavy, checked when ltype is wavy. OK sets Style, Width and Color, and WavAmp to 1.2 when
// the box is shown and checked, else 0; true. Cancel leaves ltype as it was; false.
bool Edit_Line_Type(LType& ltype, bool show_wavy = false);
