#pragma once
// What the fuzz targets of the legacy-file converters share: the output names of one run are
// removed before and after it, and a routine that failed by an exception that is not the
// program's own is a fault of the reader (its message carries the internal-error prefix).

#include "converters/Zap_Output.h"
#include "core/Zap_Types.h"

#include <cstdio>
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
