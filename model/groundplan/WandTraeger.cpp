// The wall carrier planes of a house side.
#include "model/groundplan/Wand.h"

#include "geometry/Parameter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/WandTraegerFlaechen.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"

bool CWand::BerechneTraegerBasis(CWandTraegerBasis& basis)
{
    if (!GetWandhoehe())
        return false;
    CSchicht* pSchicht0 = GetSchichten()->GetSchicht(0);
    const double dOben = pSchicht0->m_Wert3;
    const double dUnten = pSchicht0->m_Wert4;
    // The height covers the wall plus both additions of layer 0: 0.1 above, 0.2 below and a wall
    // of 2.5 give 2.8.
    basis.dHoehe = dOben + dUnten + GetHoehe();
    if (basis.dHoehe <= GeoEps())
        return false;
    CPunkt a, b;
    if (IsProjektArt2())
    {
        const CGeschoss* pGeschoss = GetGeschoss();
        const CWandhoehe* pGeschossHoehen = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
        if (!pGeschossHoehen)
            return false;
        // The timber frame stands on the load-bearing layer, from below the layer's lower addition.
        a = GetBezugsA();
        b = GetBezugsB();
        basis.P = GetBezugsC();
        basis.Q = GetBezugsD();
        // Starting lower by dUnten puts the top edge at the wall's lower height plus GetHoehe()
        // plus dOben.
        basis.P.z = basis.Q.z = GetUntereHoehe() - dUnten;
        basis.bezugspunkt = basis.P;
        basis.bezugspunkt.z = pGeschossHoehen->GetUntereHoehe();
    }
    else
    {
        CPunkt c, d;
        BerechneABCD(a, b, c, d);
        // The reference point is copied before P gets its new height, so it keeps the z of corner
        // C.
        basis.bezugspunkt = c;
        basis.P = c;
        basis.Q = d;
        basis.P.z = basis.Q.z = GetUntereHoehe();
    }
    // P and Q must have their common z by now: the base is then horizontal, and the heights of a
    // and b drop out of the projection.
    VerlaengereWandBasis(a, b, basis.P, basis.Q);
    basis.dDicke = GetTragschichtDicke();
    basis.nSchichtCode1 = 0;
    basis.nSchichtCode2 = 1000;
    return true;
}

int CWand::CreateTraegerFlaechen(CRefObjectArray<CDachKoerper>& dach, CTraegerMultiPlane& koerper)
{
    CWandTraegerBasis basis;
    // Without a usable basis the body is told to clear what it holds under this wall. The return
    // value is 1 either way and says nothing about the number of planes.
    if (BerechneTraegerBasis(basis))
        BildeWandTraegerFlaechen(*this, basis, dach, koerper);
    else
        koerper.LeereKennung(this);
    return 1;
}
