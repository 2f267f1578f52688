#include "core/UI_Hooks.h"

namespace {
TUI_Hooks& hooks()
{
    static TUI_Hooks h;
    return h;
}
}  // namespace

TUI_Hooks Set_UI_Hooks(TUI_Hooks h)
{
    TUI_Hooks old = std::move(hooks());
    hooks() = std::move(h);
    return old;
}

void UI_Minimise_Application()
{
    if (hooks().Minimise_Application) hooks().Minimise_Application();
}

void UI_Restore_Application()
{
    if (hooks().Restore_Application) hooks().Restore_Application();
}
