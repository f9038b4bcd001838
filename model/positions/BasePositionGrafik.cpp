// A member position is drawn as its members, with its graphic face among their objects.
#include "model/positions/BasePosition.h"

#include "core/GraphObjArray.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/positions/PositionsHolzGrafik.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/HolzKoerperDienste.h"

int CBasePosition::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    const int nAnzahl = GetHolzAnzahl();
    for (int n = 1; n <= nAnzahl; ++n)
        if (CHolz* pHolz = GetHolzNr(n))
            AlsGrafik(*pHolz).Paint(pBereich, pDC, bStift);
    // Tells whether there are members at all, even if a slot was empty and drew nothing.
    return nAnzahl > 0;
}

BOOL CBasePosition::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    BOOL bErstes = TRUE;
    const int nAnzahl = GetHolzAnzahl();
    for (int n = 1; n <= nAnzahl; ++n)
    {
        CHolz* pHolz = GetHolzNr(n);
        if (!pHolz)
            continue;
        CGraphObj& holz = AlsGrafik(*pHolz);
        // The flag stays TRUE until a member has delivered a rectangle. If member 1 gives none,
        // member 2 sets pRect and member 3 widens it, so an unset rectangle is not widened.
        if (bErstes)
            bErstes = !holz.GetRect(pBereich, pRect);
        else
            holz.ErweitereRect(pBereich, pRect);
    }
    // Says that members exist, not that one of them filled pRect.
    return nAnzahl > 0;
}

BOOL CBasePosition::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    CRefObjectArray<CHolz> hoelzer;
    AddHoelzerZu(hoelzer);
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        AlsGrafik(*hoelzer.GetAt(i)).BuildGOArray(pBereich, pArray);
    const BOOL bHoelzer = hoelzer.GetSize() > 0;
    // The face goes in behind the members, and only when there is at least one.
    if (bHoelzer && m_pFlaeche)
        pArray->Add(static_cast<CGOFlaeche*>(m_pFlaeche));
    return bHoelzer;
}

void CBasePosition::MarkiereHoelzer(BOOL bMarkieren) const
{
    CRefObjectArray<CHolz> hoelzer;
    AddHoelzerZu(hoelzer);
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
    {
        CHolz& holz = *hoelzer.GetAt(i);
        // A member without a body keeps its selection bit as it was.
        if (!CHolzKoerperDienste::Get().GetKoerper(holz))
            continue;
        if (bMarkieren)
            AlsGrafik(holz).SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
        else
            AlsGrafik(holz).ClearStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
    }
    // Noted once for the whole position after the loop, not per member.
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}

void CBasePosition::SetzeNurFlaeche(int nNurFlaeche)
{
    // Stored before the members are refreshed, so that a display update that asks for it already
    // meets the new value.
    m_nNurFlaeche = nNurFlaeche;
    CRefObjectArray<CHolz> hoelzer;
    SammleHoelzer(hoelzer);
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        AktualisiereAnzeige(*hoelzer.GetAt(i));
}
