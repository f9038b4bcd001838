// The purlin under a roof-plane definition: the definition's values handed to the purlin by the
// roof type, the rafter divisions marked for the computation, and the purlin's values taken back.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Knagge.h"
#include "model/positions/Pfette.h"
#include "model/tests/DachflaechenTestHilfen.h"

#include "geometry/Parameter.h"

#include <gtest/gtest.h>

namespace dachflaechen_pfette_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// A division that distributes something other than rafters, in the store.
class FAndereTeilung : public CTeilung
{
public:
    explicit FAndereTeilung(CTraegerFlaeche* pFlaeche) : CTeilung(new CHolzMuster, pFlaeche, 1.0, 0, TRUE) {}
    BOOL IsSparrenTeilung() const override { return FALSE; }
};

// The side with its patterns on its provisional carrier plane, which belongs to the side, and
// purlin values of its own.
class DachflaechenPfette : public DachflaechenSeiteTest
{
protected:
    void SetUp() override
    {
        DachflaechenSeiteTest::SetUp();
        seite.ErzeugeSparrenUndPfette();
        seite.GetTraegerFlaeche()->SetKennung(new CTraegerKennung(nullptr, &seite));
        seite.m_Pfettenstaerke = Double(0.16);
        seite.m_Pfettenbreite = Double(0.12);
        seite.m_Obholz = Double(0.05);
        seite.m_PfetteHoehe = Double(2.6);
        seite.m_PfetteAbstand = Double(0.3);
    }
    void TearDown() override
    {
        DachflaechenSeiteTest::TearDown();
        LoescheGesamtBerechnung();
    }
    CPfette& Pfette() { return *seite.GetPfette(); }
    // The purlin already holds the definition's values, the distance given by its placement.
    void GleicheAn()
    {
        Pfette().SetStaerke(0.16);
        Pfette().SetBreite(0.12);
        Pfette().SetzeZObholz(2.6, 0.05, seite.GetTraegerFlaeche());
        Pfette().m_PunktY = Double(0.3);
    }
};

TEST_F(DachflaechenPfette, TheRoofTypeTiltsThePurlinAndDecidesWhatItTakes)
{
    struct Fall
    {
        int nDachart;
        BOOL bGekippt;
        bool bGleich;
        int nErgebnis;
        BOOL bGekipptDanach;
        bool bUebernommen;
        bool bTeilungMarkiert;
    };
    const Fall faelle[] = {
        // Rafter roofs: the purlin lies in the slope; tilting it counts as a change.
        {Seite::kSparrenDachMitUeberstand, TRUE, true, 0, TRUE, false, false},
        {Seite::kSparrenDachMitUeberstand, FALSE, true, 1, TRUE, true, true},
        {Seite::kSparrenDachOhneUeberstand, TRUE, false, 1, TRUE, true, true},
        // A gable has no purlin to adapt.
        {Seite::kGiebel, TRUE, false, 4, TRUE, false, false},
        // Purlin roofs: an upright purlin; straightening it takes the values even when they match.
        {Seite::kPfettenDachMitUeberstand, TRUE, true, 1, FALSE, true, false},
        {Seite::kPfettenDachTraufeNull, FALSE, true, 0, FALSE, false, false},
        {Seite::kSteigendeTraufe, FALSE, false, 1, FALSE, true, false},
        // Any other type leaves the tilt and takes what differs.
        {7, TRUE, false, 1, TRUE, true, false},
        {7, FALSE, true, 0, FALSE, false, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.nDachart << " " << fall.bGekippt << " " << fall.bGleich);
        seite.m_Dachart = Int(fall.nDachart);
        Pfette().SetStaerke(0.0);
        Pfette().SetBreite(0.0);
        Pfette().SetzeZObholz(0.0, 0.0, seite.GetTraegerFlaeche());
        Pfette().SetKippung(fall.bGekippt);
        if (fall.bGleich)
            GleicheAn();
        CTeilung& teilung = *seite.GetSparrenTeilung();
        CFlaechenPosition& position = *seite.GetPfettenPosition();
        teilung.m_nMarkiert = 0;
        position.m_nMarkiert = 0;

        EXPECT_EQ(seite.ModifyPfette(), fall.nErgebnis);
        EXPECT_EQ(Pfette().IstGekippt(), fall.bGekipptDanach);
        if (fall.bGekippt != fall.bGekipptDanach)
        {
            EXPECT_EQ(Pfette().m_Kippung.m_Status, CBasisWert::kSet);
        }
        EXPECT_EQ(position.m_nMarkiert, fall.bUebernommen ? 1 : 0);
        EXPECT_EQ(teilung.m_nMarkiert, fall.bTeilungMarkiert ? 1 : 0);
        if (fall.bUebernommen)
        {
            EXPECT_DOUBLE_EQ(Pfette().GetStaerkenWert(), 0.16);
            EXPECT_DOUBLE_EQ(Pfette().GetBreitenWert(), 0.12);
            EXPECT_DOUBLE_EQ(Pfette().GetPunkt().z, 2.6);
            EXPECT_DOUBLE_EQ(Pfette().m_Obholz, 0.05);
            EXPECT_EQ(Pfette().GetZWert().m_Status, CBasisWert::kEntered);
            EXPECT_EQ(Pfette().m_PunktY.m_Status, CBasisWert::kSet) << "the distance follows on the plane";
            EXPECT_EQ(position.m_byModus, 1);
        }
        else if (!fall.bGleich)
        {
            EXPECT_DOUBLE_EQ(Pfette().GetStaerkenWert(), 0.0);
        }
    }
}

TEST_F(DachflaechenPfette, ARafterRoofMarksOnlyThePlainRafterDivisionsOfItsPlanes)
{
    seite.m_Dachart = Int(Seite::kSparrenDachMitUeberstand);
    // A division of another kind on the same plane, and a rafter division on another side's plane.
    CRefPointer<CTeilung> pAndereArt(new FAndereTeilung(seite.GetTraegerFlaeche()));
    CRefPointer<CTraegerFlaeche> pAndere(new CTraegerFlaeche);
    pAndere->SetKennung(new CTraegerKennung(nullptr, &quadrat[2]));
    CRefPointer<CTeilung> pFremde(new CTeilung(new CSparren, pAndere, 1.0, 0, TRUE));

    Feld_Ptr<CTeilung> teilungen;
    CKnagge::GetKnaggenTeilung(teilungen, &seite);
    CKnagge::GetKnaggenTeilung(teilungen, &seite);
    ASSERT_EQ(teilungen.GetSize(), 1) << "each division once";
    EXPECT_EQ(teilungen.GetAt(0), seite.GetSparrenTeilung());

    EXPECT_EQ(seite.ModifyPfette(), 1);
    EXPECT_EQ(seite.GetSparrenTeilung()->m_nMarkiert, 1);
    EXPECT_EQ(seite.GetSparrenTeilung()->m_byModus, 1);
    EXPECT_EQ(pAndereArt->m_nMarkiert, 0);
    EXPECT_EQ(pFremde->m_nMarkiert, 0);
    EXPECT_EQ(Pfette().m_Variante.m_Value, CPfette::kVarianteAnlauf) << "an abutting purlin";

    // A purlin kind the user chose stays.
    Pfette().m_Variante = Int(1);
    Pfette().m_bVarianteFest = TRUE;
    seite.m_Pfettenstaerke = Double(0.2);
    seite.ModifyPfette();
    EXPECT_EQ(Pfette().m_Variante.m_Value, 1);
}

TEST_F(DachflaechenPfette, WithoutPatternsOrPlaneThereIsNothingToAdapt)
{
    Seite& andere = quadrat[2];
    EXPECT_EQ(andere.ModifyPfette(), 0);
    // A following plane answers roof type 0: a matching upright purlin is left alone.
    seite.NeueFolgeflaeche();
    CDachflaechenDialogTyp& folge = *seite.GetFolgeflaeche(1);
    folge.m_Neigung = Winkel(kPi / 4);
    folge.ErzeugeSparrenUndPfette();
    CPfette& pfette = *folge.GetPfette();
    EXPECT_EQ(folge.ModifyPfette(), 0);
    EXPECT_EQ(pfette.m_Kippung.m_Status, CBasisWert::kUnset);
    pfette.SetKippung(TRUE);
    EXPECT_EQ(folge.ModifyPfette(), 1);
    EXPECT_FALSE(pfette.IstGekippt());
}

TEST_F(DachflaechenPfette, ThePurlinsNumbersThatDifferAreTakenBack)
{
    seite.m_PfetteHoehe.m_Status = CBasisWert::kEntered;
    seite.m_Obholz.m_Flag = true;
    Pfette().SetStaerke(0.18);
    Pfette().SetBreite(0.12 + 0.1 * GeoEps());
    Pfette().SetzeZObholz(2.75, 0.04, seite.GetTraegerFlaeche());
    Pfette().m_PunktY = Double(0.35);
    seite.UebernimmPfettenwerte();
    EXPECT_DOUBLE_EQ(seite.m_Pfettenstaerke, 0.18);
    EXPECT_DOUBLE_EQ(seite.m_Pfettenbreite, 0.12) << "within the tolerance";
    EXPECT_DOUBLE_EQ(seite.m_PfetteHoehe, 2.75);
    EXPECT_DOUBLE_EQ(seite.m_Obholz, 0.04);
    EXPECT_DOUBLE_EQ(seite.m_PfetteAbstand, 0.35);
    EXPECT_EQ(seite.m_PfetteHoehe.m_Status, CBasisWert::kEntered) << "state and flags stay";
    EXPECT_TRUE(seite.m_Obholz.m_Flag);

    // Without a purlin nothing changes.
    Seite& andere = quadrat[2];
    andere.m_Obholz = Double(0.07);
    andere.UebernimmPfettenwerte();
    EXPECT_DOUBLE_EQ(andere.m_Obholz, 0.07);
}

} // namespace
} // namespace dachflaechen_pfette_test
