#pragma once
// The environment of the solid build tests: a project on temporary folders whose settings the
// test writes, the shared control points and option records reset, no faults, a fixed clock,
// the built estimators registered, and /usr/bin/python3 (which has numpy) for outside checks.

#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Solid_Estimators.h"
#include "core/Private_Temp_Folder.h"
#include "core/VN_MultiThread.h"
#include "gridding/Faults.h"
#include "settings/Clock.h"
#include "tests/common/Python_Check.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class Solid_Build_Env : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        ModOps = TModOps{};
        SmoothOps = TSmoothOps{};
        Control_Points.Initialize();
        saved_faults = Faults;
        Faults = nullptr;
        Clear_Solid_Estimators();
        Register_Solid_Estimators();
        Register_Lithology_Estimators();
        saved_clock = Set_Clock([] { return Encode_Date(2026, 12, 19) + Encode_Time(15, 30, 0, 0); });
    }
    void TearDown() override
    {
        Set_Clock(saved_clock);
        Clear_Solid_Estimators();
        Faults = saved_faults;
        ModOps = TModOps{};
        SmoothOps = TSmoothOps{};
        Control_Points.Initialize();
        Configure_Thread_Pool(0);
        Settings_Env::TearDown();
    }

    // Runs the program with /usr/bin/python3; its output in `out`, true on exit 0.
    bool Python(const std::string& program, std::string& out) { return Run_Python(tmp.file("check.py"), program, out); }

    // The project settings file as it stands on disk.
    std::string Project_Ini()
    {
        proj->UpdateProjectIniFile();
        return Read_Bytes(project_folder + "System/Project.ini");
    }

    TRecording_Logger log;
    TFaults* saved_faults = nullptr;
    std::function<TDateTime()> saved_clock;
};
