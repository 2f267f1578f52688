/*
 * Builds the window that edits one grid item, copies the item's settings into its controls and
 * writes them back on storing. Show_Grid_Options is the way in: it makes the form and hands it to
 * Run_Option_Window. The constructor creates the controls, connects the automatic box and calls
 * Load last, since Load writes to those controls. Store mirrors Load, so a setting added to one
 * needs its line in the other. The form keeps a reference to the item, which must outlive the
 * window.
 */
#include "plot2d/ui/ModGrid.h"

#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/ZbGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The controls of one row, returned together so that the constructor can copy them into its
// members. The pointers own nothing; the widgets belong to their Qt parents.
struct Family_Row {
    QCheckBox* plot;
    TFloat_Edit* spacing;
    TLine_Style_Button* style;
};

// Row 0 gets the major caption and any other row the minor one, so the row number decides the
// wording as well as the place.
Family_Row Add_Family(QGridLayout* grid, int row, const char* plot_name, const char* spacing_name,
                      const char* spacing_caption, const char* style_name, QWidget* parent)
{
    Family_Row r{};
    r.plot = new QCheckBox(row == 0 ? "Plot Major Dividers" : "Plot Minor Dividers", parent);
    r.plot->setObjectName(plot_name);
    auto* g = new QGroupBox(spacing_caption, parent);
    auto* gl = new QVBoxLayout(g);
    r.spacing = new TFloat_Edit(6, true, g);
    r.spacing->setObjectName(spacing_name);
    gl->addWidget(r.spacing);
    r.style = new TLine_Style_Button(parent);
    r.style->setObjectName(style_name);
    grid->addWidget(r.plot, row, 0);
    grid->addWidget(g, row, 1);
    grid->addWidget(r.style, row, 2);
    return r;
}

}  // namespace

TModGridForm::TModGridForm(TZbGrid& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("Grid Attributes", "zb2d_edittools_grid.htm", Parent), fItem(Item)
{
    auto* appearance = new QWidget(this);
    auto* box = new QVBoxLayout(appearance);
    Automatic = new QCheckBox("Automatically compute spacings.", appearance);
    Automatic->setObjectName("Automatic");
    box->addWidget(Automatic);

    auto* horz = new QGroupBox("Horziontal Lines", appearance);
    auto* hl = new QGridLayout(horz);
    // The same r serves all four rows, so its pointers must reach the members before the next
    // Add_Family result overwrites them.
    Family_Row r = Add_Family(hl, 0, "PlotMajorHor", "YMajorSpacing", "Y-Spacing", "HorzMajorImage", horz);
    PlotMajorHor = r.plot;
    YMajorSpacing = r.spacing;
    HorzMajorImage = r.style;
    r = Add_Family(hl, 1, "PlotMinorHor", "YMinorSpacing", "Minor Y-Spacing", "HorzMinorImage", horz);
    PlotMinorHor = r.plot;
    YMinorSpacing = r.spacing;
    HorzMinorImage = r.style;
    box->addWidget(horz);

    auto* vert = new QGroupBox("Vertical Lines", appearance);
    auto* vl = new QGridLayout(vert);
    r = Add_Family(vl, 0, "PlotMajorVert", "XMajorSpacing", "X-Spacing", "VertMajorImage", vert);
    PlotMajorVert = r.plot;
    XMajorSpacing = r.spacing;
    VertMajorImage = r.style;
    r = Add_Family(vl, 1, "PlotMinorVert", "XMinorSpacing", "Minor X-Spacing", "VertMinorImage", vert);
    PlotMinorVert = r.plot;
    XMinorSpacing = r.spacing;
    VertMinorImage = r.style;
    box->addWidget(vert);
    box->addStretch();
    Pages->addTab(appearance, "Appearance");

    auto* location = new QWidget(this);
    auto* lbox = new QVBoxLayout(location);
    Location = new TRectangle_Location_Frame(location);
    // The list has to be filled before Load runs, because Load looks up the item's layer among its
    // entries.
    Location->Set_Layers(Layers);
    lbox->addWidget(Location);
    Pages->addTab(location, "Location");

    connect(Automatic, &QCheckBox::toggled, this, [this] { Enable_Spacings(); });
    Load();
}

// Spacings can be typed only while the automatic box is clear. Disabling a field leaves its number
// in place, so Store still reads and saves it.
void TModGridForm::Enable_Spacings()
{
    const bool manual = !Automatic->isChecked();
    for (TFloat_Edit* e : {YMajorSpacing, YMinorSpacing, XMajorSpacing, XMinorSpacing})
        e->setEnabled(manual);
}

void TModGridForm::Load()
{
    // The names are gathered in list order, so the index found among them is also the index in the
    // combo box.
    std::vector<std::string> names;
    for (int i = 0; i < Location->Layer->count(); ++i)
        names.push_back(Location->Layer->itemText(i).toStdString());
    Location->Layer->setCurrentIndex(fItem.FindLayerIndex(names));
    ItemVisible->setChecked(fItem.Visible());
    // Vertex 0 fills the minimum fields and vertex 1 the maximum ones. With fewer than two
    // vertices the location fields keep what they held.
    if (fItem.Count() >= 2) {
        Location->XMin->SetValue(fItem.GetVertex(0).X);
        Location->YMin->SetValue(fItem.GetVertex(0).Y);
        Location->XMax->SetValue(fItem.GetVertex(1).X);
        Location->YMax->SetValue(fItem.GetVertex(1).Y);
    }
    XMajorSpacing->SetValue(fItem.fXMajorSpace);
    XMinorSpacing->SetValue(fItem.fXMinorSpace);
    YMajorSpacing->SetValue(fItem.fYMajorSpace);
    YMinorSpacing->SetValue(fItem.fYMinorSpace);
    PlotMajorHor->setChecked(fItem.fPlotMajorHorz);
    PlotMinorHor->setChecked(fItem.fPlotMinorHorz);
    PlotMajorVert->setChecked(fItem.fPlotMajorVert);
    PlotMinorVert->setChecked(fItem.fPlotMinorVert);
    HorzMajorImage->SetValue(fItem.fMajorHorz);
    HorzMinorImage->SetValue(fItem.fMinorHorz);
    VertMajorImage->SetValue(fItem.fMajorVert);
    VertMinorImage->SetValue(fItem.fMinorVert);
    Automatic->setChecked(fItem.fAutoIntervals);
    // A check box emits toggled only when its state changes. Loading a false value into a box that
    // is already clear sends no signal, so the fields are set directly here.
    Enable_Spacings();
}

bool TModGridForm::Store()
{
    Set_Item_Layer(fItem, Location->Layer->currentText().toStdString());
    fItem.Set_Corners(Location->XMin->Value(), Location->YMin->Value(), Location->XMax->Value(),
                      Location->YMax->Value());
    fItem.fXMajorSpace = XMajorSpacing->Value();
    fItem.fXMinorSpace = XMinorSpacing->Value();
    fItem.fYMajorSpace = YMajorSpacing->Value();
    fItem.fYMinorSpace = YMinorSpacing->Value();
    fItem.fPlotMajorHorz = PlotMajorHor->isChecked();
    fItem.fPlotMinorHorz = PlotMinorHor->isChecked();
    fItem.fPlotMajorVert = PlotMajorVert->isChecked();
    fItem.fPlotMinorVert = PlotMinorVert->isChecked();
    fItem.fMajorHorz = HorzMajorImage->Value();
    fItem.fMinorHorz = HorzMinorImage->Value();
    fItem.fMajorVert = VertMajorImage->Value();
    fItem.fMinorVert = VertMinorImage->Value();
    fItem.fAutoIntervals = Automatic->isChecked();
    fItem.SetVisible(ItemVisible->isChecked());
    // Update comes after every field, the corners and the visibility are written, so it works on
    // the complete new state.
    fItem.Update(1.0);
    return true;
}

// Returns false without building a form when no widget application runs. Otherwise the form lives
// on the stack for the length of this call.
bool Show_Grid_Options(TZbGrid& Item, const std::vector<std::string>& Layers)
{
    if (!Widget_Application_Running())
        return false;
    TModGridForm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}
