#pragma once
// The template import's wizard: the source file, the blocks of the file mapped to project
// tables, the source's coordinate system and Z units, the columns of each block mapped to table
// fields (TfrmImport, one page per mapped table), what happens to existing boreholes, and the
// whole set-up opened from or saved as an import template. The wizard only prepares: mappings
// go into the caller's tables (block names, input numbers, ClearExisting), the run reads the
// options and the reader back after OK. Questions go through the dialog service; the wizard
// reads and writes no settings. Main thread only.

#include "import/tabular/Import_Wizard.h"

#include <QDialog>
#include <QFrame>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TFGetUnitsFrame;
class TInputBlock;
class TvnTableCustom;

// The column-to-field mapping of one block: column 0 the block's columns, column 1 the field
// each one fills.
class TfrmImport : public QFrame {
    Q_OBJECT
public:
    explicit TfrmImport(QWidget* Parent = nullptr);
    // One row per column of Block; Tbl takes the block's name and becomes the frame's table.
    void SetGridMap(const TInputBlock& Block, TvnTableCustom& Tbl);
    void ClearGridMappings();
    // The drop-down's choice for data row Row (from 0): the row's field is unmapped; a field
    // with that caption takes the column, leaving every other row.
    void ChooseField(int Row, const std::string& Caption);

    QTableWidget* grdTable = nullptr;
    QComboBox* cbxFields = nullptr;
    TvnTableCustom* VnTable = nullptr;
};

class TdlgAscImport : public QDialog, public TImport_Wizard {
    Q_OBJECT
public:
    explicit TdlgAscImport(QWidget* Parent = nullptr);
    ~TdlgAscImport() override;

    void Init(std::uint32_t aCommand, TTableList& Tables, TImportReaderType Type) override;
    void SetOptions(const TImport_Wizard_Options& Options) override;
    TImport_Wizard_Options Options() const override;
    void SetForPlaylist() override;
    bool Show(int Page) override;
    TCustomReader* Reader() const override { return fReader.get(); }

    TImportReaderType ReaderType() const { return fReaderType; }
    void SetReaderType(TImportReaderType Value);
    TOverWriteOption OverWriteOpt() const;
    void SetOverWriteOpt(TOverWriteOption Value);

    // The file edit's change: the reader and mappings are discarded, an existing file opened
    // and mapped automatically.
    void FileChanged();
    // The block grid's drop-down choice for data row Row (from 0); empty clears the row.
    void ChooseBlockTable(int Row, const std::string& Caption);
    void ClearRowMapping(int Row);
    void ClearAllMappings();
    void ClearProjectTables();
    // The field page of the row's table, made and filled when missing, made active.
    void ShowBlockMapping(int Row);
    void ShowAllMappings();
    // The page of that table caption, null when none.
    TfrmImport* FieldFrame(const std::string& Caption) const;
    void OpenTemplate(const std::string& FileName);
    // "Save as Template": asks for the name, then the list writes the template.
    void SaveTemplate();
    // The Import button: the units into the Units table, the confirmation, OK.
    void ImportClick();
    void UpdatePageState();

    QTabWidget* pcWizard = nullptr;
    QLineEdit* edtFile = nullptr;
    QCheckBox* cbxColTitles = nullptr;
    QTableWidget* grdBlocks = nullptr;
    QComboBox* cbxTables = nullptr;
    TFGetUnitsFrame* frUnits = nullptr;
    QCheckBox* cbxMultDepth = nullptr;
    QDoubleSpinBox* edtMultiplier = nullptr;
    TfrmImport* frLocHeader = nullptr;
    QCheckBox* cbxWarn = nullptr;
    QRadioButton* rbSkip = nullptr;
    QRadioButton* rbCreateNew = nullptr;
    QRadioButton* rbReplace = nullptr;
    QRadioButton* rbUpdate = nullptr;
    QCheckBox* cbxAddBh = nullptr;
    QLineEdit* edtTemplate = nullptr;
    QCheckBox* cbxIncludeFile = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnSaveToPlaylist = nullptr;
    std::uint32_t Command = 0;

private:
    void OpenFile(bool AutoMap);
    void AutoMapBlocks();
    TvnTableCustom* TableOfRow(int Row) const;
    int FieldPageIndex(const std::string& Caption) const;
    TfrmImport* MakeFieldPage(TvnTableCustom& Table);
    void ZUnitsChanged();
    void SetFileSilently(const std::string& Name);

    TTableList* VnTables = nullptr;
    std::unique_ptr<TCustomReader> fReader;
    TImportReaderType fReaderType = irtAscii;
    bool fChanging = false;
};
