#pragma once
// The 3D viewer's host window: a main window holding one viewer frame. Show_3D_Viewer opens a
// scene file in a new window; Show_Zb3D_Viewer gives the executor an empty one that it docks
// into an output page (or leaves floating) and fills with a file or an in-memory scene.

#include "Zembra3D/ui/Zb3D_Frame.h"
#include "commands/Output_Services.h"

#include <QMainWindow>

#include <string>

class TZB3DMainFrm : public QMainWindow, public IZb3D_Viewer {
public:
    explicit TZB3DMainFrm(QWidget* owner = nullptr);

    TZb3DFrm* Frame() const { return Zb3DFrm; }

    // ---- IZb3D_Viewer
    void Dock(TOutput_Page_Control* Site) override;
    // A native scene through the frame's checked loading; errors are shown and leave the frame
    // as it was.
    void Display_File(const std::string& File_Name) override;
    void Display_Document(std::unique_ptr<Zb3D_Object> Scene) override;
    // The same for a scene the caller keeps.
    void Display_Scene(const Zb3D_Object& Scene);
    void UnLock() override;
    void Begin_Generating(bool Docked) override;
    void Final_Render() override;
    void End_Generating(bool Cancelled) override;

private:
    TZb3DFrm* Zb3DFrm;
};

// A new window showing the file; null (after the message) when the file does not load.
TZB3DMainFrm* Show_3D_Viewer(const std::string& File_Name, bool Show);
// A new empty window for the executor, captioned Title.
TZB3DMainFrm* Show_Zb3D_Viewer(const std::string& Title, bool Floating);
