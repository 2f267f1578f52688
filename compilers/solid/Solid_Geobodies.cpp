#include "compilers/solid/Solid_Geobodies.h"

#include "core/VN_MultiThread.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <atomic>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// A union-find over voxel indexes shared by the plane workers. A root is only ever linked
// under a smaller root, so every component ends with its first voxel as root whatever the
// order of the unions, and parents always point to smaller indexes (no cycles under races).
class TVoxel_Forest {
public:
    explicit TVoxel_Forest(std::vector<std::int32_t>& Parent) : p(Parent) {}

    std::int32_t Find(std::int32_t v) const
    {
        for (;;) {
            const std::int32_t up = Load(v);
            if (up == v) return v;
            const std::int32_t top = Load(up);
            // Path halving: any ancestor is a valid parent, so a racing write never harms.
            if (top != up) std::atomic_ref<std::int32_t>(p[static_cast<std::size_t>(v)]).store(top, std::memory_order_relaxed);
            v = top;
        }
    }
    void Unite(std::int32_t a, std::int32_t b) const
    {
        for (;;) {
            a = Find(a);
            b = Find(b);
            if (a == b) return;
            if (a < b) std::swap(a, b);
            std::int32_t expected = a;
            if (std::atomic_ref<std::int32_t>(p[static_cast<std::size_t>(a)])
                    .compare_exchange_strong(expected, b, std::memory_order_acq_rel, std::memory_order_relaxed))
                return;
        }
    }

private:
    std::int32_t Load(std::int32_t v) const
    {
        return std::atomic_ref<std::int32_t>(p[static_cast<std::size_t>(v)]).load(std::memory_order_relaxed);
    }
    std::vector<std::int32_t>& p;
};

std::string Fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

bool Label_Geobodies(const TSolid& Solid, double Min, double Max, std::vector<std::int32_t>& Component,
                     std::vector<std::int64_t>& Sizes)
{
    const int nx = Solid.X_Nodes, ny = Solid.Y_Nodes, nz = Solid.Z_Nodes;
    const std::size_t count = Solid.Model.Count();
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("The solid model has too many voxels for geobody labelling.");
    const std::size_t plane = static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
    const float* values = Solid.Model.Values();
    Component.assign(count, -1);
    Sizes.clear();
    std::vector<std::int32_t>& parent = Component;
    const TVoxel_Forest forest(parent);
    const auto in = [&](std::size_t v) {
        return std::atomic_ref<std::int32_t>(parent[v]).load(std::memory_order_relaxed) >= 0;
    };
    // Each voxel joins its in-range neighbours that come before it in storage order: four in
    // its own plane, nine in the plane before. Planes run in parallel; the forest takes races.
    const bool done = VN_MultiThread(0, nx - 1, [&](int x) {
        const std::size_t base = static_cast<std::size_t>(x) * plane;
        for (std::size_t i = 0; i < plane; ++i) {
            const double g = values[base + i];
            if (!TSolid::Is_Null(values[base + i]) && g >= Min && g <= Max)
                parent[base + i] = static_cast<std::int32_t>(base + i);
        }
    }, "Identifying contiguous geobodies ...") && VN_MultiThread(0, nx - 1, [&](int x) {
        const std::size_t base = static_cast<std::size_t>(x) * plane;
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) {
                const std::size_t v = base + static_cast<std::size_t>(y) * nz + z;
                if (!in(v)) continue;
                const auto join = [&](int dx, int dy, int dz) {
                    const int X = x + dx, Y = y + dy, Z = z + dz;
                    if (X < 0 || Y < 0 || Y >= ny || Z < 0 || Z >= nz) return;
                    const std::size_t u = (static_cast<std::size_t>(X) * ny + Y) * nz + Z;
                    if (in(u)) forest.Unite(static_cast<std::int32_t>(v), static_cast<std::int32_t>(u));
                };
                join(0, 0, -1);
                for (int dz = -1; dz <= 1; ++dz) join(0, -1, dz);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dz = -1; dz <= 1; ++dz) join(-1, dy, dz);
            }
    }, "Identifying contiguous geobodies ...");
    // Every voxel straight under its root (a root is an ancestor: a valid write under races).
    if (!done || !VN_MultiThread(0, nx - 1, [&](int x) {
            const std::size_t base = static_cast<std::size_t>(x) * plane;
            for (std::size_t v = base; v < base + plane; ++v)
                if (in(v))
                    std::atomic_ref<std::int32_t>(parent[v]).store(forest.Find(static_cast<std::int32_t>(v)),
                                                                   std::memory_order_relaxed);
        }, "Identifying contiguous geobodies ..."))
        return false;
    // Numbering in storage order: a voxel that is its own root opens the next component. A
    // numbered voxel holds -(index + 2); its root comes before it, so the root is numbered.
    for (std::size_t v = 0; v < count; ++v) {
        const std::int32_t up = parent[v];
        if (up < 0) continue;
        std::int32_t id;
        if (static_cast<std::size_t>(up) == v) {
            id = static_cast<std::int32_t>(Sizes.size());
            Sizes.push_back(0);
        } else {
            id = -(parent[static_cast<std::size_t>(up)] + 2);
        }
        ++Sizes[static_cast<std::size_t>(id)];
        parent[v] = -(id + 2);
    }
    return VN_MultiThread(0, nx - 1, [&](int x) {
        std::int32_t* p = parent.data() + static_cast<std::size_t>(x) * plane;
        for (std::size_t i = 0; i < plane; ++i) p[i] = p[i] <= -2 ? -(p[i] + 2) : -1;
    }, "Identifying contiguous geobodies ...");
}

TSolid_Geobody_Compiler::TSolid_Geobody_Compiler()
{
    const char* s = "SOLID_CONTINUITY";
    Input_File_Name = Read_Opt_Filename(s, "INPUT_SOLID", "");
    Output_File_Name = Read_Opt_Filename(s, "OUTPUT_SOLID", "");
    Cutoff_Min = Read_Opt_Float(s, "MIN", 0.0);
    Cutoff_Max = Read_Opt_Float(s, "MAX", 0.0);
    Remove_Small_Geobodies = Read_Opt_Bool(s, "REMOVE_SMALL_GEOBODIES", false);
    Volumetric_Units = Read_Opt_Bool(s, "VOLUME_UNITS", false);
    Volumetric_Threshold = Read_Opt_Float(s, "VOLUME_THRESHOLD", 0.0);
    Percentage_Threshold = Read_Opt_Float(s, "PERCENTAGE_THRESHOLD", 0.0);
    Show_Notifications = Read_Opt_Bool(s, "SHOW_NOTIFICATIONS", false);
    Point_Source_Filter = Read_Opt_Bool(s, "POINT_SOURCE_FILTER", false);
    Point_Source_X = Read_Opt_Float(s, "POINT_SOURCE_X", 0.0);
    Point_Source_Y = Read_Opt_Float(s, "POINT_SOURCE_Y", 0.0);
    Point_Source_Z = Read_Opt_Float(s, "POINT_SOURCE_Z", 0.0);
}

bool TSolid_Geobody_Compiler::Process()
{
    Current_Logger->Add("Identifying contiguous geobodies ... ");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_File_Name, "geobody input solid", nullptr, false)) return false;
    // The point source keeps its body whatever its size.
    const bool remove_small = Remove_Small_Geobodies && !Point_Source_Filter;
    std::size_t point_voxel = std::numeric_limits<std::size_t>::max();
    if (Point_Source_Filter && solid.Model.Count() > 0)
        point_voxel = (static_cast<std::size_t>(solid.X_Local(Point_Source_X)) * solid.Y_Nodes +
                       static_cast<std::size_t>(solid.Y_Local(Point_Source_Y))) *
                          solid.Z_Nodes +
                      static_cast<std::size_t>(solid.Z_Local(Point_Source_Z));
    if (Ledger) {
        Ledger->Define_Column(2, "Body", ctTEXT, Units_Undefined, 120, taLeftJustify);
        Ledger->Define_Column(3, "Volume", ctTEXT, Units_Undefined, 120, taLeftJustify);
        Ledger->Define_Column(4, "Percent", ctTEXT, Units_Undefined, 120, taLeftJustify);
    }
    if (!(solid.X_Spacing > 0 && solid.Y_Spacing > 0 && solid.Z_Spacing > 0)) {
        Current_Logger->Add("Error: Solid model spacing must be greater than zero.");
        return false;
    }
    std::vector<std::int32_t> component;
    std::vector<std::int64_t> sizes;
    if (!Label_Geobodies(solid, Cutoff_Min, Cutoff_Max, component, sizes)) return false;
    std::int64_t in_range = 0;
    for (std::int64_t n : sizes) in_range += n;
    if (in_range == 0) {
        Current_Logger->Add("Error: No geobodies defined with specified parameters.");
        return false;
    }
    const double voxel_volume = solid.X_Spacing * solid.Y_Spacing * solid.Z_Spacing;
    Current_Logger->Add("Total Volume Within Cutoff Range = " + Fixed(static_cast<double>(in_range) * voxel_volume, 0));

    const std::int32_t point_component =
        point_voxel < component.size() ? component[point_voxel] : -1;
    std::vector<std::int32_t> number(sizes.size(), 0);
    std::int32_t next = 1, point_body = -1;
    int row = Ledger ? Ledger->FixedRows() : 0;
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        const double percent = static_cast<double>(sizes[c]) / static_cast<double>(in_range) * 100;
        const double volume = static_cast<double>(sizes[c]) * voxel_volume;
        const bool small = Volumetric_Units ? volume <= Volumetric_Threshold : percent <= Percentage_Threshold;
        if (percent < 0.001 || (small && remove_small)) continue;
        const bool holds_point = static_cast<std::int32_t>(c) == point_component;
        if (holds_point) point_body = next;
        number[c] = next;
        Current_Logger->Add("Identifying geobody #" + std::to_string(next) + " ...");
        Current_Logger->Add("Geobody #" + std::to_string(next) + ": Volume = " + Fixed(volume, 0) + "(" +
                            Fixed(percent, 3) + "%)");
        if (Ledger) {
            Ledger->Add(2, row, static_cast<int>(next));
            Ledger->Add(3, row, volume, 0);
            Ledger->Add(4, row, percent, 3);
            if (holds_point) Ledger->Add(5, row, "Contains Point Source");
        }
        ++row;
        ++next;
    }
    if (next == 1) {
        Current_Logger->Add("Warning: No geobodies defined with specified parameters.");
        if (Show_Notifications) Current_Logger->Add("Warning: No geobodies defined with specified parameters.");
        return false;
    }
    if (Ledger) Ledger->Sort_Rows(3, true, 0);
    float* values = solid.Model.Values();
    const std::size_t plane = static_cast<std::size_t>(solid.Y_Nodes) * static_cast<std::size_t>(solid.Z_Nodes);
    if (!VN_MultiThread(0, solid.X_Nodes - 1, [&](int x) {
            const std::size_t base = static_cast<std::size_t>(x) * plane;
            for (std::size_t i = base; i < base + plane; ++i) {
                const std::int32_t c = component[i];
                const std::int32_t body = c < 0 ? 0 : number[static_cast<std::size_t>(c)];
                if (Point_Source_Filter)
                    values[i] = body > 0 && body == point_body ? 1.0f : Null_Voxel;
                else
                    values[i] = body > 0 ? static_cast<float>(body) : Null_Voxel;
            }
        }, "Writing geobodies ..."))
        return false;
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_File_Name, "geobody output solid", nullptr);
}
