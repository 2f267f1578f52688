#include "database/Composite_Levels.h"

#include <cmath>

// Both start from the level nearest below by arithmetic, so that far-off origins take no long
// walks, then step as the levels are defined.
double Composite_Top_Level(double Origin, double Step, double Collar)
{
    if (Collar == Origin) return Origin;
    double T = Origin + std::floor((Collar - Origin) / Step) * Step;
    if (Collar > Origin) {
        while (!(T > Collar)) T += Step;
        while (T - Step > Collar) T -= Step;
    } else {
        while (!(T < Collar)) T -= Step;
        while (T + Step < Collar) T += Step;
        T += Step;
    }
    return T;
}

double Composite_Bottom_Level(double Origin, double Step, double Bottom)
{
    double L = Origin + std::floor((Bottom - Origin) / Step) * Step;
    if (Bottom < Origin) {
        while (!(L < Bottom)) L -= Step;
        while (L + Step < Bottom) L += Step;
    } else {
        while (!(L > Bottom)) L += Step;
        while (L - Step > Bottom) L -= Step;
        L -= Step;
    }
    return L;
}
