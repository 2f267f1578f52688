#pragma once
// A file that is not a 2D document dropped on the 2D viewer, turned into a map document saved at
// a staging name: a DXF drawing, an ESRI shapefile or a raster image (as a map background). The
// file is checked first (a shapefile needs its .dbf and a valid header; an image must load); the
// import command's settings are preset with the file, the user sees that command's option frame
// in a modal window (installed by the windows layer), and the importer of the kind fills a new
// map document.
//
// The option window and the DXF reader and image compiler are reached through hooks that their
// units install; one that is not installed raises "<frame or reader> is not built yet". The
// shapefile import is this library's own. Main thread only.

#include "platform/Window_Handle.h"

#include <functional>
#include <string>

class Zb2D_Object;

enum class TDropped_File_Kind { DXF, Shapefile, Image };

// The import command a kind goes to: its option frame (type and class), command and section.
struct TDropped_File_Frame {
    TDropped_File_Kind Kind = TDropped_File_Kind::Image;
    int Frame_Type = 0;
    int Command = 0;
    std::string Class_Name;
    std::string Section_Parameter;  // "MAP_BACKGROUND" for an image, else empty
};

// The kind by extension (ignoring case), after its check: raises "The shapefile attribute file is
// missing: <dbf>", "Invalid shapefile header: <file>" or "Unable to read raster image: <file>".
TDropped_File_Frame Check_Dropped_File(const std::string& FileName);
// DXF_2D_IMPORT DXF_FILE; SHAPE2VNZ SHP_NAME; MAP_BACKGROUND FILE_NAME and USE_PROJECT_IMAGE false.
void Preset_Dropped_File_Settings(const TDropped_File_Frame& Frame, const std::string& FileName);

// The modal window with the frame: true on Import (its options and those of its sub-frames
// saved, for an image MAP_BACKGROUND OPACITY too), false on Cancel. Raises for a frame that is not
// built.
using TDropped_File_Options_Window =
    std::function<bool(TWindow_Handle Owner, const std::string& FileName, const TDropped_File_Frame& Frame)>;
TDropped_File_Options_Window Set_Dropped_File_Window(TDropped_File_Options_Window Window);

// Fills the document; false when unsuccessful. Coordinates_Accepted false ends the import
// quietly (the user declined the file's coordinates).
using TDropped_File_Importer =
    std::function<bool(Zb2D_Object& Document, const std::string& FileName, bool& Coordinates_Accepted)>;
// Answers the importer it replaces.
TDropped_File_Importer Set_Dropped_File_Importer(TDropped_File_Kind Kind, TDropped_File_Importer Importer);

// True when StagingName was written; false when the user cancelled or declined the coordinates.
// Errors raise Exception: the checks above, "No drawable objects were imported from <file>",
// "Unable to stage imported file: <file>", and the not-built lines.
bool Import_Dropped_File(TWindow_Handle Owner, const std::string& FileName, const std::string& StagingName);
