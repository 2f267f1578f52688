#pragma once
// The shared animation frame store and the video maker. Every animation saves its frames as
// numbered PNG files (ANIMATOR PREFIX + the counter in at least five digits + ".png") in the
// project's "Animation_Frames" folder, optionally labelled with ANIMATOR CAPTION, and turns
// them into one video by the ffmpeg program (AVI, GIF, MP4, WMV: ANIMATOR VIDEO_FORMAT 1, 2,
// 4, 5, files AVI_FILE, GIF_FILE, MP4_FILE, WMV_FILE) or a time-animated KMZ of ground
// overlays (3). ffmpeg runs as a child process with an argument list (never a shell line);
// the program is SYS FFMPEG_PROGRAM when set, else "ffmpeg" beside the executable, else the
// one on the search path. It writes into the private temporary folder and the finished video
// replaces the output atomically: a video counts as made only when ffmpeg ended with status 0
// and left its file. Zero frames make no video. Main thread only.

#include "platform/DbTypes.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class Zb2D_Object;

namespace Animation_Frames {

// The frame folder with its trailing '/'; made when missing. Raises without an open project.
std::string Animation_Frames_Folder();
// Deletes the folder's PREFIX*.png files and sets the counter to 1.
void Clear_Animation_Frames();
// The number of the next frame (0 at start-up).
int& Frame_Counter();
// Prefix + the counter padded with zeros to five digits + ".png".
std::string Frame_File_Name(const std::string& Prefix, int Counter);

// Saves the bitmap as the next frame (labelled, cut to even sides for MP4); raises "Unable to
// create the frame [<file>]." on failure. Caption null: ANIMATOR CAPTION.
void Save_Animation_Frame(int Command, const QImage& Bitmap, const std::string* Caption = nullptr);
// The label of ANIMATOR LABEL_SIZE, LABEL_POSITION, LABEL_FILL_BACKGROUND, LABEL_BACKGROUND,
// LABEL_COLOR_AUTOMATIC and LABEL_COLOR on the frame.
void Draw_Animation_Label(QImage& Bitmap, const std::string& Text);
// Loads a picture (nothing when it does not load) and saves it on white as the next frame.
void Add_Animation_Frame_From_File(int Command, const std::string& File, const std::string* Caption = nullptr);
// The diagram rendered 1920 pixels wide as the next frame.
void Animate_2D_Diagram(int Command, Zb2D_Object& Diagram);
void Set_Animation_Caption(const std::string& Text);
// Formatted with ANIMATOR LABEL_FORMAT.
void Set_Animation_Date_Caption(TDateTime When);
// The exaggeration of frame i of n: Start unless SETUP_3D VE_ANIMATE; otherwise from Start to
// SETUP_3D VE_FINAL in equal steps. Raises EArgumentException when either is not above zero.
double Frame_Vertical_Exaggeration(double Start, int I, int N);

// One ground overlay of a KMZ animation: the frame file and its time span.
struct TKMZ_Overlay {
    std::string File;
    TDateTime Begin = 0, End = 0;
};
// What the KMZ writer gets: the overlays in name order, the corners in project coordinates,
// the altitude (metres; clamped to the ground when Drape) and the opacity in per cent.
struct TKMZ_Animation {
    std::vector<TKMZ_Overlay> Overlays;
    double X_Min = 0, Y_Min = 0, X_Max = 0, Y_Max = 0;
    bool Drape = true;
    double Altitude = 0;
    int Opacity = 100;
};
// The KML writer's entry for animations; empty until that unit installs it.
using TKMZ_Animation_Writer = std::function<bool(const TKMZ_Animation& Animation)>;
TKMZ_Animation_Writer& KMZ_Animation_Writer();

class TAnimation_Compiler {
public:
    // Reads the settings; an output file without its format's extension gets it (with an
    // error line).
    TAnimation_Compiler();
    bool Process();
    bool KMZ_Export();
    // The encoder's arguments for writing Output.
    QStringList Ffmpeg_Arguments(const std::string& Output) const;
    // The folder's PREFIX*.png frames in name order.
    std::vector<std::string> Frame_Files() const;

    std::string Image_Folder;
    std::string Prefix;
    int Output_Format = 0;
    std::string Output_File;
    int FPS = 0;
    bool Display_Video = false;
};

// Creates a TAnimation_Compiler and runs Process.
// Frames for an iso-surface level running from Minimum to Maximum by Increment: 0 for an
// increment of 0 (within 1e-7); else the whole steps plus the start, plus one for a remainder.
int Isolevel_Frame_Count(double Minimum, double Maximum, double Increment);

bool Run_Animation_Compiler();
// The ffmpeg program as configured; empty when none is found.
std::string Ffmpeg_Program();
// True when ffmpeg ran and ended with status 0.
bool Run_Ffmpeg(const QStringList& Arguments);
// True when the program was started and has ended; its exit status in Exit_Code. A missing
// program ("Error: Application not found: ...") or failed start ("Error launching ...") is
// reported and gives false. The event loop runs while waiting.
bool Run_Program_And_Wait(const std::string& Program, const QStringList& Arguments, int& Exit_Code);

}  // namespace Animation_Frames
