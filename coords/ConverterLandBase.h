#pragma once
// What the converters need of the PLSS land base: a location record and a small interface that
// the land-base reader implements and registers at start-up. The converters never read the
// land-base files themselves; they open one shared land base through Acquire_Land_Grid
// (ConverterTransforms.h) and ask it the two questions below.

#include "core/TypeDefs.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "coords/PLSS_Footage.h"
#include "coords/QuillGrid.h"

// One opened land base (the eight land-base files of a folder).
class TLand_Base {
public:
    virtual ~TLand_Base() = default;
    // Opens the land base of a folder; false when its files are missing or cannot be opened
    // (the reader tells the user why).
    virtual bool Init(const std::string& Folder) = 0;
    // The folder it was opened on.
    virtual std::string DuvaDidiPath() const = 0;
    // The location the next PLS_To_LonLat places.
    virtual void Set_Location(const TPLSS& Location) = 0;
    // Longitude/latitude of the location it holds; false when the land base cannot place it.
    virtual bool PLS_To_LonLat(xy_type& LonLat) = 0;
    // The location of a longitude/latitude; false when no section holds it. May raise when the
    // point lies under no meridian of the land base.
    virtual bool LonLat_To_PLS(const xy_type& LonLat, TPLSS& Location) = 0;
};

// Makes a fresh, unopened land base. The land-base reader registers it at start-up; without
// one every PLSS conversion fails with EPLSSNotFound.
using TLand_Base_Factory = std::function<std::unique_ptr<TLand_Base>()>;
void Register_Land_Base_Factory(TLand_Base_Factory Factory);
bool Land_Base_Factory_Registered();
std::unique_ptr<TLand_Base> Create_Land_Base();
