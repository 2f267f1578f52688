#pragma once
// The "Foreign Key Editor": the modal editor of one type table of the borehole database
// (aquifer names, bitmap types, lithology types, stratigraphic and hydrostratigraphic units,
// well-construction materials). It hosts the type-table page (manager/ui/DbFkBob.h) and adds
// the whole-table commands of its kind: legend switches, renumbering, random backgrounds,
// copying the lithology or stratigraphy types across, name case, sorting by a column title, the
// density unit and the pattern assistant. Edits are posted row by row to the project database.
// The File menu's imports and exports run through manager/ui/FkEditor_Transfers.h. "Edit Fields "
// opens the optional fields of the data table whose tab sheet the editor shows (the dictionary
// keeps no tab sheet for the type tables).
// Settings: SYS FK_EDIT_WIDTH, FK_EDIT_HEIGHT, FK_EDIT_LEFT, FK_EDIT_TOP (placement, written when
// the editor is destroyed); LITH_TABLE, STRAT_TABLE, ZEREZIVIRI_TABLE DENSITY_UNITS (the ticked
// density unit, written on close). Closing asks about duplicate G values. Main thread.

#include "core/TypeDefs.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPushButton;
class TDataSet;
class TDataSetOwner;
class TFDConnection;
class TdbFkBob;

class TdlgFkEditor : public QDialog {
public:
    explicit TdlgFkEditor(QWidget* Parent = nullptr);
    ~TdlgFkEditor() override;

    // Builds the kind's dataset on the project connection and hands it to the page; false (and
    // nothing bound) without an open project or for lttUnknown.
    bool Bind(TLayerTrackType Kind, bool AllowDeletes);
    // Non-empty: selection mode on the row of that name (the first row when none); empty: the
    // OK button only closes.
    void SetCurrentSelection(const std::string& Value);
    // The menus of the kind (once), MaxGValue and the column formats; showEvent runs it.
    void FormShow();

    TDataSet* DataSet() const;
    // The Name of the current row, empty when there is none.
    std::string Current_Name() const;
    // The ticked density unit ("Undefined" when none is ticked or the kind has none).
    std::string Density_Unit() const;
    // Closes and opens the dataset again (the rows as the database now holds them).
    void Refresh_Data();

    // ---- the commands
    void Renumber();
    void Re_Color();
    void mmiTransferTypesClick();
    void Set_All_Legend(bool Show);
    void Set_Legend_By_Use();
    void Delete_Idle_Types();
    // 0 proper, 1 upper, 2 lower case.
    void Change_Name_Case(int Which);
    void frmDbFkBobGridTitleClick(int Column);
    void frmDbFkBobGridDblClick();
    void DensityUnitsClick(QAction* Item);
    void EditFields();
    void btnHelpClick();
    void Assign_Patterns_to_Keywords_OnClick();
    // False when the user keeps the editor open to fix duplicate G values.
    bool FormCloseQuery();
    void done(int Result) override;

    TdbFkBob* frmDbFkBob = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu *mmiFile = nullptr, *mmiEdit = nullptr, *Industry_Standards = nullptr, *mmiChangeCaseOfNameTo = nullptr;
    QAction *mmiImportFromDb = nullptr, *mmiImportFromASCII = nullptr, *mmiImportDravel = nullptr,
            *mmImportDatasheet = nullptr, *Industry_Stds_Divider = nullptr, *mmiExportToASCII = nullptr,
            *mmiExportDravel = nullptr, *mmiExportToDatasheet = nullptr, *mmiOptimizeCols = nullptr, *mmiClose = nullptr,
            *mmiCombine = nullptr, *mmiEditFields = nullptr;
    // The top-level density and pattern-assistant menus; null for kinds without them.
    QMenu* Density_Menu = nullptr;
    QAction* Pattern_Assistant_Item = nullptr;
    QPushButton *btnOk = nullptr, *btnHelp = nullptr;

    // The highest G value when shown, at least 1: the base of automatic G values of imports.
    double MaxGValue = 1;
    TLayerTrackType fTrackType = lttUnknown;
    // The imports' pattern chooser, made by them on first need; a child, freed with the editor.
    QDialog* frmChoosePattern = nullptr;
    // A double click on a plain cell ends the editor with the selection.
    bool CloseOnDblClick = true;
    int Help_Context = 0;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    TFDConnection& Connection() const;
    // Every row in turn, each changed by Change and posted; the dataset ends on its first row.
    void For_Each_Row(const std::function<void(TDataSet&)>& Change);
    void Add_Legend_Menu_Items(const std::string& X);
    void Add_Density_Menu(const std::string& Section);
    void Add_Pattern_Assistant_Menu();
    void FormClose();
    bool fShown = false;
    bool fSelecting = false;
    std::string fDensitySection;
    QActionGroup* fDensityGroup = nullptr;
    std::unique_ptr<TDataSetOwner> fOwner;
};

// The editor of a kind's type table, modally; with a non-empty Selection it is in selection mode
// and "Select" or a double click puts the current row's Name into it (true). The Borehole
// Manager's pages of the kind are refreshed afterwards. Under scripted answers the editor is
// shown and ends by the answer to its caption (text: the selection): OK as "Select" (or Close
// without a selection), Cancel as the close box.
bool Edit_Foreign_Key(TLayerTrackType Kind, std::string& Selection, bool AllowDeletes);
void Show_Foreign_Key_Editor(TLayerTrackType Kind, bool AllowDeletes);

// The lookup table an option key names, opened in its editor: the six borehole type tables in
// the type-table editor, "PATTERN_TABLE" in the pattern list, "SYMBOL_TABLE" in the symbol
// dialog. Keys compare exactly; any other key opens nothing. Lithology, aquifer, bitmap and
// construction types always allow deletions, the other two as the caller asks.
void Edit_Type_Table_By_Key(const std::string& TableKey, bool AllowDeletes);
// The type-table editor of a table kind (1 aquifer ... 6 well construction).
void Edit_Type_Table(int TableKind, bool AllowDeletes);
// The symbol dialog on the program's symbol table; the file it ends on becomes the setting.
void Edit_Symbol_Table();
// The help page of a help context ("construction.htm" for any other).
std::string Fk_Help_Page(int Context);

// The editor's hooks (the type-table hooks of the menu dialogs, the layer picker's editor) and
// the launcher's type-table commands; at start-up.
void Register_Fk_Editor();
