// The processing list of a member and "Reset > Last": the machining list shows the member's
// machinings (the user's only for the reset pick), Delete takes the chosen ones away with their
// dependants and computes each member again, and the pick starts again after OK and Delete.
#include "sheets/tests/TestBlatt.h"

#include "dialogs/members/DlgListBoxHolzbearbeitung.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowPicture.h"
#include "sheets/members/HolzBearbeitungsInfo.h"
#include "sheets/ogl/HolzeditDienste.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sprache/common/ids/SheetIds.h"

#include <functional>
#include <vector>

namespace holz_bearbeitungs_info_test
{
namespace
{
// The message the helper window posts to itself for each look at the sheet's children.
constexpr UINT kSuche = WM_USER + 91;

// Waits, message by message, for the machining list over the sheet and answers it as the test says.
class CListenAntwort : public CWnd
{
public:
    // Must be built before the call that shows the list. That call returns only once the list is
    // answered, so the search runs on messages handled while the list is open.
    CListenAntwort(CWnd& blatt, std::function<void(CDlgListBoxHolzbearbeitung&)> antwort)
        : m_Blatt(blatt), m_Antwort(std::move(antwort))
    {
        CWnd::Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), &blatt, 77);
        PostMessage(kSuche);
    }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != kSuche)
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        // The helper is itself a child of the sheet, as other windows may be, so the cast picks
        // out the list. One that isn't visible yet is passed over and looked for again with the
        // next message.
        for (CWnd* pWnd = m_Blatt.GetWindow(GW_CHILD); pWnd; pWnd = pWnd->GetWindow(GW_HWNDNEXT))
            if (auto* pListe = dynamic_cast<CDlgListBoxHolzbearbeitung*>(pWnd);
                pListe && pListe->IsWindowVisible())
            {
                // The rows are copied before the answer, since the answer may close the list and
                // take its rows with it.
                zeilen.clear();
                CListBox& liste = *static_cast<CListBox*>(pListe->GetDlgItem(CDlgListBox::kSingleList));
                for (int i = 0; i < liste.GetCount(); ++i)
                {
                    CString text;
                    liste.GetText(i, text);
                    zeilen.push_back(text);
                }
                // No further message is posted after this, so each helper answers one list.
                m_Antwort(*pListe);
                return TRUE;
            }
        // A list that never shows is a failure of the test, not a wait without end.
        if (++m_nVersuche < 1000)
            PostMessage(kSuche);
        return TRUE;
    }
    std::vector<CString> zeilen;

private:
    CWnd& m_Blatt;
    std::function<void(CDlgListBoxHolzbearbeitung&)> m_Antwort;
    int m_nVersuche = 0;
};

// Chooses the rows and presses the button.
std::function<void(CDlgListBoxHolzbearbeitung&)> Waehle(std::vector<int> zeilen, int nKnopf)
{
    // Rows and button are captured by value, because the returned function is called after
    // Waehle's parameters are gone.
    return [zeilen, nKnopf](CDlgListBoxHolzbearbeitung& dialog)
    {
        CListBox& liste = *static_cast<CListBox*>(dialog.GetDlgItem(CDlgListBox::kSingleList));
        for (int nZeile : zeilen)
            liste.SetSel(nZeile, TRUE);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nKnopf, BN_CLICKED));
    };
}

// A sheet that notes the commands and keys posted to it.
class CNotierendesBlatt : public CTestArbeitsBlatt
{
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // Noted messages are swallowed, so a restart is recorded without starting the pick again.
        // Commands up to 1000, such as IDOK, go on to the sheet as usual.
        if (message == WM_KEYDOWN || (message == WM_COMMAND && wParam > 1000))
        {
            gepostet.emplace_back(message, static_cast<UINT>(wParam));
            return TRUE;
        }
        return CTestArbeitsBlatt::OnWndMsg(message, wParam, lParam, pResult);
    }
    std::vector<std::pair<UINT, UINT>> gepostet;
};

// The member update as the lists meet it: every recomputation noted.
class CZaehlendeDienste : public CHolzeditDienste
{
public:
    // Only notes the member and computes nothing, so a change in a member's machinings comes from
    // the deletion alone. A member computed twice stands in the list twice.
    void Aktualisieren(CHolz& holz, BOOL) override { aktualisiert.push_back(&holz); }
    std::vector<CHolz*> aktualisiert;

private:
    // Declared after the list, so it is built last and destroyed first: the list exists for as
    // long as the service is installed.
    CScopedInstall<CHolzeditDienste> m_Install{this};
};

class HolzBearbeitungsInfo : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        m_pNotierend = new CNotierendesBlatt;
        ASSERT_TRUE(m_pNotierend->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200),
                                         &m_Rahmen, 2));
        m_pHolz = Holz("S1");
    }
    void TearDown() override
    {
        // The references to the members go first, then the sheet, and the store is emptied last.
        // m_pHolz must not be used after this.
        m_Hoelzer.clear();
        SheetTest::TearDown();
        m_Speicher.Leere();
    }
    // The caller gets a plain pointer; the reference in m_Hoelzer keeps the member alive until
    // TearDown.
    CHolz* Holz(const char* pszName)
    {
        CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(1203), Balken(2.0));
        pHolz->SetBezeichnung(pszName);
        pHolz->AddToDataBase(FALSE);
        m_Hoelzer.push_back(pHolz);
        return pHolz;
    }
    // A machining of the members, in the store; the user's unless bAutomatisch.
    CBaseBearbeitung* Bearbeitung(std::initializer_list<CHolz*> hoelzer, bool bAutomatisch = false)
    {
        CBaseBearbeitung* pBearbeitung = new CBaseBearbeitung;
        pBearbeitung->AddToDataBase(FALSE);
        pBearbeitung->SetUserBearbeitung(bAutomatisch ? 0 : 1);
        for (CHolz* pHolz : hoelzer)
            pBearbeitung->AddHolz(pHolz);
        return pBearbeitung;
    }
    // Gone from the store, or gone altogether.
    static bool Geloescht(const CPtr<CBaseBearbeitung>& pBearbeitung)
    {
        return !pBearbeitung || !pBearbeitung->IsInDataBase();
    }
    static int Anzahl(const CHolz& holz) { return static_cast<int>(holz.GetBearbeitungen().GetCount()); }

    // The list's template comes from the language library.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    ScratchProjectStore m_Speicher;
    CZaehlendeDienste m_Dienste;
    CNotierendesBlatt* m_pNotierend = nullptr;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
    CHolz* m_pHolz = nullptr;
};
} // namespace

TEST_F(HolzBearbeitungsInfo, DeleteTakesTheChosenMachiningsAndComputesTheMemberOnce)
{
    // Each case starts with three machinings. Rows 0 and 2 deleted leave one, and the member is
    // computed once although two machinings went, since both were its own. Delete without a row
    // changes nothing but still restarts the pick, as OK does; Edit leaves the machinings alone
    // and doesn't restart.
    const struct
    {
        const char* pszFall;
        std::vector<int> zeilen;
        int nKnopf;
        int nBleiben;
        size_t nAktualisiert;
        bool bNeustart;
    } faelle[] = {
        {"delete without a line", {}, CDlgListBoxHolzbearbeitung::kLoeschen, 3, 0, true},
        {"delete two lines", {0, 2}, CDlgListBoxHolzbearbeitung::kLoeschen, 1, 1, true},
        {"OK", {0}, IDOK, 3, 0, true},
        {"Edit", {0}, CDlgListBoxHolzbearbeitung::kBearbeiten, 3, 0, false},
    };
    for (const auto& fall : faelle)
    {
        // A new member for each case, so that what an earlier case left behind isn't counted.
        CHolz* pHolz = Holz("S2");
        const CPtr<CBaseBearbeitung> pErste = Bearbeitung({pHolz});
        Bearbeitung({pHolz});
        const CPtr<CBaseBearbeitung> pDritte = Bearbeitung({pHolz});
        // Cleared after the set-up, so that only what the list itself causes is compared below.
        m_Dienste.aktualisiert.clear();
        m_pNotierend->gepostet.clear();
        CListenAntwort antwort(*m_pNotierend, Waehle(fall.zeilen, fall.nKnopf));
        // The temporary does all its work in its constructor, and the results can be checked as
        // soon as the statement ends.
        CHolzBearbeitungsInfo(*pHolz, *m_pNotierend, IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN);
        EXPECT_EQ(antwort.zeilen.size(), 3u) << fall.pszFall;
        EXPECT_EQ(Anzahl(*pHolz), fall.nBleiben) << fall.pszFall;
        EXPECT_EQ(m_Dienste.aktualisiert.size(), fall.nAktualisiert) << fall.pszFall;
        if (fall.nBleiben == 1)
        {
            // The list shows the newest first: rows 0 and 2 are the third and the first.
            EXPECT_TRUE(Geloescht(pErste));
            EXPECT_TRUE(Geloescht(pDritte));
        }
        // The restart is posted, not sent, so it reaches the sheet only when the messages are
        // pumped. For Edit, pumping makes sure that nothing was waiting.
        AfxPumpMessages();
        using Gepostet = std::vector<std::pair<UINT, UINT>>;
        const Gepostet neustart =
            fall.bNeustart ? Gepostet{{WM_KEYDOWN, CHolzBearbeitungsInfo::kTasteF12}} : Gepostet{};
        EXPECT_EQ(m_pNotierend->gepostet, neustart) << fall.pszFall;
    }
}

TEST_F(HolzBearbeitungsInfo, TheResetPickListsOnlyTheUsersMachiningsAndRestartsByItsCommand)
{
    // The automatic machining belongs to the same member, so only the user flag can keep it out of
    // the list.
    Bearbeitung({m_pHolz}, true);
    Bearbeitung({m_pHolz});
    CListenAntwort antwort(*m_pNotierend, Waehle({}, IDOK));
    // The id passed here decides how the pick starts again: with this one a command is posted,
    // where the test above expects the F12 key.
    CHolzBearbeitungsInfo(*m_pHolz, *m_pNotierend, ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
    ASSERT_EQ(antwort.zeilen.size(), 1u);
    EXPECT_EQ(antwort.zeilen[0].Left(6), CString("   1- "));
    AfxPumpMessages();
    EXPECT_EQ(m_pNotierend->gepostet, (std::vector<std::pair<UINT, UINT>>{{WM_COMMAND, 33725}}));
}

TEST_F(HolzBearbeitungsInfo, ResetLastListsTheNewestFirstAndComputesAMemberOnceForEachDeletion)
{
    // Four machinings are made, and the automatic one isn't listed. Newest first, row 0 is
    // pNeueste, row 1 belongs to pAnderes and row 2 is pAelteste, so choosing 0 and 2 deletes both
    // user machinings of m_pHolz.
    CHolz* pAnderes = Holz("S3");
    const CPtr<CBaseBearbeitung> pAelteste = Bearbeitung({m_pHolz});
    Bearbeitung({m_pHolz}, true);
    Bearbeitung({pAnderes});
    const CPtr<CBaseBearbeitung> pNeueste = Bearbeitung({m_pHolz});
    CListenAntwort antwort(*m_pNotierend, Waehle({0, 2}, CDlgListBoxHolzbearbeitung::kLoeschen));
    // The braces matter: with parentheses this statement would declare a new variable named
    // m_pNotierend instead of building a temporary from the sheet.
    CBerarbeitung_loeschen_letzte{m_pNotierend};
    ASSERT_EQ(antwort.zeilen.size(), 3u) << "the user's machinings with a member";
    // The numbers count the listed rows, not all machinings: four exist, yet the newest of the
    // three shown carries 3.
    EXPECT_EQ(antwort.zeilen[0].Left(6), CString("   3- ")) << "the newest first";
    EXPECT_TRUE(Geloescht(pAelteste));
    EXPECT_TRUE(Geloescht(pNeueste));
    // Unlike the single member's list, which computes its member once for two deletions, this one
    // notes the member once per deleted machining.
    EXPECT_EQ(m_Dienste.aktualisiert, (std::vector<CHolz*>{m_pHolz, m_pHolz})) << "after both deletions";
    // What is left to m_pHolz is the automatic machining; the other member keeps its own.
    EXPECT_EQ(Anzahl(*m_pHolz), 1);
    EXPECT_EQ(Anzahl(*pAnderes), 1);
}
TEST_F(HolzBearbeitungsInfo, PictureOfTheListInEveryLanguage)
{
    Bearbeitung({m_pHolz});
    // The second machining is shared with another member, so the picture shows a row for one
    // member and a row for two.
    Bearbeitung({m_pHolz, Holz("P7")});
    for (const char* language : {"", "E", "I"})
    {
        // Loaded for one pass only, over the fixture's English library, so the list is built from
        // this language's template.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        const CString datei = CString("ui-bearbeitungsliste-") + (*language ? language : "D") + ".png";
        // Set from inside the answer while the list is open; it is declared before the helper that
        // refers to it.
        bool bGespeichert = false;
        CListenAntwort antwort(*m_pNotierend,
                               [&](CDlgListBoxHolzbearbeitung& dialog)
                               {
                                   // The picture has to be taken before OK, which ends the list.
                                   bGespeichert = SaveWindowPicture(&dialog, datei) != FALSE;
                                   dialog.SendMessage(WM_COMMAND, IDOK);
                               });
        CHolzBearbeitungsInfo(*m_pHolz, *m_pNotierend, IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN);
        EXPECT_TRUE(bGespeichert) << datei;
    }
}
} // namespace holz_bearbeitungs_info_test
