// The option pages, feature flags and input columns of the Downhole commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/downhole/Downhole_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Downhole_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({159}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "Missing Comments", .Frame = F_Comments_To_Color},
    });
    Registry.Declare_Pages({241}, {
        {.Title = "Conversion Options", .Frame = F_Gamma_2_Grade},
        {.Title = "Apply to ...", .Frame = F_Which_Boreholes},
    });
    // The parameter ties the general input page to the section GRIDS_2_LOGS, the same one the
    // command's row names as its data source and the column declaration below uses.
    Registry.Declare_Pages({274}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRIDS_2_LOGS"},
        {.Title = "Grids → Logs", .Frame = F_Grids_To_Logs},
    });
    // The last two pages hang on switches in GT_COMPOSITE. OUTPUT_TO_IDATA and CREATE_REPORT are
    // the same two keys that Run_GT_Composite reads, so page and run follow one setting.
    Registry.Declare_Pages({340}, {
        {.Title = "I-Data Track", .Frame = F_Idata_Track},
        {.Title = "Compositing", .Frame = F_GT_Composite},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
        {.Title = "Save As I-Data", .Tab_Type = 1, .Primary = "GT_COMPOSITE", .Secondary = "OUTPUT_TO_IDATA",
         .Frame = F_GT_Idata_Columns},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Report", .Tab_Type = 1, .Primary = "GT_COMPOSITE",
         .Secondary = "CREATE_REPORT", .Frame = M_GT_Report},
    });
    // The input/output page is shared by 345, 504, 508 and 512, although their runners read the
    // tracks from four different sections. A change to that frame therefore touches all four
    // commands.
    Registry.Declare_Pages({345}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_Track},
        {.Title = "Re-Sampling", .Frame = F_Idata_Resample},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
    });
    // The file page is a general one, so the entry tells it where to keep the name (LITH2IDATA,
    // TABLE_NAME) and which text to show. Run_Lith_To_Idata reads the table from that same key.
    Registry.Declare_Pages({433}, {
        {.Title = "Lithology/I-Data Table", .Primary = "LITH2IDATA", .Secondary = "TABLE_NAME", .Frame = F_Input_File,
         .Parameter = "TEXT:Lithology to I-Data Table"},
        {.Title = "I-Data Output Track", .Frame = F_Idata_Track},
    });
    // No table page is needed here, because the conversion by G value reads only the output track.
    Registry.Declare_Pages({434}, {
        {.Title = "I-Data Output Track", .Frame = F_Idata_Track},
    });
    // Entries made with Method_Entry name a method that adds the pages, in place of a single
    // frame.
    Registry.Declare_Pages({444}, {
        {.Title = "Options", .Frame = F_Litho_Physics},
        Method_Entry(TPage_Method::Add_Chart_Options),
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({445}, {
        {.Title = "Input", .Frame = F_Litho_Predict},
    });
    Registry.Declare_Pages({463}, {
        {.Title = "Log Map", .Frame = F_Log_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({464}, {
        {.Title = "Log Plan", .Frame = F_Log_Plan},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // Differs from 340 in its input: a point track, plus a page for the point intervals, which
    // only the point branch of Run_GT_Composite uses. The compositing, saving and report entries
    // repeat those of 340 and share the GT_COMPOSITE section, so a setting changed for one command
    // also holds for the other.
    Registry.Declare_Pages({500}, {
        {.Title = "Input (Grade) P-Data Track", .Frame = F_Pdata_Track},
        {.Title = "P-Data Intervals", .Frame = F_Pdata_GT_Composite},
        {.Title = "Compositing", .Frame = F_GT_Composite},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
        {.Title = "Save As I-Data", .Tab_Type = 1, .Primary = "GT_COMPOSITE", .Secondary = "OUTPUT_TO_IDATA",
         .Frame = F_GT_Idata_Columns},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Report", .Tab_Type = 1, .Primary = "GT_COMPOSITE",
         .Secondary = "CREATE_REPORT", .Frame = M_GT_Report},
    });
    Registry.Declare_Pages({504}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_Track},
        {.Title = "Range", .Frame = F_Pdata_Add_Random},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
    });
    // The report page depends on CREATE_REPORT in this command's own section, so it is independent
    // of the compositing switch of the same name.
    Registry.Declare_Pages({507}, {
        {.Title = "P-Data Track", .Frame = F_Pdata_Track},
        {.Title = "Diagram Options", .Frame = F_Pdata_Litho_Stats},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Create Report", .Tab_Type = 1,
         .Primary = "PDATA_LITHO_STATS", .Secondary = "CREATE_REPORT", .Frame = M_Ledger_Output},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({508}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_Track},
        {.Title = "Operation Type", .Frame = F_Pdata_Logarithm},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
    });
    Registry.Declare_Pages({512}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_Track},
        {.Title = "Resampling Options", .Frame = F_Pdata_Resample},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
    });
    Registry.Declare_Pages({584}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "Sampling Intervals", .Frame = F_Bitmaps_To_Color},
    });
    Registry.Declare_Pages({1016}, {
        {.Title = "Options", .Frame = F_Normalize_Pdata},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
    });
    Registry.Declare_Pages({1040}, {
        {.Title = "Options", .Frame = F_LogDig},
    });
    Registry.Declare_Pages({1073}, {
        {.Title = "Conversion Options", .Frame = F_Pdata_2_Idata},
        {.Title = "Apply to ...", .Frame = F_Which_Boreholes},
    });
    Registry.Declare_Pages({1090}, {
        {.Title = "Data Source", .Frame = F_Time_Series_Data_Source},
        {.Title = "Diagram Settings", .Frame = F_Time_Series_Diagram_Settings},
        {.Title = "Tracks", .Frame = F_Time_Series},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({1100}, {
        {.Title = "Data and Diagram", .Frame = F_Tdata_Time_Series},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });

    using enum TCommand_Feature;
    // The flags are joined with |, so a command carries several at once. The time series commands
    // 1090 and 1100 below take the same three as 444 and 507 and add No_Chart_Extras.
    Registry.Declare_Features({444, 507}, No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({463, 464}, Map_Extras);
    Registry.Declare_Features({1090, 1100}, No_Keys | No_North_Arrow | No_Scale_Bar | No_Chart_Extras);

    // Keys and Titles run in parallel and must keep the same order: SUPERFACE_COLUMN, the second
    // key, is shown as Superface, the second title. The required count of 3 equals the length of
    // the lists, so no column is optional; a column added as optional would have to leave that
    // count alone.
    Registry.Declare_Columns({274}, {.Columns = {
        .Section = "GRIDS_2_LOGS",
        .Keys = {"UNIT_NAME_COLUMN", "SUPERFACE_COLUMN", "SUBFACE_COLUMN"},
        .Titles = {"Title", "Superface", "Subface"},
        .Required_Count = 3,
    }});
}

}  // namespace Downhole_Commands
