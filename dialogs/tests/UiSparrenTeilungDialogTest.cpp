// The rafter division's dialog as the roof-timber sheet opens it: its 13 pages with their titles
// and help topics and their items, the eaves boarding's page empty for a pattern without one while
// the fixed-rafter page keeps its number and topic, the sizes disabled for a record that fixes them,
// and pictures of its first page in the three languages (ui-rafter-division-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/CommandIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_sparren_teilung_dialog_test
{
namespace
{
class UiSparrenTeilungDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        if (IsSkipped())
            return;
        m_pSparren = new CSparren;
        m_pSparren->SetQuerschnitt(0.08, 0.2);
        m_pTeilung = new CTeilung(m_pSparren, TraegerRechteck(0.0, 5.0, 0.0, 4.0), 0.8, 0, TRUE);
    }
    void TearDown() override
    {
        m_pTeilung = nullptr;
        m_pSparren = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    CGenericDialog* Zeige(UINT nBefehl = ID_SPARREN_ALLE_PROFILE)
    {
        m_pTeilung->ZeigeSparrenDialog(nBefehl);
        return dynamic_cast<CGenericDialog*>(m_pTeilung->GetDialog());
    }
    // The value ids of the items of a page, in order.
    std::vector<UINT> Eingaben(int nSeite) const
    {
        std::vector<UINT> ids;
        const CDialogPage& seite = *m_pTeilung->GetMapper()->GetPage(nSeite);
        for (int i = 0; i <= seite.LastIndex(); ++i)
            ids.push_back(seite.GetId(i));
        return ids;
    }

    FOffenesHolzBlatt m_Blatt;
    CRefPointer<CSparren> m_pSparren;
    CRefPointer<CTeilung> m_pTeilung;
};

TEST_F(UiSparrenTeilungDialog, ThirteenPagesWithTheirTitlesHelpTopicsAndItems)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pTeilung->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), 1077u);
    ASSERT_EQ(mapper.GetLastPage(), 12);
    const struct
    {
        UINT nTitel;
        UINT nHilfe;
        std::vector<UINT> eingaben;
    } seiten[] = {
        {1077, 48082, {40561, 40054, 40055, 40058, 40056, 40057, 40078, 40092}},
        {1146, 48099, {40104}},
        {1146, 48100, {40080, 40079}},
        {1146, 48101, {40104, 40094, 40093}},
        {1146, 48102, {40104, 40080, 40079}},
        {1146, 48103, {40104, 40080, 40079, 40094, 40093}},
        {1157, 48104, {40105}},
        {1157, 48105, {40097, 40096}},
        {1157, 48106, {40105, 40099, 40098}},
        {1157, 48107, {40105, 40097, 40096}},
        {1157, 48305, {40105, 40097, 40096, 40099, 40098}},
        {1143, 48108, {40081}},
        {1137, 48300, {40083, 40084, 40086, 40087}},
    };
    for (int nSeite = 0; nSeite <= 12; ++nSeite)
    {
        SCOPED_TRACE(nSeite);
        const auto& seite = seiten[nSeite];
        EXPECT_EQ(mapper.GetPage(nSeite)->GetTitleId(), seite.nTitel);
        EXPECT_EQ(mapper.GetPage(nSeite)->GetHelpId(), seite.nHilfe);
        EXPECT_EQ(Eingaben(nSeite), seite.eingaben);
    }
    // The square cuts of a new pattern show no end-cut page.
    for (int nSeite = 1; nSeite <= 10; ++nSeite)
        EXPECT_FALSE(mapper.GetPage(nSeite)->IsEnabled()) << nSeite;
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiSparrenTeilungDialog, WithoutEavesBoardingItsPageStaysEmptyAndTheLastKeepsItsPlace)
{
    // A plain pattern of an older project: the rafters of all profiles keep it.
    const CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
    m_pTeilung->SetMuster(pMuster);
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pTeilung->GetMapper();
    EXPECT_TRUE(Eingaben(11).empty());
    EXPECT_EQ(mapper.GetPage(12)->GetTitleId(), 1137u);
    EXPECT_EQ(mapper.GetPage(12)->GetHelpId(), 48300u);
    EXPECT_EQ(Eingaben(12), (std::vector<UINT>{40083, 40084, 40086, 40087}));
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiSparrenTeilungDialog, ARecordThatFixesTheSizesDisablesThem)
{
    m_pSparren->GetQuerschnitt().Querschnitt->m_nFlag1 = 0;
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    for (const UINT nWert : {40054u, 40055u})
        EXPECT_FALSE(pDialog->GetFeld(nWert)->GetEditWindow()->IsWindowEnabled()) << nWert;
    EXPECT_TRUE(pDialog->GetFeld(40057)->GetEditWindow()->IsWindowEnabled());
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiSparrenTeilungDialog, PictureInEveryLanguage)
{
    ShownDialogPictureInEveryLanguage("rafter-division", [this] { return Zeige(); });
}
} // namespace
} // namespace ui_sparren_teilung_dialog_test
