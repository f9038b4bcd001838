/*
 * Turns a wall's base line, height and thickness into carrier planes cut by the roofs, and finds
 * such planes again by their owner. An outer and an inner rectangle are cut separately, the inner
 * pieces are moved back by the thickness, and both sets are merged. Copies of the merged pieces go
 * into the carrier body and are assigned to the wall in one call. The two searches read the body
 * that GetTraegerMultiPlane() returns and compare owners by pointer.
 */
#include "model/groundplan/WandTraegerFlaechen.h"

#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/DachSchnittDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Wand.h"

namespace
{
const CPunkt kOben(0.0, 0.0, 1.0);

CRefObjectArray<CObjPunkt> Umriss(const CWandTraegerBasis& basis, const CPunkt& verschiebung)
{
    CRefObjectArray<CObjPunkt> punkte(1);
    const CPunkt hoch = basis.dHoehe * kOben;
    // The points run around the rectangle, along the base and back along the top. The outer and
    // inner outlines share this order, so their normals agree.
    for (const CPunkt& p : {basis.P, basis.Q, basis.Q + hoch, basis.P + hoch})
        punkte.Add(new CObjPunkt(p + verschiebung));
    return punkte;
}

CRefObjectArray<CTraegerFlaeche> Einzeln(CTraegerFlaeche* pFlaeche)
{
    CRefObjectArray<CTraegerFlaeche> flaechen(1);
    flaechen.Add(pFlaeche);
    return flaechen;
}
} // namespace

// Lengthens the base so that it also covers the projections of a and b, and never shortens it.
// With P at 0 and Q at 10 on the x axis, an a at x = -0.3 gives t = -0.03 and moves P to -0.3; a b
// at x = 9 leaves Q alone. Both steps use the old start and direction, so moving P does not affect
// Q.
void VerlaengereWandBasis(const CPunkt& a, const CPunkt& b, CPunkt& P, CPunkt& Q)
{
    const CPunkt c = P;
    const CPunkt o = Q - c;
    const double dQuadrat = o.Skalarprodukt(o);
    if (dQuadrat <= GeoEps())
        return;
    if (const double t = (a - c).Skalarprodukt(o) / dQuadrat; t < 0.0)
        P = c + t * o;
    if (const double t = (b - c).Skalarprodukt(o) / dQuadrat; t > 1.0)
        Q = c + t * o;
}

int BildeWandTraegerFlaechen(CWand& wand, const CWandTraegerBasis& basis, CRefObjectArray<CDachKoerper>& dach,
                             CTraegerMultiPlane& koerper)
{
    CRefObjectArray<CObjPunkt> aussen = Umriss(basis, CPunkt(0.0, 0.0, 0.0));
    const CRefPointer<CTraegerFlaeche> pF1(new CTraegerFlaeche);
    pF1->SetPunkte(aussen);
    // The normal is needed to place the inner face, so an empty outline ends here, before the body
    // is touched.
    if (pF1->IsLeer() || !pF1->GetNormale())
        return 0;
    CRefObjectArray<CObjPunkt> innen = Umriss(basis, -basis.dDicke * *pF1->GetNormale());
    const CRefPointer<CTraegerFlaeche> pF2(new CTraegerFlaeche);
    pF2->SetPunkte(innen);

    const CDachSchnittDienste& schnitt = CDachSchnittDienste::Get();
    CRefObjectArray<CTraegerFlaeche> teile(1);
    CRefObjectArray<CTraegerFlaeche> teileInnen(1);
    schnitt.SchneideMitDaechern(dach, Einzeln(pF1), teile, &wand, TRUE, basis.nSchichtCode1);
    schnitt.SchneideMitDaechern(dach, Einzeln(pF2), teileInnen, &wand, TRUE, basis.nSchichtCode2);
    for (int i = teileInnen.m_nBase; i <= teileInnen.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pTeil = teileInnen.GetAt(i))
            pTeil->VerschiebeNormal(basis.dDicke);
    VereinigeTraegerArrays(teile, teileInnen);

    // The pieces are filed in one run, so that the wall's earlier planes are replaced once and
    // every new piece stays.
    CTraegerPtrArray flaechen;
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pTeil = teile.GetAt(i);
        CTraegerFlaeche* pFlaeche = pTeil ? koerper.AddFlaecheKopie(*pTeil) : nullptr;
        if (!pFlaeche)
            continue;
        // FindeWandTraegerFlaechen selects by this kind; a piece without it would not be found
        // there.
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
        pFlaeche->SetBezugspunkt(basis.bezugspunkt);
        if (koerper.IsInDataBase())
            pFlaeche->AddToDataBase(TRUE);
        flaechen.Add(pFlaeche);
    }
    // The count is taken before the array is handed on. If no piece is left, the assignment still
    // runs with an empty array.
    const int nAnzahl = static_cast<int>(flaechen.GetSize());
    koerper.ZuordnenFlaechen(&wand, flaechen, TRUE);
    return nAnzahl;
}

CTraegerFlaeche* FindeWandFlaeche(const CObject* pBesitzer)
{
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return nullptr;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        // The lowest index wins, and any plane of the owner that is not a roof plane qualifies,
        // whatever its kind.
        if (pFlaeche && pFlaeche->GetKennungsObjekt() == pBesitzer && !pFlaeche->IsDachflaeche())
            return pFlaeche;
    }
    return nullptr;
}

int FindeWandTraegerFlaechen(const CObject* pBesitzer, CTraegerPtrArray& flaechen)
{
    if (CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = pKoerper->GetAnzahlFlaechen(); i >= 1; --i)
        {
            CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            if (pFlaeche && pFlaeche->GetKennungsObjekt() == pBesitzer
                && pFlaeche->GetArt() == CTraegerFlaeche::kArtWand)
                flaechen.Add(pFlaeche);
        }
    return static_cast<int>(flaechen.GetSize());
}
