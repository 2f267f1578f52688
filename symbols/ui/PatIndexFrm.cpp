/*
 * Prints a numbered sheet of the symbols or patterns in a library file. The dialog keeps one
 * QPrinter for its lifetime, so what Printer_Setup selects is used by the next Print. Print loads
 * the library, has Index_Layout and Index_Cells work out the positions, then draws cell by cell
 * and starts new pages as the cells require. SymbolIndex is fixed at construction and selects the
 * wording, the list loaded and the drawing call.
 */
#include "symbols/ui/PatIndexFrm.h"

#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "symbols/SymbolFile.h"
#include "symbols/Symbols_Support.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int No_Printer_Error = 1108;

// The hourglass while the index prints, also when printing fails.
class TBusy_Cursor {
public:
    // Qt stacks override cursors, so each one set needs exactly one restore; the destructor does
    // it on an exception too.
    TBusy_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusy_Cursor() { QApplication::restoreOverrideCursor(); }
};

// A printer of the system, or a PDF file named as the output (without a print system the
// printer defaults to PDF, but without a file there is nowhere to print).
bool Printer_Available(const QPrinter& p)
{
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty()) return true;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace

TPatIndexFrm::TPatIndexFrm(const std::string& FileName, bool SymbolIndex, QWidget* Parent)
    : QDialog(Parent), Filename(FileName), SymbolIndex(SymbolIndex), Printer(std::make_unique<QPrinter>())
{
    setWindowTitle(SymbolIndex ? "Create a Symbol Index" : "Create a Pattern Index");
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    PerRowLbl = new QLabel(SymbolIndex ? "Symbols per Row" : "Patterns Per Row:", this);
    PatsPerRowEd = new QSpinBox(this);
    PatsPerRowEd->setRange(1, 100);
    PatsPerRowEd->setValue(SymbolIndex ? 20 : 10);
    row->addWidget(PerRowLbl);
    row->addWidget(PatsPerRowEd);
    row->addStretch(1);
    box->addLayout(row);
    SkipEmptyCb = new QCheckBox(SymbolIndex ? "Skip Empty Symbols ( recommended)" : "Skip Empty Patterns (recommended)", this);
    SkipEmptyCb->setChecked(true);
    box->addWidget(SkipEmptyCb);
    auto* buttons = new QHBoxLayout();
    PrintBtn = new QPushButton("Print", this);
    CancelBtn = new QPushButton("Cancel", this);
    SetupBtn = new QPushButton("Printer &Setup", this);
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(SetupBtn);
    box->addLayout(buttons);
    // The dialog closes only when Print returns true. Without a printer it stays open, so another
    // can be chosen under Printer Setup.
    connect(PrintBtn, &QPushButton::clicked, this, [this] {
        Run_Guarded([this] {
            if (Print()) accept();
        });
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SetupBtn, &QPushButton::clicked, this, [this] { Printer_Setup(); });
}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs for deleting it.
TPatIndexFrm::~TPatIndexFrm() = default;

void TPatIndexFrm::Printer_Setup()
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkPrint;
    q.Caption = "Printer Setup";
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return;
    // A file in the answer means PDF output and takes precedence over a printer name, which
    // switches back to native output. With neither, the earlier setting stays.
    if (!a.Files.empty()) {
        Printer->setOutputFormat(QPrinter::PdfFormat);
        Printer->setOutputFileName(QString::fromStdString(a.Files.front()));
    } else if (!a.Value.empty()) {
        Printer->setOutputFormat(QPrinter::NativeFormat);
        Printer->setPrinterName(QString::fromStdString(a.Value));
    }
}

bool TPatIndexFrm::Print()
{
    // Checked before the library is loaded, so a missing printer is reported at once and without
    // the hourglass.
    if (!Printer_Available(*Printer)) {
        if (Devavu)
            Devavu_Error_Number(No_Printer_Error);
        else
            Sym_Error("No Printer (" + std::to_string(No_Printer_Error) + ")");
        return false;
    }
    const TBusy_Cursor busy;
    // Both lists exist, but only the one that SymbolIndex selects is loaded; the other must not be
    // drawn from.
    TPatternList patterns;
    TSymbolList symbols;
    if (SymbolIndex)
        symbols.LoadFromFile(Filename);
    else
        patterns.LoadFromFile(Filename, true);
    // Numbers past the end of the list count as empty. The range test comes first, so such a
    // number never reaches the element access.
    auto empty = [&](int n) {
        if (SymbolIndex) return n >= static_cast<int>(symbols.List().size()) || symbols.List()[n].total_segments == 0;
        return n >= patterns.Count() || patterns.Items(n)->Empty();
    };

    Printer->setDocName(SymbolIndex ? "Dravel Symbol Index" : "Dravel Pattern Index");
    QPainter p;
    if (!p.begin(Printer.get())) throw Exception("The printer could not be started.");
    QFont font("Arial");
    font.setPointSizeF(10);
    p.setFont(font);
    // Measured for the printer rather than the screen, because the layout below is in printer
    // pixels.
    const QFontMetrics fm(font, Printer.get());
    const int cx = fm.horizontalAdvance("1"), cy = fm.height();
    const int pageWidth = Printer->width(), pageHeight = Printer->height();
    // The layout and the cells are kept in members, so they can still be read after printing.
    Last_Layout = Index_Layout(pageWidth, PatsPerRowEd->value(), cx, cy, SymbolIndex);
    Last_Cells = Index_Cells(Last_Layout, pageWidth, pageHeight, SkipEmptyCb->isChecked(), empty);
    const TIndex_Layout& l = Last_Layout;
    int page = 0;
    for (const TIndex_Cell& c : Last_Cells) {
        // The painter starts on page 0, so the first page needs no newPage(). Cells have to come
        // in page order, since there is no way back; a step from page 0 to page 2 calls newPage()
        // twice and leaves page 1 blank.
        while (page < c.Page) {
            Printer->newPage();
            ++page;
        }
        // The number takes the top strip of the cell, one text line high and centred over the full
        // width.
        const QRect text(c.X, c.Y, l.CellWidth, cy);
        if (!SymbolIndex) p.fillRect(text, Qt::white);
        p.setPen(Qt::black);
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, QString::number(c.Number));
        // The drawing area is the cell less its margins, with right and bottom counted to the
        // cell's last pixel. X 100, CellWidth 50 and Margin 2 give 102 to 147.
        const TRect cell{c.X + l.Margin, c.Y + l.TopOffset, c.X + l.CellWidth - 1 - l.Margin,
                         c.Y + l.RowHeight - 1 - l.Margin};
        if (SymbolIndex) {
            symbols.DrawSymbol(&p, cell, c.Number, 0, 0, false);
        } else {
            const Pattern_Rec rec{c.Number, 3.0, 0xFFFFFF, 0, 1};
            // The printer's own resolution is passed along, since the cell is measured in its
            // pixels.
            patterns.Draw_Pattern(&p, rec, cell, true, true, Printer->logicalDpiX(), Printer->logicalDpiY());
        }
    }
    p.end();
    return true;
}

void Print_Pattern_Index(const std::string& FileName, bool SymbolIndex)
{
    TPatIndexFrm f(FileName, SymbolIndex, Symbol_Dialog_Parent());
    // The result is dropped: printing happens inside the dialog, and the caller is not told
    // whether it took place.
    f.exec();
}
