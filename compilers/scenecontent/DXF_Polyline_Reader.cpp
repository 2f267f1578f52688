/*
 * Walks the drawing as pairs of a group code line and a value line and appends polyline vertices
 * to the caller's particles. Run chooses a step from the pair held in code_ and value_. An entity
 * reader consumes pairs until the next code 0 and leaves that pair in place, so Run continues from
 * it without reading again. The header, vertex and seqend steps share the closed flag and the
 * first vertex. The first failure is kept in result_; after it no more pairs are read, which ends
 * the loops.
 */
#include "compilers/scenecontent/DXF_Polyline_Reader.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "datasheet/Particle_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <cmath>
#include <fstream>
#include <vector>

namespace {

std::string Latin1_To_Utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Latin-1 codes equal the first 256 Unicode code points, so a byte from 0x80 up needs
            // two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void Log(const std::string& line)
{
    if (Current_Logger) Current_Logger->Add(line);
}

// A DXF line holds at most a few thousand characters: a longer one is no drawing.
constexpr std::size_t Longest_Line = 1 << 16;

// Borrows the stream and the particle set, which must outlive it, and serves for one Run.
class TDXF_Reader {
public:
    TDXF_Reader(std::istream& in, TParticles& vertices) : in_(in), points_(vertices) {}

    TDXF_Read_Result Run();

private:
    struct TVertex {
        double X, Y;
    };

    enum class TLine { Read, End, Too_Long };
    // The next line without its '\n'; never more than Longest_Line characters are kept.
    TLine Read_Line(std::string& line);
    // One group code line and one value line; false at the end of the file or on a failure.
    bool Read_DXF_Pair();
    int Read_DXF_Integer();
    double Read_DXF_Real();
    void Fail(TDXF_Failure kind, std::int64_t line);
    bool Is(const char* name) const { return Same_Text(value_, name); }
    void Add(const TVertex& v) { points_.Add_XYZ(0, v.X, v.Y, 0); }

    // Each reads pairs up to the next group code 0 (or a failure, or the end of the file).
    void Skip_Entity();
    void Read_DXF_Polyline_Header();
    void Read_DXF_Vertex();
    void Read_DXF_Seqend();
    void Read_DXF_LWPolyline();
    void After_Step();

    std::istream& in_;
    TParticles& points_;
    int code_ = 0;
    std::string value_;
    // True while code_ and value_ hold a freshly read pair; Run stops when it turns false.
    bool have_pair_ = false;
    // Counts the lines of complete pairs, so the value of the current pair stands on line lines_.
    std::int64_t lines_ = 0;
    std::int64_t reported_lines_ = 0;
    TDXF_Read_Result result_;
    bool in_entities_ = false;
    bool in_polyline_ = false;
    bool closed_ = false;
    bool have_first_ = false;
    TVertex first_{0, 0};
};

TDXF_Reader::TLine TDXF_Reader::Read_Line(std::string& line)
{
    line.clear();
    std::streambuf& b = *in_.rdbuf();
    for (;;) {
        const int c = b.sbumpc();
        // A last line without a newline still counts as read; End means that nothing was left.
        if (c == std::char_traits<char>::eof()) return line.empty() ? TLine::End : TLine::Read;
        if (c == '\n') return TLine::Read;
        if (line.size() == Longest_Line) return TLine::Too_Long;
        line += static_cast<char>(c);
    }
}

bool TDXF_Reader::Read_DXF_Pair()
{
    have_pair_ = false;
    if (result_.Failed) return false;
    std::string code_line;
    const TLine code_read = Read_Line(code_line);
    if (code_read == TLine::End) return false;
    std::string value_line;
    const TLine value_read = code_read == TLine::Read ? Read_Line(value_line) : TLine::End;
    if (code_read == TLine::Too_Long || value_read == TLine::Too_Long) {
        value_.clear();
        // lines_ has not advanced yet, so the code line is lines_ + 1 and the value line lines_ +
        // 2.
        Fail(TDXF_Failure::None, lines_ + (code_read == TLine::Too_Long ? 1 : 2));
        return false;
    }
    const bool has_value = value_read == TLine::Read;
    if (!value_line.empty() && value_line.back() == '\r') value_line.pop_back();
    // A blank last line is the end of the file, not a record.
    if (!has_value && Trim(code_line).empty()) return false;
    int code = 0;
    // A code line with no value line after it fails here just like a code that is no integer.
    if (!has_value || !Try_Val_Text_To_Int(Trim(code_line), code)) {
        Log("Warning: Invalid or missing DXF group code on line " + std::to_string(lines_ + 1) + ".");
        value_ = Latin1_To_Utf8(Trim(code_line));
        Fail(TDXF_Failure::None, lines_ + 1);
        return false;
    }
    code_ = code;
    value_ = Latin1_To_Utf8(Trim(value_line));
    lines_ += 2;
    have_pair_ = true;
    return true;
}

void TDXF_Reader::Fail(TDXF_Failure kind, std::int64_t line)
{
    // Later failures are ignored, so the result names the place where the trouble began.
    if (result_.Failed) return;
    result_.Failed = true;
    result_.Kind = kind;
    result_.Line = line;
    result_.Value = value_;
}

int TDXF_Reader::Read_DXF_Integer()
{
    int v = 0;
    if (Try_Val_Text_To_Int(value_, v)) return v;
    // The pair is already counted, so lines_ is the line of the value itself.
    Fail(TDXF_Failure::Invalid_Integer, lines_);
    return 0;
}

double TDXF_Reader::Read_DXF_Real()
{
    double v = 0;
    // Infinity and NaN are refused too, because they would spoil the segment lengths worked out
    // from the vertices.
    if (Try_Val_Text_To_Float(value_, v) && std::isfinite(v)) return v;
    Fail(TDXF_Failure::Invalid_Real, lines_);
    return 0;
}

void TDXF_Reader::Skip_Entity()
{
    while (Read_DXF_Pair() && code_ != 0) {
    }
}

void TDXF_Reader::Read_DXF_Polyline_Header()
{
    int flags = 0;
    while (Read_DXF_Pair() && code_ != 0) {
        // A flag value may stand anywhere in the header, so the closed state is worked out after
        // the loop.
        if (code_ == 70) flags = Read_DXF_Integer();
        else if (code_ == 30 || code_ == 40 || code_ == 41) (void)Read_DXF_Real();
        if (result_.Failed) return;
    }
    in_polyline_ = true;
    closed_ = (flags & 1) != 0 || (flags & 64) != 0;
    have_first_ = false;
}

void TDXF_Reader::Read_DXF_Vertex()
{
    double x = 0, y = 0;
    bool has_x = false, has_y = false;
    int flags = 0;
    while (Read_DXF_Pair() && code_ != 0) {
        if (code_ == 10) {
            x = Read_DXF_Real();
            has_x = true;
        } else if (code_ == 20) {
            y = Read_DXF_Real();
            has_y = true;
        } else if (code_ == 70) {
            flags = Read_DXF_Integer();
        } else if (code_ == 42) {
            (void)Read_DXF_Real();
        }
        if (result_.Failed) return;
    }
    // Flag 128 alone marks a face record of a polyface mesh, not a point of the line.
    if (!has_x || !has_y || flags == 128) return;
    // The pairs may come in either order, so the vertex is added once the whole entity has been
    // read.
    Add({x, y});
    // An open polyline needs no first vertex; for a closed one it is kept until Read_DXF_Seqend
    // repeats it.
    if (closed_ && !have_first_) {
        first_ = {x, y};
        have_first_ = true;
    }
}

void TDXF_Reader::Read_DXF_Seqend()
{
    if (in_polyline_ && closed_ && have_first_) Add(first_);
    in_polyline_ = false;
    closed_ = false;
    have_first_ = false;
    // Moves past SEQEND itself; any pairs of it with other codes are then stepped over one by one
    // by Run.
    Read_DXF_Pair();
}

void TDXF_Reader::Read_DXF_LWPolyline()
{
    // X and Y arrive as separate pairs, so they are gathered in two lists and matched by position
    // after the loop.
    std::vector<double> xs, ys;
    double width = 0;
    int flags = 0;
    while (Read_DXF_Pair() && code_ != 0) {
        if (code_ == 10) xs.push_back(Read_DXF_Real());
        else if (code_ == 20) ys.push_back(Read_DXF_Real());
        else if (code_ == 43) width = Read_DXF_Real();
        else if (code_ == 70) flags = Read_DXF_Integer();
        else if (code_ == 30 || code_ == 38 || code_ == 40 || code_ == 41) (void)Read_DXF_Real();
        if (result_.Failed) return;
    }
    // A vertex needs both its X and its Y.
    const std::size_t n = std::min(xs.size(), ys.size());
    // The flags must be exactly 1 and the widths may differ by less than 1 unit: (10, 4) and (15,
    // 4) with width 5.5 are dropped, since 5 and 5.5 differ by 0.5.
    if (flags == 1 && n == 2 && std::fabs(ys[0] - ys[1]) <= 1e-7 && std::fabs(std::fabs(xs[1] - xs[0]) - width) < 1)
        return;  // a filled circle drawn as a wide closed polyline
    if (n < 2) return;
    for (std::size_t i = 0; i < n; ++i) Add({xs[i], ys[i]});
    if ((flags & 1) != 0) Add({xs[0], ys[0]});
}

void TDXF_Reader::After_Step()
{
    // An abort is recorded as a failure, so the loop in Run ends the same way as for bad input.
    if (!result_.Failed && Current_Logger && Current_Logger->Aborted()) Fail(TDXF_Failure::None, lines_);
    // Pairs advance the counter by 2, so every multiple of 1000 is met once.
    if (lines_ != reported_lines_ && lines_ % 1000 == 0) {
        // Remembered because a step that meets the end of the file leaves lines_ unchanged and
        // would log the same count again.
        reported_lines_ = lines_;
        Log("Line = " + Int64_To_Grouped_Text(lines_));
    }
}

TDXF_Read_Result TDXF_Reader::Run()
{
    Read_DXF_Pair();
    while (have_pair_ && !result_.Failed && !Is("EOF")) {
        if (code_ == 2 && Is("ENTITIES")) {
            // Entities are recognised from here until ENDSEC; outside that range pairs are read
            // singly and add no vertices.
            in_entities_ = true;
            Read_DXF_Pair();
        } else if (!in_entities_ || code_ != 0) {
            Read_DXF_Pair();
        } else if (Is("ENDSEC")) {
            in_entities_ = false;
            Read_DXF_Pair();
        } else if (Is("POLYLINE")) {
            Read_DXF_Polyline_Header();
        } else if (Is("VERTEX") && in_polyline_) {
            // A VERTEX outside a polyline does not reach this step and is skipped like an
            // unrelated entity.
            Read_DXF_Vertex();
        } else if (Is("SEQEND")) {
            Read_DXF_Seqend();
        } else if (Is("LWPOLYLINE")) {
            Read_DXF_LWPolyline();
        } else {
            Skip_Entity();
        }
        After_Step();
    }
    if (result_.Failed) {
        const std::string where = std::to_string(result_.Line) + ": " + result_.Value;
        switch (result_.Kind) {
        case TDXF_Failure::Invalid_Integer: Log("Warning: Invalid polyline-image integer on line " + where); break;
        case TDXF_Failure::Invalid_Real: Log("Warning: Invalid polyline-image real number on line " + where); break;
        case TDXF_Failure::None: Log("Warning: Invalid polyline-image record on line " + where); break;
        }
    }
    return result_;
}

}  // namespace

TDXF_Read_Result Read_DXF_Polyline_Vertices(const std::string& File_Name, TParticles& Vertices)
{
    Vertices.Initialize(XYZ_Particles);
    // Binary mode delivers the bytes as stored; carriage returns are removed while the pairs are
    // read.
    std::ifstream in(File_Name, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + File_Name + "\".");
    TDXF_Reader reader(in, Vertices);
    return reader.Run();
}
