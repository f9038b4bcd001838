/*
 * Ties a purlin pattern to its position on a carrier edge and computes the member's frame from the
 * two planes meeting there. The position sorts the planes by pitch when it is constructed, and
 * Init_Berechnung relies on that order for the axes and the reference point. Pattern and position
 * refer to each other: the link is set on construction, renewed by each frame computation and
 * otherwise recovered by a search of the store.
 */
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"

#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CFirstpfetteSchleppgaupe, CKantenPfette, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CFirstpfetteSchleppgaupePosition, CKantenPosition, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kSchleppgaupenPfetteVersion = 2;
constexpr WORD kSchleppgaupenPositionVersion = 1;
} // namespace

CFirstpfetteSchleppgaupe::CFirstpfetteSchleppgaupe(BOOL bSpeichern) : CKantenPfette(bSpeichern) {}

void CFirstpfetteSchleppgaupe::Serialize(CArchive& ar)
{
    CKantenPfette::Serialize(ar);
    // A version 1 record carries no position; the member then stays empty until FindePosition or a
    // frame computation fills it.
    if (SerializeVersion(ar, kSchleppgaupenPfetteVersion, 1) >= 2)
        SerializeItems(ar, m_pPosition);
    SerializeItems(ar, m_Hoehenversatz);
}

void CFirstpfetteSchleppgaupe::RegisterWerte()
{
    CKantenPfette::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_FIRSTPFETTE_SCHLEPPGAUPE_HOEHENVERSATZ, &m_Hoehenversatz}, {IDS_OBHOLZ_RECHTWINKLIG, &m_Obholz}};
    AddWerte(werte);
}

CFirstpfetteSchleppgaupePosition* CFirstpfetteSchleppgaupe::FindePosition()
{
    if (!m_pPosition)
    {
        CTypIter<CFirstpfetteSchleppgaupePosition> iter(TRUE);
        // The loop ends as soon as a match is stored. The find is kept, so later calls return it
        // without walking the store again.
        for (CFirstpfetteSchleppgaupePosition* p = iter.GetNext(); p && !m_pPosition; p = iter.GetNext())
            if (p->GetMuster() == this)
                m_pPosition = p;
    }
    return m_pPosition;
}

bool CFirstpfetteSchleppgaupe::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    nResult = 0;
    // The base class goes first, and a change it reports as handled is not passed on. Without a
    // position there is nothing to recompute, and the change counts as handled with result 0.
    if (CKantenPfette::OnUpdateDataItemEx(nValueId, nContext1, nContext2, nResult))
        return true;
    if (CFirstpfetteSchleppgaupePosition* pPosition = FindePosition())
        return pPosition->OnUpdateDataItemEx(nValueId, nContext1, nContext2, nResult);
    return true;
}

BOOL CFirstpfetteSchleppgaupe::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                               const CBasePosition& position)
{
    const auto* pPosition = dynamic_cast<const CFirstpfetteSchleppgaupePosition*>(&position);
    // Assigned before the checks below: a position of another class clears the link, while one of
    // the right class stays linked even if its edge or planes turn out to be missing.
    m_pPosition = const_cast<CFirstpfetteSchleppgaupePosition*>(pPosition);
    CTraegerKante* pKante = pPosition ? pPosition->GetTraegerKante() : nullptr;
    const CTraegerFlaeche* pSteiler = pPosition ? pPosition->GetSteilereFlaeche() : nullptr;
    const CTraegerFlaeche* pFlacher = pPosition ? pPosition->GetFlachereFlaeche() : nullptr;
    if (!pKante || !pSteiler || !pFlacher)
        return FALSE;
    x = pKante->GetRichtung();
    if (!x.Normiere())
        return FALSE;
    // Makes x independent of the way the edge was drawn. For unit vectors the sum has length 2
    // when they agree and 0 when they oppose, so a limit of 1 separates the two cases on a line
    // parallel to that direction.
    if ((x + pSteiler->GetRichtungsvektor()).Betrag() > 1.0)
        x = -x;
    CEbene steiler, flacher;
    pSteiler->GetEbene(steiler);
    pFlacher->GetEbene(flacher);
    z = steiler.GetNormale();
    y = z.Kreuzprodukt(x);
    if (!y.Normiere())
        return FALSE;
    // The top face lies the plane offset below the steeper plane, the purlin's underside the height
    // offset and its height below the flatter one; where both meet in the cross plane through the
    // edge's start is its upper corner.
    const CEbene quer(*pKante->GetAnfangsPunkt(), x);
    // Only the local planes are moved, not the carrier planes. With a height offset of 0.02 and a
    // height of 0.20 the flatter one goes 0.22 against its normal.
    steiler.VerschiebeNormal(-m_Obholz.m_Value);
    flacher.VerschiebeNormal(-(m_Hoehenversatz.m_Value + GetStaerkenWert().m_Value));
    // Two planes of equal pitch facing the same way are parallel and share no point with the cross
    // plane, so there is no frame.
    if (!SchnittpunktDreiEbenen(bezug, quer, steiler, flacher))
        return FALSE;
    GetWinkel1Eingabe().SetRadians(x.GetWinkelXY());
    GetWinkel2Eingabe().SetRadians(x.GetNeigungswinkel());
    // The normal's inclination is turned into the plane's pitch: a plane of 40 degrees has a
    // normal at 50, and 90 - 50 = 40. The status set below marks all three angles as computed, not
    // entered.
    GetWinkel3Eingabe().SetRadians(kPi / 2 - z.GetNeigungswinkel());
    for (Winkel* pWinkel : {&GetWinkel1Eingabe(), &GetWinkel2Eingabe(), &GetWinkel3Eingabe()})
        pWinkel->m_Status = CBasisWert::kSet;
    return TRUE;
}

CFirstpfetteSchleppgaupePosition::CFirstpfetteSchleppgaupePosition(CHolzMuster* pMuster,
                                                                   CTraegerKante* pKante, BOOL bSpeichern)
    : CKantenPosition(pMuster, pKante, FALSE, nullptr)
{
    if (auto* pPfette = dynamic_cast<CFirstpfetteSchleppgaupe*>(pMuster))
        pPfette->SetPosition(this);
    auto* pVorwaerts = pKante ? dynamic_cast<CTraegerFlaeche*>(pKante->GetFlaecheVorwaerts(FALSE)) : nullptr;
    auto* pRueckwaerts =
        pKante ? dynamic_cast<CTraegerFlaeche*>(pKante->GetFlaecheRueckwaerts(FALSE)) : nullptr;
    // With 25 degrees forward and 45 backward the backward plane is the steeper. If one side has
    // no carrier plane, the other becomes the steeper and the flatter stays null, which makes
    // Init_Berechnung return FALSE.
    const bool bVorwaertsSteiler =
        !pRueckwaerts || (pVorwaerts && pVorwaerts->GetNeigung() >= pRueckwaerts->GetNeigung());
    m_pSteiler = bVorwaertsSteiler ? pVorwaerts : pRueckwaerts;
    m_pFlacher = bVorwaertsSteiler ? pRueckwaerts : pVorwaerts;
    // Done last, so the position enters the store with both planes already chosen.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CFirstpfetteSchleppgaupePosition::Serialize(CArchive& ar)
{
    CKantenPosition::Serialize(ar);
    SerializeVersion(ar, kSchleppgaupenPositionVersion, kSchleppgaupenPositionVersion);
    SerializeItems(ar, m_pSteiler, m_pFlacher);
}

BOOL CFirstpfetteSchleppgaupePosition::IstFirstlinie(const CTraegerKante& kante,
                                                     const CTraegerFlaeche& flaeche)
{
    const double eps = GeoEps();
    // The sine vanishes for parallel and for opposed directions alike, so the way the edge runs
    // does not matter.
    if (std::fabs(std::sin(flaeche.GetRichtung() - kante.GetRichtung().GetWinkelXY())) > eps)
        return FALSE;
    const auto* pVorwaerts = dynamic_cast<const CTraegerFlaeche*>(kante.GetFlaecheVorwaerts(FALSE));
    const auto* pRueckwaerts = dynamic_cast<const CTraegerFlaeche*>(kante.GetFlaecheRueckwaerts(FALSE));
    // Unit directions that agree have the scalar product 1. At an ordinary ridge the planes face
    // apart, the product is -1, and the difference of 2 rules the edge out.
    return pVorwaerts && pRueckwaerts &&
           std::fabs(pVorwaerts->GetRichtungsvektor().Skalarprodukt(pRueckwaerts->GetRichtungsvektor()) -
                     1.0) <= eps;
}

CFirstpfetteSchleppgaupePosition* CFirstpfetteSchleppgaupePosition::FindeAnKante(const CTraegerKante& kante)
{
    CTypIter<CFirstpfetteSchleppgaupePosition> iter(TRUE);
    for (CFirstpfetteSchleppgaupePosition* p = iter.GetNext(); p; p = iter.GetNext())
        if (p->GetTraegerKante() == &kante)
            return p;
    return nullptr;
}

CFirstpfetteSchleppgaupe* CFirstpfetteSchleppgaupePosition::GetFirstpfette() const
{
    // Null when the position has no pattern or one of another class, since the constructor accepts
    // any CHolzMuster.
    return dynamic_cast<CFirstpfetteSchleppgaupe*>(GetMuster());
}
