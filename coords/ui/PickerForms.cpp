/*
 * Lets the user pick a coordinate reference by list or by map, in four modal dialogs. A preset is
 * put into the form between construction and exec, so work that depends on it waits for the first
 * showEvent, guarded by fShown, or for Preset_Meridian. The datum, meridian and UTM forms settle
 * their result in done, which runs for acceptance and rejection alike, while the State Plane form
 * stores its zone at the click. TPicture draws the map images and borrows them by pointer, so an
 * image has to outlive its widget.
 */
#include "coords/ui/PickerForms.h"

#include "coords/PickerArt.h"
#include "coords/ZoneTables.h"
#include "settings/ui/HelpBrowser.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

namespace {

void Show_Error(const std::exception& e) { Message_Dlg(e.what(), mtError, {mbOK}); }

// A picture stretched over the whole widget.
class TPicture : public QWidget {
public:
    // Keeps the pointer, not a copy: the UTM form passes the address of its own fMap, and pixels
    // changed there show up at the next repaint.
    explicit TPicture(const QImage* image, QWidget* parent = nullptr) : QWidget(parent), fImage(image) {}
    // Optional handler for left presses. The coordinates are widget pixels, so on a stretched
    // picture the receiver has to scale them back to image pixels.
    std::function<void(int x, int y)> On_Mouse_Down;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (fImage && !fImage->isNull())
            g.drawImage(rect(), *fImage);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (On_Mouse_Down && e->button() == Qt::LeftButton)
            On_Mouse_Down(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }

private:
    const QImage* fImage;
};

// Parent for the map pickers; null when no window of the application is active, and the dialog
// then has no parent.
QWidget* Active_Form() { return QApplication::activeWindow(); }

} // namespace

// ------------------------------------------------------------ datum picker

TDatum_Tester::TDatum_Tester(QWidget* parent) : QDialog(parent), Datums(std::make_unique<TDatum_Info>())
{
    setWindowTitle("Select Datum (Reference Ellipsoid)");
    Datum_List = new QListWidget(this);
    // Sorting separates a row's number from its datum index, so the other methods go from row to
    // datum by name.
    Datum_List->setSortingEnabled(true);
    Datum_List->setMinimumWidth(260);

    Name_Label = new QLabel(this);
    Equatorial_Radius_Label = new QLabel(this);
    Polar_Radius_Label = new QLabel(this);
    Inverse_Flattening_Label = new QLabel(this);
    Usage_Label = new QLabel(this);
    Usage_Label->setWordWrap(true);
    QFont bold = Name_Label->font();
    bold.setBold(true);
    Name_Label->setFont(bold);

    auto* info = new QVBoxLayout;
    for (QLabel* l : {Name_Label, Equatorial_Radius_Label, Polar_Radius_Label, Inverse_Flattening_Label, Usage_Label})
        info->addWidget(l);

    const THelp_Browser help = Make_Help_Browser(this);
    QToolBar* tools = help.Tools;
    Browser = help.Browser;
    Back_Action = help.Back;
    Forward_Action = help.Forward;

    auto* right = new QVBoxLayout;
    right->addLayout(info);
    right->addWidget(tools);
    right->addWidget(Browser, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(Datum_List);
    top->addLayout(right, 1);

    Ok_Button = new QPushButton("&Ok", this);
    Cancel_Button = new QPushButton("&Cancel", this);
    Custom_Button = new QPushButton("Define Custom Datum", this);
    // Stays hidden until showEvent, because OnDatumClick can be assigned only after construction.
    Custom_Button->setVisible(false);
    Ok_Button->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Custom_Button);
    buttons->addStretch(1);
    buttons->addWidget(Ok_Button);
    buttons->addWidget(Cancel_Button);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(buttons);
    resize(820, 520);

    connect(Ok_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    // A click on the row that is already current does not emit currentRowChanged, and keyboard
    // moves do not emit itemClicked, so both signals are connected.
    connect(Datum_List, &QListWidget::itemClicked, this, [this] { Show_Info(); });
    connect(Datum_List, &QListWidget::currentRowChanged, this, [this] { Show_Info(); });
    connect(Custom_Button, &QPushButton::clicked, this, [this] {
        if (!OnDatumClick)
            return;
        OnDatumClick(this);
        if (Datum_List->count() > 0) {
            Datum_List->setCurrentRow(0);
            // Called directly because setCurrentRow(0) emits nothing when row 0 is already
            // current.
            Show_Info();
        }
    });

    // The names are collected before the first row is added, so a failure in ListDatumNames is
    // reported and leaves the list empty while the dialog stays usable.
    try {
        std::vector<std::string> names;
        Datums->ListDatumNames(names);
        for (const std::string& n : names)
            Datum_List->addItem(QString::fromStdString(n));
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

TDatum_Tester::~TDatum_Tester() = default;

void TDatum_Tester::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; the preset must not overwrite a later choice of the
    // user.
    if (fShown)
        return;
    fShown = true;
    if (!fHelp_File_Path.empty()) {
        Show_Help_Page(Browser, fHelp_File_Path + "ref_vndatum.htm");
    }
    Custom_Button->setVisible(static_cast<bool>(OnDatumClick));
    try {
        if (!Datums)
            return;
        // Selected_Item is a datum index, so it is turned into a name and the sorted rows are
        // searched for that text. Without a match no row is selected here.
        const QString name = QString::fromStdString(Datums->Index_To_Name(Selected_Item));
        for (int i = 0; i < Datum_List->count(); ++i)
            if (Datum_List->item(i)->text() == name) {
                Datum_List->setCurrentRow(i);
                Show_Info();
                break;
            }
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

void TDatum_Tester::Show_Info()
{
    const QList<QListWidgetItem*> selected = Datum_List->selectedItems();
    // Datums is null once done has run, and signals from the list may still arrive.
    if (selected.isEmpty() || !Datums)
        return;
    try {
        const int index = Datums->Name_To_Index(selected.first()->text().toStdString());
        // SetInfo has to run before the fields are read, since d refers to the record held inside
        // Datums and not to a copy.
        Datums->SetInfo(index);
        const TDatum_Rec& d = Datums->Datum;
        Name_Label->setText(QString("[%1]  %2").arg(d.Index).arg(QString::fromStdString(d.Name)));
        Equatorial_Radius_Label->setText(QString::fromStdString("Equatorial Radius: " + Float_To_Text(d.a, 10)));
        Polar_Radius_Label->setText(QString::fromStdString("Polar Radius: " + Float_To_Text(d.b, 10)));
        Inverse_Flattening_Label->setText(
            QString::fromStdString("Inverse Flattening: " + Float_To_Text(d.Inverse_Flattening, 10)));
        const QString usage = QString::fromStdString("Usage: " + d.Usage);
        Usage_Label->setText(usage);
        Usage_Label->setToolTip(usage);
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

// Turns the selected name back into an index while Datums still exists, then releases Datums and
// closes. With nothing selected, or when the lookup throws, Selected_Item keeps its value and the
// window closes all the same. After a rejection Select_Datum ignores the result.
void TDatum_Tester::done(int result)
{
    try {
        const QList<QListWidgetItem*> selected = Datum_List->selectedItems();
        if (!selected.isEmpty() && Datums)
            Selected_Item = Datums->Name_To_Index(selected.first()->text().toStdString());
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    Datums.reset();
    QDialog::done(result);
}

bool Select_Datum(int& Index)
{
    TDatum_Tester form;
    // Must be set before exec, because showEvent reads it to find the row to select.
    form.Selected_Item = Index;
    if (form.exec() != QDialog::Accepted)
        return false;
    Index = form.Selected_Item;
    return true;
}

// ------------------------------------------------------------ meridian picker

TGetMeridianForm::TGetMeridianForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Select Principal Meridian ...");
    fMap = new TPicture(&Principal_Meridians_Map(), this);
    fMap->setMinimumSize(392, 260);
    // The buttons have to follow the size of the map widget, which the layout sets, so its resize
    // events are watched rather than those of the dialog.
    fMap->installEventFilter(this);

    Cancel_Button = new QPushButton("Cancel", this);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Cancel_Button);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 6);
    all->addWidget(fMap, 1);
    all->addLayout(bottom);

    const int* numbers = Meridian_Button_Numbers();
    // z has 46 entries, so Meridian_Button_Count must not exceed that, and each number has to fit
    // into the byte that stores it.
    for (int i = 0; i < Meridian_Button_Count; ++i) {
        TZ_Entry& e = z[static_cast<std::size_t>(i)];
        e.Number = static_cast<std::uint8_t>(numbers[i]);
        Meridian_Button_Position(numbers[i], e.Designed);
        // Being children of the map, the buttons use its coordinates, and as radio buttons with
        // one parent they exclude each other, so at most one is checked.
        e.Button = new QRadioButton(fMap);
        // Two digits with a leading zero: number 7 gives "Zone_07".
        e.Button->setObjectName(QString("Zone_%1").arg(numbers[i], 2, 10, QChar('0')));
        e.Button->setToolTip(QString::fromStdString(Principal_Meridian_Caption(numbers[i], true)));
        QPalette pal = e.Button->palette();
        const QColor ink = Meridian_Has_Land_Grid(numbers[i]) ? QColor(Qt::black) : QColor(Qt::gray);
        pal.setColor(QPalette::WindowText, ink);
        pal.setColor(QPalette::Text, ink);
        pal.setColor(QPalette::Base, Meridian_Has_Land_Grid(numbers[i]) ? QColor(Qt::white) : QColor(225, 225, 225));
        e.Button->setPalette(pal);
        e.Button->setProperty("HasLandGrid", Meridian_Has_Land_Grid(numbers[i]));
        // Uses clicked, not toggled: setChecked in Preset_Meridian does not emit clicked, so
        // presetting a button does not close the dialog.
        connect(e.Button, &QRadioButton::clicked, this, &QDialog::accept);
    }
    resize(1000, 680);
    Place_Buttons();
}

// Scales the designed positions in integers, multiplying before dividing so that the fraction is
// not lost early. A button designed at (691, 430) lands at (500, 300) on a map of 1000 x 600.
void TGetMeridianForm::Place_Buttons()
{
    const int w = fMap->width(), h = fMap->height();
    for (TZ_Entry& e : z)
        e.Button->move(e.Designed.x() * w / initial_width, e.Designed.y() * h / initial_height);
}

bool TGetMeridianForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fMap && event->type() == QEvent::Resize)
        Place_Buttons();
    // The event is passed on, so the map still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

void TGetMeridianForm::Preset_Meridian(int value)
{
    for (TZ_Entry& e : z)
        if (e.Number == value) {
            e.Button->setChecked(true);
            fMeridian = e.Number;
            // Appends to the present title, so a second call would add a second name.
            setWindowTitle(windowTitle() + "   " + e.Button->toolTip());
            return;
        }
}

// Reads the choice from the checked button, which is already set when its click calls accept. With
// no button checked fMeridian keeps its value.
void TGetMeridianForm::done(int result)
{
    for (const TZ_Entry& e : z)
        if (e.Button->isChecked()) {
            fMeridian = e.Number;
            break;
        }
    QDialog::done(result);
}

bool Select_Meridian(int& Meridian)
{
    TGetMeridianForm form(Active_Form());
    // Button numbers are bytes, so only the low byte of the caller's value is looked up: 300 would
    // search for 44. On acceptance the whole variable is replaced by the plain number.
    form.Preset_Meridian(Meridian & 0xFF);
    if (form.exec() != QDialog::Accepted)
        return false;
    Meridian = form.fMeridian;
    return true;
}

// ------------------------------------------------------------ State Plane picker

TSPC_Zone_Form::TSPC_Zone_Form(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Select a NAD83 SPCS (State Plane Coordinate System) Zone from the list along the right side of "
                   "this menu ...");
    auto* map = new TPicture(&SPC_Zone_Map(), this);
    map->setMinimumSize(506, 338);
    Zone_List = new QListWidget(this);
    Zone_List->setMinimumWidth(240);
    Cancel_Button = new QPushButton("Cancel", this);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    auto* right = new QVBoxLayout;
    right->addWidget(Zone_List, 1);
    right->addWidget(Cancel_Button);
    auto* all = new QHBoxLayout(this);
    all->addWidget(map, 1);
    all->addLayout(right);
    setWindowState(Qt::WindowMaximized);

    // A click takes the code stored in the row and closes the dialog. Moving through the list with
    // the keys changes the current row but not Zone.
    connect(Zone_List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Zone = item->data(Qt::UserRole).toInt();
        accept();
    });
}

// Fills the list here because Zone is assigned after construction. Rows are added in table order,
// so the table index i is also the row number, which would fail if the list were sorted.
void TSPC_Zone_Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (fShown)
        return;
    fShown = true;
    Zone_List->clear();
    // A preset code that is not in the table highlights row 0 but leaves Zone as it was.
    int selected = 0;
    for (std::size_t i = 0; i < SPC_Zones.size(); ++i) {
        const TSPC_Zone_Row& row = SPC_Zones[i];
        auto* item = new QListWidgetItem(QString("%1 (%2)").arg(QString::fromUtf8(row.Name)).arg(row.Code), Zone_List);
        item->setData(Qt::UserRole, row.Code);
        if (row.Code == Zone)
            selected = static_cast<int>(i);
    }
    Zone_List->setCurrentRow(selected);
    Zone_List->scrollToItem(Zone_List->currentItem());
}

bool Select_SPC_Zone(int& Zone)
{
    TSPC_Zone_Form form(Active_Form());
    form.Zone = Zone;
    if (form.exec() != QDialog::Accepted)
        return false;
    Zone = form.Zone;
    return true;
}

// ------------------------------------------------------------ UTM picker

TGetUtmZoneForm::TGetUtmZoneForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Click on a UTM zone within the map below ...");
    auto* zone_box = new QGroupBox("UTM Zone", this);
    Zone_Label = new QLabel(zone_box);
    (new QVBoxLayout(zone_box))->addWidget(Zone_Label);
    auto* hemisphere_box = new QGroupBox("Hemisphere", this);
    Hemisphere_Label = new QLabel(hemisphere_box);
    (new QVBoxLayout(hemisphere_box))->addWidget(Hemisphere_Label);
    auto* zoom_box = new QGroupBox("Magnification", this);
    Magnification = new QComboBox(zoom_box);
    Magnification->addItems({"50%", "75%", "100%", "125%", "150%", "200%", "400%"});
    Magnification->setCurrentText("100%");
    (new QVBoxLayout(zoom_box))->addWidget(Magnification);
    auto* strip = new QHBoxLayout;
    strip->addWidget(zone_box);
    strip->addWidget(hemisphere_box);
    strip->addWidget(zoom_box);
    strip->addStretch(1);

    // fMap is still a null image at this point, which TPicture leaves unpainted; showEvent fills
    // it. The scroll area takes ownership of the picture.
    auto* picture = new TPicture(&fMap);
    picture->On_Mouse_Down = [this](int x, int y) { Map_Mouse_Down(x, y); };
    Image = picture;
    Scroll_Box = new QScrollArea(this);
    Scroll_Box->setWidget(Image);

    Ok_Button = new QPushButton("Ok", this);
    Cancel_Button = new QPushButton("&Cancel", this);
    connect(Ok_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Ok_Button);
    bottom->addWidget(Cancel_Button);

    auto* all = new QVBoxLayout(this);
    all->addLayout(strip);
    all->addWidget(Scroll_Box, 1);
    all->addLayout(bottom);

    // Connected after the initial "100%" was set, so that choice does not call Set_Magnification.
    connect(Magnification, &QComboBox::currentTextChanged, this, [this](const QString& t) { Set_Magnification(t); });
}

void TGetUtmZoneForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (fShown)
        return;
    fShown = true;
    zoom = 100;
    // A separate copy, because Highlight_Zone inverts pixels in it and the shared map must stay
    // unchanged.
    fMap = UTM_Zones_Map().copy();
    Image->setFixedSize(fMap.size());
    // The sign of zone carries the hemisphere: -17 becomes zone 17 with north false. While the
    // window is open the two are kept apart, and done joins them again.
    north = zone >= 0;
    zone = std::abs(zone);
    Buffer = QImage(Buffer_Rect.size(), fMap.format());
    first_time = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    Highlight_Zone();
    Image->update();
}

// Moves the highlight in a fixed order: restore the old strip from Buffer, save the new strip into
// it, then invert the new strip. Saving after inverting would put inverted pixels back at the next
// move.
void TGetUtmZoneForm::Highlight_Zone()
{
    const QRect bounds = fMap.rect();
    // Put back the pixels under the previous highlight.
    if (!first_time) {
        QPainter g(&fMap);
        // Source_Rect still describes the previous strip here, so this has to come before it is
        // reassigned.
        g.drawImage(Source_Rect.topLeft(), Buffer, QRect(QPoint(0, 0), Source_Rect.size()));
    }
    const int z = std::abs(zone);
    // Zone strips are 29.18 pixels wide and start at 17. Zone 17 gives 16 * 29.18 + 17 = 483.88,
    // so x0 is 484 and columns 485 to 514 are inverted. Cutting the rectangle to the map keeps the
    // pixel loop inside the image.
    const int x0 = static_cast<int>(std::lround((z - 1) * 29.18 + 17));
    Source_Rect = QRect(QPoint(x0 + 1, north ? 18 : 456), QPoint(x0 + 30, north ? 455 : 893)).intersected(bounds);
    Buffer.fill(Qt::black);
    {
        QPainter g(&Buffer);
        g.drawImage(QPoint(0, 0), fMap, Source_Rect);
    }
    // The mask flips red, green and blue and leaves alpha alone, so white turns black and stays
    // opaque.
    for (int y = Source_Rect.top(); y <= Source_Rect.bottom(); ++y)
        for (int x = Source_Rect.left(); x <= Source_Rect.right(); ++x)
            fMap.setPixel(x, y, fMap.pixel(x, y) ^ 0x00FFFFFFu);
    first_time = false;
    // Shows the longitudes in degrees, west negative: zone 17 runs from -84 to -78.
    Zone_Label->setText(QString("Zone %1 (%2 to %3)").arg(z).arg(6 * z - 186).arg(6 * z - 180));
    Hemisphere_Label->setText(north ? "Northern Hemisphere" : "Southern Hemisphere");
    Image->update();
}

// Converts the press to map pixels and looks for the strip that holds it. At 200% a press at X =
// 968 becomes 484, inside 483.88 to 513.06, so zone 17 is taken. On a shared edge the lower zone
// wins, and a press outside the strips keeps the current zone. The OK button is then clicked in
// code, so accept and done run as for the user.
void TGetUtmZoneForm::Map_Mouse_Down(int X, int Y)
{
    const double x = std::round(X * 100.0 / zoom);
    const double y = std::round(Y * 100.0 / zoom);
    double left = 17;
    for (int z = 1; z <= 60; ++z, left += 29.18)
        if (x >= left && x <= left + 29.18) {
            zone = z;
            break;
        }
    north = y < 455;
    Highlight_Zone();
    if (!north)
        zone = -std::abs(zone);
    Ok_Button->click();
}

void TGetUtmZoneForm::Set_Magnification(const QString& text)
{
    static const int known[] = {50, 75, 100, 125, 150, 175, 200};
    // Text that matches none of the known sizes leaves 400, which is how "400%" is handled.
    zoom = 400;
    for (int k : known)
        if (text == QString("%1%").arg(k))
            zoom = k;
    // Before the first showing there is no map to size, so just the zoom is noted.
    if (!fMap.isNull())
        Image->setFixedSize(fMap.width() * zoom / 100, fMap.height() * zoom / 100);
}

void TGetUtmZoneForm::done(int result)
{
    // Map_Mouse_Down may have made zone negative already; taking the absolute value first keeps
    // the sign from being applied twice.
    zone = north ? std::abs(zone) : -std::abs(zone);
    QDialog::done(result);
}

bool Select_UTM_Zone(int& Zone)
{
    TGetUtmZoneForm form(Active_Form());
    form.zone = Zone;
    if (form.exec() != QDialog::Accepted)
        return false;
    Zone = form.zone;
    return true;
}
