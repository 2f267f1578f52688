// The option pages, feature flags and input columns of the Google Earth commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Google_Earth_Commands {

// Builds the description by which a command, known here only by its number, gets its option
// dialog: a registry call takes a list of numbers and gives them one shared set of pages, flags or
// columns. It works in three passes, pages first, then flags, then columns, and reads nothing back
// from the registry. The number is the only link between the passes, so a number added to a shared
// list takes on the whole entry. A command with an F_Universal_Input page has exactly one column
// declaration below, and no other command has one.
void Declare_Commands(TCommand_Registry& Registry)
{
    // Commands 60 to 63 open with the same F_Embellish page and differ only in the method entry
    // that closes the list: 3D, chart, map or slice options. A method entry names a routine that
    // supplies the options, so what it adds is not spelled out here. Wherever this function uses
    // one, it is the last entry of its list.
    Registry.Declare_Pages({60}, {
        {.Title = "Host Diagram", .Frame = F_Embellish},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({61}, {
        {.Title = "Host Diagram", .Frame = F_Embellish},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({62}, {
        {.Title = "Host Diagram", .Frame = F_Embellish},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({63}, {
        {.Title = "Host Diagram", .Frame = F_Embellish},
        Method_Entry(TPage_Method::Add_Slice_Options),
    });
    // Primary and Secondary name the section and key of the setting, here CLIP and INPUT_FILE. The
    // rectangle page has neither and gets the section through Parameter instead, so renaming CLIP
    // means changing both entries. For F_Input_File the Parameter is a type code, a colon and a
    // description: VN2D, then the text after it.
    Registry.Declare_Pages({143}, {
        {.Title = "Input File", .Primary = "CLIP", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Unclipped Zembra2D (Vn2D)"},
        {.Title = "Clipping Region", .Frame = F_Rectangle, .Parameter = "CLIP"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // There is no Data Source page, and so no column declaration further down: 144 works from its
    // own options. 372 is built the same way with another frame.
    Registry.Declare_Pages({144}, {
        {.Title = "Options", .Frame = F_GE_Clip_2_Circ},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({170}, {
        {.Title = "Options", .Frame = F_File_List},
    });
    // The import page has a Primary but no Secondary, so it names only a section. That section,
    // TXT2ATD, is also used by 813, while the save pages differ: CSV2TY here and TXT2TY there. A
    // change to the import section therefore has to be made in both calls.
    Registry.Declare_Pages({175}, {
        {.Title = "Import Options", .Primary = "TXT2ATD", .Frame = F_Import_File},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "CSV2TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    // An empty list is a declaration too: 180 has no option page of its own, yet it is still given
    // the Column_Page flag in the second pass.
    Registry.Declare_Pages({180}, {});
    // Both pages use the section DXF2LINES and differ by key, DXF_FILE for the input and
    // OUTPUT_VNDAT_SAVE for the output. Wherever F_Output_VnDat2 is used in this function it comes
    // with Tab_Type 1 and that same Secondary, so only the Primary tells one command's save
    // setting from another's.
    Registry.Declare_Pages({201}, {
        {.Title = "DXF Input File", .Primary = "DXF2LINES", .Secondary = "DXF_FILE", .Frame = F_Input_File,
         .Parameter = "DXF:DXF (Data eXchange Format)"},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "DXF2LINES", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    // Takes the same DXF file type as 201 but under its own section, DXF2XYZ, so the names of the
    // two commands' settings do not collide. The sampling page sits between input and output.
    Registry.Declare_Pages({204}, {
        {.Title = "DXF Input File", .Primary = "DXF2XYZ", .Secondary = "DXF_FILE", .Frame = F_Input_File,
         .Parameter = "DXF:DXF (Data eXchange Format)"},
        {.Title = "Sampling Options", .Frame = F_DXF_2_XYZ},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "DXF2XYZ", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    // Six extractions share one list, so an edit here reaches all of them. 209 is left out because
    // it needs a third page; its first two pages use the same frames, keys and parameters, and a
    // change to those belongs in both calls.
    Registry.Declare_Pages({207, 208, 210, 211, 212, 213}, {
        {.Title = "KML ? Datasheet", .Frame = F_KML_Extract, .Parameter = "KLM_PROJ"},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "KML_EXTRACT", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2, .Parameter = "KML_EXTRACT"},
    });
    // Repeats the two pages of the 207 group and adds the table page. That page has its own
    // section, LEDGER, and its own key, so the table choice is kept apart from the datasheet
    // choice under KML_EXTRACT.
    Registry.Declare_Pages({209}, {
        {.Title = "KML ? Datasheet", .Frame = F_KML_Extract, .Parameter = "KLM_PROJ"},
        {.Title = "Save Datasheet File", .Tab_Type = 1, .Primary = "KML_EXTRACT", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2, .Parameter = "KML_EXTRACT"},
        {.Title = "Save As Table", .Tab_Type = 1, .Primary = "LEDGER", .Secondary = "OUTPUT_POLYGON_TABLE",
         .Frame = F_Single_Table},
    });
    // The input page and the save page use different sections, GARMIN_TXT and GARMIN2TY. 246, 252,
    // 253 and 668 are split in the same way, so for these commands renaming one section does not
    // carry over to the other.
    Registry.Declare_Pages({242}, {
        {.Title = "Input File", .Primary = "GARMIN_TXT", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "TEXT:Garmin Text"},
        {.Title = "Format Options", .Frame = F_Garmin_2_TY},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "GARMIN2TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    Registry.Declare_Pages({246}, {
        {.Title = "EM38 Import", .Primary = "GEONICS_EM38", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "G38:Geonics"},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "GEONICSEM382TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    // Here input and save share the section DELORME_GPL, and the save page repeats it as
    // Parameter. Wherever this function gives F_Output_VnDat2 a Parameter, it equals the Primary
    // of the same entry; keep the two strings equal when copying such an entry.
    Registry.Declare_Pages({251}, {
        {.Title = "Input File", .Primary = "DELORME_GPL", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "GPL:Delorme GPL (GeoPositioning Language)"},
        {.Title = "Time Conversions", .Frame = F_Delorme},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "DELORME_GPL", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2, .Parameter = "DELORME_GPL"},
    });
    // Tracks here and waypoints in 253 have the same frames and the same GPX type code. Only the
    // sections and the descriptions differ, which gives each import its own remembered names for
    // file and output.
    Registry.Declare_Pages({252}, {
        {.Title = "Input File", .Primary = "GPX_TRACK_IMPORT", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "GPX:GPX Track"},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "GPXTRACK2TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    Registry.Declare_Pages({253}, {
        {.Title = "Input File", .Primary = "GPX_WAYPOINT_IMPORT", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "GPX:GPX Waypoints"},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "GPXWAYPT2TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    // There is no separate input page: the list goes straight from the command's own frame to the
    // save page.
    Registry.Declare_Pages({323}, {
        {.Title = "GSM19 ? Datasheet", .Frame = F_GSM19_2_TY},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "GSM192TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    // RASTER2VNZ is also the Section of the column set declared for 356 in the third pass. This
    // match holds for every column set written out there: the Data Source page's Parameter and the
    // set's Section are one string, and must be renamed together.
    Registry.Declare_Pages({356}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "RASTER2VNZ"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({366}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_NINETY_DEGREE_IMAGES"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // 367 and 368 have no Data Source page because boreholes come from the project database and
    // not from datasheet rows. They differ in one frame, the advanced or the simple one.
    Registry.Declare_Pages({367}, {
        {.Title = "Boremap Advanced", .Frame = F_GE_Boremap_Advanced},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The doubled ampersand in the title follows the Windows caption convention: two are shown as
    // one, whereas a single one would underline the next character as a shortcut.
    Registry.Declare_Pages({368}, {
        {.Title = "Symbol && Label Options", .Frame = F_GE_Boremap_Simple},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({369}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_CELLMAP"},
        {.Title = "Cell Map", .Frame = F_GE_Cell_Map_Advanced},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The label and hyperlink pages are not private to circles. GE with LABEL_INCLUDE is the same
    // pair in 370, 373, 374, 376, 390 and 407, and GE_HOTLINK with INCLUDE is the same pair in
    // 370, 371, 373, 374, 376, 390, 391 and 404. Renaming either pair in one list would split a
    // name the others still share.
    Registry.Declare_Pages({370}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_CIRCLES"},
        {.Title = "Radius", .Frame = F_GE_Radius},
        {.Title = "Perimeter", .Frame = F_GE_Radial_Perimeter},
        {.Title = "Fill", .Frame = F_GE_Color},
        {.Title = "Labels", .Tab_Type = 1, .Primary = "GE", .Secondary = "LABEL_INCLUDE", .Frame = F_GE_Labels},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // Claims have the same page sequence as leases (391); only the data section differs. The real
    // difference is in the columns: a claim row gives four corners as coordinates, a lease row
    // gives a legal description.
    Registry.Declare_Pages({371}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_CLAIMMAP"},
        {.Title = "Polygon Appearance", .Frame = F_GE_PolyStuff},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({372}, {
        {.Title = "Options", .Frame = F_GE_Clip_2_Fly},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // Cones and cylinders (374) share the section GE_C for the data source and for opacity, and
    // they also share one column set. The cone list has one page more, the direction. The
    // remaining pages match frame for frame, with only the titles changed.
    Registry.Declare_Pages({373}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_C"},
        {.Title = "Cone Direction", .Frame = F_Cone_Style},
        {.Title = "Cone Radius", .Frame = F_GE_Radius},
        {.Title = "Cone Height", .Frame = F_Height},
        {.Title = "Cone Color", .Frame = F_GE_Color},
        {.Title = "Cone Opacity", .Frame = F_Opacity, .Parameter = "GE_C"},
        {.Title = "Cone Labels", .Tab_Type = 1, .Primary = "GE", .Secondary = "LABEL_INCLUDE", .Frame = F_GE_Labels},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({374}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_C"},
        {.Title = "Cylinder Radius", .Frame = F_GE_Radius},
        {.Title = "Cylinder Height", .Frame = F_Height},
        {.Title = "Cylinder Color", .Frame = F_GE_Color},
        {.Title = "Cylinder Opacity", .Frame = F_Opacity, .Parameter = "GE_C"},
        {.Title = "Cylinder Labels", .Tab_Type = 1, .Primary = "GE", .Secondary = "LABEL_INCLUDE",
         .Frame = F_GE_Labels},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // 375 and 376 read the same section, GE_STRIKE_DIP, and both have the directionality page,
    // which goes with the Azimuth_Convention flag they get in the second pass. After that one
    // describes disks, the other symbols, scale, labels and links.
    Registry.Declare_Pages({375}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_STRIKE_DIP"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Disk Attributes", .Frame = F_Disk},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({376}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_STRIKE_DIP"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Symbology", .Frame = F_Strike_Dip_Symbology},
        {.Title = "Symbol Scale", .Frame = F_Real_Number},
        {.Title = "Labels", .Tab_Type = 1, .Primary = "GE", .Secondary = "LABEL_INCLUDE", .Frame = F_GE_Labels},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The image commands 377 to 382 come as a draped trio and a floating trio, each with an
    // animated, a centred and a rectangular form. Only the animated forms, 377 and 380, have an
    // animation page, and these two also get Terrain_Notice below.
    Registry.Declare_Pages({377}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_DRAPE_ANIMATE_INPUT"},
        {.Title = "Drape Animation", .Frame = F_GE_Drape_Animation},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({378}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_DRAPE_CENTER_INPUT"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({379}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_DRAPE_RECT_INPUT"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({380}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_FLOAT_ANIMATE_INPUT"},
        {.Title = "Float Animation", .Frame = F_GE_Float_Animation},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The skirt page is added for the floating centre and rectangle forms, 381 and 382, and not
    // for the draped ones. Both use the pair GE and IMAGE_SKIRT, so they share one setting name.
    Registry.Declare_Pages({381}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_FLOAT_CENTER_INPUT"},
        {.Title = "Include Skirt", .Tab_Type = 1, .Primary = "GE", .Secondary = "IMAGE_SKIRT",
         .Frame = F_GE_Image_Skirt},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({382}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_FLOAT_RECT_INPUT"},
        {.Title = "Include Skirt", .Tab_Type = 1, .Primary = "GE", .Secondary = "IMAGE_SKIRT",
         .Frame = F_GE_Image_Skirt},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The sea-level animation reads no rows, so it has no Data Source page and no columns,
    // although it sits among the image commands that do.
    Registry.Declare_Pages({383}, {
        {.Title = "Options", .Frame = F_GE_Float_Sea_Level},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({384}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_FLYOVER1"},
        {.Title = "Tour Parameters", .Frame = F_GE_Flyover_1},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // 385 and 386 are the same to the dialog: one section, one parameter frame, one set of
    // columns. Whatever sets them apart has to come from the command number, not from these pages.
    Registry.Declare_Pages({385, 386}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_FLYOVER2"},
        {.Title = "Tour Parameters", .Frame = F_GE_Flyover_2},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The frame and section numbers of the tours do not follow the command numbers: 384 uses 1,
    // 385 and 386 use 2, 387 uses 4 and 388 uses 5. 387 also has no Data Source page, and so is
    // missing from the column declarations.
    Registry.Declare_Pages({387}, {
        {.Title = "Tour Parameters", .Frame = F_GE_Flyover_4},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({388}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_FLYOVER5"},
        {.Title = "Tour Parameters", .Frame = F_GE_Flyover_5},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The title page uses F_Single_String with no Primary, Secondary or Parameter, so the entry
    // itself does not say which setting it edits. 413 uses the very same entry for its own tour
    // title.
    Registry.Declare_Pages({389}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_GOLFSIM01"},
        {.Title = "Tour Title", .Frame = F_Single_String},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // These pages and the GE_ICONS columns feed TGE_Icons: the position, label, icon, size and
    // altitude each have a column, while the attribute page covers choices such as one icon or one
    // altitude for all rows.
    Registry.Declare_Pages({390}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_ICONS"},
        {.Title = "Icon Attributes", .Frame = F_GE_Icons},
        {.Title = "Labels", .Tab_Type = 1, .Primary = "GE", .Secondary = "LABEL_INCLUDE", .Frame = F_GE_Labels},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({391}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_LEASE_MAP_ADVANCED"},
        {.Title = "Polygon Appearance", .Frame = F_GE_PolyStuff},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The legend needs a single image and no rows, so a file page takes the place of the Data
    // Source page and no columns are declared for 392.
    Registry.Declare_Pages({392}, {
        {.Title = "Image Name", .Primary = "GE_LEGEND", .Secondary = "IMAGE_NAME", .Frame = F_Input_File,
         .Parameter = "WRLD:Image"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({393}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_LINES"},
        {.Title = "Lines", .Frame = F_GE_Lines_Advanced},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // 394 and 396 share a list, while 395 stands alone only because it adds a polyline page before
    // the segments. All three read the section GE_PARABOLAS, so the data source must be changed in
    // both calls.
    Registry.Declare_Pages({394, 396}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_PARABOLAS"},
        {.Title = "Segments", .Frame = F_GE_Segments},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({395}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_PARABOLAS"},
        {.Title = "Polyline Options", .Frame = F_GE_Parabolic_Plines},
        {.Title = "Segments", .Frame = F_GE_Segments},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({397}, {
        {.Title = "Perimeter Properties", .Frame = F_GE_Perimeter},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // A perimeter command and a strata log command share this call for one reason: KMZ options are
    // all that either of them needs. Giving one of them a page of its own means splitting the list
    // first.
    Registry.Declare_Pages({398, 411}, {
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The floating perimeter reuses the frame F_GE_Perimeter from 397 and places its own elevation
    // page in front. The corner lines are optional: their entry has a key, PLOT_LEGS, and a frame
    // for their details.
    Registry.Declare_Pages({399}, {
        {.Title = "Elevations", .Frame = F_GE_Perimeter_Float1},
        {.Title = "Perimeter Properties", .Frame = F_GE_Perimeter},
        {.Title = "Plot Vertical Corner Lines", .Tab_Type = 1, .Primary = "GE_PERIMETER_FLOAT",
         .Secondary = "PLOT_LEGS", .Frame = F_GE_Perimeter_Float2},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // 400 and 401 differ by a single letter in both section and frame, GE_PIPELINE against
    // GE_PIPELINES. Their columns differ as well: 400 takes uimXY, 401 takes uimXYZG.
    Registry.Declare_Pages({400}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_PIPELINE"},
        {.Title = "Appearance", .Frame = F_GE_Pipeline},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({401}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_PIPELINES"},
        {.Title = "Appearance", .Frame = F_GE_Pipelines},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // Perimeter and fill are separate keyed pages because TGE_Polygon holds a flag for each, so a
    // polygon can have either, both or neither. The altitude page matters because the XY columns
    // bring no height; the writer keeps one elevation for the whole polygon.
    Registry.Declare_Pages({403}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_POLYGON"},
        {.Title = "Perimeter", .Tab_Type = 1, .Primary = "GE", .Secondary = "INCLUDE_LINE", .Frame = F_GE_LineType},
        {.Title = "Fill Polygon", .Tab_Type = 1, .Primary = "GE", .Secondary = "POLYFILL", .Frame = F_GE_PolyFill},
        {.Title = "Altitude", .Frame = F_GE_Altitude},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({404}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_POLYGONS"},
        {.Title = "Altitude", .Frame = F_GE_Altitude},
        {.Title = "Fill Options", .Frame = F_GE_Polygons},
        {.Title = "HyperLinks", .Tab_Type = 1, .Primary = "GE_HOTLINK", .Secondary = "INCLUDE",
         .Frame = F_GE_HotLink},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The line style uses the same frame as the perimeter page of 403 but without a key, since a
    // polyline is nothing without its line. The page titled Altitude uses F_GE_Polyline here and
    // not F_GE_Altitude, which 403, 404 and 406 use.
    Registry.Declare_Pages({405}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_POLYLINE"},
        {.Title = "Line Style", .Frame = F_GE_LineType},
        {.Title = "Altitude", .Frame = F_GE_Polyline},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The override page corresponds to the override flag and the single elevation in
    // TGE_Polylines. F_Single_Real is a general frame, so GE_POLYLINES is given twice: as Primary
    // for the switch and as Parameter for the frame.
    Registry.Declare_Pages({406}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_POLYLINES"},
        {.Title = "Line Style", .Frame = F_GE_LineType},
        {.Title = "Altitude", .Frame = F_GE_Altitude},
        {.Title = "Override Elevations", .Tab_Type = 1, .Primary = "GE_POLYLINES", .Secondary = "OVERRIDE_ELEVATIONS",
         .Frame = F_Single_Real, .Parameter = "GE_POLYLINES"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({407}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "PREDEF_POLY"},
        {.Title = "Options", .Frame = F_GE_Predef_Polygons},
        {.Title = "Labels", .Tab_Type = 1, .Primary = "GE", .Secondary = "LABEL_INCLUDE", .Frame = F_GE_Labels},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({409}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_RASTER_LABELS"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // Logs come from the project database, so the configuration page stands where other commands
    // have their data source. The auto-shift page is keyed on its own section, GE_OFFSET.
    Registry.Declare_Pages({410}, {
        {.Title = "Log Configuration", .Frame = F_GE_Strat_Logs_Adv},
        {.Title = "Auto-Shift", .Tab_Type = 1, .Primary = "GE_OFFSET", .Secondary = "AUTO_OFFSET",
         .Frame = F_GE_Offset},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({412}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_TUBES"},
        {.Title = "Altitude", .Frame = F_GE_Altitude},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({413}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_VIRTUAL_TOUR"},
        {.Title = "Tour Title", .Frame = F_Single_String},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    // The suffixes of the upright picture sections run in a different order from the commands: 414
    // uses GE_VPICS_2, 415 uses GE_VPICS_3 and 416 uses GE_VPICS_1. Go by the string and not by
    // the position when adding a setting. Only 414 has a page for vertical position.
    Registry.Declare_Pages({414}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_VPICS_2"},
        {.Title = "Vertical Position", .Frame = F_GE_Vpics_2},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({415}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_VPICS_3"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({416}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_VPICS_1"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({419}, {
        {.Title = "Options", .Frame = F_LAS_2_Grid},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "LAS2TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    // The type code TEXT is followed by a colon and nothing else, so this input page passes no
    // description, unlike the other file pages. The colon is still part of the format.
    Registry.Declare_Pages({421}, {
        {.Title = "Input File", .Primary = "LA_IMPORT", .Secondary = "SOURCE_FILE", .Frame = F_Input_File,
         .Parameter = "TEXT:"},
        {.Title = "Format", .Frame = F_Survey_Laser},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "LA_IMPORT", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2, .Parameter = "LA_IMPORT"},
    });
    Registry.Declare_Pages({459}, {
        {.Title = "Locate Point", .Frame = F_XY, .Parameter = "LOCATE_POINT"},
    });
    // This import has two kinds of result, which is why a save page is followed by the 3D options:
    // the particle paths can go to a datasheet and into a diagram.
    Registry.Declare_Pages({478}, {
        {.Title = "Input File", .Primary = "MODPATH_IMPORT", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "TEXT:ModPath Particle Path"},
        {.Title = "Diagram Options", .Frame = F_ModPath},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "MODPATH_IMPORT", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2, .Parameter = "MODPATH_IMPORT"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({479}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MONTAGE_2D"},
        {.Title = "Redimension", .Frame = F_Montage_2D},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({487}, {
        {.Title = "Input File", .Primary = "NEIC", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "TEXT:NEIC (National Earthquake Information Center)"},
        {.Title = "Options", .Frame = F_NEIC_2_TY},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "NEIC", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2, .Parameter = "NEIC"},
    });
    Registry.Declare_Pages({492}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "NUMBERS_TO_COLORS"},
    });
    // The two display entries are manifold pages, a different kind from the plain frame entries,
    // and name M_ values in place of F_ values. Each has its own key under GENERAL, CREATE_2D and
    // CREATE_3D, so the 2D and 3D output are chosen independently.
    Registry.Declare_Pages({526}, {
        {.Title = "Options", .Frame = F_Image_Rectification},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Display 2D", .Tab_Type = 1, .Primary = "GENERAL",
         .Secondary = "CREATE_2D", .Frame = M_Display_Map},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Display 3D", .Tab_Type = 1, .Primary = "GENERAL",
         .Secondary = "CREATE_3D", .Frame = M_Display_Image_3D},
    });
    // The condition Omit_Off makes this input page a conditional one. It goes with the file page
    // of every command here whose Parameter is exactly VN2D:Zembra2D (Vn2D); 143 also takes a VN2D
    // file but has another description and no condition.
    Registry.Declare_Pages({560}, {
        {.Title = "Input File", .Primary = "VNZ2DXF", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "DXF Options", .Frame = F_VNZ_2_DXF},
        {.Title = "Output File", .Frame = F_Output_DXF},
    });
    // 564, 575 and 579 share the section VNZ2GE for both the input file and the image resolution,
    // so they refer to the same saved names. What separates them is the way the diagram is placed:
    // 575 and 579 add a location page, each with its own frame.
    Registry.Declare_Pages({564}, {
        {.Title = "Input File", .Primary = "VNZ2GE", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Conversion Options", .Frame = F_VNZ_2_GE},
        {.Title = "Raster Image Resolution", .Frame = F_Image_Resolution, .Parameter = "VNZ2GE"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({566}, {
        {.Title = "Input File", .Primary = "ZB2D_TO_MIF", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Output File", .Primary = "ZB2D_MIF_EXPORT", .Secondary = "FILE_NAME", .Frame = F_Output_File,
         .Parameter = "MIF:MIF (MapInfo File)"},
    });
    // One frame covers both input and output here. The scale page is told its section,
    // ZB2D_TO_PDF, through Parameter; 576 uses the same scale frame without one, although its
    // other two pages name that section.
    Registry.Declare_Pages({567}, {
        {.Title = "Input/Output", .Frame = F_Input_Output_File},
        {.Title = "Settings", .Frame = F_Raster_Scale, .Parameter = "ZB2D_TO_PDF"},
    });
    // The resolution and pattern frames are general ones, and SECTION_PROFILE tells them whose
    // values to edit. The conversion has its own section, ZB2D_2_ZB3D, so these raster settings
    // are not stored under the command's input name.
    Registry.Declare_Pages({568}, {
        {.Title = "Input File", .Primary = "ZB2D_2_ZB3D", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Conversion Options", .Frame = F_ZB2D_2_ZB3D},
        {.Title = "Section/Profile Raster Image Resolution", .Frame = F_Image_Resolution,
         .Parameter = "SECTION_PROFILE"},
        {.Title = "Section/Profile Pattern and Line Scaling", .Frame = F_Pattern_Density,
         .Parameter = "SECTION_PROFILE"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({572}, {
        {.Title = "Input File", .Primary = "ZB2D_SHP", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Options", .Frame = F_ZB2D_2_Shp},
    });
    Registry.Declare_Pages({575}, {
        {.Title = "Input File", .Primary = "VNZ2GE", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Location", .Frame = F_Zb2_GE_Flat},
        {.Title = "Options", .Frame = F_VNZ_2_GE},
        {.Title = "Raster Image Resolution", .Frame = F_Image_Resolution, .Parameter = "VNZ2GE"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({576}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "ZB2D_TO_PDF"},
        {.Title = "Output File", .Primary = "ZB2D_TO_PDF", .Secondary = "OUTPUT_FILE", .Frame = F_Output_File,
         .Parameter = "PDF:Adobe PDF (PDF)"},
        {.Title = "Settings", .Frame = F_Raster_Scale},
    });
    // Uses the same two raster frames as 568, but here their Parameter is the same section as the
    // input file, ZB2DKMZSECTION. All three strings have to change together.
    Registry.Declare_Pages({577}, {
        {.Title = "Input File", .Primary = "ZB2DKMZSECTION", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Options", .Frame = F_Zb2d_Section_2_Kmz},
        {.Title = "Raster Image Resolution", .Frame = F_Image_Resolution, .Parameter = "ZB2DKMZSECTION"},
        {.Title = "Pattern and Line Scaling", .Frame = F_Pattern_Density, .Parameter = "ZB2DKMZSECTION"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({579}, {
        {.Title = "Input File", .Primary = "VNZ2GE", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Location", .Frame = F_Lon_Lat_Midpoint},
        {.Title = "Raster Image Resolution", .Frame = F_Image_Resolution, .Parameter = "VNZ2GE"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({594}, {
        {.Title = "Input File", .Primary = "RESCALE_2D", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Options", .Frame = F_Rescale_Zb2D},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({611}, {
        {.Title = "Options", .Frame = F_TY_BoreDist_Filter},
    });
    // From here to 630 most entries are datasheet column tools: a Data Source page with the tool's
    // own section and then one options frame. The section is what keeps their column choices
    // apart, because several of them use the same column kind.
    Registry.Declare_Pages({612}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_ABSOLUTE"},
        {.Title = "Options", .Frame = F_TY_Col_Abs},
    });
    Registry.Declare_Pages({613}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_MATH"},
        {.Title = "Options", .Frame = F_TY_Col_Col_Math},
    });
    Registry.Declare_Pages({614}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_AND_CONSTANT_MATH"},
        {.Title = "Options", .Frame = F_TY_Col_Con_Math},
    });
    Registry.Declare_Pages({616}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_FIX"},
        {.Title = "Options", .Frame = F_TY_Col_Fix},
    });
    Registry.Declare_Pages({617}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "INCREMENT"},
        {.Title = "Options", .Frame = F_TY_Col_Increment},
    });
    Registry.Declare_Pages({619}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_FILTER"},
        {.Title = "Options", .Frame = F_TY_Col_Filter},
    });
    Registry.Declare_Pages({620}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_MERGE"},
        {.Title = "Options", .Frame = F_TY_Col_Merge},
    });
    Registry.Declare_Pages({621}, {
        {.Title = "Options", .Frame = F_TY_Filter},
    });
    // In place of an options frame this tool needs a lookup table. The same frame, F_Single_Table,
    // serves the table output of 209, but there the entry has Tab_Type 1, while here the table is
    // a plain page.
    Registry.Declare_Pages({623}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_TRANSLATE"},
        {.Title = "Translation Table", .Primary = "TABLES", .Secondary = "TRANSLATION_TABLE",
         .Frame = F_Single_Table},
    });
    Registry.Declare_Pages({630}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DECIMAL_TO_RGB"},
    });
    Registry.Declare_Pages({637, 639}, {
        {.Title = "Options", .Frame = F_Find},
    });
    Registry.Declare_Pages({648}, {
        {.Title = "Options", .Frame = F_TY_Project_Filter},
    });
    Registry.Declare_Pages({649}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "RGB_TO_DECIMAL"},
    });
    Registry.Declare_Pages({653}, {
        {.Title = "Options", .Frame = F_TY_Row_Sort},
    });
    // 654 has no page here, and it gets no flags and no columns in the later passes either.
    Registry.Declare_Pages({654}, {});
    // 655 and 657 use one frame, and the Primary alone tells it which of the two it is serving.
    // With the wrong section, one command would edit the other's settings.
    Registry.Declare_Pages({655}, {
        {.Title = "Options", .Primary = "TY_STRAT_2_BM", .Frame = F_TY_Strat_2_BM},
    });
    Registry.Declare_Pages({657}, {
        {.Title = "Options", .Primary = "TY_ZEREZIVIRI_2_BM", .Frame = F_TY_Strat_2_BM},
    });
    Registry.Declare_Pages({668}, {
        {.Title = "Input File", .Primary = "SEG_P1_IMPORT", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "SP1:SEG (Society of Exploration Geophysicists) P1"},
        {.Title = "Import Options", .Frame = F_SEG_P1_2_TY},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "SEGP12TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    Registry.Declare_Pages({803}, {
        {.Title = "Input File", .Primary = "TOBIN2GU", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "WCS:WCS (Tobin)"},
        {.Title = "Items To Import", .Frame = F_Tobin_WCS},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "TOBIN2GU", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2, .Parameter = "TOBIN2GU"},
    });
    // Shares the import section TXT2ATD with 175 but saves under TXT2TY. 836 follows the same
    // pattern with sections for spreadsheets.
    Registry.Declare_Pages({813}, {
        {.Title = "Import Options", .Primary = "TXT2ATD", .Frame = F_Import_File},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "TXT2TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    Registry.Declare_Pages({836}, {
        {.Title = "Import Options", .Primary = "XLS2DATAGRID", .Frame = F_Import_File},
        {.Title = "Save Datasheet file", .Tab_Type = 1, .Primary = "XLS2TY", .Secondary = "OUTPUT_VNDAT_SAVE",
         .Frame = F_Output_VnDat2},
    });
    Registry.Declare_Pages({878}, {
        {.Title = "Input File", .Primary = "ZB2D_TO_FOLIVAN", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
    });
    Registry.Declare_Pages({883}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "COLUMN_FUNCT"},
        {.Title = "Options", .Frame = F_TY_Col_Funct_Math},
    });
    // This frame expects another Parameter format than F_Input_File: a file dialog filter, made of
    // a description, a vertical bar and a pattern. The type code and colon used elsewhere would
    // not fit that form.
    Registry.Declare_Pages({889}, {
        {.Title = "Input Files", .Primary = "APPENDZB2D", .Secondary = "FILE", .Frame = F_Input_Input_File,
         .Parameter = "Zembra 2D (*.Vn2D)|*.Vn2D"},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    Registry.Declare_Pages({898}, {
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });
    // 905 and 907 start from the same input frame and end with the same 3D options. They differ in
    // the middle page, a diagram type for 905 and thresholds for 907, and get identical flags
    // below.
    Registry.Declare_Pages({905}, {
        {.Title = "Input Solids", .Frame = F_Morphing},
        {.Title = "Diagram Type", .Frame = F_Block_Type},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({907}, {
        {.Title = "Input Solids", .Frame = F_Morphing},
        {.Title = "Thresholds", .Frame = F_Thresholds, .Parameter = "SHOW_GRAPHICS"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // An entry titled with a dash and using F_Empty stands between the input pages and the output
    // page. 940 and 1099 do the same; 898 has only the output page and needs no such entry.
    Registry.Declare_Pages({909}, {
        {.Title = "Input Options", .Frame = F_Animate_3D},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });
    // F_Empty is used here for another purpose than the dash entries: the page has a key,
    // INCLUDE_DESCRIPTIONS, and nothing further to set, so the switch is all it offers.
    Registry.Declare_Pages({914}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_SURVEY_TO_POINTS"},
        {.Title = "Include Descriptions", .Tab_Type = 1, .Primary = "GE_SURVEY_TO_POINTS",
         .Secondary = "INCLUDE_DESCRIPTIONS", .Frame = F_Empty},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({915}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GE_SURVEY_TO_POLYGONS"},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({940}, {
        {.Title = "Input File", .Primary = "REVEAL", .Secondary = "INPUT_FILE_NAME", .Frame = F_Input_File,
         .Parameter = "VN3D:Zembra3D (Solid Voxel File)"},
        {.Title = "Reveal Options", .Frame = F_Animation_Reveal},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });
    // This manifold page has no key, unlike the two in 526, so the output page is not tied to a
    // switch.
    Registry.Declare_Pages({1031}, {
        {.Title = "Input", .Frame = F_Solid_Bleed},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Output", .Frame = M_Display_Solid},
    });
    // The calibration circles are drawn by a KML writer, but their list has no KMZ options entry,
    // unlike the lists of the other commands with KML writers.
    Registry.Declare_Pages({1041}, {
        {.Title = "Point Options", .Frame = F_Calibrate_Points},
    });
    Registry.Declare_Pages({1063}, {
        {.Title = "Options", .Frame = F_Merge_PNGs},
    });
    Registry.Declare_Pages({1093}, {
        {.Title = "Spatial Filter", .Frame = F_Spatial_Filtering},
    });
    Registry.Declare_Pages({1099}, {
        {.Title = "Solid and Extrusion", .Frame = F_Solid_Extrude},
        {.Title = "Voxel Style", .Frame = F_Voxel_Style},
        {.Title = "Color Scheme", .Frame = F_Palette, .Parameter = "MODPLOT"},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Animation_Options},
    });

    using enum TCommand_Feature;
    // Flags are joined with a bitwise or into one value for each call. A command number appears in
    // at most one of these calls, so its whole set of flags can be read in one place; keep it that
    // way by moving a number out of a shared list when it needs another flag.
    Registry.Declare_Features({60}, Scene_Extras | No_3D_Group_Name | Abstract_Docks_Left);
    Registry.Declare_Features({61}, No_Keys | No_North_Arrow | No_Scale_Bar | Abstract_Docks_Left);
    Registry.Declare_Features({62}, Map_Extras | Color_Key | Abstract_Docks_Left);
    Registry.Declare_Features({63},
        Profile_Options | No_North_Arrow | Abstract_Docks_Left | No_2D_Logs | No_Slice_Annotation |
        No_2D_Grid_Profile | No_2D_Infra_Slice);
    // No_Keys and Color_Key are set together here, so they are separate switches and not
    // opposites. 61 and 356 set only the first, 62 and 479 only the second.
    Registry.Declare_Features({143, 594}, No_Keys | Color_Key | Abstract_Docks_Left);
    // The commands with Terrain_Notice are the fly-overs, the tours and the animated images. Still
    // images such as 378 and 381 are in the group two calls below, which has only
    // Abstract_Docks_Left.
    Registry.Declare_Features({144, 372, 377, 380, 383, 384, 385, 386, 387, 388, 389, 413},
        Abstract_Docks_Left | Terrain_Notice);
    // This group mixes imports, map commands and filters; a shared flag is all that joins them. It
    // does not include Abstract_Docks_Left, which is why 576, needing both flags, has its own
    // call.
    Registry.Declare_Features({180, 201, 204, 323, 370, 371, 373, 374, 390, 391, 421, 459, 611, 648, 653, 1093},
        Column_Page);
    Registry.Declare_Features({184, 366, 378, 379, 381, 382, 392, 409, 414, 415, 416, 560, 564, 566, 572, 575, 577,
        579, 587, 878, 1063},
        Abstract_Docks_Left);
    Registry.Declare_Features({356}, Map_Extras | No_Keys | Abstract_Docks_Left | No_Map_Background | No_2D_Background);
    Registry.Declare_Features({375, 376}, Azimuth_Convention);
    Registry.Declare_Features({479}, Color_Key | Abstract_Docks_Left);
    // The flags suit the display pages of 526: the map background is withheld from its 2D side,
    // and drape, float and legend from its 3D side.
    Registry.Declare_Features({526},
        Abstract_Docks_Left | No_Map_Background | No_3D_Drape | No_3D_Float | No_3D_Legend);
    Registry.Declare_Features({567}, Abstract_Docks_Left | No_Grid_Export);
    Registry.Declare_Features({568}, Abstract_Docks_Left | No_3D_Drape | No_3D_Float);
    Registry.Declare_Features({576}, Column_Page | Abstract_Docks_Left);
    Registry.Declare_Features({889}, Abstract_Docks_Left | No_2D_Peripherals | No_Slice_Peripherals | No_Slice_Border);
    Registry.Declare_Features({898}, Abstract_Docks_Left | No_Label_Images);
    // Scene_Animation and Scene_Setup_Page are set independently. 905, 907 and 1031 have both,
    // whereas 909, 940 and 1099 have only the setup page.
    Registry.Declare_Features({905, 907},
        Scene_Extras | Abstract_Docks_Left | No_3D_Title | Scene_Animation | Scene_Setup_Page);
    Registry.Declare_Features({909}, Map_Extras | Abstract_Docks_Left | No_Label_Images | Scene_Setup_Page);
    Registry.Declare_Features({940}, Scene_Extras | Abstract_Docks_Left | Scene_Setup_Page);
    Registry.Declare_Features({1031}, Map_Extras | No_3D_Title | Scene_Animation | Scene_Setup_Page);
    Registry.Declare_Features({1099}, Scene_Setup_Page);

    // Keys and Titles are matched by position, and the counts describe the front of the list. Here
    // XY_Count 4 covers the two corner points, and Required_Count 5 adds the image file, so all
    // five columns must be chosen. A column inserted in the middle would shift what the counts
    // refer to.
    Registry.Declare_Columns({356}, {.Columns = {
        .Section = "RASTER2VNZ",
        .Keys = {"MIN_X_COLUMN", "MIN_Y_COLUMN", "MAX_X_COLUMN", "MAX_Y_COLUMN", "INPUT_COLUMN"},
        .Titles = {"Min X", "Min Y", "Max X", "Max Y", "Image File"},
        .XY_Count = 4, .Required_Count = 5,
    }});
    // Commands that need no column set of their own name a ready-made kind. This group reads
    // images, whether draped, floating, upright, shown in a tour or used as labels.
    Registry.Declare_Columns({366, 377, 378, 379, 380, 381, 382, 384, 388, 409, 413, 414, 415,
        416}, {.Kind = uimImageColumns});
    Registry.Declare_Columns({369, 405}, {.Kind = uimXYZ});
    // Only X and Y are required, so Required_Count equals XY_Count and the seven columns after
    // them may be left unset. Radius, perimeter colour and fill colour each come as a pair, the
    // property itself followed by its value column.
    Registry.Declare_Columns({370}, {.Columns = {
        .Section = "GE_CIRCLES",
        .Keys = {"X_COLUMN", "Y_COLUMN", "LABEL_COLUMN", "RADIUS_COLUMN", "RADIUS_Z_COLUMN", "PERIMETER_COLOR_COLUMN",
            "PERIMETER_Z_COLUMN", "FILL_COLOR_COLUMN", "FILL_Z_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Label", "Radius", "Radius Value", "Perimeter Color",
            "Perimeter Color Value", "Fill Color", "Fill Color Value"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    // Four corners of two coordinates give XY_Count 8, and the same eight are required. Title,
    // colour and date follow as optional columns, so they have to stay behind the corners.
    Registry.Declare_Columns({371}, {.Columns = {
        .Section = "GE_CLAIMMAP",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN",
            "Y4_COLUMN", "TITLE_COLUMN", "COLOR_COLUMN", "DATE_COLUMN"},
        .Titles = {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Easting 4",
            "Northing 4", "Title", "Color", "Date"},
        .XY_Count = 8, .Required_Count = 8,
    }});
    // Cones and cylinders share this set, so it has no column for the cone direction; that choice
    // is made on a page. The layout follows that of the circles, with height in the place of the
    // perimeter colour.
    Registry.Declare_Columns({373, 374}, {.Columns = {
        .Section = "GE_C",
        .Keys = {"X_COLUMN", "Y_COLUMN", "LABEL_COLUMN", "RADIUS_COLUMN", "RADIUS_Z_COLUMN", "HEIGHT_COLUMN",
            "HEIGHT_Z_COLUMN", "FILL_COLOR_COLUMN", "FILL_Z_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Label", "Radius", "Radius Value", "Height", "Height Value",
            "Fill Color", "Fill Color Value"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    // The kind supplies two endpoints for each row. For 393 these correspond to the XY1, XY2, Z1
    // and Z2 fields of TGE_Lines.
    Registry.Declare_Columns({375, 376, 393, 394, 395, 396, 412}, {.Kind = uimLineEndpoints});
    Registry.Declare_Columns({385, 386, 400, 403}, {.Kind = uimXY});
    // The order is both points first and both elevations after them, not X, Y, Z for each point,
    // because the counts run along the list: 4 coordinates, then 2 elevations, then the hole name,
    // which makes the 7 required columns.
    Registry.Declare_Columns({389}, {.Columns = {
        .Section = "GE_GOLFSIM01",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "ID_COLUMN"},
        .Titles = {"Tee X", "Tee Y", "Pin X", "Pin Y", "Tee Elevation", "Pin Elevation", "Hole ID"},
        .XY_Count = 4, .Z_Count = 2, .Required_Count = 7,
    }});
    Registry.Declare_Columns({390}, {.Columns = {
        .Section = "GE_ICONS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "LABEL_COLUMN", "ICON_COLUMN", "SIZE_COLUMN", "SIZE_Z_COLUMN",
            "ALTITUDE_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Label", "Icon", "Size", "Size Value", "Altitude"},
        .XY_Count = 2, .Required_Count = 2,
    }});
    // There is no XY_Count because a lease is located by its land description and not by
    // coordinates. The first five columns make up that description and are all required; title,
    // colour and date are optional.
    Registry.Declare_Columns({391}, {.Columns = {
        .Section = "GE_LEASE_MAP_ADVANCED",
        .Keys = {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN",
            "TITLE_COLUMN", "COLOR_COLUMN", "DATE_COLUMN"},
        .Titles = {"Meridian", "Range", "Township", "Section", "Legal Description", "Title", "Color", "Date"},
        .Required_Count = 5,
    }});
    Registry.Declare_Columns({401, 404}, {.Kind = uimXYZG});
    // TGE_Polylines takes only a name and a vertex file from each row. Line style, altitude and
    // the override come from the pages and apply to all rows, which is why this kind is enough for
    // it, while TGE_Polygons also reads colours from its rows.
    Registry.Declare_Columns({406}, {.Kind = uimFileAndTitle});
    // Only the outline's name is required, since the shapes are shipped with the program and are
    // not read from the rows. Colour and elevation each have a value column beside them.
    Registry.Declare_Columns({407}, {.Columns = {
        .Section = "PREDEF_POLY",
        .Keys = {"NAME_COLUMN", "COLOR_COLUMN", "COLOR_Z_COLUMN", "ELEVATION_COLUMN", "Z_COLUMN"},
        .Titles = {"Polygon Name", "Color", "Color Value", "Elevation", "Elevation Value"},
        .Required_Count = 1,
    }});
    // The file comes first because it alone is required. The four limits after it are optional and
    // are not counted as coordinates: no XY_Count is given here, in contrast to 356, which has
    // similar limits.
    Registry.Declare_Columns({479}, {.Columns = {
        .Section = "MONTAGE_2D",
        .Keys = {"FILE_COLUMN", "X_MIN_COLUMN", "Y_MIN_COLUMN", "X_MAX_COLUMN", "Y_MAX_COLUMN"},
        .Titles = {"Zembra2D File", "Minimum X", "Minimum Y", "Maximum X", "Maximum Y"},
        .Required_Count = 1,
    }});
    Registry.Declare_Columns({492, 576, 612, 614, 617, 619, 623, 630, 883}, {.Kind = uimValue});
    // 613 and 620 use the same keys, COLUMN_A and COLUMN_B. Only the Section keeps the choice made
    // for the arithmetic apart from the one made for the merge.
    Registry.Declare_Columns({613}, {.Columns = {
        .Section = "COLUMN_MATH",
        .Keys = {"COLUMN_A", "COLUMN_B"},
        .Titles = {"Column A", "Column B"},
        .Required_Count = 2,
    }});
    Registry.Declare_Columns({616}, {.Columns = {
        .Section = "COLUMN_FIX",
        .Keys = {"STARTING_COLUMN", "ENDING_COLUMN"},
        .Titles = {"First Column", "Last Column"},
        .Required_Count = 2,
    }});
    Registry.Declare_Columns({620}, {.Columns = {
        .Section = "COLUMN_MERGE",
        .Keys = {"COLUMN_A", "COLUMN_B"},
        .Titles = {"Column A", "Column B"},
        .Required_Count = 2,
    }});
    Registry.Declare_Columns({649}, {.Columns = {
        .Section = "RGB_TO_DECIMAL",
        .Keys = {"RED_COLUMN", "GREEN_COLUMN", "BLUE_COLUMN"},
        .Titles = {"Red", "Green", "Blue"},
        .Required_Count = 3,
    }});
    // The third column is a distance, yet it fills the slot that Z_Count 1 covers, right after X
    // and Y. Required_Count 5 reaches as far as the description, so the from, to and bearing
    // columns are optional for points.
    Registry.Declare_Columns({914}, {.Columns = {
        .Section = "GE_SURVEY_TO_POINTS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "SURVEY_DISTANCE_COLUMN", "POINT_NUMBER_COLUMN", "DESCRIPTION_COLUMN",
            "SURVEY_FROM_COLUMN", "SURVEY_TO_COLUMN", "SURVEY_BEARING_COLUMN"},
        .Titles = {"Station X", "Station Y", "Distance", "Station Number", "Description", "From Station",
            "To Station", "Bearing"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 5,
    }});
    // The first eight keys repeat those of 914 in the same order, followed by a polygon's name,
    // colour and four vertices. Here Required_Count is 14, the full length of the list, so the
    // from, to and bearing columns that 914 leaves optional must be chosen as well. A column added
    // to this set needs a new count if it is also to be required.
    Registry.Declare_Columns({915}, {.Columns = {
        .Section = "GE_SURVEY_TO_POLYGONS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "SURVEY_DISTANCE_COLUMN", "POINT_NUMBER_COLUMN", "DESCRIPTION_COLUMN",
            "SURVEY_FROM_COLUMN", "SURVEY_TO_COLUMN", "SURVEY_BEARING_COLUMN", "POLYGON_NAME_COLUMN",
            "POLYGON_COLOR_COLUMN", "POLYGON_VERTEX_1_COLUMN", "POLYGON_VERTEX_2_COLUMN", "POLYGON_VERTEX_3_COLUMN",
            "POLYGON_VERTEX_4_COLUMN"},
        .Titles = {"Station X", "Station Y", "Distance", "Station Number", "Description", "From Station",
            "To Station", "Bearing", "Polygon Name", "Polygon Color", "Vertex 1", "Vertex 2", "Vertex 3", "Vertex 4"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 14,
    }});
}

}  // namespace Google_Earth_Commands
