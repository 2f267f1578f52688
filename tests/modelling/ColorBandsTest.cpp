// Colour bands of unfaulted maps as the document keeps them: the saved diagram of a band map is
// byte for byte the one made from the mesh's triangle list, and the one these fixtures have
// always given (the hashes below); the colour fill draws, clips, moves, finds elevations and
// saves alike whether it holds its triangles as a lattice or as a list.

#include "modelling/Contours.h"
#include "modelling/Grid_Mesh.h"
#include "modelling/Render_Grid.h"
#include "platform/MemoryStream.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/Recording_Surface.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/modelling/GridMap_Env.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>

#include <cmath>

namespace {

class Color_Bands : public GridMap_Env {
protected:
    void SetUp() override
    {
        GridMap_Env::SetUp();
        old_size = Set_Project_Size_2D([] { return 200.0; });
    }
    void TearDown() override
    {
        // Render_Grid installs the unit-map renderer; the tests after these expect none.
        Set_Unit_Map_Renderer({});
        Set_Project_Size_2D(old_size);
        GridMap_Env::TearDown();
    }
    static std::string Saved(TGPrime& doc)
    {
        TMemoryStream ms;
        EXPECT_TRUE(doc.SaveToStream(ms));
        return ms.ToString();
    }
    static std::string Sha256(const std::string& bytes)
    {
        return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    }
    static TZbColorFill* Fill_Of(TGPrime& doc)
    {
        for (int i = 0; i < doc.Count(); ++i)
            if (auto* f = dynamic_cast<TZbColorFill*>(doc.Items(i))) return f;
        return nullptr;
    }
    static std::vector<std::string> Drawn(TZbBase& item)
    {
        TRecording_Surface s;
        item.Draw(s);
        return s.Calls;
    }
    std::function<double()> old_size;
};

struct TBand_Case {
    const char* name;
    bool smooth, frequency, contours, relief;
    double dx, dy;
    int opacity;
    const char* sha256;
};

// A band map of a grid with holes, through the program's rendering road, and the same map
// from the mesh's triangle list.
TEST_F(Color_Bands, SavedBandMapsAreTheBandsOfTheTriangleList)
{
    auto g = Make_Grid(41, 33, 3, -2, 1.5, 1, [](double x, double y) {
        return std::hypot(x - 30, y - 12) + 3 * std::sin(x / 7) * std::cos(y / 5);
    });
    for (int x = 10; x < 14; ++x)
        for (int y = 20; y < 23; ++y) g->Save_Node(x, y, -1e27);
    g->Save_Node(0, 0, -1e27);
    g->Save_Node(40, 32, -1e27);
    const TBand_Case cases[] = {
        {"plain", false, false, false, false, 0, 0, 100,
         "1b25381e2710dbb1b23d5c9a0c5e23c64a7b712769b65e805464d30c4207dc6a"},
        {"smoothed, shifted, with contours", true, false, true, false, 250.5, -17.25, 100,
         "8a1de1356db07f63deb466db5b8a55316c7b05fff66e04b0aa0a493863d5c945"},
        {"frequency grid, relief, half opaque", false, true, false, true, 0, 0, 50,
         "cd87f8c6791f6b4ba068679755a0f11eff303b6961a670945615d53f3fa8436d"},
    };
    for (const TBand_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto settings = [&](TGPrime& out) {
            ModPlot = TModPlot_Rec();
            ModPlot.Grid = g.get();
            ModPlot.Z_Min = g->Z_Min;
            ModPlot.Z_Max = g->Z_Max;
            ModPlot.Zb2D = &out;
            ModPlot.Create_2D = true;
            ModPlot.Layer_Name = "Map";
            ModPlot.Include_Bands = true;
            ModPlot.Include_Contours = c.contours;
            ModPlot.Minor_Interval = 2.5;
            ModPlot.Major_Interval = 10;
            ModPlot.Minor_Contour_Ltype = {psSolid, 1, 0x808080, 0};
            ModPlot.Major_Contour_Ltype = {psSolid, 2, 0, 0};
            ModPlot.Band_Interval = 2;
            ModPlot.Band_Opacity = c.opacity;
            ModPlot.Color_Scheme = 0;
            ModPlot.Min_Color = 0xFF0000;
            ModPlot.Max_Color = 0x0000FF;
            ModPlot.Smooth = c.smooth;
            ModPlot.Smoothing_Passes = c.smooth ? 2 : 0;
            ModPlot.Frequency_Grid = c.frequency;
            ModPlot.Shaded_Relief = c.relief;
            ModPlot.Illumination_Angle = 45;
            ModPlot.Illumination_Intensity = 60;
            ModPlot.X_Offset = c.dx;
            ModPlot.Y_Offset = c.dy;
            // Fixed layer ids: fresh ones come from the clock.
            out.Header().AddLayer(1001, "Map.Contour Bands", true);
            out.Header().AddLayer(1002, "Map.Contours", true);
        };
        TGPrime road;
        settings(road);
        ASSERT_TRUE(Render_Grid());
        EXPECT_EQ(ModPlot.TriList, nullptr);

        TGPrime listed;
        settings(listed);
        Render_Mode = 0;
        TGrid_2_TriList b;
        std::unique_ptr<TTriangleList> mesh = b.Process();
        ModPlot.TriList = mesh.get();
        TRender_2D_Unfaulted r;
        ASSERT_TRUE(r.Process());
        ModPlot.TriList = nullptr;

        TZbColorFill* a = Fill_Of(road);
        TZbColorFill* l = Fill_Of(listed);
        ASSERT_TRUE(a && l);
        EXPECT_TRUE(a->Holds_Lattice());
        EXPECT_FALSE(l->Holds_Lattice());
        EXPECT_GT(a->tricnt, 1000);
        EXPECT_EQ(a->tricnt, l->tricnt);
        EXPECT_EQ(Drawn(*a), Drawn(*l));
        const std::string bytes = Saved(road);
        EXPECT_EQ(bytes, Saved(listed));
        EXPECT_EQ(Sha256(bytes), c.sha256);
    }
}

// A lattice of 7 x 5 nodes with a hole, and a document whose working triangles are the
// lattice's (or the same triangles as a list).
std::shared_ptr<TLattice_Mesh> Small_Lattice()
{
    auto m = std::make_shared<TLattice_Mesh>();
    m->X_Nodes = 7;
    m->Y_Nodes = 5;
    m->X_Min = 10;
    m->Y_Min = -3;
    m->X_Spacing = 0.5;
    m->Y_Spacing = 0.25;
    for (int c = 0; c < m->X_Nodes; ++c)
        for (int r = 0; r < m->Y_Nodes; ++r) m->Data.push_back(c * 1.5 + r * r * 0.75);
    m->Data[2 * 5 + 2] = -1e27;
    m->Translate(0.125, 0);
    m->Measure();
    return m;
}

TZbColorFill* Fill(TGPrime& doc, std::shared_ptr<const TLattice_Mesh> m, bool as_list)
{
    doc.Header().AddLayer(7, "Bands", true);
    if (as_list)
        m->For_Each_Band([&](const triangle_item_type* T, std::size_t n) {
            doc.TriangleList.Seek(0, TSeekOrigin::soEnd);
            doc.TriangleList.WriteBuffer(T, static_cast<std::int64_t>(n * sizeof(triangle_item_type)));
            return true;
        });
    else
        doc.TriangleLattice = m;
    return TZbObjectFactory::Save_ColorCon(&doc, 7, 0, 20,
                                           {.Palette = {.Min_Color = 255,
                                                        .Max_Color = 16711680,
                                                        .Cycles = 1,
                                                        .Shaded_Relief = true,
                                                        .Shaded_Angle = 45,
                                                        .Shaded_Intensity = 50},
                                            .Contour_Interval = 1});
}

TEST_F(Color_Bands, AFillHoldingALatticeDoesWhatItsListDoes)
{
    const auto m = Small_Lattice();
    EXPECT_EQ(m->Triangle_Count(), 2 * 6 * 4 - 8);
    const auto both = [&](const std::function<void(TGPrime&, TZbColorFill&)>& step) {
        TGPrime a, b;
        TZbColorFill* fa = Fill(a, m, false);
        TZbColorFill* fb = Fill(b, m, true);
        EXPECT_TRUE(fa && fa->Holds_Lattice());
        EXPECT_EQ(a.TriangleLattice, nullptr);
        step(a, *fa);
        step(b, *fb);
        EXPECT_EQ(fa->tricnt, fb->tricnt);
        for (const xy_type& p : {xy_type{10.2, -2.9}, xy_type{12.9, -2.1}, xy_type{11.3, -2.45}})
            EXPECT_EQ(fa->FindElevation(p.X, p.Y), fb->FindElevation(p.X, p.Y));
        EXPECT_EQ(Drawn(*fa), Drawn(*fb));
        EXPECT_EQ(Saved(a), Saved(b));
        return fa->Holds_Lattice();
    };
    EXPECT_TRUE(both([](TGPrime&, TZbColorFill& f) {
        EXPECT_EQ(f.Bounds().X_Min, 10.125);
        EXPECT_EQ(f.Bounds().Y_Max, -2);
        EXPECT_EQ(f.FindElevation(11.3, -2.45), -1e27);  // in the hole
    }));
    // Changes turn the lattice into triangles of the fill's own, which then change alike.
    EXPECT_FALSE(both([](TGPrime&, TZbColorFill& f) { f.EndMove(-2, 1); }));
    EXPECT_FALSE(both([](TGPrime&, TZbColorFill& f) {
        TClipVnz part;
        part.ClipRect = New_Rectangle(9, -4, 11.2, -2.2);
        EXPECT_TRUE(f.Clip(part));
    }));
    EXPECT_TRUE(both([](TGPrime&, TZbColorFill& f) {
        TClipVnz all;
        all.ClipRect = New_Rectangle(0, -10, 20, 10);
        EXPECT_TRUE(f.Clip(all));
    }));
    EXPECT_FALSE(both([](TGPrime&, TZbColorFill& f) { f.AddTri({{0, 0, 1}, {1, 0, 2}, {0, 1, 3}}); }));
    // Read back, the fill holds its triangles as a list.
    TGPrime a;
    Fill(a, m, false);
    const std::string bytes = Saved(a);
    TMemoryStream in(bytes);
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(in));
    EXPECT_EQ(Saved(back), bytes);
}

// A lattice of waves between 1 and 19, wavelengths set by cx and cy.
std::shared_ptr<TLattice_Mesh> Wavy_Lattice(int columns, int rows, double cx, double cy)
{
    auto m = std::make_shared<TLattice_Mesh>();
    m->X_Nodes = columns;
    m->Y_Nodes = rows;
    m->X_Spacing = m->Y_Spacing = 1;
    for (int c = 0; c < m->X_Nodes; ++c)
        for (int r = 0; r < m->Y_Nodes; ++r) m->Data.push_back(10 + 9 * std::sin(c / cx) * std::cos(r / cy));
    m->Measure();
    return m;
}

// Every piece drawn, in order: its colour, opacity and corners.
class TPiece_Surface : public TVNSurface {
public:
    TPiece_Surface() : TVNSurface(nullptr) {}
    void Plot_Triangle(std::int64_t, const xy_type& a, const xy_type& b, const xy_type& c, std::uint8_t opacity,
                       TColor color, double) override
    {
        Pieces.insert(Pieces.end(), {double(color), double(opacity), a.X, a.Y, b.X, b.Y, c.X, c.Y});
    }
    // Asked twice, as a surface drawing two tiles asks: the second time must give the same.
    void Plot_ColorCon_Chunks(std::int64_t, const TColorCon_Producer& Produce, std::uint8_t opacity, TColor,
                              const Rectangle_Type&) override
    {
        Produce([&](const TTriangle* first, std::size_t n) {
            Largest_Chunk = std::max(Largest_Chunk, n);
            for (const TTriangle* t = first; t != first + n; ++t)
                Plot_Triangle(0, t->p1, t->p2, t->p3, opacity, t->Color, t->z);
        });
        std::vector<double> again;
        std::swap(again, Pieces);
        Produce([&](const TTriangle* first, std::size_t n) {
            for (const TTriangle* t = first; t != first + n; ++t)
                Plot_Triangle(0, t->p1, t->p2, t->p3, opacity, t->Color, t->z);
        });
        Asked_Again_Same = Asked_Again_Same && again == Pieces;
    }
    std::vector<double> Pieces;
    std::size_t Largest_Chunk = 0;
    bool Asked_Again_Same = true;
};

// The pieces are cut and drawn in chunks of (class, run) cells; however the chunks fall, the
// drawing is the one of cutting everything at once, opaque or not, shaded or not.
TEST_F(Color_Bands, BandsDrawnInChunksAreTheBandsDrawnAtOnce)
{
    auto m = Wavy_Lattice(330, 230, 23, 31);
    ASSERT_GT(m->Band_Count(), 2);
    const std::size_t old = TZbColorFill::Chunk_Pairs;
    for (const auto& [opacity, relief] : {std::pair{100, false}, std::pair{50, false}, std::pair{100, true}}) {
        SCOPED_TRACE(opacity);
        TGPrime doc;
        doc.Header().AddLayer(7, "Bands", true);
        doc.TriangleLattice = m;
        TZbColorFill* f = TZbObjectFactory::Save_ColorCon(&doc, 7, 0, 20,
                                                          {.Palette = {.Min_Color = 255,
                                                                       .Max_Color = 16711680,
                                                                       .Cycles = 1,
                                                                       .Shaded_Relief = relief,
                                                                       .Shaded_Angle = 45,
                                                                       .Shaded_Intensity = 50},
                                                           .Contour_Interval = 0.75,
                                                           .Opacity = opacity});
        ASSERT_TRUE(f && f->Holds_Lattice());
        TZbColorFill::Chunk_Pairs = std::size_t{1} << 40;
        const auto pieces = [&](std::size_t held_at_most) {
            TPiece_Surface s;
            f->Draw(s);
            EXPECT_TRUE(s.Asked_Again_Same);
            // Of a transparent fill the surface is handed the pieces a chunk at a time, at most
            // three a counted triangle.
            if (opacity != 100) EXPECT_LE(s.Largest_Chunk, held_at_most);
            return s.Pieces;
        };
        const std::vector<double> at_once = pieces(SIZE_MAX);
        EXPECT_GT(at_once.size(), 8 * 100000u);
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{4999}, std::size_t{65536}, std::size_t{150001}}) {
            TZbColorFill::Chunk_Pairs = chunk;
            EXPECT_TRUE(pieces(chunk == 1 ? SIZE_MAX : 3 * chunk) == at_once) << chunk;
        }
    }
    TZbColorFill::Chunk_Pairs = old;
}

// On a real surface a half-transparent fill drawn from chunks paints, pixel by pixel, the image
// of drawing every piece at once.
TEST_F(Color_Bands, TransparentBandsPaintTheSameImageInChunks)
{
    auto m = Wavy_Lattice(120, 90, 13, 11);
    TGPrime doc;
    doc.Header().AddLayer(7, "Bands", true);
    doc.TriangleLattice = m;
    TZbColorFill* f = TZbObjectFactory::Save_ColorCon(
        &doc, 7, 0, 20,
        {.Palette = {.Min_Color = 255, .Max_Color = 16711680, .Cycles = 1, .Shaded_Angle = 45, .Shaded_Intensity = 50},
         .Contour_Interval = 0.75,
         .Opacity = 50});
    ASSERT_TRUE(f && f->Holds_Lattice());
    const std::size_t old = TZbColorFill::Chunk_Pairs;
    const auto paint = [&](std::size_t chunk) {
        TZbColorFill::Chunk_Pairs = chunk;
        QImage img(300, 240, QImage::Format_ARGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        img.fill(Qt::white);
        {
            TPainterCanvas canvas(&img);
            TVNSurface s(&canvas);
            f->Draw(s);
        }
        return img;
    };
    const QImage at_once = paint(std::size_t{1} << 40);
    int tinted = 0;
    for (int y = 0; y < at_once.height(); ++y)
        for (int x = 0; x < at_once.width(); ++x) tinted += at_once.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(tinted, 5000);
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{777}, std::size_t{5000}})
        EXPECT_TRUE(paint(chunk) == at_once) << chunk;
    TZbColorFill::Chunk_Pairs = old;
}

}  // namespace
