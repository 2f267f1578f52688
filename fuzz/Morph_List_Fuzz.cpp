// Fuzz target of the morph end-member list: the input as the list's stream, every record it
// holds loaded, written back and loaded again to the same name and dates, and the records it
// does not hold refused.

#include "compilers/grid/Morph_List.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    TMorph_List list;
    list.Open_Bytes(std::string(reinterpret_cast<const char*>(data), size));
    const int population = list.Population();
    if (static_cast<std::size_t>(population) * TMorph_List::Record_Size > size) std::abort();
    TMorph_List copy;
    copy.Create_Stream();
    for (int i = 0; i < population; ++i) {
        list.Load(i);
        if (list.Rec.File_Name.size() > TMorph_List::Max_Name_Bytes) std::abort();
        copy.Add(list.Rec.File_Name, list.Rec.Min_Date, list.Rec.Max_Date);
        copy.Load(i);
        // The name may be cut where the input held half a character; the dates stay bit for bit.
        if (copy.Rec.File_Name != Cut_Morph_Name(list.Rec.File_Name)) std::abort();
        if (std::memcmp(&copy.Rec.Min_Date, &list.Rec.Min_Date, 8) != 0 ||
            std::memcmp(&copy.Rec.Max_Date, &list.Rec.Max_Date, 8) != 0)
            std::abort();
    }
    for (int outside : {population, -1}) {
        try {
            list.Load(outside);
            std::abort();
        } catch (const EReadError&) {
        }
    }
    return 0;
}
