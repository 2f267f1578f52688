#pragma once
// The ternary diagram (command 798) and the ternary map (command 799).
//
// 798 reads the upper, left and right components of each row ("TERNARY" "UPPER_COLUMN",
// "LEFT_COLUMN", "RIGHT_COLUMN", or entries 0 to 2 of an external column map), divides them by
// their sum and puts the point at ((1 - left - upper / 2) * 1000, upper * 866); rows whose
// components are all 0, or whose sum is 0, add nothing. Percent and fractions land alike;
// negative parts are kept and may fall outside the triangle. Finalize draws one TTernaryPlot
// and appends it to the output document (made when there is none); no point gives the
// minimum-point message and false.
//
// 799 reads a datasheet file, X and Y per row ("TERNARY_MAP" "FILE_COLUMN", "X_COLUMN",
// "Y_COLUMN"), draws the file's diagram with the options 798 last used, and fits it into the
// "WIDTH" x "HEIGHT" rectangle (percent of the project's 2D size) centred on the row's place,
// keeping its proportions: the triangle stays equilateral whatever the rectangle's shape.
// A row that fails says why, with the file name without its folder, and the map goes on.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGPrime;
class Zb2D_Object;

// The largest box of the document's proportions inside Width x Height, centred on (X, Y); an
// empty box when either size or the document's extent is not above 0.
Rectangle_Type Fitted_Box(TGPrime& Document, double X, double Y, double Width, double Height);

class TTernary_Compiler : public TDataGator {
public:
    TTernary_Compiler(std::uint32_t A_Command, TSuperGrid* Grid);
    ~TTernary_Compiler() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    std::uint32_t Command = 0;
    TGatorString* ID = nullptr;
    TGatorString* Sym = nullptr;
    TGatorReal* Upper = nullptr;
    TGatorReal* Left = nullptr;
    TGatorReal* Right = nullptr;
    std::vector<int> External_Columns;
    TParticles Particles;
    // The output document; when null, Finalize makes one of its own (Own_Document).
    Zb2D_Object* Zb2D = nullptr;
    std::unique_ptr<Zb2D_Object> Own_Document;
    std::string Minimum_Point_Context;
};

class TTernary_Map_Compiler : public TDataGator {
public:
    explicit TTernary_Map_Compiler(TSuperGrid* Grid);
    ~TTernary_Map_Compiler() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    std::vector<int> External_Columns;
    Zb2D_Object* Zb2D = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorXY* XY = nullptr;
    double Width = 0, Height = 0;
    double Half_Width = 0, Half_Height = 0;
};
