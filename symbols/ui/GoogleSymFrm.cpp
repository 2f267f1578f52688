/*
 * Shows the raster symbols of one folder as a clickable sheet and hands back the number and file
 * name of the one chosen. Load_Symbols reads the folder into Symbols, then Build_Sheet lays out
 * the cells and draws them into bmp, so loading has to come first. The paint box copies bmp to the
 * screen and passes mouse events back to the window, where a left click accepts the dialog and a
 * right click opens a menu. The menu actions change the file at Index, then reload and rebuild.
 * Two free functions at the end draw a single symbol file on any painter.
 */
#include "symbols/ui/GoogleSymFrm.h"

#include "core/File_Paths.h"
#include "settings/Help_Topics.h"
#include "symbols/Symbols_Support.h"
#include "symbols/ui/Raster_Symbol_Editors.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// ================================================================== sheet

TSymbol_Paint_Box::TSymbol_Paint_Box(TGoogleSymFrm* Picker, QWidget* Parent) : QWidget(Parent), fPicker(Picker)
{
    // Without tracking, Qt reports moves only while a button is held, and the symbol under the
    // cursor would not be shown.
    setMouseTracking(true);
}

// The frame of the selected symbol is painted over bmp and is not part of it, so a new selection
// needs a repaint but no rebuild.
void TSymbol_Paint_Box::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, fPicker->bmp);
    if (fPicker->Symbols.empty() || fPicker->Sheet.Cols <= 0) return;
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(fPicker->Sheet.Frame(fPicker->Index));
}

void TSymbol_Paint_Box::mousePressEvent(QMouseEvent* e)
{
    // Hit testing needs the widget position, the popup menu the screen position, so both are
    // passed.
    fPicker->Mouse_Down(e->position().toPoint(), e->button(), e->globalPosition().toPoint());
}

void TSymbol_Paint_Box::mouseMoveEvent(QMouseEvent* e) { fPicker->Mouse_Move(e->position().toPoint()); }

// ================================================================== window

TGoogleSymFrm::TGoogleSymFrm(const std::string& Folder, int Index, QWidget* Parent)
    : QDialog(Parent), FPath(Include_Trailing_Separator(Folder)), Index(Index)
{
    setWindowTitle("Raster Symbols");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Symbol_Number = new QLabel(this);
    Symbol_Number->setToolTip("Currently selected symbol.");
    Symbol_Number->setMinimumWidth(50);
    Default_Symbol = new QLabel(this);
    Default_Symbol->setToolTip("Symbol under cursor.");
    Default_Symbol->setMinimumWidth(50);
    HelpBtn = new QPushButton("Help", this);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise open the help.
    HelpBtn->setAutoDefault(false);
    top->addWidget(Symbol_Number);
    top->addWidget(Default_Symbol);
    top->addWidget(new QLabel("Left-click to select a symbol or right-click to edit a symbol.", this), 1);
    top->addWidget(HelpBtn);
    box->addLayout(top);
    ScrollBox = new QScrollArea(this);
    // Build_Sheet sizes the paint box to the picture; a resizable widget would be fitted to the
    // viewport instead.
    ScrollBox->setWidgetResizable(false);
    Paint_Box = new TSymbol_Paint_Box(this, ScrollBox);
    ScrollBox->setWidget(Paint_Box);
    ScrollBox->viewport()->installEventFilter(this);
    box->addWidget(ScrollBox, 1);
    PopupMenu = new QMenu(this);
    EditAct = PopupMenu->addAction("Edit", this, [this] { Edit_Symbol(); });
    CopyEditAct = PopupMenu->addAction("Copy Then Edit", this, [this] { Copy_Then_Edit(); });
    PopupMenu->addSeparator();
    ClearAct = PopupMenu->addAction("Clear", this, [this] { Clear_Symbol(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("table_symbol_raster.htm"); });
    Load_Symbols();
    resize(700, 500);
}

void TGoogleSymFrm::Load_Symbols() { Symbols = Load_Raster_Symbols(FPath); }

void TGoogleSymFrm::Build_Sheet()
{
    Sheet = Raster_Symbol_Sheet(ScrollBox->viewport()->width(), static_cast<int>(Symbols.size()), SymWidth, SymHeight);
    // At least 1 by 1, because a QImage with a zero side is null and cannot be painted on.
    bmp = QImage(std::max(1, width()), std::max(1, Sheet.Height()), QImage::Format_RGB32);
    bmp.fill(palette().window().color());
    {
        QPainter p(&bmp);
        // k counts from 0 while Index counts from 1. A symbol without an image leaves its cell
        // blank but keeps its place, so the numbers after it do not shift.
        for (int k = 0; k < static_cast<int>(Symbols.size()) && Sheet.Cols > 0; ++k)
            if (!Symbols[static_cast<std::size_t>(k)].Sym.isNull())
                p.drawImage(QRect(Sheet.Symbol_Origin(k), QSize(SymWidth, SymHeight)), Symbols[static_cast<std::size_t>(k)].Sym);
    }
    Paint_Box->resize(bmp.size());
    Paint_Box->update();
}

// Position counts from 1: with 20 symbols, 20 gives Symbols[19].FileName, while 0 or 21 gets a
// name made from the number.
std::string TGoogleSymFrm::File_At(int Position) const
{
    if (Position >= 1 && Position <= static_cast<int>(Symbols.size()))
        return Symbols[static_cast<std::size_t>(Position - 1)].FileName;
    return Raster_Symbol_File_Name(Position);
}

void TGoogleSymFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    setWindowTitle(QString::fromStdString("Raster Symbol - " + FPath));
    Symbol_Number->setText(QString::number(Index));
    Build_Sheet();
}

bool TGoogleSymFrm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The column count depends on the viewport width, so each resize lays the sheet out again. The
    // event is still passed on.
    if (Watched == ScrollBox->viewport() && Event->type() == QEvent::Resize) Build_Sheet();
    return QDialog::eventFilter(Watched, Event);
}

void TGoogleSymFrm::Mouse_Move(const QPoint& Point)
{
    const int n = Sheet.Symbol_At(Point, static_cast<int>(Symbols.size()));
    if (n > 0) {
        setWindowTitle(QString::fromStdString("Raster Symbol - " + Symbols[static_cast<std::size_t>(n - 1)].Name + " - " + FPath));
        Default_Symbol->setText(QString::number(n));
    } else {
        setWindowTitle(QString::fromStdString("Raster Symbol - " + FPath));
        Default_Symbol->clear();
    }
}

void TGoogleSymFrm::Mouse_Down(const QPoint& Point, Qt::MouseButton Button, const QPoint& Global)
{
    const int n = Sheet.Symbol_At(Point, static_cast<int>(Symbols.size()));
    // A click outside the symbols leaves the selection as it was.
    if (n <= 0) return;
    Index = n;
    if (Button == Qt::LeftButton) {
        Symbol_Number->setText(QString::number(Index));
        Paint_Box->update();
        accept();
        return;
    }
    if (Button == Qt::RightButton) {
        const std::string num = std::to_string(Index);
        EditAct->setText(QString::fromStdString("Edit Symbol #" + num));
        CopyEditAct->setText(QString::fromStdString("Copy Another Symbol to Symbol #" + num + " Then Edit"));
        ClearAct->setText(QString::fromStdString("Clear Symbol #" + num));
        // popup returns at once; the chosen action runs later and reads Index then, which is why
        // Index is set first.
        PopupMenu->popup(Global);
    }
}

bool TGoogleSymFrm::Edit_Symbol()
{
    if (!Raster_Symbol_Editors_Registered()) {
        Sym_Error(Raster_Symbol_Editor_Not_Built);
        return false;
    }
    if (!Raster_Symbol_Editors().Edit(FPath + File_At(Index))) return false;
    // The images in Symbols were read before the edit, so the folder is read again.
    Load_Symbols();
    Build_Sheet();
    return true;
}

bool TGoogleSymFrm::Copy_Then_Edit()
{
    if (!Raster_Symbol_Editors_Registered()) {
        Sym_Error(Raster_Symbol_Editor_Not_Built);
        return false;
    }
    int source = 1;
    if (!Raster_Symbol_Editors().Ask_Copy_Source(source)) return false;
    // The target file is replaced before the editor opens. The result tells whether the copy
    // worked, not whether the edit was accepted.
    const bool copied = Replace_Raster_Symbol_File(FPath + File_At(source), FPath + File_At(Index));
    if (copied) Raster_Symbol_Editors().Edit(FPath + File_At(Index));
    Load_Symbols();
    Build_Sheet();
    return copied;
}

bool TGoogleSymFrm::Clear_Symbol()
{
    // Clearing copies the blank symbol over the file instead of deleting it, and needs no
    // registered editor.
    const bool copied = Replace_Raster_Symbol_File(FPath + Blank_Raster_Symbol, FPath + File_At(Index));
    Load_Symbols();
    Build_Sheet();
    return copied;
}

// ================================================================== entry points

bool Choose_Raster_Symbol(const std::string& folder, int& index, std::string& file_name)
{
    TGoogleSymFrm f(folder, index, Symbol_Dialog_Parent());
    f.setWindowState(Qt::WindowMaximized);
    // On cancel, index and file_name keep the caller's values. On accept, file_name comes without
    // the folder.
    if (f.exec() != QDialog::Accepted) return false;
    index = f.Index;
    file_name = f.File_At(f.Index);
    return true;
}

void DrawSymbolToControl(const std::string& filename, QPainter* Canvas, const TRect& dst)
{
    if (!Canvas) return;
    const QImage bitmap(QString::fromStdString(filename));
    // Filled before the null check, so an unreadable file still clears the rectangle. Right and
    // Bottom are exclusive: Left 10 and Right 42 give a width of 32.
    Canvas->fillRect(QRect(dst.Left, dst.Top, dst.Right - dst.Left, dst.Bottom - dst.Top), Sym_QColor(Sym_Window_Color()));
    if (bitmap.isNull()) return;
    const TRect sq = Raster_Symbol_Square(dst);
    Canvas->drawImage(QRect(sq.Left, sq.Top, sq.Right - sq.Left, sq.Bottom - sq.Top), bitmap);
}

void DrawSymbolToControl(const std::string& filename, QPainter* Canvas)
{
    if (!Canvas) return;
    const QImage bitmap(QString::fromStdString(filename));
    if (bitmap.isNull()) return;
    // The image is stretched over the clip bounds, rounded outwards (0.5 to 10.2 becomes 0 to 11),
    // or over the whole device when there is no clip or it is empty.
    QRect area = Canvas->hasClipping() ? Canvas->clipBoundingRect().toAlignedRect() : QRect();
    if (area.isEmpty() && Canvas->device()) area = QRect(0, 0, Canvas->device()->width(), Canvas->device()->height());
    Canvas->drawImage(area, bitmap);
}
