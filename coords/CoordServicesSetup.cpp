/*
 * Connects the coordinate code to the rest of the program at start-up and disconnects it at
 * shutdown. Registration settles the folders first, then the PROJ search path and lookup hooks,
 * and finally makes the shared converter the global one. Core code reaches this subsystem through
 * those global hooks and that pointer, so conversions that depend on them belong between the two
 * calls.
 */
#include "coords/CoordServicesSetup.h"

#include "coords/ConverterShared.h"
#include "coords/CoordinateTransform.h"
#include "coords/DatumInfo.h"
#include "coords/LandBaseReader.h"
#include "coords/ProjInitFiles.h"
#include "core/Atomic_Output.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "settings/VnDNA.h"

#include <cerrno>
#include <filesystem>

namespace {

// An empty folder stays empty, because adding a slash would turn "not set" into the root folder.
std::string With_Slash(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool Is_Proj_Authority(const std::string& name)
{
    // Loads the list on first need; an empty list counts as not loaded yet.
    if (Proj_Authorities.empty())
        Load_Proj_Authorities();
    for (const std::string& a : Proj_Authorities)
        if (Same_Text(a, name))
            return true;
    return false;
}

// Declines references to PROJ's own authorities, leaving params untouched, and looks up the rest.
// For "+EPSG:2277" the plus is removed and "EPSG" is checked against the list. Only the local copy
// is altered; Lookup_Init_Entry gets the reference as it came.
bool Init_Lookup(const std::string& reference, std::string& params)
{
    std::string ref = reference;
    if (const std::size_t plus = ref.find('+'); plus != std::string::npos)
        ref.erase(plus, 1);
    const std::size_t colon = ref.find(':');
    if (colon != std::string::npos && Is_Proj_Authority(Trim(ref.substr(0, colon))))
        return false;
    return Lookup_Init_Entry(reference, params);
}

} // namespace

void Register_Coordinate_Services(const TCoord_Services_Setup& setup)
{
    namespace fs = std::filesystem;
    // A folder given in setup wins over the one from DNA; with neither, the text stays empty and
    // the steps that depend on it are skipped or cleared.
    const std::string tables = With_Slash(!setup.Tables_Folder.empty() ? setup.Tables_Folder
                                          : DNA                        ? DNA->Vantrel_Tables_Folder
                                                                       : std::string());
    const std::string share = With_Slash(!setup.Share_Folder.empty() ? setup.Share_Folder
                                         : DNA                       ? DNA->Vantrel_Config_Folder + "share/"
                                                                     : std::string());
    if (!share.empty()) {
        std::error_code ec;
        fs::create_directories(share, ec);
        // Tests the folder itself and not the result of create_directories, which also returns
        // false when the folder already exists. ENOENT stands in when no error code was set.
        if (!fs::is_directory(share))
            throw EOSError("Cannot create the share folder \"" + share + "\": " + ec.message(), ec ? ec.value() : ENOENT);
        // The favourites file starts as the shipped one and is the user's from then on.
        const std::string shipped = tables + "share/RIZazizo";
        // Copies only when the user has no such file, so edited favourites survive later starts.
        if (!tables.empty() && !fs::exists(share + "RIZazizo", ec) && fs::is_regular_file(shipped, ec))
            Copy_File_Atomic(shipped, share + "RIZazizo", false);
    }
    Proj_Share_Folder = share;
    Proj_Program_Init_Folder = tables.empty() ? std::string() : tables + "share/";
    Vantrel_Datums = tables.empty() ? std::string() : tables + "Datums.xml";
    Init_Proj_Search_Path();
    Proj_Init_Lookup = Init_Lookup;
    // A factory registered earlier is kept, so a caller can supply its own land base before this
    // call.
    if (!Land_Base_Factory_Registered())
        Register_Quill_Land_Base();
    Datum_Name_Lookup = [](int index) {
        TDatum_Info info;
        return info.Index_To_Name(index);
    };
    // Core's helpers convert through this subsystem's converter from now on, keeping the
    // systems and point they were given.
    TFull_Coordinate_Converter& shared = Shared_Converter();
    // On a repeated call the shared converter is already the global one, and its current systems
    // and point stay as they are. Otherwise the state is copied before the pointer is switched, so
    // core code continues with the same values.
    if (Global_Coordinate_Converter != &shared) {
        shared.InDat = Global_Coordinate_Converter->InDat;
        shared.OutDat = Global_Coordinate_Converter->OutDat;
        shared.X = Global_Coordinate_Converter->X;
        shared.Y = Global_Coordinate_Converter->Y;
        shared.OutIsLatLong = Global_Coordinate_Converter->OutIsLatLong;
        Set_Global_Coordinate_Converter(&shared);
    }
}

void Unregister_Coordinate_Services()
{
    // Leaves the global pointer alone if another converter has been installed since.
    if (Global_Coordinate_Converter == &Shared_Converter())
        Set_Global_Coordinate_Converter(nullptr);
    Shared_Converter().PLS.reset();
    // The hooks are cleared before the bindings are finalised, so no lookup can enter through them
    // during or after the teardown.
    Proj_Init_Lookup = nullptr;
    Datum_Name_Lookup = nullptr;
    Finalize_Proj_Binding();
    Finalize_Datum_Info();
    Proj_Program_Init_Folder.clear();
}
