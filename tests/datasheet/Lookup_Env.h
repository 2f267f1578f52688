#pragma once
// Lookup tables on a fixture project: the borehole module on a project database made from the
// master dictionary in a temporary folder, the scripted dialogs, and helpers that read the
// database with the sqlite3 program and check text files with Python's csv module.

#include "datasheet/MiscTableLoaders.h"
#include "datasheet/MiscTableMaker.h"
#include "tests/database/DmfTestEnv.h"

#include <QProcess>
#include <QStringList>

class Lookup_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        conn = &dm->dmConnection;
    }
    std::string Rows(const std::string& sql) { return Sqlite3(db, sql).out; }
    // A table of the project database, its definition loaded and open.
    template <class T>
    std::unique_ptr<T> Db_Table(const std::string& name)
    {
        auto t = std::make_unique<T>();
        t->LoadTableDefinition(name, conn);
        t->Open();
        return t;
    }
    // Appends a row with the named values and posts it.
    static void Add(TCustomMiscTable& t, const std::vector<std::pair<std::string, TVariant>>& values)
    {
        t.DataSet->Append();
        for (const auto& [name, value] : values) t.DataSet->FieldByName(name).SetValue(value);
        t.DataSet->Post();
    }
    // The values of a column in row order, joined by blanks.
    static std::string Column(TCustomMiscTable& t, const std::string& name)
    {
        std::string out;
        TDataSet& d = *t.DataSet;
        for (d.First(); !d.Eof(); d.Next()) out += (out.empty() ? "" : " ") + d.FieldByName(name).AsString();
        return out;
    }
    // Python's csv module reading a tab-delimited file: one line per row, fields joined by "|".
    static std::string Python_Csv(const std::string& file)
    {
        QProcess p;
        p.start(VN_PYTHON3, QStringList{"-c",
                                       "import csv,sys\n"
                                       "with open(sys.argv[1], newline='') as f:\n"
                                       "    for row in csv.reader(f, delimiter='\\t'):\n"
                                       "        print('|'.join(row))\n",
                                       QString::fromStdString(file)});
        if (!p.waitForFinished(30000)) return "python3 did not run";
        return p.readAllStandardOutput().toStdString() + p.readAllStandardError().toStdString();
    }

    TFDConnection* conn = nullptr;
};
