/*
 * Collects recorded pages into one PDF held in memory and puts it on disk only at the end. The
 * first AddPage creates the document at that page's size, and later calls resize it for the page
 * that follows. Write finishes the PDF and saves the collected bytes, so it comes after the last
 * AddPage.
 */
#include "platform/ui/PrintPdfPages.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/ui/PrintPageRecording.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

// Lives on the heap behind a pointer, so the address of bytes that cairo holds stays valid when a
// PrintPdfPages is moved.
struct PrintPdfPages::Document
{
    std::string bytes;
    cairo_surface_t* pSurface = nullptr;
    int pages = 0;

    // Destroying an unfinished surface can still send output to Append. The destructor body runs
    // before the members go, so bytes still exists then; a null surface is ignored.
    ~Document() { cairo_surface_destroy(pSurface); }

    static cairo_status_t Append(void* pClosure, const unsigned char* pData, unsigned int nLength)
    {
        static_cast<std::string*>(pClosure)->append(reinterpret_cast<const char*>(pData), nLength);
        return CAIRO_STATUS_SUCCESS;
    }
};

PrintPdfPages::PrintPdfPages() = default;
// Defaulted here rather than in the header because unique_ptr needs the complete Document to
// delete it.
PrintPdfPages::~PrintPdfPages() = default;
PrintPdfPages::PrintPdfPages(PrintPdfPages&&) noexcept = default;
PrintPdfPages& PrintPdfPages::operator=(PrintPdfPages&&) noexcept = default;

void PrintPdfPages::AddPage(const PrintPageRecording& page, int nDpiX, int nDpiY)
{
    // PDF measures in points of 1/72 inch.
    const double widthPt = page.Width() * 72.0 / nDpiX;
    // A page 2480 pixels wide at 300 dots per inch becomes 2480 * 72 / 300 = 595.2 points, the
    // width of A4.
    const double heightPt = page.Height() * 72.0 / nDpiY;
    if (!m_pDocument)
    {
        m_pDocument = std::make_unique<Document>();
        m_pDocument->pSurface =
            cairo_pdf_surface_create_for_stream(&Document::Append, &m_pDocument->bytes, widthPt, heightPt);
    }
    else
        cairo_pdf_surface_set_size(m_pDocument->pSurface, widthPt, heightPt);
    cairo_t* pCairo = cairo_create(m_pDocument->pSurface);
    // The recording is in device pixels and the surface in points, so the scale maps one onto the
    // other, separately across and down.
    cairo_scale(pCairo, 72.0 / nDpiX, 72.0 / nDpiY);
    cairo_set_source_surface(pCairo, page.Recording(), 0, 0);
    cairo_paint(pCairo);
    // Ends the page, which lets the next AddPage set another size: cairo accepts a new size only
    // before anything is drawn on the current page.
    cairo_show_page(pCairo);
    cairo_destroy(pCairo);
    ++m_pDocument->pages;
}

int PrintPdfPages::PageCount() const
{
    return m_pDocument ? m_pDocument->pages : 0;
}

bool PrintPdfPages::Write(const CString& path)
{
    // Without a page there is no document, and no file is created.
    if (!m_pDocument)
        return false;
    // Finishing emits the rest of the PDF into bytes, so it must precede reading them. The surface
    // takes no drawing afterwards.
    cairo_surface_finish(m_pDocument->pSurface);
    if (cairo_surface_status(m_pDocument->pSurface) != CAIRO_STATUS_SUCCESS)
        return false;
    const std::string& file = m_pDocument->bytes;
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
        // The removal has its own handler, so a failure here still ends in false instead of an
        // exception reaching the caller.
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
