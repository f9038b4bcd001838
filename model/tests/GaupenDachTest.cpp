// The dormer roof: a dormer on a gable gets none, a dormer without roof body cannot have one, and
// whether a dormer's roof and values give a roof at all.
#include "model/openings/Gaupe.h"

#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/tests/GaupenTestHilfen.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

namespace gaupen_dach_test
{
namespace
{
using GaupenDachBerechnung = GaupeAufHaus;

TEST_F(GaupenDachBerechnung, ADormerOnAGableGetsNoRoofIntersection)
{
    haus[1].m_Dachart = Int(Quadrat::Seite::kGiebel);
    EineFlaeche(*gaupe.m_pDachKoerper);
    gaupe.m_Art = Int(CGaupe::kGiebel);
    gaupe.m_Breite = Double(2.0);
    gaupe.m_Hoehe = Double(1.5);
    gaupe.BerechneGaupenDach(FALSE);
    EXPECT_TRUE(gaupe.m_pDachKoerper->IsLeer());
    // Neither the dimension rule nor the intersection ran.
    EXPECT_TRUE(gaupe.m_Neigung.IsUnset());
    const CDach* pDach = GetDachObjekt();
    EXPECT_TRUE(!pDach || !pDach->FindeEinzelDach(&gaupe));
}

TEST_F(GaupenDachBerechnung, WithoutRoofBodyTheRoofIsANullPointerFailure)
{
    gaupe.m_pDachKoerper = nullptr;
    EXPECT_TRUE(WirftNullzeiger([&] { gaupe.BerechneGaupenDach(FALSE); }));
}

// A ridge dormer on a 30° roof plane: the rule of its kind runs for a roof computed anew or after a
// value changed, the ridge values always; with no roof of the house the dormer roof cannot be made.
TEST_F(GaupenDachBerechnung, TheRuleRunsOnlyForANewRoofOrAChangedValue)
{
    haus[1].m_Neigung = Winkel(kPi / 6);
    haus[1].m_Traufhoehe = Double(2.5);
    haus[1].AktualisiereKette();
    gaupe.m_Art = Int(CGaupe::kGiebel);
    for (Double* pWert :
         {&gaupe.m_Breite, &gaupe.m_Versatz, &gaupe.m_Hoehe, &gaupe.m_FirstAbstand, &gaupe.m_FirstVersatz})
        pWert->m_Status = CBasisWert::kEntered;
    gaupe.m_Breite.m_Value = 2.0;
    gaupe.m_Versatz.m_Value = 1.0;
    gaupe.m_Hoehe.m_Value = 3.5;
    gaupe.m_FirstAbstand.m_Value = 1.0;
    gaupe.m_FirstVersatz.m_Value = 0.5;
    const auto nullzeiger = [&] { return WirftNullzeiger([&] { gaupe.BerechneGaupenDach(TRUE); }); };

    EXPECT_FALSE(nullzeiger()) << "nothing changed: no rule, no intersection";
    EXPECT_TRUE(gaupe.m_Neigung.IsUnset());
    EXPECT_EQ(gaupe.m_FirstHoehe.m_Status, CBasisWert::kSet) << "the ridge height follows its offset";

    gaupe.m_Hoehe.m_Changed = true;
    EXPECT_TRUE(nullzeiger()) << "no house roof to make the dormer roof with";
    EXPECT_EQ(gaupe.m_Neigung.m_Status, CBasisWert::kSet) << "the changed height gave the pitch first";
}

TEST_F(GaupenDachBerechnung, ADormerHasARoofWhenItsBodiesAndValuesGiveOne)
{
    struct Fall
    {
        const char* name;
        int nArt;
        bool bDachFlaeche;      // the roof body holds a face
        bool bAbschlussFlaeche; // the closing body holds one
        int nNeigungsStatus;
        double dHoehe; // over the height offset 0, the width 2
        BOOL bErwartet;
    };
    for (const Fall& f :
         {Fall{"pitch entered", CGaupe::kSchlepp, true, false, CBasisWert::kEntered, 0, TRUE},
          Fall{"pitch computed", CGaupe::kTrapez, true, false, CBasisWert::kSet, 0, TRUE},
          Fall{"no pitch", CGaupe::kSchlepp, true, false, CBasisWert::kUnset, 0, FALSE},
          Fall{"only the closing body", CGaupe::kSchlepp, false, true, CBasisWert::kSet, 0, TRUE},
          Fall{"no faces", CGaupe::kSchlepp, false, false, CBasisWert::kSet, 0, FALSE},
          Fall{"round, rise half the width", CGaupe::kRund, true, false, CBasisWert::kUnset, 1.0, TRUE},
          Fall{"round, rise above it", CGaupe::kRund, true, false, CBasisWert::kSet, 1.1, FALSE}})
    {
        gaupe.m_pDachKoerper = new CDachKoerper;
        gaupe.m_pAbschlussKoerper = new CDachKoerper;
        if (f.bDachFlaeche)
            EineFlaeche(*gaupe.m_pDachKoerper);
        if (f.bAbschlussFlaeche)
            EineFlaeche(*gaupe.m_pAbschlussKoerper);
        gaupe.m_Art = Int(f.nArt);
        gaupe.m_Neigung.m_Status = f.nNeigungsStatus;
        gaupe.m_Breite = Double(2.0);
        gaupe.m_Hoehe = Double(f.dHoehe);
        EXPECT_EQ(gaupe.IsGueltig(), f.bErwartet) << f.name;
    }
    // Without roof body there is no roof.
    gaupe.m_pDachKoerper = nullptr;
    EXPECT_FALSE(gaupe.IsGueltig());
}
} // namespace
} // namespace gaupen_dach_test
