#pragma once
// The vocabulary of borehole data: the kinds of downhole data and of layers with the tables,
// keys, captions and icons that store and show them, the kinds of user-defined fields, the
// import choices, and a list of column definitions that adds the columns a table lacks.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFDConnection;

enum TDataTrackType : std::uint8_t { dttUnknown, dttIData, dttIText, dttPData, dttPText, dttTData, dttTText };
enum TLocFieldType : std::uint8_t { lfUnknown, lfBoolean, lfDateTime, lfFloat, lfInteger, lfString, lfList };
enum TLocReplaceOpts : std::uint8_t { lroSkip, lroCreate, lroReplace, lroUpdate };
enum TOptFieldMap : std::uint8_t { ofmIgnore, ofmComment, ofmMap };
// The kinds of Borehole Manager page (column PageKind of BoreholeManagerPage), stored by ordinal.
enum TBoreholeManagerPageKind { bmpkUnknown = 0, bmpkInterval = 1, bmpkPoint = 2, bmpkTime = 3 };

constexpr int kDataTrackCount = 7;
constexpr int kLayerTrackCount = 7;
constexpr int kLocFieldTypeCount = 7;

extern const char* const DataTrackCaption[kDataTrackCount];
extern const char* const DataTrackKey[kDataTrackCount];
extern const char* const DataTrackDescription[kDataTrackCount];
extern const char* const DataTrackTable[kDataTrackCount];
extern const int DataTrackImageIndex[kDataTrackCount];

extern const char* const LayerTrackTable[kLayerTrackCount];
extern const char* const LayerTrackIdField[kLayerTrackCount];
extern const char* const LayerTrackTypeTable[kLayerTrackCount];
extern const char* const LayerTrackTypeIdField[kLayerTrackCount];
extern const char* const LayerTrackCaption[kLayerTrackCount];
extern const char* const LayerTrackTypeCaption[kLayerTrackCount];
extern const int LayerTrackImageIndex[kLayerTrackCount];

extern const char* const LocFieldTypeName[kLocFieldTypeCount];
// Captions of the import choices' radio buttons.
extern const char* const LocReplaceOptsCaption[4];
extern const char* const OptFieldMapCaption[3];

constexpr int kNonBoreholeTableCount = 9;
extern const char* const NonBoreholeTables[kNonBoreholeTableCount];

// The member of the first entry equal to the name (without case); member 0 when none is.
TLocFieldType StrToLocFieldType(const std::string& Name);
TLayerTrackType TableToLayerTrackType(const std::string& TableName);
TDataTrackType TableToDataTrackType(const std::string& TableName);

// One column to add to a table.
class TLcFieldDv {
public:
    std::string FieldName;
    std::string Caption;
    TLocFieldType DataType = lfUnknown;
    std::int32_t Size = 0;        // characters for lfString
    TDataTrackType TrackType = dttUnknown;
};

// An ordered list of column definitions that owns them.
class TLcFieldsDv : public std::vector<std::unique_ptr<TLcFieldDv>> {
public:
    TLcFieldDv& Add(const std::string& fieldName, const std::string& caption, TLocFieldType type, int size = 0,
                    TDataTrackType track = dttUnknown);
    // Adds the columns of the list that the table lacks (names compared without case), all in
    // one transaction. True when at least one column was added and committed; false when none
    // was missing or adding failed (reported, rolled back). A table that cannot be read raises.
    bool AddFieldsToDB(TFDConnection& aConn, const std::string& TableName) const;
};
