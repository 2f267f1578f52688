#pragma once
// The symbol dialog ("Select Symbol"): a vector symbol library as a grid of the numbers 1 to 1000
// in 36 by 36 pixel cells, the selected symbol with its colour and preview, and the library's
// management: edit a symbol, move a range of symbols, import a range from another library,
// open, save, save as, and the printable index. Moves and imports change the library in memory
// until it is saved. Main thread only.
//
// Settings: SYS SYMBOL_TABLE (made the system library when the printable index is asked for).

#include "core/TypeDefs.h"
#include "symbols/SymbolFile.h"

#include <QDialog>
#include <QWidget>

#include <string>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TSymbolDialog;
class TvnColorButton;

// The grid: cell (c, r) shows symbol c + r × columns + 1.
class TSymbol_Grid : public QWidget {
public:
    TSymbol_Grid(TSymbolDialog* Dialog, QWidget* Parent);
    int Columns = 1;
    int Rows = 0;
    QRect Cell_Rect(int Number) const;
    // The symbol under a point; 0 off the numbered cells.
    int Number_At(const QPoint& Point) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TSymbolDialog* fDialog;
};

class TSymbolDialog : public QDialog {
public:
    explicit TSymbolDialog(QWidget* Parent = nullptr);

    std::string SymFile;
    TSymbolList Sym;
    int CurrVectorSym = 1;

    QWidget* tsVecSym = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* MoveBtn = nullptr;
    QToolButton* FileBtn = nullptr;
    QMenu* FileMenu = nullptr;
    QAction* OpenAct = nullptr;
    QAction* SaveAct = nullptr;
    QAction* SaveAsAct = nullptr;
    QAction* ImportAct = nullptr;
    QAction* ExitAct = nullptr;
    QWidget* ColorPnl = nullptr;
    TvnColorButton* btnSymColor = nullptr;
    QLabel* imgVectorPreview = nullptr;
    class QScrollArea* GridBox = nullptr;
    TSymbol_Grid* grdVectorSym = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* IndexBtn = nullptr;
    QLabel* pnlSymbolNumber = nullptr;
    QLabel* pnlDefaultSymbol = nullptr;

    Symbol_Rec GetSymbol() const;
    void SetSymbol(const Symbol_Rec& Symbol);
    // Loads SymFile when it exists; otherwise says "Kelvorn symbol file [<file>] doesn't exist.".
    void LoadSymbolFile();
    void Show_Current_Symbol();
    void Select_Symbol_Number(int Number);
    void Layout_Grid();
    void Update_Caption();

    void Edit_Click();
    void Move_Click();
    void Import_Click();
    void Open_Click();
    void Save_Click();
    void Save_As_Click();
    void Index_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// The dialog on the library with vector symbol Index in Color selected; the colour panel only
// with show_color. OK: the library (perhaps another one, after Open or Save As), the number and
// the colour, and true.
bool Select_Symbol(std::string& symbol_file_name, int& index, TColor& color, bool show_color);
// The dialog as a library browser: no colour panel, only a "Close" button, symbol 1 in black;
// answers the library's name.
void Browse_Symbols(std::string& symbol_file_name);
