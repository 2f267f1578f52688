#pragma once
// The cell pictures and dialog edits that the grids over table pages and lookup tables share:
// a colour swatch, a symbol in the record's "Color", a line sample of "LineStyle", "LineWidth",
// "LineColor" and "LineWavAmp", a fill pattern with "PatternSize", "PatternThick", "Background"
// and "Foreground" (as wide as "FillPercent" when the table has it), and the highlighted cell.
// Companion fields a table lacks are left out (read as their defaults). The edits work on the
// data set's current record and leave it in edit state for the grid to post. Main thread.

#include <QColor>
#include <QRect>

class QPainter;
class TDataSet;
class TField;

// The picture chooser's filter: every raster image kind, each alone, all files.
extern const char* const Raster_Image_Filter;

// The whole cell in the colour (a negative value as black).
void Paint_Colour_Cell(QPainter* Painter, const QRect& Cell, int Value);
// Row's symbol of the symbol table file in its "Color", centred in the cell shrunk by a pixel.
void Paint_Symbol_Cell(QPainter* Painter, const QRect& Cell, const TDataSet& DataSet, int Row, const TField& Field);
void Paint_Line_Cell(QPainter* Painter, const QRect& Cell, const TDataSet& DataSet, int Row);
// The cell framed on its band, then Row's pattern.
void Paint_Pattern_Cell(QPainter* Painter, const QRect& Cell, const TDataSet& DataSet, int Row, const TField& Field, const QColor& Band,
                        const QColor& Frame);
// The selected, focused plain cell: a vertical gradient of the highlight colour, framed in it.
void Paint_Highlight_Cell(QPainter* Painter, const QRect& Cell, const QColor& Highlight);

// The colour dialog on the value (a negative one as 0); true when OK wrote it.
bool Edit_Colour_Cell(TDataSet& DataSet, TField& Field);
// The symbol dialog on the symbol table file, the value and "Color" (symbol 14 in colour 0 for
// an empty cell); the file chosen there becomes the symbol table; the cell and its colour are
// written when either changed or the cell was empty.
bool Edit_Symbol_Cell(TDataSet& DataSet, TField& Field);
// The line dialog on the record's line (the default line for an empty cell); OK writes it.
bool Edit_Line_Cell(TDataSet& DataSet, TField& Field);
// The pattern dialog on the record's pattern (the default pattern for an empty cell).
bool Edit_Pattern_Cell(TDataSet& DataSet, TField& Field);
