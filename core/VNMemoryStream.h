#pragma once
// The memory stream behind every stream-backed list and many scratch buffers. While a stream
// lives, "unit:method" of its creator stays in a program-wide registry; whatever is still
// there when the program ends is reported on the debug channel (standard error), one line
// per stream: the entry followed by " ... stream was not freed.".

#include "platform/MemoryStream.h"

#include <string>
#include <vector>

class TVNMemoryStream : public TMemoryStream {
public:
    TVNMemoryStream(const std::string& UnitName, const std::string& MethodName);
    ~TVNMemoryStream() override;
    TVNMemoryStream(const TVNMemoryStream&) = delete;
    TVNMemoryStream& operator=(const TVNMemoryStream&) = delete;

    const std::string& Unit_Proc_ID() const { return fUnit_Proc_ID; }

private:
    std::string fUnit_Proc_ID;
};

// The entries of the streams alive now, in creation order.
std::vector<std::string> Open_Stream_Registry();
// The report lines for the streams alive now.
std::vector<std::string> Unfreed_Stream_Report();
// Writes the report and releases the registry; streams made later are not registered. Runs by
// itself when the program ends; calling it earlier (once the last window has gone) is allowed.
void Report_Unfreed_Streams();
