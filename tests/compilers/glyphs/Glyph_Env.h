#pragma once
// A glyph command run through the executor over a datasheet, or over the same rows written as
// a comma-separated file, each scene saved to its own file for the outside readers.

#include "compilers/glyphs/Glyph_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Output_Services.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

// A sheet column: its title and kind (XY coordinate, elevation-like, or plain text).
struct TGlyph_Column {
    std::string Title;
    enum { XY, Z, Text } Kind = Text;
};
using TGlyph_Rows = std::vector<std::vector<std::string>>;

class Glyph_Env : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Database();
        TOutput_Services s;
        s.Add_3D_Extras = [this](Zb3D_Object& scene, int command, TSuperGrid*, bool) {
            const std::string file = tmp.dir() + "scene" + std::to_string(command) + "_" +
                                     std::to_string(++saved) + ".Vn3D";
            EXPECT_TRUE(scene.Save_To_File(file));
            written.push_back(file);
            return true;
        };
        Swap_Executor(Glyph_Commands::Register_Commands, {}, std::move(s));
        Set_Dialog_Batch_Mode(true);
        dna->Set_Batch_Mode(true);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_2D", 0);
        Write_Opt_Int(nullptr, "GENERAL", "CREATE_3D", 0);
    }
    static void Set(const std::string& section, const std::map<std::string, std::string>& values)
    {
        for (const auto& [k, v] : values) Write_Opt_String(nullptr, section, k, v);
    }
    // The rows in sheet columns 2, 3 ...; row r of the table is sheet row FixedRows + r.
    void Fill(const std::vector<TGlyph_Column>& columns, const TGlyph_Rows& rows)
    {
        sheet = std::make_unique<TSuperGrid>();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const TGlyph_Column& k = columns[c];
            sheet->Define_Column(2 + static_cast<int>(c), k.Title, k.Kind == TGlyph_Column::XY ? ctXY
                                                                   : k.Kind == TGlyph_Column::Z ? ctZVALUE
                                                                                                : ctTEXT,
                                 k.Kind == TGlyph_Column::XY  ? Project_Out_XY_Units()
                                 : k.Kind == TGlyph_Column::Z ? Project_Out_Z_Units()
                                                              : Units_Undefined,
                                 taRightJustify);
        }
        sheet->SetRowCount(sheet->FixedRows() + static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet->Add(2 + static_cast<int>(c), sheet->FixedRows() + static_cast<int>(r), rows[r][c]);
        csv.clear();
        for (const auto& row : rows) {
            for (std::size_t c = 0; c < row.size(); ++c) csv += (c ? "," : "") + row[c];
            csv += "\n";
        }
    }
    // Runs the command over the sheet (DATA_SOURCE 0) or over the rows as a text file; the
    // scene written is the last of `written`.
    bool Run_Sheet(int command, const std::string& section)
    {
        Write_Opt_Int(nullptr, section, "DATA_SOURCE", 0);
        return Run(command, sheet.get());
    }
    bool Run_Text(int command, const std::string& section)
    {
        const std::string file = tmp.dir() + "rows" + std::to_string(command) + ".csv";
        Write_Bytes(file, csv);
        Set(section, {{"DATA_SOURCE", "1"}, {"ASCII_FILE", file}, {"ASCII_DELIMITER", "44"}});
        const bool ok = Run(command, nullptr);
        Write_Opt_Int(nullptr, section, "DATA_SOURCE", 0);
        return ok;
    }
    // The output group of a saved scene, printed.
    static std::string Group_Text(const std::string& file, const std::string& group)
    {
        pugi::xml_document doc;
        if (!doc.load_file(file.c_str())) return "(unreadable " + file + ")";
        pugi::xml_node g = doc.find_node([&](pugi::xml_node n) {
            return std::string(n.name()) == "GROUP" && group == n.attribute("Name").value();
        });
        std::ostringstream out;
        g.print(out);
        return out.str();
    }
    // The sheet and the text file give the same group; xmllint accepts the scenes. Answers the
    // sheet's scene file.
    std::string Sheet_And_Text_Agree(int command, const std::string& section, const std::string& group)
    {
        written.clear();
        EXPECT_TRUE(Run_Sheet(command, section)) << Logged();
        EXPECT_TRUE(Run_Text(command, section)) << Logged();
        if (written.size() != 2) {
            ADD_FAILURE() << "scenes written: " << written.size();
            return {};
        }
        const std::string from_sheet = Group_Text(written[0], group);
        EXPECT_FALSE(from_sheet.empty());
        EXPECT_EQ(from_sheet, Group_Text(written[1], group));
        if (Have_Outside_Tool("xmllint"))
            for (const std::string& f : written) {
                const TProgramResult r = RunProgram("xmllint", {"--noout", f});
                EXPECT_EQ(r.exitCode, 0) << f << ": " << r.err;
            }
        return written[0];
    }
    // Python with the scene's root as `root` and helpers: vertices(node) lists (x, y, z) of its
    // VERTEX_3D children, group(name) finds a GROUP by name, near(a, b) compares points,
    // color(node) reads its COLOR child as a colour number.
    void Python_Checks(const std::string& scene, const std::string& checks)
    {
        REQUIRE_PYTHON();
        const std::string program =
            "import xml.etree.ElementTree as ET\n"
            "root = ET.parse(r'''" + scene + "''').getroot()\n"
            "def vertices(n):\n"
            "    return [tuple(float(v.find(c).text) for c in 'XYZ') for v in n.findall('VERTEX_3D')]\n"
            "def group(name, under=None):\n"
            "    return [g for g in (under if under is not None else root).iter('GROUP') if g.get('Name') == name]\n"
            "def near(a, b):\n"
            "    return all(abs(x - y) < 1e-6 for x, y in zip(a, b))\n"
            "def color(n):\n"
            "    c = n.find('COLOR')\n"
            "    return int(c.get('Red')) + 256 * int(c.get('Green')) + 65536 * int(c.get('Blue'))\n" +
            checks + "\nprint('ok')\n";
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.dir() + "check.py", program, out)) << out;
    }

    std::unique_ptr<TSuperGrid> sheet;
    std::string csv;
    std::vector<std::string> written;
    int saved = 0;
};
