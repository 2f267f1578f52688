#include "datasheet/Particle_Core.h"

#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "core/CoordServices.h"
#include "core/Geometry.h"
#include "datasheet/DeclusteringReport.h"
#include "datasheet/DimensionsWarning.h"
#include "datasheet/Make_XYZ_List.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {
TContours_To_XYZ& Contours_Reader()
{
    static TContours_To_XYZ reader;
    return reader;
}
}  // namespace

TContours_To_XYZ Set_Contours_To_XYZ(TContours_To_XYZ Reader)
{
    TContours_To_XYZ old = std::move(Contours_Reader());
    Contours_Reader() = std::move(Reader);
    return old;
}

const TContours_To_XYZ& Contours_To_XYZ() { return Contours_Reader(); }

namespace {

constexpr std::int32_t Int_Null_High = 2147483647;
constexpr std::int32_t Int_Null_Low = -2147483647;
constexpr double Real_Limit = 9.99999e26;

enum TDecimals_Kind { dkXY, dkZ, dkFixed };

struct TReal_Channel {
    TReal_Particles TParticles::*set;
    double TParticle::*field;
    const char* title;
    TDecimals_Kind kind;
    int decimals;
};

struct TInt_Channel {
    TInteger_Particles TParticles::*set;
    std::int32_t TParticle::*field;
    const char* title;
};

const TReal_Channel Real_Channels[20] = {
    {&TParticles::D1, &TParticle::D1, "Depth-1", dkZ, 0},
    {&TParticles::D2, &TParticle::D2, "Depth-2", dkZ, 0},
    {&TParticles::D3, &TParticle::D3, "Depth", dkZ, 0},
    {&TParticles::X1, &TParticle::X1, "X1 (Easting)", dkXY, 0},
    {&TParticles::Y1, &TParticle::Y1, "Y1 (Northing)", dkXY, 0},
    {&TParticles::Z1, &TParticle::Z1, "Z1 (Elevation)", dkZ, 0},
    {&TParticles::X2, &TParticle::X2, "X2 (Easting)", dkXY, 0},
    {&TParticles::Y2, &TParticle::Y2, "Y2 (Northing)", dkXY, 0},
    {&TParticles::Z2, &TParticle::Z2, "Z2 (Elevation)", dkZ, 0},
    {&TParticles::X3, &TParticle::X3, "X (Easting)", dkXY, 0},
    {&TParticles::Y3, &TParticle::Y3, "Y (Northing)", dkXY, 0},
    {&TParticles::Z3, &TParticle::Z3, "Z (Elevation)", dkZ, 0},
    {&TParticles::G, &TParticle::G, "G", dkFixed, 6},
    {&TParticles::Azi1, &TParticle::Azi1, "Direction", dkFixed, 1},
    {&TParticles::Dip1, &TParticle::Dip1, "Inclination", dkFixed, 1},
    {&TParticles::Azi2, &TParticle::Azi2, "Direction-2", dkFixed, 1},
    {&TParticles::Dip2, &TParticle::Dip2, "Inclination-2", dkFixed, 1},
    {&TParticles::Radius, &TParticle::Radius, "Radius", dkZ, 0},
    {&TParticles::Aperture, &TParticle::Aperture, "Aperture", dkZ, 0},
    {&TParticles::Time, &TParticle::Time, "Date/Time", dkFixed, 8},
};

// ID and Typ come first in the record, the other four last.
const TInt_Channel Int_Channels[6] = {
    {&TParticles::ID, &TParticle::ID, "Borehole ID"},      {&TParticles::Typ, &TParticle::Typ, "Type ID"},
    {&TParticles::Sym, &TParticle::Sym, "Symbol"},         {&TParticles::Color, &TParticle::Color, "Color"},
    {&TParticles::Thickness, &TParticle::Thickness, "Thickness"}, {&TParticles::Style, &TParticle::Style, "Style"},
};

bool Counts(double v) { return v >= No_Data_Limit && v <= Real_Limit; }
bool Counts(std::int32_t v) { return v != Int_Null_High && v > Int_Null_Low; }

void Empty_Range(TReal_Particles& r)
{
    r.Min = 1e27;
    r.Max = -1e27;
    r.Range = r.Sum = r.Average = 0;
    r.Count = 0;
}

void Empty_Range(TInteger_Particles& r)
{
    r.Min = Int_Null_High;
    r.Max = Int_Null_Low;
}

void Rebuild_Range(TReal_Particles& r, int n)
{
    r.Min = 1e27;
    r.Max = -1e27;
    const int m = std::min(n, static_cast<int>(r.Dat.size()));
    for (int i = 0; i < m; ++i) {
        const double v = r.Dat[static_cast<std::size_t>(i)];
        if (!Counts(v)) continue;
        r.Min = std::min(r.Min, v);
        r.Max = std::max(r.Max, v);
    }
}

void Log(const std::string& line) { Current_Logger->Add(line); }

// Little-endian record fields, whatever the machine.
void Put_Int(std::uint8_t* p, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(u >> (8 * k));
}

void Put_Real(std::uint8_t* p, double v)
{
    std::uint64_t u = 0;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k) p[k] = static_cast<std::uint8_t>(u >> (8 * k));
}

std::int32_t Get_Int(const std::uint8_t* p)
{
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(p[k]) << (8 * k);
    return static_cast<std::int32_t>(u);
}

double Get_Real(const std::uint8_t* p)
{
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k) u |= static_cast<std::uint64_t>(p[k]) << (8 * k);
    double v = 0;
    std::memcpy(&v, &u, 8);
    return v;
}

// The channels of each kind, by name.
std::vector<std::string> Kind_Channels(TParticle_Type kind)
{
    switch (kind) {
    case Aquifer_Particles: return {"ID", "Typ", "Z1", "Z2", "X3", "Y3", "Z3", "Time"};
    case Aquifer_ParticlesEx:
        return {"ID", "Typ", "D1", "D2", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3", "Time"};
    case Dip_Particles:
        return {"ID", "D1", "D2", "X3", "Y3", "Z3", "Azi1", "Dip1", "Radius", "Aperture", "Sym", "Color"};
    case DSurvey_Particles: return {"ID", "D1", "Azi1", "Dip1"};
    case Frac_Particles:
        return {"ID", "D3", "X3", "Y3", "Z3", "Azi1", "Dip1", "Radius", "Aperture", "Sym", "Color", "Thickness",
                "Style"};
    case IData_Particles:
    case Lith_Particles:
        return {"ID", "D1", "D2", "D3", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3", "G"};
    case Lineation_Particles: return {"ID", "X1", "Y1", "X2", "Y2", "G", "Azi1"};
    case PData_Particles: return {"ID", "D3", "X3", "Y3", "Z3", "G"};
    case Plane_Particles: return {"ID", "Azi1", "Dip1"};
    case Stereonet_Particles: return {"ID", "D3", "X3", "Y3", "Azi1", "Dip1", "Color", "Thickness", "Style"};
    case Strat_Particles:
        return {"ID", "Typ", "D1", "D2", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3", "Azi1", "Dip1",
                "Azi2", "Dip2"};
    case TData_Particles:
        return {"ID", "D1", "D2", "D3", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3", "G", "Time"};
    case Tube_Particles: return {"ID", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "Radius"};
    case Vector_Particles:
        return {"ID", "D1", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3", "G", "Azi1", "Dip1"};
    case VPanel_Particles: return {"ID", "X1", "Y1", "Z1", "X2", "Y2", "Z2"};
    case XY_Particles: return {"ID", "X3", "Y3"};
    case XYZ_Particles: return {"ID", "X3", "Y3", "Z3", "Azi1", "Dip1"};
    case XYZG_Particles: return {"ID", "X3", "Y3", "Z3", "G"};
    }
    return {};
}

// The Initialize flag order.
const char* const Flag_Names[26] = {"ID",   "Typ",  "D1",     "D2",       "D3",   "X1",  "Y1",    "Z1",  "X2",
                                    "Y2",   "Z2",   "X3",     "Y3",       "Z3",   "G",   "Azi1",  "Dip1", "Azi2",
                                    "Dip2", "Radius", "Aperture", "Time", "Sym", "Color", "Thickness", "Style"};

}  // namespace

// ============================================================ channels

void TParticles::Initialize(bool ID_Used, bool Typ_Used, bool D1_Used, bool D2_Used, bool D3_Used, bool X1_Used,
                            bool Y1_Used, bool Z1_Used, bool X2_Used, bool Y2_Used, bool Z2_Used, bool X3_Used,
                            bool Y3_Used, bool Z3_Used, bool G_Used, bool Azi1_Used, bool Dip1_Used, bool Azi2_Used,
                            bool Dip2_Used, bool Radius_Used, bool Aperture_Used, bool Time_Used, bool Symbol_Used,
                            bool Color_Used, bool Thickness_Used, bool Style_Used)
{
    block_size = 64;
    Population = 0;
    const bool real_used[20] = {D1_Used, D2_Used, D3_Used, X1_Used, Y1_Used, Z1_Used, X2_Used,
                                Y2_Used, Z2_Used, X3_Used, Y3_Used, Z3_Used, G_Used, Azi1_Used,
                                Dip1_Used, Azi2_Used, Dip2_Used, Radius_Used, Aperture_Used, Time_Used};
    const bool int_used[6] = {ID_Used, Typ_Used, Symbol_Used, Color_Used, Thickness_Used, Style_Used};
    const int xy_decimals = Default_Decimals_For_Units(Project_Out_XY_Units());
    const int z_decimals = Default_Decimals_For_Units(Project_Out_Z_Units());
    for (int k = 0; k < 20; ++k) {
        TReal_Particles& r = this->*Real_Channels[k].set;
        r.Defined = real_used[k];
        r.Title = real_used[k] ? Real_Channels[k].title : "";
        r.Decimals = Real_Channels[k].kind == dkXY ? xy_decimals
                     : Real_Channels[k].kind == dkZ ? z_decimals
                                                    : Real_Channels[k].decimals;
        Empty_Range(r);
    }
    for (int k = 0; k < 6; ++k) {
        TInteger_Particles& r = this->*Int_Channels[k].set;
        r.Defined = int_used[k];
        r.Title = int_used[k] ? Int_Channels[k].title : "";
        Empty_Range(r);
    }
    if (D1.Defined || D2.Defined) D3.Title = D3.Defined ? "Depth-3" : "";
    if ((X1.Defined || X2.Defined) && X3.Defined) X3.Title = "X Mid (Easting)";
    if ((Y1.Defined || Y2.Defined) && Y3.Defined) Y3.Title = "Y Mid (Northing)";
    if ((Z1.Defined || Z2.Defined) && Z3.Defined) Z3.Title = "Z Mid (Elevation)";
    if (Azi2.Defined && Azi1.Defined) Azi1.Title = "Direction-1";
    if (Dip2.Defined && Dip1.Defined) Dip1.Title = "Inclination-1";
    Clear();
}

void TParticles::Initialize(TParticle_Type Particle_Type)
{
    const std::vector<std::string> names = Kind_Channels(Particle_Type);
    if (names.empty()) {
        block_size = 64;
        return;
    }
    bool f[26] = {};
    for (int k = 0; k < 26; ++k) f[k] = std::find(names.begin(), names.end(), Flag_Names[k]) != names.end();
    Initialize(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15],
               f[16], f[17], f[18], f[19], f[20], f[21], f[22], f[23], f[24], f[25]);
    block_size = 64;
}

void TParticles::Clear()
{
    Population = 0;
    for (const TReal_Channel& c : Real_Channels) {
        TReal_Particles& r = this->*c.set;
        r.Dat.clear();
        Empty_Range(r);
    }
    for (const TInt_Channel& c : Int_Channels) {
        TInteger_Particles& r = this->*c.set;
        r.Dat.clear();
        Empty_Range(r);
    }
}

// ============================================================ points

void TParticles::Add(const TParticle& Particle)
{
    for (const TInt_Channel& c : Int_Channels) {
        TInteger_Particles& r = this->*c.set;
        if (!r.Defined) continue;
        const std::int32_t v = Particle.*c.field;
        r.Dat.push_back(v);
        if (Counts(v)) {
            r.Min = std::min(r.Min, v);
            r.Max = std::max(r.Max, v);
        }
    }
    for (const TReal_Channel& c : Real_Channels) {
        TReal_Particles& r = this->*c.set;
        if (!r.Defined) continue;
        const double v = Particle.*c.field;
        r.Dat.push_back(v);
        if (Counts(v)) {
            r.Sum += v;
            ++r.Count;
            r.Min = std::min(r.Min, v);
            r.Max = std::max(r.Max, v);
        }
    }
    ++Population;
}

void TParticles::Add_XY(std::int32_t id, const xy_type& pt)
{
    TParticle p{};
    p.ID = id;
    p.X3 = pt.X;
    p.Y3 = pt.Y;
    Add(p);
}

void TParticles::Add_XYZ(std::int32_t id, double x, double y, double z)
{
    TParticle p{};
    p.ID = id;
    p.X3 = x;
    p.Y3 = y;
    p.Z3 = z;
    Add(p);
}

void TParticles::Add_XYZ(std::int32_t id, const xyz_type& pt) { Add_XYZ(id, pt.X, pt.Y, pt.Z); }

void TParticles::Add_XYZG(std::int32_t id, double x, double y, double z, double g)
{
    TParticle p{};
    p.ID = id;
    p.X3 = x;
    p.Y3 = y;
    p.Z3 = z;
    p.G = g;
    Add(p);
}

bool TParticles::Finalize(int Minimum_Points, bool Check_ProDim, bool SuppressError,
                          const std::string& Minimum_Point_Context)
{
    const auto n = static_cast<std::size_t>(Population);
    for (const TInt_Channel& c : Int_Channels) {
        TInteger_Particles& r = this->*c.set;
        if (!r.Defined) continue;
        r.Dat.resize(n);
        r.Dat.shrink_to_fit();
    }
    for (const TReal_Channel& c : Real_Channels) {
        TReal_Particles& r = this->*c.set;
        if (!r.Defined) continue;
        r.Dat.resize(n);
        r.Dat.shrink_to_fit();
        if (r.Count == 0) {
            r.Average = 0;
            r.Range = 0;
        } else {
            r.Average = r.Sum / r.Count;
            r.Range = std::fabs(r.Max - r.Min);
        }
    }
    if (Population < Minimum_Points) {
        std::string text = Minimum_Point_Context.empty()
                               ? "This program requires at least " + std::to_string(Minimum_Points)
                               : "This program (" + Minimum_Point_Context + ") requires at least " +
                                     std::to_string(Minimum_Points);
        text += Minimum_Points == 1 ? " data point." : " data points.";
        if ((DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode())
            Log("Warning: " + text);
        else if (SuppressError || !Devavu)
            Log("Error: " + text);
        else
            Devavu_Error(text, 0);
        return false;
    }
    if (Check_ProDim && Population > 0) return XYZ_Within_Project_Window();
    return true;
}

void TParticles::RecalcRealStats(TReal_Particles& rec)
{
    rec.Sum = 0;
    rec.Count = 0;
    rec.Min = 1e27;
    rec.Max = -1e27;
    for (double v : rec.Dat) {
        if (!Counts(v)) continue;
        rec.Sum += v;
        ++rec.Count;
        rec.Min = std::min(rec.Min, v);
        rec.Max = std::max(rec.Max, v);
    }
    rec.Range = rec.Count ? std::fabs(rec.Max - rec.Min) : 0;
    rec.Average = rec.Count ? rec.Sum / rec.Count : 0;
}

TParticle TParticles::Get_Particle(int Rec_Num) const
{
    TParticle p{};
    const auto i = static_cast<std::size_t>(Rec_Num);
    for (const TInt_Channel& c : Int_Channels) {
        const TInteger_Particles& r = this->*c.set;
        if (r.Defined && Rec_Num >= 0 && i < r.Dat.size()) p.*c.field = r.Dat[i];
    }
    for (const TReal_Channel& c : Real_Channels) {
        const TReal_Particles& r = this->*c.set;
        if (r.Defined && Rec_Num >= 0 && i < r.Dat.size()) p.*c.field = r.Dat[i];
    }
    return p;
}

int TParticles::Copy_Particles(const TParticles& Original)
{
    if (&Original == this) return Population;
    for (const TInt_Channel& c : Int_Channels) this->*c.set = Original.*c.set;
    for (const TReal_Channel& c : Real_Channels) this->*c.set = Original.*c.set;
    Population = Original.Population;
    return Population;
}

// ============================================================ the point file

void TParticles::Save_To_Binary_File(const std::string& Binary_File_Name) const
{
    TMemoryStream ms;
    ms.SetSize(static_cast<std::int64_t>(Population) * Particle_Record_Size);
    std::uint8_t* out = ms.Memory();
    for (int i = 0; i < Population; ++i) {
        std::uint8_t* rec = out + static_cast<std::size_t>(i) * Particle_Record_Size;
        const auto at = static_cast<std::size_t>(i);
        Put_Int(rec + 0, ID.Defined ? ID.Dat[at] : -1);
        Put_Int(rec + 4, Typ.Defined ? Typ.Dat[at] : -1);
        for (int k = 0; k < 20; ++k) {
            const TReal_Particles& r = this->*Real_Channels[k].set;
            Put_Real(rec + 8 + 8 * k, r.Defined ? r.Dat[at] : No_Data_Value);
        }
        for (int k = 2; k < 6; ++k) {
            const TInteger_Particles& r = this->*Int_Channels[k].set;
            Put_Int(rec + 168 + 4 * (k - 2), r.Defined ? r.Dat[at] : -1);
        }
    }
    Atomic_Write_Stream(Binary_File_Name, &ms, "point file");
}

bool TParticles::Load_From_Binary_File(const std::string& Binary_File_Name)
{
    std::ifstream in(Binary_File_Name, std::ios::binary);
    if (!in)
        throw EFOpenError("Cannot open file \"" + Binary_File_Name + "\". " + std::strerror(errno));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EReadError("Error reading file \"" + Binary_File_Name + "\".");
    Clear();
    const std::size_t n = bytes.size() / Particle_Record_Size;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* rec = data + i * Particle_Record_Size;
        TParticle p{};
        p.ID = Get_Int(rec + 0);
        p.Typ = Get_Int(rec + 4);
        for (int k = 0; k < 20; ++k) p.*Real_Channels[k].field = Get_Real(rec + 8 + 8 * k);
        for (int k = 2; k < 6; ++k) p.*Int_Channels[k].field = Get_Int(rec + 168 + 4 * (k - 2));
        Add(p);
    }
    return Finalize(0, false, false, "");
}

// ============================================================ value transforms

void TParticles::Convert_To_Natural_Logs(TReal_Particles& Rec)
{
    const int n = std::min(Population, static_cast<int>(Rec.Dat.size()));
    for (int i = 0; i < n; ++i) Rec.Dat[static_cast<std::size_t>(i)] = Signed_Ln_Plus_One(Rec.Dat[static_cast<std::size_t>(i)]);
    Rebuild_Range(Rec, n);
}

void TParticles::Convert_Natural_Logs_Back_To_Original_Values(TReal_Particles& Rec)
{
    const int n = std::min(Population, static_cast<int>(Rec.Dat.size()));
    for (int i = 0; i < n; ++i)
        Rec.Dat[static_cast<std::size_t>(i)] = Signed_Exp_Minus_One(Rec.Dat[static_cast<std::size_t>(i)]);
    Rebuild_Range(Rec, n);
}

int TParticles::CountGValue(double Value) const
{
    return static_cast<int>(std::count(G.Dat.begin(), G.Dat.end(), Value));
}

double TParticles::Average_Minimum_Horizontal_Distance()
{
    if (Population > 10000) {
        TDialogQuestion q;
        q.Kind = TDialogKind::dkMessage;
        q.DlgType = mtWarning;
        q.Caption = Dialog_Kind_Caption(mtWarning);
        q.Text = Format_Args("With %d XY coordinates, this calculation may be very slow.", {Population}) +
                 "\n\nDo you want to continue?";
        q.Buttons = mbYesNo;
        q.DefaultResult = mrYes;
        q.BatchResult = mrYes;
        if (Ask_Dialog(q).ModalResult != mrYes) return 0;
    }
    Log("Computing average minimum distance between points ...");
    const int n = std::min(Population, static_cast<int>(std::min(X3.Dat.size(), Y3.Dat.size())));
    double sum = 0;
    int count = 0;
    int last_percent = -1;
    for (int i = 0; i < n; ++i) {
        const double xi = X3.Dat[static_cast<std::size_t>(i)], yi = Y3.Dat[static_cast<std::size_t>(i)];
        double nearest = 1e27;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            if ((j & 1023) == 0 && Global_Abort_Requested()) break;
            nearest = std::min(nearest, Distance_2D(xi, yi, X3.Dat[static_cast<std::size_t>(j)],
                                                    Y3.Dat[static_cast<std::size_t>(j)]));
        }
        if (nearest <= 1e26) {
            sum += nearest;
            ++count;
            const int percent = static_cast<int>(100LL * i / std::max(1, Population));
            if (percent != last_percent) {
                last_percent = percent;
                Current_Logger->Percent(i, Population);
            }
            if (Current_Logger->GetAborted()) break;
        }
    }
    // Fewer than two points leave nothing to average.
    return count > 0 ? sum / count : 0;
}

// ============================================================ declustering

namespace {

bool Valid_Method(int Algorithm)
{
    if (Algorithm >= 0 && Algorithm <= 4) return true;
    Log("Error: Unknown declustering method " + std::to_string(Algorithm) + ".");
    return false;
}

double Cell_Value(const TDeclusterData& d, int Algorithm)
{
    // A point on the node is the cell's own value for the distance-weighted method.
    if (Algorithm == Distance_Weighted_Declustering && d.dist == 0) return d.Nearest;
    return Declustered_Value(d, static_cast<TDeclustering_Method>(Algorithm));
}

}  // namespace

bool TParticles::Decluster_XYZ(int Algorithm, double Resolution, bool Report, TSuperGrid* aGrid, bool Include_G,
                               const TDecluster_Grid& Cells)
{
    (void)Include_G;
    if (!Valid_Method(Algorithm)) return false;
    if (!X3.Defined || !Y3.Defined) {
        Log("Error: Declustering needs the X and Y of the points.");
        return false;
    }
    Finalize(0, false, false, "");
    const int before = Population;
    TXYSimpleDecluster grid(Cells);
    for (int i = 0; i < Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = X3.Dat[k], y = Y3.Dat[k], v = Z3.Defined ? Z3.Dat[k] : 0;
        // Points without a position or a value have no cell.
        if (!Is_Valid_Value(x) || !Is_Valid_Value(y) || !Is_Valid_Value(v)) continue;
        grid.AddPoint(x, y, v);
    }
    if (!grid.Decluster.empty()) {
        std::vector<TXYDeclusterKey> keys;
        keys.reserve(grid.Decluster.size());
        for (const auto& e : grid.Decluster) keys.push_back(e.first);
        std::sort(keys.begin(), keys.end(),
                  [](const TXYDeclusterKey& a, const TXYDeclusterKey& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
        Clear();
        std::int32_t id = 0;
        for (const TXYDeclusterKey& k : keys)
            Add_XYZ(id++, grid.global_x(k.X), grid.global_y(k.Y), Cell_Value(grid.Decluster.at(k), Algorithm));
    }
    Finalize(0, false, false, "");
    if (Report) return Show_Declustering_Report(Algorithm, true, Resolution, 0, before, Population, *this, aGrid);
    return true;
}

bool TParticles::Decluster_XYZG(int Algorithm, double Horizontal_Resolution, double Vertical_Resolution, bool Report,
                                TSuperGrid* aGrid, const TDecluster_Grid& Cells)
{
    if (!Valid_Method(Algorithm)) return false;
    if (!X3.Defined || !Y3.Defined || !Z3.Defined) {
        Log("Error: Declustering needs the X, Y and Z of the points.");
        return false;
    }
    Finalize(0, false, false, "");
    const int before = Population;
    TXYZSimpleDecluster grid(Cells);
    for (int i = 0; i < Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = X3.Dat[k], y = Y3.Dat[k], z = Z3.Dat[k], g = G.Defined ? G.Dat[k] : 0;
        if (!Is_Valid_Value(x) || !Is_Valid_Value(y) || !Is_Valid_Value(z) || !Is_Valid_Value(g)) continue;
        grid.AddPoint(x, y, z, g);
    }
    if (!grid.Decluster.empty()) {
        std::vector<TXYZDeclusterKey> keys;
        keys.reserve(grid.Decluster.size());
        for (const auto& e : grid.Decluster) keys.push_back(e.first);
        std::sort(keys.begin(), keys.end(), [](const TXYZDeclusterKey& a, const TXYZDeclusterKey& b) {
            if (a.Z != b.Z) return a.Z < b.Z;
            return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
        });
        Clear();
        std::int32_t id = 0;
        for (const TXYZDeclusterKey& k : keys)
            Add_XYZG(id++, grid.global_x(k.X), grid.global_y(k.Y), grid.global_z(k.Z),
                     Cell_Value(grid.Decluster.at(k), Algorithm));
    }
    Finalize(0, false, false, "");
    if (Report)
        return Show_Declustering_Report(Algorithm, false, Horizontal_Resolution, Vertical_Resolution, before,
                                        Population, *this, aGrid);
    return true;
}

// ============================================================ tracks and extents

void TParticles::XY_Smooth(int smoothing_factor, bool lonlat_mode)
{
    const int n = std::min(Population, static_cast<int>(std::min(X3.Dat.size(), Y3.Dat.size())));
    if (n < 3) return;  // no inner points to smooth
    std::vector<double> x(X3.Dat.begin(), X3.Dat.begin() + n), y(Y3.Dat.begin(), Y3.Dat.begin() + n);
    std::vector<double> nx(x), ny(y);
    for (int pass = 0; pass < smoothing_factor; ++pass) {
        for (int j = 1; j + 1 < n; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const double a = x[k - 1], b = x[k], c = x[k + 1];
            const bool same_sign = (a >= 0) == (b >= 0) && (b >= 0) == (c >= 0);
            nx[k] = lonlat_mode && !same_sign ? b : (a + b + c) / 3;
            ny[k] = (y[k - 1] + y[k] + y[k + 1]) / 3;
        }
        x = nx;
        y = ny;
    }
    std::copy(x.begin(), x.end(), X3.Dat.begin());
    std::copy(y.begin(), y.end(), Y3.Dat.begin());
    Rebuild_Range(X3, n);
    Rebuild_Range(Y3, n);
}

bool TParticles::XYZ_Within_Project_Window() const
{
    const TProjectData& f = Project_Frame();
    const bool x_overlaps = X3.Min <= f.X.Max && X3.Max >= f.X.Min;
    const bool y_overlaps = Y3.Min <= f.Y.Max && Y3.Max >= f.Y.Min;
    if (x_overlaps && y_overlaps) return true;
    return Confirm_No_Points_In_Area();
}

bool TParticles::Add_External_XYZ()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (Read_Opt_Bool("ADD_XYZ", "ADD_VNDAT", false)) {
        const std::string name = Read_Opt_Filename("ADD_XYZ", "VNDAT_FILE", "");
        if (name.empty() || !fs::is_regular_file(name, ec)) {
            Log("Warning: External XYZ datasheet does not exist: " + name);
            return false;
        }
        TSuperGrid sheet(Generic_Personality);
        if (!sheet.XML_Load(name)) {
            Log("Warning: External XYZ datasheet could not be read: " + name);
            return false;
        }
        TGU_Make_XYZ_List list(&sheet);
        list.ProcessMe();
        for (std::size_t i = 0; i < list.XYZ_List.size(); ++i) Add_XYZ(static_cast<std::int32_t>(i), list.XYZ_List[i]);
    }
    if (!Read_Opt_Bool("ADD_XYZ", "ADD_VN2D", false)) return true;
    const std::string name = Read_Opt_Filename("ADD_XYZ", "VN2D_FILE", "");
    if (name.empty() || !fs::is_regular_file(name, ec)) {
        Log("Warning: External XYZ Zembra2D file does not exist: " + name);
        return false;
    }
    if (!Contours_To_XYZ()) {
        Log("Warning: The contours of Zembra2D files cannot be read in this program: " + name);
        return false;
    }
    std::vector<xyz_type> points;
    if (!Contours_To_XYZ()(name, points)) return false;
    for (std::size_t i = 0; i < points.size(); ++i) Add_XYZ(static_cast<std::int32_t>(i), points[i]);
    return true;
}


bool Check_Minimum_Points(TParticles& Particles, int Minimum, const std::string& Program)
{
    return Particles.Finalize(Minimum, false, false, Program);
}
