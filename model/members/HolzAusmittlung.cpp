/*
 * Builds a member's solid body in stages that go from the cheap to the general. Ausmitteln gathers
 * the outline, and Berechne tries the prism first, then the construction run up to three times
 * with fewer head patterns each time. A run passes its work on through member lists: head planes
 * feed the corner lines, these feed the body edges, and the faces come last, so the order of the
 * calls is fixed. Outline edges are numbered from 1 and head planes from 0. The lists, the outline
 * and the reversal flag are shared state that is cleared between runs and calls.
 */
#include "model/members/HolzAusmittlung.h"

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "core/SwallowExceptions.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjEbene.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr LPCTSTR kOberFlaecheText =
    "CTraegerFlaeche* CHolzAusmittlung::OberFlaeche(const CTraegerKante& TK)const";
// The tolerance under which the edges of two carrier planes are told apart and chained.
constexpr double kZweiFlaechenEps = 0.00055;
// Two head planes closer than 0.1 degree run along each other.
constexpr double kParallelGrad = 0.1;

// Where the line through P along the unit direction meets the plane: its parameter; false when
// the line runs along the plane.
bool Durchstoss(const CEbene& ebene, const CPunkt& P, const CPunkt& richtung, double& t)
{
    // The signed distance of P divided by the approach speed along the direction. With P 6 in
    // front of the plane and a direction straight against its normal, the divisor is -1 and t is
    // 6. Because the direction has unit length, t is a length and can be compared with GeoEps.
    const double dNenner = ebene.GetNormale().Skalarprodukt(richtung);
    if (std::fabs(dNenner) < GeoEps2() || !ebene.IsValid())
        return false;
    t = -ebene.Abstand(P) / dNenner;
    return true;
}

// Whether X lies on the segment P1-P2 within the tolerance.
bool AufStrecke(const CPunkt& X, const CPunkt& P1, const CPunkt& P2)
{
    const CPunkt d = P2 - P1;
    const double dLaenge2 = d.BetragQuadrat();
    // A segment without length would divide by zero below, so it is treated as the single point
    // P1.
    if (dLaenge2 < GeoEps2())
        return (X - P1).Betrag() < GeoEps();
    // Clamping turns the distance to the line into the distance to the segment. On a segment from
    // 0 to 10, a point at 12 gives 1.2, is clamped to 1 and then lies 2 away from the end, so it
    // is refused.
    const double t = std::clamp((X - P1).Skalarprodukt(d) / dLaenge2, 0.0, 1.0);
    return (X - (P1 + t * d)).Betrag() < GeoEps();
}
} // namespace

// ---- the outline

CObjKante& CHolzAusmittlung::Kante(int i) const
{
    CObjKante* pKante = m_umriss.GetAt(i);
    if (!pKante)
        ThrowNullPointer();
    return *pKante;
}

// Start of edge i in walking direction. Reversing the outline only changes the order of the edges,
// while each edge object keeps its own direction, so start and end are exchanged here. Code that
// reads the edge's points directly would miss this.
CPunkt CHolzAusmittlung::Anfang(int i) const
{
    return m_bUmgekehrt ? *Kante(i).GetEndPunkt() : *Kante(i).GetAnfangsPunkt();
}

CPunkt CHolzAusmittlung::Ende(int i) const
{
    return m_bUmgekehrt ? *Kante(i).GetAnfangsPunkt() : *Kante(i).GetEndPunkt();
}

CPunkt CHolzAusmittlung::Richtung(int i) const
{
    CPunkt d = Ende(i) - Anfang(i);
    d.Normiere();
    return d;
}

// A dropped pattern, an edge that is no carrier edge and a pattern without elements all give null.
// Callers therefore need one test only, and a pattern they receive has at least one element.
const CKopfMuster* CHolzAusmittlung::KopfMuster(int i) const
{
    const int nIndex = m_umriss.GetStorageIndex(i);
    if (nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_ohneKopfMuster.size() &&
        m_ohneKopfMuster[static_cast<std::size_t>(nIndex)])
        return nullptr;
    const auto* pTraeger = dynamic_cast<const CTraegerKante*>(&Kante(i));
    const CKopfMuster* pMuster = pTraeger ? pTraeger->GetKopfMuster() : nullptr;
    return pMuster && pMuster->GetAnzahl() > 0 ? pMuster : nullptr;
}

// An edge without a list counts zero planes, whereas KopfEbene throws for an index outside the
// lists. Loops are bounded by this count before they ask for a plane.
int CHolzAusmittlung::GetAnzahlKopfEbenen(int i) const
{
    const int nIndex = m_umriss.GetStorageIndex(i);
    return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_kopfEbenen.size()
               ? static_cast<int>(m_kopfEbenen[static_cast<std::size_t>(nIndex)].size())
               : 0;
}

const CEbene& CHolzAusmittlung::KopfEbene(int i, int k) const
{
    return m_kopfEbenen.at(static_cast<std::size_t>(m_umriss.GetStorageIndex(i)))
        .at(static_cast<std::size_t>(k));
}

CPunkt CHolzAusmittlung::ObenNormale(const CTraegerFlaeche* pFlaeche) const
{
    const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
    if (!pEbene)
        return m_Z;
    const CPunkt& n = pEbene->GetNormale();
    return n.Skalarprodukt(m_Z) < 0.0 ? -1.0 * n : n;
}

// Each component is the dot product with one frame axis, which gives coordinates in the frame only
// while the axes are perpendicular unit vectors.
CPunkt CHolzAusmittlung::ImRahmen(const CPunkt& v) const
{
    CPunkt r(v.Skalarprodukt(m_X), v.Skalarprodukt(m_Y), v.Skalarprodukt(m_Z));
    r.SetPosition(FALSE);
    return r;
}

CTraegerFlaeche* CHolzAusmittlung::OberFlaeche(const CObjKante& kante) const
{
    CTraegerFlaeche* pErgebnis = nullptr;
    // Dropped: an edge whose faces cannot be told has no upper plane; the cut tries its fallbacks.
    SwallowExceptions(
        [&]
        {
            const int nArt = kante.GetArtWort();
            // The forward face has precedence, and the backward one is asked only when the forward
            // side is loose or has no face. A forward face that is no carrier plane gives null;
            // the backward side is not tried then.
            CFlaeche* pFlaeche =
                (nArt & CObjKante::LoseVorwaerts) ? nullptr : kante.GetFlaecheVorwaerts(FALSE);
            if (!pFlaeche && !(nArt & CObjKante::LoseRueckwaerts))
                pFlaeche = kante.GetFlaecheRueckwaerts(FALSE);
            pErgebnis = dynamic_cast<CTraegerFlaeche*>(pFlaeche);
        },
        kOberFlaecheText);
    return pErgebnis;
}

// ---- the main course

BOOL CHolzAusmittlung::Ausmitteln(CHolz& holz, const CRefObjectArray<CTraegerFlaeche>& traeger)
{
    // The object is reused, so the outline and carriers are emptied before they are filled. A
    // number of carriers other than one or two falls through to FALSE.
    m_traeger.RemoveAll();
    m_umriss.RemoveAll();
    BOOL bErgebnis = FALSE;
    if (traeger.GetSize() == 1)
    {
        const CTraegerFlaeche& flaeche = *traeger.GetAt(1);
        if (const CKurve* pKurve = flaeche.GetAussenKurve())
            for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
                m_umriss.Add(pKurve->GetKante(i));
        m_traeger.Copy(traeger);
        bErgebnis = Berechne(holz);
    }
    else if (traeger.GetSize() == 2 && ZweiFlaechenUmriss(m_umriss, *traeger.GetAt(1), *traeger.GetAt(2)))
    {
        m_traeger.Copy(traeger);
        bErgebnis = Berechne(holz);
    }
    // The reversal flag must go back to false here, since UmrissGegenDenUhrzeiger only ever sets
    // it. Left true, it would exchange start and end of the next member's edges already in
    // Vorbereiten.
    m_traeger.RemoveAll();
    m_umriss.RemoveAll();
    m_bUmgekehrt = false;
    m_ohneKopfMuster.clear();
    return bErgebnis;
}

BOOL CHolzAusmittlung::Berechne(CHolz& holz)
{
    const CBasePosition* pPosition = holz.GetPosition();
    if (!pPosition)
        return FALSE;
    m_dBreite = pPosition->GetBreite();
    m_dStaerke = pPosition->GetStaerke();
    // Vorbereiten stands last in the chain because it needs the thickness set above and an outline
    // with corners. It has to precede the orientation test, which uses the axis Z it fetches.
    if (m_dBreite < GeoEps() || m_dStaerke < GeoEps() || GetAnzahlKanten() < 3 || !Vorbereiten(holz))
        return FALSE;
    UmrissGegenDenUhrzeiger();
    m_ohneKopfMuster.assign(static_cast<std::size_t>(GetAnzahlKanten()), false);
    Zuruecksetzen();
    // The construction run is started only when the prism reports no faces.
    bool bGebaut = Prisma(holz) > 0 || Konstruiere(holz);
    if (!bGebaut)
    {
        // This must come before the flags are set: it reads the pattern of the start edge through
        // KopfMuster, which returns null once that pattern is dropped.
        Traufabschnitte(holz);
        for (int i = 1; i <= GetAnzahlKanten(); ++i)
            if (IstAnfangsKante(i))
                m_ohneKopfMuster[static_cast<std::size_t>(i - 1)] = true;
        bGebaut = Konstruiere(holz);
    }
    if (!bGebaut)
    {
        // Last attempt: with no patterns left, KopfEbenen gives each edge a single square plane.
        m_ohneKopfMuster.assign(m_ohneKopfMuster.size(), true);
        bGebaut = Konstruiere(holz);
    }
    if (!bGebaut)
    {
        // No way gave a closed body: the member shows none rather than an open one.
        holz.SetKoerper(nullptr);
        return FALSE;
    }
    // The profile step works on the finished rectangular body, so it can only follow a successful
    // build.
    if (holz.IstProfiliert())
        Profilkoerper(holz);
    return TRUE;
}

bool CHolzAusmittlung::Vorbereiten(CHolz& holz)
{
    holz.GetRichtungen(m_X, m_Y, m_Z);
    // The triple product of the axes is about zero when they lie in one plane, and then no member
    // frame exists.
    const double dDeterminante = m_X.Skalarprodukt(m_Y.Kreuzprodukt(m_Z));
    if (std::fabs(dDeterminante) < GeoEps())
        return false;
    // Looking at the start corners is enough, as in a closed outline each corner is the start of
    // one edge.
    double h = -DBL_MAX;
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        h = std::max(h, m_Z.Skalarprodukt(Anfang(i)));
    // The plane lies one thickness below the highest corner, with its normal pointing down. With a
    // highest corner at 100 and a thickness of 20 it lies at height 80; a point at 75 then has the
    // distance +5 and one at 90 has -10. UnterAbstand relies on this sign.
    m_unten = CEbene(-m_Z, -(h - m_dStaerke));
    return m_unten.IsValid();
}

void CHolzAusmittlung::UmrissGegenDenUhrzeiger()
{
    // Twice the outline's area seen from Z, by the shoelace sum of its corners.
    CPunkt summe(0.0, 0.0, 0.0);
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        summe = summe + Anfang(i).Kreuzprodukt(Ende(i));
    // A unit square walked counter-clockwise sums to +2 along Z, walked clockwise to -2. Only the
    // negative case is turned, and the order of the edges and the flag must change together, or
    // the ends of neighbouring edges no longer meet.
    if (summe.Skalarprodukt(m_Z) >= 0.0)
        return;
    m_umriss.Reverse();
    m_bUmgekehrt = true;
}

// The cut edges hold indices into the head plane lists, so these lists are emptied together; a
// remaining edge would point to planes of an earlier run.
void CHolzAusmittlung::Zuruecksetzen()
{
    m_kopfEbenen.clear();
    m_eckschnitte.clear();
    m_koerperkanten.clear();
    m_unterkanten.clear();
}

// The axes are tested in the order X, Y, Z, and the first component of at least 0.01 decides, even
// when another is larger. A normal of (0.02, 0.9998, 0) gives 6, not 4. Kinds 1 and 3 remain for
// normals almost exactly along Z.
int CHolzAusmittlung::FlaechenArt(const CPunkt& n, const CPunkt& X, const CPunkt& Y, const CPunkt& Z)
{
    const double dX = n.Skalarprodukt(X);
    if (std::fabs(dX) >= 0.01)
        return dX > 0.0 ? 6 : 5;
    const double dY = n.Skalarprodukt(Y);
    if (std::fabs(dY) >= 0.01)
        return dY > 0.0 ? 4 : 2;
    return n.Skalarprodukt(Z) > 0.0 ? 1 : 3;
}

// Gives the face count of the body it set, or 0 when the construction run has to take over. The
// member receives the new body only after the closed test at the end.
int CHolzAusmittlung::Prisma(CHolz& holz)
{
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
    {
        const CKopfMuster* pMuster = KopfMuster(i);
        if (pMuster && (pMuster->GetAnzahl() > 1 || !pMuster->GetElement(0).IstRechtwinklig()))
            return 0;
    }
    // New corners, so that later machinings of the body never move the carrier planes' points.
    CRefObjectArray<CObjPunkt> oben;
    CRefObjectArray<CObjPunkt> unten;
    // An outline on two carrier planes folds where they meet: the top is the two flat faces on
    // either side of the fold, so that a cut from above meets their true planes. The bottom is the
    // lower plane, the thickness below the outline's highest point, as the construction run makes
    // it: a hip rafter's top is bevelled to its roof planes and its underside stays flat, and so
    // the machines get one longitudinal cut of the member, not a groove along its underside too.
    int nFalteA = 0;
    int nFalteB = 0;
    if (m_traeger.GetSize() == 2 && !Falte(nFalteA, nFalteB))
        return 0;
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
    {
        const CPunkt ecke = Anfang(i);
        // With one carrier plane each lower corner is one thickness below its own upper corner, so
        // the underside runs parallel to a tilted top.
        CPunkt darunter = ecke - m_dStaerke * m_Z;
        // On a folded outline the lower corner is instead taken where the line along Z through the
        // corner meets the common lower plane.
        if (nFalteA != 0 && !m_unten.Durchstosspunkt(ecke, darunter, &m_Z))
            return 0;
        oben.Add(new CObjPunkt(ecke));
        unten.Add(new CObjPunkt(darunter));
    }
    const CRefPointer<CHolzMultiPlane> pKoerper = holz.KoerperZumNeubau();
    if (!pKoerper->CreateAusGefaltetenPolygonen(unten, oben, nFalteA, nFalteB))
        return 0;
    for (int i = pKoerper->GetAnzahlFlaechen(); i >= 1; --i)
    {
        CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        // The sides run along Z; every other face is a cap, the top or the bottom, however tilted
        // its carrier plane.
        const CPunkt& normale = *pFlaeche->GetNormale();
        // Caps are told apart by the sign along Z before FlaechenArt is asked, because that
        // function tests X first and would class a top tilted along the member as a head.
        const double dZ = normale.Skalarprodukt(m_Z);
        pFlaeche->SetFlaechenArt(std::fabs(dZ) > GeoEps() ? (dZ > 0.0 ? 1 : 3)
                                                          : FlaechenArt(normale, m_X, m_Y, m_Z));
    }
    if (!pKoerper->IsGeschlossen())
        return 0;
    holz.SetKoerper(pKoerper);
    return pKoerper->GetAnzahlFlaechen();
}

bool CHolzAusmittlung::Falte(int& nA, int& nB) const
{
    const CEbene* pErste = m_traeger.GetAt(1)->GetEbene();
    const CEbene* pZweite = m_traeger.GetAt(2)->GetEbene();
    if (!pErste || !pZweite)
        return false;
    std::vector<int> falte;
    // A corner belongs to the fold when it lies on both planes. If corners 2 and 5 of a six-sided
    // outline do, the result is 2 and 5, in ascending order. One, three or more such corners give
    // no usable fold line.
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        if (std::fabs(pErste->Abstand(Anfang(i))) < GeoEps() &&
            std::fabs(pZweite->Abstand(Anfang(i))) < GeoEps())
            falte.push_back(i);
    if (falte.size() != 2)
        return false;
    nA = falte[0];
    nB = falte[1];
    return true;
}

// The head planes come first since each later step looks them up. All corner lines must exist
// before neighbours are untangled, and the body edges are read from the untangled lines.
BOOL CHolzAusmittlung::Konstruiere(CHolz& holz)
{
    Zuruecksetzen();
    KopfEbenen(holz.GetPosition());
    const int n = GetAnzahlKanten();
    for (int i = 1; i <= n; ++i)
        Eckschnitt(i);
    // The modulo closes the ring: with four edges the pairs are 1-2, 2-3, 3-4 and 4-1. Each pair
    // is written back at once, so the next one works on lines already shortened.
    for (int i = 1; i <= n; ++i)
        EckschnitteEntflechten(i, i % n + 1);
    Koerperkanten();
    const BOOL bGeschlossen = Koerper(holz);
    Zuruecksetzen();
    return bGeschlossen;
}

// ---- head planes and corner lines

std::vector<CEbene> CHolzAusmittlung::SchnittEbenen(int i, const CKopfMuster& muster,
                                                    const CBasePosition* pPosition) const
{
    // A missing upper plane is allowed here; ObenNormale then supplies Z.
    const CTraegerFlaeche* pOben = OberFlaeche(Kante(i));
    const auto* pTraeger = dynamic_cast<const CTraegerKante*>(&Kante(i));
    const CPunkt d = Richtung(i);
    // The member keeps what lies inside its outline: each cut faces out of it, as the square cut
    // along the outline's direction does.
    CPunkt aussen = d.Kreuzprodukt(ObenNormale(pOben));
    aussen.Normiere();
    std::vector<CEbene> ebenen;
    CPunkt Q = Anfang(i);
    for (int k = 0; k < muster.GetAnzahl(); ++k)
    {
        // A normal without length is replaced by the outward direction, and one that points inward
        // is turned. EckschnitteEntflechten depends on this, as it reads a positive distance from
        // a head plane as outside.
        CPunkt n_k = muster.GetSchnittNormale(k, pTraeger, pOben, pPosition);
        if (!n_k.Normiere())
            n_k = aussen;
        else if (n_k.Skalarprodukt(aussen) < 0.0)
            n_k = -1.0 * n_k;
        ebenen.emplace_back(Q, n_k);
        int nArt = 0;
        double dWinkel = 0.0;
        double dVersatz = 0.0;
        muster.GetElement(k).Klassifiziere(nArt, dWinkel, dVersatz, pOben);
        // This vector runs within the cut, across the edge. For an edge along +X and an outward
        // normal of (0, -1, 0) it is (0, 0, -1), so an offset of 5 lets the next plane pass 5
        // lower.
        CPunkt v = d.Kreuzprodukt(n_k);
        if (v.Betrag() > GeoEps())
            v.Normiere();
        Q = Q + dVersatz * v;
    }
    return ebenen;
}

// Adds one list per edge, in edge order and never empty, so that plane 0 exists for each edge when
// the corner walk starts.
void CHolzAusmittlung::KopfEbenen(const CBasePosition* pPosition)
{
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
    {
        if (const CKopfMuster* pMuster = KopfMuster(i))
        {
            m_kopfEbenen.push_back(SchnittEbenen(i, *pMuster, pPosition));
            continue;
        }
        CPunkt n = Richtung(i).Kreuzprodukt(m_Z);
        n.Normiere();
        m_kopfEbenen.push_back({CEbene(Anfang(i), n)});
    }
}

// Takes one step down the corner between edges i and j, from P to P2, and advances a and b to the
// planes that apply after P2. FALSE means that no direction could be found; P2 and the indices are
// then unchanged.
BOOL CHolzAusmittlung::Schritt(const CPunkt& P, CPunkt& P2, int i, int& a, int j, int& b, bool& bEnde) const
{
    bEnde = false;
    const CEbene& A = KopfEbene(i, a);
    const CEbene& B = KopfEbene(j, b);
    const bool bWeiterA = a + 1 < GetAnzahlKopfEbenen(i);
    const bool bWeiterB = b + 1 < GetAnzahlKopfEbenen(j);
    CPunkt richtung(0.0, 0.0, 0.0);
    // The order of the factors sets the sense of the walk. For outward normals A = (0, -1, 0) and
    // B = (1, 0, 0), B x A is (0, 0, -1), which leads downwards.
    if (!A.GetNormale().IsParallelWinkel(B.GetNormale(), kParallelGrad))
        richtung = B.GetNormale().Kreuzprodukt(A.GetNormale());
    if (!richtung.Normiere())
    {
        // Nearly parallel planes have no usable intersection line. The step then aims at the point
        // where the current plane of i meets the next planes of both edges, which requires that
        // both have one.
        CPunkt S;
        if (!bWeiterA || !bWeiterB || !SchnittpunktDreiEbenen(S, A, KopfEbene(i, a + 1), KopfEbene(j, b + 1)))
            return FALSE;
        richtung = S - P;
        if (!richtung.Normiere())
            return FALSE;
    }
    // Only planes ahead of the point can end the piece.
    double tA = 0.0;
    double tB = 0.0;
    // The small negative limit still admits a plane that passes through P itself.
    const bool bA = bWeiterA && Durchstoss(KopfEbene(i, a + 1), P, richtung, tA) && tA > -GeoEps();
    const bool bB = bWeiterB && Durchstoss(KopfEbene(j, b + 1), P, richtung, tB) && tB > -GeoEps();
    if (bA && bB)
    {
        // Planes reached at the same place are both passed in one step, which avoids a piece of
        // almost no length. Otherwise the nearer one ends the piece: with tA = 12 and tB = 30 the
        // piece is 12 long, a advances and b stays.
        if (std::fabs(tA - tB) < GeoEps())
        {
            P2 = P + tB * richtung;
            ++a;
            ++b;
        }
        else if (tA < tB)
        {
            P2 = P + tA * richtung;
            ++a;
        }
        else
        {
            P2 = P + tB * richtung;
            ++b;
        }
    }
    else if (bA)
    {
        P2 = P + tA * richtung;
        ++a;
    }
    else if (bB)
    {
        P2 = P + tB * richtung;
        ++b;
    }
    else
    {
        // With no further plane ahead the piece runs to the lower plane. If P is already beneath
        // it, or the direction runs along it, a stub of three tolerances is made so that the piece
        // still has a length.
        double t = 0.0;
        if (UnterAbstand(P) < GeoEps() && Durchstoss(m_unten, P, richtung, t))
            P2 = P + t * richtung;
        else
            P2 = P + (3 * GeoEps()) * richtung;
        bEnde = true;
    }
    P2.SetPosition(TRUE);
    return TRUE;
}

// Corner i lies between the end of edge i and the start of the next edge, the last edge being
// followed by edge 1.
void CHolzAusmittlung::Eckschnitt(int i)
{
    const int j = i % GetAnzahlKanten() + 1;
    CProfilSchnitt schnitt{i, {}};
    CPunkt P = Ende(i);
    int a = 0;
    int b = 0;
    // Every step but the last moves on to a further plane: the walk ends.
    const int nSchritte = GetAnzahlKopfEbenen(i) + GetAnzahlKopfEbenen(j) + 1;
    for (int n = 0; n < nSchritte; ++n)
    {
        // Schritt moves the indices on, but the piece it returns lies on the planes valid before
        // the step, so these are kept for the record.
        const int a0 = a;
        const int b0 = b;
        CPunkt P2;
        bool bEnde = false;
        if (!Schritt(P, P2, i, a, j, b, bEnde))
            break;
        schnitt.kanten.push_back({P, P2, i, j, a0, b0});
        P = P2;
        if (bEnde)
            break;
    }
    // A corner without pieces leaves no entry. Positions in this list therefore do not match edge
    // numbers and lines must be found by nKante, while each stored line has a first and a last
    // piece.
    if (!schnitt.kanten.empty())
        m_eckschnitte.push_back(std::move(schnitt));
}

std::vector<CHolzSchnittPunkt> CHolzAusmittlung::Kreuzungen(const CProfilSchnitt& F,
                                                            const CProfilSchnitt& S) const
{
    std::vector<CHolzSchnittPunkt> kreuzungen;
    for (std::size_t f = 0; f < F.kanten.size(); ++f)
        for (std::size_t s = 0; s < S.kanten.size(); ++s)
        {
            const CHolzSchnittKante& kf = F.kanten[f];
            const CHolzSchnittKante& ks = S.kanten[s];
            // F runs between edges i and j, S between j and the edge after it. They can meet only
            // on the same head plane of the shared edge j, so other pairs are skipped before the
            // three planes are intersected.
            if (kf.nKanteB != ks.nKanteA || kf.nEbeneB != ks.nEbeneA || kf.nEbeneA < 0 || kf.nEbeneB < 0 ||
                ks.nEbeneB < 0)
                continue;
            CPunkt X;
            if (SchnittpunktDreiEbenen(X, KopfEbene(kf.nKanteA, kf.nEbeneA),
                                       KopfEbene(kf.nKanteB, kf.nEbeneB),
                                       KopfEbene(ks.nKanteB, ks.nEbeneB)) &&
                AufStrecke(X, kf.P1, kf.P2) && AufStrecke(X, ks.P1, ks.P2))
                kreuzungen.push_back({X, static_cast<int>(f), static_cast<int>(s)});
        }
    return kreuzungen;
}

namespace
{
// The cut edges of a corner line from the crossing at index nVon (starting at its point) up to the
// edge nBis (ending at the point pBis), or to the line's end without one.
void Abschnitt(const CProfilSchnitt& quelle, int nVon, const CPunkt& pVon, int nBis, const CPunkt* pBis,
               CProfilSchnitt& ziel)
{
    // Without an end point nBis is ignored and the rest of the line is copied. When nVon equals
    // nBis, both ends of the same piece are replaced.
    const int nEnde = pBis ? nBis : static_cast<int>(quelle.kanten.size()) - 1;
    for (int k = nVon; k <= nEnde; ++k)
    {
        CHolzSchnittKante kante = quelle.kanten[static_cast<std::size_t>(k)];
        if (k == nVon)
            kante.P1 = pVon;
        if (pBis && k == nBis)
            kante.P2 = *pBis;
        ziel.kanten.push_back(kante);
    }
}
} // namespace

void CHolzAusmittlung::EckschnitteEntflechten(int i, int j)
{
    auto finde = [this](int nKante)
    {
        for (std::size_t k = 0; k < m_eckschnitte.size(); ++k)
            if (m_eckschnitte[k].nKante == nKante)
                return static_cast<int>(k);
        return -1;
    };
    const int nF = finde(i);
    const int nS = finde(j);
    if (nF < 0 || nS < 0 || nF == nS)
        return;
    // F and S refer to the stored lines and are read until the end, so the results grow in F2 and
    // S2 and replace the originals only after the loop.
    const CProfilSchnitt& F = m_eckschnitte[static_cast<std::size_t>(nF)];
    const CProfilSchnitt& S = m_eckschnitte[static_cast<std::size_t>(nS)];
    const std::vector<CHolzSchnittPunkt> kreuzungen = Kreuzungen(F, S);
    if (kreuzungen.empty())
        return;
    CProfilSchnitt F2{F.nKante, {}};
    CProfilSchnitt S2{S.nKante, {}};
    // Up to the first crossing both lines keep their own pieces.
    Abschnitt(F, 0, F.kanten.front().P1, kreuzungen.front().nErste, &kreuzungen.front().punkt, F2);
    Abschnitt(S, 0, S.kanten.front().P1, kreuzungen.front().nZweite, &kreuzungen.front().punkt, S2);
    for (std::size_t c = 0; c < kreuzungen.size(); ++c)
    {
        const CHolzSchnittPunkt& kreuzung = kreuzungen[c];
        const CHolzSchnittPunkt* pNaechste = c + 1 < kreuzungen.size() ? &kreuzungen[c + 1] : nullptr;
        const CHolzSchnittKante& kf = F.kanten[static_cast<std::size_t>(kreuzung.nErste)];
        const CHolzSchnittKante& ks = S.kanten[static_cast<std::size_t>(kreuzung.nZweite)];
        // Head planes face outwards, so a positive distance means that one line's piece ends
        // outside the head on the far side of the other. The head between them has then run out
        // and the lines must merge; otherwise each goes on by itself to the next crossing.
        const bool bVereinen = KopfEbene(kf.nKanteA, kf.nEbeneA).Abstand(ks.P2) > GeoEps() ||
                               KopfEbene(ks.nKanteB, ks.nEbeneB).Abstand(kf.P2) > GeoEps();
        if (!bVereinen)
        {
            const CPunkt* pBis = pNaechste ? &pNaechste->punkt : nullptr;
            Abschnitt(F, kreuzung.nErste, kreuzung.punkt, pNaechste ? pNaechste->nErste : 0, pBis, F2);
            Abschnitt(S, kreuzung.nZweite, kreuzung.punkt, pNaechste ? pNaechste->nZweite : 0, pBis, S2);
            continue;
        }
        // The two lines go on together along the two outer head planes.
        CPunkt P = kreuzung.punkt;
        // The walk continues between the edges before and after the shared one, whose planes no
        // longer take part.
        int a = kf.nEbeneA;
        int b = ks.nEbeneB;
        const int nSchritte = GetAnzahlKopfEbenen(kf.nKanteA) + GetAnzahlKopfEbenen(ks.nKanteB) + 1;
        for (int n = 0; n < nSchritte; ++n)
        {
            const int a0 = a;
            const int b0 = b;
            CPunkt P2;
            bool bEnde = false;
            if (!Schritt(P, P2, kf.nKanteA, a, ks.nKanteB, b, bEnde))
                break;
            // A further crossing on this piece ends the merged stretch there, and the next pass of
            // the outer loop decides anew how the lines go on.
            const bool bTrifft = pNaechste && AufStrecke(pNaechste->punkt, P, P2);
            if (bTrifft)
                P2 = pNaechste->punkt;
            if ((P2 - P).Betrag() > GeoEps())
            {
                const CHolzSchnittKante gemeinsam{P, P2, kf.nKanteA, ks.nKanteB, a0, b0};
                // Both lines receive the identical piece, so their ends coincide from here on.
                F2.kanten.push_back(gemeinsam);
                S2.kanten.push_back(gemeinsam);
            }
            P = P2;
            if (bTrifft || bEnde)
                break;
        }
    }
    m_eckschnitte[static_cast<std::size_t>(nF)] = std::move(F2);
    m_eckschnitte[static_cast<std::size_t>(nS)] = std::move(S2);
}

namespace
{
// The plane index of outline edge e that the cut edge lies on, -1 when it lies on none of e's.
int EbeneVonKante(const CHolzSchnittKante& kante, int e)
{
    if (kante.nKanteA == e)
        return kante.nEbeneA;
    if (kante.nKanteB == e)
        return kante.nEbeneB;
    return -1;
}

// Where the corner line passes from plane k to plane k + 1 of edge e, or ends on plane k.
bool Uebergang(const CProfilSchnitt& schnitt, int e, int k, CPunkt& punkt)
{
    const std::size_t n = schnitt.kanten.size();
    for (std::size_t m = 0; m < n; ++m)
    {
        if (EbeneVonKante(schnitt.kanten[m], e) != k)
            continue;
        // If the pieces lie on planes 0, 0, 1 of edge e, plane 0 ends with the second piece and
        // plane 1 with the third, the last one. A line that leaves e for other edges gives no
        // transition at that place.
        if (m + 1 == n || EbeneVonKante(schnitt.kanten[m + 1], e) == k + 1)
        {
            punkt = schnitt.kanten[m].P2;
            return true;
        }
    }
    return false;
}

bool GleicheStrecke(const CHolzSchnittKante& a, const CPunkt& P1, const CPunkt& P2)
{
    const double e = GeoEps();
    return ((a.P1 - P1).Betrag() < e && (a.P2 - P2).Betrag() < e) ||
           ((a.P1 - P2).Betrag() < e && (a.P2 - P1).Betrag() < e);
}
} // namespace

void CHolzAusmittlung::Koerperkanten()
{
    // In these entries both plane indices belong to the one outline edge: the plane above the body
    // edge and the one below it. The top edge has none above, hence -1, and plane 0 below.
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        m_koerperkanten.push_back({Anfang(i), Ende(i), i, 0, -1, 0});
    const std::size_t nSchnitte = m_eckschnitte.size();
    for (std::size_t c = 0; c < nSchnitte && nSchnitte > 1; ++c)
    {
        const CProfilSchnitt& erster = m_eckschnitte[c];
        const CProfilSchnitt& zweiter = m_eckschnitte[(c + 1) % nSchnitte];
        // The second line's own edge is the one between the two corners, so the horizontal body
        // edges where its head changes planes join points of these two lines.
        const int e = zweiter.nKante;
        for (int k = 0; k < GetAnzahlKopfEbenen(e); ++k)
        {
            CPunkt p1;
            CPunkt p2;
            if (Uebergang(erster, e, k, p1) && Uebergang(zweiter, e, k, p2))
                m_koerperkanten.push_back({p1, p2, e, 0, k, k + 1});
        }
    }
    std::vector<const CProfilSchnitt*> unten;
    // Only lines that reached the lower plane or went beneath it take part in closing the
    // underside.
    for (const CProfilSchnitt& schnitt : m_eckschnitte)
        if (UnterAbstand(schnitt.kanten.back().P2) > -GeoEps())
            unten.push_back(&schnitt);
    for (std::size_t c = 0; c < unten.size() && unten.size() > 1; ++c)
    {
        const CProfilSchnitt& naechster = *unten[(c + 1) % unten.size()];
        const CPunkt& p1 = unten[c]->kanten.back().P2;
        const CPunkt& p2 = naechster.kanten.back().P2;
        // Merged lines end in the same point and need no edge between them.
        if ((p1 - p2).Betrag() < GeoEps())
            continue;
        bool bVorhanden = false;
        // The edge at the end of the last head plane was usually added by the loop above, possibly
        // in the other direction; only real gaps are filled.
        for (const CHolzSchnittKante& kante : m_koerperkanten)
            bVorhanden = bVorhanden || GleicheStrecke(kante, p1, p2);
        if (!bVorhanden)
            m_koerperkanten.push_back(
                {p1, p2, naechster.nKante, 0, GetAnzahlKopfEbenen(naechster.nKante) - 1, 0});
    }
}

// ---- the fallbacks

bool CHolzAusmittlung::IstAnfangsKante(int i) const
{
    // The test works in the member frame, where an edge along X is a long side and no head.
    const CPunkt d = ImRahmen(Richtung(i));
    if (d.IsParallel(CPunkt(1.0, 0.0, 0.0)))
        return false;
    const double alpha = d.GetWinkelXY();
    // This cosine equals the sine of alpha, so edges running towards -Y qualify. In a
    // counter-clockwise rectangle the edge at the low X end runs at -90 degrees and gives -1, the
    // one at the far end gives +1.
    return std::cos(alpha - std::numbers::pi / 2) < -GeoEps();
}

void CHolzAusmittlung::Traufabschnitte(CHolz& holz)
{
    if (!holz.IstSparren() || !m_traufAbschnitt)
        return;
    int nKante = 0;
    // Only the first start edge is used, even if the outline has several.
    for (int i = 1; i <= GetAnzahlKanten() && nKante == 0; ++i)
        if (IstAnfangsKante(i))
            nKante = i;
    const CKopfMuster* pMuster = nKante ? KopfMuster(nKante) : nullptr;
    if (!pMuster)
        return;
    CRefObjectArray<CObjEbene> ebenen;
    for (const CEbene& schnitt : SchnittEbenen(nKante, *pMuster, holz.GetPosition()))
    {
        CRefPointer<CObjEbene> pEbene(new CObjEbene(schnitt));
        // SchnittEbenen gives planes facing out of the outline; the service receives them turned
        // round.
        pEbene->Umdrehen();
        const CPunkt& n = pEbene->GetNormale();
        // Planes square to one of the member's axes are left out, and if none remains the service
        // is not called.
        if (!n.IsParallel(m_X) && !n.IsParallel(m_Y) && !n.IsParallel(m_Z))
            ebenen.Add(pEbene);
    }
    if (ebenen.GetSize() > 0)
        m_traufAbschnitt(holz, ebenen);
}

// ---- two carrier planes

BOOL CHolzAusmittlung::ZweiFlaechenUmriss(CRefObjectArray<CObjKante>& umriss, const CTraegerFlaeche& a,
                                          const CTraegerFlaeche& b)
{
    // The tolerance object is declared before the scoped install that points to it, so it is
    // destroyed after it on each return path.
    CParameter toleranz(kZweiFlaechenEps);
    const CScopedInstall<CParameter> installiert{&toleranz};
    umriss.RemoveAll();
    const CEbene* pEbeneA = a.GetEbene();
    const CEbene* pEbeneB = b.GetEbene();
    if (!pEbeneA || !pEbeneB)
        return FALSE;
    const auto sammle = [&umriss](const CTraegerFlaeche& flaeche, const CEbene& andere)
    {
        for (int i = 1; i <= flaeche.GetAnzahlKanten(); ++i)
        {
            CObjKante* pKante = flaeche.GetKante(i, FALSE);
            // Edges in the other carrier's plane, such as the common fold edge, are inside the
            // joined outline and would break the chain.
            if (pKante && !andere.EnthaeltKante(*pKante))
                umriss.Add(pKante);
        }
    };
    sammle(a, *pEbeneB);
    sammle(b, *pEbeneA);
    const int n = umriss.GetSize();
    if (n == 0)
        return FALSE;
    const double dEps = GeoEps();
    // Entries before k are already chained. If the end of entry 1 meets the start of entry 4,
    // entries 2 and 4 change places. Edges are not turned, so both faces must supply them in a
    // matching sense.
    for (int k = 2; k <= n; ++k)
    {
        const CPunkt ende = *umriss.GetAt(k - 1)->GetEndPunkt();
        int nGefunden = 0;
        for (int m = k; m <= n && nGefunden == 0; ++m)
            if ((CPunkt(*umriss.GetAt(m)->GetAnfangsPunkt()) - ende).Betrag() < 2 * dEps)
                nGefunden = m;
        if (nGefunden == 0)
            return FALSE;
        umriss.Swap(k, nGefunden);
    }
    const CObjPunkt* pAnfang = umriss.GetAt(1)->GetAnfangsPunkt();
    const CObjPunkt* pEnde = umriss.GetAt(n)->GetEndPunkt();
    // The same point object closes the chain at once; separate points must lie within one
    // tolerance, compared as squares.
    return pAnfang == pEnde || (CPunkt(*pAnfang) - CPunkt(*pEnde)).BetragQuadrat() < dEps * dEps;
}
