// The link checks before a ground plan's roof computation: links onto a gable and rings of links
// in the roof-ground storey.
#include "model/groundplan/DachFehlerBericht.h"
#include "model/groundplan/Geschoss.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace
{
// Gives a ground plan's sides links in m_VMT, runs the ring and gable checks, and compares the
// plane they return with the one expected. Messages land in m_Umgebung, whose texts are matched
// against strings from the loaded English library. Every fixture test starts at DachHausGrund,
// which replaces the storey of the call before. The separate DachFehlerBericht test covers the
// texts of roof errors, which end with the phase of the computation.
class HausGrundVerbund : public ProjektSpeicherTest
{
protected:
    // A square ground plan of the roof-ground storey whose sides are roof planes with these links
    // and plane kinds.
    CHausGrund* DachHausGrund(const std::vector<int>& verbuende, const std::vector<int>& arten = {0, 0, 0, 0},
                              BOOL bDachgrund = TRUE)
    {
        // The storey's name is the one thing bDachgrund changes, so a test can run the same links
        // inside and outside the roof-ground storey.
        m_pGeschoss = new CGeschoss(bDachgrund ? DachgrundName() : CString("EG"), 0.0, 0.2, 2.5, 2.4);
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        for (std::size_t i = 0; i < verbuende.size(); ++i)
        {
            CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(new CKonstruktionsDachflaechenDialogTyp);
            pEbene->SetLaenge(2.0);
            pEbene->SetWinkel(kPi / 2);
            // Side i + 1 takes entry i. An entry of 0 leaves m_VMT as constructed, so an unlinked
            // side isn't the same as one given the number 0.
            if (verbuende[i] != 0)
                pEbene->m_VMT = Int(verbuende[i]);
            pEbene->m_Dachart = Int(arten[i]);
            pEbene->m_Neigung = Winkel(kPi / 4);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        }
        m_pGeschoss->AddHausGrund(pHausGrund);
        // The local reference ends here; the plan lives on through the storey in m_pGeschoss. The
        // next call replaces that storey, so don't use a plan after building another.
        return pHausGrund;
    }
    static CString Text(UINT nId, int a, int b)
    {
        CString text;
        text.Format(LoadLanguageString(nId), a, b);
        return text;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss;
};

TEST_F(HausGrundVerbund, RingsOfLinks)
{
    struct Fall
    {
        const char* pszName;
        std::vector<int> verbuende;
        // Side of the plane reported, 0 for none.
        int nTreffer;
    };
    // Read {2, 3, 1, 1} as 1 to 2, 2 to 3, 3 back to 1, with side 4 linking into the ring from
    // outside. The plane expected is side 2, which belongs to the ring, not side 4. A link to side
    // 9 leads nowhere and so closes no ring.
    const Fall faelle[] = {
        {"no links", {0, 0, 0, 0}, 0},
        {"a chain", {2, 3, 0, 0}, 0},
        {"a plane linked to itself", {0, 2, 0, 0}, 2},
        {"a ring of two", {3, 0, 1, 0}, 1},
        {"a ring that the last plane runs into", {2, 3, 1, 1}, 2},
        {"a link to no plane", {9, 0, 0, 0}, 0},
    };
    for (const Fall& fall : faelle)
    {
        // The environment lasts for all cases, so without this front() would still be the text of
        // an earlier ring.
        m_Umgebung.m_Texte.clear();
        CHausGrund* pHausGrund = DachHausGrund(fall.verbuende);
        CKonstruktionsDachflaechenDialogTyp* pTreffer = pHausGrund->PruefeVerbundRing();
        EXPECT_EQ(pTreffer, fall.nTreffer ? pHausGrund->GetDachflaechenTyp(fall.nTreffer) : nullptr) << fall.pszName;
        EXPECT_EQ(pHausGrund->IsBerechenbar(), fall.nTreffer == 0) << fall.pszName;
        if (fall.nTreffer == 0)
            continue;
        ASSERT_FALSE(m_Umgebung.m_Texte.empty()) << fall.pszName;
        // Sides count from 1 and the vector from 0: for {2, 3, 1, 1} the text names side 2 and its
        // link verbuende[1], which is 3.
        EXPECT_EQ(m_Umgebung.m_Texte.front(), Text(8006, fall.nTreffer, fall.verbuende[fall.nTreffer - 1]))
            << fall.pszName;
    }
}

TEST_F(HausGrundVerbund, ALinkOntoAGableIsRemoved)
{
    CHausGrund* pHausGrund = DachHausGrund({3, 0, 0, 0}, {0, 0, CKonstruktionsDachflaechenDialogTyp::kGiebel, 0});
    CKonstruktionsDachflaechenDialogTyp* pQuelle = pHausGrund->GetDachflaechenTyp(1);
    // The plane returned is the one that holds the link, side 1, not the gable it points to.
    EXPECT_EQ(pHausGrund->PruefeGiebelVerbund(), pQuelle);
    ASSERT_EQ(m_Umgebung.m_Texte.size(), 1u);
    EXPECT_EQ(m_Umgebung.m_Texte.front(),
              CString("VMT cannot be referenced to one gable side\nQuellhausseite =  1 Zielhausseite =  3"));
    // Removing the link both zeroes the value and makes it unset, the state of a side that had no
    // link. That is why the second check finds nothing.
    EXPECT_EQ(pQuelle->m_VMT.m_Value, 0);
    EXPECT_TRUE(pQuelle->m_VMT.IsUnset());
    EXPECT_EQ(pHausGrund->PruefeGiebelVerbund(), nullptr) << "the link is gone";
}

TEST_F(HausGrundVerbund, OnlyTheRoofGroundStoreyChecksItsLinks)
{
    // Side 2 links to itself, which RingsOfLinks expects to be reported; here the storey's name
    // alone keeps both checks silent.
    CHausGrund* pHausGrund = DachHausGrund({0, 2, 0, 0}, {0, 0, 0, 0}, FALSE);
    EXPECT_EQ(pHausGrund->PruefeVerbundRing(), nullptr);
    EXPECT_EQ(pHausGrund->PruefeGiebelVerbund(), nullptr);
    EXPECT_TRUE(m_Umgebung.m_Texte.empty());
    EXPECT_TRUE(pHausGrund->IsBerechenbar());
}
} // namespace

namespace
{
TEST(DachFehlerBericht, TextsEndWithThePhase)
{
    ScopedLanguageLibrary library{"SpracheE.DLL"};
    struct Fall
    {
        SDachFehler fehler;
        const char* pszPhase;
        const char* pszText;
    };
    // The two numbers don't follow the order of the text: {.., 3, 7} gives "VMT 7  at building
    // side 3". Where the second is 0, the text shows one number.
    const Fall faelle[] = {
        {{IDS_HAUSSEITE_NICHT_BERECHENBAR, 2, 0},
         "Ausmittlung.AddProfil",
         "Building side # 2 cannot be included in computation\nPhase:Ausmittlung.AddProfil"},
        {{IDS_VMT_NICHT_BERUECKSICHTIGT, 3, 7},
         "Ausmittlung.AddVerbund VMT",
         "VMT 7  at building side 3 cannot be considered\nPhase:Ausmittlung.AddVerbund VMT"},
        {{IDS_DACHAUSMITTLUNG_UNERWARTET, 1, 0}, "START", "Unexpected error during roof design\nPhase:START"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(DachFehlerText(fall.fehler, fall.pszPhase), CString(fall.pszText)) << fall.pszText;

    CAufzeichnendeUmgebung umgebung;
    MeldeDachFehler(faelle[0].fehler, faelle[0].pszPhase);
    ASSERT_EQ(umgebung.m_Fehler.size(), 1u);
    EXPECT_EQ(umgebung.m_Fehler.front().first, 8012u);
    EXPECT_EQ(umgebung.m_Fehler.front().second, CString(faelle[0].pszText));
}
} // namespace
