#include "compilers/structure/Stereonet_Control.h"

#include "compilers/extras/Point_Map.h"
#include "datasheet/Orientation_Extract.h"
#include "modelling/Grid_Directions.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"

#include <cmath>
#include <numbers>

bool Stereonet_Control_Object::Stereonet_From_Datasheet()
{
    int strike = Read_Opt_Int("STEREO", "STRIKE_COLUMN", 0), dip = Read_Opt_Int("STEREO", "DIP_COLUMN", 0),
        rake = Read_Opt_Int("STEREO", "RAKE_COLUMN", 0);
    if (External_Columns.size() == 3) {
        strike = External_Columns[0];
        dip = External_Columns[1];
        rake = External_Columns[2];
    }
    if (!Stereonet_To_Particles(SuperGrid, Read_Opt_Int("STEREO", "DATA_TYPE", 0), strike, dip, rake,
                                Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false),
                                Read_Opt_Float("GENERAL", "DECLINATION", 0.0),
                                Read_Opt_Bool("STEREO", "EQUAL_AREA", false), Particles))
        return false;
    Create_Stereonet_Diagram(false, "StereoNet");
    if (Read_Opt_Bool("SYMAP", "PLOT_SYMBOLS", false)) {
        TPointMap symbols;
        symbols.Zb2D = Zb2D;
        symbols.Create_Symbol_Map(Particles, SuperGrid, Zb2D->LayerNumber("Points"), true, 0, 1000, 0, 1000);
    }
    return true;
}

bool Stereonet_Control_Object::Stereonet_From_Grid()
{
    if (!Grid_To_Direction_Particles(Read_Opt_Filename("GRID_2_STEREONET", "INPUT_GRID", ""), false, 0, false, true,
                                     Particles))
        return false;
    // Each node's slope plane is drawn by its pole: opposite the dip direction, as far from the
    // vertical as the slope angle.
    constexpr double Rad = std::numbers::pi / 180.0;
    for (int i = 0; i < Particles.Population; ++i) {
        Particles.Azi1.Dat[i] = (Particles.Azi1.Dat[i] - 180) * Rad;
        Particles.Dip1.Dat[i] = std::atan(Particles.Dip1.Dat[i] / 100);
    }
    data_type = 0;
    right_hand_rule = false;
    Create_Stereonet_Diagram(false, Read_Opt_Filename("GRID_2_STEREONET", "INPUT_GRID", ""));
    return true;
}
