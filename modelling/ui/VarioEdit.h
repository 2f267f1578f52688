#pragma once
// TVariogramEditor, the "Variogram Editor": the user inspects and tunes the model variogram that
// kriging will use, working directly on the caller's geostatistics object (Cancel undoes
// nothing). Vertical sliders (top end at full scale) set the major direction, the two ranges,
// the nugget and the sill; the anisotropy ellipse and the semivariogram against the
// experimental lags are drawn live. The settings of the chosen type can be saved to and loaded
// from the six-line text file. Install_Modelling_UI installs Run_Variogram_Editor as the
// editor window of Edit_Variogram.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QSlider;
class QSpinBox;
class TGeoStat;

class TVariogramEditor : public QDialog {
    Q_OBJECT
public:
    explicit TVariogramEditor(TGeoStat& Geostats, QWidget* parent = nullptr);

    TGeoStat* Geostats;
    QComboBox* VarioType;
    QLabel *Anisotropy, *Correlation, *Max_Distance, *Lag_Spacing, *Spoke_Tolerance, *Spoke_Spacing, *Lag_Tolerance;
    QSlider *MajorDirectionSlider, *MajorRangeSlider, *MinorRangeSlider, *NuggetSlider, *SillSlider, *DirectionSlider;
    QLabel *Major_Direction_Value, *Major_Range_Value, *Minor_Range_Value, *Nugget_Value, *Sill_Value;
    QLabel* Direction_Label;  // the viewing direction, 2 decimals
    QLabel* Range_Error;      // "ERROR: Major Range < Minor Range"
    QGroupBox *Nugget_Group, *Sill_Group;
    QCheckBox* All;
    QSpinBox* Decimals;
    QWidget *Pic1, *Pic2;
    QPushButton *Ok_Button, *Cancel_Button, *Save_Button, *Load_Button, *Help_Button;

    void Initialize(int variogram_type);
    void VarioTypeChange();
    void MajorDirectionSliderChange();
    void MajorRangeSliderChange();
    void MinorRangeSliderChange();
    void NuggetSliderChange();
    void SillSliderChange();
    void DirectionSliderChange();
    void LoadButtonClick();
    void SaveButtonClick();
    void HelpButtonClick();
    void Update_Diagrams();

    // The file parts of the two buttons, for a chosen name.
    bool Load_From(const std::string& File_Name);
    void Save_To(const std::string& File_Name) const;

    void Draw_Ellipse(QPainter& p, int W, int H) const;
    void Draw_Semivariogram(QPainter& p, int W, int H) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int Type() const;
    double View_Direction() const;
};

// Shows the editor modally on the object with VarioType selected; true on OK with the chosen type.
bool Run_Variogram_Editor(TGeoStat& Geostats, int& VarioType);
