#include "coords/ConverterShared.h"

#include "coords/ConverterTransforms.h"
#include "core/Conversions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <cmath>

namespace {

bool Same_Fields(const TUnitz& a, const TUnitz& b)
{
    return a.XY_Units == b.XY_Units && a.Z_Units == b.Z_Units && a.LCS_Lon == b.LCS_Lon && a.LCS_Lat == b.LCS_Lat &&
           a.SPC_Zone == b.SPC_Zone && a.DatumIdx == b.DatumIdx && a.UTM_Zone == b.UTM_Zone && a.PJ_Params == b.PJ_Params;
}

} // namespace

TFull_Coordinate_Converter::TFull_Coordinate_Converter() = default;
TFull_Coordinate_Converter::~TFull_Coordinate_Converter() = default;

bool TFull_Coordinate_Converter::Process(std::string& cmsg)
{
    cmsg.clear();
    if (InDat.Same_System(OutDat))
        return true;
    try {
        const bool plss = InDat.XY_Units == XY_PLS || OutDat.XY_Units == XY_PLS;
        const bool reuse = fLast && !plss && Same_Fields(InDat, fLastIn) && Same_Fields(OutDat, fLastOut);
        std::unique_ptr<TProj4CoordinateConverter> fresh;
        TProj4CoordinateConverter* pc = fLast.get();
        if (!reuse) {
            fLast.reset();
            fresh = std::make_unique<TProj4CoordinateConverter>();
            fresh->InTrans = TProj4CoordinateConverter::SetUnitz(InDat);
            fresh->OutTrans = TProj4CoordinateConverter::SetUnitz(OutDat);
            fresh->Initialize();
            pc = fresh.get();
        }
        pc->XYValue = {X, Y};
        // Geographic text forms carry their value in the transform; here it comes as degrees.
        if (auto* text = dynamic_cast<TLonLatStrTransform*>(pc->InTrans.get())) {
            text->fX = X;
            text->fY = Y;
        }
        pc->ProcessLite(1);
        X = pc->XYValue.X;
        Y = pc->XYValue.Y;
        OutIsLatLong = pc->OutTrans->IsLatLong;
        if (fresh && !plss) {
            fLast = std::move(fresh);
            fLastIn = InDat;
            fLastOut = OutDat;
        }
        return true;
    } catch (const std::exception& e) {
        cmsg = e.what();
        return false;
    }
}

bool TFull_Coordinate_Converter::LonLat_To_PLS()
{
    if (!(Devavu && Devavu->Suppress))
        Current_Logger->Add("Searching DuvaDidi ...");
    Acquire_Land_Grid(PLS, true);
    struct Release {
        std::unique_ptr<TLand_Base>& pls;
        ~Release() { Release_Land_Grid(pls); }
    } release{PLS};
    TPLSS found = PLS_Out;
    if (!PLS->LonLat_To_PLS({X, Y}, found))
        return false;
    PLS_Out.Meridian = found.Meridian;
    PLS_Out.Range = found.Range;
    PLS_Out.Township = found.Township;
    PLS_Out.Section = found.Section;
    PLS_Out.Description = found.Description;
    return true;
}

void TFull_Coordinate_Converter::SetQuillValues(const TPLSS& Value)
{
    Acquire_Land_Grid(PLS, false);
    PLS_In = Value;
    PLS->Set_Location(PLS_In);
}

void TFull_Coordinate_Converter::SetQuillValues(const std::array<std::string, 5>& Values)
{
    TPLSS p;
    p.Meridian = Text_To_Int_Def(Strip_Thousands_Separators(Values[0]), 0);
    p.Range = static_cast<float>(Text_To_Float_Def(Strip_Thousands_Separators(Values[1]), Invalid_Number));
    p.Township = static_cast<float>(Text_To_Float_Def(Strip_Thousands_Separators(Values[2]), Invalid_Number));
    p.Section = Text_To_Int_Def(Strip_Thousands_Separators(Values[3]), 0);
    p.Description = Values[4];
    SetQuillValues(p);
}

TFull_Coordinate_Converter& Shared_Converter()
{
    static TFull_Coordinate_Converter converter;
    return converter;
}
