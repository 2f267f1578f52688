// Tubes (809): the draw types over one table of rows (blank, unreadable, zero-length and unnamed
// rows among them), the same scene from the sheet and from a text file, the image tiles along
// the axis read back by Python, and the refusals before the first row.

#include "tests/compilers/glyphs/Glyph_Env.h"

#include "Zembra3D/Scene_Xml.h"
#include "settings/Logger.h"

#include <QImage>

namespace {

// One drawn tube or image tile as the tests compare it. Image groups carry colour 0, so cases with
// images expect 0 whatever the colour column holds.
struct TDrawn {
    std::string name;
    TColor color;
    // Comparing whole vectors with this makes the order of drawing part of what is tested, as well
    // as the number of tiles per tube.
    bool operator==(const TDrawn&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It has to stay in the namespace of
// TDrawn to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& o, const TDrawn& d) { return o << d.name << "/" << d.color; }

// Fills one table of seven rows and a base set of TUBES options. The tests change single options
// on top of these, so a new default here reaches each test that does not set that option itself.
class Tubes_Env : public Glyph_Env {
protected:
    void SetUp() override
    {
        Glyph_Env::SetUp();
        image = tmp.dir() + "bark.png";
        QImage img(64, 8, QImage::Format_RGB32);
        img.fill(0x336699);
        ASSERT_TRUE(img.save(QString::fromStdString(image)));
        const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN",
                              "Z2_COLUMN", "ID_COLUMN", "VARICOLOR_COLUMN", "VARIMAGE_COLUMN", "RADIUS_COLUMN"};
        // Columns 2 to 11 in the order of the Columns member: VARICOLOR_COLUMN lands on 9 and
        // RADIUS_COLUMN on 11. Both Z columns follow the two XY pairs.
        for (int i = 0; i < 10; ++i) Write_Opt_Int(nullptr, "TUBES", keys[i], 2 + i);
        Set("TUBES", {{"DRAW_TYPE", "0"}, {"UNICOLOR_COLOR", "99"}, {"STRETCH_IMAGE", "0"}, {"IMAGE_LENGTH", "10"},
                      {"UNIFORM_RADIUS", "0"}, {"UNIIMAGE_FILE", image}});
        Write_Opt_String(nullptr, "TUBES3D", "OUTPUT_3D_GROUP", "Pipes");
        // The sixth table row is sheet row FixedRows + 6, the "Row 7" of a blank name.
        Fill(Columns,
             {{"0", "0", "25", "0", "0", "0", "T1", "255", image, "2"},
              {"0", "10", "0", "10", "0", "-10", "T2", "", tmp.dir() + "none.png", "1"},
              {"", "", "", "", "", "", "", "", "", ""},
              {"abc", "0", "1", "0", "0", "0", "T4", "1", image, "1"},
              {"5", "5", "5", "5", "5", "5", "T5", "3", image, "1"},
              {"0", "0", "0", "0", "0", "20", "T6", "4", image, ""},
              {"0", "0", "0", "0", "10", "20", " ", "5", image, "1"}});
        // The expected lists rely on this. With one heading row, the unnamed table row at index 6
        // is sheet row 1 + 6 = 7, which gives the name "Row 7".
        ASSERT_EQ(sheet->FixedRows(), 1);
    }
    // The tubes of the Pipes group: a CYLINDERS element each, or the group of its image tiles.
    static std::vector<TDrawn> Drawn(const std::string& file)
    {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
        // Searches the whole tree for the first group of that name. If there is none, pugixml
        // returns a null node whose child list is empty, and the result is an empty vector.
        pugi::xml_node top = doc.find_node([](pugi::xml_node n) {
            return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == "Pipes";
        });
        std::vector<TDrawn> out;
        // Only direct children count, so a tiled tube gives one entry per tile group and nothing
        // for the strips and caps inside it.
        for (pugi::xml_node n : top.children()) {
            if (std::string(n.name()) == "CYLINDERS")
                out.push_back({n.child_value("NAME"), XML_Read_Color(n.child("CYLINDER").child("COLOR"))});
            else if (std::string(n.name()) == "GROUP")
                out.push_back({n.attribute("Name").value(), 0});
        }
        return out;
    }

    std::string image;
    // Initialised with the object and therefore ready when SetUp passes it to Fill. The order must
    // follow the column keys in SetUp.
    const std::vector<TGlyph_Column> Columns = {
        {"X1", TGlyph_Column::XY}, {"Y1", TGlyph_Column::XY}, {"X2", TGlyph_Column::XY}, {"Y2", TGlyph_Column::XY},
        {"Z1", TGlyph_Column::Z},  {"Z2", TGlyph_Column::Z},  {"Name"},  {"Color"},  {"Image"},
        {"Radius", TGlyph_Column::Z}};
};

TEST_F(Tubes_Env, DrawTypesFromTheSheetAndFromATextFile)
{
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<TDrawn> drawn;
    };
    // T4 is missing from all the lists because its X1 is "abc". T1 is 25 long, so an image length
    // of 10 gives tiles of 10, 10 and 5. T2 is drawn with the uniform image, since its own missing
    // file matters only when the image column is used.
    const std::vector<TCase> cases = {
        {"uniform colour ignores the colour column; a blank radius skips T6",
         {{"DRAW_TYPE", "0"}},
         {{"T1", 99}, {"T2", 99}, {"T5", 99}, {"Row 7", 99}}},
        {"a uniform radius needs no radius column",
         {{"DRAW_TYPE", "0"}, {"UNIFORM_RADIUS", "1"}, {"RADIUS", "3"}},
         {{"T1", 99}, {"T2", 99}, {"T5", 99}, {"T6", 99}, {"Row 7", 99}}},
        {"colour column: a row without a colour is skipped",
         {{"DRAW_TYPE", "1"}},
         {{"T1", 255}, {"T5", 3}, {"Row 7", 5}}},
        {"uniform image tiled every 10: three tiles of T1, one of the zero-length T5",
         {{"DRAW_TYPE", "2"}},
         {{"T1", 0}, {"T1", 0}, {"T1", 0}, {"T2", 0}, {"T5", 0}, {"Row 7", 0}}},
        {"image column, stretched: a missing image file skips T2",
         {{"DRAW_TYPE", "3"}, {"STRETCH_IMAGE", "1"}},
         {{"T1", 0}, {"T5", 0}, {"Row 7", 0}}},
        {"any other draw type draws nothing", {{"DRAW_TYPE", "4"}}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back first, because a case may have changed them; DRAW_TYPE needs no reset, as each
        // case sets it. A RADIUS left at 3 has no effect once UNIFORM_RADIUS is 0 again.
        Set("TUBES", {{"UNIFORM_RADIUS", "0"}, {"STRETCH_IMAGE", "0"}});
        Set("TUBES", c.options);
        const std::string scene = Sheet_And_Text_Agree(809, "TUBES", "Pipes");
        if (scene.empty()) continue;
        EXPECT_EQ(Drawn(scene), c.drawn);
    }
    // The missing image was reported with its name.
    EXPECT_TRUE(Logged().find("File not found") != std::string::npos) << Logged();
}

TEST_F(Tubes_Env, CylindersAndImageTilesLieAlongTheTube)
{
    Set("TUBES", {{"DRAW_TYPE", "1"}});
    Python_Checks(Sheet_And_Text_Agree(809, "TUBES", "Pipes"), R"(
pipes = group('Pipes')[0]
tubes = {c.find('NAME').text: c.find('CYLINDER') for c in pipes.findall('CYLINDERS')}
assert sorted(tubes) == ['Row 7', 'T1', 'T5'], sorted(tubes)
assert vertices(tubes['T1']) == [(0, 0, 0), (25, 0, 0)], vertices(tubes['T1'])
assert float(tubes['T1'].find('RADIUS').text) == 2
assert vertices(tubes['T5']) == [(5, 5, 5), (5, 5, 5)]
assert vertices(tubes['Row 7']) == [(0, 0, 10), (0, 0, 20)]
)");

    // Each tile's caps are rings round its two ends; their centres give the tile.
    Set("TUBES", {{"DRAW_TYPE", "2"}});
    // T1 runs from x = 0 to 25 and is cut at 10 and 20, so the last tile is only 5 long. With 16
    // image strips round each tile, its three tiles hold 48. T2 checks the direction: its top cap
    // is at the first end, z = 0, and its base cap at z = -10.
    Python_Checks(Sheet_And_Text_Agree(809, "TUBES", "Pipes"), R"(
pipes = group('Pipes')[0]
def ends(tile):
    caps = {p.find('NAME').text: vertices(p) for p in tile.findall('POLYGON')}
    centre = lambda ring: tuple(sum(v[i] for v in ring) / len(ring) for i in range(3))
    return centre(caps['Top Cap']), centre(caps['Base Cap'])
tiles = [ends(t) for t in pipes.findall('GROUP') if t.get('Name') == 'T1']
expected = [((0, 0, 0), (10, 0, 0)), ((10, 0, 0), (20, 0, 0)), ((20, 0, 0), (25, 0, 0))]
assert len(tiles) == 3, tiles
for (s, e), (es, ee) in zip(tiles, expected):
    assert near(s, es) and near(e, ee), tiles
down = [ends(t) for t in pipes.findall('GROUP') if t.get('Name') == 'T2']
assert len(down) == 1 and near(down[0][0], (0, 10, 0)) and near(down[0][1], (0, 10, -10)), down
strips = [b for t in pipes.findall('GROUP') if t.get('Name') == 'T1' for b in t.iter('BITMAP')]
assert len(strips) == 3 * 16, len(strips)
)");
}

TEST_F(Tubes_Env, RefusalsBeforeTheFirstRowWriteNoScene)
{
    // The flag `text` chooses between the text file and the sheet as source, and `said` is a part
    // of the log text that the refusal must contain.
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        bool text;
        std::string said;
    };
    const std::vector<TCase> cases = {
        {"tiling with no image length", {{"DRAW_TYPE", "2"}, {"IMAGE_LENGTH", "0"}}, false,
         "Error: The tube image length must be greater than zero"},
        {"tiling with a negative image length from a file", {{"DRAW_TYPE", "3"}, {"IMAGE_LENGTH", "-1"}}, true,
         "Error: The tube image length must be greater than zero"},
        {"no colour column chosen", {{"DRAW_TYPE", "1"}, {"VARICOLOR_COLUMN", "0"}}, false,
         "Warning: A required datasheet column is invalid or undefined (column 0)"},
        {"the file's X column outside the file", {{"ASCII_X_COLUMN", "40"}}, true,
         "Warning: Choose a value column within the source file."},
        {"the file lacks the colour column that draw type 1 needs",
         {{"DRAW_TYPE", "1"}, {"ASCII_VARICOLOR_COLUMN", "40"}}, true,
         "Warning: Select a valid source column for Color"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Covers each option that a case below changes, so no case inherits another's bad value.
        // Text columns count from 1 and sheet columns from 2, which is why the colour is 9 in the
        // sheet and 8 in the file.
        Set("TUBES", {{"DRAW_TYPE", "0"}, {"IMAGE_LENGTH", "10"}, {"VARICOLOR_COLUMN", "9"},
                      {"ASCII_X_COLUMN", "1"}, {"ASCII_VARICOLOR_COLUMN", "8"}});
        Set("TUBES", c.options);
        // Both lists are emptied before the run, so the message and the absence of a scene belong
        // to this case alone.
        written.clear();
        log.Lines.clear();
        EXPECT_FALSE(c.text ? Run_Text(809, "TUBES") : Run_Sheet(809, "TUBES"));
        EXPECT_TRUE(Logged().find(c.said) != std::string::npos) << Logged();
        EXPECT_TRUE(written.empty());
    }
    // A stretched image needs no length.
    Set("TUBES", {{"DRAW_TYPE", "2"}, {"STRETCH_IMAGE", "1"}, {"IMAGE_LENGTH", "0"}});
    written.clear();
    EXPECT_TRUE(Run_Sheet(809, "TUBES")) << Logged();
    // The length of 0 that was refused above for tiling passes here, because a stretched image is
    // not cut into tiles.
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(Tubes_Env, AnEmptySheetWritesTheEmptyGroup)
{
    // Replaces the seven rows of SetUp by one whose cells are all blank. Such a row is skipped and
    // not refused, so the run succeeds and the group is written without children.
    Fill(Columns, {{"", "", "", "", "", "", "", "", "", ""}});
    written.clear();
    EXPECT_TRUE(Run_Sheet(809, "TUBES")) << Logged();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(Group_Text(written[0], "Pipes"), "<GROUP Name=\"Pipes\" Enabled=\"true\" />\n");
}

}  // namespace
