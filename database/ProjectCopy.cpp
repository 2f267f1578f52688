/*
 * Seeds a new project from a template in two independent steps: its settings file, then its
 * database content. Copy_Project_Data wraps both projects in TDBBaseData objects, fills a
 * TDbCopyEx from the user's choices and runs it. For boreholes of an older template it first
 * builds a default list that says where each newer borehole column gets its value. Both steps
 * report failures as log lines through the shared Current_Logger, which may be null.
 */
#include "database/ProjectCopy.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "database/Db_Dataf.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

void Log(const std::string& line)
{
    if (Current_Logger) Current_Logger->Add(line);
}

}  // namespace

// AddField takes a new column's value from an old column, while AddVal gives it a constant. The
// old Easting and Northing go to the one column pair that fits the project's system: with
// XY_UTM_Feet, utm_x is filled from Easting and dd_lon from Longitude. A custom system gets only
// the geographic pair, and any other kind gets no coordinate columns.
void TDefaultListEx::MakeDefaultListEx(const TUnitz& Unitz)
{
    auto geographic = [this] {
        AddField("dd_lon", "Longitude");
        AddField("dd_lat", "Latitude");
    };
    switch (Unitz.XY_Units) {
    case XY_DD:
        AddField("dd_lon", "Easting");
        AddField("dd_lat", "Northing");
        break;
    case XY_LCS_Feet:
    case XY_LCS_Meters:
        AddField("lcs_x", "Easting");
        AddField("lcs_y", "Northing");
        geographic();
        break;
    case XY_SPC_Feet:
    case XY_SPC_Meters:
        AddField("spc_x", "Easting");
        AddField("spc_y", "Northing");
        geographic();
        break;
    case XY_UTM_Feet:
    case XY_UTM_Meters:
        AddField("utm_x", "Easting");
        AddField("utm_y", "Northing");
        geographic();
        break;
    case XY_Custom:
        geographic();
        break;
    default:
        break;
    }
    // These constants are added whatever the system is. Unit flags are 0 for feet and 1 otherwise,
    // so XY_LCS_Feet gives lcs_unit 0 but spc_unit and utm_unit 1.
    AddVal("lcs_unit", Unitz.XY_Units == XY_LCS_Feet ? 0 : 1);
    AddVal("spc_zone", static_cast<int>(Unitz.SPC_Zone));
    AddVal("spc_unit", Unitz.XY_Units == XY_SPC_Feet ? 0 : 1);
    AddVal("utm_zone", static_cast<int>(Unitz.UTM_Zone));
    AddVal("utm_datum", static_cast<int>(Unitz.DatumIdx));
    AddVal("utm_unit", Unitz.XY_Units == XY_UTM_Feet ? 0 : 1);
    AddField("pls_meridian", "Meridian");
    AddField("pls_section", "Section");
    AddField("pls_description", "Legal");
    AddVal("pls_offset_based", "{l True}");
    AddVal("pls_fwl", "{l False}");
    AddVal("pls_fsl", "{l False}");
    AddVal("NeedXYZCalc", "{l True}");
}

void TDbCopyEx::CopyData()
{
    TDbCopy::CopyData();
    if (Current_Logger) Current_Logger->SetGaugeVisible(true);
}

void Copy_Project_Settings(const std::string& Folder, const TProjectCopyChoices& Choices)
{
    if (Choices.EmptyProject || !Choices.MenuSettings) return;
    const std::string S = Project_Ini_Filename(Exclude_Trailing_Separator(Choices.Template), "_");
    const std::string D = Project_Ini_Filename(Folder, "_");
    // A template without a settings file is no error: the new project keeps what it has and
    // nothing is logged.
    if (!File_Exists(S)) return;
    if (Copy_File_Logged(S, D, "project menu settings file", true)) {
        std::error_code ec;
        namespace fs = std::filesystem;
        // Adds owner read and write to whatever permissions the copy has. The error_code overload
        // keeps a failure here from raising.
        fs::permissions(D, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    } else {
        Log("CopyFile Error: Unable to copy " + S + " to " + D + ".");
    }
}

std::string Copy_Duration_Text(double Seconds)
{
    // Rounding once to whole milliseconds keeps the parts consistent: 75.25 s becomes 75250 ms and
    // prints as "01:15.250 min", while 3.5 s prints as "03.500 sec".
    const long ms = std::lround(Seconds * 1000.0);
    char buf[64];
    if (Seconds > 60.0)
        std::snprintf(buf, sizeof buf, "%02ld:%02ld.%03ld min", (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000);
    else
        std::snprintf(buf, sizeof buf, "%02ld.%03ld sec", (ms / 1000) % 60, ms % 1000);
    return std::string("Copying data took: ") + buf;
}

void Copy_Project_Data(const std::string& Folder, TFDConnection& Target, const TProjectCopyChoices& Choices)
{
    try {
        TDBBaseData target(&Target, Folder);
        TDBBaseData source(Include_Trailing_Separator(Choices.Template));
        // Raised inside the try, so it ends as an error line in the log like any other failure of
        // the copy.
        if (!source.Conn) throw Exception("No database was found in the project " + Choices.Template + ".");
        TDbCopyEx copier;
        copier.Target = &target;
        copier.Source = &source;
        List_Connection_Tables(*source.Conn, copier.SourceList);
        copier.WasEmpty = true;
        copier.CopyBhData = Choices.BoreholeData;
        copier.EnabledOnly = Choices.EnabledOnly;
        copier.ToCopy = Choices.ToCopy;
        copier.CopyProjectTables = Choices.MiscTables;
        copier.CopyFaults = Choices.Faults;
        // Upgrade mode needs both borehole data and a source version of 16 or lower; otherwise
        // DefaultList stays null.
        if (copier.CopyBhData && source.DBVersion() <= 16) {
            auto* list = new TDefaultListEx;
            list->MakeDefaultListEx(Choices.Units);
            // The copier owns the list from here on, so it must not be deleted in this function.
            copier.DefaultList = list;
            copier.Upgrade15 = true;
            copier.Unitz = Choices.Units;
        }
        const auto start = std::chrono::steady_clock::now();
        Log("Beginning copying data: ");
        copier.CopyData();
        Log("Copying data completed: ");
        Log(Copy_Duration_Text(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
}
