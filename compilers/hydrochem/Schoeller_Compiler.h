#pragma once
// The Schoeller diagram (command 1024, a chart): one vertical axis per chosen ion, equally
// spaced over a width of ASPECT x 100, a common concentration scale from 0 to 100 up the
// diagram (linear, or whole decades when LOGARITHMIC), and one broken line per sample of the
// ion builder (section "HYDROCHEM", nitrate options of "SCHOELLER") joining its concentrations
// from axis to axis. Concentrations are drawn as the builder delivers them. Options: section
// "SCHOELLER" (VERTEX_01..VERTEX_16 choose the axes; nitrate comes last when the builder
// includes it).
//
// Missing and zero concentrations are not plotted: the line bridges them. When no chosen ion
// of any sample has a value the scale runs 0 to 1 (one decade on the logarithmic scale) and the
// diagram holds only its frame and legend.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;
struct TIon;

struct TVertex {
    int Chem_Type = 0;
    std::string Title;
    double X = 0;
};

// The linear scale of a value range: step and label decimals by the range's size, the range
// widened to multiples of the step.
struct TSchoeller_Linear_Scale {
    double Minimum = 0, Maximum = 0, Step = 1;
    int Decimals = 0;
};
TSchoeller_Linear_Scale Schoeller_Linear_Scale(double Minimum, double Maximum);
// The whole decades that enclose a log10 range (a single decade when both ends are equal).
void Schoeller_Log_Decades(double Log_Minimum, double Log_Maximum, int& Bottom, int& Top);
// The sample's concentration of an axis kind (1 to 17), Ion_No_Data for any other kind.
double Schoeller_Concentration(const TIon& Ion, int Chem_Type);

class TSchoeller_Compiler {
public:
    // True when the diagram was written; false (with its message) when the builder failed,
    // fewer than two axes are chosen or no sample was read.
    bool Process();

    unsigned Command = 0;
    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* SuperGrid = nullptr;

    // The axes of the last run.
    std::vector<TVertex> Vertices;
};
