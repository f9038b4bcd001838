/*
 * Moves one edge of a face in two steps. The first tool offers the edges of the drawing's faces
 * and notes the clicked one in TCB_OnSelect; its TCB_OnEnd starts the second tool with the face
 * and that edge. The second tool supplies a point and passes face, edge and point to the sheet,
 * which makes the change.
 */
#include "app/views/WZSchalung.h"

#include "app/views/BlattSchalung.h"
#include "drawings/kinds/ZeichnungSchalung.h"
#include "geometry/curves/Kurve.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/SchalungIds.h"

namespace
{
// One edge is picked; the candidates are offered in the drawing's area.
constexpr WORD kEineSchalungsKante = 1;
constexpr WORD kSchalungsWahlOptionen = 2;
} // namespace

CWZKantenAuswahl_Schalung::CWZKantenAuswahl_Schalung(CBlattSchalung& blatt, CArbeitsBereich* pBereich,
                                                     CZeichnungSchalung* pZeichnung)
    : CWZKantenAuswahl<CFlaeche>(ID_WZ_SCHALUNG_KANTE, &blatt, pBereich, this, 0, kEineSchalungsKante,
                                 nullptr, nullptr, 0, kSchalungsWahlOptionen),
      m_Blatt(blatt)
{
    if (!pZeichnung)
        return;
    // A drawing due for a rebuild gets its faces renewed first; otherwise edges of the old state
    // would be offered.
    if (pZeichnung->IsNeuAufbauen())
        pZeichnung->AktualisiereFlaechen();
    const CRefObjectArray<CFlaeche>& flaechen = pZeichnung->GetFlaechen();
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        CFlaeche* pFlaeche = flaechen.GetAt(i);
        // Edges count from 1, and the loop condition also passes over a null face. The result
        // entered for each edge is its face.
        for (int k = 1; pFlaeche && k <= pFlaeche->GetAnzahlKanten(); ++k)
            AddKante(pFlaeche->GetKante(k, FALSE), pFlaeche, kKantenStift, FALSE, FALSE, TRUE);
    }
}

void CWZKantenAuswahl_Schalung::TCB_OnSelect(const CWZBase&, CGraphObj* pObjekt, int nGewaehlt, int)
{
    // The pick itself returns only the face, so the edge is copied here. A call with nGewaehlt 0
    // leaves the earlier copy standing.
    if (const auto* pKante = dynamic_cast<const CKante*>(pObjekt); pKante && nGewaehlt)
        m_Kante = *pKante;
}

void CWZKantenAuswahl_Schalung::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CFlaeche*> gewaehlt = GetAuswahlObjekte();
        // An edge lacking either end point cannot be moved, so the second step does not start.
        if (gewaehlt.empty() || !m_Kante.GetAnfangsPunkt() || !m_Kante.GetEndPunkt())
            return;
        EntferneRueckmeldung();
        const CRefPointer<CWZKanteVerschieben_Schalung> pVerschieben(
            new CWZKanteVerschieben_Schalung(m_Blatt, GetBereich(), *gewaehlt.front(), m_Kante));
        if (pVerschieben->Start())
            pVerschieben->SetStatusText(ID_WZ_SCHALUNG_VERSCHIEBEN);
    }
    catch (...)
    {
        MeldeBefehlsFehler("CWZKantenAuswahl_Schalung::TCB_OnEnd");
    }
}

CWZKanteVerschieben_Schalung::CWZKanteVerschieben_Schalung(CBlattSchalung& blatt, CArbeitsBereich* pBereich,
                                                           CFlaeche& flaeche, const CKante& kante)
    : CWZKanteVerschieben(ID_WZ_SCHALUNG_VERSCHIEBEN, &blatt, pBereich, this, kante.GetRichtung()),
      m_Blatt(blatt), m_pFlaeche(&flaeche), m_Kante(kante)
{
}

void CWZKanteVerschieben_Schalung::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const CPunkt punkt = GetModellPunkt();
        // Both steps have left a selection on the sheet; both go before the edge is moved.
        m_Blatt.RemoveSelektion(ID_WZ_SCHALUNG_KANTE);
        m_Blatt.RemoveSelektion(ID_WZ_SCHALUNG_VERSCHIEBEN);
        m_Blatt.VerschiebeKante(*m_pFlaeche, m_Kante, punkt);
    }
    catch (...)
    {
        MeldeBefehlsFehler("CWZKanteVerschieben_Schalung::TCB_OnEnd");
    }
}
