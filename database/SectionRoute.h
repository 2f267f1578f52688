#pragma once
// The route of a section: map vertices in output XY units, each optionally standing for a
// borehole, with its three stored forms (the XY_LIST text, an XY Coordinate table and a Section
// Route table of the project database).

#include "core/XYPointList.h"

#include <cstdint>
#include <string>
#include <vector>

class Tdmf;
class TDataSet;

struct TSectionPointReference {
    std::int32_t BhId = -1;
    std::string BoreholeID;
    std::string Status;  // "", "missing", "disabled" or "moved"
};

// The one reader of the XY_LIST form (the section commands read it too): a pair with a token
// that is not a number is skipped, a pair holding the no-data value ends the list, a trailing
// unpaired number is dropped.
std::vector<xy_type> Parse_XY_List(const std::string& Value);
// " X Y X Y ..." with 18 significant digits and '.' whatever the locale.
std::string Format_XY_List(const std::vector<xy_type>& Points);

class TVN_Points : public TXYPointList {
public:
    // Database work goes through the module (the program's one when none is given).
    explicit TVN_Points(Tdmf* Module = nullptr);

    void Clear();
    void DeleteLast();
    // False when the vertex repeats the last one within 1e-7 (after snapping).
    bool Add_Point(double X, double Y, bool Snap);
    bool Add_Referenced_Point(double X, double Y, std::int32_t BhId, const std::string& BoreholeID);
    void Clear_Reference(std::int32_t Index);
    std::string Reference_Label(std::int32_t Index) const;
    const TSectionPointReference& Reference(std::int32_t Index) const { return fReferences.at(static_cast<size_t>(Index)); }
    std::int32_t Reference_Count() const { return static_cast<std::int32_t>(fReferences.size()); }
    void Validate_Reference(std::int32_t Index, std::vector<std::string>& Warnings);
    void Validate_References(std::vector<std::string>& Warnings);

    std::string PointsAsString() const;
    void PointsFromString(const std::string& Value, bool Snap);

    // Appends the rows (X, Y and, when present, BhId and BoreholeID); not cleared first.
    void Load_From_Dataset(TDataSet& DataSet, bool Snap);
    // Appends one row per vertex in order: X, Y and, where the dataset has the columns, the
    // reference's BhId (when not below 0) and BoreholeID (when not empty).
    void Save_To_Dataset(TDataSet& DataSet) const;

    bool Load_XYTable(const std::string& Name, bool Snap);
    bool Save_XYTable(const std::string& Name);
    bool Load_SectionRouteTable(const std::string& Name);
    bool Save_SectionRouteTable(const std::string& Name);

    std::string TableName;

private:
    Tdmf& Module() const;
    bool Save_Table(const std::string& Name, bool Route);

    Tdmf* fModule;
    std::vector<TSectionPointReference> fReferences;
};
