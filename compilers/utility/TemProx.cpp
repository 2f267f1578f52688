#include "compilers/utility/TemProx.h"

#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/Zap_Types.h"
#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace {

void Say(const std::string& Text) { Current_Logger->Add(Text); }

// The report is plain text: a name the user never chose ends in ".txt", not in the ".rtf" that
// the store fills in for report keys.
std::string Report_File()
{
    const std::string s = "TDATA_TEMPROX", key = "OUTPUT_RTF_FILE";
    std::vector<std::string> lines;
    Read_Opt_Section(s, lines);
    bool present = false;
    for (const std::string& l : lines) {
        const std::size_t eq = l.find('=');
        if (eq != std::string::npos && Same_Text(Trim(l.substr(0, eq)), key) && !Trim(l.substr(eq + 1)).empty())
            present = true;
    }
    if (!present) Write_Opt_String(nullptr, s, key, s + ".txt");
    return Read_Opt_Filename(s, key, s + ".txt");
}

struct TWell {
    int Id = 0;
    std::string Name;
    double X = 0, Y = 0;
};

struct TSector {
    double Start = 0, End = 0, Nearest = 1e27;
    int Well = -1;
};

}  // namespace

TZap_TData_TemProx_Report::TZap_TData_TemProx_Report(
    const std::string& Output_File, const std::string& Track_Title, const std::string& Sector_Width_Text,
    const std::string& Max_Distance_Text, const std::string& Threshold_Text, const std::vector<std::string>* No_Resample_List,
    const std::vector<std::string>* Resample_List, int Resamples, int No_Resamples, TZap_Conversion_Result* Result_List)
    : F_Output_File(Output_File), F_Track_Title(Track_Title), F_Sector_Width_Text(Sector_Width_Text),
      F_Max_Distance_Text(Max_Distance_Text), F_Threshold_Text(Threshold_Text), F_No_Resample_List(No_Resample_List),
      F_Resample_List(Resample_List), F_Resamples(Resamples), F_No_Resamples(No_Resamples), F_Result_List(Result_List)
{
}

bool TZap_TData_TemProx_Report::Execute()
{
    auto error = [this](const std::string& text) {
        if (F_Result_List) F_Result_List->Add_Error(text);
        return false;
    };
    if (F_Output_File.empty()) return error("Output file is blank.");
    if (!F_No_Resample_List) return error("No-resample list is not assigned.");
    if (!F_Resample_List) return error("Resample list is not assigned.");
    const std::string requested = F_Output_File;
    try {
        std::vector<std::string> l = {"    T-Data Track: " + F_Track_Title,
                                      "    Sector Angle: " + F_Sector_Width_Text + " Degrees",
                                      " Cutoff Distance: " + F_Max_Distance_Text, "T-Data Threshold: " + F_Threshold_Text,
                                      "", "These wells do not merit resampling;", ""};
        l.insert(l.end(), F_No_Resample_List->begin(), F_No_Resample_List->end());
        for (const char* s : {"", "These wells merit resampling;", ""}) l.push_back(s);
        l.insert(l.end(), F_Resample_List->begin(), F_Resample_List->end());
        for (const char* s : {"", "Summary:", ""}) l.push_back(s);
        l.push_back("         Wells that merit resampling = " + std::to_string(F_Resamples));
        l.push_back("   Wells that do no merit resampling = " + std::to_string(F_No_Resamples));
        l.push_back("               Total wells evaluated = " + std::to_string(F_Resamples + F_No_Resamples));
        if (!Check_Output_File_Logged(requested, "T-Data temporal proximity report", F_Result_List)) return false;
        TZap_Conversion_Result attempt;
        if (!Save_Text_List(requested, &l, &attempt)) {
            const std::string ext = Extract_File_Ext(requested);
            const std::string stem = requested.substr(0, requested.size() - ext.size());
            const std::string new_ext = ext.empty() ? ".rtf" : ext;
            bool saved = false;
            for (int n = 1; n <= 99 && !saved; ++n) {
                char buf[16];
                std::snprintf(buf, sizeof(buf), "_%2.2d", n);
                const std::string name = stem + buf + new_ext;
                attempt = TZap_Conversion_Result();
                if (Save_Text_List(name, &l, &attempt)) {
                    saved = true;
                    F_Output_File = name;
                    if (F_Result_List)
                        F_Result_List->Add_Info("Requested temporal-proximity report file was unavailable; wrote " + name +
                                                " instead.");
                }
            }
            if (!saved) {
                const std::string last = attempt.Message_Count() > 0 ? attempt.Messages(attempt.Message_Count() - 1).Text : "";
                return error(last + "\r\n" + requested);
            }
        }
        if (F_Result_List) {
            F_Result_List->Add_Info("Created T-Data temporal proximity report: " + F_Output_File);
            F_Result_List->SetSuccess(true);
        }
        return true;
    } catch (const std::exception& e) {
        return error(std::string(e.what()) + "\r\n" + requested);
    }
}

bool Write_TemProx_Report(std::string& Output_File, const std::string& Track_Title, const std::string& Sector_Width_Text,
                          const std::string& Max_Distance_Text, const std::string& Threshold_Text,
                          const std::vector<std::string>* No_Resample_List, const std::vector<std::string>* Resample_List,
                          int Resamples, int No_Resamples, TZap_Conversion_Result* Result_List)
{
    TZap_TData_TemProx_Report report(Output_File, Track_Title, Sector_Width_Text, Max_Distance_Text, Threshold_Text,
                                     No_Resample_List, Resample_List, Resamples, No_Resamples, Result_List);
    if (!report.Execute()) return false;
    Output_File = report.F_Output_File;
    return true;
}

TTdata_TemProx_Compiler::TTdata_TemProx_Compiler()
{
    const std::string s = "TDATA_TEMPROX";
    const std::string track = Read_Opt_String(s, "TRACK", "");
    Track = dmf ? dmf->GetTrackId(track, dttTData) : 0;
    Threshold = Read_Opt_Float(s, "THRESHOLD", 0);
    Max_Distance = Read_Opt_Float(s, "DISTANCE", 0);
    switch (Read_Opt_Int(s, "ANGLE", 0)) {
    case 1: Total_Sectors = 8; break;
    case 2: Total_Sectors = 4; break;
    default: Total_Sectors = 16; break;
    }
}

bool TTdata_TemProx_Compiler::Process()
{
    if (Total_Sectors < 1 || Total_Sectors > 16) {
        Say("Error: Temporal proximity sector count must be between 1 and 16.");
        return false;
    }
    const double width = 360.0 / Total_Sectors;
    if (!dmf || dmf->Enabled_Logs() < 2) {
        Say("Error: This program requires at least two enabled boreholes.");
        return false;
    }
    std::string file = Report_File();
    std::vector<TWell> wells;
    {
        std::unique_ptr<TClientDataSet> list = dmf->BoreholeData(ibhEnabled, "", "");
        for (list->First(); !list->Eof(); list->Next()) {
            if (!list->FieldByName("Enabled").AsBoolean()) continue;
            wells.push_back({list->FieldByName("BhID").AsInteger(), list->FieldByName("Name").AsString(),
                             list->FieldByName("ProjectX").AsFloat(), list->FieldByName("ProjectY").AsFloat()});
        }
    }
    auto maximum = [this](int BhId, double& Max) {
        std::string name;
        double mn = 0;
        return dmf->Get_Tdata_Limits(Track, false, name, mn, Max, BhId);
    };
    std::vector<std::string> resample, no_resample;
    for (const TWell& a : wells) {
        std::vector<TSector> sectors;
        for (double start = 0; start < 360 - 1e-9; start += width) sectors.push_back({start, start + width});
        for (std::size_t b = 0; b < wells.size(); ++b) {
            if (wells[b].Id == a.Id) continue;
            double azimuth = 0, distance = 0;
            Azimuth_And_Distance(a.X, a.Y, wells[b].X, wells[b].Y, azimuth, distance);
            if (std::fabs(azimuth - 360) < 1e-7) azimuth = 0;
            for (TSector& s : sectors)
                if (azimuth >= s.Start && azimuth < s.End && distance <= Max_Distance && distance < s.Nearest) {
                    s.Nearest = distance;
                    s.Well = static_cast<int>(b);
                }
        }
        double max = 0;
        bool merits = maximum(a.Id, max) && max >= Threshold;
        for (std::size_t s = 0; s < sectors.size() && !merits; ++s)
            if (sectors[s].Well >= 0)
                merits = maximum(wells[static_cast<std::size_t>(sectors[s].Well)].Id, max) && max >= Threshold;
        (merits ? resample : no_resample).push_back("   " + a.Name);
    }
    const std::string title = dmf->Track_Title(dttTData, Track);
    TZap_Conversion_Result result;
    const std::string requested = file;
    if (!Write_TemProx_Report(file, title, Float_To_Text(width, 1), Float_To_Text(Max_Distance, 1),
                              Float_To_Text(Threshold, 6), &no_resample, &resample, static_cast<int>(resample.size()),
                              static_cast<int>(no_resample.size()), &result)) {
        Say("Error: Unable to create report (" + requested +
            ").  File may be open within another program (e.g. Microsoft Word).");
        for (int i = 0; i < result.Message_Count(); ++i) Say(result.Messages(i).Text);
        return false;
    }
    if (Read_Opt_Bool("TDATA_TEMPROX", "OUTPUT_RTF_DISPLAY", true)) Open_Output_File(file);
    return true;
}
