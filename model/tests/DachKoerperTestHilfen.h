// Roof bodies built face by face for the tests of the eaves chains and the local engine.
#pragma once

#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"

#include "geometry/GeoSet.h"
#include "geometry/SetElemente.h"

#include <gtest/gtest.h>

#include <vector>

// A roof face of the corners in the body, with the plane as its identity when given.
inline CDachFlaeche* DachFlaecheIn(CDachKoerper& koerper, const std::vector<CPunkt>& ecken,
                                   CMittlungsEbene* pEbene = nullptr)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CObArray kennung;
    if (pEbene)
        kennung.Add(pEbene);
    CFlaeche* pFlaeche = nullptr;
    EXPECT_TRUE(koerper.AddFlaecheMitKennung(punkte, kennung, &pFlaeche));
    return dynamic_cast<CDachFlaeche*>(pFlaeche);
}

// The body's edge between the two points, whichever way it runs; a test failure without one.
inline CObjKante* KanteZwischen(const CDachKoerper& koerper, const CPunkt& a, const CPunkt& b)
{
    for (CObjKante* pKante : SetElemente(koerper.GetGeoSet()->GetKantenSet()))
        if ((*pKante->GetAnfangsPunkt() == a && *pKante->GetEndPunkt() == b) ||
            (*pKante->GetAnfangsPunkt() == b && *pKante->GetEndPunkt() == a))
            return pKante;
    ADD_FAILURE() << "no edge";
    return nullptr;
}
