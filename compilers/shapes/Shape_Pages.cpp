// The option pages, feature flags and input columns of the Shape commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/shapes/Shape_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Shape_Commands {

// Fills three tables of the registry, keyed by command number: option pages first, then feature
// flags, then input columns. A page entry either names a frame, with a Parameter that tells a
// shared frame which variant to be, or hands over a TPage_Method. On the file pages Primary is the
// settings section and Secondary the key in it. These are plain strings, so the compiler cannot
// tell when one no longer matches the code that reads the setting.
void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({64}, {
        {.Title = "Input File", .Primary = "AGL2VNZ", .Secondary = "INPUT_FILE_NAME", .Frame = F_Input_File,
         .Parameter = "TEXT:AGL (ASCII Grahics Language)"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    // The page method Add_Fault_Display_Options goes with the flags Map_Extras, Scene_Extras and
    // No_2D_Fault_Map further down: the commands that have the one have the others. A new command
    // that makes and shows a fault needs its number in both places.
    Registry.Declare_Pages({164}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "CONTOURS_TO_FAULT"},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    Registry.Declare_Pages({189}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DIPS_FAULT_SOURCE"},
        {.Title = "Dip Distances", .Frame = F_Dips_2_Fault_Columns},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    Registry.Declare_Pages({195}, {
        {.Title = "Input File", .Primary = "DLG_IMPORT", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "DLG:DLG (Digital Line Graph)"},
        {.Title = "Import Options", .Frame = F_DLG_Import},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({202}, {
        {.Title = "DXF Input File", .Primary = "DXF_2D_IMPORT", .Secondary = "DXF_FILE", .Frame = F_Input_File,
         .Parameter = "DXF:DXF (Data eXchange Format)"},
        {.Title = "Import Options", .Frame = F_DXF_2D_Import},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    // The only entry here that sets a Condition; the other pages leave it at its default.
    Registry.Declare_Pages({570}, {
        {.Title = "Input File", .Primary = "RASTER_EXPORT", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN2D:Zembra2D (Vn2D)", .Condition = TOmit_Condition::Omit_Off},
        {.Title = "Raster Conversion Options", .Frame = F_Raster_Export},
    });
    Registry.Declare_Pages({675}, {
        {.Title = "Shape Options", .Frame = F_Shape_2_VNZ},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({868}, {
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        {.Title = "Input Grid", .Frame = F_Grid_2_Fault},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    // TRI2FAULT is also the section of the column keys declared for 869 below and the one
    // TTriangles_2_Fault_Compiler::Initialize reads, so the three have to be renamed together.
    Registry.Declare_Pages({869}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TRI2FAULT"},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    // 871 and 910 are two ends of one exchange: they share the section FAULTS2TRIANGLES and the
    // file type, but keep separate keys, OUTPUT_FILE here and INPUT_FILE there, so choosing a file
    // to read does not replace the name of the one to write.
    Registry.Declare_Pages({871}, {
        {.Title = "Output File", .Primary = "FAULTS2TRIANGLES", .Secondary = "OUTPUT_FILE", .Frame = F_Output_File,
         .Parameter = "FAULT:Fault Triangles"},
    });
    Registry.Declare_Pages({872}, {
        {.Title = "Input", .Frame = F_Plin_To_Fault_3D},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3D"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    Registry.Declare_Pages({873}, {
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        {.Title = "Dimensions", .Frame = F_Line_2_Fault, .Parameter = "3d"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    // 890 and 958 write an existing fault to a ledger, so they take the ledger options where the
    // commands that make a fault take the fault display options.
    Registry.Declare_Pages({890}, {
        {.Title = "Input Options", .Frame = F_Export_3D_Fault},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({910}, {
        {.Title = "Input File", .Primary = "FAULTS2TRIANGLES", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "FAULT:Fault Triangles"},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    Registry.Declare_Pages({939}, {
        {.Title = "Fault Table", .Primary = "TABLES", .Secondary = "FAULT_TABLE", .Frame = F_Single_Table},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        {.Title = "Elevations", .Frame = F_Min_Max, .Parameter = "FAULTS"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    // Uses the same TABLES FAULT_TABLE setting as 939, so both commands point at one table. The
    // differences are the 2d attributes and the absence of the Elevations page, which belongs to
    // the 3D import.
    Registry.Declare_Pages({955}, {
        {.Title = "Fault Table", .Primary = "TABLES", .Secondary = "FAULT_TABLE", .Frame = F_Single_Table},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "2d"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    // The same two frames as 873; only the Parameter, 2d here and 3d there, tells them which kind
    // of fault the straight line becomes.
    Registry.Declare_Pages({956}, {
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "2d"},
        {.Title = "Dimensions", .Frame = F_Line_2_Fault, .Parameter = "2d"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    Registry.Declare_Pages({957}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "FAULT_POLYLINE"},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "2D"},
        Method_Entry(TPage_Method::Add_Fault_Display_Options),
    });
    Registry.Declare_Pages({958}, {
        {.Title = "Fault Name", .Frame = F_Fault_Name, .Parameter = "2d"},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    // The Parameters differ on purpose: the name is that of an existing 2D fault, the attributes
    // are those of the 3D fault made from it. Unlike the other commands that make a fault, this
    // one has no display options and no feature flags below.
    Registry.Declare_Pages({963}, {
        {.Title = "Fault Name", .Frame = F_Fault_Name, .Parameter = "2d"},
        {.Title = "Attributes", .Frame = F_Fault_Properties, .Parameter = "3d"},
        {.Title = "Elevations", .Frame = F_Min_Max, .Parameter = "FAULTS"},
    });
    // 1025 and 1029 both keep their file name in FAULTS DXF_NAME; only the 2D export adds a line
    // style page.
    Registry.Declare_Pages({1025}, {
        {.Title = "DXF Filename", .Primary = "FAULTS", .Secondary = "DXF_NAME", .Frame = F_Output_File,
         .Parameter = "DXF:DXF (Data eXchange Format)"},
        {.Title = "Line Style", .Frame = F_Line_Type, .Parameter = "FAULTS"},
    });
    Registry.Declare_Pages({1026, 1030}, {
        {.Title = "DXF Filename", .Primary = "FAULTS", .Secondary = "SHP_NAME", .Frame = F_Output_File,
         .Parameter = "SHAPE:SHP (Shape File)"},
    });
    Registry.Declare_Pages({1029}, {
        {.Title = "DXF Filename", .Primary = "FAULTS", .Secondary = "DXF_NAME", .Frame = F_Output_File,
         .Parameter = "DXF:DXF (Data eXchange Format)"},
    });
    Registry.Declare_Pages({495}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "OUTCROP_LIDAR"},
        {.Title = "Options", .Frame = F_Lidar_XYZ_To_Mesh, .Parameter = "OUTCROP_LIDAR"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });

    using enum TCommand_Feature;
    // Flags are joined with | into one set for each call, and each command number stands in just
    // one Declare_Features call. To give a single command one more flag, take its number out of
    // the shared list and give it a call of its own, as is done for 189.
    Registry.Declare_Features({64, 195, 675}, No_Keys | Abstract_Docks_Left);
    Registry.Declare_Features({164, 868, 869, 872, 873, 910, 939, 955, 956, 957},
        Map_Extras | Scene_Extras | No_2D_Fault_Map);
    // The set of the fault commands above plus Azimuth_Convention, since dip measurements carry
    // directions.
    Registry.Declare_Features({189}, Map_Extras | Scene_Extras | No_2D_Fault_Map | Azimuth_Convention);
    Registry.Declare_Features({202},
        No_2D_Fault_Map | No_Keys | Abstract_Docks_Left | No_2D_Border | No_2D_Boremap | No_2D_Infra_Map |
        No_2D_Axis_Labels | No_2D_Files | No_2D_Peripherals | No_2D_Polygons | No_2D_PLS_Map);
    Registry.Declare_Features({495}, Scene_Extras);
    Registry.Declare_Features({570}, Abstract_Docks_Left);

    Registry.Declare_Columns({164, 189}, {.Kind = uimXYZ});
    // Keys and Titles are parallel lists: the title at a position labels the key at the same
    // position. The six X and Y columns come first and the three elevations last, which the counts
    // rely on (6 + 3 = 9, all required). The external columns of TTriangles_2_Fault_Compiler are
    // read by position in this same order, so moving an entry here would put an elevation where a
    // coordinate is expected.
    Registry.Declare_Columns({869}, {.Columns = {
        .Section = "TRI2FAULT",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "Z1_COLUMN",
            "Z2_COLUMN", "Z3_COLUMN"},
        .Titles = {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Elevation 1",
            "Elevation 2", "Elevation 3"},
        .XY_Count = 6, .Z_Count = 3, .Required_Count = 9,
    }});
    // X and Y only, because the fault made from these rows is 2D and takes no elevation.
    Registry.Declare_Columns({957}, {.Kind = uimXY});

    Registry.Declare_Columns({495}, {.Kind = uimXYZ});
}

}  // namespace Shape_Commands
