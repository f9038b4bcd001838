#include "model/roof/WaagrechteKanten.h"

#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

#include <algorithm>
#include <cmath>

namespace
{
// Leaves hold up to this many edges.
constexpr uint32_t kBlatt = 8;

double Koordinate(const CPunkt& p, int i)
{
    return i == 0 ? p.x : i == 1 ? p.y : p.z;
}
} // namespace

int CWaagrechteKanten::IstWaagrecht(const CKante& kante)
{
    return std::fabs(kante.GetNeigungswinkel()) < GeoEps();
}

int CWaagrechteKanten::LiegtDaneben(const CKante& kante, const CPunkt& S, const CPunkt& d, double l)
{
    if (std::fabs(kante.GetAnfangsPunkt()->z - S.z) >= GeoEps())
        return 0;
    const double p1 = (*kante.GetAnfangsPunkt() - S).Skalarprodukt(d);
    const double p2 = (*kante.GetEndPunkt() - S).Skalarprodukt(d);
    return std::max(p1, p2) > GeoEps() && std::min(p1, p2) < l - GeoEps();
}

bool CWaagrechteKanten::Schicht(double z, long long& nSchicht) const
{
    if (!(std::fabs(z) < 1e15 * m_dDicke))
        return false;
    nSchicht = static_cast<long long>(std::floor(z / m_dDicke));
    return true;
}

void CWaagrechteKanten::BaueBaum(SSchicht& schicht)
{
    Folge& kanten = schicht.kanten;
    schicht.baum.clear();
    schicht.baum.push_back({{}, {}, 0, static_cast<uint32_t>(kanten.size()), 0});
    // The nodes are made in the order of the vector: each is split, when it holds more than a
    // leaf, along its box's longer side in plan at its middle edge.
    for (size_t k = 0; k < schicht.baum.size(); ++k)
    {
        SKnoten knoten = schicht.baum[k];
        for (int i = 0; i < 3; ++i)
            knoten.unten[i] = HUGE_VAL, knoten.oben[i] = -HUGE_VAL;
        for (uint32_t n = knoten.nVon; n < knoten.nBis; ++n)
            for (const CPunkt* p : {kanten[n].second->GetAnfangsPunkt(), kanten[n].second->GetEndPunkt()})
                for (int i = 0; i < 3; ++i)
                    knoten.unten[i] = std::min(knoten.unten[i], Koordinate(*p, i)),
                    knoten.oben[i] = std::max(knoten.oben[i], Koordinate(*p, i));
        if (knoten.nBis - knoten.nVon > kBlatt)
        {
            const int nAchse = knoten.oben[0] - knoten.unten[0] >= knoten.oben[1] - knoten.unten[1] ? 0 : 1;
            const uint32_t nMitte = knoten.nVon + (knoten.nBis - knoten.nVon) / 2;
            const auto mitte = [nAchse](const std::pair<int, CObjKante*>& e) {
                return Koordinate(*e.second->GetAnfangsPunkt(), nAchse) +
                       Koordinate(*e.second->GetEndPunkt(), nAchse);
            };
            std::nth_element(kanten.begin() + knoten.nVon, kanten.begin() + nMitte,
                             kanten.begin() + knoten.nBis,
                             [&](const auto& a, const auto& b) { return mitte(a) < mitte(b); });
            knoten.nLinks = static_cast<uint32_t>(schicht.baum.size());
            schicht.baum.push_back({{}, {}, knoten.nVon, nMitte, 0});
            schicht.baum.push_back({{}, {}, nMitte, knoten.nBis, 0});
        }
        schicht.baum[k] = knoten;
    }
}

void CWaagrechteKanten::Aufbauen(const CTHashSet<CObjKante>& set)
{
    m_pSet = &set;
    m_dDicke = 4.0 * GeoEps();
    m_schichten.clear();
    m_ohneSchicht.clear();
    int nPlatz = 0;
    for (CObjKante* pKante : SetElemente(set))
    {
        ++nPlatz;
        if (!IstWaagrecht(*pKante))
            continue;
        long long nSchicht = 0;
        if (m_dDicke > 0.0 && Schicht(pKante->GetAnfangsPunkt()->z, nSchicht))
            m_schichten[nSchicht].kanten.emplace_back(nPlatz, pKante);
        else
            m_ohneSchicht.emplace_back(nPlatz, pKante);
    }
    for (auto& [nSchicht, schicht] : m_schichten)
        BaueBaum(schicht);
}

void CWaagrechteKanten::Suche(const SSchicht& schicht, const CPunkt& S, const CPunkt& d, double l,
                              Folge& treffer)
{
    std::vector<uint32_t> offen{0};
    while (!offen.empty())
    {
        const SKnoten& knoten = schicht.baum[offen.back()];
        offen.pop_back();
        // The range of the distance along d from S over the box: an edge beside the stretch reaches
        // beyond 0 and stays short of l by more than the tolerance, far more than the sums round.
        // A box of coordinates that are not numbers gives no range, and is searched.
        double dVon = 0.0, dBis = 0.0;
        for (int i = 0; i < 3; ++i)
        {
            const double dS = Koordinate(S, i), dD = Koordinate(d, i);
            const double u = (knoten.unten[i] - dS) * dD, o = (knoten.oben[i] - dS) * dD;
            dVon += std::min(u, o);
            dBis += std::max(u, o);
        }
        if (dBis < 0.0 || dVon > l)
            continue;
        if (knoten.nLinks == 0)
        {
            for (uint32_t n = knoten.nVon; n < knoten.nBis; ++n)
                if (LiegtDaneben(*schicht.kanten[n].second, S, d, l))
                    treffer.push_back(schicht.kanten[n]);
        }
        else
            offen.insert(offen.end(), {knoten.nLinks, knoten.nLinks + 1});
    }
}

std::vector<CObjKante*> CWaagrechteKanten::Daneben(const CTHashSet<CObjKante>& set, const CPunkt& S,
                                                   const CPunkt& d, double l)
{
    if (m_pSet != &set || m_dDicke != 4.0 * GeoEps())
        Aufbauen(set);
    // The layers the tolerance around S's height touches, and the edges of none. A height without
    // a layer (not a number, far away) is compared with every edge.
    Folge treffer;
    for (const auto& e : m_ohneSchicht)
        if (LiegtDaneben(*e.second, S, d, l))
            treffer.push_back(e);
    long long nVon = 0, nBis = 0;
    const bool bGeschichtet =
        m_dDicke > 0.0 && Schicht(S.z - GeoEps(), nVon) && Schicht(S.z + GeoEps(), nBis);
    for (auto it = bGeschichtet ? m_schichten.lower_bound(nVon) : m_schichten.begin();
         it != m_schichten.end() && (!bGeschichtet || it->first <= nBis); ++it)
        Suche(it->second, S, d, l, treffer);
    std::sort(treffer.begin(), treffer.end());
    std::vector<CObjKante*> kanten;
    kanten.reserve(treffer.size());
    for (const auto& [nPlatz, pKante] : treffer)
        kanten.push_back(pKante);
    return kanten;
}
