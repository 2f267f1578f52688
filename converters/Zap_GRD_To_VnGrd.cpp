/*
 * Converts a line-based text grid into an XML grid file whose node values are Base64 text.
 * Convert_GRD_To_VnGrd reads the header, the nodes and the optional faults in strict file order,
 * since only its position tells what a number line means. It then writes through a temporary file
 * that takes the output's name once it is complete. Number texts are read by Try_Grid_Number, and
 * header and fault numbers go back to text through Legacy_Grid_Float_Text. Bad input raises an
 * exception inside the callback given to Run_Conversion, which ends the work before the output is
 * placed.
 */
#include "converters/Zap_GRD_To_VnGrd.h"

#include "converters/Legacy_Text.h"
#include "converters/Zap_Output.h"
#include "core/TextHelpers.h"
#include "gridding/Base64.h"
#include "platform/Exceptions.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <new>

namespace {

VN_DECLARE_EXCEPTION(EOutOfMemory, Exception)

constexpr double No_Data = -1e27;

// The pattern must hold two "%s" marks, because replace throws std::out_of_range when find returns
// npos. The second search starts from the beginning again, so what must not contain "%s" itself,
// while text, which comes from the file, may.
std::string Format_What(const char* pattern, const std::string& what, const std::string& text)
{
    std::string s = pattern;
    s.replace(s.find("%s"), 2, what);
    s.replace(s.find("%s"), 2, text);
    return s;
}

// [+-] digits [sep digits] [e [+-] digits], at least one mantissa digit; '.' is put for sep.
bool Normalised_Number(std::string_view text, const std::string& sep, std::string& out)
{
    out.clear();
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A minus is copied but a plus is dropped, because std::from_chars takes no leading plus.
        // With ',' as sep, "+1,5E3" comes out as "1.5e3".
        if (text[i] == '-') out += '-';
        ++i;
    }
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        out += text[i++];
        ++digits;
    }
    // Digits may be missing on one side of the separator: "5." and ".5" both pass, while a
    // separator alone fails the digit count below.
    if (!sep.empty() && text.compare(i, sep.size(), sep) == 0) {
        out += '.';
        i += sep.size();
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            out += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        // Here a plus may stay: from_chars refuses it before the mantissa but takes it in the
        // exponent.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        int exp_digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            out += text[i++];
            ++exp_digits;
        }
        if (exp_digits == 0) return false;
    }
    // Anything left over, such as a grouping mark or a second separator, rejects the whole text
    // instead of being cut off.
    return i == text.size();
}

// Brings the text to the one form from_chars reads, so the C locale has no influence. A number too
// large or too small for a double still counts as read and becomes infinity or zero with its sign;
// the callers decide whether infinity is acceptable.
bool Parse_Number(std::string_view text, const std::string& sep, double& value)
{
    std::string s;
    if (!Normalised_Number(text, sep, s)) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: infinite or zero, by the decimal exponent of its first
        // significant digit (capped, as no digit count comes near the cap).
        const bool negative = s[0] == '-';
        const std::size_t e = s.find('e');
        const std::string mantissa = s.substr(negative ? 1 : 0, e == std::string::npos ? std::string::npos : e - (negative ? 1 : 0));
        // "1e400" has exponent 400 and lead 1 - 0 = 1, together 401, so it becomes infinity.
        // "0.001e-400" has its point at index 1 and its first significant digit at index 4, so
        // lead is -3, the sum is -403 and the result is zero. Only the sign of the sum matters.
        long long exponent = 0;
        if (e != std::string::npos) {
            std::size_t i = e + 1;
            const bool minus = i < s.size() && s[i] == '-';
            if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
            // The cap at each step keeps the next exponent * 10 + digit far inside long long,
            // however many exponent digits the text has.
            for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000000LL);
            if (minus) exponent = -exponent;
        }
        const std::size_t point = mantissa.find('.');
        const std::size_t first_digit = mantissa.find_first_of("123456789");
        const long long int_digits = static_cast<long long>(point == std::string::npos ? mantissa.size() : point);
        const long long lead = first_digit == std::string::npos ? 0 : int_digits - static_cast<long long>(first_digit);
        value = exponent + lead > 0 ? HUGE_VAL : 0.0;
        if (negative) value = -value;
        return true;
    }
    return r.ec == std::errc() && r.ptr == last;
}

// The longest accepted spellings, such as "+INFINITY", have nine characters, so longer texts are
// turned away before an upper-case copy is made. The sign of a NaN is dropped.
bool Parse_Special(std::string_view text, double& value)
{
    if (text.size() > 9) return false;
    const std::string u = Upper_Case(text);
    if (u == "NAN" || u == "+NAN" || u == "-NAN") {
        value = std::nan("");
        return true;
    }
    if (u == "INF" || u == "+INF" || u == "INFINITY" || u == "+INFINITY") {
        value = HUGE_VAL;
        return true;
    }
    if (u == "-INF" || u == "-INFINITY") {
        value = -HUGE_VAL;
        return true;
    }
    return false;
}

// The point is tried first, so a file written with points reads the same under any locale. With
// ',' as the locale's separator, "1,5" gives 1.5 on the second try and "1,234" gives 1.234, as
// grouping is not recognised. When the separator is '.', the second try would only repeat the
// first and is skipped.
bool Try_Grid_Number(std::string_view text, const std::string& locale_decimal, double& value)
{
    return Parse_Number(text, ".", value) || (locale_decimal != "." && Parse_Number(text, locale_decimal, value)) ||
           Parse_Special(text, value);
}

// Returns a view into the caller's text, valid only while that text lives unchanged, which saves a
// copy for every node. Blanks, tabs and other control characters go at both ends; the cast to
// unsigned char keeps bytes from 0x80 up from counting as negative and being cut too.
std::string_view Trimmed(std::string_view v)
{
    while (!v.empty() && static_cast<unsigned char>(v.front()) <= ' ') v.remove_prefix(1);
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= ' ') v.remove_suffix(1);
    return v;
}

[[noreturn]] void Raise_End_Of_File(const std::string& what)
{
    throw EReadError("Unexpected end of file while reading " + what + ".");
}

[[noreturn]] void Raise_Invalid_Value(const std::string& what, const std::string& text)
{
    throw EConvertError(Format_What("Invalid %s value: %s", what, text));
}

// Goes into the file through Write_Xml_Element, which does not escape, so this text must stay free
// of '&' and '<'.
const char Notes_Text[] = "Converted from a Vantrel 15 grid using default UTM meters, WGS 84, zone 13 coordinates.";

}  // namespace

// Leaves the rounding to "%.14e" and then lays out the digits itself. 1234.5 prints as
// "1.23450000000000e+03"; the digits shrink to "12345" and the exponent is 3, so four digits go
// before the point and the result is "1234.5". Negative zero also gives "0".
std::string Legacy_Grid_Float_Text(double value)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // d.dddddddddddddde[+-]x..: 15 significant digits, rounded.
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::string digits;
    digits += *p++;
    if (*p == '.') ++p;
    while (*p >= '0' && *p <= '9') digits += *p++;
    // p stands on the 'e' here. The exponent is the one after rounding, so a value that rounds up
    // to the next power of ten still gets the right layout.
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string r = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        r += digits[0];
        if (digits.size() > 1) r.append(1, '.').append(digits, 1, std::string::npos);
        r.append(1, 'E').append(std::to_string(exponent));
        return r;
    }
    if (exponent >= 0) {
        const std::size_t int_count = static_cast<std::size_t>(exponent) + 1;
        // Zeros stripped above are put back where the integer part needs them: 100 has the digits
        // "1" and int_count 3, so two zeros follow.
        if (digits.size() <= int_count) {
            r.append(digits).append(int_count - digits.size(), '0');
        } else {
            r.append(digits, 0, int_count).append(1, '.').append(digits, int_count, std::string::npos);
        }
        return r;
    }
    // 0.00025 has exponent -4 and the digits "25", so three zeros stand between the point and the
    // digits.
    r.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    return r;
}

// A blank line comes back as empty text and is not skipped, so each call uses up exactly one line
// and the positions of the header values hold.
std::string Read_Legacy_Grid_Line(TLegacy_Text_Reader& reader, const std::string& what)
{
    std::string line;
    if (!reader.Read_Line(line)) Raise_End_Of_File(what);
    return Trim(line);
}

// Expects trimmed text, since a blank at either end makes the number invalid. NaN and infinity are
// returned like other values; the header reading rejects them itself.
double Read_Legacy_Grid_Number(const std::string& text, const std::string& what, const std::string& locale_decimal)
{
    double value = 0;
    if (Try_Grid_Number(text, locale_decimal, value)) return value;
    Raise_Invalid_Value(what, text);
}

// Empty text fails at once, and a lone "+" fails as a non-digit. At most ten digits are read,
// which keeps v inside long long, and the limit of 2147483646 leaves room for the added one: "10"
// returns 11, and the largest count returns 2147483647.
int Read_Legacy_Interval_Count(const std::string& text, const std::string& what)
{
    std::size_t i = text.size() > 1 && text[0] == '+' ? 1 : 0;
    long long v = 0;
    bool ok = i < text.size() && text.size() - i <= 10;
    for (; ok && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') ok = false;
        else v = v * 10 + (text[i] - '0');
    }
    if (!ok || v > 2147483646LL) throw EConvertError(Format_What("Invalid %s interval count: %s", what, text));
    return static_cast<int>(v + 1);
}

void Write_Xml_Element(std::string& text, const std::string& indent, const std::string& name, const std::string& value)
{
    text += indent + "<" + name + ">" + value + "</" + name + ">\r\n";
}

bool Convert_GRD_To_VnGrd(const std::string& input_path, const std::string& output_path, TZap_Conversion_Result* result)
{
    return Run_Conversion(result, [&](const TZap_Report& report) {
        std::string input = input_path;
        std::string output = output_path;
        const TZap_Path_Checks checks{.Input_Extension = ".grd",
                                      .Input_Message = "Input must be a Vantrel 15 GRD file.",
                                      .Output_Extension = ".vngrd",
                                      .Output_Message = "Output must be an VnGrd file.",
                                      .Input_Must_Exist = true};
        Check_Conversion_Paths(checks, input, output);

        const std::string decimal = QLocale::system().decimalPoint().toStdString();
        std::vector<double> nodes;
        std::vector<TLegacy_Fault_Segment> faults;
        double x_min, y_min, x_spacing, y_spacing;
        int x_nodes, y_nodes;
        {
            // The reader lives only in this block, so it is gone before the output is begun.
            TLegacy_Text_Reader reader(input);
            // A header value that is not a finite number would give a grid without a place.
            const auto header_number = [&](const char* what) {
                const std::string line = Read_Legacy_Grid_Line(reader, what);
                const double v = Read_Legacy_Grid_Number(line, what, decimal);
                if (!std::isfinite(v)) Raise_Invalid_Value(what, line);
                return v;
            };
            x_min = header_number("X minimum");
            y_min = header_number("Y minimum");
            x_nodes = Read_Legacy_Interval_Count(Read_Legacy_Grid_Line(reader, "X"), "X");
            y_nodes = Read_Legacy_Interval_Count(Read_Legacy_Grid_Line(reader, "Y"), "Y");
            x_spacing = header_number("X spacing");
            y_spacing = header_number("Y spacing");
            // Both spacings are known to be finite here. Without that check a NaN would pass this
            // test, as its comparison with zero is false.
            if (x_spacing <= 0 || y_spacing <= 0) throw EConvertError("Grid spacing values must be greater than zero.");
            // Widened before multiplying: two node counts near 2147483647 would overflow an int,
            // while their product of about 4.6E18 fits in long long.
            const long long count = static_cast<long long>(x_nodes) * y_nodes;
            if (count < 1 || count > Legacy_Grid_Max_Nodes) throw EConvertError("Grid dimensions are too large to convert.");

            // A node line is at least two bytes (a digit and a line end, the last one may lack
            // the end): the array starts no larger than the file can fill and grows only with
            // the lines that are really there.
            const std::uint64_t can_hold = reader.File_Size() / 2 + 1;
            try {
                // A 20-byte file that claims a million nodes reserves room for 11 values, and the
                // loop below then stops at the first missing line.
                nodes.reserve(
                    static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), can_hold)));
                // As Read_Legacy_Grid_Line and _Number, without building their texts for every node.
                std::string line;
                // The value of x and y lands at index x * y_nodes + y, the order in which the
                // encoder later takes the array. A blank line is not skipped here but raises an
                // invalid grid value.
                for (int x = 0; x < x_nodes; ++x) {
                    for (int y = 0; y < y_nodes; ++y) {
                        if (!reader.Read_Line(line)) {
                            char what[64];
                            std::snprintf(what, sizeof what, "grid value at X=%d, Y=%d", x, y);
                            Raise_End_Of_File(what);
                        }
                        double v;
                        if (!Try_Grid_Number(Trimmed(line), decimal, v)) Raise_Invalid_Value("grid", Trim(line));
                        // Infinity includes numbers too large for a double, so "1e400" becomes no
                        // data here, while the same text in a header line is an error.
                        nodes.push_back(std::isfinite(v) ? v : No_Data);
                    }
                }
            } catch (const std::bad_alloc&) {
                // Reached from the reservation as well as from growth while reading, and gives the
                // size the header asked for.
                throw EOutOfMemory("Not enough memory for the " + std::to_string(x_nodes) + " x " +
                                   std::to_string(y_nodes) + " nodes of the grid.");
            }

            std::string line;
            // Lines between the nodes and the "<FAULTS>" mark are passed over. Without the mark
            // the loop runs to the end of the file and the grid simply has no faults.
            bool in_block = false;
            while (!in_block && reader.Read_Line(line)) in_block = Same_Text(Trim(line), "<FAULTS>");
            while (in_block && reader.Read_Line(line)) {
                const std::string t = Trim(line);
                // The block also ends at another line that opens with '<' or at the end of the
                // file, and blank lines are skipped, but only between segments. Once X1 is read,
                // each of these in place of Y1, X2 or Y2 raises an error.
                if (Same_Text(t, "</FAULTS>") || (!t.empty() && t[0] == '<')) break;
                if (t.empty()) continue;
                TLegacy_Fault_Segment s;
                s.X1 = Read_Legacy_Grid_Number(t, "fault X1", decimal);
                s.Y1 = Read_Legacy_Grid_Number(Read_Legacy_Grid_Line(reader, "fault Y1"), "fault Y1", decimal);
                s.X2 = Read_Legacy_Grid_Number(Read_Legacy_Grid_Line(reader, "fault X2"), "fault X2", decimal);
                s.Y2 = Read_Legacy_Grid_Number(Read_Legacy_Grid_Line(reader, "fault Y2"), "fault Y2", decimal);
                faults.push_back(s);
            }
        }

        std::string text = "\xEF\xBB\xBF";
        text += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
        text += "<VNGRD VERSION=\"16.0\">\r\n";
        text += "  <DIMENSIONS>\r\n";
        Write_Xml_Element(text, "    ", "X_MIN", Legacy_Grid_Float_Text(x_min));
        Write_Xml_Element(text, "    ", "Y_MIN", Legacy_Grid_Float_Text(y_min));
        Write_Xml_Element(text, "    ", "X_NODES", std::to_string(x_nodes));
        Write_Xml_Element(text, "    ", "Y_NODES", std::to_string(y_nodes));
        Write_Xml_Element(text, "    ", "X_SPACING", Legacy_Grid_Float_Text(x_spacing));
        Write_Xml_Element(text, "    ", "Y_SPACING", Legacy_Grid_Float_Text(y_spacing));
        text += "  </DIMENSIONS>\r\n";
        text += "  <PROJECTIONS>\r\n";
        text += "    <UNITS>\r\n";
        Write_Xml_Element(text, "      ", "XY_UNITS", "XY_UTM_Meters");
        Write_Xml_Element(text, "      ", "Z_UNITS", "Linear_Meters");
        text += "    </UNITS>\r\n";
        Write_Xml_Element(text, "    ", "UTM_DATUM", "22");
        Write_Xml_Element(text, "    ", "UTM_ZONE", "13");
        text += "  </PROJECTIONS>\r\n";
        // This flag and the BREAKLINES element must agree, so both depend on the same test of
        // faults.
        Write_Xml_Element(text, "  ", "FAULTS", faults.empty() ? "0" : "1");
        if (!faults.empty()) {
            text += "  <BREAKLINES><![CDATA[\r\n";
            for (const TLegacy_Fault_Segment& s : faults)
                text += "0\t" + Legacy_Grid_Float_Text(s.X1) + "\t" + Legacy_Grid_Float_Text(s.Y1) + "\t" +
                        Legacy_Grid_Float_Text(s.X2) + "\t" + Legacy_Grid_Float_Text(s.Y2) + "\r\n";
            text += "]]></BREAKLINES>\r\n";
        }
        text += "  <METADATA></METADATA>\r\n";
        text += "  <GRID><![CDATA[";

        // Place gives the file its final name only after Close, so a failure on the way leaves no
        // half-written grid under the output's name.
        TZap_Temp_Output temp(Temporary_Output_Name(output));
        // The head is written and text emptied before the encoding starts, because the encoder
        // appends to this same string.
        temp.Write(text);
        text.clear();
        // The node bytes go out in pieces; the encoder keeps its place between them.
        TBase64_Line_Encoder encoder(text);
        constexpr std::size_t Piece = 6144;  // nodes: 48 KiB of bytes, a whole number of 3-byte groups
        // Writing and emptying text after each piece keeps the encoded grid from standing in
        // memory as a whole beside the nodes. Only the last piece may be shorter than the others.
        for (std::size_t i = 0; i < nodes.size(); i += Piece) {
            encoder.Append_Doubles(nodes.data() + i, std::min(Piece, nodes.size() - i));
            temp.Write(text);
            text.clear();
        }
        // Must come before the closing mark: the last piece can end inside a 3-byte group, and
        // what the encoder still owes belongs inside the CDATA section.
        encoder.Finish();
        text += "]]></GRID>\r\n";
        Write_Xml_Element(text, "  ", "NOTES", Notes_Text);
        text += "</VNGRD>\r\n";
        temp.Write(text);
        temp.Close();
        if (temp.Place(output) != 0) throw EWriteError("Unable to finalize output file: " + output);

        // Reported only once the file is in place. The warning comes with every converted grid, as
        // the coordinate system is fixed text and not read from the input.
        report.Warning("Legacy grid has no coordinate metadata; UTM meters, WGS 84, zone 13 defaults were added.");
        if (!faults.empty()) report.Info("Preserved " + std::to_string(faults.size()) + " legacy fault segment(s).");
        report.Info("Converted Vantrel 15 grid to: " + output);
    });
}
