#pragma once
// The rows of the trend report (804) and residuals (805), the single-well drawdown (197) and
// the survey stations from sightings (808).

class TCommand_Registry;

void Add_Trend_Drawdown_Survey_Rows(TCommand_Registry& Registry);
