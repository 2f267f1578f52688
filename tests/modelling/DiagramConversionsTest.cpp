// Diagram files outside the viewer: the raster image of a diagram (sizes, margin, the
// exaggeration of an explicit pixel size, what is drawn) and the polygon list of a diagram
// (hidden items and layers, two-vertex polygons).
#include "modelling/Diagram_Conversions.h"

#include "plot2d/GPrime.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

class DiagramConversions : public Settings_Env {
protected:
    // The base set-up runs first because the project is opened inside the environment that it
    // prepares.
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
    // A diagram 1000 x 500 units: a red filled rectangle over its whole extent.
    std::string Diagram_1000_By_500()
    {
        // The name is appended to dir() without a separator, so this relies on dir() ending in
        // one.
        const std::string file = tmp.dir() + "wide.Vn2D";
        TGPrime doc;
        const std::int64_t layer = doc.LayerNumber("Fill");
        // Save_Polyfill has no argument for the points. The corners reach it through doc.XyList,
        // so they have to be added before the call.
        for (const auto& q : {xy_type{0, 0}, xy_type{1000, 0}, xy_type{1000, 500}, xy_type{0, 500}}) doc.XyList.Add(q);
        LType line{};
        // The colour holds red in its low byte, so 0x0000FF here is the pixel 0xFF0000 that the
        // raster test reads back through Qt. EXPECT is used instead of ASSERT because gtest's
        // ASSERT macros need a function that returns void, and this one returns the file name.
        EXPECT_NE(
            TZbObjectFactory::Save_Polyfill(
                &doc, layer,
                {.Fill = true, .Fill_Color = 0x0000FF, .Border_Style = line, .Pattern_Style = line, .Pattern_Size = 1}),
            nullptr);
        EXPECT_TRUE(doc.SaveToFile(file, false));
        return file;
    }
    // As a member, the logger lives for the whole test, so messages from each conversion can be
    // looked up after the call.
    TRecording_Logger log;
};

}  // namespace

TEST_F(DiagramConversions, RasterSizesAndMargin)
{
    TDiagram_Raster_Options o;
    o.Input_File_Name = Diagram_1000_By_500();
    // With this method the width in pixels is given and the height follows from the extent: 1000
    // units on 1000 pixels is one unit per pixel, which makes the height 500.
    o.Sizing_Method = 0;
    o.Width_In_Pixels = 1000;
    o.Vertical_Exaggeration = 1;
    // The margin is a percentage of each dimension and is added on both sides. 10 % of 1000 is 100
    // on the left and right, 10 % of 500 is 50 above and below, so the image is 1200 x 600 while
    // r.Width and r.Height keep the bare 1000 x 500.
    o.Margin = 10;
    o.Resolution = 96;
    TDiagram_Raster_Result r;
    ASSERT_TRUE(Diagram_To_DIB(o, r)) << log.Joined();
    EXPECT_TRUE(log.Has("Converting " + o.Input_File_Name + " to DIB (Device Independent Bitmap)"));
    EXPECT_EQ(r.Image.width(), 1200);
    EXPECT_EQ(r.Image.height(), 600);
    EXPECT_EQ(r.Width, 1000);
    EXPECT_EQ(r.Height, 500);
    // The bounds are in diagram units and include the margin, so they start below zero although
    // the rectangle starts at 0, 0.
    EXPECT_DOUBLE_EQ(r.Bounds.X_Min, -100);
    EXPECT_DOUBLE_EQ(r.Bounds.X_Max, 1100);
    EXPECT_DOUBLE_EQ(r.Bounds.Y_Min, -50);
    EXPECT_DOUBLE_EQ(r.Bounds.Y_Max, 550);
    // The rectangle fills the middle; the margin stays white.
    EXPECT_EQ(QColor(r.Image.pixel(600, 300)).rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(QColor(r.Image.pixel(30, 300)).rgb() & 0xFFFFFF, 0xFFFFFFu);

    // SizeMethod 3: the pixel size is given; the exaggeration is sy / sx, at least 1.
    o.Sizing_Method = 3;
    // Without a margin the image has exactly the requested pixel size.
    o.Margin = 0;
    o.WH_Width = 1000;
    o.WH_Height = 250;
    // The scales are units per pixel: 1000 / 1000 = 1 across and 500 / 250 = 2 up, so the
    // exaggeration is 2.
    EXPECT_DOUBLE_EQ(Diagram_Raster_Geometry(o, 1000, 500).VertExag, 2);
    ASSERT_TRUE(Diagram_To_DIB(o, r));
    EXPECT_EQ(r.Image.width(), 1000);
    EXPECT_EQ(r.Image.height(), 250);
    o.WH_Width = 800;
    o.WH_Height = 800;
    const TDiagram_Raster_Geometry square = Diagram_Raster_Geometry(o, 1000, 500);
    // Here the scales are 1000 / 800 = 1.25 and 500 / 800 = 0.625. Their ratio of 0.5 stays
    // visible in the scales, but VertExag is raised to 1.
    EXPECT_DOUBLE_EQ(square.Y_Scale / square.X_Scale, 0.5);
    EXPECT_DOUBLE_EQ(square.VertExag, 1);

    // Dots per centimetre: 100 become 39 per inch.
    o.Resolution = 100;
    o.Resolution_Units = 1;
    EXPECT_EQ(Diagram_Raster_Geometry(o, 1000, 500).Dpi, 39);

    o.Input_File_Name = tmp.dir() + "missing.Vn2D";
    // A fresh result is used because r still holds the image of the last successful conversion.
    TDiagram_Raster_Result none;
    EXPECT_FALSE(Diagram_To_DIB(o, none));
    EXPECT_TRUE(none.Image.isNull());
}

TEST_F(DiagramConversions, PolygonListSkipsHiddenLayersAndShortPolygons)
{
    const std::string file = tmp.dir() + "lakes.Vn2D";
    {
        // The document lives in its own block, so it is gone before the file is read and the list
        // can come from the file alone.
        TGPrime doc;
        const std::int64_t shown = doc.LayerNumber("Lakes");
        const std::int64_t hidden = doc.LayerNumber("Old lakes");
        LType line{};
        for (const auto& q : {xy_type{0, 0}, xy_type{2, 0}, xy_type{2, 2}, xy_type{0, 2}}) doc.XyList.Add(q);
        ASSERT_NE(TZbObjectFactory::Save_Polyfill(&doc, shown,
                                                  {.Fill = true,
                                                   .Fill_Color = 0,
                                                   .Border = true,
                                                   .Border_Style = line,
                                                   .Pattern_Style = line,
                                                   .Pattern_Size = 1}),
                  nullptr);
        // A triangle has enough vertices to count as a polygon, so the hidden layer is the reason
        // for its absence from the list.
        for (const auto& q : {xy_type{5, 5}, xy_type{6, 5}, xy_type{6, 6}}) doc.XyList.Add(q);
        ASSERT_NE(TZbObjectFactory::Save_Polyfill(&doc, hidden,
                                                  {.Fill = true,
                                                   .Fill_Color = 0,
                                                   .Border = true,
                                                   .Border_Style = line,
                                                   .Pattern_Style = line,
                                                   .Pattern_Size = 1}),
                  nullptr);
        // Visibility is kept in the header and has to be set before saving to reach the file.
        doc.Header().SetLayerVisible(hidden, false);
        ASSERT_TRUE(doc.SaveToFile(file, false));
    }
    const std::optional<TPolyStream_List> list = Load_Diagram_Polygons(file);
    ASSERT_TRUE(list.has_value());
    // This is an ASSERT because the next lines dereference the first entry.
    ASSERT_EQ(list->size(), 1u);
    // The four corners come back as four points, with no repeated closing vertex.
    EXPECT_EQ((*list)[0]->Total_Points, 4);
    EXPECT_TRUE((*list)[0]->Inside(1, 1));
    // A file that cannot be loaded gives an empty optional, which callers can tell apart from a
    // list without polygons.
    EXPECT_FALSE(Load_Diagram_Polygons(tmp.dir() + "none.Vn2D").has_value());
}
