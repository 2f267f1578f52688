/*
 * Lists a folder's bitmap symbols and does the arithmetic for showing them as a grid.
 * Load_Raster_Symbols fixes the order, and a symbol's place in that vector is the number the grid
 * works with. Raster_Symbol_Sheet computes the columns and rows once; placement, framing and hit
 * testing then all rely on that stored layout, so it must be rebuilt when the width or count
 * changes.
 */
#include "symbols/Raster_Symbol_Sheet.h"

#include "core/VNFiles_OS.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

std::string Raster_Symbol_File_Name(int Number)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d.bmp", Number);
    return buf;
}

TSymbols Load_Raster_Symbols(const std::string& Folder)
{
    TSymbols out;
    const QDir dir(QString::fromStdString(Folder));
    // QDir takes an empty path as the current directory, hence the separate test.
    if (Folder.empty() || !dir.exists()) return out;
    QStringList names;
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (f.suffix().compare("bmp", Qt::CaseInsensitive) == 0) names.push_back(f.fileName());
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names differing only in case fall back to an exact comparison, which keeps the order,
        // and so the numbering, repeatable.
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString& name : names) {
        TSymbol s;
        s.FileName = name.toStdString();
        s.Name = QFileInfo(name).completeBaseName().toStdString();
        s.Sym = QImage(dir.filePath(name));
        out.push_back(std::move(s));
    }
    return out;
}

TSymbol_Sheet Raster_Symbol_Sheet(int Width, int Count, int SymWidth, int SymHeight)
{
    TSymbol_Sheet s;
    s.SymWidth = SymWidth;
    s.SymHeight = SymHeight;
    s.Cols = std::max(0, Width / (SymWidth + 4));
    // Ten symbols in 4 columns give (10 + 3) / 4 = 3 rows.
    s.Rows = s.Cols > 0 ? (Count + s.Cols - 1) / s.Cols : 0;
    return s;
}

QPoint TSymbol_Sheet::Symbol_Origin(int k) const
{
    if (Cols <= 0) return QPoint(4, 4);
    return QPoint(4 + (k % Cols) * (SymWidth + 4), 4 + (k / Cols) * (SymHeight + 4));
}

QRect TSymbol_Sheet::Frame(int Index) const
{
    const int c = Cols > 0 ? (Index - 1) % Cols : 0;
    const int r = Cols > 0 ? (Index - 1) / Cols : 0;
    return QRect(2 + (SymWidth + 4) * c, 2 + (SymHeight + 4) * r, SymWidth + 4, SymHeight + 4);
}

int TSymbol_Sheet::Symbol_At(const QPoint& Point, int Count) const
{
    // Negative coordinates are refused first because division truncates towards zero: -10 / 68
    // would hit column 0.
    if (Count <= 0 || Cols <= 0 || Point.x() < 0 || Point.y() < 0) return 0;
    const int n = Point.x() / (SymWidth + 4) + (Point.y() / (SymHeight + 4)) * Cols + 1;
    return std::min(n, Count);
}

TRect Raster_Symbol_Square(const TRect& Dest)
{
    TRect r = Dest;
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (w > h) {
        r.Left += (w - h) / 2;
        r.Right -= (w - h) / 2;
    } else if (h > w) {
        r.Top += (h - w) / 2;
        r.Bottom -= (h - w) / 2;
    }
    return r;
}

bool Replace_Raster_Symbol_File(const std::string& Source, const std::string& Target)
{
    return Copy_File_Reporting(Source, Target);
}
