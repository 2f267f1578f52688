#pragma once
// Two light items: T3DInfo ("INFO"), a free-text note in the scene tree that draws nothing,
// and T3DLabel ("LABEL"), a caption fixed to the view window (a scene title): its text is
// rendered once into a power-of-two bitmap without anti-aliasing (background pixels
// transparent) and copied onto the OpenGL view at one of nine anchors, whatever the camera.
// A label with an empty caption draws nothing and does not read.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <QFont>
#include <QImage>

class T3DInfo : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase*, bool, TDrawMode) override {}
    void Write(std::ostream& F, int Level, bool Enabled) override;
    // The element's text is the ID; true when it is not empty ("Enabled" is not read).
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
};

// The lower-left corner of a w x h bitmap at a position in a W x H panel, in normalised view
// units (-1..1); (0, 0) for an unknown position.
void Label_Anchor(int Position, int w, int h, int W, int H, double& x, double& y);
// The bitmap size of a caption measured tw x th: the smallest powers of two not below them.
void Label_Bitmap_Size(int tw, int th, int& w, int& h);

class T3DLabel : public T3DBase {
public:
    T3DLabel(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    // Draws straight into the current OpenGL context (no back-end primitives, no offsets).
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    // Renders Caption against Background into BMP and Pixels; false for an empty caption.
    bool Render_Caption(TColor Background);

    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& font) { FFont = font; }

    QImage BMP;
    // RGBA bytes of BMP, bottom row first, as OpenGL takes them.
    std::vector<std::uint8_t> Pixels;
    TColor LabelBackground = 0;
    std::string Caption;
    TlPosition Position = lpUpLeft;
    TColor FontColor = 0;
    bool AutoColor = false;
    double HorzOffset = 0, VertOffset = 0;

private:
    QFont FFont;
};
