#pragma once
// The environment of the data-source and output-file tests: the datasheet environment (project
// folder, settings, recording logger) and outside readers of what the code writes: Python's
// csv module for delimited text and ogrinfo / ogr2ogr for workbooks, run with RunProgram.

#include "commands/dmCommand.h"
#include "tests/datasheet/Datasheet_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>
#include <map>
#include <utility>
#include <string>
#include <vector>

inline bool Tool_Exists(const std::string& path) { return std::filesystem::exists(path); }

inline std::string Python() { return VN_PYTHON3; }

using TText_Table = std::vector<std::vector<std::string>>;

// The records of a delimited text file as Python's csv module reads them (a UTF-8 mark
// skipped); delimiter "," unless given.
inline TText_Table Python_CSV_Rows(const std::string& file, const std::string& delimiter = ",")
{
    const TProgramResult r = RunProgram(
        Python(), {"-c",
                   "import csv, json, sys\n"
                   "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                   "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n",
                   file, delimiter});
    TText_Table rows;
    if (r.exitCode != 0) {
        ADD_FAILURE() << "python csv failed: " << r.err;
        return rows;
    }
    const QJsonArray outer = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array();
    for (const auto& record : outer) {
        std::vector<std::string> fields;
        for (const auto& f : record.toArray()) fields.push_back(f.toString().toStdString());
        rows.push_back(fields);
    }
    return rows;
}

inline std::string Ogr_Tool(const std::string& name) { return "/usr/bin/" + name; }
inline bool Have_Ogr_Tools() { return Tool_Exists(Ogr_Tool("ogr2ogr")) && Tool_Exists(Ogr_Tool("ogrinfo")); }

// The cells of one worksheet as ogrinfo reads them with headers off and every field as text:
// row (from 1) -> column (from 1) -> text; empty cells are absent.
using TSheet_Dump = std::map<int, std::map<int, std::string>>;

inline TSheet_Dump Ogrinfo_Sheet(const std::string& workbook, const std::string& sheet)
{
    const TProgramResult r = RunProgram(Ogr_Tool("ogrinfo"), {"-ro", "-al", "--config", "OGR_XLSX_HEADERS", "DISABLE",
                                                          "--config", "OGR_XLSX_FIELD_TYPES", "STRING", workbook, sheet});
    TSheet_Dump dump;
    if (r.exitCode != 0) {
        ADD_FAILURE() << "ogrinfo failed: " << r.err;
        return dump;
    }
    int row = 0;
    const std::string feature = "OGRFeature(" + sheet + "):";
    for (const std::string& line : Lines(r.out)) {
        if (line.rfind(feature, 0) == 0) {
            row = std::stoi(line.substr(feature.size()));
            continue;
        }
        const std::size_t eq = line.find(" (String) = ");
        if (row > 0 && line.rfind("  Field", 0) == 0 && eq != std::string::npos)
            dump[row][std::stoi(line.substr(7, eq - 7))] = line.substr(eq + 12);
    }
    return dump;
}

class Source_Env : public Datasheet_Env {
protected:
    void TearDown() override
    {
        if (catalogue_open_) {
            Close_Command_Catalogue();
            Set_Command_Script_Program_Folder(std::string());
        }
        if (DNA) DNA->Set_Batch_Mode(false);
        Datasheet_Env::TearDown();
    }
    // The catalogue built from the shipped script, for the commands' names.
    void Open_Catalogue()
    {
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        const std::string folder = tmp.file("catalogue");
        std::filesystem::create_directories(folder);
        Open_Command_Catalogue(nullptr, folder);
        catalogue_open_ = true;
    }
    // A workbook written by ogr2ogr, one sheet per (name, CSV text); the CSV's first line gives
    // the first row and the types of the cells are detected (numbers become number cells).
    std::string Make_Workbook(const std::string& name, const std::vector<std::pair<std::string, std::string>>& sheets)
    {
        const std::string path = tmp.file(name);
        bool first = true;
        for (const auto& [sheet, csv] : sheets) {
            const std::string source = Write_Source(sheet + ".csv", csv);
            std::vector<std::string> args{"-f", "XLSX"};
            if (!first) args = {"-update"};
            args.insert(args.end(), {path, source, "-nln", sheet, "-oo", "AUTODETECT_TYPE=YES"});
            const TProgramResult r = RunProgram(Ogr_Tool("ogr2ogr"), args);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            first = false;
        }
        return path;
    }
    // A one-sheet workbook with inline text cells and number cells at the given references,
    // for used ranges that ogr2ogr cannot make (it always starts at A1).
    std::string Make_Sparse_Workbook(const std::string& name, const std::vector<std::pair<std::string, std::string>>& cells)
    {
        const std::string path = tmp.file(name);
        std::string list;
        for (const auto& [ref, value] : cells) list += ref + "\t" + value + "\n";
        const TProgramResult r = RunProgram(Python(), {"-c", R"PY(
import re, sys, zipfile
cells = [line.split('\t', 1) for line in sys.argv[2].splitlines() if line]
rows = {}
for ref, value in cells:
    rows.setdefault(int(re.match(r'[A-Z]+(\d+)', ref).group(1)), []).append((ref, value))
def cell(ref, value):
    try:
        float(value)
        return '<c r="%s"><v>%s</v></c>' % (ref, value)
    except ValueError:
        return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, value)
sheet = ''.join('<row r="%d">%s</row>' % (r, ''.join(cell(*c) for c in rows[r])) for r in sorted(rows))
ns = 'http://schemas.openxmlformats.org/'
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="' + ns + 'package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>')
    z.writestr('_rels/.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="' + ns + 'package/2006/relationships"><Relationship Id="rId1" Type="' + ns + 'officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr('xl/workbook.xml', '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="' + ns + 'spreadsheetml/2006/main" xmlns:r="' + ns + 'officeDocument/2006/relationships"><sheets><sheet name="Sparse" sheetId="1" r:id="rId1"/></sheets></workbook>')
    z.writestr('xl/_rels/workbook.xml.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="' + ns + 'package/2006/relationships"><Relationship Id="rId1" Type="' + ns + 'officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
    z.writestr('xl/worksheets/sheet1.xml', '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="' + ns + 'spreadsheetml/2006/main"><sheetData>' + sheet + '</sheetData></worksheet>')
)PY", path, list});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return path;
    }
    std::string Write_Source(const std::string& name, const std::string& bytes)
    {
        const std::string path = tmp.file(name);
        Write_Bytes(path, bytes);
        return path;
    }

private:
    bool catalogue_open_ = false;
};
