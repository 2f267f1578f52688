#pragma once
// The import writers: each takes one block of imported text lines and inserts its values into
// one downhole table (interval data and text, time-interval data and text, point data and text,
// stratigraphy, hydrostratigraphy, aquifers). A column map tells which column holds the
// borehole name, the depths, the date and each type's value; the writer finds each borehole by
// name, deletes its old rows of the imported types when asked (each time the borehole starts
// again in the block), parses every line and writes the block's rows in one array insert.
// The deletes and the insert of a block are one transaction: a stop request or a failure
// leaves the database as it was. Rows are gathered one by one, so the array holds exactly the
// rows made. Settings read: project GENERAL NEGATIVE_BEHAVIOR (0 keep, 1 drop, 2 replace) and
// NEGATIVE_REPLACEMENT; the synonym section given to GetSynList (type name = synonym table).
// Main thread only.

#include "import/tabular/Input_Block.h"
#include "import/writers/Import_Writer_Dm.h"
#include "core/Conversions.h"
#include "platform/Exceptions.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TIdValueList;
class TSynonym;

VN_DECLARE_EXCEPTION(EVariantBadIndexError, Exception)

// Source borehole name = project borehole name; names compared without case unless told.
struct TBorehole_Name_Map {
    std::vector<std::pair<std::string, std::string>> Items;
    bool CaseSensitive = false;
    // The mapped value of the name; nothing when the name is not in the map.
    std::optional<std::string> Find(const std::string& Name) const;
};

struct TSynTableItem {
    std::string TypeName;
    std::string TableName;
    std::unique_ptr<TSynonym> Syn;   // none when the type has no synonym table
    TSynTableItem();
    ~TSynTableItem();
};

// The line's text at the map's column for the position; empty when the position or the column
// lies outside the map or the line.
std::string Map_Column_Text(const std::vector<std::string>& Line, const std::vector<int>& Map, int Position);
// To the error object (caption, "Line contents = \"<line>\"" and the message on the next line,
// or the message alone) and to the message log.
void Report_Writer_Error(const std::string& Cptn, const std::string& LineText, bool IsError, const std::string& Msg);

class TRIZazizoPrime {
public:
    virtual ~TRIZazizoPrime() = default;
    // Raises EInvalidOperation "Import writer context was not assigned." without one.
    TImportWriterContext& WriterContext() const;
    void SetWriterContext(TImportWriterContext* Value) { fWriterContext = Value; }

    double DepthMultiplier = 1.0;
    int ErrorLine = 0;

    virtual void AddRow() = 0;
    virtual void SaveBlock(const TInputBlock& Block) = 0;

private:
    TImportWriterContext* fWriterContext = nullptr;
};

class TVNPrimitive : public TRIZazizoPrime {
public:
    explicit TVNPrimitive(const TBorehole_Name_Map* Map);
    int BhId() const { return fBhId; }
    virtual void SetBhId(int Value)
    {
        if (Value != fBhId) fBhId = Value;
    }
    virtual void ClearExistingRows() = 0;
    // True when the line's rows are to be added.
    virtual bool ParseLine(const std::vector<std::string>& Line, double TD) = 0;
    // Line by line, the borehole name in the first element; no array insert.
    void SaveBlock(const TInputBlock& Block) override;

protected:
    // The mapped name's id: the name itself when the map lacks it, 0 (skip) when mapped to
    // nothing, -1 when no borehole carries it.
    int GetMappedBhId(const std::string& Name, double& TD, double& Elev);

private:
    int fBhId = -1;
    const TBorehole_Name_Map* fMap;
};

class TVNFkPrimitive : public TVNPrimitive {
public:
    TVNFkPrimitive(const TBorehole_Name_Map* Map, TIdValueList* FkList);
    ~TVNFkPrimitive() override;
    // The type id of DataType ("Undefined" when blank), the type row made when missing; -1
    // without a type table.
    int DataTypeId();
    // Loads the synonym tables named in the settings section; only the numeric writers do.
    virtual void GetSynList(const std::string& Major) { (void)Major; }

    std::string DataType;

protected:
    void LoadSynList(const std::string& Major);
    // The value text of position k as a number: the user's thousands separators removed, the
    // lenient parser, else the type's synonym; Invalid_Number when nothing gives one.
    double ParseValue(const std::vector<std::string>& Line, const std::vector<int>& ValueMap, int k) const;

    TIdValueList* fList;
    std::vector<std::unique_ptr<TSynTableItem>> fSynList;
    TDataSet* fFkTable = nullptr;
};

class TVNFkPrimitiveW : public TVNFkPrimitive {
public:
    ~TVNFkPrimitiveW() override;
    void SaveBlock(const TInputBlock& Block) override;
    void ClearExistingRows() override;
    void CloseConnection();

    std::string TableName, TableTypeName;
    std::vector<int> BhIdsUpdated;
    std::vector<double> FValues;
    int neg_behavior = 0;
    double neg_value = 0;
    bool ClearExistingTracks = false;

protected:
    // FieldPositions leading entries of NewMap are the fields, the rest the value positions
    // (ValuesPerType of them per type; further entries are ignored, missing ones are -1).
    // Raises EVariantBadIndexError "Attempt to incorrectly assign Field mapping " when NewMap is
    // shorter than the fields.
    TVNFkPrimitiveW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                    const std::vector<int>& NewMap, TFDCommand* Insert, TDataSet* TypeTable, std::string Table,
                    std::string TypeField, int FieldPositions, int ValuesPerType);

    std::string Field_Text(const std::vector<std::string>& Line, int Position) const
    {
        return Map_Column_Text(Line, field_map, Position);
    }
    std::string Value_Text(const std::vector<std::string>& Line, int Position) const
    {
        return Map_Column_Text(Line, value_map, Position);
    }
    bool Has_Value_Column(int Position) const { return Position < static_cast<int>(value_map.size()) && value_map[Position] >= 0; }
    // The negative rule on a number that is not missing.
    double Negative_Rule(double v) const;
    // Stored depth × DepthMultiplier, rounded to the hundredth (ties to even).
    double Written_Depth(double d) const;
    // Depth1 and Depth2 from positions 1 and 2: missing ones 0, bottom-first pairs swapped.
    void Read_Interval(const std::vector<std::string>& Line, double& Depth1, double& Depth2) const;
    // Every mapped value position of the line: numbers (with the negative rule) or trimmed texts.
    void Read_Numeric_Values(const std::vector<std::string>& Line);
    void Read_Text_Values(const std::vector<std::string>& Line, std::vector<std::string>& StringValues) const;
    // Type k gives a row: its id is not -1, its position has a column and a value.
    bool Numeric_Row_Wanted(int k) const;
    bool Text_Row_Wanted(int k, const std::vector<std::string>& StringValues) const;
    // The parameter names that AddRow fills, in the order of Add_Array_Row's values.
    virtual std::vector<std::string> Row_Names() const = 0;
    void Add_Array_Row(std::vector<TVariant> Values) { fRows.push_back(std::move(Values)); }
    int Type_Count() const;
    int Type_Id(int k) const;

    std::vector<int> field_map, value_map;
    double Elevation = 0;
    TFDCommand* QueryRef;

private:
    void Execute_Rows();
    std::vector<std::vector<TVariant>> fRows;
};

class TVNIntervalW : public TVNFkPrimitiveW {
public:
    TVNIntervalW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    void GetSynList(const std::string& Major) override { LoadSynList(Major); }
    double Depth1 = 0, Depth2 = 0;

protected:
    std::vector<std::string> Row_Names() const override;
};

class TVNITextW : public TVNFkPrimitiveW {
public:
    TVNITextW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    double Depth1 = 0, Depth2 = 0;
    std::vector<std::string> StringValues;

protected:
    std::vector<std::string> Row_Names() const override;
};

class TVNTmIntervalW : public TVNFkPrimitiveW {
public:
    TVNTmIntervalW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    void GetSynList(const std::string& Major) override { LoadSynList(Major); }
    double Depth1 = 0, Depth2 = 0;
    TDateTime fDate = 0, DefaultDate = 0;
    // Location fields that give every line's interval when both are set.
    std::string d1Field, d2Field;
    double d1Default = 0, d2Default = 0;

protected:
    TVNTmIntervalW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap,
                   TFDCommand* Insert, TDataSet* TypeTable, std::string Table, std::string TypeField);
    std::vector<std::string> Row_Names() const override;
    void Read_Time_Interval(const std::vector<std::string>& Line);
};

class TVNTTextW : public TVNTmIntervalW {
public:
    TVNTTextW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    std::vector<std::string> StringValues;

protected:
    std::vector<std::string> Row_Names() const override;
};

class TVNPointW : public TVNFkPrimitiveW {
public:
    TVNPointW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    void GetSynList(const std::string& Major) override { LoadSynList(Major); }
    double Depth = 0;

protected:
    std::vector<std::string> Row_Names() const override;
};

class TVNPTextW : public TVNFkPrimitiveW {
public:
    TVNPTextW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    double Depth = 0;
    std::vector<std::string> StringValues;

protected:
    std::vector<std::string> Row_Names() const override;
};

// Tops and bases: two value positions per type; a layer without a top is not written, one
// without a base gets a null Depth2. Freeing a layer writer closes the context's connection.
class TVNStratigraphyW : public TVNFkPrimitiveW {
public:
    TVNStratigraphyW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    ~TVNStratigraphyW() override;
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    void ClearExistingRows() override;
    // The mapped tops and bases are elevations: depth = collar elevation - value.
    bool areElev = false;

protected:
    TVNStratigraphyW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap,
                     TFDCommand* Insert, TDataSet* TypeTable, std::string Table, std::string TypeField, int FieldPositions);
    std::vector<std::string> Row_Names() const override;
    void Read_Layers(const std::vector<std::string>& Line);
    std::vector<TVariant> Layer_Row(int k) const;
};

class TVNZerezIviriigraphyW : public TVNStratigraphyW {
public:
    TVNZerezIviriigraphyW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context,
                          const std::vector<int>& NewMap);
};

class TVNAquiferW : public TVNStratigraphyW {
public:
    TVNAquiferW(const TBorehole_Name_Map* Map, TIdValueList* FkList, TImportWriterContext* Context, const std::vector<int>& NewMap);
    void AddRow() override;
    bool ParseLine(const std::vector<std::string>& Line, double TD) override;
    TDateTime fDate = 0, DefaultDate = 0;

protected:
    std::vector<std::string> Row_Names() const override;
};
