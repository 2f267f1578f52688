#include "coords/ConverterShared.h"

#include "coords/ConverterTransforms.h"
#include "core/Conversions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <cmath>

TFull_Coordinate_Converter::~TFull_Coordinate_Converter() = default;

bool TFull_Coordinate_Converter::Process(std::string& cmsg)
{
    cmsg.clear();
    if (InDat.Same_System(OutDat))
        return true;
    try {
        TProj4CoordinateConverter pc;
        pc.InTrans = TProj4CoordinateConverter::SetUnitz(InDat);
        pc.OutTrans = TProj4CoordinateConverter::SetUnitz(OutDat);
        pc.XYValue = {X, Y};
        // Geographic text forms carry their value in the transform; here it comes as degrees.
        if (auto* text = dynamic_cast<TLonLatStrTransform*>(pc.InTrans.get())) {
            text->fX = X;
            text->fY = Y;
        }
        pc.Process(1);
        X = pc.XYValue.X;
        Y = pc.XYValue.Y;
        OutIsLatLong = pc.OutTrans->IsLatLong;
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
