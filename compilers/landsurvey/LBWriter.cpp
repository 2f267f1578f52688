/*
 * Writes a land grid table as eight linked binary files. Prepare_Rows reads and sorts the rows,
 * and TWalk passes over them once, nesting meridian, township, range and section. A parent record
 * stores the first and last position of its children in the next file, both inclusive and counted
 * from zero by the TLBWriter counters. Those counters are therefore reset before each run and
 * raised only after the matching record is written. Commit comes after the whole walk, so an error
 * during the walk leaves the streams uncommitted.
 */
#include "compilers/landsurvey/LBWriter.h"

#include "coords/QuillGrid.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/Color_Text.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

// Write copies each record's bytes straight from the struct, so byte order and struct layout are
// the file format.
static_assert(std::endian::native == std::endian::little, "the land-base records are written as they lie in memory");

namespace {

// One table row in memory. Township and range are kept as text for the progress line and as codes
// for sorting and for the records. Corners serve only when PointStream has too few lines for an
// outline.
struct TRow {
    int Meridian = 0;
    std::string Township, Range;
    std::int16_t Township_Num = 0, Range_Num = 0;
    int Section = 0;
    xy_type Corners[4];  // SW, NW, NE, SE
    std::string PointStream;
    int Order = 0;
};

// A missing column and a null value both read as 0, so optional columns need no check by the
// caller.
double Field_Float(TDataSet& Table, const char* Name)
{
    TField* f = Table.FindField(Name);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

std::string Field_Text(TDataSet& Table, const char* Name)
{
    TField* f = Table.FindField(Name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// Fills township_num and range_num and takes the rows in the land-base order.
std::vector<TRow> Prepare_Rows(TDataSet& Table)
{
    std::vector<TRow> rows;
    TField* township_num = Table.FindField("Township_num");
    TField* range_num = Table.FindField("Range_num");
    Table.First();
    while (!Table.Eof()) {
        TRow r;
        r.Meridian = static_cast<int>(Field_Float(Table, "Meridian"));
        r.Township = Field_Text(Table, "Township");
        r.Range = Field_Text(Table, "Range");
        r.Township_Num = Land_Base_Code(Township_Text_To_Number(r.Township));
        r.Range_Num = Land_Base_Code(Range_Text_To_Number(r.Range));
        r.Section = static_cast<int>(Field_Float(Table, "Section"));
        static const char* const names[4][2] = {{"SWLongitude", "SWLatitude"},
                                                {"NWLongitude", "NWLatitude"},
                                                {"NELongitude", "NELatitude"},
                                                {"SELongitude", "SELatitude"}};
        for (int k = 0; k < 4; ++k) r.Corners[k] = {Field_Float(Table, names[k][0]), Field_Float(Table, names[k][1])};
        r.PointStream = Field_Text(Table, "PointStream");
        r.Order = static_cast<int>(rows.size());
        // The codes are stored back into the table only when both columns exist. The rows for the
        // files carry them in either case.
        if (township_num && range_num) {
            Table.Edit();
            township_num->SetAsInteger(r.Township_Num);
            range_num->SetAsInteger(r.Range_Num);
            Table.Post();
        }
        rows.push_back(std::move(r));
        Table.Next();
    }
    // The walk finds groups by comparing neighbouring rows, so equal keys must lie together. The
    // sort is stable, which leaves rows with the same four keys in table order and lets the first
    // one in the table win.
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) {
        if (a.Meridian != b.Meridian) return a.Meridian < b.Meridian;
        if (a.Township_Num != b.Township_Num) return a.Township_Num < b.Township_Num;
        if (a.Range_Num != b.Range_Num) return a.Range_Num < b.Range_Num;
        return a.Section < b.Section;
    });
    return rows;
}

// The limits start reversed and far out, so the first point sets all four of them and no flag for
// an empty box is needed.
struct TBox {
    float x_min = 1e27f, x_max = -1e27f, y_min = 1e27f, y_max = -1e27f;
    void Widen(float x, float y)
    {
        x_min = std::min(x_min, x);
        x_max = std::max(x_max, x);
        y_min = std::min(y_min, y);
        y_max = std::max(y_max, y);
    }
};

// The eight files, each a stream beside its target that replaces it on Commit.
class TFile_Set {
public:
    explicit TFile_Set(const std::string& Folder)
    {
        for (int i = 0; i < 8; ++i)
            files_[i] = std::make_unique<TAtomic_File_Stream>(Folder + Duvadidi_File_Name(i + 1), Duvadidi_File_Name(i + 1));
    }
    // File counts from 1: meridians, townships, ranges, sections, list entries, points, then the
    // index of whole cells (7) and of single sections (8). A short write throws, which ends the
    // walk before Commit.
    template <typename T>
    void Write(int File, const T& Record)
    {
        if (files_[File - 1]->Write(&Record, sizeof(T)) != static_cast<std::int64_t>(sizeof(T)))
            throw EInOutError("Unable to write " + Duvadidi_File_Name(File));
    }
    void Commit()
    {
        for (auto& f : files_) f->Commit();
    }

private:
    std::unique_ptr<TAtomic_File_Stream> files_[8];
};

// A point already in file 6, with its position there, kept so that a cell outline can refer to it
// again.
struct TWritten_Point {
    std::int32_t Number;
    float X, Y;
};

// Holds references to the writer, whose counters it advances, and to the files, so both must
// outlive it. The boxes and cell_points gather what Write_Point writes and are reset at the start
// of the group they describe.
class TWalk {
public:
    TWalk(TLBWriter& Writer, TFile_Set& Files) : w(Writer), files(Files) {}

    void Run(const std::vector<TRow>& rows)
    {
        std::size_t i = 0;
        const std::size_t n = rows.size();
        while (i < n) {
            const TRow& first = rows[i];
            meridian_type m{};
            m.meridian = static_cast<std::uint8_t>(first.Meridian);
            // The start is taken before any child is written and the stop is the counter less one
            // afterwards. If 3 townships exist and this meridian adds 2, it gets start 3 and stop
            // 4.
            m.start = w.Townships_Written;
            meridian_box = TBox{};
            while (i < n && rows[i].Meridian == first.Meridian) {
                const TRow& t_row = rows[i];
                township_type t{};
                t.township = t_row.Township_Num;
                t.start = w.Ranges_Written;
                // Each inner loop tests the outer keys again, so it also ends where the same
                // township number goes on under another meridian.
                while (i < n && rows[i].Meridian == first.Meridian && rows[i].Township_Num == t_row.Township_Num) {
                    const TRow& r_row = rows[i];
                    range_type r{};
                    r.range = r_row.Range_Num;
                    r.start = w.Sections_Written;
                    cell_box = TBox{};
                    cell_points.clear();
                    int smallest_section = 0x7FFFFFFF;
                    while (i < n && rows[i].Meridian == first.Meridian && rows[i].Township_Num == t_row.Township_Num &&
                           rows[i].Range_Num == r_row.Range_Num) {
                        const TRow& s = rows[i];
                        // Becomes 0 as soon as the cell has a row for section 0, which is the
                        // outline of the whole cell.
                        smallest_section = std::min(smallest_section, std::abs(s.Section));
                        Write_Section(s, i, n);
                        ++i;
                        // Further rows for the same section are passed over, so each section of a
                        // cell is written once, from its first row.
                        while (i < n && rows[i].Meridian == s.Meridian && rows[i].Township_Num == s.Township_Num &&
                               rows[i].Range_Num == s.Range_Num && rows[i].Section == s.Section)
                            ++i;
                    }
                    // An outline is derived only when the table gave none. It must come before
                    // r.stop is taken, because it adds one more section record to this range.
                    if (smallest_section > 0) Write_Cell_Outline(first.Meridian, t_row.Township_Num, r_row.Range_Num);
                    r.stop = w.Sections_Written - 1;
                    files.Write(3, r);
                    ++w.Ranges_Written;
                }
                t.stop = w.Ranges_Written - 1;
                files.Write(2, t);
                ++w.Townships_Written;
            }
            m.stop = w.Townships_Written - 1;
            m.x_min = meridian_box.x_min, m.x_max = meridian_box.x_max;
            m.y_min = meridian_box.y_min, m.y_max = meridian_box.y_max;
            files.Write(1, m);
            ++w.Meridians_Written;
        }
    }

private:
    void Write_Section(const TRow& s, std::size_t row, std::size_t count)
    {
        if (Current_Logger) {
            Current_Logger->Add("Writing - Meridian: %d T%s R%s Section: %d ...",
                                {s.Meridian, s.Township, s.Range, s.Section});
            Current_Logger->Percent(static_cast<double>(row), static_cast<double>(count));
        }
        section_type rec{};
        rec.section = static_cast<std::int16_t>(s.Section);
        rec.start = w.List_Entries_Written;
        index = indx_type{};
        index.meridian = static_cast<std::uint8_t>(s.Meridian);
        index.township = s.Township_Num;
        index.range = s.Range_Num;
        index.section = static_cast<std::int16_t>(s.Section);
        // The index points at the section record written further down. Sections_Written must not
        // change until both are out.
        index.ptr = w.Sections_Written;
        index_box = TBox{};
        Write_Outline(s);
        // Cancelling is checked once per section, and the exception leaves the walk before Commit.
        if (Current_Logger && Current_Logger->Aborted()) throw EDevavuAbort();
        rec.stop = w.List_Entries_Written - 1;
        files.Write(4, rec);
        index.x_min = index_box.x_min, index.x_max = index_box.x_max;
        index.y_min = index_box.y_min, index.y_max = index_box.y_max;
        // Section 0 stands for the whole cell and goes to the cell index, the other numbers to the
        // section index.
        files.Write(s.Section == 0 ? 7 : 8, index);
        ++w.Sections_Written;
    }

    // Writes the points of one section and a list entry for each, closing the ring by repeating
    // the number of the first point. Four corners in an empty set become points 0 to 3 with
    // entries 0, 1, 2, 3, 0, so the section gets start 0 and stop 4, and the next one starts at 5.
    void Write_Outline(const TRow& s)
    {
        std::vector<std::string> lines;
        std::istringstream in(Trim(s.PointStream));
        for (std::string line; std::getline(in, line);) lines.push_back(Trim(line));
        // The lines alternate x and y, so six lines are three points, the least that makes an
        // area. With fewer, the four corners are used.
        if (lines.size() >= 6) {
            const std::int32_t first = w.Points_Written;
            float first_x = 0, first_y = 0, last_x = 0, last_y = 0;
            // An unpaired last line is ignored: with 7 lines k takes 0, 2 and 4.
            for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
                double x = 0, y = 0;
                if (!Try_Val_Text_To_Float(lines[k], x)) x = 0;
                if (!Try_Val_Text_To_Float(lines[k + 1], y)) y = 0;
                // Text that cannot be read was set to 0 above, so one test covers both cases. A
                // coordinate of exactly 0 is refused too, and the exception ends the whole run.
                if (x == 0 || y == 0)
                    throw EConvertError(Format_Args("Conversion error: please review the point \"%s\", \"%s\"",
                                                    {lines[k], lines[k + 1]}));
                Write_Point(static_cast<float>(x), static_cast<float>(y));
                if (k == 0) first_x = static_cast<float>(x), first_y = static_cast<float>(y);
                last_x = static_cast<float>(x), last_y = static_cast<float>(y);
            }
            // A stream that repeats its first point is closed already. The comparison uses the
            // float values as written, so points that differ only beyond float precision count as
            // equal.
            if (last_x != first_x || last_y != first_y) Write_List_Entry(first);
        } else {
            const std::int32_t first = w.Points_Written;
            for (const xy_type& c : s.Corners) Write_Point(static_cast<float>(c.X), static_cast<float>(c.Y));
            Write_List_Entry(first);
        }
    }

    void Write_Point(float x, float y)
    {
        const point_type p{x, y};
        files.Write(6, p);
        // The entry needs the number of the point just written, so the counter moves on only after
        // the entry and cell_points have taken it.
        Write_List_Entry(w.Points_Written);
        cell_points.push_back({w.Points_Written, x, y});
        ++w.Points_Written;
        index_box.Widen(x, y);
        meridian_box.Widen(x, y);
        cell_box.Widen(x, y);
    }

    void Write_List_Entry(std::int32_t Point)
    {
        const plist_type e{Point};
        files.Write(5, e);
        ++w.List_Entries_Written;
    }

    std::int32_t Nearest(float x, float y) const
    {
        std::int32_t best = -1;
        double best_d = 0;
        // Coordinates are widened to double before subtracting. On equal distances the point
        // written first wins, and -1 is returned only for an empty list, which Write_Cell_Outline
        // rules out beforehand.
        for (const TWritten_Point& p : cell_points) {
            const double d = (double(p.X) - x) * (double(p.X) - x) + (double(p.Y) - y) * (double(p.Y) - y);
            if (best < 0 || d < best_d) best = p.Number, best_d = d;
        }
        return best;
    }

    // Builds a four-cornered outline for a cell from points its sections already wrote. For each
    // corner of the cell's bounding box it takes the nearest written point, so no new point is
    // added and one point may serve for two corners.
    void Write_Cell_Outline(int Meridian, std::int16_t Township, std::int16_t Range)
    {
        if (cell_points.empty()) return;
        const TBox b = cell_box;
        const std::int32_t sw = Nearest(b.x_min, b.y_min), nw = Nearest(b.x_min, b.y_max),
                           ne = Nearest(b.x_max, b.y_max), se = Nearest(b.x_max, b.y_min);
        section_type rec{};
        rec.section = 0;
        rec.start = w.List_Entries_Written;
        // The southwest point is listed again at the end to close the ring, giving five entries.
        for (std::int32_t p : {sw, nw, ne, se, sw}) Write_List_Entry(p);
        rec.stop = w.List_Entries_Written - 1;
        files.Write(4, rec);
        indx_type ix{};
        ix.meridian = static_cast<std::uint8_t>(Meridian);
        ix.township = Township;
        ix.range = Range;
        ix.section = 0;
        ix.ptr = w.Sections_Written;
        ix.x_min = b.x_min, ix.x_max = b.x_max, ix.y_min = b.y_min, ix.y_max = b.y_max;
        files.Write(7, ix);
        ++w.Sections_Written;
    }

    TLBWriter& w;
    TFile_Set& files;
    TBox meridian_box, cell_box, index_box;
    indx_type index{};
    std::vector<TWritten_Point> cell_points;
};

// Each unit is reduced by the next larger one: 3725042 ms gives "1hr,2min,5sec42ms".
std::string Elapsed_Text(std::chrono::steady_clock::duration d)
{
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    char text[80];
    std::snprintf(text, sizeof text, "%lldhr,%lldmin,%lldsec%lldms", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                  ms % 1000);
    return text;
}

}  // namespace

// Packs a township or range number into 16 bits as ten times the whole part plus the number of
// quarters: 12.5 gives 122 and -12.5 gives -122. The limit of 3000 keeps the result within the
// 16-bit range. Invalid, infinite or larger values give 0.
std::int16_t Land_Base_Code(double Value)
{
    if (Value == Invalid_Number || !std::isfinite(Value) || std::fabs(Value) > 3000) return 0;
    const double whole = std::trunc(Value);
    return static_cast<std::int16_t>(whole * 10 + std::trunc((Value - whole) * 4));
}

bool TLBWriter::CreateFiles()
{
    const bool done = CreateFiles(Land_Grid_Table());
    try {
        // The table is saved because Prepare_Rows may have filled its number columns. A failure
        // here is logged but does not change the result for the files.
        Save_Land_Grid_Table();
    } catch (const std::exception& e) {
        if (Current_Logger) Current_Logger->Add(std::string("Error: ") + e.what());
    }
    return done;
}

bool TLBWriter::CreateFiles(TDataSet& Table)
{
    // All positions in the files count from zero, so a writer that is used again must not go on
    // from its last run.
    Townships_Written = Ranges_Written = Sections_Written = List_Entries_Written = Points_Written = Meridians_Written = 0;
    if (Path.empty()) {
        if (Current_Logger) Current_Logger->Add("Error: No path has been set write files.");
        return false;
    }
    const std::string folder = Include_Trailing_Separator(Path);
    const auto started = std::chrono::steady_clock::now();
    bool done = false;
    try {
        if (Current_Logger) {
            Current_Logger->Add("Writing DuvaDidi Files ");
            Current_Logger->Add("Initializing DuvaDidi files: " + folder);
        }
        if (!Force_Folder_Logged(folder, "DuvaDidi folder")) throw EInOutError("Cannot create folder " + folder);
        const std::vector<TRow> rows = Prepare_Rows(Table);
        TFile_Set files(folder);
        TWalk(*this, files).Run(rows);
        files.Commit();
        done = true;
    } catch (const std::exception& e) {
        if (Current_Logger) Current_Logger->Add(std::string("Error: ") + e.what());
    }
    if (Current_Logger) Current_Logger->Add("Job completed at " + Elapsed_Text(std::chrono::steady_clock::now() - started));
    return done;
}

// The settings are switched to the new folder only after the files were written, so a failed run
// leaves the previous choice of land grid in force.
bool Generate_Land_Grid(const std::string& Folder)
{
    TLBWriter writer;
    writer.Path = Folder;
    if (!writer.CreateFiles()) return false;
    Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
    Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", Folder);
    return true;
}
