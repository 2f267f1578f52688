/*
 * Shows the vector symbols of one file as a grid and lets the user pick one with its colour.
 * SymFile names the file and Sym holds its symbols; moving and importing change Sym alone until a
 * save. The grid reads the number, the colour and Sym from the dialog while painting and sends
 * clicks back to Select_Symbol_Number, so a change shows only after the grid is updated.
 * Select_Symbol and Browse_Symbols set the file and start symbol, load, run the window modally and
 * copy results out only when it is accepted.
 */
#include "symbols/ui/SymbolDialog.h"

#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "symbols/Symbol_Library_Rules.h"
#include "symbols/Symbols_Support.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/MoveRangeFrm.h"
#include "symbols/ui/PatIndexFrm.h"
#include "symbols/ui/SymbolEditorForm.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int Cell = Symbol_Grid_Cell;
constexpr const char* Symbol_Filter = "Symbol File (*.sym)|*.sym";

}  // namespace

// ================================================================== grid

TSymbol_Grid::TSymbol_Grid(TSymbolDialog* Dialog, QWidget* Parent) : QWidget(Parent), fDialog(Dialog)
{
    setMouseTracking(true);
}

// Cells touch, with no gap between them. A column count below 1 is taken as 1, so there is a
// rectangle to return even then.
QRect TSymbol_Grid::Cell_Rect(int Number) const
{
    const QPoint c = Symbol_Cell(Number, std::max(1, Columns));
    return QRect(c.x() * Cell, c.y() * Cell, Cell, Cell);
}

int TSymbol_Grid::Number_At(const QPoint& Point) const
{
    // A negative coordinate would round towards 0 in the division and could hit the first cell, so
    // it is answered with 0, which stands for no symbol.
    if (Point.x() < 0 || Point.y() < 0) return 0;
    return Symbol_At_Cell(Point.x() / Cell, Point.y() / Cell, Columns);
}

// Only rows that meet the event's area are drawn, each across all its columns. Number 0 marks a
// cell without a symbol, which stays white.
void TSymbol_Grid::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRect area = e->rect();
    for (int r = std::max(0, area.top() / Cell); r < Rows && r * Cell <= area.bottom(); ++r)
        for (int c = 0; c < Columns; ++c) {
            const int n = Symbol_At_Cell(c, r, Columns);
            if (n == 0) continue;
            const QRect cell = Cell_Rect(n);
            p.setPen(n == fDialog->CurrVectorSym ? Qt::blue : Qt::lightGray);
            // drawRect paints one pixel beyond the rectangle's width and height, so the rectangle
            // is shrunk by one to keep the frame inside its own cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            // QRect::right() is the last pixel inside, so + 1 gives the edge and - 2 the inset. If
            // a cell were 40 pixels wide at x = 0, the symbol would run from 2 to 39 + 1 - 2 = 38.
            const TRect inner{cell.left() + 2, cell.top() + 2, cell.right() + 1 - 2, cell.bottom() + 1 - 2};
            fDialog->Sym.DrawSymbol(&p, inner, n, fDialog->btnSymColor->Color(), 0, true);
        }
}

void TSymbol_Grid::mousePressEvent(QMouseEvent* e)
{
    const int n = Number_At(e->position().toPoint());
    if (n > 0) fDialog->Select_Symbol_Number(n);
}

void TSymbol_Grid::mouseMoveEvent(QMouseEvent* e)
{
    const int n = Number_At(e->position().toPoint());
    fDialog->pnlDefaultSymbol->setText(n > 0 ? QString::number(n) : QString());
}

// ================================================================== window

TSymbolDialog::TSymbolDialog(QWidget* Parent) : QDialog(Parent)
{
    auto* box = new QVBoxLayout(this);
    tsVecSym = new QWidget(this);
    auto* page = new QVBoxLayout(tsVecSym);
    page->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout();
    EditBtn = new QPushButton("&Edit", tsVecSym);
    MoveBtn = new QPushButton("&Move", tsVecSym);
    FileBtn = new QToolButton(tsVecSym);
    FileBtn->setText("&File");
    FileMenu = new QMenu(FileBtn);
    OpenAct = FileMenu->addAction("&Open");
    SaveAct = FileMenu->addAction("&Save");
    SaveAsAct = FileMenu->addAction("Save &As");
    ImportAct = FileMenu->addAction("Import Symbols...");
    ExitAct = FileMenu->addAction("E&xit");
    tools->addWidget(EditBtn);
    tools->addWidget(MoveBtn);
    tools->addWidget(FileBtn);
    ColorPnl = new QWidget(tsVecSym);
    auto* cp = new QHBoxLayout(ColorPnl);
    cp->setContentsMargins(0, 0, 0, 0);
    cp->addWidget(new QLabel("Color", ColorPnl));
    btnSymColor = new TvnColorButton(ColorPnl);
    btnSymColor->SetColor(0);
    cp->addWidget(btnSymColor);
    tools->addWidget(ColorPnl);
    imgVectorPreview = new QLabel(tsVecSym);
    imgVectorPreview->setFixedSize(36, 36);
    tools->addWidget(imgVectorPreview);
    tools->addStretch(1);
    page->addLayout(tools);
    GridBox = new QScrollArea(tsVecSym);
    GridBox->setWidgetResizable(false);
    GridBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdVectorSym = new TSymbol_Grid(this, GridBox);
    GridBox->setWidget(grdVectorSym);
    page->addWidget(GridBox, 1);
    box->addWidget(tsVecSym, 1);

    auto* buttons = new QHBoxLayout();
    HelpBtn = new QPushButton("&Help", this);
    OkBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    IndexBtn = new QPushButton("Create &Printable Index", this);
    pnlSymbolNumber = new QLabel(this);
    pnlSymbolNumber->setToolTip("Currently selected symbol.");
    pnlSymbolNumber->setAlignment(Qt::AlignCenter);
    pnlSymbolNumber->setMinimumWidth(50);
    pnlDefaultSymbol = new QLabel(this);
    pnlDefaultSymbol->setToolTip("Symbol under cursor.");
    pnlDefaultSymbol->setMinimumWidth(50);
    for (QPushButton* b : {EditBtn, MoveBtn, HelpBtn, OkBtn, CancelBtn, IndexBtn}) b->setAutoDefault(false);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(IndexBtn);
    buttons->addWidget(pnlSymbolNumber);
    buttons->addWidget(pnlDefaultSymbol);
    buttons->addStretch(1);
    box->addLayout(buttons);

    connect(FileBtn, &QToolButton::clicked, this, [this] { FileMenu->popup(FileBtn->mapToGlobal(QPoint(0, FileBtn->height()))); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { Run_Guarded([this] { Edit_Click(); }); });
    connect(MoveBtn, &QPushButton::clicked, this, [this] { Run_Guarded([this] { Move_Click(); }); });
    connect(OpenAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Open_Click(); }); });
    connect(SaveAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Save_Click(); }); });
    connect(SaveAsAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Save_As_Click(); }); });
    connect(ImportAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Import_Click(); }); });
    // Exit accepts just as OK does, so the chosen symbol goes back to the caller.
    connect(ExitAct, &QAction::triggered, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("table_symbol_select.htm"); });
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(IndexBtn, &QPushButton::clicked, this, [this] { Run_Guarded([this] { Index_Click(); }); });
    btnSymColor->OnChange = [this](TvnColorButton*) {
        grdVectorSym->update();
        Show_Current_Symbol();
    };
    resize(760, 560);
}

Symbol_Rec TSymbolDialog::GetSymbol() const { return Symbol_Rec{CurrVectorSym, btnSymColor->Color()}; }

// Takes the number unchecked, unlike Select_Symbol_Number. The sample and the scroll position
// follow in showEvent.
void TSymbolDialog::SetSymbol(const Symbol_Rec& Symbol)
{
    CurrVectorSym = Symbol.Number;
    btnSymColor->SetColor(Symbol.Color);
}

void TSymbolDialog::Update_Caption()
{
    setWindowTitle(QString::fromStdString("Select Symbol - " + Extract_File_Name(SymFile)));
    setToolTip(QString::fromStdString(SymFile));
}

// SymFile must be set first. The caption follows only after the load, so a load that throws leaves
// the old title.
void TSymbolDialog::LoadSymbolFile()
{
    if (File_Exists(SymFile)) {
        Sym.LoadFromFile(SymFile);
        Update_Caption();
    } else {
        Sym_Error("Kelvorn symbol file [" + SymFile + "] doesn't exist.");
    }
}

void TSymbolDialog::Show_Current_Symbol()
{
    pnlSymbolNumber->setText(QString::number(CurrVectorSym));
    QImage img(imgVectorPreview->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before its image is converted to a pixmap.
        QPainter p(&img);
        Sym.DrawSymbol(&p, TRect{0, 0, img.width(), img.height()}, CurrVectorSym, btnSymColor->Color(), 0, true);
    }
    imgVectorPreview->setPixmap(QPixmap::fromImage(img));
}

void TSymbolDialog::Select_Symbol_Number(int Number)
{
    // Numbers run from 1 to Max_Symbol_Number; anything else leaves the selection as it is.
    if (Number < 1 || Number > Max_Symbol_Number) return;
    CurrVectorSym = Number;
    Show_Current_Symbol();
    grdVectorSym->update();
}

// The rows depend on the columns alone, not on the loaded file. The grid is resized before
// ensureVisible, because the scroll area works out how far it can scroll from the grid's size.
void TSymbolDialog::Layout_Grid()
{
    grdVectorSym->Columns = std::max(1, Symbol_Grid_Columns(tsVecSym->width(), width()));
    grdVectorSym->Rows = Symbol_Grid_Rows(grdVectorSym->Columns);
    grdVectorSym->resize(grdVectorSym->Columns * Cell, grdVectorSym->Rows * Cell);
    GridBox->ensureVisible(grdVectorSym->Cell_Rect(CurrVectorSym).center().x(),
                           grdVectorSym->Cell_Rect(CurrVectorSym).center().y(), 0, Cell);
    grdVectorSym->update();
}

void TSymbolDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Show_Current_Symbol();
    Layout_Grid();
}

void TSymbolDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Layout_Grid();
}

// ---------------------------------------------------------------- actions

void TSymbolDialog::Edit_Click()
{
    // The editor gets the file name, not Sym, so the file is read again afterwards to show what it
    // now holds.
    Edit_Vector_Symbol(CurrVectorSym, SymFile);
    Sym.LoadFromFile(SymFile);
    grdVectorSym->update();
    Show_Current_Symbol();
}

void TSymbolDialog::Move_Click()
{
    // The question starts with the current symbol as a range of one. The file name is passed as a
    // copy, so SymFile stays as it is.
    int first = CurrVectorSym, last = CurrVectorSym, destination = 2;
    std::string file = SymFile;
    if (!Ask_Symbol_Range(false, file, first, last, destination)) return;
    // The destructor repaints the grid even when the move throws part-way.
    struct TRepaint {
        TSymbolDialog* d;
        ~TRepaint() { d->grdVectorSym->update(); }
    } repaint{this};
    // This works on the list in memory; the file changes with the next save.
    Move_Symbol_Range(Sym.List(), first, last, destination);
}

void TSymbolDialog::Import_Click()
{
    int first = 1, last = 1, destination = 2;
    std::string file = SymFile;
    if (!Ask_Symbol_Range(true, file, first, last, destination)) return;
    struct TRepaint {
        TSymbolDialog* d;
        ~TRepaint() { d->grdVectorSym->update(); }
    } repaint{this};
    // The other file gets a list of its own, so loading it does not replace the symbols in Sym.
    TSymbolList source;
    if (!source.LoadFromFile(file)) throw Exception("Kelvorn symbol file [" + file + "] doesn't exist.");
    Copy_Symbol_Range(source.List(), Sym.List(), first, last, destination);
}

void TSymbolDialog::Open_Click()
{
    TOpenDialog d;
    d.Title = "Open a Vector Symbol File";
    d.Filter = Symbol_Filter;
    d.DefaultExt = "sym";
    d.InitialDir = Extract_File_Path(SymFile);
    d.FileName = SymFile;
    if (!d.Execute()) return;
    SymFile = d.FileName;
    LoadSymbolFile();
    grdVectorSym->update();
    Show_Current_Symbol();
}

void TSymbolDialog::Save_Click() { Sym.SaveToFile(SymFile); }

void TSymbolDialog::Save_As_Click()
{
    TSaveDialog d;
    d.Title = "Save Vector Symbol File";
    d.Filter = Symbol_Filter;
    d.DefaultExt = "sym";
    d.InitialDir = Extract_File_Path(SymFile);
    d.FileName = SymFile;
    d.Options = ofOverwritePrompt;
    if (!d.Execute()) return;
    // An existing file is first copied to the new name, and Sym is then saved over the copy. If
    // copying fails, SymFile keeps the old name and nothing is saved.
    if (File_Exists(SymFile) && !Copy_File_Reporting(SymFile, d.FileName)) return;
    SymFile = d.FileName;
    Sym.SaveToFile(SymFile);
    Update_Caption();
    grdVectorSym->update();
}

void TSymbolDialog::Index_Click()
{
    // Any answer but OK, closing the question included, returns before the file or the setting is
    // touched.
    if (Message_Dlg("The preview function will save changes and make the current file the system symbol file.\r\nDo you "
                    "want to continue?",
                    mtConfirmation, mbOKCancel) != mrOk)
        return;
    // The index reads the file, so the changes go there first, as the question says.
    Sym.SaveToFile(SymFile);
    // The setting follows the save, so a save that throws leaves the earlier system file in place.
    Set_Symbol_Table_Path(SymFile);
    Print_Pattern_Index(SymFile, true);
}

// ================================================================== entry points

bool Select_Symbol(std::string& symbol_file_name, int& index, TColor& color, bool show_color)
{
    TSymbolDialog d(nullptr);
    d.SymFile = symbol_file_name;
    d.SetSymbol(Symbol_Rec{index, color});
    // Hiding the panel only removes the control from view; the button still holds the colour
    // passed in, and OK gives that back.
    d.ColorPnl->setVisible(show_color);
    // Loading comes before exec, because showEvent draws the chosen symbol from Sym.
    d.LoadSymbolFile();
    if (d.exec() != QDialog::Accepted) return false;
    symbol_file_name = d.SymFile;
    index = d.CurrVectorSym;
    color = d.btnSymColor->Color();
    return true;
}

void Browse_Symbols(std::string& symbol_file_name)
{
    TSymbolDialog d(nullptr);
    d.SymFile = symbol_file_name;
    d.SetSymbol(Parse_Symbol_Rec("1/0"));
    d.ColorPnl->setVisible(false);
    d.CancelBtn->hide();
    d.OkBtn->setText("Close");
    d.LoadSymbolFile();
    // The Close button and Exit in the menu both accept, handing back the name of a newly opened
    // file. Escape rejects, and the caller's name stays as it was.
    if (d.exec() == QDialog::Accepted) symbol_file_name = d.SymFile;
}
