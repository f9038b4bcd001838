#include "geometry/areas/FlaecheZerlegung.h"

#include "geometry/areas/FlaecheAusdehnung.h"

#include <limits>
#include <vector>

namespace
{
// The mark of an edge that is not drawn: bridges into holes and the diagonals of clipped ears.
constexpr int KanteUnsichtbar = 0x40;

// A vertex of the working boundary with the kind word of the edge that starts at it.
struct Ecke
{
    const CPunkt* p;
    int nArtWort;
};

struct Dreieck
{
    Ecke ecken[4];
    int nEcken;
};

std::vector<Ecke> Ring(const CKurve& kurve)
{
    std::vector<Ecke> ring;
    FuerJedeEcke(kurve, [&ring](const CPunkt& p) { ring.push_back({&p, 0}); });
    return ring;
}

// Joins every hole to the outer boundary at the pair of vertices nearest to each other, the first
// pair found winning ties: from that outer vertex to the hole's vertex, once round the hole and back.
std::vector<Ecke> Ueberbruecke(const CFlaeche& flaeche)
{
    std::vector<Ecke> aussen = Ring(*flaeche.GetAussenKurve());
    std::vector<std::vector<Ecke>> loecher;
    for (int k = 2; k <= flaeche.GetAnzahlKurven(); ++k)
        loecher.push_back(Ring(*flaeche.GetKurve(k)));
    while (!loecher.empty())
    {
        double dBester = std::numeric_limits<double>::max();
        std::size_t j = 0, h = 0, k = 0;
        for (std::size_t a = 0; a < aussen.size(); ++a)
            for (std::size_t l = 0; l < loecher.size(); ++l)
                for (std::size_t b = 0; b < loecher[l].size(); ++b)
                    if (const double d = aussen[a].p->AbstandQuadrat(*loecher[l][b].p); d < dBester)
                    {
                        dBester = d;
                        j = a;
                        h = l;
                        k = b;
                    }
        const std::vector<Ecke>& loch = loecher[h];
        std::vector<Ecke> neu(aussen.begin() + static_cast<std::ptrdiff_t>(j), aussen.end());
        neu.insert(neu.end(), aussen.begin(), aussen.begin() + static_cast<std::ptrdiff_t>(j));
        neu.push_back({aussen[j].p, KanteUnsichtbar});
        for (std::size_t i = 0; i < loch.size(); ++i)
            neu.push_back(loch[(k + i) % loch.size()]);
        neu.push_back({loch[k].p, KanteUnsichtbar});
        aussen = std::move(neu);
        loecher.erase(loecher.begin() + static_cast<std::ptrdiff_t>(h));
    }
    return aussen;
}

// Cuts ears off the boundary while more than four vertices remain; false when it gets stuck.
class Ohrenschnitt
{
public:
    Ohrenschnitt(std::vector<Ecke> ring, const CPunkt& normale) : m_ring(std::move(ring)), m_n(normale) {}

    bool Schneide(std::vector<Dreieck>& flaechen)
    {
        int nDurchgang = 1;
        std::size_t i = 0;
        while (m_ring.size() > 4)
        {
            if (i >= m_ring.size())
            {
                i = 0;
                if (++nDurchgang > 3)
                    return false;
            }
            // In the third pass the convexity is no longer asked for.
            if (nDurchgang < 3 && !IsKonvex(i))
            {
                ++i;
                continue;
            }
            if (!IsOhr(i))
            {
                if (nDurchgang == 3)
                    return false;
                ++i;
                continue;
            }
            const std::size_t i1 = Nach(i), i2 = Nach(i1);
            flaechen.push_back({{m_ring[i], m_ring[i1], {m_ring[i2].p, KanteUnsichtbar}, {}}, 3});
            m_ring[i].nArtWort |= KanteUnsichtbar;
            m_ring.erase(m_ring.begin() + static_cast<std::ptrdiff_t>(i1));
            if (i1 < i)
                --i;
            nDurchgang = 1;
            ++i;
        }
        Dreieck rest{{}, static_cast<int>(m_ring.size())};
        for (std::size_t e = 0; e < m_ring.size(); ++e)
            rest.ecken[e] = m_ring[e];
        flaechen.push_back(rest);
        return true;
    }

private:
    std::size_t Nach(std::size_t i) const { return (i + 1) % m_ring.size(); }
    CPunkt Kante(std::size_t i) const { return *m_ring[Nach(i)].p - *m_ring[i].p; }
    bool IsKonvex(std::size_t i) const
    {
        return m_n.Skalarprodukt(Kante(i).Kreuzprodukt(Kante(Nach(i)))) >= 0.0;
    }
    // No other vertex lies strictly inside the triangle of vertices i, i + 1 and i + 2.
    bool IsOhr(std::size_t i) const
    {
        const double eps = GeoEps();
        const std::size_t ecken[3] = {i, Nach(i), Nach(Nach(i))};
        CPunkt innen[3];
        for (int e = 0; e < 3; ++e)
        {
            innen[e] = m_n.Kreuzprodukt(*m_ring[ecken[(e + 1) % 3]].p - *m_ring[ecken[e]].p);
            if (innen[e].Betrag() > eps)
                innen[e].Normiere();
        }
        for (std::size_t k = Nach(ecken[2]); k != i; k = Nach(k))
        {
            bool bInnen = true;
            for (int e = 0; e < 3 && bInnen; ++e)
            {
                CPunkt v = *m_ring[k].p - *m_ring[ecken[e]].p;
                if (v.Betrag() > eps)
                    v.Normiere();
                bInnen = v.Skalarprodukt(innen[e]) > eps;
            }
            if (bInnen)
                return false;
        }
        return true;
    }

    std::vector<Ecke> m_ring;
    CPunkt m_n;
};
} // namespace

int IndexVon(CRefObjectArray<CObjPunkt>& punkte, const CPunkt& p)
{
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
    {
        const CObjPunkt* q = punkte.GetAt(i);
        if (q == &p || q->AbstandQuadrat(p) < GeoEps2())
            return i - punkte.m_nBase + 1;
    }
    CObjPunkt* pNeu = new CObjPunkt(CPunkt(p.x, p.y, p.z));
    punkte.Add(pNeu);
    return static_cast<int>(punkte.GetSize());
}

BOOL ZerlegeInFlaechen(const CFlaeche& flaeche, CRefObjectArray<CObjPunkt>& punkte, CPolyfaceArray& flaechen)
{
    if (!flaeche.IsGueltig() || !flaeche.IsBegrenzt() || flaeche.GetAussenKurve() == nullptr)
        return FALSE;
    std::vector<Dreieck> teile;
    if (!Ohrenschnitt(Ueberbruecke(flaeche), *flaeche.GetNormale()).Schneide(teile))
        return FALSE;
    for (const Dreieck& d : teile)
    {
        PolyfaceFlaeche f{{0, 0, 0, 0}};
        for (int e = 0; e < d.nEcken; ++e)
        {
            const int nIndex = IndexVon(punkte, *d.ecken[e].p);
            f.Index[e] = d.ecken[e].nArtWort & KanteUnsichtbar ? -nIndex : nIndex;
        }
        flaechen.Add(f);
    }
    return TRUE;
}
