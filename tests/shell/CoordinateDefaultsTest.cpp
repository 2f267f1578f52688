// The coordinate-system defaults dialog: the PLSS range and township keep their direction in
// the sign, and OK writes the defaults into the project dictionary's Location fields.

#include "tests/shell/Example_Project_Env.h"

#include "manager/ui/DefaultProjectionValues.h"
#include "coords/ui/CoordEntryFrames.h"
#include "core/CoordServices.h"
#include "database/DictData.h"

#include <QRadioButton>
#include <QSpinBox>

namespace {
// Checks that the sign of two global defaults carries the compass direction: FormShow turns them
// into a spin box and radio buttons, and Save turns those back and passes them on to the
// dictionary. The fixture looks up a field's stored default and sets both globals back to 0
// afterwards, since they outlive a test.
class Coordinate_Defaults : public Example_Project_Env {
protected:
    void TearDown() override
    {
        Default_PLS_Range = 0;
        Default_PLS_Township = 0;
        Example_Project_Env::TearDown();
    }
    std::string Dict_Default(const char* field)
    {
        dict.PositionTable("Location");
        // A missing field gives a text of its own, so a failure tells it apart from a field whose
        // default is blank.
        if (!dict.cdField.Locate("FieldName", TVariant(std::string(field)), loCaseInsensitive)) return "(none)";
        return dict.cdField.FieldByName("DefaultValue").AsString();
    }
};
}  // namespace

TEST_F(Coordinate_Defaults, RangeAndTownshipKeepTheirDirectionAndReachTheDictionary)
{
    Open_Example();
    Default_PLS_Range = 0;
    Default_PLS_Township = 0;
    {
        TfrmDefaultProjectionValues d;
        d.FormShow();
        EXPECT_TRUE(d.frPLS->rbWest->isChecked()) << "a range of 0 shows West";
        EXPECT_EQ(d.frPLS->edtRange->value(), 0);
        d.frPLS->edtRange->setValue(12);
        d.frPLS->edtTownship->setValue(4);
        d.frPLS->rbNorth->setChecked(true);
        d.Save();
    }
    // West is still checked from the opening, so 12 becomes -12, while North leaves 4 positive.
    EXPECT_DOUBLE_EQ(Default_PLS_Range, -12);
    EXPECT_DOUBLE_EQ(Default_PLS_Township, 4);
    {
        // A second dialog starts from the globals alone and must split -12 into West and 12 again.
        TfrmDefaultProjectionValues d;
        d.FormShow();
        EXPECT_TRUE(d.frPLS->rbWest->isChecked());
        EXPECT_EQ(d.frPLS->edtRange->value(), 12);
        EXPECT_TRUE(d.frPLS->rbNorth->isChecked());
    }
    EXPECT_EQ(Dict_Default("pls_range"), "-12");
    EXPECT_EQ(Dict_Default("pls_township"), "4");
}
