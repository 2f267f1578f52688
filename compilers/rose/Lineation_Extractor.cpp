#include "compilers/rose/Lineation_Extractor.h"

#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "settings/Settings.h"

void TLineation_Extractor::Initialize()
{
    Declination_Correction = Read_Opt_Float("GENERAL", "DECLINATION", 0.0);
    if (Extract_From_Endpoints) {
        DefCol(X1, X1_Column, true, false, Units_Undefined);
        DefCol(Y1, Y1_Column, true, false, Units_Undefined);
        DefCol(X2, X2_Column, true, false, Units_Undefined);
        DefCol(Y2, Y2_Column, true, false, Units_Undefined);
    } else {
        DefCol(Bearing_String, Bearing_Column, true);
    }
    Lineations.clear();
}

void TLineation_Extractor::Process_Row(int GatorRow)
{
    TLineation l;
    l.Row = GatorRow;
    if (Extract_From_Endpoints) {
        l.Bearing = Azimuth_From_Delta(X2->Value - X1->Value, Y2->Value - Y1->Value);
        l.Length = Distance_2D(X1->Value, Y1->Value, X2->Value, Y2->Value);
    } else {
        const std::string text = Trim(Bearing_String->Value);
        if (text.empty()) return;
        // An unreadable bearing adds nothing, like a value the column checks refuse.
        if (!Parse_Quadrant_Bearing(text, l.Bearing)) return;
        l.Length = 1;
    }
    l.Bearing += Declination_Correction;
    Lineations.push_back(l);
}
