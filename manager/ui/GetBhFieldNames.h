#pragma once
// "Borehole Name Field" (TdlgGetBhFieldNames): an ordered pick of Location fields, moved from
// the alphabetical "Source List" to the "Destination List" by buttons, double clicks or drag
// and drop; the result is the destination entries joined by the delimiter. Used for the
// borehole list's sort fields (Edit_Location_Sort_Fields, stored in ProjectInfo "General"
// "Location_Sort_Fields", every field ascending) and by the log title option frames for
// borehole name captions. Main thread.

#include "platform/Dialogs.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

class TdlgGetBhFieldNames : public QDialog {
public:
    explicit TdlgGetBhFieldNames(QWidget* Owner = nullptr);

    // Every piece of Source (split at the delimiter) becomes a source entry; each piece of
    // Destination that is a source entry (letter case ignored) moves to the destination's end,
    // the others are dropped.
    void SetBhNameFields(const std::string& Source, const std::string& Destination, char Delimiter, bool Show_Delimiter);
    std::string GetBhNameFields() const;

    // The buttons ">>", ">", "<", "<<".
    void IncludeAll();
    void IncludeSelected();
    void ExcludeSelected();
    void ExcludeAll();
    // Double click on an entry of either list.
    void SourceDoubleClick();
    void DestinationDoubleClick();
    // A drop of From's selected entries onto Target at entry position Position (the count:
    // below the last entry).
    void DropOnto(QListWidget* From, QListWidget* Target, int Position);
    void UpdateMoverButtons();
    // OK or Cancel: the window, or the scripted answer.
    TModalResult Show_Modal();

    QListWidget* lstSrc = nullptr;
    QListWidget* lstDst = nullptr;
    QPushButton* btnIncludeAll = nullptr;
    QPushButton* btnInclude = nullptr;
    QPushButton* btnExclude = nullptr;
    QPushButton* btnExcludeAll = nullptr;
    QWidget* pnlDelimiter = nullptr;
    QLineEdit* edtNameDelimiter = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

private:
    void MoveSelected(QListWidget* List, QListWidget* Target);
    void SelectAfterMove(QListWidget* List, int Index);
    static int FirstSelectedIndex(QListWidget* List);
};

// The sort fields of the borehole list: the query's ORDER BY list (without DESC) against every
// Location field; on OK the new list is stored and the list reopened. Answers whether it was.
bool Edit_Location_Sort_Fields();
