// Symbols posted at many points are kept as one item per run, yet the document saves, loads,
// draws, clips and rescales exactly as with one TZbSymbol item per point.

#include "Plot2dDrawSupport.h"
#include "Plot2dTestSupport.h"
#include "ItemTestSupport.h"
#include "core/Mask_Object.h"
#include "platform/MemoryStream.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/Diagram.h"
#include "plot2d/GPrime.h"
#include "plot2d/Rescale.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbPoints.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TPost {
    int layer;  // 0 the default layer, 1 "Points", 2 "Wells"
    double x, y, w, h, angle;
    int index;
    LType line;
};

const LType Red{psSolid, 1, 255, 0};
const LType Blue_Wide{psSolid, 3, 0xFF0000, 0};
const LType Wavy{psSolid, 1, 0, 0.5};

// Runs of one layer and style, a style change inside a run, a second layer, an item between
// two runs, and an exaggeration change that a run must not hide.
const std::vector<TPost>& Posts()
{
    static const std::vector<TPost> posts = [] {
        std::vector<TPost> p;
        for (int i = 0; i < 40; ++i)
            p.push_back({1, 10.0 + 3.7 * i, 20.0 + 2.9 * (i % 7), 4.0 + i % 3, 4.0 + i % 5, 0, 14, i % 9 ? Red : Blue_Wide});
        p.push_back({2, 60, 60, 6, 6, 30, 3, Wavy});
        p.push_back({2, 75.5, 61, 5, 7, 200, 22, Red});
        p.push_back({0, 90, 90, 8, 8, 0, 7, Blue_Wide});
        return p;
    }();
    return posts;
}

// The same document twice: posted (Save_Symbol_Masked) or one item per point (Save_Symbol).
void Fill(TGPrime& doc, bool posted, Mask_Object_Type& mask)
{
    const std::int64_t layers[] = {0, doc.Save_Layer("Points", true, false, 11),
                                   doc.Save_Layer("Wells", true, false, 12)};
    const std::vector<TPost>& posts = Posts();
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const TPost& p = posts[i];
        if (i == 20) doc.Header().VExag = 2;
        if (i == 42) TZbObjectFactory::Save_Line(&doc, 0, Red, 0, 0, 100, 100, true);
        if (posted)
            doc.Save_Symbol_Masked(layers[p.layer], p.index, p.x, p.y, p.w, p.h, p.angle, p.line, true, mask);
        else
            TZbObjectFactory::Save_Symbol(&doc, layers[p.layer], p.line, p.x, p.y, p.index, p.w, p.h, p.angle, true);
    }
}

int Posted_Items(const TGPrime& doc)
{
    int n = 0;
    for (int i = 0; i < doc.Count(); ++i) n += dynamic_cast<TZbPosted_Symbols*>(doc.Items(i)) != nullptr;
    return n;
}

QImage Picture(TGPrime& doc)
{
    QImage img(240, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    TRaster_Request q;
    q.X_Scale = q.Y_Scale = 50;  // units an inch: 120 units over 230 pixels
    q.LowerLeft = {0, 0};
    q.UpperRight = {120, 100};
    q.VertExag = doc.Header().VExag;
    Draw_Diagram_On_Device(doc, img, q);
    return img;
}

int Inked(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != QColor(Qt::white).rgb();
    return n;
}

}  // namespace

TEST(PostedSymbols, SaveLoadAndDrawAsOneItemPerSymbol)
{
    TTables_Env env;
    TGPrime posted, single;
    Mask_Object_Type mask;
    Fill(posted, true, mask);
    Fill(single, false, mask);
    // Four runs: the first layer's before and after the exaggeration changes, the second
    // layer's, and the default layer's after the line.
    EXPECT_EQ(Posted_Items(posted), 4);
    EXPECT_EQ(posted.Count(), 5);
    EXPECT_EQ(single.Count(), static_cast<int>(Posts().size()) + 1);

    // The header's bounds grow as they do item by item, before and after a fresh measure.
    EXPECT_EQ(posted.Header().GetBounds(), single.Header().GetBounds());
    const std::string bytes = Saved_Bytes(single);
    EXPECT_EQ(Saved_Bytes(posted), bytes);
    posted.Update_Header();
    single.Update_Header();
    EXPECT_EQ(posted.Header().GetBounds(), single.Header().GetBounds());
    EXPECT_EQ(posted.GetBounds(), single.GetBounds());
    ASSERT_EQ(Saved_Bytes(posted), Saved_Bytes(single));

    // The file holds one symbol item per point, which load back as such.
    TMemoryStream ms(Saved_Bytes(posted));
    TGPrime loaded;
    ASSERT_TRUE(loaded.LoadFromStream(ms));
    ASSERT_EQ(loaded.Count(), single.Count());
    EXPECT_EQ(Posted_Items(loaded), 0);
    EXPECT_EQ(loaded.Items(0)->ClassName(), "TZbSymbol");
    EXPECT_EQ(Saved_Bytes(loaded), Saved_Bytes(single));

    const QImage picture = Picture(single);
    EXPECT_GT(Inked(picture), 1000) << "the symbols are drawn";
    EXPECT_TRUE(Picture(posted) == picture);
    EXPECT_TRUE(Picture(loaded) == picture);

    // Split into items for the viewer, the document is the per-item one.
    posted.Split_Posted_Symbols();
    EXPECT_EQ(Posted_Items(posted), 0);
    ASSERT_EQ(posted.Count(), single.Count());
    EXPECT_EQ(Saved_Bytes(posted), Saved_Bytes(single));
    EXPECT_TRUE(Picture(posted) == picture);
}

TEST(PostedSymbols, ClipAndRescaleAsOneItemPerSymbol)
{
    const struct {
        const char* name;
        Rectangle_Type clip;
        int posted_items_left;
    } clips[] = {
        {"part of the first run and the second", New_Rectangle(50, 15, 80, 70), 2},
        {"the corner of one symbol", New_Rectangle(94, 92, 200, 200), 1},
        {"nothing", New_Rectangle(500, 500, 600, 600), 0},
    };
    for (const auto& c : clips) {
        SCOPED_TRACE(c.name);
        TGPrime posted, single;
        Mask_Object_Type mask;
        Fill(posted, true, mask);
        Fill(single, false, mask);
        TClipVnz clipper;
        clipper.ClipRect = c.clip;
        EXPECT_EQ(posted.ClipItems(clipper) > 0, single.ClipItems(clipper) > 0);
        EXPECT_EQ(Posted_Items(posted), c.posted_items_left);
        posted.Update_Header();
        single.Update_Header();
        EXPECT_EQ(Saved_Bytes(posted), Saved_Bytes(single));
    }
    TGPrime posted, single;
    Mask_Object_Type mask;
    Fill(posted, true, mask);
    Fill(single, false, mask);
    TGTransForm t;
    t.SetScaleAndOrigin(New_Rectangle(0, 0, 100, 100), New_Rectangle(1000, 2000, 1500, 2300));
    posted.ConvertCoords(t);
    single.ConvertCoords(t);
    posted.Update_Header();
    single.Update_Header();
    EXPECT_EQ(Saved_Bytes(posted), Saved_Bytes(single));
    EXPECT_GT(posted.Header().X_Min, 999);
}
