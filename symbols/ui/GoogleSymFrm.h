#pragma once
// The raster symbol picker ("Raster Symbols"): every bitmap of the raster symbols folder on one
// sheet; a left click picks a symbol, a right click offers to edit it, to copy another symbol
// over it and then edit it, or to clear it (copy "Blank.bmp" over it). Edit, Copy and Clear act
// on the file shown at the clicked position; a copy is made beside the target and replaces it
// only when it is complete. The editor is reached through symbols/ui/Raster_Symbol_Editors.h.
// The sheet's geometry and the file rules are in symbols/Raster_Symbol_Sheet.h. The drawing
// routines draw one bitmap file into a rectangle without a window. Main thread only.

#include "core/Int_Rect.h"
#include "symbols/Raster_Symbol_Sheet.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <string>

class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QScrollArea;
class TGoogleSymFrm;

class TSymbol_Paint_Box : public QWidget {
public:
    TSymbol_Paint_Box(TGoogleSymFrm* Picker, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TGoogleSymFrm* fPicker;
};

class TGoogleSymFrm : public QDialog {
public:
    TGoogleSymFrm(const std::string& Folder, int Index, QWidget* Parent = nullptr);

    std::string FPath;
    int Index = 1;
    TSymbols Symbols;
    QImage bmp;
    TSymbol_Sheet Sheet;
    int SymWidth = Raster_Symbol_Side;
    int SymHeight = Raster_Symbol_Side;

    QLabel* Symbol_Number = nullptr;
    QLabel* Default_Symbol = nullptr;
    QPushButton* HelpBtn = nullptr;
    QScrollArea* ScrollBox = nullptr;
    TSymbol_Paint_Box* Paint_Box = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* EditAct = nullptr;
    QAction* CopyEditAct = nullptr;
    QAction* ClearAct = nullptr;

    void Load_Symbols();
    void Build_Sheet();
    // The file (without folder) shown at a sheet position (from 1); the numbered name when the
    // position lies beyond the sheet.
    std::string File_At(int Position) const;
    // The picker's mouse: a press picks (left) or opens the menu (right); a move names the symbol.
    void Mouse_Down(const QPoint& Point, Qt::MouseButton Button, const QPoint& Global);
    void Mouse_Move(const QPoint& Point);
    // Each answers true when the symbol file changed.
    bool Edit_Symbol();
    bool Copy_Then_Edit();
    bool Clear_Symbol();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// The picker on the folder (owner: the active window) with index selected; a left click: true
// with the number and the file name (without folder) of that sheet position.
bool Choose_Raster_Symbol(const std::string& folder, int& index, std::string& file_name);

// The bitmap file in dst: dst filled with the window colour, the bitmap stretched into the
// square of Raster_Symbol_Square(dst). Nothing more when the file does not load.
void DrawSymbolToControl(const std::string& filename, QPainter* Canvas, const TRect& dst);
// The bitmap stretched into the painter's clipping rectangle (its whole device without one).
void DrawSymbolToControl(const std::string& filename, QPainter* Canvas);
