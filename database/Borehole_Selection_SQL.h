#pragma once
// The borehole selection conditions as pure functions over a criteria record: the one
// UPDATE Location SET Enabled statement, its plain-language summary and its command-script
// lines, and the run of the statement in the two screen modes.

#include "core/Conversions.h"
#include "platform/DbVariant.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

class TFDConnection;

enum TVNScreenMode { vnsmFilter, vnsmSelect };

enum TOperator : unsigned char { sfoEqual, sfoLT, sfoGT, sfoLTE, sfoGTE, sfoNotEqual, sfoLike, sfoNotLike, sfoNull, sfoNotNull };

struct TOperatorRow {
    const char* Caption;
    const char* SQL;
};
const TOperatorRow& Operator_Row(TOperator Op);
inline bool Operator_Takes_Value(TOperator Op) { return Op < sfoNull; }

// The kinds of Location column a free condition can test.
enum class TOptFieldKind { Text, Boolean, Float, Date, Other };

class TOptFieldCondition {
public:
    TOperator OperatorIndex = sfoEqual;
    std::string Field;
    // SQL after the operator: a {l}, {e} or {d} escape; empty for a bound value.
    std::string Value;
    // A text, or a number of an integer, currency or other column, bound when the statement runs.
    std::optional<TVariant> Bound;
    std::string Display;   // the condition line
};

// A free condition from the value as typed in Format. The value of a numeric column must
// parse: EConvertError "'<text>' is not a valid number" otherwise.
TOptFieldCondition Make_Opt_Field_Condition(const std::string& Field, const std::string& Caption, TOptFieldKind Kind,
                                            TOperator Op, const std::string& Typed, const TFormatSettings& Format);

// A number box's text as shown; empty means no bound.
struct TRangeBoxes {
    std::string Lower, Upper;
};
// A date counts only while its tick is on (a value is present).
struct TDateTicks {
    std::optional<QDate> From, To;
};
// A name list's choice: "<none>", "<any>" (where the list has it) or one type.
struct TTypeChoice {
    enum TKind { None, Any, Type } Kind = None;
    int Id = 0;
    std::string Name;
    static TTypeChoice Of(int id, const std::string& name) { return {Type, id, name}; }
};

enum class TSurfaceKind { Rectilinear, Circular, Polygon };

struct TBoreholeSelectionCriteria {
    bool Outside = false;   // "Points outside the Range"
    bool Enables = true;    // "Enables Boreholes"

    bool Surface = false;
    TSurfaceKind SurfaceKind = TSurfaceKind::Rectilinear;
    TRangeBoxes X, Y;
    std::string CenterX, CenterY, Radius;
    std::string PolygonName;
    // The boreholes inside the polygon, in BhId order; none when its table does not exist.
    std::optional<std::vector<int>> PolygonBhIds;

    bool Vertical = false;
    TRangeBoxes Elevation, TotalDepth;

    bool OptionalFields = false;
    std::vector<TOptFieldCondition> Conditions;

    bool Lithology = false, Stratigraphy = false, Hydro = false, Bitmap = false, WellConst = false;
    TTypeChoice LithType, StratType, HydroType, BitmapType, WellConstType;

    bool TimeData = false;
    TTypeChoice TimeType;
    TRangeBoxes TimeValues;
    TDateTicks TimeDates;

    bool IntervalData = false;
    TTypeChoice IntervalType;
    TRangeBoxes IntervalValues;

    bool PointData = false;
    TTypeChoice PointType;
    TRangeBoxes PointValues;

    bool WaterLevels = false;
    TTypeChoice Aquifer;
    TDateTicks WaterDates;
};

struct TSelectionStatement {
    std::string SQL;
    std::vector<TVariant> Params;   // for the :Opt<n> parameters, in order
};

// Raises "Polygon \"<name>\" has no boreholes in it!" for an empty polygon. Driver is the
// connection's driver name ("MSAcc" gets the ^2 circle).
TSelectionStatement BuildSelectionSQL(const TBoreholeSelectionCriteria& C, const std::string& Driver,
                                      const TFormatSettings& Format = User_Format);
// The statement as text, bound values written in as literals (the memo and script form).
std::string Selection_SQL_Text(const TSelectionStatement& S);
std::vector<std::string> BuildSummary(const TBoreholeSelectionCriteria& C, const TFormatSettings& Format = User_Format);
// "(" + ids joined by "," + ")".
std::string Polygon_BhId_List_Text(const std::vector<int>& BhIds);
std::string JoinedMemoText(const std::vector<std::string>& Lines);
// The four lines of a command-script item for command 740.
void CommandScriptLines(const std::string& Title, const std::string& JoinedText, std::vector<std::string>& Lines);
// Filter mode disables every borehole first, in the same transaction as the statement; an
// error rolls both back. Returns the rows the statement updated.
int Apply_Selection(const TSelectionStatement& S, TVNScreenMode Mode, TFDConnection& Connection);
std::string Records_Updated_Text(int Rows);
// A box's number: empty text none, text that does not parse 0.
std::optional<double> Box_Number(const std::string& Text, const TFormatSettings& Format);
