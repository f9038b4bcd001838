// The pattern's steps on a member's contour faces: the member's orientation to its carrier plane,
// the filter that keeps the face groups of the member's size, the straightening of the faces' ends,
// the faces replaced by their rectangles in the member frame, and the faces moved, their long edges
// freed of heads and their edges collected.
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"

#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"

#include <limits>
#include <vector>

namespace
{
// The rectangle that points span in the plane of the member's x and y axes through an origin.
class CRahmenRechteck
{
public:
    CRahmenRechteck(const CPunkt& x, const CPunkt& y, const CPunkt& ursprung) : m_x(x), m_y(y), m_o(ursprung)
    {
    }
    void Nimm(const std::vector<CPunkt>& punkte)
    {
        for (const CPunkt& p : punkte)
        {
            const CPunkt d = p - m_o;
            Erweitere(d.Skalarprodukt(m_x), m_dXMin, m_dXMax);
            Erweitere(d.Skalarprodukt(m_y), m_dYMin, m_dYMax);
        }
    }
    double GetBreiteX() const { return m_dXMax - m_dXMin; }
    double GetBreiteY() const { return m_dYMax - m_dYMin; }
    // Both extents reach the tolerance.
    bool IstFlaeche() const { return GetBreiteX() >= GeoEps() && GetBreiteY() >= GeoEps(); }
    // A new carrier face of the source's kind over the four corners, turned as the source faces.
    CRefPointer<CTraegerFlaeche> AlsFlaeche(const CTraegerFlaeche& quelle) const
    {
        CRefObjectArray<CObjPunkt> ecken;
        for (const auto& [a, b] : {std::pair{m_dXMin, m_dYMin}, std::pair{m_dXMax, m_dYMin},
                                   std::pair{m_dXMax, m_dYMax}, std::pair{m_dXMin, m_dYMax}})
        {
            CPunkt p = m_o + a * m_x + b * m_y;
            p.SetPosition(TRUE);
            ecken.Add(new CObjPunkt(p));
        }
        quelle.RichtePunkteAus(ecken);
        return CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche(quelle.GetBezugspunkt(), quelle.GetArt(),
                                                                quelle.GetUnterArt(), ecken, nullptr));
    }

private:
    CPunkt m_x;
    CPunkt m_y;
    CPunkt m_o;
    double m_dXMin = std::numeric_limits<double>::max();
    double m_dXMax = std::numeric_limits<double>::lowest();
    double m_dYMin = std::numeric_limits<double>::max();
    double m_dYMax = std::numeric_limits<double>::lowest();
};

// The faces moved out of the array, which is left empty.
std::vector<CRefPointer<CTraegerFlaeche>> NimmHeraus(CTraegerArray& flaechen)
{
    std::vector<CRefPointer<CTraegerFlaeche>> alle;
    for (int i = 1; i <= flaechen.GetSize(); ++i)
        if (CTraegerFlaeche* pFlaeche = flaechen.GetAt(i))
            alle.emplace_back(pFlaeche);
    flaechen.RemoveAll();
    return alle;
}
} // namespace

BOOL CHolzMuster::IstHochkant(const CBasePosition& position) const
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    const CPunkt* pNormale = pTF ? pTF->GetNormale() : nullptr;
    if (!pNormale)
        return TRUE;
    const CPunkt& y = position.GetRahmen()[1];
    const double d = pTF->IsSenkrecht() || pTF->IsWaagerecht()
                         ? std::fabs(1.0 - std::fabs(y.Skalarprodukt(*pNormale)))
                         : std::fabs(1.0 - std::fabs(y.z));
    return d >= GeoEps();
}

void CHolzMuster::FilterKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const
{
    const std::vector<CRefPointer<CTraegerFlaeche>> flaechen = NimmHeraus(konturFlaechen);
    const double dSoll = IstHochkant(position) ? GetBreitenWert().m_Value : GetStaerkenWert().m_Value;
    const auto& rahmen = position.GetRahmen();
    for (std::size_t n = 0; n < flaechen.size(); ++n)
    {
        // A numbered face is paired with the other face of its number, at the smaller index.
        std::vector<const CTraegerFlaeche*> gruppe{flaechen[n]};
        if (const int nNummer = flaechen[n]->GetNummer(); nNummer != 0)
        {
            std::size_t m = 0;
            while (m < flaechen.size() && (m == n || flaechen[m]->GetNummer() != nNummer))
                ++m;
            if (m < n)
                continue;
            if (m < flaechen.size())
                gruppe.push_back(flaechen[m]);
        }
        std::vector<CPunkt> punkte;
        for (const CTraegerFlaeche* pFlaeche : gruppe)
        {
            const std::vector<CPunkt> ecken = UmrissEcken(*pFlaeche);
            punkte.insert(punkte.end(), ecken.begin(), ecken.end());
        }
        if (punkte.empty())
            continue;
        CRahmenRechteck rechteck(rahmen[0], rahmen[1], punkte.front());
        rechteck.Nimm(punkte);
        if (!rechteck.IstFlaeche() || std::fabs(rechteck.GetBreiteY() - dSoll) >= GeoEps())
            continue;
        for (const CTraegerFlaeche* pFlaeche : gruppe)
            konturFlaechen.Add(const_cast<CTraegerFlaeche*>(pFlaeche));
    }
}

namespace
{
// Index of the corner that wins among the points at the smallest (bKleinstesA) or largest a:
// within the tolerance of the extreme a, the one with the smallest (bKleinstesB) or largest b.
std::size_t Ecke(const std::vector<double>& a, const std::vector<double>& b, bool bKleinstesA,
                 bool bKleinstesB)
{
    std::size_t k = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
    {
        const double dA = bKleinstesA ? a[k] - a[i] : a[i] - a[k];
        const double dB = bKleinstesB ? b[k] - b[i] : b[i] - b[k];
        if (dA > GeoEps() || (std::fabs(a[i] - a[k]) <= GeoEps() && dB > 0.0))
            k = i;
    }
    return k;
}

// The unit normal of the polygon through the points in order (Newell's sum).
CPunkt PolygonNormale(const std::vector<CPunkt>& punkte)
{
    CPunkt n(0, 0, 0, FALSE, FALSE);
    for (std::size_t i = 0; i < punkte.size(); ++i)
    {
        const CPunkt& p = punkte[i];
        const CPunkt& q = punkte[(i + 1) % punkte.size()];
        n += CPunkt((p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y), FALSE,
                    FALSE);
    }
    n.Normiere();
    return n;
}
} // namespace

void CHolzMuster::BegradigeKonturFlaechen(CTraegerArray& konturFlaechen, const CBasePosition& position) const
{
    const CPunkt& x = position.GetRahmen()[0];
    const CPunkt& y = position.GetRahmen()[1];
    for (const CRefPointer<CTraegerFlaeche>& pFlaeche : NimmHeraus(konturFlaechen))
    {
        const std::vector<CPunkt> ecken = UmrissEcken(*pFlaeche);
        const std::size_t n = ecken.size();
        if (n <= 2)
            continue;
        std::vector<double> a(n);
        std::vector<double> b(n);
        for (std::size_t i = 0; i < n; ++i)
        {
            a[i] = ecken[i].Skalarprodukt(x);
            b[i] = ecken[i].Skalarprodukt(y);
        }
        // The start end's corners at the smallest a, the far end's at the largest.
        std::size_t s1 = Ecke(a, b, true, true);
        std::size_t s2 = Ecke(a, b, true, false);
        std::size_t e1 = Ecke(a, b, false, false);
        std::size_t e2 = Ecke(a, b, false, true);
        const CPunkt* pNormale = pFlaeche->GetNormale();
        if (pNormale &&
            PolygonNormale({ecken[s1], ecken[s2], ecken[e1], ecken[e2]}).AbstandQuadrat(*pNormale) >=
                GeoEps() * GeoEps())
        {
            std::swap(s1, s2);
            std::swap(e1, e2);
        }
        // An end is straight when its two corners are neighbours, or one corner: rebuilt, its
        // outline would come out as it is.
        const auto gerade = [n](std::size_t i, std::size_t j) { return i == j || (i + 1) % n == j; };
        if (!(gerade(s1, s2) && gerade(e1, e2)))
        {
            // Each end becomes one straight edge: the start corners, the outline on to the far
            // end, the far corners, the outline back to the start.
            CRefObjectArray<CObjPunkt> umriss;
            const auto nimm = [&](std::size_t i) { umriss.Add(new CObjPunkt(ecken[i])); };
            nimm(s1);
            nimm(s2);
            for (std::size_t i = (s2 + 1) % n; i != e1 && i != s1; i = (i + 1) % n)
                nimm(i);
            nimm(e1);
            nimm(e2);
            for (std::size_t i = (e2 + 1) % n; i != s1 && i != e1; i = (i + 1) % n)
                nimm(i);
            // The edges that stay keep what they carry: a purlin's end at a hip is found by its kind.
            SetzeUmrissMitKanten(*pFlaeche, umriss);
        }
        konturFlaechen.Add(pFlaeche);
    }
}

void CHolzMuster::KonturFlaechenAlsRechtecke(CTraegerArray& konturFlaechen, short nModus,
                                             const CBasePosition& position) const
{
    if (nModus != 1)
        return;
    const auto& rahmen = position.GetRahmen();
    for (const CRefPointer<CTraegerFlaeche>& pFlaeche : NimmHeraus(konturFlaechen))
    {
        CRahmenRechteck rechteck(rahmen[0], rahmen[1], rahmen[3]);
        rechteck.Nimm(UmrissEcken(*pFlaeche));
        if (rechteck.IstFlaeche())
            konturFlaechen.Add(rechteck.AlsFlaeche(*pFlaeche));
    }
}

void CHolzMuster::KonturFlaecheAlsRechteck(CTraegerArray& konturFlaechen, short nModus,
                                           const CBasePosition& position) const
{
    if (nModus != 1 || konturFlaechen.GetSize() == 0)
        return;
    const auto& rahmen = position.GetRahmen();
    CRahmenRechteck rechteck(rahmen[0], rahmen[1], rahmen[3]);
    const std::vector<CRefPointer<CTraegerFlaeche>> flaechen = NimmHeraus(konturFlaechen);
    for (const CRefPointer<CTraegerFlaeche>& pFlaeche : flaechen)
        rechteck.Nimm(UmrissEcken(*pFlaeche));
    if (rechteck.IstFlaeche())
        konturFlaechen.Add(rechteck.AlsFlaeche(*flaechen.front()));
}

namespace
{
// The carrier edges of the face's outer outline, in order.
std::vector<CTraegerKante*> AussenKanten(const CTraegerFlaeche& flaeche)
{
    std::vector<CTraegerKante*> kanten;
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
            if (auto* pKante = dynamic_cast<CTraegerKante*>(pKurve->GetKante(j)))
                kanten.push_back(pKante);
    return kanten;
}
} // namespace

void VerschiebeKonturFlaechen(CTraegerArray& konturFlaechen, const CPunkt& verschiebung)
{
    for (int i = 1; i <= konturFlaechen.GetSize(); ++i)
        konturFlaechen.GetAt(i)->Verschiebe(verschiebung);
}

void EntferneKopfMusterLaengsKanten(CTraegerArray& konturFlaechen, const CBasePosition& position)
{
    const CPunkt achse = position.GetRahmen()[0];
    for (int i = 1; i <= konturFlaechen.GetSize(); ++i)
        for (CTraegerKante* pKante : AussenKanten(*konturFlaechen.GetAt(i)))
            if (pKante->GetRichtung().IsParallel(achse))
                pKante->SetKopfMuster(nullptr);
}

int SammleKonturKanten(CRefObjectArray<CTraegerKante>& kanten, const CTraegerArray& konturFlaechen)
{
    for (int i = 1; i <= konturFlaechen.GetSize(); ++i)
        for (CTraegerKante* pKante : AussenKanten(*konturFlaechen.GetAt(i)))
            kanten.Add(pKante);
    return kanten.GetSize();
}
