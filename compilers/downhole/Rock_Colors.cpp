/*
 * Fills the colour column of the rock colour table in two ways. TBitmaps_to_Colors averages image
 * pixels into depth intervals, collects them for the whole borehole and then swaps its measured
 * rows for the new ones; Init guards the sampling step beforehand, and Finish recalculates
 * coordinates for the processed boreholes in one call. TComments_to_Color adds no rows: it parses
 * the text of existing ones and updates their colour by id. Both finish reading and close the
 * query before they write.
 */
#include "compilers/downhole/Rock_Colors.h"

#include "core/EnRasterTools.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "settings/Color_Text.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <QImage>

#include <cmath>
#include <vector>

namespace {

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

// Running channel sums over the pixels added so far. Add can be called for several image rows,
// whose pixels then weigh equally.
struct TColor_Sum {
    double r = 0, g = 0, b = 0;
    int n = 0;
    void Add(const QImage& image, int row, int width)
    {
        for (int x = 0; x < width; ++x) {
            // A stated width or row beyond the real image adds nothing to the sums or to n, so it
            // does not darken the average.
            if (!image.valid(x, row)) continue;
            const QRgb p = image.pixel(x, row);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    }
    // Needs n above zero, which callers test first. Red values 10 and 13 average to 11.5 and are
    // stored as 12.
    std::int32_t Color() const
    {
        return RGB_Color(static_cast<int>(std::nearbyint(r / n)), static_cast<int>(std::nearbyint(g / n)),
                         static_cast<int>(std::nearbyint(b / n)));
    }
};

struct TColor_Interval {
    double top, bottom;
    std::int32_t color;
};

}  // namespace

bool TBitmaps_to_Colors::Init()
{
    // A step of zero or below would keep the sampling loop in Process_Log from ever reaching the
    // bottom depth. High resolution does not use the step, so it is not checked there.
    if (!high_resolution && sampling_interval <= 0) {
        Report_Error("The rock colour sampling interval must be greater than zero.");
        return false;
    }
    return true;
}

void TBitmaps_to_Colors::Process_Log(std::int32_t BhId)
{
    std::vector<TColor_Interval> out;
    std::unique_ptr<TDataSet> rows;
    Connection().ExecSQL("SELECT {id Depth1}, {id Depth2}, {id Header}, {id Footer}, {id Filename}, {id BitmapWidth}, {id DataOk} "
                         "FROM {id Bitmap} INNER JOIN {id BitmapType} ON {id Bitmap}.{id BitmapTypeId}={id BitmapType}.{id "
                         "BitmapTypeId} WHERE {id BhId} = :BhId ORDER BY {id Depth1}, {id Depth2}",
                         rows, {TVariant(BhId)});
    const std::string folder = Project ? Project->Folder() : std::string();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (!rows->FieldByName("DataOk").AsBoolean()) continue;
        const std::string name = rows->FieldByName("Filename").AsString();
        const std::string path = Project_Data_File(name, folder);
        if (path.empty()) {
            Report_Error("The image \"" + name + "\" does not lie within the project folder.");
            continue;
        }
        Say("Processing " + path + " (bitmap)...");
        const int header = rows->FieldByName("Header").AsInteger(), footer = rows->FieldByName("Footer").AsInteger();
        const int width = rows->FieldByName("BitmapWidth").AsInteger();
        // Also keeps the division by footer - header below from meeting zero.
        if (footer <= header) {
            Say("Warning: The image " + path + " spans no image rows.");
            continue;
        }
        const double top0 = Depth_In(rows->FieldByName("Depth1").AsFloat()),
                     bottom0 = Depth_In(rows->FieldByName("Depth2").AsFloat());
        // Depth covered by one image row: rows 100 to 599 over depths 10 to 15 give 0.01 each.
        const double s = (bottom0 - top0) / (footer - header);
        const std::unique_ptr<QImage> image = Load_Image_File(path);
        if (!image || image->isNull()) {
            Say("Bad bitmap " + path);
            continue;
        }
        if (high_resolution) {
            double t = top0;
            for (int i = header; i < footer; ++i, t += s) {
                TColor_Sum sum;
                sum.Add(*image, i, width);
                if (sum.n > 0) out.push_back({t, t + s, sum.Color()});
            }
        } else {
            // The last interval is not cut at bottom0: from 10 to 12.5 with a step of 1 it runs
            // from 12 to 13.
            for (double t = top0; t < bottom0; t += sampling_interval) {
                const double b = t + sampling_interval;
                TColor_Sum sum;
                for (int i = header; i < footer; ++i) {
                    // A row is placed by the depth of its first edge. When the step is smaller
                    // than s, an interval may contain no row; n then stays 0 and nothing is stored
                    // for it.
                    const double d = top0 + (i - header) * s;
                    if (t <= d && d <= b) sum.Add(*image, i, width);
                }
                if (sum.n > 0) out.push_back({t, b, sum.Color()});
            }
        }
    }
    rows.reset();
    // Returning before the DELETE is what preserves earlier measurements when no image gave a
    // colour.
    if (out.empty()) return;
    // The colour comments stay: command 159 reads them.
    Connection().ExecSQL("DELETE FROM {id RockColor} WHERE {id BhId} = :BhId AND ({id ColorText} IS NULL OR {id ColorText} = '')",
                         {TVariant(BhId)});
    // One command serves all intervals; its parameter types are set once and only the values
    // change in the loop.
    TFDCommand insert(&Connection());
    insert.SetCommandText("INSERT INTO {id RockColor} ( {id BhId}, {id Depth1}, {id Depth2}, {id Color} ) VALUES ( :bhid, :depth1, "
                          ":depth2, :color )");
    insert.ParamByName("bhid").DataType = ftInteger;
    insert.ParamByName("depth1").DataType = ftFloat;
    insert.ParamByName("depth2").DataType = ftFloat;
    insert.ParamByName("color").DataType = ftInteger;
    for (const TColor_Interval& c : out) {
        double d1 = c.top, d2 = c.bottom;
        // The intervals are in zout units, so they are converted back to zin for the table. If the
        // units are equal or one is undefined, the depths are written as they are.
        if (zin != zout && zin != Units_Undefined && zout != Units_Undefined) {
            Convert_Units(c.top, zout, zin, d1);
            Convert_Units(c.bottom, zout, zin, d2);
        }
        insert.ParamByName("bhid").SetAsInteger(BhId);
        insert.ParamByName("depth1").SetAsFloat(d1);
        insert.ParamByName("depth2").SetAsFloat(d2);
        insert.ParamByName("color").SetAsInteger(c.color);
        insert.Execute();
    }
    reset_xyz_recalc_flag();
}

void TBitmaps_to_Colors::Finish()
{
    if (!BhIds.empty()) db.CalcXYZValues("RockColor", BhIds);
}

void TComments_to_Color::Process_Log(std::int32_t BhId)
{
    std::unique_ptr<TDataSet> rows;
    Connection().ExecSQL("SELECT {id RockColorId}, {id ColorText} FROM {id RockColor} WHERE {id BhId} = :BhId ORDER BY {id Depth1}, "
                         "{id Depth2}",
                         rows, {TVariant(BhId)});
    // Changes are gathered first, so no row is updated while the query over the same table is
    // still open.
    std::vector<std::pair<std::int64_t, std::int32_t>> changes;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        TColor color = 0;
        if (Parse_Color_Text(rows->Fields()[1].AsString(), color, 16777215))
            changes.emplace_back(rows->Fields()[0].Value().AsInt64(), static_cast<std::int32_t>(color));
        else if (replacement_color >= 0)
            changes.emplace_back(rows->Fields()[0].Value().AsInt64(), replacement_color);
    }
    rows.reset();
    for (const auto& [id, color] : changes)
        Connection().ExecSQL("UPDATE {id RockColor} SET {id Color} = :Color WHERE {id RockColorId} = :Id",
                             {TVariant(color), TVariant(id)});
}
