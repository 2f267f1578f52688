#pragma once
// The legacy binary pattern library ".pat": no header, 206-byte little-endian records, record
// n (the pattern number, 0 to 1000) at byte 206 × n: a 16-bit item count (at most 50), the
// unused tile width and height, and 50 items of four signed bytes x1, y1, x2, y2 on a small
// grid, y upward; an item whose ends coincide is a dot. The program only converts these files
// into the XML library (TPatternList::ImportPatternFile).
//
// The file is opened read-only unless a writer is asked for: reading never changes it. A
// record beyond the end of a file of fewer than 1000 records reads as an empty pattern (what
// the writer's automatic expansion would put there).

#include "platform/Exceptions.h"

#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr int Pattern_Record_Size = 206;
inline constexpr int Pattern_Record_Items = 50;
inline constexpr int Max_Legacy_Pattern = 1000;

#pragma pack(push, 1)
struct pattern_item {
    std::int8_t x1, y1, x2, y2;
};
struct pattern_type {
    std::uint16_t total_segments;
    std::uint16_t width;
    std::uint16_t height;
    pattern_item segment[Pattern_Record_Items];
};
#pragma pack(pop)
static_assert(sizeof(pattern_type) == Pattern_Record_Size, "legacy pattern records are 206 bytes");

class TPatternFile {
public:
    // Opens the file (read-only, or for reading and writing with ForWriting). A missing file
    // raises Exception "Error 1034, Loading Pattern File \"<name>\""; a file that cannot be
    // opened is reported ("Error opening Pattern file - <reason>\r  <name>") and the operation
    // ends silently (EAbort). Opened for writing, a file of fewer than 1000 records is grown to
    // 1001 records with empty ones, and the growth is announced.
    explicit TPatternFile(const std::string& pattern_file_name, bool ForWriting = false);
    ~TPatternFile();
    TPatternFile(const TPatternFile&) = delete;
    TPatternFile& operator=(const TPatternFile&) = delete;

    pattern_type pat{};
    std::string PatternFile;

    // Number of whole records when the file was opened.
    int Record_Count() const { return fRecords; }
    // Reads record pattern_number (0 to 1000; other numbers leave pat unchanged). Raises
    // EInOutError "<reason>, Loading Pattern <n>".
    void Load(int pattern_number);
    // Writes pat as record pattern_number; raises EInOutError "<reason>, Saving Pattern <n>".
    void Save(int pattern_number);

private:
    std::FILE* fFile = nullptr;
    bool fWritable = false;
    int fRecords = 0;
};
