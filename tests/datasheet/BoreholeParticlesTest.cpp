// Borehole extractors on a fixture project of two boreholes, one vertical and one inclined,
// plus a disabled one: collar, total-depth and field points, the walk's missing-path warning.

#include "datasheet/Borehole_Particles.h"

#include "datasheet/SpatialFilter.h"

#include <cstring>
#include "tests/datasheet/Borehole_Env.h"

// The tests fill a fixture project through Sql, open it, run one extractor and compare the points
// as "borehole:x,y,z" text. B-1 is vertical from 1000,2000 at elevation 100; B-2 starts at
// 1500,2000,90 and dips 45 degrees east; B-3 is disabled. Two derived fixtures add aquifer rows
// and lithology types. Options must be written before the extractor that reads them, and dialogs
// are announced with Expect before the call and confirmed with Verify after it. A TParticles
// object can be used again, since a new extraction replaces its points.
TEST_F(BoreholeParticles, LocationModesAndTheTotalDepthFilter)
{
    Open();
    TParticles p;
    ASSERT_TRUE(Borehole_Locations_To_Particles(0, "", 1, false, false, false, 0, false, 0, p));
    EXPECT_EQ(Points(p), "1:1000,2000,100 2:1500,2000,90") << "the disabled hole is left out";

    // Mode 1 gives the end of the hole. B-1 ends 80 below 100, at 20. B-2 is 100 long at 45
    // degrees, so it moves 70.71 east and 70.71 down from 90.
    ASSERT_TRUE(Borehole_Locations_To_Particles(1, "", 1, false, false, false, 0, false, 0, p));
    EXPECT_EQ(Points(p), "1:1000,2000,20 2:1570.710678,2000,19.289322") << "the inclined hole's end lies east and up the path";

    // The holes are 80 and 100 deep, and each cutoff equals one of these depths to show that the
    // limit itself is kept. The last case sets a cutoff with its switch off, and it must have no
    // effect.
    struct Case {
        const char* what;
        bool shallow;
        double shallow_cut;
        bool deep;
        double deep_cut;
        const char* points;
    } cases[] = {
        {"shallow cutoff 100 drops 80, keeps 100", true, 100, false, 0, "2:1570.710678,2000,19.289322"},
        {"deep cutoff 80 keeps 80, drops 100", false, 0, true, 80, "1:1000,2000,20"},
        {"both switches off", false, 100, false, 0, "1:1000,2000,20 2:1570.710678,2000,19.289322"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Borehole_Locations_To_Particles(1, "", 0, false, true, c.shallow, c.shallow_cut, c.deep, c.deep_cut, p);
        EXPECT_EQ(Points(p), c.points);
    }

    // The blanks around the field name are trimmed before it is looked up.
    ASSERT_TRUE(Borehole_Locations_To_Particles(2, " CollarElevation ", 1, false, false, false, 0, false, 0, p));
    EXPECT_EQ(Points(p), "1:1000,2000,101") << "an empty field gives no point";

    // A name made of blanks counts as no field and is refused.
    EXPECT_FALSE(Borehole_Locations_To_Particles(2, "  ", 1, false, false, false, 0, false, 0, p));
    EXPECT_TRUE(log.Has("Error: No field defined for data extraction."));
}

TEST_F(BoreholeParticles, NoEnabledBoreholeAndNoPath)
{
    Open();
    Sql("UPDATE Location SET Enabled = 0");
    TParticles p;
    EXPECT_FALSE(Borehole_Locations_To_Particles(0, "", 1, false, false, false, 0, false, 0, p));
    EXPECT_TRUE(Run_Log().find("There are no enabled logs!") != std::string::npos) << Run_Log();

    // B-3 stays disabled, so two boreholes remain and each one will ask for its path.
    Sql("UPDATE Location SET Enabled = 1 WHERE Name <> 'B-3'");
    Set_Units(Linear_Centimeters, XY_UTM_Meters, XY_UTM_Meters);
    // The dialog appears once per borehole, hence two announcements.
    dialogs.Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk).Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk);
    // A borehole without a path is skipped and not treated as a failure, so the call succeeds with
    // no points.
    EXPECT_TRUE(Borehole_Locations_To_Particles(1, "", 0, false, false, false, 0, false, 0, p));
    dialogs.Verify();
    EXPECT_EQ(p.Population, 0);
    EXPECT_TRUE(log.Has("Warning: Unable to create borehole path for \"B-1\". TD extraction skipped."));
    EXPECT_TRUE(log.Has("for \"B-2\"")) << "the next borehole is tried";

    std::vector<std::string> visited;
    dialogs.Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk).Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk);
    // Drops the earlier warnings, so that the checks below see only what the walk logs.
    log.Lines.clear();
    int rows = 0;
    // The walk takes the ending of its warning, the stickup switch, and a callback that receives
    // the row and the row total and returns true to go on.
    TBorehole_Walk walk{". Test extraction skipped.", false, [&](int, int n) {
                            rows = n;
                            return true;
                        }};
    EXPECT_TRUE(Walk_Boreholes(walk, [&](const TBorehole_Visit& v) { visited.push_back(v.Name); }));
    dialogs.Verify();
    EXPECT_TRUE(visited.empty());
    EXPECT_EQ(rows, 3) << "every row is seen, enabled or not";
    EXPECT_TRUE(log.Has("Warning: Unable to create borehole path for \"B-2\". Test extraction skipped."));
}

TEST_F(BoreholeParticles, TheWalkSubtractsTheStickupOnlyWhenAsked)
{
    // B-1's collar is now 2 above its elevation of 100, so depth 10 becomes 8 when the stickup is
    // subtracted. B-2 has no collar elevation and keeps 10.
    Sql("UPDATE Location SET CollarElevation = 102 WHERE Name = 'B-1'");
    Open();
    struct Case {
        bool offset;
        const char* seen;
    } cases[] = {{false, "B-1:10 B-2:10"}, {true, "B-1:8 B-2:10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::string seen;
        int calls = 0;
        // The comma operator counts the call first and then returns whether to go on. Rows are
        // numbered from 1, so the third call stops the walk.
        TBorehole_Walk walk{"", c.offset, [&](int row, int) { return ++calls, row < 3; }};
        EXPECT_FALSE(Walk_Boreholes(walk, [&](const TBorehole_Visit& v) {
            seen += (seen.empty() ? "" : " ") + v.Name + ":" + Float_To_Invariant_Text(v.Corrected(10));
            // The path starts at the ground elevation in both cases; the stickup changes only the
            // depth that Corrected returns.
            EXPECT_NEAR(v.Worm->Depth_To_XYZ(0).z, v.Name == "B-1" ? 100 : 90, 1e-9);
        })) << "the third row stops the walk";
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(seen, c.seen);
    }
}

// ---- aquifers and data tracks ----

class BoreholeAquifers : public BoreholeParticles {
protected:
    void SetUp() override
    {
        // Must come first, because the rows below use the borehole ids b1 and b2.
        BoreholeParticles::SetUp();
        // B-1 on the datum, so that its elevations are minus its depths.
        Sql("UPDATE Location SET Elevation = 0, CollarElevation = 0 WHERE Name = 'B-1';"
            "INSERT INTO AquiferType (AquiferTypeId, Name) VALUES (1, 'Upper'), (2, 'Perched');");
        // Upper has a dated, closed interval in B-1 and a dated one with an open base in B-2.
        // Perched has two undated intervals in B-1, which the merging test combines.
        Sql("INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2, SampleDate) VALUES (" + std::to_string(b1) + ", 1, 10, 25, '2020-01-02 00:00:00'), (" +
            std::to_string(b2) + ", 1, 5, NULL, '2021-06-01 00:00:00'), (" + std::to_string(b1) + ", 2, 4, 4.5, NULL), (" + std::to_string(b1) +
            ", 2, 6, 6.5, NULL)");
    }
};

TEST_F(BoreholeAquifers, ZModesOfOnePointPerInterval)
{
    Open();
    // B-1 covers depths 10 to 25 from elevation 0: top -10, base -25, thickness 15, middle -17.5.
    // B-2 has no base, so it drops out of modes 2 to 4. Its depth of 5 lies 3.54 east and 3.54
    // down along the inclined path. An unknown mode keeps both points, with Z 0 and an empty
    // title.
    struct Case {
        int mode;
        const char* title;
        const char* points;
    } cases[] = {
        {0, "Z3 (Depth)", "1:1000,2000,10 2:1503.535534,2000,5"},
        {1, "Z3 (Top Elev.)", "1:1000,2000,-10 2:1503.535534,2000,86.464466"},
        {2, "Z3 (Base Elev)", "1:1000,2000,-25"},
        {3, "Z3 (Thickness)", "1:1000,2000,15"},
        {4, "Z3 (Mid-Point)", "1:1000,2000,-17.5"},
        {9, "", "1:1000,2000,0 2:1503.535534,2000,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TParticles p;
        ASSERT_TRUE(Aquifer_To_Particles(false, "Upper", c.mode, 0, false, p, false, 0));
        EXPECT_EQ(Points(p), c.points);
        EXPECT_EQ(p.Z3.Title, c.title);
        EXPECT_FALSE(p.Z1.Defined);
        ASSERT_TRUE(p.Time.Defined);
        EXPECT_EQ(p.Time.Dat[0], Encode_Date(2020, 1, 2));
        EXPECT_EQ(p.Typ.Dat[0], 1);
    }

    TParticles ex;
    // The export form records both ends of the interval as depths and elevations, with Z3 still
    // following the mode, here thickness. That is why an open base excludes B-2 even in a record
    // that also has a top.
    ASSERT_TRUE(Aquifer_Export_To_Particles(false, "Upper", 3, 0, false, ex));
    ASSERT_EQ(ex.Population, 1) << "no base, no exported interval";
    const TParticle e = ex.Get_Particle(0);
    EXPECT_EQ(e.D1, 10);
    EXPECT_EQ(e.D2, 25);
    EXPECT_EQ(e.Z1, -10);
    EXPECT_EQ(e.Z2, -25);
    EXPECT_EQ(e.Z3, 15);

    // The range covers 2021 only, which leaves B-2's sample.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2021, 1, 1));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2021, 12, 31));
    TParticles dated;
    ASSERT_TRUE(Aquifer_To_Particles(false, "Upper", 0, 0, false, dated, false, 0));
    EXPECT_EQ(Points(dated), "2:1503.535534,2000,5") << "the 2020 sample fails the filter";
}

TEST_F(BoreholeAquifers, MergingPointsAtOneCollar)
{
    Open();
    // The two depths are 4 and 6. Highest and lowest refer to the number, so with depths the
    // highest is the deeper point.
    struct Case {
        int merge;
        const char* title;
        double z3;
    } cases[] = {{0, "Z3 (Depth) Average", 5}, {1, "Z3 (Depth) Highest", 6}, {2, "Z3 (Depth) Lowest", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.merge);
        TParticles p;
        ASSERT_TRUE(Aquifer_To_Particles(false, "Perched", 0, 1, false, p, true, c.merge));
        ASSERT_EQ(p.Population, 1);
        EXPECT_EQ(p.Z3.Dat[0], c.z3);
        EXPECT_EQ(p.Z3.Title, c.title);
        // For the lowest mode this shows that the range was computed again, since the points
        // before merging reached 6.
        EXPECT_EQ(p.Z3.Max, c.z3) << "the range follows the merged value";
        // A merged point stands for several samples and so carries no single date or type.
        EXPECT_FALSE(p.Time.Defined);
        EXPECT_FALSE(p.Typ.Defined);
        // Only the average keeps its parts: the sum 4 + 6 = 10 in Z1 and the number of points, 2,
        // in Z2.
        EXPECT_EQ(p.Z1.Defined, c.merge == 0);
        if (c.merge == 0) {
            EXPECT_EQ(p.Z1.Dat[0], 10);
            EXPECT_EQ(p.Z2.Dat[0], 2);
            EXPECT_EQ(p.Z1.Title, "Sum");
            EXPECT_EQ(p.Z2.Title, "Population");
        }
    }
}

TEST_F(BoreholeAquifers, TrackDataKindsAndTheEmptyPDataWarning)
{
    Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Cond'); INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" +
        std::to_string(b1) + ", 1, 5, 3)");
    Open();
    TParticles p;
    EXPECT_TRUE(Borehole_TrackData_To_Particles(dttPData, ibhEnabled, "", 1, extract_all_g_data, TG_Filter{}, false, nullptr, false, 0, 0, 0,
                                                0, 0, p));
    ASSERT_EQ(p.Population, 1);
    EXPECT_EQ(p.G.Dat[0], 3);
    EXPECT_EQ(p.block_size, 64);
    // The exception is caught by hand so that its text can be compared; ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        Borehole_TrackData_To_Particles(dttIText, ibhEnabled, "", 1, extract_all_g_data, TG_Filter{}, false, nullptr, false, 0, 0, 0, 0, 0, p);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Borehole_TrackData_To_Particles is only implemented for I-Data, P-Data and T-Data (dttIText)");
    }
    // B-2 has no P-Data rows. That gives an empty set and a warning, yet the call still succeeds,
    // so callers must look at Population.
    EXPECT_TRUE(Borehole_PData_To_Particles(ibhEnabled, "B-2", 2, extract_all_g_data, TG_Filter{}, false, nullptr, false, 0, 0, 0, 0, 0, p));
    EXPECT_EQ(p.Population, 0);
    EXPECT_TRUE(log.Has("Warning: No P-Data was copied to particle stream for borehole \"B-2\"."));
}

// ---- contacts, fractures, vectors ----

TEST_F(BoreholeParticles, VectorsStartEndAndMidPoint)
{
    // The value is the length of the vector. The first points north and level, the second straight
    // down, and the last two have no length to draw.
    Sql("INSERT INTO Vector (BhId, Depth, Azimuth, Inclination, Value) VALUES (" + std::to_string(b1) + ", 10, 0, 0, 10), (" +
        std::to_string(b1) + ", 20, 0, -90, 10), (" + std::to_string(b1) + ", 30, 0, 0, 0), (" + std::to_string(b1) + ", 40, 0, 0, NULL)");
    Open();
    TParticles p;
    ASSERT_TRUE(Vector_To_Particles(1, false, p));
    ASSERT_EQ(p.Population, 2) << "value 0 and an empty value give no point";
    // Z1 is the start, X2, Y2 and Z2 the end, and X3, Y3 and Z3 the middle. The first starts at
    // 100 - 10 = 90 and ends 10 further north, with its middle at 2005.
    const TParticle a = p.Get_Particle(0), b = p.Get_Particle(1);
    EXPECT_EQ(a.D1, 10);
    EXPECT_EQ(a.Z1, 90);
    EXPECT_NEAR(a.Y2, 2010, 1e-9) << "10 north";
    EXPECT_NEAR(a.X2, 1000, 1e-9);
    EXPECT_NEAR(a.Z2, 90, 1e-9);
    EXPECT_NEAR(a.Y3, 2005, 1e-9);
    EXPECT_EQ(a.G, 10);
    // Inclination -90 takes the second vector from 80 to 70, and its middle is 75.
    EXPECT_NEAR(b.Z2, 70, 1e-9) << "10 below the start at 80";
    EXPECT_NEAR(b.Z3, 75, 1e-9);
    EXPECT_NEAR(b.Y2, 2000, 1e-9);
}

TEST_F(BoreholeParticles, FracturesAlongThePathAndBetweenSurfaces)
{
    // B-1's fractures lie at elevations 90 and 50. B-2's depth of 10 along the 45 degree path
    // moves it 7.07 east and 7.07 down, to 82.93.
    Sql("INSERT INTO Fracture (BhId, Depth, Azimuth, Inclination, Radius, Aperture, Color) VALUES (" + std::to_string(b1) +
        ", 10, 30, 40, 2, 0.5, 255), (" + std::to_string(b1) + ", 50, 30, 40, 2, 0.5, 255), (" + std::to_string(b2) + ", 10, 0, 0, 1, 0, 0)");
    Sql("UPDATE Location SET SymbolTypeId = 3 WHERE Name = 'B-1'; UPDATE Location SET SymbolTypeId = NULL WHERE Name = 'B-2'");
    Open();
    TParticles p;
    ASSERT_TRUE(Fractures_To_Particles(1, false, false, false, "", false, "", p));
    EXPECT_EQ(Points(p), "1:1000,2000,90 1:1000,2000,50 2:1507.071068,2000,82.928932");
    const TParticle f = p.Get_Particle(0), g = p.Get_Particle(2);
    EXPECT_EQ(f.Azi1, 30);
    EXPECT_EQ(f.Dip1, 40);
    EXPECT_EQ(f.Radius, 2);
    EXPECT_EQ(f.Color, 255);
    EXPECT_EQ(f.Sym, 3);
    EXPECT_EQ(g.Sym, 14) << "no symbol: 14";
    EXPECT_EQ(f.Thickness, 1);

    // With this switch the orientation comes from the path, so the stored azimuth 30 and
    // inclination 40 are not used.
    ASSERT_TRUE(Fractures_To_Particles(1, false, true, false, "", false, "", p));
    EXPECT_NEAR(p.Get_Particle(0).Azi1, 180, 1e-9) << "vertical path: azimuth 0 + 180";
    EXPECT_NEAR(p.Get_Particle(0).Dip1, 0, 1e-9) << "inclination -90 + 90";

    // The upper surface at 60 inside x < 1200 (nothing beyond), the lower at 40.
    auto saved = Spatial_Filter_Surface_Loader;
    // The loader is a global hook, so the earlier one is saved above and put back at the end of
    // the test. The substitute chooses the level by file name and answers -1e27 where the grid has
    // no value.
    Spatial_Filter_Surface_Loader = [](const std::string& file, const std::string&) -> TSurface_Lookup {
        const double level = file == "upper" ? 60 : 40;
        return [level](double x, double) { return x < 1200 ? level : -1e27; };
    };
    log.Lines.clear();
    // Of the elevations 90, 50 and 82.93, the first is above 60 and the second lies between the
    // surfaces. The third is beyond the grid, where the upper surface reads -1e27, so it counts as
    // above; the log therefore reports 2.
    ASSERT_TRUE(Fractures_To_Particles(1, false, false, true, "upper", true, "lower", p));
    EXPECT_EQ(Points(p), "1:1000,2000,50") << "above 60 and outside the upper grid are dropped";
    EXPECT_TRUE(log.Has("Fractures between surfaces: 1"));
    EXPECT_TRUE(log.Has("Fractures above top surface: 2"));
    EXPECT_TRUE(log.Has("Fractures below lower surface: 0"));
    // The level of 60 now serves as the lower surface and removes the point at 50. Beyond the
    // grid, a lower surface of -1e27 is below any point, so B-2's fracture stays.
    ASSERT_TRUE(Fractures_To_Particles(1, false, false, false, "", true, "upper", p));
    EXPECT_EQ(Points(p), "1:1000,2000,90 2:1507.071068,2000,82.928932") << "below 60 dropped, outside the lower grid kept";
    Spatial_Filter_Surface_Loader = saved;
}

TEST_F(BoreholeParticles, StratigraphicContactsByZMode)
{
    // Sand spans depths 12 to 20 in B-1, with a different dip at each contact. In B-2 it starts at
    // 0 and has no base or dips.
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1), (2, 'Clay', 2);"
        "INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2, D1DipDirection, D1DipAngle, D2DipDirection, D2DipAngle) VALUES (" +
        std::to_string(b1) + ", 1, 12, 20, 90, 10, 180, 20), (" + std::to_string(b2) + ", 1, 0, NULL, NULL, NULL, NULL, NULL)");
    Open();
    // From elevation 100 the top is at 88, the base at 80, the thickness is 8 and the middle 84.
    // Only modes 0 and 1 need no base, so B-2 appears in those two alone.
    struct Case {
        int mode;
        const char* points;
    } cases[] = {
        {0, "1:1000,2000,12 2:1500,2000,0"},
        {1, "1:1000,2000,88 2:1500,2000,90"},
        {2, "1:1000,2000,80"},
        {3, "1:1000,2000,8"},
        {4, "1:1000,2000,84"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TParticles p;
        ASSERT_TRUE(Stratigraphy_To_Particles(lttStrat, false, "Sand", c.mode, 1, false, p));
        EXPECT_EQ(Points(p), c.points) << "B-2's open base is not certain";
        EXPECT_EQ(p.Z3.Title, Z_Mode_Title(c.mode));
        const TParticle s = p.Get_Particle(0);
        // Both depths are stored in each mode, not only the one that Z3 shows.
        EXPECT_EQ(s.D1, 12);
        EXPECT_EQ(s.D2, 20);
        EXPECT_EQ(s.Typ, 1);
        EXPECT_EQ(s.Azi1, c.mode == 2 ? 180 : 90) << "mode 2 carries the base contact's dip";
        EXPECT_EQ(s.Dip2, 20);
    }
    TParticles p;
    EXPECT_FALSE(Stratigraphy_To_Particles(lttStrat, false, "Gravel", 0, 0, false, p)) << "no such unit";
    EXPECT_FALSE(Stratigraphy_To_Particles(lttLith, true, "", 0, 0, false, p));
    EXPECT_TRUE(log.Has("Done adding stratigraphy data to Particles."));
}

TEST_F(BoreholeParticles, SupplementalContacts)
{
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1)");
    Open();
    Write_Opt_Bool(nullptr, "STRAT_PREF", "INCLUDE_SUPPLEMENTALS", true);
    TParticles p;
    // Supplemental points carry elevations, so mode 0, which asks for depths, is refused with a
    // dialog.
    dialogs.Expect(TDialogKind::dkTask,
                   "Appending supplemental data not available for extracting depths.  Please uncheck the option to add supplemental points.", mrOk);
    EXPECT_FALSE(Stratigraphy_To_Particles(lttStrat, false, "Sand", 0, 0, false, p));
    dialogs.Verify();
    EXPECT_FALSE(Stratigraphy_To_Particles(lttStrat, false, "Sand", 4, 0, false, p));
    EXPECT_TRUE(log.Has("Error: Building supplemental contacts is not built yet."));

    // Records: SAND with top and base, SAND with only a base, CLAY with both.
    auto record = [](const std::string& unit, double x, double y, bool top, double t, bool base, double b) {
        // Records have a fixed size and start as zero bytes, so each part can be written at its
        // own offset.
        std::string r(Supplemental_Record_Size, '\0');
        // The name is stored as a length byte followed by its characters. The replacement has the
        // same length as what it replaces, so the later offsets do not move.
        r[0] = static_cast<char>(unit.size());
        r.replace(1, unit.size(), unit);
        // memcpy places the eight bytes of a double at any offset without depending on alignment.
        auto put = [&](int at, double v) { std::memcpy(&r[static_cast<std::size_t>(at)], &v, 8); };
        put(88, x);
        put(96, y);
        r[104] = top;
        put(112, t);
        r[120] = base;
        put(128, b);
        return r;
    };
    std::string wanted;
    auto saved = Build_Supplemental_Contacts;
    // The substitute writes the contact file that the extraction then reads, and notes which unit
    // was asked for.
    Build_Supplemental_Contacts = [&](const std::string& unit) {
        wanted = unit;
        Write_Bytes(Supplemental_Contact_File(), record("SAND", 5, 6, true, 30, true, 20) + record("SAND", 7, 8, false, 0, true, 10) +
                                                     record("CLAY", 1, 1, true, 1, true, 0));
        return true;
    };
    // The unit is matched without regard to letter case, and CLAY is left out. The first record
    // gives 30, 20, thickness 10 and middle 25. The second has no top, so it appears only in mode
    // 2. These points belong to no borehole, shown as "?".
    struct Case {
        int mode;
        const char* points;
    } cases[] = {{1, "?:5,6,30"}, {2, "?:5,6,20 ?:7,8,10"}, {3, "?:5,6,10"}, {4, "?:5,6,25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(Stratigraphy_To_Particles(lttStrat, false, "Sand", c.mode, 0, false, p));
        EXPECT_EQ(Points(p), c.points);
    }
    // The hook holds references to this test's local variables, so it must be replaced before they
    // go out of scope.
    Build_Supplemental_Contacts = saved;
    EXPECT_EQ(wanted, "Sand");
}

// ---- colour and lithology sampling ----

class BoreholeSampling : public BoreholeParticles {
protected:
    void SetUp() override
    {
        BoreholeParticles::SetUp();
        // Each type's G value equals its id, so the expected samples can be read straight from the
        // inserted rows.
        Sql("INSERT INTO LithType (LithTypeId, Name, GValue) VALUES (1, 'Sand', 1), (2, 'Silt', 2), (3, 'Clay', 3)");
    }
    // The rows are complete VALUES groups, so one call can insert several intervals.
    void Colors(const std::string& rows) { Sql("INSERT INTO RockColor (BhId, Depth1, Depth2, Color) VALUES " + rows); }
    void Liths(const std::string& rows) { Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES " + rows); }
    std::string B1() const { return std::to_string(b1); }
    // "z=g" per point.
    static std::string Samples(const TParticles& p)
    {
        std::string out;
        for (int i = 0; i < p.Population; ++i) out += (out.empty() ? "" : " ") + Num(p.Z3.Dat[i]) + "=" + Num(p.G.Dat[i]);
        return out;
    }
};

TEST_F(BoreholeSampling, ColourAtMidPointsAndRegularSteps)
{
    // The intervals are 0 to 6, 6 to 10, and one of no thickness at 5, whose colour 33 must not
    // appear in a result.
    Colors("(" + B1() + ", 0, 6, 11), (" + B1() + ", 6, 10, 22), (" + B1() + ", 5, 5, 33)");
    Open();
    // Elevations are 100 minus the depth. The mid-points 3 and 8 give 97 and 92. A step of 4 stops
    // at 8, because 12 lies beyond the base, while a step of 2 lands on the base at 10 and
    // includes it. Depth 6 belongs to both intervals and takes colour 11.
    struct Case {
        const char* what;
        bool regular;
        double step;
        const char* samples;
    } cases[] = {
        {"mid-points; the zero-length interval gives none", false, 0, "97=11 92=22"},
        {"depths 0, 4, 8 up to the last base 10", true, 4, "100=11 96=11 92=22"},
        {"the boundary at 6 takes the first interval", true, 2, "100=11 98=11 96=11 94=11 92=22 90=22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TParticles p;
        ASSERT_TRUE(Color_To_Particles(c.regular, c.step, 1, false, p));
        EXPECT_EQ(Samples(p), c.samples);
        EXPECT_EQ(p.G.Title, "G (Color)");
    }
    TParticles p;
    // A step of zero would never move down the hole, so it is refused in regular mode; the
    // mid-point case above runs with 0 because it takes no steps.
    EXPECT_FALSE(Color_To_Particles(true, 0, 1, false, p));
    EXPECT_TRUE(log.Has("Error: Color regular-interval extraction depth interval must be greater than zero."));
    EXPECT_TRUE(log.Has("Loading color data into memory ..."));
}

TEST_F(BoreholeSampling, LithologyGFilterDuplicatesAndModelLevels)
{
    // The first interval is entered twice, and the four mid-points lie at depths 1, 1, 3 and 5.
    Liths("(" + B1() + ", 0, 2, 1), (" + B1() + ", 0, 2, 1), (" + B1() + ", 2, 4, 2), (" + B1() + ", 4, 6, 3)");
    Open();
    TParticles p;
    ASSERT_TRUE(Lith_To_Particles(false, 0, true, 1, 2, "", 1, false, p));
    EXPECT_EQ(Samples(p), "99=1 99=1 97=2") << "cutoffs 1 and 2 pass, 3 does not; duplicates stay without the setting";
    // The point also carries its interval: depths 2 and 4 with the middle at 3, and the elevations
    // 98 and 96 of both ends.
    const TParticle s = p.Get_Particle(2);
    EXPECT_EQ(s.D1, 2);
    EXPECT_EQ(s.D2, 4);
    EXPECT_EQ(s.D3, 3);
    EXPECT_EQ(s.Z1, 98);
    EXPECT_EQ(s.Z2, 96);

    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "REMOVE_DUPLICATES", true);
    // The G filter is off here, so the clay at 95 returns and only the repeated sand is lost.
    ASSERT_TRUE(Lith_To_Particles(false, 0, false, 0, 0, "", 1, false, p));
    EXPECT_EQ(Samples(p), "99=1 97=2 95=3") << "removed with the spatial filter inactive";

    // The collar at 105 against the model top 100: the steps start at depth 5.
    Sql("UPDATE Location SET Elevation = 105 WHERE Name = 'B-1'");
    // Starting at 5 keeps the samples on the model's levels. The first falls in the interval 4 to
    // 6 and gives 3.
    ASSERT_TRUE(Lith_Model_To_Particles(2, false, 0, 0, "", 0, false, p));
    EXPECT_EQ(Samples(p), "100=3") << "depth 5 only: 7 lies beyond the last base";
    EXPECT_EQ(p.G.Title, "G (LithoCode)");
    // A step of 0.5 gives depths 5, 5.5 and 6, with the last exactly on the base.
    ASSERT_TRUE(Lith_To_Particles(true, 0.5, false, 0, 0, "", 1, false, p));
    EXPECT_EQ(Samples(p), "100=3 99.5=3 99=3") << "regular lithology starts at the model top too, and reaches the last base";

    EXPECT_FALSE(Lith_Model_To_Particles(0, false, 0, 0, "", 0, false, p));
    EXPECT_TRUE(log.Has("Error: Lithology modeling extraction depth interval must be greater than zero."));
}

TEST_F(BoreholeSampling, AnEmptyLithologyModelFails)
{
    // No lithology rows are inserted, so the model has no points; unlike the P-Data extraction, it
    // treats that as a failure.
    Open();
    dialogs.Expect(TDialogKind::dkTask, "This program requires at least 1 data point.", mrOk);
    TParticles p;
    EXPECT_FALSE(Lith_Model_To_Particles(1, false, 0, 0, "", 0, false, p));
    dialogs.Verify();
}

// Without a database the extractions fail with a message instead of reading through nothing.
TEST_F(BoreholeSampling, NoDatabaseFailsEachExtraction)
{
    // Open is not called in this test; this guards the assumption that no earlier connection is
    // still there.
    ASSERT_TRUE(!dmf || !dmf->Connected());
    TParticles p;
    EXPECT_FALSE(Color_To_Particles(false, 0, 1, false, p));
    EXPECT_FALSE(Lith_To_Particles(false, 0, false, 0, 0, "", 1, false, p));
    EXPECT_FALSE(Lith_Model_To_Particles(1, false, 0, 0, "", 0, false, p));
    EXPECT_TRUE(log.Has("Error: The borehole database is not open."));
}

TEST_F(BoreholeSampling, TheLithologySummaryGoesToTheReportFile)
{
    // With cutoffs 0 and 2 the third row fails on its G value of 3, and the second repeats the
    // first, so each removal count is 1 and one point is left.
    Liths("(" + B1() + ", 0, 2, 1), (" + B1() + ", 0, 2, 1), (" + B1() + ", 4, 6, 3)");
    Open();
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "REMOVE_DUPLICATES", true);
    Write_Opt_Bool(nullptr, "LITH_REPORT", "SHOW_REPORT", true);
    const std::string file = tmp.dir() + "lith.txt";
    TParticles p;
    ASSERT_TRUE(Lith_To_Particles(false, 0, true, 0, 2, file, 1, false, p));
    std::ifstream in(file);
    std::vector<std::string> lines;
    // Removes carriage returns at the line end. For a line without other characters the search
    // gives npos, and adding 1 wraps to 0, which yields an empty string.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find_last_not_of('\r') + 1));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Lithology Data Extraction Summary");
    // The lines are looked for anywhere in the report, so the test does not depend on their order.
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("         G-Filter ........... 1"));
    EXPECT_TRUE(has("         Duplicates ......... 1"));
    EXPECT_TRUE(has("      Population ... 1"));
    EXPECT_TRUE(has("   Duplicate Point Removed: Borehole ID = B-1")) << "noted with the G filter on";
}
