// Stratigraphic contacts, fractures and downhole vectors as point sets.

#include "datasheet/Borehole_Particles.h"

#include "boreholes/Worm.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "core/Private_Temp_Folder.h"
#include "core/VNFiles_OS.h"
#include "database/Sorted_Strata.h"
#include "database/VnDmF.h"
#include "datasheet/SpatialFilter.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cstdint>
#include <cstring>
#include <fstream>

// Turns stratigraphic contacts, fractures and vectors into point sets by walking the boreholes,
// placing depths on the borehole path and adding one particle per accepted row. Checks that can
// fail come before Initialize; then follow the walk and Finalize, whose minimum-point check can
// still fail the extraction. Stratigraphy can also mix in supplemental contacts: the function
// installed here writes them to a binary file before the walk, and the file is read back after the
// walk but before Finalize. Fractures and vectors are read through shared queries of dmf, so two
// extractions must not be interleaved.
std::function<bool(const std::string& Unit_Name)> Build_Supplemental_Contacts;

// The program's private temporary folder, where the solid model commands write it.
std::string Supplemental_Contact_File() { return Program_Temp_Folder() + "TempBinStrat.bin"; }

namespace {

// Compared by exact equality below, so code that marks a value as missing must use this same
// constant and not a rounded or computed one.
constexpr double No_Data = -1e27;

// Builds the number from the highest byte down, so the result does not depend on the byte order of
// the machine. The bytes 00 00 00 00 00 00 F0 3F become 0x3FF0000000000000, which is 1.0.
double Le_Double(const unsigned char* at)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | at[i];
    double v;
    // Copying the bits avoids the undefined behaviour of reading an integer through a double
    // pointer.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// One record of the supplemental contact file; -1e27 where a value is not present.
struct TSupplemental {
    std::string Unit;
    double X = 0, Y = 0;
    double Top = No_Data, Base = No_Data;
    double Top_DipDir = No_Data, Top_Dip = No_Data, Base_DipDir = No_Data, Base_Dip = No_Data;
};

// Needs a full record of 200 bytes: the last value starts at 192 and takes 8. The offsets are the
// file's layout and must change together with the writer and Supplemental_Record_Size.
TSupplemental Decode_Supplemental(const unsigned char* r)
{
    TSupplemental s;
    // The first byte is the text length and the text fills bytes 1 to 87, just before X at 88. A
    // length byte of 200 is cut to 87, so the name cannot run into the coordinates.
    const int length = std::min<int>(r[0], 87);
    s.Unit.assign(reinterpret_cast<const char*>(r + 1), static_cast<std::size_t>(length));
    s.X = Le_Double(r + 88);
    s.Y = Le_Double(r + 96);
    // A flag byte of zero gives No_Data whatever the value's bytes hold, so a real elevation of 0
    // stays distinct from a missing one.
    auto optional = [&](int flag, int value) { return r[flag] ? Le_Double(r + value) : No_Data; };
    s.Top = optional(104, 112);
    s.Base = optional(120, 128);
    s.Top_DipDir = optional(136, 144);
    s.Top_Dip = optional(152, 160);
    s.Base_DipDir = optional(168, 176);
    s.Base_Dip = optional(184, 192);
    return s;
}

// Appends the file's contacts of one unit to a set that is already initialized and not yet
// finalized. These points belong to no borehole, so neither an ID nor depths are filled in.
void Add_Supplementals(const std::string& Unit_Name, int Z_Mode, TParticles& Particles)
{
    Current_Logger->Add("Adding supplemental point ...");
    std::ifstream in(Supplemental_Contact_File(), std::ios::binary);
    // Just the wanted name is upper-cased. The names in the file are compared as stored, so the
    // writer must store them in upper case to be found.
    const std::string unit = Upper_Case(Unit_Name);
    unsigned char record[Supplemental_Record_Size];
    // A file that did not open ends the loop at once and adds nothing, and an incomplete record at
    // the end is dropped because the read fails.
    while (in.read(reinterpret_cast<char*>(record), Supplemental_Record_Size)) {
        const TSupplemental s = Decode_Supplemental(record);
        if (s.Unit != unit) continue;
        const bool top = s.Top != No_Data, base = s.Base != No_Data;
        TParticle p{};
        p.X3 = s.X;
        p.Y3 = s.Y;
        // The continue statements here go on to the next record of the file, so a record without
        // the contacts its mode needs adds no point. With a top of 120 and a base of 100, mode 3
        // gives 20 and mode 4 gives 110.
        switch (Z_Mode) {
        case 1:
            if (!top) continue;
            p.Z3 = s.Top;
            if (s.Top_DipDir != No_Data) p.Azi1 = s.Top_DipDir;
            if (s.Top_Dip != No_Data) p.Dip1 = s.Top_Dip;
            break;
        case 2:
            if (!base) continue;
            p.Z3 = s.Base;
            if (s.Base_DipDir != No_Data) p.Azi2 = s.Base_DipDir;
            if (s.Base_Dip != No_Data) p.Dip2 = s.Base_Dip;
            break;
        case 3:
            if (!top || !base) continue;
            p.Z3 = s.Top - s.Base;
            break;
        case 4:
            if (!top || !base) continue;
            p.Z3 = (s.Top + s.Base) / 2;
            break;
        default: continue;
        }
        Particles.Add(p);
    }
}

}  // namespace

// Looks up the unit's id, has the supplemental file written if asked, then takes the sorted units
// of each visited borehole and derives X3, Y3 and Z3 from their top and base by Z_Mode. The early
// failures leave the caller's set untouched, since Initialize comes after them.
bool Stratigraphy_To_Particles(TLayerTrackType Layer_Type, bool All_Units, const std::string& Unit_Name, int Z_Mode,
                               int Minimum_Points, bool Check_ProDim, TParticles& Particles)
{
    if (Layer_Type != lttStrat && Layer_Type != lttZerezIviri) return false;
    const bool strat = Layer_Type == lttStrat;
    int unit = -1;
    if (!All_Units) {
        const TVariant v = dmf->dmConnection.ExecSQLScalar("SELECT " + Id_Macro(strat ? "StratTypeId" : "ZerezIviriTypeId") + " FROM " +
                                                               Id_Macro(strat ? "StratType" : "ZerezIviriType") + " WHERE {id Name} = :name",
                                                           {TVariant(Unit_Name)});
        if (v.IsNull() || !v.IsNumeric()) return false;
        const double id = v.AsFloat();
        // Refuses an id with a fraction, which the cast would otherwise silently cut to another
        // unit's id, such as 3.5 to 3.
        if (id != std::floor(id)) return false;
        unit = static_cast<int>(id);
    }
    const bool supplementals = Read_Opt_Bool("STRAT_PREF", "INCLUDE_SUPPLEMENTALS", false);
    if (supplementals) {
        // The supplemental records hold elevations and no depth along a borehole, so they cannot
        // supply the Z3 of mode 0.
        if (Z_Mode == 0) {
            Devavu_Error("Appending supplemental data not available for extracting depths.  Please uncheck the option to add "
                         "supplemental points.",
                         0);
            return false;
        }
        if (!Build_Supplemental_Contacts) {
            Current_Logger->Add("Error: Building supplemental contacts is not built yet.");
            return false;
        }
        // Must run before Add_Supplementals below, which reads the file this call writes.
        if (!Build_Supplemental_Contacts(Unit_Name)) return false;
    }

    Particles.Initialize(Strat_Particles);
    TBorehole_Walk walk;
    walk.Skip_Text = ". Strat extraction skipped.";
    walk.Use_Offset = dmf->UseDepthOffset(strat ? "Stratigraphy" : "ZerezIviriigraphy");
    const bool partial = Read_Opt_Bool("STRAT_PREF", "INFER_PARTIAL_CONTACTS", false);
    const bool missing = Read_Opt_Bool("STRAT_PREF", "INFER_MISSING_CONTACTS", false);
    const bool insert = Read_Opt_Bool("STRAT_PREF", "INSERT_MISSING_UNITS", false);
    const bool infer = partial || insert;
    Particles.Z3.Title = Z_Mode_Title(Z_Mode);
    // Certain contacts pass under any setting. An uncertain one passes with partial if it is not
    // bogus, while missing lets bogus ones through too.
    auto usable = [&](const TStrata_Pnt& c) { return c.Depth_Certain || (partial && !c.Depth_Bogus) || missing; };

    TSorted_Strata strata;
    Walk_Boreholes(walk, [&](const TBorehole_Visit& v) {
        // The sorter gives output-unit depths; the stick-up is taken off here.
        Get_Sorted_Strata(Layer_Type, v.BhId, v.Worm->TD(), 0, infer, strata);
        for (const TStrata_Unit& u : strata) {
            if (!All_Units && u.Formation != unit) continue;
            TParticle p{};
            p.ID = v.BhId;
            p.Typ = u.Formation;
            p.D1 = u.Pt1.Depth;
            p.D2 = u.Pt2.Depth;
            const bool top = usable(u.Pt1), base = usable(u.Pt2);
            // Filled just for usable contacts. The add conditions in the switch test the same
            // flags, so a position that was not computed is not read.
            TWormRec t, b;
            if (top) {
                // The path is measured without the stick-up: a contact at depth 30 with a stick-up
                // of 2 is looked up at 28.
                t = v.Worm->Depth_To_XYZ(u.Pt1.Depth - v.Stickup);
                p.X1 = t.x, p.Y1 = t.y, p.Z1 = t.z;
                p.Azi1 = u.Pt1.DipDir, p.Dip1 = u.Pt1.DipAngle;
            }
            if (base) {
                b = v.Worm->Depth_To_XYZ(u.Pt2.Depth - v.Stickup);
                p.X2 = b.x, p.Y2 = b.y, p.Z2 = b.z;
                p.Azi2 = u.Pt2.DipDir, p.Dip2 = u.Pt2.DipAngle;
            }
            bool add = false;
            // The single = in these conditions is intended: it stores whether the particle is to
            // be added and tests it at once. The comma-joined assignments after it all depend on
            // that test.
            switch (Z_Mode) {
            case 0:
                if ((add = top)) p.X3 = t.x, p.Y3 = t.y, p.Z3 = u.Pt1.Depth - v.Stickup;
                break;
            case 1:
                if ((add = top)) p.X3 = t.x, p.Y3 = t.y, p.Z3 = t.z;
                break;
            case 2:
                // Puts the base's orientation in place of the top's that may have been set above,
                // so in this mode both orientation pairs describe the base.
                if ((add = base)) p.X3 = b.x, p.Y3 = b.y, p.Z3 = b.z, p.Azi1 = u.Pt2.DipDir, p.Dip1 = u.Pt2.DipAngle;
                break;
            case 3:
                // Thickness is measured along the path and the stick-up cancels out: depths 30 and
                // 42 give 12. The point is placed halfway between the two contacts.
                if ((add = top && base)) p.X3 = (t.x + b.x) / 2, p.Y3 = (t.y + b.y) / 2, p.Z3 = u.Pt2.Depth - u.Pt1.Depth;
                break;
            case 4:
                if ((add = top && base)) p.X3 = (t.x + b.x) / 2, p.Y3 = (t.y + b.y) / 2, p.Z3 = (t.z + b.z) / 2;
                break;
            default: break;
            }
            if (add) Particles.Add(p);
        }
    });
    // Has to come before Finalize so that the added points count toward Minimum_Points.
    if (supplementals) Add_Supplementals(Unit_Name, Z_Mode, Particles);
    if (!Particles.Finalize(Minimum_Points, Check_ProDim, false, "")) return false;
    Current_Logger->Add("Done adding stratigraphy data to Particles.");
    return true;
}

// Places each fracture on its path, drops those outside the optional surfaces and takes the
// orientation from the data or from the path itself.
bool Fractures_To_Particles(int Minimum_Points, bool Check_ProDim, bool Perpendicular_To_Path, bool Use_Upper_Grid,
                            const std::string& Upper_Grid_File, bool Use_Lower_Grid, const std::string& Lower_Grid_File,
                            TParticles& Particles)
{
    // A lookup left empty tests as false, which switches its filter off in the walk.
    TSurface_Lookup upper, lower;
    auto load = [](const std::string& file, const char* what, TSurface_Lookup& grid) {
        if (!Spatial_Filter_Surface_Loader) {
            Current_Logger->Add(std::string("Error: Loading the ") + what + " is not built yet.");
            return false;
        }
        grid = Spatial_Filter_Surface_Loader(file, what);
        // An empty lookup from the loader counts as failure, so a grid that was asked for but not
        // loaded stops the extraction instead of leaving it unfiltered.
        return static_cast<bool>(grid);
    };
    if (Use_Upper_Grid && !load(Upper_Grid_File, "upper particle filter grid", upper)) return false;
    if (Use_Lower_Grid && !load(Lower_Grid_File, "lower particle filter grid", lower)) return false;

    Particles.Initialize(Frac_Particles);
    TBorehole_Walk walk;
    walk.Skip_Text = ". Fracture extraction skipped.";
    walk.Use_Offset = dmf->UseDepthOffset("Fracture");
    int above = 0, below = 0, between = 0;
    std::unique_ptr<TClientDataSet> collars = dmf->BoreholeData(ibhEnabled, "", "");
    Walk_Boreholes(walk, [&](const TBorehole_Visit& v) {
        // Used when the borehole is not among the collars or has no symbol of its own.
        int symbol = 14;
        if (collars->Locate("BhId", TVariant(v.BhId)) && !collars->FieldByName("SymbolTypeId").IsNull())
            symbol = collars->FieldByName("SymbolTypeId").AsInteger();
        TFDQuery& q = dmf->qFractureValues;
        dmf->RefreshDataset(q, v.BhId, false);
        for (q.First(); !q.Eof(); q.Next()) {
            const double d = v.Corrected(q.FieldByName("Depth").AsFloat());
            const TWormRec w = v.Worm->Depth_To_XYZ(d);
            // Outside a grid its node is the null value: an upper grid drops the point, a lower keeps it.
            if (upper && upper(w.x, w.y) < w.z) {
                ++above;
                continue;
            }
            if (lower && lower(w.x, w.y) > w.z) {
                ++below;
                continue;
            }
            TParticle p{};
            p.ID = v.BhId;
            p.D3 = d;
            p.X3 = w.x, p.Y3 = w.y, p.Z3 = w.z;
            // Derives the orientation from the path's direction at this depth, ignoring the
            // recorded one. An Azimuth of 90 and Inclination of -90 give 270 and 0.
            if (Perpendicular_To_Path) {
                p.Azi1 = w.Azimuth + 180;
                p.Dip1 = w.Inclination + 90;
            } else {
                p.Azi1 = q.FieldByName("Azimuth").AsFloat();
                p.Dip1 = q.FieldByName("Inclination").AsFloat();
            }
            p.Radius = q.FieldByName("Radius").AsFloat();
            p.Aperture = q.FieldByName("Aperture").AsFloat();
            p.Color = q.FieldByName("Color").AsInteger();
            p.Sym = symbol;
            p.Thickness = 1;
            p.Style = 0;
            Particles.Add(p);
            ++between;
        }
    });
    if (upper || lower) {
        Current_Logger->Add("Fractures between surfaces: " + std::to_string(between));
        Current_Logger->Add("Fractures above top surface: " + std::to_string(above));
        Current_Logger->Add("Fractures below lower surface: " + std::to_string(below));
    }
    return Particles.Finalize(Minimum_Points, Check_ProDim, false, "");
}

// Stores each vector as a line: start on the path in X1, Y1, Z1, end in X2, Y2, Z2 and middle in
// X3, Y3, Z3.
bool Vector_To_Particles(int Minimum_Points, bool Check_ProDim, TParticles& Particles)
{
    TSpatial_Filter filter;
    Particles.Initialize(Vector_Particles);
    TBorehole_Walk walk;
    walk.Skip_Text = ". Vector extraction skipped.";
    walk.Use_Offset = dmf->UseDepthOffset("Vector");
    Walk_Boreholes(walk, [&](const TBorehole_Visit& v) {
        TFDQuery& q = dmf->qVectorValues;
        dmf->RefreshDataset(q, v.BhId, false);
        for (q.First(); !q.Eof(); q.Next()) {
            const double value = q.FieldByName("Value").AsFloat();
            // Null, negative and near-zero values are skipped, since without a length the end
            // would fall on the start.
            if (q.FieldByName("Value").IsNull() || value < 1e-6) continue;
            TParticle p{};
            p.D1 = v.Corrected(q.FieldByName("Depth").AsFloat());
            const TWormRec w = v.Worm->Depth_To_XYZ(p.D1);
            if (filter.Is_Spatially_Filtered(w.x, w.y, w.z, No_Data)) continue;
            p.X1 = w.x, p.Y1 = w.y, p.Z1 = w.z;
            p.Azi1 = q.FieldByName("Azimuth").AsFloat();
            p.Dip1 = q.FieldByName("Inclination").AsFloat();
            p.G = value;
            xyz_type end{}, mid{};
            // The value serves as the length too, so a vector of 10 ends 10 output units from the
            // path.
            Offset_XYZ_By_Azimuth_Inclination({w.x, w.y, w.z}, p.Azi1, p.Dip1, value, end);
            Midpoint_XYZ({w.x, w.y, w.z}, end, mid);
            p.X2 = end.X, p.Y2 = end.Y, p.Z2 = end.Z;
            p.X3 = mid.X, p.Y3 = mid.Y, p.Z3 = mid.Z;
            p.ID = v.BhId;
            Particles.Add(p);
        }
    });
    return Particles.Finalize(Minimum_Points, Check_ProDim, false, "");
}
