#pragma once
// The environment of the data-source and output-file tests: the datasheet environment (project
// folder, settings, recording logger) and outside readers of what the code writes: Python's
// csv module for delimited text and ogrinfo / ogr2ogr for workbooks.

#include "commands/dmCommand.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

struct TTool_Result {
    int Exit_Code = -1;
    std::string Out;
    std::string Err;
};

inline TTool_Result Run_Tool(const std::string& program, const std::vector<std::string>& args)
{
    QProcess p;
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    p.start(QString::fromStdString(program), list);
    TTool_Result r;
    if (!p.waitForStarted(10000)) return r;
    p.closeWriteChannel();
    p.waitForFinished(60000);
    r.Exit_Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput().toStdString();
    r.Err = p.readAllStandardError().toStdString();
    return r;
}

inline bool Tool_Exists(const std::string& path) { return std::filesystem::exists(path); }

inline std::string Python() { return Tool_Exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

using TText_Table = std::vector<std::vector<std::string>>;

// The records of a delimited text file as Python's csv module reads them (a UTF-8 mark
// skipped); delimiter "," unless given.
inline TText_Table Python_CSV_Rows(const std::string& file, const std::string& delimiter = ",")
{
    const TTool_Result r = Run_Tool(
        Python(), {"-c",
                   "import csv, json, sys\n"
                   "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                   "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n",
                   file, delimiter});
    TText_Table rows;
    if (r.Exit_Code != 0) {
        ADD_FAILURE() << "python csv failed: " << r.Err;
        return rows;
    }
    const QJsonArray outer = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).array();
    for (const auto& record : outer) {
        std::vector<std::string> fields;
        for (const auto& f : record.toArray()) fields.push_back(f.toString().toStdString());
        rows.push_back(fields);
    }
    return rows;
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
    std::string Write_Source(const std::string& name, const std::string& bytes)
    {
        const std::string path = tmp.file(name);
        Write_Bytes(path, bytes);
        return path;
    }

private:
    bool catalogue_open_ = false;
};
