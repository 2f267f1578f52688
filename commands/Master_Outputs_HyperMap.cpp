// The HyperMap of a finished map: its image on an HTML page whose boreholes link into a PDF.

#include "commands/Master_Outputs.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "datasheet/SpatialFilter.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

void Log(const std::string& line) { Current_Logger->Add(line); }

}  // namespace

// The result starts as that of the diagram export, and a failed ZIP also turns it false, so false
// can be returned although the HTML page was written. A missing page writer or a failed page ends
// the export early.
bool TMaster_Outputs::Export_HyperMap()
{
    TOutput_Services& s = Output_Services();
    const std::string pdf = Read_Opt_Filename(Root, "OUTPUT_2D_HYPERMAP_PDF_FILE", "");
    std::string html = Read_Opt_Filename(Root, "OUTPUT_2D_HYPERMAP_HTML_FILE", "");
    // The extension is appended, not replaced: "map.htm" becomes "map.htm.html".
    if (!Same_Text(Extract_File_Ext(html), ".html")) html += ".html";
    // A missing PDF is no reason to stop, as the page needs just its name for the links.
    if (!File_Exists(pdf)) Log("Warning: The HyperMap PDF file was not found: " + pdf);
    const std::string image = Unique_Temp_File_Name("HyperMap", ".png");
    // A failed image export does not end the work here. The page is still attempted and the
    // failure is carried to the result in ok.
    bool ok = Export_2D_Diagram(image, 6, false, false, "");
    const std::vector<THyperMapTarget> targets = Collect_HyperMap_Targets();
    if (!Service_Ready(s.Write_HyperMap_HTML, "The HyperMap page writer")) {
        Delete_File_If_Present(image, "temporary HyperMap PNG file");
        return false;
    }
    std::string message;
    const bool written = s.Write_HyperMap_HTML(html, image, pdf, Output_Title, targets, message);
    // The page writer has returned, so the image is deleted before its result is tested and both
    // outcomes clean up.
    Delete_File_If_Present(image, "temporary HyperMap PNG file");
    if (!written) {
        Log("Warning: Unable to create the HyperMap file: " + message);
        return false;
    }
    // The call stands left of && so that the ZIP is attempted even when ok is already false.
    if (Read_Opt_Bool(Root, "OUTPUT_2D_HYPERMAP_CREATE_ZIP", false)) ok = Zip_HyperMap(html) && ok;
    Open_Output_File(html);
    return ok;
}

bool TMaster_Outputs::Zip_HyperMap(const std::string& Html_File)
{
    TOutput_Services& s = Output_Services();
    // The archive lies beside the page under the same base name and holds the page alone:
    // "map.html" goes into "map.zip".
    const std::string zip = Change_File_Ext(Html_File, ".zip");
    if (!Service_Ready(s.Zip_Listed_Files, "Zipping listed files")) return false;
    std::vector<std::string> messages;
    if (s.Zip_Listed_Files(Extract_File_Path(Html_File), zip, {Extract_File_Name(Html_File)}, messages)) return true;
    std::string text = "Warning: Unable to create the HyperMap ZIP file: " + zip + "\r\n";
    for (const std::string& m : messages) text += m + "\r";
    Log(text);
    return false;
}

std::vector<THyperMapTarget> TMaster_Outputs::Collect_HyperMap_Targets()
{
    TOutput_Services& s = Output_Services();
    std::vector<THyperMapTarget> targets;
    // A missing service gives an empty list, and the page is then written without targets.
    if (!Service_Ready(s.Borehole_Locations, "The borehole location list") ||
        !Service_Ready(s.Borehole_Map_Display_Filter, "The borehole map display filter") ||
        !Service_Ready(s.Point_Link_Key, "The point link key"))
        return targets;
    TSpatial_Filter spatial;
    // The map shows boreholes whatever their depth: only the X, Y and polygon tests apply.
    spatial.Filter_Z = false;
    spatial.Upper_Filter = false;
    spatial.Lower_Filter = false;
    const std::function<bool(double, double)> shown = s.Borehole_Map_Display_Filter();
    int ordinal = 0;
    for (const THyperMap_Borehole& b : s.Borehole_Locations()) {
        if (!b.Enabled) continue;
        // The count advances before the filters below, so hidden boreholes still use up a number.
        // Of three enabled boreholes with the second filtered out, the others get pages 1 and 3.
        ++ordinal;
        if (!b.Has_Path || (shown && !shown(b.X, b.Y)) || spatial.Is_Spatially_Filtered(b.X, b.Y, b.Z, -1e27))
            continue;
        THyperMapTarget t = Make_HyperMap_Target(b.Name, b.X, b.Y);
        t.PageNumber = ordinal;
        targets.push_back(t);
    }
    return targets;
}

THyperMapTarget TMaster_Outputs::Make_HyperMap_Target(const std::string& Name, double X, double Y) const
{
    // The percentages refer to the extents widened by 5% on each side. For X from 0 to 100, left
    // is -5 and rw 110, so X = 50 gives 55 * 100 / 110 = 50. The vertical share is measured
    // downwards from the top, since Y grows upwards.
    const double w = Extents.X_Max - Extents.X_Min, h = Extents.Y_Max - Extents.Y_Min;
    const double left = Extents.X_Min - w * 0.05, top = Extents.Y_Max + h * 0.05;
    const double rw = w * 1.1, rh = h * 1.1;
    THyperMapTarget t;
    t.Title = Name;
    const TOutput_Services& s = Output_Services();
    t.Destination = s.Point_Link_Key ? s.Point_Link_Key(X, Y) : std::string();
    // Extents without width or height would divide by zero, so the point is put in the middle.
    t.LeftPercent = rw == 0 ? 50 : (X - left) * 100 / rw;
    t.TopPercent = rh == 0 ? 50 : (top - Y) * 100 / rh;
    return t;
}
