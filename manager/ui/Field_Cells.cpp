/*
 * Paints and edits grid cells whose value is a picture: colour, symbol, line or pattern. The
 * painters read a given row and its companion fields by name, build a drawing record and hand it
 * to the shared drawing routines. The editors read the current record instead, run a dialog on a
 * local copy and write back after it, entering edit state just before the first write. A refused
 * edit therefore leaves the record untouched, and posting is left to the caller.
 */
#include "manager/ui/Field_Cells.h"

#include "manager/ui/DbBob_Cells.h"
#include "core/TypeDefs.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/Color_Helpers.h"
#include "symbols/LineTypes.h"
#include "symbols/PatternList.h"
#include "symbols/SymbolFile.h"
#include "symbols/Symbols_Support.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/LineTypeDialog.h"
#include "symbols/ui/PatPickerFrm.h"
#include "symbols/ui/SymbolDialog.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

// Gives a null value when the table has no such field, so Row_Int and Row_Float treat a missing
// field and an empty one alike and return their fallback.
TVariant Row_Value(const TDataSet& d, int row, const char* name)
{
    const TField* f = d.FindField(name);
    return f ? d.ViewValue(row, *f) : TVariant();
}
int Row_Int(const TDataSet& d, int row, const char* name, int fallback = 0)
{
    const TVariant v = Row_Value(d, row, name);
    return v.IsNull() ? fallback : v.AsInteger();
}
double Row_Float(const TDataSet& d, int row, const char* name, double fallback = 0)
{
    const TVariant v = Row_Value(d, row, name);
    return v.IsNull() ? fallback : v.AsFloat();
}

// The counterpart of Row_Int for the current record, used by the editors; a missing or empty field
// again yields the fallback.
int Current_Int(TDataSet& d, const char* name, int fallback = 0)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : fallback;
}
double Current_Float(TDataSet& d, const char* name, double fallback = 0)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : fallback;
}
// A table without the field is passed over silently, which lets one editor serve tables with
// different companion fields.
void Put_Int(TDataSet& d, const char* name, int v)
{
    if (TField* f = d.FindField(name)) f->SetAsInteger(v);
}
void Put_Float(TDataSet& d, const char* name, double v)
{
    if (TField* f = d.FindField(name)) f->SetAsFloat(v);
}
void Ensure_Edit(TDataSet& d)
{
    // Edit() is called from browse state alone; a record already being edited or inserted keeps
    // its state and its pending values.
    if (d.State() == dsBrowse) d.Edit();
}

// QRect's right() and bottom() name the last pixel inside, while TRect's edges lie one past it. A
// cell with left 10 and width 5 has right() 14 and becomes an edge of 15.
TRect Rect_Of(const QRect& r) { return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

const char* const Raster_Image_Filter =
    "All Raster Images|*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.png|Bitmap (*.bmp)|*.bmp|JPEG Interchange Format (*.jpeg,*.jpg)|*.jpeg;*.jpg|"
    "Portable Network Graphic (*.png)|*.png|Targa (*.tga)|*.tga|Tagged Image File Format (*.tiff,*.tif)|*.tiff;*.tif|All Files (*.*)|*.*";

void Paint_Colour_Cell(QPainter* Painter, const QRect& Cell, int Value)
{
    Painter->fillRect(Cell, Value < 0 ? QColor(Qt::black) : Sym_QColor(Value));
}

void Paint_Symbol_Cell(QPainter* Painter, const QRect& Cell, const TDataSet& DataSet, int Row, const TField& Field)
{
    Draw_Symbol_In_Rect(Symbol_Table_File(), DataSet.ViewValue(Row, Field).AsInteger(), Row_Int(DataSet, Row, "Color"), Painter,
                        Rect_Of(Cell.adjusted(1, 1, -1, -1)), 20);
}

void Paint_Line_Cell(QPainter* Painter, const QRect& Cell, const TDataSet& DataSet, int Row)
{
    LType l;
    // The width falls back to 1 so that a record without one still shows a line; colour, style and
    // wave amplitude fall back to 0.
    l.SetLine(Row_Int(DataSet, Row, "LineColor"), Row_Int(DataSet, Row, "LineWidth", 1),
              static_cast<TPenStyle>(Row_Int(DataSet, Row, "LineStyle")), Row_Float(DataSet, Row, "LineWavAmp"));
    Draw_Line_Type_Cell(Painter, l, Rect_Of(Cell));
}

void Paint_Pattern_Cell(QPainter* Painter, const QRect& Cell, const TDataSet& DataSet, int Row, const TField& Field, const QColor& Band,
                        const QColor& Frame)
{
    Pattern_Rec p;
    p.SetToDefault();
    p.Number = DataSet.ViewValue(Row, Field).AsInteger();
    // The default just set is passed as the fallback, so a missing or empty companion field keeps
    // the default pattern's value. The same holds for the three lines below.
    p.Size = Row_Float(DataSet, Row, "PatternSize", p.Size);
    p.Thickness = Row_Int(DataSet, Row, "PatternThick", p.Thickness);
    p.Background = Row_Int(DataSet, Row, "Background", p.Background);
    p.Foreground = Row_Int(DataSet, Row, "Foreground", p.Foreground);
    Painter->fillRect(Cell, Band);
    Painter->save();
    Painter->setPen(Frame);
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height. Shrinking by one keeps it inside: a cell 40 wide gets a rectangle of 39 and an
    // outline of 40.
    Painter->drawRect(Cell.adjusted(0, 0, -1, -1));
    Painter->restore();
    const int w = Pattern_Fill_Width(Cell.width(), DataSet.FindField("FillPercent"), &DataSet, Row);
    // The pattern starts one pixel in, clear of the frame. At a width of 2 both its edges would
    // fall on left + 1, leaving nothing to fill, so it takes at least 3.
    if (w > 2) Draw_Pattern_In_Rect(Painter, p, Cell.left() + 1, Cell.top() + 1, Cell.left() + w - 1, Cell.bottom(), false, true);
}

void Paint_Highlight_Cell(QPainter* Painter, const QRect& Cell, const QColor& Highlight)
{
    QLinearGradient g(Cell.topLeft(), Cell.bottomLeft());
    g.setColorAt(0, Highlight.lighter(145));
    g.setColorAt(1, Highlight.lighter(110));
    Painter->fillRect(Cell, g);
    Painter->save();
    Painter->setPen(Highlight);
    Painter->drawRect(Cell.adjusted(0, 0, -1, -1));
    Painter->restore();
}

bool Edit_Colour_Cell(TDataSet& d, TField& f)
{
    TColor c = f.IsNull() ? 0 : std::max(0, f.AsInteger());
    if (!Choose_Color_Var(c)) return false;
    Ensure_Edit(d);
    f.SetAsInteger(c);
    return true;
}

bool Edit_Symbol_Cell(TDataSet& d, TField& f)
{
    const bool empty = f.IsNull();
    std::string file = Symbol_Table_File();
    // The starting values are kept apart from the ones the dialog changes, because its outcome is
    // judged below by comparing the two.
    const int start_symbol = empty ? 14 : f.AsInteger();
    const TColor start_colour = empty ? 0 : std::max(0, Current_Int(d, "Color"));
    int symbol = start_symbol;
    TColor colour = start_colour;
    Select_Symbol(file, symbol, colour, true);
    // Applied before the comparison, so a newly chosen symbol file takes effect even if symbol and
    // colour stay the same.
    Set_Symbol_Table_Path(file);
    if (!empty && symbol == start_symbol && colour == start_colour) return false;
    Ensure_Edit(d);
    f.SetAsInteger(symbol);
    Put_Int(d, "Color", colour);
    return true;
}

bool Edit_Line_Cell(TDataSet& d, TField& f)
{
    LType l = Default_LType;
    // The clicked field serves only to tell whether the record has a line yet; the values are read
    // and written by field name.
    if (!f.IsNull())
        l.SetLine(Current_Int(d, "LineColor"), Current_Int(d, "LineWidth", 1), static_cast<TPenStyle>(Current_Int(d, "LineStyle")),
                  Current_Float(d, "LineWavAmp"));
    // The second argument tells the dialog whether the table can store a wave amplitude.
    if (!Edit_Line_Type(l, d.FindField("LineWavAmp") != nullptr)) return false;
    Ensure_Edit(d);
    Put_Int(d, "LineStyle", static_cast<int>(l.Style));
    Put_Int(d, "LineWidth", l.Width);
    Put_Int(d, "LineColor", l.Color);
    Put_Float(d, "LineWavAmp", l.WavAmp);
    return true;
}

bool Edit_Pattern_Cell(TDataSet& d, TField& f)
{
    Pattern_Rec p = Default_Pattern;
    if (!f.IsNull()) {
        p.Number = f.AsInteger();
        p.Size = Current_Float(d, "PatternSize", p.Size);
        p.Thickness = Current_Int(d, "PatternThick", p.Thickness);
        p.Background = Current_Int(d, "Background", p.Background);
        p.Foreground = Current_Int(d, "Foreground", p.Foreground);
    }
    if (!Edit_Pattern(p)) return false;
    Ensure_Edit(d);
    f.SetAsInteger(p.Number);
    Put_Float(d, "PatternSize", p.Size);
    Put_Int(d, "PatternThick", p.Thickness);
    Put_Int(d, "Background", p.Background);
    Put_Int(d, "Foreground", p.Foreground);
    return true;
}
