// Private to the platform layer: a printer context's job, and the print service that makes jobs.
// The user-interface layer installs the system's print service when it starts: its jobs write
// their pages as a PDF document to the chosen file or hand it to a queue of the system. Without it
// there is no printer, and creating a printer context fails.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/InstalledService.h"
#include "platform/gdi/PrintPage.h"

#include <memory>

class PrintJob
{
public:
    virtual ~PrintJob() = default;
    // The printer's answers through GetDeviceCaps.
    virtual const DeviceCaps& Caps() const = 0;
    // The page the context draws on, as large as the printer's device pixels.
    virtual PrintPage& Page() = 0;
    // The job's steps, as CDC has them; each answers a positive number, or SP_ERROR when the step
    // cannot be done.
    virtual int StartDoc(const DOCINFO* pDocInfo) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    virtual int AbortDoc() = 0;
};

class PrintService : public InstalledService<PrintService>
{
public:
    virtual ~PrintService() = default;
    // A job for the device (a name of the printer list) with the device mode's paper,
    // orientation and resolution (the printer's defaults without one); lpszOutput is the file of a
    // printer that writes files. Null when there is no such printer; the plain service has none.
    virtual std::unique_ptr<PrintJob> Open(LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                                           const void* lpInitData) const;
};
