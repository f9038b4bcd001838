/*
 * Keeps a table of 1000 texture slots, each with a GL name and a file, plus a counter that hands
 * out slots for face textures. Callers search by file first and take a new number only on a miss.
 */
#include "sheets/ogl/OGLTexturen.h"

COGL_Texturen::COGL_Texturen()
{
    Leeren();
}

unsigned COGL_Texturen::Suche(const CString& strDatei) const
{
    for (int i = 0; i < m_Eintraege.GetSize(); ++i)
    {
        const COGL_Texture* pEintrag = m_Eintraege.GetAt(i);
        if (pEintrag && !pEintrag->GetDatei().IsEmpty() && pEintrag->GetDatei() == strDatei)
            return pEintrag->GetName();
    }
    return 0;
}

// After Leeren the counter goes from 0 to 1 and is raised to 67; later calls give 68, 69 and so
// on. At 499 it steps to 500 and is set back, so 499 repeats.
int COGL_Texturen::NeueNummer()
{
    m_nZaehler.m_Value += 1;
    if (m_nZaehler < kErsteDatei)
        m_nZaehler.m_Value = kErsteDatei;
    if (m_nZaehler > kLetzteDatei)
        m_nZaehler.m_Value = kLetzteDatei;
    return m_nZaehler;
}

void COGL_Texturen::Setze(int nSlot, unsigned nName, const CString& strDatei)
{
    if (nSlot < 0 || nSlot >= m_Eintraege.GetSize())
        return;
    m_Eintraege.SetAt(nSlot, new COGL_Texture(nName, strDatei));
}

void COGL_Texturen::Leeren()
{
    m_Eintraege.RemoveAll();
    for (int i = 0; i < kSlots; ++i)
        m_Eintraege.Add(new COGL_Texture(0, CString()));
    m_nZaehler.m_Value = 0;
}

CString COGL_Texturen::GetDatei(int nSlot) const
{
    const COGL_Texture* pEintrag =
        nSlot >= 0 && nSlot < m_Eintraege.GetSize() ? m_Eintraege.GetAt(nSlot) : nullptr;
    return pEintrag ? pEintrag->GetDatei() : CString();
}
