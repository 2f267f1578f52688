#pragma once
// The fixed geometry of the QAPF classification of igneous rocks: four ternary frames of limb 1
// (upper QAP and lower FAP sharing the base A (0, 0) - P (1, 0), the mafic An-Cpx-Opx frame with
// its apex down and the ultramafic Ol-Cpx-Opx frame below it), 80 reference points and the named
// fields of the plutonic or volcanic classification, rebuilt from literal tables on every run.
//
// TQAPF_Builder reads the samples of command 57 from the datasheet (section "QAPF"). The mafic
// and ultramafic triples are not rescaled: a frame position depends only on the proportions of
// its three values, so both frames see Cpx and Opx as the whole-sample normalisation left them.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <array>
#include <string>
#include <vector>

class TGPrime;

struct TTernary {
    double X_Origin = 0, Y_Origin = 0, Limb_Length = 1.0;
    bool Inverted = false;
    std::string Layer_Name;
    std::int64_t Layer_Number = 0;
};

struct TVertex {
    double X = 0, Y = 0;
};

struct TRock {
    std::string Name;
    int Ternary_Index = 0;
    int Vertices = 0;
    TColor Color = 0;
    double X_Offset = 0, Y_Offset = 0;
    bool Show_Vertical = false;
    std::array<TVertex, 7> Vertex{};  // 1-based
};

// The diagram position of three values in frame t (they are normalised by their sum here).
TVertex Ternary_To_XY(const TTernary& t, double apex, double left, double right);

struct TQAPF_Geometry {
    // Frames 1 to 4 (entry 0 unused); their layers are looked up (made) in Document when given.
    std::array<TTernary, 5> Ternary{};
    std::array<TVertex, 81> Point{};  // 1-based
    std::vector<TRock> Rocks;

    // Diagram type 0 "QAP", 1 "QAPF", 2 "QAPF w/Mafics".
    void Build(bool Plutonic, int Diagram_Type, TGPrime* Document = nullptr);
    // The names of every field that contains p appended to s, joined by ", ".
    void Point_Rock_Names(const TVertex& p, std::string& s) const;
};

struct TSpecimen {
    std::string ID;
    int Symbol = 14;
    TColor Color = 0;
    double Q = 0, A = 0, P = 0, F = 0, Cpx = 0, Opx = 0, An = 0, Ol = 0;
    int Row = 0;
    bool In_Upper = false, In_Lower = false, In_Mafic = false, In_Ultra = false;
    TVertex Upper_Vertex, Lower_Vertex, Mafic_Vertex, Ultra_Vertex;
};

// Normalises a sample's values and sets its frame flags (the rules of the row processor).
void Normalise_Specimen(TSpecimen& s, int Diagram_Type);

class TQAPF_Builder : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString *ID = nullptr, *Symbol = nullptr, *Q = nullptr, *A = nullptr, *P = nullptr, *F = nullptr,
                 *Cpx = nullptr, *Opx = nullptr, *An = nullptr, *Ol = nullptr;
    int Diagram_Type = 0;
    std::vector<TSpecimen> List;
};

class Zb2D_Object;
class TSuperGrid;

// Command 57: the Streckeisen chart of the datasheet's samples, and their rock names written
// into ROCK_COLUMN under the title "Classification".
class TQAPF_Compiler {
public:
    // Reads the options of section "QAPF".
    TQAPF_Compiler();
    // False when loading stopped or the run failed (after "Error: QAPF diagram failed: ...").
    bool Process(TSuperGrid* SuperGrid);

    int Diagram_Type = 0;
    bool Plutonic = false;
    bool Use_Colors = false;
    int Opacity = 0;
    bool Label_Polygons = false;
    double Polygon_Label_Size = 0;
    TColor Polygon_Label_Color = 0;
    bool Plot_Sample_Symbols = false;
    double Symbol_Size = 0;
    bool Plot_Sample_Labels = false;
    double Sample_Label_Size = 0;
    bool Include_Index = false;
    int Rock_Column = 0;
    bool Auto_Offset = true;
    Zb2D_Object* Zb2D = nullptr;

private:
    bool Run(TSuperGrid& SuperGrid);
};
