#include "compilers/striplog3d/Track_Limits.h"

#include "database/VnDmF.h"
#include "settings/Logger.h"

#include <cmath>
#include <utility>

namespace {

TTrack_Limits_Reader& Reader()
{
    static TTrack_Limits_Reader reader;
    return reader;
}

double Decade(double v) { return v <= 0 ? 0 : std::log10(v); }

}  // namespace

TTrack_Limits_Reader Set_Track_Limits_Reader(TTrack_Limits_Reader Reader_)
{
    return std::exchange(Reader(), std::move(Reader_));
}

bool Read_Track_Limits(int Kind, Striplog_3D::TData_Info& Info)
{
    if (!dmf) return false;
    Info.Title.clear();
    switch (Kind) {
    case 0: return dmf->Get_Idata_Limits(Info.Track, Info.Logarithmic, Info.Title, Info.Min, Info.Max, -1);
    case 1: return dmf->Get_Tdata_Limits(Info.Track, Info.Logarithmic, Info.Title, Info.Min, Info.Max, -1);
    case 2: return dmf->Get_Pdata_Limits(Info.Track, Info.Logarithmic, Info.Title, Info.Min, Info.Max, -1);
    default: return false;
    }
}

bool Get_Track_Limits(int Kind, Striplog_3D::TData_Info& Info)
{
    using namespace Striplog_3D;
    if (Info.Scale_Type < Automatic_Scale_Type || Info.Scale_Type > Uniform_Radius_type) return false;
    if (Info.Scale_Type != Manual_Scale_Type) {
        if (!Reader()) {
            Current_Logger->Add("Error: The track limits are not built yet.");
            return false;
        }
        if (!Reader()(Kind, Info)) return false;
    }
    if (Info.Logarithmic) {
        Info.Min = Decade(Info.Min);
        Info.Max = Decade(Info.Max);
    }
    Info.Range = std::fabs(Info.Max - Info.Min);
    return true;
}
