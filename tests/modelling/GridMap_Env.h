#pragma once
// The environment of grid-map tests: a fresh project (for the MODPLOT options), a recording
// logger, ModPlot reset, and grids made from a function of the node coordinates.

#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <functional>
#include <memory>

class GridMap_Env : public Datasheet_Env {
protected:
    void SetUp() override
    {
        Datasheet_Env::SetUp();
        Set_Dialog_Batch_Mode(false);
        ModPlot = TModPlot_Rec();
        Fixed_Z_Range = false;
        Render_Mode = 0;
        Clip_Polygon.clear();
        Set_Render_Fault_Source({});
    }
    void TearDown() override
    {
        ModPlot = TModPlot_Rec();
        Clip_Polygon.clear();
        Set_Dialog_Batch_Mode(false);
        Datasheet_Env::TearDown();
    }

    static std::unique_ptr<TVN_Grid> Make_Grid(int nx, int ny, double x0, double y0, double dx, double dy,
                                               const std::function<double(double, double)>& f)
    {
        auto g = std::make_unique<TVN_Grid>();
        g->Set_Dimensions_And_Allocate_Grid_Memory(x0, dx, nx, y0, dy, ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g->Save_Node(i, j, f(g->X_Global(i), g->Y_Global(j)));
        return g;
    }

    static void Opt(const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, "MODPLOT", key, value);
    }
};
