/*
 * Keeps one owned slot per frame type in a table shared by the functions here and indexed by
 * ordinal. Registration runs its checks before it fills a slot, and a failed check throws through
 * Refuse, so a refused call leaves the table as it was. Lookups hand out a pointer into the slot,
 * which stays valid until that type is unregistered.
 */
#include "Frames/Frame_Registry.h"

#include "platform/Exceptions.h"

#include <array>
#include <memory>

namespace {

std::array<std::unique_ptr<TFrame_Class>, Frame_Type_Count>& Table()
{
    // Local to the function, so the table exists at the first registration, whatever order
    // start-up runs in.
    static std::array<std::unique_ptr<TFrame_Class>, Frame_Type_Count> table;
    return table;
}

[[noreturn]] void Refuse(int Frame_Type, const std::string& Why)
{
    throw EInvalidOperation("Frame class programming error: frame type " + Frame_Type_Name(Frame_Type) + " (" +
                            std::to_string(Frame_Type) + ") " + Why + ".");
}

}  // namespace

void Register_Frame_Class(int Frame_Type, const std::string& Class_Name, TFrame_Maker Maker)
{
    if (Frame_Type < 0 || Frame_Type >= Frame_Type_Count) Refuse(Frame_Type, "is outside the enumeration");
    if (Frame_Type == F_More_Info) Refuse(Frame_Type, "has no frame class");
    if (!Maker) Refuse(Frame_Type, "is registered without a maker");
    const std::string expected = Frame_Class_Name_Of(Frame_Type);
    if (Class_Name != expected) Refuse(Frame_Type, "is made by " + expected + ", not by " + Class_Name);
    auto& slot = Table()[static_cast<std::size_t>(Frame_Type)];
    if (slot) {
        // The earlier entry and its maker stay and the new maker is dropped, so pointers from
        // Frame_Class_Of remain good.
        if (slot->Class_Name == Class_Name) return;
        Refuse(Frame_Type, "is registered twice");
    }
    slot = std::make_unique<TFrame_Class>(TFrame_Class{Class_Name, std::move(Maker)});
}

const TFrame_Class* Frame_Class_Of(int Frame_Type)
{
    if (Frame_Type < 0 || Frame_Type >= Frame_Type_Count) return nullptr;
    return Table()[static_cast<std::size_t>(Frame_Type)].get();
}

std::vector<TFrame_Type> Registered_Frame_Types()
{
    std::vector<TFrame_Type> types;
    for (int t = 0; t < Frame_Type_Count; ++t)
        if (Table()[static_cast<std::size_t>(t)]) types.push_back(static_cast<TFrame_Type>(t));
    return types;
}

void Unregister_Frame_Class(int Frame_Type)
{
    if (Frame_Type >= 0 && Frame_Type < Frame_Type_Count) Table()[static_cast<std::size_t>(Frame_Type)].reset();
}
