#pragma once
// Stands in for the morph's frame launcher: every frame command is recorded with the frame
// grid it would draw and the settings and flags it would draw it under; Fail_At makes that
// frame fail (Throw: raise instead). The launcher before comes back with the recorder.

#include "commands/Output_Services.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/grid/Grid_Morph.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <string>
#include <vector>

struct TRecorded_Frame {
    unsigned Command = 0;
    std::vector<double> Nodes;  // column by column
    std::string Caption;
    bool Morph_Mode = false, Flags = false;
    double Z_Min = 0, Z_Max = 0;
    double Direction = 0, Inclination = 0, Zoom = 0, VE = 0;
};

class TMorph_Frame_Recorder {
public:
    TMorph_Frame_Recorder()
    {
        saved = Set_Morph_Frame_Launcher([this](unsigned Command, TSuperGrid*) { return Record(Command); });
    }
    ~TMorph_Frame_Recorder() { Set_Morph_Frame_Launcher(std::move(saved)); }
    TMorph_Frame_Recorder(const TMorph_Frame_Recorder&) = delete;
    TMorph_Frame_Recorder& operator=(const TMorph_Frame_Recorder&) = delete;

    // Frames are counted from 1.
    int Fail_At = 0;
    bool Throw = false;
    std::vector<TRecorded_Frame> Frames;

private:
    bool Record(unsigned Command)
    {
        TRecorded_Frame f;
        f.Command = Command;
        TVN_Grid g;
        if (g.Load(Morph_Frame_Grid_File(), "", false))
            for (int c = 0; c < g.X_Nodes; ++c)
                for (int r = 0; r < g.Y_Nodes; ++r) f.Nodes.push_back(g.Node(c, r));
        f.Caption = Read_Opt_String("ANIMATOR", "CAPTION", "");
        f.Morph_Mode = Read_Opt_Bool("ANIMATOR", "MORPH_MODE", false);
        f.Flags = Contour_Range_Locked && Fixed_Z_Range && Run_Animation_Compiler;
        f.Z_Min = Read_Opt_Float("ANIMATOR", "Z_MIN", 0);
        f.Z_Max = Read_Opt_Float("ANIMATOR", "Z_MAX", 0);
        f.Direction = Read_Opt_Float("SETUP_3D", "DIRECTION_INITIAL", 0);
        f.Inclination = Read_Opt_Float("SETUP_3D", "INCLINATION_INITIAL", 0);
        f.Zoom = Read_Opt_Float("SETUP_3D", "ZOOM_INITIAL", 0);
        f.VE = Read_Opt_Float("SETUP_3D", "VE", 0);
        Frames.push_back(f);
        if (static_cast<int>(Frames.size()) != Fail_At) return true;
        if (Throw) throw Exception("the frame renderer broke");
        return false;
    }
    TMorph_Frame_Launcher saved;
};

// None of the frame flags is left set.
inline bool Frame_Flags_Clear() { return !Contour_Range_Locked && !Fixed_Z_Range && !Run_Animation_Compiler; }
