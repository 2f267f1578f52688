// The scene's legends: the PATLEGEND and LEGEND elements read through the legends reader and
// written back unchanged (xmllint accepting the file), the elements refused, the pictures they
// paint (each shown pattern entry's colour, a colour bar running from the minimum to the maximum
// colour) and the legends the viewer's "Add Legend" entries make.

#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Zb3D_Legends.h"
#include "Zembra3D/Zb3D_View.h"

#include "tests/Zembra3D/Scene_Fragment.h"

#include <gtest/gtest.h>

#include <QColor>

#include <limits>

namespace {

const std::string Pattern_Element =
    "<PATLEGEND Enabled=\"false\" Type=\"Hydro-Stratigraphy\"><NAME>Units &amp; zones</NAME><FONT><NAME>Courier</NAME>"
    "<SIZE>12</SIZE><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/></FONT><FONT_STYLE fsBold=\"true\" fsItalic=\"false\" "
    "fsUnderline=\"true\" fsStrikeOut=\"false\"/><LOCATION LocType=\"Right\"/><VERTICAL_OFFSET>0.5</VERTICAL_OFFSET>"
    "<HORIZONTAL_OFFSET>-0.25</HORIZONTAL_OFFSET><SCALER>1.5</SCALER><FRAME>true</FRAME></PATLEGEND>";

const std::string Color_Element =
    "<LEGEND Enabled=\"true\"><NAME>Porosity</NAME><COLOR_SCHEME Scheme=\"gcMinMax\"/><TEXT_INTERVAL>20"
    "</TEXT_INTERVAL><DECIMALS>2</DECIMALS><FONT><NAME>Arial</NAME><SIZE>10</SIZE><COLOR Red=\"0\" Green=\"0\" "
    "Blue=\"0\"/></FONT><FONT_STYLE fsBold=\"false\" fsItalic=\"false\" fsUnderline=\"false\" fsStrikeOut=\"false\"/>"
    "<LOCATION LocType=\"Left\"/><VERTICAL_OFFSET>0</VERTICAL_OFFSET><HORIZONTAL_OFFSET>0</HORIZONTAL_OFFSET>"
    "<SCALER>1</SCALER><FRAME>false</FRAME><SCINOT Enabled=\"true\"/><PREFIX>~</PREFIX><POSTFIX> %</POSTFIX>"
    "<DESCENDING>false</DESCENDING></LEGEND>";

// The colour scheme as the scene writer puts it, from a legend of known values.
std::string Color_Legend_Element()
{
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("X");
    XML_Write_Color_Scheme(e, gcMinMax, "", T3DColor{0, 0, 0, 0}, 0, 100, Int_To_3DColor(0xFF0000), T3DColor{},
                           Int_To_3DColor(0x0000FF), 10, 1, nullptr);
    std::ostringstream s;
    e.first_child().print(s, "", pugi::format_raw);
    std::string xml = Color_Element;
    const std::string stub = "<COLOR_SCHEME Scheme=\"gcMinMax\"/>";
    xml.replace(xml.find(stub), stub.size(), s.str());
    return xml;
}

std::string Scene_File(const std::string& legends)
{
    return "<?xml version=\"1.0\"?>\n<ZB3D>" + legends + "</ZB3D>\n";
}

// Reads the legends, writes them, reads that and writes again: both writes equal, xmllint
// accepts the file.
std::string Expect_Legends_Round_Trip(const std::string& legends)
{
    TFragment once(legends);
    const std::string first = once.Written();
    TFragment twice(first);
    EXPECT_EQ(twice.Written(), first);
    TempFolder tmp;
    const std::string path = tmp.file("legends.Vn3D");
    std::ofstream(path) << Scene_File(first.substr(first.find("<LEGENDS")));
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
    return first;
}

QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
QColor Of(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A lithology legend "Rocks" in the view: sand, a hidden clay and gravel in the view's table.
T3DPatLegend* Add_Rocks_Legend(TZb3D_View& view, TScene_Memory_Node*& node)
{
    TPatternTableList* table = view.Pattern_Table(ltLithology);
    EXPECT_TRUE(table);
    if (!table) return nullptr;
    table->AddPattern("Sand", 0x00FFFF, true, 1);
    table->AddPattern("Hidden clay", 0x00FF00, false, 2);
    table->AddPattern("Gravel & cobbles", 0xFF0000, true, 3);
    node = view.Tree().Add(view.Legends_Node());
    auto legend = std::make_unique<T3DPatLegend>(tdPatLegend, "Rocks", node);
    T3DPatLegend* l = legend.get();
    node->SetItem(std::move(legend));
    return l;
}

}  // namespace

TEST(Legends, ThePatternLegendReadsAndWritesItsElement)
{
    TFragment f("<LEGENDS>" + Pattern_Element + "</LEGENDS>");
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    auto* l = dynamic_cast<T3DPatLegend*>(f.Item(0));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Key, tdPatLegend);
    EXPECT_EQ(l->GetTitle(), "Units & zones");
    EXPECT_EQ(f.tree.Roots()[0]->Text(), "Legend");
    EXPECT_FALSE(f.tree.Roots()[0]->Checked());
    EXPECT_EQ(l->LegendType(), ltZerezIviriigraphy);
    EXPECT_EQ(l->FontName(), "Courier");
    EXPECT_EQ(l->FontSize(), 12);
    EXPECT_EQ(l->FontColor(), 0x0000FF);
    EXPECT_EQ(l->FontStyle(), 1 | 4) << "bold and underlined, from the style beside the font";
    EXPECT_EQ(l->Location(), loRight);
    EXPECT_FLOAT_EQ(l->FVOffset, 0.5f);
    EXPECT_FLOAT_EQ(l->FHOffset, -0.25f);
    EXPECT_FLOAT_EQ(l->FScaler, 1.5f);
    EXPECT_TRUE(l->Outline());
    EXPECT_EQ(Expect_Legends_Round_Trip("<LEGENDS>" + Pattern_Element + "</LEGENDS>"),
              Raw("<LEGENDS>" + Pattern_Element + "</LEGENDS>"));

    // The type names and locations as files hold them; any other name is the aquifers, any
    // other location the left.
    struct Case {
        std::string type, loc_type;
        TLegendType read;
        TLocation location;
        std::string written_type, written_loc;
    };
    const std::vector<Case> cases = {
        {"Lithology", "Left", ltLithology, loLeft, "Lithology", "Left"},
        {"Stratigraphy", "Right", ltStratigraphy, loRight, "Stratigraphy", "Right"},
        {"Well-Construction", "", ltWellConstruction, loLeft, "Well-Construction", "Left"},
        {"Aquifer", "right", ltAquifer, loLeft, "Aquifer", "Left"},
        {"Granite", "Top", ltAquifer, loLeft, "Aquifer", "Left"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type + " " + k.loc_type);
        std::string xml = Pattern_Element;
        xml.replace(xml.find("Hydro-Stratigraphy"), 18, k.type);
        xml.replace(xml.find("LocType=\"Right\""), 15, "LocType=\"" + k.loc_type + "\"");
        TFragment c("<LEGENDS>" + xml + "</LEGENDS>");
        ASSERT_EQ(c.tree.Roots().size(), 1u);
        auto* p = dynamic_cast<T3DPatLegend*>(c.Item(0));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->LegendType(), k.read);
        EXPECT_EQ(p->Location(), k.location);
        const std::string out = c.Written();
        EXPECT_NE(out.find("Type=\"" + k.written_type + "\""), std::string::npos) << out;
        EXPECT_NE(out.find("LocType=\"" + k.written_loc + "\""), std::string::npos) << out;
    }
}

TEST(Legends, TheColourLegendReadsAndWritesItsElement)
{
    const std::string element = Color_Legend_Element();
    TFragment f("<LEGENDS>" + element + "</LEGENDS>");
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    auto* l = dynamic_cast<T3DColorLegend*>(f.Item(0));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Key, tdLegend);
    EXPECT_EQ(l->GetTitle(), "Porosity");
    EXPECT_EQ(l->ColorType(), gcMinMax);
    EXPECT_EQ(l->MinV(), 0);
    EXPECT_EQ(l->MaxV(), 100);
    EXPECT_EQ(l->Interval(), 10);
    EXPECT_EQ(l->TextInterval(), 20);
    EXPECT_EQ(l->Decimals(), 2);
    EXPECT_TRUE(l->SciNot());
    EXPECT_EQ(l->PreFix(), "~");
    EXPECT_EQ(l->Postfix(), " %");
    EXPECT_FALSE(l->FDescending);
    EXPECT_EQ(l->FontColor(), -1) << "a stored black is the automatic colour";
    EXPECT_EQ(T3DColor_To_Int(l->FMinColor) & 0xFFFFFF, 0xFF0000);
    EXPECT_EQ(T3DColor_To_Int(l->FMaxColor) & 0xFFFFFF, 0x0000FF);
    EXPECT_EQ(Raw(Expect_Legends_Round_Trip("<LEGENDS>" + element + "</LEGENDS>")),
              Raw("<LEGENDS>" + element + "</LEGENDS>"));

    // The outline survives a write and a read; a missing label step labels every other class.
    std::string framed = element;
    framed.replace(framed.find("<FRAME>false"), 12, "<FRAME>true");
    framed.replace(framed.find("<TEXT_INTERVAL>20"), 17, "<TEXT_INTERVAL>0");
    TFragment g("<LEGENDS>" + framed + "</LEGENDS>");
    auto* m = dynamic_cast<T3DColorLegend*>(g.Item(0));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->Outline());
    EXPECT_EQ(m->TextInterval(), 20);
    TFragment h(g.Written());
    EXPECT_TRUE(dynamic_cast<T3DColorLegend*>(h.Item(0))->Outline());
}

TEST(Legends, ElementsTheLegendsCannotReadAreRefused)
{
    // Six children are too few for a pattern legend: the node is dropped.
    TFragment few("<LEGENDS><PATLEGEND Enabled=\"true\" Type=\"Lithology\"><NAME>A</NAME><FONT/><LOCATION/>"
                  "<VERTICAL_OFFSET>0</VERTICAL_OFFSET><HORIZONTAL_OFFSET>0</HORIZONTAL_OFFSET><SCALER>1</SCALER>"
                  "</PATLEGEND></LEGENDS>");
    EXPECT_TRUE(few.tree.Roots().empty());
    // A colour legend reads whatever it holds.
    TFragment bare("<LEGENDS><LEGEND Enabled=\"true\"><NAME>B</NAME></LEGEND></LEGENDS>");
    EXPECT_EQ(bare.tree.Roots().size(), 1u);
    // Number text that does not convert fails the read with the conversion error.
    for (const char* bad : {"<DECIMALS>two</DECIMALS>", "<SCALER>big</SCALER>"}) {
        pugi::xml_document d;
        const std::string xml = std::string("<LEGEND Enabled=\"true\"><NAME>C</NAME>") + bad + "</LEGEND>";
        ASSERT_TRUE(d.load_string(xml.c_str()));
        T3DColorLegend legend(tdLegend, "", nullptr);
        EXPECT_ANY_THROW(legend.XMLRead(d.first_child())) << bad;
    }
}

TEST(Legends, APatternLegendShowsEachShownEntrysColour)
{
    TZb3D_View view;
    TScene_Memory_Node* node = nullptr;
    T3DPatLegend* l = Add_Rocks_Legend(view, node);
    ASSERT_TRUE(l);
    TPatternTableList* table = view.Pattern_Table(ltLithology);
    l->BKColor = 0xFFFFFF;
    l->SetLegendType(ltLithology);
    l->UpdateImage(false);
    EXPECT_FALSE(l->Changed);
    const QImage& image = l->Image();
    ASSERT_EQ(image.width(), Legend_Image_Size);
    ASSERT_EQ(image.height(), Legend_Image_Size);
    // The boxes stand in the column x 4 .. 45, one row per shown entry; the title's and the
    // borders' greys are no entry colours.
    std::vector<QRgb> boxes;
    for (int y = 0; y < Legend_Image_Size; ++y) {
        const QRgb c = image.pixel(25, y) & 0xFFFFFF;
        const bool grey = qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
        if (!grey && (boxes.empty() || boxes.back() != c)) boxes.push_back(c);
    }
    EXPECT_EQ(boxes, (std::vector<QRgb>{Of(0x00FFFF).rgb() & 0xFFFFFF, Of(0xFF0000).rgb() & 0xFFFFFF}))
        << "sand and gravel in table order, the hidden clay left out";
    EXPECT_GT(l->DrawWidth(), 53) << "the names widen the legend";
    EXPECT_LE(l->DrawWidth(), 511);
    // The background is keyed out of the pixels, the boxes are opaque.
    const std::vector<std::uint8_t>& px = l->Pixels();
    ASSERT_EQ(px.size(), std::size_t(Legend_Image_Size) * Legend_Image_Size * 4);
    EXPECT_EQ(px[3], 0) << "the bottom-left corner is background";

    // Without shown entries only the title stands: the width is the title's plus 16.
    table->Clear();
    l->SetTitle("R");
    EXPECT_EQ(node->Text(), "R") << "the title renames the node";
    EXPECT_TRUE(l->Changed);
    l->UpdateImage(false);
    EXPECT_LT(l->DrawWidth(), 53);
    for (int y = 40; y < Legend_Image_Size; ++y) ASSERT_EQ(image.pixel(25, y) & 0xFFFFFF, 0xFFFFFFu) << y;
}

TEST(Legends, AColourLegendRunsFromTheMinimumToTheMaximumColour)
{
    struct Case {
        bool descending;
        double text_interval;
        std::vector<std::string> titles;
        TColor top, bottom;
    };
    const std::vector<Case> cases = {
        {true, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 0x0000FF, 0xFF0000},
        {false, 20, {"0", "20", "40", "60", "80", "100"}, 0xFF0000, 0x0000FF},
        {true, 30, {"0", "30", "60", "90", "120"}, 0x0000FF, 0xFF0000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.text_interval) + (k.descending ? " descending" : " ascending"));
        T3DColorLegend l(tdLegend, "", nullptr);
        Set_New_Color_Legend_Defaults(l);
        l.BKColor = 0xFFFFFF;
        l.FDescending = k.descending;
        l.SetTextInterval(k.text_interval);
        l.UpdateImage(false);
        EXPECT_EQ(l.Titles(), k.titles);
        EXPECT_EQ(l.Colors().Count(), 11) << "ten classes and the one below the range";
        const QImage& image = l.Image();
        // The bar, x 4 .. 24: find its first and last painted rows.
        int first = -1, last = -1;
        for (int y = 0; y < Legend_Image_Size; ++y)
            if ((image.pixel(14, y) & 0xFFFFFF) != 0xFFFFFF && (image.pixel(14, y) & 0xFFFFFF) != 0) {
                if (first < 0 && y > 20) first = y;
                if (first >= 0) last = y;
            }
        ASSERT_GT(last, first + 100);
        const QColor top = At(image, 14, first + 2), bottom = At(image, 14, last - 2);
        const QColor want_top = Of(k.top), want_bottom = Of(k.bottom);
        EXPECT_NEAR(top.red(), want_top.red(), 40);
        EXPECT_NEAR(top.blue(), want_top.blue(), 40);
        EXPECT_NEAR(bottom.red(), want_bottom.red(), 40);
        EXPECT_NEAR(bottom.blue(), want_bottom.blue(), 40);
        EXPECT_GT(l.DrawWidth(), 24) << "the labels widen the legend";
    }
    // A label step far finer than the bar, or a range without end, from a damaged file gives no
    // labels instead of endless ones.
    for (double step : {1e-9, 0.0}) {
        T3DColorLegend fine(tdLegend, "", nullptr);
        Set_New_Color_Legend_Defaults(fine);
        fine.SetTextInterval(step);
        fine.RebuildTable(false);
        EXPECT_TRUE(fine.Titles().empty()) << step;
    }
    T3DColorLegend endless(tdLegend, "", nullptr);
    Set_New_Color_Legend_Defaults(endless);
    endless.SetMaxV(std::numeric_limits<double>::infinity());
    endless.RebuildTable(false);
    EXPECT_TRUE(endless.Titles().empty());

    // A logical scheme labels its two classes.
    T3DColorLegend logical(tdLegend, "", nullptr);
    Set_New_Color_Legend_Defaults(logical);
    logical.SetColorType(gcLogical);
    logical.UpdateImage(false);
    EXPECT_EQ(logical.Titles(), (std::vector<std::string>{"False", "True"}));
}

TEST(Legends, AddLegendBuildsCheckedLegendsAtTheEndOfTheLegends)
{
    TZb3D_View view;
    TScene_Memory_Node* colours = Add_Legend(view, "Colors");
    auto* c = dynamic_cast<T3DColorLegend*>(colours->Item());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Key, tdLegend);
    EXPECT_EQ(c->ID, "New LEGEND");
    EXPECT_EQ(colours->Text(), "New Legend");
    EXPECT_EQ(c->ColorType(), gcMinMax);
    EXPECT_EQ(T3DColor_To_Int(c->FMinColor) & 0xFFFFFF, 0xFF0000);
    EXPECT_EQ(T3DColor_To_Int(c->FMidColor) & 0xFFFFFF, 0x00FFFF);
    EXPECT_EQ(T3DColor_To_Int(c->FMaxColor) & 0xFFFFFF, 0x0000FF);
    EXPECT_EQ(c->TableName(), "");
    EXPECT_EQ(c->MinV(), 0);
    EXPECT_EQ(c->MaxV(), 100);
    EXPECT_EQ(c->Interval(), 10);
    EXPECT_EQ(c->TextInterval(), 10);
    EXPECT_EQ(c->Decimals(), 0);
    EXPECT_EQ(c->Cycles(), 1);
    EXPECT_EQ(c->FontName(), "Arial");
    EXPECT_EQ(c->FontSize(), 10);
    EXPECT_EQ(c->FontStyle(), 0);
    EXPECT_EQ(c->FontColor(), 0);
    EXPECT_EQ(c->Location(), loLeft);
    EXPECT_EQ(c->FHOffset, 0);
    EXPECT_EQ(c->FVOffset, 0);
    EXPECT_EQ(c->FScaler, 1);
    EXPECT_FALSE(c->Pixels().empty()) << "its picture is built";
    EXPECT_TRUE(colours->Checked());
    EXPECT_TRUE(colours->Has_Check_Box());

    const std::vector<std::pair<std::string, TLegendType>> entries = {
        {"Lithology", ltLithology},
        {"Stratigraphy", ltStratigraphy},
        {"Hydro-Stratigraphy", ltZerezIviriigraphy},
        {"Well Construction", ltWellConstruction},
        {"Aquifers", ltAquifer},
    };
    for (const auto& [entry, type] : entries) {
        TScene_Memory_Node* node = Add_Legend(view, entry);
        EXPECT_EQ(view.Legends_Node()->Children().back().get(), node) << entry;
        auto* p = dynamic_cast<T3DPatLegend*>(node->Item());
        ASSERT_TRUE(p) << entry;
        EXPECT_FALSE(dynamic_cast<T3DColorLegend*>(node->Item())) << entry;
        EXPECT_EQ(p->Key, tdPatLegend);
        EXPECT_EQ(p->LegendType(), type) << entry;
        EXPECT_EQ(p->ID, entry);
        EXPECT_EQ(node->Text(), entry);
        EXPECT_EQ(p->FontName(), "Arial");
        EXPECT_EQ(p->Location(), loLeft);
        EXPECT_EQ(p->FScaler, 1);
        EXPECT_TRUE(node->Checked()) << entry;
        EXPECT_FALSE(p->Pixels().empty()) << entry;
    }
    EXPECT_EQ(view.Legends_Node()->Children().front().get(), colours) << "each new legend comes last";
    EXPECT_EQ(view.Legends_Node()->Children().size(), entries.size() + 1);

    // A new legend written and read back keeps what the entry made.
    pugi::xml_document d;
    pugi::xml_node legends = d.append_child("LEGENDS");
    for (const auto& n : view.Legends_Node()->Children()) n->Item()->XMLWrite(legends);
    std::ostringstream s;
    d.save(s, "", pugi::format_raw);
    TFragment back(s.str());
    ASSERT_EQ(back.tree.Roots().size(), entries.size() + 1);
    EXPECT_EQ(dynamic_cast<T3DColorLegend*>(back.Item(0))->MaxV(), 100);
    EXPECT_EQ(dynamic_cast<T3DPatLegend*>(back.Item(3))->LegendType(), ltZerezIviriigraphy);
    EXPECT_EQ(back.Written(), s.str());
}

namespace {

std::vector<std::string> Texts(const std::vector<TLegendEntry>& rows)
{
    std::vector<std::string> t;
    for (const TLegendEntry& r : rows) t.push_back(r.Text);
    return t;
}

}  // namespace

TEST(Legends, ColourLegendRowsForExporters)
{
    // Minimum-maximum 0 .. 100 by 10: ten classes labelled by their minimum and a closing row
    // (colour -1) with the maximum; highest first when descending.
    const std::vector<std::string> up = {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
    for (bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        T3DColorLegend l(tdLegend, "", nullptr);
        Set_New_Color_Legend_Defaults(l);
        l.FDescending = descending;
        l.RebuildTable(false);
        const std::vector<TLegendEntry> rows = l.GetLegendEntries();
        std::vector<std::string> expected = up;
        if (descending) std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(Texts(rows), expected);
        ASSERT_EQ(rows.size(), 11u);
        const TLegendEntry& closing = descending ? rows.front() : rows.back();
        EXPECT_EQ(closing.Color, -1);
        const TLegendEntry& lowest = descending ? rows.back() : rows.front();
        EXPECT_EQ(lowest.Color, l.Colors().GetColorEntry(1).Color.ToIntColor() & 0xFFFFFF);
    }

    // Labels every 20 leave the classes between them empty; prefix, postfix and scientific
    // notation dress the labels.
    T3DColorLegend l(tdLegend, "", nullptr);
    Set_New_Color_Legend_Defaults(l);
    l.FDescending = false;
    l.SetTextInterval(20);
    l.SetPreFix("~");
    l.SetPostfix(" %");
    l.RebuildTable(false);
    EXPECT_EQ(Texts(l.GetLegendEntries()),
              (std::vector<std::string>{"~0 %", "", "~20 %", "", "~40 %", "", "~60 %", "", "~80 %", "", "~100 %"}));
    l.SetSciNot(true);
    l.SetDecimals(1);
    EXPECT_EQ(Texts(l.GetLegendEntries()).back(), "~1.0E+2 %");
}

TEST(Legends, PatternLegendRowsAreTheShownEntries)
{
    TZb3D_View view;
    TScene_Memory_Node* node = nullptr;
    T3DPatLegend* l = Add_Rocks_Legend(view, node);
    ASSERT_TRUE(l);
    l->SetLegendType(ltLithology);
    const std::vector<TLegendEntry> rows = l->GetLegendEntries();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, "Sand");
    EXPECT_EQ(rows[0].Color, 0x00FFFF);
    EXPECT_EQ(rows[1].Text, "Gravel & cobbles");
    l->SetLegendType(ltBitmap);
    EXPECT_TRUE(l->GetLegendEntries().empty());

    // Drawn into the OBJ export, the legend becomes one box per row with traced names.
    l->SetLegendType(ltLithology);
    TDrawOBJ obj(1);
    obj.WorldDim = {100, 0, 100, 0, 0, 50, 1};
    obj.TextScaler = 1;
    l->Draw(&obj, false, dmObj);
    const std::vector<std::string>& lines = obj.Obj_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "o Start Sides"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "o Top"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "o Base"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "o Rocks"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "o Gravel & cobbles"), 1);
    // On the left of the scene: every vertex of the sand box lies west of it.
    int sand = 0;
    for (const std::string& v : lines)
        if (v.rfind("v ", 0) == 0 && v.find(" 1.00 1.00 0.00") != std::string::npos) {
            ++sand;
            EXPECT_LT(std::stod(v.substr(2)), 0) << v;
        }
    EXPECT_EQ(sand, 6 * 4 - 4) << "the top box has a top and four sides";
}

TEST(Legends, ColourLegendLegacyLines)
{
    T3DColorLegend l(tdLegend, "Porosity", nullptr);
    Set_New_Color_Legend_Defaults(l);
    l.SetTitle("Porosity");
    l.SetTableName("/data/tables/poro.clr");
    l.SetDecimals(2);
    l.SetFontStyle(1);
    l.SetOutline(true);
    l.FVOffset = 0.5f;
    std::ostringstream out;
    l.Write(out, 3, true);
    EXPECT_EQ(out.str(),
              "\t<LEGEND> <ON> Porosity\n"
              "\t\t13\n"
              "\t\t\"poro.clr\"\n"
              "\t\t0\n"
              "\t\t100\n"
              "\t\t10\n"
              "\t\t2\n"
              "\t\t\"Arial\"\n"
              "\t\t10\n"
              "\t\t1\n"
              "\t\t0\n"
              "\t\t3\n"
              "\t\t0.5\n"
              "\t\t0\n"
              "\t\t1\n"
              "\t\t-1\n"
              "\t</LEGEND>\n");
}
