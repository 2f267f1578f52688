/*
 * Lets the user redraw one record of a symbol library with the mouse and writes the library back
 * on OK. The design cell passes mouse positions to the form, which snaps them, holds the pending
 * segment in Origin and MovePt while Drawing is set, and adds it to Design on release. The two
 * pictures and the segment count don't follow Design by themselves, so code that changes it must
 * refresh them too. The constructor calls Load_Symbol last because loading writes to the widgets
 * made before it. The file is written only by Ok.
 */
#include "symbols/ui/SymbolEditorForm.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "platform/Dialogs.h"
#include "symbols/Symbols_Support.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor Navy(0, 0, 128);
const QColor Purple(128, 0, 128);

void Draw_Segment(QPainter& p, const QPoint& a, const QPoint& b)
{
    // A click without dragging gives equal ends; at (105, 105) the two strokes run from 104 to
    // 106.
    if (a == b) {
        // A dot: a small plus, three pixels across.
        p.drawLine(a.x() - 1, a.y(), a.x() + 1, a.y());
        p.drawLine(a.x(), a.y() - 1, a.x(), a.y() + 1);
    } else {
        p.drawLine(a, b);
    }
}

}  // namespace

// ================================================================== design image

TSymbol_Design_Cell::TSymbol_Design_Cell(TSymbolEditorForm* Editor, QWidget* Parent) : QWidget(Parent), fEditor(Editor)
{
    // The cell is exactly as large as DesignPicture, so mouse positions are picture pixels and
    // need no scaling.
    setFixedSize(Symbol_Editor_Size, Symbol_Editor_Size);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

void TSymbol_Design_Cell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, fEditor->DesignPicture);
    // The pending segment is painted over the picture, not into it, so following the mouse leaves
    // no trails and needs no redraw of the design.
    if (fEditor->Drawing) {
        p.setPen(Qt::black);
        p.drawLine(fEditor->Origin, fEditor->MovePt);
    }
}

void TSymbol_Design_Cell::mousePressEvent(QMouseEvent* e) { fEditor->Mouse_Down(e->position().toPoint()); }
void TSymbol_Design_Cell::mouseMoveEvent(QMouseEvent* e) { fEditor->Mouse_Move(e->position().toPoint()); }
void TSymbol_Design_Cell::mouseReleaseEvent(QMouseEvent* e) { fEditor->Mouse_Up(e->position().toPoint()); }

// ================================================================== window

TSymbolEditorForm::TSymbolEditorForm(const std::string& SymFile, int symbol_number, QWidget* Parent)
    : QDialog(Parent), SymFile(SymFile), symbol_number(symbol_number)
{
    setWindowTitle(QString("Symbol #%1").arg(symbol_number));
    auto* box = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    left->addWidget(new QLabel("Design Template", this));
    UCell = new TSymbol_Design_Cell(this, this);
    left->addWidget(UCell);
    box->addLayout(left);
    auto* right = new QVBoxLayout();
    right->addWidget(new QLabel("Symbol", this));
    SymbolPreviewImage = new QLabel(this);
    SymbolPreviewImage->setFixedSize(Symbol_Preview_Size + 1, Symbol_Preview_Size + 1);
    right->addWidget(SymbolPreviewImage);
    right->addWidget(new QLabel("Segments", this));
    SegmentLbl = new QLabel("0", this);
    right->addWidget(SegmentLbl);
    UndoBtn = new QPushButton("&Undo", this);
    ClearBtn = new QPushButton("&Clear", this);
    ImportBtn = new QPushButton("&Import", this);
    CancelBtn = new QPushButton("&Cancel", this);
    OkBtn = new QPushButton("&Ok", this);
    for (QPushButton* b : {UndoBtn, ClearBtn, ImportBtn, CancelBtn, OkBtn}) {
        // Push buttons in a dialog are auto-default otherwise, and Enter would click one of them.
        b->setAutoDefault(false);
        right->addWidget(b);
    }
    right->addStretch(1);
    box->addLayout(right);
    connect(UndoBtn, &QPushButton::clicked, this, [this] { Undo(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { Clear(); });
    connect(ImportBtn, &QPushButton::clicked, this, [this] { Import(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A runtime error while saving is shown in a box, and because Ok accepts last, the editor
    // stays open with the design intact.
    connect(OkBtn, &QPushButton::clicked, this, [this] { Run_Guarded([this] { Ok(); }); });
    Load_Symbol();
}

// A number past the end of the list is no error here: the design starts from an empty record, and
// Ok later grows the list.
void TSymbolEditorForm::Load_Symbol()
{
    sym.LoadFromFile(SymFile);
    symbol = symbol_type{};
    if (symbol_number >= 0 && symbol_number < static_cast<int>(sym.List().size())) symbol = sym.List()[symbol_number];
    Design.Load(symbol);
    SegmentLbl->setText(QString::number(Design.Count()));
    Draw_Design();
    Draw_Preview();
}

void TSymbolEditorForm::Draw_Design()
{
    DesignPicture = QImage(Symbol_Editor_Size, Symbol_Editor_Size, QImage::Format_RGB32);
    DesignPicture.fill(Qt::white);
    QPainter p(&DesignPicture);
    p.setPen(Qt::black);
    p.drawRect(0, 0, Symbol_Editor_Size - 1, Symbol_Editor_Size - 1);
    // 21 by 21 grid points, 10 pixels apart: index 0 is at 5, index 10 at the centre 105, index 20
    // at 205.
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) DesignPicture.setPixel(5 + 10 * i, 5 + 10 * j, qRgb(255, 0, 0));
    p.setPen(Purple);
    p.drawLine(102, 105, 108, 105);
    p.drawLine(105, 102, 105, 108);
    p.setPen(Qt::black);
    for (const TEditor_Segment& s : Design.Segments())
        Draw_Segment(p, Symbol_Editor_Pixel(s.x1, s.y1), Symbol_Editor_Pixel(s.x2, s.y2));
    // Drawn after the segments, so the centre stays marked when a segment runs through it.
    p.setPen(Navy);
    p.drawLine(101, 105, 110, 105);
    p.drawLine(105, 101, 105, 110);
    p.end();
    UCell->update();
}

void TSymbolEditorForm::Draw_Preview()
{
    // An outline of width 30 covers pixels 0 to 30, hence the extra pixel; the design image
    // subtracts one from its outline instead.
    PreviewPicture = QImage(Symbol_Preview_Size + 1, Symbol_Preview_Size + 1, QImage::Format_RGB32);
    PreviewPicture.fill(Qt::white);
    QPainter p(&PreviewPicture);
    p.setPen(Qt::black);
    p.drawRect(0, 0, Symbol_Preview_Size, Symbol_Preview_Size);
    for (const TEditor_Segment& s : Design.Segments())
        p.drawLine(Symbol_Preview_Pixel(s.x1, s.y1), Symbol_Preview_Pixel(s.x2, s.y2));
    p.end();
    SymbolPreviewImage->setPixmap(QPixmap::fromImage(PreviewPicture));
}

void TSymbolEditorForm::Mouse_Down(const QPoint& Pixel)
{
    // Checked at the press: Drawing stays false, so the move and release that follow add nothing.
    if (Design.Full()) {
        Sym_Warning("The maximum (" + std::to_string(TSymbol_Design::Max_Segments) +
                    ") number of symbol segments has been reached.");
        return;
    }
    // Both ends start at the same point, so a release there stores a dot.
    Origin = MovePt = Symbol_Editor_Snap(Pixel);
    Drawing = true;
    UCell->update();
}

void TSymbolEditorForm::Mouse_Move(const QPoint& Pixel)
{
    if (!Drawing) return;
    MovePt = Symbol_Editor_Snap(Pixel);
    UCell->update();
}

void TSymbolEditorForm::Mouse_Up(const QPoint& Pixel)
{
    if (Drawing) {
        // Cleared before the redraw, so the next paint shows the stored segment without the
        // pending line on top.
        Drawing = false;
        MovePt = Symbol_Editor_Snap(Pixel);
        // The design holds grid units, not pixels; Draw_Design converts back with
        // Symbol_Editor_Pixel.
        const QPoint a = Symbol_Editor_Units(Origin), b = Symbol_Editor_Units(MovePt);
        Design.Add({a.x(), a.y(), b.x(), b.y()});
        SegmentLbl->setText(QString::number(Design.Count()));
        Draw_Design();
    }
    Draw_Preview();
}

void TSymbolEditorForm::Undo()
{
    Design.Undo();
    SegmentLbl->setText(QString::number(Design.Count()));
    Draw_Design();
    Draw_Preview();
}

void TSymbolEditorForm::Clear()
{
    Design.Clear();
    SegmentLbl->setText("0");
    Draw_Design();
    Draw_Preview();
}

// Reads from the library as loaded when the editor opened, so entering the symbol's own number
// brings back its stored design. The record itself changes only in Ok.
void TSymbolEditorForm::Import()
{
    std::string text = std::to_string(symbol_number);
    if (!Input_Query("Import Existing Symbol", "Index number for symbol to be imported ...", text)) return;
    int n = 0;
    if (!Try_Val_Text_To_Int(text, n) || n < 0 || n > Max_Symbol_Number) {
        Sym_Warning(text + " is not a valid Symbol index.");
        return;
    }
    // A valid number beyond the list gives an empty design: 500 in a library of 120 records, for
    // example.
    Design.Load(n < static_cast<int>(sym.List().size()) ? sym.List()[n] : symbol_type{});
    SegmentLbl->setText(QString::number(Design.Count()));
    Draw_Design();
    Draw_Preview();
}

void TSymbolEditorForm::Ok()
{
    // A negative number has no place in the list; nothing is written and the dialog stays open.
    if (symbol_number < 0) return;
    symbol = Design.Record(symbol);
    // Records in between are filled in empty: storing number 7 in a list of 5 makes it 8 long,
    // with 5 and 6 empty.
    if (static_cast<int>(sym.List().size()) <= symbol_number) sym.List().resize(symbol_number + 1, symbol_type{});
    sym.List()[symbol_number] = symbol;
    sym.SaveToFile(SymFile);
    accept();
}

// The file is checked first because the form's constructor already loads it. Accepted is reached
// only after SaveToFile has returned.
bool Edit_Vector_Symbol(int symbol_number, const std::string& symbol_file_name)
{
    if (!File_Exists(symbol_file_name)) {
        Sym_Error("The file [" + symbol_file_name + "] doesn't exist.");
        return false;
    }
    TSymbolEditorForm f(symbol_file_name, symbol_number, Symbol_Dialog_Parent());
    return f.exec() == QDialog::Accepted;
}
