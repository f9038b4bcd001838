#include "model/roof/WaagrechteKanten.h"

#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

#include <algorithm>
#include <cmath>
#include <iterator>

int CWaagrechteKanten::IstWaagrecht(const CKante& kante)
{
    return std::fabs(kante.GetNeigungswinkel()) < GeoEps();
}

bool CWaagrechteKanten::Schicht(double z, long long& nSchicht) const
{
    if (!(std::fabs(z) < 1e15 * m_dDicke))
        return false;
    nSchicht = static_cast<long long>(std::floor(z / m_dDicke));
    return true;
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
            m_schichten[nSchicht].emplace_back(nPlatz, pKante);
        else
            m_ohneSchicht.emplace_back(nPlatz, pKante);
    }
}

std::vector<CObjKante*> CWaagrechteKanten::Kandidaten(const CTHashSet<CObjKante>& set, double z)
{
    if (m_pSet != &set || m_dDicke != 4.0 * GeoEps())
        Aufbauen(set);
    // The layers the tolerance around z touches, merged by their places with the edges of none.
    // A height without a layer (not a number, far away) is compared with every edge.
    Folge folge = m_ohneSchicht;
    long long nVon = 0, nBis = 0;
    const bool bGeschichtet = m_dDicke > 0.0 && Schicht(z - GeoEps(), nVon) && Schicht(z + GeoEps(), nBis);
    for (auto it = bGeschichtet ? m_schichten.lower_bound(nVon) : m_schichten.begin();
         it != m_schichten.end() && (!bGeschichtet || it->first <= nBis); ++it)
    {
        Folge vereint;
        std::merge(folge.begin(), folge.end(), it->second.begin(), it->second.end(),
                   std::back_inserter(vereint));
        folge.swap(vereint);
    }
    std::vector<CObjKante*> kandidaten;
    kandidaten.reserve(folge.size());
    for (const auto& [nPlatz, pKante] : folge)
        kandidaten.push_back(pKante);
    return kandidaten;
}
