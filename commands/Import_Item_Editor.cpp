/*
 * Keeps one editor for the whole program; installing swaps it with the given one, so callers can
 * restore the old.
 */
#include "commands/Import_Item_Editor.h"

#include <utility>

namespace {

TImport_Item_Editor& Editor()
{
    static TImport_Item_Editor editor;
    return editor;
}

}  // namespace

TImport_Item_Editor Set_Import_Item_Editor(TImport_Item_Editor Value)
{
    std::swap(Editor(), Value);
    return Value;
}

const TImport_Item_Editor& Import_Item_Editor() { return Editor(); }
