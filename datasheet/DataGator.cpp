/*
 * Runs a datasheet row by row through a list of typed column descriptors and hands each accepted
 * row to Process_Row. Descriptors are defined first, from column numbers or stored options; each
 * then reads its own cells, converts units or coordinates, and keeps the result for the current
 * row. The first descriptor that refuses a row ends that row, and the run goes on with the next
 * one. A definition that cannot work sets the shared Aborting flag, which stops the run before its
 * first row. Problems are gathered and logged as summaries, so a bad column does not flood the
 * log.
 */
#include "datasheet/DataGator.h"

#include "datasheet/Fast_Numbers.h"
#include "datasheet/Ledger_Report.h"

#include "core/CoordinateConverter.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Cell returns a reference, so the case without a grid needs a string that outlives the call.
const std::string kEmpty;

// XY_DD cells: degrees, minutes and seconds, or decimal degrees, in the invariant format.
bool Parse_Degrees(std::string_view cell, double& value)
{
    const std::string_view t = Trim_View(cell);
    if (t.empty()) return false;
    // Decimal degrees are tried first, with a point whatever the user's separator is; only the
    // remaining texts go to the slower parser, which reports failure by throwing.
    if (Plain_Number(t, '.', false, value)) return true;
    try {
        value = DMS_Text_To_Degrees_Invariant(std::string(t));
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// Unit families of the definition checks: 1 area, 2 density, 3 linear, 4 mass, 5 transmissivity,
// 6 volume, 7 coordinate kinds, 0 undefined.
int Unit_Family(TVN_Units u)
{
    // The tests compare enumerator codes, so each family must stay one unbroken run between the
    // two names used here.
    if (u >= Area_Acres && u <= Area_Square_Yards) return 1;
    if (u >= Density_Grams_Per_Cubic_Centimeter && u <= Density_Tonnes_Per_Cubic_Meter) return 2;
    if (u >= Linear_Centimeters && u <= Linear_Yards) return 3;
    if (u >= Mass_Kilograms && u <= Mass_Tonnes) return 4;
    if (u >= Transmissivity_Gallons_Per_Day_Per_Foot && u <= Transmissivity_Square_Meters_Per_Day) return 5;
    if (u >= Volume_Acre_Feet && u <= Volume_Liters) return 6;
    if (u >= XY_DD && u <= XY_Custom) return 7;
    return 0;
}

bool Is_Coordinate_Kind(TVN_Units u) { return Unit_Family(u) == 7; }

std::string Caption(TVN_Units u) { return Units_Caption(u); }

// AnsiQuotedStr: the text in double quotes, inner quotes doubled.
std::string Ansi_Quoted(const std::string& text) { return "\"" + Replace_All(text, "\"", "\"\"") + "\""; }

std::string Project_Folder()
{
    return Project ? Project->Folder() : std::string();
}

bool Has_Folder(std::string_view name) { return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos; }

void Log(const std::string& line) { Current_Logger->Add(line); }

// An error for the modal error window; only logged where no progress window exists.
void Show_Error(const std::string& text) { Devavu_Error_Or_Log(text); }

bool Is_Regular_File(const fs::path& p)
{
    // The error_code overload turns a file system error into false instead of an exception, so an
    // unreadable path counts as no file.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A hot-link image named in a sheet: a bare name in the project folder, a relative name below
// the project folder (never above it), or an absolute name as written. Empty when the file is
// not there or lies outside those places.
std::string Resolve_Hotlink_Image(const std::string& name)
{
    if (name.empty()) return {};
    const std::string folder = Project_Folder();
    if (!Has_Folder(name)) {
        if (folder.empty()) return {};
        // The two texts are joined without adding a separator, so the folder text has to bring its
        // own.
        const std::string path = folder + name;
        return Is_Regular_File(path) ? path : std::string();
    }
    // Sheets from Windows name folders with backslashes.
    const fs::path as_written(Replace_All(name, "\\", "/"));
    if (as_written.is_absolute()) return Is_Regular_File(as_written) ? as_written.string() : std::string();
    if (folder.empty()) return {};
    const fs::path base = fs::path(folder).lexically_normal();
    // Normalizing folds the ".." parts before the comparison. With the folder /p/a/,
    // "img/../b.png" becomes b.png and is accepted, while "../b.png" stays "../b.png" and is
    // refused below.
    const fs::path full = (base / as_written).lexically_normal();
    const fs::path rel = full.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return {};
    return Is_Regular_File(full) ? full.string() : std::string();
}

}  // namespace

// ============================================================ helpers

std::string Html_Escape(std::string_view text)
{
    std::string r;
    r.reserve(text.size());
    // Works byte by byte. The replaced characters are all ASCII, and no byte of a multi-byte UTF-8
    // character equals one of them, so such text passes through unchanged. Both quote kinds are
    // replaced because the result is also put inside attribute values.
    for (char c : text) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&#39;"; break;
        default: r += c;
        }
    }
    return r;
}

// Returns true only for a usable number. A blank cell gives false and 0; a no-data number read by
// the quick path gives false too, but leaves that number in value, so callers must go by the
// result.
bool Gator_Parse_Number(std::string_view cell, double& value, const TFormatSettings& format)
{
    const std::string_view t = Trim_View(cell);
    if (t.empty()) {
        value = 0;
        return false;
    }
    // Plain numbers (the common case) are read here; anything with letters, separators or
    // fractions takes the full cell parser.
    if (format.DecimalSeparator.size() == 1) {
        double v = 0;
        if (Plain_Number(t, format.DecimalSeparator[0], true, v)) {
            value = v;
            // Numbers at or below No_Data_Limit are markers for missing data, not measurements.
            return v > No_Data_Limit;
        }
    }
    return Parse_Number_Cell_Fmt(std::string(t), value, format);
}

// Separates a cell holding real text from one that is blank or holds a no-data number.
// Gator_Parse_Number refuses all three, but only the first is worth a warning to the user.
bool Gator_Cell_Is_Text(std::string_view cell, const TFormatSettings& format)
{
    const std::string_view t = Trim_View(cell);
    if (t.empty()) return false;
    double v = 0;
    if (format.DecimalSeparator.size() == 1 && Plain_Number(t, format.DecimalSeparator[0], true, v)) return false;
    // A refused cell leaves Invalid_Number behind unless it read as a no-data number.
    return !Parse_Number_Cell_Fmt(std::string(t), v, format) && v == Invalid_Number;
}

// A part that cannot be read becomes 0, and no failure is reported. The variable v serves two
// parses, so the result of each call, not v itself, decides whether the number is taken.
TGator_PLSS Build_PLSS(const std::string& meridian, const std::string& range, const std::string& township,
                 const std::string& section, const std::string& legal)
{
    TGator_PLSS p;
    int v = 0;
    p.Meridian = Try_Val_Text_To_Int(meridian, v) ? v : 0;
    p.Section = Try_Val_Text_To_Int(section, v) ? v : 0;
    const double r = Range_Text_To_Number(range);
    p.Range = r == Invalid_Number ? 0 : r;
    const double t = Township_Text_To_Number(township);
    p.Township = t == Invalid_Number ? 0 : t;
    p.Legal = legal;
    return p;
}

// True means the caller may rewrite the columns. Batch runs answer true without a dialog; in the
// dialog, every result other than the Yes button counts as an abort.
bool Ask_Fix_Missing_Coordinates(const std::string& x_title, const std::string& y_title)
{
    if ((DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode()) return true;
    TTaskDialog dlg;
    dlg.Caption = "Warning";
    dlg.Title = "Coordinate types and units are not defined.";
    dlg.Text = "Coordinate types and units are not defined for the designated X and Y columns:\n\nX: " + x_title +
               "\nY: " + y_title;
    dlg.MainIcon = mtWarning;
    dlg.CommandLinks = true;
    dlg.Buttons = {{mrYes, "Automatically set columns to Project Coordinates and continue.", ""},
                   {mrAbort, "Abort processing.", ""}};
    dlg.DefaultButton = mrYes;
    dlg.BatchResult = mrYes;
    dlg.Execute();
    return dlg.ModalResult == mrYes;
}

// ============================================================ XY conversion

// Moves points from the sheet's system to the project's output system. Systems that PROJ can
// take directly keep one cached transformation; the others go through the program's
// coordinate converter, which the coordinate subsystem extends.
class TGator_XY_Converter {
public:
    TGator_XY_Converter(const TUnitz& in, const TUnitz& out) : in_(in), out_(out)
    {
        std::string message;
        // Both definitions must be available for the direct route. If either is missing, Convert
        // uses the shared converter for the whole pair, and the message collected here is dropped.
        direct_ = Unitz_To_Proj_Definition(in_, in_def_, message) && Unitz_To_Proj_Definition(out_, out_def_, message);
    }

    // Converts x and y in place; the caller should use them only when the result is true.
    bool Convert(double& x, double& y, std::string& message)
    {
        if (direct_) {
            bool latlong = false;
            return Proj_Transform_Point(in_def_, out_def_, x, y, latlong, message);
        }
        return Shared_Convert(in_, out_, x, y, message);
    }

private:
    TUnitz in_, out_;
    std::string in_def_, out_def_;
    bool direct_ = false;
};

// ============================================================ descriptors

bool TGatorBoolean::ProcessValue(int GatorRow)
{
    // In the descriptors, column -1 means there is no cell to read: the row is accepted, and Value
    // keeps what it was given at definition.
    if (column == -1) return true;
    const std::string_view t = Trim_View(fDataGator->Cell(column, GatorRow));
    Found = !t.empty();
    // The first character decides, so "TRUE", "yes" and "1" are true. Other text such as "0" or
    // "No" is false but still counts as found.
    Value = Found && (t[0] == '1' || t[0] == 'T' || t[0] == 't' || t[0] == 'Y' || t[0] == 'y');
    return Found || !Required;
}

bool TGatorInteger::ProcessValue(int GatorRow)
{
    if (column == -1) return true;
    const std::string& cell = fDataGator->Cell(column, GatorRow);
    const std::string_view t = Trim_View(cell);
    if (t.empty()) {
        Found = false;
        Value = 0;
    } else {
        int v = 0;
        const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
        // The quick result is taken only when the digits fill the whole cell. "12" passes, while
        // "12.5" stops at the point and "+5" does not start, so both go to the cell parser.
        if (res.ec == std::errc() && res.ptr == t.data() + t.size())
            Value = v;
        else
            Parse_Int_Cell(cell, Value);
        Found = true;
    }
    return Found || !Required;
}

bool TGatorString::ProcessValue(int GatorRow)
{
    if (column == -1) return true;
    const std::string_view t = Trim_View(fDataGator->Cell(column, GatorRow));
    Value.assign(t.data(), t.size());
    Found = !Value.empty();
    return Found || !Required;
}

// An unreadable date is treated like a blank one: Value is 0 and Found is false. A required date
// then refuses the row, an optional one lets it through.
bool TGatorDate::ProcessValue(int GatorRow)
{
    if (column == -1) return true;
    const std::string_view t = Trim_View(fDataGator->Cell(column, GatorRow));
    Found = false;
    Value = 0;
    if (!t.empty()) {
        TDateTime v = 0;
        if (Try_Text_To_DateTime_Fmt(std::string(t), v, fDataGator->Number_Format())) {
            Value = v;
            Found = true;
        }
    }
    return Found || !Required;
}

// Reads the number first and converts its unit second. A missing optional number becomes
// No_Data_Value and leaves before the conversion, so the marker is not scaled as if it were a
// measurement.
bool TGatorReal::ProcessValue(int GatorRow)
{
    if (column == -1) return true;
    const std::string& cell = fDataGator->Cell(column, GatorRow);
    Found = Gator_Parse_Number(cell, Value, fDataGator->Number_Format());
    if (!Found) {
        if (Required) {
            // Left for DoProcessing, which counts these rows and names the column in one summary
            // line.
            Refused_Text = Gator_Cell_Is_Text(cell, fDataGator->Number_Format());
            Refused_Column = column;
            return false;
        }
        Value = No_Data_Value;
        return true;
    }
    if (Output_Units == Units_Undefined || Input_Units == Output_Units || Input_Units == Units_Undefined) return true;
    // A linear output accepts a column of another family and takes its number unconverted. DefCol
    // lets such columns through, so the case does occur here.
    if (Unit_Family(Output_Units) == 3 && Unit_Family(Input_Units) != 3) return true;
    try {
        double r = Value;
        const bool ok = Convert_Units(Value, Input_Units, Output_Units, r);
        Value = r;
        // A failed conversion refuses the row even when the column is optional; an exception does
        // the same below, after a log line, so one bad cell does not end the run.
        return ok;
    } catch (const Exception& e) {
        Current_Logger->Add("Warning: Row " + std::to_string(GatorRow) + ", column " + std::to_string(column) +
                            " was skipped because " + e.Message());
        return false;
    }
}

TGatorXY::TGatorXY(TDataGator* aGator) : TGatorBase(aGator) {}
// Defined here because pjcc owns a TGator_XY_Converter, and that class is complete only in this
// source file.
TGatorXY::~TGatorXY() = default;

// Decides whether points need converting and prepares the converter. It can run more than once,
// since DefCol calls it again after filling in missing units, so the old converter is dropped
// first. With either unit undefined, points pass through unchanged.
void TGatorXY::SetupConversion()
{
    pjcc.reset();
    if (Output_Units == Units_Undefined || Input_Units == Units_Undefined) {
        fConvertVals = false;
        return;
    }
    if (Is_Coordinate_Kind(Input_Units) && Is_Coordinate_Kind(Output_Units)) {
        // This is the program's shared converter, so its input and output systems are overwritten
        // for every other user as well.
        TCoordinateConverter& cc = *Global_Coordinate_Converter;
        cc.InDat = fDataGator->GatorGrid ? fDataGator->GatorGrid->Unitz : Project_Out_Unitz();
        cc.OutDat = Project_Out_Unitz();
        // The column's own unit replaces that of the sheet's system, which supplies just the
        // remaining settings.
        cc.InDat.XY_Units = Input_Units;
        cc.OutDat.XY_Units = Output_Units;
        // Equal Z units keep a vertical difference out of what is a purely horizontal conversion.
        cc.InDat.Z_Units = cc.OutDat.Z_Units;
        fConvertVals = !cc.InDat.Same_System(cc.OutDat);
        if (fConvertVals) pjcc = std::make_unique<TGator_XY_Converter>(cc.InDat, cc.OutDat);
        return;
    }
    Current_Logger->Add("Warning: Coordinate conversion was skipped because the selected XY column units are not "
                        "coordinate units (" + Caption(Input_Units) + " to " + Caption(Output_Units) + ").");
    // The mismatch concerns the whole column, so the run is stopped instead of refusing the rows
    // one at a time.
    fDataGator->AbortProcessing();
    fConvertVals = false;
}

// Works on local values and stores X, Y and Found together at the end. On a row without a point, X
// and Y still hold the previous point, so users of an optional pair must check Found.
bool TGatorXY::ProcessValue(int GatorRow)
{
    Found = false;
    if (x_column == -1 || y_column == -1) return !Required;
    const std::string& xs = fDataGator->Cell(x_column, GatorRow);
    const std::string& ys = fDataGator->Cell(y_column, GatorRow);
    double x = 0, y = 0;
    bool ok;
    if (Input_Units == XY_DD)
        ok = Parse_Degrees(xs, x) && Parse_Degrees(ys, y);
    else
        ok = Gator_Parse_Number(xs, x, fDataGator->Number_Format()) &&
             Gator_Parse_Number(ys, y, fDataGator->Number_Format());
    if (!ok) {
        // An optional pair that cannot be read lets the row pass with Found false.
        if (!Required) return true;
        const auto is_text = [&](const std::string& cell) {
            if (Input_Units != XY_DD) return Gator_Cell_Is_Text(cell, fDataGator->Number_Format());
            double d = 0;
            return !Trim_View(cell).empty() && !Parse_Degrees(cell, d);
        };
        Refused_Text = is_text(xs) || is_text(ys);
        // When both cells hold text, the X column is the one reported.
        Refused_Column = is_text(xs) ? x_column : y_column;
        return false;
    }
    if (fConvertVals && pjcc) {
        std::string message;
        if (!pjcc->Convert(x, y, message)) {
            // Logs the first failure with its reason and counts the others for the summary after
            // the run. Unlike an unreadable cell, a failed conversion refuses the row even when
            // the pair is optional.
            if (Conversion_Failures++ == 0)
                Current_Logger->Add("Warning: Row " + std::to_string(GatorRow) +
                                    " was skipped because its coordinates could not be converted: " + message);
            return false;
        }
    }
    X = x;
    Y = y;
    Found = true;
    return true;
}

bool TGatorFile::ProcessValue(int GatorRow)
{
    if (column == -1) return true;
    const std::string_view t = Trim_View(fDataGator->Cell(column, GatorRow));
    Value.assign(t.data(), t.size());
    Found = !Value.empty();
    // A blank cell refuses the row whatever Required says.
    if (!Found) return false;
    // A bare name is looked up in the project folder; a name with any slash or backslash is used
    // as written.
    if (!Has_Folder(Value)) Value = Project_Folder() + Value;
    if (Validate_Exists && !Is_Regular_File(Value)) {
        Current_Logger->Add(Format_Args("Error: %s %s ", {"File not found", Ansi_Quoted(Value)}));
        return false;
    }
    return true;
}

bool TGatorLease::ProcessValue(int GatorRow)
{
    Found = false;
    const auto text = [&](int c) {
        std::string s = Upper_Case(fDataGator->Cell(c, GatorRow));
        // Blanks inside the text go too, so " 12 n" and "12N" give the same township.
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    const int cols[5] = {meridian_column, range_column, township_column, section_column, legal_column};
    bool any = false;
    for (int c : cols)
        if (!Trim_View(fDataGator->Cell(c, GatorRow)).empty()) any = true;
    // One filled cell among the five is enough. The blank number parts then come out of Build_PLSS
    // as 0.
    if (!any) return false;
    PLS_Def = Build_PLSS(text(meridian_column), text(range_column), text(township_column), text(section_column),
                         text(legal_column));
    Found = true;
    return true;
}

// Rebuilds the shared GatorHotlink text for the row and accepts every row, so a missing image or
// link just leaves its part out. Cell text is escaped before it enters the markup.
bool TGatorHotlink::ProcessValue(int GatorRow)
{
    std::string& html = fDataGator->GatorHotlink;
    html.clear();
    Found = false;
    const TSuperGrid* g = fDataGator->GatorGrid;
    if (include_description) {
        // The end column is included, and a start beyond the end writes nothing. With titles on, a
        // column titled Depth with the unit ft and the cell 12 gives "Depth (ft): 12<br/>".
        for (int c = description_start; c <= description_end; ++c) {
            if (include_titles) {
                html += Html_Escape(fDataGator->Cell(c, 0));
                if (g && g->Units_Row > 0) {
                    const std::string& units = fDataGator->Cell(c, g->Units_Row);
                    if (!units.empty()) html += " (" + Html_Escape(units) + ")";
                }
                html += ": ";
            }
            html += Html_Escape(fDataGator->Cell(c, GatorRow));
            html += "<br/>";
        }
    }
    // Only the sheet's own data columns name hot-link files.
    if (include_images && image_column >= 2) {
        const std::string name(Trim_View(fDataGator->Cell(image_column, GatorRow)));
        const std::string path = Resolve_Hotlink_Image(name);
        if (!path.empty()) {
            // The markup keeps the name as the sheet has it, while the file list receives the
            // resolved path.
            html += "<img src=\"" + Html_Escape(name) + "\"/><br/>";
            fDataGator->Add_File(path);
        }
    }
    if (include_links && link_column >= 2) {
        const std::string_view link = Trim_View(fDataGator->Cell(link_column, GatorRow));
        if (!link.empty()) {
            std::string_view caption =
                link_caption_column >= 2 ? Trim_View(fDataGator->Cell(link_caption_column, GatorRow)) : std::string_view();
            // A link without a caption shows its own address.
            if (caption.empty()) caption = link;
            html += "<a href=\"" + Html_Escape(link) + "\">" + Html_Escape(caption) + "</a>";
        }
    }
    Found = true;
    return true;
}

// ============================================================ the processor

TDataGator::TDataGator(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : new_datasheet(user_start_new_datasheet), GatorGrid(user_datagrid), op_type(user_op_type)
{
    if (GatorGrid) {
        // A sheet without coordinate units takes over the project's output system, and this change
        // stays in the sheet.
        if (GatorGrid->Unitz.XY_Units == Units_Undefined) GatorGrid->Unitz = Project_Out_Unitz();
        Global_Coordinate_Converter->InDat = GatorGrid->Unitz;
    } else {
        Global_Coordinate_Converter->InDat = Project_Out_Unitz();
    }
    if (new_datasheet && GatorGrid) GatorGrid->File_New();
    Aborting = false;
}

TDataGator::~TDataGator() = default;

const std::string& TDataGator::Cell(int ACol, int ARow) const { return GatorGrid ? GatorGrid->Cells(ACol, ARow) : kEmpty; }

const TFormatSettings& TDataGator::Number_Format() const { return GatorGrid ? GatorGrid->NumericFormat : User_Format; }

// Fixed columns do not count: with 1 fixed column out of 10, columns 1 to 9 pass. True also
// implies that a grid exists, which DefCol relies on when it dereferences GatorGrid.
bool TDataGator::Column_In_Sheet(int column) const
{
    return GatorGrid && column >= GatorGrid->FixedCols() && column < GatorGrid->ColCount();
}

// DatList owns the descriptor, and the caller gets a plain pointer that must not be deleted. The
// order of the calls is the order in which the descriptors see each row.
template <class T>
T* TDataGator::Append(std::unique_ptr<T> d)
{
    T* raw = d.get();
    DatList.push_back(std::move(d));
    return raw;
}

void TDataGator::Report_Progress(int row, int last_row)
{
    if (last_row <= 0) return;
    // Widened before multiplying, because row 30,000,000 times 100 would overflow a 32-bit int.
    // The logger is called just when the whole percentage changes, not for each row.
    const int percent = static_cast<int>(static_cast<long long>(row) * 100 / last_row);
    if (percent == last_percent_) return;
    last_percent_ = percent;
    Current_Logger->Percent(row, last_row);
}

// Returns false when a definition has aborted or the user cancels. Without a grid there is nothing
// to read, and the result is true so that ProcessMe still reaches Finalize.
bool TDataGator::DoProcessing()
{
    if (Aborting) return false;
    if (!GatorGrid) return true;
    const int last = GatorGrid->RowCount() - 1;
    // Column 0 and the last column do not count as data. With 10 columns this is 9, so a row needs
    // text in columns 1 to 8 to be processed.
    const std::size_t data_end = static_cast<std::size_t>(std::max(1, GatorGrid->ColCount() - 1));
    last_percent_ = -1;
    text_rows_ = 0;
    first_text_rows_.clear();
    first_text_column_ = -1;
    first_text_value_.clear();
    for (int r = GatorGrid->FixedRows(); r <= last; ++r) {
        const TSuperGrid::TRowCells& cells = GatorGrid->Row_Cells(r);
        // Column 0 holds the row's switch. Just the exact text "0" turns the row off; an empty
        // cell leaves it on.
        const bool enabled = cells.empty() || cells[0] != "0";
        if (enabled) {
            bool has_data = false;
            const std::size_t limit = std::min(cells.size(), data_end);
            for (std::size_t i = 1; i < limit; ++i)
                if (!cells[i].empty()) {
                    has_data = true;
                    break;
                }
            if (has_data) {
                const std::size_t n = DatList.size();
                bool accepted = true;
                // Runs in definition order and stops at the first refusal. The later descriptors
                // then still hold values of an earlier row, which is why Process_Row is called for
                // accepted rows alone.
                for (std::size_t k = 0; k < n; ++k) {
                    TGatorBase& d = *DatList[k];
                    if (d.ProcessValue(r)) continue;
                    accepted = false;
                    if (d.Refused_Text) {
                        // Cleared at once, or a later refusal for another reason would be counted
                        // as text again.
                        d.Refused_Text = false;
                        if (text_rows_ == 0) {
                            first_text_column_ = d.Refused_Column;
                            first_text_value_ = Trim(Cell(d.Refused_Column, r));
                        }
                        // The total keeps counting, but just the first five row numbers are
                        // stored. They count data rows from 1: with 2 fixed rows, grid row 5 is
                        // reported as 4.
                        if (text_rows_++ < 5) first_text_rows_.push_back(r - GatorGrid->FixedRows() + 1);
                    }
                    break;
                }
                if (accepted) Process_Row(r);
            }
        }
        // Checked after skipped rows too, so a long stretch of disabled rows can still be
        // cancelled. Leaving here also leaves out the summaries.
        if (Current_Logger->GetAborted()) return false;
        Report_Progress(r, last);
    }
    for (const auto& d : DatList)
        if (const auto* xy = dynamic_cast<const TGatorXY*>(d.get()); xy && xy->Conversion_Failures > 1)
            Current_Logger->Add("Warning: " + std::to_string(xy->Conversion_Failures) +
                                " rows were skipped because their coordinates could not be converted.");
    Report_Text_Rows();
    return true;
}

void TDataGator::Report_Text_Rows() const
{
    if (text_rows_ == 0) return;
    std::string rows;
    for (int r : first_text_rows_) rows += (rows.empty() ? "" : ", ") + std::to_string(r);
    // The dots appear when more rows were refused than stored: seven refusals list five numbers
    // followed by ", ...".
    if (text_rows_ > static_cast<int>(first_text_rows_.size())) rows += ", ...";
    std::string column = "column " + std::to_string(first_text_column_);
    const std::string title = GatorGrid ? Trim(GatorGrid->Column_Name(first_text_column_)) : std::string();
    if (!title.empty()) column += " \"" + title + "\"";
    Current_Logger->Add("Warning: " + std::to_string(text_rows_) + (text_rows_ == 1 ? " row was" : " rows were") +
                        " left out because a number column holds text that is not a number (" +
                        (text_rows_ == 1 ? "row " : "rows ") + rows + "; the first is \"" + first_text_value_ +
                        "\" in " + column + ").");
}

bool TDataGator::Finalize()
{
    if (new_datasheet && GatorGrid) {
        GatorGrid->Reset_File_Name();
        GatorGrid->Optimize();
    }
    return true;
}

// Raises the flag without unwinding anything. Real, date and XY definitions made afterwards return
// null, and DoProcessing refuses to start.
void TDataGator::AbortProcessing()
{
    Aborting = true;
    Current_Logger->Hides();
}

// The columns must be defined by the time DoProcessing begins, so an abort during Initialize takes
// effect there. Finalize is skipped when the run is aborted or cancelled.
bool TDataGator::ProcessMe()
{
    Initialize();
    if (!DoProcessing()) return false;
    return Finalize();
}

// ---- definitions ----

void TDataGator::DefCol(TGatorBoolean*& dat, const std::string& primary, const std::string& secondary, bool required)
{
    auto d = std::make_unique<TGatorBoolean>(this);
    // An option that is not stored gives column 0, not -1.
    d->column = Read_Opt_Int(primary, secondary, 0);
    d->Required = required;
    dat = Append(std::move(d));
}

void TDataGator::DefCol(TGatorFile*& dat, int column, bool required)
{
    auto d = std::make_unique<TGatorFile>(this);
    d->column = column;
    d->Required = required;
    // With this set, a row naming a file that does not exist is logged and refused.
    d->Validate_Exists = true;
    dat = Append(std::move(d));
}

void TDataGator::DefCol(TGatorFile*& dat, const std::string& primary, const std::string& secondary, bool required)
{
    DefCol(dat, Read_Opt_Int(primary, secondary, 0), required);
}

void TDataGator::DefCol(TGatorInteger*& dat, int column, bool required)
{
    auto d = std::make_unique<TGatorInteger>(this);
    d->column = column;
    d->Required = required;
    dat = Append(std::move(d));
}

void TDataGator::DefCol(TGatorInteger*& dat, const std::string& primary, const std::string& secondary, bool required)
{
    DefCol(dat, Read_Opt_Int(primary, secondary, 0), required);
}

void TDataGator::DefCol(TGatorLease*& dat, int Meridian, int Range, int Township, int Section, int Legal,
                        bool Required)
{
    auto d = std::make_unique<TGatorLease>(this);
    d->meridian_column = Meridian;
    d->range_column = Range;
    d->township_column = Township;
    d->section_column = Section;
    d->legal_column = Legal;
    d->Required = Required;
    dat = Append(std::move(d));
}

void TDataGator::DefCol(TGatorLease*& dat, const std::string& primary, const std::string& secondary_m,
                        const std::string& secondary_r, const std::string& secondary_t, const std::string& secondary_s,
                        const std::string& secondary_l, bool required)
{
    DefCol(dat, Read_Opt_Int(primary, secondary_m, 0), Read_Opt_Int(primary, secondary_r, 0),
           Read_Opt_Int(primary, secondary_t, 0), Read_Opt_Int(primary, secondary_s, 0),
           Read_Opt_Int(primary, secondary_l, 0), required);
}

void TDataGator::DefCol(TGatorDate*& dat, int column, bool required)
{
    // Cleared before the abort test, so after an abort the caller gets null instead of an old
    // pointer and has to check for it.
    dat = nullptr;
    if (Aborting) return;
    auto d = std::make_unique<TGatorDate>(this);
    d->column = column;
    d->Required = required;
    dat = Append(std::move(d));
}

void TDataGator::DefCol(TGatorDate*& dat, const std::string& primary, const std::string& secondary, bool required)
{
    DefCol(dat, Read_Opt_Int(primary, secondary, 0), required);
}

void TDataGator::DefCol(TGatorString*& dat, int column, bool required)
{
    auto d = std::make_unique<TGatorString>(this);
    d->column = column;
    d->Required = required;
    dat = Append(std::move(d));
}

void TDataGator::DefCol(TGatorString*& dat, const std::string& primary, const std::string& secondary, bool required)
{
    DefCol(dat, Read_Opt_Int(primary, secondary, 0), required);
}

// Checks the column once so that the rows need not. On a fatal problem it logs or shows the
// reason, aborts the run and leaves dat null; a usable or optional column gets a descriptor.
void TDataGator::DefCol(TGatorReal*& dat, int column, bool required, bool units_required, TVN_Units Output_Units)
{
    dat = nullptr;
    if (Aborting) return;
    auto d = std::make_unique<TGatorReal>(this);
    d->column = column;
    d->Required = required;
    d->Output_Units = Output_Units;
    if (!Column_In_Sheet(column)) {
        if (required) {
            Current_Logger->Add("Warning: A required datasheet column is invalid or undefined (column " +
                                std::to_string(column) + "); processing was skipped.");
            AbortProcessing();
            return;
        }
        // An optional column outside the sheet still gets a descriptor, so callers can read its
        // Value without a null test.
        d->column = -1;
        d->Input_Units = Units_Undefined;
        dat = Append(std::move(d));
        return;
    }
    d->Input_Units = GatorGrid->ColUnit[static_cast<std::size_t>(column)];
    if (units_required && d->Input_Units == Units_Undefined) {
        const std::string text = GatorGrid->Cells(column, 0) + " (" + std::to_string(column) + ")";
        Show_Error("Units must be specified for column: " + text);
        AbortProcessing();
        return;
    }
    const int out_family = Unit_Family(Output_Units);
    const int in_family = Unit_Family(d->Input_Units);
    // Linear and coordinate outputs are not checked here; for linear ones ProcessValue passes
    // other units through unconverted.
    const bool checked_family = out_family == 1 || out_family == 2 || out_family == 4 || out_family == 5 ||
                                out_family == 6;
    // A column without a unit is accepted for a density output, but refused for the other checked
    // families even when units_required is false: for an area output the families are 0 and 1,
    // which differ.
    const bool same_family = in_family == out_family || (out_family == 2 && d->Input_Units == Units_Undefined);
    if (Output_Units != Units_Undefined && checked_family && !same_family) {
        Current_Logger->Add("Warning: Column " + std::to_string(column) + " was rejected because its " +
                            Caption(d->Input_Units) + " units cannot be converted to " + Caption(Output_Units) + ".");
        AbortProcessing();
        return;
    }
    dat = Append(std::move(d));
}

void TDataGator::DefCol(TGatorReal*& dat, const std::string& primary, const std::string& secondary, bool required,
                        bool units_required, TVN_Units Output_Units)
{
    DefCol(dat, Read_Opt_Int(primary, secondary, 0), required, units_required, Output_Units);
}

// Sets up a coordinate pair and, if the user agrees, repairs a sheet whose columns have no units.
// An optional pair outside the sheet becomes a descriptor that reads nothing, while a required one
// aborts the run.
void TDataGator::DefCol(TGatorXY*& dat, int x_column, int y_column, bool required, bool units_required,
                        TVN_Units Output_Units)
{
    dat = nullptr;
    if (Aborting) return;
    auto d = std::make_unique<TGatorXY>(this);
    d->x_column = x_column;
    d->y_column = y_column;
    d->Required = required;
    if (Column_In_Sheet(x_column) && Column_In_Sheet(y_column)) {
        TSuperGrid& g = *GatorGrid;
        // The X column's unit stands for both columns; the Y column's own unit is not compared.
        d->Input_Units = g.ColUnit[static_cast<std::size_t>(x_column)];
        d->Output_Units = Output_Units;
        d->SetupConversion();
        // One pass is enough, because the fix gives Input_Units a defined value. The check for
        // undefined output units inside prevents an endless loop, as the fix would then change
        // nothing.
        while (d->Input_Units == Units_Undefined && units_required) {
            Current_Logger->Hides();
            if (!Ask_Fix_Missing_Coordinates(g.Cells(x_column, 0), g.Cells(y_column, 0))) {
                AbortProcessing();
                return;
            }
            if (Output_Units == Units_Undefined) {
                // The fix gives the columns the output units, and there are none to give.
                Current_Logger->Add("Warning: The X and Y columns have no coordinate units and no output units "
                                    "were requested; processing was skipped.");
                AbortProcessing();
                return;
            }
            for (int c : {x_column, y_column}) {
                // The fix is written into the sheet itself, so later operations find the columns
                // already defined.
                g.ColType[static_cast<std::size_t>(c)] = ctXY;
                g.ColUnit[static_cast<std::size_t>(c)] = Output_Units;
            }
            g.Unitz = Project_In_Unitz();
            g.Unitz.XY_Units = Output_Units;
            d->Input_Units = Output_Units;
            g.Optimize();
            g.Update_MetaData(false, false);
            // The first setup saw undefined units and prepared no conversion, so it has to be
            // repeated with the new ones.
            d->SetupConversion();
        }
        dat = Append(std::move(d));
        return;
    }
    if (!required) {
        d->x_column = d->y_column = -1;
        d->Input_Units = Units_Undefined;
        dat = Append(std::move(d));
        return;
    }
    if (GatorGrid)
        Current_Logger->Add("Warning: A required XY datasheet column is invalid or undefined (X column " +
                            std::to_string(x_column) + ", Y column " + std::to_string(y_column) +
                            ", available columns " + std::to_string(GatorGrid->FixedCols()) + ".." +
                            std::to_string(GatorGrid->ColCount() - 1) + "); processing was skipped.");
    else
        Current_Logger->Add("Warning: A required XY datasheet column is invalid or undefined because no datasheet is "
                            "available; processing was skipped.");
    AbortProcessing();
}

void TDataGator::DefCol(TGatorXY*& dat, const std::string& primary, const std::string& secondary_x,
                        const std::string& secondary_y, bool required, bool units_required, TVN_Units Output_Units)
{
    DefCol(dat, Read_Opt_Int(primary, secondary_x, 0), Read_Opt_Int(primary, secondary_y, 0), required,
           units_required, Output_Units);
}

// The DefVar group makes descriptors from a given value instead of a column. They join DatList
// like the others, so code that uses a descriptor need not know where its value comes from.
void TDataGator::DefVar(TGatorBoolean*& dat, bool Default)
{
    auto d = std::make_unique<TGatorBoolean>(this);
    d->Value = Default;
    dat = Append(std::move(d));
}

void TDataGator::DefVar(TGatorInteger*& dat, int Default)
{
    auto d = std::make_unique<TGatorInteger>(this);
    d->Value = Default;
    dat = Append(std::move(d));
}

void TDataGator::DefVar(TGatorReal*& dat, double Default)
{
    auto d = std::make_unique<TGatorReal>(this);
    d->Value = Default;
    dat = Append(std::move(d));
}

void TDataGator::DefVar(TGatorDate*& dat, TDateTime Default)
{
    auto d = std::make_unique<TGatorDate>(this);
    d->Value = Default;
    dat = Append(std::move(d));
}

void TDataGator::DefVar(TGatorString*& dat, const std::string& Default)
{
    auto d = std::make_unique<TGatorString>(this);
    d->Value = Default;
    dat = Append(std::move(d));
}

void TDataGator::Define(TGatorHotlink*& dat)
{
    dat = nullptr;
    // With the option off, dat stays null, and the text is cleared so that no earlier link is
    // carried along.
    if (!Read_Opt_Bool("GE_HOTLINK", "INCLUDE", false)) {
        GatorHotlink.clear();
        return;
    }
    auto d = std::make_unique<TGatorHotlink>(this);
    d->include_description = Read_Opt_Bool("GE_HOTLINK", "INCLUDE_DESCRIPTIONS", false);
    d->description_start = Read_Opt_Int("GE_HOTLINK", "DESCRIPTION_START_COLUMN", 0);
    d->description_end = Read_Opt_Int("GE_HOTLINK", "DESCRIPTION_END_COLUMN", 0);
    d->include_titles = Read_Opt_Bool("GE_HOTLINK", "INCLUDE_COLUMN_TITLES", false);
    d->include_images = Read_Opt_Bool("GE_HOTLINK", "INCLUDE_IMAGES", false);
    // Unset column options give 0, and ProcessValue asks for at least 2 before it reads images or
    // links, so an incomplete setup writes neither.
    d->image_column = Read_Opt_Int("GE_HOTLINK", "IMAGE_COLUMN", 0);
    d->include_links = Read_Opt_Bool("GE_HOTLINK", "INCLUDE_LINKS", false);
    d->link_column = Read_Opt_Int("GE_HOTLINK", "LINK_COLUMN", 0);
    d->link_caption_column = Read_Opt_Int("GE_HOTLINK", "LINK_CAPTION_COLUMN", 0);
    dat = Append(std::move(d));
}

// ---- other operations ----

void TDataGator::Add_File(const std::string& file_name)
{
    if (Is_Regular_File(file_name)) {
        // Files are listed once, however many rows name them, with Same_Text deciding what counts
        // as equal.
        const bool known = std::any_of(GatorFileList.begin(), GatorFileList.end(),
                                       [&](const std::string& f) { return Same_Text(f, file_name); });
        if (!known) GatorFileList.push_back(file_name);
        return;
    }
    const std::string text = Format_Args("Error: %s %s", {"File not found", Ansi_Quoted(file_name)});
    if (Devavu)
        Devavu_Error(text, 0);
    else
        Log(text);
}

// Takes the date already read for the current row; on failure it logs the cell's text and leaves
// Date untouched.
bool TDataGator::Get_Date(const TGatorDate* GatorDate, int GatorRow, const std::string& aName, TDateTime& Date)
{
    if (GatorDate && GatorDate->Found) {
        Date = GatorDate->Value;
        return true;
    }
    Field_Error(aName, GatorDate ? Cell(GatorDate->column, GatorRow) : kEmpty, GatorRow);
    return false;
}

void TDataGator::Field_Error(const std::string& field_name, const std::string& field_contents, int ARow)
{
    // Row numbers in messages count data rows from 1. Without a grid one title row is assumed, so
    // ARow 4 is reported as row 4.
    const int fixed = GatorGrid ? GatorGrid->FixedRows() : 1;
    Log("Error: Bad " + field_name + " (\"" + field_contents + "\") within row #" + std::to_string(ARow - fixed + 1) +
        ".");
}

// Gathers one column's statistics straight from the grid, without descriptors. The object is kept
// and reused, so a new call replaces the earlier results.
void TDataGator::Compute_Column_Stats(int column, bool filter_min, double min_cutoff, bool filter_max,
                                      double max_cutoff, TSuperGrid* Ledger)
{
    if (!Column_Stats)
        Column_Stats = std::make_unique<TUniStats>();
    else
        Column_Stats->Initialize();
    Column_Stats->Min_Filter = filter_min;
    Column_Stats->Min_Filter_Cutoff = min_cutoff;
    Column_Stats->Max_Filter = filter_max;
    Column_Stats->Max_filter_Cutoff = max_cutoff;
    if (GatorGrid) {
        for (int r = GatorGrid->FixedRows(); r < GatorGrid->RowCount(); ++r) {
            const TSuperGrid::TRowCells& cells = GatorGrid->Row_Cells(r);
            // The same row switch as in DoProcessing, so statistics and processing cover the same
            // enabled rows.
            if (!cells.empty() && cells[0] == "0") continue;
            double v = 0;
            // Blank cells, text and no-data numbers are left out, not added as 0.
            if (Gator_Parse_Number(GatorGrid->Cells(column, r), v, GatorGrid->NumericFormat)) Column_Stats->Add(v);
        }
    }
    Column_Stats->Process();
    if (Ledger) {
        Ledger_Add_Lines(*Ledger, {Read_Opt_String("UNIVARIATE", "PRIMARY_TITLE", ""),
                                   Read_Opt_String("UNIVARIATE", "SECONDARY_TITLE", "")});
        // Ledger_Y is read after the title lines have been added, so the order of these two steps
        // matters.
        Column_Stats->Populate_Two_Column_Ledger_Report(*Ledger, Ledger->Ledger_Y);
    }
}
