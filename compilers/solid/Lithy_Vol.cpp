#include "compilers/solid/Lithy_Vol.h"

#include "commands/New_Workbook_Writer.h"
#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/Logged_File_Ops.h"
#include "core/VN_MultiThread.h"
#include "database/VnDmF.h"
#include "datasheet/Project_Frame.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/FDQuery.h"
#include "settings/Clock.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

namespace {

constexpr double Null_Below = -9.99999e26;
constexpr double G_Tolerance = 0.0001;
const char* Section = "LITHYVOL";

void Log(const std::string& line) { Current_Logger->Add(line); }

std::unique_ptr<TFDQuery> Type_Query(bool Show_All, bool Sort_By_Name)
{
    if (!dmf) return nullptr;
    return dmf->GetUnits(lttLith, Show_All, Sort_By_Name ? "Name" : "GValue");
}

bool Feet_XY(TVN_Units u) { return u == XY_LCS_Feet || u == XY_SPC_Feet || u == XY_UTM_Feet; }
bool Meters_XY(TVN_Units u) { return u == XY_LCS_Meters || u == XY_SPC_Meters || u == XY_UTM_Meters; }

double Percent(double part, double whole) { return std::fabs(whole) <= 1e-7 ? 0 : part / whole * 100; }

}  // namespace

namespace {

// "Within the tolerance" is "below the next double above it".
const double Tolerance_Limit = std::nextafter(G_Tolerance, 1.0);

// Branch-free: only a strictly nearer type replaces, so a tie stays with the first. Nulls and NaN
// match none.
inline int Nearest_In(const double* Type_G, int Types, double G, double Limit = Tolerance_Limit)
{
    int best = -1;
    double best_distance = Limit;
    for (int m = 0; m < Types; ++m) {
        const double d = std::fabs(G - Type_G[m]);
        const bool nearer = d < best_distance;
        best = nearer ? m : best;
        best_distance = nearer ? d : best_distance;
    }
    return best;
}

// Type G-values are nearly always whole numbers a tolerance apart: then the one candidate is the
// nearest whole number, found in a table instead of by a scan of every type. Gives what
// Nearest_In gives (the tolerance is far below half a unit, so no other type can be within it).
class TWhole_G_Lookup {
public:
    explicit TWhole_G_Lookup(const std::vector<double>& Type_G)
    {
        if (Type_G.empty()) return;
        double lo = Type_G[0], hi = Type_G[0];
        for (double g : Type_G) {
            if (!std::isfinite(g) || g != std::floor(g)) return;
            lo = std::min(lo, g), hi = std::max(hi, g);
        }
        if (hi - lo > Max_Span) return;
        Low = lo, Span = hi - lo;
        // One slot past the span stands for "outside": type -1, a G that nothing is within.
        Type.assign(static_cast<std::size_t>(Span) + 2, -1);
        G.assign(Type.size(), std::numeric_limits<double>::quiet_NaN());
        for (std::size_t m = Type_G.size(); m-- > 0;) {
            const auto i = static_cast<std::size_t>(Type_G[m] - Low);
            Type[i] = static_cast<int>(m), G[i] = Type_G[m];  // the first on a tie wins
        }
        Usable = true;
    }
    bool Usable = false;
    // Slot 0 for no type, else the type index + 1.
    inline std::size_t Slot(double V, double Limit) const
    {
        // Rounds to nearest for |V| < 2^51; larger values, infinities and NaN fail the span test.
        const double r = (V + Round_Shift) - Round_Shift - Low;
        const bool inside = r >= 0 && r <= Span;
        const std::size_t i = inside ? static_cast<std::size_t>(r) : Type.size() - 1;
        return std::fabs(V - G[i]) < Limit ? static_cast<std::size_t>(Type[i] + 1) : 0;
    }

private:
    static constexpr double Max_Span = 1 << 16;
    static constexpr double Round_Shift = 6755399441055744.0;  // 1.5 x 2^52
    double Low = 0, Span = 0;
    std::vector<int> Type;
    std::vector<double> G;
};

}  // namespace

int Nearest_Lith(const std::vector<double>& Type_G, double G)
{
    return Nearest_In(Type_G.data(), static_cast<int>(Type_G.size()), G);
}

void Count_Zone_Types(const TSolid& Model, int First_Layer, int Last_Layer, const std::vector<double>& Type_G,
                      TLitho_Area* Area, std::vector<std::int64_t>& Counts)
{
    const std::size_t types = Type_G.size();
    const int layers = Last_Layer - First_Layer + 1;
    Counts.assign(types * static_cast<std::size_t>(std::max(0, layers)), 0);
    if (types == 0 || layers <= 0 || Model.X_Nodes <= 0) return;
    // Per column and layer one slot more than the types: slot 0 takes the unmatched voxels, so
    // the counting loop has no branch.
    const std::size_t slots = types + 1, per_column = slots * static_cast<std::size_t>(layers);
    std::vector<std::int32_t> columns(static_cast<std::size_t>(Model.X_Nodes) * per_column, 0);
    const double* g = Type_G.data();
    const int n = static_cast<int>(types);
    const double limit = Tolerance_Limit;
    const TWhole_G_Lookup whole(Type_G);
    constexpr int Prefetch_Ahead = 8;
    const std::size_t slice_bytes = static_cast<std::size_t>(layers) * sizeof(float);
    VN_MultiThread(0, Model.X_Nodes - 1, [&](int x) {
        std::int32_t* c = &columns[static_cast<std::size_t>(x) * per_column];
        for (int y = 0; y < Model.Y_Nodes; ++y) {
            // The layers of one (x, y) are contiguous.
            const float* v = &Model.Model[x][y][First_Layer];
            // A slice of a few layers in every column is a long strided walk the hardware does
            // not foresee: ask for the columns ahead.
            if (y + Prefetch_Ahead < Model.Y_Nodes) {
                const char* ahead = reinterpret_cast<const char*>(&Model.Model[x][y + Prefetch_Ahead][First_Layer]);
                for (std::size_t b = 0; b < slice_bytes; b += 64) __builtin_prefetch(ahead + b);
            }
            if (!Area && whole.Usable) {
                for (int k = 0; k < layers; ++k) ++c[static_cast<std::size_t>(k) * slots + whole.Slot(v[k], limit)];
                continue;
            }
            if (!Area) {
                for (int k = 0; k < layers; ++k)
                    ++c[static_cast<std::size_t>(k) * slots + static_cast<std::size_t>(Nearest_In(g, n, v[k], limit) + 1)];
                continue;
            }
            for (int k = 0; k < layers; ++k) {
                const int t = whole.Usable ? static_cast<int>(whole.Slot(v[k], limit)) - 1
                                           : Nearest_In(g, n, static_cast<double>(v[k]), limit);
                ++c[static_cast<std::size_t>(k) * slots + static_cast<std::size_t>(t + 1)];
                // The map cell belongs to this column alone.
                if (t >= 0) Area->LithoGrid[static_cast<std::size_t>(t)].Grid[static_cast<std::size_t>(x) * Area->Y_Nodes + y] = 1;
            }
        }
    }, "lithology volumetrics");
    for (int x = 0; x < Model.X_Nodes; ++x)
        for (int k = 0; k < layers; ++k)
            for (std::size_t t = 0; t < types; ++t)
                Counts[static_cast<std::size_t>(k) * types + t] +=
                    columns[static_cast<std::size_t>(x) * per_column + static_cast<std::size_t>(k) * slots + t + 1];
}

// ---- TLitho_Area

void TLitho_Area::Initialize(bool Show_All_Units, bool Sort_By_Name)
{
    LithoGrid.clear();
    std::unique_ptr<TFDQuery> q = Type_Query(Show_All_Units, Sort_By_Name);
    if (q)
        for (q->First(); !q->Eof(); q->Next()) {
            const std::string name = q->FieldByName("Name").AsString();
            if (name.empty()) continue;
            TLith t;
            t.Name = name;
            t.G = q->FieldByName("GValue").AsFloat();
            LithoGrid.push_back(std::move(t));
        }
    G_List.clear();
    for (const TLith& t : LithoGrid) G_List.push_back(t.G);
    for (TLith& t : LithoGrid) t.Grid.assign(static_cast<std::size_t>(X_Nodes) * static_cast<std::size_t>(Y_Nodes), 0);
    Clear_Arrays();
}

void TLitho_Area::Clear_Arrays()
{
    for (TLith& t : LithoGrid) std::fill(t.Grid.begin(), t.Grid.end(), 0);
}

void TLitho_Area::Add(int X, int Y, double G)
{
    if (X < 0 || Y < 0 || X >= X_Nodes || Y >= Y_Nodes) return;
    const int m = Nearest_Lith(G_List, G);
    if (m >= 0) LithoGrid[static_cast<std::size_t>(m)].Grid[static_cast<std::size_t>(X) * Y_Nodes + Y] = 1;
}

std::int32_t TLitho_Area::Sum(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(LithoGrid.size())) return 0;
    std::int32_t n = 0;
    for (std::uint8_t f : LithoGrid[static_cast<std::size_t>(Index)].Grid) n += f == 1;
    return n;
}

// ---- TLithyVol

TLithyVol::TLithyVol()
    : Input_File_Name(Read_Opt_Filename(Section, "INPUT_FILE_NAME", "")),
      Output_File_Name(Read_Opt_Filename(Section, "OUTPUT_FILE_NAME", "")),
      Title(Read_Opt_String(Section, "TITLE", "")),
      Maximum_Elevation(Read_Opt_Float(Section, "TOP_ELEVATION", 0)),
      Minimum_Elevation(Read_Opt_Float(Section, "BASE_ELEVATION", 0)),
      Elevation_Increment(Read_Opt_Float(Section, "INTERVAL", 0)),
      Decimals(Read_Opt_Int(Section, "DECIMALS", 0)),
      Show_All_Units(Read_Opt_Bool(Section, "INCLUDE_ALL_LITHOTYPES", false)),
      Sort_By_Name(Read_Opt_Bool(Section, "SORT_BY_NAME", false)),
      Display_Report(Read_Opt_Bool(Section, "DISPLAY_REPORT", false)),
      Density_Units(Read_Opt_Units("LITH_TABLE", "DENSITY_UNITS"))
{
}

bool TLithyVol::Process()
{
    if (!Locate_Input_File_Logged(Input_File_Name, "lithology volumetrics input model")) {
        Devavu_Error_Or_Log("Unable to locate lithology volumetrics input model (" + Input_File_Name + ").");
        return false;
    }
    std::string message;
    if (!Check_Output_File_Logged(Output_File_Name, "lithology volumetrics report", message)) {
        Devavu_Error_Or_Log(message);
        return false;
    }
    // An existing workbook is kept: the new one replaces it only once it is complete.
    if (!Compute() || !Write_Workbook()) return false;
    if (Display_Report) {
        const TOutput_Services& s = Output_Services();
        if (s.Open_Document) s.Open_Document(Output_File_Name);
    }
    return true;
}

bool TLithyVol::Compute()
{
    Types.clear();
    Zones.clear();
    Totals.clear();
    Grand_Nodes = 0;
    Grand_Area = Grand_Volume = Grand_Mass = 0;
    {
        std::unique_ptr<TFDQuery> q = Type_Query(Show_All_Units, Sort_By_Name);
        if (q)
            for (q->First(); !q->Eof(); q->Next()) {
                TLith t;
                t.Name = q->FieldByName("Name").AsString();
                if (t.Name.empty()) continue;
                t.G = q->FieldByName("GValue").AsFloat();
                const TField& d = q->FieldByName("Density");
                t.Density = d.IsNull() || d.AsFloat() < Null_Below ? 0 : d.AsFloat();
                const TField* c = q->FindField("Background");
                t.Color = c && !c->IsNull() ? static_cast<std::uint32_t>(c->AsInteger()) : 0;
                Types.push_back(t);
            }
    }
    if (!(Elevation_Increment > 0)) {
        Log("Error: Lithology volumetrics interval must be greater than zero.");
        return false;
    }
    if (!(Maximum_Elevation - Minimum_Elevation > 0)) {
        Log("Error: Lithology volumetrics top elevation must be greater than base elevation.");
        return false;
    }
    double top = Maximum_Elevation, lower = 0;
    do {
        lower = top - Elevation_Increment;
        if (Minimum_Elevation > lower || std::fabs(lower - Minimum_Elevation) <= 1e-7) lower = Minimum_Elevation;
        TZone z;
        z.Upper_Elevation = top;
        z.Lower_Elevation = lower;
        z.Lith = Types;
        Zones.push_back(std::move(z));
        top = lower;
    } while (!(lower <= Minimum_Elevation));

    auto model = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(model.get(), Input_File_Name, "lithology volumetrics input solid", nullptr, false)) return false;
    const TSolid& m = *model;
    X_Min = m.X_Min, X_Max = m.X_Max, X_Spacing = m.X_Spacing;
    Y_Min = m.Y_Min, Y_Max = m.Y_Max, Y_Spacing = m.Y_Spacing;
    Z_Min = m.Z_Min, Z_Max = m.Z_Max, Z_Spacing = m.Z_Spacing;

    TLitho_Area area;
    area.X_Nodes = m.X_Nodes, area.Y_Nodes = m.Y_Nodes;
    area.Initialize(Show_All_Units, Sort_By_Name);
    Log("Computing volumetrics for each layer ...");

    const TVN_Units xy = Project ? Project->XYUnits() : Units_Undefined;
    const TVN_Units volume_units = Project ? Project->VolumeUnits() : Units_Undefined;
    const TVN_Units area_units = Project ? Project->AreaUnits() : Units_Undefined;
    const TVN_Units mass_units = Project ? Project->MassUnits() : Units_Undefined;
    const bool feet = Feet_XY(xy), meters = Meters_XY(xy);
    const double cell_area = m.X_Spacing * m.Y_Spacing;
    std::vector<double> type_g;
    for (const TLith& t : Types) type_g.push_back(t.G);
    // Mass per unit of project volume for each type (0 without a density or its units).
    std::vector<double> mass_per_volume(Types.size(), 0);
    if (feet || meters)
        for (std::size_t t = 0; t < Types.size(); ++t) {
            if (Types[t].Density < Null_Below || Density_Units == Units_Undefined) continue;
            const double v = Convert_Units_Value(1, volume_units, Volume_Cubic_Meters);
            const double d = Convert_Units_Value(Types[t].Density, Density_Units, Density_Kilograms_Per_Cubic_Meter);
            mass_per_volume[t] = Convert_Units_Value(v * d, Mass_Kilograms, mass_units);
        }

    std::vector<std::int64_t> counts;
    for (std::size_t zi = 0; zi < Zones.size(); ++zi) {
        TZone& zone = Zones[zi];
        area.Clear_Arrays();
        // The layers that overlap the interval, counted in one pass over each column.
        int first = -1, last = -1;
        for (int k = 0; k < m.Z_Nodes; ++k) {
            const double vtop = m.Z_Global(k) + m.Z_Spacing / 2, vbottom = m.Z_Global(k) - m.Z_Spacing / 2;
            if (!(vbottom < zone.Upper_Elevation && zone.Lower_Elevation < vtop)) continue;
            if (first < 0) first = k;
            last = k;
        }
        if (first >= 0)
            Count_Zone_Types(m, first, last, type_g, area.LithoGrid.size() == Types.size() ? &area : nullptr, counts);
        for (int k = last; first >= 0 && k >= first; --k) {
            double vtop = m.Z_Global(k) + m.Z_Spacing / 2, vbottom = m.Z_Global(k) - m.Z_Spacing / 2;
            vtop = std::min(vtop, zone.Upper_Elevation);
            vbottom = std::max(vbottom, zone.Lower_Elevation);
            double volume = cell_area * (vtop - vbottom);
            if (feet) volume = Convert_Units_Value(volume, Volume_Cubic_Feet, volume_units);
            else if (meters) volume = Convert_Units_Value(volume, Volume_Cubic_Meters, volume_units);
            for (std::size_t t = 0; t < Types.size(); ++t) {
                const std::int64_t c = counts[static_cast<std::size_t>(k - first) * Types.size() + t];
                if (c == 0) continue;
                const double n = static_cast<double>(c);
                const double mass = n * volume * mass_per_volume[t];
                TLith& l = zone.Lith[t];
                l.Nodes += static_cast<std::int32_t>(c);
                l.Volume += n * volume;
                l.Mass += mass;
                zone.Nodes += static_cast<std::int32_t>(c);
                zone.Area += n * cell_area;
                zone.Volume += n * volume;
                zone.Mass += mass;
            }
        }
        for (std::size_t t = 0; t < Types.size(); ++t) {
            double a = area.Sum(static_cast<int>(t)) * cell_area;
            if (feet) a = Convert_Units_Value(a, Area_Square_Feet, area_units);
            else if (meters) a = Convert_Units_Value(a, Area_Square_Meters, area_units);
            zone.Lith[t].Area = a;
        }
        Current_Logger->Percent(static_cast<double>(zi), static_cast<double>(Zones.size()));
    }

    Totals = Types;
    for (TZone& zone : Zones)
        for (std::size_t t = 0; t < Types.size(); ++t) {
            TLith& l = zone.Lith[t];
            l.Nodes_Percent = Percent(l.Nodes, zone.Nodes);
            l.Area_Percent = Percent(l.Area, zone.Area);
            l.Volume_Percent = Percent(l.Volume, zone.Volume);
            l.Mass_Percent = Percent(l.Mass, zone.Mass);
            Totals[t].Nodes += l.Nodes;
            Totals[t].Area += l.Area;
            Totals[t].Volume += l.Volume;
            Totals[t].Mass += l.Mass;
        }
    for (const TLith& t : Totals) {
        Grand_Nodes += t.Nodes;
        Grand_Area += t.Area;
        Grand_Volume += t.Volume;
        Grand_Mass += t.Mass;
    }
    for (TLith& t : Totals) {
        t.Nodes_Percent = Percent(t.Nodes, Grand_Nodes);
        t.Area_Percent = Percent(t.Area, Grand_Area);
        t.Volume_Percent = Percent(t.Volume, Grand_Volume);
        t.Mass_Percent = Percent(t.Mass, Grand_Mass);
    }
    return true;
}

bool TLithyVol::Write_Workbook()
{
    try {
        TNew_Workbook_Writer w;
        const std::string number_format = "#,##" + (Decimals > 0 ? "." + std::string(static_cast<std::size_t>(Decimals), '0') : "");
        const auto format = [&](TCell_Align a) {
            TCell_Format f;
            f.Number_Format = number_format;
            f.Align = a;
            f.Wrap = true;
            return f;
        };
        const TCell_Format centred = format(TCell_Align::Center), left = format(TCell_Align::Left),
                           right = format(TCell_Align::Right);
        // Numbers as the spreadsheet program takes the texts of Float_To_Text: values rounded
        // to the report's decimals.
        const auto number = [&](int row, int col, double v, const TCell_Format& f) {
            const double scale = std::pow(10.0, Decimals);
            w.Set_Number(row, col, std::round(v * scale) / scale, f);
        };
        const std::string z_caption = Units_Caption(Project_Out_Z_Units());
        const TVN_Units area_units = Project ? Project->AreaUnits() : Units_Undefined;
        const TVN_Units volume_units = Project ? Project->VolumeUnits() : Units_Undefined;
        const TVN_Units mass_units = Project ? Project->MassUnits() : Units_Undefined;

        w.Merge("C2:D2");
        w.Set_Text(2, 1, "Interval Elevation\r\n(" + z_caption + ")", centred);
        w.Set_Text(2, 2, "Lithology", centred);
        w.Set_Text(2, 3, "% (By Volume)", centred);
        w.Set_Text(2, 5, "G-Value", centred);
        w.Set_Text(2, 6, "Nodes", centred);
        w.Set_Text(2, 7, "Area\r\n(" + Units_Caption(area_units) + ")", centred);
        w.Set_Text(2, 8, "Volume\r\n(" + Units_Caption(volume_units) + ")", centred);
        w.Set_Text(2, 9, "Mass\r\n(" + Units_Caption(mass_units) + ")", centred);

        struct TShape {
            int row, col;
            bool bar;
            double percent;
            std::uint32_t rgb;
        };
        std::vector<TShape> shapes;
        int row = 3;
        const auto elevation_row = [&](double elevation) {
            number(row, 1, elevation, right);
            w.Merge("B" + std::to_string(row) + ":I" + std::to_string(row));
            for (int c = 2; c <= 9; ++c) shapes.push_back({row, c, false, 0, 0});
            ++row;
        };
        const auto type_row = [&](const TLith& l) {
            w.Set_Text(row, 2, l.Name, left);
            TCell_Format percent = right;
            w.Set_Number(row, 3, std::round(l.Volume_Percent), percent);
            // Stored colours are blue-green-red; the drawing takes red-green-blue.
            const std::uint32_t rgb = ((l.Color & 0xFF) << 16) | (l.Color & 0xFF00) | ((l.Color >> 16) & 0xFF);
            shapes.push_back({row, 4, true, l.Volume_Percent, rgb});
            TCell_Format g = right;
            g.Number_Format = "#,##0.00";
            w.Set_Number(row, 5, l.G, g);
            TCell_Format nodes = right;
            nodes.Number_Format = "#,##";
            w.Set_Number(row, 6, l.Nodes, nodes);
            number(row, 7, l.Area, right);
            number(row, 8, l.Volume, right);
            number(row, 9, l.Mass, right);
            ++row;
        };
        for (const TZone& z : Zones) {
            if (z.Nodes == 0) continue;
            Log("Saving layer data: " + Float_To_Text(z.Upper_Elevation, Decimals) + " down to " +
                Float_To_Text(z.Lower_Elevation, Decimals) + " volumetrics ...");
            elevation_row(z.Upper_Elevation);
            for (const TLith& l : z.Lith)
                if (l.Nodes != 0) type_row(l);
        }
        if (!Zones.empty()) elevation_row(Zones.back().Lower_Elevation);
        w.Merge("A" + std::to_string(row) + ":I" + std::to_string(row));
        w.Set_Text(row, 1, "Totals For All Lithologies", centred);
        ++row;
        for (const TLith& l : Totals)
            if (l.Nodes != 0) type_row(l);
        w.Set_Text(row, 4, "Grand Totals:", right);
        TCell_Format nodes = right;
        nodes.Number_Format = "#,##";
        w.Set_Number(row, 6, Grand_Nodes, nodes);
        number(row, 8, Grand_Volume, right);
        number(row, 9, Grand_Mass, right);
        row += 2;
        w.Merge("A" + std::to_string(row) + ":I" + std::to_string(row));
        w.Set_Text(row, 1,
                   "Note: Lithology areas can overlap vertically and should not be added together.\r\n"
                   "An area grand total is therefore omitted; it would not represent the model footprint.",
                   left);
        w.Row_Height(row, 32);

        TCell_Format title;
        title.Align = TCell_Align::Center;
        title.Vertical_Center = true;
        w.Merge("A1:I1");
        w.Set_Text(1, 1, Title + " - " + Date_To_Text(Now_DateTime(), User_Format), title);
        w.Freeze_Rows(2);
        w.Merge("K1:N1");
        w.Set_Text(1, 11, "Model Dimensions", centred);
        w.Set_Text(2, 12, "Min\r\n(" + z_caption + ")", centred);
        w.Set_Text(2, 13, "Max\r\n(" + z_caption + ")", centred);
        w.Set_Text(2, 14, "Spacing\r\n(" + z_caption + ")", centred);
        const char* axes[] = {"X", "Y", "Z"};
        const double dims[3][3] = {{X_Min, X_Max, X_Spacing}, {Y_Min, Y_Max, Y_Spacing}, {Z_Min, Z_Max, Z_Spacing}};
        for (int a = 0; a < 3; ++a) {
            w.Set_Text(3 + a, 11, axes[a], right);
            for (int c = 0; c < 3; ++c) number(3 + a, 12 + c, dims[a][c], right);
        }

        w.Column_Width(1, 9);
        w.Column_Width(4, 25);
        w.Column_Width(10, 1);
        for (int c : {2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14}) w.Auto_Fit(c);

        for (const TShape& s : shapes) {
            TSheet_Rectangle r;
            r.Row = s.row;
            r.Column = s.col;
            const double width = w.Column_Points(s.col), height = w.Row_Points(s.row);
            if (s.bar) {
                r.Width = width * s.percent / 100;
                r.Height = height;
                r.Fill_RGB = s.rgb;
                r.Sized = true;
            } else {
                r.Y_Offset = height / 2;
                r.Width = width;
                r.Height = 1;
                r.Fill_RGB = 0;
            }
            w.Add_Rectangle(r);
        }
        w.Save(Output_File_Name, "Lithology Volumetrics");
        return true;
    } catch (const std::exception& e) {
        Log(std::string("Error: Lithology volumetrics workbook failed: ") + e.what());
        return false;
    }
}
