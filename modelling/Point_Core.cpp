/*
 * Fills a growable XYZG point list, keeps the coordinate ranges in step with it, and writes it out
 * as raw records or as a datasheet. Both imports start from Initialize and feed each particle
 * through Add, which is where the count and the ranges advance together. The savers read
 * Population entries of Dat and change nothing in the set.
 */
#include "modelling/Point_Core.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Model_Project.h"
#include "platform/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace {

// Shifting the bit pattern out low byte first gives little-endian files on a host of either byte
// order: 1.0 (0x3FF0000000000000) ends in at[6] = 0xF0 and at[7] = 0x3F, the rest zero.
void Put_Double(std::uint8_t* at, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int b = 0; b < 8; ++b) at[b] = static_cast<std::uint8_t>(bits >> (8 * b));
}

// A particle column may be shorter than the population; its missing entries read as no-data
// instead of running past the end.
double Value_At(const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : No_Data_Value; }

}  // namespace

void TPoints::Initialize()
{
    Dat.clear();
    Population = 0;
    Init_Real_Range(X_Min, X_Max);
    Init_Real_Range(Y_Min, Y_Max);
    Init_Real_Range(Z_Min, Z_Max);
    Init_Real_Range(G_Min, G_Max);
}

void TPoints::Add(const xyzg_type& p)
{
    // Dat may hold more entries than Population counts, so a leftover slot is overwritten before
    // the vector grows. This keeps the points in the first Population entries.
    if (static_cast<std::size_t>(Population) < Dat.size())
        Dat[static_cast<std::size_t>(Population)] = p;
    else
        Dat.push_back(p);
    ++Population;
    Update_Real_Range(X_Min, X_Max, p.X);
    Update_Real_Range(Y_Min, Y_Max, p.Y);
    Update_Real_Range(Z_Min, Z_Max, p.Z);
    Update_Real_Range(G_Min, G_Max, p.G);
}

xyz_type TPoints::XYZ(int index) const
{
    const xyzg_type& p = Dat[static_cast<std::size_t>(index)];
    return xyz_type{p.X, p.Y, p.Z};
}

// The index must lie in 0..Population-1; neither accessor checks it.
xyzg_type TPoints::XYZG(int index) const { return Dat[static_cast<std::size_t>(index)]; }

void TPoints::Replace(const TPoints& other)
{
    if (&other == this) return;
    *this = other;
}

void TPoints::Convert_G_To_Natural_Log()
{
    // The old range describes the values before the logarithm, so it is emptied and rebuilt from
    // the converted ones. A second call would take the logarithm again.
    Init_Real_Range(G_Min, G_Max);
    for (int i = 0; i < Population; ++i) {
        xyzg_type& p = Dat[static_cast<std::size_t>(i)];
        if (p.G > No_Data_Limit) p.G = Signed_Ln_Plus_One(p.G);
        Update_Real_Range(G_Min, G_Max, p.G);
    }
}

void TPoints::Import_Particles(const TParticles& P)
{
    Initialize();
    // Reserving comes after Initialize has emptied the set; a negative population is held to 0, as
    // its cast to size_t would be huge.
    Dat.reserve(static_cast<std::size_t>(std::max(P.Population, 0)));
    for (int i = 0; i < P.Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Add(xyzg_type{Value_At(P.X3.Dat, k), Value_At(P.Y3.Dat, k), Value_At(P.Z3.Dat, k), Value_At(P.G.Dat, k)});
    }
}

void TPoints::Import_Color_Particles(const TParticles& P)
{
    Initialize();
    Dat.reserve(static_cast<std::size_t>(std::max(P.Population, 0)));
    for (int i = 0; i < P.Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The choice falls per particle: with colours defined but only 5 stored, particles 0 to 4
        // take their colour and particle 5 onwards fall back to G.
        const double g = P.Color.Defined && k < P.Color.Dat.size() ? static_cast<double>(P.Color.Dat[k])
                                                                   : Value_At(P.G.Dat, k);
        Add(xyzg_type{Value_At(P.X3.Dat, k), Value_At(P.Y3.Dat, k), Value_At(P.Z3.Dat, k), g});
    }
}

void TPoints::Save_To_Binary_File(const std::string& file_name) const
{
    TMemoryStream ms;
    // The count is widened before multiplying, since 32 bytes times 67,108,864 points already
    // exceeds a 32-bit integer.
    ms.SetSize(static_cast<std::int64_t>(Population) * 32);
    std::uint8_t* out = ms.Memory();
    for (int i = 0; i < Population; ++i) {
        const xyzg_type& p = Dat[static_cast<std::size_t>(i)];
        std::uint8_t* rec = out + static_cast<std::size_t>(i) * 32;
        Put_Double(rec, p.X);
        Put_Double(rec + 8, p.Y);
        Put_Double(rec + 16, p.Z);
        Put_Double(rec + 24, p.G);
    }
    Atomic_Write_Stream(file_name, &ms, "point file");
}

bool TPoints::Save_To_VnDat_File(const std::string& file_name) const
{
    // The project's output units, as new models take them.
    TUnitz out;
    Set_Unitz_From_Project_Out(out);
    TSuperGrid g;
    g.Unitz.Z_Units = out.Z_Units;
    g.Define_Column(2, "X", 21, out.XY_Units, 96, taRightJustify);
    g.Define_Column(3, "Y", 21, out.XY_Units, 96, taRightJustify);
    g.Define_Column(4, "Z", 23, out.Z_Units, 96, taRightJustify);
    g.Define_Column(5, "G", 18, Units_Undefined, 96, taRightJustify);
    for (int i = 0; i < Population; ++i) {
        const xyzg_type& p = Dat[static_cast<std::size_t>(i)];
        // Data starts at row 2, so point 0 goes to row 2 and point 9 to row 11.
        const int row = i + 2;
        g.Add(2, row, Float_To_Text(p.X, 9));
        g.Add(3, row, Float_To_Text(p.Y, 9));
        g.Add(4, row, Float_To_Text(p.Z, 9));
        g.Add(5, row, Float_To_Text(p.G, 9));
    }
    return g.XML_Save(file_name, false);
}
