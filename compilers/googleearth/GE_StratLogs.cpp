#include "compilers/googleearth/GE_StratLogs.h"

#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <set>

namespace {

struct TStrat_Log_Options {
    bool All_Boreholes = true;
    double Radius = 10;
    bool Fixed_Radius = true;
    bool Plot_Titles = true;
    double Label_Scale = 1;
    bool Plot_Symbols = true;
    double Symbol_Scale = 1;
    double Title_Offset = 10;
    bool Auto_Offset = true;
    double Vertical_Offset = 0;
    double Exaggeration = 1;
    bool Plot_Connectors = true;
    TColor Connector_Color = 0xFFFFFF;
    double Connector_Thickness = 1;
};

// 411 draws with the defaults above; 410 reads every key, missing ones as 0 or false.
TStrat_Log_Options Read_Options(bool advanced)
{
    TStrat_Log_Options o;
    if (!advanced) return o;
    const char* S = "GE_STRAT_LOGS_ADVANCED";
    o.All_Boreholes = Read_Opt_Bool(S, "ALL_BOREHOLES", false);
    o.Radius = Read_Opt_Float(S, "RADIUS", 0);
    o.Fixed_Radius = Read_Opt_Bool(S, "FIXED_RADIUS", false);
    o.Plot_Titles = Read_Opt_Bool(S, "PLOT_TITLES", false);
    o.Label_Scale = Read_Opt_Float(S, "LABEL_SCALE", 0);
    o.Plot_Symbols = Read_Opt_Bool(S, "PLOT_SYMBOLS", false);
    o.Symbol_Scale = Read_Opt_Float(S, "SYMBOL_SCALE", 0);
    o.Title_Offset = Read_Opt_Float(S, "TITLE_OFFSET", 0);
    o.Auto_Offset = Read_Opt_Bool("GE_OFFSET", "AUTO_OFFSET", false);
    o.Vertical_Offset = Read_Opt_Float("GE_OFFSET", "VERTICAL_OFFSET", 0);
    o.Exaggeration = Read_Opt_Float("GE_OFFSET", "EXAGGERATION", 0);
    o.Plot_Connectors = Read_Opt_Bool(S, "PLOT_CONNECTORS", false);
    o.Connector_Color = Read_Opt_Color(S, "CONNECTOR_COLOR", 0);
    o.Connector_Thickness = Read_Opt_Float(S, "CONNECTOR_THICKNESS", 0);
    return o;
}

class TStrat_Log_Run {
public:
    TStrat_Log_Run(TKML_Writer& w, Tdmf& dm, const TStrat_Log_Options& o) : w_(w), dm_(dm), o_(o)
    {
        z_min_ = Convert_Units_Value(Project->Z.Min, Project->OutZUnits(), Linear_Meters);
        z_max_ = Convert_Units_Value(Project->Z.Max, Project->OutZUnits(), Linear_Meters);
    }

    // Metres above sea level of an elevation in the project's Z units.
    double Altitude(double e) const
    {
        const double m = Convert_Units_Value(e, Project->ZUnits(), Linear_Meters);
        const double a = o_.Auto_Offset ? (m - z_min_) * o_.Exaggeration + z_max_ : m * o_.Exaggeration;
        return a + o_.Vertical_Offset;
    }

    void Write_Log(const TDataSet& hole)
    {
        const int id = hole.FieldByName("BhId").AsInteger();
        const std::string name = hole.FieldByName("Name").AsString();
        const double lon = hole.FieldByName("ProjectX").AsFloat();
        const double lat = hole.FieldByName("ProjectY").AsFloat();
        const double elevation = hole.FieldByName("Elevation").AsFloat();
        const double td = hole.FieldByName("TotalDepth").AsFloat();
        TFDQuery& q = dm_.qStratValues;
        dm_.RefreshDataset(q, id, false);
        if (q.IsEmpty()) {
            q.Close();
            return;
        }
        w_.Start_Folder(name);
        const double top_altitude = Altitude(elevation);
        if (o_.Plot_Titles || o_.Plot_Symbols) {
            int icon = hole.FieldByName("GEIcon").AsInteger();
            if (icon == 0) icon = 1;
            w_.Say("<Placemark>");
            w_.set_name(o_.Plot_Titles ? name : std::string());
            w_.set_description("");
            w_.Say("<Style>");
            w_.set_balloon_style(0xFFFFFF, 255, 3);
            w_.set_label_style(0xFFFFFF, 100, o_.Label_Scale);
            w_.set_icon_style(false, 0xFFFFFF, 100, o_.Symbol_Scale, 0, o_.Plot_Symbols ? icon : -1);
            w_.Say("</Style>");
            w_.set_point(true, 2, lon, lat, top_altitude + o_.Title_Offset);
            w_.Say("</Placemark>");
        }
        if (o_.Plot_Connectors)
            w_.line("Axis", lon, lat, top_altitude, lon, lat, 0, o_.Connector_Color, 100, o_.Connector_Thickness, 2,
                    false);
        for (q.First(); !q.Eof(); q.Next()) {
            const TField& d1 = q.FieldByName("Depth1");
            const TField& d2 = q.FieldByName("Depth2");
            if (d1.IsNull() && d2.IsNull()) continue;
            const double top = d1.IsNull() ? 0 : d1.AsFloat();
            const double base = d2.IsNull() ? td : d2.AsFloat();
            const TField& type = q.FieldByName("StratTypeId");
            const std::string unit = q.FieldByName("Name").AsString();
            if (type.IsNull() || !dm_.Load_Strat_Unit(type.AsInteger())) {
                const std::string key = type.IsNull() ? std::string() : type.AsString();
                if (missing_.insert(key).second)
                    Current_Logger->Add("Warning: The stratigraphy type " + (key.empty() ? "(none)" : key) +
                                        (unit.empty() ? std::string() : " (" + unit + ")") +
                                        " cannot be loaded; its intervals are left out.");
                continue;
            }
            const TDataSet& t = dm_.qStratTypeValues;
            const double radius =
                o_.Fixed_Radius ? o_.Radius : o_.Radius * t.FieldByName("FillPercent").AsFloat() * 0.01;
            const double z1 = Altitude(elevation - top), z2 = Altitude(elevation - base);
            if (std::fabs(z1 - z2) > 1e-5)
                w_.tube(unit, lon, lat, z1, radius, lon, lat, z2, radius,
                        static_cast<TColor>(t.FieldByName("Background").AsInteger()), true, 2, false, "", 0xFFFFFF, 1,
                        0, 0, 0, 100);
        }
        q.Close();
        w_.Close_Folder();
    }

private:
    TKML_Writer& w_;
    Tdmf& dm_;
    const TStrat_Log_Options& o_;
    double z_min_ = 0, z_max_ = 0;
    // Types already reported as missing.
    std::set<std::string> missing_;
};

}  // namespace

void TGE_StratLogs::Initialize()
{
    if (!dmf) throw Exception("The project database is not open.");
    Tdmf& dm = *dmf;
    const TStrat_Log_Options o = Read_Options(op_type == 410);
    TStrat_Log_Run run(*this, dm, o);
    if (o.All_Boreholes) {
        std::unique_ptr<TClientDataSet> holes = dm.BoreholeData_dd(-1);
        const int total = holes->RecordCount();
        int n = 0;
        for (holes->First(); !holes->Eof(); holes->Next()) {
            run.Write_Log(*holes);
            ++n;
            if (total != 0) Current_Logger->Percent(n, total);
        }
        return;
    }
    const int id = dm.Current_Log();
    if (id < 0) {
        Current_Logger->Add("Warning: There is no current borehole to draw.");
        return;
    }
    std::unique_ptr<TClientDataSet> hole = dm.BoreholeData_dd(id);
    if (!hole->IsEmpty()) run.Write_Log(*hole);
}

bool TGE_StratLogs::ProcessMe()
{
    Initialize();
    Finalize();
    return true;
}
