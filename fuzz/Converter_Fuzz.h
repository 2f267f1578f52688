#pragma once
// What the fuzz targets of the legacy-file converters share: the output names of one run are
// removed before and after it, and a routine that failed by an exception that is not the
// program's own is a fault of the reader (its message carries the internal-error prefix).

#include "converters/Zap_Output.h"
#include "core/Zap_Types.h"
#include "fuzz/Fuzz_Support.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <unistd.h>

inline void Remove_Outputs(std::initializer_list<std::string> files)
{
    for (const std::string& f : files) ::unlink(f.c_str());
}

inline void Check_No_Internal_Error(const TZap_Conversion_Result& result)
{
    for (int i = 0; i < result.Message_Count(); ++i) {
        const std::string text = result.Get_Message(i).Text;
        if (text.rfind(Internal_Error_Prefix, 0) == 0) {
            std::fprintf(stderr, "%s\n", text.c_str());
            std::abort();
        }
    }
}

// One conversion of the input written as input_name into output_name beside it.
inline void Fuzz_Conversion(const std::uint8_t* data, std::size_t size, const std::string& input_name,
                            const std::string& output_name,
                            const std::function<void(const std::string& input, const std::string& output,
                                                     TZap_Conversion_Result& result)>& convert)
{
    Fuzz_Environment();
    const std::string input = Fuzz_Input_File(input_name, data, size);
    const std::string output = Fuzz_Folder() + output_name;
    Remove_Outputs({output});
    TZap_Conversion_Result result;
    convert(input, output, result);
    Check_No_Internal_Error(result);
    Remove_Outputs({output});
}
