#pragma once
// The three small frames that enter or show one coordinate: TfrLonLatInput (longitude and
// latitude in any of the six degree formats, pasted from or copied to the clipboard),
// TfrXYInput (easting and northing) and TfrPLSSInput (a Public Land Survey location with a
// quarter-quarter or footage description). The chooser frame and the value frames embed them;
// the texts they show and read are coords/CoordEntryText.h.
//
// Each frame reports a change through its change event; the longitude/latitude frame not while
// it rebuilds its display. Main thread only.

#include "coords/CoordEntryText.h"
#include "coords/PLSS_Footage.h"
#include "core/VnUnits.h"

#include <QFrame>
#include <QLineEdit>

#include <functional>
#include <string>

class QAction;
class QDoubleSpinBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TSide_Page_Control;
class TVnMeridianBtn;

// A frame's change event: the frame as sender.
using TNotify_Event = std::function<void(QObject* Sender)>;
// Given every key press of the frame's edits before the edit handles it; true swallows the key.
using TKey_Press_Event = std::function<bool(QObject* Sender, QKeyEvent* Event)>;

class ICoordInput {
public:
    virtual ~ICoordInput() = default;
    virtual TNotify_Event GetCoordChange() const = 0;
    virtual void SetCoordChange(TNotify_Event Value) = 0;
    virtual xy_type GetCoord() const = 0;
    virtual void SetCoord(const xy_type& Value) = 0;
    virtual void SetKeyPressEvents(TKey_Press_Event KeyPressEvent) = 0;
};

// A number edit: 9 decimals unless set otherwise, trailing zeros trimmed, thousands separators shown once the edit is
// left; the value set is kept at full accuracy while its text stays as shown.
class TCoord_Float_Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCoord_Float_Edit(QWidget* Parent = nullptr);
    // The value shown, or the text read leniently in the user's format (0 when it does not read).
    double Value() const;
    void SetValue(double Value);
    int Decimals() const { return fDecimals; }
    void SetDecimals(int Decimals);

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void Show(bool Grouped);
    double fValue = 0;
    int fDecimals = 9;
    QString fShown;
};

class TfrLonLatInput : public QFrame, public ICoordInput {
    Q_OBJECT
public:
    explicit TfrLonLatInput(QWidget* AOwner = nullptr);

    void Initialize(const xy_type& Input_Coord, TVN_Units XY_Units);
    // Texts read in the fixed en-US format.
    void Initialize(const std::string& Lon, const std::string& Lat, TVN_Units XY_Units);
    void Initialize(const std::string& Lon, const std::string& Lat);

    xy_type GetCoord() const override { return Coords.GetAsPoint(); }
    void SetCoord(const xy_type& Value) override;
    TVN_Units DDFormat() const { return Ffmt; }
    // Rebuilds the display in a format without a change event; a code that is no degree format
    // shows plain numbers and leaves XY_DD.
    void SetDDFormat(TVN_Units Value);
    // The paste button copies the two texts to the clipboard instead.
    void SetForOutput();
    bool Is_Input() const { return fInput; }
    void SetKeyPressEvents(TKey_Press_Event KeyPressEvent) override;
    TNotify_Event GetCoordChange() const override { return fCoordChange; }
    void SetCoordChange(TNotify_Event Value) override { fCoordChange = std::move(Value); }
    TNotify_Event OnCoordChange() const { return fCoordChange; }

    // Handlers: leaving an edit (Sender the edit itself, or null when called by the paste).
    void edtLongitudeExit(QObject* Sender);
    void edtLatitudeExit(QObject* Sender);
    void DDMLonExit();
    void DDMLatExit();
    void DMSLonExit();
    void DMSLatExit();
    void PopUpClick(QAction* Item);
    void btnFormatClick();
    // Input mode: the clipboard text through Paste_Text (Ctrl exchanges); output mode: the
    // longitude, a TAB and the latitude to the clipboard.
    void btnXYPasteMouseDown(Qt::KeyboardModifiers Shift);

    QStackedWidget* pgLonLat = nullptr;
    QWidget* tsDD = nullptr;
    QWidget* tsDDM = nullptr;
    QWidget* tsDMS = nullptr;
    QLineEdit* edtLongitude = nullptr;
    QLineEdit* edtLatitude = nullptr;
    QSpinBox* edtDDMLonDeg = nullptr;
    QSpinBox* edtDDMLatDeg = nullptr;
    QDoubleSpinBox* edtDDMLonMin = nullptr;
    QDoubleSpinBox* edtDDMLatMin = nullptr;
    QSpinBox* edtDMSLonDeg = nullptr;
    QSpinBox* edtDMSLatDeg = nullptr;
    QSpinBox* edtDMSLonMin = nullptr;
    QSpinBox* edtDMSLatMin = nullptr;
    QDoubleSpinBox* edtDMSLonSec = nullptr;
    QDoubleSpinBox* edtDMSLatSec = nullptr;
    QToolButton* btnXYPaste = nullptr;
    QToolButton* btnFormat = nullptr;
    QLabel* lblLon = nullptr;
    QLabel* lblLat = nullptr;
    QMenu* PopupMenu1 = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Apply_Format(TVN_Units Value);
    void DoCoordChange();

    bool fInitializing = false;
    TVN_Units Ffmt = XY_DD;
    bool fInput = true;
    TNotify_Event fCoordChange;
    TKey_Press_Event fKeyPress;
    TGeoCoord2D Coords;
};

class TfrXYInput : public QFrame, public ICoordInput {
    Q_OBJECT
public:
    explicit TfrXYInput(QWidget* AOwner = nullptr);

    xy_type GetCoord() const override;
    void SetCoord(const xy_type& Value) override;
    void SetKeyPressEvents(TKey_Press_Event KeyPressEvent) override;
    const TKey_Press_Event& KeyPressEvents() const { return fKeyPress; }
    TNotify_Event GetCoordChange() const override { return fCoordChange; }
    void SetCoordChange(TNotify_Event Value) override { fCoordChange = std::move(Value); }

    void CoordChange();
    // The clipboard text through Split_XY_Paste.
    void btnXYPasteClick();

    QLabel* lblEasting = nullptr;
    QLabel* lblNorthing = nullptr;
    TCoord_Float_Edit* edtEasting = nullptr;
    TCoord_Float_Edit* edtNorthing = nullptr;
    QToolButton* btnXYPaste = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TNotify_Event fCoordChange;
    TKey_Press_Event fKeyPress;
};

class TfrPLSSInput : public QFrame {
    Q_OBJECT
public:
    explicit TfrPLSSInput(QWidget* AOwner = nullptr);

    void Initialize(const TPLSS& PLS);
    void Update_PLS(TPLSS& PLS) const;
    // The location as the shared converter's PLSS input (EPLSSNotFound without a land base).
    void Update_CC() const;
    void SetKeyPressEvents(TKey_Press_Event KeyPressEvent);
    TNotify_Event OnCoordChange() const { return fCoordChange; }
    void SetCoordChange(TNotify_Event Value) { fCoordChange = std::move(Value); }

    void InternalCoordChange();
    // A press at Pos (tab bar coordinates) on a tab's image chooses it radio-style.
    void pcDescriptionMouseDown(const QPoint& Pos);
    // 0 footage offsets, 1 quarter description.
    int Offset_Based() const { return fOffsetBased; }

    TVnMeridianBtn* btnMeridian = nullptr;
    QSpinBox* edtRange = nullptr;
    QRadioButton* rbWest = nullptr;
    QRadioButton* rbEast = nullptr;
    QSpinBox* edtTownship = nullptr;
    QRadioButton* rbNorth = nullptr;
    QRadioButton* rbSouth = nullptr;
    QSpinBox* edtSection = nullptr;
    QGroupBox* gbDescription = nullptr;
    TSide_Page_Control* pcDescription = nullptr;
    QWidget* pgOffset = nullptr;
    QWidget* pgQuarter = nullptr;
    TCoord_Float_Edit* edtXOffset = nullptr;
    TCoord_Float_Edit* edtYOffset = nullptr;
    QRadioButton* rbFWL = nullptr;
    QRadioButton* rbFEL = nullptr;
    QRadioButton* rbFNL = nullptr;
    QRadioButton* rbFSL = nullptr;
    QPlainTextEdit* edtDescription = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Choose_Description_Page(int Index);
    void DoCoordChange();

    int fOffsetBased = 1;
    TNotify_Event fCoordChange;
    TKey_Press_Event fKeyPress;
};
