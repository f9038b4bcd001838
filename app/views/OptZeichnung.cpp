/*
 * Fills the sheet's drawing with one surface object for each plane of the editor's roof body,
 * after the base drawing's own objects, and supplies a fixed standard rectangle.
 */
#include "app/views/OptZeichnung.h"

#include "graphics/objects/GOFlaeche.h"
#include "model/roof/DachEdit.h"
#include "model/roof/DachKoerper.h"

BOOL COptZeichnung::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CArbeitsZeichnung::BuildGOArray(pBereich);
    CDachKoerper* pKoerper = m_Editor.GetKoerper();
    if (!pKoerper)
        return FALSE;
    for (int i = 0; i < pKoerper->GetAnzahlFlaechen(); ++i)
        AddGO(pBereich, new CGOFlaeche(kDachStift, kDachLayer, pKoerper->GetFlaeche(i)));
    return TRUE;
}

void COptZeichnung::GetStandardRect(CRect2D& rect) const
{
    rect = CRect2D(-1.0, -1.0, 10.0, 10.0);
}
