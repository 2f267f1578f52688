/*
 * Gives land survey tests an in-memory grid table in place of the program's own. Tests derive from
 * the environment class, add rows, and either let the code under test open the table through the
 * installed opener or write a land base from it. The table, the save counter and the logger are
 * fixture members that the program reaches by reference or pointer, so teardown must detach them
 * before they are destroyed.
 */
#pragma once
// A "Land Grid" table of the test's rows, served as the program's system table, and the land
// base written from it.

#include "compilers/landsurvey/LBWriter.h"
#include "platform/ClientDataSet.h"
#include "settings/Color_Text.h"
#include "settings/Logger.h"
#include "settings/System_Tables.h"
#include "tests/settings/Settings_Env.h"

#include <memory>
#include <string>
#include <vector>

struct TGrid_Row {
    int Meridian;
    std::string Township, Range;
    int Section;
    double W, S, E, N;          // corners of a rectangle
    std::string PointStream;    // empty: the corners are the outline
};

class TGrid_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    // Keeps the lines in memory so that a test can search them. The using declaration above keeps
    // the other Add overloads visible, which this override would otherwise hide.
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    bool GetAborted() override { return Abort; }
    bool Has(const std::string& part) const
    {
        for (const std::string& l : Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Lines;
    bool Abort = false;
};

inline void Define_Land_Grid(TClientDataSet& t)
{
    TFieldDefs& d = t.FieldDefs();
    d.Add("Meridian", ftInteger);
    d.Add("Range", ftString, 10);
    d.Add("Township", ftString, 10);
    d.Add("Section", ftInteger);
    for (const char* n : {"SWLongitude", "SWLatitude", "NWLongitude", "NWLatitude", "NELongitude", "NELatitude",
                          "SELongitude", "SELatitude"})
        d.Add(n, ftFloat);
    d.Add("Range_num", ftInteger);
    d.Add("Township_num", ftInteger);
    d.Add("Acreage", ftFloat);
    d.Add("Points", ftInteger);
    d.Add("PointStream", ftMemo);
    t.CreateDataSet();
}

// Values go in by position, so their order must match Define_Land_Grid: Range precedes Township
// here, the reverse of TGrid_Row. The corners run SW, NW, NE, SE, each as longitude then latitude;
// the four nulls are Range_num, Township_num, Acreage and Points.
inline void Append_Grid_Row(TClientDataSet& t, const TGrid_Row& r)
{
    t.AppendRecord({TVariant(r.Meridian), TVariant(r.Range), TVariant(r.Township), TVariant(r.Section), TVariant(r.W),
                    TVariant(r.S), TVariant(r.W), TVariant(r.N), TVariant(r.E), TVariant(r.N), TVariant(r.E), TVariant(r.S),
                    TVariant(), TVariant(), TVariant(), TVariant(),
                    r.PointStream.empty() ? TVariant() : TVariant(r.PointStream)});
}

class Land_Grid_Env : public Settings_Env {
protected:
    // Owns nothing: each opened instance refers to the fixture's table and counter, so rows added
    // later are seen and saves add up across openings.
    class TTable : public TSystem_Lookup_Table {
    public:
        TTable(TClientDataSet& Rows, int& Saves) : rows(Rows), saves(Saves) {}
        TDataSet& Rows() override { return rows; }
        void Save() override { ++saves; }
        TClientDataSet& rows;
        int& saves;
    };

    void SetUp() override
    {
        Settings_Env::SetUp();
        Define_Land_Grid(table);
        // Drops a table that is already loaded, so that the next use goes through the opener set
        // below.
        Free_Land_Grid_Table();
        saved_opener = Set_System_Table_Opener([this](const std::string&) -> std::unique_ptr<TSystem_Lookup_Table> {
            return std::make_unique<TTable>(table, saves);
        });
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        // Must come before the fixture's members die, because a loaded TTable still refers to
        // them.
        Free_Land_Grid_Table();
        Set_System_Table_Opener(saved_opener);
        Settings_Env::TearDown();
    }
    void Rows(const std::vector<TGrid_Row>& rows)
    {
        for (const TGrid_Row& r : rows) Append_Grid_Row(table, r);
    }
    // Writes the land base of the rows into folder (made by the writer).
    bool Write_Base(const std::string& folder, TLBWriter* out = nullptr)
    {
        TLBWriter w;
        w.Path = folder;
        const bool ok = w.CreateFiles(table);
        // The writer is copied out even when it failed, so a test can inspect it either way.
        if (out) *out = w;
        return ok;
    }

    TClientDataSet table;
    int saves = 0;  // of the program's table
    TGrid_Logger log;
    ILogger* old_logger = nullptr;
    TSystem_Table_Opener saved_opener;
};
