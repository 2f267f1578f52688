// The example's second playlist to its picture, in a virtual X server as the README's command
// runs it: the PNG as gdalinfo and Pillow read it (untrimmed, background at the corners, the
// scene in the middle, each coloured lithology type in its own hue), and the variants of the
// picture command that must fail, each leaving an older picture as it was.

#include "Zembra3D/ui/Render_To_PNG.h"
#include "commands/Playlist_Command_Line.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read_Text(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The picture as Pillow sees it: its size, the corner colours, the share of background in the
// middle fifth, and per colour (0x00BBGGRR) the share of pixels of that hue, clearly saturated.
const char* Picture_Check = R"(
import colorsys, json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
px = im.load()
bg = px[0, 0]
corners = [px[0, 0], px[w - 1, 0], px[0, h - 1], px[w - 1, h - 1]]
mid = [px[x, y] for x in range(2 * w // 5, 3 * w // 5) for y in range(2 * h // 5, 3 * h // 5)]
hues = {}
for c in sys.argv[2:]:
    v = int(c)
    r, g, b = v & 255, (v >> 8) & 255, (v >> 16) & 255
    hue, _, sat = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
    if sat < 0.3:
        continue
    n = 0
    for y in range(0, h, 2):
        for x in range(0, w, 2):
            ph, pl, ps = colorsys.rgb_to_hls(*(k / 255 for k in px[x, y]))
            d = abs(ph - hue)
            n += ps > 0.3 and 0.1 < pl < 0.95 and min(d, 1 - d) < 0.04
    hues[c] = n / ((w // 2) * (h // 2))
print(json.dumps({'size': [w, h], 'corners': [list(c) for c in corners],
                  'middle_background': sum(1 for p in mid if p == bg) / len(mid), 'hues': hues}))
)";

class Example_Scene_Picture : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
        // The executor's render entry, as the viewer's window install fills it.
        Register_Render_Scene_To_PNG();
        playlist = Read_Text(folder + "M2-solid.VnPlaylist");
        picture = folder + "Demo-Lith.png";
    }
    void TearDown() override
    {
        Release_Persistent_Viewer();
        Example_Program_Env::TearDown();
    }
    // The playlist from its picture item on (or whole), each "DEFINE: <section> <key>" named
    // given the value (added to the picture item when it has none).
    std::string Variant(const std::string& Name, bool Picture_Only,
                        const std::vector<std::pair<std::string, std::string>>& Defines)
    {
        std::string text = playlist;
        if (Picture_Only) {
            const std::size_t at = text.find("EXECUTE: 1 ZB3DTOPNG_CMD");
            EXPECT_NE(at, std::string::npos);
            text = text.substr(at);
        }
        for (const auto& [key, value] : Defines) {
            const std::string head = "DEFINE: " + key + " ";
            const std::size_t at = text.find(head);
            if (at == std::string::npos) {
                text.insert(text.find("END: ZB3DTOPNG_CMD"), head + value + "\r\n");
                continue;
            }
            const std::size_t end = text.find('\n', at);
            text.replace(at, end + 1 - at, head + value + "\r\n");
        }
        const std::string file = folder + Name + ".VnPlaylist";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::string playlist, picture;
};

TEST_F(Example_Scene_Picture, ThePictureIsReal)
{
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M2-solid.VnPlaylist"), 0) << Logged();
    ASSERT_TRUE(fs::exists(picture)) << Logged();
    const TProgramResult info = RunProgram("gdalinfo", {picture});
    ASSERT_EQ(info.exitCode, 0) << info.err;

    const QJsonObject r = Python_Json(Picture_Check, {picture});
    const QJsonArray size = r["size"].toArray();
    ASSERT_EQ(size.size(), 2);
    const int w = size[0].toInt(), h = size[1].toInt();
    EXPECT_NE(info.out.find("Size is " + std::to_string(w) + ", " + std::to_string(h)), std::string::npos) << info.out;
    // Untrimmed at the viewer's size: far larger than the scene's own outline.
    EXPECT_GT(w, 600);
    EXPECT_GT(h, 400);
    for (const QJsonValue& c : r["corners"].toArray()) EXPECT_EQ(c.toArray(), (QJsonArray{255, 255, 255}));
    EXPECT_LT(r["middle_background"].toDouble(), 0.5) << "the scene fills the middle";

}

// Only types whose colour has a hue can be told apart by hue, since lighting changes brightness:
// of the example's types that is sand (yellow); its clay and gravel are greys.
TEST_F(Example_Scene_Picture, EachColouredLithologyTypeShowsItsHue)
{
    // Walls and outline off, so that only the model can give a type's hue.
    std::vector<std::pair<std::string, std::string>> off{{"SETUP_3D OUTLINE", "0"}};
    for (const char* wall : {"TOP", "BASE", "WEST", "EAST", "NORTH", "SOUTH"})
        off.emplace_back(std::string("SETUP_3D ") + wall, "0");
    ASSERT_EQ(Run_Command_Line_Playlist(Variant("hues", false, off)), 0) << Logged();
    const TProgramResult types = RunProgram("sqlite3", {folder + "Example_Project.sqlite", "SELECT Background FROM LithType"});
    std::vector<std::string> args{picture};
    std::istringstream lines(types.out);
    for (std::string c; std::getline(lines, c);) args.push_back(c);
    ASSERT_GT(args.size(), 1u) << types.err;
    const QJsonObject hues = Python_Json(Picture_Check, args)["hues"].toObject();
    for (const QString& colour : hues.keys())
        EXPECT_GT(hues[colour].toDouble(), 0.01) << "type colour " << colour.toStdString();
}

TEST_F(Example_Scene_Picture, FailingPictureCommandsLeaveTheOlderPicture)
{
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> defines;
        std::string line;
    } variants[] = {
        {"missing-scene",
         {{"ZB3DTOPNG INPUT_FILE", "Missing.Vn3D"}},
         "Error: Zembra3D file not found for PNG export: " + folder + "Missing.Vn3D"},
        {"same-names",
         {{"ZB3DTOPNG SAVE_PDF", "1"}, {"ZB3DTOPNG OUTPUT_PDF", "Demo-Lith.png"}},
         "Error: PNG and PDF output filenames must be different."},
        {"no-output", {{"ZB3DTOPNG SAVE_PNG", "0"}}, "Error: Select PNG and/or PDF output."},
    };
    std::ofstream(folder + "Demo-Lith.Vn3D") << "<ZB3D/>";
    for (const auto& v : variants) {
        std::ofstream(picture) << "older";
        log.Lines.clear();
        EXPECT_NE(Run_Command_Line_Playlist(Variant(v.name, true, v.defines)), 0) << v.name;
        EXPECT_NE(Logged().find(v.line), std::string::npos) << v.name << "\n" << Logged();
        EXPECT_EQ(Read_Text(picture), "older") << v.name;
    }
}

TEST_F(Example_Scene_Picture, WithoutA3DSceneTheSolidAloneSucceeds)
{
    std::string text = playlist;
    text = text.substr(0, text.find("EXECUTE: 1 ZB3DTOPNG_CMD"));
    playlist = text;
    const std::string file = Variant("solid-only", false, {{"GENERAL CREATE_3D", "0"}});
    EXPECT_EQ(Run_Command_Line_Playlist(file), 0) << Logged();
    EXPECT_TRUE(fs::exists(folder + "Demo-Lith.VnMod"));
    EXPECT_FALSE(fs::exists(folder + "Demo-Lith.Vn3D"));
}

}  // namespace
