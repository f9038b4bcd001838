// The purlin support's geometry: the bearing body of a member crossing a wall, the wall nodes of
// the project, the bearing zone and the cut body over it.
#include "model/computation/PfettenAuflager.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/WandTraegerFlaechen.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// How far the member's axis may lean off square to the wall in plan, as the cosine.
constexpr double kQuerToleranz = 0.01;

CTraegerFlaeche* ErsteWandTraegerFlaeche(const CWand& wand)
{
    // The first plane sits at the array's lower bound m_nBase, which need not be 0. A wall without
    // carrier planes yields null, and callers have to test for it.
    CTraegerPtrArray flaechen;
    FindeWandTraegerFlaechen(&wand, flaechen);
    return flaechen.GetSize() > 0 ? flaechen.GetAt(flaechen.m_nBase) : nullptr;
}

// Whether the outline on the wall's plane lies at least partly along the wall's face: a member
// that crosses the wall's line beyond its ends does not rest on it.
bool LiegtAufWand(const CTraegerFlaeche& flaeche, const std::array<CPunkt, 4>& umriss, const CPunkt& d)
{
    const double eps = GeoEps();
    // The reversed start values let the first point set both limits. A face without edges keeps
    // them reversed, and the test at the end then fails.
    double dVon = 1e300, dBis = -1e300;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
    {
        const double s = pKante->GetAnfangsPunkt()->Skalarprodukt(d);
        dVon = std::min(dVon, s);
        dBis = std::max(dBis, s);
    }
    double uVon = 1e300, uBis = -1e300;
    for (const CPunkt& p : umriss)
    {
        uVon = std::min(uVon, p.Skalarprodukt(d));
        uBis = std::max(uBis, p.Skalarprodukt(d));
    }
    // The two stretches must overlap by more than the tolerance. With a face from 0 to 4, an
    // outline from 3.95 to 4.07 counts, while one from 4.00 to 4.12 merely touches the end and is
    // refused.
    return uBis > dVon + eps && uVon < dBis - eps;
}

// A wall whose first layer is not solid: the only kind that takes supports.
BOOL IstHolzbauWand(CWand& wand)
{
    return !wand.IsMassiv();
}
} // namespace

BOOL CPfettenAuflager::BerechneAuflagerKoerper(CHolzMultiPlane& koerper, const CHolz& holz, CWand& wand)
{
    // Emptied first, so that each early return leaves no body from an earlier call.
    koerper.Leeren();
    const double eps = GeoEps();
    CPunkt d = wand.GetRichtung();
    const double L = holz.GetLaenge();
    const double b = holz.GetBreite();
    const double h = holz.GetHoehe();
    CPunkt ursprung, x, y, z;
    if (L <= eps || b <= eps || h <= eps || !d.Normiere() || !holz.GetHuellQuaderAchsen(ursprung, x, y, z))
        return FALSE;
    // The centre has to be taken before the axes are normalised, while x, y and z still carry the
    // box's full edge lengths. For a length of 4 the centre lies 2 along x; with unit vectors it
    // would lie 0.5 along it.
    const CPunkt mitte = ursprung + 0.5 * (x + y + z);
    // Both vectors have unit length here, so the product is the cosine of the angle between them;
    // 0.01 allows a lean of about 0.57 degrees off square.
    if (!x.Normiere() || !y.Normiere() || !z.Normiere() || std::fabs(d.Skalarprodukt(x)) >= kQuerToleranz)
        return FALSE;
    const CTraegerFlaeche* pFlaeche = ErsteWandTraegerFlaeche(wand);
    if (!pFlaeche)
        return FALSE;
    CEbene f1;
    pFlaeche->GetEbene(f1);
    CPunkt n = f1.GetNormale();
    n.Normiere();
    const double t = wand.GetTragschichtDicke();
    CEbene f2(f1);
    // The load-bearing layer extends from the carrier plane against its normal, so its other face
    // lies at -t * n. The prism's inner outline below uses the same offset and must agree with it.
    f2.Verschiebe(-t * n);

    // The four long edges in order round the section, so that their cut points make an outline.
    const double lang = L + 2 * eps;
    // Neighbouring corners differ in one sign. For b = 0.1 and h = 0.2 the offsets run (0.05,
    // 0.1), (0.05, -0.1), (-0.05, -0.1), (-0.05, 0.1); another order could make the outline cross
    // itself.
    const std::array<std::pair<double, double>, 4> ecken = {{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    std::array<CKante, 4> kanten;
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt anfang =
            mitte - (lang / 2) * x + (ecken[i].first * b / 2) * y + (ecken[i].second * h / 2) * z;
        kanten[i] = CKante(anfang, anfang + lang * x, TRUE);
    }
    BOOL bErreicht = FALSE;
    CPunkt p;
    // One edge meeting one of the two faces is enough here. The next pass is stricter: it needs a
    // point on f1 for each of the four edges, since these become the prism's corners.
    for (const CKante& kante : kanten)
        bErreicht = bErreicht || f1.Durchstosspunkt(kante, TRUE, p) || f2.Durchstosspunkt(kante, TRUE, p);
    if (!bErreicht)
        return FALSE;
    std::array<CPunkt, 4> umriss;
    for (std::size_t i = 0; i < kanten.size(); ++i)
        if (!f1.Durchstosspunkt(kanten[i], FALSE, umriss[i]))
            return FALSE;
    if (!LiegtAufWand(*pFlaeche, umriss, d))
        return FALSE;
    std::array<CPunkt, 4> innen;
    for (std::size_t i = 0; i < umriss.size(); ++i)
        innen[i] = umriss[i] - t * n;
    if (!koerper.CreatePrisma(umriss.data(), innen.data(), 4, 0) || koerper.IsLeer())
    {
        koerper.Leeren();
        return FALSE;
    }
    return TRUE;
}

// Sorts the members by kind in a single pass over the store, then tries each against every
// timber-frame wall. The nodes come out by wall, then kind, then member: walls W1, W2 and purlins
// P1, P2 give W2/P2, W2/P1, W1/P2, W1/P1 where all of them cross.
void CPfettenAuflager::SucheWandKnoten(CArrPfettenWandKnoten& knoten, int nModus)
{
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    if (!pBauvorhaben || !GetTraegerMultiPlane())
        return;
    CRefObjectArray<CWand> waende;
    pBauvorhaben->GetAlleWaende(waende, TRUE, FALSE);
    // Any mode other than kBalken searches for purlins.
    const std::vector<UINT> arten = nModus == kBalken ? std::vector<UINT>{IDS_KIND_BEARER, IDS_KIND_JOIST}
                                                      : std::vector<UINT>{IDS_KIND_PURLIN};
    std::vector<std::vector<CHolz*>> hoelzer(arten.size());
    CTypIter<CHolz> iter;
    while (CHolz* pHolz = iter.GetNext())
        for (std::size_t i = 0; i < arten.size(); ++i)
            if (pHolz->GetKoerper() && static_cast<UINT>(pHolz->GetArt()) == arten[i])
                hoelzer[i].push_back(pHolz);
    for (int w = waende.GetUpperBound(); w >= waende.m_nBase; --w)
    {
        CWand* pWand = waende.GetAt(w);
        if (!pWand || !IstHolzbauWand(*pWand))
            continue;
        for (const std::vector<CHolz*>& liste : hoelzer)
            for (auto it = liste.rbegin(); it != liste.rend(); ++it)
            {
                // Each pair gets a body of its own because the node keeps it; a shared one would
                // be emptied by the next call of BerechneAuflagerKoerper.
                const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
                if (BerechneAuflagerKoerper(*pKoerper, **it, *pWand))
                    knoten.Add(CRefPointer<CPfettenWandKnoten>(new CPfettenWandKnoten(*it, pWand, pKoerper)));
            }
    }
}

BOOL CPfettenAuflager::BerechneGeometrie()
{
    if (!m_pHolz || !m_pWand)
        return FALSE;
    // The body is computed afresh from the present member and wall. Until it has yielded points,
    // m_Anfang and m_Ende are not touched, so a failure leaves the former zone in place.
    const CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    if (!BerechneAuflagerKoerper(*pKoerper, *m_pHolz, *m_pWand))
        return FALSE;
    CPunkt d = m_pWand->GetRichtung();
    d.Normiere();
    CRefObjectArray<CObjPunkt> punkte;
    pKoerper->GetPunkte(punkte);
    if (punkte.GetSize() == 0)
        return FALSE;
    const double eps = GeoEps();
    // The end of the zone at the extreme along the wall; of two level with it, the lower.
    const auto weiter = [&](const CPunkt& q, const CPunkt& bisher, double dRichtung)
    {
        // The sign in dRichtung turns the search for the smallest value into one for the largest,
        // so one test serves both ends.
        const double dq = dRichtung * d.Skalarprodukt(q);
        const double db = dRichtung * d.Skalarprodukt(bisher);
        return dq > db + eps || (std::fabs(dq - db) <= eps && q.z < bisher.z - eps);
    };
    m_Anfang = *punkte.GetAt(punkte.m_nBase);
    m_Ende = m_Anfang;
    for (int i = punkte.m_nBase + 1; i <= punkte.GetUpperBound(); ++i)
    {
        const CPunkt& q = *punkte.GetAt(i);
        if (weiter(q, m_Anfang, -1.0))
            m_Anfang = q;
        if (weiter(q, m_Ende, 1.0))
            m_Ende = q;
    }
    // Widens the zone outwards at both ends: a bearing from 1.00 to 1.12 with an Ueberstand of
    // 0.05 becomes 0.95 to 1.17.
    m_Anfang = m_Anfang - m_Ueberstand.m_Value * d;
    m_Ende = m_Ende + m_Ueberstand.m_Value * d;
    // Only the start is lowered. Heights of 2.50 and 2.45 give a start at 2.45; with 2.40 and 2.45
    // nothing changes, and the end keeps its own height in both cases.
    m_Anfang.z = std::min(m_Anfang.z, m_Ende.z);
    return TRUE;
}

CTraegerFlaeche* CPfettenAuflager::GetWandTraegerFlaeche() const
{
    const CWand* pWand = m_pWand;
    return pWand ? ErsteWandTraegerFlaeche(*pWand) : nullptr;
}

BOOL CPfettenAuflager::ErzeugeSchnittKoerper(CHolzMultiPlane& koerper) const
{
    koerper.Leeren();
    CWand* pWand = m_pWand;
    const CTraegerFlaeche* pFlaeche = pWand ? ErsteWandTraegerFlaeche(*pWand) : nullptr;
    // A zone whose ends coincide, as before any geometry was computed, would give a rectangle
    // without width.
    if (!pFlaeche || (m_Ende - m_Anfang).Betrag() <= GeoEps())
        return FALSE;
    CEbene ebene;
    pFlaeche->GetEbene(ebene);
    CPunkt n = ebene.GetNormale();
    n.Normiere();
    CPunkt a, e;
    // The zone's ends come from prism corners that may lie on either face of the layer, so both
    // are brought onto the carrier plane along its normal.
    if (!ebene.Durchstosspunkt(CKante(m_Anfang, n, FALSE), FALSE, a) ||
        !ebene.Durchstosspunkt(CKante(m_Ende, n, FALSE), FALSE, e))
        return FALSE;
    double dOben = -1e300;
    CTraegerPtrArray flaechen;
    FindeWandTraegerFlaechen(pWand, flaechen);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (double dMin = 0.0, dMax = 0.0;
            flaechen.GetAt(i) && flaechen.GetAt(i)->GetHoehenbereich(dMin, dMax))
            dOben = std::max(dOben, dMax);
    // With the highest plane ending at 2.75 the rectangle reaches 3.75, so the cut passes clear of
    // the wall's top even where its planes differ in height.
    dOben += 1.0;
    const std::array<CPunkt, 4> rechteck = {a, e, CPunkt(e.x, e.y, dOben), CPunkt(a.x, a.y, dOben)};
    std::array<CPunkt, 4> innen;
    for (std::size_t i = 0; i < rechteck.size(); ++i)
        innen[i] = rechteck[i] - pWand->GetTragschichtDicke() * n;
    if (!koerper.CreatePrisma(rechteck.data(), innen.data(), 4, 0) || koerper.IsLeer())
    {
        koerper.Leeren();
        return FALSE;
    }
    return TRUE;
}

BOOL CPfettenAuflager::ErzeugeFehlFlaeche(CRefPointer<CTraegerFlaeche>& flaeche) const
{
    flaeche = nullptr;
    CHolzMultiPlane koerper;
    const CTraegerFlaeche* pWandFlaeche = GetWandTraegerFlaeche();
    if (!pWandFlaeche || !ErzeugeSchnittKoerper(koerper))
        return FALSE;
    CEbene wandEbene;
    pWandFlaeche->GetEbene(wandEbene);
    // The cut body was raised on this very plane, so its outer face is recognised by lying in it.
    // The first such face decides the result, even if no carrier face can be formed from it.
    for (int i = 0; i < koerper.GetAnzahlFlaechen(); ++i)
        if (const CFlaeche* pFlaeche = koerper.GetFlaeche(i);
            pFlaeche && pFlaeche->GetEbene() && pFlaeche->GetEbene()->IsIdentisch(wandEbene))
        {
            BildeTraegerFlaecheAusFlaeche(flaeche, *pFlaeche);
            return flaeche != nullptr;
        }
    return FALSE;
}
