// The Borehole Manager's quick map on the example project: the raster's size from the mapped
// extent, the collar pixels in each borehole's colour, the extent and border rules on altered
// borehole positions, and the frame: layer boxes write their keys and take effect at the next
// paint, the size limits, and the saved image (proposed again under the one key it is stored
// with, and read by gdalinfo as a 24-bit RGB PNG).

#include "tests/shell/Example_Project_Env.h"

#include "manager/ui/QuickMap_Core_Frame.h"
#include "database/Bmap.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/DialogRecorder.h"
#include "tests/platform/DbTestUtil.h"

#include <QAction>
#include <QPainter>
#include <QSpinBox>

namespace {

class Quick_Map : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        Open_Example();
        // A project of 1000 by 500 around the example's boreholes, drawn without a margin.
        Project->X.Min = 500000;
        Project->X.Max = 501000;
        Project->Y.Min = 4400000;
        Project->Y.Max = 4400500;
        for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
                 {"BACKGROUND", 0xFFFFFF}, {"MARGIN", 0}, {"PLOT_COLLAR_SYMBOLS", 1}, {"COLLAR_SYMBOL_SIZE", 4},
                 {"PLOT_BORDER", 1}, {"BORDER_COLOR", 0x00FF00}, {"BORDER_THICKNESS", 1}, {"PLOT_TRACKS", 0},
                 {"LABEL_BOREHOLES", 0}, {"PLOT_RASTER", 0}})
            Write_Opt_Int(nullptr, "QUICKMAP", key, value);
    }
    void Place(const std::string& Name, double X, double Y)
    {
        dm->dmConnection.ExecSQL("UPDATE Location SET Easting = :x, Northing = :y WHERE Name = :n",
                                 {TVariant(X), TVariant(Y), TVariant(Name)});
    }
    static QColor Pixel(const QImage& Image, int X, int Y) { return Image.pixelColor(X, Y); }
};

}  // namespace

TEST_F(Quick_Map, TheExampleRasterHasTheExtentsSizeAndCollarsInTheirColours)
{
    dm->dmConnection.ExecSQL("UPDATE Location SET Color = 255 WHERE Name = 'EX-2'");  // 00BBGGRR: red
    dm->dmConnection.ExecSQL("UPDATE Location SET Color = 16711680 WHERE Name = 'EX-3'");  // blue
    TBmap map;
    map.Pixels_Per_Inch = 96;
    EXPECT_EQ(map.Process(true), "");
    ASSERT_NE(map.DIB(), nullptr);
    const QImage& dib = *map.DIB();
    EXPECT_EQ(dib.width(), 3000);
    EXPECT_EQ(dib.height(), 1500);
    EXPECT_EQ(dib.depth(), 24);
    ASSERT_EQ(map.WellCount(), 3);
    const struct {
        const char* Name;
        int X, Y;
        QColor Colour;
    } collars[] = {{"EX-1", 300, 1200, Qt::black}, {"EX-2", 1050, 960, Qt::red}, {"EX-3", 720, 240, Qt::blue}};
    for (const auto& c : collars) {
        const auto it = std::find_if(map.Well.begin(), map.Well.end(), [&](const TWell& w) { return w.Name == c.Name; });
        ASSERT_NE(it, map.Well.end()) << c.Name;
        EXPECT_EQ(it->X, c.X) << c.Name;
        EXPECT_EQ(it->Y, c.Y) << c.Name;
        EXPECT_EQ(Pixel(dib, c.X, c.Y), c.Colour) << c.Name;
        EXPECT_EQ(Pixel(dib, c.X + 3, c.Y), c.Colour) << c.Name << " inside the radius";
        EXPECT_EQ(Pixel(dib, c.X + 6, c.Y), QColor(Qt::white)) << c.Name << " outside the radius";
    }
    // The coordinates round-trip through the pixels; row 0 is the north edge.
    EXPECT_DOUBLE_EQ(map.X_Global(300), 500100);
    EXPECT_DOUBLE_EQ(map.Y_Global(0), 4400500);
    // Nothing changed: no rebuild, and the raster stays as it is.
    map.Changed = false;
    EXPECT_EQ(map.Process(false), "");
    EXPECT_FALSE(map.Changed);
    Write_Opt_Int(nullptr, "QUICKMAP", "MARGIN", 10);
    map.Process(false);
    EXPECT_GT(map.Outer_Rect.X_Max, 501000) << "a changed setting rebuilds without being forced";
}

TEST_F(Quick_Map, ADeviatedBoreholeGetsItsTrackAndTotalDepthSquareAndAVerticalOneNeither)
{
    // EX-1 leans 45 degrees to the east down to its total depth of 85: about 60 east at TD.
    for (double depth : {0.0, 85.0})
        dm->dmConnection.ExecSQL("INSERT INTO Orientation (BhId, Depth, Azimuth, Inclination) "
                                 "SELECT BhId, :d, 90, -45 FROM Location WHERE Name = 'EX-1'",
                                 {TVariant(depth)});
    dm->dmConnection.ExecSQL("UPDATE Location SET NeedXYZCalc = 1 WHERE Name = 'EX-1'");
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {"PLOT_TRACKS", 1}, {"TRACK_THICKNESS", 1}, {"PLOT_TD_SYMBOLS", 1}, {"TD_SYMBOL_SIZE", 3}, {"PLOT_COLLAR_SYMBOLS", 0}})
        Write_Opt_Int(nullptr, "QUICKMAP", key, value);
    TBmap map;
    map.Pixels_Per_Inch = 96;
    map.Process(true);
    const QImage& dib = *map.DIB();
    // Three pixels a metre: the collar at column 300, TD near 300 + 3 x 60.1.
    for (int x : {310, 390, 470}) EXPECT_EQ(Pixel(dib, x, 1200), QColor(Qt::black)) << x;
    EXPECT_EQ(Pixel(dib, 390, 1195), QColor(Qt::white));
    EXPECT_EQ(Pixel(dib, 480, 1197), QColor(Qt::black)) << "the total-depth square";
    EXPECT_EQ(Pixel(dib, 500, 1200), QColor(Qt::white)) << "the track ends at TD";
    // EX-2 is vertical: nothing around its collar.
    for (int dx : {-3, 0, 3}) EXPECT_EQ(Pixel(dib, 1050 + dx, 960), QColor(Qt::white)) << dx;
}

TEST_F(Quick_Map, TheExtentFollowsTheBoreholesTheProjectAndTheMargin)
{
    struct Case {
        const char* What;
        std::function<void()> Arrange;
        Rectangle_Type Outer;
        bool Border_Drawn;
    };
    const Case cases[] = {
        {"no enabled borehole: the project extent",
         [this] { dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0"); }, {{500000, 4400000, 501000, 4400500}}, true},
        {"boreholes outside, apart: theirs alone and no border",
         [this] {
             Place("EX-1", 600000, 4500000);
             Place("EX-2", 600300, 4500400);
             Place("EX-3", 600100, 4500100);
         },
         {{600000, 4500000, 600300, 4500400}}, false},
        {"all at one point: 100 on every side",
         [this] {
             for (const char* n : {"EX-1", "EX-2", "EX-3"}) Place(n, 700000, 4600000);
         },
         {{699900, 4599900, 700100, 4600100}}, false},
        {"a touching borehole: the union",
         [this] { Place("EX-2", 501000, 4400600); }, {{500000, 4400000, 501000, 4400600}}, true},
    };
    for (const Case& c : cases) {
        dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 1");
        Place("EX-1", 500100, 4400100);
        Place("EX-2", 500350, 4400180);
        Place("EX-3", 500240, 4400420);
        c.Arrange();
        TBmap map;
        map.Process(true);
        EXPECT_DOUBLE_EQ(map.Outer_Rect.X_Min, c.Outer.X_Min) << c.What;
        EXPECT_DOUBLE_EQ(map.Outer_Rect.Y_Min, c.Outer.Y_Min) << c.What;
        EXPECT_DOUBLE_EQ(map.Outer_Rect.X_Max, c.Outer.X_Max) << c.What;
        EXPECT_DOUBLE_EQ(map.Outer_Rect.Y_Max, c.Outer.Y_Max) << c.What;
        // The border is the project extent's west edge, in its own colour.
        const int west = map.X_Local(500000), middle = map.Y_Local(4400250);
        const bool inside = west >= 0 && west < map.Bitmap_Width && middle >= 0 && middle < map.Bitmap_Height;
        const bool drawn = inside && map.DIB()->pixelColor(west, middle) == QColor(Qt::green);
        EXPECT_EQ(drawn, c.Border_Drawn) << c.What;
    }
    // Margin 10 of an extent 300 by 400 (diagonal 500): 50 on every side.
    Place("EX-1", 500000, 4400000);
    Place("EX-2", 500300, 4400400);
    Place("EX-3", 500100, 4400100);
    Project->X.Max = 500300;
    Project->Y.Max = 4400400;
    Write_Opt_Int(nullptr, "QUICKMAP", "MARGIN", 10);
    TBmap map;
    map.Process(true);
    EXPECT_DOUBLE_EQ(map.Outer_Rect.X_Min, 499950);
    EXPECT_DOUBLE_EQ(map.Outer_Rect.Y_Max, 4400450);
    EXPECT_EQ(map.Bitmap_Height, 3750);
}

TEST_F(Quick_Map, TheFrameTakesItsSettingsAndSavesTheImageUnderOneKey)
{
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    TQuickMap_Core_Frame frame(nullptr);
    frame.resize(800, 600);
    frame.Draw_Map();
    ASSERT_NE(frame.Bmap->DIB(), nullptr);
    EXPECT_EQ(frame.Plot->text().toStdString(), "Replot");

    // Ticking Tracks writes the key; the next paint rebuilds without Replot.
    EXPECT_FALSE(frame.Plot_Tracks->isChecked());
    frame.Plot_Tracks->trigger();
    EXPECT_TRUE(Read_Opt_Bool("QUICKMAP", "PLOT_TRACKS", false));
    QImage shown(10, 10, QImage::Format_RGB888);
    {
        QPainter p(&shown);
        frame.Paint_Map(p, QRect(0, 0, 10, 10));
    }
    EXPECT_FALSE(frame.Bmap->Changed);
    // Size 50: the paint box is half the raster; enlarging stops at 999.
    frame.Set_Size_Percent(50);
    {
        QPainter p(&shown);
        frame.Paint_Map(p, QRect(0, 0, 10, 10));
    }
    EXPECT_EQ(frame.PaintBox->size(), frame.Bmap->DIB()->size() / 2);
    frame.Set_Size_Percent(995);
    frame.Zoom_In_Execute();
    EXPECT_EQ(frame.Size_Percent(), 999);

    // The saved name is stored under the key the dialog proposes from next time.
    const std::string png = folder + "QuickMap.png";
    // The save dialog as a user meets it, answered by the recorder.
    const bool batch = Dialog_Batch_Mode();
    Set_Dialog_Batch_Mode(false);
    {
        TDialog_Recorder dialogs;
        TDialogAnswer ok;
        ok.ModalResult = mrOk;
        ok.Value = png;
        dialogs.answers.push_back(ok);
        frame.Save_To_File_Execute();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Value, "");
        EXPECT_EQ(dialogs.asked[0].DefaultExt, "png");
        EXPECT_EQ(dialogs.asked[0].InitialDir, folder);
    }
    EXPECT_EQ(Read_Opt_String("QUICKMAP", "IMAGE_FILE_NAME", ""), png);
    {
        TDialog_Recorder dialogs;
        TDialogAnswer cancel;
        cancel.ModalResult = mrCancel;
        dialogs.answers.push_back(cancel);
        frame.Save_To_File_Execute();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Value, png) << "the dialog proposes the name the last save stored";
    }
    Set_Dialog_Batch_Mode(batch);
    const TProgramResult info = RunProgram("/usr/bin/gdalinfo", {png});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("Driver: PNG"), std::string::npos);
    EXPECT_NE(info.out.find("Size is 3000, 1500"), std::string::npos) << info.out;
    for (const char* band : {"Band 1 ", "Band 2 ", "Band 3 "}) EXPECT_NE(info.out.find(band), std::string::npos) << band;
    EXPECT_EQ(info.out.find("Band 4 "), std::string::npos) << "no alpha band";
    int bytes = 0;
    for (std::size_t at = info.out.find("Type=Byte"); at != std::string::npos; at = info.out.find("Type=Byte", at + 1)) ++bytes;
    EXPECT_EQ(bytes, 3);
    EXPECT_NE(info.out.find("ColorInterp=Red"), std::string::npos);
}
