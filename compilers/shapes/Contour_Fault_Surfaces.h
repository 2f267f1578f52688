#pragma once
// Surfaces from horizontal slices of scattered XYZ points: command 164 (section
// CONTOURS_TO_FAULT) joins fault contour lines, level by level, into a triangulated 3D fault;
// command 495 (OUTCROP_LIDAR) cuts a point cloud into elevation slabs, threads each slab into one
// polyline and writes filled strips and/or a wire mesh between consecutive polylines into the
// command's scene. Both take X, Y and Z from XYZG_INPUT's columns, or from the section's text or
// workbook source (DATA_SOURCE 1 or 2).
//
// Command 164 keeps each contour as read (".pline1") and resampled (".pline2") in files of
// 16-byte X, Y records in the program's private temporary folder, every one removed when the
// run ends however it ends; the fault row and all its triangles are stored in one transaction.

#include "core/TypeDefs.h"
#include "core/XyList.h"

#include <string>
#include <vector>

class TFaults;
class TSuperGrid;
class Zb3D_Object;
struct TParticles;

// The points of the section's source: DATA_SOURCE 1 the ASCII file (ASCII_X/Y/Z_COLUMN 1, 2, 3,
// ASCII_FILE, ASCII_DELIMITER 32), 2 the workbook, else the datasheet's columns. At least 3
// points, else the reader's message and false.
bool Load_Section_XYZ_Points(const std::string& Section, TSuperGrid* Datasheet, int X_Column, int Y_Column,
                             int Z_Column, TParticles& Points);

struct lidar_point_type {
    double X = 0, Y = 0;
    bool Used = false;  // taken into a chain
};

class TLidarStream {
public:
    void Add(const lidar_point_type& Point) { Poly.push_back(Point); }
    void Clear() { Poly.clear(); }
    lidar_point_type Get(int Rec_Num) const { return Poly.at(static_cast<std::size_t>(Rec_Num)); }
    void Save(int Rec_Num, const lidar_point_type& Point) { Poly.at(static_cast<std::size_t>(Rec_Num)) = Point; }
    int Population() const { return static_cast<int>(Poly.size()); }
    // Summed planar distance along the records in order; 0 for none.
    double PolyLength() const;
    // The first pair (i < j, i then j ascending) of the largest distance.
    void Determine_Endpoints(int& Endpoint_1, int& Endpoint_2) const;
    // Keeps the free records, in order.
    void Remove_Used_Points();
    void Reverse();

    std::vector<lidar_point_type> Poly;
};

class TXyStream {
public:
    TXyStream();
    void Add(const xy_type& Point) { Poly.Add(Point); }
    void Clear() { Poly.Clear(); }
    xy_type Get(int Rec_Num) { return Poly.Load(Rec_Num); }
    void Save(int Rec_Num, const xy_type& Point) { Poly.Save(Rec_Num, Point); }
    int Population() const { return Poly.Population(); }
    // Clears, then takes every record of the file; a size that is no whole number of records
    // raises EReadError naming the file.
    void Load_From_File(const std::string& File_Name);
    // The file replaced whole by every point.
    void Save_To_File(const std::string& File_Name) const;
    // Each pass keeps both ends and sets every other point to the mean of itself and its two
    // neighbours as they were before the pass.
    void Smooth(int Passes);

    TXyList Poly;
};

class TFault_Contours_To_Fault_Surface {
public:
    TFault_Contours_To_Fault_Surface(TFaults& Owner, TSuperGrid* Datasheet);
    ~TFault_Contours_To_Fault_Surface();
    TFault_Contours_To_Fault_Surface(const TFault_Contours_To_Fault_Surface&) = delete;
    TFault_Contours_To_Fault_Surface& operator=(const TFault_Contours_To_Fault_Surface&) = delete;

    // True only when the new fault and its triangles were stored.
    bool Process();
    bool Contours_To_Fault_Triangles();
    // Loads the points, finds the levels and writes both scratch files of every level.
    bool Prepare_Contour_Polylines(int& Level_Count);
    void Sort_Contour_Levels(int First, int Last);
    // Removes every scratch file of the run that still exists.
    void Delete_Contour_Scratch_Files(int Level_Count);

    TSuperGrid* SuperGrid;
    std::string Temp_Fldr;
    int x_column = 0, y_column = 0, z_column = 0;
    std::vector<double> contour_level;
    // Per level: the contour as read and resampled.
    std::vector<std::string> Pline1_Files, Pline2_Files;

private:
    TFaults& fFaults;
};

class TPoint_Cloud_To_Surface {
public:
    explicit TPoint_Cloud_To_Surface(TSuperGrid* Datasheet);

    // False when the points cannot be loaded or all lie at one elevation.
    bool Process();
    // The current chain resampled into Resampled; false for a chain of no length.
    bool Resample_Chain(int Target_Count);
    void Write_Strip_Scene();

    TSuperGrid* SuperGrid;
    int x_column = 0, y_column = 0, z_column = 0;
    std::string group_name;
    bool fill = false;
    TColor fill_color = 0;
    bool mesh = false;
    TColor mesh_color = 0;
    int mesh_thickness = 0;
    Zb3D_Object* Zb3D = nullptr;

    // The stored polylines, from the top level down.
    struct TLevel_Polyline {
        double Level = 0;
        std::vector<xy_type> Points;
    };
    std::vector<TLevel_Polyline> Polylines;

    // The slab's points threaded into Chain, every one of them (the slab is used up).
    void Thread_Slab(TLidarStream& Slab);
    TLidarStream Chain;
    std::vector<xy_type> Resampled;
};
