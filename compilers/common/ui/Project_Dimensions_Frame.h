#pragma once
// The editor of one dimension set: X, Y and Z minimum, maximum and spacing, with the node
// counts and ranges derived from them. Every typed change is checked and written back into the
// set at once; the set's notice reloads every frame that observes it (the main window's
// "Dimensions" page and the output-dimensions window at once). Invalid values never raise: they
// are listed in the status line and block the export, the preview and the Google Earth commands.
// The side buttons import from a dimension file, a GeoTIFF (its extent between the centres of
// the outer pixels, reprojected into the project's system) or a polygon table, export, write
// the statistics summary, preview, scan boreholes (663) or a datasheet (664), and start the
// Google Earth commands (397-399, 1041) and the overpopulation report (137). Main thread only.

#include "Frames/ui/Base_Frame.h"
#include "core/UObserver.h"

#include <string>
#include <vector>

class QLabel;
class QMenu;
class QToolButton;
class TDimSet;
class TESBFloatEdit;
class TESBIntEdit;

class TProject_Dimensions_Frame : public TBase_Frame, public UObserver::IObserver {
    Q_OBJECT
public:
    explicit TProject_Dimensions_Frame(QWidget* AOwner);
    ~TProject_Dimensions_Frame() override;

    // Detaches from the old set and observes the new one (none: nothing).
    void SetDims(TDimSet* aDims);
    TDimSet* Dims() const { return fDims; }
    // Binds the open project when no set was given, then fills the controls.
    void Process() override;
    void Save() override;
    void LoadDims2Ctrls();
    void Controls_To_Dims();
    void Validate_Dims();
    void NotifyOthers();
    void UpdateV(void* Subject, TConnectionOperation ConnectionOp) override;
    // False after the problem list is shown when the last check failed.
    bool Confirm_Good_Dimensions();
    void DimsChanged();

    void Export_Dimensions();
    void Import_Dimensions();
    void Import_GeoTiff();
    // The GeoTIFF steps after the file is chosen; the error box's text, empty on success.
    std::string Use_GeoTiff(const std::string& File_Name);
    void Import_Polygon();
    // The polygon steps after the table is chosen; false when nothing changed.
    bool Use_Polygon(const std::string& Table_Name);
    void Stats_Summary();
    // The summary's lines, from the edits.
    std::vector<std::string> Stats_Lines() const;
    void Preview();
    void Scan_Boreholes();
    void Scan_Datasheet();
    void Scan_Data();
    void GE_Simple();
    void GE_Drape();
    void GE_Float();
    void Calibrate_MnuClick();
    void Overpopulation_Report();
    void Help_Click();

    bool Good_Dimensions = false;
    bool fShowAspectRatio = true;
    bool Loading_Dims = true;
    std::vector<std::string> Error_List;

    TPanel* Button_Panel_1 = nullptr;
    TButton* Import_Button = nullptr;
    TButton* Export_Button = nullptr;
    TButton* Stats_Button = nullptr;
    TButton* Preview_Button = nullptr;
    TButton* Scan_For_Dimensions_Button = nullptr;
    TButton* Google_Button = nullptr;
    TButton* Overpopulation_Button = nullptr;
    QToolButton* Help_Button = nullptr;
    QMenu* Import_Popup = nullptr;
    QMenu* Scan_PopUp = nullptr;
    QMenu* GE_PopUp = nullptr;
    QGroupBox* Master_Group = nullptr;
    QLabel* Block_Image = nullptr;
    QLabel* Status_Label = nullptr;
    QLabel* Units_Label = nullptr;
    TESBFloatEdit *X_Min = nullptr, *X_Max = nullptr, *X_Spacing = nullptr, *X_Range = nullptr;
    TESBFloatEdit *Y_Min = nullptr, *Y_Max = nullptr, *Y_Spacing = nullptr, *Y_Range = nullptr;
    TESBFloatEdit *Z_Min = nullptr, *Z_Max = nullptr, *Z_Spacing = nullptr, *Z_Range = nullptr;
    TESBIntEdit *X_Nodes = nullptr, *Y_Nodes = nullptr, *Z_Nodes = nullptr;

private:
    void Launch(unsigned Command);
    void Scan(unsigned Command);
    void Reload_Subsite();

    TDimSet* fDims = nullptr;
    // Bound by Process to the open project rather than given a set.
    bool fBound_To_Project = false;
};

// Registers F_Project_Dimensions; called by Register_Common_Frames.
void Register_Project_Dimensions_Frame();
// Places a frame bound to the open project on Page (the main window's "Dimensions" page);
// false without a page.
bool Fill_Project_Dimensions_Page(QWidget* Page);
