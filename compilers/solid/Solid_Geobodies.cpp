/*
 * Groups the in-range voxels of a solid into connected bodies and writes a solid of body numbers.
 * Label_Geobodies does the grouping in parallel passes over X planes, with one array serving first
 * as the parent links of TVoxel_Forest and at the end as the component indexes.
 * TSolid_Geobody_Compiler::Process loads the solid, has it labelled, drops the bodies that are too
 * small, numbers the rest, reports them to the log and the optional ledger, and saves the result.
 * The passes must run in their order, since each one reads what the one before it left in the
 * shared array.
 */
#include "compilers/solid/Solid_Geobodies.h"

#include "core/VN_MultiThread.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <atomic>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// A union-find over voxel indexes shared by the plane workers. A root is only ever linked
// under a smaller root, so every component ends with its first voxel as root whatever the
// order of the unions, and parents always point to smaller indexes (no cycles under races).
class TVoxel_Forest {
public:
    explicit TVoxel_Forest(std::vector<std::int32_t>& Parent) : p(Parent) {}

    // Climbs to the voxel that is its own parent. With parents 9 to 5, 5 to 2 and 2 to itself,
    // Find(9) reads 5, then 2, stores 2 as the parent of 9 and returns 2. The voxel must be in
    // range: an entry of -1 would be used as an index.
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
    // Links the larger root under the smaller: Unite(4, 7) on two roots sets the parent of 7 to 4.
    // The exchange succeeds only while a is still its own parent. If another worker has linked it
    // in the meantime, the loop looks up both roots again, so no link is overwritten.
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
    // A relaxed read is enough: an outdated parent is still an ancestor, and the climb goes on
    // from there.
    std::int32_t Load(std::int32_t v) const
    {
        return std::atomic_ref<std::int32_t>(p[static_cast<std::size_t>(v)]).load(std::memory_order_relaxed);
    }
    // Refers to the caller's array, which must keep its size and place while the forest is in use.
    std::vector<std::int32_t>& p;
};

// Formats with a fixed number of decimals; text longer than 63 characters is cut by the buffer.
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
    // Voxel indexes are stored in 32-bit signed entries whose negative values serve as marks, so a
    // larger count could not be addressed.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw Exception("The solid model has too many voxels for geobody labelling.");
    // Voxels of one X plane lie together: voxel (x, y, z) is at (x * ny + y) * nz + z.
    const std::size_t plane = static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
    const float* values = Solid.Model.Values();
    Component.resize(count);
    Sizes.clear();
    // The result array doubles as the parent array, which saves a second array of the model's
    // size; the last pass turns links into indexes.
    std::vector<std::int32_t>& parent = Component;
    const TVoxel_Forest forest(parent);
    // Every byte is written by the first pass.
    const std::unique_ptr<std::uint8_t[]> mask(new std::uint8_t[count]);
    const auto in = [&](std::size_t v) { return mask[v] != 0; };
    // Runs along Z first: every in-range voxel under the first voxel of its run, out-of-range
    // voxels -1. Then runs meet the runs of the four rows before them (one in the same plane,
    // three in the plane before) where they touch, once per run touched: a run is one set
    // already, whichever worker links it. Planes run in parallel; the forest takes races.
    const bool done = VN_MultiThread(0, nx - 1, [&](int x) {
        const std::size_t base = static_cast<std::size_t>(x) * plane;
        for (std::size_t row = base; row < base + plane; row += static_cast<std::size_t>(nz)) {
            std::int32_t head = -1;
            // For a row starting at voxel 0 whose five values are in, in, out, in, in, the parents
            // become 0, 0, -1, 3, 3.
            for (std::size_t v = row; v < row + static_cast<std::size_t>(nz); ++v) {
                const float g = values[v];
                // The limits are inclusive. A NaN fails both comparisons and so counts as out of
                // range.
                const bool inside = !TSolid::Is_Null(g) && double(g) >= Min && double(g) <= Max;
                mask[v] = inside;
                if (!inside) head = -1;
                else if (head < 0) head = static_cast<std::int32_t>(v);
                parent[v] = inside ? head : -1;
            }
        }
    }, "Identifying contiguous geobodies ...") && VN_MultiThread(0, nx - 1, [&](int x) {
        for (int y = 0; y < ny; ++y) {
            const std::size_t row = (static_cast<std::size_t>(x) * ny + y) * nz;
            // Looking back at these rows is enough for all neighbours: a contact with a later row
            // is found when that row's turn comes. The linking pass needs the mask and parents of
            // the plane before, which is why it starts after the first pass has finished for all
            // planes.
            std::size_t before[4];
            int rows = 0;
            if (y > 0) before[rows++] = row - static_cast<std::size_t>(nz);
            if (x > 0)
                for (int dy = -1; dy <= 1; ++dy)
                    if (y + dy >= 0 && y + dy < ny) before[rows++] = row - plane + static_cast<std::ptrdiff_t>(dy) * nz;
            for (int z0 = 0; z0 < nz;) {
                if (!in(row + z0)) {
                    ++z0;
                    continue;
                }
                int z1 = z0;
                while (z1 < nz && in(row + z1)) ++z1;
                const auto head = static_cast<std::int32_t>(row + z0);
                // The window reaches one voxel past both ends of the run, so that edge and corner
                // contacts count. A run at z 2 to 4 has z0 = 2 and z1 = 5 and looks at z 1 to 5,
                // clipped to the row.
                const int lo = std::max(z0 - 1, 0), hi = std::min(z1, nz - 1);
                for (int r = 0; r < rows; ++r) {
                    const std::size_t b = before[r];
                    // A link is made at the first voxel of each run seen in the window. If the
                    // neighbour row is in range at 1, 2 and 5 of the window 1 to 5, Unite is
                    // called for 1 and 5, not for 2.
                    for (int z = lo; z <= hi; ++z)
                        if (in(b + z) && (z == lo || !in(b + z - 1))) forest.Unite(head, static_cast<std::int32_t>(b + z));
                }
                z0 = z1;
            }
        }
    }, "Identifying contiguous geobodies ...");
    // After an abort Component holds unfinished links, so the caller must not use it.
    if (!done) return false;
    // Numbering: a root (the first voxel of its component) takes the next index in storage
    // order, counted per plane and offset by the planes before; it then holds -(index + 2).
    const auto at = [&](std::size_t v) { return std::atomic_ref<std::int32_t>(parent[v]); };
    // The extra entry holds the total after the running sum. Planes with 2, 0 and 3 roots give 0,
    // 2, 2, 5: plane 2 numbers its roots from 2, and there are 5 components.
    std::vector<std::int64_t> first(static_cast<std::size_t>(nx) + 1, 0);
    if (!VN_MultiThread(0, nx - 1, [&](int x) {
            const std::size_t base = static_cast<std::size_t>(x) * plane;
            std::int64_t roots = 0;
            // Nothing writes to the array during this pass, so plain reads will do.
            for (std::size_t v = base; v < base + plane; ++v) roots += parent[v] == static_cast<std::int32_t>(v);
            first[static_cast<std::size_t>(x) + 1] = roots;
        }, "Numbering geobodies ..."))
        return false;
    for (int x = 0; x < nx; ++x) first[static_cast<std::size_t>(x) + 1] += first[static_cast<std::size_t>(x)];
    Sizes.assign(static_cast<std::size_t>(first.back()), 0);
    if (!VN_MultiThread(0, nx - 1, [&](int x) {
            const std::size_t base = static_cast<std::size_t>(x) * plane;
            auto id = static_cast<std::int32_t>(first[static_cast<std::size_t>(x)]);
            // The shift by 2 keeps the first component, stored as -2, apart from the -1 of an
            // out-of-range voxel. Negative entries also mark where a climb ends in the next pass.
            for (std::size_t v = base; v < base + plane; ++v)
                if (at(v).load(std::memory_order_relaxed) == static_cast<std::int32_t>(v))
                    at(v).store(-(id++ + 2), std::memory_order_relaxed);
        }, "Numbering geobodies ..."))
        return false;
    // Every other voxel climbs to a numbered voxel and takes its number; a voxel numbered by
    // another worker on the way carries the same number, so any stop is right.
    if (!VN_MultiThread(0, nx - 1, [&](int x) {
            const std::size_t base = static_cast<std::size_t>(x) * plane;
            std::int32_t run_id = -1;
            std::int64_t run = 0;
            // Adds a whole stretch of equal numbers to the shared size at once, which keeps atomic
            // additions few. The starting run_id of -1 is not used as an index, because run is
            // still 0 then.
            const auto count_run = [&] {
                if (run > 0)
                    std::atomic_ref<std::int64_t>(Sizes[static_cast<std::size_t>(run_id)])
                        .fetch_add(run, std::memory_order_relaxed);
                run = 0;
            };
            for (std::size_t v = base; v < base + plane; ++v) {
                std::int32_t up = at(v).load(std::memory_order_relaxed);
                // Out-of-range voxels neither climb nor count towards a size.
                if (up == -1) continue;
                while (up >= 0) up = at(static_cast<std::size_t>(up)).load(std::memory_order_relaxed);
                at(v).store(up, std::memory_order_relaxed);
                const std::int32_t id = -(up + 2);
                if (id != run_id) {
                    count_run();
                    run_id = id;
                }
                ++run;
            }
            // The last stretch of the plane has no change of number after it, so it has to be
            // added here.
            count_run();
        }, "Numbering geobodies ..."))
        return false;
    // Decodes the marks into the caller's form: -2 becomes 0, -5 becomes 3, and -1 stays -1.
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

// Works in place on the loaded solid: labels it, picks the bodies to keep, then overwrites the
// values with body numbers. It returns false on a failed load, a spacing that is not positive, an
// abort, no body left, or a failed save.
bool TSolid_Geobody_Compiler::Process()
{
    Current_Logger->Add("Identifying contiguous geobodies ... ");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_File_Name, "geobody input solid", nullptr, false)) return false;
    // The point source keeps its body whatever its size.
    const bool remove_small = Remove_Small_Geobodies && !Point_Source_Filter;
    // The largest index stands for no point; it fails the size test further down and gives
    // component -1.
    std::size_t point_voxel = std::numeric_limits<std::size_t>::max();
    // The same storage order as in the labelling. Local position (1, 2, 3) with 4 Y nodes and 5 Z
    // nodes is voxel (1 * 4 + 2) * 5 + 3 = 33.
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
    // Written as a negated test so that a NaN spacing is refused as well.
    if (!(solid.X_Spacing > 0 && solid.Y_Spacing > 0 && solid.Z_Spacing > 0)) {
        Current_Logger->Add("Error: Solid model spacing must be greater than zero.");
        return false;
    }
    std::vector<std::int32_t> component;
    std::vector<std::int64_t> sizes;
    if (!Label_Geobodies(solid, Cutoff_Min, Cutoff_Max, component, sizes)) return false;
    std::int64_t in_range = 0;
    for (std::int64_t n : sizes) in_range += n;
    // Stopping here also keeps the percentages below from dividing by zero.
    if (in_range == 0) {
        Current_Logger->Add("Error: No geobodies defined with specified parameters.");
        return false;
    }
    const double voxel_volume = solid.X_Spacing * solid.Y_Spacing * solid.Z_Spacing;
    Current_Logger->Add("Total Volume Within Cutoff Range = " + Fixed(static_cast<double>(in_range) * voxel_volume, 0));

    const std::int32_t point_component =
        point_voxel < component.size() ? component[point_voxel] : -1;
    // Maps a component to its body number; 0 means dropped. Body numbers start at 1 and leave no
    // gaps for dropped components.
    std::vector<std::int32_t> number(sizes.size(), 0);
    std::int32_t next = 1, point_body = -1;
    int row = Ledger ? Ledger->FixedRows() : 0;
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        const double percent = static_cast<double>(sizes[c]) / static_cast<double>(in_range) * 100;
        const double volume = static_cast<double>(sizes[c]) * voxel_volume;
        // A body exactly at the threshold counts as small: 10 voxels of 200 in range are 5
        // percent, which a threshold of 5 removes.
        const bool small = Volumetric_Units ? volume <= Volumetric_Threshold : percent <= Percentage_Threshold;
        // The 0.001 percent floor applies even when small bodies are kept. Among 1,000,000 voxels
        // in range, a body of 9 is 0.0009 percent and is dropped, while one of 20 passes.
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
        // The ledger row advances only with a kept body, so dropped ones leave no empty rows.
        ++row;
        ++next;
    }
    // The counter still at 1 means that no component was kept.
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
                // If the point lies in no kept body, point_body is still -1 and every voxel
                // becomes null.
                if (Point_Source_Filter)
                    values[i] = body > 0 && body == point_body ? 1.0f : Null_Voxel;
                else
                    values[i] = body > 0 ? static_cast<float>(body) : Null_Voxel;
            }
        }, "Writing geobodies ..."))
        return false;
    // The metadata that came with the input is not carried over to the body numbers.
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_File_Name, "geobody output solid", nullptr);
}
