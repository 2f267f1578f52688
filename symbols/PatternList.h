#pragma once
// The pattern library: numbered fill patterns (item i is pattern number i; number 0 is
// reserved for "background only") kept in an XML file ".vavuz":
//
//   <?xml version="1.0" encoding="utf-8" standalone="yes"?>
//   <PATTERNS version="1.0">
//     <PATTERN PINDEX="0" />
//     <PATTERN PINDEX="1"> LINE, POLY, CIRCLE, RECT elements, back to front </PATTERN>
//
// A saved file holds one PATTERN per number 0 .. count - 1 in ascending order. On loading,
// pattern i is the first PATTERN whose PINDEX is the decimal text of i; the library holds
// every number up to the highest PINDEX found (at most Max_Pattern_Index), so no pattern of a
// file is dropped. A load that fails leaves the library as it was.
//
// The program's library is one object (Global_Pattern_List), loaded from the file named by the
// setting SYS PATTERN_TABLE at its first use and reloaded when the setting names another file.
// Main thread only; its patterns are shared, so each caller sets their drawing fields (done
// by Draw_Pattern) just before drawing.

#include "core/TypeDefs.h"
#include "platform/MemoryStream.h"
#include "symbols/PatternLst.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

class QPainter;

// PINDEX values above this are not read (a guard against absurd numbers in a damaged file).
inline constexpr int Max_Pattern_Index = 100000;

// The file name of the installed library in the tables folder.
inline constexpr const char* Installed_Pattern_Library = "Tessily.VaVuz";

// One XML document of the library format.
class TPatternXML {
public:
    // A document with the root PATTERNS: the file's document when it exists (a file that does
    // not parse raises Exception with the parser's reason), else a new one with version="1.0".
    // An empty name gives a new document.
    static std::unique_ptr<TPatternXML> CreateFromFile(const std::string& pattern_filename);
    // The document held in the stream; raises like CreateFromFile.
    static std::unique_ptr<TPatternXML> CreateFromStream(TStream& s);
    TPatternXML();

    pugi::xml_document& Doc() { return FDoc; }
    pugi::xml_node Root();
    // Number of element children of the root.
    int Count();
    // A new pattern from the first PATTERN whose PINDEX is the number (empty when none);
    // raises "pattern %d : %s" when the pattern does not load.
    std::unique_ptr<TPatternLst> Load(int pattern_number);
    // Appends a PATTERN with PINDEX = pattern_number holding the pattern's elements.
    void Save(int pattern_number, TPatternLst& Pattern);
    // The indented UTF-8 text with its declaration.
    std::string Text();

private:
    pugi::xml_document FDoc;
    pugi::xml_node FRoot;
};

class TPatternList {
public:
    TPatternList() = default;
    ~TPatternList();
    TPatternList(const TPatternList&) = delete;
    TPatternList& operator=(const TPatternList&) = delete;

    int Count() const { return static_cast<int>(fItems.size()); }
    TPatternLst* Items(int i) const { return fItems[i].get(); }
    // The file last loaded or saved (empty after loading from a stream).
    const std::string& Filename() const { return fFilename; }
    void Clear() { fItems.clear(); }
    void Add(std::unique_ptr<TPatternLst> pattern) { fItems.push_back(std::move(pattern)); }

    // Loads the whole library and returns the number of patterns; with UpdateFilename the
    // setting SYS PATTERN_TABLE becomes aFilename. A missing file gives an empty library.
    // Failures raise, by the file's extension: "Could not open the Pattern file" (.vavuz),
    // "Could not open the Pattern file, this looks like the old style 'pat' file. " (.pat),
    // else "Could not open the Pattern file, please ensure it is a 'VaVuz' file. \r" and the
    // reason; the library stays as it was.
    int LoadFromFile(const std::string& aFilename, bool UpdateFilename);
    // The same from a stream holding a library document; errors are not rewritten.
    int LoadFromStream(TStream& s);
    // Writes numbers 0 .. count - 1 to the file (replaced atomically); errors pass on.
    bool SaveToFile(const std::string& aFilename);
    // True when the stream is not empty afterwards.
    bool SaveToStream(TStream& s);
    // The document text SaveToFile writes.
    std::string Document_Text();

    // Appends empty patterns until number Index exists.
    void PadPatterns(int Index);
    // Highest number with at least one element; -1 when all are empty.
    int LastNonEmptyIndex() const;
    int NonEmptyCount() const;
    // Pattern iDst becomes a copy of pattern iSrc of pSrc; both numbers must exist.
    void CopyPatternFrom(TPatternList& pSrc, int iSrc, int iDst);

    // Fills the device rectangle (Left, Top, Right, Bottom; Right and Bottom just outside)
    // with the pattern record: background unless Thickness < 0, a one-pixel border when asked,
    // then the tiles, a design unit measuring Pattern.Size / 5000 inch at HDpi by VDpi
    // pixels per inch. Clip keeps the drawing inside the rectangle. The painter's state is
    // restored afterwards.
    void Draw_Pattern(QPainter* aCanvas, const Pattern_Rec& Pattern, const TRect& aRect, bool Border, bool Clip,
                      int HDpi, int VDpi);
    // The same at the screen's resolution.
    void Draw_Pattern(QPainter* aCanvas, const Pattern_Rec& Pattern, const TRect& aRect, bool Border, bool Clip);

    // Replaces the library by the converted patterns of a legacy ".pat" file (1001 patterns).
    // False, library unchanged, when the file does not exist; a file that cannot be opened
    // or read raises, and the library stays as it was. Filename is not changed.
    bool ImportPatternFile(const std::string& oldfn);

private:
    void Load_Document(TPatternXML& xml);

    std::vector<std::unique_ptr<TPatternLst>> fItems;
    std::string fFilename;
};

// The program's library: loaded at first use from SYS PATTERN_TABLE (the installed
// "Tessily.VaVuz" of the tables folder when the setting is empty), reloaded when the setting
// names another file. A setting naming a missing file raises "Pattern file [%s] is missing."
// and keeps the library loaded before.
TPatternList& Global_Pattern_List();
// Frees the program's library (at the end of the run, and in tests).
void Free_Global_Pattern_List();
// True when the program's library exists.
bool Global_Pattern_List_Exists();

// Draw_Pattern of the program's library at screen resolution.
void Draw_Pattern_In_Rect(QPainter* aCanvas, const Pattern_Rec& Pattern, int Left, int Top, int Right, int Bottom,
                          bool Border, bool Clip);

// Pixels per inch of the screen (96 without one).
int Screen_Pixels_Per_Inch();
