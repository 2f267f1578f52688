// The disc plot (192): the dips of the sheet and of a text file (the catalogue map) give the
// same discs; Python reads each disc's centre, azimuth, plunge, size and title. Strikes,
// missing titles, fixed values, the spatial filter and a set without dips.

#include "tests/compilers/glyphs/Glyph_Env.h"

namespace {

using C = TGlyph_Column;

// Turns dip measurements into discs and checks what the scene stores for them. The fixture writes
// the dip columns and size factors under DIPS, the title column and stretch under DISC_PLOT, and
// fills three rows, the last without a dip. One test varies options from all the sections involved
// and puts most of them back after each case. The other narrows the spatial filter until first one
// disc and then none is left.
class Disc_Plot_Env : public Glyph_Env {
protected:
    void SetUp() override
    {
        Glyph_Env::SetUp();
        // Sheet column 7 is missing here because it holds the title, which is chosen under
        // DISC_PLOT below.
        const std::map<std::string, int> dips = {{"X_COLUMN", 2},      {"Y_COLUMN", 3},        {"Z_COLUMN", 4},
                                                 {"DIRECTION_COLUMN", 5}, {"dip_column", 6},    {"COLOR_COLUMN", 8},
                                                 {"RADIUS_COLUMN", 9}, {"APERTURE_COLUMN", 10}};
        for (const auto& [k, v] : dips) Write_Opt_Int(nullptr, "DIPS", k, v);
        // The factors apply to the column values: radius 1 x 2 = 2 and aperture 2 x 0.5 = 1 for
        // the first row.
        Set("DIPS", {{"FIXED_COLOR", "0"}, {"FIXED_RADII", "0"}, {"FIXED_APERTURE", "0"}, {"RADIUS_MULTIPLIER", "2"},
                     {"APERTURE_MULTIPLIER", "0.5"}});
        Set("DISC_PLOT", {{"TITLE_COLUMN", "7"}, {"STRETCH", "0"}});
        Write_Opt_String(nullptr, "DISCPLOT", "OUTPUT_3D_GROUP", "Discs");
        Fill({{"X", C::XY}, {"Y", C::XY}, {"Z", C::Z}, {"Direction"}, {"Dip"}, {"Title"}, {"Color"},
              {"Radius", C::Z}, {"Aperture", C::Z}},
             {{"0", "0", "0", "45", "0", "Flat", "255", "1", "2"},
              {"10", "0", "5", "300", "30", "Steep", "3", "2", "4"},
              {"20", "0", "5", "300", "", "No dip", "3", "2", "4"}});
    }
};

TEST_F(Disc_Plot_Env, EachDipBecomesADiscInItsPlane)
{
    struct TCase {
        const char* name;
        // One option set for each of the sections DIPS, DISC_PLOT and GENERAL; an empty set leaves
        // that section as it stands.
        std::map<std::string, std::string> dips, disc_plot, general;
        const char* check;
    };
    // The plunge is that of the plane's normal, 90 minus the dip, so 0 gives 90 and 30 gives 60. A
    // strike is turned by 90 and wrapped at 360: 300 + 90 = 390 gives 30, and 45 gives 135. Fixed
    // radius and aperture are used as written, without the factors, so 5 stays 5 and 0.25 stays
    // 0.25. Switching the title off takes two keys, -1 for the sheet and 0 for the text file.
    const std::vector<TCase> cases = {
        {"dip directions; a horizontal plane has plunge 90", {}, {}, {{"DIRECTION_IS_STRIKE", "0"}}, R"(
assert [(d.find('NAME').text or '') for d in discs] == ['Flat', 'Steep'], discs
flat, steep = [d.find('DISK') for d in discs]
assert vertices(flat) == [(0, 0, 0)] and vertices(steep) == [(10, 0, 5)]
assert num(flat, 'AZIMUTH') == 45 and num(flat, 'PLUNGE') == 90, (num(flat, 'AZIMUTH'), num(flat, 'PLUNGE'))
assert num(steep, 'AZIMUTH') == 300 and num(steep, 'PLUNGE') == 60
assert num(flat, 'RADIUS') == 2 and num(flat, 'THICKNESS') == 1 and color(flat) == 255
assert num(steep, 'RADIUS') == 4 and num(steep, 'THICKNESS') == 2 and color(steep) == 3
assert discs[0].find('STRETCH').get('Enabled') == 'false'
)"},
        {"strikes turn by 90: 300 gives 30", {}, {{"STRETCH", "1"}}, {{"DIRECTION_IS_STRIKE", "1"}}, R"(
flat, steep = [d.find('DISK') for d in discs]
assert num(steep, 'AZIMUTH') == 30 and num(flat, 'AZIMUTH') == 135, num(steep, 'AZIMUTH')
assert all(d.find('STRETCH').get('Enabled') == 'true' for d in discs)
)"},
        {"no title column: nameless discs", {}, {{"TITLE_COLUMN", "-1"}, {"ASCII_TITLE_COLUMN", "0"}},
         {{"DIRECTION_IS_STRIKE", "0"}}, R"(
assert len(discs) == 2 and all(not d.find('NAME').text for d in discs), [d.find('NAME').text for d in discs]
)"},
        {"fixed colour, radius and aperture",
         {{"FIXED_COLOR", "1"}, {"COLOR_VALUE", "7"}, {"FIXED_RADII", "1"}, {"RADIUS_VALUE", "5"},
          {"FIXED_APERTURE", "1"}, {"APERTURE_VALUE", "0.25"}},
         {}, {}, R"(
assert all(color(d.find('DISK')) == 7 and num(d.find('DISK'), 'RADIUS') == 5 for d in discs)
assert all(num(d.find('DISK'), 'THICKNESS') == 0.25 for d in discs)
)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set("DIPS", c.dips);
        Set("DISC_PLOT", c.disc_plot);
        Set("GENERAL", c.general);
        // The check has to become a std::string first, since two character pointers cannot be
        // added.
        Python_Checks(Sheet_And_Text_Agree(192, "DISC_PLOT", "Discs"), R"(
discs = group('Discs')[0].findall('DISKS')
def num(n, tag):
    return float(n.find(tag).text)
)" + std::string(c.check));
        // GENERAL is not restored, so a case that checks azimuths must write DIRECTION_IS_STRIKE
        // itself. The title is file column 6 but sheet column 7.
        Set("DIPS", {{"FIXED_COLOR", "0"}, {"FIXED_RADII", "0"}, {"FIXED_APERTURE", "0"}});
        Set("DISC_PLOT", {{"TITLE_COLUMN", "7"}, {"ASCII_TITLE_COLUMN", "6"}, {"STRETCH", "0"}});
    }
}

TEST_F(Disc_Plot_Env, TheSpatialFilterRemovesDipsAndNoDipWritesNoScene)
{
    // X from 5 to 50 removes the disc at 0 and keeps the one at 10; the row at 20 lies inside too
    // but has no dip.
    Set("SPATIAL_FILTER", {{"ACTIVE", "1"}, {"X_FILTER", "1"}, {"X_MIN", "5"}, {"X_MAX", "50"}});
    Python_Checks(Sheet_And_Text_Agree(192, "DISC_PLOT", "Discs"), R"(
assert [d.find('NAME').text for d in group('Discs')[0].findall('DISKS')] == ['Steep']
)");
    for (bool text : {false, true}) {
        SCOPED_TRACE(text ? "text file" : "sheet");
        // ACTIVE and X_FILTER are still on from above, so moving the limits beyond the largest X,
        // 20, is enough to remove each row.
        Set("SPATIAL_FILTER", {{"X_MIN", "100"}, {"X_MAX", "200"}});
        written.clear();
        log.Lines.clear();
        EXPECT_FALSE(text ? Run_Text(192, "DISC_PLOT") : Run_Sheet(192, "DISC_PLOT"));
        EXPECT_TRUE(log.Has("Warning: This program requires at least 1 data point.")) << Logged();
        EXPECT_TRUE(written.empty());
    }
}

}  // namespace
