#pragma once
// The option dialogs of the scene's annotations, docked like every item dialog:
//  - TLabelOpsFrm ("Label Options") for scene labels (titles): caption, font and its colour, the
//    automatic text colour, and the screen position with its offsets;
//  - TLogoOpsFrm ("Logo Options") for logo images: the image file, the colour drawn
//    transparent, the image size factor, and the screen position with its offsets;
//  - TTextOpsFrm ("Text Options") for 3D text: wire-frame or solid glyphs, size and opacity;
//  - TBmpTextOpsFrm ("BMP Text Options") for bitmap text: colour, size, font, opacity, angle;
//  - TScalbarOpsFrm ("Scalebar Options") for scale bars: top or bottom, and the two offsets.
// "&Apply" writes the controls into the item, marks the scene modified and redraws; "Close"
// applies, then closes; the window's close box closes without applying. A label with an empty
// caption box keeps its caption and does not close with "Close"; a logo whose file does not
// exist is not applied, and "Close" then asks whether to close anyway.
// Register_Annotation_Dialogs adds the five Show procedures to the viewer's dialog registry.

#include "Zembra3D/ui/Dock_Form.h"

#include <QFont>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TRadial_Position_Frame;
class TvnColorButton;

// What the five share: the buttons wired to a write that may refuse, and the redraw of the kind.
class TAnnotation_Dialog : public TItem_Options_Dialog {
public:
    // Panel: the scene is marked modified, its file list rebuilt and the panel repainted.
    // Render: the scene is marked modified and rendered again.
    enum TRedraw { rdPanel, rdRender };
    TAnnotation_Dialog(TZb3DFrm& Owner, const char* Title, TRedraw Redraw);

    // The controls into the item; false when a check refused them and nothing was written.
    virtual bool Write() = 0;
    // "Close": apply and close, unless the dialog should stay open.
    virtual void Close_Requested();
    // True when the write went through; then the redraw of the kind.
    bool Apply();
    // Closes without applying.
    void Close_Now();

    TRedraw Redraw;

protected:
    template <class T>
    T& Item(const char* What) const;
};

class TLabelOpsFrm : public TAnnotation_Dialog {
public:
    explicit TLabelOpsFrm(TZb3DFrm& Owner);
    void Init() override;
    bool Write() override;
    void Close_Requested() override;
    void FontBtnClick();

    QLineEdit* CaptionEd;
    QPushButton* FontBtn;
    // The font chooser has no colour of its own: the text colour has its button beside it.
    TvnColorButton* FontColorBtn;
    QCheckBox* AutoColorCb;
    TRadial_Position_Frame* Radial_Position_Frame;
    QFont Caption_Font;

private:
    void Show_Font();
};

class TLogoOpsFrm : public TAnnotation_Dialog {
public:
    explicit TLogoOpsFrm(TZb3DFrm& Owner);
    void Init() override;
    bool Write() override;
    void Close_Requested() override;
    void LoadImageBtnClick();
    bool File_Exists() const;

    QPushButton* LoadImageBtn;
    QCheckBox* TranspColorCb;
    TvnColorButton* TranspColorBtn;
    QDoubleSpinBox* ScalerEd;
    TRadial_Position_Frame* Radial_Position_Frame;
    std::string Filename;
};

class TTextOpsFrm : public TAnnotation_Dialog {
public:
    explicit TTextOpsFrm(TZb3DFrm& Owner);
    void Init() override;
    bool Write() override;

    QRadioButton *WireRb, *SolidRb;
    QDoubleSpinBox* ScalerEd;
    QSpinBox* TranspSpEd;
};

class TBmpTextOpsFrm : public TAnnotation_Dialog {
public:
    explicit TBmpTextOpsFrm(TZb3DFrm& Owner);
    // Raises when the text has no records: there is no colour to show.
    void Init() override;
    bool Write() override;

    TvnColorButton* FontColorBtn;
    QSpinBox* FontSizeEd;
    QComboBox* FontnameCmb;
    QSpinBox* TranspSpEd;
    QRadioButton *HorzRb, *DiagRb, *VertRb;
};

class TScalbarOpsFrm : public TAnnotation_Dialog {
public:
    explicit TScalbarOpsFrm(TZb3DFrm& Owner);
    void Init() override;
    bool Write() override;

    QComboBox* LocationCmb;
    QDoubleSpinBox *VOffsetEd, *HOffsetEd;
};

// The screen's scalable font families, without the vertical-writing ones ("@" names).
QStringList Screen_Font_Names();

void Register_Annotation_Dialogs();
