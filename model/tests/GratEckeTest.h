// The fixture of the hip rafter tests: a hipped corner of two roof planes of a carrier body that
// share their inclined edge, each plane filed under an identity of its own.
#pragma once

#include "model/tests/TraegerKoerperTest.h"

#include "model/carriers/TraegerKante.h"

#include <gtest/gtest.h>

#include <initializer_list>

struct GratEckeTest : TraegerKoerperTest
{
    // The plane through the corners, filed under its own identity.
    CTraegerFlaeche* Flaeche(std::initializer_list<CPunkt> ecken)
    {
        const CRefPointer<CKennungsObject> pQuelle(Speichern(new CKennungsObject));
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(pQuelle, *TraegerVieleck(ecken), FALSE));
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pQuelle);
        CTraegerFlaeche* pFlaeche = pListe->GetAt(pListe->GetUpperBound());
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
        return pFlaeche;
    }
    // The edge the two planes share.
    static CTraegerKante* Gemeinsame(const CTraegerFlaeche& a, const CTraegerFlaeche& b)
    {
        for (CTraegerKante* pKante : a.GetTraegerKanten())
            for (const CTraegerKante* pAndere : b.GetTraegerKanten())
                if (pKante == pAndere)
                    return pKante;
        ADD_FAILURE() << "the planes share no edge";
        return nullptr;
    }
    // A hipped corner at 45 degrees on both sides, the hip rising from (0, 0, 0) to (4, 4, 4); with
    // dSeite -1 the planes turned upwards into a valley, with bGemischt the second plane rising from
    // the line on its side.
    CTraegerKante* Ecke(double dSeite = 1.0, bool bGemischt = false)
    {
        CTraegerFlaeche* pA = Flaeche({{0, 0, 0}, {4, 0, 0}, {4, 4, 4 * dSeite}});
        CTraegerFlaeche* pB = bGemischt ? Flaeche({{0, 0, 0}, {4, 4, 4}, {0, 4, 8}})
                                        : Flaeche({{0, 0, 0}, {4, 4, 4 * dSeite}, {0, 4, 0}});
        return Gemeinsame(*pA, *pB);
    }
};
