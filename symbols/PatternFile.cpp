/*
 * Reads and writes fixed-size binary pattern records and converts a whole such file into the list
 * of patterns kept in memory. The constructor opens the file and counts its records; Load and Save
 * then move one record at a time between the file and the member pat, through Decode and Encode.
 * ImportPatternFile opens the file read-only, reads records 1 to 1000 in turn and rebuilds each as
 * lines and dots, replacing the list's contents only at the end.
 */
#include "symbols/PatternFile.h"

#include "core/File_Paths.h"
#include "symbols/BaseGraphic.h"
#include "symbols/PatternList.h"
#include "symbols/PatternLst.h"
#include "symbols/Symbols_Support.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace {

void Decode(const unsigned char* b, pattern_type& p)
{
    // Bytes are joined low one first, whatever the host's byte order: 0x2C, 0x01 gives 300.
    p.total_segments = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    p.width = static_cast<std::uint16_t>(b[2] | (b[3] << 8));
    p.height = static_cast<std::uint16_t>(b[4] | (b[5] << 8));
    for (int k = 0; k < Pattern_Record_Items; ++k) {
        const unsigned char* s = b + 6 + 4 * k;
        p.segment[k] = {static_cast<std::int8_t>(s[0]), static_cast<std::int8_t>(s[1]), static_cast<std::int8_t>(s[2]),
                        static_cast<std::int8_t>(s[3])};
    }
}

void Encode(const pattern_type& p, unsigned char* b)
{
    b[0] = p.total_segments & 0xFF;
    b[1] = p.total_segments >> 8;
    b[2] = p.width & 0xFF;
    b[3] = p.width >> 8;
    b[4] = p.height & 0xFF;
    b[5] = p.height >> 8;
    for (int k = 0; k < Pattern_Record_Items; ++k) {
        unsigned char* s = b + 6 + 4 * k;
        s[0] = static_cast<unsigned char>(p.segment[k].x1);
        s[1] = static_cast<unsigned char>(p.segment[k].y1);
        s[2] = static_cast<unsigned char>(p.segment[k].x2);
        s[3] = static_cast<unsigned char>(p.segment[k].y2);
    }
}

std::string Io_Reason(std::FILE* f)
{
    // A short read at the end need not set errno, so end of file is asked first; callers must
    // therefore call this before clearerr.
    if (f && std::feof(f)) return "Read beyond end of file";
    return System_Error_Message(errno ? errno : EIO);
}

} // namespace

TPatternFile::TPatternFile(const std::string& pattern_file_name, bool ForWriting)
    : PatternFile(pattern_file_name), fWritable(ForWriting)
{
    if (!File_Exists(pattern_file_name))
        throw Exception("Error 1034, Loading Pattern File \"" + pattern_file_name + "\"");
    errno = 0;
    fFile = std::fopen(pattern_file_name.c_str(), ForWriting ? "r+b" : "rb");
    if (!fFile) {
        Sym_Error("Error opening Pattern file - " + System_Error_Message(errno ? errno : EIO) + "\r  " +
                  pattern_file_name);
        throw EAbort("");
    }
    std::fseek(fFile, 0, SEEK_END);
    const long size = std::ftell(fFile);
    // Whole records only; a trailing fragment is not counted.
    fRecords = size > 0 ? static_cast<int>(size / Pattern_Record_Size) : 0;
    if (fWritable && fRecords < Max_Legacy_Pattern) {
        const int old = fRecords;
        pat.total_segments = 0;
        // Starts at the first missing record, so a partial one at the end is overwritten too. The
        // old count is kept apart because Save raises fRecords as it goes.
        for (int n = old; n <= Max_Legacy_Pattern; ++n) Save(n);
        fRecords = Max_Legacy_Pattern + 1;
        Sym_Info("Your pattern library size has been automatically expanded from " + std::to_string(old) +
                 " maximum records to the new maximum of " + "1000" + " records.  File Name = " + pattern_file_name);
    }
}

TPatternFile::~TPatternFile()
{
    if (fFile) std::fclose(fFile);
}

void TPatternFile::Load(int pattern_number)
{
    if (pattern_number < 0 || pattern_number > Max_Legacy_Pattern) return;
    if (!fWritable && pattern_number >= fRecords) {
        // Read-only: the record the expansion would have written, an empty one.
        pat = pattern_type{};
        return;
    }
    unsigned char bytes[Pattern_Record_Size];
    errno = 0;
    // Record 3 starts at byte 618. pat is filled only after a complete read, so a failed one
    // leaves it as it was.
    if (std::fseek(fFile, static_cast<long>(pattern_number) * Pattern_Record_Size, SEEK_SET) != 0 ||
        std::fread(bytes, 1, Pattern_Record_Size, fFile) != static_cast<std::size_t>(Pattern_Record_Size)) {
        const std::string reason = Io_Reason(fFile);
        std::clearerr(fFile);
        throw EInOutError(reason + ", Loading Pattern " + std::to_string(pattern_number));
    }
    Decode(bytes, pat);
}

void TPatternFile::Save(int pattern_number)
{
    unsigned char bytes[Pattern_Record_Size];
    Encode(pat, bytes);
    errno = 0;
    if (!fWritable)
        throw EInOutError(System_Error_Message(EBADF) + ", Saving Pattern " + std::to_string(pattern_number));
    // Flushing here brings a write error out in this call instead of at fclose, whose result is
    // not looked at.
    if (std::fseek(fFile, static_cast<long>(pattern_number) * Pattern_Record_Size, SEEK_SET) != 0 ||
        std::fwrite(bytes, 1, Pattern_Record_Size, fFile) != static_cast<std::size_t>(Pattern_Record_Size) ||
        std::fflush(fFile) != 0) {
        const std::string reason = System_Error_Message(errno ? errno : EIO);
        std::clearerr(fFile);
        throw EInOutError(reason + ", Saving Pattern " + std::to_string(pattern_number));
    }
    fRecords = std::max(fRecords, pattern_number + 1);
}

// ---- conversion into the XML library ----

bool TPatternList::ImportPatternFile(const std::string& oldfn)
{
    if (!File_Exists(oldfn)) return false;
    // Converted apart: a file that cannot be opened or read leaves the library as it was.
    std::vector<std::unique_ptr<TPatternLst>> items;
    // Slot 0 stays blank so that legacy number n lands at index n.
    items.push_back(std::make_unique<TPatternLst>(nullptr, true));
    TPatternFile file(oldfn);
    for (int n = 1; n <= Max_Legacy_Pattern; ++n) {
        file.Load(n);
        auto pattern = std::make_unique<TPatternLst>(nullptr, true);
        // The stored count can be up to 65535, while segment has room for 50.
        const int used = std::min<int>(file.pat.total_segments, Pattern_Record_Items);
        // Starting from 0 keeps the origin in the extent: x from 5 to 10 gives minX 0, so the gap
        // of 5 is preserved.
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (int k = 0; k < used; ++k) {
            const pattern_item& it = file.pat.segment[k];
            minX = std::min({minX, int(it.x1), int(it.x2)});
            maxX = std::max({maxX, int(it.x1), int(it.x2)});
            minY = std::min({minY, int(it.y1), int(it.y2)});
            maxY = std::max({maxY, int(it.y1), int(it.y2)});
        }
        const int xr = maxX - minX, yr = maxY - minY;
        auto design = [&](int x, int y) {
            // Moves the lowest corner to 0 and shrinks an axis that spans more than 15 units to
            // 15, each axis on its own. With x from -5 to 25, x = 15 becomes 20, then 20 * 15 / 30
            // = 10, then 1000.
            int xp = x - minX, yp = y - minY;
            if (xr > 15) xp = Sym_MulDiv(xp, 15, xr);
            if (yr > 15) yp = Sym_MulDiv(yp, 15, yr);
            return QPoint(100 * xp, 100 * yp);
        };
        for (int k = 0; k < used; ++k) {
            const pattern_item& it = file.pat.segment[k];
            const QPoint a = design(it.x1, it.y1);
            if (it.x1 == it.x2 && it.y1 == it.y2) {
                auto dot = std::make_unique<TPatCircle>(pattern.get());
                // A dot becomes a filled circle 20 units across, centred on the point.
                dot->FillStyle = fsSolid;
                dot->AddPoint(QPoint(a.x() - 10, a.y() + 10));
                dot->AddPoint(QPoint(a.x() + 10, a.y() - 10));
                pattern->Add(dot.release());
            } else {
                auto line = std::make_unique<TPatLine>(pattern.get());
                line->AddPoint(a);
                line->AddPoint(design(it.x2, it.y2));
                pattern->Add(line.release());
            }
        }
        items.push_back(std::move(pattern));
    }
    Clear();
    for (auto& p : items) Add(std::move(p));
    return true;
}
