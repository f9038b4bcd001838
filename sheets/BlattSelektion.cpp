// The sheet's selection sets: made by key, handed to the current tool, removed by key or all at once,
// the flagged ones dropped when a tool ends or the sheet rebuilds.
#include "sheets/ArbeitsBlatt.h"

#include "platform/ui/Messages.h"
#include "sprache/common/ids/CommandIds.h"

void CArbeitsBlatt::AddSelektion(UINT nSchluessel, BOOL bMarkiert)
{
    // Whether the current tool is a graphic-object pick is known once the pick tools exist.
    CSelArray* pSet = new CSelArray(nSchluessel, bMarkiert, FALSE);
    m_Selektionen.Add(pSet);
    if (bMarkiert)
        ++m_nMarkierteSelektionen;
    if (m_AktWerkzeug)
        m_AktWerkzeug->OnAddSelektion(pSet->m_Objekte);
}

void CArbeitsBlatt::EntferneSelektion(int nIndex)
{
    const CRefPointer<CSelArray> pSet(m_Selektionen.GetAt(nIndex));
    if (pSet->m_bMarkiert)
        --m_nMarkierteSelektionen;
    pSet->Leeren();
    m_Selektionen.RemoveAt(nIndex);
}

int CArbeitsBlatt::RemoveSelektion(UINT nSchluessel)
{
    if (m_Selektionen.GetSize() == 0)
        return 0;
    if (nSchluessel == 0)
    {
        while (m_Selektionen.GetSize() > 0)
            EntferneSelektion(m_Selektionen.GetSize() - 1);
        return 1;
    }
    for (int i = m_Selektionen.GetSize() - 1; i >= 0; --i)
        if (m_Selektionen.GetAt(i)->m_uiSchluessel == nSchluessel)
        {
            EntferneSelektion(i);
            return 1;
        }
    return 1;
}

void CArbeitsBlatt::LoescheMarkierteSelektionen()
{
    bool bEntfernt = false;
    for (int i = m_Selektionen.GetSize() - 1; i >= 0; --i)
        if (m_Selektionen.GetAt(i)->m_bMarkiert)
        {
            EntferneSelektion(i);
            bEntfernt = true;
        }
    if (bEntfernt && GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CArbeitsBlatt::NeuAufbau(int bNeuAufbau)
{
    m_bNeuAufbau = bNeuAufbau;
    if (m_nMarkierteSelektionen > 0)
        LoescheMarkierteSelektionen();
}

int CArbeitsBlatt::NachWerkzeug(int nCode)
{
    LoescheMarkierteSelektionen();
    if (nCode == 2 && GetSafeHwnd())
        PostMessage(WM_COMMAND, ID_EDIT_UNDO, reinterpret_cast<LPARAM>(GetSafeHwnd()));
    return 1;
}
