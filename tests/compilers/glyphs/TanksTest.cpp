// Tanks (332 horizontal, 828 vertical): each command's rows from the sheet and from a text file
// (the catalogue map for 332, the map by column names for 828) give the same groups; Python
// reads each tank's cylinder and label back. Blank offsets and colours skip the row.

#include "tests/compilers/glyphs/Glyph_Env.h"

namespace {

using C = TGlyph_Column;

class Tanks_Env : public Glyph_Env {};

TEST_F(Tanks_Env, HorizontalTanksLieAtOneElevationWithTheLabelAboveTheShell)
{
    const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z_COLUMN",
                          "RADIUS_COLUMN", "OFFSET_COLUMN", "COLOR_COLUMN", "ID_COLUMN"};
    for (int i = 0; i < 9; ++i) Write_Opt_Int(nullptr, "H_TANKS", keys[i], 2 + i);
    Set("H_TANKS", {{"PLOT_LABELS", "1"}});
    Write_Opt_String(nullptr, "HTANKS", "OUTPUT_3D_GROUP", "Farm");
    Fill({{"X1", C::XY}, {"Y1", C::XY}, {"X2", C::XY}, {"Y2", C::XY}, {"Z", C::Z}, {"Radius", C::Z},
          {"Offset", C::Z}, {"Color"}, {"ID"}},
         {{"0", "0", "10", "0", "5", "2", "3", "255", "H1"},
          {"0", "0", "10", "0", "5", "2", "", "255", "no offset"},
          {"4", "4", "4", "4", "0", "1", "-1", "2", "point"},
          {"0", "20", "0", "30", "1", "1", "1", "", "no colour"},
          {"0", "20", "0", "30", "1", "1", "1", "7", ""}});
    Python_Checks(Sheet_And_Text_Agree(332, "H_TANKS", "Farm"), R"(
farm = group('Farm')[0]
rows = farm.findall('GROUP')
assert [g.get('Name') for g in rows] == ['H1', 'point', 'Row 5'], [g.get('Name') for g in rows]
def tank(g):
    c = g.find('CYLINDERS')
    assert c.find('NAME').text == 'Tank'
    return vertices(c.find('CYLINDER'))
def label(g):
    t = g.find('BMPTEXT').find('TEXT_DATA')
    text_point, anchor = vertices(t)
    return t.find('CAPTION').text, anchor, text_point
assert tank(rows[0]) == [(0, 0, 5), (10, 0, 5)], tank(rows[0])
assert label(rows[0]) == ('H1', (5, 0, 7), (5, 0, 10)), label(rows[0])
# Coinciding ends: a tank of length 0; a negative offset puts the label inside it.
assert tank(rows[1]) == [(4, 4, 0), (4, 4, 0)]
assert label(rows[1]) == ('point', (4, 4, 1), (4, 4, 0)), label(rows[1])
assert label(rows[2])[0] == 'Row 5'
)");
    // Without labels only the tanks are written.
    Set("H_TANKS", {{"PLOT_LABELS", "0"}});
    Python_Checks(Sheet_And_Text_Agree(332, "H_TANKS", "Farm"), R"(
farm = group('Farm')[0]
assert len(farm.findall('GROUP')) == 3
assert not list(farm.iter('BMPTEXT'))
)");
}

TEST_F(Tanks_Env, VerticalTanksStandOnTheirBaseAndNegativeHeightsGrowDown)
{
    const char* keys[] = {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "RADIUS_COLUMN",
                          "HEIGHT_COLUMN", "OFFSET_COLUMN", "COLOR_COLUMN", "ID_COLUMN"};
    for (int i = 0; i < 8; ++i) Write_Opt_Int(nullptr, "V_TANKS", keys[i], 2 + i);
    Set("V_TANKS", {{"PLOT_LABELS", "1"}});
    Write_Opt_String(nullptr, "VTANKS", "OUTPUT_3D_GROUP", "Silos");
    Fill({{"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"Radius", C::Z}, {"Height", C::Z}, {"Offset", C::Z},
          {"Color"}, {"ID"}},
         {{"0", "0", "10", "2", "5", "1", "255", "V1"},
          {"5", "5", "10", "1", "-4", "1", "3", "V2"},
          {"5", "5", "10", "1", "4", "1", "", "no colour"}});
    Python_Checks(Sheet_And_Text_Agree(828, "V_TANKS", "Silos"), R"(
silos = group('Silos')[0]
rows = silos.findall('GROUP')
assert [g.get('Name') for g in rows] == ['V1', 'V2'], [g.get('Name') for g in rows]
c = rows[0].find('CYLINDERS').find('CYLINDER')
assert vertices(c) == [(0, 0, 10), (0, 0, 15)] and float(c.find('RADIUS').text) == 2
t = rows[0].find('BMPTEXT').find('TEXT_DATA')
assert vertices(t) == [(0, 0, 16), (0, 0, 15)], vertices(t)
assert vertices(rows[1].find('CYLINDERS').find('CYLINDER')) == [(5, 5, 10), (5, 5, 6)]
)");

    // The file's columns are chosen by name; a required one outside the file stops the command.
    Set("V_TANKS", {{"ASCII_OFFSET_COLUMN", "20"}});
    written.clear();
    log.Lines.clear();
    EXPECT_FALSE(Run_Text(828, "V_TANKS"));
    EXPECT_TRUE(log.Has("Warning: Choose all required columns within the source file.")) << Logged();
    EXPECT_TRUE(written.empty());
    // The optional name column may be left out: rows take their row names.
    Set("V_TANKS", {{"ASCII_OFFSET_COLUMN", "6"}, {"ASCII_ID_COLUMN", "0"}});
    EXPECT_TRUE(Run_Text(828, "V_TANKS")) << Logged();
    ASSERT_EQ(written.size(), 1u);
    Python_Checks(written[0], R"(
assert [g.get('Name') for g in group('Silos')[0].findall('GROUP')] == ['Row 1', 'Row 2']
)");
}

}  // namespace
