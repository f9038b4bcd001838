/*
 * Draws, picks and breaks up an edge that is held as a list of parameter ranges.
 * FuerJedesIntervall turns each range into a pair of model points; painting, picking and
 * collecting pass it a step whose answer decides whether the walk goes on. GetMathSet and GetRect
 * look just at the head and tail of the list, so gaps between ranges do not show in their results.
 * The ranges and the visibility flag are read from the shared edge at every call, so nothing here
 * has to be refreshed when it changes.
 */
#include "graphics/objects/GOIntervallKante.h"

#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/KantenDarstellung.h"
#include "graphics/objects/ZeichneMitStift.h"

#include <limits>

CGO_Intervallkante::CGO_Intervallkante(CIntervallKante* pKante, DWORD dwStatus) : m_pKante(pKante)
{
    SetStatus(dwStatus);
}

void CGO_Intervallkante::FuerJedesIntervall(const std::function<bool(const Enden&)>& schritt) const
{
    // A missing edge counts as one without ranges, so the callers that only walk need no null test
    // of their own.
    if (!m_pKante)
        return;
    const CIntervalListe& liste = m_pKante->GetIntervalle();
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;)
    {
        const CIntervall* pIntervall = liste.GetNext(pos);
        if (!schritt({m_pKante->GetPunkt(pIntervall->m_anfang), m_pKante->GetPunkt(pIntervall->m_ende)}))
            return;
    }
}

BOOL CGO_Intervallkante::IstZeichenbar(const Enden& enden)
{
    const CPunkt d = enden.second - enden.first;
    // The squared length is compared, which saves the root: d = (3, 4, 0) gives 25, not 5, and the
    // bound has to be a squared length as well.
    return d.x * d.x + d.y * d.y + d.z * d.z >= GeoEps2();
}

CKante* CGO_Intervallkante::GetMathSet()
{
    const CIntervalListe* pListe = m_pKante ? &m_pKante->GetIntervalle() : nullptr;
    if (!pListe || pListe->IsEmpty())
        return nullptr;
    // Relies on the list running in order along the edge. Ranges 0 to 0.3 and 0.6 to 1 give one
    // segment from 0 to 1, the gap included.
    return new CKante(m_pKante->GetPunkt(pListe->GetHead()->m_anfang),
                      m_pKante->GetPunkt(pListe->GetTail()->m_ende));
}

int CGO_Intervallkante::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || !m_pKante)
        return TRUE;
    // ZeichneLinie cannot be called on a const area, hence the cast; the dotted branch takes the
    // area as it is.
    auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
    const BOOL bSichtbar = m_pKante->IsSichtbar();
    return ZeichneMitStift(
        *this, pDC, bStift,
        "BOOL CGO_Intervallkante::Paint(const CArbeitsBereich* _pBereich, CDC* _pDC, BOOL _bStift) "
        "const",
        [&]
        {
            FuerJedesIntervall(
                [&](const Enden& enden)
                {
                    // Answering true skips this range alone; false would end the walk and lose the
                    // ranges after it.
                    if (!IstZeichenbar(enden))
                        return true;
                    if (bSichtbar)
                        pZiel->ZeichneLinie(enden.first, enden.second, pDC, CZeichenBereich::kKeinStift,
                                            FALSE, CZeichenBereich::kStiftfarbe);
                    else
                        ZeichnePunktiert(*pBereich, pDC, enden.first, enden.second);
                    return true;
                });
        });
}

BOOL CGO_Intervallkante::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich || !m_pKante)
        return FALSE;
    const CIntervalListe& liste = m_pKante->GetIntervalle();
    CPunkt anfang, ende;
    if (!liste.IsEmpty())
    {
        anfang = m_pKante->GetPunkt(liste.GetHead()->m_anfang);
        ende = m_pKante->GetPunkt(liste.GetTail()->m_ende);
    }
    CPunkt2D a, b;
    pRect->Set(pBereich->Projiziere(a, &anfang), a);
    pRect->Erweitere(pBereich->Projiziere(b, &ende));
    return TRUE;
}

BOOL CGO_Intervallkante::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich)
        return FALSE;
    BOOL bGetroffen = FALSE;
    FuerJedesIntervall(
        [&](const Enden& enden)
        {
            // Each step overwrites the result, so the walk must end at a hit or a later miss would
            // undo it. With ranges A, B, C and a pick on B, A lets the walk go on, B ends it and C
            // is not tried.
            bGetroffen = pBereich->PicktStrecke(enden.first, enden.second, *pPunkt, *pAbstand);
            return !bGetroffen;
        });
    return bGetroffen;
}

WORD CGO_Intervallkante::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    WORD wAnzahl = 0;
    FuerJedesIntervall(
        [&](const Enden& enden)
        {
            // Ranges are not merged: two of them give four markers, even where one ends at the
            // start of the next.
            for (const CPunkt& p : {enden.first, enden.second})
                pArray->Add(new CGOPunkt(*this, new CObjPunkt(p), CGOPunkt::kArtGesammelt));
            wAnzahl += 2;
            return true;
        });
    return wAnzahl;
}

WORD CGO_Intervallkante::SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray)
{
    WORD wAnzahl = 0;
    FuerJedesIntervall(
        [&](const Enden& enden)
        {
            if (!IstZeichenbar(enden))
                return true;
            auto* pNeu = new CObjKante(enden.first, enden.second, this);
            pNeu->SetStift(GetStift());
            if (!m_pKante->IsSichtbar())
                pNeu->SetStatusBit(CGraphObjDaten::GO_VERDECKT);
            pArray->Add(pNeu);
            ++wAnzahl;
            return true;
        });
    return wAnzahl;
}

BOOL CGO_Intervallkante::IstImGeschoss(BOOL bAktivesGeschoss) const
{
    return IstKanteImGeschoss(*this, bAktivesGeschoss);
}

std::optional<int> CGO_Intervallkante::GetEigenerLinienStil() const
{
    return PunktierterStil(*this);
}
