/*
 * Triangulates scattered XYZ points and uses the triangles in two ways: for a map with colour
 * bands, network lines and contour lines, and for a new fault. Both paths choose a data source,
 * extract through Extract_Points, can add edge points and need at least four points before they
 * triangulate. The map path can also decluster, settles the contour intervals and then writes its
 * layers into the diagram the caller has set in Zb2D. The fault path adds its triangles to the
 * fault set it works on. Add_Delaunay_Rows registers a command for each.
 */
#include "compilers/grid/Delaunay_Map.h"

#include "compilers/common/Contour_Intervals.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Cancellation.h"
#include "database/VnDmF.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Delaunay.h"
#include "gridding/Faults.h"
#include "gridding/Tri_Gridding.h"
#include "modelling/ModPlot.h"
#include "modelling/Tricon.h"
#include "plot2d/Diagram.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <functional>

namespace {

void Say(const std::string& Line) { Current_Logger->Add(Line); }

enum class TPoint_Source { Datasheet, Text_File, Workbook };

// The section's text-file or workbook points, or the datasheet's MAP columns; text files that
// cannot be opened fail like a short read.
bool Extract_Points(TPoint_Source Source, const std::string& Section, TSuperGrid* Sheet, int Minimum,
                    TParticles& Points)
{
    // An Exception from a reader becomes a log line and the false result below, so callers handle
    // failures in one way. The text file's options come from Section, whereas the datasheet's
    // columns come from MAP whatever Section says.
    try {
        switch (Source) {
        case TPoint_Source::Workbook:
            return Load_XYZ_Source_To_Particles(Section, Minimum, Points, false);
        case TPoint_Source::Text_File:
            return Extract_ASCII_XYZ(Read_Opt_Int(Section, "ASCII_X_COLUMN", 0), Read_Opt_Int(Section, "ASCII_Y_COLUMN", 0),
                                     Read_Opt_Int(Section, "ASCII_Z_COLUMN", 0), -1, -1,
                                     Read_Source_File_Option(Section, "ASCII_FILE"),
                                     Read_Opt_Int(Section, "ASCII_DELIMITER", 0), Minimum, false, Points);
        case TPoint_Source::Datasheet:
            return Datasheet_XYZ_To_Particles(Sheet, Read_Opt_Int("MAP", "X_COLUMN", 0),
                                              Read_Opt_Int("MAP", "Y_COLUMN", 0), Read_Opt_Int("MAP", "Z_COLUMN", 0),
                                              -1, -1, Minimum, false, Points, "");
        }
    } catch (const Exception& e) {
        Say("Error: " + e.Message());
    }
    return false;
}

// One point per cell of the project lattice, the distance-weighted value of its points.
bool Decluster_On_Project(TParticles& Points, TSuperGrid* Sheet)
{
    // The cells take their origin and spacing from the project, so without one there is no lattice
    // to group the points on.
    if (!Project) {
        Say("Error: Declustering needs an open project.");
        return false;
    }
    const TDecluster_Grid cells{Project->X.Min, Project->X.Spacing, Project->Y.Min, Project->Y.Spacing};
    return Points.Decluster_XYZ(Distance_Weighted_Declustering, 10, false, Sheet, false, cells);
}

std::vector<triangle_item_type> Triangle_Items(const TTriangle_Type_List& Triangles)
{
    // Regroups the nine flat coordinates of a triangle into three corners, keeping the order of
    // triangles and corners, for the drawing calls that take this form.
    std::vector<triangle_item_type> items;
    items.reserve(Triangles.size());
    for (const triangle_type& t : Triangles)
        items.push_back({{t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2}, {t.x3, t.y3, t.z3}});
    return items;
}

}  // namespace

TDelaunay_Map_Compiler::TDelaunay_Map_Compiler(TSuperGrid* Datasheet) : SuperGrid(Datasheet)
{
    // Loaded here so that Process can test the drawing switches before it does other work; Process
    // loads the record again later.
    ModPlot.Load(807, nullptr, "", "TriCont:137");
    X_Column = Read_Opt_Int("MAP", "X_COLUMN", 0);
    Y_Column = Read_Opt_Int("MAP", "Y_COLUMN", 0);
    Z_Column = Read_Opt_Int("MAP", "Z_COLUMN", 0);
    Estimate_Edge_Points = Read_Opt_Bool("EZMAP", "INTERPOLATE_EDGE_POINTS", false);
    Include_Triangle_Network = Read_Opt_Bool("EZMAP", "INCLUDE_NETWORK", false);
    Network_Ltype = Read_Opt_LType("EZMAP", "NETWORK_STYLE");
}

bool TDelaunay_Map_Compiler::Process()
{
    // Checked before extraction, so a map with nothing to draw reads no data and writes no
    // options.
    if (!ModPlot.Include_Contours && !ModPlot.Include_Bands && !Include_Triangle_Network) {
        Say("Warning: Nothing was drawn: contour lines, colour bands and the triangle network are all switched off.");
        return false;
    }
    // The constructor does not set Zb2D; the caller has to assign it before Process.
    if (!Zb2D) return false;
    Say("Extracting data for Delaunay triangulation ...");
    TParticles points;
    // Codes 1 and 2 choose the text file and the workbook, and other codes fall back to the
    // datasheet. TXyzToFault::Process falls back to the text file instead, so a code of 3 means
    // different sources in the two.
    const int source = Read_Opt_Int("TRICON", "DATA_SOURCE", 0);
    bool extracted = false;
    if (source == 1) {
        extracted = Extract_Points(TPoint_Source::Text_File, "TRICON", SuperGrid, 1, points);
    } else if (source == 2) {
        extracted = Extract_Points(TPoint_Source::Workbook, "TRICON", SuperGrid, 1, points);
    } else {
        // A column of -1 stands for unmapped. The check belongs to this branch because the text
        // file has column options of its own.
        if (Z_Column == -1) {
            Say("Warning: No Z column is mapped for Delaunay triangulation.");
            return false;
        }
        // A minimum of one is enough here, because the count that matters is checked after edge
        // points and declustering.
        extracted = Extract_Points(TPoint_Source::Datasheet, "TRICON", SuperGrid, 1, points);
    }
    if (!extracted) return false;

    // The range is taken before edge points and declustering change the set, so intervals and
    // colours follow the extracted values. With values from 2 to 40, an edge point estimated at 45
    // would not widen the range.
    const double v_min = points.Z3.Min, v_max = points.Z3.Max;
    Write_Opt_Double(nullptr, "TRICON", "VMIN", v_min);
    Write_Opt_Double(nullptr, "TRICON", "VMAX", v_max);
    if (Global_Abort_Requested()) return false;
    // Edge points come before declustering, so they are merged into cells like the others.
    if (Estimate_Edge_Points) Add_Edge_Points(points);
    if (Read_Opt_Bool("DECLUSTER_XYZ", "ACTIVE", false) && !Decluster_On_Project(points, SuperGrid)) return false;
    // Counted after both steps because they change the population: six points declustered into
    // three cells stop here.
    if (points.Population < 4) {
        Say("Warning: At least four points are required for Delaunay triangulation.");
        return false;
    }
    if (!Set_Contour_Intervals(v_min, v_max)) return false;
    // The record was read before the intervals were set; read it again so that the bands and
    // the contour levels follow the intervals just set (or confirmed).
    ModPlot.Load(807, nullptr, "", "TriCont:137");
    const TModPlot_Rec& mp = ModPlot;

    // Smoothing switched off gives 0 whatever number is stored; switched on, a stored 9 is cut to
    // 5 and a negative number is raised to 0.
    const int passes = mp.Smooth ? std::clamp(mp.Smoothing_Passes, 0, 5) : 0;
    const TTriangle_Type_List triangles = Triangulate_Subdivided(points, passes);

    if (mp.Include_Bands) {
        Say("Plotting color-filled intervals ...");
        // Save_ColorCon gets no triangles as an argument, so they are put into the diagram's
        // TriangleList first; clearing it keeps out triangles from earlier use.
        Zb2D->TriangleList.Clear();
        for (const triangle_item_type& t : Triangle_Items(triangles)) Zb2D->TriangleList.Add(t);
        TZbObjectFactory::Save_ColorCon(Zb2D, Zb2D->LayerNumber(Layer_Name + ".Color Filled Contours"), v_min, v_max,
                                        {.Palette = mp.To_Palette(),
                                         .Contour_Interval = mp.Band_Interval,
                                         .Filter_Low_Values = mp.Omit_Low_Bands,
                                         .Low_Value_Cutoff = mp.Low_Band_Cutoff,
                                         .Filter_High_Values = mp.Omit_High_Bands,
                                         .High_Value_Cutoff = mp.High_Band_Cutoff,
                                         .Opacity = mp.Band_Opacity});
        Say("Triangles have been processed.");
    }
    // The network is drawn from the same triangles as the bands and contours, so the effect of the
    // smoothing passes shows in it too.
    if (Include_Triangle_Network)
        TZbObjectFactory::Save_Triangle_Network(Zb2D, Zb2D->LayerNumber(Layer_Name + ".Triangle Network"),
                                                Network_Ltype, triangles);
    if (mp.Include_Contours) {
        Say("Contouring triangles ...");
        // Converted again rather than taken from the diagram's TriangleList, which is not filled
        // here when the bands are switched off.
        std::vector<triangle_item_type> items = Triangle_Items(triangles);
        Contour_Triangle_Network(Zb2D->LayerNumber(Layer_Name + ".Contours"), items, *Zb2D);
    }
    Say("Map has been created.");
    return true;
}

// Builds one new fault from the triangles of the extracted points. The fault is started after the
// checks, so a failed extraction, an abort or too few points return false with the fault set
// unchanged.
bool TXyzToFault::Process(TSuperGrid* Datasheet)
{
    TParticles points;
    const int source = Read_Opt_Int("GRIDMAP", "DATA_SOURCE", 0);
    bool extracted = false;
    if (source == 2) {
        extracted = Extract_Points(TPoint_Source::Workbook, "GRIDMAP", Datasheet, 3, points);
    } else if (source == 0) {
        if (Read_Opt_Int("MAP", "Z_COLUMN", 0) == -1) {
            Say("Warning: No Z column is mapped for fault creation.");
            return false;
        }
        extracted = Extract_Points(TPoint_Source::Datasheet, "GRIDMAP", Datasheet, 3, points);
    } else {
        if (Read_Opt_Int("GRIDMAP", "ASCII_Z_COLUMN", 0) == -1) {
            Say("Warning: No ASCII Z column is mapped for fault creation.");
            return false;
        }
        extracted = Extract_Points(TPoint_Source::Text_File, "GRIDMAP", Datasheet, 3, points);
    }
    if (!extracted) return false;
    if (Global_Abort_Requested()) {
        Current_Logger->Hides();
        return false;
    }
    if (Read_Opt_Bool("EZMAP", "INTERPOLATE_EDGE_POINTS", false)) Add_Edge_Points(points);
    // Extraction asked for three points but triangulation needs four; edge points, when switched
    // on, can make up the difference.
    if (points.Population < 4) {
        Say("Warning: At least four points are required to create a fault from XYZ data.");
        return false;
    }
    // No smoothing passes are asked for, unlike the map, where the options can set up to five.
    const TTriangle_Type_List triangles = Triangulate_Subdivided(points, 0);
    const int id = faults_.Start_New_Fault();
    // An id of zero or less means that no fault was started, so there is nothing to add triangles
    // to.
    if (id <= 0) {
        Current_Logger->Hides();
        return false;
    }
    Say("Creating fault from triangles ...");
    // All triangles go under the one id, which makes them a single fault.
    for (const triangle_type& t : triangles)
        faults_.Add_Triangle(id, {t.x1, t.y1, t.z1}, {t.x2, t.y2, t.z2}, {t.x3, t.y3, t.z3});
    return true;
}

void Add_Delaunay_Rows(TCommand_Registry& Registry)
{
    TCommand_Row map;
    map.Commands = {807};
    map.Outputs = {5};
    map.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        bool ok = false;
        // Two results are kept apart: whether the guarded step ran through, and what Process
        // answered. The command succeeds when both are true.
        if (!Run_Guarded_Step([&] {
                TDelaunay_Map_Compiler compiler(Context.Grid);
                // The run keeps ownership of the diagram; the compiler borrows the pointer for
                // this step.
                compiler.Zb2D = Run.Zb2D.get();
                ok = compiler.Process();
            }))
            return false;
        return ok;
    };
    Registry.Register(std::move(map));

    TCommand_Row fault;
    fault.Commands = {849};
    // The fault step's own answer does not decide the run; the display of what it added does.
    fault.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // Holds the highest fault id from before the step, read in the same With_Faults call ahead
        // of Process. It lets the display tell new faults from old ones: if it was 4, a fault
        // numbered 5 is new.
        int before = 0;
        if (!Run_Guarded_Step([&] {
                With_Faults([&](TFaults& f) {
                    before = f.CurrentMaxFaultId();
                    return TXyzToFault(f).Process(Context.Grid);
                });
            }))
            return false;
        return Run.Show_New_Faults(before);
    };
    Registry.Register(std::move(fault));
}
