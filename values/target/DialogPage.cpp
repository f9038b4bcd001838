/*
 * Keeps a page's inputs in two parallel lists, values and ids, which grow together so that one
 * position serves both. The same positions are the rows and columns of the exclusion table and the
 * places of the marker flags. Lookups by id first turn the id into a position, and positions out
 * of range are answered or ignored rather than trusted.
 */
#include "values/target/DialogPage.h"

// The inputs, windows, focus window, title and help topic are left as they are; only the members
// assigned here start afresh.
void CDialogPage::Prepare(int nPage, UINT nTemplateId, BOOL bStandard)
{
    m_nPage = nPage;
    m_nTemplateId = nTemplateId;
    m_bStandard = bStandard;
    m_bEnabled = TRUE;
    m_ExclusionTable = {};
    m_MarkerChecks.clear();
    m_nComplete = 0;
}

BOOL CDialogPage::SetEnabled(BOOL bEnabled)
{
    const BOOL bPrevious = m_bEnabled;
    m_bEnabled = bEnabled;
    return bPrevious;
}

void CDialogPage::AddValue(UINT nValueId, CBasisWert* pValue)
{
    m_Values.push_back(pValue);
    m_ValueIds.push_back(nValueId);
}

int CDialogPage::IndexOfId(UINT nValueId) const
{
    for (std::size_t i = 0; i < m_ValueIds.size(); ++i)
        if (m_ValueIds[i] == nValueId)
            return static_cast<int>(i);
    return -1;
}

UINT CDialogPage::GetId(int nPosition) const
{
    return nPosition >= 0 && nPosition <= LastIndex() ? m_ValueIds[static_cast<std::size_t>(nPosition)] : 0;
}

CBasisWert* CDialogPage::GetValue(int nPosition) const
{
    return nPosition >= 0 && nPosition <= LastIndex() ? m_Values[static_cast<std::size_t>(nPosition)]
                                                      : nullptr;
}

void CDialogPage::AddWindow(HWND hWnd, BOOL bFocus)
{
    m_Windows.push_back(hWnd);
    if (bFocus)
        m_hFocus = hWnd;
}

void CDialogPage::SetExclusion(int i, int j, BOOL bExclusive)
{
    if (InExclusions(i) && InExclusions(j))
        m_ExclusionTable[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = bExclusive ? 1 : 0;
}

// For an id without a row the result depends on bSkipEmpty: with it the list is empty and the
// answer FALSE, without it the list holds 18 zeros and the answer is TRUE. TRUE alone therefore
// does not prove an exclusion.
BOOL CDialogPage::Exclusions(UINT nValueId, BOOL bSkipEmpty, std::vector<UINT>& ids) const
{
    ids.clear();
    const int nRow = IndexOfId(nValueId);
    for (int j = 0; j < kExclusions; ++j)
    {
        const bool bSet = InExclusions(nRow) &&
                          m_ExclusionTable[static_cast<std::size_t>(nRow)][static_cast<std::size_t>(j)] != 0;
        if (bSet)
            ids.push_back(GetId(j));
        else if (!bSkipEmpty)
            ids.push_back(0);
    }
    return !ids.empty();
}

BOOL CDialogPage::HasExclusionsAt(int nPosition) const
{
    if (!InExclusions(nPosition))
        return FALSE;
    for (int entry : m_ExclusionTable[static_cast<std::size_t>(nPosition)])
        if (entry != 0)
            return TRUE;
    return FALSE;
}

void CDialogPage::CheckMarker(int nPosition)
{
    if (nPosition < 0 || nPosition > LastIndex())
        return;
    // The flags get their size here, so that inputs added since the last check have one too;
    // existing marks survive the resize.
    m_MarkerChecks.resize(m_ValueIds.size(), false);
    m_MarkerChecks[static_cast<std::size_t>(nPosition)] = true;
    if (!InExclusions(nPosition))
        return;
    // The second condition keeps j inside the flags, since the table may have more columns than
    // the page has inputs.
    for (int j = 0; j < kExclusions && j <= LastIndex(); ++j)
        if (m_ExclusionTable[static_cast<std::size_t>(nPosition)][static_cast<std::size_t>(j)] != 0)
            m_MarkerChecks[static_cast<std::size_t>(j)] = false;
}

BOOL CDialogPage::IsMarkerChecked(int nPosition) const
{
    return nPosition >= 0 && static_cast<std::size_t>(nPosition) < m_MarkerChecks.size() &&
           m_MarkerChecks[static_cast<std::size_t>(nPosition)];
}
