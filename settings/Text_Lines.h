#pragma once
// Text files as lists of lines for the settings layer: a byte-order mark (UTF-8, UTF-16 LE/BE)
// decides the encoding, else UTF-8, and text that is no valid UTF-8 is read as Latin-1 so that
// nothing is lost. Lines end at CR, LF or CR LF.

#include <string>
#include <vector>

// False when the file cannot be read.
bool Load_Text_Lines(const std::string& fileName, std::vector<std::string>& lines);
// Splits text at CR, LF and CR LF; a final line break adds no empty line.
std::vector<std::string> Split_Text_Lines(const std::string& text);
// The whole file as UTF-8 (byte-order mark removed); false when it cannot be read.
bool Load_Text_File(const std::string& fileName, std::string& text);

// A list of lines that a report mirrors its plain text into (a vector, or the progress
// window's memo).
class TLine_Mirror {
public:
    virtual ~TLine_Mirror() = default;
    virtual int Count() const = 0;
    virtual void Add(const std::string& line) = 0;
    virtual std::string Last() const = 0;
    virtual void Set_Last(const std::string& line) = 0;
};

class TVector_Lines : public TLine_Mirror {
public:
    int Count() const override { return static_cast<int>(Lines.size()); }
    void Add(const std::string& line) override { Lines.push_back(line); }
    std::string Last() const override { return Lines.empty() ? std::string() : Lines.back(); }
    void Set_Last(const std::string& line) override
    {
        if (Lines.empty()) Lines.push_back(line); else Lines.back() = line;
    }
    std::vector<std::string> Lines;
};
