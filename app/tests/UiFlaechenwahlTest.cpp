// The plane choice of View > Lists over the computed 10 x 8 hipped house: which choices each list
// offers, what "All roof planes" and "Selection roof planes" hand to the list sheet, that Cancel
// opens none, and how the window list names a plane of another storey.
#include "app/shell/DlgFlaechenwahl.h"
#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/shell/ProgrammTraegerFlaechenDienste.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/Blaetter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/Auswechslung.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace flaechenwahl_test
{
// The tests choose a list command in the running frame, work on its dialog from a callback, and
// then look at the sheet that results. Befehl sends the command and hands the dialog to that
// callback, which reads or clicks and ends by sending IDOK or IDCANCEL. Lies copies what the
// dialog offers into an Angebot, so that it can still be compared once the dialog is closed. Klick
// makes a choice, and Dachliste with Flaechenbloecke tells how many planes reached the roof list.
struct Angebot
{
    CString titel;
    bool bErster, bZweiter, bDritter, bVierter;
    CString erster, zweiter, dritter;
    int nListe;
};

class UiFlaechenwahl : public TamrolDachRechteckTest
{
protected:
    // The command's dialog looked at, then answered; whether it was shown.
    bool Befehl(UINT nId, const std::function<void(CDlgFlaechenwahl&)>& antwort)
    {
        // The first function picks the window by its class, which is what makes the static_cast in
        // the second one valid. The last one starts the command that brings the dialog up.
        return erstes_haus::MitDialog([](CWnd& wnd)
                                      { return dynamic_cast<CDlgFlaechenwahl*>(&wnd) != nullptr; },
                                      [&](CWnd& wnd) { antwort(static_cast<CDlgFlaechenwahl&>(wnd)); },
                                      [&]
                                      {
                                          m_pFrame->SendMessage(WM_COMMAND, nId);
                                          // Handles what the command left in the message queue, so
                                          // that the caller finds the resulting sheet active.
                                          AfxPumpMessages();
                                      });
    }
    // Must run while the dialog is on the screen: IsWindowVisible is also false for a control
    // whose parent window is hidden.
    static Angebot Lies(CDlgFlaechenwahl& dialog)
    {
        const auto sichtbar = [&](int nId)
        {
            CWnd* pKnopf = dialog.GetDlgItem(nId);
            // A choice counts as offered only if its control exists, is visible and can be used; a
            // missing control is simply not offered.
            return pKnopf && pKnopf->IsWindowVisible() && pKnopf->IsWindowEnabled();
        };
        const auto text = [&](int nId)
        {
            CString t;
            dialog.GetDlgItemText(nId, t);
            return t;
        };
        CString titel;
        dialog.GetWindowText(titel);
        auto* pListe = dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_FLAECHENWAHL_LISTE));
        // Filled by position, so the order here has to follow the members of Angebot. A count of
        // -1 means there is no list box at all, unlike 0 for an empty one.
        return {titel,
                sichtbar(IDC_FLAECHENWAHL_ERSTER),
                sichtbar(IDC_FLAECHENWAHL_ZWEITER),
                sichtbar(IDC_FLAECHENWAHL_DRITTER),
                sichtbar(IDC_FLAECHENWAHL_VIERTER),
                text(IDC_FLAECHENWAHL_ERSTER),
                text(IDC_FLAECHENWAHL_ZWEITER),
                text(IDC_FLAECHENWAHL_DRITTER),
                pListe ? pListe->GetCount() : -1};
    }
    // nId has to be one of the three buttons below; with another one none of them would stay
    // checked.
    static void Klick(CDlgFlaechenwahl& dialog, int nId)
    {
        // Sets one button and clears its neighbours, as a click in a radio group does: for the
        // second choice the states become off, on, off.
        for (const int nKnopf : {IDC_FLAECHENWAHL_ERSTER, IDC_FLAECHENWAHL_ZWEITER, IDC_FLAECHENWAHL_DRITTER})
            dialog.CheckDlgButton(nKnopf, nKnopf == nId ? BST_CHECKED : BST_UNCHECKED);
        // CheckDlgButton changes the state without telling the dialog, so the click is sent
        // separately; the dialog reacts to this message, for instance by filling its list.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
    }
    // Null when the active sheet is of another kind or there is none. Ask again after each
    // command, since the command may have put another sheet in front.
    CBlattDachliste* Dachliste() const { return dynamic_cast<CBlattDachliste*>(m_pFrame->GetAktivesBlatt()); }
    // The roof-plane blocks of the list: one per plane it was given.
    static int Flaechenbloecke(const CBlattDachliste& liste)
    {
        int n = 0;
        // Blocks count from 1 and the first null ends them. Blocks that belong to no plane are
        // passed over, so headings or sums would not change the number.
        for (int i = 1; const CDFAusgabeBlock* pBlock = liste.GetBlock(i); ++i)
            n += pBlock->GetFlaeche() ? 1 : 0;
        return n;
    }
};

TEST_F(UiFlaechenwahl, EachListOffersItsChoicesTheFirstCheckedOverAnEmptyList)
{
    struct Fall
    {
        UINT nBefehl;
        const char* titel;
        // A null dritter means that the list has no third choice.
        const char *erster, *zweiter, *dritter;
    };
    const Fall faelle[] = {
        {ID_LIST_ROOF_PLANES, "Roof plane list", "All roof planes", "Selection roof planes",
         "Sum all roof planes"},
        {ID_LIST_ADDITIONAL_LAYER, "Add. layer list", "All roof planes", "Selection roof planes", nullptr},
        {ID_LIST_WINDOWS_DOORS, "Window/Door list", "By project", "By floor", "By wall"},
        {ID_LIST_RAFTERS, "Rafter/Jack Rafter list", "All roof planes", "Selection roof planes", nullptr},
    };
    for (const Fall& fall : faelle)
    {
        // Lives outside the callback because it is filled while the dialog is open and compared
        // after Cancel.
        Angebot angebot;
        ASSERT_TRUE(Befehl(fall.nBefehl,
                           [&](CDlgFlaechenwahl& dialog)
                           {
                               angebot = Lies(dialog);
                               EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_FLAECHENWAHL_ERSTER)) << fall.titel;
                               dialog.SendMessage(WM_COMMAND, IDCANCEL);
                           }))
            << fall.titel;
        EXPECT_EQ(angebot.titel, fall.titel);
        EXPECT_TRUE(angebot.bErster && angebot.bZweiter && !angebot.bVierter) << fall.titel;
        // The third choice has to be visible exactly when the table gives it a text.
        EXPECT_EQ(angebot.bDritter, fall.dritter != nullptr) << fall.titel;
        EXPECT_EQ(angebot.erster, fall.erster);
        EXPECT_EQ(angebot.zweiter, fall.zweiter);
        if (fall.dritter)
        {
            EXPECT_EQ(angebot.dritter, fall.dritter);
        }
        EXPECT_EQ(angebot.nListe, 0) << fall.titel << ": the list starts empty";
        EXPECT_EQ(Dachliste(), nullptr) << fall.titel << ": Cancel opens no sheet";
    }
}

// "All roof planes" gives the roof list every roof plane of the house; "Selection roof planes"
// lists them, and with nothing selected the sheet still opens, with no plane.
TEST_F(UiFlaechenwahl, AllPlanesOrTheSelectedOnesGoToTheRoofList)
{
    int nAngeboten = 0;
    ASSERT_TRUE(Befehl(ID_LIST_ROOF_PLANES,
                       [&](CDlgFlaechenwahl& dialog)
                       {
                           nAngeboten = static_cast<int>(dialog.GetKandidaten().size());
                           // OK without a click takes the choice checked at the start, which is
                           // the first one.
                           dialog.SendMessage(WM_COMMAND, IDOK);
                       }));
    EXPECT_EQ(nAngeboten, 4) << "the hipped roof's four planes";
    CBlattDachliste* pListe = Dachliste();
    ASSERT_NE(pListe, nullptr);
    EXPECT_EQ(Flaechenbloecke(*pListe), 4);

    int nListe = 0;
    ASSERT_TRUE(Befehl(ID_LIST_ROOF_PLANES,
                       [&](CDlgFlaechenwahl& dialog)
                       {
                           Klick(dialog, IDC_FLAECHENWAHL_ZWEITER);
                           // Read after the click, since the list is empty until the second choice
                           // fills it.
                           nListe = Lies(dialog).nListe;
                           dialog.SendMessage(WM_COMMAND, IDOK);
                       }));
    EXPECT_EQ(nListe, 4) << "the selection lists the planes";
    pListe = Dachliste();
    ASSERT_NE(pListe, nullptr);
    EXPECT_EQ(Flaechenbloecke(*pListe), 0) << "nothing selected";

    ASSERT_TRUE(Befehl(ID_LIST_ROOF_PLANES,
                       [&](CDlgFlaechenwahl& dialog)
                       {
                           Klick(dialog, IDC_FLAECHENWAHL_ZWEITER);
                           auto* pAuswahl =
                               dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_FLAECHENWAHL_LISTE));
                           ASSERT_NE(pAuswahl, nullptr);
                           // Picks a plane that the next click must drop. SetSel adds to the
                           // selection of a multiple-selection list, so had this pick survived,
                           // the sheet would get planes 0, 1 and 2, three blocks instead of two.
                           pAuswahl->SetSel(1);
                           Klick(dialog, IDC_FLAECHENWAHL_ZWEITER);
                           pAuswahl->SetSel(0);
                           pAuswahl->SetSel(2);
                           dialog.SendMessage(WM_COMMAND, IDOK);
                       }));
    pListe = Dachliste();
    ASSERT_NE(pListe, nullptr);
    EXPECT_EQ(Flaechenbloecke(*pListe), 2) << "the two selected, a refill having dropped the first pick";
}

// A wall window as the window list reads it: an opening of the plane.
class CTestFenster : public CAuswechslung
{
public:
    explicit CTestFenster(CTraegerFlaeche* pFlaeche) : CAuswechslung(pFlaeche, TRUE) {}
    // Answers TRUE whatever the base class would say, as the opening is built from nothing but its
    // plane.
    BOOL IsWandFenster() const override { return TRUE; }
};

// A plane of the given storey.
class CGeschossFlaeche : public CTraegerFlaeche
{
public:
    explicit CGeschossFlaeche(CGeschoss* pGeschoss) : m_pGeschoss(pGeschoss) {}
    // Returns the storey given at construction, so copying a plane of another storey into this one
    // does not change the answer.
    CGeschoss* GetGeschoss() const override { return m_pGeschoss; }

private:
    // Not owned: the class does not delete it, and the storey has to outlive the plane.
    CGeschoss* m_pGeschoss;
};

// The planes of the window list: a plane of the current storey by its description, one of another
// storey after that storey's name and "::".
TEST_F(UiFlaechenwahl, AWindowPlaneOfAnotherStoreyIsNamedAfterItsStorey)
{
    // The current storey comes from the program's services, as its tables install them.
    const CProgrammBerechnungsPhasen phasen;
    // Both objects stay until the end of the test and must exist before the current storey is
    // asked for below.
    const CProgrammTraegerFlaechenDienste dienste(s_pApp->GetGlobalSettings());
    CTraegerFlaeche* pFlaeche = nullptr;
    // Takes the first plane that has a storey; entries without planes are skipped before their
    // plane 0 is touched.
    for (CTraegerKennung* pKennung = GetTraegerMultiPlane()->GetErsteKennung(); pKennung && !pFlaeche;
         pKennung = pKennung->GetNaechste())
        if (pKennung->GetAnzahlFlaechen() > 0 && pKennung->GetFlaeche(0)->GetGeschoss())
            pFlaeche = pKennung->GetFlaeche(0);
    ASSERT_NE(pFlaeche, nullptr);
    // The premise for the plain name expected at the end: this plane has to lie on the current
    // storey.
    ASSERT_EQ(pFlaeche->GetGeschoss(), CTraegerFlaechenDienste::Get().GetAktuellesGeschoss());
    CGeschoss* pOben = erstes_haus::NeuesGeschoss(*m_pFrame, "Upper Floor", "3", "2.5");
    ASSERT_NE(pOben, nullptr);
    const CRefPointer<CGeschossFlaeche> pObenFlaeche(new CGeschossFlaeche(pOben));
    // Gives the new plane the data of the existing one; only its storey differs by construction.
    ASSERT_TRUE(pObenFlaeche->Kopieren(*pFlaeche));
    // One window on each plane, which is why exactly two entries are expected.
    const CRefPointer<CTestFenster> pUnten(new CTestFenster(pFlaeche));
    const CRefPointer<CTestFenster> pObenFenster(new CTestFenster(pObenFlaeche));

    std::vector<CString> texte;
    ASSERT_TRUE(Befehl(ID_LIST_WINDOWS_DOORS,
                       [&](CDlgFlaechenwahl& dialog)
                       {
                           Klick(dialog, IDC_FLAECHENWAHL_DRITTER);
                           auto* pListe = dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_FLAECHENWAHL_LISTE));
                           // Without a list box nothing is read, and the count of two below fails.
                           for (int i = 0; pListe && i < pListe->GetCount(); ++i)
                           {
                               CString text;
                               pListe->GetText(i, text);
                               texte.push_back(text);
                           }
                           dialog.SendMessage(WM_COMMAND, IDCANCEL);
                       }));
    // Searches the whole list, so the test does not depend on the order of the entries.
    const auto gelistet = [&](const CString& text)
    { return std::find(texte.begin(), texte.end(), text) != texte.end(); };
    EXPECT_EQ(texte.size(), 2u);
    EXPECT_TRUE(gelistet(pFlaeche->GetBeschreibung())) << "the current storey's plane as it is";
    EXPECT_TRUE(gelistet("Upper Floor::" + pObenFlaeche->GetBeschreibung())) << "the other storey's";
    // The windows are taken out of their sets before the pointers above let go of them.
    pUnten->RemoveFromSet();
    pObenFenster->RemoveFromSet();
}
} // namespace flaechenwahl_test
