// The project's roof object holding a gable roof of 45° for the tests of the roof bodies at
// offsets: eaves at y = 0 and y = 10 at height 0, the ridge at y = 5 and height 5, from x = -1 to
// x = 11, each face made from a plane of its owner.
#pragma once

#include "model/computation/object/GesamtBerechnung.h"
#include "model/roof/Dach.h"
#include "model/roof/MittlungsEbene.h"
#include "model/tests/DachKoerperTestHilfen.h"
#include "model/tests/DachProjektTest.h"

#include <cmath>

class SatteldachTest : public DachProjektTest
{
protected:
    void SetUp() override
    {
        DachProjektTest::SetUp();
        m_pDach = new CDach(new CGeoSet);
        BaueDach(*m_pSued, *m_pNord);
    }
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        m_pDach = nullptr;
        DachProjektTest::TearDown();
    }
    // The roof body anew, its faces made from the planes of the two owners.
    void BaueDach(CKennungsObject& sued, CKennungsObject& nord)
    {
        const double s = std::sqrt(0.5);
        m_pSuedEbene = new CMittlungsEbene(CPunkt(0, -s, s), CPunkt(0, 0, 0), &sued, 0);
        m_pNordEbene = new CMittlungsEbene(CPunkt(0, s, s), CPunkt(0, 10, 0), &nord, 0);
        CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
        Satteldach(*pKoerper, 0.0);
        m_pDach->m_Koerper.Setzen(pKoerper);
    }
    // The gable roof's faces moved up by dz into the body.
    void Satteldach(CDachKoerper& koerper, double dz) const
    {
        DachFlaecheIn(koerper, {{-1, 0, dz}, {11, 0, dz}, {11, 5, 5 + dz}, {-1, 5, 5 + dz}}, m_pSuedEbene);
        DachFlaecheIn(koerper, {{11, 10, dz}, {-1, 10, dz}, {-1, 5, 5 + dz}, {11, 5, 5 + dz}}, m_pNordEbene);
    }
    // A point of the south and of the north roof plane.
    static CPunkt AufEbene(int i) { return i == 1 ? CPunkt(0, 0, 0) : CPunkt(0, 10, 0); }
    // Whether a corner of the body lies at the point.
    static bool HatEcke(const CDachKoerper& koerper, const CPunkt& p)
    {
        CRefObjectArray<CObjPunkt> punkte;
        koerper.GetPunkte(punkte);
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
            if (punkte.GetAt(i)->Abstand(p) < 1e-9)
                return true;
        return false;
    }

    CRefPointer<CKennungsObject> m_pSued{new CKennungsObject};
    CRefPointer<CKennungsObject> m_pNord{new CKennungsObject};
    CRefPointer<CDach> m_pDach;
    CRefPointer<CMittlungsEbene> m_pSuedEbene;
    CRefPointer<CMittlungsEbene> m_pNordEbene;
};
