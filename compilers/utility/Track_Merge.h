#pragma once
// Command 801: each datasheet row with a time of day gets the position a recorded track (a
// tab-separated file of time, X and Y lines, optionally after a header that ends with a
// "</HEADER>" line) had at that time, interpolated on the straight line between the track
// points just before and just after it. A clock offset corrects the rows' times. Track lines
// whose X or Y is not a number are skipped, so they never enter an interpolation.

#include <string>
#include <vector>

class TSuperGrid;

struct TTrack_Point {
    double Time = 0;  // hours
    double X = 0, Y = 0;
};

// The track's points in file order; false when the file cannot be read.
bool Read_Track_Points(const std::string& File, std::vector<TTrack_Point>& Points);

// With Written (an external source) row times are read as times of day, date-times or day
// counts, and the written rows are appended.
void Merge_Track_Coordinates(const std::string& Track_File, int Time_Column, int X_Column, int Y_Column,
                             int Decimals, int Hour_Offset, int Minute_Offset, double Second_Offset,
                             TSuperGrid& Sheet, std::vector<int>* Written);
