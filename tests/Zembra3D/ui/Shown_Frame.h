#pragma once
// A viewer frame for the window tests: shown at a size, its panel's context made, the empty
// scene set up and Ready.

#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Frame.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

inline std::unique_ptr<TZb3DFrm> Shown_Viewer_Frame(int width, int height)
{
    auto frm = std::make_unique<TZb3DFrm>();
    frm->resize(width, height);
    frm->show();
    QElapsedTimer t;
    t.start();
    while (!frm->OpenGL()->isVisible() && t.elapsed() < 60000) QApplication::processEvents();
    frm->InitZembra3D(true);
    frm->Ready = true;
    return frm;
}

// Runs the event loop until the windows a test closed are really gone (their deferred deletes).
inline void Settle_Windows()
{
    for (int k = 0; k < 5; ++k) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
