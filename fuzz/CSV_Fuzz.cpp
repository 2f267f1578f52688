// Fuzz target of the delimited-text reader. The first byte chooses the options (header, quoting,
// empty lines, ASCII only, special characters, a fixed field count, the file reader with its
// byte-order-mark detection), the second the separator; the rest is the text, read to its end.

#include "core/CSVReader.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    if (size < 2) return 0;
    const std::uint8_t options = data[0];
    static const char separators[] = {',', ';', '\t', '|', ' ', '"', '\r', 'a'};
    const char separator = separators[data[1] % sizeof separators];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    std::unique_ptr<TkqrCSVReader> reader;
    if (options & 0x80) {
        auto file = std::make_unique<TkqrCSVFileReader>(1 + data[1] / 8);
        file->SetFile(Fuzz_Input_File("input.csv", data + 2, size - 2), true);
        reader = std::move(file);
    } else {
        auto string = std::make_unique<TkqrCSVStringReader>();
        string->SetDataString(text);
        reader = std::move(string);
    }
    try {
        reader->SetHeaderPresent(options & 0x01);
        reader->SetUseFieldQuoting(options & 0x02);
        reader->SetIgnoreEmptyLines(options & 0x04);
        reader->SetASCIIonly(options & 0x08);
        reader->SetIgnoreSpecialCharacters(options & 0x10);
        reader->SetFieldSeparatorCharCode(separator);
        if (options & 0x20) {
            reader->SetFieldCount_AutoDetect(false);
            reader->SetFieldCount(1 + ((options >> 6) & 1) * 3);
        }
        reader->Open();
        std::size_t total = 0;
        while (!reader->Eof()) {
            for (int i = 0; i < reader->FieldCount(); ++i) total += reader->Fields(i).Value().size();
            reader->Next();
        }
        reader->Close();
    } catch (const Exception&) {
    }
    return 0;
}
