#include "core/Zap_Types.h"

#include "platform/Exceptions.h"

void TZap_Conversion_Result::Add_Info(const std::string& text) { F_Messages.push_back({mk_Info, text}); }

void TZap_Conversion_Result::Add_Warning(const std::string& text) { F_Messages.push_back({mk_Warning, text}); }

void TZap_Conversion_Result::Add_Error(const std::string& text)
{
    F_Messages.push_back({mk_Error, text});
    F_Success = false;
}

TZap_Conversion_Message TZap_Conversion_Result::Get_Message(int index) const
{
    if (index < 0 || index >= Message_Count())
        throw EArgumentOutOfRangeException("Argument out of range: message index " + std::to_string(index));
    return F_Messages[static_cast<size_t>(index)];
}

std::string TZap_Conversion_Result::Labelled(const TZap_Conversion_Message& message)
{
    switch (message.Kind) {
    case mk_Warning: return "Warning: " + message.Text;
    case mk_Error: return "Error: " + message.Text;
    case mk_Info: break;
    }
    return "Info: " + message.Text;
}
