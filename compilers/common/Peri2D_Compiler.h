#pragma once
// The peripherals of a finished 2D map, chart or location map, from section PERI2D (or
// PERI2D_LOCMAP): a north arrow (tables/ClipArt/North_NN.png), a scale bar, an image, a title of
// one or two lines, a symbol key appended from the program-wide snapshot (or its file), and a
// perimeter round everything, each placed in percent of the diagram's extent as it was before
// the first one (X beyond 0..100 is measured in percent of the height). Location maps always get
// the arrow and the scale bar and never the legends. The larger items: a ruled title block
// (logo, company lines, project line, revision comments), the colour key of the command's colour
// scheme over its value range, and the pattern legends of the borehole type tables (AQUAKEY,
// LITHKEY, STRATKEY, HYDROKEY, CONSTKEY); their width settings are percents of their own height.
// A diagram whose extent has no width or height gets only a warning; a vertical exaggeration of
// 0 or less is refused. Main thread only; the snapshot is one unlocked program-wide stream.

#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;

class TPeri2D_Compiler {
public:
    // Runs the settings upgrade of older projects first.
    TPeri2D_Compiler();

    std::string Primary = "PERI2D";
    Zb2D_Object* Zb2D = nullptr;
    double VE = 1;

    bool Process(int Command);

    // The placement frame, for the items and for tests.
    double X_Position(double Percent) const;
    double Y_Position(double Percent) const;

private:
    bool On(const std::string& Key) const;
    double Real(const std::string& Key) const;
    void Title_Block();
    void Color_Key(int Command);
    void Pattern_Legend(const std::string& Key, TLayerTrackType Type, const std::string& Layer);
    // Whether the value range of the command's colour key was found (Z_Min, Z_Max).
    bool Color_Key_Range(int Command, double& Z_Min, double& Z_Max) const;
    void North_Arrow();
    void Image();
    void Scale_Bar();
    void Title();
    void Symbol_Key();
    void Perimeter();
    void Append_Diagram_In_Box(const std::string& Name, const std::string& Layer, double Left, double Bottom,
                               double Width, double Height, bool Draw_Title, const std::string& Title_Text,
                               double Title_Size, bool Border, double X_Margin, double Y_Margin);

    // A name without a folder is taken in the project folder.
    static std::string Project_File(const std::string& Name);

    double X_Min = 0, Y_Min = 0, X_Max = 0, Y_Max = 0, W = 0, H = 0;
};

// The program-wide snapshot through which symbol-key builders hand their key to the peripherals.
void Snapshot_Diagram(Zb2D_Object* Diagram);
bool Restore_Snapshot(Zb2D_Object* Diagram);
void Free_Snapshot();

// The file of north arrow n (from 0): the tables folder + "ClipArt/North_" + n + 1 in at least
// two digits + ".png".
std::string North_Arrow_File(int N);
