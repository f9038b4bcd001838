/*
 * Places cleats over the rafters of one rafter plane, in carrier planes built above a purlin.
 * BerechneTraeger builds those planes from the roof definitions, or from a given purlin, and lays
 * the division's axis along the rafter plane's direction. UebernimmAenderungen then takes one
 * position from each calculable rafter, so the cleats follow the rafter division and have no
 * spacing of their own. The dialog edits the cleat pattern, and EndData hands copies of it to the
 * cleat divisions of the selected planes before all of them are computed together with their
 * rafters.
 */
#include "model/computation/KnaggenTeilung.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/Knagge.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/identity/ZuordnungsStand.h"
#include "values/target/DialogPage.h"
#include "values/target/DialogUmgebung.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CKnaggenTeilung, CTeilung, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kKnaggenTeilungVersion = 2;
// The layer mask of a cleat position.
constexpr WORD kLageKnagge = 4;

const CKnagge* AlsKnagge(const CHolzMuster* pMuster)
{
    // A null pattern and one of another kind both give null, so callers need a single test.
    return dynamic_cast<const CKnagge*>(pMuster);
}

// The unit vector at the plan angle and elevation.
CPunkt Richtung(double dWinkel, double dElevation)
{
    // Plan angle 90 degrees and elevation 30 degrees give (0, 0.866, 0.5); an elevation beyond 90
    // degrees turns the plan part round, which the plane's normal relies on further down.
    return CPunkt(std::cos(dElevation) * std::cos(dWinkel), std::cos(dElevation) * std::sin(dWinkel),
                  std::sin(dElevation));
}

// The vertices of the member's body nearest the plane, the first and last of them along the
// direction: the member's edge on the plane. FALSE without a body.
BOOL KanteAufEbene(const CHolz& holz, const CEbene& ebene, const CPunkt& richtung, CPunkt& p, CPunkt& q)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    // The array counts from 1, hence the loops from 1 up to and including the upper bound.
    CRefObjectArray<CObjPunkt> punkte{1};
    if (!pKoerper || pKoerper->GetPunkte(punkte) == 0)
        return FALSE;
    // Two passes are needed: the smallest distance must be known before the vertices lying at it
    // can be picked. The distance is taken without its sign, so the member may lie on either side
    // of the plane.
    double dNaechster = DBL_MAX;
    for (int i = 1; i <= punkte.GetUpperBound(); ++i)
        dNaechster = std::min(dNaechster, std::fabs(ebene.Abstand(*punkte.GetAt(i))));
    BOOL bErster = TRUE;
    for (int i = 1; i <= punkte.GetUpperBound(); ++i)
    {
        const CPunkt& punkt = *punkte.GetAt(i);
        if (std::fabs(ebene.Abstand(punkt)) > dNaechster + GeoEps())
            continue;
        // The first vertex sets both ends, as neither has a value to compare with yet; the flag
        // may therefore fall only after both tests. On a tie the earlier vertex stays.
        if (bErster || richtung.Skalarprodukt(punkt - p) < 0.0)
            p = punkt;
        if (bErster || richtung.Skalarprodukt(punkt - q) > 0.0)
            q = punkt;
        bErster = FALSE;
    }
    return TRUE;
}

// The part of the strip inside the plane, both in one plane; the plane taken as convex, its
// outline cut off edge by edge. Null when nothing remains.
CRefPointer<CTraegerFlaeche> SchneideMitFlaeche(const CTraegerFlaeche& streifen,
                                                const CTraegerFlaeche& flaeche)
{
    CRefPointer<CTraegerFlaeche> pTeil;
    BildeTraegerFlaecheAusFlaeche(pTeil, streifen);
    CEbene ebene;
    flaeche.GetEbene(ebene);
    CArray<CPunkt*> ecken;
    flaeche.GetPunkte(ecken);
    // The mean of the corners lies inside a convex outline and serves to tell inside from outside
    // at each edge. An outline without corners never reaches the division.
    CPunkt mitte;
    for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
        mitte += (1.0 / static_cast<double>(ecken.GetSize())) * *ecken.GetAt(i);
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
    {
        // An earlier cut may have used up the strip, so this is asked before each further cut.
        if (!pTeil)
            break;
        const CPunkt a = *pKante->GetAnfangsPunkt();
        // The cross product lies in the plane and across the edge, but its side depends on the way
        // the edge runs. If it points towards the mean it is turned, so the cut takes the outer
        // part whatever the outline's sense. An edge without length gives no direction and is
        // passed over.
        CPunkt aussen = pKante->GetRichtung().Kreuzprodukt(ebene.GetNormale());
        if (aussen.Skalarprodukt(mitte - a) > 0.0)
            aussen = -aussen;
        if (aussen.Normiere())
            BeschneideTraegerFlaeche(pTeil, CEbene(a, aussen), nullptr);
    }
    // The corner points are this function's to free; the mean was built from their values and does
    // not need them any more.
    for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
        delete ecken.GetAt(i);
    return pTeil;
}
} // namespace

// ----- The roof-plane definitions' services

const CKonstruktionsDachflaechenDialogTyp&
CKnaggenDachDienste::GetKettenKopf(const CKonstruktionsDachflaechenDialogTyp& seite) const
{
    // A definition without a main plane is its own head, so comparing addresses is enough to
    // recognise a head.
    const CKonstruktionsDachflaechenDialogTyp* pKopf = seite.GetHauptflaeche();
    return pKopf ? *pKopf : seite;
}

int CKnaggenDachDienste::GetKonstruktionsArt(const CKonstruktionsDachflaechenDialogTyp& seite) const
{
    return seite.GetDachart();
}

CPunkt CKnaggenDachDienste::GetPfettenBezugspunkt(const CKonstruktionsDachflaechenDialogTyp& seite) const
{
    CPunkt punkt;
    seite.GetLotpunkt(punkt);
    return punkt;
}

// ----- The division

CKnaggenTeilung::CKnaggenTeilung() = default;

CKnaggenTeilung::CKnaggenTeilung(CTraegerFlaeche* pSparrenFlaeche)
    : CTeilung(new CKnagge(CBreite(2), CStaerke(0), TRUE), nullptr, 0.0, 0, FALSE),
      m_pSparrenFlaeche(pSparrenFlaeche)
{
    SetModus(0);
    // As a cleat division, not inside the base's constructor.
    AddToDataBase(FALSE);
}

void CKnaggenTeilung::Serialize(CArchive& ar)
{
    CTeilung::Serialize(ar);
    // Version 1 records hold the rafter plane alone, version 2 puts the purlin before it. This
    // order is the file format and has to stay the same for writing and reading.
    if (SerializeVersion(ar, kKnaggenTeilungVersion, 1) == 2)
        SerializeItems(ar, m_pPfette, m_pSparrenFlaeche);
    else
        SerializeItems(ar, m_pSparrenFlaeche);
}

CKnaggenTeilung::~CKnaggenTeilung() = default;

CHolz* CKnaggenTeilung::GetPfette() const
{
    return m_pPfette;
}

void CKnaggenTeilung::SetPfette(CHolz* pPfette)
{
    m_pPfette = pPfette;
}

UINT CKnaggenTeilung::GetNameID() const
{
    return IDS_KIND_CLEAT;
}

int CKnaggenTeilung::GetTraegerArt() const
{
    return CTraegerFlaeche::kArtKnaggen;
}

int CKnaggenTeilung::GetReferenzNummer() const
{
    return m_pSparrenFlaeche ? m_pSparrenFlaeche->GetNummer() : 0;
}

CObject* CKnaggenTeilung::GetZweiterBezug() const
{
    return m_pPfette;
}

void CKnaggenTeilung::KopiereMuster(CRefPointer<CHolzMuster>& muster) const
{
    // The result is a new pattern or null, never the division's own, so a change to the copy does
    // not reach positions that use the original.
    const CKnagge* pKnagge = AlsKnagge(GetMuster());
    muster = pKnagge ? new CKnagge(*pKnagge, TRUE) : nullptr;
}

void CKnaggenTeilung::UebernehmeMuster(const CKnaggenTeilung& andere)
{
    CRefPointer<CHolzMuster> muster;
    // The copy is complete before the own pattern is replaced, so passing the division itself
    // works too. Without a cleat pattern on the other side the own one stays.
    andere.KopiereMuster(muster);
    if (muster)
        SetMuster(muster);
}

void CKnaggenTeilung::Aktualisieren(DWORD /*dwFlags*/)
{
    // The deletion may drop the store's hold on the division while it still runs.
    const CRefPointer<CKnaggenTeilung> pHalter(this);
    // When the rafter plane has been replaced, the division moves to its current successor; when
    // there is none left, the division goes as well.
    CTraegerFlaeche* pFlaeche = GetAktuelleTraegerFlaeche(m_pSparrenFlaeche);
    if (pFlaeche)
        m_pSparrenFlaeche = pFlaeche;
    else
        CBerechnungsPhasen::Get().LoescheTeilung(*this);
}

BOOL CKnaggenTeilung::Verteilen(CGesbeFla& /*set*/)
{
    // Nothing is distributed here, because the positions come from the rafters in
    // UebernimmAenderungen.
    return FALSE;
}

BOOL CKnaggenTeilung::UebernimmAenderungen(CGesbeFla& /*set*/)
{
    // Without a rafter division no positions are made, yet the steps below still run and clear up
    // what the last run left.
    if (const CTeilung* pSparren = FindeTeilung(m_pSparrenFlaeche))
        ErzeugeKnaggenPositionen(*pSparren);
    // The new positions must stand before the members are transferred, and the saved ones may go
    // only afterwards.
    UebertrageHoelzer();
    LoescheGesichertePositionen();
    MerkeMuster();
    return TRUE;
}

int CKnaggenTeilung::ErzeugeKnaggenPositionen(const CTeilung& sparrenTeilung)
{
    int nIndex = -1;
    int nAnzahl = 0;
    const CTeilungsListe& sparren = sparrenTeilung.GetPositionen();
    for (POSITION pos = sparren.GetHeadPosition(); pos;)
    {
        CTeilungsPosition* pSparren = sparren.GetNext(pos);
        if (!pSparren->IstBerechenbar())
            continue;
        // The index counts calculable rafters, not cleats. If the second of three rafters gets no
        // position, the cleats carry 0 and 2 and the answer is 2, so an index still names its
        // rafter.
        ++nIndex;
        CTeilungsPosition* pKnagge = FuegePositionEin(pSparren->GetPosition());
        if (!pKnagge)
            continue;
        pKnagge->SetBezugsPosition(pSparren);
        pKnagge->SetLage(kLageKnagge);
        pKnagge->SetIndexNummer(nIndex);
        ++nAnzahl;
    }
    return nAnzahl;
}

// ----- Cleat planes

BOOL CKnaggenTeilung::BerechneTraeger(CTraegerMultiPlane& koerper)
{
    const CRefPointer<CKnaggenTeilung> pHalter(this);
    // Stays FALSE when the build throws, so the caller sees a failure and a division without
    // planes alike.
    BOOL bGebaut = FALSE;
    // Dropped: a cleat division without planes answers FALSE and its caller deletes it.
    SwallowExceptions([&] { bGebaut = BaueKnaggenFlaechen(koerper); },
                      "Fehler in CKnaggenTeilung::BerechneTraeger ");
    return bGebaut;
}

BOOL CKnaggenTeilung::BaueKnaggenFlaechen(CTraegerMultiPlane& koerper)
{
    // 1. The planes of the last run leave the division and their identity record.
    if (const CRefPointer<CTraegerFlaeche> pAlt = m_pKnaggenFlaeche)
    {
        // The local pointer keeps the old plane alive while the member is cleared, as its identity
        // record is still needed below.
        m_pKnaggenFlaeche = nullptr;
        CZuordnungsStand::Weiter();
        if (CTraegerKennung* pKennung = pAlt->GetKennung())
            pKennung->RemoveAllFlaechen();
    }

    // 2. The candidates: the definition behind the rafter plane, then the house sides of the
    // current storey with the dormers'; visited from the last, then from the first on.
    CRefObjectArray<CWand> kandidaten{1};
    CKonstruktionsDachflaechenDialogTyp* pEigene =
        m_pSparrenFlaeche ? m_pSparrenFlaeche->GetKonstruktionsDachflaechenDialogTyp() : nullptr;
    if (pEigene)
        kandidaten.Add(pEigene);
    if (CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss())
    {
        CRefObjectArray<CWand> seiten{1};
        pGeschoss->GetHausseiten(seiten, TRUE, FALSE);
        for (int i = 1; i <= seiten.GetUpperBound(); ++i)
            kandidaten.Add(seiten.GetAt(i));
    }

    // 3. Without height or rafter plane there is no cleat plane.
    const CKnagge* pKnagge = AlsKnagge(GetMuster());
    const double h = pKnagge ? pKnagge->m_Hoehe.m_Value : 0.0;
    // A missing cleat pattern has given height 0 and ends here too, which is why the steps below
    // use the pattern without testing it. The planes of the last run are gone by then.
    if (IsZero(h) || !m_pSparrenFlaeche)
        return FALSE;

    // 4. The rafter plane's planes and directions.
    std::vector<CTraegerFlaeche*> sparrenFlaechen;
    // Without an identity list the vector stays empty; no line then meets a plane in step 6, and
    // the division ends without cleat planes.
    if (const CTraegerPtrArray* pListe = CTraegerMultiPlane::GetKennungsListe(m_pSparrenFlaeche))
        for (int i = pListe->m_nBase; i <= pListe->GetUpperBound(); ++i)
            if (CTraegerFlaeche* pFlaeche = pListe->GetAt(i))
                sparrenFlaechen.push_back(pFlaeche);
    const double alpha = m_pSparrenFlaeche->GetRichtung();
    const double beta = m_pSparrenFlaeche->GetNeigung();
    // D runs level along the eaves, U up the slope and N square to the plane. For alpha 0 and beta
    // 30 degrees they are (1, 0, 0), (0, 0.866, 0.5) and (0, -0.5, 0.866).
    const CPunkt D = Richtung(alpha, 0.0);
    const CPunkt U = Richtung(alpha + kPi / 2, beta);
    const CPunkt N = Richtung(alpha + kPi / 2, beta + kPi / 2);
    CEbene sparrenEbene;
    m_pSparrenFlaeche->GetEbene(sparrenEbene);
    const double dCosBeta = std::cos(beta);
    // On an upright plane a plumb line never meets the plane, and step 8 would divide by zero.
    if (IsZero(dCosBeta))
        return FALSE;

    const CKnaggenDachDienste& dach = CKnaggenDachDienste::Get();
    const int nAnzahl = static_cast<int>(kandidaten.GetSize());
    // Kept across the loop: the purlin found at a chain's head also serves the definitions visited
    // after it, until the next head replaces it.
    CFlaechenPosition* pKopfPfette = nullptr;
    std::vector<CRefPointer<CTraegerFlaeche>> knaggenFlaechen;
    for (int n = 0; n < nAnzahl; ++n)
    {
        // With five candidates the order is 5, 1, 2, 3, 4, so each is visited once. House sides
        // that are no roof definitions fail the cast and are skipped.
        auto* pSeite =
            dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(kandidaten.GetAt(n == 0 ? nAnzahl : n));
        if (!pSeite)
            continue;
        // 5. A definition of a rafter roof, or any with the purlin given.
        const CKonstruktionsDachflaechenDialogTyp& kopf = dach.GetKettenKopf(*pSeite);
        const BOOL bKopf = &kopf == pSeite;
        if (!m_pPfette && dach.GetKonstruktionsArt(*pSeite) != kKnaggenDachArt &&
            dach.GetKonstruktionsArt(kopf) != kKnaggenDachArt)
            continue;
        CPunkt P = pSeite->GetStartPunkt();
        CPunkt Q = pSeite->GetEndPunkt();
        // A given purlin replaces the definition's line by the purlin's own edge on the rafter
        // plane, ordered along the member's x direction.
        if (m_pPfette)
        {
            CPunkt x;
            m_pPfette->GetRichtungX(x);
            if (!KanteAufEbene(*m_pPfette, sparrenEbene, x, P, Q))
                continue;
        }
        // 6. Along the eaves, and over the rafter plane.
        CPunkt d = Q - P;
        // Both are unit vectors, so their difference measures the angle. A line running the
        // opposite way differs by 2 and is refused as well; the sense has to match, not just the
        // slant.
        if (!d.Normiere() || (d - D).BetragQuadrat() > GeoEps2())
            continue;
        const CPunkt p1 = m_pSparrenFlaeche->ProjizierePunkt(P);
        const CPunkt q1 = m_pSparrenFlaeche->ProjizierePunkt(Q);
        // Written as a negated comparison, so that a length that is not a number is skipped too.
        if (!((p1 - q1).Betrag() > GeoEps()))
            continue;
        const CKante linie(p1, q1);
        const bool bTrifft = std::any_of(sparrenFlaechen.begin(), sparrenFlaechen.end(),
                                         [&](const CTraegerFlaeche* pFlaeche)
                                         {
                                             CRefObjectArray<CObjKante> teile;
                                             return pFlaeche->SchneideKante(linie, teile) != 0;
                                         });
        if (!bTrifft)
            continue;

        // 7. The purlin's point and pattern.
        const CPunkt A = dach.GetPfettenBezugspunkt(*pSeite);
        // The place comes from the roof definition, the length and direction from the wall line or
        // the purlin.
        const CPunkt E = A + (Q - P);
        const CPfette* pPfette = nullptr;
        if (m_pPfette)
            pPfette = dynamic_cast<const CPfette*>(m_pPfette->GetMuster());
        else
        {
            if (bKopf)
                pKopfPfette = FindePfettenPosition(*pSeite);
            pPfette = pKopfPfette ? dynamic_cast<const CPfette*>(pKopfPfette->GetMuster()) : nullptr;
        }

        // 8. The strip above the purlin, in the rafter plane, clipped to its planes.
        const double w = pPfette ? pPfette->GetBreiteMass() : 0.0;
        // The plumb height of A over the rafter plane: with the plane's normal pointing up, a
        // square distance of 100 at a pitch of 60 degrees gives 100 / 0.5 = 200. Taking it off
        // drops the strip's corners into the plane, and adding steps along U keeps them there.
        const CPunkt senkrecht(0.0, 0.0, sparrenEbene.Abstand(A) / dCosBeta);
        CRefPointer<CTraegerFlaeche> pStreifen;
        // The strip begins where the purlin's width ends: width 100 and cleat height 200 make it
        // reach from 100 to 300 up the slope. Without a purlin pattern it begins at the point
        // itself.
        BildeTraegerFlaecheAusEcken(pStreifen, A + w * U - senkrecht, E + w * U - senkrecht,
                                    E + (w + h) * U - senkrecht, A + (w + h) * U - senkrecht);
        if (!pStreifen)
            continue;

        // 9. The cleat plane through B + g N, along D and towards B + h U + k N.
        const double t = pPfette ? pPfette->GetStaerkenWert().m_Value : 0.0;
        const CPunkt B = A + t * U;
        const double g = pKnagge->m_UnterAbstand.m_Value;
        const double k = pKnagge->m_OberAbstand.m_Value;
        // Different lower and upper distances tilt the cleat plane against the rafters: height 200
        // with distances 10 and 30 rises 20 over 200. Equal distances leave it parallel to the
        // rafter plane.
        const CEbene knaggenEbene(B + g * N, D, h * U + (k - g) * N);
        if (!knaggenEbene.IsValid())
            continue;
        // Each rafter plane cuts its own piece from the strip, so one purlin line can yield
        // several cleat planes.
        for (const CTraegerFlaeche* pFlaeche : sparrenFlaechen)
        {
            const CRefPointer<CTraegerFlaeche> pTeil = SchneideMitFlaeche(*pStreifen, *pFlaeche);
            if (!pTeil)
                continue;
            CArray<CPunkt*> ecken;
            pTeil->GetPunkte(ecken);
            CRefObjectArray<CObjPunkt> angehoben{1};
            for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
            {
                CPunkt punkt;
                // The corner is first lifted by the plumb height taken off before, since the cleat
                // plane starts from A and not from its foot on the rafter plane; then it is
                // carried along N onto the cleat plane.
                if (knaggenEbene.Durchstosspunkt(*ecken.GetAt(i) + senkrecht, punkt, &N))
                    angehoben.Add(new CObjPunkt(punkt));
                delete ecken.GetAt(i);
            }
            // Fewer than three corners span no plane.
            if (angehoben.GetSize() < 3)
                continue;
            const CRefPointer<CTraegerFlaeche> pKnaggenFlaeche(
                new CTraegerFlaeche(CPunkt(), CTraegerFlaeche::kArtKnaggen, 0, angehoben, nullptr));
            if (pKnaggenFlaeche->GetEbene() && pKnaggenFlaeche->GetAnzahlKurven() > 0)
                knaggenFlaechen.push_back(pKnaggenFlaeche);
        }
    }

    // 10. The planes join the carrier body under this division, numbered as the rafter plane.
    for (const CRefPointer<CTraegerFlaeche>& pNeu : knaggenFlaechen)
    {
        // The settings below go to the plane the carrier body answers, not to the one built here.
        CTraegerFlaeche* pFlaeche = koerper.AddObjFlaeche(*pNeu);
        if (!pFlaeche)
            continue;
        pFlaeche->SetKennungsObjekt(this);
        pFlaeche->SetBezugspunkt(pFlaeche->ProjizierePunkt(m_pSparrenFlaeche->GetBezugspunkt()));
        pFlaeche->SetNummer(m_pSparrenFlaeche->GetNummer());
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtKnaggen);
        // Only the first plane is remembered; the others are tied to the division by the shared
        // identity object.
        if (!m_pKnaggenFlaeche)
        {
            m_pKnaggenFlaeche = pFlaeche;
            CZuordnungsStand::Weiter();
        }
    }
    if (!m_pKnaggenFlaeche)
        return FALSE;
    // 11. The axis from the first plane's reference point along the rafter plane's level lines.
    SetUrsprung(m_pKnaggenFlaeche->GetBezugspunkt());
    SetRichtung(m_pSparrenFlaeche->GetRichtungsvektor());
    return TRUE;
}

CFlaechenPosition* CKnaggenTeilung::FindePfettenPosition(const CKonstruktionsDachflaechenDialogTyp& seite)
{
    // The search goes two ways: first a purlin whose plane is identified by this very definition,
    // then one that runs along the same line and overlaps it.
    if (CKnaggenDachDienste::Get().GetKonstruktionsArt(seite) != kKnaggenDachArt)
        return nullptr;
    std::vector<CFlaechenPosition*> pfetten;
    CTypIter<CFlaechenPosition> iter;
    for (CFlaechenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (pPosition->GetNameID() == IDS_KIND_PURLIN)
            pfetten.push_back(pPosition);
    for (CFlaechenPosition* pPosition : pfetten)
    {
        const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
        if (dynamic_cast<const CPfette*>(pPosition->GetMuster()) && pPosition->GetHolzAnzahl() > 0 &&
            pFlaeche && pFlaeche->GetKennungsObjekt() == &seite)
            return pPosition;
    }
    auto& wand = const_cast<CKonstruktionsDachflaechenDialogTyp&>(seite);
    const CPunkt anfang = wand.GetStartPunkt();
    CPunkt d = wand.GetEndPunkt() - anfang;
    const double l = d.Betrag();
    if (!d.Normiere())
        return nullptr;
    for (CFlaechenPosition* pPosition : pfetten)
    {
        CPunkt x = pPosition->GetErsterPunkt();
        if (!x.Normiere() || (x - d).BetragQuadrat() > GeoEps2())
            continue;
        // The limits start the wrong way round, so a position whose members have no vertices fails
        // the overlap test below.
        double dVon = DBL_MAX;
        double dBis = -DBL_MAX;
        for (int i = 1; i <= pPosition->GetHolzAnzahl(); ++i)
        {
            const CHolzMultiPlane* pKoerper = pPosition->GetHolzNr(i)->GetKoerper();
            CRefObjectArray<CObjPunkt> punkte{1};
            if (pKoerper)
                pKoerper->GetPunkte(punkte);
            for (int j = 1; j <= punkte.GetUpperBound(); ++j)
            {
                const double s = d.Skalarprodukt(*punkte.GetAt(j) - anfang);
                dVon = std::min(dVon, s);
                dBis = std::max(dBis, s);
            }
        }
        // Touching is not enough. On a line of length 5000 a purlin from -300 to 4000 counts, one
        // from 5000 to 9000 does not.
        if (dVon < l - GeoEps() && dBis > GeoEps())
            return pPosition;
    }
    return nullptr;
}

// ----- The cleat dialog

namespace
{
// The inputs of the dialog: its value and its page; each labelled by its value's text.
struct SKnaggenEingabe
{
    UINT nWert;
    int nSeite;
};
// The value's number is also its label, so a further input on one of the two pages needs just an
// entry here.
constexpr SKnaggenEingabe kKnaggenEingaben[] = {
    {IDS_KNAGGE_HOEHE, 0},           {IDS_KNAGGE_BREITE, 0},           {IDS_KNAGGE_UNTER_TIEFE, 0},
    {IDS_KNAGGE_STAERKE, 0},         {IDS_KNAGGE_UNTER_ABSTAND, 0},    {IDS_KNAGGE_OBER_ABSTAND, 0},
    {IDS_KNAGGE_SCHNITT_ABSTAND, 0}, {IDS_KNAGGE_BOHR_DURCHMESSER, 1}, {IDS_KNAGGE_BOHR_POSITION, 1},
    {IDS_KNAGGE_BOHR_ZUGABE, 1},
};

bool IstKnaggenBefehl(UINT nBefehl)
{
    return nBefehl == ID_KNAGGEN_ALLE_PROFILE || nBefehl == ID_KNAGGEN_GEWAEHLTE_PROFILE ||
           nBefehl == ID_KNAGGEN_PFETTE;
}
} // namespace

CEingabe* CKnaggenTeilung::ZeigeDialog(UINT nBefehl)
{
    if (!CHolzBlattAuswahl::Get().IstOffen())
        return nullptr;
    // A fresh copy of the own pattern, so that the positions keep theirs until the next run.
    if (nBefehl != ID_KNAGGEN_ALLE_PROFILE)
    {
        UebernehmeMuster(*this);
        // The copy above changes nothing when the own pattern is no cleat; a default cleat then
        // takes its place.
        if (!AlsKnagge(GetMuster()))
            SetMuster(new CKnagge(CBreite(2), CStaerke(0), TRUE));
    }
    auto* pKnagge = const_cast<CKnagge*>(AlsKnagge(GetMuster()));
    // Only the command for all profiles can arrive here without a cleat pattern, as the other
    // commands have just made sure of one.
    if (!pKnagge)
        ThrowNullPointer();
    CreateMapper(1, IDS_KIND_CLEAT);
    UebernahmeVon(pKnagge);
    AddPage(0, IDS_KIND_CLEAT, IDD_STANDARD_PAGE);
    AddPage(1, IDS_KNAGGEN_BOHRUNG, IDD_STANDARD_PAGE);
    for (const SKnaggenEingabe& eingabe : kKnaggenEingaben)
    {
        AddEingabe(eingabe.nWert, eingabe.nSeite);
        SetItemLabel(eingabe.nWert, eingabe.nSeite, eingabe.nWert);
    }
    SetItemNumber(IDS_KNAGGE_HOEHE, 0, IDS_STEIGENDE_TRAUFE);
    UpdatePage(0);
    UpdatePage(1);
    ShowDialog(FALSE, nBefehl, nullptr);
    SetPageParam(0, IDS_KIND_CLEAT);
    SetPageParam(1, IDS_KNAGGEN_BOHRUNG);
    return GetEingabe(IDS_KNAGGE_HOEHE, 0);
}

int CKnaggenTeilung::EndData(UINT nCBID, void* /*uData*/)
{
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (!blatt.IstOffen())
        return 0;
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    // Any other command, or a missing computation, just refreshes the sheet.
    if (IstKnaggenBefehl(nCBID) && pBerechnung)
    {
        // a. and b. The rafter divisions under this division and under every selected plane's,
        // each plane's cleat division taking this one's settings.
        Feld_Ptr<CTeilung> liste;
        const auto aufnehmen = [&](CTeilung* pTeilung)
        {
            // A division already in the list is not added again, so planes sharing one rafter
            // division have it computed once. Null is passed over.
            for (int i = liste.m_nBase; pTeilung && i <= liste.GetUpperBound(); ++i)
                if (liste.GetAt(i) == pTeilung)
                    return;
            if (pTeilung)
                liste.Add(pTeilung);
        };
        aufnehmen(FindeTeilung(m_pSparrenFlaeche));
        // The list holds references, which keeps newly made divisions alive until the computation
        // is done.
        std::vector<CRefPointer<CKnaggenTeilung>> knaggen{this};
        for (int i = 0; CRefObject* pEintrag = blatt.GetAuswahlHolz(i); ++i)
        {
            auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pEintrag);
            if (!pFlaeche)
                continue;
            CRefPointer<CKnaggenTeilung> pKnaggen(pFlaeche->FindeKnaggenTeilung());
            // This division is in the list from the start and must not take its own settings
            // again.
            if (pKnaggen == this)
                continue;
            if (!pKnaggen)
                pKnaggen = new CKnaggenTeilung(pFlaeche);
            // Each division receives a pattern of its own, so later edits to one leave the others
            // as they are.
            pKnaggen->UebernehmeMuster(*this);
            knaggen.emplace_back(pKnaggen);
            aufnehmen(FindeTeilung(pFlaeche));
        }
        // c. Computed with their cleats; a failure is told and the entries stay.
        try
        {
            // All cleat divisions are marked before the rafters are computed, because their cleats
            // are computed along with that run.
            for (CKnaggenTeilung* pKnaggen : knaggen)
                pBerechnung->SetBerechnen(pKnaggen, 1);
            pBerechnung->BerechneSparrenTeilungen(liste);
            CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
            pBerechnung->Berechnen(FALSE, TRUE, FALSE);
        }
        catch (CLanguageTextException* e)
        {
            // The text number must be read before the exception is deleted.
            const UINT nText = e->m_nTextId;
            e->Delete();
            CDialogUmgebung::Get().ShowErrorText(nText, "");
        }
    }
    // Reached after a reported failure as well, so the sheet shows the state the run left.
    blatt.Aktualisieren();
    return 0;
}
