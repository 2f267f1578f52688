/*
 * Turns datasheet rows into a text command file of buildings, roads, walls or pipes. The
 * registered command body resolves the columns and calls the compiler, which settles the output
 * file and options first and then walks the rows once, collecting vertices in a TQuick_Writer.
 * When the group value changes, and once more after the last row, the writer turns its pending
 * points into a block of lines. The first problem text ends the walk in a refusal, and the lines
 * stay in memory until the walk has succeeded.
 */
#include "compilers/stats/Infrastructure_Quick.h"

#include "commands/Command_Registry.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Model_Reports.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "settings/Color_Text.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace {

const char* const Command_Section = "INFRASTRUCTURE_QUICK";
const char* const Tool_Section = "INFRASTRUCTURE_QUICK_CREATE";

std::string Type_Name(int Type)
{
    switch (Type) {
    case 0: return "Building";
    case 1: return "Road";
    case 2: return "Wall";
    case 3: return "Pipe";
    default: return "Object";
    }
}

// Up to 15 decimals without trailing zeros, so 2.50 is written as 2.5. Fixed_Format keeps the file
// independent of the user's decimal separator.
std::string Number(double Value) { return Format_Float_Mask("0.###############", Value, Fixed_Format); }

// The user's decimal separator first, then the invariant one. Group separators are not read:
// with a decimal comma, "3.25" would otherwise become 325.
bool Parse_Number(const std::string& Text, double& Value)
{
    if (Text.empty()) return false;
    TFormatSettings user = User_Format, invariant = Fixed_Format;
    user.ThousandSeparator.clear();
    invariant.ThousandSeparator.clear();
    return Try_Text_To_Float_Fmt(Text, Value, user) || Try_Text_To_Float_Fmt(Text, Value, invariant);
}

// The tolerance follows the smaller magnitude, with a floor of 1e-12: at 500000 two values match
// within 5e-7, at 0.5 within 1e-12.
bool Same_Coordinate(double A, double B)
{
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
    return std::fabs(A - B) <= tolerance;
}

std::string Printf(const char* Format, const std::string& Text, int N)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, Format, Text.c_str(), N);
    return buffer;
}

struct TQuick_Writer {
    int Type = 0;
    double Size = 0, Elevation = 0;
    std::string Object_Color, Roof_Color;
    std::vector<std::string> Lines;
    int Objects = 0;
    TPointArray Points;
    std::string Key, Name;

    // Appends the pending object's block; the refusal text otherwise.
    bool Write_Object(std::string& Problem)
    {
        // Points and name are taken over before any check, so both are empty afterwards even when
        // the object is refused. The row loop relies on this: empty Points tells it to start a new
        // object.
        TPointArray p = Points;
        Points.clear();
        const std::string name = Name;
        Name.clear();
        // A building outline may repeat its first vertex at the end, and that copy is dropped
        // before counting. Rows A, B, C, A give three corners and pass, while A, B, A leaves two
        // and is refused.
        if (Type == 0 && p.size() > 1 && Same_Coordinate(p.front().X, p.back().X) &&
            Same_Coordinate(p.front().Y, p.back().Y))
            p.pop_back();
        if (p.size() < (Type == 0 ? 3u : 2u)) {
            Problem = Printf("%s %d does not contain enough valid points.", Type_Name(Type), Objects);
            return false;
        }
        // The name wins over the group value, and both over a type and running number such as Road
        // 3. Line breaks are flattened because the label must stay on its keyword's line.
        std::string label = !name.empty() ? name : !Key.empty() ? Key : Type_Name(Type) + " " + std::to_string(Objects);
        std::replace(label.begin(), label.end(), '\r', ' ');
        std::replace(label.begin(), label.end(), '\n', ' ');
        // The first vertex with a Z sets the elevation of the whole object; the ELEVATION option
        // serves only when no vertex has one.
        double elevation = Elevation;
        for (const TInfrastructurePoint& v : p)
            if (v.HasZ) {
                elevation = v.Z;
                break;
            }
        Lines.push_back("COLOR: " + Object_Color);
        switch (Type) {
        case 0:
            Lines.push_back("ROOF_COLOR: " + Roof_Color);
            Lines.push_back("HEIGHT: " + Number(Size));
            Lines.push_back("ELEVATION: " + Number(elevation));
            Lines.push_back("BUILDING: " + label);
            break;
        case 1:
            Lines.push_back("ROAD_WIDTH: " + Number(Size));
            Lines.push_back("ROAD_OFFSET: 0");
            Lines.push_back("ELEVATION: " + Number(elevation));
            Lines.push_back("ROAD: " + label);
            break;
        case 2:
            Lines.push_back("HEIGHT: " + Number(Size));
            Lines.push_back("ELEVATION: " + Number(elevation));
            Lines.push_back("WALL: " + label);
            break;
        // Type 3 only, since the compiler clamps the type to 0..3. There is no ELEVATION line
        // because each pipe vertex carries its own Z.
        default:
            Lines.push_back("RADIUS: " + Number(Size));
            Lines.push_back("PIPE: " + label);
            break;
        }
        // A pipe vertex without Z repeats the last Z before it, and leading ones take the first Z
        // found: blank, 10, blank, 12 are written as 10, 10, 10, 12.
        bool have_z = false;
        double last_z = elevation;
        for (const TInfrastructurePoint& v : p) {
            if (Type != 3) {
                Lines.push_back(Number(v.X) + " " + Number(v.Y));
                continue;
            }
            if (v.HasZ) {
                have_z = true;
                last_z = v.Z;
            }
            Lines.push_back(Number(v.X) + " " + Number(v.Y) + " " + Number(have_z ? last_z : elevation));
        }
        Lines.push_back("END:");
        Lines.push_back("");
        return true;
    }
};

}  // namespace

bool Infrastructure_Quick_Create_Compiler(TSuperGrid& Grid, const std::vector<int>& Columns)
{
    const bool command_mode = !Trim(Read_Opt_String(Command_Section, "OUTPUT_FILE", "")).empty();
    auto refuse = [&](const std::string& Text) {
        if (command_mode) Model_Say("Error: " + Text);
        else Message_Dlg(Text, mtError, {mbOK});
        return false;
    };
    const std::string file = Read_Opt_Filename(command_mode ? Command_Section : Tool_Section, "OUTPUT_FILE", "");
    if (Trim(file).empty()) return refuse("Select an infrastructure output file.");
    if (File_Exists(file)) {
        if (command_mode) {
            if (!Read_Opt_Bool(Command_Section, "OVERWRITE_OUTPUT", false))
                return refuse("Infrastructure output already exists: " + file);
        } else if (Message_Dlg("The output file already exists. Replace it?", mtConfirmation, mbYesNo) != mrYes) {
            return false;
        }
    }

    TQuick_Writer w;
    // In command mode the second read replaces the first, so without OBJECT_TYPE in the command
    // section the type is 0, whatever the tool has stored. Clamping then turns 7 into a pipe and
    // -1 into a building.
    w.Type = Read_Opt_Int(Tool_Section, "OBJECT_TYPE", 0);
    if (command_mode) w.Type = Read_Opt_Int(Command_Section, "OBJECT_TYPE", 0);
    w.Type = std::clamp(w.Type, 0, 3);
    const bool enabled_only = Read_Opt_Bool(Tool_Section, "ENABLED_ROWS_ONLY", false);
    w.Elevation = Read_Opt_Float(Tool_Section, "ELEVATION", 0);
    w.Object_Color = Color_To_Text(Read_Opt_Color(Tool_Section, "OBJECT_COLOR", 0), 1, false);
    w.Roof_Color = Color_To_Text(Read_Opt_Color(Tool_Section, "ROOF_COLOR", 0), 1, false);

    auto column = [&](std::size_t i) { return i < Columns.size() ? Columns[i] : -1; };
    const int x_col = column(0), y_col = column(1), z_col = column(2), group_col = column(3), name_col = column(4);
    // Fixed columns do not count as data. X and Y must pass this test, while an invalid Z, group
    // or name column just reads as empty text through cell.
    auto valid = [&](int c) { return c >= Grid.FixedCols() && c < Grid.ColCount(); };
    if (!valid(x_col) || !valid(y_col)) return refuse("Select valid X and Y columns.");
    const char* size_key = w.Type == 1 ? "WIDTH" : w.Type == 3 ? "RADIUS" : "HEIGHT";
    w.Size = Read_Opt_Float(Tool_Section, size_key, 0);
    // The negated comparison refuses NaN as well.
    if (!(w.Size > 0)) return refuse(Type_Name(w.Type) + " size must be greater than zero.");

    w.Lines = {"; Created from the Vantrel Datasheet Infrastructure Quick Creation tool.", ""};
    std::string problem;
    auto cell = [&](int c, int row) { return valid(c) ? Trim(Grid.Cells(c, row)) : std::string(); };
    // Rows skipped as disabled or as having neither X nor Y are passed over before their group
    // value is read, so they do not end a run. A row with just one of the two is an error.
    for (int row = Grid.FixedRows(); row < Grid.RowCount() && problem.empty(); ++row) {
        if (enabled_only && !Grid.RowEnabled(row)) continue;
        const std::string x_text = cell(x_col, row), y_text = cell(y_col, row);
        if (x_text.empty() && y_text.empty()) continue;
        TInfrastructurePoint v;
        if (!Parse_Number(x_text, v.X) || !Parse_Number(y_text, v.Y)) {
            problem = "Row " + std::to_string(row + 1) + " contains an invalid X or Y value.";
            break;
        }
        const std::string key = cell(group_col, row);
        // A new group value closes the pending object first; that empties Points, so the next test
        // opens a new object with this row. With keys A, A, B the third row writes the first
        // object and raises Objects to 2. Without a group column every key is empty and all rows
        // form one object.
        if (!w.Points.empty() && key != w.Key && !w.Write_Object(problem)) break;
        if (w.Points.empty()) {
            ++w.Objects;
            w.Key = key;
            w.Name = cell(name_col, row);
        }
        // A blank or unreadable Z is no error; the vertex counts as having none.
        if (z_col >= 0) v.HasZ = Parse_Number(cell(z_col, row), v.Z);
        w.Points.push_back(v);
    }
    // The last run has no following row to close it. Failure is picked up from problem, not from
    // the return value.
    if (problem.empty() && !w.Points.empty()) w.Write_Object(problem);
    if (!problem.empty()) return refuse(problem);
    if (w.Objects == 0) return refuse("The Datasheet does not contain any rows to export.");

    w.Lines.push_back("HALT:");
    std::string text;
    for (const std::string& l : w.Lines) text += l + "\r\n";
    try {
        TMemoryStream s;
        s.Assign(text);
        Atomic_Write_Stream(file, &s, "infrastructure file", 1);
    } catch (const std::exception& e) {
        return refuse(std::string("Unable to save the infrastructure file: ") + e.what());
    }
    if (!command_mode)
        Message_Dlg("Created " + std::to_string(w.Objects) + " infrastructure object(s) in:\r\n" + file, mtInformation,
                    {mbOK});
    return true;
}

void Add_Infrastructure_Quick_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {1098};
    row.Data_Source_Section = Command_Section;
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        std::vector<int> columns = Context.Columns;
        // An external source keeps the columns it came with. Otherwise they are read here in the
        // order the compiler expects, and an index outside the data columns becomes -1.
        if (!Context.External_Source) {
            columns.clear();
            for (const char* key : {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "GROUP_COLUMN", "NAME_COLUMN"}) {
                int c = Read_Opt_Int(Command_Section, key, -1);
                if (c < Context.Grid->FixedCols() || c >= Context.Grid->ColCount()) c = -1;
                columns.push_back(c);
            }
        }
        return Infrastructure_Quick_Create_Compiler(*Context.Grid, columns);
    };
    Registry.Register(std::move(row));
}
