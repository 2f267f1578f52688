#pragma once
// The rows of size annotations above and below a sieve grading plot: millimetre and micron
// scales, mesh numbers, grain-size and soil classes from the named blocks of
// "sieve_annotation.txt" in the tables folder, and the row of the sieves actually used. Rows
// stack upward from 100 above the plot and downward from 0 below it; within a row a label that
// would overlap one already placed is left out (its tick stays). Boxes are clipped to the
// plot's size range; ticks and labels outside it are left out. A row whose block sets no
// FONT_SIZE: keeps the size of the row before it (1 for the first row).
//
// File format: one command per line ("BLOCK:", "HEIGHT:", "FONT_SIZE:", "BOX:", "XLAB:",
// "XTITLE:", "END:"), command words and block names compared without case, "_" in texts a
// blank, "{" to the end of a line a comment. Only the first block of the requested name is
// read. A missing or unreadable file skips the row with an error; the plot goes on.
//
// Options: section "SIEVE" (OVERRIDE_FONT, ANNOTATION_FONT_SIZE, INCLUDE_UNREFERENCED_SIEVES,
// USED_SIEVES_FONT_SIZE, USED_SIEVES_TITLE, USED_SIEVES_REFERENCE_LINES,
// USED_SIEVES_LINE_STYLE and the row switches of Sieve_Annotation_Rows).

#include "core/Mask_Object.h"
#include "core/TypeDefs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Zb2D_Object;

// A sieve of the used-sieves row.
struct TSieve_Mark {
    std::string Name;
    double Size = 0;
    int References = 0;
};

// The row blocks in drawing order: (upper switch, lower switch, block name); the used-sieves
// row has no block.
struct TSieve_Row_Kind {
    const char *Upper, *Lower, *Block;
};
const std::vector<TSieve_Row_Kind>& Sieve_Annotation_Rows();

class TSieve_Annotator {
public:
    TSieve_Annotator(Zb2D_Object& Document, std::function<double(double)> Size_To_X, double D_Min, double D_Max,
                     double X_High);

    // Every switched-on row, upper rows first, then lower ones.
    void Draw_Rows(const std::vector<TSieve_Mark>& Sieves);
    // Side 3 above the plot, 1 below.
    void Sieve_Annotation_Row(const std::string& Block_Name, int Side);
    void Sieve_Used_Row(int Side, const std::vector<TSieve_Mark>& Sieves);
    void Sieve_Box(double x1, double x2, const std::vector<std::string>& Texts);
    void Sieve_Tick_Label(double x, const std::string& Text);
    void Sieve_Row_Title(const std::string& Title);
    // Opens a row of height h on the side.
    void Open_Row(int Side, double Height);

    std::string Table_File;  // the tables folder's "sieve_annotation.txt"
    std::string Font_Name = "Arial";
    bool Override_Font = false;
    double Annotation_Font_Size = 0;
    bool Include_Unreferenced_Sieves = false;
    double Used_Sieves_Font_Size = 0;
    std::string Used_Sieves_Title;
    bool Used_Sieves_Reference_Lines = false;
    LType Used_Sieves_Line_Style{};

    double Upper_Bottom = 100, Upper_Top = 100, Lower_Top = 0, Lower_Bottom = 0;
    double Font_Size = 1;
    int Side = 3;

private:
    double Row_Low() const { return Side == 3 ? Upper_Bottom : Lower_Bottom; }
    double Row_High() const { return Side == 3 ? Upper_Top : Lower_Top; }
    double Middle() const { return (Row_Low() + Row_High()) / 2; }

    Zb2D_Object& Doc;
    std::function<double(double)> X;
    double Dmin, Dmax, Xhi;
    std::unique_ptr<Mask_Object_Type> Mask;
};
