#include "app/shell/BlattFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/BefehlsFragen.h"
#include "app/views/Blaetter.h"
#include "app/views/BlattEinpassung.h"
#include "app/views/PopupMenu.h"
#include "app/views/ProjektModell.h"
#include "app/views/ZVDialoge.h"
#include "dialogs/tests/DialogPictures.h"
#include "drawings/area/ZusatzBereiche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/members/Holz.h"
#include "model/members/HolzHandle.h"

#include "core/ScopedInstall.h"
#include "platform/base/Exceptions.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/layout/Seitenaufteilung.h"
#include "sheets/layout/Teilblatt.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ShellIds.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace
{
// A project model that remembers the numbering runs, recomputations and machine transfers.
class RecordingModel : public CProjektModell
{
public:
    void Nummerieren(int nPass) override { passes.push_back(nPass); }
    void GesamtBerechnung() override { ++nRecomputations; }
    void AnMaschineSenden(CHolz& holz) override
    {
        // Throws before pSent is set, so a failed transfer does not count as sent.
        if (bTransferFails)
            AfxThrowFileException(CFileException::accessDenied, -1, "/dev/machine");
        pSent = &holz;
    }

    bool bTransferFails = false;
    std::vector<int> passes;
    int nRecomputations = 0;
    CHolz* pSent = nullptr;

private:
    // The model is current from construction to destruction, so it records only what happens after
    // the line that declares it in a test.
    CScopedInstall<CProjektModell> m_Install{this};
};

// The user's answers to the commands' questions; the storeys offered are remembered.
class Answers : public CBefehlsFragen
{
public:
    // The default 0 stands for Cancel; the ground plan test uses 2 for the construction with
    // several layers.
    int FrageKonstruktionsModus() override { return nModus; }
    std::optional<CString> FrageGeschoss(const std::vector<CString>& namen) override
    {
        // The offered names are kept even when the answer is empty, which stands for Cancel. A
        // test can thus check the choice without making one.
        offered = namen;
        return geschoss;
    }
    void ZeigeProjektbeschreibung(CWnd* pParent) override { infoOver.push_back(pParent); }

    int nModus = 0;
    std::vector<CWnd*> infoOver;
    std::optional<CString> geschoss;
    std::vector<CString> offered;

private:
    CScopedInstall<CBefehlsFragen> m_Install{this};
};

// The main frame of the program with a new project, whose 3D view is the open sheet.
class ViewCommandSheet : public TamrolSheetTest
{
protected:
    void SetUp() override
    {
        TamrolSheetTest::SetUp();
        // Handles the messages still queued from opening the project, so that they do not mix with
        // the first command of a test.
        AfxPumpMessages();
    }

    // Sends the command and returns the sheet that is active once the queue is empty. Without the
    // pumping, work that a command only posts would still be pending when the test looks. If the
    // command replaced the sheet, a pointer from an earlier call refers to a closed window and may
    // only be compared, not used.
    CArbeitsBlatt* Command(UINT nID)
    {
        m_pFrame->SendMessage(WM_COMMAND, nID);
        AfxPumpMessages();
        return Aktiv();
    }

    CArbeitsBlatt* Aktiv() const { return dynamic_cast<CArbeitsBlatt*>(m_pFrame->GetAktivesBlatt()); }

    int OpenViews() const
    {
        int n = 0;
        // GetNextView moves pos on and sets it to null after the last view, which ends the loop.
        for (POSITION pos = m_pDoc->GetFirstViewPosition(); pos; m_pDoc->GetNextView(pos))
            ++n;
        return n;
    }
};

TEST_F(ViewCommandSheet, EachCommandReplacesTheOneOpenSheet)
{
    ASSERT_TRUE(Aktiv());
    EXPECT_TRUE(Aktiv()->IsKindOf(RUNTIME_CLASS(CBlatt3DAnsicht)));

    CArbeitsBlatt* pHolz = Command(ID_VIEW_TIMBER_SHEET);
    ASSERT_TRUE(pHolz && pHolz->IsKindOf(RUNTIME_CLASS(CBlattHolz)));
    // The timber command opens the member sheet in mode 1; the purlin command below switches the
    // same sheet to mode 3.
    EXPECT_EQ(pHolz->GetAnsicht(), 1);
    EXPECT_EQ(OpenViews(), 1);

    // Another mode of the member sheet uses the open sheet.
    EXPECT_EQ(Command(ID_INPUT_PURLINS), pHolz);
    EXPECT_EQ(pHolz->GetAnsicht(), 3);

    CArbeitsBlatt* pLayout = Command(ID_VIEW_CONSTRUCTION_DRAWINGS);
    ASSERT_TRUE(pLayout && pLayout->IsKindOf(RUNTIME_CLASS(CBlattZV)));
    EXPECT_EQ(OpenViews(), 1);
    // The member sheet is closed and not just hidden, so pHolz must not be used from here on.
    EXPECT_EQ(m_pFrame->FindBlatt("CBlattHolz"), nullptr);

    // The corner connection has no sheet.
    EXPECT_EQ(Command(ID_VIEW_CORNER_JOINT), pLayout);
}

TEST_F(ViewCommandSheet, TheLayoutSheetShowsItsMenuDividesItsPageAndTurnsItsPages)
{
    auto* pLayout = dynamic_cast<CBlattZV*>(Command(ID_VIEW_CONSTRUCTION_DRAWINGS));
    ASSERT_NE(pLayout, nullptr);
    CString text;
    // GetMenuString returns the length of the text, so 0 means that the menu has no such entry.
    ASSERT_GT(m_pFrame->GetMenu()->GetMenuString(ID_ZV_NEUE_ZEICHNUNG, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, CString("New drawing"));
    // Insert names the drawings the layout takes over that the View menu offers, and the
    // architecture's views.
    for (UINT nInsert : {36301u, 36302u, 36338u, 34424u, 135u, 36241u, 34313u, 36263u, 36025u, 36027u})
        EXPECT_GT(m_pFrame->GetMenu()->GetMenuString(nInsert, text, MF_BYCOMMAND), 0) << nInsert;
    EXPECT_EQ(pLayout->GetTitel(), CString("Arrangement of construction drawings - Page 1"));
    // A fresh layout has no sections, so none can be active.
    EXPECT_FALSE(pLayout->HatAktivesTeilblatt());

    TeileSeite(*pLayout, kAufteilungHaelften);
    std::vector<CTeilblatt*> teilblaetter = GetTeilblaetter(1);
    ASSERT_EQ(teilblaetter.size(), 2u);
    // Selecting a section is what makes the layout report an active one.
    teilblaetter[0]->OnSetSelected(TRUE);
    EXPECT_TRUE(pLayout->HatAktivesTeilblatt());
    m_pFrame->ShowWindow(SW_SHOW);
    pLayout->RedrawWindow();
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-layout-sheet.png"));

    // Print positioning frame: once the frame shows on screen only, twice it prints again.
    CRahmenBereich* pRahmen = teilblaetter[0]->GetRahmen();
    ASSERT_NE(pRahmen, nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_ZV_RAHMEN_DRUCKEN);
    EXPECT_FALSE(pRahmen->GetFlags() & CArbeitsBereich::BEREICH_RAHMEN);
    m_pFrame->SendMessage(WM_COMMAND, ID_ZV_RAHMEN_DRUCKEN);
    EXPECT_TRUE(pRahmen->GetFlags() & CArbeitsBereich::BEREICH_RAHMEN);

    // A page command opens the layout again on that page, without the first page's sections.
    auto* pSeite2 = dynamic_cast<CBlattZV*>(Command(ID_ZV_SEITE_2));
    ASSERT_NE(pSeite2, nullptr);
    ASSERT_TRUE(pSeite2->GetBauvorhaben());
    EXPECT_EQ(pSeite2->GetBauvorhaben()->m_nZVSeite, 2);
    EXPECT_EQ(GetZVSeite(), 2);
    EXPECT_EQ(pSeite2->GetTitel(), CString("Arrangement of construction drawings - Page 2"));
    // The two halves belong to page 1 and must not be carried over as areas of page 2.
    EXPECT_EQ(pSeite2->GetBereichAnzahl(), 1) << "only the base area";
    EXPECT_FALSE(pSeite2->HatAktivesTeilblatt());
    // A page no layout has, as a damaged file may hold, counts as page 1.
    pSeite2->GetBauvorhaben()->m_nZVSeite = 9;
    EXPECT_EQ(GetZVSeite(), 1);
    EXPECT_EQ(pSeite2->GetTitel(), CString("Arrangement of construction drawings - Page 1"));
    Command(ID_ZV_SEITE_1);
}

TEST_F(ViewCommandSheet, TheProjectDescriptionShowsItsDialogAndGoesIntoThePagesLowerRightCorner)
{
    Answers answers;
    auto* pLayout = dynamic_cast<CBlattZV*>(Command(ID_VIEW_CONSTRUCTION_DRAWINGS));
    ASSERT_NE(pLayout, nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_ZV_PROJEKTINFO);
    // Comparing the whole list proves two things at once: the dialog was asked for exactly once,
    // and its parent was the layout sheet.
    EXPECT_EQ(answers.infoOver, std::vector<CWnd*>{pLayout}) << "Project Info over the layout sheet";
    const std::vector<CTeilblatt*> teilblaetter = GetTeilblaetter(1);
    ASSERT_EQ(teilblaetter.size(), 1u);
    CTeilblatt& beschreibung = *teilblaetter[0];
    const double W = pLayout->GetBlattBreite();
    // The section is 0.075 wide and 0.07 high and touches the right and lower page edges. On a
    // page 0.42 wide it would reach from 0.345 to 0.42.
    const CRect2D& r = beschreibung.m_Rechteck;
    EXPECT_NEAR(r.GetMin().x, W - 0.075, 1e-12);
    EXPECT_NEAR(r.GetMin().y, 0.0, 1e-12);
    EXPECT_NEAR(r.GetMax().x, W, 1e-12);
    EXPECT_NEAR(r.GetMax().y, 0.07, 1e-12);
    // The new section is left selected; the insert test further down relies on that.
    EXPECT_TRUE(beschreibung.m_bSelected);
    ASSERT_NE(beschreibung.GetRahmen(), nullptr);
    EXPECT_EQ(beschreibung.GetRahmen()->GetGriffMaske(), CBlattZV::kNurVerschieben);
    ASSERT_EQ(beschreibung.GetZeichnungen().GetCount(), 1);
    // The count was asserted just before, because GetFirst needs a list that is not empty.
    const CZeichnungs_ID& zid = *beschreibung.GetZeichnungen().GetFirst();
    EXPECT_TRUE(zid.m_bBezug);
    // Compares the whole word, so any flag besides ZEICHNEN on these layers fails the test too.
    for (int nLayer : {2, 3, 4})
        EXPECT_EQ(zid.m_pLayer->GetWort(nLayer), static_cast<DWORD>(CLayer::ZEICHNEN)) << nLayer;
    EXPECT_EQ(zid.m_BereichsArt.m_Value, CZeichnungs_ID::kBeschriftung);
    ASSERT_TRUE(zid.m_pZeichnung) << "a copy of the description's drawing";
    ASSERT_EQ(beschreibung.GetBereiche().size(), 1u);
    EXPECT_TRUE(dynamic_cast<CBereichZeichnungsbeschriftung*>(beschreibung.GetBereiche()[0]));
}

TEST_F(ViewCommandSheet, ThePartitionAndTakeOverDialogsShowPictureButtons)
{
    auto* pLayout = dynamic_cast<CBlattZV*>(Command(ID_VIEW_CONSTRUCTION_DRAWINGS));
    ASSERT_NE(pLayout, nullptr);
    // Measures the client area of a button, which has to match the size of its picture.
    const auto bildgroesse = [](CWnd& dialog, UINT nId)
    {
        CRect r;
        dialog.GetDlgItem(nId)->GetClientRect(&r);
        return r.Size();
    };
    // The helper receives a factory and not a finished dialog, so that a dialog can be created
    // anew under each language.
    PictureInEveryLanguage("layout-partition",
                           [&]
                           {
                               auto pWahl = std::make_unique<CDlgZVTypWahl>(pLayout);
                               pWahl->Create(IDD_ZV_TYPWAHL, pLayout);
                               return pWahl;
                           });
    CDlgZVTypWahl wahl(pLayout);
    ASSERT_TRUE(wahl.Create(IDD_ZV_TYPWAHL, pLayout));
    for (UINT nId : {1832u, 1833u, 1834u, 1224u, 1835u, 1836u})
        EXPECT_EQ(bildgroesse(wahl, nId), CSize(48, 36)) << "sized to its picture, " << nId;
    // The partition constant serves as the button's control ID here, the same value that
    // TeileSeite takes directly in the layout test. The click therefore has to divide the page
    // into two sections.
    wahl.SendMessage(WM_COMMAND, MAKEWPARAM(kAufteilungHaelften, BN_CLICKED), 0);
    EXPECT_EQ(GetTeilblaetter(1).size(), 2u);
    // The click may already have closed the dialog, so the window is destroyed only if it still
    // exists.
    if (wahl.m_hWnd)
        wahl.DestroyWindow();

    // The take-over dialog deletes itself when it closes.
    auto* pUebernahme = new CDlgZVUebernahme(pLayout);
    // The constructor has already created the window; there is no separate call to Create.
    ASSERT_TRUE(pUebernahme->m_hWnd);
    for (UINT nId : {IDC_ZV_VIERTEL, IDC_ZV_FREI})
        EXPECT_EQ(bildgroesse(*pUebernahme, nId), CSize(48, 36)) << nId;
    pUebernahme->ShowWindow(SW_SHOW);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(pUebernahme, "ui-layout-take-over.png"));
    // This also frees the object, so there is no delete and the pointer is dead afterwards.
    pUebernahme->DestroyWindow();
}

TEST_F(ViewCommandSheet, WallViewsLeaveTheOpenSheetAsItIsWhileTheirSheetsAreEmpty)
{
    // Their sheets draw nothing yet: each command says so, and it neither opens a sheet nor labels
    // the areas of the one in front.
    CArbeitsBlatt* pAnsicht = Aktiv();
    ASSERT_NE(pAnsicht, nullptr);
    std::vector<DWORD> flags;
    for (int k : {1, 3, 5})
    {
        // Gives the three areas a known labelling: own measures on, machine off. A command that
        // labelled them for the machine would change these flags.
        pAnsicht->GetBereich(k)->SetFlags(CArbeitsBereich::BEREICH_MASSE_EIGEN);
        pAnsicht->GetBereich(k)->ClearFlags(CArbeitsBereich::BEREICH_MASCHINE);
        flags.push_back(pAnsicht->GetBereich(k)->GetFlags());
    }
    // Has to exist before the commands run, since it collects the message each of them shows.
    ScriptedUser user;
    const UINT befehle[] = {ID_VIEW_CONSTRUCTION_M, ID_VIEW_WALL_PLANES, ID_VIEW_FLOOR_GROUND,
                            ID_EDIT_WALL_PLANE};
    for (const UINT nID : befehle)
        EXPECT_EQ(Command(nID), pAnsicht) << nID;
    // Four commands, four messages: none stays silent and none reports twice.
    EXPECT_EQ(user.m_Messages.size(), std::size(befehle));
    EXPECT_EQ(flags,
              (std::vector<DWORD>{pAnsicht->GetBereich(1)->GetFlags(), pAnsicht->GetBereich(3)->GetFlags(),
                                  pAnsicht->GetBereich(5)->GetFlags()}));
    EXPECT_EQ(OpenViews(), 1);
}

TEST_F(ViewCommandSheet, AnInsertOfAnEmptySheetsViewKeepsTheLayoutAndItsMarkedDrawings)
{
    Answers answers;
    auto* pLayout = dynamic_cast<CBlattZV*>(Command(ID_VIEW_CONSTRUCTION_DRAWINGS));
    ASSERT_NE(pLayout, nullptr);
    // The project description fills a section and stays marked.
    m_pFrame->SendMessage(WM_COMMAND, ID_ZV_PROJEKTINFO);
    const std::vector<CTeilblatt*> teilblaetter = GetTeilblaetter(1);
    ASSERT_EQ(teilblaetter.size(), 1u);
    ASSERT_TRUE(teilblaetter[0]->m_bSelected);
    ASSERT_EQ(teilblaetter[0]->GetZeichnungen().GetCount(), 1);

    // The section view's sheet is still empty.
    ScriptedUser user;
    EXPECT_EQ(Command(ID_ZV_SCHNITT), pLayout);
    ASSERT_EQ(user.m_Messages.size(), 1u);
    // Find returns -1 when the text does not occur.
    EXPECT_NE(user.m_Messages[0].strText.Find("not available yet"), -1) << user.m_Messages[0].strText;
    // A refused insert must not leave the frame in insert mode, or the next view opened would be
    // taken for an insert.
    EXPECT_FALSE(m_pFrame->IsLayoutInsertMode());
    EXPECT_EQ(teilblaetter[0]->GetZeichnungen().GetCount(), 1) << "the marked section keeps its drawing";
}

TEST_F(ViewCommandSheet, The3DViewCommandSwitchesBackToThe3DMode)
{
    CArbeitsBlatt* pAnsicht = Aktiv();
    ASSERT_TRUE(pAnsicht);
    // Changes the mode directly, without a command, so that the 3D command has something to switch
    // back.
    pAnsicht->SetAnsicht(2);
    EXPECT_EQ(Command(ID_VIEW_3D), pAnsicht);
    EXPECT_EQ(pAnsicht->GetAnsicht(), CBlatt3DAnsicht::kAnsicht3D);
    // Repeating the command in 3D mode keeps the sheet as well.
    EXPECT_EQ(Command(ID_VIEW_3D), pAnsicht);

    // The roof with measures re-labels the open 3D view instead of replacing it.
    constexpr DWORD kBeschriftung = CArbeitsBereich::BEREICH_MASSE_EIGEN | CArbeitsBereich::BEREICH_MASCHINE;
    RecordingModel model;
    EXPECT_EQ(Command(ID_VIEW_ROOF), pAnsicht);
    EXPECT_EQ(pAnsicht->GetAnsicht(), 1);
    EXPECT_EQ(pAnsicht->GetBereich(1)->GetFlags() & kBeschriftung, CArbeitsBereich::BEREICH_MASSE_EIGEN);
    EXPECT_EQ(model.passes, std::vector<int>{4});
    EXPECT_EQ(Command(ID_VIEW_ROOF_M), pAnsicht);
    EXPECT_EQ(pAnsicht->GetBereich(1)->GetFlags() & kBeschriftung, CArbeitsBereich::BEREICH_MASCHINE);
}

TEST_F(ViewCommandSheet, AnInsertCommandBuildsItsViewOnceInInsertMode)
{
    Command(ID_VIEW_CONSTRUCTION_DRAWINGS);
    ASSERT_FALSE(m_pFrame->IsLayoutInsertMode());
    // Created after the layout sheet was opened, so the list holds only the runs of the insert
    // command. A view built twice would give {4, 4}.
    RecordingModel model;
    CArbeitsBlatt* pAnsicht = Command(ID_ZV_ROOF);
    ASSERT_TRUE(pAnsicht && pAnsicht->IsKindOf(RUNTIME_CLASS(CBlatt3DAnsicht)));
    EXPECT_TRUE(m_pFrame->IsLayoutInsertMode());
    EXPECT_EQ(model.passes, std::vector<int>{4}) << "the view command ran once";
    EXPECT_EQ(pAnsicht->GetAnsicht(), 1);
}

TEST_F(ViewCommandSheet, GroundPlanInputAsksForTheConstructionModeFirst)
{
    RecordingModel model;
    Answers answers;
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    // With a mode already chosen there would be nothing to ask, so the project is set back to not
    // chosen.
    pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kNichtGewaehlt);
    // Cleared so that the later check proves that the answer, and not the set-up, marked the
    // document as modified.
    m_pDoc->SetModifiedFlag(FALSE);
    CArbeitsBlatt* pAnsicht = Aktiv();
    EXPECT_EQ(Command(ID_EDIT_GROUND_NUMERIC), pAnsicht) << "Cancel leaves the current sheet";
    EXPECT_EQ(pProjekt->GetKonstruktionsart(), CBauvorhaben::kNichtGewaehlt);
    EXPECT_FALSE(m_pDoc->IsModified());

    answers.nModus = 2;
    CArbeitsBlatt* pGrundriss = Command(ID_EDIT_GROUND_NUMERIC);
    ASSERT_TRUE(pGrundriss && pGrundriss->IsKindOf(RUNTIME_CLASS(CBlattGrundeingabe)));
    EXPECT_EQ(pProjekt->GetKonstruktionsart(), CBauvorhaben::kMehrereSchichten);
    EXPECT_TRUE(m_pDoc->IsModified()) << "the chosen mode is part of the project";

    // Going on to the graphical input continues the same input: no recomputation, no question.
    answers.nModus = 0;
    CArbeitsBlatt* pWand = Command(ID_EDIT_GROUND_GRAPHIC);
    ASSERT_TRUE(pWand && pWand->IsKindOf(RUNTIME_CLASS(CBlattWand)));
    EXPECT_EQ(model.nRecomputations, 0);
    // Leaving the wall input for another sheet recomputes the building once.
    Command(ID_VIEW_TIMBER_SHEET);
    EXPECT_EQ(model.nRecomputations, 1);
}

TEST_F(ViewCommandSheet, APlatePlanShowsTheChosenStorey)
{
    Answers answers;
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    FuegeGeschossHinzu(*pProjekt, "Ground floor", 1);
    // The cellar is added with 0 as its third argument and must be missing from the storeys
    // offered.
    FuegeGeschossHinzu(*pProjekt, "Cellar", 0, 1);
    FuegeGeschossHinzu(*pProjekt, "Attic", 2);
    CArbeitsBlatt* pAnsicht = Aktiv();
    // No answer has been set yet, which stands for Cancel.
    EXPECT_EQ(Command(ID_ZEICH_PLATTENPLAN_MASCHINE), pAnsicht) << "Cancel changes nothing";
    EXPECT_EQ(answers.offered, (std::vector<CString>{"Ground floor", "Attic"}))
        << "storeys with ground plans";
    answers.geschoss = CString("Garage");
    EXPECT_EQ(Command(ID_ZEICH_PLATTENPLAN_MASCHINE), pAnsicht) << "a storey the project does not have";

    answers.geschoss = CString("Attic");
    auto* pZeichnungen = dynamic_cast<CBlattZeichnungen*>(Command(ID_ZEICH_PLATTENPLAN_MASCHINE));
    ASSERT_NE(pZeichnungen, nullptr);
    EXPECT_EQ(pZeichnungen->GetAnsicht(), 17);
    EXPECT_TRUE(pZeichnungen->IsSchwellenplanMaschine());
    EXPECT_EQ(pZeichnungen->GetSchwellenplanGeschoss(), CString("Attic"));
    // The plain plan reuses the open sheet and only clears the machine flag. The storey question
    // is answered with "Attic" again.
    EXPECT_EQ(Command(ID_ZEICH_PLATTENPLAN), pZeichnungen);
    EXPECT_FALSE(pZeichnungen->IsSchwellenplanMaschine());
}

TEST_F(ViewCommandSheet, ReplacingSheetsKeepsTheProjectModifiedWithoutAsking)
{
    // Each command below closes the only sheet of the document. That must neither clear the flag
    // nor count as closing the project.
    m_pDoc->SetModifiedFlag(TRUE);
    Command(ID_VIEW_TIMBER_SHEET);
    Command(ID_VIEW_CONSTRUCTION_DRAWINGS);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(OpenViews(), 1);
}

TEST_F(ViewCommandSheet, PrivateMessagesOpenThe3DViewAndSendAMemberStillInTheProjectToTheMachine)
{
    RecordingModel model;
    Command(ID_VIEW_TIMBER_SHEET);
    // SendMessage returns before everything the message sets off is done, so the queue is emptied
    // before the sheet is checked.
    EXPECT_EQ(m_pFrame->SendMessage(2024), 0);
    AfxPumpMessages();
    ASSERT_TRUE(Aktiv()->IsKindOf(RUNTIME_CLASS(CBlatt3DAnsicht)));

    // A handle of 0 names no member. The frame returns before numbering, so no pass is recorded.
    EXPECT_EQ(m_pFrame->SendMessage(1030, 0, 0), 0);
    EXPECT_TRUE(model.passes.empty()) << "nothing to send";
    CRefPointer<CHolz> pHolz(new CHolz);
    // The member has to be in the project's database, since the frame acts only on members found
    // there.
    pHolz->AddToDataBase(FALSE);
    // The message carries a handle given out for the member instead of its address, so the
    // receiver can find out whether the member is still there.
    m_pFrame->SendMessage(1030, 0, HolzHandle::Vergib(pHolz));
    // Passes 4 and 5 run before the transfer, in this order.
    EXPECT_EQ(model.passes, (std::vector<int>{4, 5}));
    EXPECT_EQ(model.pSent, pHolz);
    {
        // A failed transfer is told to the user.
        ScriptedUser user;
        model.bTransferFails = true;
        // The exception must be caught inside the frame's handler: the call still returns 0 and
        // the user gets one message. A new handle is given out for each message sent.
        EXPECT_EQ(m_pFrame->SendMessage(1030, 0, HolzHandle::Vergib(pHolz)), 0);
        EXPECT_EQ(user.m_Messages.size(), 1u);
        model.bTransferFails = false;
    }

    // This message answers with a nonzero value, unlike the transfer message, which returns 0.
    EXPECT_TRUE(m_pFrame->SendMessage(1028, 33818, HolzHandle::Vergib(pHolz)));
    AfxPumpMessages();
    CArbeitsBlatt* pHolz3D = Aktiv();
    ASSERT_TRUE(pHolz3D->IsKindOf(RUNTIME_CLASS(CBlatt3DHolz)));
    EXPECT_EQ(pHolz3D->GetAnsicht(), 1);

    // A member deleted after the message was posted is not touched.
    model.passes.clear();
    // Both handles are given out while the member is still in the project, as they would be for
    // messages already on their way.
    const LPARAM nZuSenden = HolzHandle::Vergib(pHolz);
    const LPARAM nZuZeigen = HolzHandle::Vergib(pHolz);
    // Only the database lets go of the member; pHolz still keeps the object alive. The frame must
    // therefore go by membership in the project and not by whether the object exists.
    pHolz->RemoveFromDataBase();
    EXPECT_EQ(m_pFrame->SendMessage(1030, 0, nZuSenden), 0);
    EXPECT_TRUE(model.passes.empty());
    // The message counts as handled even though no sheet is opened for the missing member.
    EXPECT_TRUE(m_pFrame->SendMessage(1027, 33615, nZuZeigen));
    AfxPumpMessages();
    EXPECT_EQ(Aktiv(), pHolz3D) << "no drawings sheet for it";
}

TEST_F(ViewCommandSheet, TheFrameAnswersTheMenuUpdateFromItsSheet)
{
    CRecordingCmdUI item(33347);
    item.DoUpdate(m_pFrame, TRUE);
    EXPECT_EQ(item.enabled, true);
    // The check mark comes from the open sheet, which is the 3D view in its 3D mode.
    EXPECT_EQ(item.checked, 1);
    // The same item is used again under another ID, so the second update has to overwrite the
    // enabled state left by the first.
    item.m_nID = 32788;
    item.DoUpdate(m_pFrame, TRUE);
    EXPECT_EQ(item.enabled, false) << "no roof in a new project";
}

TEST_F(ViewCommandSheet, AContextMenuOfPopupsShowsTheMainMenusStates)
{
    CMenu views;
    views.CreatePopupMenu();
    views.AppendMenu(MF_STRING, 32788, "Rafter profile");
    views.AppendMenu(MF_STRING, 33347, "3D View");
    CMenu edit;
    edit.CreatePopupMenu();
    edit.AppendMenu(MF_STRING, 133, "Architecture");
    CMenu context;
    context.CreatePopupMenu();
    // Detach passes the popup on to the context menu, which destroys it together with itself.
    context.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(views.Detach()), "View");
    context.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(edit.Detach()), "Edit");

    // The top level holds nothing but popups, so the update has to reach into them. The states
    // come from the frame, as they do for the main menu.
    CPopupMenu::UpdateEntries(&context, m_pFrame);
    CMenu* pViews = context.GetSubMenu(0);
    EXPECT_TRUE(pViews->GetMenuState(0, MF_BYPOSITION) & MF_GRAYED) << "no roof";
    EXPECT_FALSE(pViews->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_TRUE(pViews->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED) << "the 3D view is open in its 3D mode";
    EXPECT_TRUE(context.GetSubMenu(1)->GetMenuState(0, MF_BYPOSITION) & MF_GRAYED) << "no storey content";
}

TEST_F(ViewCommandSheet, TheSheetFrameFitsItsViewToThePage)
{
    // Much wider than high, so the height limits the view and free space remains beside it.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1000, 420, SWP_NOZORDER);
    m_pFrame->ShowWindow(SW_SHOW);
    CArbeitsBlatt* pBlatt = Aktiv();
    ASSERT_NE(pBlatt, nullptr);
    auto* pChild = dynamic_cast<CBlattFrame*>(pBlatt->GetParentFrame());
    ASSERT_NE(pChild, nullptr);
    CRect client;
    // Measures anew on each call and writes to the captured client rectangle. After the wait,
    // client therefore holds the size that the last comparison below needs.
    const auto fitted = [&]
    {
        pChild->GetClientRect(client);
        const BlattEinpassung expected =
            EinpassenInFenster({pBlatt->GetBlattBreite(), pBlatt->GetBlattHoehe(), 0.0, false, false},
                               client.Width(), client.Height());
        CRect view;
        pBlatt->GetClientRect(view);
        // The drawing surface follows the view once its size message has arrived.
        return client.Width() > 0 && view.Width() == expected.nViewBreite &&
               view.Height() == expected.nViewHoehe && CSize(pBlatt->GetSeitenPixel()) == view.Size();
    };
    // Sizes arrive by message, so the test pumps until view and drawing surface agree with the
    // calculation instead of checking once.
    ASSERT_TRUE(PumpUntil(fitted));
    CRect view;
    pBlatt->GetClientRect(view);
    EXPECT_LT(view.Width(), client.Width()) << "a wide window keeps the page's aspect";
}

// Counts the cancels it receives and stays open.
class CancelCountingDialog : public CDialog
{
public:
    // Does not call the base class, which would end the dialog. The window stays open, so a second
    // cancel would still arrive and be counted.
    void OnCancel() override { ++nCancels; }
    int nCancels = 0;
};

TEST_F(ViewCommandSheet, ClosingASheetFrameCancelsTheDialogOverTheDialogBar)
{
    CancelCountingDialog dialog;
    // The template only supplies a window to host; its content plays no part in the test.
    ASSERT_TRUE(dialog.Create(IDD_ABOUTBOX, m_pFrame));
    m_pFrame->ShowDialogOverDialogBar(&dialog, TRUE);

    // The next sheet closes the frame of the open one, which cancels the hosted dialog once.
    ASSERT_NE(Command(ID_VIEW_TIMBER_SHEET), nullptr);
    EXPECT_EQ(dialog.nCancels, 1);
    ASSERT_NE(Command(ID_VIEW_CONSTRUCTION_DRAWINGS), nullptr);
    // The second sheet change closes another frame. The count stays at 1 because the frame gave up
    // the dialog after cancelling it.
    EXPECT_EQ(dialog.nCancels, 1) << "a cancelled dialog is forgotten";
    // OnCancel leaves the window open, so the test has to destroy it before the dialog object goes
    // out of scope.
    dialog.DestroyWindow();
}
} // namespace
