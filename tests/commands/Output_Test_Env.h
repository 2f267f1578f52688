#pragma once
// The environment of the output-step tests: the data-source environment with the catalogue
// open (for the commands' root names), the output services empty as in a program whose later
// units are not built, files opened recorded instead of shown, and stub viewers that record
// what they receive and keep what they are handed.

#include "commands/Master_Outputs.h"
#include "commands/Output_Services.h"
#include "plot2d/Diagram.h"
#include "tests/commands/Source_Test_Env.h"
#include "Zembra3D/Zb3D_Object.h"

#include <memory>
#include <string>
#include <vector>

struct TStub_2D_Viewer {
    struct TShown {
        std::string File_Name, Title;
        bool Floating = false;
        int Items = -1;  // of a diagram handed over
    };
    std::vector<TShown> Shown;
    std::vector<std::unique_ptr<Zb2D_Object>> Held;
    bool Opens = true;

    bool Show(T2D_View_Request& q)
    {
        TShown s{q.File_Name, q.Title, q.Dock_Site == nullptr, -1};
        if (q.Diagram) {
            s.Items = q.Diagram->Count();
            Held.push_back(std::move(q.Diagram));
        }
        Shown.push_back(s);
        return Opens;
    }
};

struct TStub_3D_Viewer : IZb3D_Viewer {
    std::vector<std::string> Calls;
    std::unique_ptr<Zb3D_Object> Held;
    void Dock(TOutput_Page_Control* Site) override { Calls.push_back(Site ? "Dock" : "Float"); }
    void Display_File(const std::string& File_Name) override { Calls.push_back("File " + File_Name); }
    void Display_Document(std::unique_ptr<Zb3D_Object> Scene) override
    {
        Calls.push_back(Scene ? "Document" : "No document");
        Held = std::move(Scene);
    }
    void UnLock() override { Calls.push_back("UnLock"); }
    void Begin_Generating(bool) override { Calls.push_back("Begin"); }
    void Final_Render() override { Calls.push_back("Render"); }
    void End_Generating(bool Cancelled) override { Calls.push_back(Cancelled ? "Cancelled" : "End"); }
};

class Output_Env : public Source_Env {
protected:
    void SetUp() override
    {
        Source_Env::SetUp();
        Open_Catalogue();
        TOutput_Services s;
        s.Open_Document = [this](const std::string& f) { opened.push_back(f); };
        saved_services = Register_Output_Services(std::move(s));
    }
    void TearDown() override
    {
        Register_Output_Services(std::move(saved_services));
        Run_Animation_Compiler = false;
        Source_Env::TearDown();
    }
    // Installs the stub 2D viewer.
    void Install_2D_Viewer()
    {
        Output_Services().Show_2D_Viewer = [this](T2D_View_Request& q) { return viewer2d.Show(q); };
        Output_Services().Last_2D_Viewer_Failure = [] { return std::string("no window"); };
    }
    bool Logged(const std::string& part) const { return log.Has_Line_Containing(part); }
    int Count_Lines(const std::string& part) const
    {
        int n = 0;
        for (const std::string& l : log.Lines) n += l.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> opened;
    TStub_2D_Viewer viewer2d;
    TOutput_Services saved_services;
};
