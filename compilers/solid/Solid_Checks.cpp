/*
 * Compares solid models with measured points, sorts their voxels into classes and cuts lithology
 * surfaces. The compilers take their choices from the settings, and their work starts with
 * ProcessMe or Process, which logs a failure or leaves that to the routine it called, and returns
 * false. The point checks follow one path: load the solid, gather points from a sheet or from
 * borehole data, look up the voxel of each point, then chart the pairs or write them into cells.
 * The evaluation chart and the K-gram share Voxel_At and so drop the same points, while the
 * residuals do their own lookup. The k-means step reads up to three solids and writes its classes
 * over the first one in memory, and the lithology step turns a type name into a G value before the
 * surface is extracted.
 */
#include "compilers/solid/Solid_Checks.h"

#include "commands/Command_Data_Source.h"
#include "compilers/common/ResGram.h"
#include "compilers/common/Scattergram.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TypeDefs.h"
#include "core/VN_MultiThread.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Engine2.h"
#include "modelling/KMeans.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {


void Say(const std::string& Line) { Current_Logger->Add(Line); }

// The voxel nearest to the point, unclamped; false outside the model or on a null voxel.
bool Voxel_At(const TSolid& Solid, double X, double Y, double Z, double& Value)
{
    const int i = Solid.X_Loc(X), j = Solid.Y_Loc(Y), k = Solid.Z_Loc(Z);
    // Inside has to run before Node, because the indexes are not clamped and may lie beyond the
    // model on either side.
    if (!Solid.Inside(i, j, k)) return false;
    Value = Solid.Node(i, j, k);
    // Value is already overwritten when a null voxel makes the result false, so a caller may use
    // it only after true.
    return !(Value < No_Data_Limit);
}

std::string Fixed(double Value, int Decimals) { return Float_To_Fixed_Text(Value, Decimals, User_Format); }

}  // namespace

// ---- SOLIDEVAL

TSolid_Eval_Compiler::TSolid_Eval_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : TDataGator(user_op_type, user_datagrid, user_start_new_datasheet)
{
    const std::string s = "SOLIDEVAL";
    Solid_Name = Read_Opt_Filename(s, "SOLID_NAME", "");
    Data_Source = Read_Opt_Int(s, "DATA_SOURCE", 0);
    X_Column = Read_Opt_Int(s, "X_COLUMN", 0);
    Y_Column = Read_Opt_Int(s, "Y_COLUMN", 0);
    Z_Column = Read_Opt_Int(s, "Z_COLUMN", 0);
    G_Column = Read_Opt_Int(s, "G_COLUMN", 0);
    // Only the chosen source's track is looked up: the others need no database.
    if (dmf) {
        // Without an open database, or with another source chosen, a track id keeps its initial 0.
        if (Data_Source == 1) I_Track = dmf->GetTrackId(Read_Opt_String(s, "I_TRACK", ""), dttIData);
        if (Data_Source == 2) P_Track = dmf->GetTrackId(Read_Opt_String(s, "P_TRACK", ""), dttPData);
        if (Data_Source == 3) T_Track = dmf->GetTrackId(Read_Opt_String(s, "T_TRACK", ""), dttTData);
    }
}

TSolid_Eval_Compiler::~TSolid_Eval_Compiler() = default;

// Gathers the points from one of four sources, pairs each with its voxel and hands the pairs to
// the residual chart. Samples is cleared first, so a run that fails before charting leaves 0
// there.
bool TSolid_Eval_Compiler::ProcessMe()
{
    Samples = 0;
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Solid_Name, "solid-evaluation input solid", nullptr, false)) return false;
    std::unique_ptr<TSuperGrid> loaded;
    TSuperGrid* sheet = GatorGrid;
    int source = Data_Source;
    const int file_source = Read_Opt_Int("SOLIDEVAL", "FILE_SOURCE", 0);
    // An external file takes the place of both the datasheet and DATA_SOURCE. With DATA_SOURCE 2
    // and FILE_SOURCE 1, source drops from 2 to 0, so the loaded sheet is read and the P track is
    // ignored.
    if (file_source == 1 || file_source == 2) {
        if (!Load_XYZ_Source("SOLIDEVAL", true, loaded, X_Column, Y_Column, Z_Column, G_Column, false, "FILE_SOURCE") ||
            !loaded)
            return false;
        sheet = loaded.get();
        source = 0;
    }
    TParticles points;
    bool collected = false;
    // Each branch fills the same particle set, so the steps after the switch need not know where
    // the points came from. A new source needs its own case here and, if it uses a track, a lookup
    // in the constructor.
    switch (source) {
    case 0:
        collected = Datasheet_XYZG_To_Particles(sheet, X_Column, Y_Column, Z_Column, G_Column, TXYZG_Rules{}, 1, false,
                                                points, "Solid Evaluation");
        break;
    case 1:
        collected = Borehole_IData_To_Particles(IData_Particles, ibhEnabled, "", I_Track, extract_all_g_data,
                                                TG_Filter{}, false, nullptr, false, 0, 0, 0, 0, 0, points);
        break;
    case 2:
        collected = Borehole_PData_To_Particles(ibhEnabled, "", P_Track, extract_all_g_data, TG_Filter{}, false,
                                                nullptr, false, 0, 0, 0, 0, 0, points);
        break;
    case 3:
        collected = Borehole_IData_To_Particles(TData_Particles, ibhEnabled, "", T_Track, extract_all_g_data,
                                                TG_Filter{}, false, nullptr, false, 0, 0, 0, 0, 0, points);
        break;
    default:
        Say("Error: Solid evaluation data source " + std::to_string(source) + " is unknown.");
        return false;
    }
    if (!collected) return false;
    std::vector<TResGram::TSample> samples;
    // The last field of a sample is measured minus modelled: g 12.5 over a voxel of 10 gives 2.5,
    // so a positive residual means that the model lies too low at that point.
    for (int i = 0; i < points.Population; ++i) {
        const double x = points.X3.Dat[i], y = points.Y3.Dat[i], z = points.Z3.Dat[i], g = points.G.Dat[i];
        double p = 0;
        if (!Voxel_At(solid, x, y, z, p)) continue;
        samples.push_back({x, y, z, g, p, g - p});
    }
    // The samples hold plain numbers, so the loaded sheet can be freed before the chart is built.
    // From here on sheet may point to freed memory and must not be used; the chart gets GatorGrid
    // instead.
    loaded.reset();
    // The chart cannot be drawn from nothing.
    if (samples.empty()) {
        Say("Error: No point of the data set lies on a defined voxel of solid \"" + Solid_Name + "\".");
        return false;
    }
    // Set before the chart is drawn, so the count stays even when drawing fails and false is
    // returned.
    Samples = static_cast<int>(samples.size());
    TResGram gram(op_type, GatorGrid, false);
    return gram.Process(Extract_File_Base(Extract_File_Name(Solid_Name)), samples, Zb2D);
}

// ---- SOLID_KGRAM

TSolid_Kgram_Compiler::TSolid_Kgram_Compiler(TSuperGrid* A_SuperGrid) : SuperGrid(A_SuperGrid)
{
    const std::string s = "SOLID_KGRAM";
    x_column = Read_Opt_Int(s, "X_COLUMN", 0);
    y_column = Read_Opt_Int(s, "Y_COLUMN", 0);
    z_column = Read_Opt_Int(s, "Z_COLUMN", 0);
    g_column = Read_Opt_Int(s, "G_COLUMN", 0);
    solid_name = Read_Opt_Filename(s, "INPUT_SOLID", "");
}

// Replaces the columns that the constructor read from the settings, so it has to be called after
// construction and before Process.
void TSolid_Kgram_Compiler::Set_Input_Columns(int X, int Y, int Z, int G)
{
    x_column = X;
    y_column = Y;
    z_column = Z;
    g_column = G;
}

// Walks the sheet once, collecting the pairs for the plot and the sums for the correlation
// together, so that both rest on exactly the same rows.
bool TSolid_Kgram_Compiler::Process()
{
    Pairs = 0;
    Correlation = 0;
    if (!SuperGrid) return false;
    TSolid solid;
    if (!Load_Solid_Logged(&solid, solid_name, "solid K-gram input solid", nullptr, false)) return false;
    TParticles pairs;
    pairs.Initialize(XYZ_Particles);
    // Running sums over the accepted pairs: count, measured g, modelled v, their squares and their
    // product. They give the coefficient without a second pass over the pairs.
    double n = 0, sg = 0, sv = 0, sg2 = 0, sv2 = 0, sgv = 0;
    for (int r = SuperGrid->FixedRows(); r < SuperGrid->RowCount(); ++r) {
        if (!SuperGrid->RowEnabled(r)) continue;
        double x = 0, y = 0, z = 0, g = 0, v = 0;
        // A row counts only when all four cells read as numbers; one blank or text cell drops the
        // row without a message.
        if (!Try_Text_To_Float(SuperGrid->Cells(x_column, r), x) || !Try_Text_To_Float(SuperGrid->Cells(y_column, r), y) ||
            !Try_Text_To_Float(SuperGrid->Cells(z_column, r), z) || !Try_Text_To_Float(SuperGrid->Cells(g_column, r), g))
            continue;
        if (!Voxel_At(solid, x, y, z, v)) continue;
        n += 1;
        sg += g;
        sv += v;
        sg2 += g * g;
        sv2 += v * v;
        sgv += g * v;
        // The measured value becomes the X of the pair and the voxel value its Y, with the sheet
        // row as the id. Swapping them would leave the coefficient alone but turn the plot around.
        pairs.Add_XYZ(r, g, v, 0);
    }
    const std::string quoted = "\"" + solid_name + "\"";
    if (n < 1) {
        Say("Error: No valid solid K-gram comparison points were found for solid " + quoted + ".");
        return false;
    }
    // Pearson's coefficient from the sums. For the pairs (1,2), (2,4), (3,6): cov = 28 - 6*12/3 =
    // 4, the spreads are 14 - 12 = 2 and 56 - 48 = 8, den = sqrt(16) = 4, and the coefficient is
    // 1.
    const double cov = sgv - sg * sv / n;
    // Rounding can push the spread of nearly equal values slightly below zero; the clamp keeps a
    // negative number out of the square root.
    const double den = std::sqrt(std::max(0.0, (sg2 - sg * sg / n) * (sv2 - sv * sv / n)));
    // A single pair, or a column of equal values, has no spread and ends here, before the
    // division.
    if (!(den > 1e-7)) {
        Say("Error: Unable to compute solid K-gram correlation coefficient for solid " + quoted +
            " because the comparison values have no variance.");
        return false;
    }
    Correlation = cov / den;
    Pairs = pairs.Population;

    // When the caller gives no diagram, a private one is made. It is owned at function level
    // because the scattergram still draws into it in Finalize.
    std::unique_ptr<Zb2D_Object> own;
    Zb2D_Object* diagram = Zb2D;
    if (!diagram) {
        own = std::make_unique<Zb2D_Object>(zbChart, true, "");
        diagram = own.get();
    }
    TScattergram_Compiler scattergram(0, nullptr, false);
    Prepare_Kgram_Scattergram(scattergram, diagram, Correlation, pairs);
    // These settings follow the shared preparation so that they are the ones in force when
    // Finalize runs.
    scattergram.Date_Mode = false;
    scattergram.scat_x_column = 2;
    scattergram.scat_y_column = 3;
    scattergram.Y_Decimals_Automatic = true;
    scattergram.scat_plot_regression = Read_Opt_Bool("SCATTERGRAM", "PLOT_REGRESSION", false);
    return scattergram.Finalize();
}

// ---- SOLID_RESIDUALS

TSolid_Residuals_Compiler::TSolid_Residuals_Compiler(TSuperGrid* A_SuperGrid) : SuperGrid(A_SuperGrid) {}

// Works in two modes, chosen by whether Ledger is set. Both use the same points and the same
// arithmetic, and differ in the sheet that is read, the row and column each result goes to, and
// the final write back to the source.
bool TSolid_Residuals_Compiler::Process()
{
    const std::string s = "SOLID_RESIDUALS";
    int x = Read_Opt_Int(s, "X_COLUMN", 0), y = Read_Opt_Int(s, "Y_COLUMN", 0), z = Read_Opt_Int(s, "Z_COLUMN", 0);
    int g = Read_Opt_Int(s, "G_OBSERVED_COLUMN", 0);
    const int predicted_column = Read_Opt_Int(s, "G_PREDICTED_COLUMN", 0);
    const int residual_column = Read_Opt_Int(s, "RESIDUALS_COLUMN", 0);
    const std::string solid_name = Read_Opt_Filename(s, "INPUT_SOLID", "");
    std::unique_ptr<TSuperGrid> loaded;
    TSuperGrid* source = SuperGrid;
    if (Ledger) {
        if (!Load_XYZ_Source(s, true, loaded, x, y, z, g, false, "DATA_SOURCE") || !loaded) return false;
        source = loaded.get();
    } else {
        if (!SuperGrid) return false;
        // Column 0 holds the row numbers and column 1 the Use cells; results never go there.
        constexpr int first = 2;
        // Equal columns are refused because the residual would overwrite the prediction in the
        // same cell: 5 and 5 fails, 5 and 6 passes. The check comes before any loading, so a wrong
        // setting costs no work.
        if (predicted_column < first || residual_column < first || predicted_column == residual_column) {
            Say("Error: Solid residuals need two different predicted-value and residual columns from column " +
                std::to_string(first) + " on (given " + std::to_string(predicted_column) + " and " +
                std::to_string(residual_column) + ").");
            return false;
        }
    }
    TParticles points;
    if (!Datasheet_XYZG_To_Particles(source, x, y, z, g, TXYZG_Rules{}, 1, false, points, "Solid Residuals") ||
        points.Population < 1)
        return false;
    TSolid solid;
    if (!Load_Solid_Logged(&solid, solid_name, "solid-residual input solid", nullptr, false)) return false;
    std::string message;
    // The lookup below falls back to the border voxel for outside points, which needs at least one
    // node along each axis.
    if (!Check_Solid_Min_Nodes(&solid, "Solid residual", 1, 1, 1, message)) {
        Say(message);
        return false;
    }

    TSuperGrid* target = Ledger ? Ledger : SuperGrid;
    const int out_predicted = Ledger ? 6 : predicted_column;
    const int out_residual = Ledger ? 7 : residual_column;
    const int n = points.Population;
    if (Ledger) {
        // The ledger uses columns 2 to 5 for the point, 6 for the prediction and 7 for the
        // residual, hence at least 8 columns. Columns and rows are only ever added, so a larger
        // ledger keeps its size.
        Ledger->SetColCount(std::max(Ledger->ColCount(), 8));
        Ledger->SetRowCount(std::max(Ledger->RowCount(), Ledger->FixedRows() + n));
        const char* titles[] = {"X", "Y", "Z", "Observed G"};
        for (int c = 0; c < 4; ++c) Ledger->Define_Column(c + 2, titles[c], ctTEXT, Units_Undefined, 40, taRightJustify);
    } else if (std::max(out_predicted, out_residual) >= target->ColCount()) {
        // Column numbers start at 0, so a residual column of 9 needs a sheet of 10 columns.
        target->SetColCount(std::max(out_predicted, out_residual) + 1);
    }
    target->Define_Column(out_predicted, "Predicted Value", ctTEXT, Units_Undefined, 40, taRightJustify);
    target->Define_Column(out_residual, "Residual", ctTEXT, Units_Undefined, 40, taRightJustify);

    std::vector<double> predicted(n, 0), residuals(n, 0);
    // One char per point rather than vector<bool>, which packs its flags into shared bytes: tasks
    // that set neighbouring flags at the same time would then disturb each other.
    std::vector<char> valid(n, 0);
    // Each task writes only the elements of its own point, so no lock is needed. Sheet cells are
    // left to the loop afterwards, which runs on one thread.
    const bool done = VN_MultiThread(
        0, n - 1,
        [&](int p) {
            const double v = solid.Node(solid.X_Local(points.X3.Dat[p]), solid.Y_Local(points.Y3.Dat[p]),
                                        solid.Z_Local(points.Z3.Dat[p]));
            // Leaving early keeps valid at 0, and the output loop turns that into the null texts.
            if (!(v > No_Data_Limit)) return;
            predicted[p] = v;
            residuals[p] = points.G.Dat[p] - v;
            valid[p] = 1;
        },
        "Computing solid residuals");
    if (!done) return false;
    std::vector<int> rows;
    rows.reserve(n);
    for (int p = 0; p < n; ++p) {
        // Ledger rows are packed one after another from the first free row, while the datasheet
        // gets each result in the row its point came from, which the particle id holds.
        const int row = Ledger ? Ledger->FixedRows() + p : points.ID.Dat[p];
        if (Ledger) {
            Ledger->Set_Cell(2, row, Fixed(points.X3.Dat[p], 8));
            Ledger->Set_Cell(3, row, Fixed(points.Y3.Dat[p], 8));
            Ledger->Set_Cell(4, row, Fixed(points.Z3.Dat[p], 8));
            Ledger->Set_Cell(5, row, Fixed(points.G.Dat[p], 8));
        }
        target->Set_Cell(out_predicted, row, valid[p] ? Fixed(predicted[p], 6) : "Null");
        target->Set_Cell(out_residual, row, valid[p] ? Fixed(residuals[p], 6) : "n/a");
        rows.push_back(points.ID.Dat[p]);
    }
    if (!Ledger) return true;
    // Entry p of rows is the source row for ledger row FixedRows() + p, so its order must stay
    // that of the output loop.
    return Write_Residuals_To_Source(s, *source, *Ledger, rows, out_predicted, out_residual);
}

// ---- SOLID_KMC

TSolid_KMC_Compiler::TSolid_KMC_Compiler()
{
    const std::string s = "SOLID_KMC";
    File_1_Name = Read_Opt_Filename(s, "FILE_1_NAME", "");
    Include_File_2 = Read_Opt_Bool(s, "INCLUDE_FILE_2", false);
    File_2_Name = Read_Opt_Filename(s, "FILE_2_NAME", "");
    Include_File_3 = Read_Opt_Bool(s, "INCLUDE_FILE_3", false);
    File_3_Name = Read_Opt_Filename(s, "FILE_3_NAME", "");
    Output_File_Name = Read_Opt_Filename(s, "OUTPUT_FILE_NAME", "");
    Automatic = Read_Opt_Bool(s, "AUTOMATIC", false);
    Max_Classifications = Read_Opt_Int(s, "MAX_CLASSIFICATIONS", 0);
    Classifications = Read_Opt_Int(s, "CLASSIFICATIONS", 0);
}

// Builds one data point per voxel from the values of all included models, clusters the points, and
// then visits the voxels a second time to replace each value with its class.
bool TSolid_KMC_Compiler::Process()
{
    Classes = 0;
    TKMeans engine;
    Say("Processing single model ...");
    // Model 3 without model 2 is the second coordinate.
    std::vector<std::pair<std::string, std::string>> files = {{File_1_Name, "K-means model 1"}};
    if (Include_File_2) files.push_back({File_2_Name, "K-means model 2"});
    if (Include_File_3) files.push_back({File_3_Name, "K-means model 3"});
    std::vector<std::unique_ptr<TSolid>> models;
    for (const auto& [name, what] : files) {
        auto m = std::make_unique<TSolid>();
        if (!Load_Solid_Logged(m.get(), name, what, nullptr, false)) return false;
        std::string message;
        if (!Check_Solid_Min_Nodes(m.get(), what, 1, 1, 1, message)) {
            Say(message);
            return false;
        }
        // Later loops run over the node counts of the first model and use the same indexes in
        // every other one, so a model of another size would be read out of bounds.
        if (!models.empty() && !Solids_Same_Dimensions(*models.front(), File_1_Name, *m, name)) return false;
        models.push_back(std::move(m));
    }
    TSolid& first = *models.front();
    const std::size_t m = models.size();
    // The point of a voxel; false when any model is null there.
    TDataPoint point(m);
    // Fills the shared point as a side effect. After false it may hold a mix of this voxel and an
    // earlier one, so it is usable only after true.
    auto Point_At = [&](int x, int y, int z) {
        for (std::size_t i = 0; i < m; ++i) {
            point[i] = models[i]->Node(x, y, z);
            if (!(point[i] > No_Data_Limit)) return false;
        }
        return true;
    };
    int n = 0;
    for (int x = 0; x < first.X_Nodes; ++x)
        for (int y = 0; y < first.Y_Nodes; ++y)
            for (int z = 0; z < first.Z_Nodes; ++z)
                if (Point_At(x, y, z)) {
                    engine.Add_Data_Point(point);
                    ++n;
                }
    if (n < 1) {
        Say("Error: No non-null nodes were available for K-means classification.");
        return false;
    }
    int k = 0;
    if (Automatic) {
        if (Max_Classifications < 1) {
            Say("Error: Maximum classifications must be greater than zero.");
            return false;
        }
        k = engine.Elbow_Method(Max_Classifications);
        // The automatic choice is cut down to the number of points: 5 suggested classes over 3
        // valid voxels become 3. A fixed choice that is too large is an error instead.
        if (k > n) {
            Say("Warning: K-means classifications reduced to match the available non-null node count.");
            k = n;
        }
    } else {
        if (Classifications < 1) {
            Say("Error: Classifications must be greater than zero.");
            return false;
        }
        if (n < Classifications) {
            Say("Error: Classifications cannot exceed the number of available non-null nodes.");
            return false;
        }
        k = Classifications;
    }
    if (!engine.Perform_Clustering(k)) return false;
    Classes = k;
    // The output overwrites model 1, which is also an input. That works because Point_At reads a
    // voxel just before Save_Node replaces it and no voxel is visited twice; saving ahead of
    // reading would classify class numbers.
    for (int x = 0; x < first.X_Nodes; ++x)
        for (int y = 0; y < first.Y_Nodes; ++y)
            for (int z = 0; z < first.Z_Nodes; ++z) {
                // Cluster indexes start at 0 and classes at 1, so cluster 0 is stored as 1.
                if (Point_At(x, y, z))
                    first.Save_Node(x, y, z, static_cast<float>(engine.Find_Nearest_Cluster(point) + 1));
                else
                    first.Save_Node(x, y, z, Null_Voxel);
            }
    // The voxels now hold class numbers, so what was recorded about model 1 no longer describes
    // them.
    first.MetaData.clear();
    return Save_Solid_Logged(&first, Output_File_Name, "K-means output solid", nullptr);
}

// ---- LITH_TOP / LITH_BASE

namespace Lith_Surfaces {

// Both surfaces share this constructor and Process; the section name picks the settings, and
// Is_Top tells the extraction which side to take.
TLith::TLith(const std::string& Section, bool Is_Top)
    : Top(Is_Top), lith_name(Read_Opt_String(Section, "LITH_UNIT", "")),
      grid_name(Read_Opt_Filename(Section, "OUTPUT_GRID", ""))
{
}

TLith_Top::TLith_Top() : TLith("LITH_TOP", true) {}
TLith_Base::TLith_Base() : TLith("LITH_BASE", false) {}

// Gets the lithology model first, then translates the type name into the G value that its voxels
// carry, and extracts the surface for that value.
bool TLith::Process(int Command, TSuperGrid* SuperGrid)
{
    std::unique_ptr<TSolid> model;
    std::string model_name;
    if (!Get_Lithology_Solid(static_cast<std::uint32_t>(Command), Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false),
                             model, model_name, SuperGrid) ||
        !model)
        return false;
    double g = 0;
    bool found = false;
    if (dmf) {
        std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttLith, true, "Name");
        // The name has to match exactly, including upper and lower case, and the first match ends
        // the search.
        if (q)
            for (q->First(); !q->Eof() && !found; q->Next())
                if (q->FieldByName("Name").AsString() == lith_name) {
                    g = q->FieldByName("GValue").AsFloat();
                    found = true;
                }
    }
    // A missing type would otherwise match every voxel near 0.
    if (!found) {
        Say("Warning: The lithology type \"" + lith_name + "\" is not in the lithology table; no surface is extracted.");
        return false;
    }
    return Extract_Lithology_Surface(*model, g, grid_name, Top) != nullptr;
}

}  // namespace Lith_Surfaces
