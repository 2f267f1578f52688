#pragma once
// "Edit Grid": the rows of one table page for one borehole in a datasheet, with the datasheet's
// block tools, written back on Save. Datasheet column c (from 2) stands for the page column it
// was loaded from, whatever title the user gives it later; fields the sheet does not show (the
// page's hidden columns, the key) keep the values of the record the row was loaded from, so a
// round trip changes nothing the user did not change. In coordinate-list mode (LoadList) the
// sheet edits longitude/latitude pairs and never touches a database. Main thread.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "platform/DbVariant.h"

class TAbstractDbBob;
class TDatasheet_Frame;
class TField;
class TSuperGrid;

class TfrmEditGrid : public QDialog {
public:
    explicit TfrmEditGrid(QWidget* Parent = nullptr);
    ~TfrmEditGrid() override;

    int BhId = -1;
    std::function<void(TfrmEditGrid&)> fOnSaveDataSet;
    TDatasheet_Frame* SGF = nullptr;
    TSuperGrid& Sheet() const;

    void Load(TAbstractDbBob& Bob, const std::string& aTitle);
    // Save: the page's rows of the borehole replaced by the enabled, non-blank rows, after the
    // last question; the form closes with Yes.
    void cmdSaveExecute();
    void cmdCancelExecute() { done(mrNo_Result); }
    // The page's dataset rows replaced without transaction or question; raises on failure.
    void ReplaceDataSetFromGrid();

    // Coordinate-list mode: alternating longitude and latitude texts in the invariant format.
    void LoadList(const std::vector<std::string>& List, const std::string& aTitle);
    // Rewrites the usable rows in the invariant format and disables the rest; the form closes
    // with Yes.
    void cmdSaveExecuteList();
    // The enabled rows' pairs, closed (the first pair again at the end when the last differs).
    void RetrieveList(std::vector<std::string>& List) const;

    static std::string Field_To_Cell_Text(TField& Field);
    static void Cell_Text_To_Field(TField& Field, const std::string& Text);
    bool Row_Is_Blank(int Row) const;

    static constexpr int mrNo_Result = 7;
    static constexpr int mrYes_Result = 6;

protected:
    // The close box after edits asks "Save changes?"; the form closes in every case.
    void closeEvent(QCloseEvent* Event) override;

private:
    void Run_Save();
    bool fListMode = false;
    TAbstractDbBob* fBob = nullptr;
    std::vector<TField*> fColumns;                 // datasheet column c holds fColumns[c - 2]
    std::vector<std::vector<TVariant>> fOriginal;  // every field of each loaded record, by row
};
