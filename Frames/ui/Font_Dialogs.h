#pragma once
// The 2D and 3D font dialogs that option pages open to edit a font option kept as one text,
// and the colour-scheme preview of a paint box or an image.

#include "core/TypeDefs.h"

#include <QDialog>
#include <QPushButton>

#include <string>

class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// A push button showing a colour; a click chooses another through the colour chooser.
class TColor_Panel_Button : public QPushButton {
public:
    explicit TColor_Panel_Button(QWidget* Parent);
    TColor Color() const { return Color_; }
    void Set_Color(TColor Value);
    void ColorButtonClick();

private:
    TColor Color_ = 0;
};

class TFont2DDialog : public QDialog {
public:
    explicit TFont2DDialog(QWidget* AOwner);
    QPushButton* Small = nullptr;
    QPushButton* Medium = nullptr;
    QPushButton* Large = nullptr;
    QLineEdit* Size2d = nullptr;
    TColor_Panel_Button* ColorButton = nullptr;
    QGroupBox* AngleGroup = nullptr;
    QLineEdit* FontAngle = nullptr;
    QPushButton* Vertical = nullptr;
    QPushButton* Diagonal = nullptr;
    QPushButton* Horizontal = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

class TFont3dDialog : public QDialog {
public:
    explicit TFont3dDialog(QWidget* AOwner);
    QFontComboBox* FontName = nullptr;
    QComboBox* size3d = nullptr;
    TColor_Panel_Button* ColorButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Edit the font text in place; false when the user cancelled. The 2D font name is not edited.
// A size that cannot be read keeps the previous size, and the user is told.
bool Edit_Font2D(std::string& Font_Text, bool With_Angle);
bool Edit_Font3D(std::string& Font_Text);

// The ramp over the whole widget (a paint box draws it when it paints) or image.
void Paint_Color_Scheme_Preview(QWidget* Paint_Box, int Color_Scheme, TColor Min_Color, TColor Mid_Color,
                                TColor Max_Color, int Cycles);
void Paint_Color_Scheme_Preview(QLabel* Image, int Color_Scheme, TColor Min_Color, TColor Mid_Color, TColor Max_Color,
                                int Cycles);
