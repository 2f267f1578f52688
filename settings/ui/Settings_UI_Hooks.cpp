/*
 * Gives the settings layer a factory making a new standby window per call.
 */
#include "settings/ui/Settings_UI_Hooks.h"

#include "settings/Standby.h"
#include "settings/ui/Standby_Form.h"

void Install_Settings_UI_Hooks()
{
    Set_Standby_Window_Factory([] { return std::make_unique<TStandby_Form>(); });
}
