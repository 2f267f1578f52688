#include "core/UI_Hooks.h"

#include <cstdio>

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

void UI_Show_Error(const std::string& title, const std::string& text)
{
    if (hooks().Show_Error) return hooks().Show_Error(title, text);
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
}

void UI_Show_Information(const std::string& text)
{
    if (hooks().Show_Information) return hooks().Show_Information(text);
    std::fprintf(stderr, "%s\n", text.c_str());
}

void UI_Minimise_Application()
{
    if (hooks().Minimise_Application) hooks().Minimise_Application();
}

void UI_Restore_Application()
{
    if (hooks().Restore_Application) hooks().Restore_Application();
}
