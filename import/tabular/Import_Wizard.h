#pragma once
// The template import's wizard as the run sees it: the run hands it the target list and its
// options, shows it (modal) and reads the choices and the opened reader back after OK. The
// window lives in the import's ui library, which installs its maker at start-up; without one a
// run that needs the wizard fails with "The import wizard is not built yet.". Main thread only.

#include "core/TypeDefs.h"
#include "import/tabular/Import_Readers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TTableList;

// The controls the run sets before showing the wizard and reads back after OK.
struct TImport_Wizard_Options {
    bool WarnOnExisting = true;
    bool HasColTitles = true;
    bool AddBoreholes = true;
    bool MultDepth = false;
    double DepthMultiplier = 1.0;
    TOverWriteOption OverWrite = owoCreateNew;
    std::string InputFile;
    std::string TemplateFile;
    // "Include the import data file name in the template".
    bool IncludeInputFile = false;
};

class TImport_Wizard {
public:
    virtual ~TImport_Wizard() = default;
    // Command, targets (not owned) and reader type; before Show.
    virtual void Init(std::uint32_t Command, TTableList& Tables, TImportReaderType ReaderType) = 0;
    virtual void SetOptions(const TImport_Wizard_Options& Options) = 0;
    virtual TImport_Wizard_Options Options() const = 0;
    // Playlist mode: the item's options are edited, "Save To Playlist" is the way out.
    virtual void SetForPlaylist() = 0;
    // Modal; Page is the page to open on (0 the file page). True after OK.
    virtual bool Show(int Page) = 0;
    // The reader of the chosen file, owned by the wizard; null before a file is opened.
    virtual TCustomReader* Reader() const = 0;
    // Called by "Save To Playlist" with the wizard.
    std::function<void(TImport_Wizard&)> OnSaveToPlaylist;
};

using TImport_Wizard_Maker = std::function<std::unique_ptr<TImport_Wizard>()>;
// Installs the maker; returns the one it replaces.
TImport_Wizard_Maker Set_Import_Wizard_Maker(TImport_Wizard_Maker Maker);
// A new wizard; raises EImportException "The import wizard is not built yet." without a maker.
std::unique_ptr<TImport_Wizard> New_Import_Wizard();
