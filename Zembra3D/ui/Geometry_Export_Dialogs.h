#pragma once
// The option dialogs of the viewer's geometry exports: TColladaExportFrm (the model and texture
// files, the one item to export, origin reset and normals), TDXFExportFrm (the file, one layer
// per entity or a default layer, entity or default colour, the exaggeration, opening the file
// afterwards) and TShapeExportFrm (the folder, the layer name, the items to export, a projection
// file to copy beside the shapefiles). Each entry shows its dialog modally and gives the values
// back on OK; Cancel leaves every value, setting and list as it was.
//
// Settings: ZB3D_SHAPE_EXPORT PROJECTION (copy a projection file) and PROJECTION_FILE, written
// by the shapefile dialog on OK. The shapefile dialog's link shows SYS
// SPATIAL_REFERENCE_CATALOGUE_ADDRESS and is hidden while that is empty.

#include "Zembra3D/Triangle_Entities.h"
#include "core/TypeDefs.h"

#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;

class TColladaExportFrm : public QDialog {
public:
    TColladaExportFrm(QWidget* owner, const std::vector<std::string>& Items);

    int Selected_Index() const;

    QLineEdit *DaeEd, *TextureEd;
    QGroupBox* SelectRgp;
    QButtonGroup* Select_Buttons;
    QRadioButton* OneItemRb;
    QScrollArea* Scroll;
    QCheckBox *OriginCb, *NormalsCb;
    QPushButton *OKBtn, *CloseBtn, *HelpBtn;
};

class TDXFExportFrm : public QDialog {
public:
    explicit TDXFExportFrm(QWidget* owner);

    void AutoLayerRbClick();
    void ObjectColorRbClick();
    void OKBtnClick();
    TColor Default_Color() const { return Color; }
    void Set_Default_Color(TColor c);

    QLineEdit* DXFEd;
    QPushButton* BrowseBtn;
    QCheckBox* DefaultViewerCb;
    QRadioButton *AutoLayerRb, *DefaultLayerRb;
    QLineEdit* LayerEd;
    QRadioButton *ObjectColorRb, *DefaultColorRb;
    QPushButton* DefaultColorBtn;
    QDoubleSpinBox* VEEd;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

private:
    TColor Color = 0;
};

class TShapeExportFrm : public QDialog {
public:
    explicit TShapeExportFrm(QWidget* owner);

    void FormCreate();
    void SelectNoneBtnClick(bool All);
    void CopyPrjCbClick();
    void Label3Click();
    void OKBtnClick();

    QLineEdit* FolderEd;
    QLineEdit* LayerEd;
    QPushButton *SelectBtn, *SelectNoneBtn;
    QListWidget* ItemList;
    QCheckBox* CopyPrjCb;
    QLineEdit* PrjFileEd;
    QLabel* Label3;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;
};

// Index: the chosen entry of Items (0 when there is one).
bool Ask_Export_Collada(std::string& ModelFile, std::string& TextureFile, const std::vector<std::string>& Items,
                        int& Index, bool& ResetOrigin, bool& Normals);
// Layer is empty for one layer per entity name.
bool Ask_Export_DXF(std::string& FileName, std::string& Layer, bool& DefaultColor, TColor& Color, double& VertExag,
                    bool& OpenAfterwards);
// Items loses the entries the user unchecked; false when none is left.
bool Ask_Export_Shape(std::vector<TTriangle_Entity>& Items, std::string& Folder, std::string& Layer);
