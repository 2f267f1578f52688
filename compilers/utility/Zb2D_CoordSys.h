#pragma once
// Command 58: a new coordinate system for an existing 2D map file (VN2D_PROJ). The map is
// loaded into the executor's map output, which saves and shows it; only the header's
// coordinate system changes, never an item. Charts and sections are refused.
//
// The executor's map output is the one owner of both the prepared and the loaded document, on
// success and on failure alike.

#include <memory>

class Zb2D_Object;

class TChange_Zb2D_CoordSys_Compiler {
public:
    explicit TChange_Zb2D_CoordSys_Compiler(std::unique_ptr<Zb2D_Object>& Map) : Zb2D(Map) {}
    std::unique_ptr<Zb2D_Object>& Zb2D;
    bool Process();
};
