/*
 * Computes the drawdown around one pumping well at evenly spaced distances and draws the cone of
 * depression in section. Process reads the DRAWDOWN settings, lists them in the ledger beside the
 * distance table, and converts them to US units for the Theis routine. The results go back to the
 * user's units and into the table, and the diagram is then built from that table, mirrored about
 * the well at X = 0. Drawdown is negative downwards, with the undisturbed level at 0.
 */
#include "compilers/stats/Single_Well_Drawdown.h"

#include "modelling/Theis_Drawdown.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <string>

namespace {

// TColor holds blue in the high byte and red in the low one.
constexpr TColor Green = 0x008000, Aqua = 0xFFFF00, Red = 0x0000FF;

std::string Two_Decimals(double v) { return Float_To_Fixed_Text(v, 2, Fixed_Format); }

}  // namespace

bool TSingle_Well_Drawdown_Compiler::Process()
{
    if (!Ledger) {
        Current_Logger->Add("Warning: Unable to compute single-well drawdown because no datasheet is available.");
        return false;
    }
    if (!Zb2D) {
        Current_Logger->Add("Warning: Unable to plot single-well drawdown because no 2D diagram is available.");
        return false;
    }
    const std::string s = "DRAWDOWN";
    const bool imperial = Read_Opt_Bool(s, "IMPERIAL_UNITS", false);
    const double rate = Read_Opt_Float(s, "PUMPING_RATE", 0.0);
    const double radius = Read_Opt_Float(s, "WELL_RADIUS", 0.0);
    const double trans = Read_Opt_Float(s, "TRANSMISIVITY", 0.0);
    const double storativity = Read_Opt_Float(s, "STORATIVITY", 0.0);
    const double thickness = Read_Opt_Float(s, "THICKNESS", 0.0);
    const double duration = Read_Opt_Float(s, "DURATION", 0.0);
    const double increment = Read_Opt_Float(s, "DISTANCE_INCREMENTS", 0.0);
    const int rows = std::max(0, Read_Opt_Int(s, "ROW_COUNT", 0));

    TSuperGrid& L = *Ledger;
    // The seven input rows stay visible when there are fewer distances.
    L.SetRowCount(std::max(rows, 7) + 1);
    // Grows the sheet to the seven columns used here but never narrows a wider one.
    L.SetColCount(std::max(L.ColCount(), 7));
    const TVN_Units length = imperial ? Linear_Feet : Linear_Meters;
    L.Define_Column(2, "Distance", ctZVALUE, length, 40, taRightJustify);
    L.Define_Column(3, "Drawdown", ctZVALUE, length, 40, taRightJustify);
    L.Define_Column(4, "Input", ctTEXT, Units_Undefined, 40, taRightJustify);
    L.Define_Column(5, "Value", ctTEXT, Units_Undefined, 40, taRightJustify);
    L.Define_Column(6, "Units", ctTEXT, Units_Undefined, 40, taLeftJustify);
    struct TInput {
        const char* Title;
        double Value;
        const char* Imperial;
        const char* Metric;
    };
    const TInput inputs[] = {
        {"Pumping Rate:", rate, "Gallons Per Minute", "Liters Per Minute"},
        {"Well Radius:", radius, "Feet", "Meters"},
        {"Duration:", duration, "Days", "Days"},
        {"Transmissivity:", trans, "Gallons/Day/Foot", "Square Meters Per Day"},
        {"Storativity:", storativity, "", ""},
        {"Thickness:", thickness, "Feet", "Meters"},
        {"Distance Increments:", increment, "Feet", "Meters"},
    };
    for (int i = 0; i < 7; ++i) {
        L.Set_Cell(4, i + 1, inputs[i].Title);
        L.Set_Cell(5, i + 1, Float_To_Fixed_Text(inputs[i].Value, 6, Fixed_Format));
        L.Set_Cell(6, i + 1, imperial ? inputs[i].Imperial : inputs[i].Metric);
    }

    // These checks follow the input table on purpose of order: a refused run still shows the
    // inputs in the ledger, but no new distances and no diagram.
    if (radius <= 0) {
        Current_Logger->Add("Warning: Single-well drawdown well radius must be greater than zero.");
        return false;
    }
    if (thickness <= 0) {
        Current_Logger->Add("Warning: Single-well drawdown aquifer thickness must be greater than zero.");
        return false;
    }

    // The Theis routine is fed feet, gallons per minute and gallons per day per foot. Metric input
    // is converted first, so 100 liters per minute becomes 26.4172 gallons per minute; imperial
    // input passes unchanged.
    const double to_feet = imperial ? 1.0 : 3.2808399;
    const double q = imperial ? rate : rate * 0.264172;
    const double t_us = imperial ? trans : trans * 80.49556;
    const double b = thickness * to_feet;
    double d_max = 0, s_min = 0;
    // Row 0 holds the headings, so distances start at row 1 with 0. An increment of 5 gives 0, 5,
    // 10 and so on.
    for (int i = 1; i <= rows; ++i) {
        const double distance = (i - 1) * increment;
        double drawdown = 0;
        // The well's diameter stands in for its centre, where u has no value.
        if (!Theis_Drawdown_Feet(distance * to_feet, 0, 0, 0, 2 * radius * to_feet, q, t_us, t_us, storativity, b,
                                 duration, drawdown))
            drawdown = 0;
        if (!imperial) drawdown *= 0.3048;
        // The level cannot fall below the aquifer's base: with a thickness of 20, a result of -25
        // becomes -20. This comes after the conversion to meters because thickness is still in the
        // user's units.
        drawdown = std::max(drawdown, -thickness);
        L.Set_Cell(2, i, Two_Decimals(distance));
        L.Set_Cell(3, i, Two_Decimals(drawdown));
        // Both extents start at 0 and later frame the drawing: d_max is its half width and s_min
        // its lower edge.
        d_max = std::max(d_max, distance);
        s_min = std::min(s_min, drawdown);
    }

    Current_Logger->Add("Creating diagram ...");
    constexpr std::int64_t Layer = 0;
    TZbObjectFactory::Save_Line(Zb2D, Layer, LType{psDot, 1, Green, 0}, xy_type{-d_max, 0}, xy_type{d_max, 0},
                                true);
    // The cone takes the table's own (rounded) values, outside the well only.
    std::vector<xy_type> cone;
    // A distance equal to the radius is kept. With radius 0.5 and increments of 0.25, the rows at
    // 0 and 0.25 are left out and the cone begins at 0.5.
    for (int i = 1; i <= rows; ++i) {
        double d = 0, w = 0;
        if (!Try_Text_To_Float_Fmt(L.Cells(2, i), d, Fixed_Format) ||
            !Try_Text_To_Float_Fmt(L.Cells(3, i), w, Fixed_Format) || d < radius)
            continue;
        cone.push_back(xy_type{d, w});
    }
    // Left half: along the bottom from the well wall to the outer edge, then back along the cone.
    // The cone runs from near to far, so it is walked in reverse with X negated to keep the
    // outline from crossing itself.
    Zb2D->XyList.Add(xy_type{-radius, s_min});
    Zb2D->XyList.Add(xy_type{-d_max, s_min});
    for (auto it = cone.rbegin(); it != cone.rend(); ++it) Zb2D->XyList.Add(xy_type{-it->X, it->Y});
    TZbObjectFactory::Save_Polyfill(Zb2D, Layer,
                                    {.Fill = true, .Fill_Color = Aqua, .Border = true, .Pattern_Size = 3.0});
    // The right half takes the cone in its own order, near to far, and ends at the outer bottom
    // corner. Its points are added only after the left polygon has been saved, since both are
    // gathered in the same XyList.
    Zb2D->XyList.Add(xy_type{radius, s_min});
    for (const xy_type& p : cone) Zb2D->XyList.Add(p);
    Zb2D->XyList.Add(xy_type{d_max, s_min});
    TZbObjectFactory::Save_Polyfill(Zb2D, Layer,
                                    {.Fill = true, .Fill_Color = Aqua, .Border = true, .Pattern_Size = 3.0});
    // The well spans its full diameter, from the deepest drawdown up to the undisturbed level.
    Rectangle_Type well{};
    well.X_Min = -radius;
    well.Y_Min = s_min;
    well.X_Max = radius;
    well.Y_Max = 0;
    TZbObjectFactory::Save_Rectangle(Zb2D, Layer, LType{psSolid, 1, Red, 0}, well,
                                     {.Fill_Color = 0, .Pattern_Size = 3.0});
    return true;
}
