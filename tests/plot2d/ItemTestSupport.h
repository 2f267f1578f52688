#pragma once
// Helpers of the map item tests: the messages the document layer writes, a recording surface
// that also sums the area it fills per colour, the bytes of a saved document, and the numbers of
// recorded text calls.

#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"
#include "plot2d/Recording_Surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

class Zb_Messages {
public:
    Zb_Messages()
    {
        old_ = Set_Zb_Message_Sink([this](const std::string& l) { lines.push_back(l); });
    }
    ~Zb_Messages() { Set_Zb_Message_Sink(old_); }
    std::vector<std::string> lines;

private:
    TZb_Message_Sink old_;
};

// Triangles drawn one by one or as a coloured list add their area to their colour.
class Area_Surface : public TRecording_Surface {
public:
    using TRecording_Surface::Plot_Triangle;
    void Plot_Triangle(std::int64_t Alayer, const TXYArray& v, std::uint8_t opacity, TColor color) override
    {
        TRecording_Surface::Plot_Triangle(Alayer, v, opacity, color);
        double twice = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            const xy_type& a = v[i];
            const xy_type& b = v[(i + 1) % v.size()];
            twice += a.X * b.Y - b.X * a.Y;
        }
        Area[color] += std::fabs(twice) / 2;
    }
    std::map<TColor, double> Area;
};

inline std::string Saved_Bytes(TGPrime& doc)
{
    TMemoryStream ms;
    EXPECT_TRUE(doc.SaveToStream(ms));
    return ms.ToString();
}

// The text, origin and size of a recorded Plot_Text line.
struct Recorded_Text {
    std::string text;
    double x = 0, y = 0, size = 0;
    int h = 0, v = 0, style = 0;
};

inline Recorded_Text Parse_Text(const std::string& call)
{
    static const std::regex re(
        R"re(Plot_Text -?\d+ "(.*)" .* style=(\d+) \(([-0-9.e+]+), ([-0-9.e+]+)\) h=(-?\d+) v=(-?\d+) color=-?\d+ size=([-0-9.e+]+))re");
    std::smatch m;
    Recorded_Text t;
    if (std::regex_search(call, m, re)) {
        t.text = m[1];
        t.style = std::stoi(m[2]);
        t.x = std::stod(m[3]);
        t.y = std::stod(m[4]);
        t.h = std::stoi(m[5]);
        t.v = std::stoi(m[6]);
        t.size = std::stod(m[7]);
    }
    return t;
}

inline std::vector<Recorded_Text> Texts_Of(const TRecording_Surface& s)
{
    std::vector<Recorded_Text> out;
    for (const std::string& c : s.Named("Plot_Text"))
        out.push_back(Parse_Text(c));
    return out;
}

inline std::vector<std::string> Text_Strings(const TRecording_Surface& s)
{
    std::vector<std::string> out;
    for (const Recorded_Text& t : Texts_Of(s))
        out.push_back(t.text);
    return out;
}
