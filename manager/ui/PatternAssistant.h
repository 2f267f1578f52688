#pragma once
// The "Pattern Assistant": applies a keyword-to-pattern sheet to a kind's type table. The sheet
// (Use flag, keyword, pattern number/size/background/foreground/thickness) is the user's copy
// in the configuration folder when there is one, else the shipped one of the tables folder
// (database/Type_Table_Edits.h names the files); the window saves the edited sheet to the
// user's copy whenever it closes, never over the shipped file. "Add" inserts the enabled
// keywords the table lacks, "Replace" sets the patterns of the types they name; both close the
// window. Kinds without a sheet start empty and save nothing. Main thread.

#include "core/TypeDefs.h"
#include "database/Type_Table_Edits.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class TDatasheet_Frame;

// The sheet to read for a kind: the user's copy, else the shipped one; empty when the kind has
// no sheet or neither file exists.
std::string Pattern_Keyword_Sheet_To_Read(TLayerTrackType Kind);
// The user's copy of a kind's sheet in the configuration folder; empty for kinds without one.
std::string Pattern_Keyword_User_Sheet(TLayerTrackType Kind);

class TPattern_Assistant_Form : public QDialog {
public:
    explicit TPattern_Assistant_Form(TLayerTrackType Kind, QWidget* Parent = nullptr);
    ~TPattern_Assistant_Form() override;

    // Loads the sheet into a new datasheet frame (once); showEvent runs it.
    void FormShow();
    void Add_Button_OnClick();
    void Replace_Button_OnClick();
    void Enable_All_Button_OnClick();
    void Disable_All_Button_OnClick();
    // Saves the sheet to the user's copy and frees the frame; closing is always allowed.
    void FormCloseQuery();
    void done(int Result) override;
    // The sheet's data rows as keyword rows.
    std::vector<TPattern_Keyword> Keyword_Rows() const;

    TLayerTrackType Track_Type;
    TDatasheet_Frame* DataSheet = nullptr;
    QPushButton *Add_Button = nullptr, *Replace_Button = nullptr, *Enable_All_Button = nullptr,
                *Disable_All_Button = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
};

// The window for a kind, modally.
void Show_Pattern_Assistant(TLayerTrackType Kind);
