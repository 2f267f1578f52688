// The option pages, feature flags and input columns of the Borehole Manager commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/manager/Borehole_Manager_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Borehole_Manager_Commands {

// Ties command numbers to the pages where their options are set. Primary and Secondary name a
// settings section and key, Frame the page's form, and Parameter a text handed to that form.
// Fields left out keep their defaults. C++ requires the named fields in the order of their
// declaration, so a new entry must keep the sequence Title, Tab_Type, Primary, Secondary, Frame,
// Parameter, Command_Section. The calls are not sorted by number: 231 stands before 139 and 822
// before 669.
void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({59}, {
        {.Title = "Adjust Total Depths", .Frame = F_Fix_TD},
        {.Title = "Boreholes to Include", .Frame = F_Which_Boreholes},
    });
    // Method_Entry takes the place of a page and names a method that adds the ledger options.
    // Wherever it is used here it is the last entry of its list.
    Registry.Declare_Pages({75}, {
        {.Title = "Aquifer (Track) Filter", .Primary = "AQ_UNITS", .Secondary = "ALL", .Frame = F_Aq_Input},
        {.Title = "Z3 Column Data Type", .Frame = F_Horizon},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({96}, {
        {.Title = "Boreholes to Include", .Frame = F_Which_Boreholes},
        {.Title = "DV Export Options", .Frame = F_Dravel_Export},
    });
    // Commands 97 and 98 share the section "BM_EXCHANGE" but use different keys, so the text file
    // name and the Excel file name don't overwrite each other. In Parameter the part before the
    // colon is the file kind and the rest its description.
    Registry.Declare_Pages({97}, {
        {.Title = "Output File", .Primary = "BM_EXCHANGE", .Secondary = "REPORT_NAME", .Frame = F_Output_File,
         .Parameter = "TEXT:Text Export"},
        {.Title = "Boreholes to Include", .Frame = F_Which_Boreholes},
        {.Title = "Items To Include", .Frame = F_BM_Item_List},
    });
    Registry.Declare_Pages({98}, {
        {.Title = "Output File", .Primary = "BM_EXCHANGE", .Secondary = "XLS_FILE_NAME", .Frame = F_Output_File,
         .Parameter = "XLS:Excel Export"},
        {.Title = "Boreholes to Include", .Frame = F_Which_Boreholes},
        {.Title = "Items To Include", .Frame = F_BM_Item_List},
    });
    // The row reads the borehole choice with the enabled boreholes as default, and BM_To_SuperGrid
    // takes the optional columns from "LOC_2_TY" when the command runs.
    Registry.Declare_Pages({120}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "Fields", .Frame = F_BH_Loc_Transfer},
    });
    // Convert_Location_Field reads its field, factor and decimals from "CONV_LOC_FIELD" and the
    // borehole choice from "GENERAL".
    Registry.Declare_Pages({166}, {
        {.Title = "Conversion Options", .Frame = F_Convert_LocField},
        {.Title = "Boreholes to Include", .Frame = F_Which_Boreholes},
    });
    Registry.Declare_Pages({231}, {
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Uses the same form as command 59 for the total depths, here tied to "CHKTD" in
    // "DATA_INTEGRITY". In this function every entry with Tab_Type 1 names both a section and a
    // key; a new one should do the same.
    Registry.Declare_Pages({139}, {
        {.Title = "Check Data Integrity", .Frame = F_Check_BH_Data},
        {.Title = "Adjust Total Depths", .Tab_Type = 1, .Primary = "DATA_INTEGRITY", .Secondary = "CHKTD",
         .Frame = F_Fix_TD},
    });
    Registry.Declare_Pages({146}, {
        {.Title = "Options", .Frame = F_Colog_2_Pdata},
    });
    Registry.Declare_Pages({147}, {
        {.Title = "Color Options", .Frame = F_ColorOpts},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The one place where the borehole form is given a section. The other commands with that form
    // leave Primary at its default.
    Registry.Declare_Pages({148}, {
        {.Title = "Apply to ...", .Primary = "DB_DELETE", .Frame = F_Which_Boreholes},
        {.Title = "Data to delete", .Primary = "DB_DELETE", .Frame = F_db_Delete},
    });
    // The command writes its list to the ledger and fails without one, hence the ledger options
    // beside the contents page.
    Registry.Declare_Pages({205}, {
        {.Title = "List Contents", .Frame = F_Enabled_2_Txt},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Commands 239 and 240 read the same kind of file but keep separate sections, "FUGRO2LITH" and
    // "FUGRO2PDATA", so each has its own input file name.
    Registry.Declare_Pages({239}, {
        {.Title = "Input File", .Primary = "FUGRO2LITH", .Secondary = "FILE_NAME", .Frame = F_Input_File,
         .Parameter = "FUGRO:Fugro CPT (Cone Penetrometer Test)"},
        {.Title = "Import Options", .Frame = F_Fugro_2_Lith},
    });
    Registry.Declare_Pages({240}, {
        {.Title = "Input File", .Primary = "FUGRO2PDATA", .Secondary = "FILE_NAME", .Frame = F_Input_File,
         .Parameter = "FUGRO:Fugro CPT (Cone Penetrometer Test)"},
        {.Title = "Import Options", .Frame = F_Fugro_2_Pdata},
    });
    // Commands 337, 503 and 782 are built alike for a single track. The track form and its
    // Parameter change with the data: IDATA_0, PDATA_0 and TDATA_0.
    Registry.Declare_Pages({337}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "I-Data Track", .Frame = F_Idata, .Parameter = "IDATA_0"},
        {.Title = "Data Type", .Frame = F_Log_Data_Extract},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The borehole form comes last here under another title; its choice reaches the compositing as
    // a plain number with 1 as default. The tracks are stored by name and looked up when the
    // command runs.
    Registry.Declare_Pages({338}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_Track},
        {.Title = "Compositing Method", .Frame = F_Idata_Composite},
        {.Title = "Apply To ...", .Frame = F_Which_Boreholes},
    });
    // The model for the commands that take several tracks: 364, 558, 926, 927, 928 and 1089 have
    // the same three entries, and Parameter alone tells the form which kind of track to offer.
    Registry.Declare_Pages({364}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "I-Text Tracks", .Frame = F_Track_Include, .Parameter = "ITEXT"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Three separate switches, each stored in a section of its own: "LITHOMOD", "LITH_EXPORT" and
    // "LITH_REPORT".
    Registry.Declare_Pages({437}, {
        {.Title = "Filter By G-Values", .Tab_Type = 1, .Primary = "LITHOMOD", .Secondary = "G_INPUT_FILTER",
         .Frame = F_Lith_Input_Filter},
        {.Title = "Resample At Regular Intervals", .Tab_Type = 1, .Primary = "LITH_EXPORT",
         .Secondary = "REGULAR_INTERVALS", .Frame = F_Lith_Resampling},
        {.Title = "Create Report", .Tab_Type = 1, .Primary = "LITH_REPORT", .Secondary = "SHOW_REPORT",
         .Frame = F_Create_Report},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // With no stored choice the row takes all boreholes, while most rows that read this setting
    // fall back to the enabled ones.
    Registry.Declare_Pages({439}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
    });
    // The row itself reads none of this; the search is done by the hook the frame installs.
    Registry.Declare_Pages({458}, {
        {.Title = "Point Coordinates", .Frame = F_XY, .Parameter = "LOCATE_BOREHOLE"},
    });
    Registry.Declare_Pages({489}, {
        {.Title = "New Datasheet", .Frame = F_New_Datasheet},
    });
    Registry.Declare_Pages({503}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "Point Data", .Frame = F_Pdata, .Parameter = "PDATA_0"},
        {.Title = "Data Type", .Frame = F_Log_Data_Extract},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({558}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "P-Text Tracks", .Frame = F_Track_Include, .Parameter = "PTEXT"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({588}, {
        {.Title = "Load Recent Datasheet", .Frame = F_Recent_Datasheet},
    });
    Registry.Declare_Pages({608}, {
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Besides the boreholes, the row reads "STRAT_TYPE" "TABLE" to decide which table it
    // consolidates.
    Registry.Declare_Pages({752}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
    });
    Registry.Declare_Pages({822}, {
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // "SHIFT_COLLARS" appears twice in different roles: as the section of the grid file name and
    // as the Parameter of the units form. Renaming it means changing both.
    Registry.Declare_Pages({669}, {
        {.Title = "Surface Grid", .Primary = "SHIFT_COLLARS", .Secondary = "GRID_FILE", .Frame = F_Input_File,
         .Parameter = "GRID:Reference Surface"},
        {.Title = "Vertical Units", .Frame = F_Vertical_Units, .Parameter = "SHIFT_COLLARS"},
        {.Title = "Collar Options", .Frame = F_Shift_Collars},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({751}, {
        {.Title = "Stratigraphy", .Frame = F_Strat_Input},
        {.Title = "Z3 Column Data Type", .Frame = F_Horizon},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({782}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "T-Data Track", .Frame = F_Tdata, .Parameter = "TDATA_0"},
        {.Title = "Data Type", .Frame = F_Log_Data_Extract},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The text after the colon is left empty, so no description is given. Import_Enabled is called
    // without arguments, so the file name and options must reach it through the settings.
    Registry.Declare_Pages({811}, {
        {.Title = "Input File", .Primary = "TXT_2_ENABLED", .Secondary = "FILE_NAME", .Frame = F_Input_File,
         .Parameter = "TEXT:"},
        {.Title = "Enabling/Disabling Options", .Frame = F_Txt_2_Enabled},
    });
    // Read_Symbol_Status_Request collects the "WELLSTATUS" options and passes them to the frame's
    // hook.
    Registry.Declare_Pages({817}, {
        {.Title = "Options", .Frame = F_Update_Well_Status},
    });
    // The sole entry with Command_Section set, and the sole one that names a key without a
    // section.
    Registry.Declare_Pages({829}, {
        {.Title = "Shape File", .Secondary = "OUTPUT_SHP", .Frame = F_Shape_Output, .Command_Section = true},
    });
    // "RESULTS_NAME" is a third file key in "BM_EXCHANGE", next to those of commands 97 and 98, so
    // the comparison keeps its own file name.
    Registry.Declare_Pages({916}, {
        {.Title = "Project To Compare", .Frame = F_Project_Folder},
        {.Title = "Items To Include", .Frame = F_BM_Item_List},
        {.Title = "Save Results", .Tab_Type = 1, .Primary = "BM_EXCHANGE", .Secondary = "RESULTS_NAME",
         .Frame = F_Output_File, .Parameter = "TEXT:Text Results"},
    });
    Registry.Declare_Pages({926}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "I-Data Tracks", .Frame = F_Track_Include, .Parameter = "IDATA"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({927}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "T-Data Tracks", .Frame = F_Track_Include, .Parameter = "TDATA"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({928}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "P-Data Tracks", .Frame = F_Track_Include, .Parameter = "PDATA"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Three commands share one list since they need nothing but the shape file. Commands 945, 947
    // and 948 put a track page before it and so have lists of their own.
    Registry.Declare_Pages({943, 944, 946}, {
        {.Title = "Shape File.", .Frame = F_Shape_Output},
    });
    Registry.Declare_Pages({945}, {
        {.Title = "I-Data Track", .Frame = F_Idata_Track, .Parameter = "IDATA_0"},
        {.Title = "Shape File.", .Frame = F_Shape_Output},
    });
    Registry.Declare_Pages({947}, {
        {.Title = "Input P-Data Track", .Frame = F_Pdata_Track, .Parameter = "PDATA_0"},
        {.Title = "Shape File.", .Frame = F_Shape_Output},
    });
    Registry.Declare_Pages({948}, {
        {.Title = "T-Data Track", .Frame = F_Tdata_Track, .Parameter = "TDATA_0"},
        {.Title = "Shape File.", .Frame = F_Shape_Output},
    });
    Registry.Declare_Pages({949}, {
        {.Title = "Shape File", .Frame = F_Shape_Output},
    });
    // "AML_IMPORT" is also the section of the input columns declared for this command at the end;
    // the two texts must stay the same.
    Registry.Declare_Pages({970}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "AML_IMPORT"},
        {.Title = "Options", .Frame = F_AML_Import},
    });
    Registry.Declare_Pages({1033}, {
        {.Title = "Options", .Frame = F_Leapfrog_Export},
    });
    Registry.Declare_Pages({1086}, {
        {.Title = "Options", .Frame = F_Bh_Data_2_Raster},
    });
    Registry.Declare_Pages({1089}, {
        {.Title = "Boreholes", .Frame = F_Which_Boreholes},
        {.Title = "T-Text Tracks", .Frame = F_Track_Include, .Parameter = "TTEXT"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });

    using enum TCommand_Feature;
    // The shape page doesn't bring this flag with it: 944 and 947 have the page and are not
    // listed. A new shape command has to be added here if it needs the flag.
    Registry.Declare_Features({829, 943, 945, 946, 948, 949}, Shape_Null_Options);
    // Command 891 has a row but no pages, so this flag is its only declaration here.
    Registry.Declare_Features({891}, Not_Searchable);

    // Keys and Titles are matched by position: the sixth key, "RUBBLE_COLUMN", goes with the sixth
    // title, "Depth to Top of Rubble". The coordinates must stay in front, as XY_Count covers the
    // first two and Z_Count the one after them. Required_Count equals the length of the lists, so
    // every column is required. A new column needs a key and a title at the same position, and a
    // higher count if it is required too.
    Registry.Declare_Columns({970}, {.Columns = {
        .Section = "AML_IMPORT",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "ID_COLUMN", "ROCK_COLUMN", "RUBBLE_COLUMN", "GROUT_COLUMN",
            "SAND_COLUMN", "VOID_COLUMN", "COAL_COLUMN", "FLOOR_COLUMN", "TD_COLUMN"},
        .Titles = {"Longitude", "Latitude", "Collar Elevation", "Borehole ID", "Depth to Top of Rock",
            "Depth to Top of Rubble", "Depth to Top of Grout", "Depth to Sand Slurry", "Depth to Top of Void",
            "Depth to Top of Coal", "Depth to Floor", "Total Drilled Depth"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 12,
    }});
}

}  // namespace Borehole_Manager_Commands
