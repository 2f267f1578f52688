#pragma once
// The LAS reader of the borehole import: moves the values of one LAS file into the import
// tables, the borehole's Location record (from the Well and Parameter sections, in the
// reader's header-only mode), ordinary downhole tables record by record, curve tables (one
// row per depth and curve) and the borehole's comment. Records of a borehole that does not
// resolve (an id of 0 or less: unknown, or skipped by the duplicate answer) are refused.
// Decimation counts ordinary tables (ODecimateInterval) and curves (DecimateInterval)
// apart; the depth filter applies to curves only.

#include "import/las/LAS_Reader.h"

class TvnTableCustom;
class TvnTrackTable;
class TvnLocTable;
class TvnComments;

class TLASReaderVn : public TLASReader {
public:
    // True when the current record is to be inserted into tbl.
    bool SetFields(TvnTableCustom& tbl);
    // True when one more curve value of the current record has been put into tbl (a
    // TvnTrackTable); Track is the curve, CanInsert false for a null that is not converted.
    bool SetTrack(TvnTableCustom& tbl, std::string& Track, bool& CanInsert);
    // True when the comment has been put into tbl (a TvnComments).
    bool SetComments(TvnTableCustom& tbl);
    // Location items from the mapped header columns; "Comments" columns become comment lines.
    void PrepBoreholeData(TvnTableCustom& LocTbl, const std::vector<TLasCol>& Cols);
    // One Location field's input typed in by the user.
    void SetBoreholeData(TvnTableCustom& LocTbl, const std::string& FieldName, const std::string& Value, TLASFormat fmt);
};
