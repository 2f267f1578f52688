#pragma once
// TPoints, the compact point set of the modelling code: XYZG points with the running range of
// each coordinate. Ranges start empty (+1e27, -1e27) and ignore the no-data value. Copied by
// value.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

struct TParticles;

struct TPoints {
    double X_Min = 1e27, X_Max = -1e27;
    double Y_Min = 1e27, Y_Max = -1e27;
    double Z_Min = 1e27, Z_Max = -1e27;
    double G_Min = 1e27, G_Max = -1e27;
    std::int32_t Population = 0;
    std::vector<xyzg_type> Dat;  // the first Population entries are the points

    void Initialize();
    void Add(const xyzg_type& p);
    xyz_type XYZ(int index) const;
    xyzg_type XYZG(int index) const;
    void Replace(const TPoints& other);
    // G = sign(G) ln(1 + |G|); no-data stays; the G range is rebuilt.
    void Convert_G_To_Natural_Log();
    // X3, Y3, Z3, G of every particle.
    void Import_Particles(const TParticles& Particles);
    // As Import_Particles, G being the colour when the set's colours are defined.
    void Import_Color_Particles(const TParticles& Particles);
    // Population records of four little-endian doubles (X, Y, Z, G), no header; the file is
    // replaced atomically (raises EOSError when it cannot be written).
    void Save_To_Binary_File(const std::string& file_name) const;
    // A datasheet of columns X, Y, Z, G (9 decimals), saved as a datasheet file.
    bool Save_To_VnDat_File(const std::string& file_name) const;
};
