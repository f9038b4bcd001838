// Purlin brackets in the running program: on the first house (10 x 8, hipped at 40 degrees) with its
// ridge purlin, Edit > Roof timber... > "Purlins" > "Double Purlins" > "Insert" offers the purlin's
// ends; both picked and the pick ended with Enter, one dialog opens on the first. A number of pieces
// of 7 is refused with a box; with two pieces and two drillings OK makes a bracket under each end,
// each piece with its drilling and the top pieces drilling the purlin. "Edit" on both picked gives the
// last one's dialog values to the other, each keeping its end. "Delete" takes a picked bracket with
// its members, unmarked first, and a cleared pick lets go of its candidates; the project saved and
// opened again holds the other as it was. A picture of the dialog (ui-konsole-dialog.bmp) is left
// in the working folder.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/Blaetter.h"
#include "app/views/WZKonsolen.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/StoreDump.h"
#include "core/tests/StoreDumpDifference.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/computation/Konsole.h"
#include "model/computation/PfettenKonsolenBohrung.h"
#include "model/groundplan/HausGrund.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/KonsoleIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_konsole_test
{
namespace
{
std::vector<CPositionKonsole*> Konsolen()
{
    std::vector<CPositionKonsole*> konsolen;
    CTypIter<CPositionKonsole> iter;
    for (CPositionKonsole* pKonsole = iter.GetNext(); pKonsole; pKonsole = iter.GetNext())
        konsolen.push_back(pKonsole);
    return konsolen;
}

CHolz* FirstPfette()
{
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()) && pPosition->GetHolzAnzahl() == 1)
            return pPosition->GetHolzNr(1);
    return nullptr;
}

// The bracket drillings of the member.
std::vector<CPfettenKonsolenBohrung*> KonsolenBohrungen(const CHolz& holz)
{
    std::vector<CPfettenKonsolenBohrung*> bohrungen;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (auto* pBohrung =
                dynamic_cast<CPfettenKonsolenBohrung*>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            bohrungen.push_back(pBohrung);
    return bohrungen;
}

// A point on a lengthwise top edge of the member's body at the share of its length, where the pick's
// box of the member (or of its end) has a rung.
CPunkt AufLaengskante(const CHolz& holz, double dAnteil)
{
    CPunkt minimum, maximum;
    holz.HuellKoerper(minimum, maximum);
    CPunkt x, y, z;
    holz.GetRichtungen(x, y, z);
    const CPunkt d = maximum - minimum;
    return minimum + dAnteil * d.Skalarprodukt(x) * x + d.Skalarprodukt(y) * y + d.Skalarprodukt(z) * z;
}

// The store's dump of the brackets, their patterns, drillings and the drillings' rows.
std::vector<std::string> KonsolenImSpeicher()
{
    std::vector<std::string> zeilen;
    for (const std::string& zeile : DumpStore(*GetDataBase()))
        for (const char* pszKlasse :
             {"CKonsole ", "CPositionKonsole ", "CPfettenKonsolenBohrung ", "CBohrung "})
            if (zeile.rfind(pszKlasse, 0) == 0)
                zeilen.push_back(zeile);
    return zeilen;
}

class UiKonsole : public erstes_haus::ErstesHausTest
{
protected:
    CInstalledTamrolDialogFrame m_DialogFrame;
    ScratchFolder m_Folder;
    ScriptedUser m_User;
};
} // namespace

TEST_F(UiKonsole, BracketsUnderBothEndsOfTheRidgePurlinWithTheirDrillings)
{
    using namespace erstes_haus;
    ASSERT_NE(GewalmtesErstesHaus(*m_pFrame), nullptr);
    Menu(ID_INPUT_PURLINS);
    auto* pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_FIRSTPFETTEN_ALLE_FIRSTE);
    AfxPumpMessages();
    CGenericDialog* pPfettenDialog = nullptr;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (auto* pOffen = dynamic_cast<CGenericDialog*>(pPosition->GetDialog()))
            pPfettenDialog = pOffen;
    ASSERT_NE(pPfettenDialog, nullptr);
    DrueckeOk(*pPfettenDialog);
    AfxPumpMessages();
    CHolz* pPfette = FirstPfette();
    ASSERT_NE(pPfette, nullptr);
    ASSERT_NE(pPfette->GetKoerper(), nullptr);

    // Both ends picked on the top view, Enter ends the pick: one dialog on the first.
    Menu(ID_KONSOLE_EINFUEGEN);
    AfxPumpMessages();
    Klicke(*pBlatt, AufLaengskante(*pPfette, 0.1));
    Klicke(*pBlatt, AufLaengskante(*pPfette, 0.9));
    Taste(*pBlatt, VK_RETURN);
    AfxPumpMessages();
    std::vector<CPositionKonsole*> konsolen = Konsolen();
    ASSERT_EQ(konsolen.size(), 1u) << "one bracket while its dialog is open";
    auto* pDialog = dynamic_cast<CGenericDialog*>(konsolen.front()->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    {
        RecordedMessageBoxes boxen;
        VerlasseFeld(*pDialog, IDS_KONSOLE_ANZAHL_HOELZER, "7");
        AfxPumpMessages();
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
                  std::string(LoadLanguageString(IDS_KONSOLE_ANZAHL_BEREICH)));
    }
    for (const auto& [nWert, pszText] : {std::pair{IDS_KONSOLE_BREITE, "0,1"},
                                         {IDS_KONSOLE_STAERKE, "0,08"},
                                         {IDS_KONSOLE_ANZAHL_HOELZER, "2"},
                                         {IDS_KONSOLE_ANZAHL_BOHRUNGEN, "2"},
                                         {IDS_KONSOLE_BOHRABSTAND_KOPF, "0,2"},
                                         {IDS_KONSOLE_BOHRABSTAND, "0,15"}})
        VerlasseFeld(*pDialog, nWert, pszText);
    NeuesBild(*pDialog, "ui-konsole-dialog.bmp");
    pDialog->SetCurrentPage(1);
    for (const UINT nWert : {IDS_KONSOLE_UEBER_WAND1, IDS_KONSOLE_UEBER_WAND2})
        VerlasseFeld(*pDialog, nWert, "0,6");
    DrueckeOk(*pDialog);
    AfxPumpMessages();

    konsolen = Konsolen();
    ASSERT_EQ(konsolen.size(), 2u) << "a bracket under each picked end";
    EXPECT_NE(konsolen[0]->GetKonsole()->m_iPfettenKopf.m_Value,
              konsolen[1]->GetKonsole()->m_iPfettenKopf.m_Value);
    for (const CPositionKonsole* pKonsole : konsolen)
    {
        ASSERT_EQ(pKonsole->GetHolzAnzahl(), 2);
        for (int n = 1; n <= 2; ++n)
        {
            const CHolz* pStueck = pKonsole->GetHolzNr(n);
            EXPECT_NE(pStueck->GetKoerper(), nullptr);
            const std::vector<CPfettenKonsolenBohrung*> bohrungen = KonsolenBohrungen(*pStueck);
            ASSERT_EQ(bohrungen.size(), 1u) << "each piece its drilling";
            EXPECT_EQ(bohrungen.front()->GetZweitesHolz(), pPfette);
            EXPECT_EQ(bohrungen.front()->GetBohrungPfette() != nullptr, n == 1);
        }
    }
    EXPECT_EQ(KonsolenBohrungen(*pPfette).size(), 4u) << "the purlin lists the four pieces' drillings";

    // Edit: both picked, the dialog on the last; its values go to the other, which keeps its end.
    Menu(ID_KONSOLE_AENDERN);
    AfxPumpMessages();
    for (const CPositionKonsole* pKonsole : konsolen)
        Klicke(*pBlatt, AufLaengskante(*pKonsole->GetHolzNr(1), 0.5));
    Taste(*pBlatt, VK_RETURN);
    AfxPumpMessages();
    CGenericDialog* pBearbeitung = nullptr;
    for (CPositionKonsole* pKonsole : konsolen)
        if (auto* pOffen = dynamic_cast<CGenericDialog*>(pKonsole->GetDialog()))
            pBearbeitung = pOffen;
    ASSERT_NE(pBearbeitung, nullptr);
    VerlasseFeld(*pBearbeitung, IDS_KONSOLE_ANZAHL_BOHRUNGEN, "3");
    DrueckeOk(*pBearbeitung);
    AfxPumpMessages();
    for (const CPositionKonsole* pKonsole : Konsolen())
        EXPECT_EQ(pKonsole->GetKonsole()->m_iAnzahlBohrungen.m_Value, 3);
    EXPECT_NE(konsolen[0]->GetKonsole()->m_iPfettenKopf.m_Value,
              konsolen[1]->GetKonsole()->m_iPfettenKopf.m_Value);
    // The command starts again after the OK; Escape ends it.
    Taste(*pBlatt, VK_ESCAPE);
    AfxPumpMessages();

    // Delete: the picked bracket goes with its members, unmarked before it goes; the pick held past
    // its end, a cleared selection lets go of the candidates and the brackets they stand for.
    Menu(ID_KONSOLE_LOESCHEN);
    AfxPumpMessages();
    {
        const CRefPointer<CWZBase> pWerkzeug(pBlatt->GetAktuellesWerkzeug());
        auto* pLoeschen = dynamic_cast<CAuswahlKonsole*>(static_cast<CWZBase*>(pWerkzeug));
        ASSERT_NE(pLoeschen, nullptr);
        Klicke(*pBlatt, AufLaengskante(*konsolen.front()->GetHolzNr(1), 0.5));
        Taste(*pBlatt, VK_RETURN);
        AfxPumpMessages();
        ASSERT_EQ(Konsolen().size(), 1u);
        EXPECT_EQ(pLoeschen->GetAuswahl().GetSize(), 0);
        ASSERT_GT(pLoeschen->GetGraphObjAnzahl(), 0);
        for (int i = 0; i < pLoeschen->GetGraphObjAnzahl(); ++i)
            EXPECT_EQ(pLoeschen->GetGraphObj(i)->GetStatus() & CWZGOAuswahlBase::kMarkiert, 0u)
                << "candidate " << i << " still marked";
        pLoeschen->ResetAuswahl();
        EXPECT_EQ(pLoeschen->GetGraphObjAnzahl(), 0);
        EXPECT_TRUE(pLoeschen->GetKandidaten().empty());
    }

    // Saved and opened again: the bracket, its pattern and its pieces' drillings as they were.
    const std::vector<std::string> gespeichert = KonsolenImSpeicher();
    EXPECT_EQ(gespeichert.size(), 7u)
        << "position, pattern, two drillings, their rows in the pieces and the purlin; "
           "the deleted bracket left none of its own";
    const CString strDatei = m_Folder / "Konsolen.tam";
    m_User.Choose(strDatei, 1);
    Menu(ID_FILE_SAVE_AS);
    Menu(ID_FILE_NEW);
    m_User.Choose(strDatei, 0);
    Menu(ID_FILE_OPEN);
    EXPECT_EQ(DumpDifference(gespeichert, KonsolenImSpeicher()), "");
    ASSERT_EQ(Konsolen().size(), 1u);
    EXPECT_EQ(Konsolen().front()->GetHolzAnzahl(), 2);
    for (const ShownMessage& message : m_User.m_Messages)
        ADD_FAILURE() << "unexpected message: " << message.strText;
}
} // namespace ui_konsole_test
