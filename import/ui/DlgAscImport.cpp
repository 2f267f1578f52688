/*
 * Runs the import wizard: pick a file, assign its blocks to database tables, check units and depth
 * multiplier, map columns to fields, and load or save the result as a template. The second column
 * of the block grid records which table a block goes to, and TableOfRow reads it back; the column
 * mapping itself lives in the table objects as InputFieldNo. Init must supply the tables before a
 * file is opened, and OpenFile must succeed before mappings can be made or shown, since those
 * steps need fReader. The dialog does not import: ImportClick only accepts it, and the caller acts
 * on what Show returns.
 */
#include "import/ui/DlgAscImport.h"

#include "coords/ui/GetUnitsFrame.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "import/tabular/Ado_Import_Template.h"
#include "import/tabular/Import_Pseudo.h"
#include "import/tabular/Import_Table_List.h"
#include "import/tabular/Import_Tables.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include <cstdio>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

const char* const kFieldsSuffix = " Fields";
// File Selection, Block Selection, Data Coordinates and Location Fields hold tabs 0 to 3; pages
// from MakeFieldPage start at 4. Index kFixedPages - 1 is used as the Location page, so a new
// fixed page must go before it and raise this number.
constexpr int kFixedPages = 4;

std::string Cell(const QTableWidget* Grid, int Row, int Col)
{
    const QTableWidgetItem* item = Grid->item(Row, Col);
    // A grid cell without an item reads as empty text, the same as an unmapped one.
    return item ? S(item->text()) : std::string();
}

void Set_Cell(QTableWidget* Grid, int Row, int Col, const std::string& Text)
{
    // Items are made on first use, as clearContents deletes them; the grid owns them afterwards.
    if (!Grid->item(Row, Col)) Grid->setItem(Row, Col, new QTableWidgetItem);
    Grid->item(Row, Col)->setText(Q(Text));
}

QTableWidget* Two_Column_Grid(QWidget* Parent, const char* Left, const char* Right)
{
    auto* grid = new QTableWidget(1, 2, Parent);
    grid->setHorizontalHeaderLabels({Left, Right});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// The captions of the project lookup tables whose mappings "Clear Project Tables" removes.
bool Is_Project_Table_Caption(const std::string& Caption)
{
    static const char* const kCaptions[] = {
        "Color Fill Table", "Contour Table", "Vector Symbol Range Table", "Color Point Map Range Table",
        "Raster Symbol Range Table", "XY Coordinate Table", "XY Pair Table", "XYZ Table", "VN17 Fault Table",
        "Profile Table", "Polygon Table", "Polygon List Table", "Bargraph Scale Table", "3D IDW Sector Table",
        "2D DW Sector Table", "Synonym Table", "Color Index Table", "Line Style Index Table", "Pattern Index Table",
        "Symbol Index Table", "Color Names", "Rock Densities", "DLG Attributes", "Land Grid", "Section Lines Table"};
    for (const char* c : kCaptions)
        if (Caption == c) return true;
    return false;
}

// The units fields of the Units table, as the units frame shows them.
TUnitz Units_Of(TvnTableCustom& Units)
{
    TUnitz u;
    // Another kind of table leaves u as constructed.
    if (auto* t = dynamic_cast<TvnUnitsTable*>(&Units)) t->UpdateVnUnits(u);
    return u;
}

}  // namespace

// ---------------------------------------------------------------- the mapping frame

TfrmImport::TfrmImport(QWidget* Parent) : QFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    grdTable = Two_Column_Grid(this, "Column from Input File  -->", "VN Database Field");
    // A child of the viewport, so the rectangle from visualRect can be used unchanged to lay the
    // list over the clicked cell.
    cbxFields = new QComboBox(grdTable->viewport());
    cbxFields->hide();
    layout->addWidget(grdTable);
    connect(grdTable, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QRect r = grdTable->visualRect(grdTable->model()->index(row, 1));
        cbxFields->setGeometry(r);
        cbxFields->setCurrentText(Q(Cell(grdTable, row, 1)));
        // The row travels with the list as a property, so the choice goes to the row it was opened
        // for even if the current cell differs by then.
        cbxFields->setProperty("row", row);
        cbxFields->show();
    });
    // activated fires only for a user's choice, so setting the text when the list opens does not
    // change a mapping.
    connect(cbxFields, &QComboBox::activated, this, [this](int) {
        cbxFields->hide();
        ChooseField(cbxFields->property("row").toInt(), S(cbxFields->currentText()));
    });
}

void TfrmImport::SetGridMap(const TInputBlock& Block, TvnTableCustom& Tbl)
{
    grdTable->clearContents();
    // Only a pointer is kept: the table must outlive its use here, and ChooseField changes it
    // directly.
    VnTable = &Tbl;
    Tbl.BlockName = Block.Name;
    const int rows = std::max(1, Block.ColCount);
    grdTable->setRowCount(rows);
    for (int i = 1; i <= Block.ColCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Import Field %2d", i);
        const bool titled = Block.hasColTitles && i - 1 < static_cast<int>(Block.ColTitles.size());
        Set_Cell(grdTable, i - 1, 0, titled ? Block.ColTitles[static_cast<std::size_t>(i - 1)] : std::string(name));
        std::string caption;
        // Input fields count from 0, so the third column of the file is matched by InputFieldNo 2
        // and shown in grid row 2. A column nobody maps gets an empty caption.
        for (const auto& f : Tbl.FieldList)
            if (f->InputFieldNo == i - 1) caption = f->Caption;
        Set_Cell(grdTable, i - 1, 1, caption);
    }
    grdTable->resizeColumnsToContents();
    // The empty entry is the way to unmap a column. Primary keys are left out, so they cannot be
    // chosen by hand.
    QStringList items{""};
    if (Tbl.CanAddFields) items << "< add new field >";
    for (const auto& f : Tbl.FieldList)
        if (!f->Pk) items << Q(f->Caption);
    items.sort();
    cbxFields->clear();
    cbxFields->addItems(items);
}

void TfrmImport::ClearGridMappings()
{
    // Clears the display only; the callers reset the table with UnMapFields.
    for (int r = 0; r < grdTable->rowCount(); ++r) Set_Cell(grdTable, r, 1, "");
}

void TfrmImport::ChooseField(int Row, const std::string& Caption)
{
    if (!VnTable || Row < 0 || Row >= grdTable->rowCount()) return;
    if (Caption == "< add new field >") {
        Devavu_Error("Adding a field during an import is not built yet.", 0);
        return;
    }
    // Keeps the mapping one to one. If row 2 shows "Northing" and the user picks "Easting", which
    // row 0 shows, Northing loses its mapping first, then the caption in row 0 is blanked, and
    // Easting's InputFieldNo moves from 0 to 2. Row 0 needs no ClearMapping, because it is the
    // same field that gets the new number.
    if (TvnFieldCustom* shown = VnTable->FieldByCaption(Cell(grdTable, Row, 1))) shown->ClearMapping();
    Set_Cell(grdTable, Row, 1, "");
    TvnFieldCustom* field = Caption.empty() ? nullptr : VnTable->FieldByCaption(Caption);
    if (!field) return;
    for (int r = 0; r < grdTable->rowCount(); ++r)
        if (r != Row && Same_Text(Cell(grdTable, r, 1), Caption)) Set_Cell(grdTable, r, 1, "");
    field->InputFieldNo = Row;
    Set_Cell(grdTable, Row, 1, field->Caption);
}

// ---------------------------------------------------------------- the wizard

TdlgAscImport::TdlgAscImport(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Import Wizard");
    auto* layout = new QVBoxLayout(this);
    pcWizard = new QTabWidget(this);
    // This gives the fixed pages a close button too; the tabCloseRequested handler ignores
    // requests for them.
    pcWizard->setTabsClosable(true);
    layout->addWidget(pcWizard);

    auto* file = new QWidget;
    auto* fl = new QVBoxLayout(file);
    fl->addWidget(new QLabel("Select the File to Import."));
    edtFile = new QLineEdit(file);
    cbxColTitles = new QCheckBox("File contains column titles.", file);
    cbxColTitles->setChecked(true);
    fl->addWidget(edtFile);
    fl->addWidget(cbxColTitles);
    fl->addStretch();
    pcWizard->addTab(file, "File Selection");

    auto* blocks = new QWidget;
    auto* bl = new QVBoxLayout(blocks);
    grdBlocks = Two_Column_Grid(blocks, "Block of Data to Import  -->", "VN Database Tables");
    cbxTables = new QComboBox(grdBlocks->viewport());
    cbxTables->hide();
    bl->addWidget(grdBlocks);
    auto* bb = new QHBoxLayout;
    for (const char* caption : {"Clear Project Tables", "Clear All Mappings", "Show Block Mapping", "Show all Mappings"}) {
        auto* b = new QPushButton(caption, blocks);
        bb->addWidget(b);
        const std::string c = caption;
        connect(b, &QPushButton::clicked, this, [this, c] {
            if (c == "Clear Project Tables") ClearProjectTables();
            else if (c == "Clear All Mappings") ClearAllMappings();
            else if (c == "Show Block Mapping") ShowBlockMapping(grdBlocks->currentRow());
            else ShowAllMappings();
        });
    }
    bl->addLayout(bb);
    pcWizard->addTab(blocks, "Block Selection");

    auto* coords = new QWidget;
    auto* cl = new QVBoxLayout(coords);
    frUnits = new TFGetUnitsFrame(coords);
    frUnits->gbOutput->hide();
    cbxMultDepth = new QCheckBox("Multiply Depths by a Constant", coords);
    edtMultiplier = new QDoubleSpinBox(coords);
    edtMultiplier->setDecimals(8);
    edtMultiplier->setRange(-1e9, 1e9);
    edtMultiplier->setValue(1.0);
    edtMultiplier->setEnabled(false);
    cl->addWidget(frUnits);
    cl->addWidget(cbxMultDepth);
    auto* ml = new QHBoxLayout;
    ml->addWidget(new QLabel("Depth Multiplier:"));
    ml->addWidget(edtMultiplier);
    cl->addLayout(ml);
    pcWizard->addTab(coords, "Data Coordinates");
    connect(cbxMultDepth, &QCheckBox::toggled, edtMultiplier, &QWidget::setEnabled);
    frUnits->SetZCoordChange([this](QObject*) { ZUnitsChanged(); });

    auto* loc = new QWidget;
    auto* ll = new QVBoxLayout(loc);
    frLocHeader = new TfrmImport(loc);
    ll->addWidget(frLocHeader);
    cbxWarn = new QCheckBox("Warn on Existing Borehole", loc);
    cbxWarn->setChecked(true);
    auto* group = new QGroupBox("Borehole Overwrite Option", loc);
    auto* gl = new QVBoxLayout(group);
    rbSkip = new QRadioButton("Skip Existing Borehole", group);
    rbCreateNew = new QRadioButton("Create a New Borehole", group);
    rbReplace = new QRadioButton("Replace Existing Borehole", group);
    rbUpdate = new QRadioButton("Update Existing Borehole", group);
    for (QRadioButton* rb : {rbSkip, rbCreateNew, rbReplace, rbUpdate}) gl->addWidget(rb);
    rbCreateNew->setChecked(true);
    cbxAddBh = new QCheckBox("Add missing Borehole ", loc);
    cbxAddBh->setChecked(true);
    auto* clear = new QPushButton("Clear All Fields", loc);
    connect(clear, &QPushButton::clicked, this, [this] {
        frLocHeader->ClearGridMappings();
        if (TvnTableCustom* t = VnTables ? VnTables->FindTable("Location") : nullptr) {
            // The block stays assigned to Location on the Block Selection page, so its name is
            // carried over the reset and only the field mappings go.
            const std::string block = t->BlockName;
            t->UnMapFields();
            t->BlockName = block;
        }
    });
    for (QWidget* w : std::initializer_list<QWidget*>{cbxWarn, group, cbxAddBh, clear}) ll->addWidget(w);
    pcWizard->addTab(loc, "Location Fields");

    auto* tl = new QHBoxLayout;
    edtTemplate = new QLineEdit(this);
    auto* save = new QPushButton("Save as Template", this);
    cbxIncludeFile = new QCheckBox("Include the import data file name in the template", this);
    tl->addWidget(edtTemplate);
    tl->addWidget(save);
    tl->addWidget(cbxIncludeFile);
    layout->addLayout(tl);
    auto* buttons = new QHBoxLayout;
    btnBack = new QPushButton("Back", this);
    btnNext = new QPushButton("Next", this);
    btnImport = new QPushButton("Import", this);
    auto* cancel = new QPushButton("Cancel", this);
    btnSaveToPlaylist = new QPushButton("Save To Playlist", this);
    for (QPushButton* b : {btnBack, btnNext, btnImport, cancel, btnSaveToPlaylist}) buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, [this] { SaveTemplate(); });
    connect(btnBack, &QPushButton::clicked, this, [this] {
        pcWizard->setCurrentIndex(std::max(0, pcWizard->currentIndex() - 1));
        UpdatePageState();
    });
    connect(btnNext, &QPushButton::clicked, this, [this] {
        pcWizard->setCurrentIndex(std::min(pcWizard->count() - 1, pcWizard->currentIndex() + 1));
        UpdatePageState();
    });
    connect(btnImport, &QPushButton::clicked, this, [this] { ImportClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSaveToPlaylist, &QPushButton::clicked, this, [this] {
        // The callback belongs to the owner of the dialog; when it raises, the message is shown
        // and the wizard stays open.
        if (!OnSaveToPlaylist) return;
        try {
            OnSaveToPlaylist(*this);
        } catch (const std::exception& e) {
            Devavu_Error(e.what(), 0);
        }
    });
    connect(edtFile, &QLineEdit::textChanged, this, [this] {
        // Skipped while SetFileSilently writes the name, which would otherwise clear the mappings
        // and open the file.
        if (!fChanging) FileChanged();
    });
    // clicked is not sent for setChecked, so SetOptions and OpenFile can set the box without
    // reopening the file; with toggled, OpenFile could start itself again.
    connect(cbxColTitles, &QCheckBox::clicked, this, [this] { FileChanged(); });
    connect(grdBlocks, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (pcWizard->currentIndex() != 1) return;
        cbxTables->setGeometry(grdBlocks->visualRect(grdBlocks->model()->index(row, 1)));
        cbxTables->setCurrentText(Q(Cell(grdBlocks, row, 1)));
        cbxTables->setProperty("row", row);
        cbxTables->show();
    });
    connect(cbxTables, &QComboBox::activated, this, [this](int) {
        cbxTables->hide();
        ChooseBlockTable(cbxTables->property("row").toInt(), S(cbxTables->currentText()));
    });
    connect(pcWizard, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (index < kFixedPages) return;
        QWidget* page = pcWizard->widget(index);
        pcWizard->removeTab(index);
        // removeTab only detaches the page, so it must be deleted too, and later, since the
        // request comes from the tab widget itself. The table keeps its mapping, and showing the
        // block again builds a new page from it.
        page->deleteLater();
        pcWizard->setCurrentIndex(1);
        UpdatePageState();
    });
    connect(pcWizard, &QTabWidget::currentChanged, this, [this](int) { UpdatePageState(); });
    UpdatePageState();
}

TdlgAscImport::~TdlgAscImport() = default;

void TdlgAscImport::Init(std::uint32_t aCommand, TTableList& Tables, TImportReaderType Type)
{
    Command = aCommand;
    // Not owned: the table list has to outlive the use of the dialog.
    VnTables = &Tables;
    SetReaderType(Type);
    frUnits->Initialize();
    // Hidden again after Initialize, because the import asks only for the units of the source.
    frUnits->gbOutput->hide();
    cbxTables->clear();
    cbxTables->addItem("");
    for (int i = 0; i < Tables.Count(); ++i) cbxTables->addItem(Q(Tables.Items(i).Caption));
}

void TdlgAscImport::SetReaderType(TImportReaderType Value)
{
    fReaderType = Value;
    setWindowTitle(Value == irtExcel ? "Import Excel Workbook" : Value == irtPenetrometer ? "Import Penetrometer File"
                                                                                         : "Import Text File");
}

TOverWriteOption TdlgAscImport::OverWriteOpt() const
{
    if (rbCreateNew->isChecked()) return owoCreateNew;
    if (rbReplace->isChecked()) return owoReplace;
    if (rbUpdate->isChecked()) return owoUpdate;
    return owoSkip;
}

void TdlgAscImport::SetOverWriteOpt(TOverWriteOption Value)
{
    switch (Value) {
    case owoCreateNew: rbCreateNew->setChecked(true); break;
    case owoReplace: rbReplace->setChecked(true); break;
    case owoUpdate: rbUpdate->setChecked(true); break;
    default: rbSkip->setChecked(true); break;
    }
}

void TdlgAscImport::SetOptions(const TImport_Wizard_Options& o)
{
    cbxWarn->setChecked(o.WarnOnExisting);
    cbxColTitles->setChecked(o.HasColTitles);
    cbxAddBh->setChecked(o.AddBoreholes);
    cbxMultDepth->setChecked(o.MultDepth);
    edtMultiplier->setValue(o.DepthMultiplier);
    SetOverWriteOpt(o.OverWrite);
    cbxIncludeFile->setChecked(o.IncludeInputFile);
    edtTemplate->setText(Q(o.TemplateFile));
    // Only puts the names in place. No reader is opened, so Show cannot jump to a later page until
    // a template or a changed file name has opened one.
    SetFileSilently(o.InputFile);
}

TImport_Wizard_Options TdlgAscImport::Options() const
{
    TImport_Wizard_Options o;
    o.WarnOnExisting = cbxWarn->isChecked();
    o.HasColTitles = cbxColTitles->isChecked();
    o.AddBoreholes = cbxAddBh->isChecked();
    o.MultDepth = cbxMultDepth->isChecked();
    o.DepthMultiplier = edtMultiplier->value();
    o.OverWrite = OverWriteOpt();
    o.InputFile = S(edtFile->text());
    o.TemplateFile = S(edtTemplate->text());
    o.IncludeInputFile = cbxIncludeFile->isChecked();
    return o;
}

void TdlgAscImport::SetForPlaylist()
{
    btnImport->setText("OK");
    // Uses the template name already in the edit field, so Init and SetOptions have to come first.
    // A missing template is passed over silently.
    if (File_Exists(S(edtTemplate->text()))) OpenTemplate(S(edtTemplate->text()));
}

bool TdlgAscImport::Show(int Page)
{
    // Without an open reader the later pages would have no blocks to show, so the requested page
    // is ignored.
    if (Page > 0 && Page < pcWizard->count() && fReader) pcWizard->setCurrentIndex(Page);
    UpdatePageState();
    return exec() == QDialog::Accepted;
}

void TdlgAscImport::SetFileSilently(const std::string& Name)
{
    fChanging = true;
    edtFile->setText(Q(Name));
    fChanging = false;
    UpdatePageState();
}

void TdlgAscImport::UpdatePageState()
{
    const bool exists = File_Exists(S(edtFile->text()));
    // Without an existing file only the first tab stays visible, so that one is made current.
    // Changing it runs this method again through currentChanged, which settles because the second
    // pass asks for the same page.
    for (int i = 1; i < pcWizard->count(); ++i) pcWizard->setTabVisible(i, exists);
    if (!exists) pcWizard->setCurrentIndex(0);
    btnImport->setVisible(exists);
    const int at = pcWizard->currentIndex();
    btnNext->setEnabled(exists && at < pcWizard->count() - 1);
    btnBack->setEnabled(exists && at > 0);
}

void TdlgAscImport::FileChanged()
{
    // Has to run before the grid is emptied: the captions in it are the only way ClearRowMapping
    // finds the tables to unmap and the pages to remove.
    ClearAllMappings();
    fReader.reset();
    grdBlocks->clearContents();
    grdBlocks->setRowCount(1);
    const bool exists = File_Exists(S(edtFile->text()));
    QPalette palette = edtFile->palette();
    palette.setColor(QPalette::Text, exists ? edtFile->style()->standardPalette().color(QPalette::Text) : QColor(Qt::red));
    edtFile->setPalette(palette);
    if (exists) {
        OpenFile(true);
        pcWizard->setTabVisible(1, true);
        pcWizard->setCurrentIndex(1);
    }
    UpdatePageState();
}

void TdlgAscImport::OpenFile(bool AutoMap)
{
    fReader.reset();
    try {
        // Penetrometer files are read without a title row, whatever the box said before.
        if (fReaderType == irtPenetrometer) cbxColTitles->setChecked(false);
        std::unique_ptr<TCustomReader> reader = New_Import_Reader(fReaderType);
        reader->ReadData = false;
        // Set before the file name, so the setting is in place when the reader opens the file;
        // Clear on the block keeps it.
        reader->Current().hasColTitles = cbxColTitles->isChecked();
        reader->SetFilename(S(edtFile->text()));
        reader->GetAvailableBlocks();
        // Taken over only after opening and listing the blocks worked. On failure fReader stays
        // null, which the mapping, saving and import steps test before they act.
        fReader = std::move(reader);
        grdBlocks->setRowCount(std::max<int>(1, static_cast<int>(fReader->AvailableBlocks.size())));
        int row = 0;
        // Row n shows the nth entry of AvailableBlocks. AutoMapBlocks walks the list in the same
        // order and counts rows to match.
        for (const auto& block : fReader->AvailableBlocks) Set_Cell(grdBlocks, row++, 0, block.first);
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
        return;
    }
    if (AutoMap) AutoMapBlocks();
}

void TdlgAscImport::AutoMapBlocks()
{
    if (!fReader || !VnTables) return;
    try {
        int row = 0;
        for (const auto& block : fReader->AvailableBlocks) {
            TvnTableCustom* t = VnTables->FindVnTable(block.first);
            // Tried only when no table answers to the block's own name: an expected entry whose
            // second part equals the block name supplies the table through its first part.
            for (auto it = fReader->ExpectedBlocks.begin(); !t && it != fReader->ExpectedBlocks.end(); ++it)
                if (Same_Text(it->second, block.first)) t = VnTables->FindVnTable(it->first);
            Set_Cell(grdBlocks, row++, 1, t ? t->Caption : std::string());
        }
        // The second pass takes its tables from the captions just written. They stand even if
        // reading a block raises here, as the error is only shown.
        row = 0;
        for (const auto& block : fReader->AvailableBlocks) {
            TvnTableCustom* t = TableOfRow(row++);
            // The row advances inside the first test, so a skipped block does not shift the rows
            // after it. FindBlock must come before MoveNext, which loads the block into Current
            // for the lines below.
            if (!t || !fReader->FindBlock(block.first) || !fReader->MoveNext()) continue;
            t->BlockName = block.first;
            t->MapFields(fReader->Current());
            if (t->TableName == "Units") {
                for (int i = 0; i < fReader->Current().LineCount(); ++i) t->ParseString(fReader->Current().Lines[static_cast<std::size_t>(i)]);
                frUnits->SetProjSystem(Units_Of(*t), true);
            }
            if (TfrmImport* page = FieldFrame(t->Caption)) page->SetGridMap(fReader->Current(), *t);
            if (t->TableName == "Location") frLocHeader->SetGridMap(fReader->Current(), *t);
        }
        grdBlocks->resizeColumnsToContents();
        grdBlocks->setColumnWidth(1, grdBlocks->columnWidth(1) + 60);
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
    }
}

TvnTableCustom* TdlgAscImport::TableOfRow(int Row) const
{
    const std::string caption = Cell(grdBlocks, Row, 1);
    return caption.empty() || !VnTables ? nullptr : VnTables->FindVnTable(caption);
}

int TdlgAscImport::FieldPageIndex(const std::string& Caption) const
{
    // Starts at the Location page rather than after it: its tab "Location Fields" has the same
    // form as a caption with the suffix, so one search covers both kinds of page.
    for (int i = kFixedPages - 1; i < pcWizard->count(); ++i)
        if (Same_Text(S(pcWizard->tabText(i)), Caption + kFieldsSuffix)) return i;
    return -1;
}

TfrmImport* TdlgAscImport::FieldFrame(const std::string& Caption) const
{
    const int i = FieldPageIndex(Caption);
    if (i < 0) return nullptr;
    if (i == kFixedPages - 1) return frLocHeader;
    // Added pages wrap the frame in a plain widget, sometimes below a check box, so it is looked
    // up as a child.
    return pcWizard->widget(i)->findChild<TfrmImport*>();
}

void TdlgAscImport::ChooseBlockTable(int Row, const std::string& Caption)
{
    if (Row < 0 || Row >= grdBlocks->rowCount()) return;
    if (Caption.empty()) {
        ClearRowMapping(Row);
        return;
    }
    // A table takes one block at a time. If row 0 has "Location" and the user picks it for row 2,
    // row 0 is cleared first, then whatever row 2 had. Both must happen before the new caption is
    // written, because ClearRowMapping also unmaps the table and removes its page.
    for (int r = 0; r < grdBlocks->rowCount(); ++r)
        if (Same_Text(Cell(grdBlocks, r, 1), Caption)) ClearRowMapping(r);
    ClearRowMapping(Row);
    Set_Cell(grdBlocks, Row, 1, Caption);
    TvnTableCustom* t = TableOfRow(Row);
    const std::string block = Cell(grdBlocks, Row, 0);
    if (!t || !fReader || !fReader->FindBlock(block) || !fReader->MoveNext()) return;
    try {
        t->BlockName = block;
        t->MapFields(fReader->Current());
        if (t->TableName == "Location") frLocHeader->SetGridMap(fReader->Current(), *t);
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
    }
}

void TdlgAscImport::ClearRowMapping(int Row)
{
    const std::string caption = Cell(grdBlocks, Row, 1);
    if (caption.empty()) return;
    // Fetched while the caption is still in the grid; after the next line TableOfRow would find
    // nothing and the table would keep its fields.
    TvnTableCustom* t = TableOfRow(Row);
    Set_Cell(grdBlocks, Row, 1, "");
    const int page = FieldPageIndex(caption);
    if (page == kFixedPages - 1) frLocHeader->ClearGridMappings();
    if (t) t->UnMapFields();
    // The Location page is part of the wizard and is only emptied above; an added page is detached
    // and deleted, since removeTab does not delete it.
    if (page >= kFixedPages) {
        QWidget* w = pcWizard->widget(page);
        pcWizard->removeTab(page);
        delete w;
    }
}

void TdlgAscImport::ClearAllMappings()
{
    for (int r = 0; r < grdBlocks->rowCount(); ++r) ClearRowMapping(r);
}

void TdlgAscImport::ClearProjectTables()
{
    for (int r = 0; r < grdBlocks->rowCount(); ++r) {
        const std::string caption = Cell(grdBlocks, r, 1);
        const std::size_t at = caption.find("Type");
        // "Type" counts anywhere but at the start, in this exact case: "Lithology Types" has it at
        // position 10 and is cleared, a caption beginning with "Type" is not, unless the fixed
        // list names it.
        if ((at != std::string::npos && at >= 1) || Is_Project_Table_Caption(caption)) ClearRowMapping(r);
    }
}

TfrmImport* TdlgAscImport::MakeFieldPage(TvnTableCustom& Table)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const std::string caption = Table.Caption;
    std::string suffix;
    bool replace = false;
    // Decides whether the page gets a replace box. "I-Data" matches and the box reads "Replace
    // data for I-Data tracks"; a caption containing "Type" is passed over. "Water Levels" gets the
    // box too, but without the word tracks.
    if (caption.find("Type") == std::string::npos)
        for (const char* kind : {"Unknown", "I-Data", "I-Text", "P-Data", "P-Text", "T-Data", "T-Text"})
            if (Lower_Case(caption).find(Lower_Case(kind)) != std::string::npos) replace = true;
    if (replace) suffix = " tracks";
    if (Same_Text(caption, "Water Levels")) replace = true;
    if (replace) {
        auto* box = new QCheckBox(Q("Replace data for " + caption + suffix), page);
        box->setFixedWidth(420);
        box->setToolTip(Q("Choose to replace or append to the existing data for " + caption + suffix + "."));
        box->setChecked(Table.GetClearExisting());
        TvnTableCustom* t = &Table;
        // The page is the context object, so the connection ends with it. The table is captured as
        // a pointer and has to live as long as the page.
        connect(box, &QCheckBox::clicked, page, [t](bool on) { t->SetClearExisting(on); });
        layout->addWidget(box);
    }
    auto* frame = new TfrmImport(page);
    layout->addWidget(frame);
    pcWizard->addTab(page, Q(caption + kFieldsSuffix));
    return frame;
}

void TdlgAscImport::ShowBlockMapping(int Row)
{
    TvnTableCustom* t = Row >= 0 ? TableOfRow(Row) : nullptr;
    if (Row < 0 || Cell(grdBlocks, Row, 0).empty() || !t) {
        Message_Dlg("The block must be first mapped, then the individual field mapping can be shown", mtInformation,
                    {mbOK}, mrOk);
        return;
    }
    // An open page is reused, which keeps what the user sees there; otherwise the block is read
    // again to fill a new page.
    if (!FieldFrame(t->Caption) && fReader && fReader->FindBlock(Cell(grdBlocks, Row, 0)) && fReader->MoveNext())
        MakeFieldPage(*t)->SetGridMap(fReader->Current(), *t);
    const int page = FieldPageIndex(t->Caption);
    if (page >= 0) pcWizard->setCurrentIndex(page);
    UpdatePageState();
}

void TdlgAscImport::ShowAllMappings()
{
    for (int r = 0; r < grdBlocks->rowCount(); ++r) {
        TvnTableCustom* t = TableOfRow(r);
        // Rows without a table, rows whose page exists and blocks that cannot be read are passed
        // over, so repeated clicks do not add a page twice. Location drops out here as well, since
        // its page is fixed.
        if (!t || FieldFrame(t->Caption) || !fReader || !fReader->FindBlock(Cell(grdBlocks, r, 0)) || !fReader->MoveNext())
            continue;
        MakeFieldPage(*t)->SetGridMap(fReader->Current(), *t);
    }
    UpdatePageState();
}

void TdlgAscImport::ZUnitsChanged()
{
    const TVN_Units source = frUnits->ZUnits();
    // Without a project the target is Units_Undefined, and the multiplier changes only if a
    // conversion to that exists or the source is undefined too.
    const TVN_Units project = Project ? Project->ZUnits() : Units_Undefined;
    if (source == project) {
        edtMultiplier->setValue(1.0);
        return;
    }
    double factor = 1.0;
    // Feet in the file and metres in the project give 0.3048, and ticking the box enables the
    // field that shows it. If the units cannot be converted, the user's multiplier stays.
    if (Convert_Units(1.0, source, project, factor)) {
        cbxMultDepth->setChecked(true);
        edtMultiplier->setValue(factor);
    }
}

void TdlgAscImport::OpenTemplate(const std::string& FileName)
{
    try {
        IXMLAdoImportTemplateType tmpl = Load_Ado_Import_Template(FileName);
        std::string input = Trim(tmpl->ConnectionString());
        if (!input.empty()) {
            // A quoted name ends at the first single quote mark, and a doubled one stands for one
            // character: "my ""new"" data.txt" gives my "new" data.txt. Text after the closing
            // quote is dropped.
            if (input.front() == '"') {
                std::string unq;
                for (std::size_t i = 1; i < input.size(); ++i) {
                    if (input[i] == '"' && i + 1 < input.size() && input[i + 1] == '"') unq += input[++i];
                    else if (input[i] == '"') break;
                    else unq += input[i];
                }
                input = Trim(unq);
            }
            // Set silently and opened without automatic mapping, because the template brings the
            // mappings; the normal change handler would map the blocks by name.
            SetFileSilently(Add_Project_Folder(input));
            cbxIncludeFile->setChecked(true);
            OpenFile(false);
        } else if (!File_Exists(S(edtFile->text()))) {
            Message_Dlg("The template does not contain an import filename and none has been defined.\r\n"
                        "Please set the import filename, then open the template.",
                        mtWarning, {mbOK}, mrOk);
            pcWizard->setCurrentIndex(0);
            edtFile->setFocus();
            return;
        } else if (!fReader) {
            // The template names no file, so the one already entered is used and opened only if
            // that has not happened yet.
            OpenFile(false);
        }
        if (!fReader || !VnTables) return;
        TUnitz units;
        tmpl->GetUnitz(units);
        // The callback rebuilds the block grid from the tables, so it relies on their BlockName
        // being set by then. The old captions are wiped first, so a block the template does not
        // use ends up unmapped on screen.
        VnTables->OpenFromTemplate(*tmpl, *fReader, units, [this](TXMLAdoImportTemplateType&) {
            for (int r = 0; r < grdBlocks->rowCount(); ++r) Set_Cell(grdBlocks, r, 1, "");
            for (int i = 0; i < VnTables->Count(); ++i) {
                TvnTableCustom& t = VnTables->Items(i);
                if (t.BlockName.empty()) continue;
                for (int r = 0; r < grdBlocks->rowCount(); ++r)
                    if (Same_Text(Cell(grdBlocks, r, 0), t.BlockName)) Set_Cell(grdBlocks, r, 1, t.Caption);
                if (t.TableName == "Location" && fReader->FindBlock(t.BlockName) && fReader->MoveNext())
                    frLocHeader->SetGridMap(fReader->Current(), t);
            }
        });
        frUnits->SetProjSystem(units, true);
        edtTemplate->setText(Q(FileName));
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
    }
    UpdatePageState();
}

void TdlgAscImport::SaveTemplate()
{
    if (!fReader || !VnTables) return;
    TSaveDialog dialog;
    dialog.DefaultExt = "xml";
    // The template last opened or saved is proposed again.
    dialog.FileName = edtTemplate->text().isEmpty() ? std::string("ImportTemplate.xml") : S(edtTemplate->text());
    dialog.Filter = "Template files (*.xml)|*.xml|All files (*.*)|*.*";
    dialog.Title = "Select Filename for Template";
    dialog.InitialDir = Project ? Add_Project_Folder("") : std::string();
    dialog.Options = ofOverwritePrompt | ofPathMustExist;
    if (!dialog.Execute()) return;
    try {
        const TUnitz units = frUnits->GetProjSystem();
        // units is captured by reference, so the callback must run before SaveAsTemplate returns.
        VnTables->SaveAsTemplate(dialog.FileName, *fReader, [this, &units](TXMLAdoImportTemplateType& t) {
            // Without the file name OpenTemplate falls back on the file entered in the wizard,
            // which lets one template serve many files.
            if (cbxIncludeFile->isChecked()) t.SetConnectionString(S(edtFile->text()));
            t.SetUnitz(units);
        });
        // Set only after saving worked, so a failed save leaves the earlier name in place.
        edtTemplate->setText(Q(dialog.FileName));
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
    }
}

void TdlgAscImport::ImportClick()
{
    if (!fReader) return;
    // The units chosen in the frame go into the Units table before the question, so they stay
    // there even when the user answers No and the wizard remains open.
    if (TvnTableCustom* units = VnTables ? VnTables->FindTable("Units") : nullptr)
        if (auto* u = dynamic_cast<TvnUnitsTable*>(units)) u->InitializeVnUnits(frUnits->GetProjSystem());
    // No is the default answer, so a stray Enter does not start the import.
    if (Message_Box("Import Data?", "The program will now begin the data import. \r\nDo you wish to continue?",
                    mtConfirmation, {mbYes, mbNo}, mrNo) != mrYes)
        return;
    accept();
}
