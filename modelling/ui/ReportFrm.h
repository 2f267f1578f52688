#pragma once
// The statistics window of a 3D grid or solid-model item: the item's report lines in a
// read-only memo, a "Save Grid" / "Save Solid" button that exports the item to a file the user
// chooses in the project folder, and a "Metadata" button (shown only when the item has
// metadata) that shows the item's metadata text.

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

// What the window needs of the 3D item it reports on; the scene's grid and solid items
// implement it.
class TModel_Report_Item {
public:
    virtual ~TModel_Report_Item() = default;
    virtual bool Is_Solid_Model() const = 0;
    virtual std::string Metadata_Text() const = 0;
    // Writes the item's model to the file (".VnGrd"/".grd" or ".VnMod"/".mod").
    virtual bool Export_Model(const std::string& file_name) = 0;
};

class TReportFrm : public QDialog {
    Q_OBJECT
public:
    explicit TReportFrm(QWidget* parent = nullptr);

    QPlainTextEdit* ReportMem;
    QPushButton* CloseBtn;
    QPushButton* SaveBtn;
    QPushButton* MetadataBtn;
    TModel_Report_Item* Item = nullptr;

    void Fill(const std::string& title, const std::vector<std::string>& lines, TModel_Report_Item* item);
    // The button captions and visibility for the item (what the window does when shown).
    void Prepare();
    void Save_Clicked();
    void Metadata_Clicked();

protected:
    void showEvent(QShowEvent* event) override;
};

// Creates the window over the active window, fills it and shows it modally; it is freed when
// closed.
void Show_Model_Report(const std::string& title, const std::vector<std::string>& lines, TModel_Report_Item* item);
