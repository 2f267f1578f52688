// Fuzz target of the data packet reader (the dictionary datasets and in-memory tables): the
// input as a packet, loaded and every cell of its first rows read as text.

#include "fuzz/Fuzz_Support.h"
#include "platform/ClientDataSet.h"
#include "platform/Exceptions.h"
#include "platform/Field.h"
#include "platform/MemoryStream.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
    TClientDataSet table;
    try {
        table.LoadFromStream(stream);
        int rows = 0;
        for (table.First(); !table.Eof() && rows < 1000; table.Next(), ++rows)
            for (int i = 0; i < table.FieldCount(); ++i) table.Fields()[i].AsString();
        table.XMLData();
    } catch (const Exception&) {
    }
    return 0;
}
