// The option pages, feature flags and input columns of the Glyph commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/glyphs/Glyph_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Glyph_Commands {

// Gives the registry three kinds of facts about the glyph commands, in three passes: the option
// pages, then the feature flags, then the input columns. Nothing but the command number ties the
// passes together, so a change to one command may have to be made in each of them. A command need
// not appear in all three: 1045 has pages and columns but no flags, while 1054 has pages and flags
// but no columns. Where columns are listed by key, their Section is the same text as the Parameter
// of that command's Data Source page.
void Declare_Commands(TCommand_Registry& Registry)
{
    // A list can mix fixed pages with a Method_Entry, which names a registry method instead of a
    // frame. Stretch has no Parameter; it is addressed by the pair DISC_PLOT and STRETCH and uses
    // the empty frame.
    Registry.Declare_Pages({192}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DISC_PLOT"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Color", .Frame = F_Disc_Color},
        {.Title = "Radius", .Frame = F_Disc_Radius},
        {.Title = "Aperture", .Frame = F_Disc_Aperture},
        {.Title = "Stretch", .Tab_Type = 1, .Primary = "DISC_PLOT", .Secondary = "STRETCH", .Frame = F_Empty},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({228}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "FLOWLINE"},
        {.Title = "Tube Radius", .Frame = F_Single_Real, .Parameter = "FLOWLINES"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({331}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "H_PANELS"},
        {.Title = "Panel Options", .Frame = F_Panels},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({332}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "H_TANKS"},
        {.Title = "Tank Options", .Frame = F_Tanks},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // 431 and 432 carry neither the shared 3D options nor the 3D output page.
    Registry.Declare_Pages({431}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LINESTAT"},
        {.Title = "Lineation Statistics", .Frame = F_Line_Stat},
    });
    Registry.Declare_Pages({432}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LINESTAT3D"},
    });
    Registry.Declare_Pages({521}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "PERIMETER_3D"},
        {.Title = "Color", .Frame = F_Color, .Parameter = "PERIMETER_3D"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({527}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "PICCUBE"},
        {.Title = "Options", .Frame = F_Pic_Cube},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({539}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "POINTERS"},
        {.Title = "Style", .Frame = F_Pointers},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({542}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "GU_POLYCONNECTOR"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    // Ends with the F_Output_3D page where most scene commands call Add_3D_Options. 819, 911 and
    // 919 do the same, and none of these four is given Scene_Extras below.
    Registry.Declare_Pages({544}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "PRISMGRAM"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Style", .Frame = F_PrismGram},
        {.Title = "Output Options", .Frame = F_Output_3D},
    });
    Registry.Declare_Pages({806}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TRIANGLES_3D"},
        {.Title = "Style", .Frame = F_Triangles_3D},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({809}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TUBES"},
        {.Title = "Options", .Frame = F_Tubes_3D},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({819}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "URCHINGRAM"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Style", .Frame = F_UrchinGram},
        {.Title = "Output Options", .Frame = F_Output_3D},
    });
    // The Margins page is addressed by VERTICAL_IMAGE and MARGINS, not by V_PANELS, although the
    // margin columns of this command are keyed in V_PANELS.
    Registry.Declare_Pages({827}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "V_PANELS"},
        {.Title = "Margins", .Tab_Type = 1, .Primary = "VERTICAL_IMAGE", .Secondary = "MARGINS", .Frame = F_Margins},
        {.Title = "Panel Options", .Frame = F_Panels},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({828}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "V_TANKS"},
        {.Title = "Tank Options", .Frame = F_Tanks},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({911}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MONTAGE_3D"},
        {.Title = "Output Options", .Frame = F_Output_3D},
    });
    // 919 takes a list of files instead of rows, so it has no Data Source page and no column
    // declaration. Its Parameter is a file filter: the text before the bar is shown, the pattern
    // after it selects the files.
    Registry.Declare_Pages({919}, {
        {.Title = "Input Files", .Primary = "MERGE3D", .Secondary = "FILE", .Frame = F_Input_Input_File,
         .Parameter = "Zembra 3D (*.Vn3D)|*.Vn3D"},
        {.Title = "Output Options", .Frame = F_Output_3D},
    });
    Registry.Declare_Pages({1045}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TAG3D"},
        {.Title = "Style", .Frame = F_Tag3D},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({1054}, {
        {.Title = "Options", .Frame = F_GeoCylinders},
        Method_Entry(TPage_Method::Add_3D_Options),
    });

    using enum TCommand_Feature;
    // Flags are joined with the bar operator, and each command number stands in a single features
    // call that holds its whole set. Azimuth_Convention goes to 192, 544 and 819, the same three
    // commands that have a Directionality page.
    Registry.Declare_Features({192}, Scene_Extras | Azimuth_Convention);
    Registry.Declare_Features({228, 332, 521, 539, 542, 809, 828, 1054}, Scene_Extras);
    // Both panel commands dock the abstract on the left, but only 331 also turns off drape and
    // float; 827 has its own call for that reason.
    Registry.Declare_Features({331}, Scene_Extras | Abstract_Docks_Left | No_3D_Drape | No_3D_Float);
    Registry.Declare_Features({431, 432}, Column_Page);
    Registry.Declare_Features({527}, Column_Page | Abstract_Docks_Left);
    Registry.Declare_Features({544}, Azimuth_Convention);
    Registry.Declare_Features({806}, Scene_Extras | No_3D_Legend);
    Registry.Declare_Features({819}, Azimuth_Convention | No_3D_Logs);
    Registry.Declare_Features({827}, Scene_Extras | Abstract_Docks_Left);
    Registry.Declare_Features({911, 919}, No_3D_Group_Name | Abstract_Docks_Left | No_3D_Extras);

    // Keys and Titles pair by index, so an entry added to one needs its partner at the same place
    // in the other. The counts fit the list order: 2 map coordinates, then 1 elevation, and 5
    // required inputs reach as far as DIP_COLUMN, which leaves title, color, radius and aperture
    // optional.
    Registry.Declare_Columns({192}, {.Columns = {
        .Section = "DISC_PLOT",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "TITLE_COLUMN", "COLOR_COLUMN",
            "RADIUS_COLUMN", "APERTURE_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Direction", "Dip Angle", "Title", "Color",
            "Radius", "Aperture"},
        .XY_Count = 2, .Z_Count = 1, .Required_Count = 5,
    }});
    // These five commands are the ones with a map in Inline_Maps (Glyph_Rows.cpp), which names
    // their columns for external files; keep the two lists in step.
    Registry.Declare_Columns({228, 527, 544, 819, 828}, {.Kind = uimImageColumns});
    // Four corner pairs make 8 map coordinates and share one elevation. With 10 required, the
    // image file is still needed and only the layer name may be left out.
    Registry.Declare_Columns({331}, {.Columns = {
        .Section = "H_PANELS",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN",
            "Y4_COLUMN", "Z_COLUMN", "FILE_COLUMN", "NAME_COLUMN"},
        .Titles = {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Easting 4",
            "Northing 4", "Elevation", "Image File", "Layer Name"},
        .XY_Count = 8, .Z_Count = 1, .Required_Count = 10,
    }});
    // A Z_Count of 3 takes in radius and label offset as well as elevation, so these lengths are
    // counted with the vertical columns. 8 required inputs end at the color; the ID is optional.
    Registry.Declare_Columns({332}, {.Columns = {
        .Section = "H_TANKS",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z_COLUMN", "RADIUS_COLUMN", "OFFSET_COLUMN",
            "COLOR_COLUMN", "ID_COLUMN"},
        .Titles = {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Elevation", "Radius", "Label Offset",
            "Color", "ID"},
        .XY_Count = 4, .Z_Count = 3, .Required_Count = 8,
    }});
    Registry.Declare_Columns({431, 432}, {.Kind = uimLineEndpoints});
    // 521 and 539 are also the two commands that Coordinate_Column_Map extends, each starting from
    // a map of X, Y and Z.
    Registry.Declare_Columns({521}, {.Kind = uimXYZG});
    Registry.Declare_Columns({539}, {.Kind = uimXYZ});
    // The inputs are two file names, a color and a name, so no coordinate counts are set; the
    // first three are required.
    Registry.Declare_Columns({542}, {.Columns = {
        .Section = "GU_POLYCONNECTOR",
        .Keys = {"FILE_A_COLUMN", "FILE_B_COLUMN", "COLOR_COLUMN", "NAME_COLUMN"},
        .Titles = {"File A", "File B", "Color", "Name"},
        .Required_Count = 3,
    }});
    // All three map pairs come before the three elevations, not X, Y, Z per corner. Moving a key
    // would break the 6 and 3 counts. All 10 inputs are required, color included.
    Registry.Declare_Columns({806}, {.Columns = {
        .Section = "TRIANGLES_3D",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "Z1_COLUMN",
            "Z2_COLUMN", "Z3_COLUMN", "COLOR_COLUMN"},
        .Titles = {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Elevation 1",
            "Elevation 2", "Elevation 3", "Color"},
        .XY_Count = 6, .Z_Count = 3, .Required_Count = 10,
    }});
    // The 6 required inputs are exactly the two end points: 4 map coordinates and 2 elevations.
    // Name, color, image and radius follow as optional ones.
    Registry.Declare_Columns({809}, {.Columns = {
        .Section = "TUBES",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "ID_COLUMN",
            "VARICOLOR_COLUMN", "VARIMAGE_COLUMN", "RADIUS_COLUMN"},
        .Titles = {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Elevation 1", "Elevation 2", "Name",
            "Color", "Image", "Radius"},
        .XY_Count = 4, .Z_Count = 2, .Required_Count = 6,
    }});
    // Two corners and two elevations make 6 inputs, and the image file is the seventh required
    // one. Layer name and the four margins may be missing.
    Registry.Declare_Columns({827}, {.Columns = {
        .Section = "V_PANELS",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN",
            "NAME_COLUMN", "LEFT_MARGIN_COLUMN", "RIGHT_MARGIN_COLUMN", "TOP_MARGIN_COLUMN", "BASE_MARGIN_COLUMN"},
        .Titles = {"Lower-left Easting", "Lower-left Northing", "Upper-right Easting", "Upper-right Northing",
            "Base Elevation", "Top Elevation", "Image File", "Layer Name", "Left Margin", "Right Margin",
            "Top Margin", "Base Margin"},
        .XY_Count = 4, .Z_Count = 2, .Required_Count = 7,
    }});
    Registry.Declare_Columns({911}, {.Kind = uimValue});
    // Both elevations are required, that of the point and that of its label, but the label text in
    // fifth place is not.
    Registry.Declare_Columns({1045}, {.Columns = {
        .Section = "TAG3D",
        .Keys = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "Z_LABEL_COLUMN", "LABEL_COLUMN"},
        .Titles = {"Easting", "Northing", "Elevation", "Label Elevation", "Label"},
        .XY_Count = 2, .Z_Count = 2, .Required_Count = 4,
    }});
}

}  // namespace Glyph_Commands
