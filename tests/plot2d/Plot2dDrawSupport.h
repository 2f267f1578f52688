#pragma once
// Helpers of the drawing tests: the fixed test font loaded by file, a temporary folder, the
// program's tables, and running an outside program.

#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"

#include <QDir>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Text measures depend on the font; the tests use DejaVu Sans from its file.
inline const std::string& Test_Font()
{
    static const std::string name = [] {
        const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? std::string("DejaVu Sans") : families.front().toStdString();
    }();
    return name;
}

// The program's tables (symbols, patterns) with a configuration of its own, for one test.
struct TTables_Env {
    TTables_Env()
    {
        dna.Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna.Set_Config_Folder(tmp.dir() + "config");
        dna.Set_User_Root_Folder(tmp.dir() + "data");
        DNA = &dna;
        dna.Set_Global_INI();
    }
    ~TTables_Env() { DNA = nullptr; }
    TempFolder tmp;
    TDNA dna;
};

struct Program_Result {
    int exitCode = -1;
    std::string out;
};

inline Program_Result Run_Program(const std::string& program, const std::vector<std::string>& args)
{
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    QProcess p;
    p.start(QString::fromStdString(program), list);
    Program_Result r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitCode();
    r.out = (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
    return r;
}
