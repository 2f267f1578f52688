#pragma once
// The one LAS well-log reader (versions 1.2, 2.0, 2.1, 3.0). ParseFile loads the whole file and
// parses its header sections into sections of variables (MNEM.UNIT VALUE : DESCRIPTION
// {FORMAT} | ASSOCIATIONS); a data section is parsed only when it is extracted, record by
// record (NextLine), into one reused set of typed items (DataLine). Numbers are read, and float
// items written, in the en-US format. Parse errors are shown once ("Error Reading File ...")
// and ParseFile is false; errors of the records (a wrapped record cut off, more values than
// columns, text in an integer column) reach the caller of NextLine naming the file and line.
// An unwrapped line with fewer values than columns gives its missing columns the null value,
// with a warning naming the file and line. Main thread only.

#include "import/tabular/Import_Readers.h"
#include "platform/DbVariant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TUnits { tuFeet, tuMeters, tuUnknown };
enum TLASVersion { lasv12, lasv20, lasv21, lasv30 };
enum TLASFormat { lasUnkn, lasFloat, lasInt, lasExpon, lasString, lasDate, lasDMS };
enum TLASSectionType { lasUnknown, lasVersion, lasWellInfo, lasParameter, lasColumnDef, lasColumnData, lasOther };

class TLASReader;

struct TLASAssoc {
    std::string Name;
    std::uint32_t Index = 0;
    std::string AssocName() const;
};

struct TLASChannel {
    std::int32_t Spacing = 0;
    std::string Units;
};

class TLASVar {
public:
    std::string Name;
    std::string Units;
    std::vector<std::string> Value;
    std::string Desc;
    std::uint32_t Index = 0;
    TLASFormat FormatType = lasUnkn;
    std::string Format;
    std::unique_ptr<std::vector<TLASAssoc>> Assoc;
    std::unique_ptr<std::vector<TLASChannel>> Channel;

    std::string VarName() const;
    std::string Values(char delim) const;
};

class TLASSection {
public:
    std::string Title;
    std::uint32_t Index = 0;
    TLASSectionType SectionType = lasUnknown;
    std::unique_ptr<TLASAssoc> Assoc;
    std::uint32_t FilePtr = 0;
    std::vector<std::unique_ptr<TLASVar>> Vars;

    bool FindVar(const std::string& LVarName, std::uint32_t indx, TLASVar*& LVar) const;
    std::string SectionName() const;
};

struct TLASMinMax {
    double Min = 1e300;
    double Max = -1e300;
    void UpdateMinMax(double Value);
    std::string MinAsString(TLASFormat ItemType) const;
    std::string MaxAsString(TLASFormat ItemType) const;
};

struct TLasCol {
    bool Include = false;
    std::string FieldName;
    TLASVar* LVar = nullptr;
};

class TLASDataItem {
public:
    explicit TLASDataItem(TLASReader* AnOwner, TLASFormat Kind) : fReader(AnOwner), fItemType(Kind) {}
    virtual ~TLASDataItem() = default;
    TLASFormat ItemType() const { return fItemType; }
    virtual std::string AsString() const = 0;
    virtual void SetAsString(const std::string& Text) = 0;
    // Raises "Cannot access data item as type Variant" in the base.
    virtual TVariant Value() const;
    // The reader's null value (empty text for strings).
    virtual void SetNull() = 0;

    std::int32_t Indx = 0;
    std::string Column;

protected:
    TLASReader* fReader;
    TLASFormat fItemType;
};

class TLASFloatItem : public TLASDataItem {
public:
    explicit TLASFloatItem(TLASReader* AnOwner, TLASFormat Kind = lasFloat) : TLASDataItem(AnOwner, Kind) {}
    std::string AsString() const override;
    void SetAsString(const std::string& Text) override;
    TVariant Value() const override { return TVariant(fValue); }
    void SetNull() override;
    double FloatValue() const { return fValue; }
    // Rounds to the reader's DecimalPlcs when it is 0 or more.
    void SetFloatValue(double v);

protected:
    double fValue = 0;
};

class TLASExponItem : public TLASFloatItem {
public:
    explicit TLASExponItem(TLASReader* AnOwner) : TLASFloatItem(AnOwner, lasExpon) {}
};

class TLASDMSItem : public TLASFloatItem {
public:
    explicit TLASDMSItem(TLASReader* AnOwner) : TLASFloatItem(AnOwner, lasDMS) {}
    void SetAsString(const std::string& Text) override;
};

class TLASDateItem : public TLASFloatItem {
public:
    explicit TLASDateItem(TLASReader* AnOwner) : TLASFloatItem(AnOwner, lasDate) {}
    std::string AsString() const override;
    void SetAsString(const std::string& Text) override;
};

class TLASStringItem : public TLASDataItem {
public:
    explicit TLASStringItem(TLASReader* AnOwner) : TLASDataItem(AnOwner, lasString) {}
    std::string AsString() const override { return fValue; }
    void SetAsString(const std::string& Text) override;
    TVariant Value() const override { return TVariant(fValue); }
    void SetNull() override { fValue.clear(); }

private:
    std::string fValue;
};

class TLASIntegerItem : public TLASDataItem {
public:
    explicit TLASIntegerItem(TLASReader* AnOwner) : TLASDataItem(AnOwner, lasInt) {}
    std::string AsString() const override { return std::to_string(fValue); }
    // Text that is not an integer raises the conversion error.
    void SetAsString(const std::string& Text) override;
    TVariant Value() const override { return TVariant(fValue); }
    void SetNull() override;
    std::int32_t IntValue() const { return fValue; }

private:
    std::int32_t fValue = 0;
};

// The item class of a format; none for lasUnkn.
std::unique_ptr<TLASDataItem> New_LAS_Item(TLASFormat Kind, TLASReader* AnOwner);

class TLASReader : public TriZazizoReader {
public:
    TLASReader();
    ~TLASReader() override;

    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char c) { FDelimiter = c; }
    TLASVersion Version() const { return FVersion; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool w) { FWrap = w; }
    int FileCntr() const { return FFileCntr; }
    void SetFileCntr(int v) { FFileCntr = v; FLineCntr = 0; }
    int LineCntr() const { return FLineCntr; }
    bool isLocTable() const { return fIsLocTable; }
    void SetIsLocTable(bool v) { fIsLocTable = v; FFileCntr = -1; }
    const std::vector<std::string>& FileLines() const { return FFile; }

    std::string SectionTitle;
    std::string CurveSuffix;
    std::string WellName;
    std::string Filename;
    double StartVal = 0, StopVal = 0, StepVal = 0;
    double NullVal = -999.25;
    double FilterMax = 0, FilterMin = 0;
    double NullConversion = 0;
    double DepthConversion = 1.0;
    std::int32_t DecimateInterval = 1;
    std::int32_t ODecimateInterval = 1;
    std::int32_t DecimalPlcs = -1;
    bool FilterDepths = false;
    bool ConvertDepths = false;
    bool ConvertNullVals = false;
    std::int32_t ReplaceOpt = 0;
    TUnits DepthUnit = tuFeet;
    std::unique_ptr<std::vector<std::unique_ptr<TLASDataItem>>> DataLine;
    std::vector<std::unique_ptr<TLASSection>> Sections;
    std::unique_ptr<std::vector<std::string>> Other;

    // True when the file parsed and holds at least three sections.
    bool ParseFile(const std::string& AFilename);
    bool FindSection(const std::string& SectionName, std::uint32_t indx, TLASSectionType SectType, TLASSection*& Section) const;
    void PrepToExtractData(const TLASSection& DataSection, const std::vector<TLasCol>& Cols, bool IsTrackTable);
    void PrepToExtractData(const TLASSection& DataSection, const std::string& Title);
    bool NextLine() override;
    std::string BlockTitle() const override { return SectionTitle; }
    // (STOP - STRT) / STEP + 1 records; 0 for a zero step.
    int LineCount() const override;
    void GetMinMaxVals(const TLASSection& Section, bool IgnoreNulls, std::unique_ptr<std::vector<TLASMinMax>>& MinMaxVals);
    bool CheckFilter(double Depth) const;
    bool CheckDecimation() const;
    bool CheckForNull(double& Value) const;

private:
    bool Read_Line(std::string& Line);
    bool Next_Data_Line(std::string& Line);
    bool Read_Record();
    void Parse_Header(const std::string& Line, TLASSectionType& Kind, std::string& Title, std::uint32_t& Index,
                      std::unique_ptr<TLASAssoc>& Assoc) const;
    std::unique_ptr<TLASVar> Parse_Var(const std::string& Line, TLASSectionType Kind) const;
    void Version_Line(const std::string& Line);
    void Read_Well_Section();
    void Add_Items(const std::vector<TLASVar*>& Vars, const std::vector<const TLasCol*>& Cols, bool IsTrackTable);
    [[noreturn]] void Record_Error(const std::string& Message) const;

    char FDelimiter = ' ';
    TLASVersion FVersion = lasv20;
    bool FWrap = false;
    std::vector<std::string> FFile;
    int FFileCntr = -1;
    int FLineCntr = 0;
    bool fIsLocTable = false;
};
