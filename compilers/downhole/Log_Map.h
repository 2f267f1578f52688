#pragma once
// Strip logs on maps. TLog_Map_Compiler (section LOGMAP) draws a small strip log of every
// enabled borehole beside its collar: each log is built by the strip-log engine into a
// temporary section document, scaled by X_SCALE / Y_SCALE, hung OFFSET percent of the project's
// 2D size below the collar or, with AUTO_OFFSET, moved to the first free place on rings around
// the collar (collars are kept clear by squares of 1 % of the size), appended to the map (layers
// merged by name) and optionally tied to the collar by a leader line or arrow.
// TLog_Plan_Compiler (section LOGPLAN) runs the engine's plan view once per enabled borehole
// into the map, with its own snip window (LOGPLAN SNIP, SNIP TOP_ELEVATION / BASE_ELEVATION)
// in place of the strip-log options' one.
//
// Collars removed by the spatial filter are skipped. Main thread only.

#include "core/TypeDefs.h"
#include "settings/Settings.h"

#include <memory>

class Zb2D_Object;

class TLog_Map_Compiler {
public:
    TLog_Map_Compiler();

    // False on the first failure: no document, a failed rescale, no free place (abort) or a
    // failed append.
    bool Process();

    Zb2D_Object* Zb2D = nullptr;
    double x_scale = 0;
    double y_scale = 0;
    double offset = 0;
    bool plot_leaders = false;
    LType leader_ltype{};
    bool auto_offset = false;
    bool Display_As_Vertical = false;
    bool Include_Arrowheads = false;
};

class TLog_Plan_Compiler {
public:
    TLog_Plan_Compiler();
    ~TLog_Plan_Compiler();

    // Makes a map of its own when Zb2D is null (kept in Zb2D). False only when the engine cannot
    // be initialised for a borehole.
    bool Process();

    Zb2D_Object* Zb2D = nullptr;
    bool omit_verticals = false;

private:
    std::unique_ptr<Zb2D_Object> fOwned;
};

// The point of the rectangle's boundary nearest to (x, y), over its four sides.
xy_type Nearest_Point_On_Rectangle(const Rectangle_Type& r, double x, double y);
