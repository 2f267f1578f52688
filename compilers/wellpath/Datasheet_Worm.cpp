#include "compilers/wellpath/Datasheet_Worm.h"

#include "boreholes/WormAziFilter.h"
#include "datasheet/Survey_Tube_Extract.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

void TVnDat2MaxDepth::Initialize()
{
    DefCol(Depth, Depth_Column, true, true, Depth_Output_Units);
    Max_Depth = 0;
}

void TVnDat2MaxDepth::Process_Row(int)
{
    if (Depth && Depth->Value > Max_Depth) Max_Depth = Depth->Value;
}

void TVnDat2Worm::Initialize()
{
    DefCol(Depth, Depth_Column, true, true, Z_Output_Units);
    DefCol(Azimuth, Azimuth_Column, true, false, Units_Undefined);
    DefCol(Inclination, Inclination_Column, true, false, Units_Undefined);
    Dip_Convention = Read_Opt_Int("BH_INCLINATION", "CONVENTION", 0);
    Wormey = std::make_unique<TWorm>(Project ? Project->Vertical_Resolution() : 1.0, Total_Depth);
    Wormey->SetOnAdjustAzimuths(Filter_Survey_Azimuths);
    TWormRec o = Wormey->Origin();
    o.x = Initial_X, o.y = Initial_Y, o.z = Initial_Z, o.Depth = 0;
    Wormey->SetOrigin(o);
}

void TVnDat2Worm::Process_Row(int)
{
    if (!Depth || !Azimuth || !Inclination) return;
    Inclination->Value = Inclination_From_Convention(Inclination->Value, Dip_Convention);
    Wormey->Add_Survey_Point(Depth->Value, Azimuth->Value, Inclination->Value);
}

bool TVnDat2Worm::Finalize()
{
    Wormey->BuildWorm();
    (void)Wormey->Depth_To_XYZ(0.0);
    return TDataGator::Finalize();
}
