// The stillage boards on the computed 10 x 8 hipped house with its default roof timber: on the
// roof-timber sheet "Rafters > Stillage Board > For all profiles" selects every roof plane, opens
// the board dialog once on the first new board, and its OK builds a board piece between the
// rafters above every eaves wall, each with a body; "For all profiles" again replaces them, and
// the dialog shows the values entered the first time. "For selected edges" takes an edge of the
// top view, its move to the board's place with the distance confirmed in its dialog, and two
// rafters picked with the moved edge on show: one board between them, along the moved edge; Esc
// or Cancel at any of these steps leaves nothing behind, and an edge no rafter is square to ends
// the chain with a message.
#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattHolz.h"
#include "app/views/WZStellbrett.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/handmade/DlgValue.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "graphics/pens/PenTable.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/roofmembers/Stellbrett.h"
#include "model/services/LoeschDienste.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/StellbrettIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ui_stellbrett_test
{
namespace
{
// A member's body's box in the building's axes.
struct Box
{
    CHolz* pHolz = nullptr;
    CPunkt minimum, maximum;
    CPunkt Mitte() const { return 0.5 * (minimum + maximum); }
};

Box BoxVon(CHolz& holz)
{
    Box box{&holz, {}, {}};
    holz.GetKoerper()->HuellKoerper(box.minimum, box.maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0),
                                    CPunkt(0, 0, 1));
    return box;
}

// The rafters with a body of the roof plane whose eaves run along x at the house's front (least
// y), or at its back, from left to right.
std::vector<Box> TraufSparren(bool bVorn)
{
    std::map<const CTraegerFlaeche*, std::vector<Box>> nachFlaeche;
    for (CHolz* pHolz : cam_schritte::Alle<CHolz>())
    {
        CBasePosition* pPosition = pHolz->GetPosition();
        const CTeilungsPosition* pTeilungsPosition = pPosition ? pPosition->AlsTeilungsPosition() : nullptr;
        CPunkt x;
        pHolz->GetRichtungX(x);
        if (pHolz->GetKoerper() && pTeilungsPosition && pTeilungsPosition->GetTeilung() &&
            pPosition->GetNameID() == IDS_KIND_RAFTER && std::fabs(x.x) < 1e-6 && std::fabs(x.y) > 1e-3)
            nachFlaeche[pTeilungsPosition->GetTeilung()->GetTraegerFlaeche()].push_back(BoxVon(*pHolz));
    }
    std::vector<Box> gewaehlt;
    for (auto& [pFlaeche, sparren] : nachFlaeche)
        if (gewaehlt.empty() || (sparren.front().Mitte().y < gewaehlt.front().Mitte().y) == bVorn)
            gewaehlt = sparren;
    std::ranges::sort(gewaehlt, [](const Box& a, const Box& b) { return a.minimum.x < b.minimum.x; });
    return gewaehlt;
}
} // namespace

class UiStellbrett : public TamrolDachRechteckMitHoelzernTest
{
protected:
    // The computation's current storey, whose walls the boards stand on, the generated dialogs'
    // frame and the sheet's drawing of the building come from the program's services, as it
    // installs them.
    CProgrammBerechnungsPhasen m_Phasen;
    CInstalledTamrolDialogFrame m_DialogFrame;
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_Install{&m_Umgebung};

    std::vector<CStellbrettFlaechenPosition*> Positionen() const
    {
        std::vector<CStellbrettFlaechenPosition*> positionen;
        CTypIter<CStellbrettFlaechenPosition> iter(TRUE);
        for (CStellbrettFlaechenPosition* p = iter.GetNext(); p; p = iter.GetNext())
            positionen.push_back(p);
        return positionen;
    }
    // The action with the one board dialog it opens, in which fuelle is done before the user
    // presses OK, or Cancel without bOk; whether it came.
    static bool MitBrettDialog(const std::function<void(CGenericDialog&)>& fuelle,
                               const std::function<void()>& aktion, bool bOk = true)
    {
        return erstes_haus::MitDialog([](CWnd& wnd)
                                      { return dynamic_cast<CGenericDialog*>(&wnd) != nullptr; },
                                      [&](CWnd& wnd)
                                      {
                                          auto& dialog = static_cast<CGenericDialog&>(wnd);
                                          fuelle(dialog);
                                          if (bOk)
                                              DrueckeOk(dialog);
                                          else
                                              dialog.SendMessage(WM_COMMAND, IDCANCEL);
                                      },
                                      aktion);
    }
    // "For all profiles" with its one board dialog.
    bool FuerAlleProfile(const std::function<void(CGenericDialog&)>& fuelle)
    {
        return MitBrettDialog(fuelle,
                              [&]
                              {
                                  m_pFrame->SendMessage(WM_COMMAND, ID_STELLBRETT_ALLE_PROFILE);
                                  AfxPumpMessages();
                              });
    }

    // ---- the single board's steps, as the user takes them on the top view
    // Two neighbouring rafters in the middle of the front plane, and the front's reference edge: an
    // edge of the top view along x below both at the least y, clicked between them with "For
    // selected edges". Whether the move of the edge runs.
    bool WaehleKante()
    {
        m_pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
        if (!m_pBlatt)
            return false;
        const std::vector<Box> sparren = TraufSparren(true);
        if (sparren.size() < 4)
        {
            ADD_FAILURE() << "the front plane has " << sparren.size() << " rafters";
            return false;
        }
        m_Links = sparren[sparren.size() / 2 - 1];
        m_Rechts = sparren[sparren.size() / 2];
        const double dX = 0.5 * (m_Links.maximum.x + m_Rechts.minimum.x);
        m_pFrame->SendMessage(WM_COMMAND, ID_STELLBRETT_KANTEN);
        AfxPumpMessages();
        const auto* pWahl = dynamic_cast<const CWZ_Stellbrett_KantenWahl*>(m_pBlatt->GetAktuellesWerkzeug());
        if (!pWahl)
        {
            ADD_FAILURE() << "the edge pick does not run";
            return false;
        }
        const CObjKante* pVorn = nullptr;
        for (int i = 0; i < pWahl->GetGraphObjAnzahl(); ++i)
        {
            const auto* pKante = dynamic_cast<const CObjKante*>(pWahl->GetGraphObj(i));
            if (!pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
                continue;
            const CPunkt& a = *pKante->GetAnfangsPunkt();
            const CPunkt& b = *pKante->GetEndPunkt();
            if (std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6 && std::min(a.x, b.x) < dX - 1.0 &&
                std::max(a.x, b.x) > dX + 1.0 && (!pVorn || a.y < pVorn->GetAnfangsPunkt()->y))
                pVorn = pKante;
        }
        if (!pVorn)
        {
            ADD_FAILURE() << "no edge along x below the rafters at " << dX << " among "
                          << pWahl->GetGraphObjAnzahl();
            return false;
        }
        m_Kante = CPunkt(dX, pVorn->GetAnfangsPunkt()->y, pVorn->GetAnfangsPunkt()->z);
        erstes_haus::Klicke(*m_pBlatt, m_Kante);
        return cam_schritte::LaeuftSchritt(*m_pBlatt, ID_STELLBRETT_KANTE_VERSCHIEBEN);
    }
    // The edge moved by the pointer 0.4 into the house and clicked there; the distance dialog,
    // which comes within the click, answered by antwort, which sees the distance shown. Whether it
    // came.
    bool Verschiebe(const std::function<void(CWnd&)>& antwort)
    {
        return erstes_haus::KlickeMitAbstandsDialog(*m_pBlatt, m_Kante + CPunkt(0, 0.4, 0, FALSE, FALSE),
                                                    [&](CWnd& wnd, const CString& gezeigt)
                                                    {
                                                        std::string text(static_cast<const char*>(gezeigt));
                                                        std::ranges::replace(text, ',', '.');
                                                        m_dGezeigt = std::stod(text);
                                                        antwort(wnd);
                                                    });
    }
    // The distance typed in with the sign of the one shown, which says the side, and confirmed.
    bool VerschiebeUm(double dAbstand)
    {
        return Verschiebe(
            [&](CWnd& wnd)
            {
                erstes_haus::Tippe(wnd, IDC_VALUE_EDIT1,
                                   std::to_string(std::copysign(dAbstand, m_dGezeigt)).c_str());
                wnd.SendMessage(WM_COMMAND, IDOK);
            });
    }
    // The status bar's prompt, and a step's own prompt.
    static std::string ZeigtAufforderung()
    {
        return static_cast<const char*>(CDialogFrame::Get().GetIdleText());
    }
    static std::string AufforderungVon(UINT nId)
    {
        return static_cast<const char*>(LoadLanguageString(nId).SpanExcluding("\n"));
    }
    const CWZ_Stellbrett_HolzWahl* SparrenWahl() const
    {
        return dynamic_cast<const CWZ_Stellbrett_HolzWahl*>(m_pBlatt->GetAktuellesWerkzeug());
    }
    // Nothing of the chain is left: no step runs, no pick is marked, the input is over, the area
    // holds no line of its own and the store no board, pattern or edge more than before.
    void PruefeNichtsUebrig(size_t nKantenVorher) const
    {
        EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
        EXPECT_EQ(m_pBlatt->GetSelektionAnzahl(), 0);
        EXPECT_TRUE(m_pBlatt->IstEingabeBeendet()) << "a rafter dialog cancelled later starts nothing";
        EXPECT_EQ(m_pBlatt->GetBereich(0)->GetObjekte().GetSize(), 0);
        EXPECT_TRUE(Positionen().empty());
        EXPECT_TRUE(cam_schritte::Alle<CStellbrett>().empty());
        EXPECT_EQ(cam_schritte::Alle<CObjKante>().size(), nKantenVorher);
    }

    CBlattHolz* m_pBlatt = nullptr;
    Box m_Links, m_Rechts;
    // Where the reference edge was clicked, and the distance the dialog showed.
    CPunkt m_Kante;
    double m_dGezeigt = 0.0;
};

TEST_F(UiStellbrett, ForAllProfilesBuildsABoardBetweenTheRaftersAboveEveryEavesWall)
{
    ASSERT_NE(OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET), nullptr);
    ASSERT_TRUE(FuerAlleProfile([](CGenericDialog& dialog)
                                { VerlasseFeld(dialog, IDS_STELLBRETT_BRETTDICKE, "0.03"); }))
        << "the board dialog opens on the first new board";

    const std::vector<CStellbrettFlaechenPosition*> positionen = Positionen();
    ASSERT_EQ(positionen.size(), 4u) << "one eaves wall under each of the four roof planes";
    std::set<const CTraegerFlaeche*> flaechen;
    int nStuecke = 0;
    for (const CStellbrettFlaechenPosition* pPosition : positionen)
    {
        flaechen.insert(pPosition->GetTraegerFlaeche());
        ASSERT_NE(pPosition->GetStellbrett(), nullptr);
        EXPECT_DOUBLE_EQ(pPosition->GetStellbrett()->m_Brettdicke, 0.03) << "the value entered";
        for (int i = 1; i <= pPosition->GetHolzAnzahl(); ++i)
        {
            const CHolz* pHolz = pPosition->GetHolzNr(i);
            ASSERT_NE(pHolz, nullptr);
            EXPECT_NE(pHolz->GetKoerper(), nullptr) << "each piece has a body";
            ++nStuecke;
        }
    }
    EXPECT_EQ(flaechen.size(), 4u);
    EXPECT_GT(nStuecke, 8) << "pieces between the rafters of each plane";

    // A complete recalculation keeps the boards with their pieces.
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    ASSERT_EQ(Positionen().size(), 4u);
    for (const CStellbrettFlaechenPosition* pPosition : Positionen())
        EXPECT_GT(pPosition->GetHolzAnzahl(), 0);

    // Again, confirmed as it stands: the boards are replaced, with the values entered before.
    ASSERT_NE(OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET), nullptr);
    ASSERT_TRUE(FuerAlleProfile([](CGenericDialog&) {}));
    const std::vector<CStellbrettFlaechenPosition*> danach = Positionen();
    EXPECT_EQ(danach.size(), 4u);
    for (const CStellbrettFlaechenPosition* pNeu : danach)
    {
        EXPECT_EQ(std::count(positionen.begin(), positionen.end(), pNeu), 0) << "the earlier boards went";
        EXPECT_DOUBLE_EQ(pNeu->GetStellbrett()->m_Brettdicke, 0.03) << "the values kept";
    }
}
TEST_F(UiStellbrett, ForSelectedEdgesPlacesOneBoardBetweenTheTwoPickedRaftersAlongTheMovedEdge)
{
    ASSERT_TRUE(WaehleKante());
    EXPECT_EQ(ZeigtAufforderung(), AufforderungVon(ID_STELLBRETT_KANTE_VERSCHIEBEN))
        << "the move's prompt, not the idle text the edge pick found";
    ASSERT_TRUE(VerschiebeUm(0.25)) << "the distance dialog opens on the click";
    EXPECT_EQ(ZeigtAufforderung(), AufforderungVon(ID_STELLBRETT_HOLZWAHL))
        << "the rafter pick's prompt, not the text the move found";
    EXPECT_NEAR(std::fabs(m_dGezeigt), 0.4, 0.02) << "it shows how far the pointer moved the edge";

    // The rafters are asked for, the moved edge on show meanwhile, in the pen and layer of the
    // area's guide lines, in neither the drawing nor the store.
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, ID_STELLBRETT_HOLZWAHL));
    const CWZ_Stellbrett_HolzWahl* pWahl = SparrenWahl();
    ASSERT_NE(pWahl, nullptr);
    const CObjKante* pAngezeigt = pWahl->GetAngezeigteKante();
    ASSERT_NE(pAngezeigt, nullptr);
    EXPECT_EQ(pAngezeigt->GetStift(), 19);
    EXPECT_EQ(pAngezeigt->GetLayer(), 1);
    EXPECT_FALSE(pAngezeigt->IsInDataBase());
    CArbeitsBereich& bereich = *m_pBlatt->GetBereich(0);
    EXPECT_LT(bereich.GetZeichnung()->GetGOListe().Find(pAngezeigt), 0);
    for (const CPunkt* pEnde : {static_cast<const CPunkt*>(pAngezeigt->GetAnfangsPunkt()),
                                static_cast<const CPunkt*>(pAngezeigt->GetEndPunkt())})
        EXPECT_NEAR(pEnde->y, m_Kante.y + 0.25, 1e-4) << "0.25 from the picked edge, on the pointer's side";
    const CPunkt aufKante(m_Kante.x, m_Kante.y + 0.25, m_Kante.z);
    const COLORREF stift = CStiftTabelle::Get().GetPenColor(19);
    // The window as it stands after the dialog, not painted anew for the test.
    EXPECT_EQ(
        erstes_haus::FarbenBei(erstes_haus::SpeichereBildschirm(*m_pBlatt, "ui-stellbrett-bezugskante.bmp"),
                               bereich, aufKante, "ui-stellbrett-bezugskante.bmp")
            .count(stift),
        1u)
        << "the moved edge is drawn as soon as the rafters are asked for";

    // The right rafter first, then the left: the board's dialog opens on the second, and its OK
    // makes the board.
    erstes_haus::Klicke(*m_pBlatt, m_Rechts.Mitte());
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, ID_STELLBRETT_HOLZWAHL))
        << "the second rafter is asked for";
    EXPECT_EQ(SparrenWahl()->GetAuswahl().GetSize(), 1);
    ASSERT_TRUE(
        MitBrettDialog([](CGenericDialog&) {}, [&] { erstes_haus::Klicke(*m_pBlatt, m_Links.Mitte()); }))
        << "the board's dialog opens on the second";

    const std::vector<CStellbrettFlaechenPosition*> positionen = Positionen();
    ASSERT_EQ(positionen.size(), 1u);
    const CStellbrettFlaechenPosition& brett = *positionen.front();
    ASSERT_NE(brett.GetStellbrett(), nullptr);
    EXPECT_TRUE(brett.GetStellbrett()->IstEinzelbrett());
    EXPECT_EQ(brett.GetTraegerFlaeche(),
              m_Links.pHolz->GetPosition()->AlsTeilungsPosition()->GetTeilung()->GetTraegerFlaeche())
        << "on the rafters' plane";
    // Along the moved edge, from the left rafter's side face to the right one's.
    ASSERT_NE(brett.GetMauerkante(), nullptr);
    const CPunkt& a = *brett.GetMauerkante()->GetAnfangsPunkt();
    const CPunkt& b = *brett.GetMauerkante()->GetEndPunkt();
    EXPECT_NEAR(a.x, m_Links.maximum.x, 1e-6);
    EXPECT_NEAR(b.x, m_Rechts.minimum.x, 1e-6);
    for (const CPunkt* pEnde : {&a, &b})
    {
        EXPECT_NEAR(pEnde->y, m_Kante.y + 0.25, 1e-4);
        EXPECT_NEAR(pEnde->z, m_Kante.z, 1e-4);
    }
    // One piece in the gap, upright on the moved edge (plumb is the default).
    ASSERT_EQ(brett.GetHolzAnzahl(), 1);
    CHolz* pStueck = brett.GetHolzNr(1);
    ASSERT_NE(pStueck, nullptr);
    ASSERT_NE(pStueck->GetKoerper(), nullptr);
    const Box stueck = BoxVon(*pStueck);
    const double dNut = brett.GetStellbrett()->m_Nuttiefe.m_Value;
    EXPECT_NEAR(stueck.minimum.x, m_Links.maximum.x - dNut, 1e-6) << "into the left rafter's groove";
    EXPECT_NEAR(stueck.maximum.x, m_Rechts.minimum.x + dNut, 1e-6) << "into the right rafter's groove";
    EXPECT_NEAR(stueck.maximum.y - stueck.minimum.y, brett.GetStellbrett()->m_Brettdicke.m_Value, 1e-6)
        << "upright: as deep as the board is thick";
    EXPECT_NEAR(stueck.minimum.y, a.y, 1e-6) << "its outer face on the moved edge";

    // The chain is over: the edge on show went with it, and nothing else is left over.
    EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(m_pBlatt->GetSelektionAnzahl(), 0);
    EXPECT_TRUE(m_pBlatt->IstEingabeBeendet());
    EXPECT_EQ(bereich.GetObjekte().GetSize(), 0);
    AfxPumpMessages();
    EXPECT_EQ(erstes_haus::FarbenBei(erstes_haus::SpeichereBildschirm(*m_pBlatt, "ui-stellbrett-brett.bmp"),
                                     bereich, CPunkt(m_Kante.x - 1.0, m_Kante.y + 0.25, m_Kante.z),
                                     "ui-stellbrett-brett.bmp")
                  .count(stift),
              0u)
        << "the moved edge is no longer drawn";
}

// Esc on a step, Cancel in the distance dialog, a single rafter, or rafters of two planes: the chain
// ends and leaves no board, no pick marked, no line shown and no stray object.
TEST_F(UiStellbrett, EndingTheSingleBoardChainEarlyLeavesNothingBehind)
{
    enum class Ende
    {
        kKantenWahl,
        kVerschieben,
        kAbstandsDialog,
        kSparrenWahl,
        kEinSparren,
        kZweiFlaechen
    };
    const struct
    {
        const char* name;
        Ende ende;
    } faelle[] = {
        {"Esc on the edge pick", Ende::kKantenWahl},
        {"Esc on the move", Ende::kVerschieben},
        {"Cancel in the distance dialog", Ende::kAbstandsDialog},
        {"Esc on the rafter pick", Ende::kSparrenWahl},
        {"Esc after one rafter", Ende::kEinSparren},
        {"rafters of the front and the back plane", Ende::kZweiFlaechen},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const size_t nKantenVorher = cam_schritte::Alle<CObjKante>().size();
        if (fall.ende == Ende::kKantenWahl)
        {
            m_pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
            ASSERT_NE(m_pBlatt, nullptr);
            m_pFrame->SendMessage(WM_COMMAND, ID_STELLBRETT_KANTEN);
            AfxPumpMessages();
            ASSERT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, ID_STELLBRETT_KANTENWAHL));
            erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
        }
        else
        {
            ASSERT_TRUE(WaehleKante());
            if (fall.ende == Ende::kVerschieben)
                erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
            else if (fall.ende == Ende::kAbstandsDialog)
                ASSERT_TRUE(Verschiebe([](CWnd& wnd) { wnd.SendMessage(WM_COMMAND, IDCANCEL); }));
            else
            {
                ASSERT_TRUE(VerschiebeUm(0.25));
                ASSERT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, ID_STELLBRETT_HOLZWAHL));
                ASSERT_NE(SparrenWahl()->GetAngezeigteKante(), nullptr);
                if (fall.ende == Ende::kEinSparren)
                    erstes_haus::Klicke(*m_pBlatt, m_Links.Mitte());
                if (fall.ende == Ende::kZweiFlaechen)
                {
                    // The back plane's rafters run along y as well, square to the edge.
                    const std::vector<Box> hinten = TraufSparren(false);
                    ASSERT_FALSE(hinten.empty());
                    erstes_haus::Klicke(*m_pBlatt, m_Links.Mitte());
                    erstes_haus::Klicke(*m_pBlatt, hinten[hinten.size() / 2].Mitte());
                }
                else
                    erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
            }
        }
        PruefeNichtsUebrig(nKantenVorher);
    }
}
// Cancel in the dialog of new boards, with a value changed first: the boards made for it go with
// their patterns, and the store is as it was before the command; earlier boards stay as they were.
TEST_F(UiStellbrett, CancelInTheDialogOfNewBoardsLeavesTheStoreAsItWasBeforeTheCommand)
{
    const struct
    {
        const char* name;
        UINT nBefehl;
        bool bFruehereBretter;
    } faelle[] = {
        {"For all profiles", ID_STELLBRETT_ALLE_PROFILE, false},
        {"For all profiles over earlier boards", ID_STELLBRETT_ALLE_PROFILE, true},
        {"For selected profiles, the front plane picked", ID_STELLBRETT_GEWAEHLTE_PROFILE, true},
        {"For selected edges", ID_STELLBRETT_KANTEN, true},
    };
    const auto aendere = [](CGenericDialog& dialog)
    { VerlasseFeld(dialog, IDS_STELLBRETT_BRETTDICKE, "0.05"); };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        m_pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
        ASSERT_NE(m_pBlatt, nullptr);
        if (fall.bFruehereBretter)
        {
            ASSERT_TRUE(FuerAlleProfile([](CGenericDialog& dialog)
                                        { VerlasseFeld(dialog, IDS_STELLBRETT_BRETTDICKE, "0.03"); }));
        }
        const std::vector<CStellbrettFlaechenPosition*> vorher = Positionen();
        const std::vector<CRefPointer<CStellbrettFlaechenPosition>> gehalten(vorher.begin(), vorher.end());
        std::map<const CStellbrettFlaechenPosition*, int> stueckeVorher;
        for (const CStellbrettFlaechenPosition* pPosition : vorher)
            stueckeVorher[pPosition] = pPosition->GetHolzAnzahl();
        const size_t nMusterVorher = cam_schritte::Alle<CStellbrett>().size();
        const size_t nKantenVorher = cam_schritte::Alle<CObjKante>().size();
        const size_t nHoelzerVorher = cam_schritte::Alle<CHolz>().size();

        bool bGezeigt = false;
        if (fall.nBefehl == ID_STELLBRETT_KANTEN)
        {
            ASSERT_TRUE(WaehleKante());
            ASSERT_TRUE(VerschiebeUm(0.25));
            erstes_haus::Klicke(*m_pBlatt, m_Rechts.Mitte());
            bGezeigt = MitBrettDialog(
                aendere, [&] { erstes_haus::Klicke(*m_pBlatt, m_Links.Mitte()); }, false);
        }
        else
            bGezeigt = MitBrettDialog(
                aendere,
                [&]
                {
                    m_pFrame->SendMessage(WM_COMMAND, fall.nBefehl);
                    AfxPumpMessages();
                    if (fall.nBefehl == ID_STELLBRETT_GEWAEHLTE_PROFILE)
                    {
                        const std::vector<Box> sparren = TraufSparren(true);
                        ASSERT_FALSE(sparren.empty());
                        erstes_haus::Klicke(*m_pBlatt, sparren[sparren.size() / 2].Mitte());
                        erstes_haus::Taste(*m_pBlatt, VK_RETURN);
                    }
                },
                false);
        ASSERT_TRUE(bGezeigt) << "the board dialog opens";

        EXPECT_EQ(Positionen(), vorher) << "no new board, every earlier one kept";
        for (const CStellbrettFlaechenPosition* pPosition : vorher)
        {
            if (!pPosition->IsInDataBase())
                continue;
            EXPECT_DOUBLE_EQ(pPosition->GetStellbrett()->m_Brettdicke, 0.03) << "its values as they were";
            EXPECT_EQ(pPosition->GetHolzAnzahl(), stueckeVorher[pPosition]) << "its pieces kept";
        }
        EXPECT_EQ(cam_schritte::Alle<CStellbrett>().size(), nMusterVorher) << "no pattern left behind";
        EXPECT_EQ(cam_schritte::Alle<CObjKante>().size(), nKantenVorher);
        EXPECT_EQ(cam_schritte::Alle<CHolz>().size(), nHoelzerVorher) << "no member left behind";
        EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
        EXPECT_TRUE(m_pBlatt->IstEingabeBeendet());

        // The next case starts without boards, as a fresh house would.
        for (const CRefPointer<CStellbrettFlaechenPosition>& pPosition : gehalten)
            if (pPosition->IsInDataBase())
                CLoeschDienste::Get().LoeschePosition(pPosition);
    }
}

// An edge no rafter is square to: the rafters' pick has nothing to offer, the user hears so, and
// the chain ends there.
TEST_F(UiStellbrett, WithoutRaftersSquareToTheEdgeTheUserIsToldAndNoPickStarts)
{
    m_pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
    ASSERT_NE(m_pBlatt, nullptr);
    const CRefPointer<CObjKante> pSchraeg(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 1, 0)));
    RecordedMessageBoxes boxen;
    EXPECT_FALSE(CWZ_Stellbrett_HolzWahl::Starte(m_pBlatt, m_pBlatt->GetBereich(0), pSchraeg));
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(LoadLanguageString(IDS_KEINE_HOELZER_ZUR_WAHL)));
    EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
}
} // namespace ui_stellbrett_test
