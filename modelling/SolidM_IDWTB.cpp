/*
 * Estimates each voxel by inverse distance, with the rows of a lookup table deciding which control
 * points count. Process_Model copies the rows into Sectors and only then starts the base class
 * run, because Interpolate_Voxel reads nothing but Sectors, the options and the control points.
 * The table object is needed just while the rows are read, yet it stays open until the run ends.
 */
#include "modelling/SolidM_IDWTB.h"

#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTableLoaders.h"
#include "datasheet/MiscTables.h"
#include "modelling/GetOps.h"
#include "modelling/Solid_Core.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"

#include <cmath>

namespace {

// A missing column and a null field both read as 0. A row without MaxDistance therefore matches no
// point, since points at distance 0 are handled before the rows are tried.
double Float_Or(const TDataSet& d, const char* f)
{
    const TField* field = d.FindField(f);
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

}  // namespace

TModeler_IDWTB::TModeler_IDWTB() = default;
TModeler_IDWTB::~TModeler_IDWTB() = default;

bool TModeler_IDWTB::Process_Model()
{
    const std::string& name = ModOps.IDWTB_Table_Name;
    Current_Logger->Add("Loading weighting table (" + name + ") ...");
    // Emptied first, so that a second run of the same object does not add its rows to the old
    // ones.
    Sectors.clear();
    try {
        TFDConnection* c = Connection ? Connection : Project_Lookup_Connection();
        if (!c || !c->Connected()) throw Exception("No project database is open to read the sector table " + name + ".");
        // Looked up first: loading the definition would otherwise make a new, empty table.
        if (Find_Catalogue_Entry(*c, mttIdwtbSector, name) <= 0)
            throw Exception("The sector table " + name + " does not exist.");
        Sector_Table = std::make_unique<TIDWSolidModelingSector>();
        Sector_Table->LoadTableDefinition(name, c);
        Sector_Table->Open();
        TDataSet& d = *Sector_Table->DataSet;
        for (d.First(); !d.Eof(); d.Next())
            Sectors.push_back({Float_Or(d, "MinInclination"), Float_Or(d, "MaxInclination"), Float_Or(d, "MinAzimuth"),
                               Float_Or(d, "MaxAzimuth"), Float_Or(d, "MaxDistance")});
    } catch (const std::exception& e) {
        // Any failure while reading ends the run here, before a voxel has been touched.
        Current_Logger->Add(std::string("Error: ") + e.what());
        Sector_Table.reset();
        return false;
    }
    MultiThread = false;
    const bool result = TModeler_Core::Process_Model();
    Sector_Table.reset();
    return result;
}

void TModeler_IDWTB::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    const double p_exp = ModOps.IDWTB_Weighting_Exponent;
    double v = 0, w = 0;
    int matches = 0;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const xyz_type q{p.X, p.Y, p.Z};
        if (!Test_Cutoff(N, q)) continue;
        const double dx = q.X - N.X, dy = q.Y - N.Y, dz = q.Z - N.Z;
        const double s = dx * dx + dy * dy + dz * dz;
        // A point on the voxel gives its value directly, as its weight 1 / d^p would divide by
        // zero. The tolerance is compared with the squared distance.
        if (s <= Zero_Tolerance) {
            Set_Node(X, Y, Z, static_cast<float>(p.G));
            return;
        }
        const double d = std::sqrt(s);
        // With dx as the first argument the angle runs clockwise from +Y: 0 along +Y, 90 along +X.
        double az = std::atan2(dx, dy) * 180 / M_PI;
        if (az < 0) az += 360;
        double inc = std::asin(std::clamp(dz / d, -1.0, 1.0)) * 180 / M_PI;
        // Turning the azimuth by 180 degrees has to flip the inclination too. An offset of (-1, 0,
        // 1) has azimuth 270 and inclination 45 and becomes 90 and -45, the same as its mirror (1,
        // 0, -1).
        if (az >= 180) {
            az -= 180;
            inc = -inc;
        }
        // The upper bounds are exclusive, so adjoining windows do not both take a point on their
        // border. Overlapping rows do: the point is then weighted once per row and counts as
        // several matches.
        for (const TIDWTB_Sector& r : Sectors)
            if (r.MinInclination <= inc && inc < r.MaxInclination && r.MinAzimuth <= az && az < r.MaxAzimuth &&
                d <= r.MaxDistance) {
                // With exponent 2, a value of 10 at distance 1 and one of 20 at distance 2 get
                // weights 1 and 0.25, so g = (10 + 5) / 1.25 = 12.
                const double div = std::pow(d, p_exp);
                v += p.G / div;
                w += 1 / div;
                ++matches;
            }
    }
    // Too few matches, none at all, or weights that give no number: the undefined value.
    const double g = v / w;
    if (matches == 0 || matches < ModOps.IDWTB_Minimum_Points || !std::isfinite(g)) {
        Set_Node(X, Y, Z, ModOps.Set_Undefined_To_Null ? Null_Voxel : static_cast<float>(ModOps.Undefined_G_Value));
        return;
    }
    Set_Node(X, Y, Z, static_cast<float>(g));
}
