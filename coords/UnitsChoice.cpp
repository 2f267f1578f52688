/*
 * Turns a chosen coordinate system and vertical unit into display text: the entries of the
 * output-units list, and an HTML page that asks for confirmation. Both builders switch on the
 * coordinate system and add its origin, zone or datum. A custom PROJ definition takes a longer
 * path, because its unit has to be read from the definition instead of the XY code, and it is
 * checked before it is described. A rejected definition reaches the caller through Valid and
 * Message from the list builder, but as a thrown EProjError from the page builder. Nothing is kept
 * between calls.
 */
#include "coords/UnitsChoice.h"

#include "coords/CoordinateTransform.h"
#include "coords/ProjDefinitions.h"
#include "coords/SpatialConsts.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "settings/Format_Args.h"

namespace {

// Last resort of Custom_Params. It names no unit, and PROJ's utm works in metres, so it describes
// a projected system in metres.
const char* const Fallback_PJ_Params = "+proj=utm +zone=13 +ellps=WGS84";
// Indent made of HTML entities. It must be joined outside Esc, which would turn each '&' into
// text.
const char* const Lead = "&#160;&#160;&#160;&#160;&#160;- ";

// Decimal degrees and custom systems give false here too, so false does not prove feet.
// Units_Output_Summary replaces the answer for a custom system with the one from its definition.
bool Is_Metric_Code(TVN_Units code) { return code == XY_LCS_Meters || code == XY_SPC_Meters || code == XY_UTM_Meters; }

// Every occurrence of from, in any case, replaced by to.
std::string Replace_All_Any_Case(const std::string& text, const std::string& from, const std::string& to)
{
    std::string out;
    std::size_t start = 0;
    // The search goes on in the source text behind the match, so replaced text is not scanned
    // again. Both callers' words, "Meters" and "Feet", are non-empty, so start moves forward on
    // each pass.
    for (std::size_t at; (at = Find_Text(text, from, start)) != std::string::npos; start = at + from.size())
        out += text.substr(start, at - start) + to;
    return out + text.substr(start);
}

// The choice's own definition wins, then the default, then the fallback. Blanks alone count as
// empty, but the text is returned untrimmed. Units_Choice_Html does not come through here: it
// checks the choice's own PJ_Params as given.
std::string Custom_Params(const TUnitz& Unitz)
{
    if (!Trim(Unitz.PJ_Params).empty()) return Unitz.PJ_Params;
    if (!Trim(Default_PJ_Params).empty()) return Default_PJ_Params;
    return Fallback_PJ_Params;
}

// The custom part of the summary; false when the list is left as it was or was replaced by the
// one item of a unit that is neither metres nor feet.
bool Custom_Details(const TUnitz& Unitz, TUnits_Output_Summary& s, std::string& details, bool& Metric)
{
    const std::string params = Custom_Params(Unitz);
    std::string msg;
    bool lat_long = false;
    if (!Check_Proj_Definition(params, msg, lat_long)) {
        s.Valid = false;
        s.Message = "Invalid projection " + msg;
        return false;
    }
    if (lat_long) {
        s.Valid = false;
        s.Message = "Invalid projection projection is Lat/Long (Geographic)\r\n"
                    "Vantrel requires a projection where Easting and Northing can be expressed in feet or meters.";
        return false;
    }
    std::string units;
    TPlainUnits pu = puNull;
    if (!Get_Proj_Units(params, msg, units, pu)) {
        s.Valid = false;
        s.Message = "Invalid projection " + msg;
        return false;
    }
    // The expansion gets a copy, so params keeps its authority code for the lookups below; only
    // the yes or no is used.
    std::string probe = params;
    const bool authority = Expand_Authority_Code(probe, false);
    if (pu != puMeter && pu != puIntlFoot && pu != puUSSurvFoot) {
        // Any other unit, named or not by an authority: the vertical units cannot follow it.
        s.Hide_Z = true;
        // The unit value is the index into the table, so the table has to stay in the order of
        // TPlainUnits.
        s.Vertical_Label = Proj_Units_Table[pu].Name;
        s.Items = {"Horizontal: " + Proj_Summary_Text(params, false) + "; Vertical: " + s.Vertical_Label};
        return false;
    }
    // Only an authority code overrides the vertical unit. With a code in US survey feet and metres
    // passed in, Z_Units becomes Linear_Feet; Metric is then false as well, the two agree, and the
    // list gets a single item. Other definitions keep the caller's unit and may get two.
    if (authority) s.Z_Units = pu == puMeter ? Linear_Meters : Linear_Feet;
    std::string v;
    if (Get_Proj_Param(params, "proj", v)) {
        // A projection or ellipsoid that the tables do not know is shown under its raw PROJ name.
        const TProj_Name_Pair* p = Find_Proj_Projection(v, true);
        details += p ? p->Description : v;
    }
    if (Get_Proj_Param(params, "ellps", v)) {
        const TProj_Ellipsoid_Row* e = Find_Proj_Ellipsoid(v, true);
        details += ", " + std::string(e ? e->Name : v.c_str());
    }
    // International and US survey feet both end up as "Feet" from here on.
    Metric = pu == puMeter;
    details += std::string(": ") + (Metric ? "Meters" : "Feet");
    return true;
}

std::string Esc(const std::string& text) { return XML_Escape(text); }

} // namespace

TUnits_Output_Summary Units_Output_Summary(const TUnitz& Unitz, TVN_Units Z_Units)
{
    TUnits_Output_Summary s;
    s.Z_Units = Z_Units;
    const TVN_Units code = Unitz.XY_Units;
    bool Metric = Is_Metric_Code(code);
    std::string details;
    switch (Unitz.Coord_System()) {
    case qcsLCS: details = Format_Args(", Origin: (%f, %f)", {Unitz.LCS_Lon, Unitz.LCS_Lat}); break;
    case qcsSPC: details = " - " + SPC_Zone_Caption(Unitz.SPC_Zone, true); break;
    case qcsUTM:
        details = " - " + Datum_Index_Caption(Unitz.DatumIdx, true) + ", " + UTM_Zone_Caption(Unitz.UTM_Zone, true);
        break;
    case qcsPJ4:
        details = " - ";
        // On false, s already holds either the message or the single item with the vertical units
        // hidden, so it goes back without the steps below.
        if (!Custom_Details(Unitz, s, details, Metric)) return s;
        break;
    default: break;
    }
    const std::string horizontal = Metric ? "Meters" : "Feet";
    // Reads s.Z_Units and not the parameter, because Custom_Details may have switched it.
    const bool z_metres = s.Z_Units == Linear_Meters;
    const std::string vertical = z_metres ? "Meters" : "Feet";
    s.Items = {"Horizontal: " + Units_Caption(code) + details + "; Vertical: " + horizontal};
    if (Metric == z_metres || code == XY_DD) {
        s.Enabled = false;
        return s;
    }
    // For UTM in metres with heights in feet, item 0 ends in "Vertical: Meters", and here each
    // "Meters" becomes "Feet", including one inside the caption or details.
    s.Items.push_back(Replace_All_Any_Case(s.Items[0], horizontal, vertical));
    s.Enabled = true;
    return s;
}

TVN_Units Output_XY_Units_In_Z(TVN_Units XY_Units, TVN_Units Z_Units)
{
    // Any vertical unit other than Linear_Feet selects the metric code.
    const bool feet = Z_Units == Linear_Feet;
    switch (Coord_System_Of(XY_Units)) {
    case qcsLCS: return feet ? XY_LCS_Feet : XY_LCS_Meters;
    case qcsSPC: return feet ? XY_SPC_Feet : XY_SPC_Meters;
    case qcsUTM: return feet ? XY_UTM_Feet : XY_UTM_Meters;
    case qcsPJ4: return XY_Units;
    default: return Units_Undefined;
    }
}

std::string Units_Choice_Html(const TUnits_Choice& Choice)
{
    const TUnitz& u = Choice.Unitz;
    const TVN_Units code = u.XY_Units;
    std::string system, horizontal, details;
    std::vector<std::string> description;
    switch (u.Coord_System()) {
    case qcsSPC: system = " State Plane Coordinates (SPC)"; break;
    case qcsUTM: system = " Universal Transverse Mercator (UTM)"; break;
    case qcsLCS: system = " Local Coordinate System (LCS)"; break;
    case qcsPJ4: {
        std::string msg;
        bool lat_long = false;
        // Both throws come before any HTML is put together, so the caller gets a whole page or
        // none.
        if (!Check_Proj_Definition(u.PJ_Params, msg, lat_long)) throw EProjError(msg);
        if (lat_long && !Choice.Allow_DecDeg)
            throw EProjError("Invalid projection: the projection is Lat/Long (Geographic).\r\n"
                             "Vantrel requires a projection where Easting and Northing can be expressed in feet or "
                             "meters.");
        Describe_Proj_String(u.PJ_Params, description, true);
        // The first description line names the system; the rest become the detail lines further
        // down.
        if (!description.empty()) system = " " + description[0];
        // A text set here also switches off the choice by XY code below, which knows nothing of
        // the definition's unit.
        horizontal = Proj_Horizontal_Unit_Text(u.PJ_Params);
        break;
    }
    default: break;
    }
    const bool geographic = horizontal.empty() && Choice.Allow_DecDeg && code == XY_DD;
    if (horizontal.empty()) horizontal = geographic ? "Decimal degrees" : Is_Metric_Code(code) ? "Meters" : "Feet";
    const std::string vertical = u.Z_Units == Linear_Meters ? "Meters" : "Feet";

    switch (u.Coord_System()) {
    case qcsLCS: details = Format_Args("%s<b>LCS Origin: (%g, %g)</b>", {Lead, u.LCS_Lon, u.LCS_Lat}); break;
    case qcsSPC: details = std::string(Lead) + "<b>" + Esc(SPC_Zone_Caption(u.SPC_Zone, true)) + " NAD 83</b>"; break;
    case qcsUTM:
        details = std::string(Lead) + "<b>Ellipsoid = " + Esc(Datum_Index_Caption(u.DatumIdx, false)) + "</b><br><b>" +
                  Lead + Esc(UTM_Zone_Caption(u.UTM_Zone, true)) + "</b>";
        break;
    case qcsPJ4:
        for (std::size_t i = 1; i < description.size(); ++i)
            details += std::string(Lead) + "<b>" + Esc(description[i]) + "</b><br>";
        // Cuts the four characters of the last "<br>". With a single detail line (two description
        // entries) the break stays.
        if (description.size() > 2) details.resize(details.size() - 4);
        break;
    default: break;
    }

    std::vector<std::string> lines{
        "<br><font size=\"1\" color=\"blue\"> Please confirm your choice of Units:</font>",
        "<hr>",
        "<p><br> The Coordinate System: <b>" + Esc(system) + ".</b><br>",
        details,
        "<br> The units: horizontal: <b>" + horizontal + "</b>, vertical: <b>" + vertical + "</b>.<br>",
        "",
    };
    // A geographic choice has no system text to name its output units: they are its degrees.
    const std::string output = Choice.Output_Vertical && !geographic ? vertical : horizontal;
    lines.push_back("<br> The Output Units (horizontal and vertical): <b>" + output + "</b>.</p><br>");
    if (!Choice.ExtraWarning.empty()) {
        lines.push_back("<p><br><font size=\"0\" color=\"red\"><b>");
        lines.push_back(Esc(Choice.ExtraWarning));
        lines.push_back("</font></b><br></p>");
    }
    lines.push_back("<hr>");
    lines.push_back("<p><font size=\"1\" color=\"blue\"><i> Do you wish to use these settings?</i></font></p>");
    std::string html;
    for (const std::string& l : lines) html += l + "\n";
    return html;
}
