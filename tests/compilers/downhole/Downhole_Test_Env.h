#pragma once
// The downhole computations on a copy of the example project with the program's services and a
// stub database backup that counts its calls: tracks and rows made and read back by SQL, and
// playlists run through the executor as the command line runs them.

#include "commands/Executor_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "tests/shell/Example_Program_Env.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

class Downhole_Env : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        TExecutor_Services services = Executor_Services();
        services.Backup_Database = [this](bool, const std::string&) {
            ++backups;
            return backup_answer;
        };
        Register_Executor_Services(std::move(services));
    }
    TFDConnection& Db() { return dm->dmConnection; }
    int Bh(const std::string& Name) { return dm->GetBoreholeByName(Name); }
    // A new track of "Point" or "Interval"; its id.
    int New_Track(const std::string& Table, const std::string& Name)
    {
        Db().ExecSQL("INSERT INTO " + Db().QuoteIdentifier(Table + "Type") + " (Name) VALUES (:Name)", {TVariant(Name)});
        return static_cast<int>(Db().GetLastAutoGenValue());
    }
    void Add_Point(int BhId, int Track, double Depth, const TVariant& Value)
    {
        Db().ExecSQL("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (:B, :T, :D, :V)",
                     {TVariant(BhId), TVariant(Track), TVariant(Depth), Value});
    }
    void Add_Interval(int BhId, int Track, double Top, double Bottom, const TVariant& Value)
    {
        Db().ExecSQL("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (:B, :T, :D1, :D2, :V)",
                     {TVariant(BhId), TVariant(Track), TVariant(Top), TVariant(Bottom), Value});
    }
    // (depth, value) of a borehole's points of a track, by depth.
    std::vector<std::array<double, 2>> Points(int BhId, int Track)
    {
        std::unique_ptr<TDataSet> q;
        Db().ExecSQL("SELECT Depth, Value FROM Point WHERE BhId = :B AND PointTypeId = :T ORDER BY Depth", q,
                     {TVariant(BhId), TVariant(Track)});
        std::vector<std::array<double, 2>> rows;
        for (q->First(); !q->Eof(); q->Next()) rows.push_back({q->Fields()[0].AsFloat(), q->Fields()[1].AsFloat()});
        return rows;
    }
    // (top, bottom, value) of a borehole's intervals of a track, by depth.
    std::vector<std::array<double, 3>> Intervals(int BhId, int Track)
    {
        std::unique_ptr<TDataSet> q;
        Db().ExecSQL("SELECT Depth1, Depth2, Value FROM Interval WHERE BhId = :B AND IntervalTypeId = :T ORDER BY Depth1, Depth2",
                     q, {TVariant(BhId), TVariant(Track)});
        std::vector<std::array<double, 3>> rows;
        for (q->First(); !q->Eof(); q->Next())
            rows.push_back({q->Fields()[0].AsFloat(), q->Fields()[1].AsFloat(), q->Fields()[2].AsFloat()});
        return rows;
    }
    // A playlist of one command with its DEFINE lines; the command line's exit status.
    int Run_Command(const std::string& Name, const std::string& Defines)
    {
        const std::string file = folder + "run.VnPlaylist";
        std::ofstream(file, std::ios::binary) << "EXECUTE: 1 " << Name << " Downhole\r\n"
                                              << Defines << "END: " << Name << "\r\n\r\n";
        return Run_Command_Line_Playlist(file);
    }

    int backups = 0;
    int backup_answer = 1;
};

// "DEFINE: SECTION KEY VALUE" lines.
inline std::string Defines(const std::string& Section, std::initializer_list<std::pair<const char*, std::string>> Keys)
{
    std::string text;
    for (const auto& [key, value] : Keys) text += "DEFINE: " + Section + " " + key + " " + value + "\r\n";
    return text;
}
