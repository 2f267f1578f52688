#pragma once
// The grid morph (commands 300 in 2D, 900 in 3D; section GRID_MORPH): an animation through a
// series of grid models, the end members, with GRID_MORPH TRANSITIONS blended grids between
// each pair. P end members give P + (P - 1) x TRANSITIONS frames. Every frame is saved as
// "Temp.VnGrd" in the private temporary folder and drawn by the internal frame command 899
// (a grid map) or 901 (a 3D scene) through the frame launcher; the finished frames become
// animation frames while the frame flag is set, and the executor makes the video afterwards.
//
// End members come from INITIAL_MODEL / FINAL_MODEL with INITIAL_DATE / FINAL_DATE (INPUT_TYPE
// 1) or from the datasheet's FILE_COLUMN, STARTING_DATE_COLUMN, ENDING_DATE_COLUMN (2). The
// value range of all members (non-missing nodes) goes to MODPLOT V_MIN / V_MAX and, for every
// frame, to ANIMATOR Z_MIN / Z_MAX with ANIMATOR MORPH_MODE on; the contour intervals are
// confirmed once, then the fixed-range flags hold them for every frame. Those flags, the frame
// flag and MORPH_MODE are set only while frames render and are cleared on every exit.
//
// A blend at u = k / (TRANSITIONS + 1) is A (1 - u) + B u node by node over A's node counts,
// dated dA (1 - u) + dB u; a node missing in either member is missing in the blend, and nodes
// outside B read as missing. 3D frames move the camera (SETUP_3D DIRECTION, INCLINATION, ZOOM
// _INITIAL towards _FINAL) by (final - initial) / frames per frame and take the frame's vertical
// exaggeration (SETUP_3D VE, restored after each frame). Main thread only.

#include "compilers/grid/Morph_List.h"
#include "settings/Settings.h"

#include <functional>
#include <memory>
#include <string>

class TSuperGrid;
class TVN_Grid;

// Runs one frame command (899 or 901) on the datasheet; whether the frame was drawn. The
// start-up installs Launch_Morph_Frame; tests put a recorder in. Empty: "Error: The grid morph
// frame launcher is not built yet." and the frame fails.
using TMorph_Frame_Launcher = std::function<bool(unsigned Command, TSuperGrid* Grid)>;
TMorph_Frame_Launcher Set_Morph_Frame_Launcher(TMorph_Frame_Launcher Launcher);
// The program's launcher: the command through Launch_Command, as a user's pick would run it.
bool Launch_Morph_Frame(unsigned Command, TSuperGrid* Grid);

// The temporary frame grid, "Temp.VnGrd" in the private temporary folder.
std::string Morph_Frame_Grid_File();

// The smallest and largest non-missing node of a grid file (a name without folder lies in the
// project folder), written to the history; false when it cannot be loaded. A grid without a
// non-missing node gives Min above Max.
bool Scan_Grid_Z_Range(const std::string& File, double& Min, double& Max);

// Sets the fixed-range flags (contour intervals and mesh colours) and the frame flag for its
// lifetime; each is cleared however the scope ends.
class TMorph_Frame_Flags {
public:
    TMorph_Frame_Flags();
    ~TMorph_Frame_Flags();
    TMorph_Frame_Flags(const TMorph_Frame_Flags&) = delete;
    TMorph_Frame_Flags& operator=(const TMorph_Frame_Flags&) = delete;
};
// Clears them (the executor's step after the morph commands).
void Clear_Morph_Frame_Flags();

class TGrid_Morph_Compiler {
public:
    // Reads INPUT_TYPE and TRANSITIONS; the morph list starts empty.
    TGrid_Morph_Compiler(TSuperGrid* A_SuperGrid, bool A_Morph_2D);
    ~TGrid_Morph_Compiler();

    // After each frame: frames done / frames.
    std::function<void(double Fraction)> On_Frame_Progress;
    // Before frame n: ((n - 1) / frames, n / frames).
    std::function<void(double From, double To)> On_Frame_Range;
    TSuperGrid* SuperGrid = nullptr;
    int Input_Type = 0;
    bool Morph_2D = true;
    int Transitions = 0;
    TMorph_List Morph_List;
    // The settings written, as script lines.
    TScript_List Script;

    // True when every frame was rendered.
    bool Process();

private:
    bool Run_Frames();
    bool Render_Morph_Frame(TVN_Grid& Grid, TDateTime Date);
    bool Launch_Frame();

    double Z_Min = 0, Z_Max = 0;
    bool Include_Dates = false;
    int Frames = 0, Frame_Number = 1;
    double Direction = 0, Inclination = 0, Zoom = 0;
    double Direction_Step = 0, Inclination_Step = 0, Zoom_Step = 0;
};

// Clears the animation frames, runs the morph with 2D flag 1 (maps) or 0 (scenes) and answers
// its result; the progress follows the frames from 5 to 100 per cent.
bool Run_Grid_Morph(TSuperGrid* Datasheet, int Flag_2D);
