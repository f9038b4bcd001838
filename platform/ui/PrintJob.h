// Private to the platform layer: a printer context's job. Pages are rendered on the context's
// picture at the printer's resolution and kept compressed until the job ends, when they are
// written as a PDF file, to the chosen file or to a queue of the system's print service.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/PrintPdfPages.h"
#include "platform/ui/PrinterDevice.h"

struct PrintJob
{
    PrinterName printer;
    DEVMODE devMode{};
    CString output; // the file of a printer that writes files
    CString title;
    bool started = false;
    bool pageOpen = false;
    PrintPdfPages pages;
};
