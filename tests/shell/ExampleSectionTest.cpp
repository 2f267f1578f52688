// The strip-log section (470) on a copy of the example project along EX-1, EX-2 and EX-3,
// through the playlist executor as the README's command runs a playlist. Without a content
// builder the command fails with one line and writes nothing; with a stand-in builder (one
// green rectangle per picked borehole on a 100 x 50 section) the section and its picture are
// written, the index map appended beside it where its size and gaps place it, or written as a
// diagram of its own. The grid section (314) hands its builder the grid list of a file source.

#include "commands/Playlist_Command_Line.h"
#include "database/WellPick.h"
#include "modelling/Engine2.h"
#include "compilers/sections/Section_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The number of distinct colours and the share of red pixels (the route's colour).
const char* Picture_Check = R"(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
colours = im.getcolors(1 << 24)
red = sum(n for n, (r, g, b) in colours if r > 180 and g < 80 and b < 80)
green = sum(n for n, (r, g, b) in colours if g > 100 and r < 80 and b < 80)
print(json.dumps({'colours': len(colours), 'red': red / (w * h), 'green': green / (w * h)}))
)";

const char* Builder = "Build_Log_Section";

class Example_Section : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
    }
    void TearDown() override
    {
        Unregister_E2_Builder(Builder);
        Unregister_E2_Builder("Grid_Section");
        Example_Program_Env::TearDown();
    }
    static void Register_Stand_In()
    {
        Register_E2_Builder(Builder, [](E2_Object& Engine, TE2_Build&) {
            auto* section = dynamic_cast<E2_2D_Object*>(&Engine);
            if (!section || !section->Zb2D || !Engine.Vertices_To_Boreholes()) return false;
            Zb2D_Object& d = *section->Zb2D;
            const TWellPick picks;
            LType edge = Default_LType;
            for (size_t i = 0; i < picks.size(); ++i) {
                const double x = 10 + 35.0 * static_cast<double>(i);
                TZbObjectFactory::Save_Rectangle(&d, 0, edge, Rectangle_Type{{{x, 0, x + 10, 50}}},
                                                 {.Fill = true, .Fill_Color = 0x00A000, .Pattern_Style = edge});
            }
            d.Header().X_Min = 0, d.Header().X_Max = 100;
            d.Header().Y_Min = 0, d.Header().Y_Max = 50;
            return true;
        });
    }
    // 470 along the three boreholes, the section saved as sec.Vn2D with its picture sec.png and
    // a red route on the index map; separate index maps are numbered automatically.
    int Run_Section(bool Append, const std::string& Size = "2")
    {
        const std::string text =
            "EXECUTE: 1 LOGSECTION_CMD Striplog Section\r\n"
            "DEFINE: SECLOC USE_TABLE 0\r\n"
            "DEFINE: SECLOC XY_LIST 500100 4400100 500350 4400180 500240 4400420\r\n"
            "DEFINE: TRAVERSE INPUT_TYPE 0\r\n"
            "DEFINE: PROFILE_OPTIONS VERTICAL_EXAGGERATION 1\r\n"
            "DEFINE: EXTRAS 2D_SLICE_MAP 1\r\n"
            "DEFINE: INDEX_MAP APPEND " + std::string(Append ? "1" : "0") + "\r\n"
            "DEFINE: INDEX_MAP POSITION 1\r\n"
            "DEFINE: INDEX_MAP SIZE " + Size + "\r\n"
            "DEFINE: INDEX_MAP CUSTOM_SIZE 0\r\n"
            "DEFINE: INDEX_MAP LATERAL_GAP 10\r\n"
            "DEFINE: INDEX_MAP VERTICAL_GAP 0\r\n"
            "DEFINE: INDEX_MAP LTYPE 0/3/255/0\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_SAVE 1\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_AUTOMATIC 0\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_FILE sec.Vn2D\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_DISPLAY 0\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_EXPORT 1\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_EXPORT_PNG 1\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_PNG_FILE_NAME sec.png\r\n"
            "DEFINE: LOGSECTION OUTPUT_2D_PNG_DISPLAY 0\r\n"
            "DEFINE: LOGSECTION_LOCMAP OUTPUT_2D_SAVE 1\r\n"
            "DEFINE: LOGSECTION_LOCMAP OUTPUT_2D_AUTOMATIC 1\r\n"
            "DEFINE: LOGSECTION_LOCMAP OUTPUT_2D_DISPLAY 0\r\n"
            "END: LOGSECTION_CMD\r\n\r\n";
        const std::string file = folder + "section.VnPlaylist";
        std::ofstream(file, std::ios::binary) << text;
        return Run_Command_Line_Playlist(file);
    }
    int Run_Playlist(const std::string& Text)
    {
        const std::string file = folder + "other.VnPlaylist";
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    int Not_Built_Lines() const
    {
        int n = 0;
        for (const std::string& l : log.Lines) n += l.find("not built yet") != std::string::npos;
        return n;
    }
    // The red polylines of a diagram (the route).
    static std::vector<const TZbPolyline*> Routes(const Zb2D_Object& d)
    {
        std::vector<const TZbPolyline*> out;
        for (int i = 0; i < d.Count(); ++i)
            if (const auto* line = dynamic_cast<const TZbPolyline*>(d.GetItem(i)))
                if (line->Count() == 3) out.push_back(line);
        return out;
    }
};

void Expect_Point(const xy_type& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.X, x, 1e-6) << what;
    EXPECT_NEAR(got.Y, y, 1e-6) << what;
}

}  // namespace

TEST_F(Example_Section, WithoutItsBuilderTheSectionFailsAndWritesNothing)
{
    Unregister_E2_Builder(Builder);
    EXPECT_NE(Run_Section(true), 0);
    EXPECT_EQ(Not_Built_Lines(), 1) << Logged();
    EXPECT_NE(Logged().find("Error: Build_Log_Section is not built yet."), std::string::npos) << Logged();
    EXPECT_FALSE(fs::exists(folder + "sec.Vn2D"));
    EXPECT_FALSE(fs::exists(folder + "sec.png"));
    EXPECT_FALSE(fs::exists(folder + "LOGSECTION_LOCMAP_1.Vn2D"));
}

TEST_F(Example_Section, TheAppendedIndexMapStandsBesideTheSection)
{
    Register_Stand_In();
    ASSERT_EQ(Run_Section(true), 0) << Logged();
    EXPECT_EQ(Not_Built_Lines(), 0) << Logged();
    ASSERT_TRUE(fs::exists(folder + "sec.Vn2D") && fs::exists(folder + "sec.png")) << Logged();
    EXPECT_FALSE(fs::exists(folder + "LOGSECTION_LOCMAP_1.Vn2D"));

    Zb2D_Object back(zbSection, false, folder + "sec.Vn2D");
    int rectangles = 0;
    for (int i = 0; i < back.Count(); ++i) rectangles += back.GetItem(i)->ClassName() == "TZbRectangle";
    EXPECT_EQ(rectangles, 3);
    // The route spans 250 x 320; beside a 100 x 50 host at half size with a 10 % gap it is 25
    // high, 25 x 250 / 320 wide, centred on the host's height, from X 110.
    const std::vector<const TZbPolyline*> route = Routes(back);
    ASSERT_EQ(route.size(), 1u);
    const double e = 25.0 * 250 / 320;
    Expect_Point(route[0]->GetVertex(0), 110, 12.5, "EX-1");
    Expect_Point(route[0]->GetVertex(1), 110 + e, 12.5 + 25.0 * 80 / 320, "EX-2");
    Expect_Point(route[0]->GetVertex(2), 110 + e * 140 / 250, 37.5, "EX-3");

    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject r = Python_Json(Picture_Check, {folder + "sec.png"});
    EXPECT_GT(r["colours"].toInt(), 1);
    EXPECT_GT(r["red"].toDouble(), 0.0005) << "the route shows";
    EXPECT_GT(r["green"].toDouble(), 0.01) << "the boreholes' rectangles show";
}

// A custom size of 0 leaves no room for the map: the section fails and says why.
TEST_F(Example_Section, AnIndexMapOfNoSizeFailsTheSectionWithItsReason)
{
    Register_Stand_In();
    EXPECT_NE(Run_Section(true, "0"), 0) << Logged();
    EXPECT_NE(Logged().find("Error: Unable to append section index map."), std::string::npos) << Logged();
    EXPECT_FALSE(fs::exists(folder + "sec.Vn2D"));
}

TEST_F(Example_Section, WithoutAppendTheIndexMapIsItsOwnDiagram)
{
    Register_Stand_In();
    ASSERT_EQ(Run_Section(false), 0) << Logged();
    ASSERT_TRUE(fs::exists(folder + "sec.Vn2D")) << Logged();
    const std::string map = folder + "LOGSECTION_LOCMAP_1.Vn2D";
    ASSERT_TRUE(fs::exists(map)) << Logged();
    EXPECT_TRUE(Routes(Zb2D_Object(zbSection, false, folder + "sec.Vn2D")).empty());
    Zb2D_Object back(zbMap, false, map);
    const std::vector<const TZbPolyline*> route = Routes(back);
    ASSERT_EQ(route.size(), 1u);
    Expect_Point(route[0]->GetVertex(0), 500100, 4400100, "EX-1");
    Expect_Point(route[0]->GetVertex(2), 500240, 4400420, "EX-3");
}

TEST_F(Example_Section, AGridSectionReadsItsGridListFromAFileSource)
{
    std::ofstream(folder + "grids.txt", std::ios::binary) << "Top.VnGrd\r\nBase.VnGrd\r\n";
    int rows = -1;
    std::vector<int> columns;
    Register_E2_Builder("Grid_Section", [&](E2_Object& Engine, TE2_Build&) {
        auto* section = dynamic_cast<TSection_Compiler*>(&Engine);
        if (!section || !section->External_Grid_List) return false;
        int used_columns = 0;
        section->External_Grid_List->Get_Used_Cols_Rows(used_columns, rows);
        columns = section->External_Columns;
        return true;
    });
    const auto playlist = [](const std::string& File) {
        return "EXECUTE: 1 GRIDS2SECTION_CMD Grid Section\r\n"
               "DEFINE: SECLOC USE_TABLE 0\r\n"
               "DEFINE: SECLOC XY_LIST 500100 4400100 500350 4400180\r\n"
               "DEFINE: TRAVERSE INPUT_TYPE 0\r\n"
               "DEFINE: GRID_SLICE DATA_SOURCE 1\r\n"
               "DEFINE: GRID_SLICE ASCII_FILE " + File + "\r\n"
               "DEFINE: GRIDS2SECTION OUTPUT_2D_SAVE 0\r\n"
               "END: GRIDS2SECTION_CMD\r\n\r\n";
    };
    ASSERT_EQ(Run_Playlist(playlist("grids.txt")), 0) << Logged();
    EXPECT_EQ(rows, 2) << Logged();
    EXPECT_FALSE(columns.empty());
    // A source that cannot be read stops the step before the section is drawn.
    rows = -1;
    EXPECT_NE(Run_Playlist(playlist("none.txt")), 0);
    EXPECT_EQ(rows, -1);
}
