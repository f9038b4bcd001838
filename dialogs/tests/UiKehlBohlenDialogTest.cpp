// The valley board's dialog on its edge position, with the roof-timber sheet open on a valley along
// x: the section page and the ends' page with their items in order, the ends paired; the ends'
// coordinates off while they come from the edge, and of own ends only the x the edge's line leaves
// free; the foot cut a list of its two cuts; pictures in the three languages (ui-valley-board-<D|E|I>.png).
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/carriers/AbschnittMuster.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/tests/TraegerDach.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/KehlBohleIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

namespace ui_kehl_bohlen_dialog_test
{
namespace
{
// The sheet with the valley selected.
struct FHolzBlatt : CHolzBlattAuswahl
{
    BOOL IstOffen() const override { return TRUE; }
    // Index 0 is the one selected edge; any other index gives null, in step with the count of 1
    // below. Without an edge the count is 0. The pointer is borrowed from the roof.
    CTraegerKante* GetAuswahlKante(int i) const override { return i == 0 ? m_pKante : nullptr; }
    int GetAuswahlKantenAnzahl() const override { return m_pKante ? 1 : 0; }
    CTraegerKante* m_pKante = nullptr;
};

// Builds a valley board on the edge shared by two roof planes and wraps it in an edge position,
// which opens the dialog. The board and the position are both kept by reference pointers, so tests
// can change the board directly and look at the position's items.
class UiKehlBohlenDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        if (IsSkipped())
            return;
        // A valley along x at the height 0 between two planes rising away from it.
        CTraegerFlaeche* pA =
            m_Dach.Flaeche(CTraegerFlaeche::kArtDach, {{0, 0, 0}, {4, 0, 0}, {4, 4, 4}, {0, 4, 4}});
        // Seen from above both outlines run the same way round, so the shared line goes from x 0
        // to 4 in the first plane and from 4 back to 0 here. Height is y in the first plane and -y
        // in this one, which puts the valley at 0.
        m_Dach.Flaeche(CTraegerFlaeche::kArtDach, {{0, 0, 0}, {0, -4, 4}, {4, -4, 4}, {4, 0, 0}});
        m_Blatt.m_pKante = FDach::Kante(*pA, CPunkt(0, 0, 0), CPunkt(4, 0, 0));
        // A failure here leaves SetUp before the position exists; TearDown still runs and
        // therefore checks for null.
        ASSERT_NE(m_Blatt.m_pKante, nullptr);
        m_Blatt.m_pKante->SetArt(CTraegerKante::kFirstFallend);
        m_pMuster = new CKehlBohle(*m_Blatt.m_pKante, TRUE);
        m_pMuster->SetQuerschnitt(0.3, 0.04);
        m_pPosition = new CKantenPosition(m_pMuster, m_Blatt.m_pKante, TRUE, nullptr);
    }
    // A dialog still open is cancelled first, while the position it belongs to is alive. Then the
    // position is released, then the board, and the base class cleans up last.
    void TearDown() override
    {
        if (auto* pDialog = m_pPosition ? dynamic_cast<CGenericDialog*>(m_pPosition->GetDialog()) : nullptr)
            pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        m_pPosition = nullptr;
        m_pMuster = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    // Gives null when no dialog came up, which is what the test without an open sheet expects.
    CGenericDialog* Zeige()
    {
        m_pPosition->ZeigeKehlBohlenDialog(FALSE, ID_KEHLBOHLEN_GEWAEHLTE_KANTEN, nullptr);
        return dynamic_cast<CGenericDialog*>(m_pPosition->GetDialog());
    }
    // Whether the input of the ends' page is there and enabled.
    bool Frei(UINT nWert) const
    {
        const CEingabe* pEingabe = m_pPosition->GetItem(nWert, 1);
        EXPECT_NE(pEingabe, nullptr) << nWert;
        return pEingabe && pEingabe->IsEnabled();
    }

    FDach m_Dach;
    FHolzBlatt m_Blatt;
    // Installed as soon as the fixture is built, before SetUp has set the edge. It stands after
    // m_Blatt so that the installation ends before the sheet is destroyed.
    CScopedInstall<CHolzBlattAuswahl> m_BlattInstall{&m_Blatt};
    CRefPointer<CKehlBohle> m_pMuster;
    CRefPointer<CKantenPosition> m_pPosition;
};

TEST_F(UiKehlBohlenDialog, TwoPagesOfTheBoardsItemsInTheirOrder)
{
    {
        // Takes the sheet away for this block only; at its end the fixture's sheet is installed
        // again, and the next Zeige must succeed.
        const CScopedInstall<CHolzBlattAuswahl> geschlossen(nullptr);
        EXPECT_EQ(Zeige(), nullptr) << "without the roof-timber sheet no dialog";
    }
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pPosition->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), static_cast<UINT>(IDS_KEHLBOHLE_TITEL));
    ASSERT_EQ(mapper.GetLastPage(), 1);
    // The array position is the index the page must report for the id: IDV_MASS1 at 1, the foot
    // cut at 3, IDV_KEHLBOHLE_VERSATZ at 4.
    const UINT querschnitt[] = {IDS_QUERSCHNITT_DATENSATZ, IDV_MASS1, IDV_MASS2,
                                CKantenPosition::kKopfWahl, IDV_KEHLBOHLE_VERSATZ};
    const UINT enden[] = {IDV_GRAT_ENDPUNKTE_AUS_KANTE, IDV_KEHLBOHLE_ANFANG_X, IDV_KEHLBOHLE_ANFANG_Y,
                          IDV_KEHLBOHLE_ENDE_X,           IDV_KEHLBOHLE_ENDE_Y,   IDV_KEHLBOHLE_FLAECHENWAHL};
    const struct
    {
        int nSeite;
        const UINT* pWerte;
        std::size_t nWerte;
        UINT nHilfe;
    } seiten[] = {{0, querschnitt, std::size(querschnitt), IDH_KEHLBOHLE_QUERSCHNITT},
                  {1, enden, std::size(enden), IDH_KEHLBOHLE_ENDEN}};
    for (const auto& seite : seiten)
    {
        EXPECT_EQ(mapper.GetPage(seite.nSeite)->GetTitleId(), static_cast<UINT>(IDS_KEHLBOHLE_TITEL));
        EXPECT_EQ(mapper.GetPage(seite.nSeite)->GetHelpId(), seite.nHilfe);
        for (std::size_t i = 0; i < seite.nWerte; ++i)
            EXPECT_EQ(mapper.GetPage(seite.nSeite)->IndexOfId(seite.pWerte[i]), static_cast<int>(i))
                << seite.nSeite << " " << seite.pWerte[i];
    }
    // The foot cut has a help number of its own, separate from the help topic of its page.
    const ItemTabEntry* pKopfWahl = mapper.GetItem(mapper.GetItemKey(CKantenPosition::kKopfWahl, PageKey(0)));
    ASSERT_NE(pKopfWahl, nullptr);
    EXPECT_EQ(pKopfWahl->m_nItemNumber, static_cast<UINT>(IDH_KEHLBOHLE_KOPFWAHL));
    // An x and its y must share a group key, and the key must not be 0, or two ungrouped items
    // would count as a pair.
    for (const auto& [nX, nY] : {std::pair{IDV_KEHLBOHLE_ANFANG_X, IDV_KEHLBOHLE_ANFANG_Y},
                                 std::pair{IDV_KEHLBOHLE_ENDE_X, IDV_KEHLBOHLE_ENDE_Y}})
    {
        const UINT nGruppe = mapper.GetGroupKeyOf(mapper.GetItemKey(nX, PageKey(1)));
        EXPECT_NE(nGruppe, 0u) << nX;
        EXPECT_EQ(mapper.GetGroupKeyOf(mapper.GetItemKey(nY, PageKey(1))), nGruppe) << nY;
    }
    EXPECT_EQ(m_pPosition->m_KopfWahl.m_Value, CAbschnittMuster::kWaagerecht)
        << "a new board's foot is level";
}

// The foot cut is a list of its two cuts in the dialog's language, the new board's level foot
// chosen; picking the first makes the foot plumb.
TEST_F(UiKehlBohlenDialog, TheFootCutChoosesBetweenPlumbAndLevel)
{
    for (const auto& [pszSprache, pszLotrecht, pszWaagerecht] :
         {std::tuple{"Sprache.DLL", "Lotrecht", "Waagerecht"},
          std::tuple{"SpracheE.DLL", "Plumb", "Horizontal"},
          std::tuple{"SpracheI.DLL", "A piombo", "Orizzontale"}})
    {
        SCOPED_TRACE(pszSprache);
        // Loaded before the dialog opens, so that the list is filled in this language; the dialog
        // is cancelled at the end of the pass, before the library is released.
        const ScopedLanguageLibrary sprache(pszSprache);
        CGenericDialog* pDialog = Zeige();
        ASSERT_NE(pDialog, nullptr);
        const CEingabeFeld* pFeld = pDialog->GetFeld(CKantenPosition::kKopfWahl);
        ASSERT_NE(pFeld, nullptr);
        EXPECT_EQ(pFeld->GetKind(), kItemList);
        auto* pListe = dynamic_cast<CComboBox*>(pFeld->GetEditWindow());
        ASSERT_NE(pListe, nullptr);
        ASSERT_EQ(pListe->GetCount(), 2);
        CString text;
        pListe->GetLBText(0, text);
        EXPECT_STREQ(text, pszLotrecht);
        pListe->GetLBText(1, text);
        EXPECT_STREQ(text, pszWaagerecht);
        // This also checks Cancel: the pass before chose index 0, and the next dialog must start
        // at index 1 again.
        EXPECT_EQ(pListe->GetCurSel(), 1) << "a new board's foot is level";

        // Setting the selection from code sends no CBN_SELCHANGE, so the notification is sent by
        // hand afterwards. Without it the dialog would not learn of the choice.
        pListe->CComboBox::SetCurSel(0);
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CKantenPosition::kKopfWahl, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(pListe->m_hWnd));
        // The position has the new cut as soon as the selection changes, before any OK.
        EXPECT_EQ(m_pPosition->m_KopfWahl.m_Value, CAbschnittMuster::kLotrecht);
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

TEST_F(UiKehlBohlenDialog, OwnEndsOnAnEdgeAlongXLeaveOnlyTheirXFree)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    int nErgebnis = -1;
    // Called directly on the board, as if the switch had just been changed, to bring the four
    // inputs' enabled state up to date.
    m_pMuster->OnUpdateDataItemEx(IDV_GRAT_ENDPUNKTE_AUS_KANTE, 0, 0, nErgebnis);
    for (const UINT nWert :
         {IDV_KEHLBOHLE_ANFANG_X, IDV_KEHLBOHLE_ANFANG_Y, IDV_KEHLBOHLE_ENDE_X, IDV_KEHLBOHLE_ENDE_Y})
        EXPECT_FALSE(Frei(nWert)) << nWert << ": the ends come from the edge";

    // This changes the value alone; the inputs follow only with the update call after it. The edge
    // runs along x at y 0, so an own start may move to x 1, say, while its y stays 0.
    SetzeGesetzt(m_pMuster->m_PunkteAusKante, 0);
    m_pMuster->OnUpdateDataItemEx(IDV_GRAT_ENDPUNKTE_AUS_KANTE, 0, 0, nErgebnis);
    EXPECT_TRUE(Frei(IDV_KEHLBOHLE_ANFANG_X));
    EXPECT_TRUE(Frei(IDV_KEHLBOHLE_ENDE_X));
    EXPECT_FALSE(Frei(IDV_KEHLBOHLE_ANFANG_Y)) << "the edge's line fixes y";
    EXPECT_FALSE(Frei(IDV_KEHLBOHLE_ENDE_Y));
}

// Turned round to the first page again, the dialog keeps its buttons and its info line where they
// were, below the rows.
TEST_F(UiKehlBohlenDialog, PagesTurnedRoundKeepTheButtonsInPlace)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    // Pending messages are handled before measuring, so the layout compared against is the settled
    // one.
    AfxPumpMessages();
    // Positions are taken in the dialog's client coordinates, so a move of the whole window would
    // not count as a moved button.
    const auto ort = [&](int nId)
    {
        CRect rect;
        pDialog->GetDlgItem(nId)->GetWindowRect(&rect);
        pDialog->ScreenToClient(&rect);
        return rect;
    };
    const CRect ok = ort(IDOK);
    const CRect info = ort(CGenericDialog::kInfoLine);
    CRect client;
    pDialog->GetClientRect(&client);
    // Makes sure OK starts in the lower half, below the rows, since a button wrongly placed at the
    // top from the outset would also stay in place.
    ASSERT_GT(ok.top, client.Height() / 2);
    CWnd* pWeiter = pDialog->GetDlgItem(IDC_PAGE_NEXT);
    ASSERT_NE(pWeiter, nullptr);
    // With two pages, the first press goes from page 0 to 1 and the second wraps round to 0; both
    // stops are compared with the places measured at the start.
    for (int i = 0; i < 2; ++i)
    {
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PAGE_NEXT, BN_CLICKED),
                             reinterpret_cast<LPARAM>(pWeiter->m_hWnd));
        AfxPumpMessages();
        EXPECT_EQ(ort(IDOK), ok) << i;
        EXPECT_EQ(ort(CGenericDialog::kInfoLine), info) << i;
    }
}

TEST_F(UiKehlBohlenDialog, PictureInEveryLanguage)
{
    // The dialog is opened by a callback, so it can be built anew for each language instead of
    // keeping the texts of an earlier one.
    ShownDialogPictureInEveryLanguage("valley-board", [this] { return Zeige(); });
}
} // namespace
} // namespace ui_kehl_bohlen_dialog_test
