#include "compilers/hydrochem/Stiff_Map_Compiler.h"

#include "compilers/hydrochem/Ion_Builder.h"
#include "compilers/hydrochem/Stiff_Compiler.h"
#include "compilers/common/Auto_Offsetter.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <vector>

namespace {

const std::string Map_Section = "STIFF_MAP", Key_Section = "SYMBOL_KEY";
constexpr TColor Red = 255;

}  // namespace

TStiff_Map_Compiler::TStiff_Map_Compiler() = default;

TStiff_Map_Compiler::~TStiff_Map_Compiler() = default;

void TStiff_Map_Compiler::Read_Options()
{
    Uniform = Read_Opt_Bool(Map_Section, "UNIFORM", false);
    stiff_width = Read_Opt_Float(Map_Section, "STIFF_WIDTH", 0);
    stiff_height = Read_Opt_Float(Map_Section, "STIFF_HEIGHT", 0);
    Proportional_Min_Width = Read_Opt_Float(Map_Section, "PROPORTIONAL_MIN_WIDTH", 0);
    Proportional_Min_Height = Read_Opt_Float(Map_Section, "PROPORTIONAL_MIN_HEIGHT", 0);
    Proportional_Max_Width = Read_Opt_Float(Map_Section, "PROPORTIONAL_MAX_WIDTH", 0);
    Proportional_Max_Height = Read_Opt_Float(Map_Section, "PROPORTIONAL_MAX_HEIGHT", 0);
    Plot_Key = Read_Opt_Bool("PERI2D", "SYMKEY", false);
    Key_Automatic = Read_Opt_Bool(Key_Section, "AUTOMATIC", false);
    Key_Position = Read_Opt_Int(Key_Section, "POSITION", 0);
    Key_X_Offset = Read_Opt_Float(Key_Section, "X_OFFSET", 0);
    Key_Y_Offset = Read_Opt_Float(Key_Section, "Y_OFFSET", 0);
    Key_Radius = Read_Opt_Float(Key_Section, "RADIUS", 0);
}

bool TStiff_Map_Compiler::Process(TSuperGrid* DataGrid)
{
    Read_Options();
    TIon_Builder ions(746, DataGrid, false);
    if (!ions.ProcessMe()) return false;

    project_size = Project ? Project->Size(Size_2D) : 0;
    const double half = project_size * 0.005;
    half_width = stiff_width * half;
    half_height = stiff_height * half;
    Proportional_Min_Width *= half;
    Proportional_Min_Height *= half;
    Proportional_Max_Width *= half;
    Proportional_Max_Height *= half;

    if (!Zb2D) {
        Own_Map = std::make_unique<Zb2D_Object>(zbMap);
        Zb2D = Own_Map.get();
    }
    Auto_Offsetter = std::make_unique<TAuto_Offsetter>(Read_Opt_Bool("AUTO_OFFSET", "ACTIVE", false));
    Devavu_Say("Creating Stiff diagrams ...");
    Stiff_Compiler = std::make_unique<TStiff_Compiler>(ions);

    for (std::size_t i = 0; i < ions.List.size(); ++i) {
        const TIon& ion = ions.List[i];
        const int rec = static_cast<int>(i);
        Stiff_Compiler->Process(true, ion.ID, rec, rec);
        std::unique_ptr<Zb2D_Object> donor = std::move(Stiff_Compiler->Zb2D);
        double J = 0, K = 0;
        if (Uniform) {
            xy_type lo{}, hi{};
            double w = 0, h = 0;
            Bounds_Size(*donor, lo, hi, w, h);
            const double axis = Stiff_Compiler->full_x_max - Stiff_Compiler->full_x_min;
            K = half_height;
            J = axis <= 1e-7 ? half_width : half_width * (w / axis);
        } else if (ions.TDS_Range <= 1e-7) {
            J = Proportional_Min_Width;
            K = Proportional_Min_Height;
        } else {
            const double f = (ion.TDS - ions.TDS_Min) / ions.TDS_Range;
            J = Proportional_Min_Width + (Proportional_Max_Width - Proportional_Min_Width) * f;
            K = Proportional_Min_Height + (Proportional_Max_Height - Proportional_Min_Height) * f;
        }
        const Rectangle_Type box{{{ion.Easting - J, ion.Northing - K, ion.Easting + J, ion.Northing + K}}};
        donor->Rescale(box);
        if (!Auto_Offsetter->Plot(donor, *Zb2D, ion.Easting, ion.Northing)) return false;
    }
    Auto_Offsetter.reset();
    if (Plot_Key && !ions.List.empty()) Add_Stiff_Map_Key(ions);
    Stiff_Compiler.reset();
    return true;
}

bool TStiff_Map_Compiler::Add_Stiff_Map_Key(const TIon_Builder& Ions)
{
    if (!Stiff_Compiler) Stiff_Compiler = std::make_unique<TStiff_Compiler>(Ions);
    const double a = Key_Radius * 0.02;
    double b = a;
    if (Ions.Include_Nitrate) b += 0.1 * a;
    const bool letters[4] = {Ions.C1_Stats.Enabled || Ions.A1_Stats.Enabled, Ions.C2_Stats.Enabled || Ions.A2_Stats.Enabled,
                             Ions.C3_Stats.Enabled || Ions.A3_Stats.Enabled, Ions.C4_Stats.Enabled || Ions.A4_Stats.Enabled};
    for (bool on : letters)
        if (on) b += 0.1 * a;

    TStiff_Compiler& s = *Stiff_Compiler;
    s.stiff_plot_header_text = s.stiff_plot_horizontal_axis = s.stiff_plot_vertical_axis = true;
    s.stiff_plot_points = s.stiff_plot_point_labels = s.stiff_plot_ids = s.stiff_fill_polygons = true;
    s.stiff_monochrome_polygons = true;
    s.stiff_polygon_color = Red;
    s.stiff_include_border = false;

    // The demonstration sample is the key's own: the builder's samples stay as they were drawn.
    TIon demo;
    demo.ID = "ID";
    demo.Na = 5, demo.K = 5, demo.Ca = 5, demo.Mg = 10;
    demo.Cl = 10, demo.HCO3 = 2.5, demo.CO3 = 2.5, demo.SO4 = 10;
    demo.C1 = 5, demo.C2 = 10, demo.C3 = 5, demo.C4 = 10;
    demo.A1 = 5, demo.A2 = 10, demo.A3 = 5, demo.A4 = 10;
    if (Ions.Include_Nitrate) demo.NO3 = 10;
    const std::vector<TIon> key_list = {demo};
    const std::vector<TIon>* drawn = s.List;
    s.List = &key_list;
    s.Process(true, "Key", 0, 0);
    s.List = drawn;
    std::unique_ptr<Zb2D_Object> key = std::move(s.Zb2D);

    xy_type lo{}, hi{};
    double w = 0, h = 0;
    const double g = Bounds_Size(*Zb2D, lo, hi, w, h);
    if (Key_Automatic) {
        const double m = 0.02 * g;
        Key_Box.X_Min = hi.X + m;
        // POSITION 1 is the bottom right; any other places the key as at the top right.
        if (Key_Position == 1) {
            Key_Box.Y_Min = lo.Y + m;
            Key_Box.Y_Max = Key_Box.Y_Min + h * b;
        } else {
            Key_Box.Y_Max = hi.Y - m;
            Key_Box.Y_Min = Key_Box.Y_Max - h * b;
        }
    } else {
        Key_Box.X_Min = hi.X + Key_X_Offset;
        Key_Box.Y_Max = hi.Y + Key_Y_Offset;
        Key_Box.Y_Min = Key_Box.Y_Max - h * b;
    }
    Key_Box.X_Max = Key_Box.X_Min + w * a;
    if (!key || !key->Rescale(Key_Box) || !Zb2D->Append(*key)) {
        Current_Logger->Add("Error: Unable to add Stiff-map key.");
        return false;
    }
    return true;
}
