#pragma once
// The in-memory INI document of the class library. The whole file is parsed when the object is
// made; reads and writes act on the memory image; the disk changes only through UpdateFile,
// which hands the encoded bytes to a writer that a higher layer installs (the atomic replace
// helper), so this class never writes a file itself.
//
// Parsing: each line is trimmed; empty lines and lines beginning with ";" are dropped; a line
// "[name]" starts a section (sections of the same name, compared without regard to case, are
// one section); a line with "=" is key=value with both sides trimmed and the value being the
// text after the first "="; lines before the first section are dropped; other lines are kept
// as plain lines of their section. A key that occurs several times keeps all its lines; reads,
// writes and deletes act on its last line.
//
// Text form (GetStrings/GetText): per section a "[name]" line, its lines and an empty line.
// Encoding: a byte-order mark (UTF-8, UTF-16 LE/BE) decides; without one the document's
// encoding is used. UTF-8 and the system code page both read UTF-8, and text that is no valid
// UTF-8 is read as Windows-1252 so that legacy files lose nothing. Writing uses the document's
// encoding: UTF-8 with its byte-order mark, UTF-16 with its mark, or the system code page
// (UTF-8 without mark).

#include "platform/MemoryStream.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class TIniEncoding { Utf8, Utf16LE, Utf16BE, Ansi };

class TMemIniFile;

// Writes the encoded image of an INI document to its file; raises on failure.
using TIniFileWriter = std::function<void(const TMemIniFile& ini, const TMemoryStream& bytes)>;

class TMemIniFile {
public:
    // Loads fileName when it exists (a missing file gives an empty document); an unreadable
    // file raises EFOpenError / EReadError. An empty name makes a document without a file.
    explicit TMemIniFile(const std::string& fileName = std::string(),
                         TIniEncoding encoding = TIniEncoding::Utf8);

    const std::string& FileName() const { return fileName_; }
    TIniEncoding Encoding() const { return encoding_; }
    void SetEncoding(TIniEncoding encoding) { encoding_ = encoding; }
    // True after any change of the image since loading or the last UpdateFile.
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }

    std::string ReadString(std::string_view section, std::string_view ident,
                           std::string_view defaultValue) const;
    // Raises EArgumentException for a section, key or value that the file could not hold
    // (line breaks, "=" in the key, a key that would read back as a comment or section).
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the default.
    int ReadInteger(std::string_view section, std::string_view ident, int defaultValue) const;
    void WriteInteger(std::string_view section, std::string_view ident, int value);
    // An integer other than 0 is true; written as "1" / "0".
    bool ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const;
    void WriteBool(std::string_view section, std::string_view ident, bool value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;
    // Section names in file order.
    std::vector<std::string> ReadSections() const;
    // Key names of a section in file order; a repeated key is listed once per line.
    std::vector<std::string> ReadSection(std::string_view section) const;
    // The section's lines ("key=value", plain lines as they are) in file order.
    std::vector<std::string> ReadSectionValues(std::string_view section) const;
    void EraseSection(std::string_view section);
    // Removes the key's last line, the one reads see; an earlier line of a repeated key then
    // becomes the one read.
    void DeleteKey(std::string_view section, std::string_view ident);
    void Clear();

    // The whole document as text lines, and its replacement by text lines (parsed as a file).
    std::vector<std::string> GetStrings() const;
    void SetStrings(const std::vector<std::string>& lines);
    // The same as one text, "\n" after every line.
    std::string GetText() const;
    void SetText(std::string_view text);

    // Replaces the image by decoded bytes: a byte-order mark sets the encoding.
    void LoadFromBytes(std::string_view bytes);
    void LoadFromStream(TStream& stream);
    // The encoded file image, byte-order mark included.
    std::string ToBytes() const;
    void ToStream(TStream& stream) const;

    // Hands the encoded image to the writer (this object's, else the program-wide one) and
    // marks the document unmodified. Raises EInvalidOperation without a file name or writer.
    void UpdateFile();
    void SetWriter(TIniFileWriter writer) { writer_ = std::move(writer); }
    static void SetDefaultWriter(TIniFileWriter writer);

private:
    struct Line {
        std::string key;    // the whole text of a plain line
        std::string value;
        bool isPair = true;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    Section& AddSection(std::string_view name);
    void RebuildIndex();
    void Parse(std::string_view text);

    std::string fileName_;
    TIniEncoding encoding_;
    bool modified_ = false;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> index_;  // folded name -> position
    TIniFileWriter writer_;
};

