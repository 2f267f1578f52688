/*
 * Builds the registry entries for the column commands and holds the compilers they run on the
 * current datasheet. The statistics and transform compilers read their settings in Initialize; the
 * two transforms also gather statistics there, which Process_Row later uses on one row at a time,
 * so that order must stay. The random compilers do all their filling inside Initialize. Command
 * bodies create their compiler or analysis object locally, hand it the sheet, ledger or chart it
 * needs, and report success as a bool.
 */
#include "compilers/stats/Column_Stats.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/stats/Log_Data_Stats.h"
#include "compilers/stats/StatOMatic.h"
#include "compilers/stats/Vario_Plex.h"
#include "plot2d/Diagram.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The logger may be absent, in which case the message is dropped.
void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

// Sheet rows of the settings' data rows First .. Last (counted from 0); at least one row.
std::pair<int, int> Row_Span(const std::string& Section)
{
    // The shift by one skips sheet row 0. Settings 0 and 9 give sheet rows 1 to 10; a start of 5
    // with an end of 2 gives 6 to 6, so callers can loop without checking the order.
    const int first = Read_Opt_Int(Section, "STARTING_ROW", 0) + 1;
    const int last = std::max(first, Read_Opt_Int(Section, "ENDING_ROW", 0) + 1);
    return {first, last};
}

}  // namespace

void TCol_Stats_Compiler::Initialize()
{
    const std::string s = "UNIVARIATE";
    // A value of 0 in External_Column means that no column was handed in, and the setting decides.
    const int column = External_Column != 0 ? External_Column : Read_Opt_Int(s, "INPUT_COLUMN", 0);
    Compute_Column_Stats(column, Read_Opt_Bool(s, "MIN_FILTER", false), Read_Opt_Float(s, "MIN_FILTER_CUTOFF", 0),
                         Read_Opt_Bool(s, "MAX_FILTER", false), Read_Opt_Float(s, "MAX_FILTER_CUTOFF", 0), Ledger);
}

void TCol_Normalize_Compiler::Initialize()
{
    const std::string s = "NORMALIZE_COLUMN";
    if (Use_External_Source) {
        DefCol(input, External_Input_Column, true, false, Units_Undefined);
        output_column = External_Output_Column;
    } else {
        DefCol(input, s, "INPUT_COLUMN", true, false, Units_Undefined);
        output_column = Read_Opt_Int(s, "OUTPUT_COLUMN", 0);
    }
    min_value = Read_Opt_Float(s, "MIN_VALUE", 0);
    max_value = Read_Opt_Float(s, "MAX_VALUE", 0);
    decimals = Read_Opt_Int(s, "DECIMALS", 0);
    // Process_Row needs Min and Range, so they are gathered before any row is handled. The filters
    // stay off because Min and Range must cover the whole column: a value left out of them could
    // land outside the target range. No ledger is passed, so no report is asked for.
    if (input) Compute_Column_Stats(input->column, false, 0, false, 0, nullptr);
    target_range = std::fabs(max_value - min_value);
}

void TCol_Normalize_Compiler::Process_Row(int GatorRow)
{
    // With Min 10, Range 40 and a target of 0 to 1, the value 20 becomes 0 + 10 / 40 * 1 = 0.25. A
    // column whose values are practically equal has no usable Range, and its rows get min_value
    // instead of a division by zero.
    const TUniStats& st = *Column_Stats;
    const double v = std::fabs(st.Range) < 1e-7 ? min_value
                                                : min_value + (input->Value - st.Min) / st.Range * target_range;
    if (GatorGrid) GatorGrid->Add(output_column, GatorRow, Float_To_Text(v, decimals));
}

void TCol_Standardize_Compiler::Initialize()
{
    const std::string s = "STANDARDIZE_COLUMN";
    if (Use_External_Source) {
        DefCol(input, External_Input_Column, true, false, Units_Undefined);
        output_column = External_Output_Column;
    } else {
        DefCol(input, s, "INPUT_COLUMN", true, false, Units_Undefined);
        output_column = Read_Opt_Int(s, "OUTPUT_COLUMN", 0);
    }
    absolute_value = Read_Opt_Bool(s, "ABSOLUTES", false);
    decimals = Read_Opt_Int(s, "DECIMALS", 0);
    // Mean and deviation come from the unfiltered column and must be ready before the first row is
    // processed.
    if (input) Compute_Column_Stats(input->column, false, 0, false, 0, nullptr);
}

void TCol_Standardize_Compiler::Process_Row(int GatorRow)
{
    const TUniStats& st = *Column_Stats;
    // With mean 50 and deviation 8, the value 38 gives (38 - 50) / 8 = -1.5, or 1.5 with absolutes
    // on. A constant column gives 0, since it has no spread to divide by.
    double z = std::fabs(st.Standard_Deviation) < 1e-7 ? 0 : (input->Value - st.Mean) / st.Standard_Deviation;
    if (absolute_value) z = std::fabs(z);
    if (GatorGrid) GatorGrid->Add(output_column, GatorRow, Float_To_Text(z, decimals));
}

void TRandom_Column_Compiler::Initialize()
{
    const std::string s = "RANDOM_COLUMN";
    if (!GatorGrid) return;
    TSuperGrid& sheet = *GatorGrid;
    const int column = Read_Opt_Int(s, "OUTPUT_COLUMN", 0);
    // The column keeps its title, type and width unless the adjustment is switched on. The
    // alignment is clamped to 0 to 2 before the cast, so an odd setting cannot produce an enum
    // value outside that range.
    if (Read_Opt_Bool(s, "COLUMN_ADJUST", false))
        sheet.Define_Column(column, Read_Opt_String(s, "COLUMN_TITLE", ""), Read_Opt_Int(s, "COLUMN_TYPE", 0),
                            Units_From_Text(Read_Opt_String(s, "COLUMN_UNITS", "")), Read_Opt_Int(s, "COLUMN_WIDTH", 0),
                            static_cast<TAlignment>(std::clamp(Read_Opt_Int(s, "COLUMN_ALIGNMENT", 0), 0, 2)));
    Say("Inserting random data into column # " + std::to_string(column) + " ...");
    const auto [first, last] = Row_Span(s);
    const int type = Read_Opt_Int(s, "RANDOMIZATION_TYPE", 0);
    const double lo = Read_Opt_Float(s, "MIN_VALUE", 0), hi = Read_Opt_Float(s, "MAX_VALUE", 0);
    const double mean = Read_Opt_Float(s, "MEAN", 0), sd = Read_Opt_Float(s, "STANDARD_DEVIATION", 0);
    const int decimals = Read_Opt_Int(s, "DECIMALS", 0);
    for (int r = first; r <= last; ++r) {
        double v = 0;
        // Type 0 is uniform: with limits 5 and 15, a fraction of 0.3 gives 5 + 0.3 * 10 = 8. Any
        // other type falls through to the normal distribution.
        if (type == 0) {
            v = lo + Random_Fraction() * std::fabs(hi - lo);
        } else {
            double u = 0, w = 0, q = 0;
            // Polar method for normal numbers: a random point in the square from -1 to 1 is
            // redrawn until it lies inside the unit circle. A q of 0 would break both the
            // logarithm and the division, and a q above 1 would put a negative number under the
            // root. For u = 0.6 and w = 0, q is 0.36 and the factor about 2.38, so v is mean +
            // 1.43 * sd. The number of draws per row therefore varies.
            do {
                u = 2 * Random_Fraction() - 1;
                w = 2 * Random_Fraction() - 1;
                q = u * u + w * w;
            } while (!(q > 0 && q < 1));
            v = mean + u * std::sqrt(-2 * std::log(q) / q) * sd;
        }
        sheet.Add(column, r, Float_To_Text(v, decimals));
    }
    sheet.Update_Status(true, true, true);
}

void TRandom_Columns_Compiler::Initialize()
{
    const std::string s = "RANDOM_COLUMNS";
    if (!GatorGrid) return;
    TSuperGrid& sheet = *GatorGrid;
    int columns[5];
    for (int i = 0; i < 5; ++i) columns[i] = Read_Opt_Int(s, "COLUMN_" + std::to_string(i + 1), 0);
    Say("Generating random numbers ...");
    // Limits for the draws, matched by index to COLUMN_1 to COLUMN_5. Together they must be able
    // to reach 100, or the loop below would never end.
    const int limits[5] = {100, 100, 40, 30, 20};
    const auto [first, last] = Row_Span(s);
    for (int r = first; r <= last; ++r) {
        int v[5] = {};
        int sum = 0;
        // All five numbers are redrawn until they fit: 40, 25, 20, 10, 5 is accepted, while 40,
        // 25, 20, 10, 4 sums to 99 and is thrown away whole. Correcting just one number could push
        // it past its limit.
        do {
            sum = 0;
            for (int i = 0; i < 5; ++i) sum += v[i] = Random_Int(limits[i]);
        } while (sum != 100);
        for (int i = 0; i < 5; ++i) sheet.Add(columns[i], r, v[i]);
    }
    sheet.Update_Status(true, true, true);
}

namespace Column_Stats_Commands {

namespace {

// T must offer Use_External_Source and the two external column fields. The body runs after this
// function has returned, so it captures the command and title by value.
template <class T>
TCommand_Row Transform_Row(int Command, const std::string& Section, const std::string& Title)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Data_Source_Section = Section;
    row.Loader = TData_Source_Loader::Value_Column;
    row.Results_Written_Back = true;
    row.Body = [Command, Title](TMaster_Compiler&, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        T c(Command, Context.Grid, false);
        if (Context.External_Source) {
            c.Use_External_Source = true;
            c.External_Input_Column = Context.Columns.empty() ? -1 : Context.Columns[0];
            // Results from an external source go to a free column, so no source values are
            // overwritten. Columns count from 0: if the free one is 12 and the sheet has 12
            // columns, it is widened to 13.
            c.External_Output_Column = Context.Grid->First_Free_Column();
            if (Context.Grid->ColCount() <= c.External_Output_Column)
                Context.Grid->SetColCount(c.External_Output_Column + 1);
        }
        if (!c.ProcessMe()) return false;
        // Rows that got no result still have an empty cell in the output column and are left off
        // the list of written rows. This relies on that column having been empty before the run.
        // Without an external source the sheet itself holds the result and is marked as modified.
        if (Context.External_Source) {
            for (int r = Context.Grid->FixedRows(); r < Context.Grid->RowCount(); ++r)
                if (!Context.Grid->Cells(c.External_Output_Column, r).empty()) Context.Written_Rows.push_back(r);
            Context.Result_Columns = {c.External_Output_Column};
            Context.Result_Titles = {Title};
        } else {
            Context.Grid->SetModified(true);
        }
        return true;
    };
    return row;
}

template <class T>
TCommand_Row Random_Row(int Command)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Command](TMaster_Compiler&, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        T c(Command, Context.Grid, false);
        c.ProcessMe();
        Context.Grid->SetModified(true);
        return true;
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row stats;
    stats.Commands = {815};
    stats.Outputs = {4};
    stats.Ledger_Released_On_Failure = true;
    stats.Data_Source_Section = "UNIVARIATE";
    stats.Loader = TData_Source_Loader::Value_Column;
    stats.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // The report has nowhere to go without a ledger, so the command fails before any
        // statistics are computed.
        if (!Run.Ledger) return false;
        TCol_Stats_Compiler c(815, Context.Grid, false);
        if (Context.External_Source && !Context.Columns.empty()) c.External_Column = Context.Columns[0];
        c.Ledger = Run.Ledger;
        return c.ProcessMe();
    };
    Registry.Register(std::move(stats));
    Registry.Register(Transform_Row<TCol_Normalize_Compiler>(491, "NORMALIZE_COLUMN", "Normalized Value"));
    Registry.Register(Transform_Row<TCol_Standardize_Compiler>(741, "STANDARDIZE_COLUMN", "Standardized Value"));
    Registry.Register(Random_Row<TRandom_Column_Compiler>(581));
    Registry.Register(Random_Row<TRandom_Columns_Compiler>(973));

    TCommand_Row resample;
    resample.Commands = {515};
    resample.Backup_First = true;
    resample.Body = [](TMaster_Compiler&, TCommand_Context&) {
        // If the resampling does not go through, the database is not opened and the XYZ
        // recalculation is skipped.
        if (!Run_StatOMatic()) return false;
        dmf->OpenDataBase();
        dmf->Calculate_XYZ(true, false, dttPData);
        return true;
    };
    Registry.Register(std::move(resample));

    TCommand_Row vario;
    vario.Commands = {820};
    vario.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // The chart is prepared here rather than listed in Outputs, because the body decides at
        // the end whether to finish it or drop it. The plex gets a plain pointer; Run keeps
        // ownership.
        Run.Prepare_Output(0);
        TVarioPlex plex;
        plex.SuperGrid = Context.Grid;
        plex.Zb2D = Run.Zb2D.get();
        if (!plex.Process()) return false;
        // Cancelling counts as success, so no failure is reported, but the prepared chart is
        // discarded.
        if (plex.Cancelled) {
            Run.Force_Close_On_Finish = true;
            Run.Zb2D.reset();
            return true;
        }
        // The chart is finished only with the matrix on; the report alone is no chart.
        if (!Read_Opt_Bool("VARIO", "CREATE_VARIOGRAM_MATRIX", false)) {
            Run.Zb2D.reset();
            return true;
        }
        return Run.Finish_Output(0);
    };
    Registry.Register(std::move(vario));

    // Pairs a command with the type passed to MakeHistogram. The report commands below use the
    // same types 1, 3 and 5, so a new type needs an entry in both lists.
    for (const auto [command, type] : {std::pair{341, 1}, std::pair{506, 3}, std::pair{785, 5}}) {
        TCommand_Row histogram;
        histogram.Commands = {command};
        histogram.Outputs = {0};
        histogram.Body = [type](TMaster_Compiler& Run, TCommand_Context&) {
            TLogDataStats stats;
            stats.Zb2D = Run.Zb2D.get();
            return stats.MakeHistogram(type);
        };
        Registry.Register(std::move(histogram));
    }
    for (const auto [command, type] : {std::pair{349, 1}, std::pair{517, 3}, std::pair{792, 5}}) {
        TCommand_Row report;
        report.Commands = {command};
        report.Outputs = {4};
        report.Ledger_Released_On_Failure = true;
        report.Body = [type](TMaster_Compiler& Run, TCommand_Context&) {
            TLogDataStats stats;
            stats.Ledger = Run.Ledger;
            return stats.MakeReport(type);
        };
        Registry.Register(std::move(report));
    }
}

}  // namespace Column_Stats_Commands
