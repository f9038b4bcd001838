// Private to the platform layer: printed pages written as a PDF file.
#pragma once

#include "platform/base/String.h"

#include <string>
#include <vector>

struct RasterSurface;

// A PDF file of page pictures, each page one image that fills it.
class PrintPdfPages
{
public:
    // The page's pixels at the resolution: the picture becomes the page's full size.
    void AddPage(const RasterSurface& surface, int nDpiX, int nDpiY);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // Writes the file; false with nothing left behind when it cannot be written.
    bool Write(const CString& path) const;

private:
    struct Page
    {
        int width = 0;
        int height = 0;
        double widthPt = 0;
        double heightPt = 0;
        std::string compressed; // RGB rows, deflated
    };
    std::vector<Page> m_pages;
};
