/*
 * Keeps three profile lists with one current profile each and works out the page to print on. Load
 * fills the lists and then picks the current profiles, which the margin and page-size queries
 * read. Lists and current profiles share the slot number that Index derives from the kind, so both
 * must go through it. Changes to the active flag stay in memory until Save writes that kind.
 */
#include "app/printing/PrinterProfiles.h"

#include "core/ProgramExceptions.h"
#include "dialogs/printer/PrinterProfileFile.h"
#include "platform/gdi/DC.h"

#include <cmath>

namespace
{
constexpr double kMetresPerHundredthMm = 0.00001;
} // namespace

PageSize FallbackPageSize(int nKind)
{
    return {nKind == kPrinterKindLists ? 0.21 : 0.42, 0.297};
}

PageSize PrintablePageSize(int nKind, double dDeviceWidthMm, double dDeviceHeightMm, const PageMargins& margins,
                           const PageInsert& insert)
{
    // Device sizes come in millimetres and margins in metres. An active insert then replaces this
    // result whole, margins included.
    PageSize page{dDeviceWidthMm * 0.001 - margins.dLeft - margins.dRight,
                  dDeviceHeightMm * 0.001 - margins.dTop - margins.dBottom};
    if (insert.bActive)
        page = insert.bRotated ? PageSize{insert.dHeight, insert.dWidth} : PageSize{insert.dWidth, insert.dHeight};
    if (nKind == kPrinterKindLists)
    {
        // The side that is too long is cut, so the page never grows: 0.19 × 0.277 m becomes 0.19 ×
        // 0.2687, and 0.3 × 0.2 becomes 0.1414 × 0.2.
        const double dHeight = page.dWidth * std::sqrt(2.0);
        if (dHeight > page.dHeight)
            page.dWidth = page.dHeight / std::sqrt(2.0);
        else
            page.dHeight = dHeight;
    }
    return page;
}

CPrinterProfiles::CPrinterProfiles(CString strFolder) : m_strFolder(std::move(strFolder)) {}

int CPrinterProfiles::Index(int nKind)
{
    return nKind == kPrinterKindLists || nKind == kPrinterKindLayout ? nKind : kPrinterKindGraphics;
}

CPrinterProfileList& CPrinterProfiles::GetList(int nKind)
{
    return m_lists[static_cast<size_t>(Index(nKind))];
}

const CPrinterProfileList& CPrinterProfiles::GetList(int nKind) const
{
    return m_lists[static_cast<size_t>(Index(nKind))];
}

CPrinterSettings* CPrinterProfiles::GetCurrent(int nKind) const
{
    return m_current[static_cast<size_t>(Index(nKind))];
}

CString CPrinterProfiles::GetFileName(int nKind) const
{
    return m_strFolder + PrinterProfileFileName(nKind);
}

void CPrinterProfiles::Load()
{
    for (const int nKind : {kPrinterKindGraphics, kPrinterKindLists, kPrinterKindLayout})
        LoadKind(nKind);
    SelectCurrent();
}

void CPrinterProfiles::LoadKind(int nKind)
{
    // The old current profile came from the list about to be refilled, so SelectCurrent has to run
    // afterwards. An empty folder passes an empty path instead of a bare file name.
    m_current[static_cast<size_t>(Index(nKind))] = nullptr;
    LoadPrinterProfileFile(m_strFolder.IsEmpty() ? CString() : GetFileName(nKind), nKind, GetList(nKind));
}

BOOL CPrinterProfiles::Save(int nKind) const
{
    // Without a settings folder there is nowhere to keep them.
    return !m_strFolder.IsEmpty() && SavePrinterProfileFile(GetFileName(nKind), GetList(nKind));
}

void CPrinterProfiles::SelectCurrent()
{
    for (int nKind = 0; nKind < kKinds; ++nKind)
    {
        CPrinterProfileList& list = GetList(nKind);
        CRefPointer<CPrinterSettings>& current = m_current[static_cast<size_t>(nKind)];
        current = nullptr;
        for (int i = 0; i < list.GetSize(); ++i)
        {
            CPrinterSettings* pProfile = list.GetAt(i);
            // With the flags 0, 1, 1 the second profile becomes current and the third loses its
            // flag. An empty list leaves current null.
            if (!pProfile->m_nActive)
                continue;
            if (current)
                pProfile->m_nActive = 0;
            else
                current = pProfile;
        }
        if (!current && list.GetSize() > 0)
        {
            current = list.GetAt(0);
            current->m_nActive = 1;
        }
    }
}

void CPrinterProfiles::SetActive(int nKind, int nIndex)
{
    CPrinterProfileList& list = GetList(nKind);
    if (nIndex < 0 || nIndex >= list.GetSize())
        return;
    for (int i = 0; i < list.GetSize(); ++i)
        list.GetAt(i)->m_nActive = i == nIndex ? 1 : 0;
    SelectCurrent();
}

PageMargins CPrinterProfiles::GetMargins(int nKind, const PageInsert& insert) const
{
    const CPrinterSettings* pProfile = GetCurrent(nKind);
    // Tested before the insert, so a kind without a profile throws even where the margins would be
    // zero.
    if (!pProfile)
        ThrowNullPointer();
    if (insert.bActive)
        return {};
    const CRect& margins = pProfile->m_rcMargins;
    return {margins.left * kMetresPerHundredthMm, margins.right * kMetresPerHundredthMm,
            margins.top * kMetresPerHundredthMm, margins.bottom * kMetresPerHundredthMm};
}

PageSize CPrinterProfiles::GetPageSize(int nKind, const PageInsert& insert) const
{
    // Tested before GetCurrent, whose Index would turn an unknown kind into the graphics kind.
    if (nKind < 0 || nKind >= kKinds)
        return FallbackPageSize(nKind);
    const CPrinterSettings* pProfile = GetCurrent(nKind);
    if (!pProfile)
        ThrowNullPointer();
    const HDC hDC = pProfile->CreatePrinterDC();
    if (!hDC)
        return FallbackPageSize(nKind);
    // FromHandle wraps the handle without owning it, so the context is deleted here, after both
    // sizes are read.
    const CDC* pDC = CDC::FromHandle(hDC);
    const double dWidthMm = pDC->GetDeviceCaps(HORZSIZE);
    const double dHeightMm = pDC->GetDeviceCaps(VERTSIZE);
    DeleteDC(hDC);
    return PrintablePageSize(nKind, dWidthMm, dHeightMm, GetMargins(nKind, insert), insert);
}
