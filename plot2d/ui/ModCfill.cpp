/*
 * Edits a colour fill item through a single page of widgets. Load copies the item into the widgets
 * and, for the colour scheme, into working members that the button shows just as a caption.
 * Edit_Scheme lets the scheme dialog work on those members, and Store writes widgets and members
 * back to the item together. The constructor creates the widgets and connections before it calls
 * Load, which depends on them. The item is held by reference and has to outlive the window.
 */
#include "plot2d/ui/ModCfill.h"

#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/ZbFill.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

TModColorfillForm::TModColorfillForm(TZbColorFill& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("Colorfill Attributes", "zb2d_edittools_colorfill", Parent), fItem(Item)
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* layerGroup = new QGroupBox("Layer", page);
    auto* ll = new QVBoxLayout(layerGroup);
    Layer = new QComboBox(layerGroup);
    for (const std::string& l : Layers)
        Layer->addItem(QString::fromStdString(l));
    ll->addWidget(Layer);
    box->addWidget(layerGroup);

    auto* filters = new QGroupBox("Filters", page);
    auto* fl = new QGridLayout(filters);
    LowCb = new QCheckBox("Low Filter", filters);
    LowFilterEd = new TFloat_Edit(9, false, filters);
    HighCb = new QCheckBox("High Filter", filters);
    HighFilterEd = new TFloat_Edit(9, false, filters);
    fl->addWidget(LowCb, 0, 0);
    fl->addWidget(LowFilterEd, 0, 1);
    fl->addWidget(HighCb, 1, 0);
    fl->addWidget(HighFilterEd, 1, 1);
    box->addWidget(filters);
    connect(LowCb, &QCheckBox::toggled, LowFilterEd, &QWidget::setEnabled);
    connect(HighCb, &QCheckBox::toggled, HighFilterEd, &QWidget::setEnabled);

    auto* form = new QFormLayout();
    ZMin = new TFloat_Edit(9, false, page);
    ZMax = new TFloat_Edit(9, false, page);
    ContourInterval = new TFloat_Edit(9, true, page);
    ColorSchemeBtn = new QPushButton(page);
    ColorSchemeBtn->setMinimumWidth(200);
    OpacityEd = new QSpinBox(page);
    OpacityEd->setRange(0, 100);
    form->addRow("Minimum Z-Value:", ZMin);
    form->addRow("Maximum Z-Value:", ZMax);
    form->addRow("Contour Interval:", ContourInterval);
    form->addRow(ColorSchemeBtn);
    form->addRow("Opacity", OpacityEd);
    box->addLayout(form);
    Pages->addTab(page, "Options");
    // The button works only if a scheme editor has been registered in Item_Dialogs. This is tested
    // once, so the editor has to be registered before the window is created.
    ColorSchemeBtn->setEnabled(static_cast<bool>(Item_Dialogs().Edit_Color_Scheme));
    connect(ColorSchemeBtn, &QPushButton::clicked, this, [this] { Edit_Scheme(); });
    Load();
}

void TModColorfillForm::Load()
{
    std::vector<std::string> names;
    for (int i = 0; i < Layer->count(); ++i)
        names.push_back(Layer->itemText(i).toStdString());
    Layer->setCurrentIndex(fItem.FindLayerIndex(names));
    LowCb->setChecked(fItem.fLoFilter);
    LowFilterEd->SetValue(fItem.fLoCutOff);
    // The toggled connection is not enough here: a new check box starts unchecked, so
    // setChecked(false) changes nothing, sends no signal and would leave the edit enabled.
    LowFilterEd->setEnabled(fItem.fLoFilter);
    HighCb->setChecked(fItem.fHiFilter);
    HighFilterEd->SetValue(fItem.fHiCutOff);
    HighFilterEd->setEnabled(fItem.fHiFilter);
    ZMin->SetValue(fItem.fZMin);
    ZMax->SetValue(fItem.fZMax);
    ContourInterval->SetValue(fItem.fContourInterval);
    OpacityEd->setValue(fItem.Opacity());
    ItemVisible->setChecked(fItem.Visible());
    // The scheme has no edits of its own on this page, so its values wait in members until Store
    // writes them.
    Scheme = fItem.ColorScheme();
    MinColor = fItem.fMinColor;
    MaxColor = fItem.fMaxColor;
    mmmMinColor = fItem.fmmmMinColor;
    mmmMidColor = fItem.fmmmMidColor;
    mmmMaxColor = fItem.fmmmMaxColor;
    TrueColor = fItem.fTrueColor;
    FalseColor = fItem.fFalseColor;
    Cycles = fItem.fCycles;
    TableName = fItem.TableName();
    ShadedRelief = fItem.fShadedRelief;
    LightAngle = fItem.fIlluminationAngle;
    LightStrength = fItem.fIllumination;
    Show_Scheme_Caption();
}

// A scheme number outside 0 to 3 leaves the name empty, and the caption is then just the prefix.
void TModColorfillForm::Show_Scheme_Caption()
{
    std::string name;
    switch (Scheme) {
    case 0: name = "Min/Max"; break;
    case 1: name = "Min/Mid/Max"; break;
    case 2: name = "Boolean"; break;
    case 3: name = "Table [" + TableName + "]"; break;
    default: break;
    }
    QString caption = QString::fromStdString("Color Scheme: " + name);
    // Clears the hint of an earlier table, which would otherwise remain after a change to another
    // scheme or a shorter name.
    ColorSchemeBtn->setToolTip(QString());
    // The text is measured in the button's own font: a table caption 240 pixels wide on a button
    // 200 wide is shortened and its name moves to the hint, while one of 150 stays whole.
    if (Scheme == 3 && ColorSchemeBtn->fontMetrics().horizontalAdvance(caption) >= ColorSchemeBtn->width()) {
        caption = "Color Scheme: Table";
        ColorSchemeBtn->setToolTip(QString::fromStdString(TableName));
    }
    ColorSchemeBtn->setText(caption);
}

// A false result from the dialog leaves the caption alone, and the item itself is not written
// here.
void TModColorfillForm::Edit_Scheme()
{
    if (Edit_Color_Scheme_2D(Scheme, MinColor, MaxColor, mmmMinColor, mmmMidColor, mmmMaxColor, TrueColor, FalseColor,
                             Cycles, TableName, ShadedRelief, LightAngle, LightStrength))
        Show_Scheme_Caption();
}

// Has no refusing case, so it returns true each time. The cut-off values are stored even while
// their filters are off, so a number is still there when the filter is turned on again.
bool TModColorfillForm::Store()
{
    Set_Item_Layer(fItem, Layer->currentText().toStdString());
    fItem.fLoFilter = LowCb->isChecked();
    fItem.fLoCutOff = LowFilterEd->Value(fItem.fLoCutOff);
    fItem.fHiFilter = HighCb->isChecked();
    fItem.fHiCutOff = HighFilterEd->Value(fItem.fHiCutOff);
    fItem.fZMin = ZMin->Value(fItem.fZMin);
    fItem.fZMax = ZMax->Value(fItem.fZMax);
    fItem.fContourInterval = ContourInterval->Value(fItem.fContourInterval);
    // The spin box is limited to 0 to 100, so the narrowing to eight bits loses nothing.
    fItem.SetOpacity(static_cast<std::uint8_t>(OpacityEd->value()));
    fItem.SetTableName(TableName);
    fItem.SetColorScheme(Scheme);
    fItem.fMinColor = MinColor;
    fItem.fMaxColor = MaxColor;
    fItem.fmmmMinColor = mmmMinColor;
    fItem.fmmmMidColor = mmmMidColor;
    fItem.fmmmMaxColor = mmmMaxColor;
    fItem.fTrueColor = TrueColor;
    fItem.fFalseColor = FalseColor;
    fItem.fCycles = Cycles;
    fItem.fShadedRelief = ShadedRelief;
    fItem.fIlluminationAngle = LightAngle;
    fItem.fIllumination = LightStrength;
    fItem.SetVisible(ItemVisible->isChecked());
    return true;
}

// Returns false without a widget application; otherwise the result is that of Run_Option_Window.
bool Show_Color_Fill_Options(TZbColorFill& Item, const std::vector<std::string>& Layers)
{
    if (!Widget_Application_Running())
        return false;
    TModColorfillForm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}
