#pragma once
// Shared by the transform and converter tests: an outside tool run with an argument list, a
// program environment with an open project on temporary folders, and a tiny land base of one
// section that stands in for the land-base reader.

#include "coords/ConverterLandBase.h"
#include "coords/ConverterTransforms.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Standard output of a program fed with input; empty when it could not run.
inline std::string Run_Program(const QString& program, const QStringList& args, const std::string& input)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    p.write(input.data(), static_cast<qint64>(input.size()));
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? p.readAllStandardOutput().toStdString() : std::string();
}

inline bool Have_Program(const char* name) { return Have_Outside_Tool(name); }

// cs2cs over a table of points (x y per line); the results as pairs, empty when it failed.
inline std::vector<xy_type> Cs2cs(const QStringList& args, const std::vector<xy_type>& points)
{
    std::string input;
    char line[96];
    for (const xy_type& p : points) {
        std::snprintf(line, sizeof line, "%.10f %.10f\n", p.X, p.Y);
        input += line;
    }
    QStringList all{"-f", "%.9f"};
    all << args;
    const std::string out = Run_Program("cs2cs", all, input);
    std::vector<xy_type> result;
    std::size_t pos = 0;
    while (pos < out.size()) {
        const std::size_t end = out.find('\n', pos);
        const std::string l = out.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? out.size() : end + 1;
        double x = 0, y = 0;
        if (std::sscanf(l.c_str(), "%lf %lf", &x, &y) == 2)
            result.push_back({x, y});
    }
    return result.size() == points.size() ? result : std::vector<xy_type>{};
}

// One square section (meridian 6, township 1N, range 68W, section 1) between the corners
// (-105, 40) and (-104.98, 40.02). Quarter calls are not read: any location of that section
// is placed at its centre, and a point inside it is reported with the description "INSIDE".
class TTest_Land_Base : public TLand_Base {
public:
    static inline int Opened = 0;
    static inline int Alive = 0;
    static inline std::string Fail_Folder;
    TTest_Land_Base() { ++Alive; }
    ~TTest_Land_Base() override { --Alive; }

    bool Init(const std::string& Folder) override
    {
        ++Opened;
        path_ = Folder;
        return Folder != Fail_Folder;
    }
    std::string DuvaDidiPath() const override { return path_; }
    void Set_Location(const TPLSS& Location) override { location_ = Location; }
    bool PLS_To_LonLat(xy_type& LonLat) override
    {
        if (location_.Meridian != 6 || location_.Township != 1 || location_.Range != -68 || location_.Section != 1)
            return false;
        LonLat = {-104.99, 40.01};
        return true;
    }
    bool LonLat_To_PLS(const xy_type& p, TPLSS& Location) override
    {
        if (p.X < -105 || p.X > -104.98 || p.Y < 40 || p.Y > 40.02)
            return false;
        Location.Meridian = 6;
        Location.Township = 1;
        Location.Range = -68;
        Location.Section = 1;
        Location.Description = "INSIDE";
        return true;
    }

private:
    std::string path_;
    TPLSS location_;
};

// A program environment on temporary folders with the shipped tables and an open project.
class Converter_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        project_folder = tmp.dir() + "data/Wells/";
        std::filesystem::create_directories(project_folder + "System");
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        Write_Bytes(project_folder + "System/Project.ini", "[PROJECT]\n");
        proj->Open_Settings(project_folder);
        Register_Land_Base_Factory([] { return std::make_unique<TTest_Land_Base>(); });
        TTest_Land_Base::Opened = 0;
        TTest_Land_Base::Fail_Folder.clear();
    }
    void TearDown() override
    {
        Register_Land_Base_Factory(nullptr);
        Project = nullptr;
        DNA = nullptr;
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::string project_folder;
};
