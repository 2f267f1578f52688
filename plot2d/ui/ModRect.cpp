/*
 * Builds the window that edits one rectangle item: border, fill, pattern, layer and corners. The
 * constructor wires the buttons and calls Load, the user's changes stay in the controls, and Store
 * copies them to the item. Fill colour and pattern background are kept as one colour, so the code
 * that changes one also passes it to the other. Type choices and the project's output extent come
 * through optional callbacks in Item_Dialogs, which are tested before use. Unlike the other edits,
 * a new layer from Take_Type and a changed output extent take effect at once, before Store.
 */
#include "plot2d/ui/ModRect.h"

#include "platform/Dialogs.h"
#include "plot2d/GPrime.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/ZbRects.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TRectOptionFrm::TRectOptionFrm(TZbRectangle& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("Rectangle Attributes", "zb2d_edittools_rectangles", Parent), fItem(Item)
{
    auto* appearance = new QWidget(this);
    auto* box = new QVBoxLayout(appearance);

    BorderGb = new QGroupBox("Border", appearance);
    BorderGb->setObjectName("BorderGb");
    // Clearing a checkable group disables the controls inside but keeps their values. Store reads
    // them regardless, so line style, colour and pattern survive being switched off.
    BorderGb->setCheckable(true);
    auto* bl = new QHBoxLayout(BorderGb);
    LineImage = new TLine_Style_Button(BorderGb);
    LineImage->setObjectName("LineImage");
    bl->addWidget(LineImage);
    box->addWidget(BorderGb);

    FilledGb = new QGroupBox("Filled", appearance);
    FilledGb->setObjectName("FilledGb");
    FilledGb->setCheckable(true);
    auto* fl = new QFormLayout(FilledGb);
    FillColor = new TvnColorButton(FilledGb);
    FillColor->setObjectName("FillColor");
    OpacityEd = new QSpinBox(FilledGb);
    OpacityEd->setObjectName("OpacityEd");
    // Set before Load fills the box, because the default upper limit of a spin box is 99 and a
    // full opacity of 100 would be cut.
    OpacityEd->setRange(0, 100);
    fl->addRow("Color:", FillColor);
    fl->addRow("Opacity:", OpacityEd);
    box->addWidget(FilledGb);

    PatternGb = new QGroupBox("Pattern", appearance);
    PatternGb->setObjectName("PatternGb");
    PatternGb->setCheckable(true);
    auto* pl = new QHBoxLayout(PatternGb);
    PatImg = new TPattern_Button(PatternGb);
    PatImg->setObjectName("PatImg");
    PatternBtn = new QPushButton("Select", PatternGb);
    StratBtn = new QPushButton("Stratigraphy", PatternGb);
    LithBtn = new QPushButton("Lithology", PatternGb);
    AqBtn = new QPushButton("Aquifers", PatternGb);
    pl->addWidget(PatImg);
    pl->addWidget(PatternBtn);
    pl->addWidget(StratBtn);
    pl->addWidget(LithBtn);
    pl->addWidget(AqBtn);
    box->addWidget(PatternGb);
    box->addStretch();
    Pages->addTab(appearance, "&Appearance");

    auto* location = new QWidget(this);
    auto* lbox = new QVBoxLayout(location);
    Location = new TRectangle_Location_Frame(location);
    Location->Set_Layers(Layers);
    lbox->addWidget(Location);
    auto* dims = new QHBoxLayout();
    ProjDimBtn = new QPushButton("Use Output Dimensions", location);
    SetProjDimBtn = new QPushButton("Set Output Dimensions", location);
    dims->addWidget(ProjDimBtn);
    dims->addWidget(SetProjDimBtn);
    lbox->addLayout(dims);
    Pages->addTab(location, "&Location");

    // One callback serves all three type buttons, which differ only in the kind they pass to
    // Take_Type. The enabled states are set once, here, and do not follow a callback installed
    // while the window is open.
    const bool pickers = static_cast<bool>(Item_Dialogs().Pick_Type);
    StratBtn->setEnabled(pickers);
    LithBtn->setEnabled(pickers);
    AqBtn->setEnabled(pickers);
    ProjDimBtn->setEnabled(static_cast<bool>(Item_Dialogs().Get_Output_Extent));
    SetProjDimBtn->setEnabled(static_cast<bool>(Item_Dialogs().Set_Output_Extent));

    // The pattern's background is the fill colour, both ways.
    FillColor->OnChange = [this](TvnColorButton* b) {
        // With the pattern switched off the colour is not copied here;
        // Edit_Pattern_With_Fill_Colour takes it over when the pattern is next edited.
        if (PatternGb->isChecked()) {
            Pattern_Rec p = PatImg->Value();
            p.Background = b->Color();
            PatImg->SetValue(p);
        }
    };
    // Drops every existing handler of the image's click, so that a click runs only the edit below.
    // It must come before the connect, or it would remove the new handler too.
    PatImg->disconnect(PatImg, &QPushButton::clicked, nullptr, nullptr);
    connect(PatImg, &QPushButton::clicked, this, [this] { Edit_Pattern_With_Fill_Colour(); });
    connect(PatternBtn, &QPushButton::clicked, this, [this] { Edit_Pattern_With_Fill_Colour(); });
    connect(StratBtn, &QPushButton::clicked, this, [this] { Take_Type(lttStrat); });
    connect(LithBtn, &QPushButton::clicked, this, [this] { Take_Type(lttLith); });
    connect(AqBtn, &QPushButton::clicked, this, [this] { Take_Type(lttAquifer); });
    connect(ProjDimBtn, &QPushButton::clicked, this, [this] { Use_Output_Dimensions(); });
    connect(SetProjDimBtn, &QPushButton::clicked, this, [this] { Set_Output_Dimensions(); });
    Load();
}

void TRectOptionFrm::Load()
{
    std::vector<std::string> names;
    for (int i = 0; i < Location->Layer->count(); ++i)
        names.push_back(Location->Layer->itemText(i).toStdString());
    Location->Layer->setCurrentIndex(fItem.FindLayerIndex(names));
    FillColor->SetColor(fItem.Background());
    PatternGb->setChecked(fItem.fPlotPattern);
    Pattern_Rec p = fItem.fPattern;
    // The item's background replaces the one held in its pattern, so both controls start with the
    // same colour even if the stored values differ.
    p.Background = fItem.Background();
    PatImg->SetValue(p);
    BorderGb->setChecked(fItem.fBorder);
    LineImage->SetValue(fItem.fLineStyle);
    FilledGb->setChecked(fItem.fFillBG);
    OpacityEd->setValue(fItem.Opacity());
    ItemVisible->setChecked(fItem.Visible());
    // Vertices 0 and 2 are opposite corners of the four, and they give the minimum and maximum
    // fields. With fewer than four vertices the fields are left alone.
    if (fItem.Count() >= 4) {
        Location->XMin->SetValue(fItem.GetVertex(0).X);
        Location->YMin->SetValue(fItem.GetVertex(0).Y);
        Location->XMax->SetValue(fItem.GetVertex(2).X);
        Location->YMax->SetValue(fItem.GetVertex(2).Y);
    }
}

// Puts the current fill colour into the pattern before the chooser opens, then takes the chosen
// background back as the fill colour. If Choose returns false, the fill colour stays as it was.
void TRectOptionFrm::Edit_Pattern_With_Fill_Colour()
{
    Pattern_Rec p = PatImg->Value();
    p.Background = FillColor->Color();
    PatImg->SetValue(p);
    if (PatImg->Choose())
        FillColor->SetColor(PatImg->Value().Background);
}

// Passes the current pattern to the picker and, once a type is picked, sets fill, border and
// pattern from the result. Cancelling returns before the document or any control is changed.
void TRectOptionFrm::Take_Type(TLayerTrackType Kind)
{
    if (!Item_Dialogs().Pick_Type)
        return;
    std::string name;
    Pattern_Rec p = PatImg->Value();
    if (!Item_Dialogs().Pick_Type(Kind, name, p))
        return;
    // A layer of the type's name; picking the same type twice makes no second layer.
    if (TGPrime* doc = fItem.Parent(); doc && !doc->Header().Layers.FindLayer(name))
        doc->Header().AddLayer(-1, name, true);
    // The list is checked separately from the document: the item may have no parent, or the
    // document may already hold a layer that the list lacks.
    if (Location->Layer->findText(QString::fromStdString(name)) < 0)
        Location->Layer->addItem(QString::fromStdString(name));
    PatImg->SetValue(p);
    FillColor->SetColor(p.Background);
    // The border is drawn solid in the pattern's own thickness and foreground colour, so it
    // matches the type just picked.
    LineImage->SetValue(LType{psSolid, p.Thickness, p.Foreground, 0});
    PatternGb->setChecked(true);
    FilledGb->setChecked(true);
    OpacityEd->setValue(100);
}

// Fills only the four location fields; the item keeps its corners until Store. If the callback is
// absent or returns false, the fields stay unchanged.
void TRectOptionFrm::Use_Output_Dimensions()
{
    Rectangle_Type r{};
    if (!Item_Dialogs().Get_Output_Extent || !Item_Dialogs().Get_Output_Extent(r))
        return;
    Location->XMin->SetValue(r.X_Min);
    Location->YMin->SetValue(r.Y_Min);
    Location->XMax->SetValue(r.X_Max);
    Location->YMax->SetValue(r.Y_Max);
}

// Uses the corners as typed in the window, which the item itself may not have yet. The project
// changes as soon as the question is answered with OK, so any other answer has to return first.
void TRectOptionFrm::Set_Output_Dimensions()
{
    if (!Item_Dialogs().Set_Output_Extent)
        return;
    if (Message_Dlg("By clicking OK, the project's Output Dimensions will be changed to the extents of this "
                    "rectangle.\r\nClick Cancel to cancel this operation.",
                    mtConfirmation, mbOKCancel) != mrOk)
        return;
    Item_Dialogs().Set_Output_Extent(New_Rectangle(Location->XMin->Value(), Location->YMin->Value(),
                                                   Location->XMax->Value(), Location->YMax->Value()));
}

bool TRectOptionFrm::Store()
{
    Set_Item_Layer(fItem, Location->Layer->currentText().toStdString());
    const double x0 = Location->XMin->Value(), y0 = Location->YMin->Value();
    const double x1 = Location->XMax->Value(), y1 = Location->YMax->Value();
    fItem.Set_Corners(x0, y0, x1, y1);
    fItem.fPlotPattern = PatternGb->isChecked();
    fItem.fBorder = BorderGb->isChecked();
    fItem.fLineStyle = LineImage->Value();
    fItem.fPattern = PatImg->Value();
    fItem.fFillBG = FilledGb->isChecked();
    // The cast to one byte loses nothing, because the box limits the value to 0 to 100.
    fItem.SetOpacity(static_cast<std::uint8_t>(OpacityEd->value()));
    fItem.SetBackground(FillColor->Color());
    fItem.SetVisible(ItemVisible->isChecked());
    // Runs after all the assignments, so the item is updated once, with its new corners and
    // appearance together.
    fItem.Update(1.0);
    return true;
}

// Gives false when no widget application runs; otherwise the result is that of Run_Option_Window.
// The active window becomes the form's parent.
bool Show_Rectangle_Options(TZbRectangle& Item, const std::vector<std::string>& Layers)
{
    if (!Widget_Application_Running())
        return false;
    TRectOptionFrm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}
