/*
 * Builds three modal dialogs in code and checks their input before they close. Each constructor
 * makes the widgets, lays them out and connects the buttons; the two report dialogs route OK
 * through a check that calls accept() only for usable input, while the title dialog accepts
 * directly. The results stay in the public widgets, so a caller reads them after exec() returns
 * Accepted and before the dialog is destroyed. Edit_Playlist_Item_Title does that whole round for
 * the title dialog.
 */
#include "commands/ui/Playlist_Report_Forms.h"

#include "commands/PlaylistWordReport.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is set along with the caption so that the widget can be found by name, for
// instance with findChild or in a style sheet.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* Box(QWidget* parent, const char* name, const QString& caption, bool ticked)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    b->setChecked(ticked);
    return b;
}

// The leading stretch pushes both buttons to the right edge. The row is returned without a parent;
// it belongs to a dialog only once the caller hands it to addLayout.
QHBoxLayout* Buttons_Row(QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace

// ---- Create Report ----

TPlaylistReportOptionsFrm::TPlaylistReportOptionsFrm(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("PlaylistReportOptionsFrm");
    setWindowTitle("Create Report (Include output from all preceding steps in this playlist run.)");
    setSizeGripEnabled(true);
    setMinimumSize(520, 220);
    ImagesBox = Box(this, "ImagesBox", "Include Images", true);
    ReportsBox = Box(this, "ReportsBox", "Include Reports && Tables", true);
    // Qt shows "&&" as one ampersand.
    OpenReportBox = Box(this, "OpenReportBox", "Open Report After Creation Within Default DOCX Application", true);
    File_Group = new QGroupBox("Report File (.docx)", this);
    File_Group->setObjectName("File_Group");
    FileNameEdit = new QLineEdit(File_Group);
    FileNameEdit->setObjectName("FileNameEdit");
    // Since nobody can type here, the name changes only through Set_File_Name, called by the
    // opener or by Browse.
    FileNameEdit->setReadOnly(true);
    BrowseButton = Button(File_Group, "BrowseButton", "Browse...");
    auto* file_row = new QHBoxLayout(File_Group);
    file_row->addWidget(FileNameEdit, 1);
    file_row->addWidget(BrowseButton);
    NextButton = Button(this, "NextButton", "OK");
    // As the default button, OK also answers the Enter key, so that path goes through the checks
    // in Next too.
    NextButton->setDefault(true);
    CancelButton = Button(this, "CancelButton", "Cancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImagesBox);
    layout->addWidget(ReportsBox);
    layout->addWidget(OpenReportBox);
    layout->addWidget(File_Group);
    layout->addStretch(1);
    layout->addLayout(Buttons_Row(NextButton, CancelButton));

    connect(BrowseButton, &QPushButton::clicked, this, [this] { Browse(); });
    connect(NextButton, &QPushButton::clicked, this, [this] { Next(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TPlaylistReportOptionsFrm::Set_File_Name(const std::string& File_Name)
{
    FileNameEdit->setText(QString::fromStdString(File_Name));
    // The tooltip repeats the name in full, because a long path does not fit in the field.
    FileNameEdit->setToolTip(FileNameEdit->text());
}

std::string TPlaylistReportOptionsFrm::File_Name() const { return FileNameEdit->text().toStdString(); }

// Lets the user pick the file, starting from the name now shown. A cancelled chooser leaves that
// name as it was.
void TPlaylistReportOptionsFrm::Browse()
{
    TSaveDialog dialog;
    dialog.Title = "Choose Report File";
    dialog.Filter = "DOCX report (*.docx)|*.docx";
    dialog.DefaultExt = "docx";
    dialog.Options = ofPathMustExist;
    dialog.InitialDir = Save_Dialog_Folder;
    dialog.FileName = File_Name();
    if (dialog.Execute()) Set_File_Name(dialog.FileName);
}

// Closes the dialog with Accepted only when there is a file name and something to put in the
// report. After a failed check the dialog stays open with its settings intact.
void TPlaylistReportOptionsFrm::Next()
{
    // Trim serves only this test: a name of blanks is refused, but an accepted name is handed out
    // untrimmed by File_Name().
    if (Trim(File_Name()).empty()) {
        Message_Dlg("Choose a report filename.", mtInformation, {mbOK});
        return;
    }
    // OpenReportBox plays no part here, as it adds nothing to the report's content.
    if (!ImagesBox->isChecked() && !ReportsBox->isChecked()) {
        Message_Dlg("Select at least one output type.", mtInformation, {mbOK});
        return;
    }
    accept();
}

// ---- Add Report Text ----

TPlaylistReportTextFrm::TPlaylistReportTextFrm(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("PlaylistReportTextFrm");
    setWindowTitle("Enter text to include at this position within the report ...");
    setSizeGripEnabled(true);
    setMinimumSize(520, 200);
    TextMemo = new QPlainTextEdit(this);
    TextMemo->setObjectName("TextMemo");
    TextMemo->setFrameShape(QFrame::NoFrame);
    TextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextMemo->setStyleSheet("QPlainTextEdit { padding-left: 6px; padding-right: 6px; }");
    BoldBox = Box(this, "BoldBox", "Bold", false);
    CenterBox = Box(this, "CenterBox", "Centered", false);
    OKButton = Button(this, "OKButton", "OK");
    // Enter inside the memo still starts a new line, because QPlainTextEdit takes the key itself;
    // the default button answers it only from elsewhere.
    OKButton->setDefault(true);
    CancelButton = Button(this, "CancelButton", "Cancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextMemo, 1);
    auto* row = Buttons_Row(OKButton, CancelButton);
    // Both boxes go in at position 0, so the one inserted last comes first: the row reads Bold,
    // Centered, stretch, OK, Cancel.
    row->insertWidget(0, CenterBox);
    row->insertWidget(0, BoldBox);
    layout->addLayout(row);
    connect(OKButton, &QPushButton::clicked, this, [this] { Ok(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TPlaylistReportTextFrm::Ok()
{
    // Text of spaces and line breaks alone is refused. The trimmed copy is used just for the test,
    // so the memo keeps the text as typed.
    if (TextMemo->toPlainText().trimmed().isEmpty()) {
        Message_Dlg("Enter some report text.", mtInformation, {mbOK});
        return;
    }
    accept();
}

// ---- Playlist Item Title ----

TIngredient_Title::TIngredient_Title(QWidget* Owner) : QDialog(Owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Ingredient_Title");
    setWindowTitle("Playlist Item Title");
    Explanation = new QLabel("The title shows in the playlist in place of the command's name.", this);
    Explanation->setWordWrap(true);
    Ingredient_Name = new QLineEdit(this);
    Ingredient_Name->setObjectName("Ingredient_Name");
    OK_Button = Button(this, "OK_Button", "OK");
    OK_Button->setDefault(true);
    Cancel_Button = Button(this, "Cancel_Button", "Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Explanation);
    layout->addWidget(Ingredient_Name);
    layout->addLayout(Buttons_Row(OK_Button, Cancel_Button));
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(OK_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
}

// Title is written only after OK; Cancel, Escape and closing the window all return false and leave
// it alone.
bool Edit_Playlist_Item_Title(std::string& Title, QWidget* Owner)
{
    TIngredient_Title dialog(Owner);
    // The field starts with what Playlist_Item_Title_Text makes of the stored title, not with the
    // raw string.
    dialog.Ingredient_Name->setText(QString::fromStdString(Playlist_Item_Title_Text(Title)));
    if (dialog.exec() != QDialog::Accepted) return false;
    // The text is taken as typed, without a check, so an emptied field gives an empty title.
    Title = dialog.Ingredient_Name->text().toStdString();
    return true;
}
