// The framing identity of a dormer wall: what it answers through its side and without one, and its
// stored form with the side as an object reference.
#include "model/openings/FachwerkKennung.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <gtest/gtest.h>

namespace fachwerk_kennung_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// A house side with a number and texts of its own.
class FSeite : public CKennungsObject
{
public:
    int GetNummer() const override { return 4; }
    void GetBezeichnung(CString& text) const override { text = "Wand 4"; }
    void GetKurzBezeichnung(CString& text) const override { text = "4"; }
};

using FachwerkKennungTest = ProjektSpeicherTest;

// Number, texts and identity code: the side's while it lives, none (texts untouched) without.
void ErwarteOhneSeite(const CFachwerkKennung& kennung)
{
    EXPECT_EQ(kennung.GetSeite(), nullptr);
    EXPECT_EQ(kennung.GetBezugsObjekt(), nullptr);
    EXPECT_EQ(kennung.GetNummer(), 0);
    EXPECT_EQ(kennung.GetKennungsTyp(), CKennungsObject::kFachwerk);
    CString lang = "bleibt", kurz = "auch";
    kennung.GetBezeichnung(lang);
    kennung.GetKurzBezeichnung(kurz);
    EXPECT_EQ(lang, CString("bleibt"));
    EXPECT_EQ(kurz, CString("auch"));
}

TEST_F(FachwerkKennungTest, AnswersThroughItsSideUntilTheSideIsGone)
{
    CRefPointer<CKennungsObject> pSeite(new FSeite);
    const CRefPointer<CFachwerkKennung> pKennung(new CFachwerkKennung(pSeite));
    EXPECT_EQ(pKennung->GetSeite(), pSeite);
    EXPECT_EQ(pKennung->GetBezugsObjekt(), pSeite);
    EXPECT_EQ(pKennung->GetNummer(), 4);
    EXPECT_EQ(pKennung->GetKennungsTyp(), CKennungsObject::kFachwerk);
    CString lang, kurz;
    pKennung->GetBezeichnung(lang);
    pKennung->GetKurzBezeichnung(kurz);
    EXPECT_EQ(lang, CString("Wand 4"));
    EXPECT_EQ(kurz, CString("4"));

    pSeite = nullptr;
    ErwarteOhneSeite(*pKennung);
    ErwarteOhneSeite(CFachwerkKennung());
}

TEST_F(FachwerkKennungTest, StoredAsItsDialogTargetAndTheSideWithoutAVersion)
{
    const CRefPointer<CKennungsObject> pSeite(new CKennungsObject);
    const CFachwerkKennung kennung(pSeite);
    // The side read alone has nobody holding it: the identity read back is left without one.
    const CRefPointer<CFachwerkKennung> pGelesen = WieGolden(kennung, "FachwerkKennung-v1.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    ErwarteOhneSeite(*pGelesen);
}

TEST_F(FachwerkKennungTest, ReadWithTheSideItStandsFor)
{
    const CRefPointer<CKennungsObject> pSeite(new FSeite);
    const CRefPointer<CFachwerkKennung> pKennung(new CFachwerkKennung(pSeite));
    const Bytes bytes = StoreWith(
        [&](CArchive& ar)
        {
            ar.WriteObject(pSeite);
            ar.WriteObject(pKennung);
        });
    CRefPointer<CKennungsObject> pSeiteGelesen;
    CRefPointer<CFachwerkKennung> pGelesen;
    ASSERT_EQ(LoadWith(bytes,
                       [&](CArchive& ar)
                       {
                           pSeiteGelesen = dynamic_cast<CKennungsObject*>(ar.ReadObject(nullptr));
                           pGelesen = dynamic_cast<CFachwerkKennung*>(ar.ReadObject(nullptr));
                       }),
              CArchiveException::none);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetSeite(), pSeiteGelesen);
}

TEST_F(FachwerkKennungTest, ASideThatCannotBeResolvedLeavesItWithout)
{
    const CFachwerkKennung ohne;
    const CRefPointer<CFachwerkKennung> pGelesen = Load<CFachwerkKennung>(Store(&ohne));
    ASSERT_NE(pGelesen, nullptr);
    ErwarteOhneSeite(*pGelesen);
}
} // namespace
} // namespace fachwerk_kennung_test
