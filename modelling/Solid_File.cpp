// The solid file: an XML document with root "VNMOD" whose voxels are stored layer by layer as
// Base64 text of little-endian singles, each layer row by row with X running fastest.

#include "modelling/Solid_Core.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "gridding/Base64.h"
#include "gridding/Legacy_Converter.h"
#include "gridding/Model_Reports.h"
#include "gridding/Model_Xml.h"
#include "modelling/Mod_Upgrader.h"
#include "platform/Exceptions.h"
#include "settings/Text_Lines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Layers are moved between the pillar-major model and the layer-major file this many at a
// time, so every cache line of a pillar is read once.
constexpr int Layer_Batch = 16;

// Byte swapping is its own inverse, so the same function serves both directions: Load_Batch turns
// native words into file order with it and Load_Model turns them back.
std::uint32_t To_LE(std::uint32_t v)
{
    if constexpr (std::endian::native == std::endian::little) return v;
    return __builtin_bswap32(v);
}


// The document as a stream that encodes each layer only when the reader reaches it, so a save
// holds one batch of layers and one layer's text beside the model, never the whole file.
class TSolid_Document_Stream : public TStream {
public:
    // Works out the full length before any layer is encoded, since Size and seeks from the end
    // need it at once. The sum has to agree byte for byte with what Next_Piece later delivers, so
    // a change to a tag or to the line encoding must reach both places.
    TSolid_Document_Stream(const TSolid& solid, std::string head, std::string tail)
        : solid_(solid), head_(std::move(head)), tail_(std::move(tail))
    {
        // Four bytes per voxel, widened before multiplying so that large plans do not overflow
        // int. A plan of 3 by 2 nodes gives 24 bytes a layer.
        layer_bytes_ = static_cast<std::size_t>(solid.X_Nodes) * static_cast<std::size_t>(solid.Y_Nodes) * 4;
        size_ = static_cast<std::int64_t>(head_.size() + tail_.size());
        for (int z = 0; z < solid.Z_Nodes; ++z)
            size_ += static_cast<std::int64_t>(Block_Open(z).size() + Block_Close(z).size() +
                                               TBase64_Line_Encoder::Encoded_Size(layer_bytes_));
        Restart();
    }

    // Copies from the current piece and moves on to the next when it is used up, so one call may
    // span several pieces. The result is shorter than count only when the tail has been delivered,
    // and 0 after that.
    std::int64_t Read(void* buffer, std::int64_t count) override
    {
        auto* out = static_cast<char*>(buffer);
        std::int64_t done = 0;
        while (done < count) {
            if (offset_ >= piece_.size() && !Next_Piece()) break;
            const std::size_t n = std::min<std::size_t>(piece_.size() - offset_, static_cast<std::size_t>(count - done));
            std::memcpy(out + done, piece_.data() + offset_, n);
            offset_ += n;
            done += static_cast<std::int64_t>(n);
            pos_ += static_cast<std::int64_t>(n);
        }
        return done;
    }
    // The stream is read-only: writing and resizing throw.
    std::int64_t Write(const void*, std::int64_t) override { throw EWriteError("Stream write error"); }
    void SetSize(std::int64_t) override { throw EWriteError("Stream write error"); }
    std::int64_t Size() const override { return size_; }
    // Pieces exist only while they are being read, so a forward seek reads and discards, and a
    // backward seek starts again at the head and encodes the layers once more. A target before the
    // start ends at 0 and one past the end stops at the end. The return value is the position
    // actually reached.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override
    {
        const std::int64_t target = origin == TSeekOrigin::soBeginning ? offset
                                    : origin == TSeekOrigin::soCurrent ? pos_ + offset
                                                                        : size_ + offset;
        // Asking for the current position costs nothing; without this test a plain position query
        // would still allocate the skip buffer.
        if (target == pos_) return pos_;
        if (target < pos_) Restart();
        std::vector<char> skip(65536);
        while (pos_ < target && Read(skip.data(), std::min<std::int64_t>(target - pos_, 65536)) > 0) {}
        return pos_;
    }

private:
    // Tag numbers start at 1 while z starts at 0, so layer 0 is BLOCK1. The constructor measures
    // these same strings for the size.
    static std::string Block_Open(int z) { return "    <BLOCK" + std::to_string(z + 1) + ">"; }
    static std::string Block_Close(int z) { return "</BLOCK" + std::to_string(z + 1) + ">\r\n"; }

    // Back to the first byte of the head. Dropping the batch makes the next layer text read the
    // voxels from the solid again.
    void Restart()
    {
        pos_ = 0;
        piece_index_ = 0;
        piece_ = head_;
        offset_ = 0;
        batch_first_ = -1;
    }

    // Pieces: the head, then per layer its opening tag, text and closing tag, then the tail.
    bool Next_Piece()
    {
        // With 2 layers there are 8 pieces: 0 is the head, 1 to 3 belong to layer 0, 4 to 6 to
        // layer 1, and 7 is the tail.
        const int pieces = 2 + 3 * solid_.Z_Nodes;
        if (piece_index_ + 1 >= pieces) return false;
        ++piece_index_;
        offset_ = 0;
        if (piece_index_ == pieces - 1) {
            piece_ = tail_;
            return true;
        }
        // Piece 5 gives (5 - 1) / 3 = 1 and (5 - 1) % 3 = 1, the text of layer 1.
        const int z = (piece_index_ - 1) / 3;
        switch ((piece_index_ - 1) % 3) {
        case 0: piece_ = Block_Open(z); break;
        case 1: piece_ = Layer_Text(z); break;
        default: piece_ = Block_Close(z); break;
        }
        return true;
    }

    // Encodes one layer from the batch, loading a new batch when z lies outside the current one.
    // Read in order, a solid of 40 layers loads batches at 0, 16 and 32.
    std::string Layer_Text(int z)
    {
        if (batch_first_ < 0 || z < batch_first_ || z >= batch_first_ + Layer_Batch) Load_Batch(z);
        std::string text;
        text.reserve(TBase64_Line_Encoder::Encoded_Size(layer_bytes_));
        TBase64_Line_Encoder e(text);
        // layer_bytes_ counts bytes and batch_ holds 4-byte words, hence the division by 4 for the
        // start of the layer.
        e.Append(batch_.data() + static_cast<std::size_t>(z - batch_first_) * layer_bytes_ / 4, layer_bytes_);
        e.Finish();
        return text;
    }

    // Turns up to Layer_Batch layers from pillar order into file order. The last batch may be
    // shorter: with 20 layers, the one starting at 16 holds 4.
    void Load_Batch(int first)
    {
        batch_first_ = first;
        const int nx = solid_.X_Nodes, ny = solid_.Y_Nodes;
        const int count = std::min(Layer_Batch, solid_.Z_Nodes - first);
        const std::size_t layer = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
        batch_.assign(layer * static_cast<std::size_t>(count), 0);
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                const float* pillar = solid_.Model[x][y] + first;
                // Place of the column within a layer, X running fastest. Load_Model uses the same
                // formula, and the two have to stay alike.
                const std::size_t at = static_cast<std::size_t>(y) * nx + x;
                for (int dz = 0; dz < count; ++dz) {
                    std::uint32_t b;
                    // Copies the bit pattern of the float, so the stored value is exact and no
                    // conversion takes place.
                    std::memcpy(&b, pillar + dz, 4);
                    batch_[static_cast<std::size_t>(dz) * layer + at] = To_LE(b);
                }
            }
    }

    // Held by reference: the solid has to outlive the stream, and its node counts and voxels must
    // not change while it is read, or the size worked out in the constructor no longer fits.
    const TSolid& solid_;
    std::string head_, tail_;
    std::size_t layer_bytes_ = 0;
    std::int64_t size_ = 0;
    std::int64_t pos_ = 0;
    int piece_index_ = 0;
    std::string piece_;
    std::size_t offset_ = 0;
    // First layer held in batch_; -1 means that none is loaded.
    int batch_first_ = -1;
    std::vector<std::uint32_t> batch_;
};


}  // namespace

// Writes the solid after a pass over its voxels that also changes the object: NaN voxels become
// Null_Voxel and g_min and g_max are computed anew. The header goes into one string and the
// closing part into another, with the layers encoded between them while the file is being written.
bool TSolid::Save_Model(const std::string& Solid_Name)
{
    // The loops below and the stream index Model by the node counts, so a smaller allocation would
    // be read out of bounds.
    if (Model.X_Count() < X_Nodes || Model.Y_Count() < Y_Nodes || Model.Z_Count() < Z_Nodes)
        throw EInvalidOperation("The solid's voxels were not allocated for its node counts.");
    Init_Real_Range(g_min, g_max);
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y) {
            float* pillar = Model[x][y];
            for (int z = 0; z < Z_Nodes; ++z) {
                // A NaN fails every comparison and would slip past later tests against a limit, so
                // it is stored as null.
                if (std::isnan(pillar[z]))
                    pillar[z] = Null_Voxel;
                else
                    Update_Real_Range(g_min, g_max, pillar[z]);
            }
        }

    std::string head;
    TXml_Text_Writer w(head);
    w.Declaration();
    w.Open("VNMOD", "VERSION", "16.0");
    w.Open("DIMENSIONS");
    w.Element("X_MIN", Model_General_Text(X_Min));
    w.Element("Y_MIN", Model_General_Text(Y_Min));
    w.Element("Z_MIN", Model_General_Text(Z_Min));
    w.Element("X_NODES", std::to_string(X_Nodes));
    w.Element("Y_NODES", std::to_string(Y_Nodes));
    w.Element("Z_NODES", std::to_string(Z_Nodes));
    w.Element("X_SPACING", Model_General_Text(X_Spacing));
    w.Element("Y_SPACING", Model_General_Text(Y_Spacing));
    w.Element("Z_SPACING", Model_General_Text(Z_Spacing));
    w.Close("DIMENSIONS");
    w.Open("PROJECTIONS");
    w.Open("UNITS");
    w.Element("XY_UNITS", Units_Caption(unitz.XY_Units));
    w.Element("Z_UNITS", Units_Enum_Name(unitz.Z_Units));
    w.Close("UNITS");
    Write_Projection(w, unitz, &Model_General_Text);
    w.Close("PROJECTIONS");
    std::string metadata;
    for (const std::string& line : MetaData) metadata += line + "\r\n";
    w.Element("METADATA", metadata);
    // Load_Model rejects a file whose Block_Counter is missing or 0.
    w.Open("MODEL", "Block_Counter", std::to_string(Z_Nodes));

    // MODEL closes after the layer blocks, which the stream writes between these two texts.
    std::string tail = "  </MODEL>\r\n  <Units>" + XML_Escape(Units_Enum_Name(unitz.XY_Units)) + "</Units>\r\n  <NOTES>" +
           XML_Escape(Notes) + "</NOTES>\r\n</VNMOD>\r\n";

    // The stream reads this solid during the write, so the NaN pass above has to be finished by
    // now.
    TSolid_Document_Stream stream(*this, head, tail);
    Atomic_Write_Stream(Solid_Name, &stream, "solid model");
    return true;
}

// The two known extensions decide without opening the file. For other names the first 10 lines are
// searched, and a file that cannot be read or has no mark gives "UNKNOWN" instead of an exception.
std::string TSolid::GetVersion(const std::string& Solid_Name)
{
    const std::string ext = Extract_File_Ext(Solid_Name);
    if (Same_Text(ext, ".VnMod")) return "16.0";
    if (Same_Text(ext, ".mod")) return "15.0";
    try {
        TText_Lines lines;
        if (!Load_Text_Head(Solid_Name, &lines, 10)) return "UNKNOWN";
        for (const std::string& line : lines) {
            // The search is case-sensitive, so the lowercase version attribute of an XML
            // declaration does not match. The mark is 9 characters long and the 4 after it are the
            // version: VERSION="16.0" gives 16.0.
            const std::size_t at = line.find("VERSION=\"");
            if (at != std::string::npos) return line.substr(at + 9, 4);
        }
    } catch (const std::exception&) {
    }
    return "UNKNOWN";
}

// Reads a solid file into this object, converting a 15.0 file first. Solid_Name is changed to the
// converted file in that case, so the caller goes on with the new name. Failures found here are
// reported and give false, while an exception during reading or parsing passes to the caller,
// since only the voxel part below is inside a try.
bool TSolid::Load_Model(std::string& Solid_Name, bool silent)
{
    // After a conversion the loop runs again, so the converted file goes through the same
    // existence and version tests as one named by the caller.
    for (;;) {
        if (Solid_Name.empty() || !File_Exists(Solid_Name)) {
            Model_Error("Unable to locate solid file (" + Solid_Name + ").");
            return false;
        }
        const std::string version = GetVersion(Solid_Name);
        if (Same_Text(version, "UNKNOWN")) {
            Model_Error("Unknown solid model file type (" + Solid_Name + ").");
            return false;
        }
        if (version != "15.0") break;
        std::string converted, message;
        if (!Convert_Legacy_Solid(Solid_Name, Find_Mod_Upgrader(Converter_Program_Folder()), converted, message,
                                  600000)) {
            Model_Error(message);
            return false;
        }
        for (const std::string& line : Split_Text_Lines(message))
            if (!Trim(line).empty()) Model_Say(line);
        Solid_Name = converted;
    }
    if (!silent) Model_Say("Loading solid model from " + Solid_Name + " file ...");

    // Clears the header so that an element absent from the file leaves 0 or a default and not the
    // value of a solid loaded earlier.
    X_Min = Y_Min = Z_Min = 0;
    X_Spacing = Y_Spacing = Z_Spacing = 0;
    X_Nodes = Y_Nodes = Z_Nodes = 0;
    unitz.SetToDefaults();

    std::string document;
    Read_Model_File(Solid_Name, document);
    // The walker hands over a name and its text as separate tokens, so this keeps the latest
    // element name for the text that follows.
    std::string last;
    bool is_solid = false;
    int block_count = 0;
    std::vector<std::uint8_t> voxels;
    Walk_Xml_Tokens(document, [&](TXml_Token_Kind kind, std::string_view name, std::string_view value, std::int64_t) {
        if (kind == TXml_Token_Kind::Element) {
            last.assign(name);
            return;
        }
        if (kind == TXml_Token_Kind::Attribute) {
            Model_Say("   Reading Attribute \"" + std::string(name) + "\" ...");
            TVNToken t{std::string(name), std::string(value)};
            if (t.IsEmpty()) return;
            // VERSION is the file's version; nothing depends on it.
            if (t.Name == "Block_Counter") block_count = t.ValueAsInteger();
            return;
        }
        // Layer texts are joined in the order in which they appear; the number in the tag is not
        // looked at, so the blocks have to stand in ascending layer order.
        if (last.find("BLOCK") != std::string::npos) {
            Base64_Decode_Append(value, voxels);
            return;
        }
        TVNToken t{last, std::string(value)};
        // A token without a value sets no field. The root has no text of its own, which is why it
        // is recognised in this branch.
        if (t.IsEmpty()) {
            if (last == "VNMOD") is_solid = true;
            return;
        }
        // Names outside this chain are ignored. UNITS is also the name of a container without
        // text, and the empty test above keeps that one from touching XY_Units.
        if (last == "X_MIN") X_Min = t.ValueAsFloat();
        else if (last == "Y_MIN") Y_Min = t.ValueAsFloat();
        else if (last == "Z_MIN") Z_Min = t.ValueAsFloat();
        else if (last == "X_SPACING") X_Spacing = t.ValueAsFloat();
        else if (last == "Y_SPACING") Y_Spacing = t.ValueAsFloat();
        else if (last == "Z_SPACING") Z_Spacing = t.ValueAsFloat();
        else if (last == "LCS_LON") unitz.LCS_Lon = t.ValueAsFloat();
        else if (last == "LCS_LAT") unitz.LCS_Lat = t.ValueAsFloat();
        else if (last == "X_NODES") X_Nodes = Model_Node_Count(t.Value, last, "solid file", Solid_Name);
        else if (last == "Y_NODES") Y_Nodes = Model_Node_Count(t.Value, last, "solid file", Solid_Name);
        else if (last == "Z_NODES") Z_Nodes = Model_Node_Count(t.Value, last, "solid file", Solid_Name);
        else if (last == "SPC_ZONE") unitz.SPC_Zone = t.ValueAsInteger();
        else if (last == "UTM_DATUM") unitz.DatumIdx = t.ValueAsInteger();
        else if (last == "UTM_ZONE") unitz.UTM_Zone = t.ValueAsInteger();
        else if (last == "XY_UNITS" || last == "UNITS") unitz.XY_Units = Units_From_Text(t.Value);
        else if (last == "Z_UNITS") unitz.Z_Units = Units_From_Text(t.Value);
        else if (last == "PJ_PARAMS") unitz.PJ_Params = t.Value;
        else if (last == "METADATA") MetaData = Split_Text_Lines(t.Value);
        else if (last == "NOTES") Notes = t.Value;
    });
    // Frees the file's text before the model is allocated, so the two are not held in memory
    // together.
    document = std::string();

    if (!is_solid) {
        Model_Error("The root \"VNMOD\" was not found, invalid VnMod file.");
        return false;
    }
    // Block_Counter is used only as a sign that layers exist; the number of layers read comes from
    // Z_NODES.
    if (block_count == 0 || voxels.empty()) {
        Model_Error("No data was found, invalid VnMod file.");
        return false;
    }
    // The maxima are derived, not read from the file. They lie on the last node, so there is one
    // interval fewer than nodes: a minimum of 100 with 11 nodes at spacing 10 gives 200. The cast
    // comes before the subtraction to keep it out of int arithmetic.
    X_Max = X_Min + (static_cast<double>(X_Nodes) - 1) * X_Spacing;
    Y_Max = Y_Min + (static_cast<double>(Y_Nodes) - 1) * Y_Spacing;
    Z_Max = Z_Min + (static_cast<double>(Z_Nodes) - 1) * Z_Spacing;
    try {
        const std::uint64_t layer = static_cast<std::uint64_t>(X_Nodes) * static_cast<std::uint64_t>(Y_Nodes);
        // Fewer voxels than the model holds: the file was cut short or damaged. Checked before
        // anything is allocated, without overflow for any counts.
        if (!Block_Holds(voxels.size(), X_Nodes, Y_Nodes, Z_Nodes, 4)) {
            // Drops the voxels of a solid loaded earlier, which would not belong to the header
            // just read.
            Model.Clear();
            Init_Real_Range(g_min, g_max);
            Model_Error("The solid file " + Extract_File_Name(Solid_Name) + " is damaged: its voxel data holds " +
                        std::to_string(voxels.size()) + " bytes, fewer than the " + std::to_string(X_Nodes) +
                        " x " + std::to_string(Y_Nodes) + " x " + std::to_string(Z_Nodes) + " voxels of the model.");
            return false;
        }
        Model.Resize(X_Nodes, Y_Nodes, Z_Nodes);
        // The range is gathered in locals and stored only when all voxels have been read.
        double lo = 0, hi = 0;
        Init_Real_Range(lo, hi);
        const std::uint8_t* bytes = voxels.data();
        // A count of 0 leaves no voxel, however many layers the others claim.
        const int layers = X_Nodes > 0 && Y_Nodes > 0 ? Z_Nodes : 0;
        // Visits the file by batches of layers and writes a short run of each pillar at a time.
        // Voxel data beyond the last layer is not read.
        for (int first = 0; first < layers; first += Layer_Batch) {
            const int count = std::min(Layer_Batch, Z_Nodes - first);
            for (int y = 0; y < Y_Nodes; ++y)
                for (int x = 0; x < X_Nodes; ++x) {
                    float* pillar = Model[x][y] + first;
                    const std::uint64_t at = static_cast<std::uint64_t>(y) * X_Nodes + x;
                    for (int dz = 0; dz < count; ++dz) {
                        std::uint32_t b;
                        // For 3 by 2 nodes, voxel x = 1, y = 1, z = 2 has at = 4 and starts at
                        // byte (2 * 6 + 4) * 4 = 64. memcpy is used because the bytes are not a
                        // float array.
                        std::memcpy(&b, bytes + ((static_cast<std::uint64_t>(first + dz)) * layer + at) * 4, 4);
                        float v = std::bit_cast<float>(To_LE(b));
                        // NaN turns into null as on saving, and values below No_Data_Limit are
                        // kept but stay out of the range.
                        if (std::isnan(v)) v = Null_Voxel;
                        else if (static_cast<double>(v) >= No_Data_Limit) Update_Real_Range(lo, hi, v);
                        pillar[dz] = v;
                    }
                }
        }
        g_min = lo;
        g_max = hi;
    } catch (const std::exception& e) {
        // Reached for instance when the allocation fails; the solid is left without voxels and not
        // half filled.
        Model.Clear();
        Model_Error(std::string(e.what()) + " - Unable to load model [" + Extract_File_Name(Solid_Name) + "].");
        return false;
    }
    return true;
}
