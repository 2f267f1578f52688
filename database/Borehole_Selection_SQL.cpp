#include "database/Borehole_Selection_SQL.h"

#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"

#include <cmath>
#include <cstdio>

namespace {

const TOperatorRow Operator_Table[10] = {
    {"equal to", "="},
    {"less than", "<"},
    {"greater than", ">"},
    {"less than or equal to", "<="},
    {"greater than or equal to", ">="},
    {"does not equal", "<>"},
    {"like", "LIKE"},
    {"not like", "LIKE"},
    {"is NULL", "IS NULL"},
    {"is not NULL", "IS NOT NULL"},
};

// Thousands separators are dropped before the number is read in the user's format.
bool Parse_User_Number(const std::string& text, const TFormatSettings& format, double& value)
{
    std::string plain;
    const std::string& sep = format.ThousandSeparator;
    for (size_t i = 0; i < text.size();) {
        if (!sep.empty() && text.compare(i, sep.size(), sep) == 0) {
            i += sep.size();
            continue;
        }
        plain += text[i++];
    }
    return Try_Text_To_Float_Fmt(plain, value, format);
}

std::string Invariant(double v) { return Float_To_Invariant_Text(v); }

std::string Ymd(const QDate& d) { return d.toString("yyyy-MM-dd").toStdString(); }

std::string User_Date(const QDate& d, const TFormatSettings& format)
{
    return Date_To_Text(Encode_Date(d.year(), d.month(), d.day()), format);
}

// Which form a pair of boxes takes.
enum class TRangeCase { Nothing, AtMost, Equal, AtLeast, Between };

struct TRange {
    TRangeCase Case = TRangeCase::Nothing;
    std::string Lower, Upper;   // invariant texts
};

TRange Range_Of(const TRangeBoxes& b, const TFormatSettings& format)
{
    const std::optional<double> lo = Box_Number(b.Lower, format), hi = Box_Number(b.Upper, format);
    TRange r;
    if (lo) r.Lower = Invariant(*lo);
    if (hi) r.Upper = Invariant(*hi);
    if (!lo) r.Case = hi ? TRangeCase::AtMost : TRangeCase::Nothing;
    // An empty upper box is no bound, never a 0 to be equal to.
    else if (hi && std::fabs(*lo - *hi) < 1e-7) r.Case = TRangeCase::Equal;
    else if (!hi) r.Case = TRangeCase::AtLeast;
    else r.Case = TRangeCase::Between;
    return r;
}

std::string Range_Condition(const std::string& column, const TRange& r, const std::string& notPrefix)
{
    switch (r.Case) {
    case TRangeCase::Nothing: return {};
    case TRangeCase::AtMost: return "(" + column + " <= " + r.Upper + ")";
    case TRangeCase::Equal: return "(" + column + " = " + r.Lower + ")";
    case TRangeCase::AtLeast: return "(" + column + " >= " + r.Lower + ")";
    case TRangeCase::Between: return notPrefix + "(" + column + " BETWEEN " + r.Lower + " AND " + r.Upper + ")";
    }
    return {};
}

std::string Date_Condition(const std::string& column, const TDateTicks& d, const std::string& notPrefix)
{
    if (d.From && d.To) {
        if (*d.From == *d.To) return "(" + column + " = {d " + Ymd(*d.From) + "})";
        return notPrefix + "(" + column + " BETWEEN {d " + Ymd(*d.From) + "} AND {d " + Ymd(d.To->addDays(1)) + "})";
    }
    if (d.From) return "(" + column + " >= {d " + Ymd(*d.From) + "})";
    if (d.To) return "(" + column + " < {d " + Ymd(d.To->addDays(1)) + "})";
    return {};
}

struct TBuilder {
    std::string W, J;
    void Add(const std::string& condition)
    {
        if (condition.empty()) return;
        W = W.empty() ? condition : W + " AND " + condition;
    }
    void Join(const std::string& table)
    {
        const std::string t = Id_Macro(table);
        J = J.empty() ? std::string("{id Location} ") : "( " + J + " )";
        J += " INNER JOIN " + t + " ON {id Location}.{id BhId}=" + t + ".{id BhId} ";
    }
};

std::string Type_Condition(const char* column, int id) { return "(" + Id_Macro(column) + "=" + std::to_string(id) + ")"; }

void Layer(TBuilder& b, bool on, const TTypeChoice& choice, const char* table, const char* column)
{
    if (!on || choice.Kind == TTypeChoice::None) return;
    b.Join(table);
    if (choice.Kind == TTypeChoice::Type) b.Add(Type_Condition(column, choice.Id));
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

// Summary lines of one pair of boxes: Prefix + " values ..." by the range's case.
void Range_Lines(std::vector<std::string>& out, const std::string& prefix, const TRangeBoxes& b, const TFormatSettings& format,
                 const std::string& io)
{
    switch (Range_Of(b, format).Case) {
    case TRangeCase::Nothing: break;
    case TRangeCase::AtMost: out.push_back(prefix + " values less than or equal to " + b.Upper); break;
    case TRangeCase::Equal: out.push_back(prefix + " values equal to " + b.Lower); break;
    case TRangeCase::AtLeast: out.push_back(prefix + " values greater than or equal to " + b.Lower); break;
    case TRangeCase::Between: out.push_back(prefix + " values " + io + " the range from " + b.Lower + " to " + b.Upper); break;
    }
}

}  // namespace

const TOperatorRow& Operator_Row(TOperator Op) { return Operator_Table[Op]; }

std::optional<double> Box_Number(const std::string& Text, const TFormatSettings& Format)
{
    if (Text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    double v = 0;
    if (!Parse_User_Number(Text, Format, v)) v = 0;
    return v;
}

TOptFieldCondition Make_Opt_Field_Condition(const std::string& Field, const std::string& Caption, TOptFieldKind Kind,
                                            TOperator Op, const std::string& Typed, const TFormatSettings& Format)
{
    Id_Macro(Field);
    TOptFieldCondition c;
    c.OperatorIndex = Op;
    c.Field = Field;
    const std::string caption = Operator_Row(Op).Caption;
    if (!Operator_Takes_Value(Op)) {
        c.Display = Caption + " " + caption;
        return c;
    }
    std::string display = Typed;
    switch (Kind) {
    case TOptFieldKind::Text:
        display = QuoteSQLString(Typed);
        c.Bound = TVariant(Typed);
        break;
    case TOptFieldKind::Boolean: {
        const bool on = SameTextNoCase(Typed, "True");
        display = on ? "True" : "False";
        c.Value = on ? "{l True}" : "{l False}";
        break;
    }
    case TOptFieldKind::Date: {
        const QDate d = QDate::fromString(QString::fromStdString(Typed), "yyyy-MM-dd");
        if (!d.isValid()) throw EConvertError("'" + Typed + "' is not a valid date");
        display = User_Date(d, Format);
        c.Value = "{d " + Ymd(d) + "}";
        break;
    }
    case TOptFieldKind::Float:
    case TOptFieldKind::Other: {
        double v = 0;
        if (!Parse_User_Number(Typed, Format, v)) throw EConvertError("'" + Typed + "' is not a valid number");
        if (Kind == TOptFieldKind::Float) c.Value = "{e " + Invariant(v) + "}";
        else if (v == std::floor(v) && std::fabs(v) < 9e15) c.Bound = TVariant(static_cast<long long>(v));
        else c.Bound = TVariant(v);
        break;
    }
    }
    c.Display = Caption + " is " + caption + " " + display;
    return c;
}

TSelectionStatement BuildSelectionSQL(const TBoreholeSelectionCriteria& C, const std::string& Driver, const TFormatSettings& Format)
{
    TSelectionStatement s;
    TBuilder b;
    const std::string no = C.Outside ? "NOT " : "";

    if (C.Surface) {
        if (C.SurfaceKind == TSurfaceKind::Rectilinear) {
            const TRange x = Range_Of(C.X, Format), y = Range_Of(C.Y, Format);
            b.Add(Range_Condition("{id Easting}", x, no));
            if (y.Case == TRangeCase::Between && x.Case == TRangeCase::Between && C.Outside) {
                // Outside the rectangle: one NOT around both ranges.
                b.W.pop_back();
                b.Add("({id Northing} BETWEEN " + y.Lower + " AND " + y.Upper + "))");
            } else {
                b.Add(Range_Condition("{id Northing}", y, no));
            }
        } else if (C.SurfaceKind == TSurfaceKind::Circular) {
            const auto x = Box_Number(C.CenterX, Format), y = Box_Number(C.CenterY, Format), r = Box_Number(C.Radius, Format);
            if (x && y && r) {
                const std::string X = Invariant(*x), Y = Invariant(*y), R = Invariant(*r);
                if (Driver != "MSAcc")
                    b.Add(no + " ((POWER(({id Easting}  - " + X + "),2) + POWER(({id Northing} - " + Y + "),2) ) <= POWER((" + R +
                          "),2) )");
                else
                    b.Add(no + " ((({id Easting}  - " + X + ")^2 + ({id Northing} - " + Y + ")^2 ) <= (" + R + ")^2 )");
            }
        } else if (C.PolygonBhIds) {
            const std::string list = Polygon_BhId_List_Text(*C.PolygonBhIds);
            if (list == "()") throw Exception("Polygon \"" + C.PolygonName + "\" has no boreholes in it!");
            b.Add("{id Location}.{id BhId} " + no + " IN " + list);
        }
    }

    if (C.OptionalFields) {
        for (const TOptFieldCondition& c : C.Conditions) {
            const std::string column = "{id Location}." + Id_Macro(c.Field);
            if (!Operator_Takes_Value(c.OperatorIndex)) {
                b.Add("(" + column + " " + Operator_Row(c.OperatorIndex).SQL + ")");
                continue;
            }
            std::string value = c.Value;
            if (c.Bound) {
                s.Params.push_back(*c.Bound);
                value = ":Opt" + std::to_string(s.Params.size());
            }
            const std::string cond = "(" + column + " " + Operator_Row(c.OperatorIndex).SQL + " " + value + ")";
            b.Add(c.OperatorIndex == sfoNotLike ? "NOT " + cond : cond);
        }
    }

    if (C.Vertical) {
        b.Add(Range_Condition("{id Elevation}", Range_Of(C.Elevation, Format), no));
        b.Add(Range_Condition("{id TotalDepth}", Range_Of(C.TotalDepth, Format), no));
    }

    Layer(b, C.Lithology, C.LithType, "Lithology", "LithTypeId");
    Layer(b, C.Stratigraphy, C.StratType, "Stratigraphy", "StratTypeId");
    Layer(b, C.Hydro, C.HydroType, "ZerezIviriigraphy", "ZerezIviriTypeId");
    if (C.Bitmap && C.BitmapType.Kind == TTypeChoice::Type) {
        b.Join("Bitmap");
        b.Add(Type_Condition("BitmapTypeId", C.BitmapType.Id));
    }

    if (C.TimeData && C.TimeType.Kind == TTypeChoice::Type) {
        const std::string v = Range_Condition("{id TmInterval}.{id Value}", Range_Of(C.TimeValues, Format), no);
        const std::string d = Date_Condition("{id TmInterval}.{id SampleDate}", C.TimeDates, no);
        if (!v.empty() || !d.empty()) {
            b.Join("TmInterval");
            b.Add(v);
            b.Add(d);
            b.Add(Type_Condition("TmIntervalTypeId", C.TimeType.Id));
        }
    }
    auto values = [&](bool on, const TTypeChoice& type, const TRangeBoxes& boxes, const char* table, const char* column) {
        if (!on || type.Kind != TTypeChoice::Type) return;
        const std::string v = Range_Condition(Id_Macro(table) + ".{id Value}", Range_Of(boxes, Format), no);
        if (v.empty()) return;
        b.Join(table);
        b.Add(v);
        b.Add(Type_Condition(column, type.Id));
    };
    values(C.IntervalData, C.IntervalType, C.IntervalValues, "Interval", "IntervalTypeId");
    values(C.PointData, C.PointType, C.PointValues, "Point", "PointTypeId");

    if (C.WaterLevels) {
        const std::string d = Date_Condition("{id Aquifer}.{id SampleDate}", C.WaterDates, no);
        const bool chosen = C.Aquifer.Kind == TTypeChoice::Type;
        if (!d.empty() || chosen) {
            b.Join("Aquifer");
            b.Add(d);
            if (chosen) b.Add(Type_Condition("AquiferTypeId", C.Aquifer.Id));
        }
    }
    Layer(b, C.WellConst, C.WellConstType, "WellConstruction", "WellConstTypeId");

    s.SQL = std::string("UPDATE {id Location} SET {id Enabled} = {l ") + (C.Enables ? "True" : "False") + "} ";
    if (!b.J.empty()) {
        s.SQL += "\r\n WHERE {id Location}.{id Bhid} IN ( SELECT DISTINCT {id Location}.{id Bhid} \r\n FROM " + b.J;
        if (!b.W.empty()) s.SQL += "\r\n WHERE " + b.W;
        s.SQL += " )";
    } else if (!b.W.empty()) {
        s.SQL += "\r\n WHERE " + b.W;
    }
    return s;
}

std::string Selection_SQL_Text(const TSelectionStatement& S)
{
    std::string text = S.SQL;
    // Last first, so that :Opt1 is not found inside :Opt10.
    for (size_t i = S.Params.size(); i-- > 0;) {
        const std::string name = ":Opt" + std::to_string(i + 1);
        const TVariant& v = S.Params[i];
        const std::string literal = v.Kind() == vkString    ? QuoteSQLString(v.AsString())
                                    : v.Kind() == vkInteger ? std::to_string(v.AsInteger())
                                                            : "{e " + Invariant(v.AsFloat()) + "}";
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + literal.size()))
            text.replace(at, name.size(), literal);
    }
    return text;
}

std::vector<std::string> BuildSummary(const TBoreholeSelectionCriteria& C, const TFormatSettings& Format)
{
    std::vector<std::string> out;
    out.push_back(C.Enables ? "Boreholes will be Enabled for the following criteria:" : "Boreholes will be Disabled for the following criteria:");
    out.push_back("");
    const std::string io = C.Outside ? "outside" : "inside";

    if (C.Surface) {
        if (C.SurfaceKind == TSurfaceKind::Rectilinear) {
            Range_Lines(out, "Easting", C.X, Format, io);
            Range_Lines(out, "Northing", C.Y, Format, io);
        } else if (C.SurfaceKind == TSurfaceKind::Circular) {
            if (Box_Number(C.CenterX, Format) && Box_Number(C.CenterY, Format) && Box_Number(C.Radius, Format)) {
                out.push_back("Values " + io + " the circle of radius " + C.Radius);
                out.push_back("   centered at " + C.CenterX + ", " + C.CenterY);
            }
        } else if (C.PolygonBhIds) {
            out.push_back("Boreholes " + io + " the polygon [" + C.PolygonName + "]");
            out.push_back("   " + Polygon_BhId_List_Text(*C.PolygonBhIds));
        }
    }
    if (C.Vertical) {
        Range_Lines(out, "Elevation", C.Elevation, Format, io);
        Range_Lines(out, "Total Depth", C.TotalDepth, Format, io);
    }
    if (C.OptionalFields)
        for (const TOptFieldCondition& c : C.Conditions) out.push_back(c.Display);

    auto layer = [&](bool on, const TTypeChoice& t, const std::string& contains, const std::string& any) {
        if (!on) return;
        if (t.Kind == TTypeChoice::Type) out.push_back(contains + Quoted(t.Name));
        else if (t.Kind == TTypeChoice::Any && !any.empty()) out.push_back(any);
    };
    layer(C.Lithology, C.LithType, "Lithology contains ", "Contains any Lithology ");
    layer(C.Stratigraphy, C.StratType, "Stratigraphy contains ", "Contains any Stratigraphy ");
    layer(C.Hydro, C.HydroType, "Hydro Stratigraphy contains ", "Contains any Hydro Stratigraphy ");
    layer(C.Bitmap, C.BitmapType, "Bitmap type contains ", "");

    auto dates = [&](const TDateTicks& d, const std::string& what, bool lessThanNextDay) {
        if (d.From && d.To && *d.From == *d.To) out.push_back(what + " dates equal to " + User_Date(*d.From, Format));
        // The range's own Ending Date: the day after it belongs to the SQL only.
        else if (d.From && d.To)
            out.push_back(what + " dates " + io + " the range from " + User_Date(*d.From, Format) + " to " + User_Date(*d.To, Format));
        else if (d.From) out.push_back(what + " dates greater than or equal to " + User_Date(*d.From, Format));
        else if (d.To && lessThanNextDay) out.push_back(what + " dates less than " + User_Date(d.To->addDays(1), Format));
        else if (d.To) out.push_back(what + " dates less than or equal to " + User_Date(*d.To, Format));
    };
    if (C.TimeData && C.TimeType.Kind == TTypeChoice::Type) {
        Range_Lines(out, Quoted(C.TimeType.Name), C.TimeValues, Format, io);
        dates(C.TimeDates, "Time Interval", false);
    }
    if (C.IntervalData && C.IntervalType.Kind == TTypeChoice::Type) Range_Lines(out, Quoted(C.IntervalType.Name), C.IntervalValues, Format, io);
    if (C.PointData && C.PointType.Kind == TTypeChoice::Type) Range_Lines(out, Quoted(C.PointType.Name), C.PointValues, Format, io);
    if (C.WaterLevels) {
        if (C.Aquifer.Kind == TTypeChoice::Type) out.push_back("Aquifers contains " + Quoted(C.Aquifer.Name));
        dates(C.WaterDates, "Water Level", true);
    }
    layer(C.WellConst, C.WellConstType, "Well Const. contains ", "Contains any Well Construction Material ");

    if (out.size() == 2) return {"No criteria has been selected."};
    return out;
}

std::string Polygon_BhId_List_Text(const std::vector<int>& BhIds)
{
    std::string text = "(";
    for (size_t i = 0; i < BhIds.size(); ++i) text += (i ? "," : "") + std::to_string(BhIds[i]);
    return text + ")";
}

std::string JoinedMemoText(const std::vector<std::string>& Lines)
{
    std::string text;
    for (size_t i = 0; i < Lines.size(); ++i) text += (i ? "|" : "") + Lines[i];
    return text;
}

void CommandScriptLines(const std::string& Title, const std::string& JoinedText, std::vector<std::string>& Lines)
{
    Lines.push_back("EXECUTE: 1 SQLSTATEMENT_CMD " + Title);
    Lines.push_back("GENERAL SQL_STMNT " + JoinedText);
    Lines.push_back("END: SQLSTATEMENT_CMD");
    Lines.push_back("");
}

int Apply_Selection(const TSelectionStatement& S, TVNScreenMode Mode, TFDConnection& Connection)
{
    Connection.CheckConnected();
    Connection.StartTransaction();
    try {
        if (Mode == vnsmFilter) Connection.ExecSQL("UPDATE {id Location} SET {id Enabled} = {l False}");
        const int rows = Connection.ExecSQL(S.SQL, S.Params);
        Connection.Commit();
        return rows;
    } catch (...) {
        Connection.Rollback();
        throw;
    }
}

std::string Records_Updated_Text(int Rows)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%5d records updated", Rows);
    return buf;
}
