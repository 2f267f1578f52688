/*
 * Checks a Qt table model that shows a dataset. Cells are read through the fields and their
 * formats, edits are posted through the dataset and its handlers, and the model follows inserts,
 * filters, closing and destruction. The fixture counts model resets and collects error messages,
 * which lets a test tell a silent refusal from a reported one.
 */
#include "platform/ClientDataSet.h"
#include "platform/DataSetModel.h"

#include <gtest/gtest.h>

namespace {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Id is hidden, so model column 0 is Name, 1 is Depth and 2 is Enabled.
        ds_.CreateField("Id", ftInteger)->SetVisible(false);
        ds_.CreateField("Name", ftWideString, 20)->SetDisplayLabel("Fault Name");
        ds_.CreateField("Depth", ftFloat)->SetDisplayFormat("0.00");
        ds_.CreateField("Enabled", ftBoolean);
        ds_.FieldByName("Name").SetRequired(true);
        ds_.CreateDataSet();
        ds_.AppendRecord({1, "F1", 1.5, true});
        ds_.AppendRecord({2, "F2", 2.25, false});
        model_.SetDataSet(&ds_);
        // Connected after SetDataSet, so the reset count does not include attaching the dataset.
        QObject::connect(&model_, &QAbstractItemModel::modelReset, [this] { ++resets_; });
        QObject::connect(&model_, &TDataSetModel::errorOccurred, [this](const QString& m) { errors_.push_back(m.toStdString()); });
    }
    // Declared before the model, so it is destroyed after it.
    TClientDataSet ds_;
    TDataSetModel model_;
    int resets_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace

TEST_F(ModelTest, ShowsVisibleFieldsWithLabelsTextsAndCheckBoxes)
{
    EXPECT_EQ(model_.rowCount(), 2);
    ASSERT_EQ(model_.columnCount(), 3);
    EXPECT_EQ(model_.headerData(0, Qt::Horizontal).toString().toStdString(), "Fault Name");
    EXPECT_EQ(model_.data(model_.index(1, 1)).toString().toStdString(), "2.25");
    EXPECT_EQ(model_.data(model_.index(0, 1)).toString().toStdString(), "1.50");
    // The edit role gives the plain value, without the padding of the display format.
    EXPECT_EQ(model_.data(model_.index(0, 1), Qt::EditRole).toString().toStdString(), "1.5");
    EXPECT_EQ(model_.data(model_.index(0, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model_.data(model_.index(1, 2), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model_.flags(model_.index(0, 2)) & Qt::ItemIsUserCheckable);
    ds_.FieldByName("Name").SetReadOnly(true);
    EXPECT_FALSE(model_.flags(model_.index(0, 0)) & Qt::ItemIsEditable);
    ds_.FieldByName("Name").SetReadOnly(false);
    EXPECT_EQ(ds_.RecNo(), 2);   // reading cells does not move the cursor
}

TEST_F(ModelTest, EditsPostThroughTheDataSetAndRefusalsLeaveTheCell)
{
    EXPECT_TRUE(model_.setData(model_.index(0, 1), QString("3.75")));
    EXPECT_EQ(ds_.State(), dsBrowse);
    ds_.First();
    EXPECT_EQ(ds_.FieldByName("Depth").AsFloat(), 3.75);
    EXPECT_TRUE(model_.setData(model_.index(1, 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(ds_.FieldByName("Enabled").AsBoolean());
    EXPECT_GT(resets_, 0);

    // Cancel comes first so that the dataset is back in browse state when the abort leaves Post.
    // The abort makes setData return false without an error message.
    ds_.BeforePost = [](TDataSet& d) {
        if (d.FieldByName("Name").AsString() == "refused") {
            d.Cancel();
            AbortSilently();
        }
    };
    EXPECT_FALSE(model_.setData(model_.index(0, 0), QString("refused")));
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(model_.data(model_.index(0, 0)).toString().toStdString(), "F1");

    EXPECT_FALSE(model_.setData(model_.index(0, 1), QString("deep")));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("not a valid floating point value"), std::string::npos);
    // A reported refusal leaves the dataset in edit state, so the test has to cancel before it
    // tries the next cell.
    ds_.Cancel();

    EXPECT_FALSE(model_.setData(model_.index(0, 0), QString("")));   // Name is required
    ASSERT_EQ(errors_.size(), 2u);
    // The message uses the display label, not the field name.
    EXPECT_EQ(errors_[1], "Field 'Fault Name' must have a value");
    EXPECT_EQ(ds_.State(), dsEdit);
    ds_.Cancel();

    EXPECT_TRUE(model_.removeRows(0, 1));
    EXPECT_EQ(model_.rowCount(), 1);
    EXPECT_EQ(model_.data(model_.index(0, 0)).toString().toStdString(), "F2");
}

TEST_F(ModelTest, FollowsTheDataSetsRowsAndLife)
{
    ds_.Append();
    EXPECT_EQ(model_.rowCount(), 3);   // the row being inserted shows too
    ds_.FieldByName("Name").SetAsString("F3");
    EXPECT_EQ(model_.data(model_.index(2, 0)).toString().toStdString(), "F3");
    ds_.Cancel();
    EXPECT_EQ(model_.rowCount(), 2);
    ds_.SetFilter("Enabled = True");
    ds_.SetFiltered(true);
    EXPECT_EQ(model_.rowCount(), 1);
    ds_.Close();
    EXPECT_EQ(model_.rowCount(), 0);
    {
        TClientDataSet temporary;
        temporary.FieldDefs().Add("A", ftInteger);
        temporary.CreateDataSet();
        model_.SetDataSet(&temporary);
        EXPECT_EQ(model_.columnCount(), 1);
    }
    EXPECT_EQ(model_.DataSet(), nullptr);   // the model let go of the destroyed dataset
    EXPECT_EQ(model_.rowCount(), 0);
}
