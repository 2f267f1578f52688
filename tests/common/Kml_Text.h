#pragma once
// Reading back the KML the Google Earth tests write: the texts a pattern finds, how often a part
// stands, the longitude/latitude tuples of a coordinates text, and geod's answer between two
// places, the outside check of azimuths and ground distances. Callers check for geod first
// (REQUIRE_TOOL).

#include "tests/platform/DbTestUtil.h"

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The first group of every match of pattern, in order.
inline std::vector<std::string> Kml_All(const std::string& text, const std::string& pattern)
{
    const std::regex re(pattern);
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

inline std::size_t Kml_Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size())) ++n;
    return n;
}

// The "x,y[,z]" tuples of a coordinates text as (x, y).
inline std::vector<std::pair<double, double>> Kml_Tuples(const std::string& text)
{
    std::vector<std::pair<double, double>> pts;
    std::istringstream in(text);
    std::string t;
    while (in >> t) {
        double x = 0, y = 0;
        if (std::sscanf(t.c_str(), "%lf,%lf", &x, &y) == 2) pts.push_back({x, y});
    }
    return pts;
}

// Forward azimuth (0..360) and distance in metres from the first place to the second, by geod on
// the figure given ("+ellps=WGS84", or "+a=6378137 +b=6378137" for the writer's sphere).
inline std::pair<double, double> Geod_Inverse(double lon1, double lat1, double lon2, double lat2,
                                              const std::string& figure = "+ellps=WGS84")
{
    std::ostringstream in;
    in.precision(17);
    in << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
    const TProgramResult r =
        RunProgram("/bin/sh", {"-c", "echo '" + in.str() + "' | geod " + figure + " -I -f %.12f"});
    std::istringstream out(r.out);
    double az12 = 0, az21 = 0, dist = 0;
    out >> az12 >> az21 >> dist;
    return {az12 < 0 ? az12 + 360 : az12, dist};
}
