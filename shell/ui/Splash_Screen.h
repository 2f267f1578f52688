#pragma once
// The splash window that covers the start-up: borderless, maximised, white (white areas are
// see-through), the picture centred and scaled, and "Vantrel" in large letters over a shadow
// of itself. The start steps Splash_Screen (shows it, except in batch and playlist runs, where
// no window may appear) and Free_Splash (frees it; nothing when none is shown) belong to it.
// Main thread only.

#include <QWidget>

class QLabel;

class TSplash_Screen : public QWidget {
public:
    explicit TSplash_Screen(QWidget* Parent = nullptr);

    QLabel* Image = nullptr;
    QLabel* Background_Label = nullptr;
    QLabel* Foreground_Label = nullptr;
};

// The splash shown now, or null.
TSplash_Screen* Splash_Screen();
// Registers the start steps Splash_Screen and Free_Splash.
void Install_Splash_Screen();
