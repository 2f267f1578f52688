#include "compilers/solid/Volumetrics3d.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Fill.h"
#include "compilers/solid/Solid_Spatial_Filters.h"
#include "compilers/solid/Solid_Stats.h"
#include "compilers/solid/Solid_Value_Filters.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Filters.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string Indent = "\u00A0\u00A0\u00A0";

// The options hand file names over with the project folder in front: a name that is only
// the extension is still no name.
bool Missing_Name(const std::string& Name, const char* Extension)
{
    return Name.empty() || Same_Text(std::filesystem::path(Name).filename().string(), Extension);
}

// A failed filter may have said nothing (a missing grid is only logged with a result record).
bool Step_Failed(const std::string& Step)
{
    Current_Logger->Add("Error: The " + Step + " failed; volumetrics stopped.");
    return false;
}

}  // namespace

TVN_Units Volumetrics_Cubic_Units(const TUnitz& Units)
{
    switch (XY_Linear_Units(Units.XY_Units, Units.PJ_Params)) {
    case Linear_Feet: return Volume_Cubic_Feet;
    case Linear_Meters: return Volume_Cubic_Meters;
    default: throw EConvertError("Volumetrics requires projected feet or meter coordinates.");
    }
}

TVolumetrics::TVolumetrics()
{
    const char* r = "RESERVES";
    const char* v = "VOLUMETRICS";
    Grid_Model = Read_Opt_Filename(r, "OUTPUT_GRID", "");
    Surface_Grid = Read_Opt_Filename(r, "INPUT_GRID", "");
    Boolean_Model = Read_Opt_Filename(r, "OUTPUT_MODEL", "");
    min_grade = Read_Opt_Float(r, "MIN", 0.0);
    max_grade = Read_Opt_Float(r, "MAX", 0.0);
    interburden_filter = Read_Opt_Bool(r, "INTERBURDEN_FILTER", false);
    max_interbed_thickness = Read_Opt_Float(r, "MAX_INTERBED_THICKNESS", 0.0);
    zone_thickness_filter = Read_Opt_Bool(v, "THICKNESS_FILTER", false);
    min_zone_thickness = Read_Opt_Float(r, "WASTE_CUTOFF", 0.0);
    total_ore_filter = Read_Opt_Bool(r, "TOTAL_ORE_FILTER", false);
    total_ore_filter_min = Read_Opt_Float(r, "TOTAL_ORE_FILTER_MIN", 0.0);
    overburden_filter = Read_Opt_Bool(r, "STRIPPING_RATIO_FILTER", false);
    max_stripping_ratio = Read_Opt_Float(v, "MAX_STRIPPING_RATIO", 0.0);
    overburden_filter_type = Read_Opt_Int(v, "STRIPPING_METHOD", 0);
    polygon_clipping = Read_Opt_Bool(v, "POLYCLIP", false);
    polygon_name = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    distance_filter = Read_Opt_Bool(v, "DISTANCE_FILTER", false);
    distance_cutoff = Read_Opt_Float(v, "DISTANCE_CUTOFF", 0.0);
    Resources = Read_Opt_Bool(r, "RESOURCES", false);
    Classify = Read_Opt_Bool(v, "CLASSIFY", false);
    proven_distance = Read_Opt_Float(v, "PROVEN_DISTANCE", 0.0);
    probable_distance = Read_Opt_Float(v, "PROBABLE_DISTANCE", 0.0);
    inferred_distance = Read_Opt_Float(v, "INFERRED_DISTANCE", 0.0);
    Ore_Name = Read_Opt_String(r, "ORE_NAME", "");
    Area_Units = Read_Opt_String(r, "AREA_UNITS", "");
    G_Units = Read_Opt_String(r, "G_UNITS", "");
    Length_Units = Read_Opt_String(r, "LENGTH_UNITS", "");
    Mass_Units = Read_Opt_String(r, "MASS_UNITS", "");
    Density = Read_Opt_Float(v, "DENSITY_FACTOR", 0.0);
    Area_Decimals = Read_Opt_Int(r, "AREA_DECIMALS", 0);
    G_Decimals = Read_Opt_Int(r, "G_DECIMALS", 0);
    Length_Decimals = Read_Opt_Int(r, "LENGTH_DECIMALS", 0);
    Mass_Decimals = Read_Opt_Int(r, "MASS_DECIMALS", 0);
    Volume_Decimals = Read_Opt_Int(r, "VOLUME_DECIMALS", 0);
    Create_Report = Read_Opt_Bool(r, "CREATE_REPORT", false);
    if (Project) Volume_Units = Units_Caption(Project->VolumeUnits());
}

double TVolumetrics::Output_Volume(double Raw_Volume, const TUnitz& Units) const
{
    switch (Units.Z_Units) {
    case Linear_Centimeters:
    case Linear_Feet:
    case Linear_Inches:
    case Linear_Kilometers:
    case Linear_Meters:
    case Linear_Miles:
    case Linear_Yards: break;
    default: throw EConvertError("Volumetrics requires linear elevation units.");
    }
    const TVN_Units cubic = Volumetrics_Cubic_Units(Units);
    const TVN_Units linear = cubic == Volume_Cubic_Feet ? Linear_Feet : Linear_Meters;
    double f = 1;
    Convert_Units(1.0, Units.Z_Units, linear, f);
    double result = 0;
    Convert_Units(Raw_Volume * f, cubic, project_volume, result);
    return result;
}

double TVolumetrics::Mass_Of(double Output_Volume) const
{
    double cubic = 0;
    Convert_Units(Output_Volume, project_volume, project_cubic, cubic);
    return cubic * Density;
}

void TVolumetrics::Value_Row(const std::string& Label, double Value, const std::string& Units, int Decimals,
                             const std::string& Explanation)
{
    Ledger_Add_Value_Row(*Ledger, Indent + Label, Value, Units, Decimals, Explanation);
}

void TVolumetrics::Heading(const std::string& Title, const std::string& Explanation)
{
    Ledger->Add(std::vector<std::string>{Title, "", "", Explanation});
}

void TVolumetrics::Model_Dimensions()
{
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Initial_Model, "reserve-report input solid", nullptr, false)) return;
    std::string message;
    if (!Check_Solid_Min_Nodes(&solid, "Reserve-report input solid", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return;
    }
    const double n = static_cast<double>(solid.X_Nodes) * solid.Y_Nodes * solid.Z_Nodes;
    const double voxel_raw = solid.X_Spacing * solid.Y_Spacing * solid.Z_Spacing;
    report_units = solid.unitz;
    const double voxel = Output_Volume(voxel_raw, report_units), model = Output_Volume(n * voxel_raw, report_units);
    const double voxel_mass = Mass_Of(voxel), model_mass = Mass_Of(model);
    Ledger_Add_Lines(*Ledger, {Initial_Model});
    Ledger->Add(std::string("Model Dimensions:"));
    const std::string& L = Length_Units;
    const int LD = Length_Decimals;
    Value_Row("X-Minimum", solid.X_Min, L, LD, "X-coordinate at western edge of model.");
    Value_Row("X-Maximum", solid.X_Max, L, LD, "X-coordinate at eastern edge of model.");
    Value_Row("X-Spacing", solid.X_Spacing, L, LD, "East/west spacing between nodes and east/west size of each voxel.");
    Value_Row("X-Nodes", solid.X_Nodes, "", 0, "Number of nodes in an east/west direction.");
    Value_Row("Y-Minimum", solid.Y_Min, L, LD, "Y-coordinate at southern edge of model.");
    Value_Row("Y-Maximum", solid.Y_Max, L, LD, "Y-coordinate at north edge of model.");
    Value_Row("Y-Spacing", solid.Y_Spacing, L, LD,
              "North/south spacing between nodes and north/south size of each voxel.");
    Value_Row("Y-Nodes", solid.Y_Nodes, "", 0, "Number of nodes in a north/south direction");
    Value_Row("Z-Minimum", solid.Z_Min, L, LD, "Elevation at base of model.");
    Value_Row("Z-Maximum", solid.Z_Max, L, LD, "Elevation at top of model");
    Value_Row("Z-Spacing", solid.Z_Spacing, L, LD, "Vertical spacing between nodes and height of each voxel.");
    Value_Row("Z-Nodes", solid.Z_Nodes, "", 0, "Number of nodes in a vertical direction.");
    Value_Row("Voxel Volume", voxel, Volume_Units, Volume_Decimals, "Volume of an individual voxel.");
    Value_Row("Voxel Mass", voxel_mass, Mass_Units, Mass_Decimals, "Mass of an individual voxel.");
    Value_Row("Total Voxels", n, "", 0, "Total number of voxels/nodes.");
    Value_Row("Model Volume", model, Volume_Units, Volume_Decimals, "Volume of entire model.");
    Value_Row("Model Mass", model_mass, Mass_Units, Mass_Decimals, "Mass of entire model.");
    Value_Row("Density Conversion Factor", Density, Mass_Units + " per " + Units_Caption(project_cubic), 8,
              "Mass per cubic project-dimension unit; independent of the selected Volume Output Units.");
    Ledger->Add();
}

void TVolumetrics::Full_Statistics(const std::string& File)
{
    TBlock_Stats stats;
    stats.File_Name = File;
    if (!stats.Compute_Stats_From_File()) return;
    const double w = Output_Volume(stats.non_zero_volume, stats.Unitz);
    const std::string& G = G_Units;
    Value_Row("Minimum Node Value", stats.min, G, G_Decimals, "Lowest non-null node value.");
    Value_Row("Maximum Node Value ", stats.max, G, G_Decimals, "Highest node value.");
    Value_Row("Mean Node Value", stats.mean, G, G_Decimals, "Average non-null node value.");
    Value_Row("Sum Of All Node Values", stats.Sum, G, G_Decimals, "Total of all non-null node values.");
    Value_Row("Non-Zero Nodes", static_cast<double>(stats.non_zero_nodes), "", 0, "Number of non-null, non-zero nodes.");
    Value_Row("Non-Zero Volume", w, Volume_Units, Volume_Decimals, "Volume of all non-null, non-zero nodes.");
    Value_Row("Non-Zero Mass", Mass_Of(w), Mass_Units, Mass_Decimals, "Mass of all non-null, non-zero nodes.");
    Value_Row("Null Voxels", static_cast<double>(stats.null_voxels), "", 0, "");
    Ledger->Add();
}

void TVolumetrics::Boolean_Statistics(const std::string& File)
{
    TBlock_Stats stats;
    stats.File_Name = File;
    if (!stats.Compute_Stats_From_File()) return;
    const double w = Output_Volume(stats.non_zero_volume, stats.Unitz);
    Value_Row("True (G=1.0) Voxels", static_cast<double>(stats.non_zero_nodes), "", 0,
              "Number of nodes that meet the \"True\" (G=1.0) criteria.");
    Value_Row("True (G=1.0) Voxel Volume", w, Volume_Units, Volume_Decimals,
              "Total volume of nodes that meet the \"True\" (G=1.0) criteria.");
    Value_Row("True (G=1.0) Voxel Mass", Mass_Of(w), Mass_Units, Mass_Decimals,
              "Total mass of nodes that meet the \"True\" (G=1.0) criteria.");
    Value_Row("Null Voxels", static_cast<double>(stats.null_voxels), "", 0,
              "Total number of nodes that are null (G=-1.0e27).");
    Ledger->Add();
}

void TVolumetrics::Classification(const TParticles& Points)
{
    double raw[4] = {0, 0, 0, 0};
    Qualified_Reserve_Volumes(Points, Boolean_Model, proven_distance, probable_distance, inferred_distance, raw[0],
                              raw[1], raw[2], raw[3]);
    double volume[4], mass[4];
    for (int c = 0; c < 4; ++c) {
        volume[c] = Output_Volume(raw[c], report_units);
        mass[c] = Mass_Of(volume[c]);
    }
    const std::string& V = Volume_Units;
    const std::string& M = Mass_Units;
    const std::string& L = Length_Units;
    if (Resources) {
        Heading("Geologic Resources:", "Distance-qualified geologic resources.");
        Value_Row("Proven Resources Volume", volume[0], V, Volume_Decimals,
                  "Volume of voxels in which the distance to the closest control point is less than the Proven cutoff "
                  "distance.");
        Value_Row("Proven Resources Mass", mass[0], M, Mass_Decimals,
                  "Molume of voxels in which the distance to the closest control point is less than the Proven cutoff "
                  "distance.");
        Value_Row("Probable Resources Volume", volume[1], V, Volume_Decimals,
                  "Volume of voxels in which the distance to the closest control point is between the Proven and "
                  "Probable cutoff distances.");
        Value_Row("Probable Resources Mass", mass[1], M, Mass_Decimals,
                  "Mass of voxels in which the distance to the closest control point is between the Proven and Probable "
                  "cutoff distances.");
        Value_Row("Inferred Resources Volume", volume[2], V, Volume_Decimals,
                  "Volume of voxels in which the distance to the closest control point is between the Probable and "
                  "Inferred cutoff distances.");
        Value_Row("Inferred Resources Mass", mass[2], M, Mass_Decimals,
                  "Mass of voxels in which the distance to the closest control point is between the Probable and "
                  "Inferred cutoff distances.");
        Value_Row("Unclassified Volume", volume[3], V, Volume_Decimals,
                  "Volume of voxels in which the distance to the closest control point is greater than the Inferred "
                  "cutoff distance.");
        Value_Row("Unclassified Mass", mass[3], M, Mass_Decimals,
                  "Mass of voxels in which the distance to the closest control point is greater than the Inferred "
                  "cutoff distance.");
        Value_Row("Proven Resource Cutoff Distance", proven_distance, L, Length_Decimals,
                  "If a node estimate lies within this distance, it is considered \"Proven\".");
        Value_Row("Probable Resource Cutoff Distance", probable_distance, L, Length_Decimals,
                  "If a node estimate lies within this distance and the Proven distance, it is considered "
                  "\"Probable\".");
        Value_Row("Inferred Resources Cutoff Distance", inferred_distance, L, Length_Decimals,
                  "If a node estimate lies within this distance and the Probable distance, it is considered "
                  "\"Inferred\".");
    } else {
        Heading("Economic Reserves", "Distance-qualified economic reserves.");
        Value_Row("Measured Reserves Volume", volume[0], V, Volume_Decimals,
                  "Volume of voxels in which the distance to the closest control point is less than the Measured "
                  "cutoff distance.");
        Value_Row("Measured Reserves Mass", mass[0], M, Mass_Decimals,
                  "Mass of voxels in which the distance to the closest control point is less than the Measured cutoff "
                  "distance.");
        Value_Row("Indicated Reserves Volume", volume[1], V, Volume_Decimals,
                  "Volume of voxels in which the distance to the closest control point is between the Measured and "
                  "Indicated cutoff distances.");
        Value_Row("Indicated Reserves Mass", mass[1], M, Mass_Decimals,
                  "Mass of voxels in which the distance to the closest control point is between the Measured and "
                  "Indicated cutoff distances.");
        Value_Row("Proven Reserve Cutoff Distance", proven_distance, L, Length_Decimals,
                  "If a node estimate lies within this distance, it is considered \"Measured\".");
        Value_Row("Probable Reserve Cutoff Distance", probable_distance, L, Length_Decimals,
                  "If a node estimate lies within this distance and the Measured distance, it is considered "
                  "\"Indicated\".");
    }
    Ledger->Add();
}

bool TVolumetrics::Process()
{
    project_volume = Project ? Project->VolumeUnits() : Units_Undefined;
    Volume_Units = Units_Caption(project_volume);
    TUnitz project_units;
    if (Project) Project->SetUnitZFromProjectOut(project_units);
    project_cubic = Volumetrics_Cubic_Units(project_units);
    report_units = TUnitz{};

    if (Missing_Name(Boolean_Model, ".VnMod")) {
        Current_Logger->Add("Warning: No boolean solid model name specified.");
        return false;
    }
    if (Missing_Name(Surface_Grid, ".VnGrd")) {
        Current_Logger->Add("Warning: No ground surface grid name specified.");
        return false;
    }

    TG_Filter filter;
    filter.Load_Filter("IDATA_0");
    TParticles points;
    if (!Borehole_IData_To_Particles(Particle_Type, ibhEnabled, "", Track, extract_all_g_data, filter, false, nullptr,
                                     false, 0, 0, 0, 0, 0, points) ||
        points.Population < 1)
        return false;

    const bool report = Create_Report && Ledger;
    if (report) {
        Ledger->Define_Column(2, "Item", ctTEXT, Units_Undefined, 20, taLeftJustify);
        Ledger->Define_Column(3, "Value", ctTEXT, Units_Undefined, 20, taRightJustify);
        Ledger->Define_Column(4, "Units", ctTEXT, Units_Undefined, 20, taLeftJustify);
        Ledger->Define_Column(5, "Explanation", ctTEXT, Units_Undefined, 20, taLeftJustify);
        Model_Dimensions();
        Heading("Initial Model:", "Input model statistics.");
        Full_Statistics(Initial_Model);
    }

    {
        TSolid_Boolean_Filter_Compiler boolean;
        boolean.input_file = Initial_Model;
        boolean.output_file = Boolean_Model;
        boolean.Conventional = true;
        boolean.lower_threshold = min_grade;
        boolean.upper_threshold = max_grade;
        boolean.true_value = 1.0;
        boolean.false_value = 0.0;
        if (!boolean.Process()) return Step_Failed("boolean filter");
    }
    if (report) {
        Heading("After Boolean Filter:", "Nodes between acceptable range set to 1.0.  All others set to 0.0.");
        Value_Row("Minimum Acceptable " + Ore_Name + " Value", min_grade, G_Units, G_Decimals,
                  "All nodes less than this value have been set to zero.  All others set to 1.0.");
        Value_Row("Maximum Acceptable " + Ore_Name + " Value", max_grade, G_Units, G_Decimals,
                  "All nodes greater than this value have been set to zero.  All others set to 1.0.");
        Boolean_Statistics(Boolean_Model);
    }

    const auto ore_filter = [this](int Mode, double Cutoff) {
        return Ore_Filter(Boolean_Model, Boolean_Model, Mode, Cutoff, true, Surface_Grid);
    };
    if (interburden_filter) {
        if (!ore_filter(6, max_interbed_thickness)) return Step_Failed("interburden filter");
        if (report) {
            Heading("After Interburden Filter:", "Thin interburden stringers converted to " + Ore_Name + ".");
            Value_Row("Maximum Interbed Thickness", max_interbed_thickness, Length_Units, Length_Decimals,
                      "All voxels where the interbed thickness is less this cutoff have been set to 1.0.");
            Boolean_Statistics(Boolean_Model);
        }
    }
    if (zone_thickness_filter) {
        if (!ore_filter(4, min_zone_thickness)) return Step_Failed("thin " + Ore_Name + " filter");
        if (report) {
            Heading("After Thin " + Ore_Name + " Filter:", "Thin " + Ore_Name + " zones converted to to waste.");
            Value_Row("Minimum " + Ore_Name + " Thickness", min_zone_thickness, Length_Units, Length_Decimals,
                      "All " + Ore_Name +
                          " voxels where contiguous thickness is less than this value have been set to zero.");
            Boolean_Statistics(Boolean_Model);
        }
    }
    if (total_ore_filter) {
        if (!ore_filter(5, total_ore_filter_min)) return Step_Failed("thin total " + Ore_Name + " filter");
        if (report) {
            Heading("After Thin Total " + Ore_Name + " Filter:", "Thin total " + Ore_Name + " converted to waste.");
            Value_Row("Minimum Total " + Ore_Name + " Thickness", total_ore_filter_min, Length_Units, Length_Decimals,
                      "All " + Ore_Name + " voxels where total " + Ore_Name +
                          " thickness is less than this value have been set to zero.");
            Boolean_Statistics(Boolean_Model);
        }
    }
    if (overburden_filter) {
        const int mode = overburden_filter_type == 1 ? 2 : overburden_filter_type == 2 ? 3 : 1;
        if (!ore_filter(mode, max_stripping_ratio)) return Step_Failed("stripping ratio filter");
        if (report) {
            Heading("After Stripping Ratio Filter:",
                    "Removed " + Ore_Name + " voxels where overlying stripping ratio exceeds cutoff.");
            Value_Row("Maximum Stripping Ratio", max_stripping_ratio, "", 0,
                      "All " + Ore_Name +
                          " voxels where overlying stripping ratio exceeds this value have been converted to zero.");
            std::string type;
            if (overburden_filter_type == 0) type = "Total Waste / Total " + Ore_Name;
            else if (overburden_filter_type == 1) type = "Contiguous Waste";
            else if (overburden_filter_type == 2) type = "Total Waste / " + Ore_Name + " Zones";
            if (!type.empty()) Heading(Indent + "Stripping Ratio Filter Type", type);
            Boolean_Statistics(Boolean_Model);
        }
    }
    if (polygon_clipping) {
        if (Lookup_Table_Exists(polygon_name, mttPolygon)) {
            TSolid_Polygon_Filter_Compiler clip(nullptr);
            clip.Input_File = clip.Output_File = Boolean_Model;
            clip.Polygon_Source = 0;
            clip.Polygon_Table = polygon_name;
            clip.Zero_Interior = false;
            clip.Use_Null = false;
            clip.Replacement_Value = 0;
            if (!clip.Process()) return Step_Failed("polygon clipping");
            if (report) {
                Heading("After Polygon Clipping:", Ore_Name + " outside polygon removed from model.");
                Ledger->Add(std::vector<std::string>{Indent + "Polygon Table", polygon_name, "",
                                                     "Name of polygon table within Vantrel database."});
                Boolean_Statistics(Boolean_Model);
            }
        } else if (DNA && DNA->Batch_Mode()) {
            Current_Logger->Add("Warning: Unable to locate polygon table \"" + polygon_name +
                                "\"; continuing without polygon clipping.");
        } else if (Message_Dlg("Unable to locate " + polygon_name + " polygon table.  " +
                                   "To continue the calculation (without polygon clipping) select the Ignore option "
                                   "below.",
                               mtWarning, mbAbortIgnore) != mrIgnore) {
            return false;
        }
    }
    if (distance_filter) {
        if (!Solid_Distance_Filter(points, Boolean_Model, Boolean_Model, distance_cutoff))
            return Step_Failed("distance cutoff filter");
        if (report) {
            Heading("After Distance Cutoff Filter:", "Removed " + Ore_Name + " beyond cutoff distance.");
            Value_Row("Distance Cutoff:", distance_cutoff, Length_Units, Length_Decimals, "");
            Boolean_Statistics(Boolean_Model);
        }
    }

    if (report) {
        Current_Logger->Add("Converting node values from thicknesses to mass units ...");
        double net_mass = 0;
        {
            TSolid boolean, initial;
            if (!Load_Solid_Logged(&boolean, Boolean_Model, "volumetrics boolean solid", nullptr, false)) return false;
            if (!Load_Solid_Logged(&initial, Initial_Model, "volumetrics initial solid", nullptr, false)) return false;
            std::string message;
            if (!Check_Solid_Min_Nodes(&boolean, "Volumetrics boolean solid", 1, 1, 1, message) ||
                !Check_Solid_Min_Nodes(&initial, "Volumetrics initial solid", 1, 1, 1, message)) {
                Current_Logger->Add(message);
                return false;
            }
            if (!Solids_Same_Dimensions(boolean, Boolean_Model, initial, Initial_Model)) return false;
            double sum = 0;
            for (int i = 0; i < boolean.X_Nodes; ++i)
                for (int j = 0; j < boolean.Y_Nodes; ++j)
                    for (int k = 0; k < boolean.Z_Nodes; ++k) {
                        if (boolean.Node(i, j, k) == 0.0f) continue;
                        const double g = initial.Node(i, j, k);
                        if (g > -9.99999e26) sum += g;
                    }
            net_mass = Mass_Of(Output_Volume(sum * boolean.X_Spacing * boolean.Y_Spacing * boolean.Z_Spacing,
                                             boolean.unitz));
        }
        if (Classify) Classification(points);
        Value_Row(Ore_Name + " Net Mass:", net_mass, Mass_Units, Mass_Decimals,
                  "Note: Net Mass calculation assumes that initial voxel values are expressed as a percentage from 0 "
                  "to 1.0 (100%).");
    }

    TSolid_2_Isopach_Compiler isopach;
    isopach.Input_Name = Boolean_Model;
    isopach.Output_Name = Grid_Model;
    isopach.Min = 0.999;
    isopach.Max = 1.001;
    return isopach.Process();
}

namespace {

// 352 and 795: the report only with RESERVES CREATE_REPORT; the map and scene after a success.
TCommand_Row Volumetrics_Row(int Command, const char* Model_Section, const char* Track_Section,
                             TParticle_Type Kind, TDataTrackType Track_Kind)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [=](TMaster_Compiler& Run, TCommand_Context&) {
        bool ok = false;
        bool report = false;
        const bool ran = Run_Guarded_Step([&] {
            TVolumetrics volumetrics;
            volumetrics.Initial_Model = Read_Opt_Filename(Model_Section, "INPUT_SOLID", "");
            volumetrics.Particle_Type = Kind;
            const std::string track = Read_Opt_String(Track_Section, "TRACK", "");
            volumetrics.Track = dmf ? dmf->GetTrackId(track, Track_Kind) : 0;
            report = volumetrics.Create_Report;
            if (report) {
                Run.Prepare_Output(4);
                volumetrics.Ledger = Run.Ledger;
            }
            ok = volumetrics.Process();
        });
        if (!ran || !ok) {
            if (report) Run.Release_Ledger();
            return false;
        }
        bool finished = true;
        if (report) finished = Run.Finish_Output(4) && finished;
        if (Read_Opt_Bool("GENERAL", "CREATE_2D", false)) {
            std::string grid = Read_Opt_Filename("RESERVES", "OUTPUT_GRID", "");
            finished = Run.Map_Grid_File(grid) && finished;
        }
        if (Read_Opt_Bool("GENERAL", "CREATE_3D", false))
            finished = Run.Display_Output_Solid("RESERVES", "OUTPUT_MODEL") && finished;
        return finished;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("RESERVES", "OUTPUT_MODEL", ""),
                                        Read_Opt_Filename("RESERVES", "OUTPUT_GRID", "")};
    };
    return row;
}

}  // namespace

void Add_Volumetrics_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Volumetrics_Row(352, "IDATA_VOLUME", "IDATA_0", IData_Particles, dttIData));
    Registry.Register(Volumetrics_Row(795, "TDATA_VOLUME", "TDATA_0", TData_Particles, dttTData));
}
