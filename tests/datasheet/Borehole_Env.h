#pragma once
// The borehole extractors' fixture: B-1 vertical at (1000, 2000), elevation 100, total depth
// 80, collar elevation 101; B-2 inclined 45 degrees down towards east at (1500, 2000),
// elevation 90, total depth 100; B-3 disabled. Metric units, path increment 1.

#include "core/Conversions.h"
#include "tests/database/DmfTestEnv.h"

#include <cmath>
#include <fstream>

class BoreholeParticles : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        b1 = AddBorehole("B-1", 1000, 2000, 100, 80, 101);
        b2 = AddBorehole("B-2", 1500, 2000, 90, 100);
        b3 = AddBorehole("B-3", 3000, 3000, 50, 40, -1e27, false);
        AddSurvey(b2, 0, 90, -45);
    }
    static std::string Num(double v) { return Float_To_Invariant_Text(std::round(v * 1e6) / 1e6 + 0.0); }
    std::string Bh(int id) const { return id == b1 ? "1" : id == b2 ? "2" : id == b3 ? "3" : "?"; }
    // "hole:x,y,z" of X3, Y3, Z3 per point, rounded to 6 decimals.
    std::string Points(const TParticles& p) const
    {
        std::string out;
        for (int i = 0; i < p.Population; ++i)
            out += (out.empty() ? "" : " ") + (p.ID.Defined ? Bh(p.ID.Dat[i]) : std::string("-")) + ":" + Num(p.X3.Dat[i]) + "," +
                   Num(p.Y3.Dat[i]) + "," + Num(p.Z3.Dat[i]);
        return out;
    }
    std::string Run_Log() const
    {
        std::ifstream in(tmp.dir() + "config/Vantrel_Log.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    int b1 = 0, b2 = 0, b3 = 0;
};
