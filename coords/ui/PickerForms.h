#pragma once
// The four picker windows: a datum from the datum file, a principal meridian on a map, a State
// Plane zone from a list beside a zone map, and a UTM zone on a map of the 60 zones. Each
// Select_ function opens its window modally with the value and, only when the user confirms,
// writes the choice back and returns true.

#include "coords/DatumInfo.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTextBrowser;
class QWidget;

bool Select_Datum(int& Index);
bool Select_Meridian(int& Meridian);
bool Select_UTM_Zone(int& Zone);
bool Select_SPC_Zone(int& Zone);

// Datum picker: sorted names on the left, the chosen datum's figures and its help page on the
// right. A missing datum file leaves the list empty; confirming then keeps the preset.
class TDatum_Tester : public QDialog {
    Q_OBJECT
public:
    explicit TDatum_Tester(QWidget* parent = nullptr);
    ~TDatum_Tester() override;

    // Folder of the help pages (with a trailing '/'); empty: no page is shown.
    std::string Help_File_Path() const { return fHelp_File_Path; }
    void SetHelp_File_Path(const std::string& path) { fHelp_File_Path = path; }
    // The handler of "Define Custom Datum", which is shown only when a handler is set.
    std::function<void(QObject* Sender)> OnDatumClick;

    int Selected_Item = -2;

    QListWidget* Datum_List = nullptr;
    QLabel* Name_Label = nullptr;
    QLabel* Equatorial_Radius_Label = nullptr;
    QLabel* Polar_Radius_Label = nullptr;
    QLabel* Inverse_Flattening_Label = nullptr;
    QLabel* Usage_Label = nullptr;
    QTextBrowser* Browser = nullptr;
    QAction* Back_Action = nullptr;
    QAction* Forward_Action = nullptr;
    QPushButton* Ok_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* Custom_Button = nullptr;

    // Describes the first selected entry.
    void Show_Info();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::string fHelp_File_Path;
    std::unique_ptr<TDatum_Info> Datums;
    bool fShown = false;
};

// Meridian picker: radio buttons on a map at positions designed for a 1382 x 860 map; a click
// picks. Buttons of meridians with land-grid data are black, the others grey.
class TGetMeridianForm : public QDialog {
    Q_OBJECT
public:
    explicit TGetMeridianForm(QWidget* parent = nullptr);

    struct TZ_Entry {
        QRadioButton* Button = nullptr;
        QPoint Designed;
        std::uint8_t Number = 0;
    };
    std::array<TZ_Entry, 46> z;
    static constexpr int initial_width = 1382;
    static constexpr int initial_height = 860;
    std::uint8_t fMeridian = 0;

    // Selects the meridian's button and names it in the caption; a meridian without a button
    // changes nothing.
    void Preset_Meridian(int value);
    // Places the buttons for the map's current size.
    void Place_Buttons();
    QWidget* Map() const { return fMap; }
    QPushButton* Cancel_Button = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* fMap = nullptr;
};

// State Plane picker: the zone list in table order; a click picks.
class TSPC_Zone_Form : public QDialog {
    Q_OBJECT
public:
    explicit TSPC_Zone_Form(QWidget* parent = nullptr);
    int Zone = 0;
    QListWidget* Zone_List = nullptr;
    QPushButton* Cancel_Button = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool fShown = false;
};

// UTM picker: the zone map in a scroll box at a chosen magnification; the zone under the mouse
// is highlighted (its map pixels inverted) and picked.
class TGetUtmZoneForm : public QDialog {
    Q_OBJECT
public:
    explicit TGetUtmZoneForm(QWidget* parent = nullptr);

    int zoom = 100;
    bool north = true;
    bool first_time = true;
    QRect Source_Rect;
    QImage Buffer;
    const QRect Buffer_Rect{0, 0, 30, 442};
    int zone = 0;

    // The map as shown (with the highlight).
    const QImage& Map_Image() const { return fMap; }
    void Highlight_Zone();
    // A press on the map at (X, Y) of the shown (magnified) picture: picks and confirms.
    void Map_Mouse_Down(int X, int Y);
    // "50%" ... "400%".
    void Set_Magnification(const QString& text);

    QLabel* Zone_Label = nullptr;
    QLabel* Hemisphere_Label = nullptr;
    QComboBox* Magnification = nullptr;
    QWidget* Image = nullptr;
    QScrollArea* Scroll_Box = nullptr;
    QPushButton* Ok_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QImage fMap;
    bool fShown = false;
};
