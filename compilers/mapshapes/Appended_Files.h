#pragma once
// Material from elsewhere that finishes an output:
//  - TAppend_2D_Compiler merges other 2D diagram files into the diagram being built: with
//    Overlay the enabled files 1-5 (in that order) go above its content, otherwise the enabled
//    files 10 down to 6 are each inserted at the head, so that from the bottom the order is
//    6 ... 10, the content, 1 ... 5. Keys of the section given to Create: "INCLUDE_FILE_<n>",
//    "FILE_<n>_NAME". The first file that is missing, does not load or does not merge ends the
//    run with false (files merged before it stay). An overlay far from the diagram (a gap of
//    more than ten times the larger diagonal) is warned about and merged all the same.
//  - TAppend_3D_Compiler merges the enabled scene files 1-5 of section "APPEND_3D" into a
//    scene; missing or failing files are skipped; true when any was appended.
//  - TBorder_Compiler draws a rectangle round the diagram's bounds, widened by "X_MARGIN" and
//    "Y_MARGIN" percent (negative margins draw inside) in the line style "LTYPE", on the layer
//    "Border".

#include <array>
#include <string>

class Zb2D_Object;
class Zb3D_Object;

class TAppend_2D_Compiler {
public:
    explicit TAppend_2D_Compiler(const std::string& Primary);
    bool Process();

    std::array<bool, 5> Include_File{};   // files 1-5
    std::array<bool, 5> Preclude_File{};  // files 6-10
    std::array<std::string, 10> File_Name;
    Zb2D_Object* Zb2D = nullptr;
    bool Overlay = false;

private:
    bool Merge(const std::string& File, bool As_Overlay);
};

class TAppend_3D_Compiler {
public:
    TAppend_3D_Compiler();
    bool Process();

    Zb3D_Object* Zb3D = nullptr;
    std::array<bool, 5> Include_File{};
    std::array<std::string, 5> File_Name;
};

class TBorder_Compiler {
public:
    bool Process();

    std::string Primary;
    Zb2D_Object* Zb2D = nullptr;
};
