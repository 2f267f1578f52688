// The pictures of the third example playlist as M3 draws them, replayed on a recording surface:
// the strip log of EX-1 labels its depths apart from each other at a height that fits its ticks,
// heads its columns (the depth bar with its unit) clear of the column tops, keys the example's
// lithologies and strata and has a title; the log section has its title, elevation bars whose
// labels stand at their elevations round the collars, and joins each stratum from hole to hole
// along the route. Both diagrams end where their content ends, and their pictures are drawn up
// to the top.

#include "commands/Playlist_Command_Line.h"
#include "core/TextHelpers.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Drawn_Text {
    std::int64_t Layer = 0;
    std::string Text;
    Rectangle_Type Box{};
    double Size = 0;
};

// Keeps every text with the rectangle the surface measured for it.
class Text_Surface : public TRecording_Surface {
public:
    Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                             std::int32_t vert_align, TColor color, double size, std::int32_t angle, bool opaque,
                             TColor background, bool HaloMode, TColor HaloColor) override
    {
        const Rectangle_Type r = TRecording_Surface::Plot_Text(Alayer, text, FontName, FontStyle, origin, horz_align,
                                                               vert_align, color, size, angle, opaque, background,
                                                               HaloMode, HaloColor);
        Texts.push_back({Alayer, text, r, size});
        return r;
    }
    std::vector<Drawn_Text> Texts;
};

std::vector<Drawn_Text> Drawn_Texts(Zb2D_Object& Doc)
{
    Text_Surface s;
    for (int i = 0; i < Doc.Count(); ++i) Doc.GetItem(i)->Draw(s);
    return s.Texts;
}

std::int64_t Layer_Id(Zb2D_Object& Doc, const std::string& Name)
{
    for (int i = 0; i < Doc.Header().LayerCount(); ++i)
        if (Doc.Header().GetLayerName(i) == Name) return Doc.Header().GetLayerID(i);
    ADD_FAILURE() << "no layer " << Name;
    return -1;
}

std::vector<Drawn_Text> On_Layer(const std::vector<Drawn_Text>& Texts, std::int64_t Layer)
{
    std::vector<Drawn_Text> out;
    for (const Drawn_Text& t : Texts)
        if (t.Layer == Layer) out.push_back(t);
    return out;
}

const Drawn_Text* Find_Text(const std::vector<Drawn_Text>& Texts, const std::string& Text)
{
    for (const Drawn_Text& t : Texts)
        if (t.Text == Text) return &t;
    return nullptr;
}

// The number a label shows ("1,620" is 1620); false for a text that is no number.
bool Label_Value(const std::string& Text, double& Value)
{
    std::string digits;
    for (char c : Text)
        if (c != ',') digits += c;
    if (digits.empty() || digits.find_first_not_of("-0123456789.") != std::string::npos) return false;
    Value = std::stod(digits);
    return true;
}

double Middle(const Rectangle_Type& r) { return (r.Y_Min + r.Y_Max) / 2; }

// The first and the last row of the picture that are not white, as shares of its height.
const char* Ink_Rows = R"(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('L')
w, h = im.size
px = im.load()
rows = [y for y in range(h) if any(px[x, y] < 200 for x in range(0, w, 2))]
print(json.dumps({'first': rows[0] / h, 'last': rows[-1] / h}))
)";

struct Stratum {
    std::string Name;
    double Top = 0, Base = 0;  // elevations
};

class Example_Log_Pictures : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M3-logs.VnPlaylist"});
        playlist = Read_Bytes(folder + "M3-logs.VnPlaylist");
    }
    // The playlist's strip log and section, without its borehole map.
    void Run_Logs_And_Section()
    {
        const std::size_t map = playlist.find("EXECUTE: 1 BHMAP_CMD");
        ASSERT_NE(map, std::string::npos);
        std::ofstream(folder + "Logs.VnPlaylist", std::ios::binary) << playlist.substr(0, map);
        ASSERT_EQ(Run_Command_Line_Playlist(folder + "Logs.VnPlaylist"), 0) << Logged();
    }
    // The value the playlist's item gives the key ("" when it sets none).
    std::string Setting(const std::string& Item, const std::string& Section, const std::string& Key) const
    {
        const std::size_t from = playlist.find("EXECUTE: 1 " + Item), to = playlist.find("END: " + Item);
        EXPECT_NE(from, std::string::npos) << Item;
        const std::string body = playlist.substr(from, to - from);
        const std::string line = "DEFINE: " + Section + " " + Key + " ";
        const std::size_t at = body.find(line);
        if (at == std::string::npos) return {};
        const std::size_t end = body.find_first_of("\r\n", at);
        return body.substr(at + line.size(), end - at - line.size());
    }
    double Number(const std::string& Item, const std::string& Section, const std::string& Key) const
    {
        const std::string v = Setting(Item, Section, Key);
        EXPECT_FALSE(v.empty()) << Section << " " << Key;
        return v.empty() ? 0 : std::stod(v);
    }
    std::vector<std::string> Names(const std::string& Sql)
    {
        std::vector<std::string> out;
        TFDQuery q(&dm->dmConnection);
        q.SetSQL(Sql);
        q.Open();
        for (; !q.Eof(); q.Next()) out.push_back(q.Fields()[0].AsString());
        return out;
    }
    double Field(const std::string& Sql)
    {
        TFDQuery q(&dm->dmConnection);
        q.SetSQL(Sql);
        q.Open();
        return q.Fields()[0].AsFloat();
    }
    std::vector<Stratum> Strata(const std::string& Hole)
    {
        std::vector<Stratum> out;
        TFDQuery q(&dm->dmConnection);
        q.SetSQL("SELECT t.Name, l.Elevation - s.Depth1, l.Elevation - s.Depth2 FROM Stratigraphy s JOIN Location l "
                 "ON l.BhId = s.BhId JOIN StratType t ON t.StratTypeId = s.StratTypeId WHERE l.Name = '" +
                 Hole + "' ORDER BY s.Depth1");
        q.Open();
        for (; !q.Eof(); q.Next())
            out.push_back({q.Fields()[0].AsString(), q.Fields()[1].AsFloat(), q.Fields()[2].AsFloat()});
        return out;
    }
    // The diagram's stored bounds are its items' extents, and its top is the top of its
    // highest text (the title): nothing empty above the picture.
    static void Expect_Fitted(Zb2D_Object& Doc, const std::vector<Drawn_Text>& Texts, const std::string& Name)
    {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Doc.GetExtents(x0, y0, x1, y1);
        const double h = y1 - y0;
        EXPECT_NEAR(Doc.Header().Y_Max, y1, 1e-6 * h) << Name;
        EXPECT_NEAR(Doc.Header().Y_Min, y0, 1e-6 * h) << Name;
        double top = -1e300;
        for (const Drawn_Text& t : Texts) top = std::max(top, t.Box.Y_Max);
        EXPECT_NEAR(top, y1, 0.01 * h) << Name << ": the highest text closes the picture";
    }
    void Expect_Ink_Up_To_The_Top(const std::string& Png)
    {
        REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
        const QJsonObject r = Python_Json(Ink_Rows, {folder + Png});
        EXPECT_LT(r["first"].toDouble(), 0.1) << Png << ": drawn from near its top";
        EXPECT_GT(r["last"].toDouble(), 0.85) << Png << ": and down to near its bottom";
    }

    std::string playlist;
};

TEST_F(Example_Log_Pictures, TheStripLogLabelsHeadsAndKeysItsColumns)
{
    Run_Logs_And_Section();
    Zb2D_Object log(zbSection, false, folder + "Demo-Log.Vn2D");
    const std::vector<Drawn_Text> texts = Drawn_Texts(log);
    const std::vector<Drawn_Text> own = On_Layer(texts, Layer_Id(log, "Log.EX-1"));
    const double collar = Field("SELECT Elevation FROM Location WHERE Name = 'EX-1'");
    const double depth = Field("SELECT TotalDepth FROM Location WHERE Name = 'EX-1'");
    const double interval = Number("STRIPLOG2D_CMD", "L2_DEPTHBAR", "INTERVAL");
    const double tick = interval / Number("STRIPLOG2D_CMD", "L2_DEPTHBAR", "TICKS_PER_INTERVAL");

    // Every interval's depth is labelled beside its depth, the labels apart from each other and
    // no taller than the tick spacing.
    std::vector<Drawn_Text> labels;
    for (const Drawn_Text& t : own) {
        double v = 0;
        if (Label_Value(t.Text, v)) labels.push_back(t);
    }
    ASSERT_EQ(labels.size(), static_cast<size_t>(std::floor(depth / interval)) + 1);
    std::sort(labels.begin(), labels.end(),
              [](const Drawn_Text& a, const Drawn_Text& b) { return Middle(a.Box) > Middle(b.Box); });
    for (size_t i = 0; i < labels.size(); ++i) {
        double v = 0;
        Label_Value(labels[i].Text, v);
        EXPECT_DOUBLE_EQ(v, static_cast<double>(i) * interval);
        EXPECT_NEAR(Middle(labels[i].Box), collar - v, tick / 2) << labels[i].Text;
        EXPECT_LE(labels[i].Box.Y_Max - labels[i].Box.Y_Min, tick) << labels[i].Text << " fits the ticks";
        if (i > 0) EXPECT_GT(labels[i - 1].Box.Y_Min, labels[i].Box.Y_Max) << labels[i].Text << " clears the label above";
    }

    // The columns' heads, the depth bar's with its unit, stand clear above the column tops.
    for (const char* head : {"Depth (m)", "Lithology", "Stratigraphy"}) {
        const Drawn_Text* t = Find_Text(own, head);
        ASSERT_NE(t, nullptr) << head;
        const double height = t->Box.Y_Max - t->Box.Y_Min;
        EXPECT_GT(t->Box.Y_Min - collar, 0.1 * height) << head << " keeps a gap above the column top";
        EXPECT_LT(t->Box.Y_Min - collar, 2 * height) << head << " stands over its column";
    }

    // The keys name every lithology and stratum of the hole.
    const std::vector<Drawn_Text> liths = On_Layer(texts, Layer_Id(log, "Lithology Legend"));
    for (const std::string& name :
         Names("SELECT DISTINCT t.Name FROM Lithology l JOIN LithType t ON t.LithTypeId = l.LithTypeId JOIN Location b "
               "ON b.BhId = l.BhId WHERE b.Name = 'EX-1'"))
        EXPECT_NE(Find_Text(liths, name), nullptr) << name;
    const std::vector<Drawn_Text> strata = On_Layer(texts, Layer_Id(log, "Stratigraphy Legend"));
    for (const Stratum& s : Strata("EX-1")) EXPECT_NE(Find_Text(strata, s.Name), nullptr) << s.Name;

    // The title, above everything else.
    const std::vector<Drawn_Text> title = On_Layer(texts, Layer_Id(log, "Title"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(Trim(title[0].Text), Setting("STRIPLOG2D_CMD", "PERI2D", "TITLE_PRIMARY"));
    for (const Drawn_Text& t : own) EXPECT_GE(title[0].Box.Y_Min, t.Box.Y_Max) << t.Text;

    Expect_Fitted(log, texts, "the strip log");
    Expect_Ink_Up_To_The_Top("Demo-Log.png");
}

TEST_F(Example_Log_Pictures, TheSectionHasItsTitleElevationsAndCorrelatedStrata)
{
    Run_Logs_And_Section();
    const char* item = "STRATSECTION2_CMD";
    Zb2D_Object section(zbSection, false, folder + "Demo-Section.Vn2D");
    const std::vector<Drawn_Text> texts = Drawn_Texts(section);

    const std::vector<Drawn_Text> title = On_Layer(texts, Layer_Id(section, "Annotation.Title"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].Text, Setting(item, "PROFILE_OPTIONS", "TITLE"));

    // Both elevation bars label elevations at their own height, every label interval, from
    // below the lowest collar to above the highest.
    const double low = Field("SELECT MIN(Elevation) FROM Location WHERE Name IN ('EX-1', 'EX-2', 'EX-3')");
    const double high = Field("SELECT MAX(Elevation) FROM Location WHERE Name IN ('EX-1', 'EX-2', 'EX-3')");
    const double step = Number(item, "PROFILE_OPTIONS", "LEFT_LABEL_INTERVAL");
    for (const char* bar : {"Annotation.Left Elevation Bar", "Annotation.Right Elevation Bar"}) {
        std::set<double> values;
        for (const Drawn_Text& t : On_Layer(texts, Layer_Id(section, bar))) {
            double v = 0;
            if (!Label_Value(t.Text, v)) {
                EXPECT_EQ(t.Text, Setting(item, "PROFILE_OPTIONS", "LEFT_TITLE")) << bar;
                continue;
            }
            EXPECT_NEAR(Middle(t.Box), v, step / 4) << bar << " " << t.Text;
            EXPECT_DOUBLE_EQ(std::fmod(v, step), 0) << bar << " " << t.Text;
            values.insert(v);
        }
        ASSERT_GE(values.size(), 2u) << bar;
        EXPECT_LE(*values.begin(), low) << bar;
        EXPECT_GE(*values.rbegin(), high) << bar;
        EXPECT_EQ(values.size(), static_cast<size_t>(std::lround((*values.rbegin() - *values.begin()) / step)) + 1)
            << bar << ": no label missing between the ends";
    }

    // Each stratum of two neighbouring holes is joined by its panel from the west hole's top and
    // base to the east hole's.
    std::map<std::string, std::vector<std::multiset<double>>> panels;
    for (int k = 0; k < section.Count(); ++k) {
        const auto* fill = dynamic_cast<const TZbPolyfill*>(section.GetItem(k));
        if (!fill || fill->fCaption != "Vantrel.SectionStratigraphyArea") continue;
        std::multiset<double> ys;
        for (int v = 0; v < fill->Count(); ++v) ys.insert(std::round(fill->GetVertex(v).Y * 1e6) / 1e6);
        for (int i = 0; i < section.Header().LayerCount(); ++i)
            if (section.Header().GetLayerID(i) == fill->LayerID()) panels[section.Header().GetLayerName(i)].push_back(ys);
    }
    const char* route[] = {"EX-1", "EX-2", "EX-3"};
    int joined = 0;
    for (int i = 0; i + 1 < 3; ++i) {
        for (const Stratum& w : Strata(route[i]))
            for (const Stratum& e : Strata(route[i + 1])) {
                if (w.Name != e.Name) continue;
                const std::multiset<double> corners{w.Top, w.Base, e.Top, e.Base};
                const std::vector<std::multiset<double>>& drawn = panels[w.Name];
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), corners), drawn.end())
                    << w.Name << " from " << route[i] << " to " << route[i + 1];
                ++joined;
            }
    }
    EXPECT_GE(joined, 4) << "the example's holes share their units";

    Expect_Fitted(section, texts, "the section");
    Expect_Ink_Up_To_The_Top("Demo-Section.png");
}

}  // namespace
