#pragma once
// The frame behind every data page of the Borehole Manager: a data-aware grid on one dataset of
// the project database with a tool bar above it. It decides which columns the grid shows and
// keeps their layout (order, width, visibility, caption) per tab in the dictionary's tab column
// table; cells are painted and edited by the kind of their field (manager/ui/DbBob_Cells.h).
// Derived pages supply the dataset. Main thread.

#include <QColor>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QHeaderView;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QModelIndex;
class QObject;
class QTableView;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSetModel;
class TField;

class TAbstractDbBob : public QWidget {
public:
    explicit TAbstractDbBob(QWidget* Parent = nullptr);
    ~TAbstractDbBob() override;

    std::string Help_Topic;
    // Odd record numbers are painted in it (the Borehole Manager sets the tab sheet's colour).
    QColor odd_color = QColor(217, 255, 255);
    const std::string& TableName() const { return fTableName; }
    TDataSet* DataSet() const { return fDataSet; }

    void Configure_Help_Button(const std::string& Topic) { Help_Topic = Topic; }
    // The tables edited together with this one; the first is the group's leader.
    virtual void DepthTableGroup(std::vector<std::string>& List) const;
    // Default columns (every field) with Reset or fewer than 3 saved rows, else the saved ones.
    virtual void CreateGridColumns(bool Reset);
    virtual void ResetTabColumns() { CreateGridColumns(true); }
    virtual void RefreshDataset() = 0;
    virtual void ReloadPageData() { RefreshDataset(); }
    // Writes the grid's columns as the tab's saved rows; database errors go to the log.
    virtual void SaveTabSettings();
    // Entering the grid without a borehole says so, once until a borehole exists again.
    void GridEnter();

    // The editor of the current cell by its field's kind; nothing for other fields.
    void GridEditButtonClick();
    // A lookup cell opens its type table, any other cell its editor.
    void GridDblClick();
    // A click on a pattern cell edits the pattern once the click has settled.
    void GridCellClick(const QModelIndex& Index);
    void EditPatternMessage();
    // The field of the current cell, or null.
    TField* Selected_Field() const;
    // The sorted pick list of a pick-list field (Tag 5), kept in the project's lookup lists;
    // null for other fields.
    std::vector<std::string>* Pick_List(const TField* Field);
    // A text key typed on a wide-memo cell opens the memo editor instead of the cell editor;
    // true when the key was taken.
    bool GridKeyDown(QKeyEvent* Event);
    // Leaving a column with a pick list adds the cell's new text to it.
    void GridColExit(const QModelIndex& Left);

    // The field of a visual column, or null.
    TField* Column_Field(int Visual_Column) const;
    int Visible_Column_Count() const;

    QTableView* Grid = nullptr;
    QWidget* Top_Panel = nullptr;
    TDataSetModel* Model = nullptr;
    // Selected cells keep their focus rectangle while the grid has no focus.
    bool Always_Show_Selection = false;

    // ---- the grid's pop-up menu: the cell editor's edit actions and the row actions
    QMenu* Popup = nullptr;
    QAction *cmdEditCut = nullptr, *cmdEditCopy = nullptr, *cmdEditPaste = nullptr, *cmdEditUndo = nullptr, *cmdEditDelete = nullptr;
    QAction *cmdDataSetFirst = nullptr, *cmdDataSetLast = nullptr, *cmdDataSetInsert = nullptr, *cmdDataSetDelete = nullptr,
            *cmdSort = nullptr;
    // The open text editor of the current cell, or null.
    QLineEdit* Cell_Editor() const;
    // Opens the cell editor on its whole text when it is closed, then deletes the selection, or
    // one character when nothing is selected.
    void cmdDeleteExecute();
    // The edit actions are enabled only while the cell editor is open.
    void cmdDeleteUpdate();
    // The grid's current row is deleted from the database once "Delete record?" is confirmed.
    void cmdDataSetDeleteExecute();

    // ---- the tool bar and the page commands
    QToolBar* ToolBar = nullptr;
    QToolButton *btnTypes = nullptr, *btnTabManager = nullptr, *btnDatasheet = nullptr, *btnMeasure = nullptr,
                *btnOrientation = nullptr, *btnOptimizeCols = nullptr, *btnHelp = nullptr;
    QAction *cmdEditDatasheet = nullptr, *cmdElevation = nullptr, *cmdCollar = nullptr, *cmdOptimizeCols = nullptr;
    void SetTypesButton(const std::string& aCaption, const std::string& aHint);
    void SetTabManagerButton(std::function<void()> aProc);
    void CleanupToolBar();
    void SetToolBarCaptions(bool show_captions);
    // The group leader's "DepthsMeasure" is 0 (depths from the borehole's Elevation).
    bool DepthsFromElevation() const;
    void ShowDepthsMeasure(QAction* Action);
    // A new reference, after the question, for the whole table group with its XYZ values
    // recalculated; a failed recalculation puts the old reference back.
    void btnMeasureClick(QAction* Action);
    // The offset of the inclination axis, with the convention's description as the hint.
    void SetOrientationOffset(int Offset);
    // The survey-axis dialog on the offset; OK takes its offset and refreshes the rows.
    void btnOrientationClick();
    // The data-type help menu of Help_Topic below the Help button.
    void Help_Click(QObject* Sender);
    int Orientation_Offset() const { return fOrientation_Offset; }
    // Default columns, each as wide as the widest of its title and its cell texts.
    void cmdOptimizeColsExcute();
    // The current borehole's rows in the grid editor.
    virtual void cmdEditDatasheetExecute();
    virtual void ShowNameDlg() {}
    // The datasheet's save empties the page of the borehole's rows this way first.
    virtual void DeletePageRows(int BhId);

protected:
    // The derived page hands over its dataset (not owned).
    void Set_Table(const std::string& Name, TDataSet* DataSet);
    std::string fTableName;
    TDataSet* fDataSet = nullptr;
    // The fields that have a grid column (shown or hidden by the layout).
    std::vector<TField*> fColumns;
    std::map<std::string, std::vector<std::string>> fPickLists;  // by lower-case field name
    int fOrientation_Offset = 0;
    std::function<void()> fTypes_Click;

private:
    // An image outside the project folder is copied in under its own name; replacing a project
    // file of that name is asked first.
    void Edit_Raster_Image(TField& Field);
    // The field of the column added for Field (its lookup field for a type key), or null when
    // none was added.
    TField* Add_Field_Column(TField& Field, int& Visual, std::vector<std::string>& Shown);
};

// The width rule of text columns: twice the display width above 50 characters, 64 up to 10,
// the default width between, always within 20..150.
int Text_Column_Width(int Size, int Display_Width, int Default_Width);
// Widens the section to show its header text whole, shown or hidden; a wider one keeps its width.
void Widen_To_Header_Text(QHeaderView& Header, int Logical);
// A memo's first line, at most 80 characters.
std::string Memo_First_Line(const std::string& Text);
