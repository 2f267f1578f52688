/*
 * Paints a colour table onto an image that the caller has already sized, building a temporary
 * colour fill from the rows and filling one rectangle for each cell that the column layout
 * returns.
 */
#include "compilers/common/Color_Table_Preview.h"

#include "compilers/common/Map_Sketches.h"
#include "symbols/ColorFill.h"
#include "symbols/Symbols_Support.h"

#include <QPainter>

void Paint_Color_Table_Preview(QImage& Image, const std::string& Table_Name, const TColorfill_Array& Rows)
{
    QPainter p(&Image);
    const int w = Image.width(), h = Image.height();
    p.fillRect(0, 0, w, h, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(0, 0, w - 1, h - 1);
    if (Rows.empty()) return;
    TColorFill fill;
    TColorfill_Array colors = Rows;
    fill.Create_Color_Table(3, 0, 1, 1, false, 0, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 1, Table_Name, colors);
    const auto cells = Custom_Color_Columns(w, h, fill.Count);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TPixel_Rect& c = cells[i];
        // A cell without width paints nothing. QRect includes both corner points, hence the minus
        // one: Left 10 and Right 14 fill pixels 10 to 13.
        if (c.Right > c.Left)
            p.fillRect(QRect(QPoint(c.Left, c.Top), QPoint(c.Right - 1, c.Bottom - 1)), Sym_QColor(fill.colorfill_array[i].Color));
    }
    // Drawn again, unfilled, because cells reaching the edge would cover the first outline.
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}
