#pragma once
// The scene file front end over the scene tree writer: the whole tree to a scene file (marked
// portable on request, replaced atomically), the lists of files a scene refers to (the file
// list, the zip list and the grids and solids), and the JPEG preview written beside a project's
// files.

#include "Zembra3D/Zb3D_View.h"
#include "core/VnUnits.h"

#include <QImage>

#include <string>
#include <vector>

class TZb3DFile {
public:
    TColor FBackgroundColor = 0;
    bool FEmbedReferencedImages = false;
    // Shows a save error in a message box.
    bool FInteractiveErrors = true;
    std::string FLastError;
    bool FStandalone = false;
    // The writer keeps the items' file names as they are instead of relative ones.
    bool FKeepPaths = false;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0, z_min = 0, z_max = 0;

    // False with FLastError (the reason + " - Unable to save " + fn) on any failure; the
    // previous file is then as it was.
    bool SaveTreeToFile(const std::string& fn, TZb3D_View& Tree, int LIndx, int DIndx, const TUnitz& Coords,
                        double VE);
    // The files to zip with the scene written to fn: fn first, then every file the items after
    // the Legends node refer to, each once, as full names (bare ones taken from the scene's
    // folder). Files that do not exist are listed all the same: the zip reports each.
    std::vector<std::string> CreateZipList(const std::string& fn, TZb3D_View& Tree, int Lindx, int DIndx);
};

// The bare names the scene's items after the Legends node refer to, each once, without empty
// names and "Undefined" (the frame's file list).
std::vector<std::string> Scene_File_List(TZb3D_View& Tree);
// Adds the bare name of FileName unless it is empty, "Undefined" or already there.
void Add_File_List_Entry(std::vector<std::string>& List, const std::string& FileName);
// One line per grid or solid file of the items after the Data node ("Elevation Grid: " + file,
// "Strat Top: ", "Morph Solid 0: " ...); an item without a file name adds none.
std::vector<std::string> Build_Grid_List(TZb3D_View& Tree);

// The preview of a scene saved in a project folder (one holding "System/"): Shown scaled by
// PreviewSz into "System/Previews/<scene file name>.jpg", JPEG quality 80. Answers false with
// nothing written outside a project or when the folder cannot be made; a refused size gives
// false with Warning set. A failed image write raises.
bool Save_Scene_Preview_Image(const std::string& SceneFile, const QImage& Shown, double PreviewSz,
                              std::string& Warning);
// The preview's size for a panel: each side rounded after scaling.
QSize Preview_Size(int Width, int Height, double PreviewSz);
