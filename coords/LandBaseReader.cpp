#include "coords/LandBaseReader.h"

#include "coords/QuillGrid.h"

#include <cmath>

double Land_Base_Value(double True_Value)
{
    const double a = std::fabs(True_Value);
    double whole = std::floor(a);
    int quarters = static_cast<int>(std::lround((a - whole) * 4.0));
    if (quarters == 4) {
        whole += 1;
        quarters = 0;
    }
    const double v = whole + quarters / 10.0;
    return True_Value < 0 ? -v : v;
}

double True_Land_Value(double Land_Base_Value)
{
    const double a = std::fabs(Land_Base_Value);
    const double whole = std::floor(a + 1e-9);
    const int tenths = static_cast<int>(std::lround((a - whole) * 10.0));
    const double v = whole + tenths / 4.0;
    return Land_Base_Value < 0 ? -v : v;
}

namespace {

class TQuill_Land_Base : public TLand_Base {
public:
    bool Init(const std::string& Folder) override { return Quill.Init(Folder); }
    std::string DuvaDidiPath() const override { return Quill.DuvaDidiPath; }
    void Set_Location(const TPLSS& Location) override { Where = Location; }

    bool PLS_To_LonLat(xy_type& LonLat) override
    {
        Quill._Meridian = Where.Meridian;
        Quill._Range = Land_Base_Value(Where.Range);
        Quill._Township = Land_Base_Value(Where.Township);
        Quill._Section = Where.Section;
        Quill._Description = Where.Description;
        if (!Quill.PLS_To_LonLat())
            return false;
        LonLat.X = Quill._X;
        LonLat.Y = Quill._Y;
        return true;
    }

    bool LonLat_To_PLS(const xy_type& LonLat, TPLSS& Location) override
    {
        Quill._X = LonLat.X;
        Quill._Y = LonLat.Y;
        if (!Quill.LonLat_To_PLS())
            return false;
        Location.Meridian = Quill._Meridian;
        Location.Range = static_cast<float>(True_Land_Value(Quill._Range));
        Location.Township = static_cast<float>(True_Land_Value(Quill._Township));
        Location.Section = Quill._Section;
        Location.Description = Quill._Description;
        return true;
    }

private:
    TQuillObj Quill;
    TPLSS Where;
};

} // namespace

std::unique_ptr<TLand_Base> Create_Quill_Land_Base()
{
    return std::make_unique<TQuill_Land_Base>();
}

void Register_Quill_Land_Base()
{
    Register_Land_Base_Factory(&Create_Quill_Land_Base);
}
