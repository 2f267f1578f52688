// The binary, DXF, shapefile and GeoTIFF writers on small grids: the 16-bit formats' edges
// (oversized grids refused, nulls written as one stated value and counted, a flat Kvtm grid),
// the DXF mesh with and without its skirt (checked by ezdxf's audit), the GeoTIFF as gdalinfo
// reads it, null nodes left out of the shapefile, and an old file kept by a failed export.

#include "gridding/Grid_Export_Writers.h"

#include "Model_Test_Support.h"
#include "tests/gridding/Grid_Export_Fixtures.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Low byte first. The casts to unsigned char matter where char is signed, since a byte of 0x80 or
// more would otherwise fill the high bits with ones; 60000 is stored as the bytes 60 EA.
std::uint16_t U16_At(const std::string& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Copies the bytes because the offset need not suit a double's alignment; the value is read in the
// machine's own byte order. The string must hold 8 bytes from the offset on.
double F64_At(const std::string& b, std::size_t at)
{
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

class Export_Writers : public ::testing::Test {
protected:
    TempFolder tmp;
    TRecording_Logger log;
    // Matches a part of a logged line, for warnings whose remaining text the tests leave open.
    bool Logged(const std::string& part) const
    {
        for (const std::string& l : log.lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Export_Writers, SixteenBitFormatsAtTheirEdges)
{
    // Oversized: refused with a warning; an old file of that name stays as it was.
    TVN_Grid wide;
    // One node more than 32767, the largest signed 16-bit number.
    wide.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 32768, 0, 1, 1);
    for (const auto& [name, write] :
         std::vector<std::pair<std::string, bool (*)(const TVN_Grid&, const std::string&)>>{
             {"Surfer 6 binary grid", Write_Surfer6_Binary_Grid}, {"Kvtm terrain model", Write_Kvtm_Grid}}) {
        SCOPED_TRACE(name);
        const std::string file = tmp.file("wide.bin");
        Write_File_Bytes(file, "old");
        log.lines.clear();
        EXPECT_FALSE(write(wide, file));
        EXPECT_TRUE(Logged("Warning: The grid of 32768 x 1 nodes is too large for the " + name + " format"));
        EXPECT_EQ(Read_File_Bytes(file), "old");
    }

    TVN_Grid g;
    Make_3x2_Grid(g);
    log.lines.clear();
    ASSERT_TRUE(Write_Kvtm_Grid(g, tmp.file("g.kvtm")));
    EXPECT_TRUE(log.Has("Warning: 1 null node was written as height 65535."));
    const std::string k = Read_File_Bytes(tmp.file("g.kvtm"));
    // A 64-byte header, then 6 heights of 2 bytes. The header holds the node counts at 40 and 42
    // and the lowest and highest value at 48 and 56, with the null left out of that range.
    ASSERT_EQ(k.size(), 64u + 6 * 2);
    EXPECT_EQ(U16_At(k, 0), 1);
    EXPECT_EQ(U16_At(k, 40), 3);
    EXPECT_EQ(U16_At(k, 42), 2);
    EXPECT_EQ(F64_At(k, 48), 1.5);
    EXPECT_EQ(F64_At(k, 56), 6.5);
    // Column by column from the south: (0,0) 1.5 (0,1) 4 (1,0) 2.25 (1,1) null (2,0) 3 (2,1) 6.5.
    const std::uint16_t heights[] = {0, 30000, 9000, 65535, 18000, 60000};
    // The range 1.5 to 6.5 is scaled onto 0 to 60000: 2.25 gives (2.25 - 1.5) / 5 * 60000 = 9000.
    // The null's 65535 lies above that range, so no real height here can equal it.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(U16_At(k, 64 + 2 * i), heights[i]) << i;

    // With equal minimum and maximum the scale would divide by zero; the heights come out as 0
    // instead.
    TVN_Grid flat;
    Fill_Grid(flat, 0, 0, 1, 1, {{5, 5}});
    ASSERT_TRUE(Write_Kvtm_Grid(flat, tmp.file("flat.kvtm")));
    const std::string f = Read_File_Bytes(tmp.file("flat.kvtm"));
    EXPECT_EQ(U16_At(f, 64), 0);
    EXPECT_EQ(U16_At(f, 66), 0);

    log.lines.clear();
    ASSERT_TRUE(Write_Vistapro_Grid(g, tmp.file("g.vp")));
    EXPECT_TRUE(log.Has("Warning: 1 null node was written as height -32768."));
    const std::string v = Read_File_Bytes(tmp.file("g.vp"));
    ASSERT_EQ(v.size(), 12u);
    // Rows from the south, ties to even: 1.5 -> 2, 2.25 -> 2, 3, 4, null, 6.5 -> 6.
    const std::int16_t vp[] = {2, 2, 3, 4, -32768, 6};
    // This format has no header, so the heights start at byte 0. The cast gives the 16 bits their
    // sign back, which turns 0x8000 into -32768.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<std::int16_t>(U16_At(v, 2 * i)), vp[i]) << i;
}

TEST_F(Export_Writers, SurferSixHeaderNamesTheLastNodes)
{
    TVN_Grid g;
    Make_3x2_Grid(g);
    ASSERT_TRUE(Write_Surfer6_Binary_Grid(g, tmp.file("s6.grd")));
    const std::string b = Read_File_Bytes(tmp.file("s6.grd"));
    // A 56-byte header and one 4-byte float for each node.
    ASSERT_EQ(b.size(), 56u + 6 * 4);
    EXPECT_EQ(b.substr(0, 4), "DSBB");
    // The maxima at 16 and 32 are the last nodes themselves, 120 and 210, not a position one
    // spacing beyond them.
    EXPECT_EQ(F64_At(b, 16), 120);
    EXPECT_EQ(F64_At(b, 32), 210);
    // The null is node (1, 1). In rows from the south, 1 * 3 + 1 = 4 floats come before it. It is
    // compared by its bits, so float rounding plays no part.
    std::uint32_t blank;
    std::memcpy(&blank, b.data() + 56 + 4 * 4, 4);
    EXPECT_EQ(blank, 0x7EFFFFEEu);
}

TEST_F(Export_Writers, DxfMeshWithAndWithoutSkirt)
{
    TVN_Grid g;
    Make_3x2_Grid(g);
    // Without the Python module the loop still checks the text and skips just the audit.
    const bool ezdxf = Have_Outside_Python({"ezdxf"}, "python3-ezdxf");
    for (bool skirt : {false, true}) {
        SCOPED_TRACE(skirt);
        TDxf_Mesh_Options o;
        o.Layer = 7;
        o.Color = 3;
        o.Skirt = skirt;
        o.Skirt_Elevation = -50;
        const std::string file = tmp.file(skirt ? "skirt.dxf" : "plain.dxf");
        ASSERT_TRUE(Write_Dxf_Mesh_Grid(g, file, o));
        const std::string text = Read_File_Bytes(file);
        std::vector<std::string> lines;
        // An EOF without CR LF would not be collected, so the check on the last line covers its
        // ending too.
        for (std::size_t s = 0, e; (e = text.find("\r\n", s)) != std::string::npos; s = e + 2)
            lines.push_back(text.substr(s, e - s));
        int vertices = 0;
        std::string m, n;
        // DXF comes in pairs of lines, a group code and its value, hence the step of two. For
        // codes 71 and 72, the mesh's M and N counts, the last value seen is kept.
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
            if (lines[i] == "0" && lines[i + 1] == "VERTEX") ++vertices;
            if (lines[i] == "71") m = lines[i + 1];
            if (lines[i] == "72") n = lines[i + 1];
        }
        // The skirt adds one vertex on each side in both directions: (2 + 2) * (3 + 2) = 20 in
        // place of 2 * 3 = 6.
        EXPECT_EQ(vertices, skirt ? 20 : 6);
        EXPECT_EQ(m, skirt ? "4" : "2");
        EXPECT_EQ(n, skirt ? "5" : "3");
        EXPECT_EQ(lines.back(), "EOF");
        if (!ezdxf) continue;
        // The audit finds nothing to fix; the mesh's vertices lie on the grid's edge coordinates.
        const TTool_Run run = Run_Tool(
            Python3(), {"-c",
                        "import sys, ezdxf\n"
                        "doc = ezdxf.readfile(sys.argv[1])\n"
                        "a = doc.audit()\n"
                        "print('errors', len(a.errors), 'fixes', len(a.fixes))\n"
                        "mesh = [e for e in doc.modelspace() if e.dxftype() == 'POLYLINE'][0]\n"
                        "print('mesh', mesh.is_polygon_mesh, mesh.dxf.m_count, mesh.dxf.n_count)\n"
                        "print('layer', mesh.dxf.layer)\n"
                        "print(sorted(set((v.dxf.location.x, v.dxf.location.y) for v in mesh.vertices)))\n"
                        "print(sorted(v.dxf.location.z for v in mesh.vertices))\n",
                        file});
        ASSERT_EQ(run.Exit, 0) << run.Output;
        EXPECT_NE(run.Output.find("errors 0 fixes 0"), std::string::npos) << run.Output;
        EXPECT_NE(run.Output.find(skirt ? "mesh True 4 5" : "mesh True 2 3"), std::string::npos) << run.Output;
        EXPECT_NE(run.Output.find("layer 7"), std::string::npos) << run.Output;
        // The same six positions with and without the skirt, which hangs straight down from the
        // edge nodes.
        EXPECT_NE(run.Output.find("[(100.0, 200.0), (100.0, 210.0), (110.0, 200.0), (110.0, 210.0), (120.0, 200.0), "
                                  "(120.0, 210.0)]"),
                  std::string::npos)
            << run.Output;
        // The null node stays in the mesh at -1e27 and so sorts below the 20 - 6 = 14 skirt
        // vertices at -50.
        if (skirt) EXPECT_NE(run.Output.find("[-1e+27, -50.0, -50.0"), std::string::npos) << run.Output;
    }
}

TEST_F(Export_Writers, GeoTiffAsGdalReadsIt)
{
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    TVN_Grid g;
    Make_3x2_Grid(g);
    // These two settings give the file its coordinate system; the plain grid further down lacks
    // them.
    g.Unitz.XY_Units = XY_UTM_Meters;
    g.Unitz.UTM_Zone = 13;
    log.lines.clear();
    ASSERT_TRUE(Write_GeoTiff_Grid(g, tmp.file("crs.tif"))) << log.Joined();
    const std::string info = Gdal_Info(tmp.file("crs.tif"));
    EXPECT_NE(info.find("Type=Float64"), std::string::npos) << info;
    EXPECT_NE(info.find("NoData Value=-1e+27"), std::string::npos) << info;
    // GDAL's origin is the outer corner of the north-west pixel, half a spacing from its node: 100
    // - 5 = 95 and 210 + 5 = 215. The negative pixel height means that rows run south.
    EXPECT_NE(info.find("Origin = (95.000000000000000,215.000000000000000)"), std::string::npos) << info;
    EXPECT_NE(info.find("Pixel Size = (10.000000000000000,-10.000000000000000)"), std::string::npos) << info;
    EXPECT_NE(info.find("UTM zone 13N"), std::string::npos) << info;
    // The north row first.
    EXPECT_EQ(Gdal_Pixel(tmp.file("crs.tif"), 0, 0), "4");
    EXPECT_EQ(Gdal_Pixel(tmp.file("crs.tif"), 1, 0), "-1e+27");
    // Pixel row 1 is the south row, so this is node (1, 0).
    EXPECT_EQ(Gdal_Pixel(tmp.file("crs.tif"), 1, 1), "2.25");

    TVN_Grid plain;
    Make_3x2_Grid(plain);
    log.lines.clear();
    ASSERT_TRUE(Write_GeoTiff_Grid(plain, tmp.file("plain.tif")));
    EXPECT_TRUE(Logged("the GeoTIFF will contain coordinates but no CRS."));
    // gdalinfo prints this heading when a file has a coordinate system, so its absence shows that
    // none was written.
    EXPECT_EQ(Gdal_Info(tmp.file("plain.tif")).find("Coordinate System is:\n"), std::string::npos);

    // A UTF-8 name reaches the file system as it is.
    const std::string utf8 = tmp.file("gr\xC3\xBC\xC3\x9F""e.tif");
    ASSERT_TRUE(Write_GeoTiff_Grid(plain, utf8));
    EXPECT_NE(Gdal_Info(utf8).find("Size is 3, 2"), std::string::npos);

    log.lines.clear();
    EXPECT_FALSE(Write_GeoTiff_Grid(plain, "  "));
    EXPECT_TRUE(log.Has("Warning: GeoTIFF output file name is blank (GRID_2_GEOTIFF/OUTPUT_FILE)."));
    Write_File_Bytes(tmp.file("old.tif"), "old");
    TVN_Grid empty;
    EXPECT_FALSE(Write_GeoTiff_Grid(empty, tmp.file("old.tif")));
    EXPECT_TRUE(log.Has("Warning: GeoTIFF export requires a non-empty input grid."));
    EXPECT_FALSE(Write_GeoTiff_Grid(plain, tmp.file("no-folder/x.tif")));
    EXPECT_TRUE(Logged("Warning: GeoTIFF export failed: "));
    // The export of the empty grid named this file and must not have emptied or replaced it.
    EXPECT_EQ(Read_File_Bytes(tmp.file("old.tif")), "old");
}

TEST_F(Export_Writers, ShapefileLeavesNullsOut)
{
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    TVN_Grid g;
    Make_3x2_Grid(g);
    for (bool z : {false, true}) {
        SCOPED_TRACE(z);
        const std::string file = tmp.file(z ? "pz.shp" : "p.shp");
        ASSERT_TRUE(Write_Shape_Grid(g, file, z));
        const std::string info = Run_Tool("ogrinfo", {"-al", "-so", file}).Output;
        // Six nodes less the one null.
        EXPECT_NE(info.find("Feature Count: 5"), std::string::npos) << info;
        // With z set the points are 3D and the value field is called Elevation; otherwise they are
        // flat and it is called Value.
        EXPECT_NE(info.find(z ? "Geometry: 3D Measured Point" : "Geometry: Point"), std::string::npos) << info;
        EXPECT_NE(info.find(z ? "Elevation: Real (20.9)" : "Value: Real (20.9)"), std::string::npos) << info;
    }
}

// The real text has a blank or a minus in front, 15 significant digits and a four-digit exponent.
// The Proj text gets a plus before a parameter that lacks one, loses its outer blanks and keeps
// its letter case.
TEST(Export_Texts, DefaultRealAndProjTexts)
{
    EXPECT_EQ(Default_Real_Text(125), " 1.25000000000000E+0002");
    EXPECT_EQ(Default_Real_Text(-0.5), "-5.00000000000000E-0001");
    EXPECT_EQ(Default_Real_Text(-1e27), "-1.00000000000000E+0027");
    EXPECT_EQ(Proj_Params_To_Proj4(" proj=utm zone=13 "), "+proj=utm +zone=13");
    EXPECT_EQ(Proj_Params_To_Proj4("PROJ=longlat"), "+PROJ=longlat");
    EXPECT_EQ(Proj_Params_To_Proj4("+proj=utm +zone=13"), "+proj=utm +zone=13");
}

}  // namespace
