/*
 * Runs the export of digitised lines from the options window to the chosen destination. The window
 * does not hand its choices over directly: OK stores them as settings, and the run reads them back
 * once the window is gone; only the file name travels by reference. The lines are parsed into
 * records, converted to plan coordinates for sections if asked, and passed to one destination,
 * while the text destinations work from the original lines. The datasheet and zone table writers
 * fill a grid in place and depend on its count of used rows.
 */
#include "plot2d/ui/Zb2d_Data_Export_Form.h"

#include "commands/Output_Services.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/VNFiles_OS_Shell.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/ui/Zb2d_Data_Destinations.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The window writes and the run reads under this one section, so a key changed on one side must be
// changed on the other.
const char* const Section = "ZB2D_DATA_EXPORT";

// The page owns both widgets through Qt parenting; the returned pointer is for access only and
// must not be deleted.
QLineEdit* Labelled_Edit(QWidget* page, QVBoxLayout* layout, const char* label)
{
    layout->addWidget(new QLabel(QString::fromUtf8(label), page));
    auto* e = new QLineEdit(page);
    layout->addWidget(e);
    return e;
}

}  // namespace

TZb2dDataExportForm::TZb2dDataExportForm(TZbDiagram Kind, QWidget* Parent) : QDialog(Parent), Diagram_Type(Kind)
{
    static const std::array<const char*, 4> kinds{"Generic)", "Map)", "Profile)", "Chart)"};
    // A kind outside the four titles falls back to the generic one instead of indexing past the
    // array.
    const int k = static_cast<int>(Kind);
    setWindowTitle(QString::fromUtf8("Data Export Options (") +
                   QString::fromUtf8(k >= 0 && k < 4 ? kinds[static_cast<size_t>(k)] : kinds[0]));
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* dest = new QGroupBox(QStringLiteral("Export to ..."), this);
    auto* dl = new QVBoxLayout(dest);
    ClipboardRb = new QRadioButton(QStringLiteral("Windows Clipboard"), dest);
    DatasheetRb = new QRadioButton(QStringLiteral("Vantrel Datasheet"), dest);
    TextFileRb = new QRadioButton(QStringLiteral("Text File"), dest);
    ZoneTableRb = new QRadioButton(QStringLiteral("ZerezIviri Zone Table"), dest);
    PolylineTableRb = new QRadioButton(QStringLiteral("Polyline Table"), dest);
    BoreholesRb = new QRadioButton(QStringLiteral("Points To Boreholes"), dest);
    // Changing the choice toggles two buttons, so Update_Controls runs twice per click. It must
    // therefore depend only on the current button states and not on how often it is called.
    for (QRadioButton* b : {ClipboardRb, DatasheetRb, TextFileRb, ZoneTableRb, PolylineTableRb, BoreholesRb}) {
        dl->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this] { Update_Controls(); });
    }
    ZoneTableRb->hide();
    left->addWidget(dest);
    auto* type = new QGroupBox(QStringLiteral("Type of Export"), this);
    auto* tl = new QVBoxLayout(type);
    ConvertCb = new QCheckBox(QStringLiteral("Convert XY Data To XYZ*"), type);
    ConvertNote = new QLabel(QStringLiteral("(*Profiles+sections only.*)"), type);
    AllInfoRb = new QRadioButton(QStringLiteral("All Information"), type);
    NumericRb = new QRadioButton(QStringLiteral("Numeric Data Only"), type);
    for (QWidget* w : std::initializer_list<QWidget*>{ConvertCb, ConvertNote, AllInfoRb, NumericRb}) tl->addWidget(w);
    connect(ConvertCb, &QCheckBox::toggled, this, [this] { Update_Controls(); });
    // One connection serves both type buttons: they exclude each other, so choosing NumericRb also
    // toggles AllInfoRb.
    connect(AllInfoRb, &QRadioButton::toggled, this, [this] { Update_Controls(); });
    left->addWidget(type);
    main->addLayout(left);

    // The order of the addWidget calls fixes the page numbers used in Update_Controls: datasheet
    // 0, text file 1, zone 2, boreholes 3. A page inserted between them shifts the later numbers.
    Pages = new QStackedWidget(this);
    auto* sheet = new QWidget(Pages);
    auto* sl = new QVBoxLayout(sheet);
    sl->addWidget(new QLabel(QStringLiteral("Data will be copied to the current Vantrel datasheet starting at the first "
                                            "empty row."),
                             sheet));
    Pages->addWidget(sheet);
    auto* text = new QWidget(Pages);
    auto* xl = new QVBoxLayout(text);
    FileNameEd = Labelled_Edit(text, xl, "File:");
    OpenEditorCb = new QCheckBox(QStringLiteral("View File In Default Text Editor When Export Is Complete"), text);
    xl->addWidget(OpenEditorCb);
    Pages->addWidget(text);
    auto* zone = new QWidget(Pages);
    auto* zl = new QVBoxLayout(zone);
    ZoneEd = Labelled_Edit(zone, zl, "Zone:");
    Pages->addWidget(zone);
    auto* bh = new QWidget(Pages);
    auto* bl = new QVBoxLayout(bh);
    // The two collar buttons have this box as their parent, which makes them a group of their own,
    // independent of the destination and type buttons.
    auto* collar = new QGroupBox(QStringLiteral("Collar Elevation"), bh);
    auto* cl = new QVBoxLayout(collar);
    FromSurfaceRb = new QRadioButton(QStringLiteral("From Surface"), collar);
    SurfaceGridEd = new QLineEdit(collar);
    FixedElevationRb = new QRadioButton(QStringLiteral("Fixed Elevation"), collar);
    FixedElevationEd = new QLineEdit(collar);
    for (QWidget* w : std::initializer_list<QWidget*>{FromSurfaceRb, SurfaceGridEd, FixedElevationRb, FixedElevationEd})
        cl->addWidget(w);
    bl->addWidget(collar);
    TotalDepthEd = Labelled_Edit(bh, bl, "Total Depth");
    Pages->addWidget(bh);
    auto* right = new QVBoxLayout;
    right->addWidget(Pages);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Saving comes before accept, so the settings are already stored when exec returns to the
    // caller. Cancel goes straight to reject and leaves them as they were.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Save_Settings();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    right->addWidget(buttons);
    main->addLayout(right);

    // Polyline table and borehole exports are offered for maps only. A stored choice of either is
    // not restored for another diagram and falls through to the datasheet.
    const bool map = Kind == zbMap;
    PolylineTableRb->setEnabled(map);
    BoreholesRb->setEnabled(map);
    const int d = Read_Opt_Int(Section, "EXPORT_DESTINATION", 1);
    // From here on setChecked fires Update_Controls at once, which touches Pages and the check
    // boxes, so the stored values may be applied only after all widgets exist.
    if (d == BH_Export && map) BoreholesRb->setChecked(true);
    else if (d == Clipboard_Export) ClipboardRb->setChecked(true);
    else if (d == Text_File_Export) TextFileRb->setChecked(true);
    else if (d == Polyline_Table_Export && map) PolylineTableRb->setChecked(true);
    else DatasheetRb->setChecked(true);
    (Read_Opt_Int(Section, "EXPORT_TYPE", 0) == 0 ? AllInfoRb : NumericRb)->setChecked(true);
    // The stored tick is shown for every diagram, though the box is enabled for sections only. A
    // map export therefore saves the tick unchanged for the next section.
    ConvertCb->setChecked(Read_Opt_Bool(Section, "CONVERT_TO_XYZ", false));
    OpenEditorCb->setChecked(Read_Opt_Bool(Section, "OPEN_EDITOR", false));
    ZoneEd->setText(QString::fromStdString(Read_Opt_String(Section, "ZONE", "Z01")));
    const bool surface = Read_Opt_Bool(Section, "USE_SURFACE", false);
    FromSurfaceRb->setChecked(surface);
    FixedElevationRb->setChecked(!surface);
    SurfaceGridEd->setText(QString::fromStdString(Read_Opt_Filename(Section, "SURFACE_GRID", "")));
    FixedElevationEd->setText(QString::fromStdString(Float_To_Text(Read_Opt_Float(Section, "FIXED_ELEVATION", 0), 6)));
    TotalDepthEd->setText(QString::fromStdString(Float_To_Text(Read_Opt_Float(Section, "TOTAL_DEPTH", 0), 6)));
    // The earlier calls ran while some controls were not yet loaded; this last one brings
    // destination, type and page in line with the final state.
    Update_Controls();
}

// Derives Export_Destination and Export_Type from the buttons and then picks the page for them.
// The fields are results, never inputs: a value assigned to them from outside is lost at the next
// toggle.
void TZb2dDataExportForm::Update_Controls()
{
    if (ClipboardRb->isChecked()) Export_Destination = Clipboard_Export;
    else if (DatasheetRb->isChecked()) Export_Destination = Datasheet_Export;
    else if (TextFileRb->isChecked()) Export_Destination = Text_File_Export;
    else if (PolylineTableRb->isChecked()) Export_Destination = Polyline_Table_Export;
    else if (ZoneTableRb->isChecked()) Export_Destination = HSZT_Export;
    else Export_Destination = BH_Export;
    Export_Type = AllInfoRb->isChecked() ? All_Data : Numeric_Data;
    const bool section = Diagram_Type == zbSection;
    ConvertCb->setEnabled(section);
    ConvertNote->setEnabled(section);
    // The clipboard and the polyline table have no options here, so the whole stack is hidden; the
    // polyline table name is asked later, during the run.
    switch (Export_Destination) {
    case Clipboard_Export:
    case Polyline_Table_Export: Pages->hide(); break;
    case Datasheet_Export: Pages->show(); Pages->setCurrentIndex(0); break;
    case Text_File_Export: Pages->show(); Pages->setCurrentIndex(1); break;
    case HSZT_Export: Pages->show(); Pages->setCurrentIndex(2); break;
    case BH_Export: Pages->show(); Pages->setCurrentIndex(3); break;
    }
}

void TZb2dDataExportForm::Save_Settings()
{
    // Refreshes the two derived fields first, so what is stored matches the buttons even if no
    // toggle came before.
    Update_Controls();
    Write_Opt_Int(nullptr, Section, "EXPORT_DESTINATION", Export_Destination);
    Write_Opt_Int(nullptr, Section, "EXPORT_TYPE", Export_Type);
    Write_Opt_Bool(nullptr, Section, "CONVERT_TO_XYZ", ConvertCb->isChecked());
    Write_Opt_Bool(nullptr, Section, "OPEN_EDITOR", OpenEditorCb->isChecked());
    Write_Opt_String(nullptr, Section, "ZONE", ZoneEd->text().toStdString());
    Write_Opt_Bool(nullptr, Section, "USE_SURFACE", FromSurfaceRb->isChecked());
    Write_Opt_Filename(nullptr, Section, "SURFACE_GRID", SurfaceGridEd->text().toStdString());
    // Text that is not a number is stored as 0, so a blank elevation or depth does not stop the
    // window from closing.
    Write_Opt_Double(nullptr, Section, "FIXED_ELEVATION", Text_To_Float_Def(FixedElevationEd->text().toStdString(), 0));
    Write_Opt_Double(nullptr, Section, "TOTAL_DEPTH", Text_To_Float_Def(TotalDepthEd->text().toStdString(), 0));
}

bool Show_Data_Export_Options(TZbDiagram Diagram_Type, std::string& FileName)
{
    // The window lives on the stack, so the file name has to be copied out before the return
    // destroys its editor. On Cancel FileName keeps the caller's value.
    TZb2dDataExportForm form(Diagram_Type, QApplication::activeWindow());
    form.FileNameEd->setText(QString::fromStdString(FileName));
    if (form.exec() != QDialog::Accepted) return false;
    FileName = form.FileNameEd->text().toStdString();
    return true;
}

// Each destination block ends in its own return, so at most one is run. Cancelling the window or
// the table name question ends the export before anything is parsed or written.
void Run_Zb2D_Data_Export(const std::vector<std::string>& Lines, TZbDiagram Diagram_Type, const TSection_Line& Line)
{
    // The file name is not among the settings, so each run proposes this one again.
    std::string file = "untitled.txt";
    if (!Show_Data_Export_Options(Diagram_Type, file)) return;
    // Read from the settings that OK has just stored, because the window no longer exists here.
    const auto dest = static_cast<TZb2D_Data_Export_Destination>(Read_Opt_Int(Section, "EXPORT_DESTINATION", 1));
    const auto type = static_cast<TZb2D_Data_Export_Type>(Read_Opt_Int(Section, "EXPORT_TYPE", 0));
    // The conversion is for sections only.
    const bool convert = Read_Opt_Bool(Section, "CONVERT_TO_XYZ", false) && Diagram_Type == zbSection;
    const int point_dec = Read_Opt_Int("ZEMBRA_MEASUREMENTS", "POINT_DECIMALS", 2);
    std::string table;
    // Asked before the lines are parsed, so a refusal leaves the database untouched.
    if (dest == Polyline_Table_Export && !Ask_Polyline_Table_Name(table)) return;
    std::vector<TZb2D_Data_Record> records = Parse_Data_Lines(Lines);
    // Changes the records in place, so every record-based destination below receives plan
    // coordinates. The text branch does not use them: it passes the original lines with the
    // convert flag and the section line.
    if (convert) Convert_Records_To_Plan(records, Line);
    if (dest == Clipboard_Export || dest == Text_File_Export) {
        std::string text;
        for (const std::string& l : Export_Text_Lines(Lines, type, convert, Line, point_dec)) text += l + "\n";
        // The text file destination fills the clipboard too, and does so first, so the text is
        // still at hand if writing the file fails.
        if (QClipboard* c = QApplication::clipboard()) c->setText(QString::fromStdString(text));
        if (dest == Text_File_Export) {
            try {
                TMemoryStream ms(text);
                Atomic_Write_Stream(file, &ms, "Zembra data text file");
            } catch (const std::exception&) {
                // The failure is thrown again with the file name in its message, so the caller has
                // to catch it. The throw also skips opening the editor on a file that was not
                // written.
                throw Exception("Unable to write Zembra data text file: " + file);
            }
            if (Read_Opt_Bool(Section, "OPEN_EDITOR", false)) Open_Document(file);
        }
        return;
    }
    if (dest == Datasheet_Export) {
        // The datasheet comes through a callable that may be unset or may answer null; both cases
        // end in the same warning.
        TSuperGrid* grid = Output_Services().Main_Datasheet ? Output_Services().Main_Datasheet() : nullptr;
        if (!grid) {
            Message_Dlg("The datasheet is not available.", mtWarning, {mbOK});
            return;
        }
        TDatasheet_Columns cols;
        // The fallbacks equal the defaults of TDatasheet_Columns, so a project without these
        // settings gets text in column 2 and coordinates from column 3 on.
        cols.Text = Read_Opt_Int(Section, "TEXT_COLUMN", 2);
        cols.X1 = Read_Opt_Int(Section, "X1_COLUMN", 3);
        cols.Y1 = Read_Opt_Int(Section, "Y1_COLUMN", 4);
        cols.Z1 = Read_Opt_Int(Section, "Z1_COLUMN", 5);
        cols.X2 = Read_Opt_Int(Section, "X2_COLUMN", 6);
        cols.Y2 = Read_Opt_Int(Section, "Y2_COLUMN", 7);
        cols.Z2 = Read_Opt_Int(Section, "Z2_COLUMN", 8);
        TDatasheet_Decimals dec;
        // Points use the same decimals setting as the text export, so both destinations round
        // alike.
        dec.Point = point_dec;
        dec.EndPoint = Read_Opt_Int("ZEMBRA_MEASUREMENTS", "ENDPOINT_DECIMALS", 2);
        dec.Polyline = Read_Opt_Int("ZEMBRA_MEASUREMENTS", "POLYLINE_DECIMALS", 2);
        dec.Polygon = Read_Opt_Int("ZEMBRA_MEASUREMENTS", "POLYGON_DECIMALS", 2);
        Export_Records_To_Datasheet(records, *grid, cols, dec, type, convert);
        return;
    }
    if (dest == Polyline_Table_Export) {
        Export_Points_To_Polyline_Table(Polyline_Points(records, Lines), table, dmf ? &dmf->dmConnection : nullptr);
        return;
    }
    if (dest == BH_Export) {
        // Checked here because the borehole export takes the data module by reference and cannot
        // be called without one.
        if (!dmf) {
            Message_Dlg("The borehole database is not open.", mtWarning, {mbOK});
            return;
        }
        TBorehole_Export_Options o;
        o.Use_Surface = Read_Opt_Bool(Section, "USE_SURFACE", false);
        o.Surface_Grid = Read_Opt_Filename(Section, "SURFACE_GRID", "");
        o.Fixed_Elevation = Read_Opt_Float(Section, "FIXED_ELEVATION", 0);
        o.Total_Depth = Read_Opt_Float(Section, "TOTAL_DEPTH", 0);
        Export_Records_To_Boreholes(records, *dmf, o);
        return;
    }
    // The zone table destination is offered nowhere: only a setting names it.
    TSuperGrid* grid = Output_Services().Main_Datasheet ? Output_Services().Main_Datasheet() : nullptr;
    if (!grid) {
        Message_Dlg("The datasheet is not available.", mtWarning, {mbOK});
        return;
    }
    Standby_Show("Searching ...", false);
    const std::vector<std::string> names = Export_Records_To_Zone_Table(records, *grid, Read_Opt_String(Section, "ZONE", "Z01"));
    if (IStandby_Window* w = Standby_Window())
        for (const std::string& n : names) w->Set_Status(n);
    Standby_Close();
}

// Two vertices can share a nearest row. The later one then overwrites the z of the earlier, and
// the row's name appears twice in the answer.
std::vector<std::string> Export_Records_To_Zone_Table(const std::vector<TZb2D_Data_Record>& Records, TSuperGrid& Grid,
                                                      const std::string& Zone)
{
    std::vector<std::string> names;
    int used_cols = 0, used_rows = 0;
    Grid.Get_Used_Cols_Rows(used_cols, used_rows);
    const std::string title = "Top:" + Zone;
    for (const TZb2D_Data_Record& r : Records) {
        if (r.Kind != 3) continue;
        int nearest = -1;
        double best = 0;
        // Starts at 1, so row 0 is never a candidate, and stays below RowCount even if more rows
        // are reported as used.
        for (int row = 1; row <= used_rows && row < Grid.RowCount(); ++row) {
            double x = 0, y = 0;
            // A row counts only if both columns hold numbers, so headings and blank cells are
            // passed over rather than read as 0.
            if (!Try_Text_To_Float(Grid.Cells(3, row), x) || !Try_Text_To_Float(Grid.Cells(4, row), y)) continue;
            // Squared distances order the rows like true ones, so no root is needed. From vertex
            // (0, 0) the row at (3, 4) gives 25 and the one at (1, 1) gives 2, so the second wins.
            const double d = (x - r.X1) * (x - r.X1) + (y - r.Y1) * (y - r.Y1);
            if (nearest < 0 || d < best) {
                nearest = row;
                best = d;
            }
        }
        // Without a single numeric row the vertex is dropped and adds no name.
        if (nearest < 0) continue;
        const std::string z = Float_To_Text(r.Z1, 1);
        // The search goes on after a match, so every column with the title is filled. For zone Z01
        // a "Top:Z01" in column 9 sets columns 9 and 8, while one in column 7 sets only that
        // column and leaves 6 alone.
        for (int col = 7; col < Grid.ColCount(); ++col) {
            if (Grid.Column_Name(col) != title) continue;
            Grid.Set_Cell(col, nearest, z);
            if (col > 7) Grid.Set_Cell(col - 1, nearest, z);
        }
        // The name is added even when no column carried the title, so the answer lists matched
        // rows and does not prove that a cell was written.
        names.push_back(Grid.Cells(2, nearest));
    }
    return names;
}

// Each written record takes one row. With 10 used rows, a polyline heading, two vertices and an
// end mark fill rows 11 to 14 with all information, but only 11 and 12 with numeric data; the
// answer is 11 in both cases. It is also 11 when nothing was written.
int Export_Records_To_Datasheet(const std::vector<TZb2D_Data_Record>& Records, TSuperGrid& Grid,
                                const TDatasheet_Columns& Cols, const TDatasheet_Decimals& Dec,
                                TZb2D_Data_Export_Type Type, bool Convert)
{
    int used_cols = 0, row = 0;
    Grid.Get_Used_Cols_Rows(used_cols, row);
    const int first = ++row;
    const bool all = Type == All_Data;
    // Takes row by reference, so it follows the ++row of the cases below. The grid grows by a
    // block before the first cell past its end is set: with 100 rows the last valid index is 99,
    // so row 100 triggers the growth.
    auto put = [&Grid, &row](int col, const std::string& text) {
        if (row >= Grid.RowCount()) Grid.SetRowCount(row + TSuperGrid::Row_Block);
        Grid.Set_Cell(col, row, text);
    };
    for (const TZb2D_Data_Record& r : Records) {
        switch (r.Kind) {
        case 0:
            if (all) put(Cols.Text, "Point:");
            put(Cols.X1, Float_To_Text(r.X1, Dec.Point));
            put(Cols.Y1, Float_To_Text(r.Y1, Dec.Point));
            // Without conversion the z column is not touched, so no zero appears that could pass
            // for an elevation.
            if (Convert) put(Cols.Z1, Float_To_Text(r.Z1, Dec.Point));
            ++row;
            break;
        case 1:
            if (all) put(Cols.Text, "Line:");
            put(Cols.X1, Float_To_Text(r.X1, Dec.EndPoint));
            put(Cols.Y1, Float_To_Text(r.Y1, Dec.EndPoint));
            put(Cols.X2, Float_To_Text(r.X2, Dec.EndPoint));
            put(Cols.Y2, Float_To_Text(r.Y2, Dec.EndPoint));
            if (Convert) {
                // Elevations use the point decimals for every kind of record, whatever decimals
                // its x and y take.
                put(Cols.Z1, Float_To_Text(r.Z1, Dec.Point));
                put(Cols.Z2, Float_To_Text(r.Z2, Dec.Point));
            }
            ++row;
            break;
        // Polyline and polygon vertices differ only in their decimals. They carry no text of their
        // own; the heading rows around them tell which shape they belong to.
        case 3:
        case 6: {
            const int d = r.Kind == 3 ? Dec.Polyline : Dec.Polygon;
            put(Cols.X1, Float_To_Text(r.X1, d));
            put(Cols.Y1, Float_To_Text(r.Y1, d));
            if (Convert) put(Cols.Z1, Float_To_Text(r.Z1, Dec.Point));
            ++row;
            break;
        }
        default: {
            // Heading and end rows hold text only, so a numeric export skips them without
            // advancing row, and the numbers stay free of gaps.
            if (!all) break;
            static const std::array<const char*, 8> labels{"", "", "Polyline:", "", "Polyline-End:", "Polygon:", "",
                                                           "Polygon-End:"};
            // Kind is the index itself. Kinds 0, 1, 3 and 6 are handled above, which is why their
            // labels are empty; a new kind needs its own entry here.
            put(Cols.Text, labels[static_cast<size_t>(r.Kind)]);
            ++row;
        }
        }
    }
    return first;
}
