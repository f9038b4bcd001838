// The provisional carrier plane of a roof-plane definition: its reference point, its creation with
// the rafter and purlin patterns on it, and its rebuild whenever the definition has moved off it.
#include "model/roof/DachflaechenDialogTyp.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/HausGrund.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/TeilungsDienste.h"

namespace
{
// The change state of a provisional plane, which the roof recomputation replaces.
constexpr int kProvisorisch = CTraegerFlaeche::Alt;
} // namespace

// The plane passes through m_Punkt3 and is spanned by the level direction of the side and the
// direction a quarter turn from it, raised by the sum of both pitches. With 0.6 and an additional
// 0.1 it rises at 0.7 radians.
void CDachflaechenDialogTyp::GetEbene(CEbene& ebene) const
{
    const double dPhi = const_cast<CDachflaechenDialogTyp*>(this)->GetAbsolutenWinkel();
    ebene = CEbene(m_Punkt3, Richtung(dPhi, 0.0), Richtung(dPhi + kPi / 2, m_Neigung.m_Value + m_Zusatzneigung.m_Value));
}

// Starts from the side's start point and drops it plumb onto the carrier plane if there is one, so
// the result depends on which plane m_pTraegerFlaeche holds at the time of the call.
void CDachflaechenDialogTyp::GetBezugspunkt(CPunkt& punkt) const
{
    auto* pSelbst = const_cast<CDachflaechenDialogTyp*>(this);
    // Following and sprocket planes take the side of their main plane; if that is not found, the
    // point falls back to a default CPunkt.
    const BOOL bKette = m_nArt == kFolgeflaeche || m_nArt == kAufschiebling;
    CWand* pSeite = bKette ? GetFremdeHauptflaeche() : pSelbst;
    // A dormer places its sides itself: their stored points are not laid out from its outline.
    const CHausGrund* pHausGrund = GetHausGrund();
    if ((pHausGrund && pHausGrund->IsGaupe()) || m_nArt == kGaupenFlaeche)
        punkt = pSeite ? pSeite->m_Anfang : CPunkt();
    else if (pSeite && (bKette || m_nArt == kHausseite || m_nArt == kGaupenFlaeche2))
        punkt = pSeite->GetStartPunkt();
    else
        punkt = CPunkt();
    if (m_nArt != kGaupenFlaeche && m_pTraegerFlaeche)
        m_pTraegerFlaeche->ProjiziereLotrecht(punkt);
}

// Moves the reference point along the vertical onto the definition's own plane, not the carrier
// plane. When no intersection is found, the point stays as GetBezugspunkt gave it.
void CDachflaechenDialogTyp::GetLotpunkt(CPunkt& punkt) const
{
    GetBezugspunkt(punkt);
    CEbene ebene;
    GetEbene(ebene);
    const CPunkt senkrecht(0.0, 0.0, 1.0, FALSE, FALSE);
    CPunkt treffer;
    if (ebene.Durchstosspunkt(punkt, treffer, &senkrecht))
        punkt = treffer;
}

void CDachflaechenDialogTyp::ErzeugeTraegerFlaeche()
{
    CTraegerFlaeche* pFlaeche = new CTraegerFlaeche;
    m_pTraegerFlaeche = pFlaeche;
    pFlaeche->AddToDataBase(TRUE);
    // The outline must be built before the next step, which takes the plane's points from
    // m_Umriss.
    ErzeugeUmriss();
    m_pTraegerFlaeche->SetPunkteBereinigt(m_Umriss, TRUE);
    CPunkt lot;
    // GetLotpunkt reaches the new plane through m_pTraegerFlaeche, so the member is set and has
    // its points by now.
    GetLotpunkt(lot);
    m_pTraegerFlaeche->SetBezugspunkt(lot);
    m_pTraegerFlaeche->SetZustand(kProvisorisch);
}

// Expects ErzeugeUmriss to have run, since corners 1 to 4 are read. One corner off the plane is
// enough; corners that merely shift within it do not count as long as the reference point stays
// put.
BOOL CDachflaechenDialogTyp::TraegerFlaecheVeraltet(const CPunkt& lot) const
{
    if (!m_pTraegerFlaeche)
        return TRUE;
    CEbene ebene;
    m_pTraegerFlaeche->GetEbene(ebene);
    for (int n = 1; n <= 4; ++n)
        if (!ebene.Enthaelt(*m_Umriss.GetAt(n)))
            return TRUE;
    return m_pTraegerFlaeche->GetBezugspunkt().AbstandQuadrat(lot) >= GeoEps2();
}

// An unchanged definition returns at once and then does not pass the update on to its predecessor
// either.
void CDachflaechenDialogTyp::AktualisiereTraegerFlaeche()
{
    if (!m_pSparren || !m_pPfette || !m_bGeaendert)
        return;
    ErzeugeUmriss();
    CPunkt lot;
    GetLotpunkt(lot);
    if (TraegerFlaecheVeraltet(lot))
    {
        CRefPointer<CTraegerFlaeche> pNeu(new CTraegerFlaeche);
        if (m_pTraegerFlaeche)
            m_pTraegerFlaeche->Leeren();
        pNeu->SetPunkteBereinigt(m_Umriss, TRUE);
        pNeu->SetZustand(kProvisorisch);
        pNeu->SetBezugspunkt(lot);
        // Rafters and purlin are both moved to the new plane, otherwise they would stay on the one
        // just emptied.
        m_pSparrenTeilung->SetTraegerFlaeche(pNeu);
        m_pTraegerFlaeche = pNeu;
        if (!m_pPfettenPosition)
            m_pPfettenPosition = new CFlaechenPosition(m_pPfette, m_pTraegerFlaeche, 1);
        m_pPfettenPosition->SetTraegerFlaeche(pNeu);
        m_pPfettenPosition->SetFlag(1);
    }
    // The plane below reaches up to this plane's kink point: its outline follows. Every plane of a
    // chain, following or sprocket, hands the update to its own predecessor.
    CDachflaechenDialogTyp* pVorgaenger = m_pVorgaenger;
    // The walk goes down the chain, for instance from index 2 to 1 to 0, and ends at index 0. The
    // comparison with this keeps a plane that is its own predecessor from recursing without end.
    if (m_nIndex >= 1 && GetFremdeHauptflaeche() && pVorgaenger && pVorgaenger != this)
        pVorgaenger->AktualisiereTraegerFlaeche();
}

void CDachflaechenDialogTyp::ErzeugeSparrenUndPfette()
{
    if (m_pSparren && m_pPfette)
        return;
    ErzeugeTraegerFlaeche();
    if (!m_pSparren)
    {
        m_pSparren = new CSparren;
        // The distribution's width is the distance between outline corners 1 and 2, which
        // ErzeugeTraegerFlaeche has just laid out.
        const double dBreite = GetUmrissPunkt(1)->Abstand(*GetUmrissPunkt(2));
        m_pSparrenTeilung =
            CTeilungsDienste::Get().NeueSparrenTeilung(m_pSparren, m_pTraegerFlaeche, dBreite);
    }
    if (!m_pPfette)
    {
        m_pPfette = new CPfette;
        m_pPfettenPosition = new CFlaechenPosition(m_pPfette, m_pTraegerFlaeche, 1);
    }
}

// Creates nothing: without a purlin position it returns FALSE and leaves an existing rafter
// distribution where it was. m_pTraegerFlaeche is not changed.
BOOL CDachflaechenDialogTyp::BindeVorhandeneAn(CTraegerFlaeche& flaeche)
{
    if (!m_pPfettenPosition)
        return FALSE;
    m_pPfettenPosition->SetTraegerFlaeche(&flaeche);
    if (m_pSparrenTeilung)
        m_pSparrenTeilung->SetTraegerFlaeche(&flaeche);
    return TRUE;
}

// Unlike BindeVorhandeneAn this creates a missing purlin or rafter pattern first, so both are
// bound to the given plane at the end.
void CDachflaechenDialogTyp::BindeAnTraegerFlaeche(CTraegerFlaeche& flaeche)
{
    if (!m_pPfettenPosition)
    {
        m_pPfette = new CPfette;
        m_pPfette->AddToDataBase(FALSE);
        m_pPfettenPosition = new CFlaechenPosition(m_pPfette, &flaeche, 1);
    }
    m_pPfettenPosition->SetTraegerFlaeche(&flaeche);
    m_pPfettenPosition->AddToDataBase(FALSE);
    if (flaeche.GetArt() == CTraegerFlaeche::kArtDachArt3)
        if (auto* pPfette = dynamic_cast<CPfette*>(m_pPfettenPosition->GetMuster()))
            pPfette->PlatziereWieder(&flaeche);
    if (!m_pSparrenTeilung)
    {
        m_pSparren = new CSparren;
        m_pSparren->AddToDataBase(FALSE);
        // No outline is built on this path, so the width is passed as 0.0 instead of being
        // measured.
        m_pSparrenTeilung = CTeilungsDienste::Get().NeueSparrenTeilung(m_pSparren, &flaeche, 0.0);
    }
    else
        m_pSparrenTeilung->AddToDataBase(FALSE);
    // For a distribution that already existed, this is the step that moves it to the given plane.
    m_pSparrenTeilung->SetTraegerFlaeche(&flaeche);
}
