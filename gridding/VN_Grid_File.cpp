// The grid file: an XML document with root "VNGRD", the node block as Base64 text of
// little-endian doubles, column by column.

#include "gridding/VN_Grid.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "gridding/Base64.h"
#include "gridding/Grd_Upgrader.h"
#include "gridding/Legacy_Converter.h"
#include "gridding/Model_Reports.h"
#include "gridding/Model_Xml.h"
#include "platform/Exceptions.h"
#include "settings/Text_Lines.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>

namespace {

// Returns a view into the caller's buffer, so nothing is copied and the result lives only as long
// as that buffer. Text made of blanks alone comes back empty, which is how Load_VnGrd tells the
// layout between elements from real content.
std::string_view Trim_View(std::string_view v)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!v.empty() && blank(v.front())) v.remove_prefix(1);
    while (!v.empty() && blank(v.back())) v.remove_suffix(1);
    return v;
}

// Ends each line with CR LF, the last one included; an empty list gives an empty string. Save
// writes the result as METADATA, and Load_VnGrd searches the same joined form when it has to
// derive Faulted.
std::string Join_Lines(const TText_Lines& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}


double Read_Double_LE(const std::uint8_t* p)
{
    std::uint64_t b;
    // The bytes are copied because p points into a byte buffer and need not be aligned for a
    // 64-bit read. On a big-endian machine the swap that follows restores the value.
    std::memcpy(&b, p, sizeof b);
    if constexpr (std::endian::native != std::endian::little) b = __builtin_bswap64(b);
    return std::bit_cast<double>(b);
}


// Reads the records that Save writes: one segment a line, its fields parted by tabs. Blank lines
// are skipped but still counted, so the number in the error is the line's position within the
// block.
TTriSegment_List Parse_Breaklines(const std::string& text)
{
    TTriSegment_List segments;
    const std::vector<std::string> lines = Split_Text_Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        std::string rest = Trim(lines[i]);
        std::size_t start = 0;
        while (start <= rest.size()) {
            const std::size_t tab = rest.find('\t', start);
            const std::string f = rest.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            // Empty fields are dropped, so two tabs in a row act as one: a 7, two tabs and an 8
            // give two fields, not three.
            if (!f.empty()) fields.push_back(f);
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (fields.empty()) continue;
        if (fields.size() != 4 && fields.size() != 5)
            throw EConvertError("Invalid VnGrd breakline record " + std::to_string(i + 1) + ".");
        TTriSegment s;
        std::size_t k = 0;
        // Five fields begin with the fault's id; four hold the coordinates alone, and the segment
        // keeps its default id. Because k advances only when an id was read, the four coordinate
        // reads below serve both layouts.
        if (fields.size() == 5) s.FaultId = Text_To_Int_Def(fields[k++], 0);
        s.P1.X = Number_Text_To_Float(fields[k++]);
        s.P1.Y = Number_Text_To_Float(fields[k++]);
        s.P2.X = Number_Text_To_Float(fields[k++]);
        s.P2.Y = Number_Text_To_Float(fields[k++]);
        segments.push_back(s);
    }
    return segments;
}

}  // namespace

bool TVN_Grid::Save(const std::string& file_name, bool Report_Progress)
{
    // The encoder reads Y_Nodes doubles straight from each of X_Nodes columns, so counts larger
    // than the allocated array would make it run past the end.
    if (Data.Columns() < X_Nodes || Data.Rows() < Y_Nodes)
        throw EInvalidOperation("The grid's nodes were not allocated for its node counts.");
    std::string doc;
    try {
        const std::size_t nodes = static_cast<std::size_t>(std::max(X_Nodes, 0)) * std::max(Y_Nodes, 0);
        // An estimate that spares a very large string from growing step by step. Text is counted
        // at six bytes a character, the length of the longest predefined XML escape.
        std::size_t extra = 4096 + Notes.size() * 6 + Fault_Segments.size() * 128;
        for (const std::string& line : MetaData) extra += line.size() * 6 + 2;
        doc.reserve(extra + TBase64_Line_Encoder::Encoded_Size(nodes * sizeof(double)));

        TXml_Text_Writer w(doc);
        w.Declaration();
        w.Open("VNGRD", "VERSION", "16.0");
        w.Open("DIMENSIONS");
        w.Element("X_MIN", Grid_Fixed_Text(X_Min));
        w.Element("Y_MIN", Grid_Fixed_Text(Y_Min));
        w.Element("X_NODES", std::to_string(X_Nodes));
        w.Element("Y_NODES", std::to_string(Y_Nodes));
        w.Element("X_SPACING", Grid_Fixed_Text(X_Spacing));
        w.Element("Y_SPACING", Grid_Fixed_Text(Y_Spacing));
        w.Close("DIMENSIONS");
        w.Open("PROJECTIONS");
        w.Open("UNITS");
        w.Element("XY_UNITS", Units_Enum_Name(Unitz.XY_Units));
        w.Element("Z_UNITS", Units_Enum_Name(Unitz.Z_Units));
        w.Close("UNITS");
        Write_Projection(w, Unitz, &Grid_Fixed_Text);
        w.Close("PROJECTIONS");
        // Written ahead of BREAKLINES because Load_VnGrd applies elements in document order and
        // lets the later of the two decide Faulted.
        w.Element("FAULTS", Faulted ? "1" : "0");
        if (!Fault_Segments.empty()) {
            w.Begin_CData("BREAKLINES");
            // The records go straight into doc, the string the writer also fills, so this loop
            // must stay between Begin_CData and End_CData. Parse_Breaklines depends on the tabs
            // and on this field order.
            for (const TTriSegment& s : Fault_Segments)
                doc += std::to_string(s.FaultId) + '\t' + Model_General_Text(s.P1.X) + '\t' + Model_General_Text(s.P1.Y) +
                       '\t' + Model_General_Text(s.P2.X) + '\t' + Model_General_Text(s.P2.Y) + "\r\n";
            w.End_CData("BREAKLINES");
        }
        w.Element("METADATA", Join_Lines(MetaData));
        if (Report_Progress) Model_Percent(0, X_Nodes);
        w.Begin_CData("GRID");
        TBase64_Line_Encoder encoder(doc);
        for (int x = 0; x < X_Nodes; ++x) {
            if (Report_Progress) Model_Percent(x, X_Nodes);
            encoder.Append_Doubles(Data[x], static_cast<std::size_t>(std::max(Y_Nodes, 0)));
        }
        // Must come before the CDATA section closes, so that anything the encoder still holds
        // lands inside the node block.
        encoder.Finish();
        w.End_CData("GRID");
        w.Element("NOTES", Notes);
        w.Close("VNGRD");
    } catch (const std::bad_alloc&) {
        // An empty doc is the sign of failure tested below, since a finished document holds at
        // least its declaration. A huge size can fail as an allocation or as a length beyond the
        // string's limit, hence the two handlers.
        doc = std::string();
    } catch (const std::length_error&) {
        doc = std::string();
    }
    if (doc.empty()) {
        // Worked out in 64 bits: 20000 x 20000 nodes take 3,200,000,000 bytes, more than a signed
        // 32-bit product can hold.
        const std::uint64_t bytes = static_cast<std::uint64_t>(std::max(X_Nodes, 0)) * std::max(Y_Nodes, 0) * 8;
        Model_Say("Error: The Grid is too large to encode the data.\rAttempting to create " + std::to_string(X_Nodes) +
                  " x " + std::to_string(Y_Nodes) + " cell grid model (" + Byte_Size_Text(bytes) + ")");
        return false;
    }
    TText_Stream stream(doc);
    // A bare file name lies in the current folder.
    Atomic_Write_Stream(Extract_File_Path(file_name).empty() ? "./" + file_name : file_name, &stream, "grid");
    return true;
}

bool TVN_Grid::Load(const std::string& file_name, const std::string& err_msg, bool Report_Progress)
{
    if (file_name.empty() || !File_Exists(file_name)) {
        Model_Say("Error: Unable to locate grid file (" + (file_name.empty() ? std::string("no file specified") : file_name) +
                  ").");
        return false;
    }
    // A ".grd" file is converted to a ".VnGrd" file of the same name in the same folder, and Load
    // then calls itself on that. The new extension no longer matches this test, so the recursion
    // ends after one step.
    if (Same_Text(Extract_File_Ext(file_name), ".grd")) {
        const std::string target =
            Change_File_Ext(std::filesystem::absolute(file_name).lexically_normal().string(), ".VnGrd");
        std::string message;
        const bool converted =
            Run_Grd_Upgrader(file_name, target, Find_Grd_Upgrader(Converter_Program_Folder()), message, 600000);
        // The converter's messages are shown before its result is tested, so they reach the user
        // after a success as well as a failure.
        for (const std::string& line : Split_Text_Lines(message))
            if (!Trim(line).empty()) Model_Say(line);
        if (!converted) return false;
        return Load(target, err_msg, Report_Progress);
    }
    return Load_VnGrd(file_name, Report_Progress);
}

bool TVN_Grid::Load_VnGrd(const std::string& file_name, bool Report_Progress)
{
    // Fields are filled as their elements arrive, so those cleared here fall back to zero or the
    // default when the file leaves them out. After a false return or an exception the grid may be
    // partly overwritten and should not be used.
    X_Min = Y_Min = X_Spacing = Y_Spacing = 0;
    X_Nodes = Y_Nodes = 0;
    Unitz.SetToDefaults();
    Notes.clear();
    Fault_Segments.clear();

    std::string document;
    Read_Model_File(file_name, document);
    const double size = static_cast<double>(document.size());

    std::string last;  // the element opened most recently
    bool is_grid = false, faulted_read = false;
    std::vector<std::uint8_t> nodes;
    Walk_Xml_Tokens(document, [&](TXml_Token_Kind kind, std::string_view name, std::string_view value,
                                  std::int64_t position) {
        if (kind == TXml_Token_Kind::Element) {
            last.assign(name);
            return;
        }
        // The VERSION attribute is the file's version; nothing depends on it.
        if (kind == TXml_Token_Kind::Attribute) return;
        // The name in last stays until another element opens, so the line break after a closing
        // tag is still attributed to the element before it. Trimming makes that text empty, which
        // keeps it from being parsed as a number.
        const std::string_view text = Trim_View(value);
        if (text.empty()) {
            // The root is recognised by blank text that follows VNGRD before another element
            // opens.
            if (last == "VNGRD") is_grid = true;
        } else if (last == "GRID") {
            // Decoded bytes are appended, so a node block delivered in several pieces still ends
            // up as one run.
            Base64_Decode_Append(text, nodes);
        } else {
            TVNToken t{last, std::string(text)};
            if (last == "X_MIN") X_Min = t.ValueAsFloat();
            else if (last == "Y_MIN") Y_Min = t.ValueAsFloat();
            else if (last == "X_SPACING") X_Spacing = t.ValueAsFloat();
            else if (last == "Y_SPACING") Y_Spacing = t.ValueAsFloat();
            else if (last == "LCS_LON") Unitz.LCS_Lon = t.ValueAsFloat();
            else if (last == "LCS_LAT") Unitz.LCS_Lat = t.ValueAsFloat();
            else if (last == "X_NODES") X_Nodes = Model_Node_Count(t.Value, last, "grid file", file_name);
            else if (last == "Y_NODES") Y_Nodes = Model_Node_Count(t.Value, last, "grid file", file_name);
            else if (last == "SPC_ZONE") Unitz.SPC_Zone = t.ValueAsInteger();
            else if (last == "UTM_DATUM") Unitz.DatumIdx = t.ValueAsInteger();
            else if (last == "UTM_ZONE") Unitz.UTM_Zone = t.ValueAsInteger();
            else if (last == "PJ_PARAMS") Unitz.PJ_Params = t.Value;
            else if (last == "XY_UNITS") Unitz.XY_Units = Units_From_Text(t.Value);
            else if (last == "Z_UNITS") Unitz.Z_Units = Units_From_Text(t.Value);
            else if (last == "FAULTS") {
                Faulted = t.ValueAsInteger() == 1;
                faulted_read = true;
            } else if (last == "NOTES") Notes = t.Value;
            else if (last == "METADATA") MetaData = Split_Text_Lines(t.Value);
            else if (last == "BREAKLINES") {
                Fault_Segments = Parse_Breaklines(t.Value);
                // Breaklines overrule an earlier FAULTS element: a file with FAULTS 0 and one
                // breakline loads as faulted.
                Faulted = !Fault_Segments.empty();
                faulted_read = true;
            }
        }
        if (Report_Progress) Model_Percent(static_cast<double>(position), size);
    });
    // Gives the text's memory back before the nodes are allocated; the decoded bytes have their
    // own buffer by now.
    document = std::string();

    // For a file with neither FAULTS nor BREAKLINES content, the metadata decides.
    if (!faulted_read) Faulted = Join_Lines(MetaData).find("Faulting On") != std::string::npos;
    if (!is_grid) {
        Model_Error("Not a valid VNGRD file.");
        return false;
    }

    // The counts come from the file: the node block must hold them before anything is allocated.
    if (!Block_Holds(nodes.size(), X_Nodes, Y_Nodes, 1, sizeof(double))) {
        const std::uint64_t needed = static_cast<std::uint64_t>(X_Nodes) * static_cast<std::uint64_t>(Y_Nodes);
        throw EReadError("The node block of " + file_name + " holds " + std::to_string(nodes.size()) +
                         " bytes, fewer than the " + std::to_string(X_Nodes) + " x " + std::to_string(Y_Nodes) +
                         " nodes (" + std::to_string(needed) + " x 8 bytes) of the grid.");
    }
    // The maximum is the position of the last node: X_Min 100, spacing 10 and 5 nodes give 140.
    X_Max = X_Min + (static_cast<double>(X_Nodes) - 1) * X_Spacing;
    Y_Max = Y_Min + (static_cast<double>(Y_Nodes) - 1) * Y_Spacing;
    Init_Real_Range(Z_Min, Z_Max);
    try {
        Allocate_Nodes();
    } catch (const std::exception& e) {
        throw EReadError(std::string(e.what()) + " - Unable to load the " + std::to_string(X_Nodes) + " x " +
                         std::to_string(Y_Nodes) + " nodes of " + file_name + ".");
    }
    // The range is gathered in locals and stored once after the loop, which avoids the atomic
    // update Save_Node would make for each node. If all nodes are null, the range stays as
    // Init_Real_Range left it.
    double lo = Z_Min, hi = Z_Max;
    const std::uint8_t* p = nodes.data();
    // A count of 0 leaves no node, however many columns the other claims.
    const int columns = Y_Nodes > 0 ? X_Nodes : 0;
    for (int x = 0; x < columns; ++x) {
        double* col = Data[x];
        for (int y = 0; y < Y_Nodes; ++y, p += 8) {
            double v = Read_Double_LE(p);
            // The same rule as in Save_Node: NaN and infinities become the null value and do not
            // enter the range.
            if (!std::isfinite(v)) v = No_Data_Value;
            col[y] = v;
            if (v > No_Data_Limit) {
                if (v < lo) lo = v;
                if (v > hi) hi = v;
            }
        }
        if (Report_Progress) Model_Percent(x, columns);
    }
    Z_Min = lo;
    Z_Max = hi;
    return true;
}
