/*
 * Turns a solid model into volumes and masses and adds them to the scene as groups of text. A
 * volume is the number of nodes whose value passes a test, times the volume of one voxel; the
 * layers are counted in parallel and summed afterwards. Two reports use that counter: one tests
 * for the G value of a lithology and adds density and mass, the other tests value ranges taken
 * from the settings and can also save its lines to a file. Both set the limits before a count and
 * check Complete after it, and a stopped count takes the whole group out again.
 */
#include "Zembra3D/Solid_Volumetrics.h"

#include "Zembra3D/Zb3D_Object.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/VN_MultiThread.h"
#include "core/VNFiles_OS_Shell.h"
#include "coords/CoordSettingsKeys.h"
#include "database/VnDmF.h"
#include "modelling/Solid_Core.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <vector>

// Runs on several threads at once, so it only reads the members; Volume must have set Voxel_Volume
// beforehand.
double TSolid_Volumetrics::Layer_Volume(int z) const
{
    // 64 bits, since a layer of 50000 x 50000 nodes already exceeds a 32-bit count.
    std::int64_t hits = 0;
    for (int x = 0; x < Solid.X_Nodes; ++x)
        for (int y = 0; y < Solid.Y_Nodes; ++y) {
            const double v = Solid.Node(x, y, z);
            // Exact looks at G_Min alone: with G_Min 3, a node of 3.000005 counts and 3.1 does
            // not. Otherwise both ends are included, so a node lying on a bound shared by two
            // ranges counts in both, and a G_Min above G_Max matches nothing.
            if (Exact ? std::fabs(v - G_Min) <= 1e-5 : (G_Min <= v && v <= G_Max)) ++hits;
        }
    return Voxel_Volume * static_cast<double>(hits);
}

double TSolid_Volumetrics::Volume()
{
    Voxel_Volume = Solid.X_Spacing * Solid.Y_Spacing * Solid.Z_Spacing;
    // One slot per layer lets the threads write without a lock. The clamp keeps a negative node
    // count from becoming a huge size.
    std::vector<double> layers(static_cast<std::size_t>(std::max(Solid.Z_Nodes, 0)), 0.0);
    Complete = VN_MultiThread(0, Solid.Z_Nodes - 1, [&](int z) { layers[static_cast<std::size_t>(z)] = Layer_Volume(z); },
                              "Calculating solid volume");
    // Summed in layer order after the threads are done, so rounding does not depend on which
    // finished first. After a stop this is only a partial sum, hence the callers' check of
    // Complete.
    double total = 0;
    for (double v : layers) total += v;
    return total;
}

namespace {

TResults_Opener& Results_Opener()
{
    // Held in a function-local static, so it exists from the first use, whichever function asks
    // first.
    static TResults_Opener opener = [](const std::string& f) { Open_Document(f); };
    return opener;
}

bool Feet_XY(TVN_Units xy) { return xy == XY_LCS_Feet || xy == XY_SPC_Feet || xy == XY_UTM_Feet; }

// The value with its unit's own decimals and caption.
std::string With_Units(double value, TVN_Units units)
{
    return Float_To_Text(value, Units_Decimals(units)) + " " + Units_Caption(units);
}

void Report_Stopped()
{
    Current_Logger->Add("Error: The solid volume count was stopped; no volumetrics were written.");
}

}  // namespace

// Volume is both input and output: it arrives in the cubic unit that belongs to XYKind and leaves
// in the project's volume unit.
void Density_Units_Caption(TVN_Units XYKind, double Density, TVN_Units DensityUnits, double& Volume, double& Mass,
                           std::string& DensityText, std::string& VolumeText, std::string& MassText)
{
    if (XYKind == Units_Undefined && Project) XYKind = Project->OutXYUnits();
    const TVN_Units native = Feet_XY(XYKind) ? Volume_Cubic_Feet : Volume_Cubic_Meters;
    const TVN_Units volume_units = Project ? Project->VolumeUnits() : native;
    const TVN_Units mass_units = Project ? Project->MassUnits() : Mass_Kilograms;
    Volume = Convert_Units_Value(Volume, native, volume_units);
    VolumeText = With_Units(Volume, volume_units);
    // Written as a negated comparison so that a NaN density also ends up here. The volume and its
    // text are already set by then; only the mass is zeroed.
    if (!(Density > No_Data_Limit) || DensityUnits == Units_Undefined) {
        DensityText = "Density Units Undefined";
        Mass = 0;
        MassText = "[DENSITY UNDEFINED] " + Units_Enum_Name(mass_units);
        return;
    }
    DensityText = With_Units(Density, DensityUnits);
    // Volume was converted above, so it is read back from volume_units. Example: 2 cubic metres at
    // 2500 kg per cubic metre give 5000 kg.
    const double kg = Convert_Units_Value(Volume, volume_units, Volume_Cubic_Meters) *
                      Convert_Units_Value(Density, DensityUnits, Density_Kilograms_Per_Cubic_Meter);
    Mass = Convert_Units_Value(kg, Mass_Kilograms, mass_units);
    MassText = With_Units(Mass, mass_units);
}

// Hands back the previous opener so that a caller can restore it; an empty one makes
// Generic_Volumetrics log the file name instead of opening the file.
TResults_Opener Set_Volumetrics_Results_Opener(TResults_Opener Opener)
{
    TResults_Opener old = std::move(Results_Opener());
    Results_Opener() = std::move(Opener);
    return old;
}

bool Zb3D_Object::lithology_volumetrics(TScene_Element* pElem, const TSolid* Solid, const std::string& group_title,
                                        TVN_Units Density_Units, bool include_zero_volume_units,
                                        bool include_density, bool include_volume, bool include_mass)
{
    if (!Solid) return true;
    if (!dmf || !dmf->Connected()) throw Exception("No project database is open for the lithology volumetrics.");
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttLith, false, "NAME");
    TScene_Element* outer = group(pElem, group_title);
    TSolid_Volumetrics counter(*Solid);
    counter.Exact = true;
    for (q->First(); !q->Eof(); q->Next()) {
        const double gvalue = q->FieldByName("GValue").AsFloat();
        const std::string label = q->FieldByName("Name").AsString() + " (G=" + Float_To_Text(gvalue, 1) + ")";
        Current_Logger->Add("Computing " + label + " volumetrics ...");
        counter.G_Min = gvalue;
        // Unused while Exact is set.
        counter.G_Max = 0;
        const double volume = counter.Volume();
        if (!counter.Complete) {
            // Drops the entries of the lithologies already counted too, so no partial report stays
            // in the scene.
            pElem->Node.remove_child(outer->Node);
            Report_Stopped();
            return false;
        }
        if (!include_zero_volume_units && Near_Zero(volume)) continue;
        // A null Density stays at the no-data value, for the limit test in Density_Units_Caption
        // to catch.
        double density = No_Data_Value;
        if (!q->FieldByName("Density").IsNull()) density = q->FieldByName("Density").AsFloat();
        // A copy, because the call overwrites its volume argument with the converted one.
        double converted = volume, mass = 0;
        std::string density_text, volume_text, mass_text;
        Density_Units_Caption(Solid->unitz.XY_Units, density, Density_Units, converted, mass, density_text,
                              volume_text, mass_text);
        TScene_Element* g = group(outer, label);
        if (include_density) info(g, "Density: " + density_text);
        if (include_volume) info(g, "Volume: " + volume_text);
        if (include_mass) info(g, "Mass: " + mass_text);
    }
    return true;
}

bool Zb3D_Object::Generic_Volumetrics(TScene_Element* pElem, const TSolid* solid, const std::string& Title)
{
    if (!solid) return true;
    const bool save = Read_Opt_Bool("SOLID_VOL", "SAVE_RESULTS", false);
    const std::string file = save ? Add_Project_Folder(Read_Opt_Filename("SOLID_VOL", "OUTPUT_FILE", "")) : "";
    TSolid_Volumetrics counter(*solid);
    counter.Exact = false;
    const int decimals = Read_Opt_Int("SOLID_VOL", "DECIMALS", 0);
    const std::string heading = "Volumetrics - " + Title;
    TScene_Element* outer = group(pElem, heading);
    std::string results = heading + "\r\n";
    const std::string units = Project_XY_Units_Caption();
    // The settings keys run from FILTER_01 to FILTER_05; a filter that is not switched on leaves
    // no line.
    for (int n = 1; n <= 5; ++n) {
        const std::string key = "FILTER_0" + std::to_string(n);
        if (!Read_Opt_Bool("SOLID_VOL", key, false)) continue;
        counter.G_Min = Read_Opt_Float("SOLID_VOL", key + "_MIN", 0);
        counter.G_Max = Read_Opt_Float("SOLID_VOL", key + "_MAX", 0);
        const double volume = counter.Volume();
        if (!counter.Complete) {
            pElem->Node.remove_child(outer->Node);
            Report_Stopped();
            // Returns before the file is written, so a stopped count leaves an earlier results
            // file as it was.
            return false;
        }
        const std::string line = Float_To_Text(counter.G_Min, decimals) + " to " + Float_To_Text(counter.G_Max, decimals) +
                                 " = " + Float_To_Text(volume, 0) + " Cubic " + units;
        group(outer, line);
        results += line + "\r\n";
    }
    if (!save) return true;
    // The name comes from settings or a script: it is written whole or not at all, and only a
    // text file is handed to the program the desktop opens it with.
    TMemoryStream stream;
    stream.Write(results.data(), static_cast<std::int64_t>(results.size()));
    Atomic_Write_Stream(file, &stream, "volumetrics results");
    if (Same_Text(Extract_File_Ext(file), ".txt") && Results_Opener()) Results_Opener()(file);
    else Current_Logger->Add("Volumetrics results written to " + file);
    return true;
}
