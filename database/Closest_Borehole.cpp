#include "database/Closest_Borehole.h"

#include "database/VnDmF.h"

int Locate_Closest_Borehole(Tdmf& Dm, double X, double Y)
{
    const int id = Dm.GetClosestPoint(X, Y);
    if (id >= 0) Dm.GoToBorehole(id);
    return id;
}
