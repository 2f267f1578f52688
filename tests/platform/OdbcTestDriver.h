#pragma once
// The SQLite3 ODBC driver registered for the tests under a name of their own, so that a
// connection of the kind "MSSQL" can reach a SQLite file through the driver manager: the road
// SQL Server databases take, without a server. The driver list is written before any test runs
// (the driver manager reads it once per process) and holds the machine's own drivers too.

#include "platform/ODBCEngine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

inline const char* const kTestODBCDriver = "Vantrel Test SQLite3";

// The SQLite3 ODBC driver's library where the distribution puts it; empty when not installed.
inline std::string SQLite_ODBC_Library()
{
    for (const char* p : {"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so", "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so",
                          "/usr/lib/odbc/libsqlite3odbc.so", "/usr/lib64/libsqlite3odbc.so"})
        if (std::filesystem::exists(p)) return p;
    return std::string();
}

struct TTestODBCDriverList {
    std::filesystem::path dir;
    bool written = false;
    TTestODBCDriverList()
    {
        const std::string lib = SQLite_ODBC_Library();
        if (lib.empty()) return;
        std::error_code ec;
        dir = std::filesystem::temp_directory_path(ec) / ("vn_odbc_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir, ec);
        std::ostringstream machine;
        if (std::ifstream in("/etc/odbcinst.ini"); in) machine << in.rdbuf();
        std::ofstream(dir / "odbcinst.ini") << machine.str() << "\n[" << kTestODBCDriver << "]\nDescription=SQLite3 for tests\nDriver=" << lib
                                            << "\nThreading=2\n";
        std::ofstream(dir / "odbc.ini") << "";
        ::setenv("ODBCSYSINI", dir.c_str(), 1);
        ::setenv("ODBCINSTINI", "odbcinst.ini", 1);
        ::setenv("ODBCINI", (dir / "odbc.ini").c_str(), 1);
        written = true;
    }
    ~TTestODBCDriverList()
    {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};
inline const TTestODBCDriverList testODBCDrivers;

// Whether the test driver is there to be used.
inline bool Test_ODBC_Driver_Registered()
{
    if (!testODBCDrivers.written) return false;
    const auto names = ODBCDriverNames();
    return std::find(names.begin(), names.end(), kTestODBCDriver) != names.end();
}
