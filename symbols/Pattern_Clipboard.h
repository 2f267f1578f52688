#pragma once
// The designer's copy and paste of pattern elements. The clipboard document is XML without a
// declaration, root CLIPBOARD, the copied elements in their XML form in selection order; it
// travels as its bytes under the program's own format "CF_VN_PAT" (a private MIME type here).

#include "symbols/PatternLst.h"

#include <string>

inline constexpr const char* Pattern_Clipboard_Format = "application/x-vantrel-CF_VN_PAT";

// The clipboard document of a selection (or of any list of elements).
std::string Pattern_Clipboard_Document(TPatternLst& Selection);
// Appends the elements of a clipboard document to the pattern; false, pattern unchanged, for
// bytes that are no XML or whose root is not CLIPBOARD. A bad element raises as TPatternLst::Load.
bool Paste_Pattern_Clipboard_Document(TPatternLst& Pattern, const std::string& Bytes);

// Through the system clipboard (a GUI application is needed): Copy puts the selection's
// document there; Paste appends the elements found there and is false when there are none.
bool Copy_Pattern_Elements(TPatternLst& Selection);
bool Paste_Pattern_Elements(TPatternLst& Pattern);
