#include "gridding/GDAL_Binding.h"

#include <gdal.h>

#include <exception>
#include <mutex>
#include <string>

namespace {

std::mutex& Load_Mutex()
{
    static std::mutex m;
    return m;
}

bool& Loaded()
{
    static bool loaded = false;
    return loaded;
}

}  // namespace

void LoadGDAL()
{
    std::lock_guard<std::mutex> lock(Load_Mutex());
    if (Loaded()) return;
    try {
        GDALAllRegister();
        if (GDALGetDriverCount() <= 0) throw GDALException("GDAL has no drivers.");
    } catch (const std::exception& e) {
        throw Exception("Error with LoadGDAL: " + std::string(e.what()));
    }
    Loaded() = true;
}
