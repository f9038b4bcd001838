// Private to the platform layer: printed pages written as a PDF file.
#pragma once

#include "platform/base/String.h"

#include <memory>

class PrintPageRecording;

// A PDF document of printed pages in vector form, built in memory page by page.
class PrintPdfPages
{
public:
    PrintPdfPages();
    ~PrintPdfPages();
    PrintPdfPages(PrintPdfPages&&) noexcept;
    PrintPdfPages& operator=(PrintPdfPages&&) noexcept;

    // The page, drawn in device pixels at the resolution, becomes the document's next page at
    // its paper size.
    void AddPage(const PrintPageRecording& page, int nDpiX, int nDpiY);
    int PageCount() const;
    // Ends the document and writes the file; false with nothing left behind when it cannot be
    // written.
    bool Write(const CString& path);

private:
    struct Document;
    std::unique_ptr<Document> m_pDocument;
};
