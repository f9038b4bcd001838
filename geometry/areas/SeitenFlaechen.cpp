/*
 * Turns each edge that has both ends into an upright quadrilateral, made by the reference area's
 * own factory and turned to its side.
 */
#include "geometry/areas/SeitenFlaechen.h"

#include "geometry/areas/Flaeche.h"

namespace
{
constexpr double dHoehe = 100.0;
}

void ErzeugeSeitenflaechen(const CRefObjectArray<CObjKante>& kanten, CRefObjectArray<CFlaeche>& flaechen,
                           CFlaeche& referenz)
{
    CRefObjectArray<CObjPunkt> ecken;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        const CObjKante* e = kanten.GetAt(i);
        const CPunkt* pAnfang = e ? e->GetAnfangsPunkt() : nullptr;
        const CPunkt* pEnde = e ? e->GetEndPunkt() : nullptr;
        if (pAnfang == nullptr || pEnde == nullptr)
            continue;
        ecken.RemoveAll();
        // The four corners are points of their own, so setting z on the upper two leaves the
        // edge's ends where they are.
        CObjPunkt* a = new CObjPunkt(*pAnfang);
        ecken.Add(a);
        CObjPunkt* b = new CObjPunkt(*pEnde);
        ecken.Add(b);
        CObjPunkt* c = new CObjPunkt(*pEnde);
        ecken.Add(c);
        CObjPunkt* d = new CObjPunkt(*pAnfang);
        ecken.Add(d);
        c->z = dHoehe;
        d->z = dHoehe;
        const CRefPointer<CFlaeche> f(referenz.CreateFlaeche(nullptr));
        f->SetPunkte(ecken);
        // An upright edge, or one lying at z = 100 already, spans no area; such faces drop out
        // before the normals are compared.
        if (f->IsLeer())
            continue;
        if (referenz.GetNormale()->Skalarprodukt(*f->GetNormale()) < 0.0)
            f->Umdrehen();
        flaechen.Add(f);
    }
}
