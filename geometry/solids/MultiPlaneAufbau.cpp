// Building bodies: prisms between polygons, extrusions, cuboids and shifted copies. Every face is
// built from the set's point objects, so neighbouring faces take the same edge objects, and a
// builder appends all of its faces or, when one of them has no area, none.
#include "geometry/solids/MultiPlane.h"

#include "core/Assertion.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace
{
CRefObjectArray<CObjPunkt> Viereck(CObjPunkt* a, CObjPunkt* b, CObjPunkt* c, CObjPunkt* d)
{
    // The argument makes the list 1-based, which the GetAt(1) calls and the loops up to GetSize()
    // rely on.
    CRefObjectArray<CObjPunkt> ecken(1);
    ecken.Add(a);
    ecken.Add(b);
    ecken.Add(c);
    ecken.Add(d);
    return ecken;
}

// Whether every corner lies in the plane of the polygon's Newell normal through its first corner.
bool IstEben(const CRefObjectArray<CObjPunkt>& polygon)
{
    CPunkt normale;
    double dInhalt = 0.0;
    // A polygon without a normal counts as not flat, so a folded cap of that kind is divided at
    // its chord.
    if (!GetNormaleUndInhalt(polygon, normale, dInhalt))
        return false;
    const CEbene ebene(*polygon.GetAt(1), normale);
    for (int i = 1; i <= polygon.GetSize(); ++i)
        if (std::fabs(ebene.Abstand(*polygon.GetAt(i))) > GeoEps())
            return false;
    return true;
}

// The corners of the polygon from corner a round to corner b (1-based, both included).
CRefObjectArray<CObjPunkt> Bogen(const CRefObjectArray<CObjPunkt>& polygon, int a, int b)
{
    const int n = static_cast<int>(polygon.GetSize());
    CRefObjectArray<CObjPunkt> ecken(1);
    // The step wraps from corner n to corner 1. With n = 6, a = 2 and b = 5 give 2, 3, 4, 5, while
    // a = 5 and b = 2 give 5, 6, 1, 2, so both arcs contain the chord's ends. The loop ends only
    // on reaching b, which therefore has to lie in 1 to n.
    for (int i = a;; i = i % n + 1)
    {
        ecken.Add(polygon.GetAt(i));
        if (i == b)
            break;
    }
    return ecken;
}
} // namespace

// Builds one face without attaching it to the body. The result is null if the corners give no
// bounded face; otherwise the caller receives a reference of its own and has to release it.
CFlaeche* CMultiPlane::BaueFlaeche(CRefObjectArray<CObjPunkt>& ecken)
{
    const CRefPointer<CFlaeche> flaeche(CreateFlaeche());
    if (!flaeche->SetPunkte(ecken) || !flaeche->IsBegrenzt())
    {
        flaeche->Leeren();
        return nullptr;
    }
    // The local pointer drops its reference on return; this extra one keeps the face alive for the
    // caller.
    flaeche->AddRef();
    return flaeche;
}

BOOL CMultiPlane::HaengeFlaechenAn(CRefObjectArray<CFlaeche>& neu)
{
    ResetCache();
    for (int i = 1; i <= neu.GetSize(); ++i)
    {
        m_flaechen.Add(neu.GetAt(i));
        neu.GetAt(i)->SetMultiPlane(this);
    }
    return TRUE;
}

// Undoes a partly built prism. The faces are emptied before the set is swept, so that points and
// edges used by them alone are unused by then.
void CMultiPlane::VerwerfeFlaechen(CRefObjectArray<CFlaeche>& neu)
{
    for (int i = 1; i <= neu.GetSize(); ++i)
        neu.GetAt(i)->Leeren();
    neu.RemoveAll();
    m_pGeoSet->RemoveUnused();
}

// Expects corner i of p to face corner i of q, and p to run so that its normal points away from q;
// neither the direction nor the area is tested here. With nFalteA = 0 the caps are not folded.
BOOL CMultiPlane::BauePrisma(CRefObjectArray<CObjPunkt>& p, CRefObjectArray<CObjPunkt>& q, int nFalteA,
                             int nFalteB)
{
    TAM_ASSERT(p.GetSize() == q.GetSize(), "a prism's two polygons have as many corners");
    const int n = static_cast<int>(p.GetSize());
    const bool bGefaltet = nFalteA > 0;
    TAM_ASSERT(!bGefaltet || (nFalteA < nFalteB && nFalteB <= n), "a fold runs between two corners");
    const int nVorher = GetAnzahlFlaechen();
    CRefObjectArray<CFlaeche> neu(1);
    // The list is taken by value, so building a face cannot reorder the caller's polygon.
    const auto fuegeHinzu = [&](CRefObjectArray<CObjPunkt> ecken)
    {
        CFlaeche* f = BaueFlaeche(ecken);
        if (f == nullptr)
            return false;
        neu.Add(f);
        // The array holds its own reference by now, so the one handed over by BaueFlaeche is given
        // back.
        f->Release();
        return true;
    };
    // A cap that is bent is the two flat faces on either side of the chord; Q's run backwards.
    int nDeckelFlaechen = 0;
    const auto deckel = [&](const CRefObjectArray<CObjPunkt>& ecken, bool bRueckwaerts)
    {
        // The two caps are judged separately: one may be divided while the other stays whole. For
        // n = 6 the prism therefore has 8, 9 or 10 faces, which is why the cap faces are counted
        // as they are built.
        const bool bTeilen = bGefaltet && !IstEben(ecken);
        std::vector<CRefObjectArray<CObjPunkt>> teile;
        if (bTeilen)
        {
            teile.push_back(Bogen(ecken, nFalteA, nFalteB));
            teile.push_back(Bogen(ecken, nFalteB, nFalteA));
        }
        else
            teile.push_back(ecken);
        for (CRefObjectArray<CObjPunkt>& teil : teile)
        {
            if (bRueckwaerts)
                teil.Reverse();
            if (!fuegeHinzu(teil))
                return false;
            ++nDeckelFlaechen;
        }
        return true;
    };
    bool bGebaut = deckel(p, false);
    // A side runs from q's corner i to i + 1 and back from p's corner i + 1 to i. The caps pass
    // the same edges the other way round, so the two faces at an edge use it in opposite
    // directions.
    for (int i = 1; i <= n && bGebaut; ++i)
        bGebaut = fuegeHinzu(Viereck(p.GetAt(i), q.GetAt(i), q.GetAt(i + 1), p.GetAt(i + 1)));
    bGebaut = bGebaut && deckel(q, true);
    if (!bGebaut)
    {
        // A degenerate side: the faces built so far go.
        VerwerfeFlaechen(neu);
        return FALSE;
    }
    // The body's face list is first touched here, after the last face has succeeded; a failure
    // before this point leaves it as it was.
    const BOOL bAngehaengt = HaengeFlaechenAn(neu);
    TAM_ASSERT(GetAnzahlFlaechen() == nVorher + n + nDeckelFlaechen,
               "a prism of n sides gains the body its n sides and its caps' faces");
    return bAngehaengt;
}

BOOL CMultiPlane::CreateAusPolygonen(CRefObjectArray<CObjPunkt>& p, CRefObjectArray<CObjPunkt>& q)
{
    return CreateAusGefaltetenPolygonen(p, q, 0, 0);
}

// Puts the polygons into the direction BauePrisma expects and enters their corners into the set.
// Both lists may come back reversed. If the smaller fold corner is 0, nothing is folded.
BOOL CMultiPlane::CreateAusGefaltetenPolygonen(CRefObjectArray<CObjPunkt>& p, CRefObjectArray<CObjPunkt>& q,
                                               int nFalteA, int nFalteB)
{
    const int n = static_cast<int>(p.GetSize());
    CPunkt normale;
    double dInhalt = 0.0;
    if (n == 0 || n != q.GetSize() || !GetNormaleUndInhalt(p, normale, dInhalt) || !(dInhalt > 0.0))
        return FALSE;
    if (nFalteA > nFalteB)
        std::swap(nFalteA, nFalteB);
    // A chord between neighbours or off the polygon folds nothing.
    if (nFalteA != 0 && (nFalteA < 1 || nFalteB > n || nFalteB - nFalteA < 2 || nFalteB - nFalteA > n - 2))
        return FALSE;
    // A positive distance means that p's normal points towards q. Both lists are reversed
    // together, which keeps the corner pairs facing each other.
    if (CEbene(*p.GetAt(1), normale).Abstand(*q.GetAt(1)) > 0.0)
    {
        p.Reverse();
        q.Reverse();
        if (nFalteA != 0)
        {
            // Reversing moves corner k to n + 1 - k, and the ends change places so that the
            // smaller stays first. With n = 6 the chord 1 to 3 becomes 4 to 6.
            const int a = n + 1 - nFalteB;
            nFalteB = n + 1 - nFalteA;
            nFalteA = a;
        }
    }
    if (m_pGeoSet == nullptr)
        m_pGeoSet = new CGeoSet(CGeoSet::nStandardHashSize, CGeoSet::nStandardBlockSize);
    for (int i = 1; i <= n; ++i)
    {
        m_pGeoSet->GetPunktSet().Add(p.GetAt(i));
        m_pGeoSet->GetPunktSet().Add(q.GetAt(i));
    }
    return BauePrisma(p, q, nFalteA, nFalteB);
}

// The mapping is tested before the body is emptied, the sizes after it: a mapping that is not
// regular leaves the old body in place, a side shorter than GeoEps() leaves an empty one. The
// negated comparison refuses NaN too.
BOOL CMultiPlane::CreateQuader(double x, double y, double z, const CAffineAbbildung* pAbbildung)
{
    if (pAbbildung != nullptr && !pAbbildung->IsRegulaer())
        return FALSE;
    Leeren();
    const double dEps = GeoEps();
    if (!(x >= dEps && y >= dEps && z >= dEps))
        return FALSE;
    const auto ecke = [pAbbildung](double px, double py, double pz)
    {
        CPunkt punkt(px, py, pz);
        if (pAbbildung)
            pAbbildung->Abbilden(punkt);
        return new CObjPunkt(punkt);
    };
    // Top and bottom list their corners in the same order, as pairs. A mirroring mapping needs no
    // special case, since CreateAusGefaltetenPolygonen turns both polygons if the normal points
    // the wrong way.
    CRefObjectArray<CObjPunkt> oben = Viereck(ecke(0, 0, z), ecke(x, 0, z), ecke(x, y, z), ecke(0, y, z));
    CRefObjectArray<CObjPunkt> unten = Viereck(ecke(0, 0, 0), ecke(x, 0, 0), ecke(x, y, 0), ecke(0, y, 0));
    return CreateAusPolygonen(oben, unten);
}

BOOL CMultiPlane::CreateQuaderGeprueft(double x, double y, double z, const CAffineAbbildung* pAbbildung)
{
    if (pAbbildung != nullptr && !pAbbildung->IsRegulaer())
        return FALSE;
    Leeren();
    if (!(x >= 0.0 && y >= 0.0 && z >= 0.0))
        return FALSE;
    CPunkt ecken[] = {{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0}, {0, 0, z}, {x, 0, z}, {x, y, z}, {0, y, z}};
    if (pAbbildung)
        for (CPunkt& ecke : ecken)
            pAbbildung->Abbilden(ecke);
    // Each face lists its first corner again at the end.
    static const WORD liste[] = {6, 5, 0, 3, 2, 1, 0, 5, 0, 1, 5, 4, 0, 5, 1, 2, 6, 5, 1,
                                 5, 2, 3, 7, 6, 2, 5, 3, 0, 4, 7, 3, 5, 4, 5, 6, 7, 4};
    AddFlaechenAusIndexListe(ecken, 8, liste, static_cast<int>(std::size(liste)), 1);
    // The list builder reports nothing and leaves out faces it cannot build, so success is read
    // from the finished body. IsGeschlossen may split and join edges while it checks.
    return IsGueltig() && GetAnzahlFlaechen() == 6 && IsGeschlossen();
}

// The list starts with the number of faces; each face follows as its corner count and that many
// 0-based indices into pPunkte. In the cuboid's list the first count stands at position 1, its
// corners at 2 to 6 and the next count at 7. Faces are appended one at a time, so those already
// added stay when a later one fails.
void CMultiPlane::AddFlaechenAusIndexListe(const CPunkt* pPunkte, int nPunkte, const WORD* pListe, int nListe,
                                           int nOption)
{
    ResetCache();
    if (pPunkte == nullptr || pListe == nullptr || nListe < 1)
        return;
    int nPos = 1;
    for (int nFlaeche = 0; nFlaeche < pListe[0] && nPos < nListe; ++nFlaeche)
    {
        const int nEcken = pListe[nPos++];
        if (nPos + nEcken > nListe)
            return;
        // The builder moves the corners into their plane: each face gets copies of its own.
        std::vector<CPunkt> ecken;
        for (int i = 0; i < nEcken; ++i)
            if (const int k = pListe[nPos + i]; k < nPunkte)
                ecken.push_back(pPunkte[k]);
        // The position moves on before the face is judged, so a face with an index out of range is
        // skipped and the next one is still read from its own count.
        nPos += nEcken;
        if (static_cast<int>(ecken.size()) != nEcken)
            continue;
        std::vector<CPunkt*> zeiger;
        for (CPunkt& ecke : ecken)
            zeiger.push_back(&ecke);
        const CRefPointer<CFlaeche> flaeche(CreateFlaeche());
        if (!flaeche->SetPunkteZeiger(zeiger.data(), nEcken, true, true, nOption) || flaeche->IsLeer())
        {
            flaeche->Leeren();
            continue;
        }
        m_flaechen.Add(flaeche);
        flaeche->SetMultiPlane(this);
    }
}

BOOL CMultiPlane::CreateEckBlock(CObjPunkt* pEcke, const CFlaeche* pF1, const CFlaeche* pF2,
                                 const CFlaeche* pF3, double d1, double d2, double d3)
{
    if (pEcke == nullptr || pF1 == nullptr || pF2 == nullptr || pF3 == nullptr)
        return FALSE;
    // A step of the given length into the body from each face.
    const CPunkt w1 = -d1 * *pF1->GetNormale();
    const CPunkt w2 = -d2 * *pF2->GetNormale();
    const CPunkt w3 = -d3 * *pF3->GetNormale();
    CRefObjectArray<CObjPunkt> viereck = Viereck(pEcke, new CObjPunkt(*pEcke + w1),
                                                 new CObjPunkt(*pEcke + w1 + w2), new CObjPunkt(*pEcke + w2));
    CPunkt normale;
    double dInhalt = 0.0;
    if (!GetNormaleUndInhalt(viereck, normale, dInhalt) || !(dInhalt > 0.0))
        return FALSE;
    // The shifted copy becomes the first polygon, so its normal has to point along w3, away from
    // the original. For outward normals -x, -y, -z and lengths 1, 2, 3 the steps are (1,0,0),
    // (0,2,0), (0,0,3); the normal is +z and the order stays.
    if (normale.Skalarprodukt(w3) < 0.0)
        viereck.Reverse();
    return CreateVerschoben(viereck, w3);
}

BOOL CMultiPlane::Extrudiere(const CPunkt* pPunkte, int n, const CPunkt& w, int nKurvenFlag)
{
    std::vector<CPunkt> oben(pPunkte, pPunkte + std::max(n, 0));
    for (CPunkt& p : oben)
        p = p + w;
    return CreatePrisma(pPunkte, oben.data(), n, nKurvenFlag);
}

// Hands the corners to BauePrisma in the given order, without turning them as
// CreateAusGefaltetenPolygonen does, and needs m_pGeoSet to be in place.
BOOL CMultiPlane::CreatePrisma(const CPunkt* pA, const CPunkt* pB, int n, int /*nKurvenFlag*/)
{
    CGeoSet& set = *m_pGeoSet.operator->();
    CRefObjectArray<CObjPunkt> p(1);
    CRefObjectArray<CObjPunkt> q(1);
    for (int i = 0; i < n; ++i)
    {
        p.Add(set.InsertPunkt(pA[i]));
        q.Add(set.InsertPunkt(pB[i]));
    }
    return BauePrisma(p, q);
}

// Extrudes only against the polygon's normal, the direction CreatePrisma relies on. For the normal
// +z, w = (0,0,-2) is built, while (0,0,2) and any w within the plane are refused.
BOOL CMultiPlane::ExtrudiereWennGegenlaeufig(const CPunkt* pPunkte, int n, const CPunkt& w, int nKurvenFlag)
{
    ResetCache();
    std::vector<const CPunkt*> zeiger;
    for (int i = 0; i < n; ++i)
        zeiger.push_back(pPunkte + i);
    CPunkt normale;
    double dInhalt = 0.0;
    if (n < 3 || !GetNormaleUndInhalt(zeiger.data(), n, normale, dInhalt) ||
        !(normale.Skalarprodukt(w) < 0.0))
        return FALSE;
    return Extrudiere(pPunkte, n, w, nKurvenFlag);
}

BOOL CMultiPlane::CreateVerschoben(CRefObjectArray<CObjPunkt>& p, CPunkt w)
{
    CRefObjectArray<CObjPunkt> s(1);
    for (int i = 1; i <= p.GetSize(); ++i)
        s.Add(new CObjPunkt(*p.GetAt(i) + w));
    return CreateAusPolygonen(s, p);
}
