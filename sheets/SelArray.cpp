/*
 * Paints a set of graphic objects in selected form and clears both selection bits on each of them
 * when the set is emptied or destroyed.
 */
#include "sheets/SelArray.h"

#include "core/GraphObjDaten.h"

CSelArray::CSelArray(UINT nSchluessel, BOOL bMarkiert, BOOL bAusWahl)
    : m_Objekte(new CGraphObjArray), m_uiSchluessel(nSchluessel), m_bMarkiert(bMarkiert ? 1 : 0),
      m_bAusWahl(bAusWahl ? 1 : 0)
{
}

CSelArray::~CSelArray()
{
    // Leeren dereferences the array without a test, so a null one is skipped here.
    if (m_Objekte)
        Leeren();
}

void CSelArray::Zeichne(const CZeichenBereich& bereich, CDC* pDC) const
{
    const CGraphObjArray& objekte = *m_Objekte;
    // The first index is computed from upper bound and size, so a base other than 0 works too.
    for (int i = objekte.GetUpperBound() - objekte.GetSize() + 1; i <= objekte.GetUpperBound(); ++i)
        if (const CGraphObj* pObjekt = objekte.GetAt(i))
            pObjekt->Paint(&bereich, pDC, TRUE);
}

void CSelArray::Leeren()
{
    CGraphObjArray& objekte = *m_Objekte;
    for (int i = objekte.GetUpperBound() - objekte.GetSize() + 1; i <= objekte.GetUpperBound(); ++i)
        if (CGraphObj* pObjekt = objekte.GetAt(i))
        {
            pObjekt->ClearStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
            pObjekt->ClearStatusBit(CGraphObjDaten::GO_VORAUSGEWAEHLT);
        }
    objekte.RemoveAll();
}
