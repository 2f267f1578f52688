/*
 * Lets the user edit a field's saved values as plain text. Edit_Value_List gathers the database's
 * values and the caller's into the memo and runs the dialog, while Load and Save exchange the
 * memo's text with a file and leave the database alone. OK reaches accept(), which reduces the
 * memo to distinct, non-blank values through Values(), keeps them in Result and stores them.
 * Edit_Value_List copies Result to the caller once the dialog has ended as accepted.
 */
#include "manager/ui/EditList.h"

#include "core/Logged_File_Ops.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

const char* const kFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

bool Contains_Text(const std::vector<std::string>& List, const std::string& Value)
{
    return std::any_of(List.begin(), List.end(), [&](const std::string& v) { return Same_Text(v, Value); });
}

}  // namespace

std::string Line_Count_Text(int Lines) { return Lines == 1 ? "1 line." : std::to_string(Lines) + " lines."; }

TdlgEditList::TdlgEditList(QWidget* Parent) : QDialog(Parent)
{
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel("0 lines", this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Label1);
    layout->addWidget(Memo1);
    auto* row = new QHBoxLayout;
    btnLoad = new QPushButton("Load", this);
    btnLoad->setToolTip("Load from File");
    btnSave = new QPushButton("Save", this);
    btnSave->setToolTip("Save to File");
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("&Help", this);
    for (QPushButton* b : {btnLoad, btnSave, btnOk, btnCancel, btnHelp}) {
        // Qt makes push buttons in a dialog auto-default, so Enter could press one of them; with
        // this off, Enter does not end the editing by accident.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    layout->addLayout(row);
    connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnOk, &QPushButton::clicked, this, &TdlgEditList::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
}

void TdlgEditList::Memo1Change()
{
    // An empty document still has one block, so the empty text is tested first to count 0. The
    // text "a\nb" has two blocks and gives "2 lines."; blank lines count here although Values()
    // drops them.
    const int lines = Memo1->toPlainText().isEmpty() ? 0 : Memo1->document()->blockCount();
    Label1->setText(QString::fromStdString(Line_Count_Text(lines)));
}

std::vector<std::string> TdlgEditList::Values() const
{
    std::vector<std::string> r;
    for (const QString& line : Memo1->toPlainText().split('\n')) {
        const std::string v = line.toStdString();
        // Trimming serves the blank test alone: a kept value retains its outer spaces. The lines
        // "Sand", "", "SAND", "Clay" give "Sand" and "Clay".
        if (Trim(v).empty() || Contains_Text(r, v)) continue;
        r.push_back(v);
    }
    return r;
}

void TdlgEditList::accept()
{
    Result = Values();
    try {
        // Thrown inside the try so that a missing database takes the same path as a failed store:
        // message, then return with the window open.
        if (!dmf) throw std::runtime_error("No borehole database is open.");
        dmf->UpdateComboList(Table_Name, Field_Name, &Result);
    } catch (const std::exception& e) {
        // The list was not stored: the user keeps the edits and can try again or cancel.
        Message_Dlg(std::string("The values could not be saved: ") + e.what(), mtError, {mbOK});
        return;
    }
    QDialog::accept();
}

void TdlgEditList::btnLoadClick()
{
    TOpenDialog dlg;
    dlg.Filter = kFilter;
    dlg.DefaultExt = "txt";
    if (!dlg.Execute() || dlg.FileName.empty()) return;
    TText_Lines lines;
    if (!Load_Text_List(dlg.FileName, &lines)) return;
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    Memo1->setPlainText(text.join('\n'));
}

void TdlgEditList::btnSaveClick()
{
    TSaveDialog dlg;
    dlg.Filter = kFilter;
    dlg.DefaultExt = "txt";
    dlg.Options = ofPathMustExist;
    if (!dlg.Execute() || dlg.FileName.empty()) return;
    const std::string name = dlg.FileName;
    if (std::filesystem::exists(name) &&
        Message_Dlg("The file '" + name + "' exists, overwrite it?", mtConfirmation, {mbOK, mbCancel}) != mrOk)
        return;
    TText_Lines lines;
    // The memo's lines go out as they stand, blank and repeated ones included, unlike the list
    // that OK stores.
    for (const QString& l : Memo1->toPlainText().split('\n')) lines.push_back(l.toStdString());
    Delete_File_If_Present(name);
    Save_Text_List_Encoded(name, &lines, QStringConverter::Utf8);
}

void TdlgEditList::btnHelpClick() { Open_Help_Topic("data_bh_loc_optional"); }

bool Edit_Value_List(const std::string& Table_Name, const std::string& Field_Name, std::vector<std::string>& Values)
{
    TdlgEditList dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QString::fromStdString("Values for " + Field_Name));
    dlg.Table_Name = Table_Name;
    dlg.Field_Name = Field_Name;
    std::vector<std::string> offered;
    if (dmf) dmf->FillComboList(Table_Name, Field_Name, offered, false);
    // Sorted before the caller's values are added, so those follow as a group in their own order.
    // The comparison is by character code, which puts "Zinc" before "alum".
    std::sort(offered.begin(), offered.end());
    // The test runs against the growing list, so a value repeated within Values is also added
    // once.
    for (const std::string& v : Values)
        if (!Contains_Text(offered, v)) offered.push_back(v);
    QStringList text;
    for (const std::string& v : offered) text << QString::fromStdString(v);
    dlg.Memo1->setPlainText(text.join('\n'));
    if (dlg.exec() != QDialog::Accepted) return false;
    Values = dlg.Result;
    return true;
}
