/*
 * Exercises a report window against a fake report item and scripted dialogs. Fill hands over the
 * title, the text lines and the item, and Prepare turns them into a caption and button states. A
 * click on a button then reaches the item or the dialog service, so the expected answers must be
 * queued before the click.
 */
#include "modelling/ui/ReportFrm.h"

#include "platform/DialogScript.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class TFake_Item : public TModel_Report_Item {
public:
    bool solid = false;
    std::string metadata;
    std::vector<std::string> exported;
    bool Is_Solid_Model() const override { return solid; }
    std::string Metadata_Text() const override { return metadata; }
    // Keeps each file name and reports success, so a test can see both how often the save ran and
    // with which path.
    bool Export_Model(const std::string& file_name) override
    {
        exported.push_back(file_name);
        return true;
    }
};

}  // namespace

TEST(ReportFrm, ButtonsFollowTheItem)
{
    TFake_Item grid;
    TReportFrm frm;
    frm.Fill("top.VnGrd", {"Nodes: 4", "Mean: 2"}, &grid);
    frm.Prepare();
    EXPECT_EQ(frm.windowTitle().toStdString(), "Statistics - top.VnGrd");
    EXPECT_EQ(frm.ReportMem->toPlainText().toStdString(), "Nodes: 4\nMean: 2");
    EXPECT_TRUE(frm.ReportMem->isReadOnly());
    EXPECT_EQ(frm.SaveBtn->text().toStdString(), "Save Grid");
    EXPECT_TRUE(frm.MetadataBtn->isHidden());

    TFake_Item solid;
    solid.solid = true;
    solid.metadata = "File: block";
    // The same window is filled again for another item, so nothing from the grid may linger: the
    // save caption changes and the metadata button appears.
    frm.Fill("block.VnMod", {}, &solid);
    frm.Prepare();
    EXPECT_EQ(frm.SaveBtn->text().toStdString(), "Save Solid");
    EXPECT_FALSE(frm.MetadataBtn->isHidden());
}

TEST(ReportFrm, SaveAndMetadataGoThroughTheDialogService)
{
    TFake_Item solid;
    solid.solid = true;
    solid.metadata = "Method: Kriging";
    TReportFrm frm;
    frm.Fill("block", {}, &solid);
    TScriptedDialogs dialogs;
    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Value = "/tmp/out.VnMod";
    chosen.Files = {chosen.Value};
    // Answers are queued in the order of the clicks below.
    dialogs.Expect(TDialogKind::dkSaveFile, "", chosen);
    dialogs.Expect(TDialogKind::dkMessage, "Method: Kriging", mrOk);
    frm.SaveBtn->click();
    frm.MetadataBtn->click();
    dialogs.Verify();
    ASSERT_EQ(solid.exported.size(), 1u);
    EXPECT_EQ(solid.exported[0], "/tmp/out.VnMod");
    EXPECT_NE(dialogs.Asked()[0].Filter.find("Block Models (*.VnMod)|*.VnMod"), std::string::npos);
}
