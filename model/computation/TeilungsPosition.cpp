/*
 * Keeps one place along a division's axis and has the members built that stand there. The value
 * decides the position's node in the division's sorted list: SetPosition changes both,
 * SetPositionsWert the value alone, and OnUpdateDataItem also brings the distances to the left and
 * right references into line. Origin, direction and neighbours are asked of the division; without
 * one the answers are null or the base class's. Building members branches by the kind of division:
 * curved dormers and cleats get their bodies from the installed CTeilungsKoerperDienste, the rest
 * from the base class.
 */
#include "model/computation/TeilungsPosition.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/GeoFunktionen.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsKoerperDienste.h"
#include "model/computation/ZangenDienste.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/Pfette.h"
#include "model/positions/Zange.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/identity/ZuordnungsStand.h"

IMPLEMENT_SERIAL(CTeilungsPosition, CBasePosition, VERSIONABLE_SCHEMA | 6)

namespace
{
// Written by Serialize; a further stored field needs a higher number and its own version check
// there.
constexpr WORD kTeilungsPositionVersion = 6;
// The division type whose positions on a dormer's special plane are oblique jack rafters.
constexpr int kTypSchraegerSchifter = 5;
// More faces than this make the first member on a curved dormer's side the first round rafter.
constexpr int kFlaechenRundsparren = 4;
// The rank of a position that nothing may replace.
constexpr int kRang500 = 500;
} // namespace

CTeilungsPosition::CTeilungsPosition()
{
    SetzeStandardWerte();
}

// Pattern and owner are taken from the division, but the position does not enter the division's
// list here; that takes SortiereEin.
CTeilungsPosition::CTeilungsPosition(double dWert, CTeilung* pTeilung, BOOL bSpeichern) : m_pTeilung(pTeilung)
{
    SetzeStandardWerte();
    SetzeGesetzt(m_Position, dWert);
    if (bSpeichern)
        AddToDataBase(FALSE);
    if (pTeilung)
    {
        SetMuster(pTeilung->GetMuster());
        SetBesitzer(pTeilung->GetBesitzer());
    }
}

// Copies the place, pattern and frame. Members, point, reference position, dormer, rank and fixed
// flag are not taken over, and neither are the references, so the distances start at 0.0 until
// SetBezuege measures them.
CTeilungsPosition::CTeilungsPosition(const CTeilungsPosition& quelle, BOOL bSpeichern)
    : m_pTeilung(quelle.m_pTeilung), m_wLage(quelle.m_wLage), m_nMusterWert(quelle.m_nMusterWert),
      m_Position(quelle.m_Position), m_nIndexNummer(quelle.m_nIndexNummer)
{
    SetMuster(quelle.GetMuster());
    SetRahmen(quelle.GetRahmen());
    SetzeAbstaendeZurueck();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CTeilungsPosition::~CTeilungsPosition() = default;

void CTeilungsPosition::SetzeStandardWerte()
{
    m_Position.m_Status = CBasisWert::kSet;
}

void CTeilungsPosition::Serialize(CArchive& ar)
{
    CBasePosition::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kTeilungsPositionVersion, 1);
    // The fields of later versions stand before those of earlier ones, so the checks run from 6
    // downwards and their order must stay. A version 3 record, for instance, begins with
    // nRegulaer, nIndexNummer and nMusterWert, followed by the part common to all versions.
    if (wVersion >= 6)
        SerializeItems(ar, m_pGaupe);
    if (wVersion >= 5)
        SerializeItems(ar, m_Fest);
    LONG nRang = m_nRang;
    LONG nRegulaer = m_nRegulaer;
    LONG nIndexNummer = m_nIndexNummer;
    LONG nMusterWert = m_nMusterWert;
    if (wVersion >= 4)
        SerializeItems(ar, nRang);
    if (wVersion >= 3)
        SerializeItems(ar, nRegulaer);
    if (wVersion >= 2)
        SerializeItems(ar, nIndexNummer, nMusterWert);
    SerializeItems(ar, m_Position, m_pPunkt, m_pTeilung, m_pBezugsPosition, m_wLage);
    if (ar.IsStoring())
        return;
    // Reading fills m_pTeilung without going through SetTeilung, so the step SetTeilung takes for
    // a changed division is taken here.
    CZuordnungsStand::Weiter();
    m_nRang = static_cast<int>(nRang);
    // Data below version 3 gives 1 here, and data below version 2 gives 0 for m_nMusterWert,
    // whatever the object held before. Rank and index number instead keep the object's own value
    // when the data has none, as their locals start from it.
    m_nRegulaer = wVersion >= 3 ? static_cast<int>(nRegulaer) : 1;
    m_nIndexNummer = static_cast<int>(nIndexNummer);
    m_nMusterWert = wVersion >= 2 ? static_cast<int>(nMusterWert) : 0;
}

void CTeilungsPosition::CreateValueMap()
{
    CBasePosition::CreateValueMap();
    RegisterWerte();
}

void CTeilungsPosition::RegisterWerte()
{
    const std::pair<UINT, Double*> werte[] = {{IDS_TEILUNGSPOSITION_LAGE, &m_Position},
                                              {IDS_TEILUNGSPOSITION_ABSTAND_LINKS, &m_AbstandLinks},
                                              {IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, &m_AbstandRechts}};
    AddWerte(werte);
}

// Turns the edited value into a place, then derives the other distances from it and leaves the
// edited one as entered. With references at 1.0 and 6.0, a left distance of 1.5 gives the place
// 2.5 and the right distance 3.5. A side that is switched off keeps its distance. SetPosition
// comes last, as it also sorts the position in again.
int CTeilungsPosition::OnUpdateDataItem(UINT nValueId, int /*nArgument*/)
{
    double dWert = GetPosition();
    switch (nValueId)
    {
    case IDS_TEILUNGSPOSITION_LAGE:
        break;
    case IDS_TEILUNGSPOSITION_ABSTAND_LINKS:
        dWert = m_dBezugLinks + GetAbstandLinks();
        break;
    case IDS_TEILUNGSPOSITION_ABSTAND_RECHTS:
        dWert = m_dBezugRechts - GetAbstandRechts();
        break;
    default:
        SortiereNeu();
        return 0;
    }
    SetzeGesetzt(m_Position, dWert);
    if (!m_bLinksAus && nValueId != IDS_TEILUNGSPOSITION_ABSTAND_LINKS)
        SetzeGesetzt(m_AbstandLinks, dWert - m_dBezugLinks);
    if (!m_bRechtsAus && nValueId != IDS_TEILUNGSPOSITION_ABSTAND_RECHTS)
        SetzeGesetzt(m_AbstandRechts, m_dBezugRechts - dWert);
    SetPosition(dWert);
    return 0;
}

void CTeilungsPosition::SetzeAbstaendeZurueck()
{
    SetzeGesetzt(m_AbstandLinks, 0.0);
    SetzeGesetzt(m_AbstandRechts, 0.0);
}

// Measures both distances from the present value; SetPosition does not renew them, so the
// references have to be set again after a move made that way. A side switched off gets 0.0, and
// its reference value is then not used for the distance.
void CTeilungsPosition::SetBezuege(double dLinks, double dRechts, BOOL bLinksAus, BOOL bRechtsAus)
{
    m_dBezugLinks = dLinks;
    m_dBezugRechts = dRechts;
    m_bLinksAus = bLinksAus;
    m_bRechtsAus = bRechtsAus;
    SetzeGesetzt(m_AbstandLinks, bLinksAus ? 0.0 : GetPosition() - dLinks);
    SetzeGesetzt(m_AbstandRechts, bRechtsAus ? 0.0 : dRechts - GetPosition());
}

// ----- Names and kinds

UINT CTeilungsPosition::GetMusterNameID() const
{
    const CHolzMuster* pMuster = GetMuster();
    return pMuster ? pMuster->GetNameID() : IDS_KIND_UNKNOWN;
}

// The special names need a division and at least one member; until members are built the pattern's
// name is given, even on a curved dormer's side.
UINT CTeilungsPosition::GetNameID() const
{
    const CTeilung* pTeilung = GetTeilung();
    if (pTeilung && GetHolzAnzahl() > 0)
    {
        if (pTeilung->IsFirstZange())
            return IDS_KIND_RIDGE_CLEAT;
        const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
        if (pFlaeche && pFlaeche->IsBogenGaupenSeitenflaeche())
        {
            const CHolz* pErstes = GetHolzNr(1);
            const CHolzMultiPlane* pKoerper = pErstes ? pErstes->GetKoerper() : nullptr;
            // Four faces or a missing body give the round rafter, five faces the first round
            // rafter.
            return pKoerper && pKoerper->GetAnzahlFlaechen() > kFlaechenRundsparren
                       ? IDS_KIND_FIRST_ROUND_RAFTER
                       : IDS_KIND_ROUND_RAFTER;
        }
    }
    return GetMusterNameID();
}

// Asks only the division and the plane, not the members as GetNameID does, so the kind is known
// before anything is built. The first round rafter is not told apart here.
UINT CTeilungsPosition::GetHolzArtId() const
{
    if (const CTeilung* pTeilung = GetTeilung())
    {
        if (pTeilung->IsFirstZange())
            return IDS_KIND_RIDGE_CLEAT;
        const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
        if (pFlaeche && pFlaeche->IsBogenGaupenSeitenflaeche())
            return IDS_KIND_ROUND_RAFTER;
        if (pFlaeche && pFlaeche->IsGaupenSonderflaeche() && pTeilung->GetArt() == kTypSchraegerSchifter)
            return IDS_KIND_OBLIQUE_JACK_RAFTER;
    }
    return GetMusterNameID();
}

// ----- Place

void CTeilungsPosition::SetPositionsWert(double dWert)
{
    // The list is not sorted again, so the caller has to see to the order where the new value
    // could pass a neighbour's.
    SetzeGesetzt(m_Position, dWert);
}

void CTeilungsPosition::SetPosition(double dWert)
{
    SetzeGesetzt(m_Position, dWert);
    SortiereNeu();
}

// Does nothing for a position that is not in its division's list, such as one just constructed.
// Since SortiereEin inserts behind equal values, a position can change places with an equal one
// although its own value stayed the same.
void CTeilungsPosition::SortiereNeu()
{
    CTeilung* pTeilung = GetTeilung();
    if (!pTeilung)
        return;
    CTeilungsListe& liste = pTeilung->GetPositionen();
    const POSITION knoten = liste.FindeKnoten(this);
    if (!knoten)
        return;
    // The list may hold the only reference besides the store's.
    const CRefPointer<CTeilungsPosition> pHalter(this);
    liste.RemoveAt(knoten);
    liste.SortiereEin(this);
}

CPunkt CTeilungsPosition::GetBezugspunkt() const
{
    const CTeilung* pTeilung = GetTeilung();
    if (!pTeilung)
        return CBasePosition::GetBezugspunkt();
    // With the origin at (1, 0, 0), the direction (0, 1, 0) and the value 2.5 this is (1, 2.5, 0).
    return pTeilung->GetUrsprung() + GetPosition() * pTeilung->GetRichtung();
}

CTraegerFlaeche* CTeilungsPosition::GetBezugsTraegerFlaeche() const
{
    const CTeilung* pTeilung = GetTeilung();
    return pTeilung ? pTeilung->GetBezugsTraegerFlaeche() : nullptr;
}

void CTeilungsPosition::GetNachbarn(CTeilungsPosition*& pVorher, CTeilungsPosition*& pNachher) const
{
    pVorher = pNachher = nullptr;
    const CTeilung* pTeilung = GetTeilung();
    if (!pTeilung)
        return;
    const CTeilungsListe& liste = pTeilung->GetPositionen();
    const POSITION knoten = liste.FindeKnoten(this);
    if (!knoten)
        return;
    // GetPrev and GetNext return the element at the iterator and move the iterator on, so their
    // results are dropped and the neighbour is read from the moved iterator. At either end of the
    // list that iterator is null and so is the neighbour.
    POSITION vorher = knoten;
    liste.GetPrev(vorher);
    pVorher = vorher ? liste.GetAt(vorher) : nullptr;
    POSITION nachher = knoten;
    liste.GetNext(nachher);
    pNachher = nachher ? liste.GetAt(nachher) : nullptr;
}

BOOL CTeilungsPosition::UeberlapptIntervall(double a, double b) const
{
    // The position counts with its whole width: at 3.0 with a half width of 0.5 it covers 2.5 to
    // 3.5.
    const double h = GetHalbeBreite();
    return IntervalleUeberlappenEcht(GetPosition() - h, GetPosition() + h, a, b);
}

BOOL CTeilungsPosition::BeruehrtIntervall(double a, double b) const
{
    const double h = GetHalbeBreite();
    // Needed only as arguments; the answer alone is used.
    double lo = 0.0;
    double hi = 0.0;
    return IntervalleUeberlappen(lo, hi, GetPosition() - h, GetPosition() + h, a, b);
}

// ----- Division and point

CTeilung* CTeilungsPosition::GetTeilung() const
{
    return m_pTeilung;
}

// The division's pattern goes before the position's own, so a pattern exchanged on a single
// position, as ErzeugeZangenMuster does, has no effect here while the division has one.
CHolzMuster* CTeilungsPosition::GetAnschlussMuster() const
{
    const CTeilung* pTeilung = GetTeilung();
    return pTeilung && pTeilung->GetMuster() ? pTeilung->GetMuster() : GetMuster();
}

void CTeilungsPosition::SetTeilung(CTeilung* pTeilung)
{
    // The division's plane is the position's.
    if (m_pTeilung != pTeilung)
        CZuordnungsStand::Weiter();
    m_pTeilung = pTeilung;
}

void CTeilungsPosition::SetTeilungsPunkt(CTeilungsPunkt* pPunkt)
{
    m_pPunkt = pPunkt;
    // Gives the point its way back to this position; with null only this side of the link is
    // cleared.
    if (pPunkt)
        pPunkt->SetPosition(this);
}

// ----- Attributes

CGaupe* CTeilungsPosition::GetGaupe() const
{
    return m_pGaupe;
}

void CTeilungsPosition::SetGaupe(CGaupe* pGaupe)
{
    m_pGaupe = pGaupe;
}

void CTeilungsPosition::SetFest(BOOL bFest)
{
    SetzeGesetzt(m_Fest, bFest ? 1 : 0);
}

// Lifts the fixed flag from the whole division, which otherwise makes IstBerechenbar refuse these
// positions.
void CTeilungsPosition::LoescheFestWerte(const CTeilung& teilung)
{
    const CTeilungsListe& liste = teilung.GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        if (CTeilungsPosition* pPosition = liste.GetNext(pos))
            pPosition->SetFest(FALSE);
}

BOOL CTeilungsPosition::IstEckPfosten() const
{
    return dynamic_cast<const CEckPfosten*>(GetMuster()) != nullptr;
}

// Walks the store's CAuswechslung objects on each call, as the position itself keeps no link to
// them; GetRang pays for this walk unless the corner post test has already answered.
BOOL CTeilungsPosition::IstAuswechslungsPosition() const
{
    CTypIter<CAuswechslung> iter;
    while (const CAuswechslung* pAuswechslung = iter.GetNext())
        if (pAuswechslung->HatSeitenPosition(this))
            return TRUE;
    return FALSE;
}

// The first match decides, so a corner post that also has a point still ranks as a corner post.
// The rank is worked out anew from the present state and does not look at m_nRang, the stored rank
// that IstRang500MitPunkt reads.
int CTeilungsPosition::GetRang() const
{
    if (IstEckPfosten())
        return kRangEckPfosten;
    if (IstAuswechslungsPosition())
        return kRangWechsel;
    return m_pPunkt ? kRangPunkt : kRangRegel;
}

BOOL CTeilungsPosition::IstRang500MitPunkt() const
{
    return m_nRang == kRang500 && m_pPunkt;
}

// Replaces the pattern, which the constructor shares with the division, by a copy of its own, so
// that later changes to it stay with this position. A pattern that is no CZange is left as it is.
void CTeilungsPosition::ErzeugeZangenMuster()
{
    const auto* pZange = dynamic_cast<const CZange*>(GetMuster());
    if (!pZange)
        return;
    const CRefPointer<CZange> pKopie(new CZange(*pZange, TRUE));
    pKopie->Initialisiere();
    SetMuster(pKopie);
}

// ----- Related positions

CTeilungsPosition* CTeilungsPosition::FindeNachbarPosition() const
{
    const CTeilung* pTeilung = GetTeilung();
    const CTraegerFlaeche* pFlaeche = pTeilung ? pTeilung->GetEigeneTraegerFlaeche() : nullptr;
    if (!pFlaeche)
        return nullptr;
    std::vector<CTraegerFlaeche*> nachbarn;
    pFlaeche->GetNachbarFlaechen(nachbarn);
    // This frame point is converted to a value on each neighbouring division's own axis, since the
    // same place has a different value there. The first neighbour with a position at that value
    // answers, so the order of the neighbours decides between several.
    const CPunkt& bezug = GetRahmen()[3];
    for (const CTraegerFlaeche* pNachbar : nachbarn)
        if (const CTeilung* pAndere = pNachbar ? pNachbar->GetTeilung() : nullptr)
            if (CTeilungsPosition* pPosition = pAndere->FindePosition(pAndere->GetAchsposition(bezug)))
                return pPosition;
    return nullptr;
}

// Only a position currently named as a rafter can have a cleat. The cleat is recognised by its
// reference to this position, not by an equal value, so it is still found after the rafter has
// moved; NachAktualisierung depends on that.
CTeilungsPosition* CTeilungsPosition::FindeKnaggenPosition(const CKnaggenTeilung& knaggen) const
{
    const CTeilung* pTeilung = GetTeilung();
    if (GetNameID() != IDS_KIND_RAFTER || !pTeilung)
        return nullptr;
    const CTraegerFlaeche* pSparrenFlaeche = knaggen.GetBezugsTraegerFlaeche();
    const CTeilung* pSparrenTeilung = pSparrenFlaeche ? pSparrenFlaeche->GetTeilung() : nullptr;
    const CTraegerFlaeche* pSparrenTraeger =
        pSparrenTeilung ? pSparrenTeilung->GetEigeneTraegerFlaeche() : nullptr;
    const CTraegerFlaeche* pEigene = pTeilung->GetEigeneTraegerFlaeche();
    // The cleats' rafter plane and this one must belong to the same wall. The separate test for
    // null keeps two planes without a wall from counting as a match.
    if (!pSparrenTraeger || !pEigene || !pEigene->GetWand() ||
        pSparrenTraeger->GetWand() != pEigene->GetWand())
        return nullptr;
    const CTeilungsListe& liste = knaggen.GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        if (CTeilungsPosition* pKnagge = liste.GetNext(pos); pKnagge && pKnagge->GetBezugsPosition() == this)
            return pKnagge;
    return nullptr;
}

CPfettenAuflager* CTeilungsPosition::FindePfettenAuflager() const
{
    const CWand* pWand = GetWand();
    if (!pWand)
        return nullptr;
    const std::vector<CPfettenAuflager*> auflager = CPfettenAuflager::FindeAuflagerAnWand(*pWand);
    // Searched from the back, so that of several bearings claiming the position the last one in
    // the list is taken.
    for (auto it = auflager.rbegin(); it != auflager.rend(); ++it)
        if ((*it)->IstEigenePosition(this))
            return *it;
    return nullptr;
}

BOOL CTeilungsPosition::GetFolgeflaechenPunkt(CPunkt& punkt) const
{
    const CTeilung* pTeilung = GetTeilung();
    const double h = GetHalbeBreite();
    return pTeilung && pTeilung->GetFolgeflaechenPunkt(GetPosition() - h, GetPosition() + h, punkt);
}

// Leaves the point untouched and returns FALSE when the plane's definition has no purlin or the
// purlin's cross-section is not valid.
BOOL CTeilungsPosition::GetPfettenAuflagerpunkt(CPunkt& punkt) const
{
    const CTeilung* pTeilung = GetTeilung();
    const CTraegerFlaeche* pTF = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    const CDachflaechenDialogTyp* pDefinition = pTF ? pTF->GetDachflaechenDialogTyp() : nullptr;
    const CPfette* pPfette = pDefinition ? pDefinition->GetPfette() : nullptr;
    if (!pPfette || !pPfette->IstQuerschnittGueltig())
        return FALSE;
    punkt = PfettenAuflagerpunkt(*pPfette, *pTF);
    return TRUE;
}

CPunkt CTeilungsPosition::PfettenAuflagerpunkt(const CPfette& pfette, const CTraegerFlaeche& traeger)
{
    // The purlin's z counts from the active storey's height: a height of 2.5 and a z of 0.3 give
    // 2.8.
    CPunkt p(0.0, pfette.m_PunktY.m_Value,
             CZangenDienste::Get().GetAktivesGeschossHoehe() + pfette.m_PunktZ.m_Value);
    TransformiereZwischenObjekten(p, &traeger, nullptr);
    // The shift by the purlin's breadth follows the carrier's slope vector and is applied to the
    // transformed point; done before the transformation it would be transformed along with it.
    return p + pfette.GetBreiteMass() * traeger.GetSteigungsvektor();
}

// ----- Computation

void CTeilungsPosition::NachAktualisierung()
{
    // After a rafter position has been updated its cleats follow: each takes over the rafter's
    // value and gets its bodies anew on the faces listed for the cleat division's plane. Other
    // kinds of division have nothing to carry along.
    const CTeilung* pTeilung = GetTeilung();
    if (!pTeilung || !pTeilung->IsSparrenTeilung())
        return;
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    // Collected and held first, so that no store iterator is open while the cleats are computed
    // and no cleat division can go away in between.
    std::vector<CRefPointer<CKnaggenTeilung>> knaggenTeilungen;
    CTypIter<CKnaggenTeilung> iter;
    while (CKnaggenTeilung* pKnaggen = iter.GetNext())
        knaggenTeilungen.emplace_back(pKnaggen);
    for (const CRefPointer<CKnaggenTeilung>& pKnaggen : knaggenTeilungen)
    {
        CTeilungsPosition* pKnagge = FindeKnaggenPosition(*pKnaggen);
        const CTraegerFlaeche* pFlaeche = pKnaggen->GetEigeneTraegerFlaeche();
        if (!pKnagge || !pFlaeche || !pKoerper)
            continue;
        const CTraegerPtrArray* pListe = pKoerper->FindKennungsListe(pFlaeche->GetKennungsObjekt());
        if (!pListe || pListe->GetSize() == 0)
            continue;
        // A copy, because BerechneHoelzer takes an array it is free to change, and the
        // multi-plane's own list must stay as it is.
        CTraegerArray flaechen;
        for (int i = 0; i < pListe->GetSize(); ++i)
            flaechen.Add(pListe->GetAt(i));
        pKnagge->SetPositionsWert(GetPosition());
        pKnagge->BerechneHoelzer(flaechen);
    }
}

BOOL CTeilungsPosition::IstBerechenbar() const
{
    if (IstFest())
        return FALSE;
    // A point can stand without members, so it decides where there is one; a position without a
    // point is computed unless it is fixed.
    return m_pPunkt ? m_pPunkt->IstMitHolz() : TRUE;
}

BOOL CTeilungsPosition::IstLeer() const
{
    return CBasePosition::IstLeer() && !m_pPunkt;
}

void CTeilungsPosition::ErzeugeGrafik()
{
    // The point's body does not depend on a pattern, so it is computed even where the base class
    // has no members to draw.
    if (m_pPunkt)
        m_pPunkt->BerechneKoerper(kMarkerArt);
    if (GetMuster())
        CBasePosition::ErzeugeGrafik();
}

void CTeilungsPosition::LoescheGrafik()
{
    if (m_pPunkt)
        m_pPunkt->LoescheKoerper();
    CBasePosition::LoescheGrafik();
}

// Chooses the builder by the kind of division. Without a division the cast gives null as well, and
// the base class does the work.
BOOL CTeilungsPosition::BerechneHoelzer(CTraegerArray& flaechen)
{
    const CTeilung* pTeilung = GetTeilung();
    if (pTeilung && pTeilung->IsBogenGaupenTeilung())
        return BerechneHoelzerBogenGaupe(flaechen);
    if (dynamic_cast<const CKnaggenTeilung*>(pTeilung))
        return BerechneKnaggenKoerper(flaechen);
    return CBasePosition::BerechneHoelzer(flaechen);
}

BOOL CTeilungsPosition::BerechneHoelzerBogenGaupe(CTraegerArray& flaechen)
{
    // This array keeps the old members alive after LoescheHolzListe has emptied the position's own
    // list, so that they can still be taken out of the store. It all happens before the checks
    // below: if the plane, the faces or the dormer's roof is missing, the position ends with no
    // members instead of outdated ones.
    CRefObjectArray<CHolz> alte;
    AddHoelzerZu(alte);
    LoescheHolzListe();
    for (int i = alte.m_nBase; i <= alte.GetUpperBound(); ++i)
        alte.GetAt(i)->RemoveFromDataBase();

    CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (!pFlaeche)
        return FALSE;
    if (m_pPunkt)
        m_pPunkt->BerechneKoerper(kMarkerArt);
    CTeilungsKoerperDienste& dienste = CTeilungsKoerperDienste::Get();
    dienste.BereiteKoerperVor(*this, flaechen);
    // The pattern had its chance to add faces just above; with none there is nothing to build on.
    if (flaechen.GetSize() == 0)
        return FALSE;
    CGaupe* pGaupe = pFlaeche->GetHausGrund();
    CTraegerFlaeche* pDach = pGaupe ? CTraegerFlaechenDienste::Get().GetGaupenDachFlaeche(*pGaupe) : nullptr;
    if (!pDach)
        return FALSE;
    BOOL bGemacht = FALSE;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pTraeger = flaechen.GetAt(i);
        // Held here, so that the body is released if no member can be made to take it.
        const CRefPointer<CHolzMultiPlane> pKoerper(
            pTraeger ? dienste.ErzeugeGaupenHolzKoerper(*this, *pTraeger, *pGaupe, *pDach) : nullptr);
        if (!pKoerper)
            continue;
        // Appended, so that the members follow the faces.
        CRefPointer<CPositionsHolz> pHolz;
        ErzeugeHolz(pHolz);
        // Members already added stay, and the result still reports them.
        if (!pHolz)
            break;
        pHolz->AlsHolz()->SetKoerper(pKoerper);
        AddHolz(pHolz);
        bGemacht = TRUE;
    }
    return bGemacht;
}

// Only gives bodies to members that exist already, neither adding nor removing any, and returns
// TRUE once at least one body was set.
BOOL CTeilungsPosition::BerechneKnaggenKoerper(CTraegerArray& flaechen)
{
    if (!GetTraegerFlaeche() || flaechen.GetSize() == 0)
        return FALSE;
    // The cleat division makes the members first; a position without any has none to give a body.
    if (GetHolzAnzahl() == 0)
        return FALSE;
    CTeilungsKoerperDienste& dienste = CTeilungsKoerperDienste::Get();
    BOOL bGesetzt = FALSE;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pTraeger = flaechen.GetAt(i);
        // Face n gives member n its body; faces past the last member give none.
        CHolz* pHolz = GetHolzNr(i - flaechen.m_nBase + 1);
        if (!pHolz)
            break;
        CHolzMultiPlane* pKoerper = pTraeger ? dienste.ErzeugeKnaggenKoerper(*this, *pTraeger) : nullptr;
        // The member keeps the body it had and the pairing does not shift: if face 2 gives
        // nothing, face 3 still serves member 3.
        if (!pKoerper)
            continue;
        pHolz->SetKoerper(pKoerper);
        bGesetzt = TRUE;
    }
    return bGesetzt;
}

// ----- Carrier planes

void CTeilungsPosition::GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const
{
    // Both are cleared before the division is asked, so that a failing call leaves null behind.
    // The second stays null, as only the division's own plane is given.
    pErste = pZweite = nullptr;
    const CTeilung* pTeilung = GetTeilung();
    if (pTeilung)
        // Dropped: a position whose division cannot name its plane lies on none, which its callers ask.
        SwallowExceptions([&] { pErste = pTeilung->GetEigeneTraegerFlaeche(); });
}
