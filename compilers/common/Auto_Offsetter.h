#pragma once
// The placer of the symbol maps: a map command draws each small diagram (bar chart, pie,
// spider ...) into a document of its own, the donor, and hands it here to be appended to the
// map, the host. With automatic offsetting on, the donor first moves to the nearest free place
// around its sample, on rings of 15-degree steps growing by 1 % of the project's 2D size, so
// that no two diagrams of this offsetter overlap (rectangles that only cross, with neither's
// centre or corners inside the other, do not count); a moved diagram can be joined to its
// sample by a line or arrow, marked there by a symbol and framed. The first diagram, and any
// whose own place is free, stays where it was drawn and gets none of these. Other map content
// is not avoided.
//
// Options of section "AUTO_OFFSET", read only when offsetting is on: PLOT_CONNECTORS,
// CONNECTOR_LTYPE, PLOT_ARROWHEAD, ARROWHEAD_FILLED, ARROWHEAD_SIZE, PLOT_SYMBOL, SYMBOL,
// SYMBOL_SIZE, SYMBOL_THICKNESS, PLOT_CONNECTOR_FIRST, APPLY_MINIMUM_OFFSET,
// MINIMUM_OFFSET_CUTOFF, PLOT_BORDER, BORDER_LTYPE; the three lengths in percent of the 2D
// size. The callers read "AUTO_OFFSET" "ACTIVE" themselves. Main thread only: the search keeps
// the windows responsive and stops at the user's abort.

#include "core/Mask_Object.h"
#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>

class Zb2D_Object;

class TAuto_Offsetter {
public:
    explicit TAuto_Offsetter(bool A_Auto_Offset);
    ~TAuto_Offsetter();
    TAuto_Offsetter(const TAuto_Offsetter&) = delete;
    TAuto_Offsetter& operator=(const TAuto_Offsetter&) = delete;

    // Places the donor into the host for the sample at the midpoint; the donor is freed and
    // Zb2D_Donor reset on every path. False only when the search for a free place gave up
    // (the user's abort): the donor is then discarded.
    bool Plot(std::unique_ptr<Zb2D_Object>& Zb2D_Donor, Zb2D_Object& Zb2D_Host, double X_Midpoint,
              double Y_Midpoint);

    bool Auto_Offset = false;
    bool Plot_Connectors = false;
    LType Connector_Ltype{};
    bool Plot_Arrowhead = false;
    bool Arrowhead_Filled = false;
    double Arrowhead_Size = 0;
    bool Plot_Symbol = false;
    Symbol_Rec Symbol{14, 0};
    double Symbol_Size = 0;
    std::int32_t Symbol_Thickness = 0;
    bool Plot_Connector_First = false;
    bool Apply_Minimum_Offset = false;
    double Minimum_Offset_Cutoff = 0;
    bool Plot_Border = false;
    LType Border_Ltype{};
    // The rectangles already placed; only while offsetting is on.
    std::unique_ptr<Mask_Object_Type> Mask;

private:
    void Plot_Connector(Zb2D_Object& Host, const xy_type& End, double X_Midpoint, double Y_Midpoint) const;
};
