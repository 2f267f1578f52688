/*
 * Builds two modal dialogs, one reporting an error and one warning of low memory, and wraps each
 * in a function that shows it and hands back the answer. The error dialog stores the choice in its
 * own fields before it ends, and its caller reads them after exec(); the memory dialog answers
 * through the dialog result and its check box. Both are created on the stack for one showing, so
 * no state stays in them between uses.
 */
#include "commands/ui/Error_Forms.h"

#include "settings/ui/Help_Panels.h"
#include "settings/ui/Icon_Module.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The size is given in pixels, in keeping with the fixed pixel heights and widths used in the
// dialogs below.
QFont Segoe()
{
    QFont f("Segoe UI");
    f.setPixelSize(16);
    return f;
}

// The row layout is installed on the widget, so callers add buttons through layout() and can hide
// the whole row by hiding the panel. The parent owns the result.
QWidget* Row_Panel(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    return w;
}

}  // namespace

// The title bar carries no close button, and reject() is overridden to do nothing, so Escape or a
// close request leaves the window open. An answer therefore comes from a button, whose handler
// calls done() directly; routing one through reject() would leave the dialog stuck.
TError_Form::TError_Form(const std::string& Text, bool Batch, QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Error_Form");
    setWindowTitle("Error");
    setFont(Segoe());
    setAutoFillBackground(true);
    QPalette red = palette();
    red.setColor(QPalette::Window, Qt::red);
    setPalette(red);
    auto* outer = new QVBoxLayout(this);
    Main_Panel = new QFrame(this);
    Main_Panel->setObjectName("Main_Panel");
    Main_Panel->setFrameShape(QFrame::Panel);
    Main_Panel->setAutoFillBackground(true);
    Main_Panel->setPalette(QPalette());
    outer->addWidget(Main_Panel);
    auto* box = new QVBoxLayout(Main_Panel);

    Error_Panel = new QLabel("- ERROR -", Main_Panel);
    Error_Panel->setObjectName("Error_Panel");
    Error_Panel->setFixedHeight(41);
    Error_Panel->setAlignment(Qt::AlignCenter);
    QFont bold = Segoe();
    bold.setBold(true);
    Error_Panel->setFont(bold);
    box->addWidget(Error_Panel);

    Description_Panel = new QWidget(Main_Panel);
    Description_Panel->setObjectName("Description_Panel");
    Description_Panel->setFixedHeight(200);
    Description_Panel->setAutoFillBackground(true);
    // Auto-fill paints the Window colour, so that is the role set to white. It covers the 12 pixel
    // strips left and right of the text, which belong to this panel and not to the editor.
    QPalette white = Description_Panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    Description_Panel->setPalette(white);
    auto* d = new QVBoxLayout(Description_Panel);
    d->setContentsMargins(12, 0, 12, 0);
    Description = new QPlainTextEdit(Description_Panel);
    Description->setObjectName("Description");
    Description->setReadOnly(true);
    Description->setFrameShape(QFrame::NoFrame);
    QFont italic = Segoe();
    italic.setItalic(true);
    Description->setFont(italic);
    Description->setPlainText(QString::fromStdString(Text));
    QTextCursor all(Description->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    d->addWidget(Description);
    box->addWidget(Description_Panel);

    Continue_Cancel_Panel = Row_Panel(Main_Panel, "Continue_Cancel_Panel");
    Continue_Button = new QPushButton("Continue Processing", Continue_Cancel_Panel);
    Continue_Button->setObjectName("Continue_Button");
    Continue_Button->setFixedWidth(272);
    Cancel_Button = new QPushButton("Cancel Processing", Continue_Cancel_Panel);
    Cancel_Button->setObjectName("Cancel_Button");
    Continue_Cancel_Panel->layout()->addWidget(Continue_Button);
    Continue_Cancel_Panel->layout()->addWidget(Cancel_Button);
    // With no batch to cancel, one button remains. setFixedWidth had set both the minimum and the
    // maximum to 272, so both limits are lifted to let Continue fill the row.
    if (!Batch) {
        Cancel_Button->hide();
        Continue_Button->setMinimumWidth(0);
        Continue_Button->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    box->addWidget(Continue_Cancel_Panel);

    Kill_Panel = Row_Panel(Main_Panel, "Kill_Panel");
    Close_Button = new QPushButton("Close Vantrel", Kill_Panel);
    Close_Button->setObjectName("Close_Button");
    Close_Button->setToolTip("This is equivalent to using the Windows Task Manager to terminate the program.");
    Kill_Panel->layout()->addWidget(Close_Button);
    box->addWidget(Kill_Panel);
    // Ending the whole program is never the answer to one error: the main window's close is.
    Kill_Panel->hide();

    Disable_Panel = new QWidget(Main_Panel);
    Disable_Panel->setObjectName("Disable_Panel");
    auto* dp = new QVBoxLayout(Disable_Panel);
    Disable = new QCheckBox("Disable future error message interruptions and always continue processing.", Disable_Panel);
    Disable->setObjectName("Disable");
    Disable_Suffix = new QLabel("Note: The errors still appear in the Execution History. To be interrupted again,\n"
                                "      set SHOW_ERRORS=1 in the [SYS] section of System.ini.",
                                Disable_Panel);
    Disable_Suffix->setObjectName("Disable_Suffix");
    dp->addWidget(Disable);
    dp->addWidget(Disable_Suffix);
    box->addWidget(Disable_Panel);

    // A button whose picture is not in the icon list keeps its text alone.
    for (auto [button, image] : {std::pair{Continue_Button, 40}, std::pair{Cancel_Button, 36}, std::pair{Close_Button, 46}})
        if (IconList().Has(image)) button->setIcon(QIcon(IconList().Bitmap(image)));
    // The fields are set before done(), because exec() returns to the caller after it. Each
    // handler ends with Accepted, so the dialog result does not tell the answers apart: Choice()
    // does, while Selection separates just 0 for continuing from 1 for stopping.
    connect(Continue_Button, &QPushButton::clicked, this, [this] {
        Selection = 0;
        fChoice = TError_Choice::Continue;
        done(QDialog::Accepted);
    });
    connect(Cancel_Button, &QPushButton::clicked, this, [this] {
        Selection = 1;
        fChoice = TError_Choice::Cancel;
        done(QDialog::Accepted);
    });
    connect(Close_Button, &QPushButton::clicked, this, [this] {
        Selection = 1;
        fChoice = TError_Choice::Close_Program;
        done(QDialog::Accepted);
    });
    // The setting changes at the click, not when the dialog ends, and clearing the box again
    // passes false. The clicked signal answers the user and not setChecked(), so setting the box
    // from code would not touch the setting.
    connect(Disable, &QCheckBox::clicked, this, [](bool checked) { Set_Disable_Error_Interruptions(checked); });
}

// Unlike the error window, this one has a close button and keeps the normal reject(). Escape and
// the close button thus give the same answer as "Close Vantrel", while Enter takes the default
// button and continues.
TMemoryWarningForm::TMemoryWarningForm(int Cutoff, QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName("MemoryWarningForm");
    setWindowTitle("WARNING!");
    setFont(Segoe());
    auto* box = new QVBoxLayout(this);
    Warning = new QLabel(QString::fromStdString(Low_Memory_Warning_Text(Cutoff)), this);
    Warning->setObjectName("Warning");
    Warning->setAlignment(Qt::AlignCenter);
    Warning->setFixedHeight(39);
    box->addWidget(Warning);
    // An empty holder of fixed height; the help picture is put into it at the end of the
    // constructor, once the rest of the window stands.
    Help_Panel = new QWidget(this);
    Help_Panel->setObjectName("Help_Panel");
    Help_Panel->setFixedHeight(234);
    box->addWidget(Help_Panel);
    NoShow = new QCheckBox("Do not show this warning in the future.*", this);
    NoShow->setObjectName("NoShow");
    box->addWidget(NoShow);
    Label1 = new QLabel("* The warning comes back with WARN_ON_LOW_MEMORY=1 in the [SYS] section of System.ini.",
                        this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    box->addWidget(Label1);
    auto* row = new QHBoxLayout;
    IgnoreButton = new QPushButton("&Ignore && Continue Using Vantrel", this);
    IgnoreButton->setObjectName("IgnoreButton");
    IgnoreButton->setDefault(true);
    CancelButton = new QPushButton("Close Vantrel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setToolTip("You will still be prompted to save any open files.");
    row->addWidget(IgnoreButton);
    row->addWidget(CancelButton);
    box->addLayout(row);
    connect(IgnoreButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The explanation shows even when help pictures are switched off.
    Add_Help_Image_Panel("MEMORY_WARNING_01", Help_Panel, true);
}

// The dialog result is ignored on purpose of the choice stored in the form. That choice starts as
// Continue, so an exec() that ends without a button click also means going on.
TError_Choice Run_Error_Form(const std::string& Description, bool Batch)
{
    TError_Form form(Description, Batch);
    form.exec();
    return form.Choice();
}

// True means the user chose to go on; on false the closing is left to the caller. No_Show is
// overwritten with either answer, so a ticked box counts even when the user closes the program.
bool Run_Memory_Warning(int Cutoff, bool& No_Show)
{
    TMemoryWarningForm form(Cutoff);
    const bool go_on = form.exec() == QDialog::Accepted;
    No_Show = form.NoShow->isChecked();
    return go_on;
}
