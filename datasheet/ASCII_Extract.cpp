/*
 * Reads delimited text line by line and turns the lines whose needed fields parse into particles.
 * TLine_Stream hides the encoding and the kind of line end; both extractors pull lines from it,
 * cut them into views on the line buffer, parse the wanted columns, apply the filters and add a
 * point, then let Finalize decide on success. The XYZ reader cuts a line completely, while the
 * XYZG reader takes tokens only up to its highest column and sends the values through the sieve.
 * Progress follows the stream's byte position.
 */
#include "datasheet/ASCII_Extract.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Fast_Numbers.h"
#include "datasheet/SpatialFilter.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Lines of a text file, streamed; UTF-8 (a byte-order mark skipped) or UTF-16 by its mark.
// Lines end at CR, LF or CR LF.
class TLine_Stream {
public:
    // UTF-16 is read and converted whole, since its line ends cannot be found byte by byte; other
    // files stay on disk and are read as lines are asked for.
    explicit TLine_Stream(const std::string& path) : in_(path, std::ios::binary)
    {
        if (!in_) throw EFOpenError("Cannot open file \"" + path + "\". " + std::strerror(errno));
        in_.seekg(0, std::ios::end);
        size_ = static_cast<std::uint64_t>(std::max<std::streamoff>(0, in_.tellg()));
        in_.seekg(0);
        unsigned char bom[3] = {};
        in_.read(reinterpret_cast<char*>(bom), 3);
        const std::streamsize got = in_.gcount();
        // A file shorter than three bytes leaves the end and fail flags set, and the seeks below
        // would then fail.
        in_.clear();
        if (got >= 2 && ((bom[0] == 0xFF && bom[1] == 0xFE) || (bom[0] == 0xFE && bom[1] == 0xFF))) {
            const bool big = bom[0] == 0xFE;
            in_.seekg(2);
            const std::string bytes((std::istreambuf_iterator<char>(in_)), std::istreambuf_iterator<char>());
            std::u16string units;
            units.reserve(bytes.size() / 2);
            // Two bytes make one unit: 00 41 in a big-endian file and 41 00 in a little-endian one
            // both give 0x0041. An odd last byte is dropped.
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
                const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
                units.push_back(static_cast<char16_t>(big ? (a << 8) | b : (b << 8) | a));
            }
            Queue(Utf16_To_Utf8(units));
            whole_ = true;
            position_ = size_;
        } else {
            in_.seekg(got == 3 && bom[0] == 0xEF && bom[1] == 0xBB && bom[2] == 0xBF ? 3 : 0);
        }
    }

    // Queued lines go out first, as they come before whatever is still in the file. The position
    // does not move while the queue empties, so a file with only CR ends, which getline takes as
    // one line, stands at its end from the first line on.
    bool Next(std::string& line)
    {
        if (!pending_.empty()) {
            line = std::move(pending_.front());
            pending_.pop_front();
            return true;
        }
        if (whole_ || !std::getline(in_, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A lone CR ends a line as well.
        if (line.find('\r') != std::string::npos) {
            Queue(line);
            line = std::move(pending_.front());
            pending_.pop_front();
        }
        // After a last line without a line end the stream is at end of file and tellg gives -1;
        // the full size is used instead.
        const std::streamoff p = in_.tellg();
        position_ = p < 0 ? size_ : static_cast<std::uint64_t>(p);
        return true;
    }

    std::uint64_t Size() const { return size_; }
    std::uint64_t Position() const { return position_; }

private:
    // Cuts the text at its line ends and appends the pieces. The loop runs one step past the last
    // character to push the tail: "a", CR LF, "b", LF gives "a", "b" and an empty piece, which is
    // removed because a closing line end starts no new line. At least one piece is left, so Next
    // may take the front unchecked.
    void Queue(const std::string& text)
    {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
            pending_.push_back(text.substr(start, i - start));
            if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) pending_.pop_back();
    }

    std::ifstream in_;
    std::deque<std::string> pending_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
    bool whole_ = false;
};

class TProgress {
public:
    // Called for each line read, but passes on only a change of the whole percentage. Starting
    // from -1 lets 0 percent through, and an empty file is left out to avoid dividing by zero.
    void Report(std::uint64_t position, std::uint64_t size)
    {
        if (size == 0) return;
        const int p = static_cast<int>(position * 100 / size);
        if (p == last_) return;
        last_ = p;
        Current_Logger->Percent(static_cast<double>(position), static_cast<double>(size));
    }

private:
    int last_ = -1;
};

// Column numbers start at 1, so -1 for an absent column fails the range test and counts as a
// missing field, as does a column beyond the end of a short line.
bool Field_Value(const std::vector<std::string_view>& fields, int number, double& value)
{
    if (number < 1 || number > static_cast<int>(fields.size())) return false;
    return Parse_Text_Field(fields[static_cast<std::size_t>(number - 1)], value);
}

// With an interval of 0 the line counter in Extract would match on the first line and then climb
// away from it.
bool Refuse_Decimation(int interval)
{
    if (interval > 0) return false;
    Current_Logger->Add("Error: The decimation interval must be 1 or more (" + Int_To_Text(interval) +
                        "); no points were extracted.");
    return true;
}

}  // namespace

// ============================================================ XYZ

bool TASCII_XYZ_Extractor::Process(int X_Column, int Y_Column, int Z_Column, int Azi_Column, int Dip_Column,
                                   const std::string& ascii_file_name, int ascii_delimiter, int Minimum_Points,
                                   bool Check_ProDim, TParticles& Particles)
{
    Current_Logger->Add("Extracting data from " + ascii_file_name + " into memory stream ...");
    TSpatial_Filter filter;
    // Without a Z column there is no Z to test against the Z range.
    filter.Filter_Z = filter.Filter_Z && Z_Column != -1;
    Particles.Initialize(XYZ_Particles);
    TLine_Stream lines(ascii_file_name);
    TProgress progress;
    const char delimiter = static_cast<char>(ascii_delimiter);
    std::string line;
    std::vector<std::string_view> fields;
    while (lines.Next(line)) {
        fields.clear();
        std::size_t start = 0;
        // The step past the end closes the last field, so "1,,3" gives "1", "" and "3". The views
        // point into line and hold only until the next line is read.
        for (std::size_t i = 0; i <= line.size(); ++i)
            if (i == line.size() || line[i] == delimiter) {
                fields.emplace_back(line.data() + start, i - start);
                start = i + 1;
            }
        double x = 0, y = 0, z = 0, direction = No_Data_Value, dip = No_Data_Value;
        const bool has_xy = Field_Value(fields, X_Column, x) && Field_Value(fields, Y_Column, y);
        const bool has_z = Z_Column == -1 || Field_Value(fields, Z_Column, z);
        // Direction and dip count only as a pair. If the first parses and the second does not, the
        // first is reset as well.
        if (!(Field_Value(fields, Azi_Column, direction) && Field_Value(fields, Dip_Column, dip))) {
            direction = No_Data_Value;
            dip = No_Data_Value;
        }
        if (has_xy && has_z && !filter.Is_Spatially_Filtered(x, y, z, No_Data_Value)) {
            TParticle p{};
            p.ID = -1;
            p.X3 = x;
            p.Y3 = y;
            p.Z3 = z;
            p.Azi1 = direction;
            p.Dip1 = dip;
            Particles.Add(p);
        }
        progress.Report(lines.Position(), lines.Size());
    }
    Current_Logger->Add(Int64_To_Grouped_Text(Particles.Population) + " points loaded into memory.");
    return Particles.Finalize(Minimum_Points, Check_ProDim, false, "");
}

bool Extract_ASCII_XYZ(int X_Column, int Y_Column, int Z_Column, int Azi_Column, int Dip_Column,
                       const std::string& ascii_file_name, int ascii_delimiter, int Minimum_Points, bool Check_ProDim,
                       TParticles& Particles)
{
    TASCII_XYZ_Extractor x;
    return x.Process(X_Column, Y_Column, Z_Column, Azi_Column, Dip_Column, ascii_file_name, ascii_delimiter,
                     Minimum_Points, Check_ProDim, Particles);
}

// ============================================================ XYZG

namespace {

// Pop_Token over a view: a blank separator skips leading white space first; a quoted token
// goes to the full tokenizer.
bool Next_Field(std::string_view& rest, char sep, std::string& quoted, std::string_view& token)
{
    if (sep == ' ')
        while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') rest.remove_prefix(1);
    if (rest.empty()) return false;
    if (rest.front() == '"' && rest.size() > 1) {
        // Pop_Token works on a copy; the length it took off tells how far to advance the view. The
        // token then points into quoted, so it must be used before the next call.
        std::string text(rest);
        quoted = Pop_Token(text, sep);
        const std::size_t used = rest.size() - text.size();
        rest.remove_prefix(used);
        token = quoted;
        return true;
    }
    const std::size_t at = rest.find(sep);
    token = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return true;
}

}  // namespace

// A refused interval returns before Particles is touched. Resetting Sieve lets the same object
// extract more than once.
bool TASCII_XYZG_Extractor::Extract(int Minimum_Points, bool Check_ProDim, TParticles& Particles)
{
    if (Refuse_Decimation(decimation_interval)) return false;
    Current_Logger->Add("Loading " + ascii_file_name + " file into memory ...");
    TSpatial_Filter filter;
    Particles.Initialize(XYZG_Particles);
    Sieve = TXYZG_Sieve();
    std::string error_file_name;
    std::fstream error_file;
    if (show_report) {
        error_file_name = Unique_Temp_File_Name("Errors", ".tmp");
        error_file.open(error_file_name, std::ios::out | std::ios::trunc);
        if (!error_file) throw EFCreateError("Cannot create file \"" + error_file_name + "\". " + std::strerror(errno));
    }
    TLine_Stream lines(ascii_file_name);
    Current_Logger->Add("Parsing " + Byte_Size_Text(lines.Size()) + " of text ...");
    const int highest = std::max({X_Column, Y_Column, Z_Column, G_Column});
    const char sep = static_cast<char>(ascii_delimiter);
    int counter = decimation_interval - 1;
    TProgress progress;
    std::string line, squeezed, quoted;
    while (lines.Next(line)) {
        if (++counter != decimation_interval) {
            progress.Report(lines.Position(), lines.Size());
            continue;
        }
        counter = 0;
        std::string_view rest = Trim_View(line);
        if (sep == ' ') {
            squeezed.clear();
            for (char c : rest)
                if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
            rest = squeezed;
        }
        double v[4] = {};
        bool got[4] = {};
        const int columns[4] = {X_Column, Y_Column, Z_Column, G_Column};
        std::string_view token;
        // Reading stops at the highest wanted column. One token may serve several values if
        // columns coincide; a column below 1 matches no number, so its flag stays false and no
        // line gives a point.
        for (int number = 1; number <= highest && Next_Field(rest, sep, quoted, token); ++number)
            for (int k = 0; k < 4; ++k)
                if (columns[k] == number) got[k] = Parse_Text_Field(token, v[k]);
        if (got[0] && got[1] && got[2] && got[3]) {
            double g = v[3];
            if (Sieve.Keep(*this, filter, v[0], v[1], v[2], g, show_report ? &error_file : nullptr)) {
                Particles.Add_XYZG(-1, v[0], v[1], v[2], g);
                // The sieve is told only of points that were really stored.
                Sieve.Accepted(v[0], v[1], v[2]);
            }
        }
        progress.Report(lines.Position(), lines.Size());
    }
    if (!Particles.Finalize(Minimum_Points, Check_ProDim, false, "")) return false;
    Current_Logger->Add(Int64_To_Grouped_Text(Particles.Population) + " points loaded into memory.");
    if (show_report) {
        // Closing flushes the buffered messages, which the reader below would otherwise miss.
        error_file.close();
        std::vector<std::string> errors;
        std::ifstream in(error_file_name);
        for (std::string l; std::getline(in, l);) errors.push_back(l);
        Publish_Extraction_Summary(XYZG_Extraction_Summary(*this, filter, Sieve, Particles, false, errors));
    }
    return true;
}

bool Extract_ASCII_XYZG(int X_Column, int Y_Column, int Z_Column, int G_Column, const std::string& ascii_file_name,
                        int ascii_delimiter, const TXYZG_Rules& rules, int Minimum_Points, bool Check_ProDim,
                        TParticles& Particles)
{
    TASCII_XYZG_Extractor x;
    // Copies only the rules part of the object, which includes the decimation interval and the
    // report switch; columns and file are set separately.
    static_cast<TXYZG_Rules&>(x) = rules;
    x.X_Column = X_Column;
    x.Y_Column = Y_Column;
    x.Z_Column = Z_Column;
    x.G_Column = G_Column;
    x.ascii_file_name = ascii_file_name;
    x.ascii_delimiter = ascii_delimiter;
    return x.Extract(Minimum_Points, Check_ProDim, Particles);
}
