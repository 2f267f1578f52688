#include "compilers/grid/GDAL_Tools.h"

#include "coords/CoordinateTransform.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "gridding/GDAL_Binding.h"
#include "settings/Logger.h"
#include "settings/Standby.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <gdal_utils.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

namespace {

// Option strings as GDAL's argument vector, ending in a null.
class TArgv {
public:
    explicit TArgv(const std::vector<std::string>& Options)
    {
        for (const std::string& o : Options) fPointers.push_back(const_cast<char*>(o.c_str()));
        fPointers.push_back(nullptr);
    }
    char** Get() { return fPointers.data(); }

private:
    std::vector<char*> fPointers;
};

// GDAL writes the statistics of an information report into a side file (".aux.xml") unless its
// persistent auxiliary metadata is off for the thread.
class TNo_Side_Files {
public:
    TNo_Side_Files() { CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", "NO"); }
    ~TNo_Side_Files() { CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", nullptr); }
};

}  // namespace

TGDAL_Tools::TGDAL_Tools() { LoadGDAL(); }

TGDAL_Dataset TGDAL_Tools::OpenDataset(const std::string& File_Name)
{
    GDALDatasetH ds = GDALOpen(File_Name.c_str(), GA_ReadOnly);
    if (!ds) throw Exception("Could not open dataset: " + File_Name);
    return ds;
}

void TGDAL_Tools::CloseDataset(TGDAL_Dataset& Dataset)
{
    if (!Dataset) return;
    GDALClose(static_cast<GDALDatasetH>(Dataset));
    Dataset = nullptr;
}

void TGDAL_Tools::ReleaseDataset(TGDAL_Dataset& Dataset)
{
    if (!Dataset) return;
    GDALReleaseDataset(static_cast<GDALDatasetH>(Dataset));
    Dataset = nullptr;
}

bool TGDAL_Tools::Get_Projection(TGDAL_Dataset Dataset, std::string& Projection, std::string& Error_Message)
{
    Projection.clear();
    Error_Message.clear();
    const auto ds = static_cast<GDALDatasetH>(Dataset);
    const char* wkt = ds ? GDALGetProjectionRef(ds) : nullptr;
    if (!wkt || !*wkt) wkt = ds ? GDALGetGCPProjection(ds) : nullptr;
    if (!wkt || !*wkt) {
        Error_Message = "CRS (Coordinate Reference System) is not available.";
        return false;
    }
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    if (!srs) {
        Error_Message = "Unable to create CRS (Coordinate Reference System).";
        return false;
    }
    const std::unique_ptr<void, void (*)(void*)> srs_owner(srs, [](void* h) { OSRDestroySpatialReference(h); });
    char* text = const_cast<char*>(wkt);
    OGRErr err = OSRImportFromWkt(srs, &text);
    if (err != OGRERR_NONE) {
        Error_Message = "Unable to import CRS (Coordinate Reference System) from WKT (Well-Known Text)  Error #" +
                        std::to_string(err);
        return false;
    }
    char* proj = nullptr;
    err = OSRExportToProj4(srs, &proj);
    if (err != OGRERR_NONE) {
        if (proj) VSIFree(proj);
        Error_Message = "Unable to export CRS (Coordinate Reference System) to Proj4 string.  Error #" + std::to_string(err);
        return false;
    }
    Projection = proj ? proj : "";
    VSIFree(proj);
    return true;
}

bool TGDAL_Tools::Get_Corner_Coordinates(TGDAL_Dataset Dataset, TCorners& Corners)
{
    const auto ds = static_cast<GDALDatasetH>(Dataset);
    double g[6] = {0, 1, 0, 0, 0, 1};
    if (!ds || GDALGetGeoTransform(ds, g) != CE_None) {
        Current_Logger->Add("Error: Could not read raster geotransform from GDAL dataset.");
        return false;
    }
    const double w = GDALGetRasterXSize(ds), h = GDALGetRasterYSize(ds);
    Corners.NW = {g[0], g[3]};
    Corners.NE = {g[0] + w * g[1], g[3] + w * g[4]};
    Corners.SW = {g[0] + h * g[2], g[3] + h * g[5]};
    Corners.SE = {g[0] + w * g[1] + h * g[2], g[3] + w * g[4] + h * g[5]};
    Corners.X_Spacing = g[1];
    Corners.Y_Spacing = std::fabs(g[5]);
    return true;
}

bool TGDAL_Tools::Get_Projection_And_Corners(TGDAL_Dataset Dataset, std::string& Projection, TCorners& Corners)
{
    std::string message;
    if (!Get_Projection(Dataset, Projection, message)) {
        Current_Logger->Add(message.empty() ? "Error: Unable to read raster projection from GDAL dataset."
                                            : "Error: Unable to read raster projection from GDAL dataset: " + message);
        return false;
    }
    return Get_Corner_Coordinates(Dataset, Corners);
}

void TGDAL_Tools::Get_Metadata(TGDAL_Dataset Dataset, std::vector<std::string>& Lines)
{
    char** items = Dataset ? GDALGetMetadata(static_cast<GDALDatasetH>(Dataset), nullptr) : nullptr;
    if (!items || !*items) {
        Lines.push_back("No metadata found.");
        return;
    }
    for (char** item = items; *item; ++item) Lines.push_back(*item);
}

bool TGDAL_Tools::TranslateDataset(TGDAL_Dataset Source, const std::string& Destination,
                                   const std::vector<std::string>& Options)
{
    TArgv argv(Options);
    GDALTranslateOptions* options = GDALTranslateOptionsNew(argv.Get(), nullptr);
    if (!options) {
        Current_Logger->Add("Could not create translate options");
        return false;
    }
    int usage_error = 0;
    GDALDatasetH result =
        GDALTranslate(Destination.c_str(), static_cast<GDALDatasetH>(Source), options, &usage_error);
    GDALTranslateOptionsFree(options);
    if (!result) {
        char line[96];
        std::snprintf(line, sizeof line, "GDALTranslate failed with usage error code: %d", usage_error);
        Current_Logger->Add(line);
        return false;
    }
    GDALClose(result);
    return true;
}

TGDAL_Dataset TGDAL_Tools::WarpDataset(TGDAL_Dataset Source, const std::vector<std::string>& Options)
{
    TArgv argv(Options);
    GDALWarpAppOptions* options = GDALWarpAppOptionsNew(argv.Get(), nullptr);
    if (!options) throw GDALException("Could not create warp options. GDALWarpAppOptionsNew returned nil.");
    const std::unique_ptr<GDALWarpAppOptions, void (*)(GDALWarpAppOptions*)> owner(options, GDALWarpAppOptionsFree);
    if (Standby_Exists()) GDALWarpAppOptionsSetProgress(options, Standby_Gdal_Progress, nullptr);
    GDALDatasetH source = static_cast<GDALDatasetH>(Source);
    int usage_error = 0;
    GDALDatasetH result = GDALWarp("", nullptr, 1, &source, options, &usage_error);
    if (usage_error != 0) {
        if (result) GDALClose(result);
        char line[64];
        std::snprintf(line, sizeof line, "GDALWarp failed with error code: %d", usage_error);
        throw GDALException(line);
    }
    if (!result) throw GDALException("GDALWarp failed to create dataset.");
    return result;
}

std::vector<std::string> TGDAL_Tools::Raster_Report(const std::string& Input_File_Name, std::string& Projection,
                                                    bool& No_Geographic_Info)
{
    std::vector<std::string> lines;
    if (!Locate_Input_File_Logged(Input_File_Name, "GDAL raster report input file")) {
        Current_Logger->Add("Warning: File does not exist (" + Input_File_Name + ").");
        return lines;
    }
    const TNo_Side_Files no_side_files;
    GDALDatasetH ds = GDALOpen(Input_File_Name.c_str(), GA_ReadOnly);
    if (!ds) return lines;
    No_Geographic_Info = false;
    Projection.clear();
    const std::string prj = Change_File_Ext(Input_File_Name, ".prj");
    std::string message;
    if (std::filesystem::is_regular_file(prj)) {
        Projection = Prj_File_To_Proj_String(prj);
        lines.push_back("Projection String:  " + Projection);
        lines.push_back("  from prj file: " + prj);
    } else if (Get_Projection(ds, Projection, message)) {
        lines.push_back("Projection String:  " + Projection);
    } else {
        lines.push_back("No Projection String - This is an image without geographic information.");
        No_Geographic_Info = true;
    }
    lines.push_back("\r");
    char stats[] = "-stats";
    char* argv[] = {stats, nullptr};
    GDALInfoOptions* options = GDALInfoOptionsNew(argv, nullptr);
    if (!options) {
        lines.push_back("Error: GDALInfoOptionsNew returned nil.");
    } else {
        char* info = GDALInfo(ds, options);
        GDALInfoOptionsFree(options);
        if (!info) {
            lines.push_back("Error: GDALInfo returned nil.");
        } else {
            // One line per line of the report, without its line end.
            std::istringstream text(info);
            VSIFree(info);
            for (std::string line; std::getline(text, line);) lines.push_back(line);
        }
    }
    GDALClose(ds);
    return lines;
}
