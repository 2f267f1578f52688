// Triangles (806) and image cubes (527): each from the sheet and from a text file with the same
// scene, the geometry read back by Python; blank colours, titles and missing face files.

#include "tests/compilers/glyphs/Glyph_Env.h"

#include "settings/Logger.h"

#include <QImage>

namespace {

using C = TGlyph_Column;

class Triangles_And_Cubes_Env : public Glyph_Env {};

TEST_F(Triangles_And_Cubes_Env, TrianglesFilledOrAsOutlines)
{
    const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN",
                          "Y3_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "Z3_COLUMN", "COLOR_COLUMN"};
    // The key order has to match the headings given to Fill, because position alone ties them
    // together: i = 0 puts X1_COLUMN at sheet column 2 and i = 9 puts COLOR_COLUMN at 11.
    for (int i = 0; i < 10; ++i) Write_Opt_Int(nullptr, "TRIANGLES_3D", keys[i], 2 + i);
    // The output group is set under TRIANGLES3D, while the columns and OUTLINE are set under
    // TRIANGLES_3D.
    Write_Opt_String(nullptr, "TRIANGLES3D", "OUTPUT_3D_GROUP", "Facets");
    // The first two rows differ only in their colour, so a lost second triangle can only come from
    // the blank cell. The third row's corners (0,0), (1,1) and (2,2) lie on one line, and the
    // triangle of no area is still expected.
    Fill({{"X1", C::XY}, {"Y1", C::XY}, {"X2", C::XY}, {"Y2", C::XY}, {"X3", C::XY}, {"Y3", C::XY},
          {"Z1", C::Z}, {"Z2", C::Z}, {"Z3", C::Z}, {"Color"}},
         {{"0", "0", "10", "0", "0", "10", "1", "2", "3", "255"},
          {"0", "0", "10", "0", "0", "10", "1", "2", "3", ""},
          {"0", "0", "1", "1", "2", "2", "0", "0", "0", "7"}});
    struct TCase {
        const char* name;
        const char* outline;
        const char* check;
    };
    const std::vector<TCase> cases = {
        {"filled; a blank colour skips the row; collinear points stand", "0", R"(
tris = group('Facets')[0].findall('TRIANGLE')
assert [t.find('NAME').text for t in tris] == ['Triangle', 'Triangle']
assert vertices(tris[0]) == [(0, 0, 1), (10, 0, 2), (0, 10, 3)], vertices(tris[0])
assert vertices(tris[1]) == [(0, 0, 0), (1, 1, 0), (2, 2, 0)]
)"},
        {"outlines: the three edges", "1", R"(
lines = group('Facets')[0].findall('LINES')
assert [l.find('NAME').text for l in lines] == ['Triangle Outline'] * 2
assert vertices(lines[0]) == [(0, 0, 1), (10, 0, 2), (10, 0, 2), (0, 10, 3), (0, 10, 3), (0, 0, 1)]
assert not group('Facets')[0].findall('TRIANGLE')
)"},
    };
    // The sheet is filled once and only OUTLINE changes between cases. As an outline, a triangle
    // comes back as six vertices, a start and an end for each of its three edges, with the last
    // edge returning to the first corner.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Opt_String(nullptr, "TRIANGLES_3D", "OUTLINE", c.outline);
        Python_Checks(Sheet_And_Text_Agree(806, "TRIANGLES_3D", "Facets"), c.check);
    }
}

TEST_F(Triangles_And_Cubes_Env, ImageCubesWithTheirFaces)
{
    // This image exists on disk and can serve as a face; none.png below is a path that the test
    // never creates.
    const std::string face = tmp.dir() + "face.png";
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(0x808000);
    ASSERT_TRUE(img.save(QString::fromStdString(face)));
    const char* keys[] = {"X_COLUMN",     "Y_COLUMN",   "Z_COLUMN",   "WIDTH_COLUMN", "DEPTH_COLUMN",
                          "HEIGHT_COLUMN", "TITLE_COLUMN", "BASE_COLUMN", "TOP_COLUMN",  "WEST_COLUMN",
                          "EAST_COLUMN",  "SOUTH_COLUMN", "NORTH_COLUMN"};
    // The thirteen keys take sheet columns 2 to 14, in the same order as the headings passed to
    // Fill.
    for (int i = 0; i < 13; ++i) Write_Opt_Int(nullptr, "PICCUBE", keys[i], 2 + i);
    // The fixed size of 2 differs from Box's own 10 by 4 by 2, so the two cases give different
    // corners. Around the centre (100, 200, 50), the row's sizes span x 95 to 105 and y 198 to
    // 202, the fixed ones 99 to 101 and 199 to 201.
    Set("PICCUBE", {{"OUTPUT_3D_GROUP", "Cores"}, {"TOLERANCE", "12"}, {"WIDTH", "2"}, {"DEPTH", "2"}, {"HEIGHT", "2"}});
    const std::string none = tmp.dir() + "none.png";
    // Only the first two rows are drawn. "Open" has no faces and still gets its group, the third
    // row has no title, "No width" lacks a size, and "Lost" is dropped whole for its missing top
    // image although its base image exists.
    Fill({{"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"Width", C::Z}, {"Depth", C::Z}, {"Height", C::Z}, {"Title"},
          {"Base"}, {"Top"}, {"West"}, {"East"}, {"South"}, {"North"}},
         {{"100", "200", "50", "10", "4", "2", "Box", face, face, "", face, "", ""},
          {"0", "0", "0", "1", "1", "1", "Open", "", "", "", "", "", ""},
          {"0", "0", "0", "1", "1", "1", "", face, face, face, face, face, face},
          {"0", "0", "0", "", "1", "1", "No width", face, "", "", "", "", ""},
          {"0", "0", "0", "1", "1", "1", "Lost", face, none, "", "", "", ""}});
    struct TCase {
        const char* name;
        const char* fixed;
        const char* check;
    };
    const std::vector<TCase> cases = {
        {"sizes from the rows", "0", R"(
cores = group('Cores')[0]
boxes = cores.findall('GROUP')
assert [b.get('Name') for b in boxes] == ['Box', 'Open'], [b.get('Name') for b in boxes]
faces = {f.find('NAME').text: f for f in boxes[0].findall('BITMAP')}
assert [f.find('NAME').text for f in boxes[0].findall('BITMAP')] == ['Top', 'Base', 'East']
# The rectangle runs north-east, north-west, south-west, south-east.
assert vertices(faces['Top'].find('RECTANGLE_3D')) == [(105, 202, 51), (95, 202, 51), (95, 198, 51), (105, 198, 51)]
assert vertices(faces['Base'].find('RECTANGLE_3D')) == [(105, 202, 49), (95, 202, 49), (95, 198, 49), (105, 198, 49)]
assert vertices(faces['East'].find('RECTANGLE_3D')) == [(105, 202, 51), (105, 198, 51), (105, 198, 49), (105, 202, 49)]
assert faces['Top'].find('TOLERANCE').text == '0' and faces['Base'].find('TOLERANCE').text == '12'
assert not boxes[1].findall('BITMAP')
)"},
        {"fixed sizes still need the size cells", "1", R"(
boxes = group('Cores')[0].findall('GROUP')
assert [b.get('Name') for b in boxes] == ['Box', 'Open']
top = [f for f in boxes[0].findall('BITMAP') if f.find('NAME').text == 'Top'][0]
assert vertices(top.find('RECTANGLE_3D')) == [(101, 201, 51), (99, 201, 51), (99, 199, 51), (101, 199, 51)]
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a message left by the case before cannot satisfy the log
        // checks below.
        log.Lines.clear();
        Write_Opt_String(nullptr, "PICCUBE", "FIXED_DIMENSIONS", c.fixed);
        Python_Checks(Sheet_And_Text_Agree(527, "PICCUBE", "Cores"), c.check);
        EXPECT_TRUE(Logged().find("File not found") != std::string::npos) << Logged();
        EXPECT_TRUE(log.Has("Creating Image Cubes ...")) << Logged();
    }

    // The file lacks a required column: nothing is written.
    Set("PICCUBE", {{"ASCII_TITLE_COLUMN", "30"}});
    // Emptied before the refused run, otherwise scenes from the cases above would still be listed.
    // Column 30 lies past the table's thirteen columns.
    written.clear();
    EXPECT_FALSE(Run_Text(527, "PICCUBE"));
    EXPECT_TRUE(log.Has("Warning: Choose all required columns within the source file.")) << Logged();
    EXPECT_TRUE(written.empty());
}

}  // namespace
