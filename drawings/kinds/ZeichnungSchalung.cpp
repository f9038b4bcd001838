/*
 * Draws the boarding faces over the 3D drawing and labels each with its area. Two lists carry the
 * state, m_Flaechen and m_Traeger, joined only by equal index, so they are emptied and refilled
 * together. A build uses the lists as they stand and refills them first only when SetNeuAufbauen
 * has set the mark. SucheUnterkante then finds the edge that fixes a label's place.
 */
#include "drawings/kinds/ZeichnungSchalung.h"

#include "drawings/area/ArbeitsBereich.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "values/numbers/NumberText.h"

#include <cfloat>
#include <cmath>

CZeichnungSchalung::CZeichnungSchalung()
{
    // The bases must be set before the first filling: the loops start at m_nBase, and both lists
    // have to count alike for the shared index to hold.
    m_Flaechen.m_nBase = 1;
    m_Traeger.m_nBase = 1;
    AktualisiereFlaechen();
}

void CZeichnungSchalung::AktualisiereFlaechen()
{
    m_Flaechen.RemoveAll();
    m_Traeger.RemoveAll();
    CDachflaechenInfo info(m_Flaechen, &m_Traeger);
    m_bNeuAufbauen = false;
}

CTraegerFlaeche* CZeichnungSchalung::GetTraegerFlaeche(const CFlaeche* pFlaeche) const
{
    for (int i = m_Flaechen.m_nBase; pFlaeche && i <= m_Flaechen.GetUpperBound(); ++i)
        if (m_Flaechen.GetAt(i) == pFlaeche)
            return i <= m_Traeger.GetUpperBound() ? m_Traeger.GetAt(i) : nullptr;
    return nullptr;
}

BOOL CZeichnungSchalung::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CZeichnung3D::BuildGOArray(pBereich);
    if (m_bNeuAufbauen)
        AktualisiereFlaechen();
    for (int i = m_Flaechen.GetUpperBound(); i >= m_Flaechen.m_nBase; --i)
        if (CFlaeche* pFlaeche = m_Flaechen.GetAt(i))
        {
            AddGO(pBereich, new CGOFlaeche(kFlaechenStift, kLayer, pFlaeche));
            BeschrifteFlaeche(*pFlaeche, pBereich);
        }
    return TRUE;
}

void CZeichnungSchalung::BeschrifteFlaeche(CFlaeche& flaeche, const CArbeitsBereich* pBereich)
{
    const CKante unterkante = SucheUnterkante(&flaeche);
    const CString text = DoubleToText(flaeche.BerechneInhalt(), kTextNachkommastellen);
    const double dWinkel = flaeche.GetHorizontalWinkel() - (pBereich ? pBereich->GetAnsichtWinkel(1) : 0.0);
    auto* pText =
        new CGOText(nullptr, text, *unterkante.GetAnfangsPunkt(), dWinkel, kTextGroesse, kTextAusrichtung);
    pText->SetStift(kTextStift);
    pText->SetLayer(kLayer);
    AddGO(pBereich, pText);
}

CKante SucheUnterkante(const CFlaeche* pFlaeche)
{
    const CKurve* pKurve = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr;
    if (pKurve)
    {
        const double dAzimut = pFlaeche->GetHorizontalWinkel();
        const CPunkt normale(std::cos(dAzimut), std::sin(dAzimut), 0.0);
        const auto s = [&](const CPunkt& p) { return p.x * normale.x + p.y * normale.y; };
        const CObjPunkt* pAnfang = nullptr;
        const CObjPunkt* pEnde = nullptr;
        double dMin = DBL_MAX;
        for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
        {
            const CObjKante* pKante = pKurve->GetKante(j);
            const CObjPunkt* a = pKante ? pKante->GetAnfangsPunkt(pKurve) : nullptr;
            const CObjPunkt* e = pKante ? pKante->GetEndPunkt(pKurve) : nullptr;
            // With azimuth 0, s is simply x: an edge from 0 to 0.05 rises too little, one from 4
            // to 0 falls, and of 2 to 6 and 1 to 5 the second wins with dMin 1. Of equal starts
            // the first edge stays.
            if (a && e && s(*e) > s(*a) + kMindestAnstieg && s(*a) < dMin)
            {
                dMin = s(*a);
                pAnfang = a;
                pEnde = e;
            }
        }
        if (pAnfang)
            return CKante(*pAnfang, *pEnde);
    }
    // The label code dereferences the start point, so a face without a rising edge still gets an
    // edge here and its label lands at the origin.
    return CKante(CPunkt(0.0, 0.0, 0.0), CPunkt(0.0, 0.0, 1.0));
}
