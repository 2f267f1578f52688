#pragma once
// The system clipboard under the program's own formats: any memory stream travels as its bytes
// under a private MIME type made from the format's registered name, so every running copy of
// the program that names the same format exchanges the same data. 2D items travel under
// "CF_VNZ_OBJECTS" as a complete document stream of the copied items. Failures are reported by
// the results only. Needs a GUI application; main thread only.

#include <string>

class TGPrime;
class TMemoryStream;

// The clipboard format of a registered name: "application/x-vantrel-" + Name.
std::string Clipboard_Format(const std::string& Name);
// The format of copied 2D items.
std::string CF_VNZ_OBJECTS();

bool Clipboard_Has_Format(const std::string& Format);
// The stream's whole content (whatever its position) replaces the clipboard's; false for no
// stream or no clipboard, the clipboard unchanged.
bool Stream_To_Clipboard(const std::string& Format, const TMemoryStream* Stream);
// A new stream at position 0 with the clipboard's data, or null when the format is absent.
TMemoryStream* Clipboard_To_Stream(const std::string& Format);

// The items of Selection (not owned by it) as one document on the clipboard.
bool Copy_Items_To_Clipboard(TGPrime& Selection);
// The clipboard's items appended to Document (which takes them); the number added, 0 when the
// clipboard holds none or cannot be read.
int Paste_Items_From_Clipboard(TGPrime& Document);
