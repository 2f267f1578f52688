// Sections, images and panel points stood upright in 3D: the strips of a section trace (widths
// by segment length, the parts before the first and after the last point), command 606 and the
// executor's section conversion writing one panel per strip, 824's panel with and without
// margins, and 826's ledger points and their spheres. Every scene written passes xmllint.

#include "compilers/scenecontent/Scene_Content_Commands.h"
#include "compilers/scenecontent/Section_Profile.h"
#include "compilers/scenecontent/Vertical_Image.h"
#include "compilers/scenecontent/Vpanel_Spheres.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Base64.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <map>

namespace {

// One BITMAP element as read back from a scene. Sizes stay 0 when the embedded picture cannot be
// decoded, and the corners stay at the origin unless exactly four vertices are present, so a
// broken panel fails the checks instead of stopping the reader.
struct TPanel {
    std::string group, name, file;
    int width = 0, height = 0;
    bool masked = false;
    int mask_red = 0;
    xyz_type sw{}, nw{}, ne{}, se{};
};

// A missing coordinate element reads as 0, since pugixml returns the default for an empty node.
xyz_type Vertex(pugi::xml_node v)
{
    return {v.child("X").text().as_double(), v.child("Y").text().as_double(), v.child("Z").text().as_double()};
}

std::vector<TPanel> Panels_Of(const Zb3D_Object& Scene)
{
    std::vector<TPanel> out;
    // The nodes come in document order, so the index of a panel follows the order in which the
    // panels were written.
    for (pugi::xpath_node n : Scene.Document().select_nodes("//BITMAP")) {
        pugi::xml_node b = n.node();
        TPanel p;
        p.group = b.parent().attribute("Name").value();
        p.name = b.child_value("NAME");
        p.file = b.child_value("BITMAP_NAME");
        std::vector<std::uint8_t> bytes;
        // The picture is taken from the scene itself and not from the file named in BITMAP_NAME,
        // so the sizes describe the pixels that were really embedded.
        Base64_Decode_Append(b.child_value("PNG"), bytes);
        QImage img;
        img.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
        p.width = img.width();
        p.height = img.height();
        pugi::xml_node m = b.child("MASK_COLOR");
        p.masked = std::string(m.attribute("Enabled").value()) == "true";
        p.mask_red = m.attribute("Red").as_int();
        std::vector<pugi::xml_node> v;
        for (pugi::xml_node c : b.child("RECTANGLE_3D").children("VERTEX_3D")) v.push_back(c);
        if (v.size() == 4) {  // north-east, north-west, south-west, south-east
            p.ne = Vertex(v[0]);
            p.nw = Vertex(v[1]);
            p.sw = Vertex(v[2]);
            p.se = Vertex(v[3]);
        }
        out.push_back(p);
    }
    return out;
}

// Compares each coordinate on its own, so tol is a limit per axis and not a distance.
void Expect_Near(const xyz_type& a, const xyz_type& b, double tol, const std::string& what)
{
    EXPECT_NEAR(a.X, b.X, tol) << what;
    EXPECT_NEAR(a.Y, b.Y, tol) << what;
    EXPECT_NEAR(a.Z, b.Z, tol) << what;
}

// Open starts the executor with services that copy each finished scene and table into the fields
// below. The tests compare those copies, because the scene belongs to the running command.
class Upright_Section_Panels : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        // The executor is not opened here. A test calls Open itself, and the one that uses the
        // installed conversion directly does without it.
        DmfFixture::SetUp();
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
    }
    // The executor over the family's rows; each finished scene is saved, kept and checked later.
    void Open()
    {
        TOutput_Services s;
        // Runs once per finished scene. Indexing the maps by command creates the entry even when a
        // scene has no panels or spheres, so an empty map means that no scene was finished since
        // the last clear. A later run of the same command replaces the entry.
        s.Add_3D_Extras = [this](Zb3D_Object& scene, int command, TSuperGrid*, bool) {
            // The number of scenes saved so far goes into the name, which keeps every file of a
            // test for the xmllint pass at its end.
            const std::string file = tmp.dir() + "scene" + std::to_string(scenes.size()) + ".Vn3D";
            EXPECT_TRUE(scene.Save_To_File(file));
            scenes.push_back(file);
            panels[command] = Panels_Of(scene);
            spheres[command].clear();
            for (pugi::xpath_node n : scene.Document().select_nodes("//GROUP[@Name='Image Points']//SPHERE"))
                spheres[command].push_back(n.node().child("RADIUS").text().as_double());
            sphere_sets = static_cast<int>(scene.Document().select_nodes("//GROUP[@Name='Image Points']/OBLATES").size());
            return true;
        };
        s.Capture_Report_Table = [this](const TSuperGrid& grid, const std::string&) {
            // Counts the rows with at least one filled cell from column 2 on; the break keeps a
            // row from being counted once per cell.
            int filled = 0;  // a new ledger has blank rows and row numbers of its own
            for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
                for (int c = 2; c < grid.ColCount(); ++c)
                    if (!grid.Cells(c, r).empty()) {
                        ++filled;
                        break;
                    }
            ledger_rows.push_back(filled);
        };
        // The services are moved into the executor with lambdas that point at this fixture, so the
        // executor must not use them after the fixture is gone.
        Open_Executor(Scene_Content_Commands::Register_Commands, std::move(s));
    }
    void Expect_Scenes_Valid()
    {
        // Without xmllint this check is left out and the test goes on.
        if (!Have_Outside_Tool("xmllint")) return;
        for (const std::string& f : scenes) {
            // The --noout option suppresses the printed document, so the exit code and the error
            // text are what remain to be judged.
            const TProgramResult r = RunProgram("xmllint", {"--noout", f});
            EXPECT_EQ(r.exitCode, 0) << f << ": " << r.err;
        }
    }
    // A section diagram over X_Min..X_Max along the trace, elevations Base..Top, one line across.
    std::string Section(const std::string& name, const std::vector<xy_type>& trace, double x_min, double x_max,
                        double base, double top)
    {
        // The diagram's horizontal axis is distance along the trace, while the profile points are
        // map coordinates. The two are independent, so an axis may begin before the first point or
        // after it, and several tests rely on that.
        Zb2D_Object doc(zbSection);
        const std::int64_t layer = doc.Save_Layer("Profile", true, false, -1);
        TZbObjectFactory::Save_Line(&doc, layer, LType{psSolid, 1, 255, 0}, xy_type{x_min, base}, xy_type{x_max, top},
                                    true);
        doc.Header().Diagram = zbSection;
        for (const xy_type& p : trace) doc.Header().AddProfilePoint(p);
        // The rectangle takes left, base, right, top, so the elevations are its second and fourth
        // values.
        doc.Header().SetBounds(Rectangle_Type{x_min, base, x_max, top});
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(doc.SaveToFile(file, false));
        return file;
    }
    std::string Picture(const std::string& name, int w, int h)
    {
        // One solid colour is enough, since the tests look at the picture's size and position. Qt
        // chooses the file format from the extension of the name.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(qRgb(200, 30, 30));
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(img.save(QString::fromStdString(file)));
        return file;
    }
    std::vector<std::string> scenes;
    std::map<int, std::vector<TPanel>> panels;
    std::map<int, std::vector<double>> spheres;
    int sphere_sets = 0;
    std::vector<int> ledger_rows;
};

}  // namespace

// A trace with n points gives n + 1 strips: one before P0, one per segment and one after the last
// point. A point at distance d falls on column (d - x_min) / range * width.
TEST(Section_Strips, ColumnsFollowTheTraceInProportionToItsSegments)
{
    struct TCase {
        const char* what;
        std::vector<xy_type> trace;
        double x_min, range;
        int width;
        std::vector<std::pair<int, int>> columns;  // per strip, before P0 first
    };
    // In the second case 300 / 1200 * 3000 = 750 and 1000 / 1200 * 3000 = 2500. In the third P0
    // lies at 100 / 1200 * 3000 = 250. In the last the axis starts 100 past P0, which puts P0 at
    // column -200; the first strip then has its Right left of its Left and stands for no visible
    // columns.
    const TCase cases[] = {
        {"1000 units of a 1200 range over 3000 pixels", {{0, 0}, {1000, 0}}, 0, 1200, 3000, {{0, 0}, {0, 2500}, {2500, 3000}}},
        {"segments of 300 and 700", {{0, 0}, {300, 0}, {300, 700}}, 0, 1200, 3000,
         {{0, 0}, {0, 750}, {750, 2500}, {2500, 3000}}},
        {"an axis starting 100 before P0", {{0, 0}, {1000, 0}}, -100, 1200, 3000, {{0, 250}, {250, 2750}, {2750, 3000}}},
        {"an axis starting after P0", {{0, 0}, {1000, 0}}, 100, 1000, 2000, {{0, -200}, {-200, 1800}, {1800, 2000}}},
    };
    for (const TCase& c : cases) {
        const std::vector<TSection_Strip> strips = Section_Strips(c.trace, c.x_min, c.range, c.width);
        // The count is asserted because the checks below index the expected columns and use front
        // and back.
        ASSERT_EQ(strips.size(), c.columns.size()) << c.what;
        for (std::size_t i = 0; i < strips.size(); ++i) {
            EXPECT_EQ(strips[i].Left, c.columns[i].first) << c.what << " strip " << i;
            EXPECT_EQ(strips[i].Right, c.columns[i].second) << c.what << " strip " << i;
        }
        // The first strip ends at P0, reached from X_Min along the first segment; the last runs on
        // along the last segment over the distance its columns cover.
        const xy_type& p0 = c.trace[0];
        // With x_min = -100 and a first segment running east, the start is 0 + -100 * 1000 / 1000
        // = -100. A positive x_min gives a start on the segment itself, beyond P0.
        EXPECT_NEAR(strips.front().Start.X, p0.X + c.x_min * (c.trace[1].X - p0.X) / XY_Distance(c.trace[0], c.trace[1]), 1e-9)
            << c.what;
        EXPECT_EQ(strips.front().End.X, p0.X) << c.what;
        const TSection_Strip& last = strips.back();
        // In the second case the last strip has 3000 - 2500 = 500 columns, which is 1200 * 500 /
        // 3000 = 200 units past the last point.
        const double beyond = c.range * (c.width - last.Left) / c.width;
        EXPECT_NEAR(XY_Distance(last.Start, last.End), beyond, 1e-9) << c.what;
    }
}

TEST_F(Upright_Section_Panels, Command606StandsOnePanelPerStripOnTheTrace)
{
    Open();
    // 100 before P0, segments of 300 east and 700 north, 100 beyond the last point.
    const std::vector<xy_type> trace = {{0, 0}, {300, 0}, {300, 700}};
    // The axis covers 1200 units, from -100 to 1100, while the trace is 300 + 700 = 1000 long.
    // That leaves 100 units at either end.
    Write_Opt_String(nullptr, "SECTION_PROFILE", "INPUT_FILE", Section("bent.Vn2D", trace, -100, 1100, -200, 100));
    ASSERT_TRUE(Run(606)) << Logged();
    EXPECT_TRUE(log.Has("Converting Zembra/2D file to Zembra/3D file ...")) << Logged();
    const std::vector<TPanel>& p = panels[606];
    // One panel before P0, two for the segments and one beyond the last point, in that order.
    ASSERT_EQ(p.size(), 4u);
    // The rendered width is not fixed by the test, so it is recovered as the sum of the panels.
    // The later checks are proportions of it.
    int width = 0;
    for (const TPanel& panel : p) {
        EXPECT_EQ(panel.group, "Section");
        EXPECT_EQ(panel.name, "Panel");
        EXPECT_TRUE(panel.masked);
        EXPECT_EQ(panel.mask_red, 255);
        EXPECT_EQ(panel.height, p[0].height);
        // The strips cut the section in columns only, so every panel keeps the full range of
        // elevations.
        EXPECT_NEAR(panel.sw.Z, -200, 1e-9);
        EXPECT_NEAR(panel.nw.Z, 100, 1e-9);
        width += panel.width;
    }
    // Asserted because the width is a divisor further down, and a failed decode would make it 0.
    ASSERT_GE(width, 2400);
    // The segments take 30 % and 70 % of the trace's columns (1000 of the 1200 units).
    const double trace_columns = width * 1000.0 / 1200.0;
    // At 2400 columns, for example, the trace takes 2000 and its segments 600 and 1400. One column
    // of tolerance allows for the rounding of the cuts.
    EXPECT_NEAR(p[1].width, 0.3 * trace_columns, 1.0);
    EXPECT_NEAR(p[2].width, 0.7 * trace_columns, 1.0);
    // Strip borders fall on whole pixels, so a corner can be off by up to the ground length of
    // one; at 2400 columns that is 0.5 units.
    const double tol = 1200.0 / width;  // one pixel
    Expect_Near(p[0].sw, {-100, 0, -200}, tol, "behind P0");
    Expect_Near(p[0].se, {0, 0, -200}, tol, "at P0");
    Expect_Near(p[1].ne, {300, 0, 100}, tol, "at P1");
    Expect_Near(p[2].sw, {300, 0, -200}, tol, "at P1");
    Expect_Near(p[2].se, {300, 700, -200}, tol, "at P2");
    // The part after the last point keeps the direction of the last segment, here north, so 100
    // units further is (300, 800).
    Expect_Near(p[3].se, {300, 800, -200}, tol, "beyond P2");
    Expect_Scenes_Valid();
}

TEST_F(Upright_Section_Panels, Command606RefusesTracesItCannotPlace)
{
    Open();
    struct TCase {
        const char* what;
        std::vector<xy_type> trace;
        const char* message;
    };
    // The second case has enough points but no length. It shows that the length is checked apart
    // from the count, since columns in proportion to it would need a division by zero.
    const TCase cases[] = {
        {"one point", {{5, 5}}, "Error: Profile export requires at least two profile points."},
        {"coinciding points", {{5, 5}, {5, 5}, {5, 5}}, "Error: Profile export length is zero."},
    };
    for (const TCase& c : cases) {
        log.Lines.clear();
        // Emptied before each run, so a scene finished by this very case would show up in the last
        // check.
        panels.clear();
        Write_Opt_String(nullptr, "SECTION_PROFILE", "INPUT_FILE", Section("bad.Vn2D", c.trace, 0, 100, 0, 50));
        EXPECT_FALSE(Run(606)) << c.what;
        EXPECT_TRUE(log.Has(c.message)) << c.what << "\n" << Logged();
        EXPECT_TRUE(panels.empty()) << c.what;
    }
    // A missing diagram fails before anything is rendered.
    log.Lines.clear();
    Write_Opt_String(nullptr, "SECTION_PROFILE", "INPUT_FILE", tmp.dir() + "none.Vn2D");
    EXPECT_FALSE(Run(606));
    EXPECT_FALSE(log.Has("Converting Zembra/2D file to Zembra/3D file ...")) << Logged();
    // The map was last cleared in the loop, so this covers the missing file as well as the final
    // case.
    EXPECT_TRUE(panels.empty());
}

TEST_F(Upright_Section_Panels, TheInstalledConversionWritesPanelsAndRemovesItsImage)
{
    // The conversion is fetched from the services it installs and called on a scene made here, the
    // way another command would use it.
    TOutput_Services services;
    Scene_Content_Commands::Install_Output_Services(services);
    // Asserted because calling an empty std::function throws.
    ASSERT_TRUE(services.Section_Profile_To_3D);
    // An axis that starts after P0 has no panel behind it.
    const std::string file = Section("late.Vn2D", {{0, 0}, {1000, 0}}, 100, 1100, 0, 500);
    Zb3D_Object scene("", true, 568);
    ASSERT_TRUE(services.Section_Profile_To_3D(scene, file)) << Logged();
    const std::vector<TPanel> p = Panels_Of(scene);
    // The axis runs from 100 to 1100 on a trace of 1000 units, so one panel covers 100 to 1000 and
    // a second one 1000 to 1100. The strip before P0 has no columns and must not produce a panel.
    ASSERT_EQ(p.size(), 2u);
    // The first panel starts where the axis does and not at P0, because the picture has no columns
    // for the first 100 units.
    EXPECT_NEAR(p[0].sw.X, 100, 1.0);
    EXPECT_NEAR(p[0].se.X, 1000, 1.0);
    EXPECT_NEAR(p[1].se.X, 1100, 1.0);

    // The path is copied out, since it is needed after the profile object has been destroyed.
    std::string image;
    {
        // The temporary picture lives as long as this object; leaving the block destroys the
        // object and removes the file.
        TSectionProfile profile(&scene, file);
        ASSERT_TRUE(profile.Process());
        image = profile.fDibName;
        EXPECT_TRUE(std::filesystem::exists(image));
    }
    EXPECT_FALSE(std::filesystem::exists(image));
}

TEST_F(Upright_Section_Panels, Command824WidensThePanelByItsMargins)
{
    Open();
    const std::string image = Picture("outcrop.png", 1000, 500);
    const std::map<std::string, std::string> options = {
        {"FILE_NAME", image}, {"X1", "0"}, {"Y1", "0"}, {"Z1", "0"}, {"X2", "800"}, {"Y2", "0"}, {"Z2", "400"},
        {"LAYER_NAME", "Outcrop"}, {"TRANSPARENT", "1"}, {"TRANSPARENT_COLOR", "255"}, {"TOLERANCE", "3"},
        {"MARGINS", "1"}, {"LEFT_MARGIN", "100"}, {"RIGHT_MARGIN", "100"}, {"TOP_MARGIN", "50"},
        {"BASE_MARGIN", "50"}};
    // The options are stored as text, numbers and switches included, and the command reads them
    // from the settings when it runs.
    for (const auto& [k, v] : options) Write_Opt_String(nullptr, "VERTICAL_IMAGE", k, v);
    ASSERT_TRUE(Run(824)) << Logged();
    ASSERT_EQ(panels[824].size(), 1u);
    const TPanel& p = panels[824][0];
    EXPECT_EQ(p.group, "Outcrop");
    EXPECT_EQ(p.name, "Outcrop");
    EXPECT_EQ(p.file, image);
    EXPECT_TRUE(p.masked);
    EXPECT_EQ(p.mask_red, 255);
    // The given corners belong to the area inside the margins: 1000 - 100 - 100 = 800 pixels for
    // 800 units, and 500 - 50 - 50 = 400 pixels for 400 units. At one unit per pixel the whole
    // picture reaches from -100 to 900 and from -50 to 450.
    Expect_Near(p.sw, {-100, 0, -50}, 1e-9, "lower left");
    Expect_Near(p.nw, {-100, 0, 450}, 1e-9, "upper left");
    Expect_Near(p.ne, {900, 0, 450}, 1e-9, "upper right");
    Expect_Near(p.se, {900, 0, -50}, 1e-9, "lower right");

    // Without margins the corners stay as given.
    Write_Opt_String(nullptr, "VERTICAL_IMAGE", "MARGINS", "0");
    // This run replaces the entry of command 824, so the corners read below are the new ones.
    ASSERT_TRUE(Run(824)) << Logged();
    Expect_Near(panels[824][0].sw, {0, 0, 0}, 1e-9, "lower left");
    Expect_Near(panels[824][0].ne, {800, 0, 400}, 1e-9, "upper right");
    Expect_Scenes_Valid();

    // Margins that leave no inner rectangle stop the command before the bitmap.
    Write_Opt_String(nullptr, "VERTICAL_IMAGE", "MARGINS", "1");
    // Left 100 plus right 900 uses up all 1000 pixels, so the inner width is exactly 0. This is
    // the border case of the check.
    Write_Opt_String(nullptr, "VERTICAL_IMAGE", "RIGHT_MARGIN", "900");
    // Both earlier runs left an entry, so the map has to be emptied before its emptiness can prove
    // that no scene was finished.
    panels.clear();
    EXPECT_FALSE(Run(824));
    EXPECT_TRUE(log.Has("Error: Image margins must leave a positive internal calibration rectangle.")) << Logged();
    EXPECT_TRUE(panels.empty());

    // A missing image fails; no scene writer is refused by name.
    Write_Opt_String(nullptr, "VERTICAL_IMAGE", "FILE_NAME", tmp.dir() + "none.png");
    EXPECT_FALSE(Run(824));
    // The compiler is used without the executor and without a scene to write to.
    TVertical_Image_Compiler alone;
    log.Lines.clear();
    EXPECT_FALSE(alone.Process());
    EXPECT_TRUE(log.Has("Error: Unable to add vertical image because no 3D diagram is available.")) << Logged();
}

TEST_F(Upright_Section_Panels, Command826WritesLedgerPointsAndSizedSpheres)
{
    TSuperGrid sheet;
    // The sheet's coordinate unit is the same as that of the X and Y columns.
    sheet.Unitz.XY_Units = XY_UTM_Meters;
    const char* titles[] = {"X1", "Y1", "X2", "Y2", "Z1", "Z2", "File"};
    const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN"};
    // The seven fields take columns 2 to 8, and each key is pointed at the column defined in the
    // same pass.
    for (int c = 0; c < 7; ++c) {
        sheet.Define_Column(c + 2, titles[c], c < 4 ? ctXY : ctTEXT,
                            c < 4 ? XY_UTM_Meters : c < 6 ? Linear_Meters : Units_Undefined, taRightJustify);
        Write_Opt_Int(nullptr, "V_PANELS", keys[c], c + 2);
    }
    // A wall 10 long and 5 high: 11 x 6 nodes.
    const std::string cells[] = {"2", "3", "12", "3", "1", "6", Picture("wall.png", 100, 50)};
    sheet.SetRowCount(sheet.FixedRows() + 1);
    for (int c = 0; c < 7; ++c) sheet.Add(c + 2, sheet.FixedRows(), cells[c]);
    Open();
    // The wall runs from x = 2 to 12 and from z = 1 to 6, inside the project's 0 to 20. At a
    // spacing of 1 that is 11 * 6 = 66 nodes.
    for (TDim* d : {&Project->X, &Project->Y, &Project->Z}) d->Min = 0, d->Max = 20, d->Spacing = 1, d->Nodes = 21;

    Write_Opt_String(nullptr, "V_PANELS_TO_XYZG", "DATA_SOURCE", "0");
    Write_Opt_String(nullptr, "V_PANELS_TO_XYZG", "CREATE_DIAGRAM", "1");
    Write_Opt_String(nullptr, "V_PANELS_TO_XYZG", "SPHERE_RADIUS", "0.5");
    ASSERT_TRUE(Run(826, &sheet)) << Logged();
    // Comparing the whole vector checks two things: one table was captured, and it has 66 filled
    // rows.
    EXPECT_EQ(ledger_rows, std::vector<int>{66});
    // There is one sphere per ledger row, so both outputs come from the same set of points.
    ASSERT_EQ(spheres[826].size(), 66u) << Logged();
    // A setting of 0.5 is written as a radius of 5 in this scene, so the setting is not itself the
    // radius in the file.
    for (double r : spheres[826]) EXPECT_DOUBLE_EQ(r, 5);
    Expect_Scenes_Valid();

    // Without CREATE_DIAGRAM only the ledger is written.
    Write_Opt_String(nullptr, "V_PANELS_TO_XYZG", "CREATE_DIAGRAM", "0");
    // After this clear any finished scene would create an entry again, even one without spheres.
    spheres.clear();
    ASSERT_TRUE(Run(826, &sheet)) << Logged();
    // The vector keeps growing over the runs, so 2 means that this run captured its own ledger.
    EXPECT_EQ(ledger_rows.size(), 2u);
    EXPECT_TRUE(spheres.empty());

    // A failed extraction finishes neither output.
    Write_Opt_String(nullptr, "V_PANELS_TO_XYZG", "CREATE_DIAGRAM", "1");
    // CREATE_DIAGRAM is on again, so the absence of a scene is due to the failed extraction and
    // not to the switch.
    TSuperGrid empty;
    EXPECT_FALSE(Run(826, &empty));
    EXPECT_EQ(ledger_rows.size(), 2u);
    EXPECT_TRUE(spheres.empty());

    // No points still give the group with an empty sphere set.
    TParticles none;
    // Initialized for this particle type but left without points, so the writer meets a valid,
    // empty set.
    none.Initialize(XYZG_Particles);
    Zb3D_Object scene("", true, 826);
    TParticles_To_Spheres writer;
    EXPECT_TRUE(writer.Process(none, scene));
    // The query asks for the set by name inside its group. The check after it confirms that no
    // sphere was written for the empty input.
    EXPECT_EQ(scene.Document().select_nodes("//GROUP[@Name='Image Points']/OBLATES[NAME='Color Spheres']").size(), 1u);
    EXPECT_TRUE(scene.Document().select_nodes("//SPHERE").empty());
}
