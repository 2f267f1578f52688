#pragma once
// The Google Earth commands run through the executor on datasheets in UTM zone 13, with three
// raster symbols; the written archive is checked by outside readers (unzip, xmllint, ogrinfo).
// Tubes are read back from the KML: each tube is an unnamed folder of facets and two caps.

#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/KML_Writers.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/VNSurface.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QImage>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

inline const char* Tube_Start = "<Folder>\r\n<name></name>\r\n";

// The distinct points of the two caps (bottom, top) of every tube in document order; a cone's
// tip cap has one.
inline std::vector<std::pair<std::size_t, std::size_t>> Tube_Caps(const std::string& kml)
{
    std::vector<std::pair<std::size_t, std::size_t>> caps;
    auto points = [](const std::string& block) {
        std::set<std::string> p;
        std::istringstream in(block);
        for (std::string line; std::getline(in, line);) p.insert(line);
        return p.size();
    };
    std::size_t at = kml.find(Tube_Start);
    while (at != std::string::npos) {
        const std::size_t next = kml.find(Tube_Start, at + 1);
        const std::string tube = kml.substr(at, next == std::string::npos ? std::string::npos : next - at);
        std::vector<std::string> blocks;
        for (std::size_t b = tube.find("<coordinates>\r\n"); b != std::string::npos;
             b = tube.find("<coordinates>\r\n", b + 1))
            blocks.push_back(tube.substr(b + 15, tube.find("</coordinates>", b) - b - 15));
        if (blocks.size() >= 2) caps.emplace_back(points(blocks[blocks.size() - 2]), points(blocks.back()));
        at = next;
    }
    return caps;
}

// One letter per tube in document order: 'C' when its far cap is a single point, else 'T'.
inline std::string Tube_Kinds(const std::string& kml)
{
    std::string kinds;
    for (const auto& c : Tube_Caps(kml)) kinds += c.second == 1 ? 'C' : 'T';
    return kinds;
}

class Kml_Command_Env : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Clear_KML_Writers();
        std::filesystem::create_directories(tmp.file("symbols"));
        QImage icon(4, 4, QImage::Format_RGB888);
        icon.fill(Qt::red);
        for (const char* name : {"0001", "0002", "0003"})
            icon.save(QString::fromStdString(tmp.file(std::string("symbols/") + name + ".bmp")), "BMP");
        Set_Raster_Symbols_Folder(tmp.file("symbols/"));
    }
    void TearDown() override
    {
        Set_Raster_Symbols_Folder("");
        Clear_KML_Writers();
        Compiler_Test_Env::TearDown();
    }
    void Open(int command, const std::string& ini)
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {}, ini);
        const std::string root = Command_Name_Of(command, true);
        Write_Opt_String(nullptr, root, "OUTPUT_KMZ_AUTOMATIC", "0");
        Write_Opt_String(nullptr, root, "OUTPUT_KMZ_DISPLAY", "0");
        Write_Opt_String(nullptr, root, "OUTPUT_KMZ_FILE", "out.kmz");
        TProjectUnitFields u = Project->Unit_Fields();
        u.XYUnits = u.OutXYUnits = XY_UTM_Meters;
        u.ZUnits = Linear_Meters;
        Project->Set_Unit_Fields(u);
    }
    static void Utm_Sheet(TSuperGrid& s)
    {
        s.Unitz.XY_Units = XY_UTM_Meters;
        s.Unitz.UTM_Zone = 13;
        s.Unitz.DatumIdx = 22;
        for (int c : {2, 3, 4, 5}) s.Define_Column(c, "C", ctXY, XY_UTM_Meters, taRightJustify);
    }
    static void Fill(TSuperGrid& s, const std::vector<std::vector<std::string>>& rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                s.Add(2 + static_cast<int>(c), s.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // The archive's KML after unzip -t and xmllint accept them; ogrinfo lists the features when
    // there are some.
    std::string Checked_Kml(const std::string& geometry)
    {
        const std::string kmz = project_folder + "out.kmz";
        EXPECT_EQ(RunProgram("unzip", {"-t", kmz}).exitCode, 0);
        const std::string kml = RunProgram("unzip", {"-p", kmz, "out.kml"}).out;
        Write_Bytes(tmp.file("out.kml"), kml);
        const TProgramResult lint = RunProgram("xmllint", {"--noout", tmp.file("out.kml")});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
        const TProgramResult ogr = RunProgram("ogrinfo", {"-ro", "-al", kmz});
        EXPECT_EQ(ogr.exitCode, 0) << ogr.err;
        if (!geometry.empty()) {
            EXPECT_NE(ogr.out.find(geometry), std::string::npos) << ogr.out;
        }
        return kml;
    }
    TSuperGrid sheet{Generic_Personality};
};

