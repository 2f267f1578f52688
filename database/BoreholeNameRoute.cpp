#include "database/BoreholeNameRoute.h"

#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "settings/Format_Args.h"

#include <cmath>
#include <map>

namespace {

struct TNoCase {
    bool operator()(const std::string& a, const std::string& b) const { return CompareTextNoCase(a, b) < 0; }
};

struct TEntry {
    TBoreholeRoutePoint Point;
    int Count = 1;
    bool Enabled = false;
    bool ValidXY = false;
};

bool Valid_Coordinate(double v) { return std::isfinite(v) && v > No_Data_Limit; }

// The value of a column as a usable coordinate; false when the column is missing, empty or not a number.
bool Coordinate(const TField* f, double& v)
{
    if (!f || f->IsNull()) return false;
    try {
        v = f->AsFloat();
    } catch (const EConvertError&) {
        return false;
    }
    return Valid_Coordinate(v);
}

bool Is_Enabled(const TField* f)
{
    if (!f || f->IsNull()) return false;
    try {
        return f->DataType() == ftBoolean ? f->AsBoolean() : f->AsLargeInt() != 0;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

bool Resolve_Borehole_Names(TDataSet& Boreholes, const std::vector<std::string>& Names, std::vector<TBoreholeRoutePoint>& Route,
                            std::vector<std::string>& Messages)
{
    Route.clear();
    Messages.clear();
    const TField* bhId = Boreholes.FindField("BhId");
    const TField* name = Boreholes.FindField("Name");
    const TField* enabled = Boreholes.FindField("Enabled");
    const TField* easting = Boreholes.FindField("Easting");
    const TField* northing = Boreholes.FindField("Northing");

    std::map<std::string, TEntry, TNoCase> index;
    for (Boreholes.First(); !Boreholes.Eof(); Boreholes.Next()) {
        TEntry e;
        e.Point.BhId = bhId && !bhId->IsNull() ? static_cast<std::int32_t>(bhId->AsLargeInt()) : -1;
        e.Point.Name = name ? name->AsString() : std::string();
        e.Enabled = Is_Enabled(enabled);
        double x = 0, y = 0;
        e.ValidXY = Coordinate(easting, x) && Coordinate(northing, y);
        if (e.ValidXY) {
            e.Point.X = x;
            e.Point.Y = y;
        }
        const std::string key = Trim(e.Point.Name);
        if (const auto it = index.find(key); it != index.end()) e.Count = it->second.Count + 1;
        index[key] = e;
    }

    std::vector<TBoreholeRoutePoint> points;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const std::string line = Trim(Names[i]);
        if (line.empty()) continue;
        const TFormatArgs args{static_cast<long long>(i + 1), line};
        const auto it = index.find(line);
        if (it == index.end()) {
            Messages.push_back(Format_Args("Line %d: borehole \"%s\" was not found.", args));
        } else if (it->second.Count != 1) {
            Messages.push_back(Format_Args("Line %d: borehole name \"%s\" is ambiguous.", args));
        } else if (!it->second.Enabled) {
            Messages.push_back(Format_Args("Line %d: borehole \"%s\" is disabled. Enable it before importing.", args));
        } else if (!it->second.ValidXY) {
            Messages.push_back(Format_Args("Line %d: borehole \"%s\" has invalid collar coordinates.", args));
        } else if (!points.empty() && points.back().X == it->second.Point.X && points.back().Y == it->second.Point.Y) {
            Messages.push_back(Format_Args("Line %d: \"%s\" has the same coordinates as the preceding vertex.", args));
        } else {
            points.push_back(it->second.Point);
        }
    }
    if (Messages.empty() && points.size() < 2) Messages.push_back("At least two boreholes with different collar coordinates are required.");
    if (!Messages.empty()) return false;
    Route = std::move(points);
    return true;
}
