// The graphic protocol of bodies: their faces, points and edges handed out to snapping and picking
// tools, their rectangle test, and their drawing and picking as the edges of their set.
#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "geometry/Rect2D.h"
#include "geometry/SetElemente.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaecheZeichnung.h"
#include "geometry/solids/BohrMultiPlane.h"

#include <algorithm>
#include <limits>

namespace
{
// Runs the collecting step under SwallowExceptions with the counter kept outside and passed by
// reference, so the count survives an exception: a failure on the third of five items returns 2.
template <class Sammeln> WORD Sammle(LPCTSTR lpszWo, Sammeln sammeln)
{
    WORD nAnzahl = 0;
    // A collector answers what it counted before a failure: a pick offers those and goes on.
    SwallowExceptions([&] { sammeln(nAnzahl); }, lpszWo);
    return nAnzahl;
}
} // namespace

WORD CMultiPlane::SammleFlaechen(const CZeichenBereich*, CGraphObjArray* pArray)
{
    const CKoerperGrafik* pGrafik = CKoerperGrafik::Get();
    if (!pGrafik)
        return 0;
    return Sammle("CMultiPlane::SammleFlaechen",
                  [&](WORD& nAnzahl)
                  {
                      // The count rises in the loop's step, after Add has returned, so a face that
                      // throws is not counted. Face numbers start at 1.
                      for (int i = 1; i <= GetAnzahlFlaechen(); ++i, ++nAnzahl)
                          pArray->Add(pGrafik->Flaeche(this, GetFlaeche(i)));
                  });
}

WORD CMultiPlane::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    const CKoerperGrafik* pGrafik = CKoerperGrafik::Get();
    if (!pGrafik || !GetGeoSet())
        return 0;
    return Sammle("CMultiPlane::SammlePunkte",
                  [&](WORD& nAnzahl)
                  {
                      for (CObjPunkt* p : SetElemente(GetPunktSet()))
                      {
                          pArray->Add(pGrafik->Punkt(*this, p));
                          ++nAnzahl;
                      }
                  });
}

WORD CMultiPlane::SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!GetGeoSet())
        return 0;
    return Sammle("CMultiPlane::SammleKanten",
                  [&](WORD& nAnzahl)
                  {
                      for (CObjKante* e : SetElemente(GetKantenSet()))
                      {
                          // The array receives the set's own edges, not wrappers as with faces and
                          // points. The owner is set first, so an edge already names this body
                          // when it is handed out.
                          e->SetOwner(this);
                          pArray->Add(e);
                          ++nAnzahl;
                      }
                  });
}

BOOL CMultiPlane::IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus)
{
    if (!pBereich || !pRect || !GetGeoSet())
        return FALSE;
    // A non-zero mode asks for containment: one point outside ends the test with FALSE, and an
    // empty point set gives TRUE.
    if (nModus)
    {
        for (const CObjPunkt* p : SetElemente(GetPunktSet()))
        {
            CPunkt2D s;
            if (!pRect->Enthaelt(pBereich->ModellZuBlatt(s, p), TRUE))
                return FALSE;
        }
        return TRUE;
    }
    // Mode 0 asks for a touch: the first edge that reports a hit is enough, and a body without
    // edges gives FALSE.
    for (CObjKante* e : SetElemente(GetKantenSet()))
        if (e->IstImRechteck(pBereich, pRect, 0))
            return TRUE;
    return FALSE;
}

BOOL CMultiPlane::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    // The result was preset to the largest double, so pAbstand must be valid even on this early
    // exit, and a miss leaves that value with the caller.
    if (!pBereich || !pPunkt || !GetGeoSet())
        return FALSE;
    BOOL bGetroffen = FALSE;
    for (CObjKante* e : SetElemente(GetKantenSet()))
    {
        double d = 0.0;
        // The distance counts only when the edge reports a hit: hits at 4.0 and 2.5 leave 2.5,
        // whatever a missed edge wrote to d.
        if (e->GetAbstand(pBereich, pPunkt, &d))
        {
            bGetroffen = TRUE;
            *pAbstand = std::min(*pAbstand, d);
        }
    }
    return bGetroffen;
}

int CMultiPlane::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || !GetGeoSet())
        return TRUE;
    // Painting must not throw: a body that cannot be drawn leaves what was drawn of it.
    SwallowExceptions(
        [&]
        {
            // The pen is selected once for all edges, and reset below only if this call reports
            // that it selected one.
            const BOOL bGewaehlt = SelectStift(pDC, bStift);
            auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
            for (const CObjKante* e : SetElemente(GetKantenSet()))
                if (e->GetAnfangsPunkt() && e->GetEndPunkt())
                    pZiel->ZeichneLinie(*e->GetAnfangsPunkt(), *e->GetEndPunkt(), pDC,
                                        CZeichenBereich::kKeinStift, FALSE, CZeichenBereich::kStiftfarbe);
            if (bGewaehlt)
                ResetStift(pDC);
        },
        "CMultiPlane::Paint");
    return TRUE;
}

BOOL CMultiPlane::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    // The null checks must stay in front, because both pointers are dereferenced in the call.
    return pBereich && pRect && GetProjektionsRechteckKoerper(*this, *pBereich, *pRect);
}

WORD CBohrMultiPlane::SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    const CKoerperGrafik* pGrafik = CKoerperGrafik::Get();
    // The array may already hold entries of other bodies. Remembering its size confines the loop
    // below to what the base call appended.
    const int nVorher = pArray->GetSize();
    WORD nAnzahl = CMultiPlane::SammlePunkte(pBereich, pArray);
    for (int i = nVorher; i < pArray->GetSize(); ++i)
        pArray->GetAt(i)->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
    if (!pGrafik)
        return nAnzahl;
    // Two marks are added on top of the hidden points, each on a new point object: a body with 8
    // points returns 10.
    for (const CPunkt& p : {m_StartPunkt, m_EndPunkt})
    {
        CGraphObj* pMarke = pGrafik->Punkt(*this, new CObjPunkt(p));
        pMarke->SetStatusBit(CGraphObjDaten::GO_PUNKTIERT);
        pArray->Add(pMarke);
        ++nAnzahl;
    }
    return nAnzahl;
}

WORD CBohrMultiPlane::SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    const int nVorher = pArray->GetSize();
    WORD nAnzahl = CMultiPlane::SammleKanten(pBereich, pArray);
    // These entries are the set's own edges, so the cleared bit stays on them after the call. Only
    // the new edge from m_StartPunkt to m_EndPunkt is left untouched by this loop.
    for (int i = nVorher; i < pArray->GetSize(); ++i)
        pArray->GetAt(i)->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
    pArray->Add(new CObjKante(m_StartPunkt, m_EndPunkt, this));
    return static_cast<WORD>(nAnzahl + 1);
}
