#pragma once
// The frame captions of a morph animation, "Label Options": a modal dialog over a copy of the
// item's caption record with one caption row per frame, the caption font, its colour, the
// automatic text colour, the screen position and the two offsets. Only OK writes the copy back,
// and then with exactly one caption per frame (rows left empty are stored empty, captions past
// the last frame are dropped). The item draws the new captions at the next redraw.
//
// TRadial_Position_Frame is the placement panel of screen-anchored captions: a 3 x 3 grid of
// radio buttons for the nine positions and the horizontal and vertical offsets.

#include "Zembra3D/Zb3D_Morph_Model.h"

#include <QDialog>
#include <QGroupBox>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TvnColorButton;

class TRadial_Position_Frame : public QGroupBox {
public:
    explicit TRadial_Position_Frame(QWidget* Parent);
    // A value outside 0 .. 7 checks the lower-right button.
    void Set_Position(int Position);
    // The first checked button in grid order; lower right when none of the first eight is.
    TlPosition Position() const;

    // ULRb, UCRb, URRb, MLRb, MCRb, MRRb, LLRb, LCRb, LRRb.
    QRadioButton* Buttons[9];
    QDoubleSpinBox *HorzOffsetEd, *VertOffsetEd;
};

class TFrameLabelsFrm : public QDialog {
public:
    explicit TFrameLabelsFrm(QWidget* Owner);

    // The grid gets one row per frame, filled from the record's captions.
    void Fill(const TMorph_Labels& Labels, int Frames);
    // The controls into Data; Labels becomes one caption per row.
    void Read_Back();
    void FontBtnClick();
    // The lines of Text into the caption column from the current row (row 1 at least) down.
    void Paste_Lines(const QString& Text);
    void Paste_Action_Execute();

    TMorph_Labels Data;
    int Frames = 0;
    QFont Caption_Font;

    QPushButton* FontBtn;
    TvnColorButton* FontColorBtn;
    QCheckBox* AutoColorCb;
    TRadial_Position_Frame* Radial_Position_Frame;
    QTableWidget* LabelGrid;
    QAction* Paste_Action_;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Show_Font();
};

// Edits a copy of Labels with Frames caption rows; true with Labels replaced on OK, false and
// Labels untouched otherwise.
bool Edit_Frame_Labels(TMorph_Labels& Labels, int Frames, QWidget* Owner = nullptr);
