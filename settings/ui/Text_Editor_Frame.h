#pragma once
// The plain-text editor that the program embeds wherever it shows or edits text (reports,
// listings, scripts viewed as text, projection parameters, notes): save, print, mail, copy,
// font changes, word wrap, search and the bracket re-indenter (Ctrl+J). Closing a modified
// editor asks through the one save prompt; a host that closes several frames shares one set of
// prompt options through IFrameEvents. Every chooser and question goes through the dialog
// service. Main thread only.

#include "settings/Save_Changes.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

enum TEditCommand { ecDelete, ecCut, ecCopy, ecPaste, ecSelectAll };

// What the windows that host frames ask of them.
class IFrameEvents {
public:
    virtual ~IFrameEvents() = default;
    virtual void FrmClose() = 0;
    virtual void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) = 0;
    virtual void FrmActivate() = 0;
    virtual void FrmResized() = 0;
    virtual void FrmEdit(TEditCommand Command) = 0;
    virtual void FrmKeyPress(QObject* Sender, char& Key) = 0;
    virtual void FrmKeyDown(QObject* Sender, QKeyEvent* Key) = 0;
    virtual void FrmKeyUp(QObject* Sender, QKeyEvent* Key) = 0;
};

enum TFileEditMode { femList, femFile, femPlaylist };

class TTextEditorFrame : public QWidget, public IFrameEvents {
public:
    explicit TTextEditorFrame(QWidget* AOwner = nullptr);

    // Filename = the file, the memo loaded from it, Mode femFile, not modified. Raises EFOpenError.
    void Load(const std::string& Input_File_Name);
    // Appends a line with the caret at the end; modified.
    void Add(const std::string& str);
    void Clear();
    // The exit action reads "&Close"; saving is hidden.
    void SetCloseBtn();
    // Shows or hides a button of the tool bar.
    void Set_Button_Visible(QToolButton* Button, bool Visible);
    // The close prompt: CanClose false while the user cancels or a save is cancelled.
    void FormCloseQuery(bool& CanClose);

    std::string Filename() const { return fFilename; }
    // Fires OnFilenameChange with the new name.
    void SetFilename(const std::string& Value);
    TFileEditMode Mode() const { return fEditMode; }
    void SetMode(TFileEditMode Value) { fEditMode = Value; }
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& Lines);
    std::string Text() const;
    void SetText(const std::string& Value);
    bool Word_Wrap() const;
    void Set_Word_Wrap(bool On);

    // The actions.
    void Save_Action_Execute();
    void Print_Action_Execute();
    void Copy_Action_Execute();
    void Copy_All_Action_Execute();
    void Edit_Action_Execute();
    void Exit_Action_Execute();
    void Font_Action_Execute();
    void Larger_Action_Execute();
    void Smaller_Action_Execute();
    void Word_Wrap_Execute();
    void Mail_Action_Execute();
    void Open_Action_Accept();
    void Find_Execute();
    void Find_Next_Execute();
    void Replace_Execute();
    // The mail's subject: the caption of the window holding the frame, else ReportName.
    std::string Mail_Subject() const;
    // Ctrl (alone) with C, J, V or X; true when the key was used.
    bool MemoKeyDown(QKeyEvent* Key);

    // IFrameEvents
    void FrmClose() override {}
    void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) override;
    void FrmActivate() override;
    void FrmResized() override {}
    void FrmEdit(TEditCommand Command) override;
    void FrmKeyPress(QObject*, char&) override {}
    void FrmKeyDown(QObject* Sender, QKeyEvent* Key) override;
    void FrmKeyUp(QObject*, QKeyEvent*) override {}

    bool Modified = false;
    std::string InitialDir;
    std::string ReportName;
    std::string ReportDescriptor = "report";
    TSaveOpts SaveOpts = soShowReminders;
    std::function<void(const std::string&)> OnFilenameChange;
    // Run instead of closing the window when set (the modal editors end with OK).
    std::function<void()> On_Exit;

    QPlainTextEdit* Memo = nullptr;
    QToolBar* ButtonToolBar = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnCopy = nullptr;
    QToolButton* btnCopyAll = nullptr;
    QToolButton* btnFont = nullptr;
    QToolButton* btnFontLarger = nullptr;
    QToolButton* btnFontSmaller = nullptr;
    QToolButton* btnClose = nullptr;
    QMenuBar* MenuBar = nullptr;
    QMenu* File_Pulldown = nullptr;
    QMenu* Edit_Pulldown = nullptr;
    QMenu* View_Pulldown = nullptr;

    QAction* Save_Action_ = nullptr;
    QAction* Print_Action_ = nullptr;
    QAction* Mail_Action_ = nullptr;
    QAction* Exit_Action_ = nullptr;
    QAction* Open_Action_ = nullptr;
    QAction* Copy_Action_ = nullptr;
    QAction* Copy_All_Action_ = nullptr;
    QAction* Edit_Cut1 = nullptr;
    QAction* Edit_Paste1 = nullptr;
    QAction* Edit_Action_ = nullptr;
    QAction* SearchFind_Action_ = nullptr;
    QAction* SearchFindNext1 = nullptr;
    QAction* SearchReplace1 = nullptr;
    QAction* Font_Action_ = nullptr;
    QAction* Larger_Action_ = nullptr;
    QAction* Smaller_Action_ = nullptr;
    QAction* Word_Wrap_ = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* Make_Action(const char* Caption, const char* Category, const char* Hint, const QKeySequence& Shortcut,
                         int Image);
    bool Find_From_Cursor();

    std::string fFilename;
    TFileEditMode fEditMode = femList;
    std::string fFind_Text;
};
