// PDF bookmarks by incremental update: reading the last trailer, catalog and page list, and
// writing the new objects, cross-reference section and trailer.

#include "core/Pdf_Bookmarks.h"

#include "core/Atomic_Output.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

bool Is_White(char c) { return c == 9 || c == 10 || c == 13 || c == 32; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
bool Is_Delimiter(char c) { return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos; }

// The integer after pos (whitespace skipped); false when there are no digits.
bool Integer_At(const std::string& s, std::size_t pos, long long& value, std::size_t* end = nullptr)
{
    while (pos < s.size() && Is_White(s[pos])) ++pos;
    if (pos >= s.size() || !Is_Digit(s[pos])) return false;
    value = 0;
    while (pos < s.size() && Is_Digit(s[pos])) {
        // Stops before the multiplication could overflow. On this failure value holds a partial
        // number, whereas with no digits at all it is left unchanged.
        if (value > 100000000000LL) return false;
        value = value * 10 + (s[pos++] - '0');
    }
    // Only written on success; lets a caller read consecutive integers by passing the end back in
    // as the next position.
    if (end) *end = pos;
    return true;
}

// Reads the number behind the first occurrence of label, so "/Root 12 0 R" gives 12. The labels
// passed in end with a space, which keeps a longer key with the same beginning from matching.
bool Integer_After(const std::string& text, const std::string& label, long long& value)
{
    const std::size_t at = text.find(label);
    return at != std::string::npos && Integer_At(text, at + label.size(), value);
}

// The text of object n: from "n 0 obj" (at the start or after whitespace) to its "endobj".
bool Find_Object(const std::string& pdf, long long n, std::string& object)
{
    const std::string head = std::to_string(n) + " 0 obj";
    std::size_t at = 0;
    while ((at = pdf.find(head, at)) != std::string::npos) {
        // Without this check, a search for object 2 would also match the tail of "12 0 obj".
        if (at == 0 || Is_White(pdf[at - 1])) {
            const std::size_t end = pdf.find("endobj", at);
            if (end == std::string::npos) return false;
            // The 6 is the length of "endobj", so the returned text includes both markers.
            object = pdf.substr(at, end + 6 - at);
            return true;
        }
        at += head.size();
    }
    return false;
}

// The end of a value starting at pos in a dictionary: names and nested dictionaries, arrays and
// strings are skipped whole; a run of plain tokens ends before the next key or the end.
std::size_t Value_End(const std::string& s, std::size_t pos, std::size_t limit)
{
    if (pos < limit && s[pos] == '/') {
        ++pos;
        while (pos < limit && !Is_White(s[pos]) && !Is_Delimiter(s[pos])) ++pos;
        return pos;
    }
    // Counts open dictionaries and arrays together. Only at depth 0 can a slash or ">>" end the
    // value, so "5 0 R /Next" stops at the slash while "[/A /B]" is passed whole.
    int depth = 0;
    while (pos < limit) {
        const char c = s[pos];
        if (c == '(') {
            // Balanced parentheses may stand unescaped in a PDF string, so they are counted; a
            // backslash skips the byte after it, so "\)" does not close the string.
            int paren = 1;
            ++pos;
            while (pos < limit && paren > 0) {
                if (s[pos] == '\\') ++pos;
                else if (s[pos] == '(') ++paren;
                else if (s[pos] == ')') --paren;
                ++pos;
            }
            continue;
        }
        if (c == '<' && pos + 1 < limit && s[pos + 1] == '<') {
            ++depth;
            pos += 2;
            continue;
        }
        if (c == '>' && pos + 1 < limit && s[pos + 1] == '>') {
            // This ">>" belongs to the enclosing dictionary, so the value ends in front of it.
            if (depth == 0) return pos;
            --depth;
            pos += 2;
            continue;
        }
        // A hexadecimal string; the double "<<" was handled above, so a single "<" can only mean
        // this.
        if (c == '<') {
            while (pos < limit && s[pos] != '>') ++pos;
            ++pos;
            continue;
        }
        if (c == '[') ++depth;
        else if (c == ']') --depth;
        else if (c == '/' && depth == 0) return pos;
        ++pos;
    }
    return limit;
}

// The entries of the catalog dictionary other than those the update writes, as "/Key value".
std::vector<std::string> Other_Catalog_Entries(const std::string& object)
{
    // Add_Pdf_Bookmarks writes these keys itself; copying the old ones too would put duplicate
    // keys in the new catalog.
    static const char* const replaced[] = {"Type", "Pages", "Outlines", "Dests", "PageLayout", "PageMode"};
    std::vector<std::string> out;
    const std::size_t open = object.find("<<");
    // The last ">>" closes the catalog itself; the first one might close a nested dictionary.
    const std::size_t limit = object.rfind(">>");
    if (open == std::string::npos || limit == std::string::npos || limit <= open) return out;
    std::size_t pos = open + 2;
    while (pos < limit) {
        while (pos < limit && Is_White(object[pos])) ++pos;
        // Anything but a key here ends the scan, and the entries gathered so far are returned.
        if (pos >= limit || object[pos] != '/') break;
        std::size_t key_end = pos + 1;
        while (key_end < limit && !Is_White(object[key_end]) && !Is_Delimiter(object[key_end])) ++key_end;
        const std::string key = object.substr(pos + 1, key_end - pos - 1);
        std::size_t v = key_end;
        while (v < limit && Is_White(object[v])) ++v;
        std::size_t v_end = Value_End(object, v, limit);
        if (v_end <= v) break;
        // Value_End runs up to the next key, so a plain value such as "5 0 R" arrives with
        // trailing whitespace, trimmed below.
        std::string value = object.substr(v, v_end - v);
        while (!value.empty() && Is_White(value.back())) value.pop_back();
        bool keep = true;
        for (const char* r : replaced)
            if (key == r) keep = false;
        if (keep) out.push_back("/" + key + " " + value);
        pos = v_end;
    }
    return out;
}

// Works byte by byte: "A b" becomes "A#20b", and a two-byte UTF-8 letter becomes two escapes. '#'
// is escaped as well, since it introduces an escape.
std::string Name_Escaped(const std::string& name)
{
    std::string out;
    char buf[4];
    // Unsigned bytes keep values from 0x80 up positive, so each escape has exactly two digits and
    // fits buf.
    for (unsigned char c : name) {
        if (c < 0x21 || c > 0x7E || c == '#' || Is_Delimiter(static_cast<char>(c))) {
            std::snprintf(buf, sizeof buf, "#%02X", c);
            out += buf;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// UTF-8 to code points; a byte that starts no valid sequence stands for itself (Latin-1).
std::u32string Code_Points(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // n is the number of continuation bytes announced by the lead byte, or -1 for a byte that
        // cannot lead. The next line keeps the lead's payload bits: C3 A9 gives 3, then 3 << 6 |
        // 0x29 = U+00E9.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = n == 0 ? c : n == 1 ? c & 0x1F : n == 2 ? c & 0x0F : c & 0x07;
        // The last continuation byte must lie inside the text; a sequence cut off at the end falls
        // back to single bytes.
        bool ok = n >= 0 && i + static_cast<std::size_t>(n) < text.size() + (n == 0 ? 1 : 0);
        for (int k = 1; ok && k <= n; ++k) {
            const auto d = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((d >> 6) != 2) ok = false;
            else cp = cp << 6 | (d & 0x3F);
        }
        // Only one byte is consumed on failure, so decoding resumes at the very next byte.
        if (!ok || cp > 0x10FFFF) {
            out.push_back(c);
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<std::size_t>(n) + 1;
        }
    }
    return out;
}

// Pure ASCII becomes a literal string in parentheses; a single byte from 0x80 up switches the
// whole title to hexadecimal UTF-16BE, opened by the byte order mark FEFF.
std::string Title_String(const std::string& title)
{
    bool ascii = true;
    for (unsigned char c : title)
        if (c >= 0x80) ascii = false;
    if (!ascii) {
        std::string hex = "<FEFF";
        char buf[8];
        for (char32_t cp : Code_Points(title)) {
            if (cp >= 0x10000) {
                // Code points beyond the 16-bit range need a surrogate pair: U+1F600 leaves v =
                // 0xF600, giving D83D and then DE00. The second half is appended by the shared
                // line below.
                const char32_t v = cp - 0x10000;
                std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(0xD800 + (v >> 10)));
                hex += buf;
                std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
            } else {
                std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
            }
            hex += buf;
        }
        return hex + ">";
    }
    std::string out = "(";
    for (char c : title) {
        switch (c) {
        // A raw line end inside a literal string would be read as a line feed, so a carriage
        // return survives only when escaped.
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '(': out += "\\("; break;
        case ')': out += "\\)"; break;
        case '\\': out += "\\\\"; break;
        default: out.push_back(c);
        }
    }
    return out + ")";
}

// Each entry must be exactly 20 bytes, because readers find entries by multiplication: offset 1234
// gives "0000001234 00000 n" plus CR LF.
std::string Xref_Entry(std::size_t offset)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%010zu 00000 n\r\n", offset);
    return buf;
}

std::string Coordinate_Text(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", std::fabs(v));
    std::string s = buf;
    // The C locale setting may make the decimal separator a comma, so both forms are mapped.
    for (char& c : s)
        if (c == '.' || c == ',') c = 'p';
    // The sign is taken from v before rounding, so -0.0004 gives "m0p000" while 0 gives "0p000".
    return (v < 0 ? "m" : "") + s;
}

}  // namespace

// Points that agree in sign and to three decimals share one key.
std::string Point_Link_Key(double x, double y) { return "VN_X" + Coordinate_Text(x) + "_Y" + Coordinate_Text(y); }

// Gathers every number it needs from the old file first, then builds the update in memory, and
// touches the disk only in the final write. Each early return therefore leaves the file unchanged.
bool Add_Pdf_Bookmarks(const std::string& PdfFile, const std::vector<std::string>& Keys,
                       const std::vector<std::string>& Titles, std::string& ErrorText)
{
    ErrorText.clear();
    try {
        std::string pdf;
        {
            // The inner scope closes the file before it is replaced at the end; on Windows an open
            // handle can block the replacement.
            std::ifstream in(PdfFile, std::ios::binary);
            if (!in) throw EFOpenError("Cannot open file \"" + PdfFile + "\".");
            std::ostringstream s;
            s << in.rdbuf();
            pdf = s.str();
        }
        // Searching backwards finds the newest trailer when the file already carries incremental
        // updates.
        const std::size_t trailer = pdf.rfind("trailer");
        const std::size_t startxref = pdf.rfind("startxref");
        if (trailer == std::string::npos || startxref == std::string::npos || trailer > startxref) {
            ErrorText = "Unable to find PDF trailer.";
            return false;
        }
        const std::string trailer_text = pdf.substr(trailer, startxref - trailer);
        long long prev = 0, root = 0, size = 0, info = 0, pages = 0;
        // The 9 is the length of "startxref". The offset behind it becomes /Prev in the new
        // trailer.
        if (!Integer_At(pdf, startxref + 9, prev)) {
            ErrorText = "Unable to find PDF startxref.";
            return false;
        }
        if (!Integer_After(trailer_text, "/Root ", root)) {
            ErrorText = "Unable to find PDF catalog.";
            return false;
        }
        if (!Integer_After(trailer_text, "/Size ", size)) {
            ErrorText = "Unable to find PDF object count.";
            return false;
        }
        // /Info is optional; the reset also discards a partial number left by a failed read.
        if (!Integer_After(trailer_text, "/Info ", info)) info = 0;
        std::string catalog, tree;
        if (!Find_Object(pdf, root, catalog)) {
            ErrorText = "Unable to read PDF catalog object.";
            return false;
        }
        if (!Integer_After(catalog, "/Pages ", pages)) {
            ErrorText = "Unable to find PDF pages object.";
            return false;
        }
        if (!Find_Object(pdf, pages, tree)) {
            ErrorText = "Unable to read PDF pages object.";
            return false;
        }
        std::vector<long long> page_list;
        // Whitespace may stand between the key and its array (Qt's writer puts a line break).
        std::size_t kids = tree.find("/Kids");
        if (kids != std::string::npos) {
            kids += 5;
            while (kids < tree.size() && Is_White(tree[kids])) ++kids;
            if (kids >= tree.size() || tree[kids] != '[') kids = std::string::npos;
        }
        if (kids != std::string::npos) {
            const std::size_t close = tree.find(']', kids);
            std::size_t pos = kids + 1;
            while (close != std::string::npos && pos < close) {
                long long number = 0, generation = 0;
                std::size_t after = 0;
                // Each array entry has the form "number generation R". The generation is read only
                // to step over it, and the first entry of another form ends the list, keeping the
                // pages before it.
                if (!Integer_At(tree, pos, number, &after) || !Integer_At(tree, after, generation, &after)) break;
                while (after < close && Is_White(tree[after])) ++after;
                if (after >= close || tree[after] != 'R') break;
                page_list.push_back(number);
                pos = after + 1;
            }
        }
        if (page_list.empty()) {
            ErrorText = "Unable to read PDF page list.";
            return false;
        }
        // Surplus keys or pages are ignored: 3 keys for 2 pages give 2 bookmarks.
        const std::size_t n = std::min(Keys.size(), page_list.size());
        if (n == 0) {
            ErrorText = "No coordinate bookmark keys were supplied.";
            return false;
        }

        // /Size is one more than the highest object number, so S is the first free one. The
        // outline takes S, the destinations S + 1 and the items S + 2 onwards: with S = 10 and 3
        // pages, 10, 11 and 12 to 14.
        const long long S = size, R = root, G = pages;
        std::string update = "\r\n";
        std::vector<std::size_t> offsets;
        auto object = [&](long long number, const std::string& dictionary) {
            // Offsets count from the start of the whole file, so update must later follow pdf
            // directly. They are recorded in call order, which the cross-reference section relies
            // on: catalog first, then S upwards without gaps.
            offsets.push_back(pdf.size() + update.size());
            update += std::to_string(number) + " 0 obj\r\n" + dictionary + "\r\nendobj\r\n";
        };
        auto ref = [](long long number) { return std::to_string(number) + " 0 R"; };
        std::string cat = "<<\r\n/Type /Catalog\r\n/Pages " + ref(G) + "\r\n/Outlines " + ref(S) + "\r\n/Dests " +
                          ref(S + 1) + "\r\n/PageLayout /SinglePage\r\n/PageMode /UseNone\r\n";
        for (const std::string& entry : Other_Catalog_Entries(catalog)) cat += entry + "\r\n";
        // Reuses the old catalog's number; the new cross-reference entry makes this copy supersede
        // the old one.
        object(R, cat + ">>");
        const long long N = static_cast<long long>(n);
        object(S, "<<\r\n/Type /Outlines\r\n/First " + ref(S + 2) + "\r\n/Last " + ref(S + N + 1) + "\r\n/Count " +
                      std::to_string(N) + "\r\n>>");
        std::string dests = "<<\r\n";
        for (std::size_t i = 0; i < n; ++i)
            dests += "/" + Name_Escaped(Keys[i]) + " [" + ref(page_list[i]) + " /Fit]\r\n";
        object(S + 1, dests + ">>");
        for (std::size_t i = 0; i < n; ++i) {
            const long long k = static_cast<long long>(i);
            const std::string& title = i < Titles.size() && !Titles[i].empty() ? Titles[i] : Keys[i];
            std::string item = "<<\r\n/Title " + Title_String(title) + "\r\n/Parent " + ref(S) + "\r\n";
            // Item i is object S + 2 + i, so its neighbours are S + 1 + i and S + 3 + i. The first
            // item has no /Prev and the last no /Next.
            if (i > 0) item += "/Prev " + ref(S + 1 + k) + "\r\n";
            if (i + 1 < n) item += "/Next " + ref(S + 3 + k) + "\r\n";
            item += "/Dest [" + ref(page_list[i]) + " /Fit]\r\n>>";
            object(S + 2 + k, item);
        }
        const std::size_t xref = pdf.size() + update.size();
        // Two subsections are written, since R is not adjacent to the new numbers in general: one
        // entry for the catalog, then N + 2 for the outline, destinations and items.
        update += "xref\r\n" + std::to_string(R) + " 1\r\n" + Xref_Entry(offsets[0]);
        update += std::to_string(S) + " " + std::to_string(N + 2) + "\r\n";
        for (std::size_t i = 1; i < offsets.size(); ++i) update += Xref_Entry(offsets[i]);
        // The highest number used is S + N + 1, so the new size is one more: 15 for S = 10 and N =
        // 3.
        update += "trailer\r\n<<\r\n/Size " + std::to_string(S + N + 2) + "\r\n/Root " + ref(R) + "\r\n";
        if (info > 0) update += "/Info " + ref(info) + "\r\n";
        // /Prev leads readers to the older section, through which all objects not rewritten here
        // are still found.
        update += "/Prev " + std::to_string(prev) + "\r\n>>\r\nstartxref\r\n" + std::to_string(xref) + "\r\n%%EOF\r\n";

        TMemoryStream out(pdf + update);
        Atomic_Write_Stream(PdfFile, &out, "PDF file");
        return true;
    } catch (const std::exception& e) {
        ErrorText = e.what();
        return false;
    }
}
