#pragma once
// How many items of a 2D document sit on each layer, by layer name, posted symbols counted one
// item each as the file holds them (the document is split for it).

#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"

#include <cstdint>
#include <map>
#include <string>

inline std::map<std::string, int> Items_By_Layer(Zb2D_Object& doc)
{
    std::map<std::int64_t, std::string> names;
    for (int i = 0; i < doc.Header().LayerCount(); ++i) names[doc.Header().GetLayerID(i)] = doc.Header().GetLayerName(i);
    doc.Split_Posted_Symbols();
    std::map<std::string, int> out;
    for (int i = 0; i < doc.Count(); ++i)
        if (TZbBase* item = doc.Items(i)) ++out[names[item->LayerID()]];
    return out;
}
