#pragma once
// The pattern picker ("Select Pattern"): the user chooses a fill pattern and its look (size
// factor, line factor, foreground and background) for a pattern record, browses the program's
// pattern library as a grid of 50 by 50 pixel swatches, and manages the library file: open
// another library, save it, convert a legacy library, import patterns of another library,
// print an index, and edit a pattern in the designer (saved to the library's file at once).
// Opening, converting and importing change the library in memory until the user saves it.
// It always works on the program's library (Global_Pattern_List). Main thread only.
//
// Settings: SYS PATTERN_TABLE (the library file; set when a library is opened or saved as).

#include "core/TypeDefs.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <string>

class QDoubleSpinBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TPatPickerFrm;
class TvnColorButton;

// The swatch grid: cell (c, r) shows pattern r × columns + c.
class TPattern_Grid : public QWidget {
public:
    TPattern_Grid(TPatPickerFrm* Picker, QWidget* Parent);
    static constexpr int Cell = 50;
    int Columns = 1;
    int Rows = 0;
    // The number under a point of the grid; -1 off the cells.
    int Number_At(const QPoint& Point) const;
    QRect Cell_Rect(int Number) const;
    // Draws one cell as the grid shows it.
    QImage Cell_Picture(int Number) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TPatPickerFrm* fPicker;
};

class TPatPickerFrm : public QDialog {
public:
    explicit TPatPickerFrm(QWidget* Parent = nullptr);

    bool Showing = false;
    int Pattern_number = 1;
    // The library's path as the caption shows it.
    std::string fPatternTable;

    QLabel* PatternNumber = nullptr;
    QLabel* PreviewImage = nullptr;
    QDoubleSpinBox* DensityEd = nullptr;
    TvnColorButton* ForegroundColor = nullptr;
    TvnColorButton* BackgroundColor = nullptr;
    QSpinBox* LineWidthEd = nullptr;
    QPushButton* EditBtn = nullptr;
    QToolButton* FileBtn = nullptr;
    QMenu* FilePU = nullptr;
    QAction* OpenAct = nullptr;
    QAction* SaveAct = nullptr;
    QAction* SaveAsAct = nullptr;
    QAction* ImportSelectedAct = nullptr;
    QAction* ImportOlderAct = nullptr;
    QScrollArea* GridBox = nullptr;
    TPattern_Grid* Grid = nullptr;
    QLabel* IndexLbl = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* IndexBtn = nullptr;
    // The preview as last drawn.
    QImage Preview;

    // The pattern record of the controls.
    Pattern_Rec Current_Pattern() const;
    void Set_Pattern(const Pattern_Rec& Pattern);
    void Select_Number(int Number);
    void Update_Preview();
    void Layout_Grid();
    void Set_Caption(const std::string& Library);
    // The browse-only look: no Cancel, OK reads "Close".
    void Set_Browse_Only();

    void Edit_Click();
    void Open_Click();
    void Save_Click();
    // False when the user cancelled the chooser.
    bool Save_As_Click();
    void Import_Older_Click();
    void Import_Selected_Click();
    void Index_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    void Activate();
    std::string Library_Folder() const;
};

// The picker on the pattern record; OK writes the record back and, with a canvas, draws the
// pattern into (Left, Top, Right, Bottom) at screen resolution with clipping and without a
// border; Cancel leaves the record as it was.
bool Edit_Pattern_And_Draw(Pattern_Rec& Pattern, QPainter* Canvas, int Left, int Top, int Right, int Bottom);
bool Edit_Pattern(Pattern_Rec& Pattern);
// The picker without a record to edit; BrowseOnly hides Cancel and makes OK "Close". True on OK.
bool Browse_Patterns(bool BrowseOnly);
