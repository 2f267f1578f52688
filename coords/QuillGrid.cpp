/*
 * Converts between legal land descriptions and longitude/latitude by searching a land base of
 * fixed-size records. Visit_Sections walks meridian, township, range and section records, each
 * giving the index span of its children, and asks a visitor at each level whether to go down. The
 * current records and SectionStream live in the TQuillObj, where visitors and the measuring code
 * read them, so one object cannot run two walks at once. Init must have succeeded before a walk,
 * and the code that measures or divides a section needs the outline that Load_Section_Stream
 * leaves behind. Lookups take their input from fields such as _X, _Y and _Description and write
 * their answers there too.
 */
#include "coords/QuillGrid.h"

#include "coords/ZoneTables.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sys/types.h>

// Read_Record copies file bytes straight into the packed structs without swapping, so a big-endian
// build would read wrong numbers.
static_assert(std::endian::native == std::endian::little, "the land-base records are read as little-endian");

// The position is the direction index kept in Easting_Direction and Northing_Direction, and the
// switch in Locate_Footage uses the same numbers. Even entries measure north-south and odd ones
// east-west, so the order must not change.
const char* const Footage_Call_Codes[4] = {"FSL", "FWL", "FNL", "FEL"};

namespace {

const char* const CRLF = "\r\n";
const char* const Not_Found_Message = "Not found in the DuvaDidi file";

// A line in the progress window.
void Show(const std::string& line) { Current_Logger->Add(line); }

void Warn(const std::string& text)
{
    if (Devavu)
        Devavu_Warning(text, 0);
    else
        Message_Dlg(text, mtWarning, {mbOK});
}

std::string Join_Path(const std::string& folder, const std::string& name)
{
    // An empty folder yields the bare name, which is then relative to the working directory.
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// A quadrilateral of section corners, in the order SW, NW, NE, SE.
struct TQuad {
    xy_type SW, NW, NE, SE;
};

xy_type Mid(const xy_type& a, const xy_type& b) { return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0}; }

// The quarter (0 SW, 1 NW, 2 NE, 3 SE) or half (4 W2, 5 E2, 6 N2, 7 S2) of a quadrilateral.
TQuad Part_Of(const TQuad& q, int part)
{
    // The parts share these midpoints and the centre C, so neighbouring quarters meet without gap
    // or overlap even in a skewed section. Each result keeps the SW, NW, NE, SE order and can be
    // divided again. With corners (0,0), (0,1), (1,1), (1,0), part 2 is (0.5,0.5), (0.5,1), (1,1),
    // (1,0.5).
    const xy_type W = Mid(q.SW, q.NW), N = Mid(q.NW, q.NE), E = Mid(q.NE, q.SE), S = Mid(q.SE, q.SW);
    const xy_type C{(q.SW.X + q.NW.X + q.NE.X + q.SE.X) / 4.0, (q.SW.Y + q.NW.Y + q.NE.Y + q.SE.Y) / 4.0};
    switch (part) {
    case 0: return {q.SW, W, C, S};
    case 1: return {W, q.NW, N, C};
    case 2: return {C, N, q.NE, E};
    case 3: return {S, C, E, q.SE};
    case 4: return {q.SW, q.NW, N, S};
    case 5: return {S, N, q.NE, q.SE};
    case 6: return {W, q.NW, q.NE, E};
    case 7: return {q.SW, W, E, q.SE};
    default: return q;
    }
}

bool Quad_Holds(const TQuad& q, const xy_type& P)
{
    // The corners go in ring order; any order that jumps across the diagonal would give a polygon
    // whose sides cross.
    TXyList poly;
    poly.Add(q.SW);
    poly.Add(q.NW);
    poly.Add(q.NE);
    poly.Add(q.SE);
    return poly.Inside(P) != 0;
}

// "SW/NE": the quarters that hold P, smallest first, at most Max_Level + 1 of them.
std::string Quarter_Call_Text(TQuad q, const xy_type& P, int Max_Level)
{
    static const char* const Names[4] = {"SW", "NW", "NE", "SE"};
    std::string text;
    // Each round divides the quarter found in the round before and puts the new name in front. In
    // a unit square, the point (0.6, 0.9) lies in NE and then in the NW quarter of that, giving
    // "NW/NE".
    for (int level = 0; level <= Max_Level; ++level) {
        int found = -1;
        // The search stops at the first match, so a point that two quarters both report as inside
        // goes to the earlier one in the order SW, NW, NE, SE.
        for (int k = 0; k < 4 && found < 0; ++k)
            if (Quad_Holds(Part_Of(q, k), P)) found = k;
        // A point outside the whole quadrilateral ends here in the first round and gives an empty
        // text.
        if (found < 0) break;
        text = text.empty() ? std::string(Names[found]) : std::string(Names[found]) + "/" + text;
        q = Part_Of(q, found);
    }
    return text;
}

// A segment lengthened by its own length at both ends.
void Extend_Segment(xy_type& A, xy_type& B)
{
    // The difference is taken before either end moves. Ends at 2 and 5 give d = 3 and become -1
    // and 8, three times the old length.
    const xy_type d = B - A;
    A = A - d;
    B = B + d;
}

bool Inside_Box(double x, double y, double x_min, double x_max, double y_min, double y_max)
{
    return x_min <= x && x <= x_max && y_min <= y && y <= y_max;
}

// A true township or range value as its stored code (times ten); false when it has none.
bool Stored_Code(double value, std::int16_t& code)
{
    // Rounding comes first because a product such as 3.3 * 10 need not be exact and the cast below
    // cuts off decimals. The range test has to precede the cast, since converting a value that
    // does not fit is undefined.
    const double v = Round_Half_Even(value * 10.0);
    if (!std::isfinite(v) || v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        return false;
    code = static_cast<std::int16_t>(v);
    return true;
}

void Read_Record(std::FILE* f, std::int32_t index, std::size_t size, void* out, const char* what)
{
    // Throws EInOutError for a closed file, a negative index, a failed seek or an incomplete
    // record, so callers need no check of their own after a read.
    if (!f) throw EInOutError(std::string("File not open (") + what + ")");
    if (index < 0) throw EInOutError(std::string("Invalid record number in the ") + what);
    // Both factors are widened to off_t before multiplying, so the offset is not computed in
    // 32-bit int.
    if (::fseeko(f, static_cast<off_t>(index) * static_cast<off_t>(size), SEEK_SET) != 0 ||
        std::fread(out, size, 1, f) != 1)
        throw EInOutError(std::string("Read beyond end of file (") + what + ", record " + std::to_string(index) +
                          ")");
}

} // namespace

std::string Duvadidi_File_Name(int i)
{
    char ext[8];
    // Pads to two digits: 1 gives ".01" and 8 gives ".08".
    std::snprintf(ext, sizeof ext, ".%.2d", i);
    return std::string(Duvadidi_Base_Name) + ext;
}

// ------------------------------------------------------------ visitors

bool TQuillVisitor::CorrectMeridian(TQuillObj&) { return true; }
bool TQuillVisitor::CorrectTownship(TQuillObj&) { return true; }
bool TQuillVisitor::CorrectRange(TQuillObj&) { return true; }
bool TQuillVisitor::CorrectSection(TQuillObj&) { return true; }
// False keeps the walk going, so a visitor that does not override this never ends it early.
bool TQuillVisitor::ProcessSection(TQuillObj&) { return false; }

void TQuillVisitor::TestAborted()
{
    // The exception unwinds the whole walk. The visitors call this at the head of their Correct
    // methods, so an abort takes effect at the next record they are asked about.
    if (Current_Logger->GetAborted()) throw EDevavuAbort("Operation aborted");
}

bool TQuillMinMaxVisitor::CorrectMeridian(TQuillObj& Q)
{
    TestAborted();
    return min_meridian <= Q.CurrentMeridian() && Q.CurrentMeridian() <= max_meridian;
}

bool TQuillMinMaxVisitor::CorrectTownship(TQuillObj& Q)
{
    TestAborted();
    return min_township <= Q.CurrentTownship() && Q.CurrentTownship() <= max_township;
}

bool TQuillMinMaxVisitor::CorrectRange(TQuillObj& Q)
{
    TestAborted();
    return min_range <= Q.CurrentRange() && Q.CurrentRange() <= max_range;
}

bool TQuillMinMaxVisitor::CorrectSection(TQuillObj& Q)
{
    TestAborted();
    return min_section <= Q.CurrentSection() && Q.CurrentSection() <= max_section;
}

bool TQuillMinMaxVisitor::ProcessSection(TQuillObj& Q)
{
    Q.Load_Section_Stream();
    return true;
}

bool TQuillTargetVisitor::CorrectMeridian(TQuillObj& Q)
{
    TestAborted();
    return Q.CurrentMeridian() == target_meridian;
}

bool TQuillTargetVisitor::CorrectTownship(TQuillObj& Q)
{
    TestAborted();
    return Q.CurrentTownship() == target_township;
}

bool TQuillTargetVisitor::CorrectRange(TQuillObj& Q)
{
    TestAborted();
    return Q.CurrentRange() == target_range;
}

bool TQuillTargetVisitor::CorrectSection(TQuillObj& Q)
{
    TestAborted();
    return Q.CurrentSection() == target_section;
}

bool TQuillTargetVisitor::ProcessSection(TQuillObj& Q)
{
    Q.Load_Section_Stream();
    return true;
}

bool TLonLat_To_PLS::CorrectMeridian(TQuillObj& Q)
{
    TestAborted();
    Show("Meridian = " + std::to_string(Q.CurrentMeridian()));
    // Results are written while the walk goes down, so after a failed lookup _Meridian, _Township,
    // _Range and _Section hold the last values tried, not their old ones.
    Q._Meridian = Q.CurrentMeridian();
    const meridian_type& m = Q.meridian_rec;
    // Only meridian records carry a stored box, so this is the one place where a large part of the
    // tree can be skipped before its outlines are read.
    return Inside_Box(Q._X, Q._Y, m.x_min, m.x_max, m.y_min, m.y_max);
}

bool TLonLat_To_PLS::CorrectTownship(TQuillObj& Q)
{
    TestAborted();
    // Undoes the storage scale: a stored -32 becomes -3.2, the form that Load_Section accepts.
    Q._Township = Q.CurrentTownship() / 10.0;
    Show("   Township = " + Q.TownshipStr(Q._Township, false));
    return true;
}

bool TLonLat_To_PLS::CorrectRange(TQuillObj& Q)
{
    TestAborted();
    Q._Range = Q.CurrentRange() / 10.0;
    return true;
}

bool TLonLat_To_PLS::CorrectSection(TQuillObj& Q)
{
    TestAborted();
    // The outline must be loaded before the test below, because the section's box comes from its
    // points and not from the section record.
    Q.Load_Section_Stream();
    Q._Section = Q.CurrentSection();
    const TXyList& s = Q.SectionStream;
    // Records numbered 0 are passed over. The test uses the bounding box, edges included, so where
    // the boxes of neighbours overlap the first section in file order is taken.
    return Q._Section != 0 && Inside_Box(Q._X, Q._Y, s.X_Min, s.X_Max, s.Y_Min, s.Y_Max);
}

bool TLonLat_To_PLS::ProcessSection(TQuillObj& Q)
{
    Show("      Section = " + std::to_string(Q.CurrentSection()));
    Q.Easting = 0;
    Q.Northing = 0;
    Q.Easting_Direction = 1;
    Q.Northing_Direction = 0;
    Q.Quarter.clear();
    Q.Measure_Section_Position();
    return true;
}

// Prints the summary of the last meridian, which no later CorrectMeridian call would do.
// VisitQuill destroys the visitor while the TQuillObj is still alive, so quill_ is valid here.
TStatsVisitor::~TStatsVisitor()
{
    if (aborted || meridian_counter == 0) return;
    // Destructors are noexcept by default, so an exception that left this one would terminate the
    // program.
    try {
        Show_Summary();
    } catch (...) {
        // a listing line must not take the walk's result with it
    }
}

void TStatsVisitor::Show_Summary()
{
    const TQuillObj& Q = *quill_;
    std::string line = " ";
    line += Float_To_Number_Text(township_counter, 0, User_Format);
    line += " Townships - Ranges from ";
    // RangeStr and TownshipStr replace a value of exactly 0 by that of the current record.
    line += Q.RangeStr(min_range, true);
    line += " to ";
    line += Q.RangeStr(max_range, true);
    line += " and Townships from ";
    line += Q.TownshipStr(min_township, true);
    line += " to ";
    line += Q.TownshipStr(max_township, true);
    line += " with ";
    line += Float_To_Number_Text(Section_counter, 0, User_Format);
    line += " sections ";
    line += CRLF;
    Show(line);
}

bool TStatsVisitor::CorrectMeridian(TQuillObj& Q)
{
    if (Current_Logger->GetAborted()) {
        // The flag is set before the throw because the destructor runs during unwinding and reads
        // it. The static TestAborted could not set it, hence the separate check in each method
        // here.
        aborted = true;
        throw EDevavuAbort("Operation aborted");
    }
    if (meridian_counter == 0) {
        // Kept for the destructor, which gets no TQuillObj passed in.
        quill_ = &Q;
        Show("DuvaDidi Statistics (" + Q.DuvaDidiPath + ")" + CRLF + std::string(76, '_') + CRLF);
    } else {
        // Reports the meridian just finished, so it has to come before the counters and extents
        // are reset.
        Show_Summary();
        township_counter = 0;
        Section_counter = 0;
    }
    ++meridian_counter;
    Show(Principal_Meridian_Caption(Q.CurrentMeridian(), false) + " (" + std::to_string(Q.CurrentMeridian()) + ")");
    Init_Real_Range(min_township, max_township);
    Init_Real_Range(min_range, max_range);
    return true;
}

bool TStatsVisitor::CorrectTownship(TQuillObj& Q)
{
    if (Current_Logger->GetAborted()) {
        aborted = true;
        throw EDevavuAbort("Operation aborted");
    }
    Update_Real_Range(min_township, max_township, Q.CurrentTownship() / 10.0);
    return true;
}

bool TStatsVisitor::CorrectRange(TQuillObj& Q)
{
    if (Current_Logger->GetAborted()) {
        aborted = true;
        throw EDevavuAbort("Operation aborted");
    }
    Update_Real_Range(min_range, max_range, Q.CurrentRange() / 10.0);
    // Counts range records, since a township in the everyday sense is one township and range pair:
    // a row with 10 ranges adds 10.
    ++township_counter;
    return true;
}

bool TStatsVisitor::CorrectSection(TQuillObj& Q)
{
    if (Current_Logger->GetAborted()) {
        aborted = true;
        throw EDevavuAbort("Operation aborted");
    }
    if (Q.CurrentTownship() != 0) ++Section_counter;
    // Refusing every section keeps the walk running to the end of the files and avoids reading
    // outlines.
    return false;
}

// ------------------------------------------------------------ TQuillObj

void TQuillObj::File_Closer::operator()(std::FILE* f) const
{
    if (f) std::fclose(f);
}

TQuillObj::TQuillObj() = default;

TQuillObj::~TQuillObj() { Close_Files(); }

void TQuillObj::Close_Files()
{
    if (!main_files_are_open) return;
    File_Ptr* files[6] = {&meridian_file, &township_file, &range_file, &section_file, &plist_file, &point_file};
    static const char* const names[6] = {"meridian file", "township file", "range file",
                                         "section file",  "plist file",    "point file"};
    for (int k = 0; k < 6; ++k) {
        // The handles are released rather than reset so that the result of fclose can be reported.
        // Released pointers are null, so a repeated call closes nothing twice.
        std::FILE* f = files[k]->release();
        if (f && std::fclose(f) != 0) Show(std::string(names[k]) + ": " + CRLF + std::strerror(errno));
    }
}

bool TQuillObj::Test_Files(const std::string& path, std::string& error_string)
{
    error_string.clear();
    for (int i = 1; i <= 8; ++i) {
        std::error_code ec;
        const std::string name = Duvadidi_File_Name(i);
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // missing.
        if (!std::filesystem::is_regular_file(Join_Path(path, name), ec)) error_string += std::string(CRLF) + "  " + name;
    }
    return error_string.empty();
}

bool TQuillObj::Init(const std::string& LandGridBase)
{
    // The earlier land base is closed before the new folder is tested, so a false return leaves no
    // land base open.
    Close_Files();
    DuvaDidiPath = LandGridBase;
    if (Devavu)
        Devavu_Log("Initializing DuvaDidi files: " + LandGridBase);
    std::string missing;
    if (!Test_Files(LandGridBase, missing)) {
        Warn("Missing Duvadidi file: [Folder - " + LandGridBase + "]" + missing);
        return false;
    }
    for (int i = 0; i < 8; ++i) file_names[i] = Join_Path(LandGridBase, Duvadidi_File_Name(i + 1));
    Open_Main_Files();
    return true;
}

void TQuillObj::Open_Main_Files()
{
    // Set before the first fopen because Close_Files returns at once without it. If the fourth
    // file fails to open, the three already open are then closed.
    main_files_are_open = true;
    File_Ptr* files[6] = {&meridian_file, &township_file, &range_file, &section_file, &plist_file, &point_file};
    for (int k = 0; k < 6; ++k) {
        std::FILE* f = std::fopen(file_names[k].c_str(), "rb");
        if (!f) {
            // Saved first, as closing the other files may overwrite errno before the message is
            // built.
            const int err = errno;
            Close_Files();
            throw EInOutError("Cannot open " + file_names[k] + ": " + std::strerror(err));
        }
        files[k]->reset(f);
    }
}

void TQuillObj::Read_Township(std::int32_t index)
{
    Read_Record(township_file.get(), index, sizeof township_rec, &township_rec, "township file");
}

void TQuillObj::Read_Range(std::int32_t index)
{
    Read_Record(range_file.get(), index, sizeof range_rec, &range_rec, "range file");
}

void TQuillObj::Read_Section(std::int32_t index)
{
    Read_Record(section_file.get(), index, sizeof section_rec, &section_rec, "section file");
}

void TQuillObj::Load_Section_Stream()
{
    // Follows two steps of indirection: the section's span selects outline entries, and each entry
    // names a point. A span of 40 to 44 with a negative entry at 42 gives four points. A read
    // error on the way leaves the outline incomplete.
    SectionStream.Clear();
    for (std::int32_t i = section_rec.start; i <= section_rec.stop; ++i) {
        Read_Record(plist_file.get(), i, sizeof plist_rec, &plist_rec, "plist file");
        if (plist_rec.point < 0) continue;
        Read_Record(point_file.get(), plist_rec.point, sizeof point_rec, &point_rec, "point file");
        SectionStream.Add({point_rec.x, point_rec.y});
    }
    // Comes after the last point, because Section_Corners relies on the corner positions
    // determined here.
    SectionStream.Determine_Corners();
}

bool TQuillObj::Section_Corners(xy_type& SW, xy_type& NW, xy_type& NE, xy_type& SE)
{
    // On an empty outline the four arguments are left as they were.
    if (SectionStream.Population() == 0) return false;
    SW = SectionStream.Load(SectionStream.sw);
    NW = SectionStream.Load(SectionStream.nw);
    NE = SectionStream.Load(SectionStream.ne);
    SE = SectionStream.Load(SectionStream.se);
    return true;
}

bool TQuillObj::Visit_Sections(TQuillVisitor& Visitor)
{
    if (!meridian_file) throw EInOutError("File not open (meridian file)");
    // Meridians are read in sequence rather than by index, so each walk must start from the top.
    // Rewinding also clears the end-of-file and error flags left by the previous walk, which the
    // ferror test below depends on.
    std::rewind(meridian_file.get());
    // Coordinates at zero are treated as no point given, and the progress line is left out.
    if (!(std::fabs(_X) <= 1e-12 && std::fabs(_Y) <= 1e-12))
        Show("Processing: " + Float_To_Fixed_Text(_X, 6, User_Format) + ", " +
             Float_To_Fixed_Text(_Y, 6, User_Format));
    bool accepted = false;
    while (std::fread(&meridian_rec, sizeof meridian_rec, 1, meridian_file.get()) == 1) {
        if (!Visitor.CorrectMeridian(*this)) continue;
        accepted = true;
        // The loops run on copies, so a visitor that reads other records into the public fields
        // cannot shift the bounds of a walk in progress.
        const meridian_type m = meridian_rec;
        for (std::int32_t t = m.start; t <= m.stop; ++t) {
            Read_Township(t);
            if (!Visitor.CorrectTownship(*this)) continue;
            const township_type tw = township_rec;
            for (std::int32_t r = tw.start; r <= tw.stop; ++r) {
                Read_Range(r);
                if (!Visitor.CorrectRange(*this)) continue;
                const range_type rg = range_rec;
                for (std::int32_t s = rg.start; s <= rg.stop; ++s) {
                    Read_Section(s);
                    // ProcessSection runs only for an accepted section. Returning at once leaves
                    // the current records on the section found, which the Current methods and the
                    // label texts then describe.
                    if (Visitor.CorrectSection(*this) && Visitor.ProcessSection(*this)) return true;
                }
            }
        }
    }
    if (std::ferror(meridian_file.get())) throw EInOutError("Read error in the meridian file");
    // Tells a walk in which no meridian was accepted from one that merely found no section, which
    // returns false.
    if (!accepted) throw Exception(Not_Found_Message);
    return false;
}

bool TQuillObj::VisitQuill(const TQuillVisitorClass& VisitorClass, const TQuillVisitorInitProc& Init_Proc)
{
    // The visitor lives exactly as long as this call, also when an exception passes through;
    // TStatsVisitor relies on that to print its closing lines.
    std::unique_ptr<TQuillVisitor> visitor = VisitorClass();
    if (Init_Proc) Init_Proc(*visitor);
    return Visit_Sections(*visitor);
}

bool TQuillObj::Load_Section(std::uint8_t user_meridian, double user_range, double user_township,
                             std::int32_t user_section)
{
    std::int16_t range_code = 0, township_code = 0;
    // Comparing stored integers avoids testing doubles for equality: -3.2 becomes -32. A number
    // with no stored code returns false without a walk.
    if (!Stored_Code(user_range, range_code) || !Stored_Code(user_township, township_code)) return false;
    return VisitQuill(Quill_Visitor_Class<TQuillTargetVisitor>(), [&](TQuillVisitor& v) {
        auto* target = dynamic_cast<TQuillTargetVisitor*>(&v);
        if (!target) throw Exception("Expecting a TQuillTargetVisitor but received a " + v.ClassName());
        target->target_meridian = user_meridian;
        target->target_township = township_code;
        target->target_range = range_code;
        target->target_section = user_section;
    });
}

bool TQuillObj::LonLat_To_PLS()
{
    try {
        return VisitQuill(Quill_Visitor_Class<TLonLat_To_PLS>(), {});
    } catch (const EDevavuAbort& e) {
        Show(e.what());
        return false;
    }
}

void TQuillObj::Measure_Section_Position()
{
    const xy_type P{_X, _Y};
    TQuad q;
    Section_Corners(q.SW, q.NW, q.NE, q.SE);

    const xy_type corners[4] = {q.SW, q.NW, q.NE, q.SE};
    int nearest = 0;
    // The nearest corner decides which two section lines are measured from. The comparison is
    // strict, so in a tie the earlier corner in the order SW, NW, NE, SE wins.
    double best = XY_Distance(P, corners[0]);
    for (int k = 1; k < 4; ++k) {
        const double d = XY_Distance(P, corners[k]);
        if (d < best) {
            best = d;
            nearest = k;
        }
    }
    const bool West = nearest == 0 || nearest == 1;
    const bool South = nearest == 0 || nearest == 3;

    // The foot of the perpendicular is found in longitude/latitude, then the distance to it along
    // the great circle is turned from metres into feet: 402.336 m gives 1320.
    const auto feet_to_line = [&P](const xy_type& A, const xy_type& B) {
        xy_type foot{};
        Segment_Perpendicular_Foot(A, B, P, foot);
        return Great_Circle_Distance_XY(P, foot) * 3.2808399;
    };
    // A point nearest the SW corner is measured from the west and south lines, giving directions 1
    // and 0 and a call in FWL and FSL.
    Easting = West ? feet_to_line(q.SW, q.NW) : feet_to_line(q.SE, q.NE);
    Northing = South ? feet_to_line(q.SW, q.SE) : feet_to_line(q.NW, q.NE);
    Easting_Direction = West ? 1 : 3;
    Northing_Direction = South ? 0 : 2;

    const auto whole = [](double v) { return Int_To_Text(static_cast<std::int64_t>(Round_Half_Even(v))); };
    _Description = whole(Easting) + Footage_Call_Codes[Easting_Direction] + ", " + whole(Northing) +
                   Footage_Call_Codes[Northing_Direction];
    Quarter = Quarter_Call_Text(q, P, 8);
}

bool TQuillObj::PLS_To_LonLat()
{
    try {
        // Checked before the cast to eight bits, which would turn 256 into meridian 0.
        if (_Meridian < 0 || _Meridian > 255) return false;
        if (!Load_Section(static_cast<std::uint8_t>(_Meridian), _Range, _Township, _Section)) return false;
        TQuad q;
        if (!Section_Corners(q.SW, q.NW, q.NE, q.SE)) return false;
        std::string d = Upper_Case(_Description);
        d.erase(std::remove(d.begin(), d.end(), ' '), d.end());
        _Description = d;
        // Any of these names selects the quarter path. A footage call contains none of them,
        // because each direction letter in FSL, FWL, FNL and FEL is followed by L.
        static const char* const parts[8] = {"SW", "NW", "NE", "SE", "W2", "E2", "S2", "N2"};
        for (const char* p : parts)
            if (d.find(p) != std::string::npos) return Locate_Aliquot_Part(q.SW, q.NW, q.NE, q.SE);
        return Locate_Footage(q.SW, q.NW, q.NE, q.SE);
    } catch (const std::exception& e) {
        Show(e.what());
        return false;
    }
}

bool TQuillObj::Locate_Aliquot_Part(xy_type SW, xy_type NW, xy_type NE, xy_type SE)
{
    std::string kept;
    // Dropping everything else leaves plain two-character names that can be cut at fixed steps:
    // "SW/4NE/4" becomes "SWNE".
    for (char c : _Description)
        if (c == '2' || c == 'E' || c == 'N' || c == 'S' || c == 'W') kept += c;
    // More than 20 pairs is no legal description; refusing beats answering with a cut one.
    if (kept.empty() || kept.size() / 2 > 20) {
        Warn("Invalid legal description.");
        return false;
    }
    _Description = kept;
    // The positions are the part numbers of Part_Of, so N2 must stay at 6 and S2 at 7.
    static const char* const pairs[8] = {"SW", "NW", "NE", "SE", "W2", "E2", "N2", "S2"};
    TQuad q{SW, NW, NE, SE};
    // Runs from the last pair to the first, as the largest part is written last. "NESW" in a unit
    // square takes the SW quarter, then its NE quarter from 0.25 to 0.5 both ways, and the centre
    // becomes (0.375, 0.375).
    for (int p = static_cast<int>(kept.size() / 2) - 1; p >= 0; --p) {
        const std::string pair = kept.substr(static_cast<std::size_t>(p) * 2, 2);
        for (int k = 0; k < 8; ++k)
            if (pair == pairs[k]) {
                q = Part_Of(q, k);
                break;
            }
    }
    _X = (q.SW.X + q.NW.X + q.NE.X + q.SE.X) / 4.0;
    _Y = (q.SW.Y + q.NW.Y + q.NE.Y + q.SE.Y) / 4.0;
    return true;
}

bool TQuillObj::Locate_Footage(xy_type SW, xy_type NW, xy_type NE, xy_type SE)
{
    const std::size_t comma = _Description.find(',');
    if (comma == std::string::npos) return false;
    const std::string calls[2] = {Strip_Thousands_Separators(_Description.substr(0, comma)),
                                  Strip_Thousands_Separators(_Description.substr(comma + 1))};
    _Description = _Description.substr(comma + 1);

    // Per call: the line it gives and whether that line runs east-west.
    xy_type lines[2][2];
    bool east_west[2] = {false, false};
    for (int c = 0; c < 2; ++c) {
        std::string call = calls[c];
        int code = -1;
        std::size_t at = std::string::npos;
        for (int k = 0; k < 4 && code < 0; ++k) {
            at = call.find(Footage_Call_Codes[k]);
            if (at != std::string::npos) code = k;
        }
        if (code < 0) return false;
        // Only the number may remain once the code is removed. "1200FSL" leaves 1200, which is
        // 365.76 metres; leftover text that does not parse makes the lookup fail.
        call.erase(at, 3);
        double feet = 0;
        int rc = 0;
        Parse_Float_Code(call, feet, rc);
        if (rc != 0) return false;
        const double metres = feet * 0.3048;
        // Both end corners of a section line move by the same distance, so the new line follows
        // the slant of that section line.
        xy_type a{}, b{};
        switch (code) {
        case 0:  // FSL: the south corners moved north
            Great_Circle_Destination_XY(SW, 0, metres, a);
            Great_Circle_Destination_XY(SE, 0, metres, b);
            east_west[c] = true;
            break;
        case 1:  // FWL: the west corners moved east
            Great_Circle_Destination_XY(NW, 90, metres, a);
            Great_Circle_Destination_XY(SW, 90, metres, b);
            break;
        case 2:  // FNL: the north corners moved south
            Great_Circle_Destination_XY(NW, 180, metres, a);
            Great_Circle_Destination_XY(NE, 180, metres, b);
            east_west[c] = true;
            break;
        default:  // FEL: the east corners moved west
            Great_Circle_Destination_XY(NE, 270, metres, a);
            Great_Circle_Destination_XY(SE, 270, metres, b);
            break;
        }
        lines[c][0] = a;
        lines[c][1] = b;
    }
    // One call must run each way, in either order; FSL with FNL, for example, gives two lines
    // along the same direction and no position.
    if (east_west[0] == east_west[1]) return false;
    // Each line reaches only from one moved corner to the other. Lengthening lets a crossing just
    // beyond those corners, as in a skewed section, still lie on both.
    for (auto& line : lines) Extend_Segment(line[0], line[1]);
    double x = 0, y = 0;
    if (!Segment_Intersection(lines[0][0].X, lines[0][0].Y, lines[0][1].X, lines[0][1].Y, lines[1][0].X, lines[1][0].Y,
                              lines[1][1].X, lines[1][1].Y, x, y))
        return false;
    // Written only once the crossing is known, so a failed footage call leaves the coordinates
    // untouched.
    _X = x;
    _Y = y;
    return true;
}

void TQuillObj::Duvadidi_Stats()
{
    Current_Logger->Hide_Gauges();
    try {
        // On an abort the visitor is already destroyed when the handler runs, so the message is
        // not followed by a summary.
        VisitQuill(Quill_Visitor_Class<TStatsVisitor>(), {});
    } catch (const EDevavuAbort& e) {
        Show(e.what());
    }
}

std::string TQuillObj::Quarter_Fraction_Text(double Value, bool decimal_fractions)
{
    const double a = std::fabs(Value);
    // Keeps the cast to a 64-bit integer defined; infinite, NaN and oversized values give an empty
    // text. The sign is dropped because the callers add a direction letter.
    if (!std::isfinite(a) || a >= 9.2e18) return {};
    const double whole = std::trunc(a);
    std::string text = Int_To_Text(static_cast<std::int64_t>(whole));
    // The tenths digit counts quarters, so 3.2 reads as 3½. Rounding is needed because 3.3 - 3
    // comes out slightly below 0.3, and cutting it off would show ½ instead of ¾.
    switch (static_cast<int>(Round_Half_Even((a - whole) * 10.0))) {
    case 1: text += decimal_fractions ? ".25" : "\u00BC"; break;
    case 2: text += decimal_fractions ? ".5" : "\u00BD"; break;
    case 3: text += decimal_fractions ? ".75" : "\u00BE"; break;
    default: break;
    }
    return text;
}

std::string TQuillObj::RangeString(double Value, bool decimal_fractions)
{
    return Quarter_Fraction_Text(Value, decimal_fractions) + (Value > 0 ? "E" : "W");
}

std::string TQuillObj::TownshipString(double Value, bool decimal_fractions)
{
    return Quarter_Fraction_Text(Value, decimal_fractions) + (Value > 0 ? "N" : "S");
}

std::string TQuillObj::RangeStr(double Value, bool decimal_fractions) const
{
    // Zero stands for the current record, which is how Township_Name asks for its labels.
    return RangeString(Value == 0 ? CurrentRange() / 10.0 : Value, decimal_fractions);
}

std::string TQuillObj::TownshipStr(double Value, bool decimal_fractions) const
{
    return TownshipString(Value == 0 ? CurrentTownship() / 10.0 : Value, decimal_fractions);
}

std::string TQuillObj::Township_Name(bool decimal_fractions, bool Verbose, bool wyoming_style_labels,
                                     std::string& Township_Description) const
{
    std::string r = RangeStr(0, decimal_fractions);
    // The description is assembled before the R and T prefixes are added, so it reads "Range: 3½W"
    // even when the returned label has "R3½W".
    Township_Description = "Range: " + r;
    if (Verbose) r = "R" + r;
    std::string t = TownshipStr(0, decimal_fractions);
    Township_Description += std::string(CRLF) + "<br/>" + "Township: " + t;
    if (Verbose) t = "T" + t;
    return wyoming_style_labels ? r + "," + t : t + "," + r;
}
