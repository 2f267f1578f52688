#pragma once
// The frame-class table: which frame class makes an option frame of each TFrame_Type. Filled at
// start-up: each frame family registers its classes through one Register_..._Frames function
// of its own folder, called by the program's window install (and by tests). A class is
// registered under the class name that the frame type stands for (Frame_Class_Name_Of), with a
// maker that constructs it with its owner; the frames themselves are widgets of the ui
// libraries, so the maker is all this table knows of them.
//
// Registering F_More_Info, a value outside 0..778, a class under another name than its type's,
// or a second class for a type raises EInvalidOperation naming the type: a programming error
// that stops the start-up. Registering the same class again for its type changes nothing.
// Main thread only.

#include "Frames/Frame_Types.h"
#include "platform/Window_Handle.h"

#include <functional>
#include <string>
#include <vector>

class TBase_Frame;

using TFrame_Maker = std::function<TBase_Frame*(TWindow_Handle Owner)>;

struct TFrame_Class {
    std::string Class_Name;
    TFrame_Maker Make;
};

void Register_Frame_Class(int Frame_Type, const std::string& Class_Name, TFrame_Maker Maker);
// The class registered for the type; null for a type nobody registered, for F_More_Info and
// for a value outside the enumeration.
const TFrame_Class* Frame_Class_Of(int Frame_Type);
// The types that have a class, in ordinal order.
std::vector<TFrame_Type> Registered_Frame_Types();
// Forgets one registration (tests that register stand-ins for a type and put it back).
void Unregister_Frame_Class(int Frame_Type);
