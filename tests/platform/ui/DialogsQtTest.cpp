// The real dialogs, under the offscreen platform: each test answers the dialog it opens from a
// timer, as a user would, and checks what the caller gets back.
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Runs action on the next modal window once it is shown; gives up after about five seconds,
// closing whatever is open so that a test fails instead of hanging.
void WhenShown(std::function<void(QWidget*)> action)
{
    // The timer is on the heap and the lambda captures by value, because this function returns
    // before the first tick. Whatever the action itself captures by reference must live until the
    // dialog call returns, which holds for locals of the test that opens the dialog.
    auto* timer = new QTimer;
    // The count is shared through a pointer because the lambda is not mutable and could not change
    // a plain copy. With 10 ms between ticks, 500 of them make the five seconds.
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, action] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            // The timer stops before the action runs, so that no further tick can start the action
            // again if it lets events be processed. Deletion is deferred because this code runs
            // inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog was shown";
        }
    });
    timer->start();
}

// The text must match exactly, including the & that marks the shortcut key, so callers write "&No"
// and not "No". The result is null when no button has that text.
QPushButton* ButtonWithText(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

void Click(QWidget* w, const QString& text)
{
    if (QPushButton* b = ButtonWithText(w, text)) {
        b->click();
    } else {
        // Closing the window lets the waiting dialog call return, so a wrong button text ends as a
        // failed test and not as a hang.
        ADD_FAILURE() << "no button " << text.toStdString();
        w->close();
    }
}

void PressEscape(QWidget* w)
{
    // sendEvent delivers the key before it returns, so the event may live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST(RealDialogs, MessageBoxButtonsEscapeAndDefault)
{
    // The test stops at once in batch mode, before it waits for a dialog.
    ASSERT_FALSE(Dialog_Batch_Mode());
    QString caption, text;
    // The callback runs while Message_Box is waiting, so what it stores can be read as soon as
    // that call returns.
    WhenShown([&](QWidget* w) {
        caption = w->windowTitle();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().contains(QLatin1String("backup"))) text = l->text();
        Click(w, QStringLiteral("&No"));
    });
    EXPECT_EQ(Message_Box("Backup?", "Would you like to\r\nbackup your database?", mtConfirmation, mbYesNoCancel), mrNo);
    EXPECT_EQ(caption, QStringLiteral("Backup?"));
    // The caller's CR LF reaches the label as a single LF.
    EXPECT_EQ(text, QStringLiteral("Would you like to\nbackup your database?"));

    // Escape gives Cancel when there is one, else No.
    WhenShown(PressEscape);
    EXPECT_EQ(Message_Dlg("Go on?", mtWarning, mbYesNoCancel), mrCancel);
    WhenShown(PressEscape);
    EXPECT_EQ(Message_Dlg("Go on?", mtWarning, mbYesNo), mrNo);

    // The caller's default button, else OK, else Yes.
    QString def;
    // The callback records which button is the default but clicks Yes regardless, so the default
    // and the returned result are checked apart: the first call below has No as its default and
    // still returns mrYes.
    auto defaultOf = [&](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isDefault()) def = b->text();
        Click(w, QStringLiteral("&Yes"));
    };
    WhenShown(defaultOf);
    EXPECT_EQ(Message_Dlg("Delete?", mtConfirmation, mbYesNo, mrNo), mrYes);
    EXPECT_EQ(def, QStringLiteral("&No"));
    WhenShown(defaultOf);
    // No default is passed and there is no OK button, so Yes is chosen. The text still held "&No"
    // from the call before, which shows that it was read afresh.
    Message_Dlg("Delete?", mtConfirmation, mbYesNo);
    EXPECT_EQ(def, QStringLiteral("&Yes"));
}

TEST(RealDialogs, TaskDialogWithCommandLinksVerificationAndDetails)
{
    TTaskDialog dlg;
    dlg.Caption = "Close Options";
    dlg.Title = "What would you like to do with your changes?";
    dlg.MainIcon = mtWarning;
    dlg.CommonButtons = {mbCancel};
    dlg.CommandLinks = true;
    // Each button carries the result it returns. In a command link the text after the line break
    // becomes the smaller description, so "Keeps the contacts" is not part of the caption, and the
    // click below uses the first line alone.
    dlg.Buttons = {{31, "&Discard changes.", ""}, {41, "&Save changes without adjustments.\nKeeps the contacts", ""}};
    // The default is named by the button's result, 41, and not by its position in the list.
    dlg.DefaultButton = 41;
    dlg.VerificationText = "Remember my choice";
    dlg.ExpandButtonCaption = "More details";
    dlg.ExpandedText = "Hidden until asked";
    dlg.FooterText = "Footer";

    QString title, note, defaultLink;
    bool detailsHidden = false, detailsShownAfterClick = false;
    WhenShown([&](QWidget* w) {
        title = w->windowTitle();
        for (QCommandLinkButton* b : w->findChildren<QCommandLinkButton*>()) {
            if (b->text().startsWith(QLatin1String("&Save"))) note = b->description();
            if (b->isDefault()) defaultLink = b->text();
        }
        auto* details = w->findChild<QLabel*>(QStringLiteral("expandedText"));
        // Visibility has to be read before and after the click, while the dialog is still open.
        // The null check turns a missing label into a failed expectation instead of a crash.
        detailsHidden = details && !details->isVisible();
        Click(w, QStringLiteral("More details"));
        detailsShownAfterClick = details && details->isVisible();
        w->findChild<QCheckBox*>(QStringLiteral("verification"))->setChecked(true);
        Click(w, QStringLiteral("&Save changes without adjustments."));
    });
    EXPECT_TRUE(dlg.Execute());
    // The result is the number given to the clicked link, not an index.
    EXPECT_EQ(dlg.ModalResult, 41);
    EXPECT_TRUE(dlg.VerificationChecked);
    EXPECT_EQ(title, QStringLiteral("Close Options"));
    EXPECT_EQ(note, QStringLiteral("Keeps the contacts"));
    EXPECT_EQ(defaultLink, QStringLiteral("&Save changes without adjustments."));
    EXPECT_TRUE(detailsHidden);
    EXPECT_TRUE(detailsShownAfterClick);

    // Closing without a choice gives Cancel and keeps the box as the user left it.
    dlg.CommonButtons = {};
    // The first run left the box ticked, so it is cleared before the same object is shown again.
    dlg.VerificationChecked = false;
    WhenShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // Execute returns true here as well, although the dialog was rejected. A caller learns about
    // the cancel from ModalResult and not from the return value.
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.ModalResult, mrCancel);
    EXPECT_FALSE(dlg.VerificationChecked);

    // The hideable message is a task dialog with push buttons and the "Hide warnings." box.
    bool hide = false;
    WhenShown([](QWidget* w) {
        w->findChild<QCheckBox*>(QStringLiteral("verification"))->setChecked(true);
        Click(w, QStringLiteral("OK"));
    });
    // The last argument is filled from the state of the box, separately from the button that was
    // pressed.
    EXPECT_EQ(Message_Dlg_Hideable("Import", "Bad row", mtWarning, mbOKCancel, 0, -1, -1, "", true, hide), mrOk);
    EXPECT_TRUE(hide);
}

// Details of several lines: the dialog grows to show them at its width, and shrinks again.
TEST(RealDialogs, TaskDialogGrowsWithItsDetails)
{
    TTaskDialog dlg;
    dlg.Caption = "Project Database Not Found";
    dlg.Title = "The database of this project is missing";
    dlg.MainIcon = mtWarning;
    dlg.CommonButtons = {mbCancel};
    std::string details;
    // The details are one long paragraph without line breaks, so their height comes from wrapping
    // and depends on the width of the dialog.
    for (int i = 0; i < 8; ++i) details += "The folder names a database that is not there. ";
    dlg.ExpandedText = details;
    int before = 0, opened = 0, closed = 0, needed = 0, shown = 0;
    WhenShown([&](QWidget* w) {
        before = w->height();
        // No ExpandButtonCaption is set, so the button shows the caption "Details". The same
        // button opens and closes the text.
        Click(w, QStringLiteral("Details"));
        auto* text = w->findChild<QLabel*>(QStringLiteral("expandedText"));
        opened = w->height();
        // heightForWidth gives the height the wrapped text needs at the label's present width. It
        // is measured while the details are open; a label shorter than that would cut off lines.
        needed = text->heightForWidth(text->width());
        shown = text->height();
        Click(w, QStringLiteral("Details"));
        // After closing, the height only has to be below the opened one; it is not compared with
        // the height at the start.
        closed = w->height();
        Click(w, QStringLiteral("Cancel"));
    });
    EXPECT_TRUE(dlg.Execute());
    EXPECT_GT(opened, before);
    EXPECT_GE(shown, needed) << "the details are clipped";
    EXPECT_LT(closed, opened);
}

TEST(RealDialogs, InputBoxAndSaveChooser)
{
    // Accepting writes the edited text back through the name argument.
    WhenShown([](QWidget* w) {
        w->findChild<QLineEdit*>()->setText(QStringLiteral("Renamed"));
        static_cast<QDialog*>(w)->accept();
    });
    std::string name = "Old";
    EXPECT_TRUE(Input_Query("New name for this project", "Name", name));
    EXPECT_EQ(name, "Renamed");
    WhenShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // After a cancel, Input_Box hands back the default it was given.
    EXPECT_EQ(Input_Box("Edit", "Layer Name", "Layer 1"), "Layer 1");

    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/vn_dlg_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    TSaveDialog save;
    save.Title = "Save Results As ...";
    save.Filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    save.DefaultExt = "txt";
    save.InitialDir = dir;
    save.FileName = "untitled";
    WhenShown([](QWidget* w) {
        // "fileNameEdit" is the object name of the name field in Qt's own file dialog, so this
        // step relies on that dialog and not a native one being shown.
        w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("report"));
        static_cast<QDialog*>(w)->accept();
    });
    ASSERT_TRUE(save.Execute());
    // The name typed has no extension, so DefaultExt is added: "report" becomes "report.txt" in
    // the initial folder.
    EXPECT_EQ(save.FileName, dir + "/report.txt");
    EXPECT_EQ(save.FilterIndex, 1);
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(RealDialogs, WorkerThreadsMayNotOpenWindows)
{
    bool refused = false;
    std::thread worker([&] {
        // The exception is caught inside the worker because one that leaves a thread function ends
        // the whole program. The flag needs no lock, as it is read only after join.
        try {
            Show_Message("from a worker");
        } catch (const EInvalidOperation&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
}

} // namespace
