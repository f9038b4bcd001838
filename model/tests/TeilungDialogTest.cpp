// The rafter division's dialog as the roof-timber sheet opens it, without windows: nothing without
// the sheet; the rafters of all profiles edit the division's own pattern, those of the picked
// profiles a fresh copy that keeps its eaves boarding; the pages and their end-cut pages by the
// kinds; a pattern without thickness marks its kinds; a cancel starts the sheet's input again
// unless it ended; the dialog's button gives the division's pattern the cross-section chosen from the
// material database.
#include "model/computation/Teilung.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/TraegerKennung.h"
#include "model/crosssections/QuerschnittsAuswahl.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace teilung_dialog_test
{
namespace
{
class TeilungDialogTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pSparren = new CSparren;
        m_pSparren->SetQuerschnitt(0.08, 0.2);
        m_pSparren->m_Traufschalung.m_Laenge = Double(0.6);
        m_pTeilung = new CTeilung(m_pSparren, TraegerRechteck(0.0, 5.0, 0.0, 4.0), 0.8, 0, FALSE);
    }
    void TearDown() override
    {
        if (m_pTeilung)
            m_pTeilung->DetachMapper(TRUE);
        m_pTeilung = nullptr;
        ProjektSpeicherTest::TearDown();
    }
    std::vector<int> AktiveSeiten() const
    {
        std::vector<int> seiten;
        for (int nSeite = 1; nSeite <= 10; ++nSeite)
            if (m_pTeilung->GetMapper()->GetPage(nSeite)->IsEnabled())
                seiten.push_back(nSeite);
        return seiten;
    }

    CRefPointer<CSparren> m_pSparren;
    CRefPointer<CTeilung> m_pTeilung;
};

TEST_F(TeilungDialogTest, NothingWithoutTheRoofTimberSheet)
{
    EXPECT_EQ(m_pTeilung->ZeigeSparrenDialog(ID_SPARREN_GEWAEHLTE_PROFILE), 0);
    EXPECT_EQ(m_pTeilung->GetMapper(), nullptr);
    EXPECT_EQ(m_pTeilung->GetMuster(), m_pSparren.operator CSparren*());
}

TEST_F(TeilungDialogTest, AllProfilesEditTheOwnPatternThePickedOnesACopy)
{
    const FOffenesHolzBlatt blatt;
    ASSERT_EQ(m_pTeilung->ZeigeSparrenDialog(ID_SPARREN_ALLE_PROFILE), 1);
    EXPECT_EQ(m_pTeilung->GetMuster(), m_pSparren.operator CSparren*());
    m_pTeilung->DetachMapper(TRUE);

    ASSERT_EQ(m_pTeilung->ZeigeSparrenDialog(ID_SPARREN_GEWAEHLTE_PROFILE), 1);
    const auto* pKopie = dynamic_cast<const CSparren*>(m_pTeilung->GetMuster());
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, m_pSparren.operator CSparren*());
    EXPECT_TRUE(pKopie->IsInDataBase());
    EXPECT_DOUBLE_EQ(pKopie->GetStaerkeMass(), 0.2);
    EXPECT_DOUBLE_EQ(pKopie->m_Traufschalung.m_Laenge.m_Value, 0.6)
        << "the eaves boarding goes with the copy";
    EXPECT_EQ(pKopie->GetDialogBefehl(), static_cast<UINT>(ID_SPARREN_GEWAEHLTE_PROFILE));
}

TEST_F(TeilungDialogTest, ThirteenPagesTheEndCutPagesOfTheKinds)
{
    const FOffenesHolzBlatt blatt;
    // A free first and a plumb second cut at the start, two free cuts at the far end.
    m_pSparren->GetKopfMusterAnfang()->RemoveAbschnitt(0);
    m_pSparren->GetKopfMusterAnfang()->AddAbschnitt(-1.0, 0.0);
    m_pSparren->GetKopfMusterAnfang()->AddAbschnitt(CAbschnittMuster::kLotrecht, 0.0);
    m_pSparren->GetKopfMusterEnde()->RemoveAbschnitt(0);
    m_pSparren->GetKopfMusterEnde()->AddAbschnitt(-1.0, 0.0);
    m_pSparren->GetKopfMusterEnde()->AddAbschnitt(-0.5, 0.0);
    ASSERT_EQ(m_pTeilung->ZeigeSparrenDialog(ID_SPARREN_ALLE_PROFILE), 1);
    const CDialogMapper5& mapper = *m_pTeilung->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), static_cast<UINT>(IDS_SPARREN_EINGABE));
    EXPECT_EQ(mapper.GetLastPage(), 12);
    EXPECT_EQ(m_pSparren->m_KopfArt[0].m_Value, 15);
    EXPECT_EQ(m_pSparren->m_KopfArt[2].m_Value, 18);
    EXPECT_EQ(AktiveSeiten(), (std::vector<int>{4, 10}));
    EXPECT_EQ(m_pSparren->m_KopfArt[0].m_Status, CBasisWert::kSet);
}

TEST_F(TeilungDialogTest, APatternWithoutThicknessMarksItsKinds)
{
    const FOffenesHolzBlatt blatt;
    m_pSparren->SetStaerke(0.0);
    ASSERT_EQ(m_pTeilung->ZeigeSparrenDialog(ID_SPARREN_ALLE_PROFILE), 1);
    EXPECT_EQ(m_pSparren->m_KopfArt[0].m_Status, CBasisWert::kTakenOver);
    EXPECT_EQ(m_pSparren->m_KopfArt[2].m_Status, CBasisWert::kTakenOver);
}

// The material database, offering one record.
class FDatenbank : public CQuerschnittsAuswahl
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    CRefPointer<Datensatz_Querschnitt> Waehle(const CString&) const override { return m_pDatensatz; }
    CRefPointer<Datensatz_Querschnitt> m_pDatensatz{new Datensatz_Querschnitt("KVH 10/24", 0.10, 0.24)};
};

TEST_F(TeilungDialogTest, TheCrossSectionButtonGivesThePatternTheChosenRecord)
{
    const FOffenesHolzBlatt blatt;
    FDatenbank datenbank;
    const CScopedInstall<CQuerschnittsAuswahl> installiert(&datenbank);
    m_pSparren->GetQuerschnitt().Querschnitt = new Datensatz_Querschnitt("KVH 8/20", 0.08, 0.2);
    ASSERT_EQ(m_pTeilung->ZeigeSparrenDialog(ID_SPARREN_ALLE_PROFILE), 1);
    EXPECT_EQ(m_pTeilung->OnDialogButton(ID_QUERSCHNITT_WAEHLEN + 1), 0) << "another button is the dialog's";
    EXPECT_EQ(m_pTeilung->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
    EXPECT_DOUBLE_EQ(m_pSparren->GetBreiteMass(), 0.10);
    EXPECT_DOUBLE_EQ(m_pSparren->GetStaerkeMass(), 0.24);
    EXPECT_EQ(m_pSparren->GetQuerschnittsBezeichnung().m_Text, CString("KVH 10/24"));
}

TEST_F(TeilungDialogTest, ACancelStartsTheSheetsInputAgainUnlessItEnded)
{
    FOffenesHolzBlatt blatt;
    EXPECT_TRUE(m_pTeilung->DOnRollBack(ID_SPARREN_GEWAEHLTE_PROFILE, nullptr));
    EXPECT_EQ(blatt.m_Befehle, (std::vector<UINT>{ID_SPARREN_GEWAEHLTE_PROFILE}));
    blatt.m_bBeendet = TRUE;
    EXPECT_TRUE(m_pTeilung->DOnRollBack(ID_SPARREN_GEWAEHLTE_PROFILE, nullptr));
    EXPECT_EQ(blatt.m_Befehle.size(), 1u);
}

// The eaves boarding's page: a new length makes the boarding faces of the planes the sheet has chosen
// anew where their rafters take an entered boarding; without the sheet, for another item or with
// the boarding only set, the faces stay.
TEST_F(TeilungDialogTest, ANewEavesBoardingMakesTheChosenPlanesBoardingFacesAnew)
{
    // A roof plane of its own identity with the rafter division of the pattern in the store.
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 5.0, 0.0, 4.0);
    pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
    const CRefPointer<CKennungsObject> pKennung(new CKennungsObject);
    pFlaeche->SetKennung(new CTraegerKennung(nullptr, pKennung));
    const CRefPointer<CTeilung> pTeilung(new CTeilung(TRUE));
    pTeilung->SetMuster(m_pSparren);
    pTeilung->SetTraegerFlaeche(pFlaeche);
    ASSERT_EQ(CTeilung::FindeTeilung(pFlaeche), pTeilung.operator CTeilung*());
    CDachSchalungsflaechen* pSchalung = pFlaeche->GetDachSchalungsflaechen();
    ASSERT_NE(pSchalung, nullptr);
    CTraufschalung& boarding = m_pSparren->m_Traufschalung;
    // Whether the faces were made anew: the list held before is not the one answered after.
    const auto aendern = [&](UINT nWert)
    {
        const CRefPointer<CRefObjectArray<CFlaeche>> pVorher = pSchalung->GetSchalungsFlaechen();
        int nErgebnis = -1;
        EXPECT_TRUE(boarding.OnUpdateDataItemEx(nWert, 0, 0, nErgebnis));
        EXPECT_EQ(nErgebnis, 0);
        return pSchalung->GetSchalungsFlaechen() != pVorher.operator CRefObjectArray<CFlaeche>*();
    };
    EXPECT_FALSE(aendern(IDS_TRAUFSCHALUNG_LAENGE)) << "no sheet";

    FOffenesHolzBlatt blatt;
    blatt.m_Flaechen.emplace_back(pFlaeche);
    boarding.m_Laenge.m_Status = CBasisWert::kSet;
    EXPECT_FALSE(aendern(IDS_TRAUFSCHALUNG_LAENGE)) << "a boarding only set";
    boarding.m_Laenge.m_Status = CBasisWert::kEntered;
    EXPECT_FALSE(aendern(IDS_SPARREN_BREITE)) << "another item";
    EXPECT_TRUE(aendern(IDS_TRAUFSCHALUNG_LAENGE));
}
} // namespace
} // namespace teilung_dialog_test
