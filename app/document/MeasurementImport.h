// The import of a measurement file (.afm): its ground plans, inner walls and chimneys become a new
// project's roof-ground storey.
#pragma once

#include "platform/base/String.h"

class CTamrolApp;

// The file is read whole before anything changes: a file that cannot be opened or is damaged is
// told to the user and no new project is started, as when the user cancels saving the open one. A
// failure while the ground plans are built is told too; what was built stays.
void ImportMeasurementFile(CTamrolApp& app, const CString& path);
