// The example project's first playlist, run as the command line runs it on a working copy of
// the example with the program's services installed: the XYZ datasheet becomes Demo.VnGrd,
// Demo.Vn2D and Demo.png. Each file is checked by a reader of its own: the grid by Python
// struct with an independent numpy inverse-distance computation, the picture by Pillow and
// gdalinfo, the diagram by the document reader; the diagram opens offscreen in the 2D viewer
// with its layers and plots a picture in the map's colours. The same playlist on a sheet of
// two points fails, names the failure and leaves an existing grid as it was.

#include "shell/Program_Services.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "commands/dmCommand.h"
#include "core/Cancellation.h"
#include "database/ProjectOpener.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Frame.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/shell/Example_Program_Env.h"

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Reads the grid file (XML; nodes as Base64 little-endian doubles, column by column) and the
// datasheet's rows, and grids the points by inverse distance squared over the 12 nearest.
const char* Grid_Check = R"(
import base64, json, struct, sys, re
import xml.etree.ElementTree as ET
import numpy as np
root = ET.parse(sys.argv[1]).getroot()
d = root.find('DIMENSIONS')
x0, y0 = float(d.find('X_MIN').text), float(d.find('Y_MIN').text)
nx, ny = int(d.find('X_NODES').text), int(d.find('Y_NODES').text)
dx, dy = float(d.find('X_SPACING').text), float(d.find('Y_SPACING').text)
raw = base64.b64decode(''.join(root.find('GRID').text.split()))
nodes = struct.unpack('<%dd' % (nx * ny), raw[:8 * nx * ny])
text = open(sys.argv[2], encoding='utf-8').read()
rows = text.split('<ROWDATA>')[1].split('</ROWDATA>')[0].strip().splitlines()
pts = np.array([[float(v.strip('"')) for v in r.split('	')[1:4]] for r in rows])
worst = 0.0
outside = 0
lo, hi = pts[:, 2].min(), pts[:, 2].max()
for i in range(nx):
    for j in range(ny):
        z = nodes[i * ny + j]
        x, y = x0 + i * dx, y0 + j * dy
        dist = np.sqrt((pts[:, 0] - x) ** 2 + (pts[:, 1] - y) ** 2)
        near = np.argsort(dist, kind='stable')[:12]
        if dist[near[0]] <= 1e-7:
            expected = pts[near[0], 2]
        else:
            w = dist[near] * dist[near]
            expected = np.sum(pts[near, 2] / w) / np.sum(1 / w)
        worst = max(worst, abs(z - expected))
        outside += not (lo - 1e-9 <= z <= hi + 1e-9)
print(json.dumps({'x_nodes': nx, 'y_nodes': ny, 'x_min': x0, 'y_min': y0, 'x_spacing': dx, 'y_spacing': dy,
                  'points': len(pts), 'max_difference': worst, 'outside_data_range': outside}))
)";

// The picture's size, colour count and the shares of black (the contour lines), of blue (the
// low end of the ramp) and of red (the high end).
const char* Png_Check = R"(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
px = list(im.getdata())
def share(f):
    return sum(1 for p in px if f(p)) / len(px)
print(json.dumps({'width': w, 'height': h, 'colours': len(set(px)),
                  'black': share(lambda p: max(p) < 60),
                  'blue': share(lambda p: p[2] > 200 and p[0] < 60 and p[1] < 60),
                  'red': share(lambda p: p[0] > 200 and p[1] < 60 and p[2] < 60)}))
)";

// How many items of the document lie on layers whose name ends with Suffix.
int Items_On_Layers_Ending(Zb2D_Object& Diagram, const std::string& Suffix)
{
    int n = 0;
    for (int i = 0; i < Diagram.Count(); ++i) {
        const TZbLayer* layer = Diagram.Header().Layers.FindLayer(Diagram.Items(i)->LayerID());
        const std::string name = layer ? layer->Name : std::string();
        n += name.size() >= Suffix.size() && name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
    }
    return n;
}

class Example_Playlist : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist"});
        runner = std::make_unique<TPlaylist_Runner>(items);
        runner->SuperGrid = &sheet;
        runner->Alert_Behavior = 0;
    }
    void TearDown() override
    {
        runner.reset();
        Example_Program_Env::TearDown();
    }

    TPlaylist_Items items;
    TSuperGrid sheet;
    std::unique_ptr<TPlaylist_Runner> runner;
};

TEST_F(Example_Playlist, TheFirstPlaylistWritesTheGridTheDiagramAndThePicture)
{
    // As the program runs it: a runner of its own, on the main window's datasheet.
    Output_Services().Main_Datasheet = [this] { return &sheet; };
    const int status = Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist");
    ASSERT_EQ(status, 0) << Logged();
    EXPECT_NE(Logged().find("Playlist completed."), std::string::npos);

    // The grid, read from the file's layout, against inverse distance of the sheet's points.
    const QJsonObject g = Python_Json(Grid_Check, {folder + "Demo.VnGrd", folder + "Surface_XYZ.VnDat"});
    EXPECT_EQ(g["x_nodes"].toInt(), 26);
    EXPECT_EQ(g["y_nodes"].toInt(), 26);
    EXPECT_DOUBLE_EQ(g["x_min"].toDouble(), 500000);
    EXPECT_DOUBLE_EQ(g["y_min"].toDouble(), 4400000);
    EXPECT_DOUBLE_EQ(g["x_spacing"].toDouble(), 20);
    EXPECT_DOUBLE_EQ(g["y_spacing"].toDouble(), 20);
    EXPECT_EQ(g["points"].toInt(), 300);
    EXPECT_EQ(g["outside_data_range"].toInt(), 0);
    EXPECT_LT(g["max_difference"].toDouble(), 1e-9);

    // The picture: decoded by Pillow and opened by gdalinfo, not one colour, with the contour
    // colour and both ends of the band ramp each covering a visible share.
    const QJsonObject png = Python_Json(Png_Check, {folder + "Demo.png"});
    EXPECT_GE(png["width"].toInt(), 2400);
    EXPECT_LE(png["width"].toInt(), 4800);
    EXPECT_GT(png["colours"].toInt(), 1);
    EXPECT_GT(png["black"].toDouble(), 0.002);
    EXPECT_GT(png["blue"].toDouble(), 0.002);
    EXPECT_GT(png["red"].toDouble(), 0.002);
    const TProgramResult info = RunProgram("/usr/bin/gdalinfo", {folder + "Demo.png"});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("Driver: PNG"), std::string::npos);

    // The diagram reloads with the band and contour layers over the grid's extent.
    Zb2D_Object diagram(zbMap);
    ASSERT_TRUE(Load_Diagram_Logged(&diagram, folder + "Demo.Vn2D", "diagram", nullptr));
    EXPECT_GT(Items_On_Layers_Ending(diagram, ".Contour Bands"), 0);
    EXPECT_GT(Items_On_Layers_Ending(diagram, ".Contours"), 0);
    diagram.Update_Header();
    const TZbHeader7& h = diagram.Header();
    EXPECT_LE(h.X_Min, 500000 + 1e-6);
    EXPECT_GE(h.X_Max, 500500 - 1e-6);
    EXPECT_LE(h.Y_Min, 4400000 + 1e-6);
    EXPECT_GE(h.Y_Max, 4400500 - 1e-6);
}

TEST_F(Example_Playlist, TheDiagramOpensInTheViewerWithItsLayersAndPlotsTheMap)
{
    Output_Services().Main_Datasheet = [this] { return &sheet; };
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();

    // As the program opens a .Vn2D named on its command line.
    std::string report;
    ASSERT_TRUE(Open_2D_File(folder + "Demo.Vn2D", report)) << report;
    ASSERT_FALSE(Viewer_Windows().empty());
    TZb2DFrm* w = Viewer_Windows().back();
    QApplication::processEvents();
    TZb2DFrame& f = *w->ZbFrame;
    EXPECT_EQ(f.Caption, "Demo.Vn2D");

    // The window's document holds the band and contour layers, with items on them.
    ASSERT_TRUE(f.VnzList);
    EXPECT_GT(Items_On_Layers_Ending(*f.VnzList, ".Contour Bands"), 0);
    EXPECT_GT(Items_On_Layers_Ending(*f.VnzList, ".Contours"), 0);

    // The plotted bitmap is the map: black contour lines and both ends of the blue-to-red ramp.
    const QImage img = f.Bitmap().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    ASSERT_GT(img.width() * img.height(), 10000);
    long black = 0, blue = 0, red = 0, white = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            black += std::max({r, g, b}) < 60;
            blue += b > 200 && r < 60 && g < 60;
            red += r > 200 && g < 60 && b < 60;
            white += std::min({r, g, b}) > 250;
        }
    }
    const double pixels = static_cast<double>(img.width()) * img.height();
    EXPECT_GT(black / pixels, 0.002);
    EXPECT_GT(blue / pixels, 0.002);
    EXPECT_GT(red / pixels, 0.002);
    EXPECT_LT(white / pixels, 0.9);

    for (TZb2DFrm* v : Viewer_Windows()) {
        v->ZbFrame->SetModified(false);
        v->ZbFrame->Closing = true;
        delete v;
    }
}

TEST_F(Example_Playlist, OnASheetOfTwoPointsThePlaylistFailsAndKeepsTheOldGrid)
{
    // The same playlist on a sheet that keeps only the first two rows.
    std::string text = Read_Bytes(folder + "Surface_XYZ.VnDat");
    const std::size_t first = text.find("<ROWDATA>") + 9;
    std::size_t end = first;
    for (int i = 0; i < 2; ++i) end = text.find('\n', end) + 1;
    text = text.substr(0, end) + "</ROWDATA>\n</VNDAT>\n";
    Write_Bytes(folder + "Surface_XYZ.VnDat", text);
    Write_Bytes(folder + "Demo.VnGrd", "an earlier grid");

    EXPECT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist", runner.get()), 1);
    EXPECT_NE(Logged().find("requires at least 3 data points."), std::string::npos) << Logged();
    EXPECT_NE(Logged().find("failed item: Playlist Item 03 (Surface grid and contour map)"), std::string::npos);
    EXPECT_EQ(Read_Bytes(folder + "Demo.VnGrd"), "an earlier grid");
    EXPECT_FALSE(fs::exists(folder + "Demo.png"));
}

}  // namespace

// With the border switched on the playlist still succeeds, and the border's rectangle encloses
// every other item of the diagram.
TEST_F(Example_Playlist, WithTheBorderOnTheDiagramIsFramed)
{
    const std::string playlist = folder + "M1-842.VnPlaylist";
    std::string text;
    {
        std::ifstream in(playlist, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string anchor = "DEFINE: EXTRAS 2D_PERIPHERALS 1";
    const std::size_t at = text.find(anchor);
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "DEFINE: EXTRAS 2D_BORDER 1\nDEFINE: BORDER_2D X_MARGIN 2\nDEFINE: BORDER_2D Y_MARGIN 2\n");
    std::ofstream(playlist, std::ios::binary) << text;
    Output_Services().Main_Datasheet = [this] { return &sheet; };
    ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();

    Zb2D_Object diagram(zbMap);
    ASSERT_TRUE(Load_Diagram_Logged(&diagram, folder + "Demo.Vn2D", "diagram", nullptr));
    EXPECT_EQ(Items_On_Layers_Ending(diagram, "Border"), 1);
    Rectangle_Type border{}, rest{};
    bool first = true;
    for (int i = 0; i < diagram.Count(); ++i) {
        TZbBase* item = diagram.Items(i);
        const TZbLayer* layer = diagram.Header().Layers.FindLayer(item->LayerID());
        item->Update(1);
        const Rectangle_Type b = item->Bounds();
        if (layer && layer->Name == "Border") {
            border = b;
        } else if (first) {
            rest = b;
            first = false;
        } else {
            rest.X_Min = std::min(rest.X_Min, b.X_Min);
            rest.Y_Min = std::min(rest.Y_Min, b.Y_Min);
            rest.X_Max = std::max(rest.X_Max, b.X_Max);
            rest.Y_Max = std::max(rest.Y_Max, b.Y_Max);
        }
    }
    EXPECT_LT(border.X_Min, rest.X_Min);
    EXPECT_LT(border.Y_Min, rest.Y_Min);
    EXPECT_GT(border.X_Max, rest.X_Max);
    EXPECT_GT(border.Y_Max, rest.Y_Max);
}
