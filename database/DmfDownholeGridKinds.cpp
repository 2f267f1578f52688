// The five grid kinds: their tables, key columns and statements.

#include "database/DmfDownholeGrid.h"

namespace {

// The kinds below copy these lists while they are constructed. Objects of one source file are
// initialised in the order they are written, so the lists have to stay above the kinds; below
// them, the copies would be taken from vectors not yet constructed.
const std::vector<std::string> kIntervalKeys{"Depth1", "Depth2"};
// SampleDate is part of the key, so two samples of the same interval 10 to 12 taken on different
// dates are two grid rows.
const std::vector<std::string> kTimeKeys{"Depth1", "Depth2", "SampleDate"};
const std::vector<std::string> kPointKeys{"Depth"};
// Keys and coordinates both count as fixed columns, so adding a name here moves the first value
// column: FixedCount is 1 + 2 + 6 = 9 for an interval kind, which puts value pair 0 at column 9
// and pair 1 at column 11.
const std::vector<std::string> kIntervalCoords{"X1", "Y1", "Z1", "X2", "Y2", "Z2"};
const std::vector<std::string> kPointCoords{"X", "Y", "Z"};

// The initialisers are matched to the struct by position, and the eight statements are all
// strings, so swapping two still compiles. Both SELECTs sort by the key columns first, which the
// one-pass merge needs. DISTINCT covers the coordinates too: a depth pair whose rows hold
// different XYZ comes back once per set. The key move and the key removal do not test the type, so
// they also reach values of types not shown in the grid. INSERT stores no XYZ; RowsXYZ selects the
// rows that need it. Its parameters here are var0, var01 and var02, unlike the other kinds.
const TDownholeGridKind kIData{
    dttIData, "Interval", "IntervalId", "IntervalTypeId", "Interval", "I", kIntervalKeys, kIntervalCoords, false,
    "SELECT DISTINCT {id Depth1}, {id Depth2}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}\n"
    "FROM {id Interval}\n"
    "WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth1}, {id Depth2}, {id Z1} DESC",
    "SELECT {id Depth1}, {id Depth2}, {id Value}, {id IntervalId}, {id IntervalTypeId}\n"
    "FROM {id Interval} WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth1}, {id Depth2}, {id IntervalTypeId}",
    "UPDATE {id Interval} SET {id Depth1} = :nDepth1, {id Depth2} = :nDepth2\n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth1} = :oDepth1) AND ({id Depth2} = :oDepth2) ",
    "UPDATE {id Interval} SET {id Value} = :Value \n"
    "WHERE {id IntervalId} = :IntervalId",
    "DELETE FROM {id Interval} \n"
    "WHERE {id IntervalId} = :IntervalId",
    "INSERT INTO {id Interval} ({id BhId}, {id IntervalTypeId}, {id Depth1}, {id Depth2}, {id Value})  \n"
    "VALUES (:BhId, :IntervalTypeId, :Depth1, :Depth2, :Value) ",
    "DELETE FROM {id Interval} \n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth1} = :oDepth1) AND ({id Depth2} = :oDepth2)  ",
    "SELECT {id BhId}, {id IntervalId}, {id Depth1}, {id Depth2}, {id X1},{id X2},{id Y1},{id Y2},{id Z1},{id Z2} FROM "
    "{id Interval} WHERE ( {id BhId} = :var0 AND {id Depth1} = :var01 AND {id Depth2} = :var02 )"};

// The date makes 1 + 3 + 6 = 10 fixed columns. It stands in the sort order of both SELECTs and in
// the WHERE of the key move and key removal, so changing one sample leaves other dates at the same
// depths alone. RowsXYZ leaves the date out, because a position depends on borehole and depth
// only: one call covers the samples of all dates at that interval.
const TDownholeGridKind kTData{
    dttTData, "TmInterval", "TmIntervalId", "TmIntervalTypeId", "TmInterval", "T", kTimeKeys, kIntervalCoords, false,
    "SELECT DISTINCT {id Depth1}, {id Depth2}, {id SampleDate}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}\n"
    "FROM {id TmInterval}\n"
    "WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth1}, {id Depth2}, {id SampleDate}, {id Z1} DESC",
    "SELECT {id Depth1}, {id Depth2}, {id SampleDate}, {id Value}, {id TmIntervalId}, {id TmIntervalTypeId}\n"
    "FROM {id TmInterval} WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth1}, {id Depth2}, {id SampleDate}, {id TmIntervalTypeId} ",
    "UPDATE {id TmInterval} \n"
    "  SET {id Depth1} = :nDepth1, \n"
    "      {id Depth2} = :nDepth2, \n"
    "      {id SampleDate} = :nDate\n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth1} = :oDepth1) AND ({id Depth2} = :oDepth2) AND ({id SampleDate} = :oDate)",
    "UPDATE {id TmInterval} SET {id Value} = :Value \n"
    "WHERE {id TmIntervalId} = :TmIntervalId",
    "DELETE FROM {id TmInterval} \n"
    "WHERE {id TmIntervalId} = :TmIntervalId",
    "INSERT INTO {id TmInterval} ( {id BhId}, {id TmIntervalTypeId}, {id Depth1}, {id Depth2}, {id SampleDate}, {id Value} ) \n"
    "VALUES ( :BhId, :TmIntervalTypeId, :Depth1, :Depth2, :SampleDate, :Value ) ",
    "DELETE FROM {id TmInterval} \n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth1} = :oDepth1) AND ({id Depth2} = :oDepth2) AND ({id SampleDate} = :oDate) ",
    "SELECT {id BhId}, {id TmIntervalId}, {id Depth1}, {id Depth2}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}   "
    "FROM {id TmInterval} WHERE ( {id BhId} = :var0 AND {id Depth1} = :var1 AND {id Depth2} = :var2 )"};

// A single Depth replaces the interval, giving 1 + 1 + 3 = 5 fixed columns. The o and n prefixes
// separate the old key in the WHERE from the new one in the SET. Depths are compared for equality,
// so oDepth must carry the value as stored, not one rounded for display.
const TDownholeGridKind kPData{
    dttPData, "Point", "PointId", "PointTypeId", "Point", "P", kPointKeys, kPointCoords, false,
    "SELECT DISTINCT {id Depth}, {id X}, {id Y}, {id Z}\n"
    "FROM {id Point}\n"
    "WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth}, {id Z} DESC",
    "SELECT {id Depth}, {id Value}, {id PointId}, {id PointTypeId}\n"
    " FROM {id Point} WHERE {id BhId} = :BhId\n"
    " ORDER BY {id Depth}, {id PointTypeId}",
    "UPDATE {id Point} SET {id Depth} = :nDepth\n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth} = :oDepth)",
    "UPDATE {id Point} SET {id Value} = :Value\n"
    "WHERE {id PointId} = :PointId",
    "DELETE FROM {id Point} \n"
    "WHERE {id PointId} = :PointId",
    "INSERT INTO {id Point} ({id BhId}, {id PointTypeId}, {id Depth}, {id Value})  \n"
    "VALUES (:BhId, :PointTypeId, :Depth, :Value) ",
    "DELETE FROM {id Point} \n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth} = :oDepth) ",
    "SELECT {id BhId}, {id PointId}, {id Depth}, {id X}, {id Y}, {id Z} \n"
    "  FROM {id Point}\n"
    " WHERE {id BhId}  = :var0\n"
    "   and {id Depth} = :var1"};

// Same keys and coordinates as the interval floats, but Text is true, so Value holds a string. The
// single-value statements go by ITextId alone and need neither borehole nor depth.
const TDownholeGridKind kIText{
    dttIText, "IText", "ITextId", "ITextTypeId", "IText", "IT", kIntervalKeys, kIntervalCoords, true,
    "SELECT DISTINCT {id Depth1}, {id Depth2}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}\n"
    "FROM {id IText}\n"
    "WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth1}, {id Depth2}, {id Z1} DESC",
    "SELECT {id Depth1}, {id Depth2}, {id Value}, {id ITextId}, {id ITextTypeId}\n"
    " FROM {id IText} WHERE {id BhId} = :BhId\n"
    " ORDER BY {id Depth1}, {id Depth2}, {id ITextTypeId}",
    "UPDATE {id IText} SET {id Depth1} = :nDepth1, {id Depth2} = :nDepth2\n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth1} = :oDepth1) AND ({id Depth2} = :oDepth2) ",
    "UPDATE {id IText} SET {id Value} = :Value \n"
    "WHERE {id ITextId} = :ITextId",
    "DELETE FROM {id IText} \n"
    "WHERE {id ITextId} = :ITextId ",
    "INSERT INTO {id IText} ({id BhId}, {id ITextTypeId}, {id Depth1}, {id Depth2}, {id Value})  \n"
    "VALUES (:BhId, :ITextTypeId, :Depth1, :Depth2, :Value) ",
    "DELETE FROM {id IText} \n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth1} = :oDepth1) AND ({id Depth2} = :oDepth2)  ",
    "SELECT {id BhId}, {id ITextId}, {id Depth1}, {id Depth2}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2} \n"
    "  FROM {id IText} WHERE {id BhId} = :var0\n"
    "   AND {id Depth1} = :var1\n"
    "   AND {id Depth2} = :var2"};

// Text on the point layout: again 5 fixed columns, and RowsXYZ takes only the borehole and one
// depth.
const TDownholeGridKind kPText{
    dttPText, "PText", "PTextId", "PTextTypeId", "PText", "PT", kPointKeys, kPointCoords, true,
    "SELECT DISTINCT {id Depth}, {id X}, {id Y}, {id Z}\n"
    "FROM {id PText}\n"
    "WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth}, {id Z} DESC",
    "SELECT {id Depth}, {id Value}, {id PTextId}, {id PTextTypeId}\n"
    "FROM {id PText} WHERE {id BhId} = :BhId\n"
    "ORDER BY {id Depth}, {id PTextTypeId}",
    "UPDATE {id PText} SET {id Depth} = :nDepth\n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth} = :oDepth) ",
    "UPDATE {id PText} SET {id Value} = :Value \n"
    "WHERE {id PTextId} = :PTextId",
    "DELETE FROM {id PText} \n"
    "WHERE {id PTextId} = :PTextId",
    "INSERT INTO {id PText} ({id BhId}, {id PTextTypeId}, {id Depth}, {id Value})  \n"
    "VALUES (:BhId, :PTextTypeId, :Depth, :Value) ",
    "DELETE FROM {id PText} \n"
    "WHERE ({id BhId} = :BhId) AND ({id Depth} = :oDepth) ",
    "SELECT {id BhId}, {id PTextId}, {id Depth}, {id X}, {id Y}, {id Z} \n"
    "  FROM {id PText}\n"
    " WHERE {id BhId}  = :var0\n"
    "   AND {id Depth} = :var1"};

}  // namespace

// The result points to a constant that lives as long as the program, so a grid may hold a
// reference to it. Check for null before dereferencing.
const TDownholeGridKind* Downhole_Grid_Kind(TDataTrackType Track)
{
    switch (Track) {
    case dttIData: return &kIData;
    case dttTData: return &kTData;
    case dttPData: return &kPData;
    case dttIText: return &kIText;
    case dttPText: return &kPText;
    default: return nullptr;
    }
}
