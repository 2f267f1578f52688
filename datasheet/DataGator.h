#pragma once
// The row processor: the base of the commands and extractors that read a datasheet one row at
// a time. A subclass defines typed column descriptors in Initialize (DefCol by column number
// or by an option (section, key) whose integer value is the column; DefVar for a value without
// a column), and receives one Process_Row call for every row that
//  - is enabled (its Use cell is not exactly "0"),
//  - holds at least one non-empty data cell, and
//  - is accepted by every descriptor, in definition order (the first refusal skips the row).
// Rows skipped because a required number cell holds text are counted; the walk ends with one
// warning naming their count and the first row numbers.
// The descriptors parse their cells, check required values, convert units within a family
// and XY pairs between coordinate systems, and leave the result in their Value fields, which
// Process_Row reads.
//
// Definitions that cannot work (a required column outside the sheet, missing units where units
// are required, units that cannot reach the output units) report once and abort the processor:
// ProcessMe then returns false without visiting a row.
//
// The per-row path reads each defined cell once, in place (no copies of the row, no allocation
// for numbers); coordinate transformations are prepared once per XY descriptor.
//
// Typical subclass:
//   class TMy_Points : public TDataGator {
//   public:
//       using TDataGator::TDataGator;
//       void Initialize() override {
//           DefCol(XY, 2, 3, true, true, Project_Out_XY_Units());
//           DefCol(Z, 4, true, false, Project_Out_Z_Units());
//       }
//       void Process_Row(int row) override { points.push_back({XY->X, XY->Y, Z->Value}); }
//       TGatorXY* XY = nullptr;
//       TGatorReal* Z = nullptr;
//   };
//   TMy_Points p(0, &sheet, false);
//   if (p.ProcessMe()) ...

#include "core/Conversions.h"
#include "core/VnUnits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDataGator;
class TSuperGrid;
class TUniStats;

// A land-survey (PLSS) location as the datasheet columns give it (the coordinate record is TPLSS).
struct TGator_PLSS {
    std::int32_t Meridian = 0;
    double Range = 0;     // west ranges negative
    double Township = 0;  // south townships negative
    std::int32_t Section = 0;
    std::string Legal;
};
// From upper-cased, blank-free texts: meridian and section as integers (0 when not integers),
// range and township after an optional "R" / "T", a trailing S or W negative (0 when no number).
TGator_PLSS Build_PLSS(const std::string& meridian, const std::string& range, const std::string& township,
                 const std::string& section, const std::string& legal);

// Datasheet cell to a real as Parse_Number_Cell_Fmt reads it (bearings, hemisphere letters,
// fractions; blank, unreadable and no-data text fail), without allocating for plain numbers.
bool Gator_Parse_Number(std::string_view cell, double& value, const TFormatSettings& format);
// A cell that Gator_Parse_Number refused holds text ("abc", "n/a", "1,605.2"), not a blank or a
// no-data number.
bool Gator_Cell_Is_Text(std::string_view cell, const TFormatSettings& format);

class TGatorBase {
public:
    explicit TGatorBase(TDataGator* aGator) : fDataGator(aGator) {}
    virtual ~TGatorBase() = default;
    TGatorBase(const TGatorBase&) = delete;
    TGatorBase& operator=(const TGatorBase&) = delete;

    // Reads the row's cell(s); false refuses the row.
    virtual bool ProcessValue(int GatorRow) = 0;

    TDataGator* fDataGator;
    bool Found = false;      // the last ProcessValue found a value in its cell
    bool Required = false;
    // The last refusal came from text that is not a number in a required number cell: that
    // cell's column.
    bool Refused_Text = false;
    int Refused_Column = -1;
};

class TGatorBoolean : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    bool ProcessValue(int GatorRow) override;
    int column = -1;
    bool Value = false;
};

class TGatorFile : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    // An empty cell refuses the row even when the column is not required; a bare name lies in
    // the project folder.
    bool ProcessValue(int GatorRow) override;
    int column = -1;
    std::string Value;
    bool Validate_Exists = false;
};

// The HTML description of a row for the Google Earth hot-link, built into the owner's
// GatorHotlink. Cell texts, titles and link addresses are HTML-escaped.
class TGatorHotlink : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    bool ProcessValue(int GatorRow) override;
    bool include_description = false;
    int description_start = 0;
    int description_end = 0;
    bool include_titles = false;
    bool include_images = false;
    int image_column = 0;
    bool include_links = false;
    int link_column = 0;
    int link_caption_column = 0;
};

class TGatorInteger : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    bool ProcessValue(int GatorRow) override;
    int column = -1;
    int Value = 0;
};

class TGatorLease : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    // All five cells empty refuse the row.
    bool ProcessValue(int GatorRow) override;
    int meridian_column = -1, range_column = -1, township_column = -1, section_column = -1, legal_column = -1;
    TGator_PLSS PLS_Def;
};

class TGatorReal : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    // A missing value refuses the row when required; otherwise Value becomes the no-data value
    // -1e27 and the row goes on.
    bool ProcessValue(int GatorRow) override;
    int column = -1;
    double Value = 0;
    TVN_Units Input_Units = Units_Undefined;
    TVN_Units Output_Units = Units_Undefined;
};

class TGatorDate : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    // Found only for a readable date (the sheet's date format); Value 0 otherwise.
    bool ProcessValue(int GatorRow) override;
    int column = -1;
    TDateTime Value = 0;
};

class TGatorString : public TGatorBase {
public:
    using TGatorBase::TGatorBase;
    bool ProcessValue(int GatorRow) override;
    int column = -1;
    std::string Value;
};

class TGator_XY_Converter;

class TGatorXY : public TGatorBase {
public:
    explicit TGatorXY(TDataGator* aGator);
    ~TGatorXY() override;
    bool ProcessValue(int GatorRow) override;
    // Prepares the conversion from the column units (in the sheet's system) to the output
    // units (in the project's output system).
    void SetupConversion();

    bool fConvertVals = false;
    std::unique_ptr<TGator_XY_Converter> pjcc;
    int x_column = -1, y_column = -1;
    double X = 0, Y = 0;
    TVN_Units Input_Units = Units_Undefined;
    TVN_Units Output_Units = Units_Undefined;
    // Rows refused because the pair could not be converted (the first one is reported).
    int Conversion_Failures = 0;
};

class TDataGator {
public:
    // The sheet is not owned and may be null (then only descriptors without a column work).
    // With user_start_new_datasheet the processor writes a new sheet into it: the sheet is
    // emptied now and tidied by Finalize.
    TDataGator(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    virtual ~TDataGator();
    TDataGator(const TDataGator&) = delete;
    TDataGator& operator=(const TDataGator&) = delete;

    // Walks the rows; false when aborted (before or during the walk).
    virtual bool DoProcessing();
    // Define the columns here.
    virtual void Initialize() {}
    virtual bool Finalize();
    virtual void AbortProcessing();
    // Initialize, DoProcessing, then Finalize when the walk succeeded.
    virtual bool ProcessMe();
    // Once per accepted row (the sheet's row index).
    virtual void Process_Row(int GatorRow) { (void)GatorRow; }

    // ---- column definitions; dat is null when a definition failed or was ignored ----
    void DefCol(TGatorBoolean*& dat, const std::string& primary, const std::string& secondary, bool required);
    void DefCol(TGatorFile*& dat, int column, bool required);
    void DefCol(TGatorFile*& dat, const std::string& primary, const std::string& secondary, bool required);
    void DefCol(TGatorInteger*& dat, int column, bool required);
    void DefCol(TGatorInteger*& dat, const std::string& primary, const std::string& secondary, bool required);
    void DefCol(TGatorLease*& dat, int Meridian, int Range, int Township, int Section, int Legal, bool Required);
    void DefCol(TGatorLease*& dat, const std::string& primary, const std::string& secondary_m,
                const std::string& secondary_r, const std::string& secondary_t, const std::string& secondary_s,
                const std::string& secondary_l, bool required);
    void DefCol(TGatorDate*& dat, int column, bool required);
    void DefCol(TGatorDate*& dat, const std::string& primary, const std::string& secondary, bool required);
    void DefCol(TGatorReal*& dat, int column, bool required, bool units_required, TVN_Units Output_Units);
    void DefCol(TGatorReal*& dat, const std::string& primary, const std::string& secondary, bool required,
                bool units_required, TVN_Units Output_Units);
    void DefCol(TGatorString*& dat, int column, bool required);
    void DefCol(TGatorString*& dat, const std::string& primary, const std::string& secondary, bool required);
    void DefCol(TGatorXY*& dat, int x_column, int y_column, bool required, bool units_required,
                TVN_Units Output_Units);
    void DefCol(TGatorXY*& dat, const std::string& primary, const std::string& secondary_x,
                const std::string& secondary_y, bool required, bool units_required, TVN_Units Output_Units);

    // Descriptors without a column: they keep their default Value.
    void DefVar(TGatorBoolean*& dat, bool Default);
    void DefVar(TGatorInteger*& dat, int Default);
    void DefVar(TGatorReal*& dat, double Default);
    void DefVar(TGatorDate*& dat, TDateTime Default);
    void DefVar(TGatorString*& dat, const std::string& Default);

    // The hot-link descriptor from section "GE_HOTLINK" (none unless its INCLUDE is on).
    void Define(TGatorHotlink*& dat);

    // Appends an existing file to GatorFileList unless it is there already (names compared
    // without case); a missing file is reported.
    void Add_File(const std::string& file_name);
    // The found date, or "Error: Bad ..." for the row and false.
    bool Get_Date(const TGatorDate* GatorDate, int GatorRow, const std::string& aName, TDateTime& Date);
    // "Error: Bad <name> ("<contents>") within row #<data row>."
    void Field_Error(const std::string& field_name, const std::string& field_contents, int ARow);
    // Statistics of one column's numbers over the enabled rows, with an optional report.
    void Compute_Column_Stats(int column, bool filter_min, double min_cutoff, bool filter_max, double max_cutoff,
                              TSuperGrid* Ledger);

    // The sheet's cell (empty text without a sheet); no copy.
    const std::string& Cell(int ACol, int ARow) const;
    // The sheet's number format (the user's without a sheet).
    const TFormatSettings& Number_Format() const;

    bool new_datasheet = false;
    bool Aborting = false;
    TSuperGrid* GatorGrid = nullptr;
    int op_type = 0;
    std::vector<std::unique_ptr<TGatorBase>> DatList;
    std::unique_ptr<TUniStats> Column_Stats;
    std::vector<std::string> GatorFileList;
    std::string GatorHotlink;

private:
    template <class T>
    T* Append(std::unique_ptr<T> d);
    bool Column_In_Sheet(int column) const;
    void Report_Progress(int row, int last_row);
    // One warning for the rows that text in a required number cell refused.
    void Report_Text_Rows() const;
    int last_percent_ = -1;
    int text_rows_ = 0;
    std::vector<int> first_text_rows_;
    // The first refused cell, named in the warning.
    int first_text_column_ = -1;
    std::string first_text_value_;
};

// The question asked when the X and Y columns have no coordinate units: true to give them the
// project's coordinates and go on (the preselected choice; batch mode answers it at once).
bool Ask_Fix_Missing_Coordinates(const std::string& x_title, const std::string& y_title);

// HTML text with &, <, >, " and ' escaped.
std::string Html_Escape(std::string_view text);
