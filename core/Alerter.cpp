/*
 * Defines the one shared alerter; observers hear "CANCEL" before Abort is raised.
 */
#include "core/Alerter.h"

namespace {
TAlert the_alert(nullptr);
}

TAlert* const Global_Alert = &the_alert;

void TAlert::Announce(const std::string& Alert_Prefix, void* Alert_Dat)
{
    Notify(Alert_Prefix, Alert_Dat);
    if (Alert_Prefix == "CANCEL") Abort = true;
}
