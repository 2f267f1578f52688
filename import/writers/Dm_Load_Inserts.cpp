// The row inserts of the vendor writer module and the type rows they refer to.

#include "import/writers/Dm_Load.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/DbErrors.h"
#include "settings/Color_Text.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Messages are dropped when no logger is set, so a skipped row then leaves no trace.
void Log(const std::string& Format, TFormatArgs Args)
{
    if (Current_Logger) Current_Logger->Add(Format_Args(Format, Args));
}

// An undefined value becomes an empty variant, so a missing depth is not mistaken for a depth of
// 0.
TVariant Defined(bool defined, double v) { return defined ? TVariant(v) : TVariant(); }

// A GValue of -1 stands for "not given"; the tolerance keeps rounding from hiding it.
bool Is_Minus_One(double g) { return std::fabs(g + 1.0) < 1e-7; }

// Cuts the name to 80 as InsertGeoType does when storing it, so a later lookup of the same long
// name finds the row. Pattern, percent and density keep the defaults of the struct.
bh_geo_unit_type Geo_Type_Of(const std::string& Name, double g)
{
    bh_geo_unit_type geo;
    geo.name = Name.substr(0, 80);
    geo.g = g;
    return geo;
}

// Returns false for blank or unreadable text and leaves value alone, so callers keep their
// defaults.
bool Whole_Int(const std::string& text, int& value)
{
    int code = 0, v = 0;
    Parse_Int_Code(Trim(text), v, code);
    if (code != 0 || Trim(text).empty()) return false;
    value = v;
    return true;
}

}  // namespace

int Days_In_Month(int Year, int Month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    // Century years count only when divisible by 400: 2000 and 2024 have 29 days in February, 1900
    // has 28.
    const bool leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
    return Month == 2 && leap ? 29 : days[Month - 1];
}

// Takes the fields off the front of the text one by one, so each must be popped even when it is
// blank or unreadable, or the later ones would shift. "5/2.5///2" gives number 5, size 2.5, both
// default colors and thickness 2.
Pattern_Rec Parse_Pattern_Text(const std::string& Ptrn)
{
    Pattern_Rec p{0, 3.0, 16777215, 0, 1};
    std::string rest = Ptrn;
    const char sep = Ptrn.find('/') != std::string::npos ? '/' : '\t';
    int n = 0;
    if (Whole_Int(Pop_Token(rest, sep), n)) p.Number = std::max(n, 0);
    double size = 0;
    if (Try_Text_To_Float_Fmt(Trim(Pop_Token(rest, sep)), size, Fixed_Format)) p.Size = size;
    const std::string background = Pop_Token(rest, sep);
    // A blank color is not parsed at all, which leaves the default in place.
    if (!Trim(background).empty()) Parse_Color_Text(background, p.Background, p.Background);
    const std::string foreground = Pop_Token(rest, sep);
    if (!Trim(foreground).empty()) Parse_Color_Text(foreground, p.Foreground, p.Foreground);
    if (Whole_Int(Pop_Token(rest, sep), n)) p.Thickness = n;
    return p;
}

// Looks the name up first and returns the id of an existing row, changing it only with UpdateVals.
// Otherwise it appends a row, reopens the data set and finds the row again to learn its id, which
// is read from the first field. The data set is left open, with its cursor on the row.
int TdmLoad::InsertGeoType(const bh_geo_unit_type& geo, TDataSet& DataSet, bool UpdateVals)
{
    if (!DataSet.Active()) DataSet.Open();
    const bool minus_one = Is_Minus_One(geo.g);
    Pattern_Rec pattern = geo.pattern;
    // Fills and posts the current row, so the data set must be in edit or append state when this
    // is called. With keepG the stored GValue is not touched.
    auto write = [&](bool keepG) {
        DataSet.FieldByName("Name").SetAsString(geo.name.substr(0, 80));
        DataSet.FieldByName("FillPercent").SetAsInteger(geo.percent);
        DataSet.FieldByName("Density").SetAsFloat(geo.rock_density);
        if (!keepG) DataSet.FieldByName("GValue").SetAsFloat(geo.g);
        DataSet.FieldByName("PatternTypeId").SetAsInteger(pattern.Number);
        DataSet.FieldByName("PatternSize").SetAsFloat(pattern.Size);
        DataSet.FieldByName("PatternThick").SetAsInteger(pattern.Thickness);
        DataSet.FieldByName("Background").SetAsInteger(pattern.Background);
        DataSet.FieldByName("Foreground").SetAsInteger(pattern.Foreground);
        DataSet.FieldByName("ShowInLegend").SetAsBoolean(true);
        DataSet.Post();
    };
    if (DataSet.Locate("Name", TVariant(geo.name), loCaseInsensitive)) {
        const int id = DataSet.Fields()[0].AsInteger();
        if (UpdateVals) {
            DataSet.Edit();
            // A GValue of -1 means that none was given, so the update keeps the one already
            // stored.
            write(minus_one);
        }
        return id;
    }
    // With neither pattern nor foreground set, a leading number in the name supplies both. "237
    // Sand" gives pattern 237 / 10 = 23 and foreground 37 / 100 * 16777215, cut to 6207569. Types
    // from Geo_Type_Of have pattern number 1 and skip this.
    if (pattern.Number == 0 && pattern.Foreground == 0) {
        int n = 0;
        if (Whole_Int(geo.name.substr(0, 3), n)) {
            pattern.Number = n / 10;
            pattern.Foreground = static_cast<TColor>(std::trunc((n % 100) / 100.0 * 16777215));
        }
    }
    DataSet.Append();
    write(false);
    // Reopening reads the table again, so that the new row is found with the id it was given.
    DataSet.Close();
    DataSet.Open();
    // Finds the highest GValue in use. The new row still holds -1 and cannot win, and starting
    // from 0 gives the first type in a table the value 1.
    double largest = 0;
    if (minus_one)
        for (DataSet.First(); !DataSet.Eof(); DataSet.Next())
            if (!DataSet.FieldByName("GValue").IsNull()) largest = std::max(largest, DataSet.FieldByName("GValue").AsFloat());
    // The scan has moved the cursor, so the row is located again before its id is read or its
    // GValue edited. A miss is raised, as any other row's id would attach data to the wrong type.
    if (!DataSet.Locate("Name", TVariant(geo.name.substr(0, 80)), loCaseInsensitive))
        throw EDatabaseError(Format_Args("Geo type incorrectly added, could not be indexed. [%s]", {geo.name}));
    const int id = DataSet.Fields()[0].AsInteger();
    if (minus_one) {
        DataSet.Edit();
        // Puts the new type after the existing ones: with 1, 2 and 5 in use it gets 6.
        DataSet.FieldByName("GValue").SetAsFloat(largest + 1);
        DataSet.Post();
    }
    return id;
}

int TdmLoad::InsertNameType(const std::string& Name, TDataSet& DataSet)
{
    if (!DataSet.Active()) DataSet.Open();
    std::string name = Trim(Name), units;
    // Searches a lower-case copy so that " IN " splits too, but cuts the original to keep its
    // case. "Gamma in API" becomes the name "Gamma" with the units "API"; the first match decides.
    const size_t at = Lower_Case(name).find(" in ");
    if (at != std::string::npos && at > 0) {
        units = name.substr(at + 4, 99);
        name = name.substr(0, at);
    }
    int id = GetDbIndex(DataSet, name);
    // An existing type is returned as it is, so units split off the name matter only for a new
    // row.
    if (id >= 0) return id;
    DataSet.Append();
    DataSet.FieldByName("Name").SetAsString(name);
    DataSet.FieldByName("Units").SetAsString(units);
    DataSet.FieldByName("MinValue").SetAsFloat(0);
    DataSet.FieldByName("MaxValue").SetAsFloat(0);
    DataSet.FieldByName("RangeChecking").SetAsBoolean(false);
    DataSet.FieldByName("Visible").SetAsBoolean(true);
    DataSet.Post();
    // Closed and reopened so that the lookup below sees the new row and its id.
    DataSet.Close();
    DataSet.Open();
    return GetDbIndex(DataSet, name);
}

void TdmLoad::InsertStratigraphyData(int BhId, double d1, double d2, bool d1_defined, bool d2_defined, bool src_defined,
                                     const std::string& StratType, const std::string& src)
{
    // The GValue of 1.0 is stored as given when the type is new; only -1 asks InsertGeoType for
    // the next free value.
    const int type = InsertGeoType(Geo_Type_Of(StratType, 1.0), fWriterDm->qStratType, false);
    TFDCommand& q = fWriterDm->qInsertStrat;
    if (src_defined && !q.Params().FindParam("TpSrc")) {
        // The source column is added on first use and stays for the module's life.
        std::string text = q.CommandText();
        // Relies on the layout of the statement: columns on the first line, values on the second.
        // The column goes in two characters before the end of the first line and the marker before
        // the last closing parenthesis of the second, so a change to the statement's layout must
        // be matched here.
        const size_t nl = text.find('\n');
        std::string first = text.substr(0, nl), second = text.substr(nl + 1);
        first.insert(first.size() - 2, ", {id TpSrc}");
        second.insert(second.rfind(')'), ", :TpSrc ");
        q.SetCommandText(first + "\n" + second);
        // The types are set by hand before the changed statement is prepared below.
        q.ParamByName("Comment").DataType = ftString;
        q.ParamByName("TpSrc").DataType = ftString;
    }
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    q.ParamByName("Depth1").SetValue(Defined(d1_defined, d1));
    q.ParamByName("Depth2").SetValue(Defined(d2_defined, d2));
    // Once the column exists, a row without a source must bind an empty value, or it would repeat
    // the source of the row before it.
    if (TFDParam* p = q.Params().FindParam("TpSrc")) p->SetValue(src_defined ? TVariant(src) : TVariant());
    // The command is shared between calls, so leaving here just skips this row; the next call
    // binds its own values.
    if (type < 0) {
        Log("Bad Stratigraphy type index: %s (%d) with Borehole Id: %d", {StratType, type, BhId});
        return;
    }
    q.ParamByName("StratTypeId").SetAsInteger(type);
    q.Execute();
}

void TdmLoad::InsertProductionData(int BhId, const std::string& StratType, int pYear, int pMonth, int pDays, int pOil, int pGas,
                                   int pWater)
{
    const int type = InsertGeoType(Geo_Type_Of(StratType, 1.0), fWriterDm->qStratType, false);
    TFDCommand& q = fWriterDm->qInsertProduction;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    if (type < 0) {
        Log("Bad Stratigraphy type index: %s (%d) with Borehole Id: %d", {StratType, type, BhId});
        return;
    }
    // Zero days with any volume is taken as a full month: February 2024 with 120 of oil gives 29
    // days. With no volume the 0 stays, and a month such as 13 also gives 0.
    const int days = pDays == 0 && (pOil > 0 || pGas > 0 || pWater > 0) ? Days_In_Month(pYear, pMonth) : pDays;
    q.ParamByName("StratTypeId").SetAsInteger(type);
    q.ParamByName("Year").SetAsInteger(pYear);
    q.ParamByName("Month").SetAsInteger(pMonth);
    q.ParamByName("Days").SetAsInteger(days);
    q.ParamByName("Oil").SetAsInteger(pOil);
    q.ParamByName("Gas").SetAsInteger(pGas);
    q.ParamByName("Water").SetAsInteger(pWater);
    q.Execute();
}

// Adds the row only; the orientation flags are set separately by MarkOrientationImported.
void TdmLoad::InsertOrientationData(int BhId, double Depth, double Azimuth, double Inclination)
{
    TFDCommand& q = fWriterDm->qInsertOrientation;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    q.ParamByName("Azimuth").SetAsFloat(Azimuth);
    q.ParamByName("Depth").SetAsFloat(Depth);
    q.ParamByName("Inclination").SetAsFloat(Inclination);
    q.Execute();
}

void TdmLoad::InsertLithology(int BhId, int LithId, const bh_lith_type& Lith) { InsertLithology(BhId, Lith.d1, Lith.d2, LithId); }

// Expects the id of an existing type row and does no lookup. A negative id is logged and the row
// skipped, so one bad type does not stop the import.
void TdmLoad::InsertLithology(int BhId, double d1, double d2, int LithTypeId)
{
    TFDCommand& q = fWriterDm->qInsertLith;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    if (LithTypeId < 0) {
        Log("Bad Lithology type index: %d with Borehole %d", {LithTypeId, BhId});
        return;
    }
    q.ParamByName("Depth1").SetAsFloat(d1);
    q.ParamByName("Depth2").SetAsFloat(d2);
    q.ParamByName("LithTypeId").SetAsInteger(LithTypeId);
    q.Execute();
}

void TdmLoad::InsertLithologyData(int BhId, double d1, double d2, const std::string& LithType)
{
    // The -1 makes a new lithology type take the next GValue after the largest in its table,
    // unlike stratigraphy types, which start at 1.
    const int type = InsertGeoType(Geo_Type_Of(LithType, -1.0), fWriterDm->qLithType, false);
    TFDCommand& q = fWriterDm->qInsertLith;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    if (type < 0) {
        Log("Bad Lithology type index: %d-%s with Borehole %d", {type, LithType, BhId});
        return;
    }
    q.ParamByName("Depth1").SetAsFloat(d1);
    q.ParamByName("Depth2").SetAsFloat(d2);
    q.ParamByName("LithTypeId").SetAsInteger(type);
    q.Execute();
}

void TdmLoad::InsertStratigraphy(int BhId, int StratId, const bh_strat_type& Strat)
{
    TFDCommand& q = fWriterDm->qInsertStrat;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    if (StratId < 0) {
        // Logs the index from the caller's record, which says more than StratId, known here only
        // to be negative.
        Log("Bad Stratigraphy type index: %d with Borehole %d", {Strat.index, BhId});
        return;
    }
    // Either depth may be undefined and is then bound as empty rather than as 0.
    q.ParamByName("Depth1").SetValue(Defined(Strat.d1_defined, Strat.d1));
    q.ParamByName("Depth2").SetValue(Defined(Strat.d2_defined, Strat.d2));
    q.ParamByName("StratTypeId").SetAsInteger(StratId);
    q.Execute();
}

void TdmLoad::InsertZerezIviriigraphyData(int BhId, double d1, double d2, bool d1_defined, bool d2_defined,
                                          const std::string& ZerezIviriType)
{
    // Finds or creates the type in its own type table, with the next free GValue for a new one.
    const int type = InsertGeoType(Geo_Type_Of(ZerezIviriType, -1.0), fWriterDm->qZerezIviriType, false);
    TFDCommand& q = fWriterDm->qInsertZerezIviri;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    if (type < 0) {
        Log("Bad ZerezIviriigraphy type index: %s (%d) with Borehole Id: %d", {ZerezIviriType, type, BhId});
        return;
    }
    q.ParamByName("Depth1").SetValue(Defined(d1_defined, d1));
    q.ParamByName("Depth2").SetValue(Defined(d2_defined, d2));
    q.ParamByName("ZerezIviriTypeId").SetAsInteger(type);
    q.Execute();
}

void TdmLoad::InsertWellConstData(int BhId, double d1, double d2, double offset, double dia1, double dia2,
                                  const std::string& WellConstType, const std::string& Desc)
{
    // Runs before the insert, since the row refers to the type's id; a type created here stays
    // even if the insert then fails.
    const int type = InsertGeoType(Geo_Type_Of(WellConstType, -1.0), fWriterDm->qWellConstType, false);
    TFDCommand& q = fWriterDm->qInsertWellConst;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    if (type < 0) {
        Log("Bad Well Constuction type index: %d-%s with Borehole %d", {type, WellConstType, BhId});
        return;
    }
    q.ParamByName("Depth1").SetAsFloat(d1);
    q.ParamByName("Depth2").SetAsFloat(d2);
    q.ParamByName("Offset").SetAsFloat(offset);
    q.ParamByName("Diameter1").SetAsFloat(dia1);
    q.ParamByName("Diameter2").SetAsFloat(dia2);
    q.ParamByName("Comment").SetAsWideString(Desc);
    q.ParamByName("WellConstTypeId").SetAsInteger(type);
    q.Execute();
}

void TdmLoad::InsertSymbol(int BhId, const bh_sym_type& Sym)
{
    TFDCommand& q = fWriterDm->qInsertSymbol;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    q.ParamByName("Depth").SetAsFloat(Sym.d);
    // The symbol number is used directly as the type id, with no lookup or creation of a type row.
    q.ParamByName("SymbolTypeId").SetAsInteger(Sym.number);
    q.ParamByName("Comment").SetAsWideString(Sym.caption.substr(0, 80));
    q.ParamByName("Color").SetAsInteger(Sym.color);
    q.Execute();
}

void TdmLoad::InsertPattern(int BhId, const bh_pat_type& Pattern)
{
    TFDCommand& q = fWriterDm->qInsertPattern;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    q.ParamByName("Depth1").SetAsFloat(Pattern.d1);
    q.ParamByName("Depth2").SetAsFloat(Pattern.d2);
    q.ParamByName("Comment").SetAsWideString(Pattern.caption.substr(0, 80));
    // The whole pattern is stored with the row itself, so later changes to a type row do not alter
    // it.
    q.ParamByName("PatternTypeId").SetAsInteger(Pattern.pattern.Number);
    q.ParamByName("Foreground").SetAsInteger(Pattern.pattern.Foreground);
    q.ParamByName("Background").SetAsInteger(Pattern.pattern.Background);
    q.ParamByName("PatternSize").SetAsFloat(Pattern.pattern.Size);
    q.ParamByName("PatternThick").SetAsInteger(Pattern.pattern.Thickness);
    q.Execute();
}

void TdmLoad::InsertPatternData(int BhId, double d1, double d2, const std::string& Ptrn, const std::string& Desc)
{
    // Unreadable pattern text does not stop the insert; the affected fields take the parser's
    // defaults.
    InsertPattern(BhId, bh_pat_type{d1, d2, Parse_Pattern_Text(Ptrn), Desc});
}

// Stores the record as it stands, including pictures that failed the check, which DataOk marks.
// CheckBitmap has to run first to fill the size and the adjusted depths, or their initial zeros
// are written.
void TdmLoad::InsertBitmap(int BhId, const bh_bitmap_type& btmap)
{
    TFDCommand& q = fWriterDm->qInsertBitmap;
    Prepare(q);
    q.ParamByName("BhId").SetAsInteger(BhId);
    q.ParamByName("Depth1").SetAsFloat(btmap.d1);
    q.ParamByName("Depth2").SetAsFloat(btmap.d2);
    q.ParamByName("Depth1Adj").SetAsFloat(btmap.d1_adjusted);
    q.ParamByName("Depth2Adj").SetAsFloat(btmap.d2_adjusted);
    q.ParamByName("Filename").SetAsWideString(btmap.file_name);
    q.ParamByName("Header").SetAsInteger(btmap.header_base);
    q.ParamByName("Footer").SetAsInteger(btmap.footer_top);
    q.ParamByName("BitmapHeight").SetAsInteger(btmap.height);
    q.ParamByName("BitmapWidth").SetAsInteger(btmap.width);
    q.ParamByName("DataOk").SetAsBoolean(btmap.ok);
    q.Execute();
}

// Collects problems instead of stopping at the first, except where later steps cannot work: a
// missing file, or rows that give no scale. It may change the record, swapping the depths and
// filling in the footer row.
bool TdmLoad::CheckBitmap(const std::string& Path, std::string& msg, bh_bitmap_type& bitmap)
{
    msg.clear();
    bitmap.ok = true;
    if (std::fabs(bitmap.d2 - bitmap.d1) < 1e-6) {
        bitmap.ok = false;
        msg += "Bitmap interval has no thickness.\r\n";
    }
    // Reversed depths are put right and reported, but do not make the bitmap fail. The scale below
    // depends on d1 being the smaller.
    if (bitmap.d1 > bitmap.d2) {
        msg += "Bitmap depths are reversed, depths were switched.\r\n";
        std::swap(bitmap.d1, bitmap.d2);
    }
    std::string folder = Trim(Path);
    // An empty folder gets no separator, as that would turn a relative file name into one at the
    // root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string file = folder + bitmap.file_name;
    std::error_code ec;
    // The error code keeps an unreadable path from throwing; it counts as not found. The size and
    // adjusted depths are then left as they came in.
    if (!std::filesystem::is_regular_file(file, ec)) {
        bitmap.ok = false;
        msg += "Bitmap \"" + file + "\" was not found. \r\n";
        return bitmap.ok;
    }
    QImageReader reader(QString::fromStdString(file));
    // Asks the reader for the size without loading the picture; an invalid size means that it
    // could not be determined.
    const QSize size = reader.size();
    if (size.isValid()) {
        bitmap.width = size.width();
        bitmap.height = size.height();
    } else {
        bitmap.ok = false;
        msg += "Bitmap format not recognized.\r\n";
    }
    // A footer of -1 or 0 means that none was given, so the scale runs to the bottom of the
    // picture.
    if (bitmap.footer_top == -1 || bitmap.footer_top == 0) bitmap.footer_top = bitmap.height;
    if (bitmap.footer_top == bitmap.header_base) {
        // Rows header_base to footer_top span the interval; with no rows between them there is no scale.
        bitmap.ok = false;
        msg += Format_Args("Bitmap header and footer rows are both %d, so the picture has no depth scale.\r\n", {bitmap.header_base});
        bitmap.d1_adjusted = bitmap.d1;
        bitmap.d2_adjusted = bitmap.d2;
        return bitmap.ok;
    }
    // Depth per pixel row between header and footer, extended to the picture's edges. Depths 100
    // to 200 with header 50, footer 550 and height 600 give s = 100 / 500 = 0.2, so the top edge
    // lies at 100 - 10 = 90 and the bottom edge at 200 + 0.2 * 50 = 210.
    const double s = std::fabs(bitmap.d2 - bitmap.d1) / (bitmap.footer_top - bitmap.header_base);
    bitmap.d1_adjusted = bitmap.d1 - s * bitmap.header_base;
    bitmap.d2_adjusted = bitmap.d2 + s * (bitmap.height - bitmap.footer_top);
    return bitmap.ok;
}

int TdmLoad::InsertLocation(const std::string& BhName, bool Enabled, double Easting, double Northing, double Elevation,
                            double CElevation, double TotalDepth, int SymbolTypeId, int Color)
{
    // A collar elevation of 0 is taken as not given and replaced by the ground elevation: 350 and
    // 0 store 350 for both.
    const double collar = CElevation == 0 ? Elevation : CElevation;
    TFDCommand& q = fWriterDm->qInsertLoc;
    Prepare(q);
    // Cut before trimming, so a cut that falls just after a space leaves no trailing blank in the
    // name.
    const std::string name = Trim(BhName.substr(0, 80));
    if (name.empty()) return -1;
    q.ParamByName("Name").SetAsWideString(name);
    q.ParamByName("Enabled").SetAsBoolean(Enabled);
    q.ParamByName("Easting").SetAsFloat(Easting);
    q.ParamByName("Northing").SetAsFloat(Northing);
    q.ParamByName("Elevation").SetAsFloat(Elevation);
    q.ParamByName("CollarElevation").SetAsFloat(collar);
    q.ParamByName("TotalDepth").SetAsFloat(TotalDepth);
    // A symbol id below 1 falls back to 14, and a negative color to 0.
    q.ParamByName("SymbolTypeId").SetAsInteger(SymbolTypeId < 1 ? 14 : SymbolTypeId);
    q.ParamByName("Color").SetAsInteger(Color < 0 ? 0 : Color);
    q.Execute();
    double td = 0, elev = 0;
    // The insert itself returns no id, so the row is looked up by the stored, trimmed name. The
    // name should be unique beforehand, for which GetNewBhName can be used, or the id of an older
    // borehole may come back.
    return GetBhId(name, td, elev);
}
