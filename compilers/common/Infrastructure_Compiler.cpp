/*
 * Reads a keyword file line by line and turns its items into calls of the Plot operations that
 * subclasses override. Process keeps the attributes in force (colour, height, radius, depth and so
 * on) in a TReading_State; a keyword such as COLOR: changes them for the items that follow, so the
 * order of lines in the file matters. An item with a point block has its points gathered into XYZ
 * before its Plot operation is called, and a subclass finds them there. Ground elevations come
 * from Surface_Elevation, which uses the grid loaded by SURFACE: for the rest of the run.
 */
#include "compilers/common/Infrastructure_Compiler.h"

#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/DbVariant.h"
#include "settings/Askii.h"
#include "settings/Color_Text.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "symbols/Table_Paths.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

// Without a project the size is 0, and the 2D text sizes derived from it in Process are then 0 as
// well.
double Project_Size(TSize_Type Kind) { return Project ? Project->Size(Kind) : 0; }

TColor Color_Of(const std::string& Text)
{
    TColor c = 0x00FFFFFF;
    Parse_Color_Text(Text, c, 0x00FFFFFF);
    return c;
}

// Word must not be empty, because its first character is read without a test; Process skips blank
// keys before asking. The cast is needed since std::isdigit is undefined for negative char values.
bool Starts_Like_A_Number(const std::string& Word)
{
    const unsigned char c = static_cast<unsigned char>(Word[0]);
    return c == '+' || c == '-' || c == '.' || std::isdigit(c);
}

// The attributes in force while the file is read.
struct TReading_State {
    TColor Color = 0x00FF0000;
    TColor Roof_Color = 0x00C0C0C0;
    double Height = 10;
    double Radius = 10;
    double Road_Width = 10;
    double Road_Offset = 0;
    // Stays empty until a DEPTH: line is read, which lets Process tell a missing depth from a
    // depth of 0 and warn about the pit.
    std::optional<double> Depth;
    double Height_Scaler = 0;
};

}  // namespace

LType Solid_Line_Of(TColor Color, std::int32_t Width)
{
    LType l{};
    l.SetLine(Color, Width, psSolid, 0);
    return l;
}

// Both paths are made canonical before they are compared, so ".." steps and links are resolved
// first. With the project folder /p, "grids\top.grd" becomes /p/grids/top.grd and is accepted,
// while "grids/../../x.grd" resolves to /x.grd, whose relative path starts with ".." and gives an
// empty result. The folder itself (".") is refused too, as is a name like "C:top.grd" on Windows,
// which is relative but has a root name.
std::string Infrastructure_Surface_Path(const std::string& Project_Folder, const std::string& Name)
{
    std::string name = Trim(Name);
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty() || Project_Folder.empty()) return {};
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name()) return {};
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(Project_Folder), ec);
    if (ec) return {};
    const fs::path full = fs::weakly_canonical(folder / relative, ec);
    if (ec) return {};
    const fs::path inside = full.lexically_relative(folder);
    if (inside.empty() || inside == "." || *inside.begin() == "..") return {};
    return full.string();
}

// Constructor and destructor are defined here, where TVN_Grid is a complete type; the header only
// declares it, and unique_ptr needs the full type to delete the grid.
TInfrastructure_Compiler::TInfrastructure_Compiler() = default;
TInfrastructure_Compiler::~TInfrastructure_Compiler() = default;

void TInfrastructure_Compiler::Start_Group(const std::string&) {}
void TInfrastructure_Compiler::End_Group() {}
void TInfrastructure_Compiler::Plot_Building(const std::string&, TColor, bool, double, double, TColor) {}
void TInfrastructure_Compiler::Plot_Pipe(const std::string&, TColor, double) {}
void TInfrastructure_Compiler::Plot_Pit(const std::string&, TColor, double) {}
void TInfrastructure_Compiler::Plot_Road(const std::string&, TColor, double, double) {}
void TInfrastructure_Compiler::Plot_VTank(const std::string&, TColor, const xyz_type&, double, double) {}
void TInfrastructure_Compiler::Plot_Wall(const std::string&, TColor, double) {}

double TInfrastructure_Compiler::Surface_Elevation(double x, double y) const
{
    // Both are tested because Warp stays true after a run whose grid has been released. The index
    // test keeps Node from being asked for a point beside the grid.
    if (Warp && Ground) {
        const int column = Ground->X_Local(x), row = Ground->Y_Local(y);
        if (column >= 0 && column < Ground->X_Nodes && row >= 0 && row < Ground->Y_Nodes) return Ground->Node(column, row);
    }
    return Default_Elevation;
}

// The first point is left out because a closed outline holds it again at the end. For the square
// (0,0), (4,0), (4,4), (0,4), (0,0) the four later points sum to 8 in X and Y, giving the centre
// (2, 2).
xyz_type TInfrastructure_Compiler::XYZ_Top() const
{
    if (XYZ.size() <= 1) return xyz_type{0, 0, -1e27};
    xyz_type top{0, 0, -1e27};
    for (size_t i = 1; i < XYZ.size(); ++i) {
        top.X += XYZ[i].X;
        top.Y += XYZ[i].Y;
        if (XYZ[i].Z > top.Z) top.Z = XYZ[i].Z;
    }
    const double n = static_cast<double>(XYZ.size() - 1);
    top.X /= n;
    top.Y /= n;
    return top;
}

bool TInfrastructure_Compiler::Process()
{
    const std::string file = Input_File_Name;
    if (Trim(file).empty() || !Locate_Input_File_Logged(file, "infrastructure input file")) {
        Say("Warning: Infrastructure input file [" + file + "] does not exist. Skipping infrastructure.");
        return false;
    }
    TReading_State st;
    Default_Elevation = 0;
    Warp = false;
    Opacity = 1.0;
    Text_2D_Size = Project_Size(Size_2D) * 0.01;
    Text_3D_Size = 10;
    st.Height_Scaler = Read_Opt_Float("INFRASTRUCTURE", "HEIGHT_SCALER", 0);
    // The built-in height is scaled here and a HEIGHT: value when it is read, so st.Height holds a
    // scaled height from here on. With a scaler of 2, HEIGHT: 15 is passed on as 30.
    st.Height *= st.Height_Scaler;
    Say("Opening input file [" + file + "] ...");

    TAskii reader;
    try {
        reader.LoadFromFile(file);
    } catch (const Exception& e) {
        Say("Error: Unable to read infrastructure input file: " + e.Message());
        return false;
    }

    // Releases the grid on every way out of Process, the early returns and exceptions included, so
    // Ground is available to the Plot operations only while the file is being read.
    struct TGround_Release {
        TInfrastructure_Compiler& c;
        ~TGround_Release() { c.Ground.reset(); }
    } release{*this};

    // A point block: the lines up to the first one holding "END:", which is consumed. A
    // "GROUP_END:" terminator ends the item's group as well, once the item is drawn.
    bool group_ended = false;
    // Fills XYZ and returns false, with a warning, when the block held no points. Without with_z
    // the Z comes from Surface_Elevation at that moment, so an ELEVATION: or SURFACE: line further
    // down does not move points already read. A block that runs into the end of the file keeps the
    // points read so far.
    auto read_block = [&](bool with_z, bool closed) {
        XYZ.clear();
        group_ended = false;
        while (reader.MoveNext()) {
            if (reader.Current().find("END:") != std::string::npos) {
                group_ended = !reader.vals.empty() && UpperCaseText(reader.vals[0]) == "GROUP_END:";
                break;
            }
            if (reader.vals.empty()) continue;
            xyz_type p{};
            p.X = reader.R("X value");
            p.Y = reader.R("Y value");
            p.Z = with_z ? reader.R("Z value") : Surface_Elevation(p.X, p.Y);
            XYZ.push_back(p);
        }
        if (XYZ.empty()) {
            Say("Warning: Skipping infrastructure command because it contains no point records.");
            return false;
        }
        if (closed) XYZ.push_back(XYZ.front());
        return true;
    };
    // Called whether or not the item was drawn: a block without points may still have ended on
    // GROUP_END:, and skipping End_Group then would leave the subclass's group open.
    auto after_item = [&] {
        if (group_ended) End_Group();
        group_ended = false;
    };

    try {
        while (reader.MoveNext()) {
            const std::string key = reader.Command();
            if (key.empty()) continue;
            // A line starting with a number where a keyword is due shows a plain data file, so the
            // run stops instead of passing over it line by line.
            if (Starts_Like_A_Number(key)) {
                Say("Error: Infrastructure input file is not a command file: " + file);
                return false;
            }
            if (key == "ELEVATION:") {
                Default_Elevation = reader.R("default elevation");
            } else if (key == "SURFACE:") {
                const std::string name = reader.S();
                const std::string path = Infrastructure_Surface_Path(Get_Project_Folder(), name);
                if (path.empty()) {
                    Say("Error: Infrastructure surface grid [" + name + "] does not lie inside the project folder.");
                    return false;
                }
                Ground_Surface = path;
                Ground = std::make_unique<TVN_Grid>();
                // Warp is set only after the grid has loaded; a failed load ends the run, and the
                // release above drops the empty grid.
                if (!Load_Grid_Logged(Ground.get(), path, "infrastructure surface grid", nullptr, false)) return false;
                Warp = true;
            } else if (key == "COLOR:") {
                st.Color = Color_Of(reader.S());
            } else if (key == "ROOF_COLOR:") {
                st.Roof_Color = Color_Of(reader.S());
            } else if (key == "HEIGHT:") {
                st.Height = reader.R("height") * st.Height_Scaler;
            } else if (key == "DEPTH:") {
                st.Depth = reader.R("depth");
            } else if (key == "RADIUS:") {
                st.Radius = reader.R("radius");
            } else if (key == "ROAD_WIDTH:") {
                // Half of the value in the file is kept: ROAD_WIDTH: 12 reaches Plot_Road as 6.
                st.Road_Width = reader.R("road width") * 0.5;
            } else if (key == "ROAD_OFFSET:") {
                st.Road_Offset = reader.R("road offset");
            } else if (key == "OPACITY:") {
                Opacity = reader.I("opacity") / 100.0;
            } else if (key == "TEXT_2D_SIZE:") {
                // The value is a percentage of the project's 2D size: 1.5 in a project of size
                // 2000 gives 30.
                Text_2D_Size = reader.R("text_2d_size") * Project_Size(Size_2D) * 0.01;
            } else if (key == "TEXT_3D_SIZE:") {
                Text_3D_Size = reader.I("text_3d_size");
            } else if (key == "GROUP_START:") {
                Start_Group(reader.ToEOL());
            } else if (key == "GROUP_END:") {
                End_Group();
            } else if (key == "HALT:") {
                break;
            } else if (key == "BUILDING:" || key == "SUB_BUILDING:") {
                const bool grounded = key == "BUILDING:";
                // The elevation stands before the name on a SUB_BUILDING: line, so it must be read
                // before ToEOL takes the rest.
                const double z_min = grounded ? 0 : reader.R("min_elevation");
                const std::string name = reader.ToEOL();
                Say("Rendering " + name + "...");
                if (read_block(false, true)) Plot_Building(name, st.Color, grounded, z_min, st.Height, st.Roof_Color);
                after_item();
            } else if (key == "PIPE:") {
                const std::string name = reader.ToEOL();
                Say("Rendering " + name + "...");
                if (read_block(true, false)) Plot_Pipe(name, st.Color, st.Radius);
                after_item();
            } else if (key == "PIT:") {
                const std::string name = reader.ToEOL();
                Say("Rendering " + name + "...");
                if (!st.Depth) Say("Warning: Infrastructure pit " + name + " comes before any DEPTH: line; its depth is 0.");
                if (read_block(false, true)) Plot_Pit(name, st.Color, st.Depth.value_or(0));
                after_item();
            } else if (key == "ROAD:") {
                const std::string name = reader.ToEOL();
                Say("Rendering " + name + "...");
                if (read_block(false, false)) Plot_Road(name, st.Color, st.Road_Width, st.Road_Offset);
                after_item();
            } else if (key == "VTANK:") {
                // A tank has no point block, so read_block is not called and XYZ still holds the
                // points of an earlier item; the position travels in the Midpoint argument
                // instead.
                const double x = reader.R("X value");
                const double y = reader.R("Y value");
                const std::string name = reader.ToEOL();
                Plot_VTank(name, st.Color, xyz_type{x, y, Surface_Elevation(x, y)}, st.Height, st.Radius);
            } else if (key == "WALL:") {
                const std::string name = reader.ToEOL();
                if (read_block(false, false)) Plot_Wall(name, st.Color, st.Height);
                after_item();
            }
        }
    } catch (const EParserError&) {
        // The user chose to abort at an unreadable value; the reader asked already.
        return false;
    }
    return true;
}
