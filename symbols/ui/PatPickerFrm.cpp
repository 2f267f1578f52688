/*
 * Draws the shared pattern library as a scrolling grid of swatches and turns clicks and control
 * changes into one chosen pattern. A click goes from the grid to Select_Number and on to
 * Update_Preview, which redraws the sample and ends in Layout_Grid, where the grid is sized from
 * the library's count. Changes of density, width or colour take the same path once showEvent has
 * set Showing. Opening, editing and importing alter the shared library itself and finish with the
 * same redraw. The drawing and layout code treats a library that cannot be had as empty.
 */
#include "symbols/ui/PatPickerFrm.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Help_Topics.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/Layout_Helpers.h"
#include "symbols/PatternList.h"
#include "symbols/Pattern_Library_Rules.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/DesignerFrm.h"
#include "symbols/ui/ImportPatternsXFrm.h"
#include "symbols/ui/PatIndexFrm.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr const char* Library_Filter = "Pattern File (*.VaVuz)|*.VaVuz|All Files (*.*)|*.*";
constexpr const char* Pattern_Zero_Warning =
    "Pattern #0 cannot be edited.\rIt is reserved for filling regions without plotting a pattern (just the "
    "background color).\rNote: A white background color will be interpreted as transparent.";

bool Has_Extension(const std::string& file, const char* ext)
{
    return Same_Text(QFileInfo(QString::fromStdString(file)).suffix().toStdString(), ext);
}

QGroupBox* Group(QWidget* parent, const char* caption, QWidget* content)
{
    auto* g = new QGroupBox(caption, parent);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(content);
    return g;
}

}  // namespace

// ================================================================== grid

TPattern_Grid::TPattern_Grid(TPatPickerFrm* Picker, QWidget* Parent) : QWidget(Parent), fPicker(Picker)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Cells repeat every 51 pixels: 50 of swatch and 1 of line. With 12 columns the point (120, 60) is
// column 120 / 51 = 2 and row 1, so number 1 × 12 + 2 = 14.
int TPattern_Grid::Number_At(const QPoint& Point) const
{
    // Negative coordinates are refused before the division, because -5 / 51 rounds to 0 and would
    // hit the first column or row.
    if (Columns <= 0 || Point.x() < 0 || Point.y() < 0) return -1;
    const int c = Point.x() / (Cell + 1), r = Point.y() / (Cell + 1);
    if (c >= Columns || r >= Rows) return -1;
    return r * Columns + c;
}

// The inverse of Number_At: with 12 columns, number 14 is column 2, row 1, so its swatch starts at
// (102, 51). The grid lines lie outside the rectangle.
QRect TPattern_Grid::Cell_Rect(int Number) const
{
    const int cols = std::max(1, Columns);
    return QRect((Number % cols) * (Cell + 1), (Number / cols) * (Cell + 1), Cell, Cell);
}

// Swatches share one look, size 3, black on white and width 1, whatever the picker's controls say.
// The selected number gets a red dot of radius 50 / 10 = 5 in its centre.
QImage TPattern_Grid::Cell_Picture(int Number) const
{
    QImage pict(Cell, Cell, QImage::Format_RGB32);
    pict.fill(Qt::white);
    QPainter p(&pict);
    TPatternList& lib = Global_Pattern_List();
    lib.Draw_Pattern(&p, Pattern_Rec{Number, 3.0, 0xFFFFFF, 0, 1}, TRect{0, 0, Cell, Cell}, true, false);
    if (Number == fPicker->Pattern_number) {
        const int r = Cell / 10;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(QPoint(Cell / 2, Cell / 2), r, r);
    }
    return pict;
}

// Paints only the rows the event touches: an area starting at y = 120 begins with row 120 / 51 =
// 2, whose top is 102. Cells past the library's count keep their frame but get no swatch.
void TPattern_Grid::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    int count = 0;
    try {
        count = Global_Pattern_List().Count();
    } catch (const std::exception&) {
        return;
    }
    const QRect area = e->rect();
    for (int r = std::max(0, area.top() / (Cell + 1)); r < Rows && r * (Cell + 1) <= area.bottom(); ++r)
        for (int c = 0; c < Columns; ++c) {
            const int n = r * Columns + c;
            const QRect cell = Cell_Rect(n);
            p.setPen(Qt::gray);
            // The frame runs one pixel outside the swatch on all sides, since drawRect paints one
            // pixel past the width and height. Neighbours share a line: x = 50 is the right line
            // of cell 0 and the left line of cell 1.
            p.drawRect(cell.adjusted(-1, -1, 0, 0));
            if (n < count) p.drawImage(cell.topLeft(), Cell_Picture(n));
        }
}

void TPattern_Grid::mousePressEvent(QMouseEvent* e)
{
    const int n = Number_At(e->position().toPoint());
    if (n >= 0) fPicker->Select_Number(n);
}

void TPattern_Grid::mouseMoveEvent(QMouseEvent* e)
{
    const int n = Number_At(e->position().toPoint());
    fPicker->IndexLbl->setText(n >= 0 ? QString::number(n) : QString());
}

// ================================================================== window

TPatPickerFrm::TPatPickerFrm(QWidget* Parent) : QDialog(Parent)
{
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    PatternNumber = new QLabel("1", this);
    PatternNumber->setAlignment(Qt::AlignCenter);
    PatternNumber->setMinimumWidth(40);
    top->addWidget(Group(this, "Pattern #", PatternNumber));
    PreviewImage = new QLabel(this);
    PreviewImage->setFixedSize(90, 60);
    top->addWidget(Group(this, "Preview", PreviewImage));
    DensityEd = new QDoubleSpinBox(this);
    DensityEd->setDecimals(2);
    DensityEd->setRange(0, 100);
    DensityEd->setSingleStep(0.25);
    DensityEd->setValue(3.0);
    top->addWidget(Group(this, "Density", DensityEd));
    auto* colors = new QWidget(this);
    auto* cl = new QHBoxLayout(colors);
    cl->setContentsMargins(0, 0, 0, 0);
    ForegroundColor = new TvnColorButton(colors);
    BackgroundColor = new TvnColorButton(colors);
    ForegroundColor->SetColor(0);
    BackgroundColor->SetColor(0xFFFFFF);
    cl->addWidget(new QLabel("Fore:", colors));
    cl->addWidget(ForegroundColor);
    cl->addWidget(new QLabel("Back:", colors));
    cl->addWidget(BackgroundColor);
    top->addWidget(Group(this, "Colors", colors));
    LineWidthEd = new QSpinBox(this);
    LineWidthEd->setRange(1, 1000);
    LineWidthEd->setValue(1);
    top->addWidget(Group(this, "Line Width", LineWidthEd));
    EditBtn = new QPushButton("&Edit", this);
    FileBtn = new QToolButton(this);
    FileBtn->setText("File");
    FileBtn->setPopupMode(QToolButton::MenuButtonPopup);
    FilePU = new QMenu(FileBtn);
    OpenAct = FilePU->addAction("&Open");
    SaveAct = FilePU->addAction("&Save");
    SaveAsAct = FilePU->addAction("Save &As");
    FilePU->addSeparator();
    QMenu* import = FilePU->addMenu("&Import");
    ImportSelectedAct = import->addAction("Selecte&d Patterns (*.VaVuz,*.Pat)");
    ImportOlderAct = import->addAction("&Older Patterns (*.Pat)");
    FileBtn->setMenu(FilePU);
    top->addWidget(EditBtn);
    top->addWidget(FileBtn);
    top->addStretch(1);
    box->addLayout(top);

    GridBox = new QScrollArea(this);
    // The grid gets its size in Layout_Grid; a resizable scroll area would stretch it to the
    // viewport instead.
    GridBox->setWidgetResizable(false);
    GridBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid = new TPattern_Grid(this, GridBox);
    GridBox->setWidget(Grid);
    box->addWidget(GridBox, 1);

    auto* bottom = new QHBoxLayout();
    IndexLbl = new QLabel(this);
    IndexLbl->setMinimumWidth(50);
    OkBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("&Help", this);
    IndexBtn = new QPushButton("Create &Printable Index", this);
    // Push buttons in a dialog are auto-default, so Enter in a spin box would press one of them.
    // With this off, Enter just ends the entry.
    for (QPushButton* b : {EditBtn, OkBtn, CancelBtn, HelpBtn, IndexBtn}) b->setAutoDefault(false);
    bottom->addWidget(IndexLbl);
    bottom->addStretch(1);
    bottom->addWidget(IndexBtn);
    bottom->addWidget(HelpBtn);
    bottom->addWidget(OkBtn);
    bottom->addWidget(CancelBtn);
    box->addLayout(bottom);

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("table_pattern_selectwin.htm"); });
    connect(IndexBtn, &QPushButton::clicked, this, [this] { Run_Guarded([this] { Index_Click(); }); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { Run_Guarded([this] { Edit_Click(); }); });
    connect(FileBtn, &QToolButton::clicked, this, [this] { FileBtn->showMenu(); });
    connect(OpenAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Open_Click(); }); });
    connect(SaveAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Save_Click(); }); });
    connect(SaveAsAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Save_As_Click(); }); });
    connect(ImportSelectedAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Import_Selected_Click(); }); });
    connect(ImportOlderAct, &QAction::triggered, this, [this] { Run_Guarded([this] { Import_Older_Click(); }); });
    // Set_Pattern can write to the controls before the window is shown. Until showEvent sets
    // Showing, such changes draw nothing, because the preview and the viewport have no final size
    // yet.
    auto changed = [this] {
        if (Showing) Update_Preview();
    };
    connect(DensityEd, &QDoubleSpinBox::valueChanged, this, changed);
    connect(LineWidthEd, &QSpinBox::valueChanged, this, changed);
    connect(DensityEd, &QDoubleSpinBox::editingFinished, this, [this] {
        // The range lets 0 be entered, and Update_Preview keeps the last picture while it stands.
        // When the entry ends, 0, the only two-decimal value below 0.01, becomes 0.01.
        if (DensityEd->value() < 0.01) DensityEd->setValue(0.01);
    });
    ForegroundColor->OnChange = [changed](TvnColorButton*) { changed(); };
    BackgroundColor->OnChange = [changed](TvnColorButton*) { changed(); };

    std::string table = Get_Pattern_Table_Path();
    if (table.empty()) {
        try {
            table = Global_Pattern_List().Filename();
        } catch (const std::exception&) {
            // No library yet: the caption names none.
        }
    }
    Set_Caption(table);
    resize(720, 560);
}

void TPatPickerFrm::Set_Caption(const std::string& Library)
{
    fPatternTable = Library;
    setWindowTitle(QString::fromStdString("Select Pattern - " + Library));
}

void TPatPickerFrm::Set_Browse_Only()
{
    CancelBtn->hide();
    OkBtn->setText("Close");
}

// Pattern 0 is plain background and gets line width 0, which the spin box with its minimum of 1
// cannot supply.
Pattern_Rec TPatPickerFrm::Current_Pattern() const
{
    const int thickness = Pattern_number == 0 ? 0 : LineWidthEd->value();
    return Pattern_Rec{Pattern_number, DensityEd->value(), BackgroundColor->Color(), ForegroundColor->Color(), thickness};
}

// The spin boxes fit the values to their limits: a thickness of 0 becomes 1, and the size is held
// between 0 and 100 and rounded to two decimals.
void TPatPickerFrm::Set_Pattern(const Pattern_Rec& Pattern)
{
    Pattern_number = Pattern.Number;
    DensityEd->setValue(Pattern.Size);
    LineWidthEd->setValue(Pattern.Thickness);
    BackgroundColor->SetColor(Pattern.Background);
    ForegroundColor->SetColor(Pattern.Foreground);
}

void TPatPickerFrm::Select_Number(int Number)
{
    Pattern_number = Number;
    Update_Preview();
    Grid->update();
}

// Lays out the grid even when a density of 0 has skipped the drawing, since callers also rely on
// this after the library's count has changed.
void TPatPickerFrm::Update_Preview()
{
    if (DensityEd->value() > 0) {
        PatternNumber->setText(QString::number(Pattern_number));
        if (Preview.size() != PreviewImage->size()) Preview = QImage(PreviewImage->size(), QImage::Format_RGB32);
        Preview.fill(Qt::white);
        try {
            QPainter p(&Preview);
            Draw_Pattern_In_Rect(&p, Current_Pattern(), 0, 0, Preview.width(), Preview.height(), true, true);
        } catch (const std::exception&) {
            // No library: the preview stays blank; opening one is the way out.
        }
        PreviewImage->setPixmap(QPixmap::fromImage(Preview));
    }
    Layout_Grid();
}

// Fits the columns to the viewport and the rows to the count, which is 0 without a library. At
// least one column is kept. With 12 columns and 10 rows the grid is 12 × 51 = 612 by 510 pixels.
void TPatPickerFrm::Layout_Grid()
{
    int count = 0;
    try {
        count = Global_Pattern_List().Count();
    } catch (const std::exception&) {
    }
    const int width = GridBox->viewport()->width();
    Grid->Columns = std::max(1, Pattern_Grid_Columns(width, TPattern_Grid::Cell, this->width()));
    Grid->Rows = Pattern_Grid_Rows(count, Grid->Columns);
    Grid->resize(Grid->Columns * (TPattern_Grid::Cell + 1), std::max(1, Grid->Rows) * (TPattern_Grid::Cell + 1));
    Grid->update();
}

// Showing goes on only after the window has been fitted and Preview has an image. This call then
// does the first drawing, and later control changes redraw by themselves.
void TPatPickerFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Fit_Form_To_Desktop(this);
    Preview = QImage(PreviewImage->size(), QImage::Format_RGB32);
    Preview.fill(Qt::white);
    Showing = true;
    Update_Preview();
}

void TPatPickerFrm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Layout_Grid();
}

bool TPatPickerFrm::event(QEvent* e)
{
    const bool done = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Activate();
    return done;
}

// The count includes the reserved number 0, so a library needs at least 2 entries to offer a
// pattern. A library that cannot be had counts as 0 and gives the same message.
void TPatPickerFrm::Activate()
{
    int count = 0;
    try {
        count = Global_Pattern_List().Count();
    } catch (const std::exception&) {
    }
    if (count < 2) {
        Message_Dlg("There are no patterns in the current file.", mtError, {mbOK});
        return;
    }
    Grid->setFocus();
    // Scrolls vertically only. The margin of 50 pixels around the cell's centre is more than the
    // half-height of 25, so the whole swatch comes into view.
    GridBox->ensureVisible(0, Grid->Cell_Rect(Pattern_number).center().y(), 0, TPattern_Grid::Cell);
}

std::string TPatPickerFrm::Library_Folder() const
{
    const std::string file = Global_Pattern_List().Filename();
    return Extract_File_Path(file.empty() ? fPatternTable : file);
}

// ---------------------------------------------------------------- actions

void TPatPickerFrm::Edit_Click()
{
    if (Pattern_number == 0) {
        Message_Dlg(Pattern_Zero_Warning, mtWarning, {mbOK});
        return;
    }
    TPatternList& lib = Global_Pattern_List();
    // Number_At checks against rows and columns, not the library's count, so the chosen number may
    // have no entry yet. Padding therefore comes before Items looks it up.
    lib.PadPatterns(Pattern_number);
    TDesignerFrm designer(this);
    designer.patterns = &lib;
    designer.patindex = Pattern_number;
    // The designer works on a copy. Cancel returns before the copy is written back; OK writes it
    // back and saves the file at once.
    Copy_Pattern(*lib.Items(Pattern_number), designer.Pat);
    if (designer.exec() != QDialog::Accepted) return;
    Copy_Pattern(designer.Pat, *lib.Items(Pattern_number));
    lib.SaveToFile(lib.Filename());
    Update_Preview();
}

void TPatPickerFrm::Open_Click()
{
    TOpenDialog d;
    d.Title = "Open a Pattern File";
    d.Options = ofFileMustExist;
    d.Filter = Library_Filter;
    d.DefaultExt = "VaVuz";
    d.InitialDir = Library_Folder();
    if (!d.Execute()) return;
    // The check comes before Clear, so a missing file leaves the current library in memory.
    if (!File_Exists(d.FileName)) throw Exception("Pattern file [" + d.FileName + "] is does not exist.");
    TPatternList& lib = Global_Pattern_List();
    lib.Clear();
    lib.LoadFromFile(d.FileName, true);
    Set_Caption(d.FileName);
    Update_Preview();
}

// Saves in place only when the library's file already has the VaVuz extension. A legacy file, or a
// library without a name, goes to the chooser instead.
void TPatPickerFrm::Save_Click()
{
    TPatternList& lib = Global_Pattern_List();
    if (Has_Extension(lib.Filename(), "VaVuz"))
        lib.SaveToFile(lib.Filename());
    else
        Save_As_Click();
}

bool TPatPickerFrm::Save_As_Click()
{
    TSaveDialog d;
    d.Title = "Save Pattern File";
    d.Options = ofOverwritePrompt | ofPathMustExist;
    d.Filter = Library_Filter;
    d.DefaultExt = "VaVuz";
    d.InitialDir = Library_Folder();
    if (!d.Execute()) return false;
    // Saving comes first: if it throws, the setting and the caption still name the earlier file.
    Global_Pattern_List().SaveToFile(d.FileName);
    Set_Pattern_Table_Path(d.FileName);
    Set_Caption(d.FileName);
    return true;
}

// Conversion overwrites the library, so a save is offered first. Cancel or closing the question
// stops here, Yes goes on only if the chooser was not cancelled, and No goes straight on.
void TPatPickerFrm::Import_Older_Click()
{
    const TModalResult save = Message_Dlg("Do you wish to save the existing Patterns file first, before overwriting it?",
                                          mtConfirmation, mbYesNoCancel);
    if (save == mrCancel || save == mrNone) return;
    if (save == mrYes && !Save_As_Click()) return;
    TOpenDialog d;
    d.Filter = "Pattern File (*.pat)|*.pat|All Files (*.*)|*.*";
    d.DefaultExt = "pat";
    d.InitialDir = Library_Folder();
    if (!d.Execute()) return;
    if (Global_Pattern_List().ImportPatternFile(d.FileName)) Save_As_Click();
    Update_Preview();
}

// The other file is read into a list of its own, and the chosen numbers are then taken from there
// into the shared library.
void TPatPickerFrm::Import_Selected_Click()
{
    const TModalResult save =
        Message_Dlg("Do you wish to first save the existing Patterns file, before importing?", mtConfirmation, mbYesNoCancel);
    if (save == mrCancel || save == mrNone) return;
    if (save == mrYes && !Save_As_Click()) return;
    int from = 1, to = 100, insert = 1;
    std::string file = Global_Pattern_List().Filename();
    if (!Ask_Import_Patterns(from, to, insert, file)) return;
    // The destructor redraws on every way out from here, also when a load throws or the extension
    // is refused. It is declared after the question, so a cancelled question redraws nothing.
    struct TRedraw {
        TPatPickerFrm* f;
        ~TRedraw() { f->Update_Preview(); }
    } redraw{this};
    TPatternList source;
    if (Has_Extension(file, "VaVuz"))
        source.LoadFromFile(file, false);
    else if (Has_Extension(file, "pat"))
        source.ImportPatternFile(file);
    else
        throw Exception("Invalid pattern file - " + file);
    Import_Pattern_Range(Global_Pattern_List(), source, from, to, insert);
}

void TPatPickerFrm::Index_Click() { Print_Pattern_Index(Global_Pattern_List().Filename(), false); }

// ================================================================== entry points

bool Edit_Pattern_And_Draw(Pattern_Rec& Pattern, QPainter* Canvas, int Left, int Top, int Right, int Bottom)
{
    TPatPickerFrm f(Symbol_Dialog_Parent());
    f.Set_Pattern(Pattern);
    if (f.exec() != QDialog::Accepted) return false;
    Pattern.Number = f.Pattern_number;
    Pattern.Size = f.DensityEd->value();
    Pattern.Thickness = f.LineWidthEd->value();
    Pattern.Background = f.BackgroundColor->Color();
    Pattern.Foreground = f.ForegroundColor->Color();
    if (Canvas) Run_Guarded([&] { Draw_Pattern_In_Rect(Canvas, Pattern, Left, Top, Right, Bottom, false, true); });
    return true;
}

// Without a canvas nothing is drawn, so the zero rectangle is not used.
bool Edit_Pattern(Pattern_Rec& Pattern) { return Edit_Pattern_And_Draw(Pattern, nullptr, 0, 0, 0, 0); }

bool Browse_Patterns(bool BrowseOnly)
{
    TPatPickerFrm f(Symbol_Dialog_Parent());
    if (BrowseOnly) f.Set_Browse_Only();
    // Escape still rejects with Cancel hidden, so closing the window that way gives false.
    return f.exec() == QDialog::Accepted;
}
