#pragma once
// The template import run: borehole data from a block-structured text file (commands 810,
// 881), a workbook (831, 880) or a Field Scout SC900 penetrometer file (520) into the open
// project's database. A run builds the target list, reads its options from the project
// settings section "BM_EXCHANGE" (REPLACE_MODE, INCLUDE_COLUMN_TITLES, ADD_BOREHOLES,
// MULTIPLY_DEPTHS, DEPTH_MULTIPLIER, REPORT_NAME / XLS_FILE_NAME or SC9000_IMPORT INPUT_FILE,
// USE_INCLUDES, TEMPLATE, SYNONYM_TABLE, LOC_FIELDS_MAP, INCLUDE_*), opens the input through a
// template (USE_INCLUDES 0) or the include switches (USE_INCLUDES 1) in batch mode, and saves
// the blocks in two passes inside one transaction: first the type tables, Location and the
// lookup tables (first occurrence of each block), then every other target for every
// occurrence of its block. An exception or the user's abort rolls the whole run back; line
// errors are refused lines, written to the project's "ImportError.log" and counted, and the
// run ends with one line giving the lines taken and refused per target. Interactive runs of
// text and workbook imports open the import wizard (Import_Wizard.h), which owns the reader
// until the run ends. Main thread only.

#include "import/tabular/Import_Readers.h"
#include "import/tabular/Import_Table_List.h"
#include "import/tabular/Import_Wizard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TXMLAdoImportTemplateType;

class TAscImport {
public:
    TAscImport(std::uint32_t aCommand, std::int32_t aCurInclin);
    ~TAscImport();
    TAscImport(const TAscImport&) = delete;
    TAscImport& operator=(const TAscImport&) = delete;

    // True when the blocks were saved and committed.
    bool DoImport();
    // The playlist item's options shown in the wizard (commands 810 and 831).
    bool ShowImport(std::uint32_t aCommand, std::vector<std::string>& aContent);

    // Reads the item's "BM_EXCHANGE" lines; raises for another section or an invalid replace
    // mode. DEPTH_MULTIPLIER is read invariant, else in the user's format.
    void ReadScriptContent(const std::vector<std::string>& Lines);
    // The script lines of the current options; raises "No Template was specified." without one.
    void WriteScriptLines(std::vector<std::string>& Lines) const;
    // The wizard's "Save To Playlist": the title asked through the dialog service, then an item
    // of the wizard's options appended to the main window's playlist; cancel adds nothing.
    void SaveToPlaylist(TImport_Wizard& Wizard);

    bool MultDepth = false;
    bool ReaderHasColTitles = false;
    bool AddBHAsNeeded = true;
    TImportReaderType ReaderType = irtAscii;
    double DepthMultiplier = 1.0;
    int ReplaceMode = 0;
    std::string fImportFilename;
    std::string fTemplate;
    std::int32_t fUseIncludes = 0;
    bool OnlyDoNulls = false;
    bool Dimensions_Imported = false;
    std::int32_t CurInclin = 0;

private:
    // The error object ("ImportError.log") from here to the end of the run, when the wizard,
    // its reader and the target list go too.
    class TRun_Scope {
    public:
        explicit TRun_Scope(TAscImport& Run);
        ~TRun_Scope();
        TRun_Scope(const TRun_Scope&) = delete;
        TRun_Scope& operator=(const TRun_Scope&) = delete;

    private:
        TAscImport& fRun;
    };

    void ReadSettings();
    std::unique_ptr<TCustomReader> OpenFromSettings();
    std::unique_ptr<TCustomReader> OpenTemplate(const std::string& templateFile);
    std::unique_ptr<TCustomReader> OpenReader(const std::string& fileName);
    std::unique_ptr<TCustomReader> OpenPenetrometerFile();
    // The settings' penetrometer file (fImportFilename) with its target; raises for a missing file.
    std::unique_ptr<TCustomReader> OpenPenetrometerInput();
    // The wizard's reader after OK, null when cancelled.
    TCustomReader* RunWizard();
    TCustomReader* ShowWizard(int Page);
    void InitWizard();
    // The wizard's file, template, titles, boreholes, depth and replace options.
    void Take_Wizard_Options(const TImport_Wizard_Options& o);
    void ReadWizardOptions();
    void AutoMapBlocks(TCustomReader& Reader);
    void ApplySynonymTable(TCustomReader& Reader, const std::string& Name);
    void ApplyLocFieldsMap(const std::string& Map);
    // The two passes, the purge of unused types and the pending comments, in one transaction.
    void Save_Blocks(TCustomReader& Reader);
    std::string Count_Line() const;

    std::uint32_t fCommand = 0;
    std::unique_ptr<TTableList> fVnTables;
    // Declared after the list: the wizard goes first, the list outlives its reader.
    std::unique_ptr<TImport_Wizard> fWizard;
    bool fWarnOnExisting = true;
    TUnitz fUnitz;
};

// Runs the import of the command; "Error: " + the message on the logger and false when it
// raises, the outputs then unchanged. OnlyDoNulls: only missing XYZ values need computing.
bool Run_Asc_Import(std::uint32_t aCommand, std::int32_t CurInclin, bool& OnlyDoNulls, bool& Dimensions_Imported);
// Shows the wizard for a playlist item of command 810 or 831; true when the user confirmed, its
// new lines then in aContent. Errors go to the logger as "Error: " + message and give false.
bool Show_Asc_Import(std::uint32_t aCommand, std::vector<std::string>& aContent);
