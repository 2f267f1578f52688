#pragma once
// Small solids and hand-placed control points for the estimator tests: a solid whose every
// voxel is null and Undefined_Node, the shared control points and options reset per test, and
// a fault set held in memory (no project database).

#include "core/VN_MultiThread.h"
#include "gridding/Faults.h"
#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Node (x, y, z) at (x, y, z) * spacing from the origin.
inline std::unique_ptr<TSolid> Make_Solid(int nx, int ny, int nz, double spacing = 1.0, double x0 = 0, double y0 = 0,
                                          double z0 = 0)
{
    auto s = std::make_unique<TSolid>();
    s->X_Min = x0;
    s->Y_Min = y0;
    s->Z_Min = z0;
    s->X_Spacing = s->Y_Spacing = s->Z_Spacing = spacing;
    s->X_Nodes = nx;
    s->Y_Nodes = ny;
    s->Z_Nodes = nz;
    s->X_Max = x0 + (nx - 1) * spacing;
    s->Y_Max = y0 + (ny - 1) * spacing;
    s->Z_Max = z0 + (nz - 1) * spacing;
    s->Initialize(Null_Voxel);
    s->Ghost.Resize(nx, ny, nz);
    s->Ghost.Fill(Undefined_Node);
    return s;
}

inline TIntCube Whole(const TSolid& s)
{
    return TIntCube{0, s.X_Nodes - 1, s.X_Nodes, 0, s.Y_Nodes - 1, s.Y_Nodes, 0, s.Z_Nodes - 1, s.Z_Nodes};
}

inline void Set_Control_Points(const std::vector<xyzg_type>& points)
{
    Control_Points.Initialize();
    for (const xyzg_type& p : points) Control_Points.Add(p);
}

// An estimator of the given class, made fresh for each run.
using TEstimator_Factory = std::function<std::unique_ptr<TModeler_Core>()>;
template <typename T>
TEstimator_Factory Estimator_Of()
{
    return [] { return std::make_unique<T>(); };
}

// Runs the estimator over the whole of a fresh 1 x 1 x 1 solid at (x, y, z).
inline float Estimate_One_Voxel(const TEstimator_Factory& make, const xyz_type& at, TNode_Status* state = nullptr)
{
    auto s = Make_Solid(1, 1, 1, 1.0, at.X, at.Y, at.Z);
    auto m = make();
    m->Solid = s.get();
    m->IntCube = Whole(*s);
    EXPECT_TRUE(m->Process_Model());
    if (state) *state = s->Ghost[0][0][0];
    return s->Model[0][0][0];
}

class Modeler_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModOps = TModOps{};
        Control_Points.Initialize();
        saved_faults = Faults;
        Faults = nullptr;
    }
    void TearDown() override
    {
        Faults = saved_faults;
        ModOps = TModOps{};
        Control_Points.Initialize();
        Configure_Thread_Pool(0);
    }
    // A fault set in memory holding the given triangles, made the program's faults.
    void Use_Fault_Triangles(const TFault_Triangle_List& triangles)
    {
        faults = std::make_unique<TFaults>(&connection);
        faults->TriList = triangles;
        Faults = faults.get();
    }
    // The vertical plane x = x0 over |y|, |z| <= 1000, as two triangles.
    static TFault_Triangle_List Plane_X(double x0)
    {
        return {{{x0, -1000, -1000}, {x0, 1000, -1000}, {x0, 1000, 1000}},
                {{x0, -1000, -1000}, {x0, 1000, 1000}, {x0, -1000, 1000}}};
    }

    TRecording_Logger log;
    TFDConnection connection;
    std::unique_ptr<TFaults> faults;
    TFaults* saved_faults = nullptr;
};
