#pragma once
// The stratigraphy fixture: three vertical boreholes, A at (1000, 2000) elevation 100, B at
// (1500, 2000) elevation 90, C at (1000, 2500) elevation 95, and the units Upper (GValue 1,
// depths 0-10), Middle (2, 10-25), Lower (3, 25-40) and Hidden (4, 40-50, not in the legend).
// Inverse-distance gridding, so a node on a borehole takes its contact exactly; the solid's
// lattice is 11 x 11 nodes at 50 and 1 m layers over the contacts' range. Ramp_Solid is a small
// solid of known values for the slice tests.

#include "core/Cancellation.h"
#include "modelling/Engine2.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/database/DmfTestEnv.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// 10 x 2 x 5 nodes at 10 from (0, 0, 0); voxel value 100 x + z.
inline std::unique_ptr<TSolid> Ramp_Solid()
{
    auto s = std::make_unique<TSolid>();
    s->X_Spacing = s->Y_Spacing = s->Z_Spacing = 10;
    s->X_Nodes = 10, s->Y_Nodes = 2, s->Z_Nodes = 5;
    s->X_Max = 90, s->Y_Max = 10, s->Z_Max = 40;
    s->Initialize(0);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 5; ++z) s->Save_Node(x, y, z, static_cast<float>(100 * x + z));
    return s;
}

class Strat_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        a = AddBorehole("A", 1000, 2000, 100, 60);
        b = AddBorehole("B", 1500, 2000, 90, 60);
        c = AddBorehole("C", 1000, 2500, 95, 60);
        Sql("INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES (1, 'Upper', 1, 1), (2, 'Middle', 2, 1), "
            "(3, 'Lower', 3, 1), (4, 'Hidden', 4, 0)");
        std::string rows;
        for (int hole : {a, b, c}) {
            const std::string h = std::to_string(hole);
            rows += std::string(rows.empty() ? "" : ", ") + "(" + h + ", 1, 0, 10), (" + h + ", 2, 10, 25), (" + h +
                    ", 3, 25, 40), (" + h + ", 4, 40, 50)";
        }
        Sql("INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES " + rows);
        Write_Opt_Int(nullptr, "GRIDDING", "METHOD", 2);
        Write_Opt_Int(nullptr, "GRIDDING", "INVERSE_POINTS", 8);
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 11);
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 51);
        Open();
    }
    std::string Run_Log() const
    {
        std::ifstream in(tmp.dir() + "config/Vantrel_Log.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The run log and the program log's lines.
    std::string All_Logs() const
    {
        std::string all = Run_Log();
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    static std::string Bytes(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Runs the program with python3; its output in `out`, true on exit 0.
    bool Python(const std::string& program, std::string& out) { return Run_Python(tmp.dir() + "check.py", program, out); }
    int a = 0, b = 0, c = 0;
};
