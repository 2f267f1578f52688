/*
 * Implements a file-name box that accepts typing, a file dropped from the desktop or a choice from
 * a file dialog. All three routes end in the line edit's text, whose change signal reaches
 * OnChange. The chooser object also stores the initial folder and default extension, and the full
 * name is worked out from the text and these two whenever it is asked for. Changing either can
 * thus change the name without touching the text, and switching the dialog style replaces the
 * object that holds them.
 */
#include "settings/ui/File_Edit.h"

#include "core/File_Paths.h"
#include "core/VNFiles_OS_Shell.h"
#include "settings/File_Edit_Names.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Has_Local_File(const QMimeData* mime)
{
    // One local file among the URLs is enough. Enter, move and drop share this test, so a drag
    // accepted on entry is also handled on release.
    if (!mime || !mime->hasUrls()) return false;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile()) return true;
    return false;
}

}  // namespace

TVNDropEdit::TVNDropEdit(QWidget* Parent) : QLineEdit(Parent) { setAcceptDrops(true); }

void TVNDropEdit::dragEnterEvent(QDragEnterEvent* e)
{
    if (Has_Local_File(e->mimeData())) e->acceptProposedAction();
    else QLineEdit::dragEnterEvent(e);
}

void TVNDropEdit::dragMoveEvent(QDragMoveEvent* e)
{
    if (Has_Local_File(e->mimeData())) e->acceptProposedAction();
    else QLineEdit::dragMoveEvent(e);
}

void TVNDropEdit::dropEvent(QDropEvent* e)
{
    if (!Has_Local_File(e->mimeData())) {
        QLineEdit::dropEvent(e);
        return;
    }
    // The first local file wins: a web link followed by two local files puts the first of those
    // two in the box, and the other is ignored.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) {
            e->acceptProposedAction();
            Drop_File(u.toLocalFile().toStdString());
            return;
        }
}

void TVNDropEdit::Drop_File(const std::string& File_Name)
{
    {
        // The change is reported once, after the bold flash.
        const QSignalBlocker quiet(this);
        setText(Q(File_Name));
    }
    // The bold text shows that the drop arrived.
    const QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    setFont(bold);
    // Lets the bold text be painted. Other handlers can run here and see the new text before
    // OnChange has been called.
    QApplication::processEvents();
    Wait_Processing_Messages(150);
    setFont(normal);
    // The blocker swallowed the signal of setText, so it is emitted by hand, even when the dropped
    // name equals the old text.
    emit textChanged(text());
}

TVNFileEdit::TVNFileEdit(QWidget* Parent) : QWidget(Parent), FDlg(std::make_unique<TOpenDialog>())
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Edit = new TVNDropEdit(this);
    Edit->setObjectName("Edit");
    Edit->setFont(font());
    Button = new QToolButton(this);
    Button->setObjectName("Button");
    row->addWidget(Edit, 1);
    row->addWidget(Button);
    setFixedHeight(Edit->sizeHint().height());
    Button->setFixedSize(height(), height());
    Set_Glyph();
    // textChanged also fires for text set by code, so SetFilename and Browse can reach OnChange
    // too.
    connect(Edit, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
    connect(Edit, &QLineEdit::editingFinished, this, [this] {
        Add_Default_Extension();
        if (OnExit) OnExit(this);
    });
    connect(Button, &QToolButton::clicked, this, [this] { Browse(); });
    // The double click arrives at the child edit, not at this widget, so it has to be caught by a
    // filter.
    Edit->installEventFilter(this);
}

TVNFileEdit::~TVNFileEdit() = default;

bool TVNFileEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit && event->type() == QEvent::MouseButtonDblClick) {
        Browse();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TVNFileEdit::Set_Glyph()
{
    Button->setIcon(QApplication::style()->standardIcon(FDialogType == dsSave ? QStyle::SP_DialogSaveButton
                                                                               : QStyle::SP_DialogOpenButton));
    Button->setToolTip(FDialogType == dsSave ? "FILESAVE" : "FILEOPEN");
}

std::string TVNFileEdit::Filename() const
{
    return File_Edit_Filename(Edit->text().toStdString(), FDlg->InitialDir, FDlg->DefaultExt);
}

void TVNFileEdit::SetFilename(const std::string& Value)
{
    Edit->setText(Q(File_Edit_Shown_Text(Value, FDlg->InitialDir)));
}

void TVNFileEdit::SetDlgStyle(TDlgStyle Style)
{
    if (Style == FDialogType) return;
    FDialogType = Style;
    if (Style == dsSave) {
        // The old chooser is destroyed here, so a reference obtained from Dlg() before the switch
        // must not be used afterwards.
        FDlg = std::make_unique<TSaveDialog>();
        FDlg->Title = "Save File";
        FDlg->Options = (FDlg->Options | ofOverwritePrompt) & ~static_cast<unsigned>(ofFileMustExist);
    } else {
        // An open chooser again: a save chooser cannot open files.
        FDlg = std::make_unique<TOpenDialog>();
        FDlg->Title = "Open File";
        FDlg->Options = (FDlg->Options | ofFileMustExist) & ~static_cast<unsigned>(ofOverwritePrompt);
    }
    Set_Glyph();
}

void TVNFileEdit::SetAllowTyping(bool Allow)
{
    fAllowTyping = Allow;
    // Only the edit is disabled; the button still lets the user choose a file.
    Edit->setEnabled(Allow);
}

void TVNFileEdit::Browse()
{
    if (OnBeforeDialog) OnBeforeDialog(this, *FDlg);
    if (!FDlg->Execute()) return;
    // Runs before the box is updated, so Filename() still gives the old name inside this handler.
    // The chosen name is read afterwards, so the handler can still replace it in the chooser.
    if (OnDialogExecute) OnDialogExecute(this);
    const std::string chosen = FDlg->FileName;
    if (In_Initial_Folder(chosen, FDlg->InitialDir)) {
        Edit->setText(Q(Extract_File_Name(chosen)));
        Edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        Edit->setText(Q(chosen));
        Edit->setAlignment((FRightAlign ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

void TVNFileEdit::Add_Default_Extension()
{
    const QString text = Q(File_Edit_Leave_Text(Edit->text().toStdString(), FDlg->DefaultExt));
    // setText clears the undo history and moves the cursor, so it is called only for a real
    // change, such as "map" becoming "map.tif".
    if (text != Edit->text()) Edit->setText(text);
}
