// A house with a shed and a ridge dormer computed again and again with the complete recalculation
// (Ctrl+Q): a building that did not change is computed to the very same building each time.
#include "core/store/DataBase.h"
#include "core/store/StoreDump.h"
#include "core/tests/StoreDumpDifference.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/tests/BerechnetesWalmhausTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gaupen_neuberechnung_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

// The 10 m × 8 m hipped house at 45 degrees in a project, computed once.
class GaupenNeuberechnung : public BerechnetesWalmhausTest
{
protected:
    // A dormer of the kind on the house's side n as the dormer dialog builds it: 1.6 m wide, 3 m
    // along the eaves and 1 m up the roof, its purlin top at 2.6, at the pitch; built, and the
    // building computed on it.
    void BaueGaupe(int n, int nArt, double dNeigung)
    {
        CKonstruktionsDachflaechenDialogTyp& dach = *m_pHausGrund->GetDachflaechenTyp(n);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        gaupe.m_Art = Int(nArt);
        const auto eingeben = [](Double& wert, double d)
        {
            wert.m_Value = d;
            wert.m_Status = CBasisWert::kEntered;
        };
        eingeben(gaupe.m_Abstand, 3.0);
        eingeben(gaupe.m_Versatz, 1.0);
        eingeben(gaupe.m_Breite, 1.6);
        eingeben(gaupe.m_Hoehenversatz, 2.6);
        gaupe.m_Neigung = Winkel(dNeigung);
        gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
        ASSERT_TRUE(gaupe.Neuaufbau(FALSE)) << "kind " << nArt;
        GetGesamtBerechnung()->Berechnen(FALSE, TRUE, TRUE);
    }
};

// The ridge dormer's gable is a profiled carrier plane, made anew by each run while the old one is
// still held: were the old one to keep the edges it shared with the cheeks, the new gable would find
// them taken and bring its own, and the runs would alternate between the two buildings.
TEST_F(GaupenNeuberechnung, AnUnchangedHouseWithAShedAndARidgeDormerIsComputedToTheSameBuilding)
{
    BaueGaupe(1, CGaupe::kSchlepp, 15 * kGrad);
    BaueGaupe(4, CGaupe::kGiebel, 40 * kGrad);
    ASSERT_TRUE(KompletteNeuberechnung());
    const std::vector<std::string> erste = DumpStore(*GetDataBase());
    for (int nLauf = 2; nLauf <= 3; ++nLauf)
    {
        ASSERT_TRUE(KompletteNeuberechnung());
        EXPECT_EQ(DumpDifference(erste, DumpStore(*GetDataBase())), "") << "run " << nLauf;
    }
}

// What the model asks of the computation through its services after a ground-plan import: the
// building computed on what changed, here a dormer built but not yet computed.
TEST_F(GaupenNeuberechnung, TheComputationAskedThroughTheModelsServicesComputesTheBuilding)
{
    CKonstruktionsDachflaechenDialogTyp& dach = *m_pHausGrund->GetDachflaechenTyp(1);
    dach.NeueGaupe();
    CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
    gaupe.m_Art = Int(CGaupe::kSchlepp);
    for (auto [pWert, d] : {std::pair{&gaupe.m_Abstand, 3.0},
                            {&gaupe.m_Versatz, 1.0},
                            {&gaupe.m_Breite, 1.6},
                            {&gaupe.m_Hoehenversatz, 2.6}})
    {
        pWert->m_Value = d;
        pWert->m_Status = CBasisWert::kEntered;
    }
    gaupe.m_Neigung = Winkel(15 * kGrad);
    gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
    ASSERT_TRUE(gaupe.Neuaufbau(FALSE));
    const std::vector<std::string> gebaut = DumpStore(*GetDataBase());

    CGesamtBerechnungsDienste::Get().Berechnen();
    const std::vector<std::string> berechnet = DumpStore(*GetDataBase());
    EXPECT_NE(DumpDifference(gebaut, berechnet), "") << "the dormer is computed";
    CGesamtBerechnungsDienste::Get().Berechnen();
    EXPECT_EQ(DumpDifference(berechnet, DumpStore(*GetDataBase())), "") << "nothing left to compute";
}
} // namespace
} // namespace gaupen_neuberechnung_test
