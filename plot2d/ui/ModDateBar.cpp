/*
 * Edits a date bar item through three pages: appearance, values and location. The constructor
 * builds the pages with small helpers that create, name and place widgets, then calls Load to fill
 * them from the item; Store writes them back. Several combo boxes have no mapping table: their
 * index is itself the stored enum value, so the order of their entries matters. Dates are handled
 * as UTC throughout, so that the time shown is the time stored. The item is held by reference and
 * has to outlive the window.
 */
#include "plot2d/ui/ModDateBar.h"

#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/ZbDateBar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Adds a radio button to group, creating the group when the pointer is null; the caller sets the
// pointer back to null to begin the next pair. The groups are needed because several pairs share
// one parent: without them Qt would treat all radio buttons of that parent as one exclusive set,
// and checking "Opaque" would uncheck "Parallel".
QRadioButton* Radio(const char* caption, const char* name, QWidget* parent, QButtonGroup*& group)
{
    if (!group)
        group = new QButtonGroup(parent);
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    group->addButton(r);
    return r;
}

TFloat_Edit* Float(int decimals, const char* name, QWidget* parent)
{
    auto* e = new TFloat_Edit(decimals, false, parent);
    e->setObjectName(name);
    return e;
}

}  // namespace

TModDateBarForm::TModDateBarForm(TZbDatebar& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("ModDateBarForm", "zb2d_edittools_scalebar.htm", Parent), fItem(Item)
{
    // The local clock reading is relabelled as UTC, not converted: 14:30 local time becomes 14:30
    // UTC. The format hints then show the user's own wall-clock time.
    const QDateTime now = QDateTime::currentDateTime();
    Now = Date_Time_Value(QDateTime(now.date(), now.time(), Qt::UTC));

    // ---- Appearance
    auto* appearance = new QWidget(this);
    auto* box = new QVBoxLayout(appearance);

    auto* axis = new QGroupBox("Axis", appearance);
    auto* al = new QFormLayout(axis);
    auto* title = new QGroupBox("Title", axis);
    auto* tl = new QVBoxLayout(title);
    TitleCaption = new QLineEdit(title);
    TitleCaption->setObjectName("TitleCaption");
    tl->addWidget(TitleCaption);
    al->addRow(title);
    QButtonGroup* g = nullptr;
    TitleParallel = Radio("Parallel", "TitleParallel", axis, g);
    TitlePerpendicular = Radio("Perpendicular", "TitlePerpendicular", axis, g);
    auto* tdir = new QHBoxLayout();
    tdir->addWidget(TitleParallel);
    tdir->addWidget(TitlePerpendicular);
    al->addRow(tdir);
    TitleSize = Float(6, "TitleSize", axis);
    al->addRow("Size", TitleSize);
    TitleColor = new TvnColorButton(axis);
    TitleColor->setObjectName("TitleColor");
    al->addRow("Color", TitleColor);
    // A null pointer makes the next Radio call open a new group, separate from the direction pair
    // above.
    g = nullptr;
    TitleOpaque = Radio("Opaque", "TitleOpaque", axis, g);
    TitleTransparent = Radio("Transparent", "TitleTransparent", axis, g);
    TitleBackground = new TvnColorButton(axis);
    TitleBackground->setObjectName("TitleBackground");
    auto* tbg = new QHBoxLayout();
    tbg->addWidget(TitleOpaque);
    tbg->addWidget(TitleTransparent);
    tbg->addWidget(TitleBackground);
    al->addRow(tbg);
    auto* lsg = new QGroupBox("Line Style", axis);
    auto* lsl = new QVBoxLayout(lsg);
    LineImage = new TLine_Style_Button(lsg);
    LineImage->setObjectName("LineImage");
    lsl->addWidget(LineImage);
    al->addRow(lsg);
    box->addWidget(axis);

    auto* bar = new QGroupBox("Bar Style", appearance);
    auto* bl = new QFormLayout(bar);
    ScalebarStyleCmb = new QComboBox(bar);
    ScalebarStyleCmb->setObjectName("ScalebarStyleCmb");
    // Load and Store use the index directly as the item's tick style, so these entries must keep
    // their order.
    ScalebarStyleCmb->addItems({"No Tick Marks", "Ticks Opposite Text", "Ticks On Text Side", "Ticks On Both Sides"});
    bl->addRow(ScalebarStyleCmb);
    TickSize = Float(6, "TickSize", bar);
    bl->addRow("Tick Size", TickSize);
    box->addWidget(bar);

    auto* labels = new QGroupBox("Date Labels", appearance);
    auto* ll = new QFormLayout(labels);
    FontCmb = new QFontComboBox(labels);
    FontCmb->setObjectName("FontCmb");
    ll->addRow("Font", FontCmb);
    g = nullptr;
    LabelsParallel = Radio("Parallel", "LabelsParallel", labels, g);
    LabelsPerpendicular = Radio("Perpendicular", "LabelsPerpendicular", labels, g);
    auto* ldir = new QHBoxLayout();
    ldir->addWidget(LabelsParallel);
    ldir->addWidget(LabelsPerpendicular);
    ll->addRow(ldir);
    g = nullptr;
    Opaque = Radio("Opaque", "Opaque", labels, g);
    Transparent = Radio("Transparent", "Transparent", labels, g);
    TextBackground = new TvnColorButton(labels);
    TextBackground->setObjectName("TextBackground");
    auto* lbg = new QHBoxLayout();
    lbg->addWidget(Opaque);
    lbg->addWidget(Transparent);
    lbg->addWidget(TextBackground);
    ll->addRow(lbg);
    g = nullptr;
    LabelsLeft = Radio("Left", "LabelsLeft", labels, g);
    LabelsRight = Radio("Right", "LabelsRight", labels, g);
    auto* lside = new QHBoxLayout();
    lside->addWidget(LabelsLeft);
    lside->addWidget(LabelsRight);
    ll->addRow(lside);
    TextSize = Float(6, "TextSize", labels);
    ll->addRow("Size", TextSize);
    TextForeground = new TvnColorButton(labels);
    TextForeground->setObjectName("TextForeground");
    ll->addRow("Color", TextForeground);
    auto* fmt = new QGroupBox("Date Format", labels);
    auto* fl = new QVBoxLayout(fmt);
    FormatCmb = new QComboBox(fmt);
    FormatCmb->setObjectName("FormatCmb");
    // The index is cast to TDateFormats in Store and Format_Hint, so the entries have to follow
    // the order of that enum. Inserting one in the middle would change the meaning of the stored
    // formats after it.
    FormatCmb->addItems(
        {"Short Date", "Short Date Time", "Long Date", "Long Date Time", "Short Time", "Long Time", "Custom", "", ""});
    FormatEd = new QLineEdit(fmt);
    FormatEd->setObjectName("FormatEd");
    fl->addWidget(FormatCmb);
    fl->addWidget(FormatEd);
    ll->addRow(fmt);
    box->addWidget(labels);
    box->addStretch();
    Pages->addTab(appearance, "Appearance");

    // ---- Values
    auto* values = new QWidget(this);
    auto* vbox = new QVBoxLayout(values);
    const QString picker_format =
        QString::fromStdString(User_Format.ShortDateFormat + " " + User_Format.ShortTimeFormat);
    auto picker = [&](const char* group, const char* name) {
        auto* gb = new QGroupBox(group, values);
        auto* gl = new QVBoxLayout(gb);
        auto* p = new QDateTimeEdit(gb);
        p->setObjectName(name);
        // In UTC no hour is skipped or repeated by daylight saving, so each date and time can be
        // entered and comes back unchanged.
        p->setTimeSpec(Qt::UTC);
        p->setDisplayFormat(picker_format);
        gl->addWidget(p);
        vbox->addWidget(gb);
        return p;
    };
    Initial_Date = picker("Start", "Initial_Date");
    End_Date = picker("End", "End_Date");
    // Builds one interval row and hands its two widgets back through the reference parameters,
    // which are the form's members. The combo box is filled from diYear to diMinute in enum order
    // because Load and Store exchange its index with the item's TDateInterval value.
    auto step = [&](const char* group, const char* combo, const char* spin, QComboBox*& c, QSpinBox*& s) {
        auto* gb = new QGroupBox(group, values);
        auto* gl = new QHBoxLayout(gb);
        c = new QComboBox(gb);
        c->setObjectName(combo);
        for (int i = diYear; i <= diMinute; ++i)
            c->addItem(QString::fromStdString(Date_Interval_Name(static_cast<TDateInterval>(i))));
        s = new QSpinBox(gb);
        s->setObjectName(spin);
        // The default range of 0 to 99 would clamp a larger stored increment, such as 250, as soon
        // as Load sets it.
        s->setRange(INT_MIN, INT_MAX);
        gl->addWidget(c);
        gl->addWidget(s);
        vbox->addWidget(gb);
    };
    step("Labels", "LabelIntervalCmb", "LabelInterval", LabelIntervalCmb, LabelInterval);
    step("Tick Marks", "TickIntervalCmb", "TickInterval", TickIntervalCmb, TickInterval);
    vbox->addStretch();
    Pages->addTab(values, "Values");

    // ---- Location
    auto* location = new QWidget(this);
    auto* lbox = new QVBoxLayout(location);
    Layer = new QComboBox(location);
    Layer->setObjectName("Layer");
    for (const std::string& l : Layers)
        Layer->addItem(QString::fromStdString(l));
    lbox->addWidget(Layer);
    // Builds one end point of the bar and stores its two edits in the members passed by reference.
    auto point = [&](const char* group, const char* xn, const char* yn, TFloat_Edit*& x, TFloat_Edit*& y) {
        auto* gb = new QGroupBox(group, location);
        auto* gl = new QFormLayout(gb);
        x = Float(9, xn, gb);
        y = Float(9, yn, gb);
        gl->addRow("X", x);
        gl->addRow("Y", y);
        lbox->addWidget(gb);
    };
    point("Start", "X1", "Y1", X1, Y1);
    point("End", "X2", "Y2", X2, Y2);
    lbox->addStretch();
    Pages->addTab(location, "Location");

    // activated is sent when the user picks an entry, not when code sets the index. Load can
    // therefore select a format and fill in the item's custom pattern without Format_Chosen
    // overwriting it.
    connect(FormatCmb, &QComboBox::activated, this, [this](int i) { Format_Chosen(i); });
    Load();
}

// Gives the window's opening time written in the chosen format, as a sample for the tool tip. The
// clamp keeps the cast within the enum: -1, no entry chosen, is treated as 0, and an index past
// dfCustom as dfCustom.
std::string TModDateBarForm::Format_Hint(int Index) const
{
    return fItem.DateToString(static_cast<TDateFormats>(std::clamp(Index, 0, int(dfCustom))), Now);
}

// A built-in format puts its pattern into the edit. Other entries leave the text alone, so a user
// who picks a built-in format and then "Custom" can start from that pattern.
void TModDateBarForm::Format_Chosen(int Index)
{
    if (Index >= dfShortDate && Index <= dfLongTime)
        FormatEd->setText(QString::fromStdString(Date_Format_Pattern(static_cast<TDateFormats>(Index))));
    FormatCmb->setToolTip(QString::fromStdString(Format_Hint(Index)));
}

// For each radio pair the button that applies is checked, since an exclusive group does not let
// its checked button be unchecked; the group clears the other one.
void TModDateBarForm::Load()
{
    TitleCaption->setText(QString::fromStdString(fItem.fTitle));
    (fItem.fTitleParallel ? TitleParallel : TitlePerpendicular)->setChecked(true);
    TitleSize->SetValue(fItem.fTitleCharSize);
    TitleColor->SetColor(fItem.fTitleFG);
    (fItem.fTitleOpaque ? TitleOpaque : TitleTransparent)->setChecked(true);
    TitleBackground->SetColor(fItem.fTitleBG);
    LineImage->SetValue(fItem.fLineType);
    ScalebarStyleCmb->setCurrentIndex(fItem.fTickStyle);
    TickSize->SetValue(fItem.fTickSize);
    FontCmb->setCurrentFont(QFont(QString::fromStdString(fItem.fFontName)));
    (fItem.fLabelsParallel ? LabelsParallel : LabelsPerpendicular)->setChecked(true);
    (fItem.fLabelOpaque ? Opaque : Transparent)->setChecked(true);
    TextBackground->SetColor(fItem.fLabelBG);
    (fItem.fLabelsRight ? LabelsRight : LabelsLeft)->setChecked(true);
    TextSize->SetValue(fItem.fCharSize);
    TextForeground->SetColor(fItem.fLabelFG);
    // The box has 9 entries, so a stored format of 9 or more selects none instead of a wrong one.
    FormatCmb->setCurrentIndex(fItem.fDateFormat < FormatCmb->count() ? fItem.fDateFormat : -1);
    FormatEd->setText(QString::fromStdString(fItem.fCustomFormat));
    FormatCmb->setToolTip(QString::fromStdString(Format_Hint(fItem.fDateFormat)));
    Initial_Date->setDateTime(Date_Time_Of(fItem.fDate1));
    End_Date->setDateTime(Date_Time_Of(fItem.fDate2));
    LabelIntervalCmb->setCurrentIndex(fItem.fLabelInterval);
    LabelInterval->setValue(fItem.fLabelInc);
    TickIntervalCmb->setCurrentIndex(fItem.fTickInterval);
    TickInterval->setValue(fItem.fTickInc);
    std::vector<std::string> names;
    for (int i = 0; i < Layer->count(); ++i)
        names.push_back(Layer->itemText(i).toStdString());
    Layer->setCurrentIndex(fItem.FindLayerIndex(names));
    ItemVisible->setChecked(fItem.Visible());
    // With fewer than two vertices there is no position to show, and the four edits keep what they
    // hold.
    if (fItem.Count() >= 2) {
        X1->SetValue(fItem.GetVertex(0).X);
        Y1->SetValue(fItem.GetVertex(0).Y);
        X2->SetValue(fItem.GetVertex(1).X);
        Y2->SetValue(fItem.GetVertex(1).Y);
    }
}

// Accepts whatever the widgets hold and returns true each time; choices that could be missing are
// brought into range on the way.
bool TModDateBarForm::Store()
{
    fItem.fTitle = TitleCaption->text().toStdString();
    fItem.fTitleParallel = TitleParallel->isChecked();
    fItem.fTitleCharSize = TitleSize->Value();
    fItem.fTitleFG = TitleColor->Color();
    fItem.fTitleOpaque = TitleOpaque->isChecked();
    fItem.fTitleBG = TitleBackground->Color();
    fItem.fLineType = LineImage->Value();
    fItem.fTickStyle = ScalebarStyleCmb->currentIndex();
    fItem.fTickSize = TickSize->Value();
    fItem.fFontName = FontCmb->currentFont().family().toStdString();
    fItem.fLabelsParallel = LabelsParallel->isChecked();
    fItem.fLabelOpaque = Opaque->isChecked();
    fItem.fLabelBG = TextBackground->Color();
    fItem.fLabelsRight = LabelsRight->isChecked();
    fItem.fCharSize = TextSize->Value();
    fItem.fLabelFG = TextForeground->Color();
    // With no entry selected the index is -1 and becomes 0; an entry past dfCustom is stored as
    // dfCustom.
    fItem.fDateFormat = static_cast<TDateFormats>(std::clamp(FormatCmb->currentIndex(), 0, int(dfCustom)));
    fItem.fCustomFormat = FormatEd->text().toStdString();
    fItem.fDate1 = Date_Time_Value(Initial_Date->dateTime());
    fItem.fDate2 = Date_Time_Value(End_Date->dateTime());
    // An empty choice, index -1, is stored as the first interval instead of an invalid enum value.
    fItem.fLabelInterval = static_cast<TDateInterval>(std::max(LabelIntervalCmb->currentIndex(), 0));
    fItem.fLabelInc = LabelInterval->value();
    fItem.fTickInterval = static_cast<TDateInterval>(std::max(TickIntervalCmb->currentIndex(), 0));
    fItem.fTickInc = TickInterval->value();
    Set_Item_Layer(fItem, Layer->currentText().toStdString());
    fItem.SetVisible(ItemVisible->isChecked());
    // SetVertex below needs both vertices to exist. The two placeholders differ because a point
    // equal to the last one would not be added, and their values are overwritten at once.
    if (fItem.Count() < 2) {
        fItem.AddVertex({0, 0});
        fItem.AddVertex({1, 1});
    }
    fItem.SetVertex(0, {X1->Value(), Y1->Value()});
    fItem.SetVertex(1, {X2->Value(), Y2->Value()});
    return true;
}

// Returns false without a widget application, since no window can be made then; otherwise the
// result is that of Run_Option_Window.
bool Show_Datebar_Options(TZbDatebar& Item, const std::vector<std::string>& Layers)
{
    if (!Widget_Application_Running())
        return false;
    TModDateBarForm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}
