#pragma once
// The file-name box of option pages: TVNDropEdit (an edit box that takes a file dragged from the
// desktop) with a browse button at its right. The box shows a file of the initial folder by its
// bare name and any other by its full path; Filename reads the full name with the default
// extension (settings/File_Edit_Names.h). The chooser goes through the dialog service.

#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QToolButton;

enum TDlgStyle { dsOpen, dsSave };

class TVNDropEdit : public QLineEdit {
public:
    explicit TVNDropEdit(QWidget* Parent = nullptr);
    // A dropped file: its full name becomes the text, shown bold for a moment, then the text
    // change is signalled.
    void Drop_File(const std::string& File_Name);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class TVNFileEdit : public QWidget {
public:
    explicit TVNFileEdit(QWidget* Parent = nullptr);
    ~TVNFileEdit() override;

    std::string Filename() const;
    void SetFilename(const std::string& Value);
    std::string Text() const { return Filename(); }
    void SetText(const std::string& Value) { SetFilename(Value); }

    // The chooser's settings (DefaultExt with its dot: ".tif").
    TFileDialog& Dlg() { return *FDlg; }
    std::string DefaultExt() const { return FDlg->DefaultExt; }
    void SetDefaultExt(const std::string& v) { FDlg->DefaultExt = v; }
    std::string Filter() const { return FDlg->Filter; }
    void SetFilter(const std::string& v) { FDlg->Filter = v; }
    int FilterIndex() const { return FDlg->FilterIndex; }
    void SetFilterIndex(int v) { FDlg->FilterIndex = v; }
    std::string InitialDir() const { return FDlg->InitialDir; }
    void SetInitialDir(const std::string& v) { FDlg->InitialDir = v; }
    std::string DialogTitle() const { return FDlg->Title; }
    void SetDialogTitle(const std::string& v) { FDlg->Title = v; }

    TDlgStyle DlgStyle() const { return FDialogType; }
    // dsSave: a new save chooser "Save File" asking before replacing (earlier settings are
    // dropped, so set the style first); dsOpen: "Open File", the file must exist.
    void SetDlgStyle(TDlgStyle Style);
    bool AllowTyping() const { return fAllowTyping; }
    void SetAllowTyping(bool Allow);
    bool RightAlignForFullFilePath() const { return FRightAlign; }
    void SetRightAlignForFullFilePath(bool v) { FRightAlign = v; }

    // The button or a double click: OnBeforeDialog, the chooser, OnDialogExecute on OK, then
    // the chosen name in the box.
    void Browse();
    // Leaving the box: the default extension after a text without a dot.
    void Add_Default_Extension();

    std::function<void(TVNFileEdit*)> OnChange;
    // Leaving the box, after the default extension was added.
    std::function<void(TVNFileEdit*)> OnExit;
    std::function<void(TVNFileEdit*)> OnDialogExecute;
    std::function<void(TVNFileEdit*, TFileDialog&)> OnBeforeDialog;

    QToolButton* Button = nullptr;
    TVNDropEdit* Edit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Set_Glyph();

    std::unique_ptr<TFileDialog> FDlg;
    TDlgStyle FDialogType = dsOpen;
    bool FRightAlign = false;
    bool fAllowTyping = true;
};
