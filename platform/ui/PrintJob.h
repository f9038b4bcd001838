// Private to the platform layer: a printer context's job. Each page, drawn on the context's page in
// vector form, goes into a PDF document when it ends; the document is written when the job ends,
// to the chosen file or to a queue of the system's print service.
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
