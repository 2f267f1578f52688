/*
 * Builds the registry rows for commands that report on solids and hands them to the registry. Each
 * builder fills a row with its command number, its outputs if fixed, and a body to be called
 * later. The bodies capture nothing: they create their compiler afresh and take shared things such
 * as the ledger from the running master compiler. Some rows also supply a function that reads the
 * settings to tell which files the command is set to write.
 */
#include "compilers/solid/Solid_Report_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "compilers/solid/Lith_To_K.h"
#include "compilers/solid/Lithy_Vol.h"
#include "compilers/solid/Solid_Stats.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Row 726: one solid's statistics into the ledger.
TCommand_Row Solid_Stats_Row()
{
    TCommand_Row row;
    row.Commands = {726};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolid_Stats_Compiler compiler;
        compiler.Ledger = Run.Ledger;
        return compiler.Process();
    };
    return row;
}

// Row 897: one report column per listed solid file, from the datasheet or the external source.
TCommand_Row Multi_Solid_Stats_Row()
{
    TCommand_Row row;
    row.Commands = {897};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "MULTISOLID_STATS";
    row.Loader = TData_Source_Loader::Value_Column;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TGUMultiSolidStats processor(Context.Grid);
        // The first column is used only with an external source that has one: columns {3, 5} give
        // 3, while the datasheet case and an empty list give 0.
        processor.External_File_Column =
            Context.External_Source && !Context.Columns.empty() ? Context.Columns[0] : 0;
        processor.Ledger = Run.Ledger;
        return processor.ProcessMe() && processor.Written;
    };
    return row;
}

// Row 702: the histogram of the solid's valid voxels.
TCommand_Row Solid_Histogram_Row()
{
    TCommand_Row row;
    row.Commands = {702};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolid_Histogram_Compiler compiler;
        // Run keeps ownership; the compiler only borrows the pointer for this call.
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.process();
    };
    return row;
}

// Rows 1006 and 1032: the conductivity models; with REPORT the voxel list goes to a ledger
// prepared for it. The row answers the conversion's result.
template <class TConversion>
TCommand_Row Lith_To_K_Row(int Command)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TConversion conversion;
        // Create_Report is known only once the conversion exists, so output 4 is prepared here and
        // not listed in Outputs. The ledger is copied after that, so the conversion gets the
        // prepared one.
        if (conversion.Create_Report) {
            Run.Prepare_Output(4);
            conversion.Ledger = Run.Ledger;
        }
        const bool ok = conversion.Process(Run.Command);
        if (!conversion.Create_Report) return ok;
        // This body prepared the ledger, so it must also release it after a failed conversion. On
        // success the result of Finish_Output becomes the row's answer.
        if (!ok) {
            Run.Release_Ledger();
            return false;
        }
        return Run.Finish_Output(4);
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        std::vector<std::string> files;
        // Lists a file only when its flag is on: with CREATE_HK_GRID alone set, the result is the
        // one name under HK_GRID_NAME.
        const auto add = [&](const char* flag, const char* key) {
            if (Read_Opt_Bool("LITH2K", flag, false)) files.push_back(Read_Opt_Filename("LITH2K", key, ""));
        };
        add("CREATE_HK_SOLID", "HK_SOLID_NAME");
        add("CREATE_HK_GRID", "HK_GRID_NAME");
        // Both conversions share the LITH2K section, so VK flags left on there must add nothing
        // for command 1032.
        if (std::is_same_v<TConversion, TLith2AniK>) {
            add("CREATE_VK_SOLID", "VK_SOLID_NAME");
            add("CREATE_VK_GRID", "VK_GRID_NAME");
        }
        return files;
    };
    return row;
}

// Row 1072: the lithology volumetrics workbook; no output document.
TCommand_Row Lithy_Vol_Row()
{
    TCommand_Row row;
    row.Commands = {1072};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        TLithyVol report;
        return report.Process();
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("LITHYVOL", "OUTPUT_FILE_NAME", "")};
    };
    return row;
}

// Row 895: the metadata report of a solid file, opened once written.
TCommand_Row Solid_Metadata_Row()
{
    TCommand_Row row;
    row.Commands = {895};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        const std::string section = "SOLID_METADATA";
        TSolid solid;
        if (!Load_Solid_Logged(&solid, Read_Opt_Filename(section, "INPUT_FILE", ""), "solid metadata input solid",
                               nullptr, false))
            return false;
        const std::string out = Read_Opt_Filename(section, "OUTPUT_FILE", "");
        if (!solid.Report_Metadata(out)) {
            Current_Logger->Add("Warning: No metadata was found in " + Read_Opt_Filename(section, "INPUT_FILE", "") + ".");
            return false;
        }
        const TOutput_Services& s = Output_Services();
        // The report is already written here, so it stays on disk even when the row answers false
        // for want of a way to open it.
        if (!Service_Ready(s.Open_Document, "Opening documents")) return false;
        s.Open_Document(out);
        return true;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("SOLID_METADATA", "OUTPUT_FILE", "")};
    };
    return row;
}

}  // namespace

void Add_Solid_Report_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Solid_Stats_Row());
    Registry.Register(Multi_Solid_Stats_Row());
    Registry.Register(Solid_Histogram_Row());
    // Keep type and number paired: the type selects the conversion and whether VK files are
    // listed.
    Registry.Register(Lith_To_K_Row<TLith2AniK>(1006));
    Registry.Register(Lith_To_K_Row<TLith2IsoK>(1032));
    Registry.Register(Lithy_Vol_Row());
    Registry.Register(Solid_Metadata_Row());
}
