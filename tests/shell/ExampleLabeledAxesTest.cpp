// The example's first playlist with labelled axes switched on, run as the command line runs it
// with the program's services installed: the map gets an axis on each side PERI2D switches on,
// the run succeeds, and the saved diagram opens in the 2D viewer with its axes.

#include "commands/Playlist_Command_Line.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbScalebar.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Frame.h"
#include "tests/shell/Example_Program_Env.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class Example_Labeled_Axes : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M1-842.VnPlaylist", "Surface_XYZ.VnDat"});
    }
};

// The scale bars on the axes' layer of a document.
std::vector<const TZbScalebar*> Axes_Of(Zb2D_Object& Diagram)
{
    std::vector<const TZbScalebar*> out;
    for (int i = 0; i < Diagram.Count(); ++i) {
        const TZbLayer* layer = Diagram.Header().Layers.FindLayer(Diagram.Items(i)->LayerID());
        if (!layer || layer->Name != "Perimeter Annotation.Border.Scalebars") continue;
        if (const auto* bar = dynamic_cast<const TZbScalebar*>(Diagram.Items(i))) out.push_back(bar);
    }
    return out;
}

TEST_F(Example_Labeled_Axes, TheMapGetsTheAxesOfTheSwitchedOnSidesAndReopensInTheViewer)
{
    std::string text = Read_Bytes(folder + "M1-842.VnPlaylist");
    text.insert(text.find("END: XYZ2GRID_CMD"), "DEFINE: EXTRAS 2D_AXIS_LABELS 1\r\n"
                                                "DEFINE: PERI2D BORDER_PLOT_WEST_AXIS 1\r\n"
                                                "DEFINE: PERI2D BORDER_PLOT_SOUTH_AXIS 1\r\n"
                                                "DEFINE: PERI2D BORDER_PLOT_EAST_AXIS 0\r\n"
                                                "DEFINE: PERI2D BORDER_PLOT_NORTH_AXIS 0\r\n"
                                                "DEFINE: PERI2D BORDER_PLOT_WESTERN_LABELS 1\r\n"
                                                "DEFINE: PERI2D BORDER_PLOT_SOUTHERN_LABELS 1\r\n"
                                                "DEFINE: PERI2D BORDER_TICK_LABEL_SIZE 1.5\r\n"
                                                "DEFINE: PERI2D BORDER_TICK_SIZE 1\r\n"
                                                "DEFINE: XYZ2GRID OUTPUT_2D_DISPLAY 0\r\n");
    const std::string playlist = folder + "axes.VnPlaylist";
    std::ofstream(playlist, std::ios::binary) << text;
    ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();
    EXPECT_EQ(Logged().find("Adding axis labels is not built yet."), std::string::npos) << Logged();
    EXPECT_EQ(Logged().find("Unable to add axis labels"), std::string::npos) << Logged();

    Zb2D_Object back(zbMap, false, folder + "Demo.Vn2D");
    const std::vector<const TZbScalebar*> axes = Axes_Of(back);
    ASSERT_EQ(axes.size(), 2u) << Logged();
    // West first: up the left edge with the northings; then south: along the bottom with the eastings.
    const TZbScalebar& west = *axes[0];
    const TZbScalebar& south = *axes[1];
    EXPECT_EQ(west.GetVertex(0).X, west.GetVertex(1).X);
    EXPECT_LT(west.GetVertex(0).Y, west.GetVertex(1).Y);
    EXPECT_EQ(south.GetVertex(0).Y, south.GetVertex(1).Y);
    EXPECT_LT(south.GetVertex(0).X, south.GetVertex(1).X);
    EXPECT_EQ(west.GetVertex(0).X, south.GetVertex(0).X);
    EXPECT_EQ(west.GetVertex(0).Y, south.GetVertex(0).Y);
    EXPECT_DOUBLE_EQ(west.fValue1, west.GetVertex(0).Y);
    EXPECT_DOUBLE_EQ(south.fValue2, south.GetVertex(1).X);
    // The example's points lie from 500000 to 500500 east and 4400000 to 4400500 north.
    EXPECT_LE(south.GetVertex(0).X, 500000 + 1e-6);
    EXPECT_GE(south.GetVertex(1).X, 500500 - 1e-6);
    EXPECT_LE(west.GetVertex(0).Y, 4400000 + 1e-6);
    EXPECT_GE(west.GetVertex(1).Y, 4400500 - 1e-6);

    std::string report;
    ASSERT_TRUE(Open_2D_File(folder + "Demo.Vn2D", report)) << report;
    ASSERT_FALSE(Viewer_Windows().empty());
    TZb2DFrm* w = Viewer_Windows().back();
    QApplication::processEvents();
    ASSERT_TRUE(w->ZbFrame->VnzList);
    EXPECT_EQ(Axes_Of(*w->ZbFrame->VnzList).size(), 2u);
    for (TZb2DFrm* v : Viewer_Windows()) {
        v->ZbFrame->SetModified(false);
        v->ZbFrame->Closing = true;
        delete v;
    }
}

}  // namespace
