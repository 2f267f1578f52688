/*
 * Turns a dropped shapefile, DXF drawing or raster image into a map document saved under a staging
 * name. Import_Dropped_File drives the steps in order: check the file and pick its kind, store its
 * name in the settings, show the options window, run the importer, then save. The window and
 * importers live in process-wide slots that must be filled before a drop arrives; shapefiles alone
 * have a built-in importer. Cancelling returns false, while failures raise an Exception.
 */
#include "plot2d/Dropped_File_Import.h"

#include "core/File_Paths.h"
#include "settings/Devavu.h"
#include "core/EnRasterTools.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "plot2d/Shape_To_Vnz.h"
#include "settings/Native_Drop.h"
#include "settings/Settings.h"

#include <map>
#include <memory>
#include <utility>

namespace {

TDropped_File_Options_Window& Window_Slot()
{
    static TDropped_File_Options_Window window;
    return window;
}

std::map<TDropped_File_Kind, TDropped_File_Importer>& Importers()
{
    static std::map<TDropped_File_Kind, TDropped_File_Importer> importers;
    return importers;
}

const char* Importer_Name(TDropped_File_Kind Kind)
{
    switch (Kind) {
    case TDropped_File_Kind::DXF: return "The DXF reader";
    case TDropped_File_Kind::Shapefile: return "The shapefile import";
    case TDropped_File_Kind::Image: return "The image-to-diagram compiler";
    }
    return "The importer";
}

// The file name argument is ignored because Process takes none; Preset_Dropped_File_Settings has
// already stored it as SHP_NAME. The acceptance flag is copied out separately from the result, so
// that a declined import can end without an error.
bool Import_Shapefile(Zb2D_Object& Document, const std::string&, bool& Coordinates_Accepted)
{
    TShape_To_Vnz shapes;
    shapes.Zb2D = &Document;
    const bool ok = shapes.Process();
    Coordinates_Accepted = shapes.CoordinatesAccepted;
    return ok;
}

}  // namespace

TDropped_File_Frame Check_Dropped_File(const std::string& FileName)
{
    TDropped_File_Frame f;
    if (Ext_In_List(FileName, ".shp")) {
        Check_Shapefile(FileName);
        f.Kind = TDropped_File_Kind::Shapefile;
        f.Frame_Type = 571;
        f.Command = 675;
        f.Class_Name = "TShape_2_VNZ_Frame";
    } else if (Ext_In_List(FileName, ".dxf")) {
        f.Kind = TDropped_File_Kind::DXF;
        f.Frame_Type = 126;
        f.Command = 202;
        f.Class_Name = "TDXF_2D_Import_Frame";
    } else {
        QImage picture;
        try {
            picture = Read_Image_File(FileName);
        } catch (const Exception&) {
        }
        // A reader that throws and one that returns a null picture both end here, so the user gets
        // one message for either case. Every extension other than .shp and .dxf takes this path.
        if (picture.isNull()) throw Exception("Unable to read raster image: " + FileName);
        f.Kind = TDropped_File_Kind::Image;
        f.Frame_Type = 279;
        f.Command = 355;
        f.Class_Name = "TImage_Frame";
        f.Section_Parameter = "MAP_BACKGROUND";
    }
    return f;
}

void Preset_Dropped_File_Settings(const TDropped_File_Frame& Frame, const std::string& FileName)
{
    switch (Frame.Kind) {
    case TDropped_File_Kind::DXF: Write_Opt_String(nullptr, "DXF_2D_IMPORT", "DXF_FILE", FileName); break;
    case TDropped_File_Kind::Shapefile: Write_Opt_String(nullptr, "SHAPE2VNZ", "SHP_NAME", FileName); break;
    case TDropped_File_Kind::Image:
        Write_Opt_String(nullptr, "MAP_BACKGROUND", "FILE_NAME", FileName);
        Write_Opt_Bool(nullptr, "MAP_BACKGROUND", "USE_PROJECT_IMAGE", false);
        break;
    }
}

TDropped_File_Options_Window Set_Dropped_File_Window(TDropped_File_Options_Window Window)
{
    return std::exchange(Window_Slot(), std::move(Window));
}

TDropped_File_Importer Set_Dropped_File_Importer(TDropped_File_Kind Kind, TDropped_File_Importer Importer)
{
    TDropped_File_Importer old;
    if (const auto i = Importers().find(Kind); i != Importers().end()) old = i->second;
    // An empty importer removes the entry instead of storing an uncallable one. For a shapefile
    // this brings Import_Shapefile back into use.
    if (Importer)
        Importers()[Kind] = std::move(Importer);
    else
        Importers().erase(Kind);
    return old;
}

bool Import_Dropped_File(TWindow_Handle Owner, const std::string& FileName, const std::string& StagingName)
{
    const TDropped_File_Frame frame = Check_Dropped_File(FileName);
    // The settings are written before the window opens and are not restored here if the user
    // cancels.
    Preset_Dropped_File_Settings(frame, FileName);
    const TDropped_File_Options_Window& window = Window_Slot();
    if (!window) {
        if (Devavu) Devavu->Log_Message("The option frame " + frame.Class_Name + " is not built yet.");
        throw Exception("The import options window of " + Extract_File_Name(FileName) + " is not available yet.");
    }
    if (!window(Owner, FileName, frame)) return false;

    TDropped_File_Importer importer;
    if (frame.Kind == TDropped_File_Kind::Shapefile) importer = Import_Shapefile;
    // An installed importer takes precedence over the built-in shapefile one, so this lookup must
    // come second.
    if (auto it = Importers().find(frame.Kind); it != Importers().end()) importer = it->second;
    if (!importer) throw Exception(std::string(Importer_Name(frame.Kind)) + " is not built yet.");

    auto doc = std::make_unique<Zb2D_Object>(zbMap, true, "");
    bool accepted = true;
    const bool success = importer(*doc, FileName, accepted);
    // Tested before success and the item count, since a declined import may leave the document
    // empty and would otherwise raise the "No drawable objects" error.
    if (!accepted) return false;
    if (!success || doc->Count() == 0) throw Exception("No drawable objects were imported from " + FileName);
    // The bounds are recomputed from the imported items.
    doc->Update_Header();
    if (!doc->SaveToFile(StagingName, false)) throw Exception("Unable to stage imported file: " + FileName);
    return true;
}
