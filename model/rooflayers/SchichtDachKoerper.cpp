#include "model/rooflayers/SchichtDachKoerper.h"

#include "geometry/Parameter.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/rooflayers/LevelMap.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
// Planes whose normals lie closer than this to the span of the planes already taken add nothing
// a corner can still follow (about 0.06°).
constexpr double kUnabhaengig = 1e-3;

// A plane the corner must stay in: n · (p' − p) = c.
struct CBedingung
{
    CPunkt n;
    double c = 0.0;
};

struct CEcke
{
    CPunkt alt;
    std::vector<CBedingung> flaechen;
    std::vector<CBedingung> raender;
    CRefPointer<CObjPunkt> pNeu;
};

// The displacement of the face: the map's for its first identity object when the face is sloped
// (none where the map's cut runs along it), none for a vertical or level face.
CPunkt Verschiebung(const CDachFlaeche& flaeche, const CLevelMap& ebenen)
{
    CPunkt v(0.0, 0.0, 0.0);
    v.SetPosition(FALSE);
    const CPunkt& n = *flaeche.GetNormale();
    if (std::fabs(n.z) < GeoEps() || 1.0 - std::fabs(n.z) < GeoEps())
        return v;
    double dLevel = 0.0;
    CPunkt summe;
    if (!ebenen.Summe(flaeche.GetKennung().GetFirst(), n, dLevel, summe))
        return v;
    return summe;
}

// The corner of the list at the point, added when there is none.
CEcke& EckeBei(std::vector<CEcke>& ecken, const CPunkt& p)
{
    for (CEcke& ecke : ecken)
        if (ecke.alt == p)
            return ecke;
    ecken.push_back({p, {}, {}, {}});
    return ecken.back();
}

// The smallest move that keeps the corner in its planes, faces first; a plane that depends on
// those already taken is passed over.
CPunkt Bewegung(const CEcke& ecke)
{
    std::vector<CBedingung> gewaehlt;
    std::vector<CPunkt> basis;
    const auto nimm = [&](const CBedingung& b)
    {
        if (gewaehlt.size() == 3)
            return;
        CPunkt r = b.n;
        for (const CPunkt& e : basis)
            r = r - r.Skalarprodukt(e) * e;
        if (r.Betrag() <= kUnabhaengig)
            return;
        r.Normiere();
        basis.push_back(r);
        gewaehlt.push_back(b);
    };
    for (const CBedingung& b : ecke.flaechen)
        nimm(b);
    for (const CBedingung& b : ecke.raender)
        nimm(b);
    // δ = Aᵀy with (A Aᵀ) y = c, the least move in the span of the chosen normals.
    const std::size_t k = gewaehlt.size();
    double m[3][4] = {};
    for (std::size_t i = 0; i < k; ++i)
    {
        for (std::size_t j = 0; j < k; ++j)
            m[i][j] = gewaehlt[i].n.Skalarprodukt(gewaehlt[j].n);
        m[i][3] = gewaehlt[i].c;
    }
    for (std::size_t i = 0; i < k; ++i)
    {
        std::size_t p = i;
        for (std::size_t r = i + 1; r < k; ++r)
            if (std::fabs(m[r][i]) > std::fabs(m[p][i]))
                p = r;
        std::swap(m[i], m[p]);
        for (std::size_t r = 0; r < k; ++r)
            if (r != i)
            {
                const double f = m[r][i] / m[i][i];
                for (std::size_t c = i; c < 4; ++c)
                    m[r][c] -= f * m[i][c];
            }
    }
    CPunkt d(0.0, 0.0, 0.0);
    d.SetPosition(FALSE);
    for (std::size_t i = 0; i < k; ++i)
        d = d + (m[i][3] / m[i][i]) * gewaehlt[i].n;
    return d;
}

// The corners of the curve's edges in the curve's order; every edge adds the face's plane to its
// start and, when nothing lies beyond it, the plane the edge sweeps.
void SammleKurve(const CDachFlaeche& flaeche, const CKurve& kurve, const CPunkt& v, std::vector<CEcke>& ecken)
{
    const CPunkt& n = *flaeche.GetNormale();
    const CBedingung ebene{n, n.Skalarprodukt(v)};
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
    {
        const CObjKante* pKante = kurve.GetKante(i, TRUE);
        const CObjPunkt* pA = pKante->GetAnfangsPunkt(&kurve);
        const CObjPunkt* pB = pKante->GetEndPunkt(&kurve);
        if (!pA || !pB)
            continue;
        EckeBei(ecken, *pA).flaechen.push_back(ebene);
        if (pKante->GetNachbarFlaeche(&flaeche, FALSE))
            continue;
        CPunkt m = (*pB - *pA).Kreuzprodukt(v);
        if (!m.Normiere())
            continue;
        for (const CObjPunkt* pEnde : {pA, pB})
            EckeBei(ecken, *pEnde).raender.push_back({m, 0.0});
    }
}

// The moved corners of the curve in its order.
CRefObjectArray<CObjPunkt> NeuePunkte(const CKurve& kurve, std::vector<CEcke>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte(1);
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        if (const CObjPunkt* pA = kurve.GetKante(i, TRUE)->GetAnfangsPunkt(&kurve))
            punkte.Add(EckeBei(ecken, *pA).pNeu);
    return punkte;
}
} // namespace

int VersetzeDachKoerper(const CDachKoerper& quelle, const CLevelMap& ebenen, CDachKoerper& ziel)
{
    std::vector<CEcke> ecken;
    std::vector<CPunkt> verschiebungen;
    for (int i = 1; i <= quelle.GetAnzahlFlaechen(); ++i)
    {
        const auto* pFlaeche = dynamic_cast<const CDachFlaeche*>(quelle.GetFlaeche(i));
        verschiebungen.push_back(pFlaeche ? Verschiebung(*pFlaeche, ebenen) : CPunkt());
        for (int k = 1; pFlaeche && k <= pFlaeche->GetAnzahlKurven(); ++k)
            SammleKurve(*pFlaeche, *pFlaeche->GetKurve(k), verschiebungen.back(), ecken);
    }
    for (CEcke& ecke : ecken)
    {
        ecke.pNeu = new CObjPunkt(ecke.alt + Bewegung(ecke));
        ecke.pNeu->SetPosition(TRUE);
    }
    int bAlle = 1;
    for (int i = 1; i <= quelle.GetAnzahlFlaechen(); ++i)
    {
        const auto* pFlaeche = dynamic_cast<const CDachFlaeche*>(quelle.GetFlaeche(i));
        if (!pFlaeche || !pFlaeche->GetAussenKurve())
            continue;
        CRefObjectArray<CObjPunkt> aussen = NeuePunkte(*pFlaeche->GetAussenKurve(), ecken);
        CFlaeche* pNeu = nullptr;
        if (!ziel.AddFlaecheMitKennung(aussen, CObArray(), &pNeu))
        {
            bAlle = 0;
            continue;
        }
        auto& neu = static_cast<CDachFlaeche&>(*pNeu);
        neu.GetKennung() = pFlaeche->GetKennung();
        neu.SetTraufMarke(pFlaeche->GetTraufMarke());
        neu.SetGiebelwert(pFlaeche->GetGiebelwert());
        for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
            if (CKurve* pKurve = pFlaeche->GetKurve(k); pKurve != pFlaeche->GetAussenKurve())
            {
                CRefObjectArray<CObjPunkt> loch = NeuePunkte(*pKurve, ecken);
                neu.AddLochAusPunkten(loch);
            }
    }
    return bAlle;
}

int BerechneSchichtDachKoerper(CDachKoerper& ziel, const CLevelMap& ebenen)
{
    const CDach* pDach = GetDachObjekt();
    const CDachKoerper* pQuelle = pDach ? static_cast<CDachKoerper*>(pDach->m_Koerper) : nullptr;
    return pQuelle ? VersetzeDachKoerper(*pQuelle, ebenen, ziel) : 0;
}
