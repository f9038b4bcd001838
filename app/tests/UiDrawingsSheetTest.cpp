// The drawings sheet in the running program: its 44 areas with their kinds, flags, modes and edges,
// the couplings and layer locks set at construction, the views, the picks its starters run from the
// View menu, the builders, and a member shown in its single-member views (picture
// ui-drawings-sheet.png).
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"

#include "drawings/area/ZusatzBereiche.h"
#include "drawings/members/Bauteilzeichnungen.h"
#include "drawings/tests/PlatzierteZeichnung.h"
#include "drawings/titleblock/ZKopf.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/members/HolzHandle.h"
#include "model/openings/Gaupe.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/ui/WindowPicture.h"
#include "sheets/ogl/WZHolzeditPlatzhalter.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace drawings_sheet_test
{
// Fixture over the shown main window. It makes members and carrier planes and holds them for the
// length of a test, and reads visibility and edges back from the sheet. The tests reach the sheet
// in two ways: some send a menu command and look at the tool that then runs, others build a pick
// tool themselves, fill it and call the sheet's callbacks TCB_OnSelect or TCB_OnEnd directly, so
// that no mouse input is needed.
class UiDrawingsSheet : public TamrolShownSheetTest
{
protected:
    // The sheet as a command of the View menu opens it.
    CBlattZeichnungen* Befehl(UINT nId)
    {
        // SendMessage returns only when the handler has run; the pump then works off what was
        // posted meanwhile. The active sheet may be read only after both.
        m_pFrame->SendMessage(WM_COMMAND, nId);
        AfxPumpMessages();
        // Null when another kind of sheet is active, so callers that go on with the result assert
        // it first. A starter that ends in the 3D view gives null here.
        return dynamic_cast<CBlattZeichnungen*>(m_pFrame->GetAktivesBlatt());
    }
    // A member of the kind in the project store, with a body 2 m long on the carrier plane.
    CHolz* Holz(UINT nArt, CTraegerFlaeche* pTraeger = nullptr)
    {
        // Without a carrier plane the member stands free; the plane belongs to the position, not
        // to the member itself.
        const auto position = HolzPosition(nArt, nullptr, pTraeger);
        m_Positionen.emplace_back(position);
        // The store keeps a member only while someone outside holds it.
        CRefPointer<CHolz> pHolz(new CHolz(position, 1));
        pHolz->SetKoerper(Balken(2.0));
        m_Hoelzer.push_back(pHolz);
        // The plain pointer stays valid for the whole test because m_Hoelzer holds a reference.
        return pHolz;
    }
    // A carrier plane of the kind through the corners in the building's carrier body.
    CTraegerFlaeche* Flaeche(std::initializer_list<CPunkt> punkte, int nArt = 2)
    {
        // The body is made with the first plane and then reused, so all planes a test makes
        // through this helper lie in one carrier body.
        if (!m_pTraeger)
            m_pTraeger = new CTraegerMultiPlane(GetBauvorhaben());
        CRefObjectArray<CObjPunkt> ecken(1);
        for (const CPunkt& p : punkte)
            ecken.Add(new CObjPunkt(p));
        CTraegerFlaeche* pFlaeche = m_pTraeger->AddFlaeche(ecken, TRUE);
        // EXPECT and not ASSERT, since the gtest ASSERT macros return without a value and cannot
        // stand in a function that has a result. A failure is recorded and the caller gets null.
        EXPECT_NE(pFlaeche, nullptr);
        if (pFlaeche)
            pFlaeche->SetArt(0, nArt);
        return pFlaeche;
    }
    // Two roof planes falling to opposite sides, and one falling across them.
    struct Dachflaechen
    {
        // Rises in y from height 3 at y = 0 to height 6 at y = 4.
        CTraegerFlaeche* pVorne;
        // Rises against y from height 3 at y = 8 to the same top edge at y = 4, so its direction
        // in plan is half a turn from pVorne's.
        CTraegerFlaeche* pHinten;
        // Rises against x, from height 3 at x = 0 to 6 at x = -4, a quarter turn from both others.
        // Tests for parallel planes must drop this one.
        CTraegerFlaeche* pSeite;
    };
    Dachflaechen DreiDachflaechen()
    {
        // A braced list is evaluated from left to right, so the planes enter the body in the order
        // front, back, side.
        return {Flaeche({CPunkt(0, 0, 3), CPunkt(8, 0, 3), CPunkt(8, 4, 6), CPunkt(0, 4, 6)}),
                Flaeche({CPunkt(0, 8, 3), CPunkt(0, 4, 6), CPunkt(8, 4, 6), CPunkt(8, 8, 3)}),
                Flaeche({CPunkt(0, 0, 3), CPunkt(0, 8, 3), CPunkt(-4, 8, 6), CPunkt(-4, 0, 6)})};
    }
    // The areas shown, extra areas included.
    static std::vector<int> Gezeigt(const CBlattZeichnungen& blatt)
    {
        // Filled by rising index, so the result is sorted. Expected lists must be in rising order
        // too or the comparison fails.
        std::vector<int> gezeigt;
        for (int i = 0; i < blatt.GetBereichAnzahl(); ++i)
            if (CArbeitsBlatt::IsSichtbar(*blatt.GetBereich(i)))
                gezeigt.push_back(i);
        return gezeigt;
    }
    // The edge values as the area was given them.
    static std::array<double, 4> Raender(const CArbeitsBereich& bereich)
    {
        // The area stores an amount and a flag for the opposite side; the sign is rebuilt from
        // both. For left and bottom the flag makes the value negative, for right and top it makes
        // it positive. Area 7 has the top edge 0.08, thus the amount 0.08 with the flag set; its
        // right edge -0.099 is the amount 0.099 without it.
        const auto r = bereich.GetRaender();
        return {
            r[0].bVonGegenueber ? -r[0].dWert : r[0].dWert, r[1].bVonGegenueber ? -r[1].dWert : r[1].dWert,
            r[2].bVonGegenueber ? r[2].dWert : -r[2].dWert, r[3].bVonGegenueber ? r[3].dWert : -r[3].dWert};
    }

    // The area's drawing replaced by one that notes where it is placed; it outlives the sheet.
    CPlatzierteZeichnung& Platzierend(CBlattZeichnungen& blatt, int nBereich)
    {
        m_Platzierte.emplace_back(new CPlatzierteZeichnung);
        // This has to happen before the pick ends or the view changes, as only calls made after
        // the exchange are noted.
        blatt.GetBereich(nBereich)->SetZeichnung(m_Platzierte.back());
        // The reference survives later growth of the vector, because it refers to the drawing
        // itself and not to the vector's slot.
        return *m_Platzierte.back();
    }

    // Data members are destroyed in reverse order of declaration: first the placed drawings, then
    // the carrier body, the members, and last the positions. A member thus never outlasts the
    // fixture's hold on its position.
    std::vector<CRefPointer<FPosition<CBasePosition>>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
    CRefPointer<CTraegerMultiPlane> m_pTraeger;
    std::vector<CRefPointer<CPlatzierteZeichnung>> m_Platzierte;
};

// index, view kind, flags, mode, left, bottom, right, top
struct Zeile
{
    int nIndex;
    int nArt;
    // Compared without BEREICH_AKTIV, so no row may contain that bit.
    DWORD dwFlags;
    // The area's own GetAnsicht value, not to be confused with the view number of the sheet.
    int nModus;
    // Signed in the way Raender returns them.
    std::array<double, 4> raender;
};
// The edges of every row that names no values of its own. Changing them moves the expectation for
// all those rows at once.
constexpr std::array<double, 4> S = {0.025, 0.025, -0.099, -0.025};
// Areas 11, 12, 17 to 21, 34 and 35 have no row; the test with the low page looks at the edges of
// several of them. Areas 37 to 41 are compared by kind in the test itself. Area 8 stands here with
// its bottom edge at -0.065, the value before a test sends the layout update, which moves it.
const Zeile kBereiche[] = {
    {0, 500, 0x442, 0, S},
    {1, 501, 0x442, 0, {0.04, 0.035, -0.099, -0.025}},
    {2, 512, 0x400205, 0, {0, -0.075, 0.075, 0}},
    {3, 517, 0x442, 0, {0.025, 0.035, -0.099, -0.025}},
    {4, 539, 0x442, 0, {0.04, 0.035, -0.099, -0.025}},
    {5, 502, 0x442, 0, S},
    {6, 503, 0x442, 3, {0.025, 0.08, -0.099, -0.025}},
    {7, 504, 0x402, 0, {0.025, 0, -0.099, 0.08}},
    {8, 505, 0x400205, 1, {0, -0.065, 0.065, 0}},
    {9, 513, 0x442, 0, {0.025, 0.08, -0.099, -0.06}},
    {10, 514, 0x400204, 1, {0, -0.055, 0.085, 0}},
    {13, 506, 0x442, 0, S},
    {14, 507, 0x442, 0, S},
    {15, 508, 0x442, 0, S},
    {16, 518, 0x80472, 0, S},
    {22, 524, 0x442, 0, S},
    {23, 525, 0x442, 0, S},
    {24, 526, 0x442, 3, {0.025, 0.08, -0.099, -0.025}},
    {25, 527, 0x402, 0, {0.025, 0, -0.099, 0.08}},
    {26, 528, 0x400205, 1, {0, -0.055, 0.055, 0}},
    {27, 529, 0x442, 0, S},
    {28, 530, 0x442, 0, S},
    {29, 531, 0x442, 0, {0.035, 0.025, -0.129, -0.025}},
    {30, 532, 0x442, 0, {-0.129, 0.025, -0.099, -0.025}},
    {31, 533, 0x442, 3, {0.035, 0.025, -0.129, -0.025}},
    {32, 534, 0x442, 3, {-0.129, 0.025, -0.099, -0.025}},
    {33, 535, 0x442, 0, S},
    {36, 547, 0x402, 0, S},
    {42, 541, 0x402, 0, S},
    {43, 542, 0x402, 0, S},
};

TEST_F(UiDrawingsSheet, ItsAreasHaveTheirKindsFlagsModesAndEdges)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    // Asserted before the loop, because the rows are used as indices into the areas.
    ASSERT_EQ(pBlatt->GetBereichAnzahl(), CBlattZeichnungen::kAnzahlBereiche);
    for (const Zeile& zeile : kBereiche)
    {
        SCOPED_TRACE(zeile.nIndex);
        const CArbeitsBereich& bereich = *pBlatt->GetBereich(zeile.nIndex);
        EXPECT_EQ(bereich.GetAnsichtsArt(), zeile.nArt);
        // Whether an area is active depends on the view just opened and not on how the area was
        // set up, so that bit is masked out.
        EXPECT_EQ(bereich.GetFlags() & ~CArbeitsBereich::BEREICH_AKTIV, zeile.dwFlags);
        EXPECT_EQ(bereich.GetAnsicht(), zeile.nModus);
        const std::array<double, 4> raender = Raender(bereich);
        // The index in the failure text tells the edge: 0 left, 1 bottom, 2 right, 3 top.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(raender[static_cast<size_t>(i)], zeile.raender[static_cast<size_t>(i)], 1e-12) << i;
    }
    // Profiles, dormers, cleats and round timbers are seen from the side; the second trestle view
    // is turned a quarter about the vertical.
    for (int nIndex : {1, 2, 3, 4, 6, 14, 15, 28, 29, 30, 31, 32})
        EXPECT_NEAR(pBlatt->GetBereich(nIndex)->GetAnsichtWinkel(3), kPi / 2, 1e-12) << nIndex;
    EXPECT_NEAR(pBlatt->GetBereich(35)->GetAnsichtWinkel(1), kPi / 2, 1e-12);
    // The counter-check: area 0 is not turned, so the quarter turn above is a setting of those
    // areas and not a common default.
    EXPECT_NEAR(pBlatt->GetBereich(0)->GetAnsichtWinkel(3), 0.0, 1e-12);
    // One 3D drawing serves every overview.
    for (int nIndex : {5, 13, 16, 22, 27, 33})
        EXPECT_EQ(pBlatt->GetBereich(nIndex)->GetZeichnung(), pBlatt->GetBereich(0)->GetZeichnung())
            << nIndex;
    // Areas 1 and 3 share flags and mode, so the class of the drawing is what marks area 3 as the
    // double profile.
    EXPECT_NE(dynamic_cast<CZeichnungDoppelProfil*>(pBlatt->GetBereich(3)->GetZeichnung()), nullptr);
    EXPECT_EQ(dynamic_cast<CZeichnungE2D_Kopfplatte*>(pBlatt->GetBereich(43)->GetZeichnung())->GetArt(), 6);
    // The extra areas: legends, icons and the title block.
    const std::array<std::pair<int, int>, 5> zusatz = {
        {{37, 511}, {38, 538}, {39, 510}, {40, 540}, {41, 509}}};
    for (const auto& [nIndex, nArt] : zusatz)
    {
        EXPECT_TRUE(pBlatt->GetBereich(nIndex)->IsZusatzBereich()) << nIndex;
        EXPECT_EQ(pBlatt->GetBereich(nIndex)->GetAnsichtsArt(), nArt) << nIndex;
    }
    // The title block needs an area class of its own, not merely its own drawing; later tests
    // reach the title block's cells through it.
    EXPECT_NE(dynamic_cast<CZKopfBereich*>(pBlatt->GetBereich(41)), nullptr);
    EXPECT_NE(dynamic_cast<CZeichnungStrebenbockLegende*>(pBlatt->GetBereich(38)->GetZeichnung()), nullptr);
}

TEST_F(UiDrawingsSheet, CouplingsAndLayerLocksAreSetAtConstruction)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    // Each entry reads: coupled area, area it follows, kind of coupling. Area 7 follows area 6
    // with kind 1. Several areas may follow the same one, as 18 to 21 all follow 17, and no area
    // that is followed follows another.
    const std::array<std::array<int, 3>, 10> kopplungen = {{{7, 6, 1},
                                                            {12, 11, 4},
                                                            {18, 17, 1},
                                                            {19, 17, 2},
                                                            {20, 17, 1},
                                                            {21, 17, 1},
                                                            {25, 24, 1},
                                                            {30, 29, 2},
                                                            {32, 31, 2},
                                                            {35, 34, 4}}};
    for (const auto& [nVon, nZu, nArt] : kopplungen)
    {
        EXPECT_EQ(pBlatt->GetBereich(nVon)->GetGekoppelt(), pBlatt->GetBereich(nZu)) << nVon;
        EXPECT_EQ(pBlatt->GetBereich(nVon)->GetKopplung(), nArt) << nVon;
    }
    // A coupling has one direction: area 7 points to 6, but 6 points to nothing.
    EXPECT_EQ(pBlatt->GetBereich(6)->GetGekoppelt(), nullptr);

    // The word holds the flags of one layer in one area. The checks below mask it first, so bits
    // outside the mask may change without breaking the test.
    const auto wort = [&](int nBereich, int nLayer)
    { return pBlatt->GetBereich(nBereich)->GetLayer().GetWort(nLayer); };
    // The mask covers bits 0, 16, 17 and 18, so the check also demands that bits 17 and 18 are
    // clear. The checks with the mask 0x10001 leave those two open.
    for (int nBereich : {0, 1, 3, 4})
        EXPECT_EQ(wort(nBereich, 5) & 0x70001, 0x10001u) << nBereich;
    for (int nBereich : {8, 12, 17, 21, 26})
        EXPECT_EQ(wort(nBereich, 22) & 0x10001, 0x10001u) << nBereich;
    for (int nBereich : {16, 22, 23})
        EXPECT_EQ(wort(nBereich, 22) & 0x10000, 0x10000u) << nBereich;
    EXPECT_EQ(wort(22, 10) & 0x10001, 0x10001u);
    EXPECT_EQ(wort(23, 6) & 0x10001, 0x10001u);
    // The sill plan: everything locked but what it offers.
    EXPECT_EQ(wort(36, 5) & 0x70000, 0x70000u);
    // Three steps of the same three bits: 0x70000 has all set, 0x60000 leaves bit 16 clear, and
    // 0x40000 leaves 16 and 17 clear.
    EXPECT_EQ(wort(36, 2) & 0x70000, 0x60000u);
    EXPECT_EQ(wort(36, 9) & 0x70000, 0x40000u);
    for (int nLayer : {24, 67})
    {
        EXPECT_EQ(wort(36, nLayer) & 0x70000, 0x40000u) << nLayer;
        // The two lowest bits are compared apart from the upper three, so a failure shows which
        // half of the word is wrong.
        EXPECT_EQ(wort(36, nLayer) & 0x3, 0x3u) << nLayer;
    }
}

TEST_F(UiDrawingsSheet, EachViewShowsItsAreasWithLegendIconAndTitle)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    const std::vector<int> zusatz = {37, 39, 41};
    for (int nAnsicht = 0; nAnsicht < CBlattZeichnungen::kAnsichten; ++nAnsicht)
    {
        SCOPED_TRACE(nAnsicht);
        // One sheet runs through all views in turn, so each step also shows that the areas of the
        // view before it were hidden again.
        pBlatt->SetAnsicht(nAnsicht);
        // The expectation comes from the sheet's own table. This test checks that SetAnsicht
        // carries out a row, not that the row's contents are right; the pick tests name the areas
        // in numbers.
        const CBlattZeichnungen::Ansicht& zeile = *CBlattZeichnungen::GetAnsichtsZeile(nAnsicht);
        std::vector<int> erwartet = zeile.gezeigt;
        // View 15 is the trestle's. It has its own legend 38 and icon 40, which stand in its row
        // already, so only the title block 41 is added.
        if (nAnsicht != 15)
            erwartet.insert(erwartet.end(), zusatz.begin(), zusatz.end());
        else
            erwartet.push_back(41);
        // The extra areas were appended at the end, while Gezeigt returns rising indices.
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(Gezeigt(*pBlatt), erwartet);
        // A negative entry means that the row names no area to activate, so there is nothing to
        // compare. The same holds for nBezug below.
        if (zeile.nAktuell >= 0)
        {
            EXPECT_EQ(pBlatt->GetAktiverBereich(), pBlatt->GetBereich(zeile.nAktuell));
        }
        if (zeile.nBezug >= 0)
        {
            EXPECT_EQ(pBlatt->GetBereich(41)->GetZeichnung()->GetBezugsZeichnung(),
                      pBlatt->GetBereich(zeile.nBezug)->GetZeichnung());
        }
    }
    // Views 2 to 4 leave only legend, icon and title; the icon filters by layers in every view but
    // the sill plan's.
    pBlatt->SetAnsicht(2);
    EXPECT_EQ(Gezeigt(*pBlatt), zusatz);
    EXPECT_TRUE(pBlatt->GetBereich(39)->GetAnzeigeFilter() & CArbeitsZeichnung::FILTER_LAYER);
    pBlatt->SetAnsicht(17);
    EXPECT_FALSE(pBlatt->GetBereich(39)->GetAnzeigeFilter() & CArbeitsZeichnung::FILTER_LAYER);
}

TEST_F(UiDrawingsSheet, ALowPageLaysOutTheValleyHeadsAndTheHipSection)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    // Setting the page size is followed by the update with hint 4 in both halves of this test; the
    // edges are read only after that update.
    pBlatt->SetBlattGroesse(0.297, 0.2);
    pBlatt->OnUpdate(nullptr, 4, nullptr);
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(11))[3], 0.055, 1e-12);
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(12))[3], 0.055, 1e-12);
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(11))[2], 0.1, 1e-12) << "e is 0.075 on a narrow page";
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(8))[1], -0.075, 1e-12);
    // The single member's quarters and the trestle's halves.
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(17))[1], 0.15, 1e-12);
    // With the page 0.2 high, three quarters give the bottom 0.15 of area 17 and one quarter the
    // top 0.05 of area 21.
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(21))[3], 0.05, 1e-12);
    // The field between the edges 0.025 and 0.099 is 0.297 - 0.124 = 0.173 wide. Half of it is
    // 0.0865, so v = -0.099 - 0.0865 - 0.01 = -0.1955, which is 0.01 to the left of the field's
    // middle.
    const double v = -0.099 - (0.297 - 0.124) * 0.5 - 0.01;
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(34))[2], v, 1e-12);
    // The second half begins at -0.1755, so a gap of 0.02 lies centred between the two trestle
    // views.
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(35))[0], v + 0.02, 1e-12);

    // The same sheet is laid out again for a larger page, so the edges must be computed from the
    // new size and not keep those of the first.
    pBlatt->SetBlattGroesse(0.42, 0.297);
    pBlatt->OnUpdate(nullptr, 4, nullptr);
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(11))[3], 0.08, 1e-12);
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(12))[0], -0.219, 1e-12);
    EXPECT_NEAR(Raender(*pBlatt->GetBereich(8))[1], -0.085, 1e-12);
}

TEST_F(UiDrawingsSheet, TheHipStarterOffersItsKindsAndTheRafterStarterWithoutCandidatesOpensThe3DView)
{
    // The members are made before the command, since the starter looks for its candidates when it
    // starts. Three kinds belong to the hip pick; 1203 is a rafter and must be left out.
    Holz(1188);
    Holz(1180);
    Holz(1203);
    Holz(1153);
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_GRAT);
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), 1);
    // The tool works on the common base class CDataBaseObject, hence the cast back to CHolz for
    // each candidate below.
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CDataBaseObject>*>(pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), ID_ZEICH_GRAT);
    EXPECT_EQ(pWahl->GetBereich(), pBlatt->GetBereich(5));
    std::vector<UINT> arten;
    for (CDataBaseObject* pObjekt : pWahl->GetKandidaten())
        arten.push_back(dynamic_cast<CHolz*>(pObjekt)->GetBezeichnungsId());
    // Sorted so that the test does not depend on the order in which the store yields its members.
    std::sort(arten.begin(), arten.end());
    EXPECT_EQ(arten, (std::vector<UINT>{1153, 1180, 1188}));

    // No rafter has a division point: the pick cannot start, and the main window shows the 3D view.
    Befehl(ID_ZEICH_SPARRENPROFIL);
    EXPECT_NE(dynamic_cast<CBlatt3DAnsicht*>(m_pFrame->GetAktivesBlatt()), nullptr);
}

TEST_F(UiDrawingsSheet, EachStarterRunsItsPickOnItsOverviewArea)
{
    // Opened in view 6, so the first case, the purlin plan with view 8, has to change the view.
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_EINZELSTAB_3D);
    ASSERT_NE(pBlatt, nullptr);
    // Two of each, so that no pick takes its only candidate at once: roof planes of kinds 2 and 11
    // for the purlin plan, cleats, trestles of their own with one member each.
    std::vector<void*> flaechen;
    // nArt serves as the kind and also raises the upper edge: to 6 + 2 = 8 for kind 2 and to 6 +
    // 11 = 17 for kind 11. The two planes therefore differ in slope.
    for (int nArt : {2, 11})
        flaechen.push_back(Flaeche(
            {CPunkt(0, 0, 3), CPunkt(8, 0, 3), CPunkt(8, 4, 6 + nArt), CPunkt(0, 4, 6 + nArt)}, nArt));
    // Holds the trestles until the end of the test; bockObjekte below has only their addresses.
    std::vector<CRefPointer<FStrebenBock>> boecke;
    std::vector<void*> kaempfer, bockObjekte;
    for (int i = 0; i < 2; ++i)
    {
        kaempfer.push_back(Holz(40015));
        boecke.emplace_back(new FStrebenBock);
        // Enters the trestle in the store, where the starter finds it. Tests that hand a trestle
        // to the tool themselves do without this.
        boecke.back()->AddToDataBase(TRUE);
        boecke.back()->m_pHolz = Holz(1199);
        bockObjekte.push_back(boecke.back().operator->());
    }

    struct Fall
    {
        UINT nBefehl;
        int nAnsicht;
        int nBereich;
        // A function per case, because every tool has its own template type and with it its own
        // type of candidate list.
        std::function<std::vector<void*>(CWZBase*)> kandidaten;
    };
    // Turns the candidates into plain addresses, so that one comparison serves all types. This
    // matches the expected objects only as long as a base class pointer and its object have the
    // same address.
    const auto objekte = [](auto* pWahl)
    {
        std::vector<void*> kandidaten;
        // A tool of the wrong type arrives as null and gives an empty list. No expected list is
        // empty, not even the one with the single nullptr, so the comparison then fails without a
        // crash.
        if (pWahl)
            for (auto* pObjekt : pWahl->GetKandidaten())
                kandidaten.push_back(pObjekt);
        return kandidaten;
    };
    // The tool type cannot be deduced from the argument, so callers must name it through
    // als.operator()<...>.
    const auto als = [&]<class Wahl>(CWZBase* pTool) { return objekte(dynamic_cast<Wahl*>(pTool)); };
    const Fall faelle[] = {
        {ID_ZEICH_PFETTENPLAN, 8, 22,
         [&](CWZBase* p) { return als.operator()<CWZFlaechenAuswahl<CTraegerFlaeche>>(p); }},
        {ID_ZEICH_KAEMPFER, 0, 0,
         [&](CWZBase* p) { return als.operator()<CWZGraphObjAuswahl<CDataBaseObject>>(p); }},
        {ID_ZEICH_STREBENBOCK, 14, 33,
         [&](CWZBase* p) { return als.operator()<CWZGraphObjAuswahl<CStrebenBock>>(p); }},
        {ID_ZEICH_EINZELSTAB_3D, 6, 16,
         [&](CWZBase* p) { return als.operator()<CWZGraphObjAuswahl<CHolz>>(p); }},
    };
    // The single-member pick starts on two placeholders that stand for no member.
    const std::vector<std::vector<void*>> erwartet = {flaechen, kaempfer, bockObjekte, {nullptr}};
    // faelle and erwartet are matched by position; a new case needs its entry in both at the same
    // place.
    for (std::size_t i = 0; i < std::size(faelle); ++i)
    {
        const Fall& fall = faelle[i];
        SCOPED_TRACE(fall.nBefehl);
        // The commands go straight to the sheet that is already open, and each starter replaces
        // the tool of the case before.
        pBlatt->BefehlAusfuehren(fall.nBefehl);
        EXPECT_EQ(pBlatt->GetAnsicht(), fall.nAnsicht);
        CWZBase* pTool = pBlatt->GetAktuellesWerkzeug();
        ASSERT_NE(pTool, nullptr);
        EXPECT_EQ(pTool->GetToolID(), fall.nBefehl);
        EXPECT_EQ(pTool->GetBereich(), pBlatt->GetBereich(fall.nBereich));
        std::vector<void*> kandidaten = fall.kandidaten(pTool);
        std::vector<void*> soll = erwartet[i];
        std::sort(kandidaten.begin(), kandidaten.end());
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(kandidaten, soll);
    }
    // The head plate's pick belongs to its machining, which is not there yet: the stand-in runs.
    pBlatt->BefehlAusfuehren(ID_ZEICH_KOPFPLATTE);
    // The last case ended in view 6 as well, so it is the tool's type and id that show that this
    // command took effect.
    EXPECT_EQ(pBlatt->GetAnsicht(), 6);
    auto* pPlatzhalter = dynamic_cast<CWZHolzeditPlatzhalter*>(pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pPlatzhalter, nullptr);
    EXPECT_EQ(pPlatzhalter->GetToolID(), ID_ZEICH_KOPFPLATTE);
}

TEST_F(UiDrawingsSheet, TheFirstRafterPickedKeepsTheRaftersOfParallelPlanesAndAddsTheTrestles)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    const auto [pVorne, pHinten, pSeite] = DreiDachflaechen();
    CHolz* pErster = Holz(1203, pVorne);
    CHolz* pGegenueber = Holz(1203, pHinten);
    CHolz* pQuer = Holz(1203, pSeite);
    CRefPointer<FStrebenBock> pBock(new FStrebenBock);
    // The trestle is in the store but is not given to the tool: the sheet itself must fetch it
    // when the first rafter is picked.
    pBock->AddToDataBase(TRUE);
    pBock->m_pHolz = Holz(1199);

    // The tool is made by hand and not started on the sheet. It serves as the argument of the
    // callback and as the holder of the candidates.
    CRefPointer<CWZGraphObjAuswahl<CDataBaseObject>> pWahl(new CWZGraphObjAuswahl<CDataBaseObject>(
        ID_ZEICH_SPARRENPROFIL, pBlatt, pBlatt->GetBereich(0), pBlatt, 0, 0, nullptr, nullptr, 0, 0));
    // The third argument marks the object as picked; the two rafters after it are only offered.
    pWahl->AddObjekt(pErster, pErster, TRUE, FALSE);
    pWahl->AddObjekt(pGegenueber, pGegenueber, FALSE, FALSE);
    pWahl->AddObjekt(pQuer, pQuer, FALSE, FALSE);
    // The opposite rafter's plane differs by half a turn in plan and stays, the one on the side
    // plane by a quarter turn and goes. The trestle is appended behind the members that are kept.
    pBlatt->TCB_OnSelect(*pWahl, pErster, 1, 0);
    EXPECT_EQ(pBlatt->GetAktuellesHolz(), pErster);
    EXPECT_EQ(pWahl->GetKandidaten(),
              (std::vector<CDataBaseObject*>{pErster, pGegenueber, pBock.operator->()}));
    // A pick of another member later changes nothing.
    pBlatt->TCB_OnSelect(*pWahl, pGegenueber, 1, 0);
    // The first member stays the current one, although the callback was given another.
    EXPECT_EQ(pBlatt->GetAktuellesHolz(), pErster);
    EXPECT_EQ(pWahl->GetKandidaten().size(), 3u);
}

TEST_F(UiDrawingsSheet, ThePurlinPlanKeepsOnlyThePlanesParallelToTheFirstPicked)
{
    // Opened with another command on purpose: the planes do not exist yet, and the purlin plan's
    // starter must find them when it runs below.
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_EINZELSTAB_2D);
    ASSERT_NE(pBlatt, nullptr);
    const auto [pVorne, pHinten, pSeite] = DreiDachflaechen();
    pBlatt->BefehlAusfuehren(ID_ZEICH_PFETTENPLAN);
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    ASSERT_EQ(pWahl->GetKandidaten().size(), 3u);
    // SelectObj takes the graphic object and not the plane, so this finds the one that shows the
    // given plane, or null. It is searched anew for each pick, as the first pick changes the
    // tool's contents.
    const auto kandidat = [&](const CTraegerFlaeche* pFlaeche)
    {
        for (int i = 0; i < pWahl->GetGraphObjAnzahl(); ++i)
            if (const auto* pGO = dynamic_cast<const CGOFlaeche*>(pWahl->GetGraphObj(i));
                pGO && pGO->GetFlaeche() == pFlaeche)
                return pWahl->GetGraphObj(i);
        // The cast gives both return statements the same type, without which the lambda's result
        // could not be deduced.
        return static_cast<CGraphObj*>(nullptr);
    };
    // Here the pick goes through the tool, so the way from the selection to the sheet's callback
    // is tested with it.
    pWahl->SelectObj(kandidat(pVorne), 0);
    std::vector<CTraegerFlaeche*> parallel = pWahl->GetKandidaten();
    std::sort(parallel.begin(), parallel.end());
    std::vector<CTraegerFlaeche*> erwartet = {pVorne, pHinten};
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(parallel, erwartet);
    // Once the first plane is kept, later picks narrow nothing.
    pWahl->SelectObj(kandidat(pHinten), 0);
    EXPECT_EQ(pWahl->GetKandidaten().size(), 2u);
}

TEST_F(UiDrawingsSheet, ADormerShowsInTheRidgeOrTheShedProfileByItsKind)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    // Only the front plane is used. The returned struct is temporary, but the planes belong to the
    // fixture's carrier body and remain.
    CTraegerFlaeche* pDach = DreiDachflaechen().pVorne;
    // Kinds 1, 2, 3, 6 and 7 have a ridge.
    const std::array<std::pair<int, int>, 4> faelle = {{{1, 14}, {7, 14}, {0, 15}, {5, 15}}};
    for (const auto& [nArt, nBereich] : faelle)
    {
        SCOPED_TRACE(nArt);
        CRefPointer<CGaupe> pGaupe(new CGaupe);
        pGaupe->m_Art = Int(nArt);
        // Back to the dormer view, so each round starts from the same state and not from the
        // profile the last one opened.
        pBlatt->SetAnsicht(5);
        CRefPointer<CWZFlaechenAuswahl<CGaupe>> pWahl(new CWZFlaechenAuswahl<CGaupe>(
            ID_ZEICH_GAUPE, pBlatt, pBlatt->GetBereich(13), pBlatt, 0, 1, nullptr, nullptr, 0, 0, FALSE));
        // The roof plane is what the tool shows, the dormer is the object being picked; only the
        // dormer turns up in the drawing's references.
        pWahl->AddFlaecheMitStift(pDach, pGaupe, 5, TRUE, FALSE);
        // Calling the callback directly stands for the end of the pick.
        pBlatt->TCB_OnEnd(*pWahl);
        EXPECT_EQ(pBlatt->GetAktiverBereich(), pBlatt->GetBereich(nBereich));
        EXPECT_EQ(Gezeigt(*pBlatt), (std::vector<int>{nBereich, 37, 39, 41}));
        const CArbeitsZeichnung& zeichnung = *pBlatt->GetBereich(nBereich)->GetZeichnung();
        // Each area is used in two rounds, so one entry here also shows that the earlier dormer
        // was replaced and not added to.
        ASSERT_EQ(zeichnung.GetBezuege().m_Gaupen.GetSize(), 1);
        EXPECT_EQ(zeichnung.GetBezuege().m_Gaupen.GetAt(0), pGaupe.operator->());
        // Icon and title follow the dormer's drawing, the legend does not.
        EXPECT_EQ(pBlatt->GetBereich(41)->GetZeichnung()->GetBezugsZeichnung(), &zeichnung);
        EXPECT_EQ(pBlatt->GetBereich(37)->GetZeichnung()->GetBezugsZeichnung(), nullptr);
    }
}

TEST_F(UiDrawingsSheet, TheHipPickShowsHipValleyRoundLogOrSingleMemberViewsByTheMembersKind)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    struct Fall
    {
        UINT nArt;
        int nAnsicht;
        std::vector<int> gezeigt;
    };
    // Kinds 1188 and 1191 both stay in view 1 and are told apart only by the areas shown, which is
    // why the view number alone would not be enough.
    const Fall faelle[] = {
        {1188, 1, {6, 7, 8, 37, 39, 41}},
        {1191, 1, {9, 10, 11, 12, 37, 39, 41}},
        {1153, 12, {29, 30, 37, 39, 41}},
        {1180, 10, {24, 25, 26, 37, 39, 41}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        CHolz* pHolz = Holz(fall.nArt);
        // The case before may have ended in view 10 or 12, so the overview is set again.
        pBlatt->SetAnsicht(1);
        CRefPointer<CWZGraphObjAuswahl<CDataBaseObject>> pWahl(new CWZGraphObjAuswahl<CDataBaseObject>(
            ID_ZEICH_GRAT, pBlatt, pBlatt->GetBereich(5), pBlatt, 0, 1, nullptr, nullptr, 0, 0));
        pWahl->AddObjekt(pHolz, pHolz, TRUE, FALSE);
        pBlatt->TCB_OnEnd(*pWahl);
        EXPECT_EQ(pBlatt->GetAnsicht(), fall.nAnsicht);
        EXPECT_EQ(Gezeigt(*pBlatt), fall.gezeigt);
        // The lists are in rising order, so the first entry is the drawing with the lowest index,
        // and that one must be active.
        EXPECT_EQ(pBlatt->GetAktiverBereich(), pBlatt->GetBereich(fall.gezeigt.front()));
        EXPECT_FALSE(pHolz->GetGesamtStatus(CGraphObjDaten::GO_AUSGEWAEHLT)) << "the pick's mark is cleared";
    }
}

TEST_F(UiDrawingsSheet, ATrestleFillsBothViewsItsLegendAndIcon)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    CRefPointer<FStrebenBock> pBock(new FStrebenBock);
    pBock->m_pHolz = Holz(1199);
    pBlatt->SetAnsicht(14);
    CRefPointer<CWZGraphObjAuswahl<CStrebenBock>> pWahl(new CWZGraphObjAuswahl<CStrebenBock>(
        ID_ZEICH_STREBENBOCK, pBlatt, pBlatt->GetBereich(33), pBlatt, 0, 1, nullptr, nullptr, 0, 0));
    // The member is what the tool shows, the trestle is the object picked.
    pWahl->AddObjekt(pBock->m_pHolz, pBock, TRUE, FALSE);
    pBlatt->TCB_OnEnd(*pWahl);
    EXPECT_EQ(pBlatt->GetAnsicht(), 15);
    // A trestle is no member, so the member it holds becomes the current one.
    EXPECT_EQ(pBlatt->GetAktuellesHolz(), pBock->m_pHolz.operator->());
    EXPECT_EQ(Gezeigt(*pBlatt), (std::vector<int>{34, 35, 38, 40, 41}));
    for (int nBereich : {34, 35})
    {
        // A cast to a reference throws when the drawing has another class, so the test ends there
        // and does not read a wrong object.
        const auto& bock =
            dynamic_cast<const CZeichnungBockP&>(*pBlatt->GetBereich(nBereich)->GetZeichnung());
        // Both areas use the same drawing class; this flag alone makes area 35 the second view.
        EXPECT_EQ(bock.m_bZweiteAnsicht, nBereich == 35 ? TRUE : FALSE);
        ASSERT_EQ(bock.GetBezuege().m_StrebenBoecke.GetSize(), 1);
        EXPECT_EQ(bock.GetBezuege().m_StrebenBoecke.GetAt(0), pBock.operator->());
    }
    const auto& legende =
        dynamic_cast<const CZeichnungStrebenbockLegende&>(*pBlatt->GetBereich(38)->GetZeichnung());
    EXPECT_EQ(legende.GetStrebenBock(), pBock.operator->());
    EXPECT_EQ(pBlatt->GetBereich(40)->GetZeichnung()->GetBezuege().m_StrebenBoecke.GetSize(), 1);
    EXPECT_EQ(pBlatt->GetBereich(41)->GetZeichnung()->GetBezugsZeichnung(),
              pBlatt->GetBereich(34)->GetZeichnung());
}

TEST_F(UiDrawingsSheet, TheRoofPlaneProfileWithoutAPickKeepsThePreviousMember)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    // With null the tool stays empty, as when a pick is ended without a choice.
    const auto profil = [&](CHolz* pHolz)
    {
        CRefPointer<CWZGraphObjAuswahl<CDataBaseObject>> pWahl(new CWZGraphObjAuswahl<CDataBaseObject>(
            ID_ZEICH_DACHFLAECHENPROFIL, pBlatt, pBlatt->GetBereich(0), pBlatt, 0, 1, nullptr, nullptr, 0,
            0));
        if (pHolz)
            pWahl->AddObjekt(pHolz, pHolz, TRUE, FALSE);
        pBlatt->TCB_OnEnd(*pWahl);
    };
    profil(nullptr);
    // 8 is the view that the opening command ID_ZEICH_PFETTENPLAN set.
    EXPECT_EQ(pBlatt->GetAnsicht(), 8) << "no member at all: nothing happens";
    CHolz* pSparren = Holz(1203);
    profil(pSparren);
    EXPECT_EQ(pBlatt->GetAnsicht(), 16);
    // Leaves the profile first, so that the 16 checked after the empty pick is a new result and
    // not the one left from before.
    pBlatt->SetAnsicht(0);
    profil(nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), 16);
    EXPECT_EQ(pBlatt->GetAktuellesHolz(), pSparren);
    EXPECT_EQ(pBlatt->GetBereich(4)->GetZeichnung()->GetBezuege().m_Hoelzer.GetAt(0), pSparren);
}

TEST_F(UiDrawingsSheet, EachBuilderPlacesTheDrawingsItFillsAndTheSillPlanTakesThePurlinPlansArea)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    struct Fall
    {
        UINT nWerkzeug;
        UINT nArt;
        int nBereich;
        int nModus;
    };
    // The cleat drawing alone is placed in its own variant.
    const Fall faelle[] = {
        {ID_ZEICH_KAEMPFER, 40015, 28, 1},     {ID_ZEICH_GRAT, 1188, 7, 0},
        {ID_ZEICH_GRAT, 1153, 30, 0},          {ID_ZEICH_DACHFLAECHENPROFIL, 1203, 4, 0},
        {ID_ZEICH_SPARRENPROFIL, 1154, 31, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.nBereich);
        CPlatzierteZeichnung& zeichnung = Platzierend(*pBlatt, fall.nBereich);
        CHolz* pHolz = Holz(fall.nArt);
        CRefPointer<CWZGraphObjAuswahl<CDataBaseObject>> pWahl(new CWZGraphObjAuswahl<CDataBaseObject>(
            fall.nWerkzeug, pBlatt, pBlatt->GetBereich(0), pBlatt, 0, 1, nullptr, nullptr, 0, 0));
        pWahl->AddObjekt(pHolz, pHolz, TRUE, FALSE);
        pBlatt->TCB_OnEnd(*pWahl);
        // Exactly one placement per pick; asserted because the first entry is read next.
        ASSERT_EQ(zeichnung.aufrufe.size(), 1u);
        EXPECT_EQ(zeichnung.aufrufe[0].pBlatt, static_cast<CBereichsBlatt*>(pBlatt));
        EXPECT_EQ(zeichnung.aufrufe[0].pBereich, pBlatt->GetBereich(fall.nBereich));
        EXPECT_EQ(zeichnung.aufrufe[0].nModus, fall.nModus);
        ASSERT_EQ(zeichnung.GetBezuege().m_Hoelzer.GetSize(), 1);
        EXPECT_EQ(zeichnung.GetBezuege().m_Hoelzer.GetAt(0), pHolz);
    }

    CPlatzierteZeichnung& schwellenplan = Platzierend(*pBlatt, 36);
    // No pick is needed here: changing to the view places the drawing by itself.
    pBlatt->SetAnsicht(17);
    ASSERT_EQ(schwellenplan.aufrufe.size(), 1u);
    EXPECT_EQ(schwellenplan.aufrufe[0].pBlatt, static_cast<CBereichsBlatt*>(pBlatt));
    // The drawing belongs to area 36, yet it is placed with area 23, the purlin plan's.
    EXPECT_EQ(schwellenplan.aufrufe[0].pBereich, pBlatt->GetBereich(23));
    EXPECT_EQ(schwellenplan.aufrufe[0].nModus, 0);
}

TEST_F(UiDrawingsSheet, RaftersOnTwoCarrierPlanesGiveTheDoubleProfile)
{
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_PFETTENPLAN);
    ASSERT_NE(pBlatt, nullptr);
    // Two carrier planes made on their own, outside the fixture's carrier body; the profile
    // depends only on whether the picked rafters share one.
    CRefPointer<FTraegerFlaeche> links(new FTraegerFlaeche(2, 1)), rechts(new FTraegerFlaeche(2, 2));
    const auto profil = [&](std::vector<CHolz*> hoelzer)
    {
        // The overview is set before each run, since the run before ended in a profile.
        pBlatt->SetAnsicht(0);
        CRefPointer<CWZGraphObjAuswahl<CDataBaseObject>> pWahl(new CWZGraphObjAuswahl<CDataBaseObject>(
            ID_ZEICH_SPARRENPROFIL, pBlatt, pBlatt->GetBereich(0), pBlatt, 0, 0, nullptr, nullptr, 0, 0));
        for (CHolz* pHolz : hoelzer)
            pWahl->AddObjekt(pHolz, pHolz, TRUE, FALSE);
        pBlatt->TCB_OnEnd(*pWahl);
    };
    CHolz* pLinks = Holz(1203, links);
    // Two rafters, but both on the left plane: their number alone must not lead to the double
    // profile.
    profil({pLinks, Holz(1203, links)});
    EXPECT_EQ(pBlatt->GetAktiverBereich(), pBlatt->GetBereich(1)) << "one plane: the single profile";
    EXPECT_EQ(pBlatt->GetBereich(1)->GetZeichnung()->GetBezuege().m_Hoelzer.GetSize(), 2);

    profil({pLinks, Holz(1203, rechts)});
    EXPECT_EQ(pBlatt->GetAktiverBereich(), pBlatt->GetBereich(3));
    EXPECT_TRUE(CArbeitsBlatt::IsSichtbar(*pBlatt->GetBereich(3)));
    // The overview has to give way as well, though both belong to view 0.
    EXPECT_FALSE(CArbeitsBlatt::IsSichtbar(*pBlatt->GetBereich(0)));
    EXPECT_EQ(pBlatt->GetBereich(3)->GetZeichnung()->GetBezuege().m_Hoelzer.GetSize(), 2);
    EXPECT_EQ(pBlatt->GetBereich(41)->GetZeichnung()->GetBezugsZeichnung(),
              pBlatt->GetBereich(3)->GetZeichnung());

    // A round rafter first: the round-rafter views.
    profil({Holz(1154)});
    EXPECT_EQ(pBlatt->GetAnsicht(), 13);
    EXPECT_EQ(Gezeigt(*pBlatt), (std::vector<int>{31, 32, 37, 39, 41}));
}

TEST_F(UiDrawingsSheet, TheSingleMemberPickOffersTheMembersDrawnAndShowsThePickedOne)
{
    // A free timber, which the 3D overview shows without a roof.
    CHolz* pHolz = Holz(1183);
    CBlattZeichnungen* pBlatt = Befehl(ID_ZEICH_EINZELSTAB_2D);
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), 6);
    // UpdateWindow paints at once and not when the message queue gets to it.
    pBlatt->UpdateWindow();
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), ID_ZEICH_EINZELSTAB_2D);
    // After the painting the members of the 3D drawing stand in for the placeholders.
    pBlatt->Invalidate();
    // UpdateWindow paints only where something is invalid, so without the Invalidate before it
    // this call would do nothing.
    pBlatt->UpdateWindow();
    EXPECT_EQ(pWahl->GetKandidaten(), std::vector<CHolz*>{pHolz});

    // Goes to the member's views directly, without a pick being finished.
    pBlatt->ZeigeEinzelstab(ID_ZEICH_EINZELSTAB_2D, pHolz);
    EXPECT_EQ(pBlatt->GetAnsicht(), 7);
    EXPECT_EQ(pBlatt->GetAktuellesHolz(), pHolz);
    EXPECT_EQ(Gezeigt(*pBlatt), (std::vector<int>{17, 18, 19, 20, 21, 37, 39, 41}));
    // The title block switched on: its cells answer the right click's search for the cell menu.
    pBlatt->GetAktiverBereich()->SetLayerFlag(2, CLayer::ZEICHNEN);
    // Layers 2 and 3 of the active area are switched to be drawn, and the title block's area must
    // then report itself as shown.
    pBlatt->GetAktiverBereich()->SetLayerFlag(3, CLayer::ZEICHNEN);
    auto* pKopfBereich = dynamic_cast<CZKopfBereich*>(pBlatt->GetBereich(CBlattZeichnungen::kBeschriftung));
    ASSERT_NE(pKopfBereich, nullptr);
    EXPECT_TRUE(pKopfBereich->IsEingeblendet());
    EXPECT_EQ(pBlatt->GetZKopfZeichnung(), pKopfBereich->GetKopf());
    // The frame lays out its new menu before it is drawn.
    AfxPumpMessages();
    // Invalidated after the pump, so that the painting uses the layout in its final form.
    pBlatt->Invalidate();
    pBlatt->UpdateWindow();
    EXPECT_GT(pBlatt->GetBereich(17)->GetZeichnung()->GetAnzeigeListe().GetSize(), 0)
        << "the member is drawn";
    CZKopfZeichnung& kopf = *pKopfBereich->GetKopf();
    CZKopfCell* pZelle = kopf.GetZeile(1)->GetZelle(0);
    CRect2D zelle;
    // Asserted because the rectangle is filled only on success and its centre is used next.
    ASSERT_TRUE(kopf.GetZellenRechteck(pZelle, zelle));
    // There and back: the cell's centre is converted from sheet to device coordinates, and the
    // search must find the same cell. The centre keeps clear of rounding at the cell's borders.
    EXPECT_EQ(kopf.GetZelleAnPunkt(pBlatt->BlattZuGeraet(nullptr, (zelle.GetMin() + zelle.GetMax()) * 0.5)),
              pZelle);
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-drawings-sheet.png"));

    // The neighbour switches act in the single-member views only.
    EXPECT_FALSE(pBlatt->IsNachbarSchalterAn(ID_ZEICH_NACHBAR_HOELZER));
    // The command is sent to the sheet's own window, as the switches belong to it and not to the
    // frame.
    pBlatt->SendMessage(WM_COMMAND, ID_ZEICH_NACHBAR_HOELZER);
    EXPECT_TRUE(pBlatt->IsNachbarSchalterAn(ID_ZEICH_NACHBAR_HOELZER));
    // The sheet is in view 7 while area 25 belongs to view 10: one switch sets the drawings of
    // both single-member views.
    EXPECT_TRUE(
        dynamic_cast<CZeichnungEinzelstab*>(pBlatt->GetBereich(25)->GetZeichnung())->m_bNachbarHoelzer);
    pBlatt->SetAnsicht(0);
    // If the switch acted in view 0, the flag that is now set would be cleared again.
    pBlatt->OnNachbarSchalter(ID_ZEICH_NACHBAR_HOELZER);
    EXPECT_TRUE(
        dynamic_cast<CZeichnungEinzelstab*>(pBlatt->GetBereich(25)->GetZeichnung())->m_bNachbarHoelzer)
        << "outside views 7 and 10 nothing changes";
}

TEST_F(UiDrawingsSheet, AMemberSentToTheMainFrameShowsInItsSingleMemberViews)
{
    CHolz* pHolz = Holz(1183);
    // No sheet was opened before: the frame has to do that on its own. The member travels as a
    // handle given out by HolzHandle, beside the command that names the view.
    m_pFrame->SendMessage(1027, ID_ZEICH_EINZELSTAB_3D, HolzHandle::Vergib(pHolz));
    AfxPumpMessages();
    auto* pBlatt = dynamic_cast<CBlattZeichnungen*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    // The 3D command leads to view 10, whereas the 2D command in the test before leads to 7.
    EXPECT_EQ(pBlatt->GetAnsicht(), 10);
    EXPECT_EQ(pBlatt->GetAktuellesHolz(), pHolz);
    EXPECT_EQ(pBlatt->GetBereich(24)->GetZeichnung()->GetBezuege().m_Hoelzer.GetAt(0), pHolz);
}

// Timber Info's "3D" adds its member to those the 3D timber sheet shows, and shows them.
TEST_F(UiDrawingsSheet, AMemberSentForThe3DViewJoinsTheMembersThe3DTimberSheetShows)
{
    CHolz* pErstes = Holz(1183);
    CHolz* pZweites = Holz(1183);
    // Two members sent one after the other; the second must not push out the first, and the order
    // of sending is kept.
    for (CHolz* pHolz : {pErstes, pZweites})
    {
        m_pFrame->SendMessage(1029, ID_VIEW_3D_HOLZ, HolzHandle::Vergib(pHolz));
        AfxPumpMessages();
    }
    auto* pBlatt = dynamic_cast<CBlatt3DHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), CBlatt3DHolz::kAnsichtHoelzer);
    const Feld_Ptr<CHolz>& gezeigt = pBlatt->GetHolzZeichnung().GetBezuege().m_Hoelzer;
    ASSERT_EQ(gezeigt.GetSize(), 2);
    EXPECT_EQ(gezeigt.GetAt(0), pErstes);
    EXPECT_EQ(gezeigt.GetAt(1), pZweites);
}

// No fixture, as the function is static and needs neither window nor sheet.
TEST(DrawingsSheetDirections, PlanDirectionsAreParallelWhenTwiceTheirDifferenceIsAWholeTurn)
{
    struct Fall
    {
        double a;
        double b;
        bool bParallel;
    };
    // From 0.3 to 0.3 + pi, twice the difference is 2 pi, one whole turn: parallel. From 0.3 to
    // 0.3 + pi / 2 it is pi, half a turn: not parallel. As kPi is rounded, the comparison needs
    // some tolerance, but a difference of 0.01 must still count as not parallel.
    const Fall faelle[] = {{0.3, 0.3, true},     {0.3, 0.3 + kPi, true},      {0.3, 0.3 - kPi, true},
                           {0.0, kZweiPi, true}, {0.3, 0.3 + kPi / 2, false}, {0.0, 0.01, false}};
    for (const Fall& fall : faelle)
        EXPECT_EQ(CBlattZeichnungen::RichtungenParallel(fall.a, fall.b), fall.bParallel)
            << fall.a << " " << fall.b;
}
} // namespace drawings_sheet_test
