#include "compilers/sections/Log_Info.h"

#include "core/Text_Files.h"
#include "core/TextHelpers.h"

#include <cmath>
#include <sstream>

namespace {

class TLine_Reader {
public:
    explicit TLine_Reader(const std::string& Text)
    {
        std::istringstream in(Text);
        for (std::string line; std::getline(in, line);) Lines.push_back(Trim(line));
    }
    bool Line(std::string& Text)
    {
        if (At >= Lines.size()) return false;
        Text = Lines[At++];
        return true;
    }
    bool Number(double& Value)
    {
        static const TFormatSettings invariant;
        std::string t;
        return Line(t) && Try_Str_To_Float_Lenient(t, Value, invariant) && std::isfinite(Value);
    }
    bool Integer(int& Value)
    {
        std::string t;
        return Line(t) && Try_Str_To_Int_Lenient(t, Value);
    }

private:
    std::vector<std::string> Lines;
    std::size_t At = 0;
};

}  // namespace

bool Parse_Log_Info(const std::string& Text, TLog_Info& Info)
{
    Info = TLog_Info{};
    TLine_Reader in(Text);
    if (!in.Number(Info.X1) || !in.Number(Info.Y1) || !in.Number(Info.X2) || !in.Number(Info.Y2)) return false;
    Info.Has_Radius = in.Number(Info.Radius);
    for (;;) {
        TLog_Info_Record r;
        std::string marker;
        if (!in.Line(r.Name) || !in.Number(r.X) || !in.Number(r.Y) || !in.Integer(r.Symbol) || !in.Integer(r.Color) ||
            !in.Line(marker) || marker.empty())
            break;
        r.Has_Path = marker[0] == '2';
        for (std::string t; in.Line(t) && t != "4";) {
            if (!r.Has_Path || t != "3") continue;
            double px = 0, py = 0;
            if (in.Number(px) && in.Number(py)) r.Path.push_back(New_XY(px, py));
        }
        Info.Boreholes.push_back(std::move(r));
    }
    return true;
}
