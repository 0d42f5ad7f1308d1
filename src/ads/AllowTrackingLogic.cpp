// AllowTrackingLogic: the tracking consent.
#include "ads/AllowTrackingLogic.h"

void AllowTrackingLogic::Init() {}
