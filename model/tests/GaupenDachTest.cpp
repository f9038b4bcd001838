// The dormer roof: a dormer on a gable gets none, a dormer without roof body cannot have one, and
// whether a dormer's roof and values give a roof at all.
#include "model/openings/Gaupe.h"

#include "core/ProgramExceptions.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/tests/GaupenTestHilfen.h"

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
    CString text;
    try
    {
        gaupe.BerechneGaupenDach(FALSE);
    }
    catch (CNullPointerException* e)
    {
        text = e->m_strText;
        e->Delete();
    }
    EXPECT_EQ(text, CString(CNullPointerException::kNullRefPointer));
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
        EXPECT_EQ(gaupe.PruefeRundgaupe(), f.bErwartet) << f.name;
    }
    // Without roof body there is no roof.
    gaupe.m_pDachKoerper = nullptr;
    EXPECT_FALSE(gaupe.PruefeRundgaupe());
}
} // namespace
} // namespace gaupen_dach_test
