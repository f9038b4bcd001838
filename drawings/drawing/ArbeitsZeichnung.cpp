#include "drawings/drawing/ArbeitsZeichnung.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/GOWinkel.h"
#include "platform/gdi/DC.h"

CArbeitsZeichnung::CArbeitsZeichnung() = default;

CArbeitsZeichnung::~CArbeitsZeichnung() = default;

BOOL CArbeitsZeichnung::BuildGOEigen(const CArbeitsBereich*) { return 0; }

BOOL CArbeitsZeichnung::BuildGOArray(const CArbeitsBereich*)
{
    m_nBuildStatus = 0;
    return 0;
}

BOOL CArbeitsZeichnung::BuildMassGO(const CArbeitsBereich*) { return 0; }

BOOL CArbeitsZeichnung::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    rect.SetLeer();
    bool bErstes = true;
    for (int i = 0; i < m_AnzeigeListe.GetSize(); ++i)
    {
        CGraphObj* pObjekt = m_AnzeigeListe.GetAt(i);
        if (!pObjekt || !pObjekt->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR))
            continue;
        if (bErstes)
            bErstes = !pObjekt->GetRect(pBereich, &rect);
        else
            pObjekt->ErweitereRect(pBereich, &rect);
    }
    if (rect.GetBreite() < 1e-5 && rect.GetHoehe() < 1e-5)
        GetStandardRect(rect);
    return TRUE;
}

void CArbeitsZeichnung::GetStandardRect(CRect2D& rect) const { rect = CRect2D(-1.0, -1.0, 20.0, 20.0); }

void CArbeitsZeichnung::ForceGO(const CArbeitsBereich* pBereich)
{
    try
    {
        const CBereichsBlatt* pBlatt = pBereich ? pBereich->GetBereichsBlatt() : nullptr;
        if (pBlatt && pBlatt->IsNeuAufbau())
        {
            m_GOListe.RemoveAll();
            m_MassListe.RemoveAll();
            m_AnzeigeListe.RemoveAll();
            if (!BuildGOEigen(pBereich))
            {
                BuildGOArray(pBereich);
                BuildMassGO(pBereich);
                // Angle dimensions leave the build list; their reconciliation with the project
                // keeps them apart from the drawing.
                for (int i = m_GOListe.GetSize() - 1; i >= 0; --i)
                    if (dynamic_cast<CGOWinkel*>(m_GOListe.GetAt(i)))
                        m_GOListe.RemoveAt(i);
            }
        }
        UpdateAnzeige(pBereich);
    }
    catch (...)
    {
        ReportCaughtFailure("Exception in CArbeitsZeichnung::ForceGO\n");
        throw;
    }
}

bool CArbeitsZeichnung::LaesstLayerDurch(const CArbeitsBereich& bereich, const CGraphObj& objekt) const
{
    const int nLayer = objekt.GetLayer();
    if (!bereich.IsLayerGesetzt(nLayer, CLayer::ZEICHNEN))
        return false;
    if (objekt.GetGesamtStatus(STATUS_WIE_MASS) || dynamic_cast<const CGOWinkel*>(&objekt))
        return bereich.IsLayerGesetzt(nLayer, CLayer::BEMASSEN) != FALSE;
    if (dynamic_cast<const CGOText*>(&objekt))
        return bereich.IsLayerGesetzt(nLayer, CLayer::BESCHRIFTEN) != FALSE;
    const CGraphObj* pOwner = objekt.GetOwner() ? objekt.GetRootObjekt() : nullptr;
    return objekt.GetStift() != kStiftVomOwnerLayer || !pOwner ||
           bereich.IsLayerGesetzt(pOwner->GetLayer(), CLayer::ZEICHNEN);
}

void CArbeitsZeichnung::FiltereLayer(const CArbeitsBereich& bereich)
{
    // The filter works on the area's own switches for the duration and leaves them as they were.
    CArbeitsBereich& b = const_cast<CArbeitsBereich&>(bereich);
    CLayer gesichert;
    gesichert.Kopiere(b.GetLayer());
    if (b.IsLayerFlag(kLayerVerdeckt, CLayer::ZEICHNEN))
        for (int n = kErsterVerdeckterLayer; n <= kLetzterVerdeckterLayer; ++n)
            b.GetLayer().SetWort(n, 0);
    for (int i = 0; i < m_GOListe.GetSize();)
    {
        CGraphObj* pObjekt = m_GOListe.GetAt(i);
        bool bKaputt = false;
        if (pObjekt)
            bKaputt = !SwallowExceptions([&] {
                if (LaesstLayerDurch(b, *pObjekt))
                    m_AnzeigeListe.Add(pObjekt);
            });
        // An object that cannot tell its layer leaves the build list.
        if (bKaputt)
            m_GOListe.RemoveAt(i);
        else
            ++i;
    }
    b.GetLayer().Kopiere(gesichert);
}

void CArbeitsZeichnung::UpdateAnzeige(const CArbeitsBereich* pBereich)
{
    m_AnzeigeListe.RemoveAll();
    const DWORD dwFilter = pBereich ? pBereich->GetAnzeigeFilter() : 0;
    if (pBereich && (dwFilter & FILTER_LAYER))
        FiltereLayer(*pBereich);
    else
        m_AnzeigeListe.Append(m_GOListe);
    if (dwFilter & FILTER_NICHT_GEZEIGT)
        for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
            if (m_AnzeigeListe.GetAt(i)->GetGesamtStatus(STATUS_NICHT_GEZEIGT))
                m_AnzeigeListe.RemoveAt(i);
}

void CArbeitsZeichnung::PaintObjekte(const CArbeitsBereich* pBereich, CDC* pDC, bool bAusgeschaltete) const
{
    for (int i = 0; i < m_AnzeigeListe.GetSize(); ++i)
    {
        const CGraphObj* pObjekt = m_AnzeigeListe.GetAt(i);
        if (!pObjekt || (pObjekt->GetGesamtStatus(STATUS_AUS) != FALSE) != bAusgeschaltete)
            continue;
        SwallowExceptions([&] { pObjekt->Paint(pBereich, pDC, TRUE); }, "Einzelnes GO kaputt");
    }
}

BOOL CArbeitsZeichnung::Paint(const CArbeitsBereich* pBereich, CDC* pDC)
{
    ForceGO(pBereich);
    const bool bDruck = pDC && pDC->IsPrinting();
    if (bDruck)
    {
        // Switched-off objects are never printed.
        for (int i = m_AnzeigeListe.GetSize() - 1; i >= 0; --i)
            if (m_AnzeigeListe.GetAt(i)->GetGesamtStatus(STATUS_AUS))
                m_AnzeigeListe.RemoveAt(i);
    }
    else
        PaintObjekte(pBereich, pDC, true);
    PaintObjekte(pBereich, pDC, false);
    return TRUE;
}
