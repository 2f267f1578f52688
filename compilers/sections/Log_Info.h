#pragma once
// The strip-log engine's log-information text: the profile line, the swath radius and one record
// per borehole (name, collar, symbol, colour and, for a deviated one, its trace). The profile's
// collar distances and the strip map both read it.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

struct TLog_Info_Record {
    std::string Name;
    double X = 0, Y = 0;
    int Symbol = 0, Color = 0;
    bool Has_Path = false;
    std::vector<xy_type> Path;
};
struct TLog_Info {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // The fifth line; false when it is not a number.
    bool Has_Radius = false;
    double Radius = 0;
    std::vector<TLog_Info_Record> Boreholes;
};
// Records are read by their markers ("2" opens trace points, each "3" and two numbers, "4" ends
// the record), so a trace coordinate that reads "4" does not end one. False when the first four
// values are not numbers; the walk stops at the first record whose collar, symbol, colour or
// marker cannot be read.
bool Parse_Log_Info(const std::string& Text, TLog_Info& Info);
