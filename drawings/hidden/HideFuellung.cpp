// The filled view of the hidden-line view: the pictures of the visible edge pieces cut the view
// into vertical strips and the strips into cells; each cell goes to the face nearest the viewer at
// its middle, runs of cells between the same two edges become one quadrilateral on that face, filled
// with the face's hatch and pen.
#include "drawings/hidden/Hide.h"
#include "geometry/Parameter.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/roof/DachFlaeche.h"
#include "model/services/FortschrittsAnzeige.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>

namespace
{
// The slope of a piece that stands upright in the picture; such pieces bound nothing.
constexpr double kSenkrecht = 9999999.0;
// Events closer than this are one; cells lower than the other are not filled.
constexpr double kEreignisAbstand = 0.01;
constexpr double kZellenHoehe = 0.001;
// The diagonal factor of the face octagons, as the fill has always tested it.
constexpr double kDiagonale = 0.70710678;
constexpr double kKleinsteFlaeche = 0.0001;
constexpr int kFortschrittsSchritt = 10;

// The picture of one visible piece of a solid edge, its ends ordered along x.
struct ScanKante
{
    double x1, y1, x2, y2, steigung;
    double Y(double x) const { return (x - x1) * steigung + y1; }
};

// Where a scan edge crosses the middle of a strip.
struct YPunkt
{
    double y;
    size_t nKante;
    bool bVerbunden = false;
};

struct Streifen
{
    double xLinks, xRechts, xMitte;
    std::vector<YPunkt> punkte; // ascending y
};

bool InBereich(double x, const CIntervall& b)
{
    return x >= b.m_anfang && x <= b.m_ende;
}

// Whether the point of the face's plane lies inside its curves: the sides crossed by a ray within
// the plane, counted.
bool IsInnerhalb(const CHideFlaeche& f, const CPunkt& x)
{
    if (f.rand.empty())
        return false;
    CPunkt d0 = f.rand.front().ende - f.rand.front().o;
    d0.Normiere();
    const CPunkt m = d0.Kreuzprodukt(f.n);
    const double c = d0.Skalarprodukt(x), cm = m.Skalarprodukt(x);
    int nZaehler = 0;
    for (const CHideFlaeche::SRand& seite : f.rand)
    {
        const double sp = d0.Skalarprodukt(seite.o) - c, sq = d0.Skalarprodukt(seite.ende) - c;
        if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0))
        {
            const CPunkt z = (1.0 / (sq - sp)) * (sq * seite.o - sp * seite.ende);
            nZaehler += m.Skalarprodukt(z) > cm ? 1 : 0;
        }
    }
    return nZaehler % 2 == 1;
}
} // namespace

CHideFuellung::CHideFuellung(int nSchraffur, WORD wStift) : m_nSchraffur(nSchraffur), m_wStift(wStift) {}

CHideFuellung GetFuellung(const CHideFlaeche& f)
{
    constexpr int kDach = 12;
    constexpr WORD kDachStift = 19;
    const CGraphObj* pG = f.pObjekt ? f.pObjekt->GetRootObjekt() : nullptr;
    if (dynamic_cast<const CDachFlaeche*>(f.pFlaeche))
        return f.n.z > GeoEps() ? CHideFuellung(kDach, kDachStift)
                                : CHideFuellung(0, CHideFuellung::kStandardStift);
    const auto* pTraeger = dynamic_cast<const CTraegerFlaeche*>(pG);
    const auto* pSchicht = dynamic_cast<const CSchichtTraegerFlaeche*>(f.pFlaeche);
    if (pTraeger || pSchicht)
    {
        const CTraegerFlaeche* pArtVon = pTraeger ? pTraeger : pSchicht;
        const int nArt = pArtVon->GetArt();
        const auto* pGSchicht = dynamic_cast<const CSchichtTraegerFlaeche*>(pG);
        const CSchicht* pLage =
            pGSchicht && pGSchicht->m_pSchicht ? static_cast<const CSchicht*>(pGSchicht->m_pSchicht)
            : pSchicht && pSchicht->m_pSchicht ? static_cast<const CSchicht*>(pSchicht->m_pSchicht)
                                               : nullptr;
        if (nArt >= CSchicht::kErsteTraegerArt && nArt <= CSchicht::kLetzteTraegerArt && pLage)
        {
            const CSchichtDarstellung& darstellung = CSchichtDarstellung::Get();
            return CHideFuellung(darstellung.GetSchraffur(*pLage), darstellung.GetStift(*pLage));
        }
        return CHideFuellung(0, CHideFuellung::kStandardStift);
    }
    if (dynamic_cast<const CHolz*>(pG))
        return CHideFuellung(0, pG->GetStift());
    return CHideFuellung(0, CHideFuellung::kStandardStift);
}

void CHide::Fuellen(CGraphObjArray& ausgabe) const
{
    const CString strText = LoadLanguageString(IDS_FLAECHEN_FUELLEN);
    // The scan table, sorted by x1; equal x1 keep their order.
    std::vector<ScanKante> scan;
    for (const CRefPointer<CHideIntervallKante>& r : m_ergebnis)
    {
        if (!r->IsDurchgezogen())
            continue;
        for (POSITION pos = r->GetIntervalle().GetHeadPosition(); pos;)
        {
            const CIntervall* i = r->GetIntervalle().GetNext(pos);
            const CPunkt p1 = r->GetPunkt(i->m_anfang), p2 = r->GetPunkt(i->m_ende);
            ScanKante k{p1.Skalarprodukt(m_u), p1.Skalarprodukt(m_w), p2.Skalarprodukt(m_u),
                        p2.Skalarprodukt(m_w), 0};
            if (k.x1 > k.x2)
            {
                std::swap(k.x1, k.x2);
                std::swap(k.y1, k.y2);
            }
            k.steigung = std::fabs(k.x2 - k.x1) > 0.001 ? (k.y2 - k.y1) / (k.x2 - k.x1) : kSenkrecht;
            if (k.steigung == kSenkrecht)
                continue;
            scan.insert(std::upper_bound(scan.begin(), scan.end(), k,
                                         [](const ScanKante& a, const ScanKante& b) { return a.x1 < b.x1; }),
                        k);
        }
    }
    std::vector<double> ereignisse;
    for (const ScanKante& k : scan)
        for (const double x : {k.x1, k.x2})
            if (std::none_of(ereignisse.begin(), ereignisse.end(),
                             [&](double e) { return std::fabs(e - x) < kEreignisAbstand; }))
                ereignisse.insert(std::upper_bound(ereignisse.begin(), ereignisse.end(), x), x);
    const int nE = static_cast<int>(ereignisse.size());
    std::vector<Streifen> streifen;
    for (int j = 1; j < nE; ++j)
    {
        Streifen s{ereignisse[static_cast<size_t>(j - 1)], ereignisse[static_cast<size_t>(j)], 0, {}};
        s.xMitte = (s.xLinks + s.xRechts) / 2;
        for (size_t k = scan.size(); k-- > 0;)
            if (scan[k].x1 < s.xMitte && s.xMitte < scan[k].x2)
            {
                const YPunkt p{scan[k].Y(s.xMitte), k};
                s.punkte.insert(std::upper_bound(s.punkte.begin(), s.punkte.end(), p,
                                                 [](const YPunkt& a, const YPunkt& b) { return a.y < b.y; }),
                                p);
            }
        streifen.push_back(std::move(s));
    }

    CFortschrittsAnzeige& fortschritt = CFortschrittsAnzeige::Get();
    fortschritt.StartProgress(0, nE);
    // The picture point (x, y) at image depth z, back in the model.
    auto modell = [&](double x, double y, double z) { return x * m_u + y * m_w + z * m_v; };
    for (size_t j = 0; j < streifen.size(); ++j)
    {
        const int nStreifen = static_cast<int>(j) + 1;
        if (nStreifen % kFortschrittsSchritt == 0)
        {
            fortschritt.SetProgress(nStreifen);
            fortschritt.SetText(strText + IntToText(nStreifen) + "/" + IntToText(nE));
        }
        Streifen& s = streifen[j];
        for (size_t i = 1; i < s.punkte.size(); ++i)
        {
            if (s.punkte[i].bVerbunden || s.punkte[i].y - s.punkte[i - 1].y <= kZellenHoehe)
                continue;
            // The face nearest the viewer at the cell's middle; the first of equally near ones.
            const double xc = s.xMitte, yc = (s.punkte[i - 1].y + s.punkte[i].y) / 2;
            const CPunkt a = modell(xc, yc, 0);
            const CHideFlaeche* pBeste = nullptr;
            double dBeste = -999999999.0;
            for (const std::unique_ptr<CHideFlaeche>& pF : m_flaechen)
            {
                const CHideFlaeche& f = *pF;
                const double nv = f.n.Skalarprodukt(m_v);
                if (!InBereich(xc, f.u) || !InBereich(yc, f.w) ||
                    !InBereich((xc + yc) * kDiagonale, f.diag1) ||
                    !InBereich((xc - yc) * kDiagonale, f.diag2) || nv == 0.0)
                    continue;
                const double t = (f.dEbene - f.n.Skalarprodukt(a)) / nv;
                if (t > dBeste && IsInnerhalb(f, a + t * m_v))
                {
                    dBeste = t;
                    pBeste = &f;
                }
            }
            if (!pBeste)
                continue;
            // The run of following strips in which the two edges stay neighbours.
            const size_t e1 = s.punkte[i - 1].nKante, e2 = s.punkte[i].nKante;
            size_t nLetzter = j;
            for (size_t jj = j + 1; jj < streifen.size(); ++jj)
            {
                std::vector<YPunkt>& p = streifen[jj].punkte;
                auto d = std::find_if(p.begin(), p.end(), [&](const YPunkt& y) { return y.nKante == e1; });
                auto b = std::find_if(p.begin(), p.end(), [&](const YPunkt& y) { return y.nKante == e2; });
                if (d == p.end() || b == p.end() || b != d + 1)
                    break;
                b->bVerbunden = true;
                nLetzter = jj;
            }
            const double xl = s.xLinks, xr = streifen[nLetzter].xRechts;
            const CHideFlaeche& f = *pBeste;
            const double nv = f.n.Skalarprodukt(m_v);
            auto aufFlaeche = [&](double x, double y)
            {
                const CPunkt p = modell(x, y, 0);
                return p + ((f.dEbene - f.n.Skalarprodukt(p)) / nv) * m_v;
            };
            CPunkt ecken[4] = {aufFlaeche(xl, scan[e1].Y(xl)), aufFlaeche(xr, scan[e1].Y(xr)),
                               aufFlaeche(xr, scan[e2].Y(xr)), aufFlaeche(xl, scan[e2].Y(xl))};
            CPunkt* zeiger[4] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
            // A layer face fills as itself, anything else as the object the face belongs to.
            const auto* pGOFlaeche = dynamic_cast<const CGOFlaeche*>(f.pObjekt);
            auto* pSchicht =
                pGOFlaeche ? dynamic_cast<CSchichtTraegerFlaeche*>(pGOFlaeche->GetFlaeche()) : nullptr;
            CGraphObj* pBesitzer = pSchicht && pSchicht->m_pSchicht
                                       ? static_cast<CGraphObj*>(pSchicht)
                                       : (f.pObjekt ? f.pObjekt->GetRootObjekt() : nullptr);
            CRefPointer<CGOFlaeche> pFuellung = new CGOFlaeche(pBesitzer, zeiger, 4);
            pFuellung->SetStatus(0x80);
            if (!pFuellung->GetFlaeche() ||
                std::fabs(pFuellung->GetFlaeche()->GetInhalt()) <= kKleinsteFlaeche)
                continue;
            const CHideFuellung fuellung = GetFuellung(f);
            pFuellung->SetSchraffur(fuellung.m_nSchraffur, 0.0);
            if (pBesitzer == pSchicht && pSchicht)
                pFuellung->SetStift(fuellung.m_wStift);
            pFuellung->SetUmriss(FALSE);
            ausgabe.Add(pFuellung);
        }
    }
    fortschritt.EndProgress();
}
