// Writes the seed corpora of the fuzz targets that come from the program's writers: small grids,
// solids, diagrams, datasheets, data packets, pattern libraries and symbol files, plus a few
// hand-made texts for the CSV and INI readers. Run by corpus/make-seeds.sh; the output folder is
// its only argument (the corpus folder, one subfolder per target).

#include "coords/ShapeFile.h"
#include "core/Conversions.h"
#include "core/DbfFile.h"
#include "datasheet/SuperGrid_Core.h"
#include "fuzz/Fuzz_Support.h"
#include "gridding/GridSurfer7.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/ClientDataSet.h"
#include "platform/Field.h"
#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbObjectFactory.h"
#include "symbols/BmpFile.h"
#include "symbols/PatternList.h"
#include "symbols/SymbolFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Out;

void Write(const std::string& name, const std::string& bytes)
{
    std::ofstream(Out + name, std::ios::binary) << bytes;
}

std::string Read_Seed(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Grids()
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, 3, 200, 5, 2);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) g.Save_Node(x, y, x * 10 + y + 0.5);
    g.Save_Node(1, 1, No_Data_Value);
    g.Unitz.XY_Units = XY_UTM_Meters;
    g.Unitz.UTM_Zone = 33;
    g.MetaData = {"Method: Kriging", "Faulting On"};
    g.Notes = "small & plain";
    g.Save(Out + "grid/utm.VnGrd", false);

    g.Unitz.XY_Units = XY_LCS_Feet;
    g.Unitz.LCS_Lon = -105.5;
    g.Unitz.LCS_Lat = 40.25;
    g.Fault_Segments = {TTriSegment{7, {100, 200, 0}, {120, 205, 0}}, TTriSegment{0, {1, 2, 0}, {3, 4, 0}}};
    g.Faulted = true;
    g.Save(Out + "grid/faults.VnGrd", false);

    TVN_Grid one;
    one.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 1, 0, 1, 1);
    one.Save_Node(0, 0, 42);
    one.Unitz.XY_Units = XY_Custom;
    one.Unitz.PJ_Params = "+proj=utm +zone=10 +datum=WGS84";
    one.Save(Out + "grid/one.VnGrd", false);

    TSurfer7_grid s7;
    s7.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, 3, 200, 5, 2);
    s7.Copy_Array(g);
    s7.save_surfer_grid(Out + "surfer7/nulls.grd");
    // Version 2 with an FLTI section ahead of the Grid section.
    std::string v2 = Read_Seed(Out + "surfer7/nulls.grd");
    v2[8] = 2;
    v2.insert(12, std::string("FLTI\x04\0\0\0abcd", 12));
    Write("surfer7/flti_v2.grd", v2);
}

void Solids()
{
    TSolid s;
    s.X_Min = 10, s.Y_Min = 20, s.Z_Min = -5;
    s.X_Spacing = 2, s.Y_Spacing = 3, s.Z_Spacing = 0.5;
    s.X_Nodes = 3, s.Y_Nodes = 2, s.Z_Nodes = 2;
    s.Initialize(1.5f);
    s.Save_Node(1, 1, 1, Null_Voxel);
    s.Save_Node(2, 0, 0, 7.25f);
    s.MetaData = {"Method: Inverse distance"};
    s.Notes = "voxels";
    s.unitz.XY_Units = XY_SPC_Feet;
    s.unitz.SPC_Zone = 3101;
    s.Save_Model(Out + "solid/small.VnMod");

    TSolid one;
    one.X_Nodes = one.Y_Nodes = one.Z_Nodes = 1;
    one.X_Spacing = one.Y_Spacing = one.Z_Spacing = 1;
    one.Initialize(3);
    one.unitz.XY_Units = XY_UTM_Meters;
    one.Save_Model(Out + "solid/one.VnMod");
}

void Diagrams()
{
    const LType dashed{psDash, 2, 255, 0};
    const LType thin{psSolid, 1, 0, 0};
    TGPrime doc;
    const std::int64_t wells = doc.Save_Layer("Wells", true, false, -1);
    TZbObjectFactory::Save_Rectangle(&doc, wells, dashed, New_Rectangle(0, 0, 10, 5),
                                     {.Fill = true,
                                      .Fill_Color = 65535,
                                      .Pattern = true,
                                      .Pattern_Number = 7,
                                      .Pattern_Style = thin,
                                      .Pattern_Size = 2.5,
                                      .Opacity = 60});
    TZbObjectFactory::Save_Circle(
        &doc, 0, 3, 4, 2, {.Filled = true, .Fill_Color = 255, .Border = true, .Border_Style = dashed, .Shape = 4});
    TZbObjectFactory::Save_Symbol(&doc, 0, dashed, 1, 2, 14, 3, 4, 30, true);
    TZbObjectFactory::Save_Line(&doc, 0, thin, 0, 0, 10, 10, true);
    Rectangle_Type r{};
    TZbObjectFactory::Save_Text(&doc, 0, 10, 20, "North", r,
                                {.Direction = 45,
                                 .Size = 5,
                                 .Horz_Align = 1,
                                 .Vert_Align = 2,
                                 .Foreground = 255,
                                 .Opaque = true,
                                 .Background = 0xFF00,
                                 .Halo = true,
                                 .Halo_Color = 0x00FFFF});
    TZbObjectFactory::Save_Triangle_Fill(&doc, 0, 0, 0, 1, 0, 0, 1, 0x123456);
    doc.TriangleList.Add({0, 0, 5}, {10, 0, 15}, {0, 10, 25});
    doc.TriangleList.Add({10, 0, 15}, {10, 10, 20}, {0, 10, 25});
    TZbColorFill* fill = TZbObjectFactory::Save_ColorCon(&doc, 0, 0, 30,
                                                         {.Palette = {.Color_Scheme = 3,
                                                                      .Min_Color = 3,
                                                                      .Max_Color = 4,
                                                                      .MMM_Min_Color = 5,
                                                                      .MMM_Mid_Color = 6,
                                                                      .MMM_Max_Color = 7,
                                                                      .True_Color = 2,
                                                                      .False_Color = 1,
                                                                      .Cycles = 2,
                                                                      .Table_Name = "Ranges",
                                                                      .Shaded_Relief = true,
                                                                      .Shaded_Angle = 315,
                                                                      .Shaded_Intensity = 40},
                                                          .Contour_Interval = 10,
                                                          .Filter_Low_Values = true,
                                                          .Low_Value_Cutoff = 1,
                                                          .Filter_High_Values = true,
                                                          .High_Value_Cutoff = 29,
                                                          .Opacity = 80,
                                                          .Logarithmic_Table = true});
    fill->CustomColors = {{0, 10, 255, true}, {10, 20, 65280, false}};
    doc.TextTableList.Add("Depth", "12 m");
    TZbObjectFactory::Save_Text_Table(&doc, 0, 0, 0, 20, 10,
                                      {.Plot_Border = true,
                                       .Border_Style = thin,
                                       .Plot_Title = true,
                                       .Title = "Summary",
                                       .Title_Color = 255,
                                       .Plot_Horizontal_Dividers = true,
                                       .Horizontal_Divider_Style = dashed,
                                       .Vertical_Divider_Style = thin,
                                       .Left_Justification = 1,
                                       .Left_Color = 2,
                                       .Right_Justification = 2,
                                       .Right_Color = 3});
    TMemoryStream ms;
    doc.SaveToStream(ms);
    Write("diagram/map.Vn2D", ms.ToString());

    TGPrime empty;
    TMemoryStream es;
    empty.SaveToStream(es);
    Write("diagram/empty.Vn2D", es.ToString());
}

void Datasheets()
{
    TSuperGrid sheet;
    sheet.Clear(6, 8);
    const int r = sheet.FixedRows();
    sheet.Add(2, r, 1.5, 2);
    sheet.Add(3, r, 2.25, 2);
    sheet.Add(4, r, "text, with \"quotes\"");
    sheet.Add(2, r + 1, 3);
    sheet.Add(5, r + 1, "2024-02-29");
    if (auto s = sheet.XML_Save_To_Stream(false)) Write("datasheet/written.vnDat", s->ToString());
}

void Packets()
{
    TClientDataSet ds;
    ds.FieldDefs().Add("FieldId", ftAutoInc);
    ds.FieldDefs().Add("Name", ftWideString, 20, true);
    ds.FieldDefs().Add("Small", ftSmallint);
    ds.FieldDefs().Add("Big", ftLargeint);
    ds.FieldDefs().Add("Value", ftFloat);
    ds.FieldDefs().Add("Money", ftCurrency);
    ds.FieldDefs().Add("Flag", ftBoolean);
    ds.FieldDefs().Add("When", ftDateTime);
    ds.FieldDefs().Add("Notes", ftWideMemo);
    ds.FieldDefs().Add("Data", ftBlob);
    ds.AddIndex("ByName", "Name", ixCaseInsensitive);
    ds.CreateDataSet();
    ds.AppendRecord({1, "Location", 7, 9007199254740993LL, 0.1, 12.34, true, TVariant::DateTime(45351.5), "two\nlines",
                     TVariant::Bytes(std::string("\0\x01\xff", 3))});
    ds.AppendRecord({2, "", TVariant(), TVariant(), -1e-300, TVariant(), false, TVariant(), TVariant(), TVariant()});
    ds.MergeChangeLog();
    ds.Locate("FieldId", TVariant(2));
    ds.Edit();
    ds.FieldByName("Value").SetAsFloat(2.5);
    ds.Post();
    ds.AppendRecord({3, "new", 5, 5, 5.0, 5.0, true, TVariant(), TVariant(), TVariant()});
    TMemoryStream ms;
    ds.SaveToStream(ms);
    Write("packet/changes.xml", ms.ToString());
}

void Patterns()
{
    TPatternList installed;
    installed.LoadFromFile(std::string(VN_TABLES_DIR) + "/" + Installed_Pattern_Library, false);
    TPatternList small;
    small.PadPatterns(5);
    for (int i = 1; i <= 5 && i < installed.Count(); ++i) small.CopyPatternFrom(installed, i, i);
    TMemoryStream ms;
    small.SaveToStream(ms);
    Write("pattern_library/five.vavuz", ms.ToString());
}

void Symbols()
{
    TSymbolList all;
    all.LoadFromFile(std::string(VN_TABLES_DIR) + "/vn_sym.sym");
    TSymbolList some;
    for (std::size_t i = 0; i < 24 && i < all.List().size(); ++i) some.List().push_back(all.List()[i]);
    TMemoryStream ms;
    some.SaveToStream(ms);
    Write("symbol/first24.sym", ms.ToString());
}

// Raster symbols of every depth the codec writes, RLE ones among them, and a hand-made RLE8
// stream with a move, an odd literal and an early end.
void Bitmaps()
{
    for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        TDibBitmap image(11, 6, format);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 11; ++x) image.Canvas().SetPixel(x, y, (x < 5 ? 0x0000FF : 0x00FF00) * (y & 1) + x * 9);
        const std::string name = "bmp/depth" + std::to_string(formatBpp(format));
        saveBmp(&image, Out + name + ".bmp", false, true, 3780, 3780);
        if (format == pf4bit || format == pf8bit) saveBmp(&image, Out + name + "_rle.bmp", true, false, 2835, 2835);
    }
    const std::uint8_t stream[] = {3, 4, 5, 6, 0, 3, 0x45, 0x56, 0x67, 0, 2, 0x78, 0, 2, 5, 1, 2, 0x78, 0, 0, 0, 1};
    std::string file(1078, '\0');
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, 1078 + sizeof stream);
    put(10, 1078);
    put(14, 40);
    put(18, 20);
    put(22, 3);
    file[26] = 1;
    file[28] = 8;
    put(30, 1);
    put(34, sizeof stream);
    for (int i = 0; i < 256; ++i) put(54 + 4 * i, static_cast<std::uint32_t>(i * 0x010101));
    Write("bmp/moves_rle8.bmp", file + std::string(reinterpret_cast<const char*>(stream), sizeof stream));
}

// Texts of the CSV target: an options byte and a separator byte, then the text.
void Texts()
{
    const std::string csv = "Name,X,Y\r\n\"Well, 1\",10.5,20\r\n\"say \"\"hi\"\"\",,\n\nlast";
    Write("csv/header_quoted.bin", std::string("\x03\x00", 2) + csv);
    Write("csv/plain_fixed.bin", std::string("\x60\x01", 2) + "a;b;c;d\r1;2;3;4\r;;;\r");
    Write("csv/bom_file.bin", std::string("\x87\x02", 2) + "\xEF\xBB\xBFx\ty\n1\t2\n");
    Write("ini/utf16.ini", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0v\0\r\0\n\0", 22));
    Write("ini/odd_lines.ini", "orphan=1\n[A]\nk = 1\nk=2\nplain line\n; comment\n[a]\nx=$1F\n[B]\ny=0x10\nz=\n");
}

// Legacy files of the converters that the test fixtures do not cover: page-layout headers of
// both programs, UTF-16 texts.
std::string Utf16(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

std::string Page_Layout(const std::string& identifier, int major, int minor, const std::string& body)
{
    std::string h(524, '\0');
    h[0] = static_cast<char>(identifier.size());
    h.replace(1, identifier.size(), identifier);
    h[8] = static_cast<char>(major);
    h[10] = static_cast<char>(minor);
    for (std::size_t i = 12; i < h.size(); ++i) h[i] = static_cast<char>(i & 0x7F);
    return h + body;
}

// dBase tables of every field type, one without records and one with a deleted record.
void Dbf_Tables()
{
    TDbfWriter all;
    all.AddFieldDef("NAME", 'C', 12, 0);
    all.AddFieldDef("VALUE", 'N', 10, 2);
    all.AddFieldDef("RATE", 'F', 8, 3);
    all.AddFieldDef("WHEN", 'D', 8, 0);
    all.AddFieldDef("FLAG", 'L', 1, 0);
    all.AddFieldDef("NOTE", 'M', 10, 0);
    const char* names[] = {"Well 1", "R\xC3\xADo", ""};
    for (int i = 0; i < 3; ++i) {
        all.Insert();
        all.AddValue(0, TVariant(names[i]));
        all.AddValue(1, TVariant(-12.5 * i));
        all.AddValue(2, TVariant(0.125 * i));
        all.AddValue(3, TVariant::DateTime(i == 2 ? 0.0 : Encode_Date(2024, 3, 1 + i)));
        all.AddValue(4, TVariant(i == 1));
        all.Post();
    }
    all.Save(Out + "dbf/all_types.dbf");
    std::string deleted = Read_Seed(Out + "dbf/all_types.dbf");
    deleted[static_cast<std::size_t>(all.Header.HeaderSize)] = '*';
    Write("dbf/deleted.dbf", deleted);
    TDbfWriter empty;
    empty.AddFieldDef("ID", 'N', 4, 0);
    empty.Save(Out + "dbf/empty.dbf");
}

void Shapes()
{
    TShapeDbfHeader fields;
    fields.AddFieldRecord(true, "LAYER", 'C', 80, 0);
    {
        TShapeFile points(Out + "shape/points", &fields);
        points.CreateShapeAndIndexHeader(shpPoint);
        points.WritePoint(1, 2, {"a"});
        points.WritePoint(-3.5, 1e27, {"b"});
        points.PJ_Params.clear();
        points.CloseShapeFiles();
    }
    {
        TShapeFile lines(Out + "shape/linesz", &fields);
        lines.CreateShapeAndIndexHeader(shpPolylineZ);
        lines.WritePolyZShape(13, TXYArray{{0, 0}, {1, 1}, {2, 0}}, {120, 120, 120}, 3, {"c"});
        lines.PJ_Params.clear();
        lines.CloseShapeFiles();
    }
    {
        TShapeFile polygons(Out + "shape/polygons", &fields);
        polygons.CreateShapeAndIndexHeader(shpPolygon);
        polygons.WritePolyShape(5, TXYArray{{0, 0}, {0, 1}, {1, 1}, {0, 0}}, 4, {"d"});
        polygons.PJ_Params.clear();
        polygons.CloseShapeFiles();
    }
    for (const char* name : {"points", "linesz", "polygons"})
        for (const char* ext : {".shx", ".dbf"}) std::remove((Out + "shape/" + name + ext).c_str());
}

void Legacy_Texts()
{
    Write("page_layout/vnx14.vn6", Page_Layout("VNX14", 14, 2, "TFolivanPage body"));
    Write("page_layout/vnx2004.vnx", Page_Layout("VNX2004", 12, 0, ""));
    Write("legacy_grid/utf16.grd", Utf16("1\r\n2\r\n1\r\n0\r\n5\r\n5\r\n1.5\r\nNAN\r\n<FAULTS>\r\n1\r\n2\r\n3\r\n4\r\n</FAULTS>\r\n"));
    Write("atd/utf16.atd", Utf16("<HEADER><COLUMN><TITLE>X</TITLE><TYPE>d</TYPE></COLUMN><COLUMN/></HEADER>\r\n1\t\"a\"\"b\"\r\n\r\n"));
    Write("kvcl/menu.kvcl", "MENU: GRIDMAP\nDEFINE: MAP TITLE x\nSQL: DELETE\nmore\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    Out = std::string(argv[1]) + "/";
    Fuzz_Environment();
    Register_Standard_Item_Classes();
    Grids();
    Solids();
    Diagrams();
    Datasheets();
    Packets();
    Patterns();
    Symbols();
    Bitmaps();
    Texts();
    Dbf_Tables();
    Legacy_Texts();
    Shapes();
    return 0;
}
