#pragma once
// The modal window in which a file dropped on the 2D viewer shows the option frame of its import
// command before it is imported (plot2d/Dropped_File_Import.h): caption "Zembra2D - Import
// <name>", the full path on top, the frame in the middle, "Import" and "Cancel" below, and for an
// image the opacity of the map background. The frame comes from the frame-class table; a type
// nobody registered raises "The option frame <class> is not built yet." before any window opens.
// Install_Frames_UI installs it.

#include "plot2d/Dropped_File_Import.h"

#include <QDialog>

class QPushButton;
class QSpinBox;
class TBase_Frame;

class TDropped_File_Dialog : public QDialog {
    Q_OBJECT
public:
    TDropped_File_Dialog(QWidget* Owner, const std::string& FileName, const TDropped_File_Frame& Frame);

    TBase_Frame* Frame = nullptr;
    QPushButton *Import_Button = nullptr, *Cancel_Button = nullptr;
    QSpinBox* Opacity = nullptr;  // images only
    // Builds every page and saves the options (and the opacity).
    void Save_Options();
};

bool Run_Dropped_File_Window(QWidget* Owner, const std::string& FileName, const TDropped_File_Frame& Frame);
