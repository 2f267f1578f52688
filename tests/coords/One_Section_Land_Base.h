#pragma once
// A land base of one square section for the tests of PLSS conversions: meridian 6, T1N, R68W,
// section 1, between (-105, 40) and (-104.98, 40.02). Any location of it is placed at
// (-104.99, 40.01); any point inside it is reported there with the description "NE".

#include "coords/ConverterLandBase.h"

#include <string>

class TOne_Section : public TLand_Base {
public:
    bool Init(const std::string& Folder) override
    {
        path = Folder;
        return true;
    }
    std::string DuvaDidiPath() const override { return path; }
    void Set_Location(const TPLSS& Location) override { where = Location; }
    bool PLS_To_LonLat(xy_type& LonLat) override
    {
        if (where.Meridian != 6 || where.Township != 1 || where.Range != -68 || where.Section != 1) return false;
        LonLat = {-104.99, 40.01};
        return true;
    }
    bool LonLat_To_PLS(const xy_type& p, TPLSS& Location) override
    {
        if (p.X < -105 || p.X > -104.98 || p.Y < 40 || p.Y > 40.02) return false;
        Location.Meridian = 6;
        Location.Township = 1;
        Location.Range = -68;
        Location.Section = 1;
        Location.Description = "NE";
        return true;
    }

private:
    std::string path;
    TPLSS where;
};
