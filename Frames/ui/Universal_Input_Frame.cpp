/*
 * Builds and runs a panel where the user picks a data source (datasheet, text file, workbook or
 * borehole data) and the columns to read. The constructor makes the pages and fixed rows; Process
 * then fetches the layout for the current Command, shapes and binds the rows and restores the
 * stored source. Source_Changed is the hub that shows a page and refits the frame. Stored workbook
 * columns are kept beside their boxes, since a list may be too short to show them, and Save writes
 * them back. Process must run before Save, which relies on the arrays it fills.
 */
#include "Frames/ui/Universal_Input_Frame.h"

#include "Frames/ui/Frame_Controls.h"
#include "core/TextHelpers.h"
#include "Frames/ui/Ion_Columns_Frame.h"
#include "commands/Command_Data_Source.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Object names in page index order. They are also the values stored under SOURCE_PAGE, so renaming
// one makes earlier stored choices unreadable.
const char* const Page_Names[] = {"Datasheet_Page", "ASCII_Page", "Excel_Page", "Lithology_Page",
                                  "Stratigraphy_Page", "IData_Page", "PData_Page", "TData_Page"};
// Runs parallel to Page_Names. These are only the starting captions: Set_Up_Source_Choice replaces
// some of them in fCaption, and the combo text is matched against that copy.
const char* const Page_Captions[] = {"Vantrel Datasheet", "ASCII File",    "Excel File",    "Borehole Lithology",
                                     "Borehole Stratigraphy", "Borehole I-Data", "Borehole P-Data",
                                     "Borehole T-Data"};

// Gives a widget the vertical layout that later code relies on when it casts a page's layout to
// QVBoxLayout.
QVBoxLayout* Column(QWidget* w)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(4);
    return l;
}

}  // namespace

TUniversal_Input_Frame::TUniversal_Input_Frame(QWidget* AOwner) : TBase_Frame(AOwner) { Build_Form(); }

std::string TUniversal_Input_Frame::Page_Caption(int Index) const
{
    // Gives the current caption, which some commands change, and an empty string for an index
    // outside the pages.
    return Index >= 0 && Index < Page_Count ? fCaption[static_cast<std::size_t>(Index)] : std::string();
}

// Creates the controls before the command is known, so it makes the common set for all modes;
// Process later hides, relabels or extends it.
void TUniversal_Input_Frame::Build_Form()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(2);
    Header = Named<QWidget>(this, "Header_Panel");
    auto* h = new QHBoxLayout(Header);
    h->setContentsMargins(2, 2, 2, 2);
    Source_Toggle = Named<TButton>(Header, "Source_Toggle", "-");
    Source_Toggle->setToolTip("Show or hide data source options");
    Source_Prompt = Named<QLabel>(Header, "Source_Prompt", "Data Source");
    Source_Combo = Named<TComboBox>(Header, "Source_Combo");
    for (const char* c : Page_Captions) Source_Combo->AddItem(c);
    Outline = Named<QFrame>(this, "Outline");
    Outline->setFrameShape(QFrame::StyledPanel);
    Outline->hide();
    h->addWidget(Source_Toggle);
    h->addWidget(Source_Prompt);
    h->addWidget(Source_Combo, 1);
    main->addWidget(Header);
    Pages = Named<QStackedWidget>(this, "Source_Pages");
    main->addWidget(Pages);
    // Pages enter the stack in index order, so a page index is also its stack index, as
    // Source_Changed assumes.
    for (int i = 0; i < Page_Count; ++i) {
        fCaption[static_cast<std::size_t>(i)] = Page_Captions[i];
        QWidget* p = Named<QWidget>(Pages, Page_Names[i]);
        Column(p);
        Pages->addWidget(p);
        Page[static_cast<std::size_t>(i)] = p;
    }
    // Makes the column group of a page and records it in Column_Group. Add_Row looks the group up
    // there, so the three groups must exist before the row loop at the end.
    auto group = [&](int page, const char* name) {
        TElGroupBox* g = Named_Group(Page[static_cast<std::size_t>(page)], name, "Data Columns");
        Column_Group[static_cast<std::size_t>(page)] = g;
        return g;
    };
    // Datasheet page.
    Page[Datasheet_Page]->layout()->addWidget(group(Datasheet_Page, "Datasheet_Columns"));
    // ASCII page.
    auto* ascii_box = Named_Group(Page[ASCII_Page], "ASCII_File_Group", "ASCII (Text) File");
    ASCII_File = Named_File_Edit(ascii_box, "ASCII_File");
    ASCII_File->SetAllowTyping(true);
    ascii_box->layout()->addWidget(ASCII_File);
    Page[ASCII_Page]->layout()->addWidget(ascii_box);
    Page[ASCII_Page]->layout()->addWidget(group(ASCII_Page, "ASCII_Columns"));
    auto* delim_row = Named<QWidget>(Page[ASCII_Page], "Delimiter_Row");
    auto* dl = new QHBoxLayout(delim_row);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(Named<QLabel>(delim_row, "Delimiter_Label", "Delimiter:"));
    Delimiter_Panel = Named<TPanel>(delim_row, "Delimiter_Panel");
    Delimiter_Panel->setMinimumSize(120, 24);
    dl->addWidget(Delimiter_Panel, 1);
    Page[ASCII_Page]->layout()->addWidget(delim_row);
    // Excel page.
    QLayout* xl = Page[Excel_Page]->layout();
    Excel_Status = Named<QLabel>(Page[Excel_Page], "Excel_Status");
    Excel_Note = Named<QLabel>(Page[Excel_Page], "Excel_Note", "XYZ uses the project output coordinates and units.");
    auto* book = Named_Group(Page[Excel_Page], "Excel_Workbook_Group", "Excel Workbook");
    Excel_File = Named_File_Edit(book, "Excel_File");
    Excel_File->SetAllowTyping(true);
    book->layout()->addWidget(Excel_File);
    auto* opts = Named<QWidget>(Page[Excel_Page], "Excel_Options");
    auto* ol = new QHBoxLayout(opts);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(Named<QLabel>(opts, "Worksheet_Label", "Worksheet"));
    Excel_Worksheet = Named_Spin(opts, "Excel_Worksheet", 1, 65535);
    Excel_Worksheet->SetValue(1);
    ol->addWidget(Excel_Worksheet);
    Excel_Headings = Named<TCheckBox>(opts, "Excel_Headings", "First row contains column titles");
    ol->addWidget(Excel_Headings, 1);
    Read_Columns_Button = Named<TButton>(Page[Excel_Page], "Read_Columns", "Read Columns");
    xl->addWidget(Excel_Status);
    xl->addWidget(book);
    xl->addWidget(opts);
    xl->addWidget(Read_Columns_Button);
    xl->addWidget(group(Excel_Page, "Excel_Columns"));
    xl->addWidget(Excel_Note);
    // Borehole pages.
    const char* labels[] = {"Uses lithology from enabled boreholes.", "Uses stratigraphy from enabled boreholes.",
                            "I-Data track", "P-Data track", "T-Data track"};
    // The labels follow the page order from Lithology_Page on: that page takes labels[0] and the
    // I-Data page labels[2].
    for (int i = Lithology_Page; i < Page_Count; ++i) {
        QWidget* p = Page[static_cast<std::size_t>(i)];
        QLabel* l = Named<QLabel>(p, (std::string(Page_Names[i]) + "_Label").c_str(), labels[i - Lithology_Page]);
        Borehole_Label[static_cast<std::size_t>(i)] = l;
        p->layout()->addWidget(l);
    }
    IData_Track = Named<TElComboBox>(Page[IData_Page], "IData_Track");
    PData_Track = Named<TElComboBox>(Page[PData_Page], "PData_Track");
    TData_Track = Named<TElComboBox>(Page[TData_Page], "TData_Track");
    Page[IData_Page]->layout()->addWidget(IData_Track);
    Page[PData_Page]->layout()->addWidget(PData_Track);
    Page[TData_Page]->layout()->addWidget(TData_Track);
    // The stretch is the last item of each page. Arrange_Hydrochem counts on that when it inserts
    // at count() - 1.
    for (QWidget* p : Page) static_cast<QVBoxLayout*>(p->layout())->addStretch(1);
    // Sampling panel.
    Sampling_Panel = Named<QWidget>(this, "Sampling_Panel");
    auto* sl = new QHBoxLayout(Sampling_Panel);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(Named<QLabel>(Sampling_Panel, "Sampling_Label", "Sampling Interval:"));
    Sampling_Spin = Named_Spin(Sampling_Panel, "Sampling_Spin", 1, 9999);
    Sampling_Spin->SetValue(1);
    sl->addWidget(Sampling_Spin);
    sl->addWidget(Named<QLabel>(Sampling_Panel, "Sampling_Hint", "(Set to value > 1 to decimate input data.)"), 1);
    Sampling_Panel->hide();
    main->addWidget(Sampling_Panel);
    main->addStretch(1);
    // The four fixed rows of each page.
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < 4; ++r) {
            const bool excel = p == Excel_Page;
            const char* caps[] = {"X (Easting):", "Y (Northing):", "Z (Elevation):", "G (Dependent Variable):"};
            const char* xcaps[] = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "G (Value)"};
            // A text file's columns are chosen by number, so that page gets spin edits; the other
            // two get lists.
            Rows[static_cast<std::size_t>(p)].push_back(Add_Row(p, excel ? xcaps[r] : caps[r], p == ASCII_Page));
        }
    // Qt emits activated for a user's choice, not when code sets the index. Process therefore
    // calls Source_Changed itself after selecting the stored source.
    connect(Source_Combo, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { Source_Changed(Source_Combo); });
    connect(Source_Toggle, &QPushButton::clicked, this, [this] { Source_Toggle_Click(); });
    connect(Read_Columns_Button, &QPushButton::clicked, this, [this] { Read_Excel_Columns(); });
    connect(Excel_Headings, &QCheckBox::clicked, this, [this] { Excel_Source_Changed(Excel_Headings); });
}

// Makes one labelled row in a page's column group. The caller must append the result to Rows,
// because the number in the object names is the current length of that list: with four rows
// present, the next one on the text page is ASCII_Page_Row4. Without the append, two rows would
// share a name.
TUniversal_Input_Frame::TRow TUniversal_Input_Frame::Add_Row(int Page_Index, const std::string& Caption, bool Spin)
{
    TElGroupBox* g = Column_Group[static_cast<std::size_t>(Page_Index)];
    const int n = static_cast<int>(Rows[static_cast<std::size_t>(Page_Index)].size());
    TRow row;
    const std::string base = std::string(Page_Names[Page_Index]) + "_Row" + std::to_string(n);
    row.Panel = Named<TPanel>(g, base.c_str());
    auto* l = new QHBoxLayout(row.Panel);
    l->setContentsMargins(0, 0, 0, 0);
    row.Label = Named<QLabel>(row.Panel, (base + "_Label").c_str(), Caption.c_str());
    row.Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (Spin) {
        row.Control = Named_Spin(row.Panel, (base + "_Spin").c_str(), 1, 999);
    } else {
        auto* c = Named<TComboBox>(row.Panel, (base + "_Combo").c_str());
        c->SetDropDownCount(20);
        row.Control = c;
    }
    l->addWidget(row.Label);
    l->addWidget(row.Control, 1);
    g->layout()->addWidget(row.Panel);
    return row;
}

void TUniversal_Input_Frame::Hide_Row(int Page_Index, int Row)
{
    Rows[static_cast<std::size_t>(Page_Index)][static_cast<std::size_t>(Row)].Panel->hide();
}

// Applies the layout to the four fixed rows of the three file pages. It hides rows but never shows
// one again, so a second layout could not bring back what the first one hid.
void TUniversal_Input_Frame::Shape_Rows()
{
    for (int r = 0; r < 4; ++r) {
        const TInput_Row& def = Layout.Rows[static_cast<std::size_t>(r)];
        for (int p = 0; p < 3; ++p) {
            TRow& row = Rows[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)];
            // The datasheet page has a visibility test of its own; the text and workbook pages
            // both follow Visible.
            const bool shown = p == Datasheet_Page ? def.Shown_On_Sheet() : def.Visible;
            if (!shown) row.Panel->hide();
            const std::string& caption = p == Excel_Page ? def.Excel_Caption : def.Caption;
            row.Label->setText(QString::fromStdString(p == Excel_Page ? caption : caption + ":"));
        }
    }
    Excel_Note->setText(QString::fromStdString(Layout.Excel_Note));
    if (!Layout.Excel_Note_Visible) Excel_Note->hide();
}

// Needs Command, Parameter_1 and MM to be set. The order counts: the layout drives all that
// follows, rows are shaped before they are bound, and the source is restored last, when captions
// and lists are final.
void TUniversal_Input_Frame::Process()
{
    Layout = Universal_Input_Layout(Command, Parameter_1);
    Input_Mode = Layout.Kind;
    XY_Only = Layout.XY_Only;
    XYZ_Only = Layout.XYZ_Only;
    Shape_Rows();
    if (Frame_Name_Panel) Frame_Name_Panel->hide();
    MM->InFile(Parameter_1, "ASCII_FILE", ASCII_File, "Text Files (*.txt)|*.txt", "ASCII File");
    // With hydrochem the text columns come from the twin boxes made in Set_Up_Hydrochem, so the
    // fixed spins stay unbound.
    if (!Layout.Hydrochem) {
        const char* keys[] = {"ASCII_X_COLUMN", "ASCII_Y_COLUMN", "ASCII_Z_COLUMN", "ASCII_G_COLUMN"};
        for (int r = 0; r < 4; ++r) {
            // Row 2 is Z and row 3 is G. With XY_Only alone, rows 0, 1 and 3 are bound; with
            // XYZ_Only alone, rows 0 to 2.
            if (r == 2 && XY_Only) continue;
            if (r == 3 && XYZ_Only) continue;
            MM->IntSpin(Parameter_1, keys[r], static_cast<TElSpinEdit*>(Rows[ASCII_Page][static_cast<std::size_t>(r)].Control),
                        1, 999, 1);
        }
    }
    MM->Delimiter(Parameter_1, "ASCII_DELIMITER", Delimiter_Panel);
    // The same test as the one for showing Sampling_Panel in Source_Changed. Keep the two alike,
    // or the user would see a spin that is bound to nothing.
    if (Command == 846 || Input_Mode == uimASCII_XYZG)
        MM->IntSpin(Parameter_1, "DECIMATION_INTERVAL", Sampling_Spin, 1, 9999, 1);
    // The hidden toggle also serves as a flag: Source_Changed reads it to decide whether to store
    // SOURCE_PAGE and draw the outline.
    if (Input_Mode != uimBoreholeAndXYZG) {
        Source_Toggle->hide();
        Source_Prompt->hide();
    }
    // With text input only, the hidden combo still gets its single entry, because Source_Changed
    // finds the page by the combo text. The sheet and workbook controls are left unbound, and Save
    // returns early for this mode to match.
    if (Input_Mode == uimASCII_XYZG) {
        Header->hide();
        Source_Combo->SetItems({fCaption[ASCII_Page]});
        Source_Combo->SetItemIndex(0);
        Source_Changed(nullptr);
        return;
    }
    // Must come before Bind_Excel, which sizes its arrays from the extra workbook boxes added
    // here.
    Bind_Rows();
    Build_Sheet_Outputs();
    Bind_Excel();
    Set_Up_Source_Choice();
    Source_Changed(nullptr);
}

// Binds the fixed datasheet rows, then adds the layout's extra columns. An extra gets a row only
// on pages for which it has a key, so one with just a text file key appears on the text page
// alone.
void TUniversal_Input_Frame::Bind_Rows()
{
    for (int r = 0; r < 4; ++r) {
        const TInput_Row& def = Layout.Rows[static_cast<std::size_t>(r)];
        if (def.Key.empty() || !def.Shown_On_Sheet()) continue;
        MM->Column(def.Section, def.Key, static_cast<TComboBox*>(Rows[Datasheet_Page][static_cast<std::size_t>(r)].Control),
                   SuperGrid);
    }
    for (const TInput_Extra& x : Layout.Extras) {
        if (!x.Sheet_Key.empty()) {
            TRow row = Add_Row(Datasheet_Page, x.Title + ":", false);
            Rows[Datasheet_Page].push_back(row);
            MM->Column(x.Sheet_Section, x.Sheet_Key, static_cast<TComboBox*>(row.Control), SuperGrid);
        }
        if (!x.ASCII_Key.empty()) {
            TRow row = Add_Row(ASCII_Page, x.Title + ":", true);
            Rows[ASCII_Page].push_back(row);
            Read_Opt_Int(Parameter_1, x.ASCII_Key, x.ASCII_Default);
            MM->IntSpin(Parameter_1, x.ASCII_Key, static_cast<TElSpinEdit*>(row.Control), 1, x.Excel_Spin ? 16384 : 999, 1);
        }
        if (!x.Excel_Key.empty()) {
            TRow row = Add_Row(Excel_Page, x.Title, x.Excel_Spin);
            Rows[Excel_Page].push_back(row);
            if (x.Excel_Spin) {
                Read_Opt_Int(Parameter_1, x.Excel_Key, x.Excel_Default);
                MM->IntSpin(Parameter_1, x.Excel_Key, static_cast<TElSpinEdit*>(row.Control), 1, 16384, 1);
            } else {
                // These lists are not bound through MM. Box and key go into two parallel vectors,
                // index for index, and Bind_Excel and Save do the loading and storing.
                Line_Excel_Columns.push_back(static_cast<TComboBox*>(row.Control));
                Line_Excel_Keys.push_back(x.Excel_Key);
            }
        }
    }
}

// Lists the workbook boxes in use in a fixed order: X, Y, Z, G, then the extras, leaving out what
// the mode does not need. The positions index fExcel_Stored and fExcel_Touched, so the order must
// stay the same for the life of the frame. With XYZ_Only and one extra the result is X, Y, Z,
// extra, and the extra has index 3. In uimValue mode only X is returned, and with hydrochem only
// the twins.
std::vector<TComboBox*> TUniversal_Input_Frame::Excel_Column_Boxes() const
{
    if (Hydrochem_Columns) return Line_Excel_Columns;
    std::vector<TComboBox*> boxes;
    auto fixed = [&](int r) { return static_cast<TComboBox*>(Rows[Excel_Page][static_cast<std::size_t>(r)].Control); };
    boxes.push_back(fixed(0));
    if (Input_Mode == uimValue) return boxes;
    boxes.push_back(fixed(1));
    if (!XY_Only) boxes.push_back(fixed(2));
    if (!XYZ_Only) boxes.push_back(fixed(3));
    boxes.insert(boxes.end(), Line_Excel_Columns.begin(), Line_Excel_Columns.end());
    return boxes;
}

void TUniversal_Input_Frame::Select_Excel(TComboBox* Box, int Stored)
{
    // Stored columns count from 1 and list items from 0, so 3 selects item 2. Zero, or a number
    // beyond the list, selects nothing.
    Box->SetItemIndex(Stored >= 1 && Stored <= Box->Count() ? Stored - 1 : -1);
}

void TUniversal_Input_Frame::Bind_Excel()
{
    MM->InFile(Parameter_1, "EXCEL_FILE", Excel_File, "Excel Files (*.xls,*.xlsx,*.xlsm)|*.xls;*.xlsx;*.xlsm;",
               "Excel File");
    // A changed workbook or sheet drops the titles read from the old one.
    Excel_File->OnChange = [this, previous = Excel_File->OnChange](TVNFileEdit* Edit) {
        // Wraps the handler found after the binding above and runs it first; plain assignment
        // would drop it.
        if (previous) previous(Edit);
        Excel_Source_Changed(Edit);
    };
    MM->IntSpin(Parameter_1, "EXCEL_WORKSHEET", Excel_Worksheet, 1, 65535, 1);
    Excel_Worksheet->OnChange = [this, previous = Excel_Worksheet->OnChange](QWidget* Sender) {
        if (previous) previous(Sender);
        Excel_Source_Changed(Sender);
    };
    MM->Checkbox(Parameter_1, "EXCEL_HEADINGS", Excel_Headings);
    if (Command == 678) {
        Excel_Headings->setText("First row contains sieve headings, e.g. #4 (4.75)");
        Excel_Headings->setMinimumWidth(355);
        Sieve_Label = Named<QLabel>(Page[ASCII_Page], "Sieve_Label", "First row must contain sieve headings, e.g. #4 (4.75)");
        // The text page holds the file group, the column group, the delimiter row and the stretch,
        // so index 3 puts the label below the delimiter row and above the stretch.
        static_cast<QVBoxLayout*>(Page[ASCII_Page]->layout())->insertWidget(3, Sieve_Label);
    }
    // Stands before the hydrochem exit so that the output lists are built in that case too.
    Build_Excel_Outputs();
    if (Layout.Hydrochem) {
        Set_Up_Hydrochem();
        return;
    }
    // The frame loads and saves these boxes itself, whichever page is active.
    const std::vector<TComboBox*> boxes = Excel_Column_Boxes();
    const char* keys[] = {"EXCEL_X_COLUMN", "EXCEL_Y_COLUMN", "EXCEL_Z_COLUMN", "EXCEL_G_COLUMN"};
    // Keeps all four fixed boxes, even those the command does not use. Save can then address X, Y,
    // Z and G as 0 to 3, whatever Excel_Column_Boxes leaves out.
    for (int r = 0; r < 4; ++r) {
        auto* box = static_cast<TComboBox*>(Rows[Excel_Page][static_cast<std::size_t>(r)].Control);
        fExcel_Fixed.push_back(box);
    }
    fExcel_Stored.assign(boxes.size(), 0);
    fExcel_Touched.assign(boxes.size(), false);
    std::size_t b = 0;
    for (int r = 0; r < 4 && b < boxes.size(); ++r) {
        // Walks the four rows and the possibly shorter box list together; b moves on only when its
        // box belongs to row r. With boxes X, Y, G, nothing matches at r = 2, and at r = 3 the G
        // box takes slot 2 with 4 as its default column.
        if (boxes[b] != fExcel_Fixed[static_cast<std::size_t>(r)]) continue;
        fExcel_Stored[b++] = Read_Opt_Int(Parameter_1, keys[r], r + 1);
    }
    const bool offset_four = Command == 539 || Command == 189;
    // Goes on from the slot after the last fixed box, so the extras land where Excel_Column_Boxes
    // puts them.
    for (std::size_t i = 0; i < Line_Excel_Keys.size(); ++i, ++b) {
        int def = static_cast<int>(i) + (offset_four ? 4 : 5);
        // The extra's own default replaces the number worked out from its position.
        for (const TInput_Extra& x : Layout.Extras)
            if (x.Excel_Key == Line_Excel_Keys[i]) def = x.Excel_Default;
        fExcel_Stored[b] = Read_Opt_Int(Parameter_1, Line_Excel_Keys[i], def);
    }
    // The lists are reset before anything is selected, because Select_Excel refuses a number above
    // the box's Count().
    Reset_Excel_Column_Lists();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Select_Excel(boxes[i], fExcel_Stored[i]);
        // Marks a choice made by the user. From then on an empty box is saved as 0 and no longer
        // as the stored column.
        connect(boxes[i], QOverload<int>::of(&QComboBox::activated), this, [this, i](int) { fExcel_Touched[i] = true; });
    }
}

// Refills each workbook box in use, from the grid if there is one and otherwise with
// Default_Excel_Columns plain letters. Selections are carried over by position, not by text, so a
// box on item 2 stays on the third column even when its title differs.
void TUniversal_Input_Frame::Fill_Excel_Column_Lists(const TSuperGrid* Grid, bool Titles)
{
    std::vector<std::string> items;
    if (Grid) {
        // Grid column 2 holds workbook column 1, hence c - 1 for the letters. A grid with
        // ColCount() 6 gives four items.
        for (int c = 2; c < Grid->ColCount(); ++c) {
            std::string item = Excel_Column_Letters(c - 1);
            const std::string title = Trim(Grid->Column_Name(c));
            if (Titles && !title.empty()) item += " - " + title;
            items.push_back(item);
        }
    } else {
        for (int c = 1; c <= Default_Excel_Columns; ++c) items.push_back(Excel_Column_Letters(c));
    }
    const std::vector<TComboBox*> boxes = Excel_Column_Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        TComboBox* box = boxes[i];
        // Read before SetItems replaces the list. If the position no longer exists, an untouched
        // box falls back to its stored column and a touched one is cleared. An untouched box with
        // 30 stored shows nothing in a list of 26, but gets item 29 once a sheet with 40 columns
        // is read.
        const int index = box->ItemIndex();
        box->SetItems(items);
        if (index >= 0 && index < box->Count())
            box->SetItemIndex(index);
        else if (i < fExcel_Touched.size() && !fExcel_Touched[i])
            Select_Excel(box, fExcel_Stored[i]);
        else
            box->SetItemIndex(-1);
    }
}

// Reads the chosen worksheet into a temporary grid and refills the lists from it. If the read
// fails or the sheet is too narrow, the lists are reset and the status line gives the reason, so
// titles from an earlier read do not linger.
void TUniversal_Input_Frame::Read_Excel_Columns()
{
    const std::string file = Excel_File->Filename();
    const bool titles = Excel_Headings->isChecked();
    const int sheet = Excel_Worksheet->Value();
    const std::vector<TComboBox*> boxes = Excel_Column_Boxes();
    std::unique_ptr<TSuperGrid> grid;
    if (file.empty() || !Read_Excel_Worksheet(file, sheet, titles, grid) || !grid) {
        Reset_Excel_Column_Lists();
        Excel_Status->setText("Could not read worksheet. See Execution History.");
        return;
    }
    // The first two grid columns are not workbook columns: ColCount() 7 means 5 columns read. The
    // max keeps a narrower grid from giving a negative count.
    const int d = std::max(0, grid->ColCount() - 2);
    // Asks for at least as many columns as there are boxes in use. Hydrochem is exempt, so a sheet
    // with fewer columns than twins is still accepted.
    if (!Hydrochem_Columns && d < static_cast<int>(boxes.size())) {
        Reset_Excel_Column_Lists();
        Excel_Status->setText(QString::fromStdString("Worksheet " + std::to_string(sheet) + " has fewer than " +
                                                     std::to_string(boxes.size()) +
                                                     " columns. Check the worksheet number."));
        return;
    }
    Fill_Excel_Column_Lists(grid.get(), titles);
    // Runs after the refill because it selects by position in the new lists.
    if (titles && !Hydrochem_Columns) Guess_Excel_Columns(*grid);
    Excel_Status->setText(QString::fromStdString(std::to_string(d) + " columns read"));
}

// Tries to set the first four boxes from the column titles. A box is left alone while its current
// column has a title or any data below it. Otherwise a title must equal one of the two names,
// ignoring case, in exactly one column: a sheet with both an X and an Easting column gives two
// matches, and the X box stays as it was.
void TUniversal_Input_Frame::Guess_Excel_Columns(const TSuperGrid& Grid)
{
    const std::vector<TComboBox*> boxes = Excel_Column_Boxes();
    // G has no second name. Repeating it does no harm, since a column is counted once even if both
    // names match.
    const char* names[4][2] = {{"X", "Easting"}, {"Y", "Northing"}, {"Z", "Elevation"}, {"G", "G"}};
    // Row 0 is not searched for data, even when the grid reports no fixed rows.
    const int first_data_row = std::max(1, Grid.FixedRows());
    for (std::size_t s = 0; s < 4 && s < boxes.size(); ++s) {
        TComboBox* box = boxes[s];
        const int chosen = box->ItemIndex();
        if (chosen >= 0) {
            // List item 0 is grid column 2, the reverse of the c - 2 used for a match.
            const int c = chosen + 2;
            bool filled = !Trim(Grid.Column_Name(c)).empty();
            for (int r = first_data_row; !filled && r < Grid.RowCount(); ++r) filled = !Trim(Grid.Cells(c, r)).empty();
            if (filled) continue;
        }
        int match = -1, matches = 0;
        for (int c = 2; c < Grid.ColCount(); ++c) {
            const std::string t = Upper_Case(Trim(Grid.Column_Name(c)));
            if (t == Upper_Case(names[s][0]) || t == Upper_Case(names[s][1])) {
                match = c - 2;
                ++matches;
            }
        }
        if (matches == 1) {
            box->SetItemIndex(match);
            // Treats the guess like a user's choice: if a later sheet is too narrow for it, the
            // box is cleared and does not return to the stored column.
            if (s < fExcel_Touched.size()) fExcel_Touched[s] = true;
        }
    }
}

// An empty status line means no read since the last reset, so there are no titles to drop and the
// lists are left alone. Otherwise the message, even one about a failed read, goes together with
// the lists it described.
void TUniversal_Input_Frame::Excel_Source_Changed(QObject*)
{
    if (Excel_Status->text().isEmpty()) return;
    Excel_Status->clear();
    Reset_Excel_Column_Lists();
}

// Fills the source combo for the command and selects the stored source. Source_Changed finds pages
// by comparing the combo text with fCaption, so a caption must be changed before it is added to
// the items.
void TUniversal_Input_Frame::Set_Up_Source_Choice()
{
    if (Input_Mode == uimBoreholeAndXYZG) {
        MM->IData(Parameter_1, "IDATA_TRACK", IData_Track);
        MM->PData(Parameter_1, "PDATA_TRACK", PData_Track);
        MM->TData(Parameter_1, "TDATA_TRACK", TData_Track);
        // The combo keeps the full list from Build_Form here. The source is stored as a page name,
        // not a number, and an empty or unknown name leaves item 0 selected.
        Source_Combo->SetItemIndex(0);
        const std::string stored = Read_Opt_String(Parameter_1, "SOURCE_PAGE", "");
        for (int i = 0; i < Page_Count; ++i)
            if (stored == Page_Names[i]) {
                const int item = Source_Combo->IndexOf(fCaption[static_cast<std::size_t>(i)]);
                if (item >= 0) Source_Combo->SetItemIndex(item);
            }
        return;
    }
    std::vector<std::string> items = {fCaption[Datasheet_Page], fCaption[ASCII_Page], fCaption[Excel_Page]};
    auto set_labels = [&](int page, const std::string& text) {
        Borehole_Label[static_cast<std::size_t>(page)]->setText(QString::fromStdString(text));
    };
    if (Command == 1082) {
        MM->IData(Parameter_1, "I_TRACK", IData_Track);
        MM->PData(Parameter_1, "P_TRACK", PData_Track);
        MM->TData(Parameter_1, "T_TRACK", TData_Track);
        items.insert(items.end(), {fCaption[IData_Page], fCaption[PData_Page], fCaption[TData_Page]});
    } else if (Command == 885) {
        fCaption[Lithology_Page] = "Enabled Boreholes";
        set_labels(Lithology_Page, "Uses locations from enabled boreholes.");
        items.push_back(fCaption[Lithology_Page]);
    } else if (Command == 1081) {
        fCaption[Lithology_Page] = "Borehole Collars";
        set_labels(Lithology_Page, "Uses collar elevations from enabled boreholes.");
        fCaption[PData_Page] = "Borehole Aquifers";
        set_labels(PData_Page, "Aquifer");
        auto* l = static_cast<QVBoxLayout*>(Page[Stratigraphy_Page]->layout());
        // The page holds a label and the stretch at this point, so indexes 1 and 2 put the caption
        // and its list between them.
        l->insertWidget(1, Named<QLabel>(Page[Stratigraphy_Page], "Strat_Unit_Label", "Stratigraphic Unit"));
        Grid_Strat_Unit = Named<TElComboBox>(Page[Stratigraphy_Page], "Grid_Strat_Unit");
        l->insertWidget(2, Grid_Strat_Unit);
        MM->LayerTrack(Parameter_1, "STRAT_UNIT", Grid_Strat_Unit, Strat_Track_Type());
        // Has to follow LayerTrack directly, before Aquifer binds another control. Receive_Alert
        // uses this item to change the track type.
        fStrat_Item = MM->LastItem();
        // This command reuses the P-Data page and its list for aquifers, so PData_Page means
        // aquifers in Save as well.
        MM->Aquifer(Parameter_1, "AQUIFER_UNIT", PData_Track);
        items.insert(items.end(), {fCaption[Lithology_Page], fCaption[Stratigraphy_Page], fCaption[PData_Page]});
    }
    Source_Combo->SetItems(items);
    const std::string& sec = Layout.Source_Section;
    int item = 0;
    const bool tracks = Command == 1081 || Command == 1082;
    // Track commands use two keys, FILE_SOURCE for the file pages and DATA_SOURCE for the borehole
    // pages. The other commands keep the file source itself in DATA_SOURCE.
    const int file_source = Read_Opt_Int(sec, tracks ? "FILE_SOURCE" : "DATA_SOURCE", 0);
    if (tracks && file_source == 0) {
        const int d = Read_Opt_Int(sec, "DATA_SOURCE", 0);
        // The borehole entries follow the three file entries, so 1 to 3 become items 3 to 5. A
        // stored 2 gives item 4: P-Data for command 1082, stratigraphy for 1081. Any other number
        // falls back to the datasheet.
        item = d >= 1 && d <= 3 ? d + 2 : 0;
    } else if (Command == 885 && !Read_Opt_Bool(sec, "USE_DATASHEET", false)) {
        // With nothing stored USE_DATASHEET reads as false, so the enabled boreholes are the
        // default for this command.
        item = 3;
    } else {
        item = file_source == 1 || file_source == 2 ? file_source : 0;
    }
    Source_Combo->SetItemIndex(item);
}

// Makes the page of the current combo entry active, lays out its rows, opens the options and
// refits the frame. Process and the toggle pass null as Sender; the combo passes itself, and only
// then may the choice be stored. It can be called again at any time, as it derives everything from
// the current state.
void TUniversal_Input_Frame::Source_Changed(QObject* Sender)
{
    if (Source_Combo->ItemIndex() < 0) return;
    const std::string text = Source_Combo->Text();
    int page = -1;
    // A combo item number is not a page index, since most commands list fewer pages: for command
    // 1082 item 3 is the I-Data page, which is page 5.
    for (int i = 0; i < Page_Count && page < 0; ++i)
        if (fCaption[static_cast<std::size_t>(i)] == text) page = i;
    if (page < 0) return;
    fActive = page;
    Pages->setCurrentIndex(page);
    // Moves the ion columns onto this page before the height is measured at the end.
    if (Hydrochem_Columns) Arrange_Hydrochem(page);
    if (page <= Excel_Page) {
        TElGroupBox* g = Column_Group[static_cast<std::size_t>(page)];
        std::vector<TRow>& rows = Rows[static_cast<std::size_t>(page)];
        if (Input_Mode == uimValue) {
            g->setTitle("Data Column");
            // A single value needs only the first row; the others, extras included, are hidden.
            for (std::size_t r = 1; r < rows.size(); ++r) rows[r].Panel->hide();
        }
        int width = 0;
        // The first pass strips a trailing colon and finds the widest label, the second gives all
        // shown labels that width so the controls line up; 80 pixels become 84. The test is
        // isHidden because isVisible is false for every row until the frame itself is on screen.
        for (TRow& r : rows) {
            if (r.Panel->isHidden()) continue;
            QString t = r.Label->text();
            if (t.endsWith(':')) t.chop(1);
            r.Label->setText(t);
            width = std::max(width, QFontMetrics(r.Label->font()).horizontalAdvance(t));
        }
        for (TRow& r : rows)
            if (!r.Panel->isHidden()) r.Label->setFixedWidth(width + 4);
    }
    // Only a choice made in the combo is written at once. Restoring the source in Process or
    // reopening the options leaves the setting as it was.
    if (Sender == Source_Combo && !Source_Toggle->isHidden())
        Write_Opt_String(nullptr, Parameter_1, "SOURCE_PAGE", Page_Names[page]);
    if (On_Activity) On_Activity(this);
    const bool toggle = !Source_Toggle->isHidden();
    Pages->show();
    Source_Toggle->setText("-");
    QFont f = Source_Prompt->font();
    f.setBold(true);
    Source_Prompt->setFont(f);
    Outline->setVisible(toggle);
    Sampling_Panel->setVisible(Input_Mode == uimASCII_XYZG || Command == 846);
    // Comes last because the page's height depends on the rows and labels changed above.
    Fit_Height();
}

// Adds the output column lists to the datasheet page. A residual command ignores Sheet_Outputs and
// gets its own rows: the predicted value, if it has a key, and then the residual.
void TUniversal_Input_Frame::Build_Sheet_Outputs()
{
    // Sets the titles of all three column groups, so it must come before the return for layouts
    // without outputs.
    for (std::size_t p = 0; p < 3; ++p) Column_Group[p]->setTitle(QString::fromStdString(Layout.Column_Group_Title));
    std::vector<TInput_Output> rows = Layout.Sheet_Outputs;
    if (Layout.Residuals) {
        rows.clear();
        if (!Layout.Predicted_Key.empty()) rows.push_back({"Predicted Value", Layout.Predicted_Key});
        rows.push_back({"Residual", "RESIDUALS_COLUMN"});
    }
    if (rows.empty()) return;
    Sheet_Output_Group = Named<TElGroupBox>(Page[Datasheet_Page], "Sheet_Output_Group");
    Sheet_Output_Group->setTitle("Output Columns");
    auto* g = new QGridLayout(Sheet_Output_Group);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* combo = Named<TComboBox>(Sheet_Output_Group, ("Sheet_Output_" + std::to_string(i)).c_str());
        g->addWidget(new QLabel(QString::fromStdString(rows[i].Title + ":"), Sheet_Output_Group), static_cast<int>(i), 0);
        g->addWidget(combo, static_cast<int>(i), 1);
        MM->Column(Parameter_1, rows[i].Key, combo, SuperGrid);
        Sheet_Output_Columns.push_back(combo);
    }
    if (Layout.Residuals) {
        // Relies on the order in which the rows were added: predicted is first and residual last.
        // Without a predicted key the only list is the residual one.
        if (!Layout.Predicted_Key.empty()) Predicted_Output = Sheet_Output_Columns.front();
        Residual_Output = Sheet_Output_Columns.back();
    }
    auto* l = static_cast<QVBoxLayout*>(Page[Datasheet_Page]->layout());
    l->insertWidget(l->indexOf(Column_Group[Datasheet_Page]) + 1, Sheet_Output_Group);
}

// Builds the output lists of the workbook page. Item 0 is Append and item n is workbook column n,
// so the list index is itself the stored number and Save writes it without a shift, unlike the
// input boxes, which add 1.
void TUniversal_Input_Frame::Build_Excel_Outputs()
{
    if (Layout.Residuals) {
        std::vector<std::string> items = {"Append"};
        for (int c = 1; c <= 16384; ++c) items.push_back(Excel_Column_Letters(c));
        Excel_Output_Group = Named<TElGroupBox>(Page[Excel_Page], "Excel_Output_Group");
        Excel_Output_Group->setTitle("Output Columns");
        auto* g = new QGridLayout(Excel_Output_Group);
        int row = 0;
        auto add = [&](const char* title, const char* key) {
            auto* combo = Named<TComboBox>(Excel_Output_Group, key);
            combo->SetDropDownCount(12);
            combo->SetItems(items);
            // A stored number out of range moves to the nearest end: -1 becomes Append and 20000
            // becomes column 16384.
            combo->SetItemIndex(std::clamp(Read_Opt_Int(Parameter_1, key, 0), 0, 16384));
            g->addWidget(new QLabel(title, Excel_Output_Group), row, 0);
            g->addWidget(combo, row++, 1);
            return combo;
        };
        if (!Layout.Predicted_Key.empty()) Excel_Predicted_Output = add("Predicted Value:", "EXCEL_PREDICTED_COLUMN");
        Excel_Residual_Output = add("Residual:", "EXCEL_RESIDUAL_COLUMN");
        auto* l = static_cast<QVBoxLayout*>(Page[Excel_Page]->layout());
        // Goes in front of the note, so the note stays below the outputs.
        l->insertWidget(l->indexOf(Excel_Note), Excel_Output_Group);
        return;
    }
    if (Layout.Excel_Outputs.empty()) return;
    Excel_Output_Group = Named<TElGroupBox>(Page[Excel_Page], "Excel_Output_Group");
    Excel_Output_Group->setTitle("Output Columns");
    auto* g = new QGridLayout(Excel_Output_Group);
    std::vector<std::string> items = {"Append"};
    for (int c = 1; c <= 16384; ++c) items.push_back(Excel_Column_Letters(c));
    for (std::size_t i = 0; i < Layout.Excel_Outputs.size(); ++i) {
        auto* combo = Named<TComboBox>(Excel_Output_Group, ("Excel_Output_" + std::to_string(i)).c_str());
        combo->SetDropDownCount(12);
        combo->SetItems(items);
        // The key holds only the position, so the order of Layout.Excel_Outputs is part of what is
        // stored: swapping two outputs would swap their saved columns.
        const int stored = Read_Opt_Int(Parameter_1, "EXCEL_OUTPUT_" + std::to_string(i), 0);
        combo->SetItemIndex(std::clamp(stored, 0, 16384));
        g->addWidget(new QLabel(QString::fromStdString(Layout.Excel_Outputs[i] + ":"), Excel_Output_Group),
                     static_cast<int>(i), 0);
        g->addWidget(combo, static_cast<int>(i), 1);
        Line_Output_Columns.push_back(combo);
    }
    auto* l = static_cast<QVBoxLayout*>(Page[Excel_Page]->layout());
    l->insertWidget(l->indexOf(Excel_Note), Excel_Output_Group);
}

// Replaces the column groups with one ion columns frame that the file pages share. Each datasheet
// box in it gets two hidden twins, one for text and one for workbook columns. Their stored columns
// are kept as indexes until Arrange_Hydrochem fills the lists, which it does when the page
// concerned is first opened.
void TUniversal_Input_Frame::Set_Up_Hydrochem()
{
    for (TElGroupBox* g : Column_Group) g->hide();
    Excel_Note->hide();
    Hydrochem_Columns = new TIon_Columns_Frame(this);
    Hydrochem_Columns->Frame_List = Frame_List;
    Hydrochem_Columns->Owner = this;
    Hydrochem_Columns->Initialize(Page[Datasheet_Page], F_Ion_Columns, Command, SuperGrid, "", Kvcl_List);
    // Matched with External_Columns by position, so the order must not change. Entries 0 to 3 are
    // passed over, as those positions take their names from ascii_first.
    static const char* const keys[] = {
        "NA_COLUMN",       "K_COLUMN",        "CA_COLUMN",        "MG_COLUMN",        "CL_COLUMN",
        "HCO3_COLUMN",     "CO3_COLUMN",      "SO4_COLUMN",       "CATION_A_COLUMN",  "CATION_B_COLUMN",
        "CATION_C_COLUMN", "CATION_D_COLUMN", "ANION_A_COLUMN",   "ANION_B_COLUMN",   "ANION_C_COLUMN",
        "ANION_D_COLUMN",  "NITRATE_COLUMN",  "ID_COLUMN",        "SYMBOL_COLUMN",    "LINE_STYLE_COLUMN",
        "DATE_COLUMN",     "SAMPLE_X_COLUMN", "SAMPLE_Y_COLUMN",  "SAMPLE_Z_COLUMN"};
    const char* const ascii_first[] = {"ASCII_X_COLUMN", "ASCII_Y_COLUMN", "ASCII_Z_COLUMN", "ASCII_G_COLUMN"};
    const char* const excel_first[] = {"EXCEL_X_COLUMN", "EXCEL_Y_COLUMN", "EXCEL_Z_COLUMN", "EXCEL_G_COLUMN"};
    const std::vector<TComboBox*>& external = Hydrochem_Columns->External_Columns;
    // 24 is the length of keys; the limit keeps keys[n] in range if there are more boxes.
    for (std::size_t p = 0; p < external.size() && p < 24; ++p) {
        TComboBox* shown = external[p];
        QWidget* parent = shown->parentWidget();
        // Makes a hidden list in the same grid cell as the shown box, or right after it in a box
        // layout, so that one can stand in for the other without moving the row.
        auto twin = [&](const std::string& name) {
            auto* c = Named<TComboBox>(parent, name.c_str());
            c->SetDropDownCount(16);
            c->hide();
            if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
                int row = 0, column = 0, rows = 1, columns = 1;
                grid->getItemPosition(grid->indexOf(shown), &row, &column, &rows, &columns);
                grid->addWidget(c, row, column, rows, columns);
            } else if (auto* box = qobject_cast<QBoxLayout*>(parent->layout())) {
                box->insertWidget(box->indexOf(shown) + 1, c, 1);
            }
            return c;
        };
        const int n = static_cast<int>(p);
        Hydrochem_Columns->ASCII_Columns.push_back(twin(shown->objectName().toStdString() + "_ASCII"));
        TComboBox* excel = twin(shown->objectName().toStdString() + "_Excel");
        Hydrochem_Columns->Excel_Columns.push_back(excel);
        Line_Excel_Columns.push_back(excel);
        // Position 0 gives ASCII_X_COLUMN and EXCEL_X_COLUMN, position 4 gives ASCII_CL_COLUMN and
        // EXCEL_EXTRA_COLUMN_0.
        const std::string ascii_key = n < 4 ? ascii_first[n] : "ASCII_" + std::string(keys[n]);
        Hydrochem_ASCII_Keys.push_back(ascii_key);
        // Stored from 1, held from 0. With nothing stored, position 4 gets index 4, the fifth
        // column; a stored 0 becomes -1, no selection. Save adds the 1 back.
        Hydrochem_ASCII_Indexes.push_back(Read_Opt_Int("HYDROCHEM", ascii_key, n + 1) - 1);
        const std::string excel_key = n < 4 ? excel_first[n] : "EXCEL_EXTRA_COLUMN_" + std::to_string(n - 4);
        Line_Excel_Keys.push_back(excel_key);
        Hydrochem_Excel_Indexes.push_back(Read_Opt_Int(Parameter_1, excel_key, n + 1) - 1);
    }
}

// Brings the shared ion frame to the page about to be shown and fills that page's twin lists on
// the first visit. Borehole pages have no columns to choose, so the frame is hidden there.
void TUniversal_Input_Frame::Arrange_Hydrochem(int Page_Index)
{
    if (Page_Index > Excel_Page) {
        Hydrochem_Columns->hide();
        return;
    }
    QWidget* page = Page[static_cast<std::size_t>(Page_Index)];
    if (Hydrochem_Columns->parentWidget() != page) {
        auto* l = static_cast<QVBoxLayout*>(page->layout());
        // Inserting into another page's layout also changes the parent. The place before the last
        // item keeps the frame above the stretch.
        l->insertWidget(l->count() - 1, Hydrochem_Columns);
    }
    // Also undoes the hide left by a visit to a borehole page.
    Hydrochem_Columns->show();
    if (Page_Index == ASCII_Page) {
        std::vector<std::string> numbers;
        for (int i = 1; i <= 999; ++i) numbers.push_back(std::to_string(i));
        for (std::size_t i = 0; i < Hydrochem_Columns->ASCII_Columns.size(); ++i) {
            TComboBox* c = Hydrochem_Columns->ASCII_Columns[i];
            // A list that has items was filled on an earlier visit; filling it again would lose
            // the user's choice.
            if (c->Count() > 0) continue;
            c->SetItems(numbers);
            const int index = Hydrochem_ASCII_Indexes[i];
            c->SetItemIndex(index >= 0 && index < c->Count() ? index : -1);
        }
    }
    if (Page_Index == Excel_Page && !Hydrochem_Excel_Ready) {
        // Done once, since a second pass would put the stored columns over the user's choices.
        // Save also reads this flag to know whether the boxes hold real selections.
        Hydrochem_Excel_Ready = true;
        Reset_Excel_Column_Lists();
        for (std::size_t i = 0; i < Line_Excel_Columns.size(); ++i) {
            const int index = Hydrochem_Excel_Indexes[i];
            Line_Excel_Columns[i]->SetItemIndex(index >= 0 && index < Line_Excel_Columns[i]->Count() ? index : -1);
        }
    }
    Hydrochem_Columns->Set_Source(Source_Combo->ItemIndex());
}

void TUniversal_Input_Frame::Fit_Height()
{
    // A stacked widget asks for the height of its tallest page, so the height is fixed to the
    // current page to avoid a gap below short ones. A hint of 200 gives 206.
    if (QWidget* p = Pages->currentWidget()) Pages->setFixedHeight(p->sizeHint().height() + 6);
    adjustSize();
}

void TUniversal_Input_Frame::Collapse_Options()
{
    Sampling_Panel->hide();
    Pages->hide();
    Source_Toggle->setText("+");
    QFont f = Source_Prompt->font();
    f.setBold(false);
    Source_Prompt->setFont(f);
    Outline->hide();
    // Fixing the height sets both limits to that of the header. The next two lines lift them
    // again, or the frame could not grow when the options are reopened.
    setFixedHeight(Header->sizeHint().height());
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    resize(width(), Header->sizeHint().height());
}

// Reopening goes through Source_Changed, so rows and height are worked out afresh; the null sender
// keeps SOURCE_PAGE from being written.
void TUniversal_Input_Frame::Source_Toggle_Click()
{
    if (!Pages->isHidden())
        Collapse_Options();
    else
        Source_Changed(nullptr);
}

bool TUniversal_Input_Frame::Is_Borehole_Source() const { return fActive >= Lithology_Page && fActive < Page_Count; }

// Stores what this frame keeps itself: the source, the output columns and the workbook columns.
// The early returns are needed, since fExcel_Fixed is filled only on the ordinary path of
// Bind_Excel, not for text-only input or hydrochem.
void TUniversal_Input_Frame::Save()
{
    TBase_Frame::Save();
    if (Input_Mode == uimBoreholeAndXYZG) {
        // The page chosen is saved with its script line, so a playlist made from the window keeps it.
        if (fActive < Page_Count) Write_Opt_String(Kvcl_List, Parameter_1, "SOURCE_PAGE", Page_Names[fActive]);
    }
    if (Input_Mode == uimASCII_XYZG) {
        Write_Opt_Int(Kvcl_List, Parameter_1, "TYPE_OF_INPUT", 1);
        return;
    }
    for (std::size_t i = 0; i < Line_Output_Columns.size(); ++i)
        Write_Opt_Int(Kvcl_List, Parameter_1, "EXCEL_OUTPUT_" + std::to_string(i), Line_Output_Columns[i]->ItemIndex());
    if (Excel_Residual_Output) {
        if (Excel_Predicted_Output)
            Write_Opt_Int(Kvcl_List, Parameter_1, "EXCEL_PREDICTED_COLUMN", Excel_Predicted_Output->ItemIndex());
        Write_Opt_Int(Kvcl_List, Parameter_1, "EXCEL_RESIDUAL_COLUMN", Excel_Residual_Output->ItemIndex());
    }
    const std::string& sec = Layout.Source_Section;
    // The reverse of the mapping in Set_Up_Source_Choice: 1 for text, 2 for workbook, 0 for the
    // datasheet and all borehole pages.
    const int source = fActive == ASCII_Page ? 1 : fActive == Excel_Page ? 2 : 0;
    if (Command == 1082) {
        Write_Opt_Int(Kvcl_List, sec, "FILE_SOURCE", source);
        // Both keys are written each time, so a number from an earlier choice cannot survive. On
        // the P-Data page FILE_SOURCE is 0 and DATA_SOURCE 2, which loads as item 2 + 2 = 4; both
        // 0 means the datasheet.
        Write_Opt_Int(Kvcl_List, sec, "DATA_SOURCE",
                      fActive == IData_Page ? 1 : fActive == PData_Page ? 2 : fActive == TData_Page ? 3 : 0);
    } else if (Command == 1081) {
        Write_Opt_Int(Kvcl_List, sec, "FILE_SOURCE", source);
        // The numbers must follow the order in which the pages were added to the combo, because
        // loading only adds 2 to them.
        Write_Opt_Int(Kvcl_List, sec, "DATA_SOURCE",
                      fActive == Lithology_Page ? 1 : fActive == Stratigraphy_Page ? 2 : fActive == PData_Page ? 3 : 0);
    } else if (Input_Mode != uimBoreholeAndXYZG) {
        Write_Opt_Int(Kvcl_List, sec, "DATA_SOURCE", source);
    }
    // Also true on the text and workbook pages; DATA_SOURCE then tells those two and the datasheet
    // apart.
    if (Command == 885) Write_Opt_Bool(Kvcl_List, sec, "USE_DATASHEET", fActive != Lithology_Page);
    if (Input_Mode == uimBoreholeAndXYZG) return;
    if (Hydrochem_Columns) {
        Hydrochem_Columns->Save();
        // A twin list never filled keeps the stored column.
        for (std::size_t i = 0; i < Hydrochem_ASCII_Keys.size(); ++i) {
            TComboBox* box = Hydrochem_Columns->ASCII_Columns[i];
            if (box->Count() > 0) Hydrochem_ASCII_Indexes[i] = box->ItemIndex();
            // An empty selection is -1 and so is stored as 0, which loads as no selection again.
            Write_Opt_Int(Kvcl_List, "HYDROCHEM", Hydrochem_ASCII_Keys[i], Hydrochem_ASCII_Indexes[i] + 1);
        }
        for (std::size_t i = 0; i < Line_Excel_Keys.size(); ++i) {
            if (Hydrochem_Excel_Ready) Hydrochem_Excel_Indexes[i] = Line_Excel_Columns[i]->ItemIndex();
            Write_Opt_Int(Kvcl_List, Parameter_1, Line_Excel_Keys[i], Hydrochem_Excel_Indexes[i] + 1);
        }
        return;
    }
    // Workbook columns, 1-based; an untouched box keeps what was stored.
    const std::vector<TComboBox*> boxes = Excel_Column_Boxes();
    // Gives the number to store for a box. A selected item counts from 1. With nothing selected, a
    // touched box gives 0 and an untouched one its stored number, so column 30 survives a list of
    // only 26 items.
    auto value_of = [&](TComboBox* box) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] == box) {
                if (box->ItemIndex() >= 0) return box->ItemIndex() + 1;
                return fExcel_Touched[i] ? 0 : fExcel_Stored[i];
            }
        // Reached by a fixed box that is not in use, such as Y in uimValue mode, which has no
        // stored or touched entry.
        return box->ItemIndex() + 1;
    };
    Write_Opt_Int(Kvcl_List, Parameter_1, "EXCEL_X_COLUMN", value_of(fExcel_Fixed[0]));
    Write_Opt_Int(Kvcl_List, Parameter_1, "EXCEL_Y_COLUMN", value_of(fExcel_Fixed[1]));
    if (!XY_Only) Write_Opt_Int(Kvcl_List, Parameter_1, "EXCEL_Z_COLUMN", value_of(fExcel_Fixed[2]));
    for (std::size_t i = 0; i < Line_Excel_Columns.size(); ++i)
        Write_Opt_Int(Kvcl_List, Parameter_1, Line_Excel_Keys[i], value_of(Line_Excel_Columns[i]));
    if (!XYZ_Only) {
        Write_Opt_Int(Kvcl_List, Parameter_1, "EXCEL_G_COLUMN", value_of(fExcel_Fixed[3]));
        if (Command == 846) Write_Opt_Int(Kvcl_List, Parameter_1, "TYPE_OF_INPUT", 0);
    }
}

// Passes the datasheet boxes of the current mode to LoadColumnData. Rows are X, Y, Z, G as 0 to 3;
// text and workbook boxes do not depend on the sheet and are left out, and hydrochem leaves the
// work to its own frame.
void TUniversal_Input_Frame::UpdateDataCols()
{
    if (Hydrochem_Columns) {
        Hydrochem_Columns->UpdateDataCols();
        return;
    }
    if (Input_Mode == uimASCII_XYZG) return;
    auto sheet = [&](int r) { return static_cast<TComboBox*>(Rows[Datasheet_Page][static_cast<std::size_t>(r)].Control); };
    // Done before the returns for the single modes below, so the residual outputs are covered in
    // each of them.
    if (Predicted_Output) LoadColumnData(Predicted_Output);
    if (Residual_Output) LoadColumnData(Residual_Output);
    if (Input_Mode == uimValue) {
        LoadColumnData(sheet(0));
        return;
    }
    if (XY_Only) {
        LoadColumnData(sheet(0));
        LoadColumnData(sheet(1));
        // Uses the third row as well, although the layout is XY only.
        if (Command == 992) LoadColumnData(sheet(2));
        return;
    }
    // Adds the fourth row for this command; the next test then handles its first three.
    if (Command == 993) LoadColumnData(sheet(3));
    if (Command == 694 || Command == 993 || Command == 1060) {
        for (int r = 0; r < 3; ++r) LoadColumnData(sheet(r));
        return;
    }
    // Same names as in the general case below, but with the short one first.
    if (Command == 843) {
        LoadColumnData(sheet(0), {"X", "~Easting"});
        LoadColumnData(sheet(1), {"Y", "~Northing"});
        LoadColumnData(sheet(2), {"Z", "~Elevation"});
        return;
    }
    LoadColumnData(sheet(0), {"~Easting", "X"});
    LoadColumnData(sheet(1), {"~Northing", "Y"});
    LoadColumnData(sheet(2), {"~Elevation", "Z"});
    // The G box gets no list of names to look for.
    if (!XYZ_Only) LoadColumnData(sheet(3));
}

void TUniversal_Input_Frame::Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat)
{
    TBase_Frame::Receive_Alert(Subject, Alert_Prefix, Alert_Dat);
    // Only command 1081 creates the unit list, so for other commands both members are unset and
    // the alert goes no further than the base class.
    if (Grid_Strat_Unit && fStrat_Item && Alert_Prefix == "STRAT_TYPE" && Alert_Dat) {
        // An item of another class is ignored. Alert_Dat is read as one byte holding the track
        // type, so a sender must pass the address of a byte-sized value.
        if (auto* item = dynamic_cast<TTrackLayerItem*>(fStrat_Item))
            item->SetTrackType(static_cast<TLayerTrackType>(*static_cast<unsigned char*>(Alert_Dat)));
    }
}
