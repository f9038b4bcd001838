// A house side taking over another's values: which it takes with their states and flags, which
// it never takes, and what the copy settles afterwards.
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <set>

namespace dachflaechen_uebernahme_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// Value n of a side gets a number or text of its own, entered and flagged.
void Fuelle(CBasisWert& wert, int n)
{
    if (wert.IsWinkel())
        static_cast<Winkel&>(wert).SetBogenmass(0.01 * n);
    else if (wert.IsDouble())
        static_cast<Double&>(wert).m_Value = 0.01 * n;
    else if (wert.IsInt())
        static_cast<Int&>(wert).m_Value = n;
    else if (wert.IsString())
        static_cast<String&>(wert) = CString("Seite");
    wert.m_Status = CBasisWert::kEntered;
    wert.m_Flag = true;
}

bool Gleich(const CBasisWert& a, const CBasisWert& b)
{
    bool bGleich = a.m_Status == b.m_Status && a.m_Flag == b.m_Flag;
    if (a.IsWinkel())
        return bGleich && static_cast<const Winkel&>(a) == static_cast<const Winkel&>(b);
    if (a.IsDouble())
        return bGleich && static_cast<const Double&>(a) == static_cast<const Double&>(b);
    if (a.IsInt())
        return bGleich && static_cast<const Int&>(a).m_Value == static_cast<const Int&>(b).m_Value;
    return bGleich && static_cast<const String&>(a).GetString() == static_cast<const String&>(b).GetString();
}

class DachflaechenUebernahme : public ProjektSpeicherTest
{
protected:
    Quadrat quadrat;
    Seite& ziel = quadrat[1];
    Seite& quelle = quadrat[2];

    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        quelle.SetWandstaerke(0.3);
        for (Seite* pSeite : {&ziel, &quelle})
            pSeite->RegisterWerte();
        const CValueMap& werte = *quelle.GetValueMap();
        for (int i = 0; i < werte.GetCount(); ++i)
            Fuelle(*werte.GetValue(i), i + 1);
    }
    void TearDown() override
    {
        quadrat.Leeren();
        ProjektSpeicherTest::TearDown();
    }
};

TEST_F(DachflaechenUebernahme, EachCopyTakesItsValuesWithStateAndFlagsAndNeverTheSidesOwn)
{
    // The side's own marks: its name, added pitch, closing switch, profile input and ascending
    // eaves angle.
    const std::set<int> nie = {40061, 40240, 40119, 40116, 40112, 40113, 40114, 40115, 40055, 40144};
    // The side's place stays with the sides edited together.
    const std::set<int> nurAlles = {40046, 40047};
    // The chord inputs are taken and emptied again.
    const std::set<int> sehnen = {40088, 40089};
    for (const bool bAlles : {true, false})
    {
        SCOPED_TRACE(bAlles ? "UebernimmAlles" : "UebernimmDachwerte");
        const CRefPointer<Seite> pZiel(new Seite);
        quadrat.pHausGrund->AnhaengenHausseite(pZiel, FALSE);
        pZiel->RegisterWerte();

        if (bAlles)
            pZiel->UebernimmAlles(quelle);
        else
            pZiel->UebernimmDachwerte(quelle);

        const CValueMap& werte = *pZiel->GetValueMap();
        const CValueMap& quellWerte = *quelle.GetValueMap();
        for (int i = 0; i < werte.GetCount(); ++i)
        {
            const int nId = werte.GetIdAt(i);
            const CBasisWert& wert = *werte.GetValue(i);
            const bool bKopiert = Gleich(wert, *quellWerte.GetValue(i));
            if (sehnen.count(nId))
            {
                EXPECT_EQ(wert.m_Status, CBasisWert::kUnset) << nId;
                EXPECT_DOUBLE_EQ(static_cast<const Double&>(wert), 0.0) << nId;
            }
            else if (nie.count(nId) || (!bAlles && nurAlles.count(nId)))
                EXPECT_FALSE(bKopiert) << nId;
            else
                EXPECT_TRUE(bKopiert) << nId;
        }
        EXPECT_DOUBLE_EQ(pZiel->GetTragschichtDicke(), 0.3) << "the wall takes the other's thickness";
        EXPECT_TRUE(pZiel->EingabeFertig());
    }
}

TEST_F(DachflaechenUebernahme, AStraightGroundAngleTurnsSquareAndAVerticalPitchMakesAGable)
{
    quelle.m_Winkel = Winkel(0.0);
    quelle.m_Neigung = Winkel(kPi / 2);
    quelle.m_Dachart = Int(Seite::kSparrenDachMitUeberstand);
    ziel.UebernimmAlles(quelle);
    EXPECT_DOUBLE_EQ(ziel.m_Winkel, kPi / 2);
    EXPECT_EQ(ziel.m_Winkel.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(ziel.GetDachart(), Seite::kGiebel);
    EXPECT_EQ(ziel.m_Dachart.m_Status, CBasisWert::kSet);

    // Without a pitch or a link the side's roof is not given yet.
    quelle.m_Neigung = Winkel(0.0);
    quelle.m_VMT = Int(0);
    ziel.UebernimmDachwerte(quelle);
    EXPECT_FALSE(ziel.EingabeFertig());
    quelle.m_VMT = Int(3);
    ziel.UebernimmDachwerte(quelle);
    EXPECT_TRUE(ziel.EingabeFertig());
}

} // namespace
} // namespace dachflaechen_uebernahme_test
