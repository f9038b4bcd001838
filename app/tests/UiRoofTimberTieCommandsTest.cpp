// The roof-timber sheet's double-tie and purlin commands on the computed hipped house with its
// default timber and a double-tie layer on a rafter plane: the commands that end the running input
// wait while a tool is busy in its callback, the user's double tie starts its pick in any case; the
// user's double tie goes beside the picked one, freely placed at its place with a copy of its
// pattern, and a cancelled dialog leaves no tie behind; the pick of a double tie switches it over;
// a pick designates its double-tie position; the chosen purlins go, one placed by a rafter
// position stays with that position's distances back to 0; the commands that come later say so.
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/Blaetter.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/positions/Zange.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sheets/tools/WZGOAuswahlBase.h"
#include "shell/commands/NochNichtVerfuegbar.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ui_roof_timber_tie_commands_test
{
namespace
{
// A tool of the sheet whose callback is running: the sheet cannot end it meanwhile.
class FBeschaeftigtesWerkzeug : public CWZBase
{
public:
    explicit FBeschaeftigtesWerkzeug(CArbeitsBlatt& blatt)
        : CWZBase(ID_EDIT_DOUBLE_TIES, &blatt, blatt.GetBereich(0), nullptr)
    {
    }
    template <class F> void Waehrend(F&& aufruf) { Beschaeftigt(aufruf); }
};

// The members of the kind with a body.
std::vector<CHolz*> HoelzerDerArt(UINT nArt)
{
    std::vector<CHolz*> hoelzer;
    CTypIter<CHolz> iter;
    for (CHolz* pHolz = iter.GetNext(); pHolz; pHolz = iter.GetNext())
        if (const CBasePosition* pPosition = pHolz->GetPosition();
            pPosition && pPosition->GetNameID() == nArt && pHolz->GetKoerper())
            hoelzer.push_back(pHolz);
    return hoelzer;
}

// The ridge purlin's member.
CHolz* FirstPfette()
{
    for (CHolz* pHolz : HoelzerDerArt(IDS_KIND_PURLIN))
        if (dynamic_cast<const CKantenPfette*>(pHolz->GetPosition()->GetMuster()))
            return pHolz;
    return nullptr;
}

CTeilungsPosition* PositionVon(CHolz* pHolz)
{
    CBasePosition* pPosition = pHolz ? pHolz->GetPosition() : nullptr;
    return pPosition ? pPosition->AlsTeilungsPosition() : nullptr;
}

// The division's position at the place and of the kind.
const CTeilungsPosition* PositionBei(const CTeilung& teilung, double dStelle, WORD wLage)
{
    const CTeilungsListe& positionen = teilung.GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
        if (const CTeilungsPosition* p = positionen.GetNext(pos);
            std::fabs(p->GetPosition() - dStelle) < 1e-9 && p->GetLage() == wLage)
            return p;
    return nullptr;
}

int AnzahlPositionen(const CTeilung& teilung)
{
    return static_cast<int>(teilung.GetPositionen().GetCount());
}
} // namespace

// The house with its default timber and a double-tie layer 2 m up on its first rafter plane,
// computed, the roof-timber sheet open in its view of the double ties.
class UiRoofTimberTieCommands : public TamrolDachRechteckMitHoelzernTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckMitHoelzernTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pHolzBlatt = OeffneBlatt<CBlattHolz>(ID_INPUT_DOUBLE_TIES);
        ASSERT_NE(m_pHolzBlatt, nullptr);
        const std::vector<CTraegerFlaeche*> flaechen = CBlattHolz::SparrenFlaechen();
        ASSERT_FALSE(flaechen.empty());
        m_pDach = flaechen.front();
        // The layer's dialog confirmed as it stands, its ties 6/20.
        m_pLage = new CZangenTeilung(m_pDach, 2.0, FALSE);
        m_pLage->GetMuster()->SetQuerschnitt(0.06, 0.2);
        ASSERT_EQ(m_pLage->EndData(ID_EDIT_DOUBLE_TIES, nullptr), 0);
        AfxPumpMessages();
        // The top view the picks offer its members from is painted anew.
        m_pHolzBlatt->Aktualisieren();
        m_pHolzBlatt->UpdateWindow();
        m_Zangen = HoelzerDerArt(IDS_KIND_DOUBLE_TIE);
        ASSERT_GE(m_Zangen.size(), 2u) << "the layer ties the rafters";
    }
    void TearDown() override
    {
        m_Zangen.clear();
        m_pLage = nullptr;
        TamrolDachRechteckMitHoelzernTest::TearDown();
    }
    void Befehl(UINT nBefehl)
    {
        m_pHolzBlatt->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
    }
    // The sheet's member pick ends with the member picked.
    void Waehle(CHolz* pHolz)
    {
        auto* pWahl = dynamic_cast<CWZGOAuswahlBase*>(m_pHolzBlatt->GetAktuellesWerkzeug());
        ASSERT_NE(pWahl, nullptr);
        pWahl->SelectObj(pHolz, 0);
        pWahl->End();
        AfxPumpMessages();
    }

    // The generated dialogs reach the frame and their windows, and the sheet's drawing the
    // building, as the program installs them.
    CInstalledTamrolDialogFrame m_DialogFrame;
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_Install{&m_Umgebung};
    CTraegerFlaeche* m_pDach = nullptr;
    CRefPointer<CZangenTeilung> m_pLage;
    CBlattHolz* m_pHolzBlatt = nullptr;
    std::vector<CHolz*> m_Zangen;
};

TEST_F(UiRoofTimberTieCommands, WhileAToolIsBusyTheCommandsWaitButTheUsersDoubleTieStarts)
{
    EXPECT_EQ(m_pHolzBlatt->GetAnsicht(), CBlattHolz::kAnsichtZangen);
    const CRefPointer<FBeschaeftigtesWerkzeug> pWerkzeug(new FBeschaeftigtesWerkzeug(*m_pHolzBlatt));
    ASSERT_TRUE(pWerkzeug->Start());
    pWerkzeug->Waehrend(
        [&]
        {
            EXPECT_EQ(m_pHolzBlatt->CanLeave(), 2);
            for (const UINT nBefehl : {ID_EDIT_DOUBLE_TIES, ID_ZANGEN_SCHALTEN, ID_ZANGEN_AENDERN,
                                       ID_ZANGENWECHSEL_NEU, ID_PFETTEN_ALLE_PROFILE})
            {
                RecordedMessageBoxes boxen;
                Befehl(nBefehl);
                EXPECT_EQ(m_pHolzBlatt->GetAktuellesWerkzeug(), pWerkzeug.operator->()) << nBefehl;
                EXPECT_TRUE(RecordedMessageBoxes::Texts().empty()) << nBefehl;
            }
            Befehl(ID_BENUTZERZANGE_NEU);
            ASSERT_NE(m_pHolzBlatt->GetAktuellesWerkzeug(), nullptr);
            EXPECT_EQ(m_pHolzBlatt->GetAktuellesWerkzeug()->GetToolID(),
                      static_cast<UINT>(ID_BENUTZERZANGE_NEU));
        });
    EXPECT_EQ(m_pHolzBlatt->CanLeave(), 1);
    m_pHolzBlatt->KillAlleWerkzeuge();
}

TEST_F(UiRoofTimberTieCommands, AUsersDoubleTieGoesBesideThePickedOneWithACopyOfItsPattern)
{
    CTeilungsPosition* pNeben = PositionVon(m_Zangen.front());
    ASSERT_NE(pNeben, nullptr);
    CTeilung* pTeilung = pNeben->GetTeilung();
    ASSERT_NE(pTeilung, nullptr);
    const int nVorher = AnzahlPositionen(*pTeilung);

    // Nothing picked: nothing happens.
    m_pHolzBlatt->SetAuswahl({}, {});
    m_pHolzBlatt->AddBenutzerZange();
    EXPECT_EQ(AnzahlPositionen(*pTeilung), nVorher);

    Befehl(ID_BENUTZERZANGE_NEU);
    Waehle(m_Zangen.front());
    ASSERT_EQ(AnzahlPositionen(*pTeilung), nVorher + 1);
    CTeilungsPosition* pNeu = nullptr;
    const CTeilungsListe& positionen = pTeilung->GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* p = positionen.GetNext(pos); p != pNeben && p->GetDialog())
            pNeu = p;
    ASSERT_NE(pNeu, nullptr) << "the new tie's dialog is open";
    EXPECT_EQ(pNeu->GetLage(), CTeilungsPosition::kLageFrei);
    EXPECT_DOUBLE_EQ(pNeu->GetPosition(), pNeben->GetPosition());
    const auto* pMuster = dynamic_cast<const CZange*>(pNeu->GetMuster());
    ASSERT_NE(pMuster, nullptr);
    EXPECT_NE(pMuster, pNeben->GetMuster()) << "a pattern of its own";
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), pNeben->GetMuster()->GetBreiteMass());
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), pNeben->GetMuster()->GetStaerkeMass());

    // Cancelled, the tie goes with the next command.
    auto* pDialog = dynamic_cast<CGenericDialog*>(pNeu->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    Befehl(ID_ZANGEN_AENDERN);
    EXPECT_EQ(AnzahlPositionen(*pTeilung), nVorher);
    m_pHolzBlatt->KillAlleWerkzeuge();

    // Moved beside the other and confirmed, it stays with its members.
    Befehl(ID_BENUTZERZANGE_NEU);
    Waehle(m_Zangen.front());
    pNeu = nullptr;
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* p = positionen.GetNext(pos); p->GetDialog())
            pNeu = p;
    ASSERT_NE(pNeu, nullptr);
    pDialog = dynamic_cast<CGenericDialog*>(pNeu->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    CString wert;
    wert.Format("%.3f", pNeben->GetPosition() + 0.3);
    VerlasseFeld(*pDialog, IDS_TEILUNGSPOSITION_LAGE, wert);
    DrueckeOk(*pDialog);
    AfxPumpMessages();
    Befehl(ID_ZANGEN_AENDERN);
    EXPECT_EQ(AnzahlPositionen(*pTeilung), nVorher + 1);
    EXPECT_GT(pNeu->GetHolzAnzahl(), 0);
    m_pHolzBlatt->KillAlleWerkzeuge();
}

TEST_F(UiRoofTimberTieCommands, APickedDoubleTieSwitchesOverOnAPatternOfItsOwn)
{
    // The layer places its ties anew as it is computed again: they are found by their place.
    const CTeilungsPosition* pPosition = PositionVon(m_Zangen.front());
    const CTeilungsPosition* pAndere = PositionVon(m_Zangen.back());
    ASSERT_NE(pPosition, nullptr);
    ASSERT_NE(pAndere, nullptr);
    const auto stelle = [](const CTeilungsPosition& p)
    { return std::make_pair(p.GetPosition(), p.GetLage()); };
    const auto [dStelle, wLage] = stelle(*pPosition);
    const auto [dAndere, wAndere] = stelle(*pAndere);
    const CRefPointer<CHolzMuster> pVorher(pPosition->GetMuster());
    const CRefPointer<CHolzMuster> pAndereVorher(pAndere->GetMuster());
    ASSERT_EQ(pPosition->GetNurFlaeche(), 0) << "the tie shows its member";

    Befehl(ID_ZANGEN_SCHALTEN);
    Waehle(m_Zangen.front());
    pPosition = PositionBei(*m_pLage, dStelle, wLage);
    pAndere = PositionBei(*m_pLage, dAndere, wAndere);
    ASSERT_NE(pPosition, nullptr);
    ASSERT_NE(pAndere, nullptr);
    EXPECT_NE(pPosition->GetNurFlaeche(), 0) << "switched off, it shows its face only";
    const auto* pZange = dynamic_cast<const CZange*>(pPosition->GetMuster());
    ASSERT_NE(pZange, nullptr);
    EXPECT_NE(pZange, pVorher.operator->()) << "a copy of its own";
    EXPECT_NE(pZange->m_Umkehren.m_Value, dynamic_cast<const CZange&>(*pVorher).m_Umkehren.m_Value);
    EXPECT_EQ(pAndere->GetMuster(), pAndereVorher.operator->()) << "the other ties stay as they are";
    EXPECT_EQ(pAndere->GetNurFlaeche(), 0);
}

TEST_F(UiRoofTimberTieCommands, APickDesignatesItsDoubleTiePosition)
{
    CHolz* pZange = m_Zangen.front();
    CTeilungsPosition* pPosition = PositionVon(pZange);
    CHolz* pFirstPfette = FirstPfette();
    ASSERT_NE(pFirstPfette, nullptr);
    const CRefPointer<CGOFlaeche> pFlaeche(new CGOFlaeche(1, 1));
    pPosition->SetFlaeche(pFlaeche);

    m_pHolzBlatt->SetAuswahl({}, {});
    EXPECT_EQ(m_pHolzBlatt->GetZangenPosition(nullptr), nullptr);
    EXPECT_EQ(m_pHolzBlatt->GetZangenPosition(pZange), pPosition);
    EXPECT_EQ(m_pHolzBlatt->GetZangenPosition(pFirstPfette), nullptr) << "an edge position";
    EXPECT_EQ(m_pHolzBlatt->GetZangenPosition(pFlaeche), nullptr) << "no plane selected";
    m_pHolzBlatt->SetAuswahl({m_pDach}, {});
    EXPECT_EQ(m_pHolzBlatt->GetZangenPosition(pFlaeche), pPosition);
    const CRefPointer<CGOFlaeche> pFremd(new CGOFlaeche(1, 1));
    EXPECT_EQ(m_pHolzBlatt->GetZangenPosition(pFremd), nullptr);
}

TEST_F(UiRoofTimberTieCommands, TheChosenPurlinsGoButOnePlacedByARafterStaysOnIt)
{
    // A purlin on the rafter plane placed by a rafter, one on the plane alone, and the ridge purlin.
    CTeilung* pSparren = CTeilung::FindeTeilung(m_pDach);
    ASSERT_NE(pSparren, nullptr);
    CTeilungsPosition* pSparrenPosition = pSparren->GetPositionen().GetFirst();
    ASSERT_NE(pSparrenPosition, nullptr);
    pSparrenPosition->SetBezuege(pSparrenPosition->GetPosition() - 0.4, pSparrenPosition->GetPosition() + 0.5,
                                 FALSE, FALSE);
    ASSERT_NE(pSparrenPosition->GetAbstandLinks(), 0.0);
    const auto flaechenPfette = [&]
    {
        const CRefPointer<CPfette> pMuster(new CPfette);
        pMuster->SetDimension(new Dimension(0.12, 0.2));
        const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pMuster, m_pDach, 0));
        pPosition->AddToDataBase(FALSE);
        return pPosition;
    };
    const CRefPointer<CFlaechenPosition> pVerknuepft = flaechenPfette();
    pVerknuepft->SetVerknuepfung(pSparrenPosition);
    const CRefPointer<CFlaechenPosition> pFrei = flaechenPfette();
    const CRefPointer<CHolz> pFirstHolz(FirstPfette());
    ASSERT_NE(pFirstHolz, nullptr);
    const CRefPointer<CBasePosition> pFirst(pFirstHolz->GetPosition());

    m_pHolzBlatt->SetAuswahlPositionen({pVerknuepft, pFrei, pFirst, pFrei});
    EXPECT_EQ(m_pHolzBlatt->GetAuswahlPositionenAnzahl(), 3) << "each once";
    m_pHolzBlatt->LoeschePfettenPositionen();
    EXPECT_EQ(m_pHolzBlatt->GetAuswahlPositionenAnzahl(), 0);
    EXPECT_TRUE(pVerknuepft->IsInDataBase());
    EXPECT_DOUBLE_EQ(pSparrenPosition->GetAbstandLinks(), 0.0);
    EXPECT_DOUBLE_EQ(pSparrenPosition->GetAbstandRechts(), 0.0);
    EXPECT_FALSE(pFrei->IsInDataBase());
    EXPECT_FALSE(pFirst->IsInDataBase());
    EXPECT_FALSE(pFirstHolz->IsInDataBase()) << "the ridge purlin went with its member";
}

TEST_F(UiRoofTimberTieCommands, TheCommandsOfLaterPartsSayTheyAreNotAvailableYet)
{
    for (const UINT nBefehl : {ID_PFETTEN_ALLE_PROFILE, ID_PFETTEN_GEWAEHLTE_PROFILE, ID_STEIGENDE_PFETTE_NEU,
                               ID_PFETTEN_AENDERN, ID_EDIT_DOUBLE_TIE_LAYER, ID_ZANGENLAGE_LOESCHEN,
                               ID_ZANGENWECHSEL_NEU, ID_ZANGENWECHSEL_AENDERN, ID_ZANGENWECHSEL_LOESCHEN})
    {
        RecordedMessageBoxes boxen;
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u) << nBefehl;
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(NochNichtVerfuegbarText(nBefehl, nullptr)))
            << nBefehl;
        EXPECT_EQ(m_pHolzBlatt->GetAktuellesWerkzeug(), nullptr) << nBefehl;
    }
}
} // namespace ui_roof_timber_tie_commands_test

namespace ui_roof_timber_tie_commands_test
{
// The house has no shed dormer: the ridge purlin's pick finds no line and says so, starting nothing.
TEST_F(UiRoofTimberTieCommands, TheShedDormerRidgePurlinSaysWhenThereIsNoLineToPick)
{
    RecordedMessageBoxes boxen;
    m_pFrame->SendMessage(WM_COMMAND, ID_FIRSTPFETTE_SCHLEPPGAUPE);
    AfxPumpMessages();
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
              std::string("There is no line where the roof of a shed dormer meets the main roof."));
    EXPECT_EQ(m_pHolzBlatt->GetAktuellesWerkzeug(), nullptr);
}
} // namespace ui_roof_timber_tie_commands_test
