#pragma once
// Iso-shells of a solid: up to six nested iso-surfaces of one model in a 3D scene, each with the
// title, colour, opacity, drawing and threshold of its THRESHOLDS keys. Shell 1 is always drawn;
// shells 2 to 6 when their SHOW key is on. The scene refers to the model by file name.

#include <memory>
#include <string>
#include <vector>

class TSolid;
class Zb3D_Object;
struct TIso_Shell;

// The six shells of section THRESHOLDS (shell 1 always on; opacity read in percent).
std::vector<TIso_Shell> Read_Iso_Shells();

class TSolid_To_IsoShells_Compiler {
public:
    TSolid_To_IsoShells_Compiler();
    ~TSolid_To_IsoShells_Compiler();

    Zb3D_Object* Zb3D = nullptr;  // not owned
    std::unique_ptr<TSolid> Solid;
    std::string Solid_Name;

    // False without a scene, when the model does not load or has an empty axis.
    bool Process();
};
