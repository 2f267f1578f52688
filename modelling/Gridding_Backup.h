#pragma once
// The gridding options that the solid modeller overrides while it grids a limiting surface, so
// that such a grid is always an inverse-distance grid with the same switches: the user's values
// are saved, a fixed set is written, and the saved values are written back. None of these
// writes is recorded as a script line. TGridding_Override does the pair as a scope, so the
// user's options come back also when the gridding raises.

#include <cstdint>

struct TGridding_Backup {
    std::int32_t Method = 0;
    double Inverse_Exponent = 0;
    std::int32_t Inverse_Points = 0;
    bool Sector_Search = false, Concentrate = false, Faulted = false, Decluster = false, Logarithmic = false,
         High_Fidelity = false, Polyenhance = false, Densify = false, Max_Distance_Filter = false,
         Polygon_Filter = false, Z_Equals_Color = false, Smooth = false;

    // Reads the fifteen values (created with their defaults when missing), then writes the
    // fixed set: METHOD 2, INVERSE_EXPONENT 2, INVERSE_POINTS 8, HIGH_FIDELITY on, the rest off.
    void Save_And_Override();
    // Writes the saved values back.
    void Restore() const;
};

extern TGridding_Backup Gridding_Backup;

class TGridding_Override {
public:
    TGridding_Override() { Gridding_Backup.Save_And_Override(); }
    ~TGridding_Override() { Gridding_Backup.Restore(); }
    TGridding_Override(const TGridding_Override&) = delete;
    TGridding_Override& operator=(const TGridding_Override&) = delete;
};
