#pragma once
// The executor's environment of the well-path commands on a project database: the borehole
// "S1" (collar 1000, 2000, 500; 100 deep; stations at 12, 50 and 100 turning east and south-east),
// the family's rows alone in the registry, no-op embellishments, batch mode, listings to one CSV
// file, nothing displayed.

#include "compilers/wellpath/Well_Path_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string Read_Text_File(const std::string& File)
{
    std::ifstream in(File);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class Well_Path_Env : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        well = AddBorehole("S1", 1000, 2000, 500, 100);
        AddSurvey(well, 12, 90, -80);
        AddSurvey(well, 50, 120, -60);
        AddSurvey(well, 100, 135, -45);
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        outputs.Embellish_Border_Only = [](Zb2D_Object&, int) { return true; };
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Well_Path_Commands::Register_Commands, std::move(outputs));
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "S1");
        Set("INCREMENT", "5");
        Set("DECIMALS", "6");
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        for (const char* s : {"BMBORESURV", "BORESURV", "BMBORESURV_SURVEY", "BMBORESURV_PROFILE", "BORESURV_SURVEY",
                              "BORESURV_PROFILE", "BORESURV_XYZ"}) {
            Write_Opt_Bool(nullptr, s, "OUTPUT_2D_DISPLAY", false);
            Write_Opt_Bool(nullptr, s, "OUTPUT_3D_DISPLAY", false);
        }
        Write_Opt_String(nullptr, "BMBORESURV", "OUTPUT_CSV_FILE", csv());
        Write_Opt_String(nullptr, "BORESURV_XYZ", "OUTPUT_CSV_FILE", csv());
    }
    static void Set(const char* key, const std::string& value) { Write_Opt_String(nullptr, "BOREHOLE_SURVEY", key, value); }
    std::string csv() const { return folder + "survey.csv"; }
    // The ledger as Python's csv module reads it.
    QJsonArray Ledger_Rows()
    {
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.file("read_ledger.py"),
                               "import csv, json\nwith open('" + csv() +
                                   "', newline='', encoding='utf-8-sig') as f:\n    print(json.dumps(list(csv.reader(f))))\n",
                               out))
            << out;
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).array();
    }

    int well = 0;
};
