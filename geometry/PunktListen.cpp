/*
 * Measures point lists in space and finds the plane that carries them. The range functions start
 * from an inverted interval and widen it value by value. The array forms of GetNormaleUndInhalt
 * end in the pointer form, while the edge form calls the same Newell helpers itself and clears its
 * results on failure. BildeAusgleichsEbene picks three widely spread points, shifts their plane to
 * the mean of the list and then tests the points against it.
 */
#include "geometry/PunktListen.h"

#include "geometry/areas/FlaecheAusdehnung.h"

#include <cmath>
#include <vector>

namespace
{
// The sum is perpendicular to the polygon and as long as twice its area. The unit square (0,0),
// (1,0), (1,1), (0,1) gives n.z = 0 + 1 + 1 + 0 = 2, hence area 1; the anticlockwise order makes
// the normal point up.
CPunkt NewellSumme(const CPunkt* const* ppPunkte, int nAnzahl)
{
    CPunkt n(0.0, 0.0, 0.0, FALSE, FALSE);
    for (int i = 0; i < nAnzahl; ++i)
    {
        const CPunkt& p = *ppPunkte[i];
        // Adding nAnzahl before the modulo keeps the index from going negative at i = 0.
        const CPunkt& vor = *ppPunkte[(i + nAnzahl - 1) % nAnzahl];
        const CPunkt& nach = *ppPunkte[(i + 1) % nAnzahl];
        const double dz = nach.z - vor.z, dy = nach.y - vor.y;
        n.x += dz * p.y;
        n.y -= dz * p.x;
        n.z += dy * p.x;
    }
    return n;
}

// Normalises a Newell sum into normal and area; false when it has no area.
BOOL NormaleAusSumme(CPunkt& n, double& dInhalt)
{
    const double l = n.Betrag();
    if (l > GeoEps2())
    {
        n.x /= l;
        n.y /= l;
        n.z /= l;
        dInhalt = l / 2.0;
        return TRUE;
    }
    dInhalt = 0.0;
    return FALSE;
}

bool IstNahe(const CPunkt* a, const CPunkt* b)
{
    return a == b || a->AbstandQuadrat(*b) < GeoEps2();
}

// Gives twice the triangle's area; the factor does not matter, since the values are only compared
// with one another.
double Flaeche(const CPunkt& a, const CPunkt& b, const CPunkt& c)
{
    return (b - a).Kreuzprodukt(c - a).Betrag();
}
} // namespace

// The results are true lengths only when richtung has length 1; otherwise they are scaled by its
// length.
void GetPunkteAusdehnung(const CRefObjectArray<CObjPunkt>& punkte, const CPunkt& richtung, double& dMin,
                         double& dMax)
{
    dMin = dBereichStartMin;
    dMax = dBereichStartMax;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        Erweitere(punkte.GetAt(i)->Skalarprodukt(richtung), dMin, dMax);
}

void GetPunkteAbstandsbereich(const CRefObjectArray<CObjPunkt>& punkte, const CEbene& ebene, double& dMin,
                              double& dMax)
{
    dMin = dBereichStartMin;
    dMax = dBereichStartMax;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        Erweitere(ebene.Abstand(*punkte.GetAt(i)), dMin, dMax);
}

void GetKantenAusdehnung(const CRefObjectArray<CObjKante>& kanten, const CPunkt& richtung, double& dMin,
                         double& dMax)
{
    dMin = dBereichStartMin;
    dMax = dBereichStartMax;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        const CObjKante* k = kanten.GetAt(i);
        // A straight edge has its extreme projections at its ends, so these two points are enough
        // for it.
        Erweitere(k->GetAnfangsPunkt()->Skalarprodukt(richtung), dMin, dMax);
        Erweitere(k->GetEndPunkt()->Skalarprodukt(richtung), dMin, dMax);
    }
}

BOOL GetNormaleUndInhalt(const CPunkt* const* ppPunkte, int nAnzahl, CPunkt& normale, double& dInhalt)
{
    normale = nAnzahl >= 3 ? NewellSumme(ppPunkte, nAnzahl) : CPunkt(0.0, 0.0, 0.0);
    normale.SetFlags(0);
    // The answer is dropped on purpose of the return rule below: three or more points without an
    // area still give TRUE, with dInhalt 0 and normale left as the short raw sum, so a caller has
    // to look at dInhalt as well.
    NormaleAusSumme(normale, dInhalt);
    return nAnzahl >= 3;
}

BOOL GetNormaleUndInhalt(const CArray<CPunkt*, CPunkt*>& punkte, CPunkt& normale, double& dInhalt)
{
    if (punkte.GetSize() == 0)
        return FALSE;
    return GetNormaleUndInhalt(punkte.GetData(), static_cast<int>(punkte.GetSize()), normale, dInhalt);
}

BOOL GetNormaleUndInhalt(const CRefObjectArray<CObjPunkt>& punkte, CPunkt& normale, double& dInhalt)
{
    if (punkte.GetSize() == 0)
        return FALSE;
    // Gathers pointers into one contiguous block, as the pointer form needs; the points themselves
    // are not copied.
    std::vector<const CPunkt*> zeiger;
    zeiger.reserve(static_cast<std::size_t>(punkte.GetSize()));
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        zeiger.push_back(punkte.GetAt(i));
    return GetNormaleUndInhalt(zeiger.data(), static_cast<int>(zeiger.size()), normale, dInhalt);
}

// The start points describe the polygon only if the edges follow one another around the loop.
BOOL GetNormaleUndInhalt(const CRefObjectMemberArray<CObjKante>& kanten, CPunkt& normale, double& dInhalt)
{
    std::vector<const CPunkt*> starts;
    starts.reserve(static_cast<std::size_t>(kanten.GetSize()));
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        starts.push_back(kanten.GetAt(i)->GetAnfangsPunkt());
    const int n = static_cast<int>(starts.size());
    normale = n > 2 ? NewellSumme(starts.data(), n) : CPunkt(0.0, 0.0, 0.0);
    normale.SetFlags(0);
    if (n > 2 && NormaleAusSumme(normale, dInhalt))
        return TRUE;
    normale = CPunkt(0.0, 0.0, 0.0);
    normale.SetFlags(0);
    dInhalt = 0.0;
    return FALSE;
}

BOOL BildeAusgleichsEbene(const CPunkt* const* ppPunkte, int nAnzahl, CEbene& ebene)
{
    if (nAnzahl < 1)
        return FALSE;
    const CPunkt* a = ppPunkte[0];
    int i = 1;
    // b has to differ from a, and c from b. c may still coincide with a; the area then starts near
    // 0 and the search below replaces a corner as soon as a point off the line appears.
    while (i < nAnzahl && IstNahe(ppPunkte[i], a))
        ++i;
    if (i >= nAnzahl)
        return FALSE;
    const CPunkt* b = ppPunkte[i++];
    while (i < nAnzahl && IstNahe(ppPunkte[i], b))
        ++i;
    if (i >= nAnzahl)
        return FALSE;
    const CPunkt* c = ppPunkte[i++];

    // Widen the triangle towards the largest area the points offer.
    double s = Flaeche(*a, *b, *c);
    const CPunkt* pVorher = c;
    for (; i < nAnzahl; ++i)
    {
        const CPunkt* x = ppPunkte[i];
        if (IstNahe(x, pVorher))
            continue;
        pVorher = x;
        // Tries x in place of each corner and keeps the best swap if it enlarges the triangle.
        // With a (0,0), b (1,0), c (0,1) and x (3,0), s is 1 and the trials give 2, 3 and 0, so b
        // moves to x and s becomes 3.
        const double sA = Flaeche(*x, *b, *c), sB = Flaeche(*a, *x, *c), sC = Flaeche(*a, *b, *x);
        if (!(sA > s || sB > s || sC > s))
            continue;
        if (sA >= sB && sA >= sC)
            a = x, s = sA;
        else if (sB >= sA && sB >= sC)
            b = x, s = sB;
        else
            c = x, s = sC;
    }

    // The plane is built at the corner between the two longer sides.
    const double ab = a->Abstand(*b), bc = b->Abstand(*c), ca = c->Abstand(*a);
    const CPunkt* pEcke;
    CPunkt u, v;
    if (ab <= bc && ab <= ca)
        pEcke = c, u = *b - *c, v = *c - *a;
    else if (bc <= ab && bc <= ca)
        pEcke = a, u = *a - *b, v = *c - *a;
    else
        pEcke = b, u = *a - *b, v = *b - *c;
    CEbene arbeit(*pEcke, u, v);
    if (arbeit.IsValid())
    {
        double dSumme = 0.0;
        for (int k = 0; k < nAnzahl; ++k)
            dSumme += arbeit.Abstand(*ppPunkte[k]);
        // Shifting by the mean signed distance balances the points around the plane: distances 0,
        // 0, 0 and 0.004 move it by 0.001.
        const double m = dSumme / nAnzahl;
        CPunkt ecke = *pEcke + m * arbeit.GetNormale();
        ecke.SetPosition(TRUE);
        arbeit = CEbene(ecke, u, v);
    }
    if (!arbeit.IsValid())
        return FALSE;
    const double eps = GeoEps();
    for (int k = 0; k < nAnzahl; ++k)
    {
        const CPunkt& p = *ppPunkte[k];
        // Positions are tested by their distance from the plane, directions by their component
        // along the normal, since a direction has no place of its own.
        const bool bInEbene = p.IsPosition() ? std::fabs(arbeit.Abstand(p)) < eps
                                             : std::fabs(arbeit.GetNormale().Skalarprodukt(p)) < GeoEps2();
        if (!bInEbene)
            return FALSE;
    }
    // ebene is written only after the tests have passed, so it keeps its old value on failure.
    ebene.Set(arbeit.GetNormale(), arbeit.GetD());
    return TRUE;
}
