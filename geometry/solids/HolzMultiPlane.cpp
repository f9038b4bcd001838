/*
 * Measures a member body, picks out its faces and edges by kind and splits it into connected
 * parts. GetKoerper and GetBeschriftungsPunkte both get their split from GetKoerperVorbereitung,
 * which runs BestimmeTeile and turns an exception into FALSE. The box corners and their axes are
 * one mutable cache shared by HuellKoerper, IstBoxFuer, ResetCache and Serialize. Code that moves
 * points or planes has to call ResetCache, because the cache is matched by its axes alone and
 * would otherwise answer the old box.
 */
#include "geometry/solids/HolzMultiPlane.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/KoerperAusdehnung.h"

#include <algorithm>
#include <unordered_map>

TAM_IMPLEMENT_KOERPER(CHolzMultiPlane, CTMultiPlane<CHolzFlaeche>, VERSIONABLE_SCHEMA | 3)

namespace
{
// Answers -1 when the cast to a member face yields null, so callers can tell such a face from one
// with a kind.
int ArtVon(const CFlaeche* pFlaeche)
{
    const auto* pHolzFlaeche = KindCast<const CHolzFlaeche>(pFlaeche);
    return pHolzFlaeche ? pHolzFlaeche->GetFlaechenArt() : -1;
}

// The comparison is exact on purpose of the cache: axes that differ by mere rounding cost a new
// computation and cannot be answered with the box of another frame.
bool GleicheAchse(const CPunkt& a, const CPunkt& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The face of one side of an edge, through the curve that runs along (or against) it.
CFlaeche* FlaecheDerKurve(CRefObject* pKurve)
{
    const auto* pKurveObjekt = KindCast<CKurve>(pKurve);
    return pKurveObjekt ? pKurveObjekt->GetFlaeche() : nullptr;
}
} // namespace

void CHolzMultiPlane::ResetCache()
{
    CTMultiPlane<CHolzFlaeche>::ResetCache();
    m_pBoxMin = nullptr;
    m_pBoxMax = nullptr;
    m_boxAchsen.clear();
}

BOOL CHolzMultiPlane::IstBoxFuer(const CPunkt& x, const CPunkt& y, const CPunkt& z) const
{
    // The size test has to stand before the indexed accesses. A box read from an archive has no
    // axes, so it fails here and is computed anew.
    return m_pBoxMin && m_pBoxMax && m_boxAchsen.size() == 3 && GleicheAchse(m_boxAchsen[0], x) &&
           GleicheAchse(m_boxAchsen[1], y) && GleicheAchse(m_boxAchsen[2], z);
}

void CHolzMultiPlane::HuellKoerper(CPunkt& minimum, CPunkt& maximum, const CPunkt& x, const CPunkt& y,
                                   const CPunkt& z) const
{
    // A box that cannot be measured leaves the corners the caller passed in.
    SwallowExceptions(
        [&]
        {
            if (!IstBoxFuer(x, y, z))
            {
                // All three extents are measured before a cache member changes, so a failed
                // measurement leaves an earlier box intact.
                double dMin[3] = {0.0, 0.0, 0.0};
                double dMax[3] = {0.0, 0.0, 0.0};
                const CPunkt* achsen[3] = {&x, &y, &z};
                for (int i = 0; i < 3; ++i)
                    GetKoerperAusdehnung(*this, *achsen[i], dMin[i], dMax[i]);
                // With the unit axes of the world frame and extents 0 to 5 along x, 1 to 3 along y
                // and -1 to 1 along z, the corners become (0, 1, -1) and (5, 3, 1).
                m_pBoxMin = new CObjPunkt(dMin[2] * z + dMin[1] * y + dMin[0] * x);
                m_pBoxMax = new CObjPunkt(dMax[2] * z + dMax[1] * y + dMax[0] * x);
                m_boxAchsen = {x, y, z};
            }
            m_pBoxMin->SetPosition(TRUE);
            m_pBoxMax->SetPosition(TRUE);
            minimum = *m_pBoxMin;
            maximum = *m_pBoxMax;
        },
        "void HuellKoerper(CPunkt *PMin, CPunkt *PMax) const ");
}

WORD CHolzMultiPlane::GetKantenZwischenArten(CObjKanteArray& kanten, int nArtA, int nArtB) const
{
    for (CObjKante* pKante : SetElemente(GetKantenSet()))
    {
        const int nVor = ArtVon(pKante->GetFlaecheVorwaerts(TRUE));
        const int nRueck = ArtVon(pKante->GetFlaecheRueckwaerts(TRUE));
        // An edge with a side that has no member face is skipped, so the -1 from ArtVon cannot
        // match a negative kind passed by the caller.
        if (nVor < 0 || nRueck < 0)
            continue;
        // For the kinds 2 and 5 an edge counts with 2 ahead and 5 behind or the reverse. If both
        // kinds are equal, both faces must have that kind.
        if ((nVor == nArtA && nRueck == nArtB) || (nVor == nArtB && nRueck == nArtA))
            kanten.Add(pKante);
    }
    return static_cast<WORD>(kanten.GetSize());
}

WORD CHolzMultiPlane::SammleFlaechenInRichtung(CRefObjectArray<CFlaeche>& flaechen, int nArt,
                                               const CPunkt& richtung) const
{
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = GetFlaeche(i);
        const CPunkt* pNormale = pFlaeche->GetNormale();
        // The product must be strictly positive. For the direction (0, 0, 1) a normal (0, 0, -1)
        // gives -1 and a normal (1, 0, 0) gives 0, so both faces are left out.
        if (pFlaeche->GetFlaechenArt() == nArt && pNormale && pNormale->Skalarprodukt(richtung) > 0.0)
            flaechen.Add(pFlaeche);
    }
    return static_cast<WORD>(flaechen.GetSize());
}

WORD CHolzMultiPlane::SammleUnterobjekteNachArt(CRefObjectArray<CFlaeche>& flaechen, int nArtA,
                                                int nArtB) const
{
    const auto sammle = [&](int nArt)
    {
        for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
            if (GetFlaeche(i)->GetFlaechenArt() == nArt)
                flaechen.Add(GetFlaeche(i));
    };
    sammle(nArtA);
    // Without this test equal kinds would append each matching face twice.
    if (nArtB != nArtA)
        sammle(nArtB);
    return static_cast<WORD>(flaechen.GetSize());
}

BOOL CHolzMultiPlane::GetKoerperVorbereitung(CPunkt richtung, CKoerperTeile& teile) const
{
    // Answers FALSE for parts that cannot be told apart, which its callers test.
    return SwallowExceptions([&] { BestimmeTeile(richtung, teile); },
                             "CHolzMultiPlane::GetKoerperVorbereitung -> Fehler");
}

// Works in three steps: number the parts by walking over shared edges, measure each part's
// distance range along the direction, then renumber the parts by their least distance.
void CHolzMultiPlane::BestimmeTeile(CPunkt richtung, CKoerperTeile& teile) const
{
    // A direction of practically no length cannot serve as the normal of the measuring plane
    // below.
    if (richtung.Betrag() <= GeoEps())
        richtung = CPunkt(0.0, 0.0, 1.0);
    const int n = GetAnzahlFlaechen();
    std::unordered_map<const CFlaeche*, int> indexVon;
    // GetFlaeche counts from 1, while the map and the vectors here count from 0.
    for (int i = 0; i < n; ++i)
        indexVon[GetFlaeche(i + 1)] = i;

    // Parts by a walk over shared edges; each face is visited once, whatever the body's size.
    std::vector<int> teil(n, -1);
    int nTeile = 0;
    std::vector<int> offen;
    for (int nStart = 0; nStart < n; ++nStart)
    {
        // A face still marked -1 shares no chain of edges with an earlier part, or that walk would
        // have reached it, so it starts a new part.
        if (teil[nStart] >= 0)
            continue;
        teil[nStart] = nTeile;
        offen.assign(1, nStart);
        while (!offen.empty())
        {
            const CFlaeche* pFlaeche = GetFlaeche(offen.back() + 1);
            offen.pop_back();
            for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
            {
                const CKurve* pKurve = pFlaeche->GetKurve(k);
                for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
                {
                    const CObjKante* pKante = pKurve->GetKante(j, TRUE);
                    // One of the two sides is usually the current face itself; it already has its
                    // part number and is passed over.
                    for (CRefObject* pSeite : {pKante->GetKurveVorwaerts(), pKante->GetKurveRueckwaerts()})
                    {
                        // A side without a curve, or one whose face is not in this body, is not in
                        // the map, so the walk does not continue there.
                        const auto gefunden = indexVon.find(FlaecheDerKurve(pSeite));
                        if (gefunden != indexVon.end() && teil[gefunden->second] < 0)
                        {
                            // The face is marked when it is pushed, not when it is popped, so it
                            // enters the stack once even if several edges lead to it.
                            teil[gefunden->second] = nTeile;
                            offen.push_back(gefunden->second);
                        }
                    }
                }
            }
        }
        ++nTeile;
    }

    // Each part has at least one face, whose distances replace these start values as long as they
    // lie between -1e6 and 1e6.
    std::vector<double> minima(nTeile, 1e6);
    std::vector<double> maxima(nTeile, -1e6);
    const CEbene ebene(CPunkt(0.0, 0.0, 0.0), richtung);
    for (int i = 0; i < n; ++i)
    {
        double dMin = 0.0;
        double dMax = 0.0;
        GetFlaechenAbstandsbereich(*GetFlaeche(i + 1), ebene, dMin, dMax);
        minima[teil[i]] = std::min(minima[teil[i]], dMin);
        maxima[teil[i]] = std::max(maxima[teil[i]], dMax);
    }

    // Selection sort by the least distance; the first of equal minima wins.
    std::vector<int> reihe(nTeile);
    for (int t = 0; t < nTeile; ++t)
        reihe[t] = t;
    for (int k = 0; k + 1 < nTeile; ++k)
    {
        int nKleinster = k;
        for (int m = k + 1; m < nTeile; ++m)
            if (minima[reihe[m]] < minima[reihe[nKleinster]])
                nKleinster = m;
        std::swap(reihe[k], reihe[nKleinster]);
    }
    // This turns the order around, from part at a rank to rank of a part. Minima of 7, 2 and 5
    // give reihe 1, 2, 0 and rangVon 2, 0, 1, so the faces of the first part found end up in part
    // 2.
    std::vector<int> rangVon(nTeile);
    // The result is first touched here, so a failure in the walk or the measuring leaves it as the
    // caller passed it.
    teile.minima.resize(nTeile);
    teile.maxima.resize(nTeile);
    for (int r = 0; r < nTeile; ++r)
    {
        rangVon[reihe[r]] = r;
        teile.minima[r] = minima[reihe[r]];
        teile.maxima[r] = maxima[reihe[r]];
    }
    teile.teilJeFlaeche.resize(n);
    for (int i = 0; i < n; ++i)
        teile.teilJeFlaeche[i] = rangVon[teil[i]];
}

void CHolzMultiPlane::GetKoerper(const CPunkt& richtung, CRefObjectArray<CHolzMultiPlane>& teile) const
{
    // A body that cannot be split hands out no pieces, which its callers test.
    SwallowExceptions(
        [&]
        {
            CKoerperTeile teilung;
            if (!GetKoerperVorbereitung(richtung, teilung))
                return;
            // The new bodies are held here until all faces are copied, so a failure while copying
            // appends nothing to the caller's array.
            std::vector<CRefPointer<CHolzMultiPlane>> neu;
            for (int t = 0; t < teilung.GetAnzahl(); ++t)
                neu.emplace_back(new CHolzMultiPlane);
            for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
                neu[teilung.teilJeFlaeche[i - 1]]->AddFlaecheKopie(*GetFlaeche(i));
            for (const CRefPointer<CHolzMultiPlane>& pTeil : neu)
                teile.Add(pTeil);
        },
        "Exception in CHolzMultiPlane::GetKoerper()");
}

int CHolzMultiPlane::GetBeschriftungsPunkte(const CPunkt& ursprung, CPunkt richtung,
                                            std::vector<CPunkt>& anfaenge, std::vector<CPunkt>& mitten) const
{
    int nTeile = 0;
    // A body that cannot be split has no label points (0).
    SwallowExceptions(
        [&]
        {
            CKoerperTeile teilung;
            // The answer need not be tested: when the walk or the measuring fails, the fresh
            // teilung has no parts, the loop does not run and the count stays 0.
            GetKoerperVorbereitung(richtung, teilung);
            richtung.Normiere();
            for (int t = 0; t < teilung.GetAnzahl(); ++t)
            {
                // Distances count from the first part's minimum. Parts from 2 to 5 and from 6 to
                // 10 start at 0 and 4 along the direction and have their middles at 1.5 and 6.
                const CPunkt a = ursprung + (teilung.minima[t] - teilung.minima[0]) * richtung;
                const CPunkt b = ursprung + (teilung.maxima[t] - teilung.minima[0]) * richtung;
                anfaenge.push_back(a);
                mitten.push_back(0.5 * (a + b));
            }
            // Set after the loop, so an exception in it answers 0.
            nTeile = teilung.GetAnzahl();
        },
        "Exception in CHolzMultiPlane::GetBeschriftungsPunkte()");
    return nTeile;
}

void CHolzMultiPlane::Serialize(CArchive& ar)
{
    CTMultiPlane<CHolzFlaeche>::Serialize(ar);
    WORD wVersion = 3;
    if (ar.IsStoring())
    {
        ar << wVersion;
        ar.WriteObject(static_cast<CObjPunkt*>(m_pBoxMin));
        ar.WriteObject(static_cast<CObjPunkt*>(m_pBoxMax));
        return;
    }
    ar >> wVersion;
    if (wVersion < 1 || wVersion > 3)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // Drops the box of the body's former content, also for version 1, which stores none and ends
    // here.
    ResetCache();
    if (wVersion == 1)
        return;
    // Both corners are read for version 2 as well, although they are then dropped, so that the
    // archive stands behind them for the next object.
    CRefPointer<CObjPunkt> pMin(ReadObjectOf<CObjPunkt>(ar));
    CRefPointer<CObjPunkt> pMax(ReadObjectOf<CObjPunkt>(ar));
    // One null corner discards the other too. The axes stay empty, which marks the box as
    // belonging to no known frame.
    if (wVersion == 3 && pMin && pMax)
    {
        m_pBoxMin = pMin;
        m_pBoxMax = pMax;
    }
}
