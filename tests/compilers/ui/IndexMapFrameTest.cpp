// The vertex grid's column fitting of the location pages' index map.

#include "compilers/common/ui/Index_Map_Frame.h"

#include <QFontMetrics>
#include <QTableWidget>

#include <gtest/gtest.h>

// Checks the fitting of columns to their widest text: the "#" column gets 30 pixels, the long name
// its width plus 9, and the grid both columns plus its frame. Measuring with the grid's own font
// keeps this independent of the platform.
TEST(Index_Map_Frame, GridColumnsFitTheirWidestText)
{
    QWidget host;
    QTableWidget grid(2, 2, &host);
    grid.setItem(0, 0, new QTableWidgetItem("#"));
    grid.setItem(1, 1, new QTableWidgetItem("A rather long borehole name"));
    Fit_Grid_Columns(&grid);
    EXPECT_EQ(grid.columnWidth(0), 30);
    const int text = QFontMetrics(grid.font()).horizontalAdvance("A rather long borehole name");
    EXPECT_EQ(grid.columnWidth(1), text + 9);
    EXPECT_EQ(grid.width(), 30 + text + 9 + 2 * grid.frameWidth());
}
