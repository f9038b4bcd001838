// The cleat division: its stored form and older version, its positions at the rafter positions
// with their index numbers, its planes that a zero height leaves unbuilt, its update without a
// rafter plane and the lookup of a purlin's division.
#include "model/computation/KnaggenTeilung.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "model/computation/TeilungsPosition.h"
#include "model/computation/TraegerMultiPlane.h"
#include "model/members/Holz.h"
#include "model/positions/Knagge.h"

#include <gtest/gtest.h>

#include <vector>

namespace knaggen_teilung_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

class KnaggenTeilungTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pTeilung = new CKnaggenTeilung(m_pSparrenFlaeche);
    }
    CKnagge& Knagge() const { return static_cast<CKnagge&>(*m_pTeilung->GetMuster()); }

    CAktuelleProjektVersion m_Version;
    CRefPointer<CTraegerFlaeche> m_pSparrenFlaeche = TraegerRechteck(0.0, 5.0, 0.0, 4.0);
    CRefPointer<CKnaggenTeilung> m_pTeilung;
};

TEST_F(KnaggenTeilungTest, NewDivisionHasItsCleatPatternAndKind)
{
    EXPECT_TRUE(m_pTeilung->IsInDataBase());
    ASSERT_NE(dynamic_cast<CKnagge*>(m_pTeilung->GetMuster()), nullptr);
    EXPECT_EQ(m_pTeilung->GetBezugsTraegerFlaeche(), m_pSparrenFlaeche);
    EXPECT_EQ(m_pTeilung->GetEigeneTraegerFlaeche(), nullptr);
    EXPECT_EQ(m_pTeilung->GetTraegerArt(), CTraegerFlaeche::kArtKnaggen);
    EXPECT_EQ(m_pTeilung->GetNameID(), 40015u);
    EXPECT_TRUE(m_pTeilung->IsKnaggenTeilung());
    EXPECT_FALSE(m_pTeilung->IsSparrenTeilung());
    EXPECT_FALSE(m_pTeilung->MitAuswechslungen());
    m_pSparrenFlaeche->SetNummer(7);
    EXPECT_EQ(m_pTeilung->GetReferenzNummer(), 7);
}

TEST_F(KnaggenTeilungTest, StoredWithPurlinAndRafterPlane)
{
    const CRefPointer<CHolz> pPfette(new CHolz);
    m_pTeilung->SetPfette(pPfette);
    const CRefPointer<CKnaggenTeilung> pGelesen =
        WieGolden<CKnaggenTeilung>(*m_pTeilung, "KnaggenTeilung-v2.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(pGelesen->GetPfette(), nullptr);
    EXPECT_NE(pGelesen->GetBezugsTraegerFlaeche(), nullptr);
    EXPECT_NE(dynamic_cast<CKnagge*>(pGelesen->GetMuster()), nullptr);
}

TEST_F(KnaggenTeilungTest, VersionOneHasNoPurlinAndOthersAreRefused)
{
    const auto alt = [this](WORD wVersion)
    {
        return AlteFassung<CKnaggenTeilung, CTeilung>(wVersion, [this](CArchive& ar)
                                                      { ar.WriteObject(m_pSparrenFlaeche); });
    };
    const CRefPointer<CKnaggenTeilung> pGelesen = Load<CKnaggenTeilung>(alt(1));
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetPfette(), nullptr);
    EXPECT_NE(pGelesen->GetBezugsTraegerFlaeche(), nullptr);
    JederAbschnittScheitert<CKnaggenTeilung>(alt(1));
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CKnaggenTeilung>(alt(wVersion)), CArchiveException::badSchema) << wVersion;
}

// A rafter position that the building computation may not recompute.
class FFesteSparrenPosition : public CTeilungsPosition
{
public:
    using CTeilungsPosition::CTeilungsPosition;
    BOOL IstBerechenbar() const override { return FALSE; }
};

TEST_F(KnaggenTeilungTest, CleatPositionsNumberedByTheRaftersTheyFollow)
{
    const CRefPointer<CTeilung> pSparren(new CTeilung(FALSE));
    std::vector<CRefPointer<CTeilungsPosition>> sparren;
    for (double v : {0.0, 0.6, 1.2, 1.8})
    {
        CTeilungsPosition* pPosition = v == 0.6 ? new FFesteSparrenPosition(v, pSparren, FALSE)
                                                : new CTeilungsPosition(v, pSparren, FALSE);
        sparren.emplace_back(pPosition);
        pSparren->SortiereEin(pPosition);
    }
    // A cleat already at the third rafter refuses the new one there.
    ASSERT_NE(m_pTeilung->FuegePositionEin(1.2), nullptr);

    EXPECT_EQ(m_pTeilung->ErzeugeKnaggenPositionen(*pSparren), 2);

    struct SErwartet
    {
        double dWert;
        int nIndex;
        CTeilungsPosition* pSparren;
    };
    // The fixed rafter counts for nothing; the refused cleat keeps its number 1 from the last.
    const SErwartet erwartet[] = {{0.0, 0, sparren[0]}, {1.2, 0, nullptr}, {1.8, 2, sparren[3]}};
    const CTeilungsListe& liste = m_pTeilung->GetPositionen();
    ASSERT_EQ(liste.GetCount(), 3);
    POSITION pos = liste.GetHeadPosition();
    for (const SErwartet& e : erwartet)
    {
        const CTeilungsPosition* pKnagge = liste.GetNext(pos);
        EXPECT_DOUBLE_EQ(pKnagge->GetPosition(), e.dWert);
        EXPECT_EQ(pKnagge->GetBezugsPosition(), e.pSparren) << e.dWert;
        if (e.pSparren)
        {
            EXPECT_EQ(pKnagge->GetIndexNummer(), e.nIndex) << e.dWert;
            EXPECT_EQ(pKnagge->GetLage(), 4) << e.dWert;
        }
    }
}

TEST_F(KnaggenTeilungTest, ZeroHeightOrNoRafterPlaneBuildsNoCleatPlane)
{
    const CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    Knagge().m_Hoehe = Double(0.0);
    EXPECT_FALSE(m_pTeilung->BerechneTraeger(*pKoerper));
    EXPECT_EQ(m_pTeilung->GetEigeneTraegerFlaeche(), nullptr);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 0);

    Knagge().m_Hoehe = Double(0.2);
    m_pTeilung->SetBezugsTraegerFlaeche(nullptr);
    EXPECT_FALSE(m_pTeilung->BerechneTraeger(*pKoerper));
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 0);
}

TEST_F(KnaggenTeilungTest, UpdateWithoutRafterPlaneRemovesTheDivision)
{
    m_pTeilung->Aktualisieren(0);
    EXPECT_TRUE(m_pTeilung->IsInDataBase()) << "its rafter plane is there";
    EXPECT_EQ(m_pTeilung->GetBezugsTraegerFlaeche(), m_pSparrenFlaeche);

    m_pTeilung->SetBezugsTraegerFlaeche(nullptr);
    m_pTeilung->Aktualisieren(0);
    EXPECT_FALSE(m_pTeilung->IsInDataBase());
}

TEST_F(KnaggenTeilungTest, PickingThePurlinAgainFindsItsDivision)
{
    const CRefPointer<CHolz> pPfette(new CHolz);
    const CRefPointer<CHolz> pAndere(new CHolz);
    m_pTeilung->SetPfette(pPfette);
    EXPECT_EQ(m_pSparrenFlaeche->FindeKnaggenTeilung(pPfette), m_pTeilung);
    EXPECT_EQ(m_pSparrenFlaeche->FindeKnaggenTeilung(pAndere), nullptr);
    EXPECT_EQ(m_pSparrenFlaeche->FindeKnaggenTeilung(), m_pTeilung);
}

TEST_F(KnaggenTeilungTest, PatternCopiedWithItsCleatValues)
{
    Knagge().m_Hoehe = Double(0.25);
    Knagge().m_BohrDurchmesser = Double(0.016);
    const CRefPointer<CKnaggenTeilung> pAndere(new CKnaggenTeilung(m_pSparrenFlaeche));
    pAndere->UebernehmeMuster(*m_pTeilung);
    const auto* pKopie = dynamic_cast<CKnagge*>(pAndere->GetMuster());
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, &Knagge());
    EXPECT_DOUBLE_EQ(pKopie->m_Hoehe, 0.25);
    EXPECT_DOUBLE_EQ(pKopie->m_BohrDurchmesser, 0.016);
    EXPECT_TRUE(pKopie->IsInDataBase());
}
TEST_F(KnaggenTeilungTest, DialogShowsAFreshCopyOfThePatternOnTwoPages)
{
    Knagge().m_Hoehe = Double(0.25);
    const CKnagge* pVorher = &Knagge();
    m_pTeilung->ZeigeDialog(CKnaggenTeilung::kBefehlPfette);
    EXPECT_NE(&Knagge(), pVorher) << "the positions keep the old pattern until the next run";
    EXPECT_DOUBLE_EQ(Knagge().m_Hoehe, 0.25);
    const struct
    {
        UINT nWert;
        int nSeite;
    } eingaben[] = {{CKnagge::kIdHoehe, 0},          {CKnagge::kIdBreite, 0},
                    {CKnagge::kIdSchnittAbstand, 0}, {CKnagge::kIdBohrDurchmesser, 1},
                    {CKnagge::kIdBohrPosition, 1},   {CKnagge::kIdBohrZugabe, 1}};
    for (const auto& e : eingaben)
        EXPECT_NE(m_pTeilung->GetItemKey(e.nWert, m_pTeilung->GetPageKey(e.nSeite)), 0u) << e.nWert;
    EXPECT_EQ(m_pTeilung->GetItemKey(CKnagge::kIdBohrDurchmesser, m_pTeilung->GetPageKey(0)), 0u);
    m_pTeilung->DetachMapper(TRUE);
}
} // namespace
} // namespace knaggen_teilung_test
