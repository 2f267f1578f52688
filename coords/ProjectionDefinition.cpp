/*
 * Keeps a coordinate system's definition text and the dialog choices derived from it in step.
 * Set_Projection is the central path: it parses a text, fills the choices, zones and unit, and
 * writes the text back to Memo. The control events do not set those fields themselves; they edit a
 * parameter in the text and run Set_Projection again, so the text remains the source of the rest.
 * Verification, HTML and listing only read the text, and the free functions at the end move
 * definitions from and to files.
 */
#include "coords/ProjectionDefinition.h"

#include "coords/CoordinateTransform.h"
#include "coords/GeoTiff.h"
#include "coords/ProjDefinitions.h"
#include "coords/SpatialConsts.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <filesystem>

const char* const Projection_Export_Filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|ESRI Shape Prj Files (*.prj)|*.prj|"
                                             "Well Known Text Files (*.wkt)|*.wkt|PROJJSON Files (*.json)|*.json";
const char* const Projection_Import_Filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|ESRI Shape Prj Files (*.prj)|*.prj|"
                                             "Well Known Text Files (*.wkt)|*.wkt|PROJJSON Files (*.json)|*.json|"
                                             "Tagged Image Files (*.tiff;*.tif)|*.tiff;*.tif";

namespace {

// The memo's lines: the text split at line breaks.
std::vector<std::string> Lines_Of(const std::string& text)
{
    // A '\r' before the break is dropped, so Windows and Unix line ends give the same lines. Empty
    // lines in between are kept; an empty text gives no lines.
    std::vector<std::string> lines;
    std::string rest = text;
    while (!rest.empty()) {
        std::string line = Cut_Token(rest, '\n');
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool Has_Line(const std::vector<std::string>& list, const std::string& name)
{
    // The name is compared up to the '='. Without one, find gives npos and substr takes the whole
    // line, so a bare flag such as "south" is found too.
    return std::any_of(list.begin(), list.end(), [&](const std::string& l) { return Same_Text(l.substr(0, l.find('=')), name); });
}

std::string Value_Of(const std::vector<std::string>& list, const std::string& name)
{
    // The first match wins. An absent name and a flag without a value both give an empty text;
    // Has_Line tells them apart.
    for (const std::string& l : list)
        if (Same_Text(l.substr(0, l.find('=')), name))
            return l.find('=') == std::string::npos ? std::string() : l.substr(l.find('=') + 1);
    return {};
}

void Remove_Line(std::vector<std::string>& list, const std::string& name)
{
    list.erase(std::remove_if(list.begin(), list.end(), [&](const std::string& l) { return Same_Text(l.substr(0, l.find('=')), name); }),
               list.end());
}

} // namespace

void TProjection_Definition::Set_Projection(const std::string& Value)
{
    // The choices are cleared first because the code below fills them only on a table match;
    // otherwise names from the previous definition would stay on show.
    Memo = Trim(Value);
    Projection_Choice.clear();
    Ellipsoid_Choice.clear();
    Datum_Choice.clear();
    // The call works on a copy, so Memo keeps an authority code as it was entered. Such a code has
    // no parameters to parse here, and both zone groups are hidden.
    std::string probe = Memo;
    if (Expand_Authority_Code(probe, false)) {
        UTM_Visible = false;
        SPC_Visible = false;
    } else {
        std::vector<std::string> list;
        Proj_String_To_List(Memo, list);
        const std::string proj = Value_Of(list, "proj");
        if (!proj.empty()) {
            if (const TProj_Name_Pair* row = Find_Proj_Projection(proj, true)) {
                Projection_Choice = row->Description;
                UTM_Visible = Same_Text(row->Id, "utm");
                if (UTM_Visible) {
                    // A missing zone gives 0, an unreadable one 13. The "south" flag turns the
                    // number negative, so zone=19 with south is held as -19.
                    if (!Has_Line(list, "zone"))
                        UTM_Zone = 0;
                    else {
                        UTM_Zone = Text_To_Int_Def(Value_Of(list, "zone"), 13);
                        if (Has_Line(list, "south"))
                            UTM_Zone = -UTM_Zone;
                    }
                } else
                    Remove_Line(list, "zone");
            }
        } else {
            UTM_Visible = false;
            Remove_Line(list, "zone");
        }
        if (const std::string ellps = Value_Of(list, "ellps"); !ellps.empty())
            if (const TProj_Ellipsoid_Row* row = Find_Proj_Ellipsoid(ellps, false))
                Ellipsoid_Choice = row->Name;
        if (const std::string datum = Value_Of(list, "datum"); !datum.empty())
            if (const TProj_Datum_Row* row = Find_Proj_Datum(datum, true))
                Datum_Choice = row->Name;
        if (const std::string init = Value_Of(list, "init"); !init.empty()) {
            // rfind with position 0 tests for the prefix alone, with case. The number follows its
            // six characters: "NAD83:502" gives 502, which is also the fallback for an unreadable
            // number.
            SPC_Visible = init.rfind("NAD83:", 0) == 0;
            if (SPC_Visible)
                SPC_Zone = Text_To_Int_Def(init.substr(6, 9), 502);
        } else
            SPC_Visible = false;
        // The text is rebuilt from the edited list, so the removals above reach Memo. This must
        // come before the unit is looked up, which reads Memo.
        Memo = Proj_List_To_String(list);
    }
    Units_Text.clear();
    std::string msg, units;
    TPlainUnits pu = puNull;
    if (TCoordinateTransform::GetUnits(Memo, msg, units, pu))
        Units_Text = Proj_Units_Table[pu].Name;
}

std::string TProjection_Definition::Projection() const
{
    std::string out;
    for (const std::string& line : Lines_Of(Memo))
        out += line + "\n";
    return out;
}

void TProjection_Definition::Set_Param_And_Show(const std::string& Key, const std::string& Value)
{
    // Projection ends its last line with a break; Trim takes it off before the parameter is
    // edited.
    std::string text = Trim(Projection());
    Set_Proj_Param(text, Key, Value);
    Set_Projection(text);
}

void TProjection_Definition::Remove_Param_And_Show(const std::string& Key)
{
    std::string text = Trim(Projection());
    Remove_Proj_Param(text, Key);
    Set_Projection(text);
}

void TProjection_Definition::Choose_Projection(const std::string& Description)
{
    // The match is exact, against the same table texts that Projection_Descriptions offers. A
    // description not in the table leaves the definition untouched.
    for (const TProj_Name_Pair& p : Proj_Projections)
        if (Description == p.Description) {
            Set_Param_And_Show("proj", p.Id);
            return;
        }
}

void TProjection_Definition::Choose_Ellipsoid(const std::string& Name)
{
    for (const TProj_Ellipsoid_Row& e : Proj_Ellipsoids)
        if (Name == e.Name) {
            Set_Param_And_Show("ellps", e.Id);
            return;
        }
}

void TProjection_Definition::Choose_Datum(const std::string& Name)
{
    for (const TProj_Datum_Row& d : Proj_Datums)
        if (Name == d.Name) {
            Set_Param_And_Show("datum", d.Id);
            return;
        }
    // Unlike the projection and ellipsoid choices, an unknown or empty name still acts on the
    // definition: it sets the datum parameter to an empty value.
    Set_Param_And_Show("datum", "");
}

void TProjection_Definition::SPC_Zone_Changed(int Zone) { Set_Param_And_Show("init", "NAD83:" + std::to_string(Zone)); }

void TProjection_Definition::UTM_Zone_Changed(int Zone)
{
    // The zone is written without its sign and the hemisphere is carried by "south": -19 becomes
    // zone 19 plus that flag. For a northern zone the flag must be removed, or Set_Projection
    // would read the old one and negate the zone again. Each step parses the whole text anew.
    Set_Param_And_Show("zone", std::to_string(Zone < 0 ? -Zone : Zone));
    if (Zone < 0)
        Set_Param_And_Show("south", "");
    else
        Remove_Param_And_Show("south");
}

void TProjection_Definition::Expand() { Set_Projection(Resolve_Proj_Init(Memo)); }

std::string TProjection_Definition::Verify_Message() const
{
    if (Trim(Memo).empty())
        return "Nothing to verify";
    // The check's own message is returned only on failure; latlong is just there to satisfy the
    // call.
    std::string msg;
    bool latlong = false;
    return Check_Proj_Definition(Projection(), msg, latlong) ? "Input projection is valid." : msg;
}

bool TProjection_Definition::Show_Html(std::string& Html, std::string& Message) const
{
    Html.clear();
    Message.clear();
    const std::string text = Trim(Projection());
    if (text.empty())
        return false;
    std::string resolved, description, proj_string;
    // Message serves both outcomes: on failure it is all the caller gets, on success it also
    // becomes the bold heading.
    if (!Validate_Proj_Definition(text, Message, resolved, description, proj_string))
        return false;
    // PROJ's texts (titles, descriptions) may hold anything: they are text, not markup.
    Html = "<p><b>" + XML_Escape(Message) + "</b></p>";
    // The name is left out when it merely repeats the definition. Only the first 60 characters are
    // compared, so two long texts that differ later count as the same.
    if (resolved.substr(0, 60) != proj_string.substr(0, 60))
        Html += "<p>&#160;&#160;<b>Name:</b> " + XML_Escape(resolved) + "</p>";
    Html += "<p>&#160;&#160;<b>Description:</b> " + XML_Escape(description) + "</p>";
    Html += "<p>&#160;&#160;<b>Definition (proj-string):</b> " + XML_Escape(proj_string) + "</p>";
    return true;
}

std::vector<std::string> TProjection_Definition::Display_Lines() const
{
    std::vector<std::string> lines;
    const std::string text = Trim(Projection());
    if (text.empty())
        return lines;
    // The list is split first and labelled afterwards, in place; the loop then relies on the '='
    // still parting label from value.
    Proj_String_To_List(text, lines);
    Label_Proj_List(lines);
    for (std::string& l : lines) {
        const std::size_t eq = l.find('=');
        const std::string label = l.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : l.substr(eq + 1);
        // Labels over 40 characters are kept whole, so their values start further right than the
        // padded column.
        l = (label.size() > 40 ? label : Pad_With_Dots(label, 40)) + ": " + value;
    }
    return lines;
}

namespace {

// One text of every row of a vocabulary table, sorted as the pick lists show them.
template <class Table, class Text>
std::vector<std::string> Sorted_Texts(const Table& Rows, Text Of)
{
    std::vector<std::string> out;
    for (const auto& row : Rows)
        out.emplace_back(Of(row));
    // Sorted by character codes, so capitals come before small letters. The table itself keeps its
    // order.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<std::string> TProjection_Definition::Projection_Descriptions()
{
    return Sorted_Texts(Proj_Projections, [](const TProj_Name_Pair& p) { return p.Description; });
}

std::vector<std::string> TProjection_Definition::Ellipsoid_Names()
{
    return Sorted_Texts(Proj_Ellipsoids, [](const TProj_Ellipsoid_Row& e) { return e.Name; });
}

std::vector<std::string> TProjection_Definition::Datum_Names()
{
    return Sorted_Texts(Proj_Datums, [](const TProj_Datum_Row& d) { return d.Name; });
}

int Projection_Export_Format(std::string& FileName, int FilterIndex)
{
    // An extension the user typed outranks the chosen filter: "site.wkt" is format 2 under any
    // filter. An unknown one such as ".dat" gives the PROJ string, and the name is not changed.
    const std::string ext = Lower_Case(std::filesystem::path(FileName).extension().string());
    if (ext == ".prj")
        return 1;
    if (ext == ".wkt")
        return 2;
    if (ext == ".json")
        return 3;
    if (!ext.empty())
        return 0;
    // The case numbers are positions in Projection_Export_Filter and must change with it. "site"
    // under filter 3 becomes "site.prj" with format 1; the first two filters both add ".txt".
    switch (FilterIndex) {
    case 3: FileName += ".prj"; return 1;
    case 4: FileName += ".wkt"; return 2;
    case 5: FileName += ".json"; return 3;
    default: FileName += ".txt"; return 0;
    }
}

bool ImportProjection(std::string& ProjStr)
{
    TOpenDialog dlg;
    dlg.Title = "Projection file";
    dlg.Filter = Projection_Import_Filter;
    dlg.FilterIndex = 3;
    dlg.Options = ofPathMustExist | ofFileMustExist;
    // Project may be null when no project is open; the dialog then gets no starting folder.
    if (Project)
        dlg.InitialDir = Project->Folder();
    if (!dlg.Execute())
        return false;
    // ".tif" is also found in ".tiff", so one test covers both spellings. A true result means that
    // a file was chosen, whatever its reader returned; on cancel ProjStr is left as it was.
    ProjStr = Find_Text(dlg.FileName, ".tif") != std::string::npos ? GeoTiff_Coord_System(dlg.FileName)
                                                                   : Prj_File_To_Proj_String(dlg.FileName);
    return true;
}

void Export_Projection(const std::string& Definition)
{
    TSaveDialog dlg;
    dlg.Title = "Projection file";
    dlg.Filter = Projection_Export_Filter;
    dlg.FilterIndex = 3;
    dlg.Options = ofOverwritePrompt | ofPathMustExist;
    if (Project)
        dlg.InitialDir = Project->Folder();
    if (!dlg.Execute())
        return;
    std::string name = dlg.FileName;
    // This call may add an extension to name, so the export below has to use name and not
    // dlg.FileName.
    const int format = Projection_Export_Format(name, dlg.FilterIndex);
    Export_Crs_To_File(Trim(Definition), name, format);
}
