#pragma once
// The unit picker ("Select a Unit ..."): one entry of a type table of layered data (lithology
// types, stratigraphic units, aquifers ...) chosen by name, with its fill pattern shown. The
// table is read through TLayerType (database/LayerType.h). "... Table" opens the project's
// type-table editor through the hook below; until the editor is installed it reports
// Type_Table_Editor_Not_Built. Main thread only.

#include "core/TypeDefs.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TLayerType;

// The project's type-table editor for a kind, modally.
using TType_Table_Editor = std::function<void(TLayerTrackType Kind)>;
TType_Table_Editor Set_Type_Table_Editor(TType_Table_Editor Editor);
inline constexpr const char* Type_Table_Editor_Not_Built = "the type-table editor is not built yet";

class TLayerPickerForm : public QDialog {
public:
    // Table: the caller's (kept), or null: the window reads its own (all rows).
    TLayerPickerForm(TLayerTrackType Kind, TLayerType* Table, QWidget* Parent = nullptr);
    ~TLayerPickerForm() override;

    TLayerTrackType LayerKind;
    TLayerType* Layers = nullptr;

    QGroupBox* gbPreview = nullptr;
    QLabel* imgPattern = nullptr;
    QGroupBox* gbLayer = nullptr;
    QListWidget* lbLayers = nullptr;
    QPushButton* btnTable = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    // The preview as last drawn.
    QImage Preview;

    // Selects the line of the name (ignoring case) when the list holds it; draws the preview.
    void Preselect(const std::string& Name);
    // Locates the selected line's row and draws its pattern; a white preview without one.
    void Show_Selected();
    // The selected line, or empty.
    std::string Selected_Name() const;
    void Table_Click();

private:
    std::unique_ptr<TLayerType> fOwnTable;
};

// The picker (owner: the active window) with name preselected; OK: the selected name (empty when
// none), the pattern of its row (left as it was without a selection), and true. lttUnknown
// raises Exception "Unknown Units requested.".
bool Pick_Layer_Unit(std::string& name, Pattern_Rec& pattern, TLayerTrackType layer_type, TLayerType* layer_data);
bool Pick_Layer_Unit_Name(std::string& name, TLayerTrackType layer_type, TLayerType* layer_data);
bool Pick_Stratigraphy_Unit(std::string& name, Pattern_Rec& pattern);
bool Pick_Lithology_Type(std::string& name, Pattern_Rec& pattern);
bool Pick_Aquifer_Type(std::string& name, Pattern_Rec& pattern);
