// Roof planes of dormers: the reference point of a dormer's sides and of dormer planes, and the
// head that the rafters of a dormer's front get.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/computation/Teilung.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/HausMitGaupe.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dachflaechen_gaupe_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

class DachflaechenGaupe : public HausMitGaupe
{
protected:
    // A carrier plane that belongs to the side.
    static CRefPointer<CTraegerFlaeche> FlaecheVon(Seite* pSeite)
    {
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        if (pSeite)
            pFlaeche->SetKennung(new CTraegerKennung(nullptr, pSeite));
        return pFlaeche;
    }
    static int KopfCode(Seite* pSeite)
    {
        const CRefPointer<CTeilung> pTeilung(new CTeilung(new CSparren, FlaecheVon(pSeite), 1.0, 0, FALSE));
        return pTeilung->GetMuster()->GetKopfMusterEnde()->GetElement(0).GetArt();
    }
};

TEST_F(DachflaechenGaupe, TheRaftersOfADormersFrontGetHeadFive)
{
    EXPECT_EQ(KopfCode(&gaupe[1]), 5);
    // Elsewhere the rafter's own plumb ridge cut stays.
    EXPECT_EQ(KopfCode(&gaupe[2]), CAbschnittMuster::kLotrecht) << "a cheek";
    EXPECT_EQ(KopfCode(&haus[1]), CAbschnittMuster::kLotrecht) << "a house side";
    EXPECT_EQ(KopfCode(nullptr), CAbschnittMuster::kLotrecht) << "a plane of no side";
    Dachgaupe().SetDachflaechenPtr(nullptr);
    EXPECT_EQ(KopfCode(&gaupe[1]), CAbschnittMuster::kLotrecht) << "a dormer on no roof";
}

TEST_F(DachflaechenGaupe, ADormersSidesAndDormerPlanesReferToTheirStoredStart)
{
    const CPunkt gespeichert(1.0, 2.0, 3.0);
    Seite& front = gaupe[1];
    front.m_Anfang = gespeichert;
    front.m_LinieOk = Int(0);
    front.NeueFolgeflaeche();
    CPunkt punkt;
    front.GetBezugspunkt(punkt);
    EXPECT_EQ(punkt, gespeichert);
    EXPECT_EQ(front.m_LinieOk.m_Value, 0) << "the dormer's side is not laid out from its outline";
    front.GetFolgeflaeche(1)->GetBezugspunkt(punkt);
    EXPECT_EQ(punkt, gespeichert) << "a following plane refers to its main plane's";

    // A dormer plane keeps its stored start even over a carrier plane, where a house side's
    // start moves onto the plane.
    Seite& dachgaupe = haus[2];
    Seite& seite = haus[1];
    for (Seite* pSeite : {&dachgaupe, &seite})
    {
        pSeite->m_Neigung = Winkel(kPi / 4);
        pSeite->GetPunkt(3) = pSeite->GetStartPunkt() + CPunkt(0.0, 0.0, 2.0);
        pSeite->ErzeugeTraegerFlaeche();
    }
    dachgaupe.SetArt(CDachflaechenDialogTyp::kGaupenFlaeche);
    dachgaupe.m_Anfang = gespeichert;
    dachgaupe.GetBezugspunkt(punkt);
    EXPECT_EQ(punkt, gespeichert);
    seite.GetBezugspunkt(punkt);
    EXPECT_TRUE(PunktNahe(punkt, CPunkt(0.0, 0.0, 2.0)));
}

} // namespace
} // namespace dachflaechen_gaupe_test

namespace dachflaechen_gaupe_test
{
TEST_F(DachflaechenGaupe, APlaneOfADormersFramingAnswersTheDormerAndItsFrontOrCheek)
{
    struct Fall
    {
        const char* pszFall;
        Seite* pBezug;
        bool bFachwerk;
        int nSeite; // 0: no dormer side
    } const faelle[] = {
        {"the front", &gaupe[1], true, 1},          {"the left cheek", &gaupe[4], true, 4},
        {"the right cheek", &gaupe[2], true, 2},    {"the back on the main roof", &gaupe[3], true, 0},
        {"a side of the house", &haus[1], true, 0}, {"no framing identity", &gaupe[1], false, 0},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CKennungsObject> pKennung(
            fall.bFachwerk ? new CFachwerkKennung(fall.pBezug) : static_cast<CKennungsObject*>(fall.pBezug));
        const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        pFlaeche->SetKennung(new CTraegerKennung(nullptr, pKennung));
        CGaupe* pGaupe = nullptr;
        int nSeite = -1;
        EXPECT_EQ(pFlaeche->GetGaupenSeite(pGaupe, nSeite), fall.nSeite != 0) << fall.pszFall;
        EXPECT_EQ(pGaupe, fall.nSeite != 0 ? &Dachgaupe() : nullptr) << fall.pszFall;
        EXPECT_EQ(nSeite, fall.nSeite != 0 ? fall.nSeite : -1) << fall.pszFall;
        pFlaeche->SetKennung(nullptr);
    }
}
} // namespace dachflaechen_gaupe_test
