/*
 * Keeps a printout's page limits in the PRINTDLG of the dialog it owns, so that the dialog and the
 * printing steps read the same numbers. The chosen range counts once the dialog has set its
 * page-range flag; until then the limits stand in for it.
 */
#include "platform/ui/PrintInfo.h"

#include "platform/ui/GlobalMemory.h"
#include "platform/ui/PrintDialog.h"

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION))
{
    SetMinPage(1);
    SetMaxPage(kUnknownLastPage);
}

CPrintInfo::~CPrintInfo()
{
    if (m_pPD->m_pd.hDC)
        DeleteDC(m_pPD->m_pd.hDC);
    // The printout owns the blocks its dialog holds: copies of the printer profile's, or the
    // defaults the dialog made.
    GlobalFree(m_pPD->m_pd.hDevMode);
    GlobalFree(m_pPD->m_pd.hDevNames);
    delete m_pPD;
}

void CPrintInfo::SetMinPage(UINT nMinPage)
{
    m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage);
}

void CPrintInfo::SetMaxPage(UINT nMaxPage)
{
    // The field has 16 bits: 0xFFFF, the unknown last page, just fits, while 65537 would be kept
    // as 1.
    m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage);
}

UINT CPrintInfo::GetMinPage() const
{
    return m_pPD->m_pd.nMinPage;
}

UINT CPrintInfo::GetMaxPage() const
{
    return m_pPD->m_pd.nMaxPage;
}

UINT CPrintInfo::GetFromPage() const
{
    return m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : GetMaxPage();
}
