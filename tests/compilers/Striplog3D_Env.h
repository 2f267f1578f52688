#pragma once
// The fixture of the 3D strip-log tests: a project with a 3D size of 100 (one percent is one
// unit), a vertical borehole "V" (collar 1000, 2000, 500; 100 deep) and a deviated one "D"
// (1500, 2000, 480; straight down, then turning east to 45 degrees below 40 m), both logged
// sand 0-30 and half-width clay 30-70; no track limits installed; scene readers.

#include "compilers/striplog3d/Striplog3DCompiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/common/Scene_Legends.h"
#include "compilers/striplog3d/Track_Limits.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct TPoint {
    double x, y, z;
};

inline TPoint Vertex(pugi::xml_node v)
{
    return {std::stod(v.child_value("X")), std::stod(v.child_value("Y")), std::stod(v.child_value("Z"))};
}

inline std::vector<TPoint> Vertices(pugi::xml_node n)
{
    std::vector<TPoint> out;
    for (pugi::xml_node v : n.children("VERTEX_3D")) out.push_back(Vertex(v));
    return out;
}

inline pugi::xml_node Group(pugi::xml_node parent, const std::string& name)
{
    for (pugi::xml_node g : parent.children("GROUP"))
        if (name == g.attribute("Name").value()) return g;
    return {};
}

class Striplog_3D_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        dmf = dm.get();
        // Percent sizes are of a 3D size of 100: one percent is one unit.
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
        vertical = AddBorehole("V", 1000, 2000, 500, 100);
        deviated = AddBorehole("D", 1500, 2000, 480, 100);
        AddSurvey(deviated, 0, 90, -90);
        AddSurvey(deviated, 40, 90, -45);
        AddSurvey(deviated, 100, 90, -45);
        Sql("DELETE FROM LithType; INSERT INTO LithType (LithTypeId, Name, Background, FillPercent, GValue) VALUES "
            "(1, 'Sand', 65535, 100, 1), (2, 'Clay', 8421504, 50, 2)");
        for (int id : {vertical, deviated})
            Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId, Comment) VALUES (" + std::to_string(id) +
                ", 0, 30, 1, 'loose'), (" + std::to_string(id) + ", 30, 70, 2, NULL)");
        saved_reader = Set_Track_Limits_Reader({});
    }
    void TearDown() override
    {
        Set_Track_Limits_Reader(std::move(saved_reader));
        Striplog_Color_Legends().clear();
        scene.reset();
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    static void Set(const char* section, const char* key, const std::string& value)
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    // Every enabled borehole's strip log in a new scene; the answer of the compiler.
    bool Plot()
    {
        scene = std::make_unique<Zb3D_Object>("", true, 469);
        TStriplog_3D_Compiler c;
        c.Zb3D = scene.get();
        return c.Plot_All_Logs(false);
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    // A borehole's group: under the command's own group for all logs, under the data group for one.
    pugi::xml_node Borehole(const std::string& name) const
    {
        if (scene->ApexNode)
            if (pugi::xml_node g = Group(scene->ApexNode->Node, name)) return g;
        return Group(scene->DataNode->Node, name);
    }
    std::unique_ptr<TWorm> Path(int id)
    {
        double f = 1;
        return dm->GetAnOutputWorm(f, id, -1);
    }

    int vertical = 0, deviated = 0;
    std::unique_ptr<Zb3D_Object> scene;
    TTrack_Limits_Reader saved_reader;
};
