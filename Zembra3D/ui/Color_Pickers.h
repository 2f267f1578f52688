#pragma once
// The two small colour windows of the viewers: "Color Picker" shows one colour picked from a
// rendered picture (swatch, hexadecimal and integer value, red, green and blue, with copy
// buttons), and the picture picker lets the user click a pixel of a zoomable picture.
// Colours are in the program's layout: red in the lowest byte.

#include "core/TypeDefs.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

class TColorFrm : public QDialog {
public:
    explicit TColorFrm(QWidget* parent = nullptr);
    void SetColor(TColor colour);
    void CopyHexBtnClick();
    void IntCopyBtnClick();

    QLabel* ColorShp;
    QLineEdit *HexEd, *IntEd, *RedEd, *GreenEd, *BlueEd;
    QPushButton *CopyHexBtn, *IntCopyBtn;
};

// Shows the colour modally; true when a Copy button closed the window.
bool Pick_Color(TColor colour);

class TPickColorForm : public QDialog {
public:
    explicit TPickColorForm(QWidget* parent = nullptr);
    void load_graphic(const QImage& picture);
    double ImageScale() const;
    void SizeChange();
    // A press at a position of the zoomed picture picks the unzoomed pixel and closes with OK.
    void ImageMouseDown(const QPoint& at);

    QScrollArea* WorkSpace;
    QWidget* Image;
    QSpinBox* Size;
    QImage DIB;
    double Scale = 1;
    TColor selected_color = 0;
};

// The colour of the clicked pixel, or 0 (black) when the window closed without a click.
TColor Pick_Color_From_Image(const QImage& picture);
