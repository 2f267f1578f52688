/*
 * Shows a keyword and pattern table for one layer track type and applies its rows to the project's
 * type table. The sheet is loaded on first show, from the user's copy if there is one and
 * otherwise from the shipped one. Add and Replace read the rows, pass them to the database
 * functions and close the window. Closing goes through done, which saves the sheet to the user's
 * folder and releases it, so the rows must be read before that.
 */
#include "manager/ui/PatternAssistant.h"

#include "database/DbDataDefs.h"
#include "database/Type_Table_Edits.h"
#include "database/VnDmF.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// A null label gives a bare button; a given label takes the row's spare width.
QPushButton* Labelled_Button(QWidget* Parent, QBoxLayout* Row, const char* Caption, const char* Label)
{
    auto* b = new QPushButton(Caption, Parent);
    Row->addWidget(b);
    if (Label) Row->addWidget(new QLabel(Label, Parent), 1);
    return b;
}

}  // namespace

// Empty when the type has no keyword file or no configuration folder is set. Folder and file name
// are joined as they are, so the folder must end with a separator.
std::string Pattern_Keyword_User_Sheet(TLayerTrackType Kind)
{
    const std::string file = Pattern_Keyword_File(Kind);
    if (file.empty() || !DNA || DNA->Vantrel_Config_Folder.empty()) return {};
    return DNA->Vantrel_Config_Folder + file;
}

// Empty when neither copy exists, and the form then opens with an unfilled sheet. The error-code
// overloads make an unreadable path count as missing instead of throwing.
std::string Pattern_Keyword_Sheet_To_Read(TLayerTrackType Kind)
{
    const std::string file = Pattern_Keyword_File(Kind);
    if (file.empty()) return {};
    std::error_code ec;
    const std::string user = Pattern_Keyword_User_Sheet(Kind);
    if (!user.empty() && std::filesystem::is_regular_file(user, ec)) return user;
    const std::string shipped = (DNA ? DNA->Vantrel_Tables_Folder : std::string()) + file;
    return std::filesystem::is_regular_file(shipped, ec) ? shipped : std::string();
}

TPattern_Assistant_Form::TPattern_Assistant_Form(TLayerTrackType Kind, QWidget* Parent) : QDialog(Parent), Track_Type(Kind)
{
    setObjectName("Pattern_Assistant_Form");
    setWindowTitle("Pattern Assistant");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QVBoxLayout;
    auto* add_row = new QHBoxLayout;
    Add_Button = Labelled_Button(this, add_row, "Add", "Add enabled keywords and patterns\nfrom table shown below.");
    auto* replace_row = new QHBoxLayout;
    Replace_Button =
        Labelled_Button(this, replace_row, "Replace", "Replace enabled patterns from table shown\nbelow based on keyword matching.");
    top->addLayout(add_row);
    top->addLayout(replace_row);
    layout->addLayout(top);
    auto* group = new QGroupBox("Keyword / Pattern Table", this);
    group->setObjectName("Keyword_Group");
    new QVBoxLayout(group);
    layout->addWidget(group, 1);
    auto* bottom = new QHBoxLayout;
    Enable_All_Button = Labelled_Button(this, bottom, "Enable All", nullptr);
    Disable_All_Button = Labelled_Button(this, bottom, "Disable All", nullptr);
    bottom->addStretch();
    layout->addLayout(bottom);
    connect(Add_Button, &QPushButton::clicked, this, [this] { Add_Button_OnClick(); });
    connect(Replace_Button, &QPushButton::clicked, this, [this] { Replace_Button_OnClick(); });
    connect(Enable_All_Button, &QPushButton::clicked, this, [this] { Enable_All_Button_OnClick(); });
    connect(Disable_All_Button, &QPushButton::clicked, this, [this] { Disable_All_Button_OnClick(); });
    resize(430, 520);
}

TPattern_Assistant_Form::~TPattern_Assistant_Form() = default;

void TPattern_Assistant_Form::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TPattern_Assistant_Form::FormShow()
{
    // Show events can come more than once while the window lives; loading again would discard the
    // user's edits.
    if (DataSheet) return;
    resize(430, height());
    auto* group = findChild<QGroupBox*>("Keyword_Group");
    DataSheet = new TDatasheet_Frame(this, group, Generic_Personality);
    group->layout()->addWidget(DataSheet);
    TSuperGrid& sheet = *DataSheet->SuperGrid;
    const std::string file = Pattern_Keyword_Sheet_To_Read(Track_Type);
    if (!file.empty()) sheet.XML_Load(file);
    sheet.SetModified(true);
    for (QWidget* w : {DataSheet->Top_Panel, DataSheet->Speedbar_Panel, DataSheet->Info_Panel,
                       static_cast<QWidget*>(DataSheet->Info_Panel_Splitter), DataSheet->SuperGrid_Status_Panel})
        if (w) w->hide();
    DataSheet->Allow_Config = false;
    DataSheet->Allow_Extras = false;
    DataSheet->Allow_New_Columns = false;
    sheet.Auto_Column_Add = false;
    // Set after loading, so the sheet has columns 0 to 3 whatever the file held; Keyword_Rows
    // relies on 1 to 3 being there.
    sheet.SetColCount(4);
    sheet.Set_Cell(2, 0, "Keyword");
    sheet.Set_Col_Width(0, 40);
    sheet.Set_Col_Width(1, 40);
    sheet.Sort_Rows(2, true, 1);
}

// Hands out the texts of columns 1 to 3 for each row below the fixed ones. Disabled rows are
// included; nothing is filtered here.
std::vector<TPattern_Keyword> TPattern_Assistant_Form::Keyword_Rows() const
{
    std::vector<TPattern_Keyword> rows;
    if (!DataSheet) return rows;
    const TSuperGrid& sheet = *DataSheet->SuperGrid;
    for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r)
        rows.push_back({sheet.Cells(1, r), sheet.Cells(2, r), sheet.Cells(3, r)});
    return rows;
}

void TPattern_Assistant_Form::Add_Button_OnClick()
{
    // Without a database module or a known track type the click does nothing and the window stays
    // open.
    if (!dmf || Track_Type == lttUnknown) return;
    try {
        Add_Pattern_Keywords(dmf->dmConnection, LayerTrackTypeTable[Track_Type], Keyword_Rows());
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    // Reached after a failure as well: once the message is dismissed, the window closes and the
    // sheet is still saved.
    done(QDialog::Accepted);
}

void TPattern_Assistant_Form::Replace_Button_OnClick()
{
    if (!dmf || Track_Type == lttUnknown) return;
    try {
        // Differs from Add_Button_OnClick only in the database function called; the rows are
        // likewise collected before done releases the sheet.
        Replace_Pattern_Keywords(dmf->dmConnection, LayerTrackTypeTable[Track_Type], Keyword_Rows());
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    done(QDialog::Accepted);
}

void TPattern_Assistant_Form::Enable_All_Button_OnClick()
{
    if (DataSheet) DataSheet->Enable_Rows(true, false);
}

void TPattern_Assistant_Form::Disable_All_Button_OnClick()
{
    if (DataSheet) DataSheet->Enable_Rows(false, false);
}

// Saves the sheet and lets it go. A second call finds DataSheet null and does nothing, while a
// later show would build and load a new sheet.
void TPattern_Assistant_Form::FormCloseQuery()
{
    if (!DataSheet) return;
    // The shipped sheet stays as installed; the user's edits live in the configuration folder.
    const std::string user = Pattern_Keyword_User_Sheet(Track_Type);
    if (!user.empty()) {
        // The error code is not looked at: if the folder can't be made, the save below fails and
        // reports it.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(user).parent_path(), ec);
        if (!DataSheet->SuperGrid->XML_Save(user, false))
            Message_Dlg("Unable to save the keyword table \"" + user + "\".", mtError, {mbOK});
    }
    // Deletion waits for the event loop, because the sheet may still be handling the event that
    // led here; hiding it and clearing the pointer take effect at once.
    DataSheet->deleteLater();
    DataSheet->hide();
    DataSheet = nullptr;
}

// Add, Replace, Escape and the window's close button all end in done, so edits to the sheet are
// kept even when nothing was applied to the project.
void TPattern_Assistant_Form::done(int Result)
{
    FormCloseQuery();
    QDialog::done(Result);
}

void Show_Pattern_Assistant(TLayerTrackType Kind)
{
    // The form can live on the stack because exec returns only after it has closed. Its result is
    // not needed, as the buttons have done their work by then.
    TPattern_Assistant_Form form(Kind, QApplication::activeWindow());
    form.exec();
}
