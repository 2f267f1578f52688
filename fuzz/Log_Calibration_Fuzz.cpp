// Fuzz target of the log-digitizing calibration file: the input as the project's calibration
// file, read, used to convert a few pixels and written back.

#include "compilers/downhole/Log_Digitizer.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", Fuzz_Folder());
    Fuzz_Input_File(TLog_Calibrator::Calibration_File, data, size);
    try {
        TLog_Calibrator calibration;
        double depth = 0, value = 0;
        for (int y : {-1, 0, 250, 1 << 30}) calibration.Convert(200, y, depth, value);
        calibration.Save();
    } catch (const Exception&) {
    }
    return 0;
}
