/*
 * Fills Particles from a datasheet, a grid or borehole logs and hands them to
 * Create_Stereonet_Diagram, which does the drawing. The first three methods make one net each,
 * with point symbols added afterwards where the source and options call for them. The map method
 * instead draws a small net per borehole in a temporary document and appends it, scaled and
 * centred on the collar, to the caller's map.
 */
#include "compilers/structure/Stereonet_Control.h"

#include "core/Mask_Object.h"

#include "compilers/common/Point_Map.h"
#include "database/VnDmF.h"
#include "datasheet/Orientation_Extract.h"
#include "modelling/Grid_Directions.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <numbers>

bool Stereonet_Control_Object::Stereonet_From_Datasheet()
{
    int strike = Read_Opt_Int("STEREO", "STRIKE_COLUMN", 0), dip = Read_Opt_Int("STEREO", "DIP_COLUMN", 0),
        rake = Read_Opt_Int("STEREO", "RAKE_COLUMN", 0);
    // Exactly three external columns, in the order strike, dip, rake, replace the ones from the
    // settings; any other count is ignored.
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
        // Zb2D is set by the drawing call above, so the symbols must follow it. The limits 0 to
        // 1000 match the square of the net.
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
        // Converts degrees and percent slope in place, so it must run once per load. A node
        // dipping towards 90 at 100 percent becomes azimuth -90 and angle 45 degrees; the drawing
        // code adds 90 and gets strike 0, dipping 45 to the east. The negative azimuth does no
        // harm, as it only enters sines and cosines.
        Particles.Azi1.Dat[i] = (Particles.Azi1.Dat[i] - 180) * Rad;
        Particles.Dip1.Dat[i] = std::atan(Particles.Dip1.Dat[i] / 100);
    }
    data_type = 0;
    right_hand_rule = false;
    Create_Stereonet_Diagram(false, Read_Opt_Filename("GRID_2_STEREONET", "INPUT_GRID", ""));
    return true;
}

bool Stereonet_Control_Object::Stereonet_From_Logs()
{
    const bool fixed = Read_Opt_Bool("STEREO", "GREAT_CIRCLE_STYLE", false);
    const LType line = Read_Opt_LType("STEREO", "GREAT_CIRCLE_LTYPE");
    if (!Fractures_To_Stereonet_Particles(Read_Opt_Int("STEREO", "DATA_TYPE", 0), false,
                                          Read_Opt_Bool("STEREO", "EQUAL_AREA", false), false, 0, fixed, line,
                                          Particles))
        return false;
    data_type = 0;
    right_hand_rule = false;
    // Outside map mode the name passed here does not affect the layers, which have fixed names.
    if (!Create_Stereonet_Diagram(false, Read_Opt_String("STEREO", "TITLE", ""))) return false;
    if (Read_Opt_Bool("SYMAP", "PLOT_SYMBOLS", false) && Particles.Population > 0) Borehole_Symbols();
    return true;
}

// Marks each particle on the finished net with a raster symbol, a vector symbol or both, the
// vector one on top.
void Stereonet_Control_Object::Borehole_Symbols()
{
    const std::string B = "BOREHOLE_MAP";
    const bool raster = Read_Opt_Bool(B, "PLOT_RASTER_SYMBOLS", false);
    // Percent to net units: 2 becomes 20 of the 1000.
    const double raster_size = Read_Opt_Float(B, "RASTER_SIZE", 0.0) * 10;
    const bool unique_rasters = Read_Opt_Bool(B, "UNIQUE_RASTERS", false);
    const int raster_symbol = Read_Opt_Int(B, "RASTER_SYMBOL", 0);
    const bool vector = Read_Opt_Bool(B, "PLOT_VECTOR_SYMBOLS", false);
    const double symbol_size = Read_Opt_Float(B, "SYMBOL_SIZE", 0.0) * 10;
    const int thickness = Read_Opt_Int(B, "SYMBOL_THICKNESS", 0);
    const bool unique_symbols = Read_Opt_Bool(B, "UNIQUE_SYMBOLS", false);
    const Symbol_Rec uniform = Read_Opt_Symbol(B, "UNIFORM_SYMBOL");
    if (!Zb2D || !dmf || !(raster || vector)) return;
    const std::int64_t layer = Zb2D->LayerNumber("Points");
    // Sizes are percent of the 1000-unit net; no symbol keeps labels away.
    Mask_Object_Type unmasked;
    for (int i = 0; i < Particles.Population; ++i) {
        dmf->SetLocCollar(Particles.ID.Dat[i]);
        TDataSet& collar = dmf->qLocCollar;
        const bool found = !collar.IsEmpty();
        Symbol_Rec symbol = uniform;
        // A particle whose borehole has no collar record keeps the uniform symbol, and likewise
        // the common raster symbol below.
        if (unique_symbols && found) {
            symbol.Number = collar.FieldByName("SymbolTypeId").AsInteger();
            symbol.Color = static_cast<TColor>(collar.FieldByName("Color").AsInteger());
        }
        const double x = Particles.X3.Dat[i], y = Particles.Y3.Dat[i];
        if (raster)
            Zb2D->Save_Raster_Symbol_Masked(layer, unique_rasters && found ? collar.FieldByName("GEIcon").AsInteger() : raster_symbol,
                                            x, y, raster_size, false, unmasked);
        if (vector) {
            LType line{};
            line.SetLine(symbol.Color, thickness, psSolid, 0);
            Zb2D->Save_Symbol_Masked(layer, symbol.Number, x, y, symbol_size, symbol_size, 0, line, false, unmasked);
        }
    }
}

bool Stereonet_Control_Object::Stereonet_Map_From_Logs(Zb2D_Object& Zb2D_Map)
{
    const int minimum = Read_Opt_Int("STEREONET_MAP", "MINIMUM_FRACTURES", 0);
    const double size = Project ? Project->Size(Size_2D) : 0;
    // The factor 0.005 is half of one percent, as w and h are half sizes. A project size of 10000
    // and a setting of 10 give 500, so the net spans 1000.
    const double w = size * Read_Opt_Float("STEREONET_MAP", "STEREONET_WIDTH", 0.0) * 0.005;
    const double h = size * Read_Opt_Float("STEREONET_MAP", "STEREONET_HEIGHT", 0.0) * 0.005;
    if (!dmf) return true;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    // Next sits in the loop header, so the continue statements below still move on to the next
    // borehole.
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        const int id = boreholes->FieldByName("BhId").AsInteger();
        // Stored in the field as well as passed on, so that the points and the net use the same
        // projection.
        equal_area_projection = Read_Opt_Bool("STEREO", "EQUAL_AREA", false);
        if (!Fractures_To_Stereonet_Particles(Read_Opt_Int("STEREO", "DATA_TYPE", 0), false, equal_area_projection,
                                              true, id, Read_Opt_Bool("STEREO", "GREAT_CIRCLE_STYLE", false),
                                              Read_Opt_LType("STEREO", "GREAT_CIRCLE_LTYPE"), Particles))
            continue;
        // The test against 1 skips empty boreholes even when the minimum is 0.
        if (Particles.Population < 1 || Particles.Population < minimum) continue;
        data_type = 0;
        right_hand_rule = false;
        Zb2D_Object net(zbChart);
        // Lends the local document to the drawing code, which then creates none of its own. The
        // pointer is cleared straight after the call because net is destroyed at the end of each
        // pass.
        Zb2D = &net;
        Create_Stereonet_Diagram(true, boreholes->FieldByName("Name").AsString());
        Zb2D = nullptr;
        net.Update_Header();
        const Rectangle_Type b = net.GetBounds();
        // The bounds cover the whole drawing, not just the circle, so the width follows their
        // shape. Bounds of 1000 by 1250 give 0.8, and with w and h both 500 the result is 800 by
        // 1000. Flat bounds use 1 to avoid dividing by zero.
        const double aspect = b.Y_Max > b.Y_Min ? (b.X_Max - b.X_Min) / (b.Y_Max - b.Y_Min) : 1;
        const double e = boreholes->FieldByName("Easting").AsFloat(), n = boreholes->FieldByName("Northing").AsFloat();
        Rectangle_Type r{};
        r.X_Min = e - w * aspect;
        r.Y_Min = n - h;
        r.X_Max = e + w * aspect;
        r.Y_Max = n + h;
        net.Rescale(r);
        Zb2D_Map.Append(net);
    }
    return true;
}
