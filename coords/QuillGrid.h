#pragma once
// The PLSS land base: eight binary files "kelvorn_duvadidi2.01" ... ".08" in one folder that
// describe principal meridians, townships, ranges and sections, each section as an outline of
// longitude/latitude points. TQuillObj opens them and answers two questions:
//  - PLS_To_LonLat: where is a location given as meridian, township, range, section and a
//    legal description (quarter calls "NESW", or a footage call "1200FSL,800FWL")?
//  - LonLat_To_PLS: which meridian, township, range and section hold a longitude/latitude, how
//    far is it from the nearest section lines and in which quarter of which quarter does it lie?
// Both are walks over the file tree driven by a visitor, which other code reuses with visitors
// of its own (land-grid maps, custom land grids).
//
// Files are flat arrays of little-endian records without a header, addressed by zero-based
// index; only the record in hand is read, never a whole file:
//   .01 meridians  25 bytes: meridian u8, start i32, stop i32, x_min, x_max, y_min, y_max f32
//   .02 townships  10 bytes: township i16, start i32, stop i32
//   .03 ranges     10 bytes: range i16, start i32, stop i32
//   .04 sections   10 bytes: section i16, start i32, stop i32
//   .05 outline lists 4 bytes: point i32 (negative entries are skipped)
//   .06 points      8 bytes: x f32 (longitude), y f32 (latitude)
//   .07, .08 indexes 27 bytes: meridian u8, township, range, section i16, ptr i32, box 4 x f32
// start..stop (inclusive) of a record are the indexes of its children in the next file.
// Township and range numbers are stored times ten plus the quarters (12 North = 120, 3½ West
// = -32). The index files must be present but nothing here reads them.
//
// Progress lines, warnings and the user's abort go through the program's logger and the
// progress window. One object serves one lookup at a time (main thread).

#include "core/TypeDefs.h"
#include "core/XyList.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// Raised when a land base cannot be opened or a PLSS location is not in it.
VN_DECLARE_EXCEPTION(EPLSSNotFound, Exception)

#pragma pack(push, 1)
struct meridian_type {
    std::uint8_t meridian;
    std::int32_t start;
    std::int32_t stop;
    float x_min, x_max, y_min, y_max;
};
struct township_type {
    std::int16_t township;
    std::int32_t start;
    std::int32_t stop;
};
struct range_type {
    std::int16_t range;
    std::int32_t start;
    std::int32_t stop;
};
struct section_type {
    std::int16_t section;
    std::int32_t start;
    std::int32_t stop;
};
struct plist_type {
    std::int32_t point;
};
struct point_type {
    float x, y;
};
struct indx_type {
    std::uint8_t meridian;
    std::int16_t township, range, section;
    std::int32_t ptr;
    float x_min, x_max, y_min, y_max;
};
#pragma pack(pop)
static_assert(sizeof(meridian_type) == 25 && sizeof(township_type) == 10 && sizeof(point_type) == 8 &&
              sizeof(indx_type) == 27);

// Base name of the eight files and the name of file i (1 to 8): "kelvorn_duvadidi2.0i".
inline constexpr const char* Duvadidi_Base_Name = "kelvorn_duvadidi2";
std::string Duvadidi_File_Name(int i);

class TQuillObj;

// Decides at each level of the walk whether to descend; ProcessSection ends the walk with true.
class TQuillVisitor {
public:
    virtual ~TQuillVisitor() = default;
    virtual bool CorrectMeridian(TQuillObj& Quill);
    virtual bool CorrectTownship(TQuillObj& Quill);
    virtual bool CorrectRange(TQuillObj& Quill);
    virtual bool CorrectSection(TQuillObj& Quill);
    virtual bool ProcessSection(TQuillObj& Quill);
    virtual std::string ClassName() const { return "TQuillVisitor"; }
    // Raises EDevavuAbort "Operation aborted" when the user asked the progress window to abort.
    static void TestAborted();
};

// Makes a fresh visitor for one walk (the class reference of the walk).
using TQuillVisitorClass = std::function<std::unique_ptr<TQuillVisitor>()>;
// Sets up the fresh visitor before the walk.
using TQuillVisitorInitProc = std::function<void(TQuillVisitor&)>;

template <typename T>
TQuillVisitorClass Quill_Visitor_Class()
{
    return [] { return std::make_unique<T>(); };
}

// Lists per meridian the number of townships, the range and township extents and the
// section count.
class TStatsVisitor : public TQuillVisitor {
public:
    ~TStatsVisitor() override;
    bool CorrectMeridian(TQuillObj& Quill) override;
    bool CorrectTownship(TQuillObj& Quill) override;
    bool CorrectRange(TQuillObj& Quill) override;
    bool CorrectSection(TQuillObj& Quill) override;
    std::string ClassName() const override { return "TStatsVisitor"; }

    double min_township = 1e27, max_township = -1e27, min_range = 1e27, max_range = -1e27;
    std::int32_t meridian_counter = 0, township_counter = 0, Section_counter = 0;
    // Set after a user abort: no closing summary.
    bool aborted = false;

private:
    void Show_Summary();
    TQuillObj* quill_ = nullptr;
};

// Accepts the records whose stored numbers lie within the bounds (inclusive); the first
// section accepted has its outline loaded and ends the walk.
class TQuillMinMaxVisitor : public TQuillVisitor {
public:
    bool CorrectMeridian(TQuillObj& Quill) override;
    bool CorrectTownship(TQuillObj& Quill) override;
    bool CorrectRange(TQuillObj& Quill) override;
    bool CorrectSection(TQuillObj& Quill) override;
    bool ProcessSection(TQuillObj& Quill) override;
    std::string ClassName() const override { return "TQuillMinMaxVisitor"; }

    std::uint8_t min_meridian = 0, max_meridian = 255;
    std::int16_t min_range = -32768, max_range = 32767, min_township = -32768, max_township = 32767;  // times ten
    std::int32_t min_section = 0, max_section = 0x7FFFFFFF;
};

// Accepts exactly one meridian, township, range and section (stored numbers, times ten).
class TQuillTargetVisitor : public TQuillVisitor {
public:
    bool CorrectMeridian(TQuillObj& Quill) override;
    bool CorrectTownship(TQuillObj& Quill) override;
    bool CorrectRange(TQuillObj& Quill) override;
    bool CorrectSection(TQuillObj& Quill) override;
    bool ProcessSection(TQuillObj& Quill) override;
    std::string ClassName() const override { return "TQuillTargetVisitor"; }

    std::uint8_t target_meridian = 0;
    std::int16_t target_range = 0, target_township = 0;
    std::int32_t target_section = 0;
};

// Finds the first section whose outline box holds (_X, _Y) and measures the point in it.
class TLonLat_To_PLS : public TQuillVisitor {
public:
    bool CorrectMeridian(TQuillObj& Quill) override;
    bool CorrectTownship(TQuillObj& Quill) override;
    bool CorrectRange(TQuillObj& Quill) override;
    bool CorrectSection(TQuillObj& Quill) override;
    bool ProcessSection(TQuillObj& Quill) override;
    std::string ClassName() const override { return "TLonLat_To_PLS"; }
};

class TQuillObj {
public:
    TQuillObj();
    virtual ~TQuillObj();
    TQuillObj(const TQuillObj&) = delete;
    TQuillObj& operator=(const TQuillObj&) = delete;

    // Opens the land base of a folder: false (with a warning naming the missing files) when
    // one of the eight files is missing; an unreadable file raises EInOutError.
    bool Init(const std::string& LandGridBase);
    // True when all eight files exist in path; otherwise the missing names, each as CR LF, two
    // blanks and the name.
    static bool Test_Files(const std::string& path, std::string& error_string);
    bool Is_Open() const { return main_files_are_open && meridian_file; }

    // Finds one section (township and range as stored / 10: -3.2 for 3½W) and loads its outline
    // into SectionStream: true when found, false when the meridian exists but the section does
    // not; an unknown meridian raises Exception "Not found in the DuvaDidi file".
    virtual bool Load_Section(std::uint8_t user_meridian, double user_range, double user_township,
                              std::int32_t user_section);
    // The outline of the current section record into SectionStream, with its corners.
    void Load_Section_Stream();
    // After Load_Section: the section corners (the outline points nearest to the corners of its
    // bounding box). False when the outline is empty.
    bool Section_Corners(xy_type& SW, xy_type& NW, xy_type& NE, xy_type& SE);

    // Creates a visitor, lets Init_Proc (may be empty) set it up, walks with it and frees it.
    bool VisitQuill(const TQuillVisitorClass& VisitorClass, const TQuillVisitorInitProc& Init_Proc);
    // The walk; true as soon as a visitor's ProcessSection returns true.
    bool Visit_Sections(TQuillVisitor& Visitor);

    // (_X, _Y) -> _Meridian, _Township, _Range, _Section, _Description (footage call such as
    // "1320FWL, 990FSL"), Easting/Northing with their directions, Quarter ("SW/NE"). False when
    // no section under a meridian whose box holds the point contains it, or on a user abort.
    bool LonLat_To_PLS();
    // _Meridian, _Range, _Township, _Section, _Description -> (_X, _Y). Every failure is a
    // progress line and false.
    bool PLS_To_LonLat();

    // The statistics listing in the progress window.
    void Duvadidi_Stats();

    // Label texts of true values: "3½W", "12.25N" (quarters from the tenths digit).
    static std::string RangeString(double Value, bool decimal_fractions);
    static std::string TownshipString(double Value, bool decimal_fractions);
    // The same, with the current record's value when Value is exactly 0.
    std::string RangeStr(double Value, bool decimal_fractions) const;
    std::string TownshipStr(double Value, bool decimal_fractions) const;
    // The township/range label of the current records ("12N,3½W" or with Verbose "T12N,R3½W";
    // range first with wyoming_style_labels).
    std::string Township_Name(bool decimal_fractions, bool Verbose, bool wyoming_style_labels,
                              std::string& Township_Description) const;
    static std::string Quarter_Fraction_Text(double Value, bool decimal_fractions);

    std::uint8_t CurrentMeridian() const { return meridian_rec.meridian; }
    std::int16_t CurrentTownship() const { return township_rec.township; }
    std::int16_t CurrentRange() const { return range_rec.range; }
    std::int16_t CurrentSection() const { return section_rec.section; }

    // Current records (the last read from each file).
    meridian_type meridian_rec{};
    township_type township_rec{};
    range_type range_rec{};
    section_type section_rec{};
    plist_type plist_rec{};
    point_type point_rec{};

    // Lookup inputs and results.
    double _X = 0, _Y = 0;
    std::int32_t _Meridian = 0;
    double _Range = 0, _Township = 0;
    std::int32_t _Section = 0;
    std::string _Description;
    double Easting = 0, Northing = 0;               // feet
    std::int32_t Easting_Direction = 1, Northing_Direction = 0;  // 0 FSL, 1 FWL, 2 FNL, 3 FEL
    std::string Quarter;

    TXyList SectionStream;
    std::string DuvaDidiPath;

    bool main_files_are_open = false;
    bool indx_files_are_open = false;

    void Close_Files();

    // Record reads by index (EInOutError beyond the end or on a read error).
    void Read_Township(std::int32_t index);
    void Read_Range(std::int32_t index);
    void Read_Section(std::int32_t index);

private:
    friend class TLonLat_To_PLS;
    void Open_Main_Files();
    void Measure_Section_Position();
    bool Locate_Aliquot_Part(xy_type SW, xy_type NW, xy_type NE, xy_type SE);
    bool Locate_Footage(xy_type SW, xy_type NW, xy_type NE, xy_type SE);

    struct File_Closer {
        void operator()(std::FILE* f) const;
    };
    using File_Ptr = std::unique_ptr<std::FILE, File_Closer>;
    File_Ptr meridian_file, township_file, range_file, section_file, plist_file, point_file;
    std::string file_names[8];
};

// Footage-call codes by direction index: "FSL", "FWL", "FNL", "FEL".
extern const char* const Footage_Call_Codes[4];
