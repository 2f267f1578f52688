#pragma once
// The viewer tests' program environment: the settings tests' temporary folders with the shipped
// tables and an open project "Wells" whose settings file starts with the fixture's text.

#include "tests/settings/Settings_Env.h"

#include <string>
#include <utility>

class Viewer_Env : public Settings_Env {
protected:
    explicit Viewer_Env(std::string Ini_Text) : ini_(std::move(Ini_Text)) {}
    void SetUp() override
    {
        Settings_Env::SetUp();
        dna->Set_Tables_Folder(Shipped_Tables());
        Open_Project(ini_);
        folder = project_folder;
    }

    std::string folder;

private:
    std::string ini_;
};
