#include "settings/Error_List.h"

#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <memory>
#include <utility>

namespace {

std::unique_ptr<TError_List> current;
TError_List_Window window;

bool Batch() { return (DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode(); }

}  // namespace

void Error_List_Reset()
{
    if (!current) current = std::make_unique<TError_List>();
    current->List.clear();
    current->Show_Errors = DNA && DNA->Batch_Mode() ? Read_Opt_Bool("KVCL", "SHOW_ERRORS", true) : true;
}

void Error_List_Add(const std::string& Text)
{
    if (!current) Error_List_Reset();
    current->List.push_back(Text);
}

const TError_List* Error_List() { return current.get(); }

bool Error_List_Show()
{
    if (!current) return true;
    const std::unique_ptr<TError_List> list = std::move(current);
    if (list->List.empty() || !list->Show_Errors) return true;
    if (Batch()) {
        for (const std::string& line : list->List) Current_Logger->Add(line);
        return true;
    }
    if (!window) {
        Current_Logger->Add("Error: The error summary window is not built yet.");
        return false;
    }
    return window(list->List);
}

TError_List_Window Set_Error_List_Window(TError_List_Window Window)
{
    std::swap(window, Window);
    return Window;
}
