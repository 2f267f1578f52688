// The option pages, feature flags and input columns of the Section commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/sections/Section_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Section_Commands {

// Hands the registry three independent sets keyed by command number: option pages, feature flags
// and input columns. Numbers in one braced list share one declaration, and the groupings differ
// between sets, so splitting a command off in one does not affect the others. A command may be
// absent from a set: 457 has flags but no pages, 95 has pages but no flags. Page entries use
// designated initializers, which C++ accepts only in the order the fields are declared; fields
// left out keep their defaults.
void Declare_Commands(TCommand_Registry& Registry)
{
    // A profile command and its projected partner can share pages because neither takes a
    // traverse; what separates 78 from 79 is in their feature flags.
    Registry.Declare_Pages({78, 79}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Aquifer(s) to Model", .Frame = F_Aq_Input},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Modeling Options", .Frame = M_Grid_Method},
        {.Title = "Fill Style", .Frame = F_Strat_Fill},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The pages of 78 and 79 plus the traverse page. That page is given to the same fifteen
    // commands that Builder_Name in Section_Compiler.cpp knows, so a new section command needs an
    // entry in both places.
    Registry.Declare_Pages({80}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Aquifer(s) to Model", .Frame = F_Aq_Input},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Modeling Options", .Frame = M_Grid_Method},
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Title = "Fill Style", .Frame = F_Strat_Fill},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Closes with the ledger options and has no slice preamble, as this command is not set up as a
    // slice. 206 follows the same pattern.
    Registry.Declare_Pages({95}, {
        {.Title = "Options", .Frame = F_BH_Pierce},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // Four profile and projected pairs with identical pages. Their feature flags are declared
    // separately, so a difference in flags is no reason to split this list.
    Registry.Declare_Pages({151, 152, 234, 235, 343, 344, 510, 511}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Kept apart from 236 and 513 because its contour page names CONTOURS as Primary, which no
    // other contour entry here does.
    Registry.Declare_Pages({155}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Primary = "CONTOURS",
         .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The data pages come before the slice preamble, since the input is a set of dip readings and
    // not a model. The columns for this command are declared near the end.
    Registry.Declare_Pages({191}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DIP_PROFILE"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Color", .Frame = F_Disc_Color},
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Appearance", .Frame = F_Dip_Profile},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    Registry.Declare_Pages({206}, {
        {.Title = "Report Content", .Frame = F_Endpoint_Comparison},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The pages of 151 and its group with the traverse page added. 789 repeats this list in its
    // own call, so a change meant for all three has to be made twice.
    Registry.Declare_Pages({236, 513}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Takes one grid file, named by the GRID_SLICE and INPUT_GRID pair, and therefore has no
    // column declaration, unlike 305.
    Registry.Declare_Pages({304}, {
        {.Title = "Input", .Primary = "GRID_SLICE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Grid Model"},
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Polyline Attributes", .Frame = F_Polyline_2D, .Parameter = "POLYLINE_2D"},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Takes a list of grids instead of one file. The GRID_SLICE parameter is the same name used as
    // Section in the column declaration for 305 and 314; keep the two equal.
    Registry.Declare_Pages({305}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRID_SLICE"},
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Profile Attributes", .Frame = F_Multi_Grid_Profile},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The section form of 305: the same source and the same attributes frame under another title,
    // with the traverse page between them.
    Registry.Declare_Pages({314}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GRID_SLICE"},
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Title = "Section Attributes", .Frame = F_Multi_Grid_Profile},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Differs from 789 by the IDATA_0 parameter on the contour page, although both commands run
    // the same builder.
    Registry.Declare_Pages({346}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options,
         .Parameter = "IDATA_0"},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The fill page stands where the solid model commands have contour options.
    Registry.Declare_Pages({447, 448}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Title = "Fill Options", .Frame = F_Litho_Fill},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The pages of 447 and 448 with the traverse page added.
    Registry.Declare_Pages({449}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Title = "Fill Options", .Frame = F_Litho_Fill},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // No model source entry: the content is the logs themselves, set up on the striplog page.
    Registry.Declare_Pages({465, 466}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Striplogs", .Frame = M_Striplogs_2D},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Log spacing and the datum page belong to sections made of logs. The datum page is given to
    // 470, 851, 853, 855 and 857, the five commands that run Build_Log_Section. Entries with
    // Tab_Type 1 name both a Primary and a Secondary throughout this function; keep the pair
    // together.
    Registry.Declare_Pages({470}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Striplogs", .Frame = M_Striplogs_2D},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        {.Title = "Hang On Datum", .Tab_Type = 1, .Primary = "HANG", .Secondary = "ACTIVATED", .Frame = F_Hang},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Ends without the slice options that close the section and profile lists, as do 529 and 781.
    Registry.Declare_Pages({528}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Striplog Placement", .Frame = F_Picker_Ops},
        {.Title = "Background Section", .Tab_Type = 1, .Primary = "PICK_CONTACTS", .Secondary = "BACKGROUND",
         .Frame = F_Picker_Background},
    });
    // The pages of 528 with truncation added. 781 has the same list in its own call, so the two
    // can drift apart if only one is edited.
    Registry.Declare_Pages({529}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Striplog Placement", .Frame = F_Picker_Ops},
        {.Title = "Truncation", .Frame = F_Snip_Plus},
        {.Title = "Background Section", .Tab_Type = 1, .Primary = "PICK_CONTACTS", .Secondary = "BACKGROUND",
         .Frame = F_Picker_Background},
    });
    Registry.Declare_Pages({663}, {
        {.Title = "Options", .Frame = F_Scan_Boreholes},
    });
    // SCAN_DATASHEET also names the Section of this command's column declaration; renaming one
    // means renaming the other.
    Registry.Declare_Pages({664}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SCAN_DATASHEET"},
        {.Title = "Options", .Frame = F_Scan_Datasheet},
    });
    // A map and not a slice, so it closes with the map options and has no slice preamble; 1013
    // closes the same way.
    Registry.Declare_Pages({671}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SEISMAP"},
        {.Title = "Map Options", .Frame = F_Seis_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // Works from a model that already exists, so the existing-model page replaces the model source
    // entry.
    Registry.Declare_Pages({715, 716}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Data Source", .Frame = F_Existing_Model},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The pages of 715 and 716 with the traverse page added.
    Registry.Declare_Pages({722}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Data Source", .Frame = F_Existing_Model},
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Surfaces are chosen by unit and may be interpolated, so a surface page takes the place of
    // contour options.
    Registry.Declare_Pages({759, 760}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Interpolate Surfaces", .Tab_Type = 1,
         .Primary = "STRATMOD", .Secondary = "INTERPOLATE_SURFACES", .Frame = M_Strat_Model},
        {.Title = "Fill Style", .Frame = F_Strat_Fill},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The pages of 759 and 760 with the traverse page placed before the fill style.
    Registry.Declare_Pages({761}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Interpolate Surfaces", .Tab_Type = 1,
         .Primary = "STRATMOD", .Secondary = "INTERPOLATE_SURFACES", .Frame = M_Strat_Model},
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Title = "Fill Style", .Frame = F_Strat_Fill},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    Registry.Declare_Pages({781}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Striplog Placement", .Frame = F_Picker_Ops},
        {.Title = "Truncation", .Frame = F_Snip_Plus},
        {.Title = "Background Section", .Tab_Type = 1, .Primary = "PICK_CONTACTS", .Secondary = "BACKGROUND",
         .Frame = F_Picker_Background},
    });
    // Same pages as the group that starts with 151, though declared in a separate call; a change
    // to one list does not reach the other.
    Registry.Declare_Pages({787, 788}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    Registry.Declare_Pages({789}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        Model_Source_Entry(),
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The correlation is drawn between logs, so there is no model source. Process passes
    // scStratigraphy for this command, which fits the unit and correlation pages here.
    Registry.Declare_Pages({851}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Title = "Correlation Style", .Frame = F_Strat_Correlations},
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        {.Title = "Hang On Datum", .Tab_Type = 1, .Primary = "HANG", .Secondary = "ACTIVATED", .Frame = F_Hang},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The track page and the contour page carry the same IDATA_0 parameter, so they need to be
    // changed together.
    Registry.Declare_Pages({853}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "I-Data Track", .Frame = F_Idata_Track, .Parameter = "IDATA_0"},
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options,
         .Parameter = "IDATA_0"},
        {.Title = "Surface Truncation", .Frame = F_Surface_Filters},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        {.Title = "Hang On Datum", .Tab_Type = 1, .Primary = "HANG", .Secondary = "ACTIVATED", .Frame = F_Hang},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Built like 853, but neither the track nor the contour entry has a parameter.
    Registry.Declare_Pages({855}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "P-Data Track", .Frame = F_Pdata_Track},
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        {.Title = "Surface Truncation", .Frame = F_Surface_Filters},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        {.Title = "Hang On Datum", .Tab_Type = 1, .Primary = "HANG", .Secondary = "ACTIVATED", .Frame = F_Hang},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The parameter is on the track page only; the contour page is the plain one, as for 855.
    Registry.Declare_Pages({857}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "T-Data Track", .Frame = F_Tdata_Track, .Parameter = "TDATA_0"},
        {.Title = "Traverse Defined By ...", .Frame = F_Traverse},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        {.Title = "Surface Truncation", .Frame = F_Surface_Filters},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        {.Title = "Hang On Datum", .Tab_Type = 1, .Primary = "HANG", .Secondary = "ACTIVATED", .Frame = F_Hang},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The projected partner of 855: the same pages without the traverse and the datum.
    Registry.Declare_Pages({858}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "P-Data Track", .Frame = F_Pdata_Track},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        {.Title = "Surface Truncation", .Frame = F_Surface_Filters},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The projected partner of 853, keeping IDATA_0 on both the track and the contour page.
    Registry.Declare_Pages({861}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "I-Data Track", .Frame = F_Idata_Track, .Parameter = "IDATA_0"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options,
         .Parameter = "IDATA_0"},
        {.Title = "Surface Truncation", .Frame = F_Surface_Filters},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The projected partner of 857, again without the traverse and the datum.
    Registry.Declare_Pages({863}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "T-Data Track", .Frame = F_Tdata_Track, .Parameter = "TDATA_0"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Contour Options", .Frame = M_Contour_Options},
        {.Title = "Surface Truncation", .Frame = F_Surface_Filters},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // The projected partner of 851, again without the traverse and the datum.
    Registry.Declare_Pages({865}, {
        Method_Entry(TPage_Method::Add_Slice_Preamble),
        {.Title = "Stratigraphic Units", .Frame = F_Strat_Include},
        {.Title = "Correlation Style", .Frame = F_Strat_Correlations},
        {.Title = "Log Spacing", .Frame = F_Log_Spacing},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    Registry.Declare_Pages({1013}, {
        {.Title = "Select", .Frame = F_Section_Map},
        {.Title = "Options", .Frame = F_Loc_Map_Style},
        Method_Entry(TPage_Method::Add_Map_Options),
    });

    using enum TCommand_Feature;
    // Flags are combined with a bitwise or, so their order within a list has no meaning.
    // Parallel_Profiles is given to all thirteen profile commands and to no others; Profile_Swath
    // goes to a part of them, leaving out 191, 304, 305 and 715.
    Registry.Declare_Features({78},
        Faulted_Grids | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | Parallel_Profiles |
        Profile_Swath);
    // The flags of 78 without the two that concern profiles.
    Registry.Declare_Features({79}, Faulted_Grids | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar);
    // Adds Vertical_Logs and No_Collar_Distances to 79. Every section command has
    // No_Collar_Distances, and all but 314 and 722 have Vertical_Logs; those are the two that
    // Confirm_Nonvertical_Boreholes lets through when no logs are drawn.
    Registry.Declare_Features({80},
        Faulted_Grids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow |
        No_Scale_Bar);
    // Faulted_Solids replaces the Faulted_Grids of 78. 151, 152 and 155 have an index map but no
    // Profile_Options, which sets them apart from the other slice commands.
    Registry.Declare_Features({151},
        Faulted_Solids | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | No_Grid_Cells | Parallel_Profiles |
        Profile_Swath);
    Registry.Declare_Features({152}, Faulted_Solids | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | No_Grid_Cells);
    Registry.Declare_Features({155},
        Faulted_Solids | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow | No_Scale_Bar |
        No_Grid_Cells);
    // The one slice command without No_Scale_Bar, and the one with the azimuth and dip point
    // flags.
    Registry.Declare_Features({191},
        Profile_Options | Slice_Index_Map | No_North_Arrow | Azimuth_Convention | Dip_Point_Map | Parallel_Profiles);
    Registry.Declare_Features({234, 787},
        Faulted_Solids | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration | No_Grid_Cells | Parallel_Profiles | Profile_Swath);
    // The flags of 234 without No_Grid_Cells and the two profile flags. 788 cannot join this call,
    // since it has Vertical_Logs and No_Grid_Cells.
    Registry.Declare_Features({235},
        Faulted_Solids | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration);
    // Grouped otherwise than the pages: there 236 goes with 513, but 513 also needs
    // Faulted_Contours and is declared with 346.
    Registry.Declare_Features({236, 789},
        Faulted_Solids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow |
        No_Scale_Bar | Color_Key | Vertical_Exaggeration | No_Grid_Cells);
    Registry.Declare_Features({304},
        Profile_Options | Slice_Index_Map | No_Keys | No_North_Arrow | No_Scale_Bar | Parallel_Profiles);
    // The flags of 304 plus No_Collar_Distances and No_2D_Grid_Profile; 314 below has the same set
    // without Parallel_Profiles.
    Registry.Declare_Features({305},
        Profile_Options | Slice_Index_Map | No_Collar_Distances | No_Keys | No_North_Arrow | No_Scale_Bar |
        No_2D_Grid_Profile | Parallel_Profiles);
    Registry.Declare_Features({314},
        Profile_Options | Slice_Index_Map | No_Collar_Distances | No_Keys | No_North_Arrow | No_Scale_Bar |
        No_2D_Grid_Profile);
    // The flags of 234 and 787 with Faulted_Contours added.
    Registry.Declare_Features({343, 510},
        Faulted_Contours | Faulted_Solids | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar |
        Color_Key | Vertical_Exaggeration | No_Grid_Cells | Parallel_Profiles | Profile_Swath);
    // Compared with 343 and 510, the two profile flags give way to Vertical_Logs; 346 and 513 then
    // add No_Collar_Distances.
    Registry.Declare_Features({344, 511},
        Faulted_Contours | Faulted_Solids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_North_Arrow |
        No_Scale_Bar | Color_Key | Vertical_Exaggeration | No_Grid_Cells);
    Registry.Declare_Features({346, 513},
        Faulted_Contours | Faulted_Solids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances |
        No_North_Arrow | No_Scale_Bar | Color_Key | Vertical_Exaggeration | No_Grid_Cells);
    // Has Color_Key_Scheme where the contoured solids have Color_Key. Of all the lists here, 449
    // alone carries both.
    Registry.Declare_Features({447},
        Faulted_Solids | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | Parallel_Profiles |
        Profile_Swath | Color_Key_Scheme);
    Registry.Declare_Features({448},
        Faulted_Solids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_North_Arrow | No_Scale_Bar |
        Color_Key_Scheme);
    Registry.Declare_Features({449},
        Faulted_Solids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow |
        No_Scale_Bar | Color_Key | Color_Key_Scheme);
    // This command is a dialog without option pages, so the flag is its whole declaration here.
    Registry.Declare_Features({457}, Abstract_Docks_Left);
    // No_2D_Logs is set for 465, 466 and 470, whose content is already logs. It matches Process,
    // which turns logs on for 470 without reading the option.
    Registry.Declare_Features({465},
        Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | Vertical_Exaggeration | No_2D_Logs |
        Parallel_Profiles | Profile_Swath | Snip | Color_Key_Scheme);
    Registry.Declare_Features({466},
        Profile_Options | Slice_Index_Map | Vertical_Logs | No_North_Arrow | No_Scale_Bar | Vertical_Exaggeration |
        No_2D_Logs | Snip | Color_Key_Scheme);
    // The flags of 466 plus No_Collar_Distances and Snip_Warning. 851 has the warning without Snip
    // itself, so the two flags are independent.
    Registry.Declare_Features({470},
        Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow | No_Scale_Bar |
        Vertical_Exaggeration | No_2D_Logs | Snip | Snip_Warning | Color_Key_Scheme);
    // Both commands make maps, so none of the slice flags apply.
    Registry.Declare_Features({671, 1013}, Map_Extras | No_Keys);
    Registry.Declare_Features({715},
        Profile_Options | Slice_Index_Map | No_Keys | No_North_Arrow | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration | No_Grid_Cells | Parallel_Profiles);
    // Unlike 715 and 722, this list has no No_North_Arrow; 858 is the other projected section
    // without it.
    Registry.Declare_Features({716},
        Profile_Options | Slice_Index_Map | No_Collar_Distances | No_Keys | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration | No_Grid_Cells);
    Registry.Declare_Features({722},
        Profile_Options | Slice_Index_Map | No_Collar_Distances | No_Keys | No_North_Arrow | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration | No_Grid_Cells);
    // Dip_Gridding is set for 759, 760 and 761 and nowhere else in this function.
    Registry.Declare_Features({759},
        Faulted_Grids | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | Parallel_Profiles |
        Profile_Swath | Color_Key_Scheme | Dip_Gridding);
    Registry.Declare_Features({760},
        Faulted_Grids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_North_Arrow | No_Scale_Bar |
        Color_Key_Scheme | Dip_Gridding);
    Registry.Declare_Features({761},
        Faulted_Grids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow |
        No_Scale_Bar | Color_Key_Scheme | Dip_Gridding);
    // The flags of 344 and 511 without Faulted_Contours.
    Registry.Declare_Features({788},
        Faulted_Solids | Profile_Options | Slice_Index_Map | Vertical_Logs | No_North_Arrow | No_Scale_Bar |
        Color_Key | Vertical_Exaggeration | No_Grid_Cells);
    Registry.Declare_Features({851},
        Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow | No_Scale_Bar |
        Snip_Warning | Color_Key_Scheme);
    // The flags of 346 and 513 without Faulted_Solids, as these commands correlate logs. 857
    // differs by lacking Faulted_Contours too, so it has its own call.
    Registry.Declare_Features({853, 855},
        Faulted_Contours | Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow |
        No_Scale_Bar | Color_Key | Vertical_Exaggeration | No_Grid_Cells);
    Registry.Declare_Features({857},
        Profile_Options | Slice_Index_Map | Vertical_Logs | No_Collar_Distances | No_North_Arrow | No_Scale_Bar |
        Color_Key | Vertical_Exaggeration | No_Grid_Cells);
    // The flags of 855 without No_Collar_Distances and No_North_Arrow.
    Registry.Declare_Features({858},
        Faulted_Contours | Profile_Options | Slice_Index_Map | Vertical_Logs | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration | No_Grid_Cells);
    // Unlike the projected partners 858, 863 and 865, this one has no Vertical_Logs.
    Registry.Declare_Features({861},
        Faulted_Contours | Profile_Options | Slice_Index_Map | No_North_Arrow | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration | No_Grid_Cells);
    Registry.Declare_Features({863},
        Profile_Options | Slice_Index_Map | Vertical_Logs | No_North_Arrow | No_Scale_Bar | Color_Key |
        Vertical_Exaggeration | No_Grid_Cells);
    Registry.Declare_Features({865},
        Profile_Options | Slice_Index_Map | Vertical_Logs | No_North_Arrow | No_Scale_Bar | Color_Key_Scheme);

    // Keys and Titles pair up by position and must stay equally long. The counts carry no names,
    // so the order matters: X and Y, then Z, then the other required columns, with the color last.
    // Five of the six are required.
    Registry.Declare_Columns({191}, {.Columns = {
        .Section = "DIPS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "COLOR_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Direction", "Dip Angle", "Color"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 5,
    }});
    // One declaration serves the profile and the section, so a saved column choice applies to
    // both. One of the four columns is required; the rest describe how a grid is drawn.
    Registry.Declare_Columns({305, 314}, {.Columns = {
        .Section = "GRID_SLICE",
        .Keys = {"GRID_COLUMN", "CAPTION_COLUMN", "STYLE_COLUMN", "SYMBOL_COLUMN"},
        .Titles = {"Grid File", "Caption", "Line Style", "Symbol"},
        .Required_Count = 1,
    }});
    // Two of the three columns are required, which fits a scan that can work from X and Y without
    // an elevation.
    Registry.Declare_Columns({664}, {.Columns = {
        .Section = "SCAN_DATASHEET",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 2,
    }});
    // Uses a predeclared kind of input and so lists no keys or titles of its own.
    Registry.Declare_Columns({671}, {.Kind = uimFileAndTitle});
}

}  // namespace Section_Commands
