/*
 * Builds the editor for one playlist item in two steps. The constructor lays out the two bars with
 * empty texts, and Initialize fills them for a command and puts the command's master frame below.
 * Each call of Initialize adds another area and master frame, so it is meant to run once per
 * editor.
 */
#include "commands/ui/Ingredient_Editor_Frame.h"

#include "Frames/ui/Mother_Frame.h"
#include "commands/dmCommand.h"
#include "commands/ui/Master_Frame.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Logger.h"
#include "settings/ui/Icon_Module.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TIngredient_Editor_Frame::TIngredient_Editor_Frame(QWidget* Parent) : QFrame(Parent)
{
    setObjectName("TIngredient_Editor_Frame");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Button_Panel = new QWidget(this);
    Button_Panel->setObjectName("Button_Panel");
    auto* bar = new QHBoxLayout(Button_Panel);
    bar->addWidget(new QLabel("Playlist Item Title:", Button_Panel));
    Item_Title = new QLineEdit(Button_Panel);
    Item_Title->setObjectName("Item_Title");
    bar->addWidget(Item_Title, 1);
    // "&&" shows one ampersand.
    Close_Button = new QPushButton("Save menu settings && return to Playlist.", Button_Panel);
    Close_Button->setObjectName("Close_Button");
    bar->addWidget(Close_Button);
    Cancel_Button = new QPushButton("Cancel", Button_Panel);
    Cancel_Button->setObjectName("Cancel_Button");
    Cancel_Button->setToolTip("Close this menu without saving changes.");
    bar->addWidget(Cancel_Button);
    column->addWidget(Button_Panel);

    Title_Panel = new QWidget(this);
    Title_Panel->setObjectName("Title_Panel");
    auto* titles = new QHBoxLayout(Title_Panel);
    Logo = new QLabel(Title_Panel);
    Logo->setObjectName("Logo");
    Logo->setFixedSize(32, 32);
    titles->addWidget(Logo);
    Primary_Title = new QLabel(Title_Panel);
    Primary_Title->setObjectName("Primary_Title");
    QFont big = Primary_Title->font();
    // Four points above the label's own size: 9 becomes 13.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Primary_Title->setFont(big);
    titles->addWidget(Primary_Title);
    Secondary_Title = new QLabel(Title_Panel);
    Secondary_Title->setObjectName("Secondary_Title");
    titles->addWidget(Secondary_Title, 1);
    column->addWidget(Title_Panel);
}

void TIngredient_Editor_Frame::Initialize(const std::string& AItem_Title, unsigned Command, TSuperGrid* SuperGrid)
{
    const int number = static_cast<int>(Command);
    const int icon = Command_Icon_Of(number);
    // A negative number means the command has no icon and the logo stays empty without a message;
    // a number the list lacks is logged as an error.
    if (icon >= 0) {
        if (IconList().Has(icon)) {
            // White is see-through; the rest stays opaque (an all-zero alpha would hide the logo).
            QImage logo = IconList().Bitmap(icon).toImage().convertToFormat(QImage::Format_ARGB32);
            // The mask drops the alpha byte, so 0xFFFFFFFF counts as white and becomes 0, while
            // 0xFFFEFEFE stays. This runs before the smooth scaling, which would blend white into
            // the edges where the exact test no longer finds it.
            for (int y = 0; y < logo.height(); ++y)
                for (int x = 0; x < logo.width(); ++x)
                    if ((logo.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) logo.setPixel(x, y, 0);
            Logo->setPixmap(QPixmap::fromImage(logo).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else if (Current_Logger) {
            Current_Logger->Add("Error: Unable to retrieve application icon.");
        }
    }
    Primary_Title->setText(QString::fromStdString(Command_Long_Title_Of(number)));
    Secondary_Title->setText(QString::fromStdString("(" + Command_Name_Of(number, true) + ")"));
    Item_Title->setText(QString::fromStdString(AItem_Title));
    auto* area = new QWidget(this);
    area->setObjectName("Editor_Area");
    layout()->addWidget(area);
    // The cast holds because the constructor installed a QVBoxLayout. The stretch gives the spare
    // height to the editor area instead of the two bars.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(area, 1);
    Master_Frame = new TMaster_Frame(this, area, Command, SuperGrid, false, true);
    // The bar's own buttons would compete with Close_Button and Cancel_Button above.
    Master_Frame->Mother_Frame->Speedbar->hide();
}
