#include "datasheet/Datasheet_MetaData.h"

#include "datasheet/SuperGrid_Core.h"

#include "core/TextHelpers.h"

TCoord_Needs Coordinate_Needs(const TSuperGrid& grid)
{
    TCoord_Needs n;
    for (int c = 1; c < grid.ColCount(); ++c) {
        switch (grid.ColUnit[static_cast<std::size_t>(c)]) {
        case XY_LCS_Feet:
        case XY_LCS_Meters: n.LCS = true; break;
        case XY_SPC_Feet:
        case XY_SPC_Meters: n.SPC = true; break;
        case XY_UTM_Feet:
        case XY_UTM_Meters: n.UTM = true; break;
        case XY_Custom: n.PJ4 = true; break;
        default: break;
        }
    }
    return n;
}

void Take_Project_Coordinates(TUnitz& sheet, const TUnitz& project, const TCoord_Needs& needed,
                              const TCoord_Needs& shown_before)
{
    if (needed.LCS && !shown_before.LCS) {
        sheet.LCS_Lon = project.LCS_Lon;
        sheet.LCS_Lat = project.LCS_Lat;
    }
    if (needed.SPC && !shown_before.SPC) sheet.SPC_Zone = project.SPC_Zone;
    if (needed.UTM && !shown_before.UTM) {
        sheet.DatumIdx = project.DatumIdx;
        sheet.UTM_Zone = project.UTM_Zone;
    }
    if (needed.PJ4 && !shown_before.PJ4) sheet.PJ_Params = project.PJ_Params;
}

TCoordinate_Summary Build_Coordinate_Summary(const TCoord_Needs& shown, const TUnitz& sheet, const TUnitz& project,
                                             const std::string& PJ4_Text)
{
    TCoordinate_Summary s;
    const int n = shown.Count();
    if (n == 0) {
        s.Text = " Undefined Coordinate System ";
        s.Background = Summary_Yellow;
        return s;
    }
    std::string text = n == 1 ? "Coordinate System: " : "Coordinate Systems: ";
    bool first = true;
    auto part = [&](const std::string& p) {
        if (!first) text += " + ";
        text += p;
        first = false;
    };
    if (shown.LCS) part("Local");
    if (shown.SPC) part(" SPC Zone " + std::to_string(sheet.SPC_Zone));
    if (shown.UTM) part("UTM Zone " + std::to_string(sheet.UTM_Zone));
    if (shown.PJ4) part("Custom (" + PJ4_Text + ")");
    s.Background = Summary_Light_Green;
    s.Hint = "Click here to toggle Additional File Information display.";
    s.Mismatch = (shown.UTM && sheet.UTM_Zone != project.UTM_Zone) || (shown.SPC && sheet.SPC_Zone != project.SPC_Zone) ||
                 (shown.PJ4 && Lower_Case(sheet.PJ_Params) != Lower_Case(project.PJ_Params));
    if (s.Mismatch) {
        s.Background = Summary_Red;
        s.Font_Color = Summary_Yellow;
        s.Hint = "Datasheet zone is not the same as the Project Zone!";
    }
    s.Text = " " + text + " ";
    return s;
}
