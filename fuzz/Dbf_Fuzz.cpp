// Fuzz target of the dBase reader: the input as a ".dbf" file, opened, every field of every
// record read forwards, the last records read backwards.

#include "core/DbfFile.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    TDbfReader reader;
    reader.SetFilename(Fuzz_Input_File("input.dbf", data, size));
    try {
        reader.Open();
        std::size_t total = 0;
        for (reader.First(); !reader.Eof(); reader.Next()) {
            if (reader.Deleted()) ++total;
            for (int i = 0; i < reader.FieldCount; ++i) {
                try {
                    total += reader.AsString(i).size();
                } catch (const EConvertError&) {
                }
            }
            std::string value;
            if (reader.FieldCount > 0) reader.GetField(reader.Fields[0].Name(), value);
        }
        reader.Last();
        for (int n = 0; n < 3 && !reader.Bof(); ++n) reader.Prior();
        (void)total;
    } catch (const Exception&) {
    }
    return 0;
}
