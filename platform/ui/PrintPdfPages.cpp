#include "platform/ui/PrintPdfPages.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include "platform/ui/Raster.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

#include <cstdio>
#include <string>

void PrintPdfPages::AddPage(const RasterSurface& surface, int nDpiX, int nDpiY)
{
    Page page;
    page.width = surface.width;
    page.height = surface.height;
    page.widthPt = surface.width * 72.0 / nDpiX;
    page.heightPt = surface.height * 72.0 / nDpiY;
    wxMemoryOutputStream buffer;
    {
        wxZlibOutputStream deflate(buffer, wxZ_BEST_SPEED, wxZLIB_ZLIB);
        std::vector<unsigned char> row(static_cast<size_t>(surface.width) * 3);
        for (int y = 0; y < surface.height; ++y)
        {
            for (int x = 0; x < surface.width; ++x)
            {
                const COLORREF color = surface.At(x, y);
                row[static_cast<size_t>(x) * 3] = GetRValue(color);
                row[static_cast<size_t>(x) * 3 + 1] = GetGValue(color);
                row[static_cast<size_t>(x) * 3 + 2] = GetBValue(color);
            }
            deflate.Write(row.data(), row.size());
        }
        deflate.Close();
    }
    page.compressed.resize(buffer.GetSize());
    buffer.CopyTo(page.compressed.data(), page.compressed.size());
    m_pages.push_back(std::move(page));
}

bool PrintPdfPages::Write(const CString& path) const
{
    // Objects: 1 catalogue, 2 page tree, then per page its page, content and image.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    auto object = [&](const std::string& body)
    {
        offsets.push_back(file.size());
        file += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    auto number = [](double value)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%.2f", value);
        return std::string(text);
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (size_t i = 0; i < m_pages.size(); ++i)
        kids += std::to_string(3 + 3 * i) + " 0 R ";
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(m_pages.size()) + " >>");
    for (size_t i = 0; i < m_pages.size(); ++i)
    {
        const Page& page = m_pages[i];
        const std::string content =
            "q " + number(page.widthPt) + " 0 0 " + number(page.heightPt) + " 0 0 cm /Im0 Do Q\n";
        const size_t first = 3 + 3 * i;
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(page.widthPt) + " " +
               number(page.heightPt) + "] /Resources << /XObject << /Im0 " + std::to_string(first + 2) +
               " 0 R >> >> /Contents " + std::to_string(first + 1) + " 0 R >>");
        object("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
        object("<< /Type /XObject /Subtype /Image /Width " + std::to_string(page.width) + " /Height " +
               std::to_string(page.height) +
               " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length " +
               std::to_string(page.compressed.size()) + " >>\nstream\n" + page.compressed + "\nendstream");
    }
    const size_t xref = file.size();
    file += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets)
    {
        char entry[24];
        std::snprintf(entry, sizeof(entry), "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";

    CFile out;
    if (!out.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    try
    {
        out.Write(file.data(), static_cast<UINT>(file.size()));
        out.Close();
    }
    catch (CException* pError)
    {
        pError->Delete();
        out.Abort();
        try
        {
            CFile::Remove(path);
        }
        catch (CException* pRemoveError)
        {
            pRemoveError->Delete();
        }
        return false;
    }
    return true;
}
