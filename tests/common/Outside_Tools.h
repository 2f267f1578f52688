#pragma once
// The outside checkers that scripts/install-deps.sh installs belong to the test environment.
// REQUIRE_TOOL and REQUIRE_PYTHON_MODULES stop the test when one is missing: under CI (CI=true)
// as a failure naming the Debian package, elsewhere as a skip naming it. Use them in a test's
// body or a fixture's SetUp, right before the outside check. Have_Outside_Tool and
// Have_Outside_Python answer instead (for helpers and for checks amid others): a missing one
// fails the test under CI, elsewhere marks it skipped while its other checks go on.
//
// Python checks run VN_PYTHON3, the interpreter found when the build was configured (Debian's
// /usr/bin/python3 unless Python3_EXECUTABLE was given), never a python3 from PATH.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>

#ifndef VN_PYTHON3
#define VN_PYTHON3 "/usr/bin/python3"
#endif

namespace Vn_Outside {

inline bool Under_CI()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// True when the program (a name looked up on PATH, or a path) can be run.
inline bool Have_Tool(const std::string& name)
{
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (dir.empty()) dir = ".";
        if (::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// True when VN_PYTHON3 imports every module.
inline bool Have_Python_Modules(std::initializer_list<const char*> modules)
{
    std::string imports;
    for (const char* m : modules) imports += std::string(imports.empty() ? "" : ", ") + m;
    const std::string command = std::string("'") + VN_PYTHON3 + "' -c 'import " + imports + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// What a test needs from outside: whether it is there, what it is, the Debian package holding it.
struct TNeed {
    bool Present;
    std::string What;
    std::string Package;
};

// The Debian package that scripts/install-deps.sh installs for a program the tests run.
inline std::string Debian_Package(const std::string& tool)
{
    static const struct {
        const char* tool;
        const char* package;
    } table[] = {
        {"ogrinfo", "gdal-bin"},      {"ogr2ogr", "gdal-bin"},       {"gdalinfo", "gdal-bin"},
        {"gdallocationinfo", "gdal-bin"}, {"gdal_translate", "gdal-bin"}, {"gdalsrsinfo", "gdal-bin"},
        {"gdal_grid", "gdal-bin"},    {"cs2cs", "proj-bin"},         {"xmllint", "libxml2-utils"},
        {"sqlite3", "sqlite3"},       {"qpdf", "qpdf"},              {"pdftotext", "poppler-utils"},
        {"tiffinfo", "libtiff-tools"}, {"unzip", "unzip"},           {"zipinfo", "unzip"},
        {"soffice", "libreoffice-writer-nogui"}, {"ffmpeg", "ffmpeg"}, {"ffprobe", "ffmpeg"},
        {"xvfb-run", "xvfb"},         {"assimp", "assimp-utils"},   {"gdaltransform", "gdal-bin"}, {"tidy", "tidy"},
    };
    for (const auto& t : table)
        if (tool == t.tool) return t.package;
    // Debian names an interpreter's package after its file.
    if (tool == VN_PYTHON3) return tool.substr(tool.rfind('/') + 1);
    return "of " + tool;
}

inline TNeed Tool_Need(const std::string& tool, const std::string& package = {})
{
    if (package.empty()) return {Have_Tool(tool), tool, Debian_Package(tool)};
    return {Have_Tool(tool), tool, package};
}

inline TNeed Python_Need(std::initializer_list<const char*> modules, const std::string& package)
{
    std::string list;
    for (const char* m : modules) list += std::string(list.empty() ? "" : ", ") + m;
    return {Have_Python_Modules(modules), std::string(VN_PYTHON3) + " with " + list, package};
}

inline std::string Missing_Under_CI(const TNeed& need)
{
    return need.What + " is missing under CI: install the Debian package " + need.Package +
           " (scripts/install-deps.sh installs it)";
}

inline std::string Not_Installed(const TNeed& need)
{
    return need.What + " is not installed (Debian package " + need.Package + ")";
}

inline bool Present_Or_Reported(const TNeed& need)
{
    if (need.Present) return true;
    if (Under_CI()) ADD_FAILURE() << Missing_Under_CI(need);
    else [&need] { GTEST_SKIP() << Not_Installed(need); }();
    return false;
}

}   // namespace Vn_Outside

inline bool Have_Outside_Tool(const std::string& tool, const std::string& package = {})
{
    return Vn_Outside::Present_Or_Reported(Vn_Outside::Tool_Need(tool, package));
}

inline bool Have_Outside_Python(std::initializer_list<const char*> modules, const std::string& package)
{
    return Vn_Outside::Present_Or_Reported(Vn_Outside::Python_Need(modules, package));
}

#define VN_REQUIRE_NEED_(need)                                                                              \
    do {                                                                                                   \
        const Vn_Outside::TNeed vn_need_ = (need);                                                         \
        if (!vn_need_.Present) {                                                                           \
            if (Vn_Outside::Under_CI()) FAIL() << Vn_Outside::Missing_Under_CI(vn_need_);                  \
            else GTEST_SKIP() << Vn_Outside::Not_Installed(vn_need_);                                      \
        }                                                                                                  \
    } while (false)

// REQUIRE_OUTSIDE(driver_registered, "the SQLite3 ODBC driver", "libsqliteodbc"): for a check of
// its own.
#define REQUIRE_OUTSIDE(present, what, package) VN_REQUIRE_NEED_((Vn_Outside::TNeed{(present), (what), (package)}))

// REQUIRE_TOOL("ogrinfo", "gdal-bin"), or REQUIRE_TOOL("ogrinfo") for a program of Debian_Package's table.
#define REQUIRE_TOOL(...) VN_REQUIRE_NEED_(Vn_Outside::Tool_Need(__VA_ARGS__))

// The interpreter of the outside Python checks itself.
#define REQUIRE_PYTHON() REQUIRE_TOOL(VN_PYTHON3)

// REQUIRE_PYTHON_MODULES({"pypdf"}, "python3-pypdf"); several modules of one package in the braces.
#define REQUIRE_PYTHON_MODULES(...) VN_REQUIRE_NEED_(Vn_Outside::Python_Need(__VA_ARGS__))
