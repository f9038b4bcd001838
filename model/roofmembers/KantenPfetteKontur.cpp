// Where a purlin on an edge runs: its two upper corner lines are cut with the roof faces of their
// side, the carried pieces joined or kept apart, the run clipped or extended by the fixed
// measures, its ends lengthened at hips, valleys and gables by the "FSWAND" rules, and one top
// face made per piece. Coordinates along the run are signed distances along a, the edge's
// direction reversed, from the plane through the corner Y.
#include "model/positions/KantenPfette.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/positions/KantenPosition.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace
{
// Start value for running minima and maxima, and the mark of a limit that is not set: std::max(x,
// -∞) leaves x as it is, and a search that found nothing ends with lo = ∞ above hi = -∞.
constexpr double kUnbegrenzt = std::numeric_limits<double>::infinity();
// The gable switch that leaves gables out.
constexpr int kGiebelAus = 3;

CPunkt Punkt(const CPunkt* p)
{
    return p ? CPunkt(p->x, p->y, p->z) : CPunkt();
}

CPunkt InGrundriss(CPunkt p)
{
    p.z = 0.0;
    return p;
}

// The pieces of the segment inside the faces of the array.
std::vector<SPfettenStueck> Schneide(const CTraegerArray& flaechen, const CPunkt& von, const CPunkt& bis)
{
    std::vector<SPfettenStueck> stuecke;
    const CKante strecke(von, bis);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
        CRefObjectArray<CObjKante> teile;
        if (!pFlaeche || !pFlaeche->SchneideKante(strecke, teile))
            continue;
        for (int k = teile.m_nBase; k <= teile.GetUpperBound(); ++k)
            if (const CObjKante* pTeil = teile.GetAt(k))
                stuecke.emplace_back(Punkt(pTeil->GetAnfangsPunkt()), Punkt(pTeil->GetEndPunkt()));
    }
    return stuecke;
}

// Overlapping closed intervals joined until none overlap; those shorter than the tolerance
// dropped; the rest by their start.
std::vector<SPfettenIntervall> Vereinige(std::vector<SPfettenIntervall> intervalle)
{
    // Repeats until a pass changes nothing, because an interval that has grown may now reach one
    // it was already compared with. From [0, 2], [5, 7], [1, 6] the first pass makes [0, 6] and
    // leaves [5, 7]; the second makes [0, 7].
    for (bool bGeaendert = true; bGeaendert;)
    {
        bGeaendert = false;
        for (std::size_t i = 0; i < intervalle.size(); ++i)
            for (std::size_t j = i + 1; j < intervalle.size(); ++j)
            {
                SPfettenIntervall& a = intervalle[i];
                SPfettenIntervall& b = intervalle[j];
                double lo = 0.0, hi = 0.0;
                if (a.first > a.second || b.first > b.second ||
                    !IntervalleUeberlappen(lo, hi, a.first, a.second, b.first, b.second))
                    continue;
                a = {std::min(a.first, b.first), std::max(a.second, b.second)};
                // Start above end marks the interval as used up: the test above skips it, and its
                // length of -1 lets the erase below drop it with the too short ones.
                b = {1.0, 0.0};
                bGeaendert = true;
            }
    }
    std::erase_if(intervalle, [](const SPfettenIntervall& t) { return t.second - t.first < GeoEps(); });
    std::sort(intervalle.begin(), intervalle.end());
    return intervalle;
}

// The roof settings in force, the defaults without any.
CDachEinstellungen DachRegeln()
{
    const CDachEinstellungen* pRegeln = GetEinstellungen<CDachEinstellungen>();
    return pRegeln ? *pRegeln : CDachEinstellungen{};
}

bool IstFest(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

// The end moved to where the run's plan line meets the gable wall's line (its outer face for
// switch 2), on the run; FALSE, the end kept, without such a crossing.
BOOL AnGiebelwand(CPunkt& ende, const CPunkt& anderes, CWand& wand, int nGiebelSchalter)
{
    CPunkt b = wand.GetA();
    CPunkt c = wand.GetB();
    if (nGiebelSchalter == 2)
    {
        // The normal to the left of the wall's line from b to c. A wall from (0, 0) to (10, 0)
        // gives (0, 1) as unit vector, so a thickness of 0.3 moves the line to y = 0.3.
        CPunkt links(b.y - c.y, c.x - b.x, 0.0);
        if (links.Normiere())
        {
            b = b + wand.GetWandstaerke() * links;
            c = c + wand.GetWandstaerke() * links;
        }
    }
    CPunkt schnitt;
    const CKante achse(InGrundriss(anderes), InGrundriss(ende));
    if (!SchnittpunktGeraden(schnitt, achse, CKante(InGrundriss(b), InGrundriss(c))))
        return FALSE;
    const CPunkt grundriss = InGrundriss(ende) - InGrundriss(anderes);
    const double dLaenge2 = grundriss.BetragQuadrat();
    if (dLaenge2 < GeoEps2())
        return FALSE;
    // The crossing is taken in plan as a share of the run and applied to the run in space, so the
    // height follows the slope. From (0, 0, 0) to (4, 0, 2) with the crossing at x = 5, s = 20 /
    // 16 = 1.25 and the end becomes (5, 0, 2.5).
    const double s = (InGrundriss(schnitt) - InGrundriss(anderes)).Skalarprodukt(grundriss) / dLaenge2;
    ende = anderes + s * (ende - anderes);
    return TRUE;
}

// Hips are tested before valleys and valleys before gables, so an end on both a hip and a gable
// takes the hip's measure. bMarke says the end is still to be adjusted; it is cleared only once a
// rule has applied, so an end that met no edge, or a gable without a usable wall, can be tried
// again on the other corner line.
void PasseEndeAn(CPunkt& ende, const CPunkt& anderes, BOOL& bMarke, int nGiebelSchalter,
                 const SPfettenEndKanten& kanten, const CDachEinstellungen& regeln)
{
    if (!bMarke)
        return;
    CPunkt e = ende - anderes;
    if (!e.Normiere())
        e = CPunkt();
    if (FindeKanteMitPunkt(ende, kanten.grate))
        ende = ende + regeln.m_PfettenAnGraten * e;
    else if (FindeKanteMitPunkt(ende, kanten.kehlen))
        ende = ende + regeln.m_PfettenAnKehlen * e;
    else if (const CObjKante* pGiebel = FindeKanteMitPunkt(ende, kanten.giebel))
    {
        if (nGiebelSchalter != 0)
        {
            CWand* pWand = FindeGiebelwand(*pGiebel);
            if (!pWand || !AnGiebelwand(ende, anderes, *pWand, nGiebelSchalter))
                return;
        }
        ende = ende + regeln.m_PfettenAnGiebeln * e;
    }
    else
        return;
    bMarke = FALSE;
}

// The four corners as one top face, turned to face along the position's z, added unless it is
// degenerate; whether it was added.
BOOL ErzeugeDeckflaeche(CTraegerArray& konturFlaechen, const CBasePosition& position,
                        const std::vector<CPunkt>& ecken)
{
    std::vector<CPunkt> folge = ecken;
    const CPunkt normale = (ecken[1] - ecken[0]).Kreuzprodukt(ecken[2] - ecken[1]);
    if (normale.Skalarprodukt(position.GetRahmen()[2]) < 0.0)
        std::reverse(folge.begin(), folge.end());
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : folge)
        punkte.Add(new CObjPunkt(p));
    const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    if (!pFlaeche->SetPunkte(punkte) || pFlaeche->IsLeer())
        return FALSE;
    konturFlaechen.Add(pFlaeche);
    return TRUE;
}

} // namespace

// Adds the top faces and writes the measures that are not entered back into the members. It
// returns 1 on every path, also when no face was added, and the edge may be left turned round.
int CKantenPfette::ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                                         const CTraegerArray& seiteA, const CTraegerArray& seiteB)
{
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    CTraegerKante* pKante = position.GetTraegerKante();
    CTraegerFlaeche* pV = nullptr;
    CTraegerFlaeche* pW = nullptr;
    position.GetTraegerFlaechen(pV, pW);
    if (!IstQuerschnittGueltig() || !pKoerper || !pKante || !pV || !pW)
        return 1;

    // 1. The corners on the two sides; the plane of the lower number first.
    const auto& rahmen = position.GetRahmen();
    CPunkt Y = rahmen[3];
    CPunkt Z = Y + GetBreitenWert().m_Value * rahmen[1];
    const CTraegerArray* pSeite1 = &seiteA;
    const CTraegerArray* pSeite2 = &seiteB;
    if (pW->GetNummer() < pV->GetNummer())
    {
        // Planes, sides and corners change places together; otherwise a corner would be paired
        // with the other plane's faces and measure.
        std::swap(pV, pW);
        std::swap(pSeite1, pSeite2);
        std::swap(Z, Y);
    }
    // 2. The run follows the outline of the plane its second measure is fixed on, else of V.
    const CTraegerFlaeche* pRichtung = IstFest(m_LaengeZuPfette2) ? pW : pV;
    if (pKante->GetKurveVorwaerts() != pRichtung->GetAussenKurve())
        pKante->Umdrehen();
    // 3.
    const CPunkt a = -pKante->GetRichtung();
    const CEbene s0(Y, a);
    const auto coord = [&](const CPunkt& p) { return s0.Abstand(p); };

    // 4. The edges the ends may meet.
    const BOOL bFirst = pKante->IsNachbarKante();
    const SPfettenEndKanten endKanten = SammleEndKanten(*pKante, *pKoerper);

    // 5.-8. The corner lines on their sides, their pieces as merged intervals from line point 1.
    CPfettenLauf lauf(Z, Y, *pSeite1, *pSeite2, a, s0, 0.0, CPfettenLauf::EOhneStueck::kPunkt,
                      m_Teilstuecke.m_Value == 0);
    if (lauf.IstLeer())
        return 1;
    const double c1 = lauf.GetUrsprung();

    // 9. The limits of the fixed measures.
    const CPunkt J = pV->GetBezugspunkt();
    const CPunkt K = pW->GetBezugspunkt();
    const double m1 = m_LaengeZuPfette1.m_Value;
    const double m2 = m_LaengeZuPfette2.m_Value;
    const double g = m_Gesamtlaenge.m_Value;
    // Three entered measures would fix the run twice over, so the total length gives way. This has
    // to come before the flags are read: the length then counts as free and is recomputed at the
    // end.
    if (IstFest(m_LaengeZuPfette1) && IstFest(m_LaengeZuPfette2) && IstFest(m_Gesamtlaenge))
        m_Gesamtlaenge.m_Status = CBasisWert::kSet;
    const bool bM1 = IstFest(m_LaengeZuPfette1);
    const bool bM2 = IstFest(m_LaengeZuPfette2);
    const bool bG = IstFest(m_Gesamtlaenge);
    // r and s are the lower and upper limit along a. With J at 10, K at 0, m1 = 2 and m2 = 1 the
    // run goes from 1 to 8. A total length of 6 alone is centred between J and K, from 2 to 8. One
    // measure alone sets just the start; together with the total length it sets the end too.
    double r = -kUnbegrenzt;
    double s = kUnbegrenzt;
    if (bM1 && bM2)
    {
        r = coord(K + m2 * a);
        s = coord(J - m1 * a);
    }
    else if (bM1)
        r = coord(J + m1 * a);
    else if (bM2)
        r = coord(K + m2 * a);
    else if (bG)
    {
        const CPunkt mitte = 0.5 * (J + K);
        r = coord(mitte - 0.5 * g * a);
        s = coord(mitte + 0.5 * g * a);
    }
    if ((bM1 || bM2) && bG && !(bM1 && bM2))
        s = r + g;
    // 10. One face per interval within the limits, its ends adjusted on a ridge.
    const std::vector<CPunkt> ecken = lauf.ErzeugeDeckflaechen(konturFlaechen, position, r - c1, s - c1,
                                                               bFirst ? &endKanten : nullptr, TRUE);

    // 11. The display measures that are not fixed.
    if (ecken.empty())
        return 1;
    // Measured on the corners of the finished faces, so the end adjustments are included and the
    // total length runs from the first piece to the last, gaps and all.
    double dMinV = 0.0, dMaxV = 0.0, dMinW = 0.0, dMaxW = 0.0;
    MissInFlaeche(*pV, ecken, dMinV, dMaxV);
    MissInFlaeche(*pW, ecken, dMinW, dMaxW);
    if (!IstFest(m_LaengeZuPfette1))
        SetzeGesetzt(m_LaengeZuPfette1, dMinV);
    if (!IstFest(m_LaengeZuPfette2))
        SetzeGesetzt(m_LaengeZuPfette2, dMinW);
    if (!IstFest(m_Gesamtlaenge))
        SetzeGesetzt(m_Gesamtlaenge, dMaxW - dMinW);
    return 1;
}

void PasseEndenAn(CPunkt& anfang, CPunkt& ende, BOOL& bAnfang, BOOL& bEnde, int nGiebelSchalter,
                  const SPfettenEndKanten& kanten)
{
    const CDachEinstellungen regeln = DachRegeln();
    // The end is adjusted against the start as it was, so a start already moved does not alter the
    // end's direction or its crossing with a gable wall.
    const CPunkt alterAnfang = anfang;
    PasseEndeAn(anfang, ende, bAnfang, nGiebelSchalter, kanten, regeln);
    PasseEndeAn(ende, alterAnfang, bEnde, nGiebelSchalter, kanten, regeln);
}

CPfettenLauf::CPfettenLauf(const CPunkt& ecke1, const CPunkt& ecke2, const CTraegerArray& seite1,
                           const CTraegerArray& seite2, const CPunkt& a, const CEbene& s0, double dZugabe,
                           EOhneStueck ohneStueck, BOOL bVerbinden)
    : m_Ecke1(ecke1), m_Ecke2(ecke2), m_a(a), m_s0(s0)
{
    const CTraegerArray* pSeite1 = &seite1;
    const CTraegerArray* pSeite2 = &seite2;
    if (const CTraegerFlaeche* pBasis = seite1.GetBezugsFlaeche())
    {
        const CEbene seite(pBasis->GetBezugspunkt(),
                           CPunkt(1.0, pBasis->GetBezugsRichtung() + kPi / 2, 0.0, TRUE));
        // The corner with the smaller distance takes seite1, whichever way round the caller passed
        // them; the corners keep their places and only the sides change over. Without a base face
        // on seite1 the sides stay as given.
        if (seite.Abstand(ecke2) < seite.Abstand(ecke1))
            std::swap(pSeite1, pSeite2);
    }
    m_Linie1 = Linie(ecke1, *pSeite1, dZugabe, ohneStueck);
    m_Linie2 = Linie(ecke2, *pSeite2, dZugabe, ohneStueck);
    // Both lines count from this one origin, so their intervals can be merged. With the origin at
    // 3, a piece with its ends at 8 and 5 gives 5 and 2 and is stored as [2, 5].
    m_dUrsprung = m_s0.Abstand(m_Linie1.punkt);
    for (SLinie* pLinie : {&m_Linie1, &m_Linie2})
    {
        if (bVerbinden)
            Verbinde(*pLinie);
        for (const SPfettenStueck& stueck : pLinie->stuecke)
        {
            const double t0 = m_s0.Abstand(stueck.first) - m_dUrsprung;
            const double t1 = m_s0.Abstand(stueck.second) - m_dUrsprung;
            m_Intervalle.emplace_back(std::min(t0, t1), std::max(t0, t1));
        }
    }
    m_Intervalle = Vereinige(std::move(m_Intervalle));
}

// Drops the corner plumb onto the side's base face and cuts a line along a through that point with
// the faces of the side. The result holds at least one piece in every case, which Verbinde relies
// on for finite ends.
CPfettenLauf::SLinie CPfettenLauf::Linie(const CPunkt& ecke, const CTraegerArray& seite, double dZugabe,
                                         EOhneStueck ohneStueck) const
{
    SLinie linie{ecke, {}};
    if (const CTraegerFlaeche* pBasis = seite.GetBezugsFlaeche())
        pBasis->ProjiziereLotrecht(linie.punkt);
    double lo = kUnbegrenzt;
    double hi = -kUnbegrenzt;
    for (int i = seite.m_nBase; i <= seite.GetUpperBound(); ++i)
        if (double dMin = 0.0, dMax = 0.0;
            seite.GetAt(i) && seite.GetAt(i)->GetAbstandsBereich(m_s0, dMin, dMax))
        {
            lo = std::min(lo, dMin);
            hi = std::max(hi, dMax);
        }
    if (lo <= hi)
        linie.stuecke =
            Schneide(seite, linie.punkt + (lo - dZugabe) * m_a, linie.punkt + (hi + dZugabe) * m_a);
    if (!linie.stuecke.empty())
        return linie;
    // No face was hit: the side's whole extent stands in if the caller asked for it, else a piece
    // of zero length, which Vereinige drops unless it falls within another interval.
    if (ohneStueck == EOhneStueck::kAusdehnung && lo <= hi)
        linie.stuecke = {{linie.punkt + lo * m_a, linie.punkt + hi * m_a}};
    else
        linie.stuecke = {{linie.punkt, linie.punkt}};
    return linie;
}

void CPfettenLauf::Verbinde(SLinie& linie) const
{
    double lo = kUnbegrenzt;
    double hi = -kUnbegrenzt;
    for (const SPfettenStueck& stueck : linie.stuecke)
        for (const CPunkt& p : {stueck.first, stueck.second})
        {
            lo = std::min(lo, m_s0.Abstand(p));
            hi = std::max(hi, m_s0.Abstand(p));
        }
    // lo and hi count from s0, the new ends from the line point. With the point at 1 and pieces
    // from 2 to 4 and 6 to 9, the joined piece runs from 1 to 8 along a, the gap included.
    const double d = m_s0.Abstand(linie.punkt);
    linie.stuecke = {{linie.punkt + (lo - d) * m_a, linie.punkt + (hi - d) * m_a}};
}

void CPfettenLauf::PasseEndenAn(double& t0, double& t1, BOOL bMarkenTeilen,
                                const SPfettenEndKanten& kanten) const
{
    BOOL bAnfang = TRUE;
    BOOL bEnde = TRUE;
    for (const SLinie* pLinie : {&m_Linie1, &m_Linie2})
    {
        if (!bMarkenTeilen)
            bAnfang = bEnde = TRUE;
        const double c = m_s0.Abstand(pLinie->punkt);
        CPunkt anfang = pLinie->punkt + t0 * m_a;
        CPunkt ende = pLinie->punkt + t1 * m_a;
        ::PasseEndenAn(anfang, ende, bAnfang, bEnde, kanten.nGiebelSchalter, kanten);
        t0 = m_s0.Abstand(anfang) - c;
        t1 = m_s0.Abstand(ende) - c;
    }
}

std::vector<CPunkt> CPfettenLauf::ErzeugeDeckflaechen(CTraegerArray& konturFlaechen,
                                                      const CBasePosition& position, double r, double s,
                                                      const SPfettenEndKanten* pKanten, BOOL bMarkenTeilen)
{
    std::vector<CPunkt> ecken;
    if (m_Intervalle.empty())
        return ecken;
    // A set limit first stretches the outer interval and then clips below, so it can lengthen or
    // shorten the run: [1, 4] and [6, 9] with r = 0 and s = 8 become [0, 4] and [6, 8]. This needs
    // the sorted order from Vereinige, and it changes m_Intervalle for later calls too.
    if (std::isfinite(r))
        m_Intervalle.front().first = std::min(m_Intervalle.front().first, r);
    if (std::isfinite(s))
        m_Intervalle.back().second = std::max(m_Intervalle.back().second, s);
    for (const SPfettenIntervall& intervall : m_Intervalle)
    {
        double t0 = std::max(intervall.first, r);
        double t1 = std::min(intervall.second, s);
        if (t0 > t1)
            continue;
        if (pKanten)
            PasseEndenAn(t0, t1, bMarkenTeilen, *pKanten);
        // The face is laid at the corners themselves; the line points dropped onto the roof serve
        // only to find the run. The order goes once round the outline, as ErzeugeDeckflaeche needs
        // for its normal.
        const std::vector<CPunkt> flaeche = {m_Ecke1 + t0 * m_a, m_Ecke1 + t1 * m_a, m_Ecke2 + t1 * m_a,
                                             m_Ecke2 + t0 * m_a};
        if (ErzeugeDeckflaeche(konturFlaechen, position, flaeche))
            ecken.insert(ecken.end(), flaeche.begin(), flaeche.end());
    }
    return ecken;
}

// The lists stay empty when the edge is no Nachbarkante or all three rules are off; PasseEndeAn
// then finds no edge and leaves the ends alone.
SPfettenEndKanten SammleEndKanten(const CTraegerKante& kante, const CTraegerMultiPlane& koerper)
{
    const CDachEinstellungen regeln = DachRegeln();
    SPfettenEndKanten kanten;
    kanten.nGiebelSchalter = regeln.m_PfettenAnGiebelSchalter;
    if (!kante.IsNachbarKante() ||
        (!regeln.m_PfettenAnGrateVerlaengern && !regeln.m_PfettenAnKehlenVerlaengern &&
         regeln.m_PfettenAnGiebelSchalter == kGiebelAus))
        return kanten;
    std::set<const CObjKante*> gesehen;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
            {
                // Neighbouring faces can both list the same edge; the set keeps it from being
                // collected twice.
                if (!gesehen.insert(pKante).second)
                    continue;
                if (pKante->IsArt2() && regeln.m_PfettenAnKehlenVerlaengern)
                    kanten.kehlen.push_back(pKante);
                else if (pKante->IsArt1() && regeln.m_PfettenAnGrateVerlaengern)
                    kanten.grate.push_back(pKante);
                else if (pKante->IsArt7() && regeln.m_PfettenAnGiebelSchalter != kGiebelAus)
                    kanten.giebel.push_back(pKante);
            }
    return kanten;
}

// The extent of the points along the plane's own direction, counted from its reference point:
// points at 2, 5 and 3 give 2 and 5. Without points the outputs keep their values.
BOOL MissInFlaeche(const CTraegerFlaeche& flaeche, const std::vector<CPunkt>& punkte, double& dMin,
                   double& dMax)
{
    if (punkte.empty())
        return FALSE;
    const CPunkt richtung = flaeche.GetRichtungsvektor();
    dMin = kUnbegrenzt;
    dMax = -kUnbegrenzt;
    for (const CPunkt& p : punkte)
    {
        const double x = (p - flaeche.GetBezugspunkt()).Skalarprodukt(richtung);
        dMin = std::min(dMin, x);
        dMax = std::max(dMax, x);
    }
    return TRUE;
}

CObjKante* FindeKanteMitPunkt(const CPunkt& punkt, const std::vector<CObjKante*>& kanten)
{
    for (CObjKante* pKante : kanten)
        if (pKante && pKante->EnthaeltPunkt(punkt, 1))
            return pKante;
    return nullptr;
}

CWand* FindeGiebelwand(const CObjKante& giebel)
{
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    if (!pGeschoss)
        return nullptr;
    CRefObjectArray<CWand> waende;
    pGeschoss->GetHausseiten(waende, FALSE, FALSE);
    const CPunkt s = InGrundriss(Punkt(giebel.GetAnfangsPunkt()));
    const CPunkt t = InGrundriss(Punkt(giebel.GetEndPunkt()));
    CPunkt u = t - s;
    if (!u.Normiere())
        return nullptr;
    // The nearest parallel house side whose base line the edge overlaps when dropped onto it.
    CWand* pBeste = nullptr;
    double dBester = kUnbegrenzt;
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
    {
        CWand* pWand = waende.GetAt(i);
        if (!pWand)
            continue;
        const CPunkt b = InGrundriss(pWand->GetStartPunkt());
        const CPunkt c = InGrundriss(pWand->GetEndPunkt());
        CPunkt v = c - b;
        // The length has to be read before Normiere makes v a unit vector in the test below. That
        // test accepts walls running either way, as |v · u| is 1 for both.
        const double dLaenge = v.Betrag();
        if (dLaenge < GeoEps() || !v.Normiere() || std::fabs(std::fabs(v.Skalarprodukt(u)) - 1.0) > GeoEps())
            continue;
        CPunkt normale(v.y, -v.x, 0.0);
        const double dAbstand = (s - b).Skalarprodukt(normale);
        // Positions along the wall's line, on which the wall covers 0 to dLaenge. With a wall of
        // 10, an edge that drops onto 8 to 14 counts; one on 12 to 14 does not, however close it
        // lies.
        const double dLo = std::min((s - b).Skalarprodukt(v), (t - b).Skalarprodukt(v));
        const double dHi = std::max((s - b).Skalarprodukt(v), (t - b).Skalarprodukt(v));
        double lo = 0.0, hi = 0.0;
        if (dHi - dLo < GeoEps() || !IntervalleUeberlappenEcht(lo, hi, dLo, dHi, 0.0, dLaenge))
            continue;
        if (std::fabs(dAbstand) < dBester)
        {
            dBester = std::fabs(dAbstand);
            pBeste = pWand;
        }
    }
    return pBeste;
}
