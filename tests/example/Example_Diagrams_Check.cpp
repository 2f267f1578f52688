// The third and fourth example playlists' diagrams as the program reads them back: each .Vn2D
// reloads through the document reader and opens in the 2D viewer (offscreen); the strip log holds
// the logs of EX-1, the section the three route holes' logs at their distances along the route, and
// the borehole map one symbol and one label per enabled hole at its collar (where the viewer's
// picture and the exported PNG show the symbol's colour) and the trace of the 2D fault. The charts
// of the fourth are written out item by item as the reader gives them back, into the folder that
// VANTREL_DIAGRAM_DUMP names, where Check_Chart_Outputs.py measures them against the datasheets.
// Run by Run_Example_Check.sh after the example run, with VANTREL_EXAMPLE_DIR naming its folder.

#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextTable.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Frame.h"
#include "tests/plot2d/ui/Viewer_Env.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

void Install_Platform_UI();
void Install_Settings_UI();
void Install_Plot2d_UI();

namespace {

std::string Dump_Folder()
{
    const char* dir = std::getenv("VANTREL_DIAGRAM_DUMP");
    return dir ? std::string(dir) + "/" : std::string();
}

std::string Example_Folder()
{
    const char* dir = std::getenv("VANTREL_EXAMPLE_DIR");
    return dir ? std::string(dir) + "/" : std::string();
}

struct TCollar {
    std::string Name;
    double X, Y;
};

class Example_Diagrams : public Viewer_Env {
protected:
    Example_Diagrams() : Viewer_Env("[GENERAL]\nDISPLAY_2D=0\n") {}
    void SetUp() override
    {
        Viewer_Env::SetUp();
        example = Example_Folder();
        ASSERT_FALSE(example.empty()) << "VANTREL_EXAMPLE_DIR names the example's folder";
        db.Params().SetDriverID("SQLite");
        db.Params().SetDatabase(example + "Example_Project.sqlite");
    }
    void TearDown() override
    {
        for (TZb2DFrm* w : Viewer_Windows()) {
            w->ZbFrame->SetModified(false);
            w->ZbFrame->Closing = true;
            delete w;
        }
        Viewer_Env::TearDown();
    }
    // The enabled holes in name order.
    std::vector<TCollar> Collars()
    {
        std::vector<TCollar> out;
        TFDQuery q(&db);
        q.SetSQL("SELECT Name, Easting, Northing FROM Location WHERE Enabled = 1 ORDER BY Name");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            out.push_back({q.FieldByName("Name").AsString(), q.FieldByName("Easting").AsFloat(),
                           q.FieldByName("Northing").AsFloat()});
        return out;
    }
    // The document as the reader gives it back, and the viewer showing the same file.
    std::unique_ptr<Zb2D_Object> Reload_And_View(const std::string& name, TZb2DFrame*& viewer)
    {
        auto doc = std::make_unique<Zb2D_Object>(zbUnknown, false, example + name);
        EXPECT_GT(doc->Count(), 0) << name;
        std::string report;
        EXPECT_TRUE(Open_2D_File(example + name, report)) << name << ": " << report;
        viewer = Viewer_Windows().empty() ? nullptr : Viewer_Windows().back()->ZbFrame;
        QApplication::processEvents();
        if (viewer) {
            EXPECT_EQ(viewer->VnzList->Count(), doc->Count()) << name;
        }
        return doc;
    }
    static std::vector<std::string> Layer_Names(Zb2D_Object& doc)
    {
        std::vector<std::string> out;
        for (int i = 0; i < doc.Header().LayerCount(); ++i) out.push_back(doc.Header().GetLayerName(i));
        return out;
    }
    // The items on the layers whose name starts with the prefix.
    static std::vector<TZbBase*> Items_Under(Zb2D_Object& doc, const std::string& prefix)
    {
        std::vector<std::int64_t> ids;
        for (int i = 0; i < doc.Header().LayerCount(); ++i)
            if (doc.Header().GetLayerName(i).rfind(prefix, 0) == 0) ids.push_back(doc.Header().GetLayerID(i));
        std::vector<TZbBase*> out;
        for (int i = 0; i < doc.Count(); ++i)
            for (std::int64_t id : ids)
                if (doc.Items(i) && doc.Items(i)->LayerID() == id) out.push_back(doc.Items(i));
        return out;
    }

    // Whether the picture shows the colour within Reach pixels of (X, Y).
    static bool Colour_Near(const QImage& Picture, int X, int Y, int Reach, TColor Colour)
    {
        for (int dx = -Reach; dx <= Reach; ++dx)
            for (int dy = -Reach; dy <= Reach; ++dy) {
                const QColor q = Picture.pixelColor(X + dx, Y + dy);
                if (std::abs(q.red() - static_cast<int>(Colour & 0xFF)) < 40 &&
                    std::abs(q.green() - static_cast<int>((Colour >> 8) & 0xFF)) < 40 &&
                    std::abs(q.blue() - static_cast<int>((Colour >> 16) & 0xFF)) < 40)
                    return true;
            }
        return false;
    }

    // A line of the extents, then one line per item, tab-separated: layer, class, line colour,
    // line width, filled, vertices ("x,y" separated by blanks), text; a text table gives one line
    // per row instead, its left and right texts last.
    static void Dump(Zb2D_Object& doc, const std::string& file)
    {
        std::map<std::int64_t, std::string> layers;
        for (int i = 0; i < doc.Header().LayerCount(); ++i) layers[doc.Header().GetLayerID(i)] = doc.Header().GetLayerName(i);
        std::ofstream out(file);
        ASSERT_TRUE(out.good()) << file;
        out.precision(12);
        // The extents the exported picture spans (widened by its margin), first.
        doc.Update_Header();
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        doc.GetExtents(x0, y0, x1, y1);
        out << "EXTENTS\t" << x0 << "\t" << y0 << "\t" << x1 << "\t" << y1 << "\n";
        for (int i = 0; i < doc.Count(); ++i) {
            TZbBase* b = doc.Items(i);
            if (!b) continue;
            const std::string layer = layers.count(b->LayerID()) ? layers[b->LayerID()] : std::string();
            if (auto* t = dynamic_cast<TZbTextTable*>(b)) {
                for (int r = 0; r < t->LeftRightItems.Population(); ++r)
                    out << layer << "\tTABLE_ROW\t0\t0\t0\t\t" << t->LeftRightItems.Load(r).Left_Text << "\t"
                        << t->LeftRightItems.Load(r).Right_Text << "\n";
                continue;
            }
            LType line{};
            bool filled = false;
            std::string text;
            if (auto* l = dynamic_cast<TZbLine*>(b)) line = l->LineStyle();
            if (auto* f = dynamic_cast<TZbPolyfill*>(b)) filled = f->fFillBG;
            if (auto* r = dynamic_cast<TZbRectangle*>(b)) {
                line = r->fLineStyle;
                filled = r->fFillBG;
            }
            if (auto* y = dynamic_cast<TZbSymbol*>(b)) line = y->fLine;
            if (auto* t = dynamic_cast<TZbText*>(b)) text = t->fText;
            for (char& c : text)
                if (c == '\t' || c == '\n' || c == '\r') c = ' ';
            out << layer << "\t" << b->ClassName() << "\t" << line.Color << "\t" << line.Width << "\t" << filled << "\t";
            for (int v = 0; v < b->Count(); ++v) out << (v ? " " : "") << b->GetVertex(v).X << "," << b->GetVertex(v).Y;
            out << "\t" << text << "\n";
        }
    }
    // The chart reloads and opens in the viewer with all its items; its items go to the dump.
    void Reload_View_And_Dump(const std::string& name)
    {
        TZb2DFrame* viewer = nullptr;
        auto doc = Reload_And_View(name, viewer);
        ASSERT_NE(viewer, nullptr) << name;
        EXPECT_FALSE(viewer->Bitmap().isNull()) << name;
        const std::string dumps = Dump_Folder();
        ASSERT_FALSE(dumps.empty()) << "VANTREL_DIAGRAM_DUMP names the folder of the item lists";
        Dump(*doc, dumps + name + ".items");
    }

    std::string example;
    TFDConnection db;
};

TEST_F(Example_Diagrams, StripLogHoldsTheLogOfEX1)
{
    TZb2DFrame* viewer = nullptr;
    auto doc = Reload_And_View("Demo-Log.Vn2D", viewer);
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(Items_Under(*doc, "Log.EX-1").empty());
    for (const TCollar& c : Collars())
        if (c.Name != "EX-1") {
            EXPECT_TRUE(Items_Under(*doc, "Log." + c.Name).empty()) << c.Name;
        }
}

TEST_F(Example_Diagrams, SectionHoldsTheThreeLogsAtTheirRouteDistances)
{
    TZb2DFrame* viewer = nullptr;
    auto doc = Reload_And_View("Demo-Section.Vn2D", viewer);
    ASSERT_NE(viewer, nullptr);
    // The stored route runs EX-1, EX-2, EX-3.
    const std::map<std::string, TCollar> by_name = [&] {
        std::map<std::string, TCollar> m;
        for (const TCollar& c : Collars()) m[c.Name] = c;
        return m;
    }();
    ASSERT_EQ(by_name.size(), 3u);
    double distance = 0;
    const TCollar* previous = nullptr;
    double first_left = 0;
    for (const char* name : {"EX-1", "EX-2", "EX-3"}) {
        const TCollar& c = by_name.at(name);
        if (previous) distance += std::hypot(c.X - previous->X, c.Y - previous->Y);
        previous = &c;
        const std::vector<TZbBase*> items = Items_Under(*doc, std::string("Log.") + name);
        ASSERT_FALSE(items.empty()) << name;
        double left = 1e300;
        for (TZbBase* b : items)
            if (b->ClassName() != "TZbText")
                for (int v = 0; v < b->Count(); ++v) left = std::min(left, b->GetVertex(v).X);
        if (distance == 0) first_left = left;
        EXPECT_NEAR(left - first_left, distance, 1e-6 * (1 + distance)) << name;
    }
}

TEST_F(Example_Diagrams, MapHoldsASymbolAndALabelAtEachCollarAndTheFaultTrace)
{
    TZb2DFrame* viewer = nullptr;
    auto doc = Reload_And_View("Demo-Boremap.Vn2D", viewer);
    ASSERT_NE(viewer, nullptr);
    const std::string base = "Borehole Location Map.Boreholes";
    std::vector<TZbBase*> symbols;
    for (TZbBase* b : Items_Under(*doc, base + ".Symbols"))
        if (b->ClassName() == "TZbSymbol") symbols.push_back(b);
    std::vector<TZbBase*> labels;
    for (TZbBase* b : Items_Under(*doc, base + ".Labels"))
        if (b->ClassName() == "TZbAnchorText") labels.push_back(b);
    const std::vector<TCollar> collars = Collars();
    ASSERT_EQ(symbols.size(), collars.size());
    EXPECT_EQ(labels.size(), collars.size());
    const QImage& picture = viewer->Bitmap();
    const TColor colour = static_cast<TZbSymbol*>(symbols.front())->fLine.Color;
    for (const TCollar& c : collars) {
        bool placed = false;
        for (TZbBase* s : symbols)
            placed = placed || (std::fabs(s->GetVertex(0).X - c.X) < 1e-6 && std::fabs(s->GetVertex(0).Y - c.Y) < 1e-6);
        EXPECT_TRUE(placed) << c.Name;
        // The symbol's colour within two pixels of the collar in the viewer's picture.
        const int px = viewer->X_To_Pixel(c.X), py = viewer->Y_To_Pixel(c.Y);
        const bool seen = Colour_Near(picture, px, py, 2, colour);
        EXPECT_TRUE(seen) << c.Name << " at pixel " << px << ", " << py;
    }
    // The exported picture spans the diagram's extent widened by 5 % on every side.
    QImage png(QString::fromStdString(example + "Demo-Boremap.png"));
    ASSERT_FALSE(png.isNull());
    doc->Update_Header();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    doc->GetExtents(x0, y0, x1, y1);
    const double bx = 0.05 * (x1 - x0), by = 0.05 * (y1 - y0);
    x0 -= bx, x1 += bx, y0 -= by, y1 += by;
    for (const TCollar& c : collars) {
        const int px = static_cast<int>(std::lround((c.X - x0) / (x1 - x0) * (png.width() - 1)));
        const int py = static_cast<int>(std::lround((y1 - c.Y) / (y1 - y0) * (png.height() - 1)));
        EXPECT_TRUE(Colour_Near(png, px, py, 3, colour)) << c.Name << " at pixel " << px << ", " << py << " of the PNG";
    }
    // The fault: a polyline on a fault-map layer.
    int traces = 0;
    for (const std::string& layer : Layer_Names(*doc))
        if (layer.find("Fault") != std::string::npos)
            for (TZbBase* b : Items_Under(*doc, layer))
                traces += b->ClassName() == "TZbPolyline" || b->ClassName() == "TZbLine";
    EXPECT_GE(traces, 1);
}

TEST_F(Example_Diagrams, ChartsOfTheFourthPlaylistReloadAndOpen)
{
    for (const char* name : {"Demo-Scatter.Vn2D", "Demo-Piper.Vn2D", "Demo-Boxplot.Vn2D", "Demo-Stereo.Vn2D",
                             "Demo-Ternmap.Vn2D"}) {
        SCOPED_TRACE(name);
        Reload_View_And_Dump(name);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Install_Platform_UI();
    Install_Settings_UI();
    Install_Plot2d_UI();
    return RUN_ALL_TESTS();
}
