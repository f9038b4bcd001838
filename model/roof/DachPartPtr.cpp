/*
 * Threads the attached editors into a singly linked list through their own m_pNaechster, newest
 * first. An editor's m_pPartPtr and its place in that list change together, so it hangs on one
 * pointer at most. Either side's destructor undoes the link, so neither is left pointing at a
 * destroyed partner.
 */
#include "model/roof/DachPartPtr.h"

CDachEditBase::~CDachEditBase()
{
    if (m_pPartPtr)
        m_pPartPtr->EditorAbmelden(this, FALSE);
}

CDachPartPtr::~CDachPartPtr()
{
    // Each pass unlinks the head, which is what ends the loop.
    while (m_pErsterEditor)
        EditorAbmelden(m_pErsterEditor, TRUE);
}

void CDachPartPtr::Setzen(CDachKoerper* pKoerper)
{
    if (pKoerper == static_cast<CDachKoerper*>(*this))
        return;
    // Held while the editors are told, so that a body only this pointer owns outlives their notice.
    const CRefPointer<CDachKoerper> halten(pKoerper);
    // The old body is still held during these calls. An editor must stay linked through its own,
    // since the loop reads its m_pNaechster afterwards.
    for (CDachEditBase* pEditor = m_pErsterEditor; pEditor; pEditor = pEditor->m_pNaechster)
        pEditor->KoerperGeaendert(pKoerper);
    SetzenStill(pKoerper);
}

BOOL CDachPartPtr::MussBerechnetWerden(BOOL bNurFuerEditoren) const
{
    return static_cast<CDachKoerper*>(*this) == nullptr && (!bNurFuerEditoren || HatEditoren());
}

int CDachPartPtr::EditorAnmelden(CDachEditBase* pEditor)
{
    if (pEditor->m_pPartPtr == this)
        return 0;
    if (pEditor->m_pPartPtr)
        pEditor->m_pPartPtr->EditorAbmelden(pEditor, FALSE);
    pEditor->m_pPartPtr = this;
    pEditor->m_pNaechster = m_pErsterEditor;
    m_pErsterEditor = pEditor;
    pEditor->KoerperGeaendert(*this);
    return 1;
}

CDachKoerper* CDachPartPtr::EditorAbmelden(CDachEditBase* pEditor, BOOL bMelden)
{
    for (CDachEditBase** ppGlied = &m_pErsterEditor; *ppGlied; ppGlied = &(*ppGlied)->m_pNaechster)
    {
        if (*ppGlied != pEditor)
            continue;
        if (bMelden)
            pEditor->KoerperGeaendert(nullptr);
        *ppGlied = pEditor->m_pNaechster;
        pEditor->m_pNaechster = nullptr;
        pEditor->m_pPartPtr = nullptr;
        break;
    }
    return *this;
}
