/*
 * Places raster images in a 3D scene or on a 2D map. The settings are read first, by Create or by
 * the background's constructor, and Process then checks the target and the files before it hands
 * the image over. The target pointer must be set before Process, which otherwise logs a message
 * and returns false. Add_3D_Drape and Add_3D_Float run this sequence for one scene.
 */
#include "compilers/mapshapes/Map_Images.h"

#include "Zembra3D/Zb3D_Object.h"
#include "coords/World_Files.h"
#include "core/Int_Rect.h"
#include "core/Logged_File_Ops.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QImageReader>
#include <QString>

namespace {

bool Batch_Or_Playlist() { return DNA && DNA->Batch_Or_Playlist_Mode(); }

// A named file that is missing: its message, a warning, or an error in batch and playlist runs.
bool Locate(const std::string& File, const std::string& What)
{
    TZap_Conversion_Result result;
    if (Locate_Input_File_Logged(File, What, &result)) return true;
    for (int i = 0; i < result.Message_Count(); ++i) {
        const TZap_Conversion_Message m = result.Get_Message(i);
        if (m.Kind != mk_Info) Current_Logger->Add((Batch_Or_Playlist() ? "Error: " : "Warning: ") + m.Text);
    }
    return false;
}

}  // namespace

void TDrapeFloat::Create()
{
    // The project image switches only the file name and the location keys to another source;
    // layer, transparency and opacity are still read from Root. Without a project the name is
    // empty.
    const bool project_image = Read_Opt_Bool(Root, "USE_PROJECT_IMAGE", false);
    const std::string s = project_image ? "PROJECT_IMAGE" : Root;
    Image_Name = project_image ? (Project ? Project->ImageFilename() : std::string())
                               : Read_Opt_Filename(Root, "FILE_NAME", "");
    Location_Method = Read_Opt_Int(s, "LOCATION_METHOD", 0);
    Auto_World = Read_Opt_Bool(s, "AUTO_WORLD", false);
    World_File = Read_Opt_Filename(s, "WORLD_FILE", "");
    Rectangle.X_Min = Read_Opt_Float(s, "X_MIN", 0);
    Rectangle.X_Max = Read_Opt_Float(s, "X_MAX", 0);
    Rectangle.Y_Min = Read_Opt_Float(s, "Y_MIN", 0);
    Rectangle.Y_Max = Read_Opt_Float(s, "Y_MAX", 0);
    Layer_Name = Read_Opt_String(Root, "LAYER_NAME", "");
    Transparent = Read_Opt_Bool(Root, "TRANSPARENT", false);
    Transparent_Color = Read_Opt_Color(Root, "TRANSPARENT_COLOR", 0);
    Tolerance = Read_Opt_Int(Root, "TOLERANCE", 0);
    Opacity = Read_Opt_Int(Root, "OPACITY", 0);
}

void TDrape_Compiler::Create()
{
    // Root must be set before the base Create runs, since that uses it as the section for its
    // keys.
    Root = "DRAPE";
    TDrapeFloat::Create();
    Grid_Name = Read_Opt_Filename("DRAPE", "INPUT_GRID", "");
    Vertical_Offset = Read_Opt_Float("DRAPE", "VERTICAL_OFFSET", 0);
}

TImage_Drape_Style TDrapeFloat::Image_Style() const
{
    // Designated initialisers have to follow the declaration order of TImage_Drape_Style, so a new
    // field must go in at its matching place.
    return {.World_Name = World_File,
            .Dimensioning_Method = Location_Method,
            .Auto_World = Auto_World,
            .Manual_X_Min = Rectangle.X_Min,
            .Manual_Y_Min = Rectangle.Y_Min,
            .Manual_X_Max = Rectangle.X_Max,
            .Manual_Y_Max = Rectangle.Y_Max,
            .Transparent = Transparent,
            .Transparent_Color = Transparent_Color,
            .Tolerance = Tolerance,
            .Opacity = Opacity};
}

bool TDrape_Compiler::Process()
{
    const std::string prefix = Batch_Or_Playlist() ? "Warning: " : "Error: ";
    if (!Zb3D) {
        Current_Logger->Add(prefix + "Unable to drape image because no 3D diagram is available.");
        return false;
    }
    if (!Locate(Image_Name, "drape image file")) return false;
    // An undefined grid gets a message of its own here, before Locate looks for a named file.
    if (Grid_Name.empty()) {
        Current_Logger->Add(prefix + "The grid model over which the image is to be draped has not been defined.");
        return false;
    }
    if (!Locate(Grid_Name, "drape grid model")) return false;
    return Zb3D->drape(Zb3D->DataNode, Image_Name, Layer_Name, Grid_Name, Vertical_Offset, Image_Style());
}

void TFloat_Compiler::Create()
{
    Root = "FLOAT";
    TDrapeFloat::Create();
    Elevation_Type = Read_Opt_Int("FLOAT", "ELEVATION_TYPE", 0);
    Elevation = Read_Opt_Float("FLOAT", "ELEVATION", 0);
}

bool TFloat_Compiler::Process()
{
    if (!Zb3D) {
        Current_Logger->Add("Error: Unable to float image because no 3D diagram is available.");
        return false;
    }
    if (!Locate(Image_Name, "floating image file")) return false;
    // Command 1061 takes the cluster distance base whatever the elevation type is. Otherwise, with
    // a project Z range of 100 to 250, type 0 gives 100, type 1 gives 250, and any other type
    // keeps Elevation. Without a project, types 0 and 1 give 0.
    double z = Elevation;
    if (Zb3D->Command == 1061)
        z = Zb3D->Cluster_Distance_Base;
    else if (Elevation_Type == 0)
        z = Project ? Project->Z.Min : 0;
    else if (Elevation_Type == 1)
        z = Project ? Project->Z.Max : 0;
    return Zb3D->Float(Zb3D->DataNode, Image_Name, Layer_Name, z, Image_Style());
}

TImage_To_Zb2D_Compiler::TImage_To_Zb2D_Compiler(const std::string& Primary)
{
    // Primary decides only whether the project image is used. The file name and the opacity come
    // from "MAP_BACKGROUND" whatever section the caller passes, so another section can't bring its
    // own image file.
    const bool project_image = Read_Opt_Bool(Primary, "USE_PROJECT_IMAGE", false);
    const std::string s = project_image ? "PROJECT_IMAGE" : "MAP_BACKGROUND";
    Bitmap_Name = project_image ? (Project ? Project->ImageFilename() : std::string())
                                : Read_Opt_Filename("MAP_BACKGROUND", "FILE_NAME", "");
    Dimensioning_Method = Read_Opt_Int(s, "LOCATION_METHOD", 0);
    Automatic = Read_Opt_Bool(s, "AUTO_WORLD", false);
    World_Name = Read_Opt_Filename(s, "WORLD_FILE", "");
    Manual_X_Min = Read_Opt_Float(s, "X_MIN", 0);
    Manual_Y_Min = Read_Opt_Float(s, "Y_MIN", 0);
    Manual_X_Max = Read_Opt_Float(s, "X_MAX", 0);
    Manual_Y_Max = Read_Opt_Float(s, "Y_MAX", 0);
    Opacity = Read_Opt_Int("MAP_BACKGROUND", "OPACITY", 100);
}

bool TImage_To_Zb2D_Compiler::Process()
{
    if (!Zb2D) {
        Current_Logger->Add("Error: Unable to add map background image because no 2D diagram is available.");
        return false;
    }
    if (!Locate(Bitmap_Name, "map background image")) return false;
    // Asks Qt whether it can read the format without decoding the picture here, so an unreadable
    // file is reported before anything is added to the diagram.
    if (!QImageReader(QString::fromStdString(Bitmap_Name)).canRead()) {
        Current_Logger->Add((Batch_Or_Playlist() ? "Error: " : "Warning: ") + std::string("Unable to read image \"") +
                            Bitmap_Name + "\".");
        return false;
    }
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Fills the corners x0, y0 to x1, y1 by the chosen location method. On false there is no
    // rectangle to draw into, so the image is not saved.
    if (!Find_World_File(Bitmap_Name, World_Name, Dimensioning_Method, Automatic, Manual_X_Min, Manual_Y_Min,
                         Manual_X_Max, Manual_Y_Max, x0, y0, x1, y1))
        return false;
    Current_Logger->Add("Plotting " + Bitmap_Name + " (bitmap)...");
    // The default Layer_Name "Image" gives the layer "Image.Bitmap".
    const std::int64_t layer = Zb2D->LayerNumber(Layer_Name + ".Bitmap");
    const TRect whole{-1, -1, -1, -1};
    TZbObjectFactory::Save_Raster(Zb2D, layer, Bitmap_Name, x0, y0, x1, y1,
                                  {.Clipping_Rectangle = whole, .Opacity = Opacity});
    return true;
}

bool Add_3D_Drape(Zb3D_Object& Scene)
{
    TDrape_Compiler c;
    c.Create();
    c.Zb3D = &Scene;
    // Process logs the reason where it fails; the warning below then says which extra is absent
    // from the scene, so a failure can leave two log entries.
    if (c.Process()) return true;
    Current_Logger->Add("Warning: Unable to add 3D draped image.");
    return false;
}

bool Add_3D_Float(Zb3D_Object& Scene)
{
    TFloat_Compiler c;
    c.Create();
    c.Zb3D = &Scene;
    if (c.Process()) return true;
    Current_Logger->Add("Warning: Unable to add 3D floating image.");
    return false;
}
