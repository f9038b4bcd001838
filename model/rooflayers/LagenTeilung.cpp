/*
 * Divides the plan area of a tile course into rows and aligns its columns. Berechne sets up an
 * oblique frame (s along the rows, h across them), takes over the faces, reads their bounds and
 * binding edges and then builds a chain of sections with constant row spacing, whose first section
 * is this object itself. RichteSpaltenAus works on those bounds and flags, so it has to follow
 * Berechne, which also resets the origin. GetLage and FindeLage translate between row numbers and
 * heights; row 0 is the base, one spacing below row 1.
 */
#include "model/rooflayers/LagenTeilung.h"

#include "core/VersionWord.h"
#include "model/rooflayers/PfannenLage.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CTeilungsAbschnitt, CRefObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CLagenTeilung, CTeilungsAbschnitt, VERSIONABLE_SCHEMA | 2)

namespace
{
// A direction that is vertical or zero has no usable angle in plan, so the substitute is taken.
double PlanWinkel(const CPunkt& richtung, double dErsatz)
{
    return std::hypot(richtung.x, richtung.y) > GeoEps() ? std::atan2(richtung.y, richtung.x) : dErsatz;
}

DWORD Art(const CPfannenKante& kante)
{
    return static_cast<DWORD>(kante.GetTyp());
}

// Calls f(edge) for the outer boundary of every area, areas and edges from last to first.
template <class F> void FuerRandKanten(const CRefObjectArray<CPfannenFlaeche>& flaechen, F&& f)
{
    // The lowest index follows from upper bound and size, so the array need not start at 0: upper
    // bound 3 with 3 entries gives 1.
    const int nBasis = flaechen.GetUpperBound() - flaechen.GetSize() + 1;
    for (int i = flaechen.GetUpperBound(); i >= nBasis; --i)
    {
        const CPfannenFlaeche* pFlaeche = flaechen.GetAt(i);
        const CKurve* pAussen = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr;
        for (int n = pAussen ? pAussen->GetAnzahlKanten() : 0; n >= 1; --n)
            if (auto* pKante = dynamic_cast<CPfannenKante*>(pAussen->GetKante(n)))
                if (pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
                    f(*pKante);
    }
}
} // namespace

void CTeilungsAbschnitt::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nErste) << static_cast<LONG>(m_nLetzte) << m_dStart << m_dAbstand
           << m_pNaechster;
        return;
    }
    LONG nErste = 0, nLetzte = 0;
    ar >> nErste >> nLetzte >> m_dStart >> m_dAbstand >> m_pNaechster;
    // A section that follows itself would keep every walk along the chain from ending. Longer
    // loops are caught by KetteStimmt, as row numbers must rise from section to section.
    if (m_pNaechster == this)
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_nErste = nErste;
    m_nLetzte = nLetzte;
}

CLagenTeilung::CLagenTeilung(CPfannenLage* pLage)
{
    Berechne(pLage, TRUE);
}

CLagenTeilung::~CLagenTeilung()
{
    m_Flaechen.RemoveAll();
    m_pNaechster = nullptr;
}

BOOL CLagenTeilung::Berechne(CPfannenLage* pLage, BOOL bFlaechenNeu)
{
    m_pNaechster = nullptr;
    m_nErste = m_nLetzte = 0;
    m_dStart = m_dAbstand = 0.0;
    m_dSpaltenBezug = m_dBezugUnten = m_dBezugOben = 0.0;
    m_Ursprung = CPunkt2D(0.0, 0.0);
    m_nFlags = 0;
    m_nZeilen = 0;
    if (!pLage)
        return FALSE;
    // The frame comes first: LiesRaender measures with GetS and GetH, which divide by its
    // determinant. The flags are cleared before this, since SetzeRahmen may already set
    // Gespiegelt.
    SetzeRahmen(*pLage);
    m_UntenLinks = m_ObenRechts = CPunkt2D(0.0, 0.0);
    // Without new faces the ones held stay as they are, with their edges already shifted; taking
    // over again starts from the course's own faces, so shifts do not add up.
    if (bFlaechenNeu)
        UebernimmFlaechen(*pLage);
    LiesRaender(*pLage);
    // Spacings are given on the slope, heights are measured in plan. With a factor of 1.25, a
    // spacing of 0.35 becomes 0.28.
    const double fh = pLage->GetLaengenfaktorQuer();
    const double g = pLage->GetTeilungsabstand() / fh;
    const double e = pLage->GetTeilungsabstandMin() / fh;
    // Without a boundary edge both corners are still (0, 0), so this ends the calculation with no
    // rows.
    if (g <= GeoEps() || !(m_UntenLinks.y < m_ObenRechts.y))
        return FALSE;
    if (pLage->HatTeilungsart())
        TeileInAbschnitten(*pLage, g, e, fh);
    else
        TeileGleichmaessig(g, e, fh);
    return m_nZeilen > 0;
}

void CLagenTeilung::SetzeRahmen(CPfannenLage& lage)
{
    double av = PlanWinkel(lage.GetZeilenRichtung(), 0.0);
    const double au = PlanWinkel(lage.GetQuerRichtung(), av + GeoDienste::dPi / 2.0);
    // A plane that faces downwards gets its row direction turned by 180 degrees. The cross
    // direction keeps its angle, so the determinant may become negative; GetS and GetH divide by
    // it with its sign and stay correct.
    if (lage.GetEbene().IsValid() && std::cos(lage.GetEbene().GetNeigungswinkel()) < 0.0)
    {
        m_nFlags |= Gespiegelt;
        av += GeoDienste::dPi;
    }
    m_Laengs = CPunkt2D(std::cos(av), std::sin(av));
    m_Quer = CPunkt2D(std::cos(au), std::sin(au));
    m_dDet = m_Quer.y * m_Laengs.x - m_Laengs.y * m_Quer.x;
    // Parallel directions span no frame. The cross direction is then replaced by the perpendicular
    // of the row direction, for which the determinant is 1.
    if (std::abs(m_dDet) < GeoEps())
    {
        m_Quer = CPunkt2D(-m_Laengs.y, m_Laengs.x);
        m_dDet = 1.0;
    }
}

void CLagenTeilung::UebernimmFlaechen(CPfannenLage& lage)
{
    const double dFirst = lage.GetUeberstandOben().m_Value / lage.GetLaengenfaktorQuer();
    m_Flaechen.RemoveAll();
    const CRefObjectArray<CPfannenFlaeche>& vorlagen = lage.GetFlaechen();
    for (int i = vorlagen.GetUpperBound() - vorlagen.GetSize() + 1; i <= vorlagen.GetUpperBound(); ++i)
        if (CPfannenFlaeche* pVorlage = vorlagen.GetAt(i))
        {
            // The edges are shifted on a new face, not on the course's template. A face whose
            // shift answers FALSE is left out of the division.
            CRefPointer<CPfannenFlaeche> pFlaeche(new CPfannenFlaeche(pVorlage));
            // Courses in sections start at every eaves-side and ridge-side edge, so each is moved;
            // even courses run from one eaves line to one ridge line, so only the edges binding
            // them or on the course's own eaves and ridge lines are.
            if (pFlaeche->VerschiebeRandKanten(lage.HatTeilungsart(), lage.GetUeberstandUntenGrund(), dFirst,
                                               lage.GetTraufKante(), lage.GetFirstKante()))
                m_Flaechen.Add(pFlaeche);
        }
}

void CLagenTeilung::LiesRaender(CPfannenLage& lage)
{
    const bool bGleichmaessig = !lage.HatTeilungsart();
    const bool bSchief = bGleichmaessig && std::abs(m_Quer.x * m_Laengs.x + m_Quer.y * m_Laengs.y) > GeoEps();
    const double fs = lage.GetLaengenfaktorLatten();
    const double dSeite = GetRichtung();
    bool bErste = true;
    bool bOrtgangHoehe = false;
    double dOrtgangHoehe = 0.0;
    FuerRandKanten(m_Flaechen,
                   [&](const CPfannenKante& kante)
                   {
                       // Start points are enough for the bounds, because on a closed boundary each
                       // corner is the start of one edge.
                       const CPunkt2D a(GetS(*kante.GetAnfangsPunkt()), GetH(*kante.GetAnfangsPunkt()));
                       if (bErste)
                           m_UntenLinks = m_ObenRechts = a;
                       bErste = false;
                       m_UntenLinks = CPunkt2D(std::min(m_UntenLinks.x, a.x), std::min(m_UntenLinks.y, a.y));
                       m_ObenRechts = CPunkt2D(std::max(m_ObenRechts.x, a.x), std::max(m_ObenRechts.y, a.y));
                       // A later binding edge overwrites an earlier one. As the walk runs from
                       // last to first, the edge with the lowest index decides when several of a
                       // kind bind.
                       const bool bBindet = kante.GetFlags() & CPfannenKante::AusrichtungsKante;
                       const bool bOrtgang = Art(kante) == CPfannenKante::kOrtgangLinks ||
                                             Art(kante) == CPfannenKante::kOrtgangRechts;
                       if (bBindet && bGleichmaessig && Art(kante) == CPfannenKante::kTraufseite)
                       {
                           m_nFlags |= UntenGebunden;
                           m_dBezugUnten = a.y;
                       }
                       else if (bBindet && bGleichmaessig && Art(kante) == CPfannenKante::kFirstseite)
                       {
                           m_nFlags |= ObenGebunden;
                           m_dBezugOben = a.y;
                       }
                       else if (bBindet && bOrtgang)
                       {
                           m_nFlags |= SpaltenGebunden;
                           m_dSpaltenBezug = a.x;
                           // Verge tiles have their own width, so the columns start beside them.
                           // With a side factor of 1 and fs = 1, a left verge at s = 2.0 with
                           // tiles 0.3 wide puts the reference at 2.3, a right one at 1.7.
                           if (kante.GetFlags() & CPfannenKante::Randpfannen)
                               m_dSpaltenBezug += dSeite *
                                                  (Art(kante) == CPfannenKante::kOrtgangLinks
                                                       ? lage.GetRandBreiteLinks()
                                                       : -lage.GetRandBreiteRechts()) /
                                                  fs;
                       }
                       // In an oblique frame the highest point of the verges serves as the upper
                       // reference, but it is applied below only if no ridge-side edge binds the
                       // top.
                       if (bOrtgang && bSchief)
                       {
                           const double h = std::max(a.y, GetH(*kante.GetEndPunkt()));
                           dOrtgangHoehe = bOrtgangHoehe ? std::max(dOrtgangHoehe, h) : h;
                           bOrtgangHoehe = true;
                       }
                   });
    if (!(m_nFlags & ObenGebunden) && bOrtgangHoehe)
    {
        m_nFlags |= ObenGebunden;
        m_dBezugOben = dOrtgangHoehe;
    }
}

// One section. A bound top takes the spacing that fits whole intervals between start and top (the
// standard spacing when that falls short of the minimum) and continues it down to the bottom and
// up beyond the top; a free top divides by the minimum spacing from the start up.
void CLagenTeilung::TeileGleichmaessig(double g, double e, double fh)
{
    const double eps = GeoEps();
    const double B = (m_nFlags & UntenGebunden) ? m_dBezugUnten : m_UntenLinks.y;
    // A free top is taken slightly below the highest point, so the last row does not land on the
    // boundary itself.
    const double T = (m_nFlags & ObenGebunden) ? m_dBezugOben : m_ObenRechts.y - 10.0 * eps;
    // An area lower than the minimum spacing gets its start moved down, so that exactly one
    // minimum interval fits below the top.
    const double S = B + e > T ? T - e : B;
    if (T - S <= eps)
        return;
    double t = 0.0;
    int nGesamt = 0;
    if (m_nFlags & ObenGebunden)
    {
        // The small deduction keeps rounding from adding an interval. For T - S = 3 and g = 0.34
        // the quotient 8.82 gives n = 9 and a spacing of 0.333.
        const double n = std::ceil((T - S) / g - 0.01 * eps);
        if (n < 1.0)
            return;
        t = (T - S) / n;
        // Compared on the slope, hence the factor fh. With T - S = 0.5, g = 0.34 and e = 0.32, two
        // intervals of 0.25 fall short, so the standard spacing 0.34 is used and AbstandImBereich
        // stays unset.
        if ((t - e) * fh / 10.0 >= -eps)
            m_nFlags |= AbstandImBereich;
        else
            t = g;
        // Row m lies exactly on the top reference and the base is m spacings below it. With T = 3,
        // the lowest point at 0 and t = 1/3, m is 10, the base is at -1/3 and row 1 is at 0.
        const int m = static_cast<int>(std::floor((T - m_UntenLinks.y + eps) / t)) + 1;
        m_Ursprung.y = T - m * t;
        nGesamt = m + static_cast<int>(std::floor((m_ObenRechts.y - T) / t));
    }
    else
    {
        // For T - S = 3, e = 0.32 and g = 0.34 this gives 9 intervals of 0.333 and therefore 10
        // rows. The cap at g applies when even one minimum interval more would not fit but the
        // stretched spacing exceeds the standard.
        const int n = static_cast<int>(std::floor((T - S) / (e > eps ? e : g)));
        t = std::min((T - S) / std::max(n, 1), g);
        m_nFlags |= AbstandImBereich;
        m_Ursprung.y = S - t;
        nGesamt = n + 1;
    }
    if (nGesamt < 1)
        return;
    m_nErste = 1;
    m_nLetzte = m_nZeilen = nGesamt;
    m_dStart = m_dAbstand = t;
}

// Sections between the breaks the unbound eaves-side and ridge-side edges make: each stretch is
// divided into whole intervals of at most the standard spacing, the last one with a free top from
// the bottom up by the minimum spacing; neighbouring stretches with equal spacing share a section.
void CLagenTeilung::TeileInAbschnitten(CPfannenLage& lage, double g, double e, double fh)
{
    const double eps = GeoEps();
    // The provisional bottom lies half a tolerance low, so an edge at the bottom sorts after it.
    // If such an edge exists, it replaces the provisional break below.
    std::vector<double> brueche{m_UntenLinks.y - 0.5 * eps};
    FuerRandKanten(
        m_Flaechen,
        [&](const CPfannenKante& kante)
        {
            if ((Art(kante) == CPfannenKante::kTraufseite || Art(kante) == CPfannenKante::kFirstseite) &&
                !(kante.GetFlags() & CPfannenKante::NichtAusrichten))
            {
                const double h = GetH(*kante.GetAnfangsPunkt());
                brueche.insert(std::upper_bound(brueche.begin(), brueche.end(), h), h);
            }
        });
    if (brueche.size() > 1 && brueche[1] - eps < brueche[0])
        brueche.erase(brueche.begin());
    bool bObenFrei = false;
    // The top counts as free when the last break lies lower than the ridge overhang, in plan, can
    // explain.
    if (brueche.back() + eps < m_ObenRechts.y - lage.GetUeberstandOben().m_Value / fh)
    {
        brueche.push_back(m_ObenRechts.y - 10.0 * eps);
        bObenFrei = true;
    }
    m_nFlags |= AbstandImBereich;
    CTeilungsAbschnitt* pAbschnitt = this;
    double dUnten = brueche.front();
    for (size_t i = 1; i < brueche.size(); ++i)
    {
        // Breaks closer than the tolerance are skipped without moving dUnten, so edges at the same
        // height make one break.
        if (brueche[i] - dUnten < eps)
            continue;
        const double H = brueche[i] - dUnten;
        int n = 0;
        double t = 0.0;
        if (bObenFrei && i + 1 == brueche.size())
        {
            n = static_cast<int>(std::floor(H / (e > eps ? e : g)));
            t = std::min(H / std::max(n, 1), g);
        }
        else
        {
            n = static_cast<int>(std::ceil(H / g - 0.01 * eps));
            t = H / std::max(n, 1);
            if ((t - e) * fh / 10.0 < -eps)
                m_nFlags &= ~AbstandImBereich;
        }
        if (n >= 1)
        {
            // The first stretch fills this object. It has one row more than intervals, as row 1
            // lies on its lower end: 9 intervals from 0 to 3 make rows 1 to 10.
            if (m_nZeilen == 0)
            {
                m_dAbstand = m_dStart = t;
                m_Ursprung.y = dUnten - t;
                m_nErste = 1;
                m_nZeilen = 1;
            }
            else if (std::abs(t - pAbschnitt->m_dAbstand) > eps)
            {
                CRefPointer<CTeilungsAbschnitt> pNeu(new CTeilungsAbschnitt);
                pNeu->m_dAbstand = t;
                // Start heights are measured from the common base. After row 10 at 3.0 with the
                // base at -0.333, a stretch spaced 0.3 starts at 3.633, which puts row 11 at 3.3.
                pNeu->m_dStart = t + dUnten - m_Ursprung.y;
                pNeu->m_nErste = m_nZeilen + 1;
                pAbschnitt->m_pNaechster = pNeu;
                pAbschnitt = pNeu;
            }
            m_nZeilen += n;
            pAbschnitt->m_nLetzte = m_nZeilen;
        }
        dUnten = brueche[i];
    }
}

BOOL CLagenTeilung::RichteSpaltenAus(CPfannenLage* pLage)
{
    const double eps = GeoEps();
    const double dAlt = m_Ursprung.x;
    m_nFlags &= ~(LinkerRandAmBezug | RechterRandAmBezug);
    const double fs = pLage ? pLage->GetLaengenfaktorLatten() : 1.0;
    const BOOL bHalbe = pLage && pLage->HatHalbePfannen();
    // The column width in plan; with half tiles the grid has half the width, so a whole tile takes
    // two columns.
    const double w = pLage ? pLage->GetPfannenBreite() * (bHalbe ? 0.5 : 1.0) / fs : 0.0;
    // Also catches a null course, whose width is 0; the branches below can therefore use pLage
    // freely.
    if (w < eps)
    {
        m_Ursprung.x = m_UntenLinks.x;
        return TRUE;
    }
    if (m_nFlags & SpaltenGebunden)
    {
        int n = static_cast<int>(std::ceil((m_dSpaltenBezug - m_UntenLinks.x) / w));
        // An even number of half columns keeps the reference on a whole tile's edge. With the
        // reference at 2.2, the left bound at 0 and w = 0.15, n goes from 15 to 16 and the origin
        // to -0.2.
        if (bHalbe && n % 2 != 0)
            ++n;
        m_Ursprung.x = m_dSpaltenBezug - n * w;
    }
    else if (pLage->HatGleicheBreiteWieNachbar())
    {
        m_Ursprung.x = GetS(pLage->GetNachbarLage(FALSE)->GetZeilenPunkt(0));
        const double k = (m_Ursprung.x - m_UntenLinks.x) / w;
        // Moves the neighbour's column line by whole columns until it lies on the left bound or
        // less than one column before it: k = 2.4 ends at -0.6 columns, k = -2.4 at -0.4.
        m_Ursprung.x += k < 0.0 ? std::floor(std::abs(k)) * w : -std::ceil(k) * w;
    }
    else
    {
        double dLinks = 0.0, dRechts = 0.0;
        bool bLinksGefunden = false, bRechtsGefunden = false;
        FuerRandKanten(
            m_Flaechen,
            [&](const CPfannenKante& kante)
            {
                const double s = GetS(*kante.GetAnfangsPunkt());
                const bool bRandpfannen = kante.GetFlags() & CPfannenKante::Randpfannen;
                if (Art(kante) == CPfannenKante::kOrtgangLinks && std::abs(s - m_UntenLinks.x) <= eps)
                {
                    m_nFlags |= LinkerRandAmBezug;
                    if (bRandpfannen && !bLinksGefunden)
                        dLinks = pLage->GetRandBreiteLinks() / fs;
                    bLinksGefunden = bLinksGefunden || bRandpfannen;
                }
                else if (Art(kante) == CPfannenKante::kOrtgangRechts && std::abs(s - m_ObenRechts.x) <= eps)
                {
                    m_nFlags |= RechterRandAmBezug;
                    if (bRandpfannen && !bRechtsGefunden)
                        dRechts = pLage->GetRandBreiteRechts() / fs;
                    bRechtsGefunden = bRechtsGefunden || bRandpfannen;
                }
            });
        const double W = m_ObenRechts.x - m_UntenLinks.x - dLinks - dRechts;
        // R is what whole columns have too much over the width between the verge tiles, shared
        // equally by both sides. W = 3.1 and w = 0.3 need 11 columns, so R = 0.2 and the grid
        // starts 0.1 earlier. An excess of nearly a full column comes from rounding and is
        // dropped.
        double R = std::ceil(W / w) * w - W;
        if (std::abs(R - w) < eps)
            R = 0.0;
        m_Ursprung.x = m_UntenLinks.x + ((m_nFlags & Gespiegelt) ? dRechts : dLinks) - R / 2.0;
        // An origin right of the left bound would leave a strip uncovered, so it goes back by
        // whole columns: 0.15 with w = 0.3 becomes -0.15.
        if (m_Ursprung.x - m_UntenLinks.x > eps)
            m_Ursprung.x -= std::ceil((m_Ursprung.x - m_UntenLinks.x) / w) * w;
    }
    return std::abs(m_Ursprung.x - dAlt) > eps;
}

CPunkt CLagenTeilung::GetPunkt(double s, double h) const
{
    return CPunkt(s * m_Laengs.x + h * m_Quer.x, s * m_Laengs.y + h * m_Quer.y, 0.0);
}

double CLagenTeilung::GetS(const CPunkt& p) const
{
    // Cramer's rule for p = s * m_Laengs + h * m_Quer, the inverse of GetPunkt. GetH does the same
    // for h.
    return (m_Quer.y * p.x - m_Quer.x * p.y) / m_dDet;
}

double CLagenTeilung::GetH(const CPunkt& p) const
{
    return (m_Laengs.x * p.y - m_Laengs.y * p.x) / m_dDet;
}

const CTeilungsAbschnitt* CLagenTeilung::AbschnittVon(int n) const
{
    if (m_nZeilen <= 0 || n < 0 || n > m_nZeilen)
        return nullptr;
    // The first section whose last row is not below n is the right one, since the chain is
    // numbered without gaps. Row 0 falls to the first section, where HoeheVon yields the base.
    for (const CTeilungsAbschnitt* p = this; p; p = p->m_pNaechster)
        if (n <= p->m_nLetzte)
            return p;
    return nullptr;
}

double CLagenTeilung::HoeheVon(const CTeilungsAbschnitt& abschnitt, int n) const
{
    return m_Ursprung.y + abschnitt.m_dStart + abschnitt.m_dAbstand * (n - abschnitt.m_nErste);
}

int CLagenTeilung::GetLage(int n, double& s, double& h, double& dAbstand) const
{
    s = m_Ursprung.x;
    h = m_Ursprung.y;
    dAbstand = 0.0;
    const CTeilungsAbschnitt* pAbschnitt = AbschnittVon(n);
    if (!pAbschnitt)
        return 0;
    h = HoeheVon(*pAbschnitt, n);
    const CTeilungsAbschnitt* pNaechster = pAbschnitt->m_pNaechster;
    if (n < pAbschnitt->m_nLetzte)
    {
        dAbstand = pAbschnitt->m_dAbstand;
        return 1;
    }
    // At a section's end the distance to the next row is the next section's spacing, and -1
    // reports that change. The last row of all has distance 0 and answers 1; a number out of range
    // answers 0 with the base position.
    dAbstand = pNaechster ? pNaechster->m_dAbstand : 0.0;
    return pNaechster ? -1 : 1;
}

// Below the base the distance below is -DBL_MAX and the one above runs to the base; above the last
// course the distance below is -DBL_MAX and "above" holds the last course's position.
int CLagenTeilung::FindeLage(const CPunkt& p, double& dUnten, double& dOben) const
{
    // The answer is -k for a point on row k within the tolerance and r for a point between rows r
    // and r + 1. It is 0 on or below the base, or between base and row 1.
    const double eps = GeoEps();
    dUnten = -DBL_MAX;
    dOben = DBL_MAX;
    if (m_nZeilen <= 0)
        return 0;
    const double h = GetH(p);
    if (std::abs(h - m_Ursprung.y) <= eps)
    {
        dOben = m_dAbstand;
        return 0;
    }
    if (h < m_Ursprung.y)
    {
        dOben = m_Ursprung.y - h;
        return 0;
    }
    // The course r at or below h inside each section follows from its step; a section's courses
    // are never walked one by one (a stored count may be large).
    double dUnter = m_Ursprung.y;
    for (const CTeilungsAbschnitt* pAbschnitt = this; pAbschnitt; pAbschnitt = pAbschnitt->m_pNaechster)
    {
        const int nErste = pAbschnitt->m_nErste;
        const int nLetzte = pAbschnitt->m_nLetzte;
        const double t = pAbschnitt->m_dAbstand;
        if (nLetzte < nErste || t <= 0.0)
            continue;
        const double dAnfang = HoeheVon(*pAbschnitt, nErste);
        const double x = std::floor((h - dAnfang) / t);
        // The quotient is limited while still a double, so a point far above the section is not
        // converted to an int that cannot hold it.
        const int r = x < 0.0 ? nErste - 1 : x >= nLetzte - nErste ? nLetzte : nErste + static_cast<int>(x);
        // Rounding can put a point on a row just below it, so the row above is tried as well.
        for (const int k : {r, r + 1})
            if (k >= nErste && k <= nLetzte && std::abs(h - HoeheVon(*pAbschnitt, k)) <= eps)
            {
                dUnten = t;
                if (k < nLetzte)
                    dOben = t;
                else if (pAbschnitt->m_pNaechster)
                    dOben = pAbschnitt->m_pNaechster->m_dAbstand;
                return -k;
            }
        if (r < nLetzte)
        {
            // Before a section's first row the lower neighbour belongs to the previous section.
            // With rows 10 at 3.0 and 11 at 3.3, h = 3.1 answers 10 with 0.1 below and 0.2 above.
            const double dDarunter = r < nErste ? dUnter : HoeheVon(*pAbschnitt, r);
            dUnten = h - dDarunter;
            dOben = HoeheVon(*pAbschnitt, r + 1) - h;
            return r;
        }
        dUnter = HoeheVon(*pAbschnitt, nLetzte);
    }
    dOben = dUnter;
    return m_nZeilen;
}

double CLagenTeilung::GetLagenWinkel() const
{
    return CPunkt::AzimutVon(m_Laengs.x, m_Laengs.y);
}

void CLagenTeilung::Serialize(CArchive& ar)
{
    CTeilungsAbschnitt::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        ar << m_dDet;
        m_Quer.Serialize(ar);
        m_Flaechen.Serialize(ar);
        m_Ursprung.Serialize(ar);
        m_Laengs.Serialize(ar);
        m_UntenLinks.Serialize(ar);
        m_ObenRechts.Serialize(ar);
        ar << static_cast<LONG>(m_nFlags) << static_cast<LONG>(m_nZeilen) << m_dSpaltenBezug << m_dBezugUnten
           << m_dBezugOben;
        return;
    }
    if (wVersion >= 2)
    {
        ar >> m_dDet;
        m_Quer.Serialize(ar);
    }
    m_Flaechen.Serialize(ar);
    m_Ursprung.Serialize(ar);
    m_Laengs.Serialize(ar);
    m_UntenLinks.Serialize(ar);
    m_ObenRechts.Serialize(ar);
    LONG nFlags = 0, nZeilen = 0;
    ar >> nFlags >> nZeilen >> m_dSpaltenBezug >> m_dBezugUnten >> m_dBezugOben;
    m_nFlags = nFlags;
    m_nZeilen = std::max<LONG>(nZeilen, 0);
    // Version 1 stored no cross direction; its rows were measured at right angles, so the
    // perpendicular frame is restored.
    if (wVersion < 2)
    {
        m_Quer = CPunkt2D(-m_Laengs.y, m_Laengs.x);
        m_dDet = 1.0;
    }
    // GetS and GetH divide by the determinant, and the row lookups rely on an unbroken chain, so
    // neither is accepted otherwise.
    if (std::abs(m_dDet) < GeoEps() || !KetteStimmt())
        AfxThrowArchiveException(CArchiveException::badIndex);
}

BOOL CLagenTeilung::KetteStimmt() const
{
    // Without rows the chain needs no check, because the lookups return before walking it.
    if (m_nZeilen == 0)
        return TRUE;
    for (const CTeilungsAbschnitt* p = this; p; p = p->m_pNaechster)
    {
        const CTeilungsAbschnitt* pNaechster = p->m_pNaechster;
        // Written as a negated comparison so that a spacing that is not a number is refused too.
        if (p->m_nLetzte < p->m_nErste || !(p->m_dAbstand > 0.0) ||
            (pNaechster && pNaechster->m_nErste != p->m_nLetzte + 1))
            return FALSE;
        if (!pNaechster)
            return p->m_nLetzte == m_nZeilen;
    }
    return FALSE;
}
