/*
 * Leads the user from two edge picks to a shift and then to a new position with its dialog, each
 * tool starting the next from its own TCB_OnEnd. What was picked travels along as
 * reference-counted objects: the lower edge into the second pick, both edges and the guide edge
 * into the shift. The sheet supplies the selected roof plane that filters the edges and the
 * division on which the position is made. Fuehrungskante and PositionsWert do the geometry from
 * their arguments alone. Starte and TCB_OnEnd catch and report failures themselves.
 */
#include "app/views/WZBeisparren.h"

#include "app/views/BlattHolz.h"
#include "core/ProgramExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/Teilung.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/BeisparrenIds.h"

#include <cmath>

namespace
{
// The picks take one edge each.
constexpr WORD kEineKante = 1;

// Takes the point by value, so the flag is changed on a copy and the caller's point keeps its own.
CPunkt Richtung(CPunkt p)
{
    p.SetPosition(FALSE);
    return p;
}

// The part of the direction square to the viewing direction, of unit length; none when nothing is
// left.
bool QuerZurSicht(const CPunkt& richtung, const CPunkt& blick, CPunkt& quer)
{
    // Subtracts the share along the view; this removes all of it just when blick has unit length.
    // With richtung (3, 0, 4) and blick (0, 0, 1) the product is 4, what remains is (3, 0, 0), and
    // the result is (1, 0, 0).
    quer = Richtung(richtung - richtung.Skalarprodukt(blick) * blick);
    const double d = quer.Betrag();
    // Leaves before the division by d. quer has been overwritten by then, so callers must not use
    // it after false.
    if (IsZero(d))
        return false;
    quer = (1.0 / d) * quer;
    return true;
}

// The viewing direction of the area, the vertical without an area.
CPunkt Blickrichtung(const CArbeitsBereich* pBereich)
{
    // x and y merely receive the two axes that are not needed; blick keeps the vertical when there
    // is no area.
    CPunkt x, y, blick(0.0, 0.0, 1.0);
    if (pBereich)
        pBereich->GetAchsen(&x, &y, &blick);
    return Richtung(blick);
}
} // namespace

// ---- the bounding edges

CWZ_Beisparren_Kantenwahl::CWZ_Beisparren_Kantenwahl(UINT nToolId, CBlattHolz* pBlatt,
                                                     CArbeitsBereich* pBereich, CObjKante* pVorherige)
    : CWZKantenAuswahl<CKante>(nToolId, pBlatt, pBereich, this, 0, kEineKante, nullptr, nullptr, 0,
                               CWZBase::kOption2),
      m_pHolzBlatt(pBlatt), m_pKante(pVorherige)
{
    m_wOptionen |= CWZBase::kOption20;
    BerechneKandidaten();
}

// False stands both for a start that was refused and for a failure, including one thrown while the
// constructor loads the candidates.
bool CWZ_Beisparren_Kantenwahl::Starte(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                                       CObjKante* pVorherige, BOOL bAktuellBehalten)
{
    try
    {
        // Held while it starts: a pick without candidates does not, and goes.
        const CRefPointer<CWZ_Beisparren_Kantenwahl> pWahl(
            new CWZ_Beisparren_Kantenwahl(nToolId, pBlatt, pBereich, pVorherige));
        if (!pWahl->Start(bAktuellBehalten))
            return false;
        pWahl->SetStatusText(nToolId);
        return true;
    }
    catch (...)
    {
        MeldeBefehlsFehler("CWZ_Beisparren_Kantenwahl");
        return false;
    }
}

// The sine of the angle difference is zero at 0 and at half a turn, which accepts both senses. For
// eaves at angle 0, an edge (-2, 0, 1) has plan angle pi and passes; an edge (0, 3, 0) gives a
// sine of -1 and fails. Height plays no part.
bool CWZ_Beisparren_Kantenwahl::LaeuftLaengsTraufe(const CKante& kante, double dTraufRichtung)
{
    const CPunkt richtung = kante.GetRichtung();
    // A vertical edge has no plan angle; atan2(0, 0) would yield 0 and let it pass for eaves at
    // angle 0.
    if (IsZero(std::hypot(richtung.x, richtung.y)))
        return false;
    return IsZero(std::sin(dTraufRichtung - std::atan2(richtung.y, richtung.x)));
}

void CWZ_Beisparren_Kantenwahl::BerechneKandidaten()
{
    LadeKandidaten();
    // Sent after loading, so the sheet updates with the new candidates. ReloadObjekte calls
    // LadeKandidaten alone and so sends no further update.
    m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
}

void CWZ_Beisparren_Kantenwahl::LadeKandidaten()
{
    // Cleared before the conditions are tested: if one fails, no candidates of an earlier load
    // remain.
    RemoveAllObjekte();
    const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(m_pHolzBlatt->GetAuswahlHolz(0));
    CArbeitsBereich* pBereich = GetBereich();
    const UINT nId = GetToolID();
    if (pFlaeche && (nId == ID_BEISPARREN_UNTERE_KANTE || nId == ID_BEISPARREN_OBERE_KANTE) &&
        BietetZeichnungsObjekteAn(pBereich) && pBereich->GetZeichnung())
    {
        const CRefPointer<CGraphObjArray> pKanten(new CGraphObjArray);
        pBereich->GetZeichnung()->GetGOListe().SammleKanten(pBereich, pKanten);
        const double dTraufe = pFlaeche->GetRichtung();
        // Runs backwards because RemoveAt moves the later entries down: after removing entry 2,
        // the former entry 3 sits at 2 and has already been checked. The signed index lets an
        // empty array start at -1 and skip the loop.
        for (INT_PTR i = pKanten->GetSize() - 1; i >= 0; --i)
        {
            const auto* pKante = dynamic_cast<const CKante*>(pKanten->GetAt(i));
            if (!pKante || !LaeuftLaengsTraufe(*pKante, dTraufe))
                pKanten->RemoveAt(i);
        }
        SetzeKanten(pKanten, TRUE);
    }
}

void CWZ_Beisparren_Kantenwahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CKante*> gewaehlt = GetAuswahlObjekte();
        const auto* pGewaehlt = gewaehlt.empty() ? nullptr : dynamic_cast<const CObjKante*>(gewaehlt.front());
        // Copied before the selection and the sheet are rebuilt, so the following tools do not
        // depend on the drawing's own edge object.
        const CRefPointer<CObjKante> pKante(pGewaehlt ? new CObjKante(*pGewaehlt) : nullptr);
        m_pHolzBlatt->AddSelektion(GetToolID(), FALSE);
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        if (GetToolID() == ID_BEISPARREN_UNTERE_KANTE)
        {
            Starte(ID_BEISPARREN_OBERE_KANTE, m_pHolzBlatt, GetBereich(), pKante, TRUE);
            return;
        }
        // The shift needs both edges; without one of them the chain ends here without a message.
        if (GetToolID() != ID_BEISPARREN_OBERE_KANTE || !pKante || !m_pKante)
            return;
        const CRefPointer<CRefObjectArray<CObjKante>> pKanten(new CRefObjectArray<CObjKante>(1));
        // The lower edge goes in first; the array is later handed on as the bounding edges of the
        // new position.
        pKanten->Add(m_pKante);
        pKanten->Add(pKante);
        const CRefPointer<CObjKante> pFuehrung =
            CWZ_Beisparren_Kantenverschieben::Fuehrungskante(*m_pKante, *pKante, Blickrichtung(GetBereich()));
        // Thrown for the handler below, which reports it; the shift is then not started.
        if (!pFuehrung)
            ThrowNullPointer();
        CWZ_Beisparren_Kantenverschieben::Starte(ID_BEISPARREN_POSITION, m_pHolzBlatt, GetBereich(), pKanten,
                                                 pFuehrung, TRUE);
    }
    catch (...)
    {
        MeldeBefehlsFehler("CWZ_Beisparren_Kantenwahl::TCB_OnEnd");
    }
}

// ---- the place

CRefPointer<CObjKante> CWZ_Beisparren_Kantenverschieben::Fuehrungskante(const CObjKante& unten,
                                                                        const CObjKante& oben,
                                                                        const CPunkt& blick)
{
    // For a lower edge starting at (0, 0, 0), an upper line along x at y = 4 and a vertical view,
    // the foot is (0, 4, 0), l is 4 and the guide edge ends at (0, 4, 0).
    const CPunkt* pAnfang = unten.GetAnfangsPunktGerichtet();
    if (!pAnfang)
        return nullptr;
    CPunkt s = *pAnfang;
    s.SetPosition(TRUE);
    CPunkt fuss;
    double l = 0.0;
    oben.GetLotfusspunkt(s, fuss, l);
    CPunkt quer;
    // The result is also null when the upper line lies exactly behind the start point as seen in
    // the view, since nothing is left square to it.
    if (IsZero(l) || !QuerZurSicht(fuss - s, Richtung(blick), quer))
        return nullptr;
    return CRefPointer<CObjKante>(new CObjKante(s, s + l * quer));
}

// Cuts the division's axis with the plane. With view (0, 0, 1), guide (0, 1, 0) and point (5, 2,
// 0) the normal is (-1, 0, 0). For start (1, 0, 0) and axis (1, 0, 0), dQuer is -1, the distance
// of the start 4 and the value 4, which leads to x = 5. The value counts in lengths of the axis
// vector. On false, dWert is left unchanged.
bool CWZ_Beisparren_Kantenverschieben::PositionsWert(const CPunkt& punkt, const CPunkt& blick,
                                                     const CPunkt& fuehrung, const CPunkt& teilungsStart,
                                                     const CPunkt& teilungsAchse, double& dWert)
{
    CPunkt normale = Richtung(Richtung(blick).Kreuzprodukt(Richtung(fuehrung)));
    const double dBetrag = normale.Betrag();
    // A view along the guide direction spans no plane, and the normal could not be scaled.
    if (IsZero(dBetrag))
        return false;
    const CEbene ebene(punkt, (1.0 / dBetrag) * normale);
    const double dQuer = ebene.GetNormale().Skalarprodukt(Richtung(teilungsAchse));
    if (IsZero(dQuer))
        return false;
    // start + w * axis lies in the plane.
    dWert = -ebene.Abstand(teilungsStart) / dQuer;
    return true;
}

CWZ_Beisparren_Kantenverschieben::CWZ_Beisparren_Kantenverschieben(UINT nToolId, CBlattHolz* pBlatt,
                                                                   CArbeitsBereich* pBereich,
                                                                   CRefObjectArray<CObjKante>* pKanten,
                                                                   CObjKante* pFuehrung)
    : CWZKanteVerschieben(nToolId, pBlatt, pBereich, this, pFuehrung ? pFuehrung->GetRichtung() : CPunkt()),
      m_pHolzBlatt(pBlatt), m_pKanten(pKanten), m_pFuehrung(pFuehrung), m_pEndpunkt(new CObjPunkt)
{
    // The base class is constructed before this test, which is why the initializer above handles a
    // missing guide edge too.
    if (!pFuehrung)
        ThrowNullPointer();
    m_Fuehrungsrichtung = Richtung(pFuehrung->GetRichtung());
    m_wOptionen |= CWZBase::kOption20;
}

bool CWZ_Beisparren_Kantenverschieben::Starte(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                                              CRefObjectArray<CObjKante>* pKanten, CObjKante* pFuehrung,
                                              BOOL bAktuellBehalten)
{
    try
    {
        const CRefPointer<CWZ_Beisparren_Kantenverschieben> pVerschieben(
            new CWZ_Beisparren_Kantenverschieben(nToolId, pBlatt, pBereich, pKanten, pFuehrung));
        if (!pVerschieben->Start(bAktuellBehalten))
            return false;
        pVerschieben->SetStatusText(nToolId);
        return true;
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehlerin:CWZKanteVerschieben(_uiToolID ,_pBlatt ,_pBereich , this ,_pktKante)");
        return false;
    }
}

void CWZ_Beisparren_Kantenverschieben::TCB_OnEnd(const CWZBase&)
{
    try
    {
        m_pHolzBlatt->AddSelektion(GetToolID(), FALSE);
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        m_pEndpunkt = new CObjPunkt(GetModellPunkt());
        // Without a current division, or with a plane parallel to its axis, the tool ends and no
        // position is made.
        CTeilung* pTeilung = m_pHolzBlatt->GetAktuelleTeilung();
        double dWert = 0.0;
        if (!pTeilung || !PositionsWert(*m_pEndpunkt, Blickrichtung(GetBereich()), m_Fuehrungsrichtung,
                                        pTeilung->GetUrsprung(), pTeilung->GetRichtung(), dWert))
            return;
        const CRefPointer<CBeisparrenTeilungsPosition> pPosition(
            new CBeisparrenTeilungsPosition(dWert, pTeilung, TRUE));
        // The edges are set before the dialog opens, so it works on a position that already has
        // its bounds.
        pPosition->SetBegrenzungskanten(m_pKanten);
        pPosition->ZeigeDialog(0, nullptr, nullptr);
        // The first rebuild ran before the position existed, so the sheet is rebuilt once more.
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehlerinvoid CWZ_Beisparren_Kantenverschieben::TCB_OnEnd(const CWZBase&)");
    }
}
