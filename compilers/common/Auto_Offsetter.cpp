/*
 * The constructor reads the options once and creates Mask; Plot then takes one donor at a time,
 * asks Mask for a free rectangle near the sample, moves the donor there if needed and appends it
 * to the host. Mask carries over from one Plot call to the next, so the order in which the
 * diagrams arrive decides which of them keep their own place. With offsetting off there is no Mask
 * and Plot is a plain append.
 */
#include "compilers/common/Auto_Offsetter.h"

#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {

const std::string S = "AUTO_OFFSET";
constexpr TColor White = 16777215;

bool Same_Rectangle(const Rectangle_Type& a, const Rectangle_Type& b)
{
    return a.X_Min == b.X_Min && a.Y_Min == b.Y_Min && a.X_Max == b.X_Max && a.Y_Max == b.Y_Max;
}

}  // namespace

TAuto_Offsetter::TAuto_Offsetter(bool A_Auto_Offset) : Auto_Offset(A_Auto_Offset)
{
    if (!Auto_Offset) return;
    const double size = Project ? Project->Size(Size_2D) : 0;
    Plot_Connectors = Read_Opt_Bool(S, "PLOT_CONNECTORS", false);
    Connector_Ltype = Read_Opt_LType(S, "CONNECTOR_LTYPE");
    Plot_Arrowhead = Read_Opt_Bool(S, "PLOT_ARROWHEAD", false);
    Arrowhead_Filled = Read_Opt_Bool(S, "ARROWHEAD_FILLED", false);
    // Percent of the project's 2D size: with a size of 5000, a setting of 2 gives 2 * 5000 * 0.01
    // = 100 map units.
    Arrowhead_Size = Read_Opt_Float(S, "ARROWHEAD_SIZE", 0) * size * 0.01;
    Plot_Symbol = Read_Opt_Bool(S, "PLOT_SYMBOL", false);
    Symbol = Read_Opt_Symbol(S, "SYMBOL");
    Symbol_Size = Read_Opt_Float(S, "SYMBOL_SIZE", 0) * size * 0.01;
    Symbol_Thickness = Read_Opt_Int(S, "SYMBOL_THICKNESS", 0);
    Plot_Connector_First = Read_Opt_Bool(S, "PLOT_CONNECTOR_FIRST", false);
    Apply_Minimum_Offset = Read_Opt_Bool(S, "APPLY_MINIMUM_OFFSET", false);
    Minimum_Offset_Cutoff = Read_Opt_Float(S, "MINIMUM_OFFSET_CUTOFF", 0) * size * 0.01;
    Plot_Border = Read_Opt_Bool(S, "PLOT_BORDER", false);
    Border_Ltype = Read_Opt_LType(S, "BORDER_LTYPE");
    Mask = std::make_unique<Mask_Object_Type>();
    Mask->radius_increment = size * 0.01;
}

TAuto_Offsetter::~TAuto_Offsetter() = default;

bool TAuto_Offsetter::Plot(std::unique_ptr<Zb2D_Object>& Zb2D_Donor, Zb2D_Object& Zb2D_Host, double X_Midpoint,
                           double Y_Midpoint)
{
    // The move empties the caller's pointer at once, and the local frees the donor on the early
    // returns as well.
    const std::unique_ptr<Zb2D_Object> donor = std::move(Zb2D_Donor);
    if (!donor) return true;
    if (!Auto_Offset || !Mask) {
        Zb2D_Host.Append(*donor);
        return true;
    }
    xy_type lower_left{}, upper_right{};
    double width = 0, height = 0;
    Bounds_Size(*donor, lower_left, upper_right, width, height);
    const Rectangle_Type drawn = New_Rectangle(lower_left.X, lower_left.Y, upper_right.X, upper_right.Y);
    Rectangle_Type free_place = drawn;
    if (!Mask->Find_Position(X_Midpoint, Y_Midpoint, free_place)) return false;

    bool decorate = false;
    xy_type end{X_Midpoint, Y_Midpoint};
    // free_place began as a copy of drawn, so an exact comparison is enough to tell whether the
    // search moved it.
    if (!Same_Rectangle(free_place, drawn)) {
        donor->Rescale(free_place);
        // The midpoint is carried along by the shift of the lower left corner: with the sample at
        // X 100 and X_Min going from 90 to 130, the connector starts at X 140.
        end = {X_Midpoint + free_place.X_Min - drawn.X_Min, Y_Midpoint + free_place.Y_Min - drawn.Y_Min};
        // The cutoff drops the decoration, not the move: with a cutoff of 50, a diagram moved by
        // 40 stays moved but gets no border or connector, while one moved by exactly 50 gets them.
        decorate = !(Apply_Minimum_Offset &&
                     Distance_2D(end.X, end.Y, X_Midpoint, Y_Midpoint) < Minimum_Offset_Cutoff);
    }
    if (decorate && Plot_Border)
        TZbObjectFactory::Save_Rectangle(&Zb2D_Host, 0, Border_Ltype, free_place, {.Pattern_Size = 1.0, .Opacity = 0});
    const bool connector = decorate && Plot_Connectors;
    if (connector && Plot_Connector_First) Plot_Connector(Zb2D_Host, end, X_Midpoint, Y_Midpoint);
    Zb2D_Host.Append(*donor);
    if (connector && !Plot_Connector_First) Plot_Connector(Zb2D_Host, end, X_Midpoint, Y_Midpoint);
    return true;
}

void TAuto_Offsetter::Plot_Connector(Zb2D_Object& Host, const xy_type& End, double X_Midpoint,
                                     double Y_Midpoint) const
{
    // The symbol is part of the connector, so PLOT_SYMBOL has no effect while PLOT_CONNECTORS is
    // off.
    if (Plot_Symbol) {
        LType line = Default_LType;
        line.Color = Symbol.Color;
        line.Width = Symbol_Thickness;
        TZbObjectFactory::Save_Symbol(&Host, 0, line, X_Midpoint, Y_Midpoint, Symbol.Number, Symbol_Size,
                                      Symbol_Size, 0, true);
    }
    if (Plot_Arrowhead)
        TZbObjectFactory::Save_Arrow(&Host, 0, Connector_Ltype, End.X, End.Y, X_Midpoint, Y_Midpoint, Arrowhead_Size,
                                     Arrowhead_Filled, true);
    else
        TZbObjectFactory::Save_Line(&Host, 0, Connector_Ltype, End.X, End.Y, X_Midpoint, Y_Midpoint, true);
}
