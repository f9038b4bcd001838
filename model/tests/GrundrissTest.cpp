/*
 * Builds storeys, ground plans, dormers and projects in memory and checks how outlines, side
 * numbers, copies and inherited wall heights react when sides are changed. Most tests start from
 * the fixture helpers, which hang sides on a new ground plan, hand it to a storey and return a raw
 * pointer, so the storey's reference must outlive that pointer. Sides are given as a length and
 * the corner angle to the side before, in radians, and are numbered from 1, with 0 meaning "not
 * found". Tests that need a project place it in the recording environment and take it out again
 * before they end.
 */
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/settings/BauvorhabenEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringArray.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The corner angle of a square. An angle of kPi carries straight on from the side before, and 3 *
// kRecht turns the other way.
constexpr double kRecht = kPi / 2;

// Ground plans, storeys and projects in the store, with the recording environment in place of the
// document.
class Grundriss : public ProjektSpeicherTest
{
protected:
    // A storey with its heights set: lower height, ceiling, wall and interior wall height.
    CRefPointer<CGeschoss> Geschoss(double dUntereHoehe = 0.0)
    {
        // The name "EG" makes this an ordinary storey, so its new sides are plain walls. Tests of
        // the roof ground construct their storey with DachgrundName() instead.
        return CRefPointer<CGeschoss>(new CGeschoss("EG", dUntereHoehe, 0.2, 2.5, 2.4));
    }
    // A ground plan of the storey with these sides; the storey holds it.
    CHausGrund* HausGrund(CGeschoss& geschoss, const std::vector<std::pair<double, double>>& seiten)
    {
        // The local reference ends with the function. The pointer returned stays valid because the
        // storey has taken the ground plan by then.
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
        HaengeSeitenAn(*pHausGrund, seiten);
        geschoss.AddHausGrund(pHausGrund);
        return pHausGrund;
    }
    // A ground plan of the storey whose sides are roof-plane definitions with these links.
    CHausGrund* DachHausGrund(CGeschoss& geschoss, const std::vector<int>& verbuende)
    {
        // Sides are 2 m long at right angles, so four links give a closed square. Other counts
        // leave the outline open, which does not matter where a test looks at the link numbers
        // alone.
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
        for (int nVerbund : verbuende)
        {
            CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(new CKonstruktionsDachflaechenDialogTyp);
            pEbene->SetLaenge(2.0);
            pEbene->SetWinkel(kRecht);
            // The link is written straight into the member, with no check that a side of that
            // number exists. This lets a test use links such as 10 in a ground plan of six sides.
            pEbene->m_VMT = Int(nVerbund);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        }
        geschoss.AddHausGrund(pHausGrund);
        return pHausGrund;
    }

    // The texts compared in these tests are English ones from this library, for instance "Building
    // Ground:2".
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
};

// Four copies of one side, 2 m long at a right angle: (0,0), (2,0), (2,2), (0,2) and back to the
// start.
const std::vector<std::pair<double, double>> kQuadrat(4, {2.0, kRecht});

TEST_F(Grundriss, OutlinesOfGroundPlansFromTheirSides)
{
    struct Fall
    {
        const char* pszName;
        std::vector<std::pair<double, double>> seiten;
        bool bGueltig;
        // The curve check passes outlines of fewer than three points.
        bool bKurveGueltig;
    };
    // With side 3 at 2.1 the walk goes (2,0), (2,2), (-0.1,2), (-0.1,0) and misses the start by
    // 0.1. One side gives two points, too few for the curve check to refuse, while two sides give
    // three points and are refused as open. IsUngueltig therefore has to catch the short outlines
    // itself.
    const Fall faelle[] = {
        {"square", kQuadrat, true, true},
        {"side 3 too long", {{2.0, kRecht}, {2.0, kRecht}, {2.1, kRecht}, {2.0, kRecht}}, false, false},
        {"no side", {}, false, true},
        {"one side", {{2.0, kRecht}}, false, true},
        {"two sides", {{2.0, kRecht}, {2.0, kRecht}}, false, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CGeschoss> pGeschoss = Geschoss();
        CHausGrund* pHausGrund = HausGrund(*pGeschoss, fall.seiten);
        EXPECT_EQ(!pHausGrund->IsUngueltig(), fall.bGueltig);
        EXPECT_EQ(pHausGrund->IsKurveGueltig() != FALSE, fall.bKurveGueltig);
        // Without sides there is no outline to compare, and front() must not be called on an empty
        // vector.
        if (fall.seiten.empty())
            continue;
        const std::vector<CPunkt> umriss = Umriss(*pHausGrund);
        // The count holds for open outlines too: the last point is where the last side ends, and
        // it equals the first point just when the outline closes.
        ASSERT_EQ(umriss.size(), fall.seiten.size() + 1) << "every corner and the closing one";
        EXPECT_TRUE(PunktNahe(umriss.front(), CPunkt(0, 0, 0)));
    }

    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pQuadrat = HausGrund(*pGeschoss, kQuadrat);
    const std::vector<CPunkt> soll = {CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 2, 0), CPunkt(0, 2, 0),
                                      CPunkt(0, 0, 0)};
    const std::vector<CPunkt> umriss = Umriss(*pQuadrat);
    ASSERT_EQ(umriss.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_TRUE(PunktNahe(umriss[i], soll[i])) << i;
    CRefObjectArray<CObjKante> kanten;
    // Four edges for five points, because the closing point repeats the first corner and starts no
    // edge.
    pQuadrat->GetKanten(kanten);
    EXPECT_EQ(kanten.GetSize(), 4);
}

TEST_F(Grundriss, AnOutlineThatRunsTheWrongWayIsTurnedRoundAndTold)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    // Angles of 270 degrees make the walk turn right at each corner, so the square closes but runs
    // clockwise. It counts as valid before the check, which shows that validity says nothing about
    // the direction.
    CHausGrund* pHausGrund = HausGrund(*pGeschoss, std::vector<std::pair<double, double>>(4, {2.0, 3 * kRecht}));
    ASSERT_FALSE(pHausGrund->IsUngueltig());
    pHausGrund->PruefeUmlaufsinn();
    EXPECT_EQ(m_Umgebung.m_Hinweise, (std::vector<std::pair<UINT, UINT>>{{8080, 8079}}));
    // Turning round replaces each angle by its complement to a full circle, 360 - 270 = 90
    // degrees.
    for (int n = 1; n <= 4; ++n)
        EXPECT_NEAR(pHausGrund->GetHausseite(n)->GetWinkel(), kRecht, 1e-12) << n;
    EXPECT_FALSE(pHausGrund->IsUngueltig());

    // The second call must find nothing to do. Otherwise a ground plan checked repeatedly would
    // flip back and forth and add a notice each time.
    pHausGrund->PruefeUmlaufsinn();
    EXPECT_EQ(m_Umgebung.m_Hinweise.size(), 1u) << "a ground plan running the right way is left alone";
}

TEST_F(Grundriss, NeighboursAreCountedFromOneAndAroundTheEnds)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pHausGrund = HausGrund(*pGeschoss, kQuadrat);
    CWand* pErste = pHausGrund->GetHausseite(1);
    CWand* pLetzte = pHausGrund->GetHausseite(4);
    EXPECT_EQ(pHausGrund->GetErsteHausseite(), pErste);
    EXPECT_EQ(pHausGrund->GetLetzteHausseite(), pLetzte);
    // Numbers outside 1 to 4 give null and are not wrapped, so a caller that wants the ring has to
    // go through ZyklischerIndex or the cyclic neighbours.
    EXPECT_EQ(pHausGrund->GetHausseite(0), nullptr);
    EXPECT_EQ(pHausGrund->GetHausseite(5), nullptr);
    // TRUE asks for the neighbour around the ring and FALSE stops at the ends of the list.
    // GetAnschlussWand(TRUE) on the first side reaches the last one in the same way.
    EXPECT_EQ(pHausGrund->GetVorgaenger(pErste, TRUE), pLetzte);
    EXPECT_EQ(pHausGrund->GetNachfolger(pLetzte, TRUE), pErste);
    EXPECT_EQ(pHausGrund->GetVorgaenger(pErste, FALSE), nullptr);
    EXPECT_EQ(pHausGrund->GetNachfolger(pLetzte, FALSE), nullptr);
    EXPECT_EQ(pErste->GetAnschlussWand(TRUE), pLetzte);
    // Numbers are folded into 1 to 4 over more than one turn: 5 becomes 1, 8 stays the last side,
    // and 9 is 1 again. A plain n % 4 would give 0 for 4 and 8, which names no side.
    for (const auto& [n, nSoll] : {std::pair{1, 1}, {4, 4}, {5, 1}, {8, 4}, {9, 1}})
        EXPECT_EQ(CHausGrund::ZyklischerIndex(n, 4), nSoll) << n;

    // An open outline has no ring.
    pHausGrund->GetHausseite(3)->SetLaenge(2.1);
    // With the third side at 2.1 the end misses the start by 0.1, and the first side has no
    // predecessor even when asked cyclically. Callers must expect null with TRUE as well.
    EXPECT_EQ(pHausGrund->GetVorgaenger(pErste, TRUE), nullptr);
}

TEST_F(Grundriss, PointsGiveTheSidesTheirLengthsAndCornerAngles)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    // Length 1 and angle 1 rad match none of the expected results, so a side that SetPunkte left
    // alone would show up.
    CHausGrund* pHausGrund = HausGrund(*pGeschoss, std::vector<std::pair<double, double>>(4, {1.0, 1.0}));
    CRefObjectArray<CObjPunkt> punkte;
    // Four sides take five points, the last repeating the first. Side n runs from point n to point
    // n + 1, which gives the lengths 4 - 1 = 3, 3 - 1 = 2, 3 and 2.
    for (const CPunkt& p : {CPunkt(1, 1, 0), CPunkt(4, 1, 0), CPunkt(4, 3, 0), CPunkt(1, 3, 0), CPunkt(1, 1, 0)})
        punkte.Add(CRefPointer<CObjPunkt>(new CObjPunkt(p)));
    pHausGrund->SetPunkte(punkte, TRUE);
    const double laengen[] = {3, 2, 3, 2};
    for (int n = 1; n <= 4; ++n)
    {
        EXPECT_NEAR(pHausGrund->GetHausseite(n)->GetLaenge(), laengen[n - 1], 1e-12) << n;
        EXPECT_NEAR(pHausGrund->GetHausseite(n)->GetWinkel(), kRecht, 1e-12)
            << n << ": the first at its corner with the last";
    }
    EXPECT_FALSE(pHausGrund->IsUngueltig());
    // The points are absolute positions: the outline now starts at (1,1) and no longer at the
    // origin, so its third corner lies at (4,3).
    EXPECT_TRUE(PunktNahe(Umriss(*pHausGrund)[2], CPunkt(4, 3, 0)));
    // Points that repeat the start, as an import gives them, close the outline too.
    pHausGrund->SetPunkte(punkte, FALSE);
    EXPECT_NEAR(pHausGrund->GetHausseite(1)->GetWinkel(), kRecht, 1e-12);
    // Moves the end point from (1,1) to (1,2), which leaves a gap of 1 to the start. Side 4 now
    // runs from (1,3) to (1,2) and is 1 m long, and side 1 has no side before it to form an angle
    // with, so its angle becomes 0.
    punkte.GetAt(punkte.GetUpperBound())->y = 2;
    pHausGrund->SetPunkte(punkte, FALSE);
    EXPECT_NEAR(pHausGrund->GetHausseite(1)->GetWinkel(), 0.0, 1e-12)
        << "an open outline's first side has no corner";
    EXPECT_NEAR(pHausGrund->GetHausseite(4)->GetLaenge(), 1.0, 1e-12);

    // Leaves four points for four sides, one short of the number needed. Even with TRUE the
    // missing closing point is not supplied, and the call has no effect.
    punkte.RemoveAt(punkte.GetUpperBound());
    pHausGrund->SetPunkte(punkte, TRUE);
    EXPECT_NEAR(pHausGrund->GetHausseite(1)->GetLaenge(), 3.0, 1e-12) << "a count that does not fit changes nothing";
}

TEST_F(Grundriss, EditingASideDropsTheCachedValidity)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pHausGrund = HausGrund(*pGeschoss, kQuadrat);
    // Asking here fills the cache. Without it, the next question would be computed afresh anyway
    // and would prove nothing about the setter.
    ASSERT_FALSE(pHausGrund->IsUngueltig());
    pHausGrund->GetHausseite(3)->SetLaenge(2.1);
    EXPECT_TRUE(pHausGrund->IsUngueltig());
    pHausGrund->GetHausseite(3)->SetLaenge(2.0);
    EXPECT_FALSE(pHausGrund->IsUngueltig());
    pHausGrund->GetHausseite(2)->SetWinkel(kRecht + 0.1);
    EXPECT_TRUE(pHausGrund->IsUngueltig());
    // This write goes past SetWinkel, so the test asks for the recomputation itself through
    // SetBerechnen(TRUE). Code that sets the members directly has to do the same.
    pHausGrund->GetHausseite(2)->m_Winkel = Winkel(kRecht);
    pHausGrund->SetBerechnen(TRUE);
    EXPECT_FALSE(pHausGrund->IsUngueltig());
}

TEST_F(Grundriss, TheStoreyNumbersItsSidesThroughAllGroundPlans)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pErster = HausGrund(*pGeschoss, kQuadrat);
    // Three right-angled sides do not close, but numbering does not depend on a valid outline. The
    // storey counts on from the first ground plan: its sides are 1 to 4, these are 5 to 7, and the
    // second of them is 4 + 2 = 6.
    CHausGrund* pZweiter = HausGrund(*pGeschoss, {{3.0, kRecht}, {3.0, kRecht}, {3.0, kRecht}});
    EXPECT_EQ(pGeschoss->GetAnzahlHausseiten(), 7);
    EXPECT_EQ(pGeschoss->GetHausseite(5), pZweiter->GetHausseite(1));
    EXPECT_EQ(pGeschoss->GetHausseite(0), nullptr);
    EXPECT_EQ(pGeschoss->GetHausseite(8), nullptr);
    EXPECT_EQ(pGeschoss->GetHausseitenNummer(pZweiter->GetHausseite(2)), 6);
    EXPECT_EQ(pGeschoss->GetWandIndex(pErster->GetHausseite(4)), 4);
    EXPECT_EQ(pGeschoss->GetHausGrundVonSeite(pZweiter->GetHausseite(3)), pZweiter);
    // A wall belonging to no ground plan of the storey gives 0, which is free for this because
    // real numbers start at 1.
    CRefPointer<CWand> pFremde(new CWand);
    EXPECT_EQ(pGeschoss->GetWandIndex(pFremde), 0);
    EXPECT_EQ(pGeschoss->FindeHausGrund(pZweiter), 2);
}

TEST_F(Grundriss, TheInformationLinesOfAGroundPlan)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    HausGrund(*pGeschoss, kQuadrat);
    CHausGrund* pZweiter = HausGrund(*pGeschoss, kQuadrat);
    CStringArray zeilen;
    pZweiter->GetInfoTexte(zeilen);
    ASSERT_EQ(zeilen.GetSize(), 4);
    // The 2 is the ground plan's position in the storey, which is why an identical one is added
    // first.
    EXPECT_EQ(zeilen[0], CString("Building Ground:2"));
    // Just the fixed beginnings are compared, as the formatted values follow them. Each tab counts
    // as one character in the length given to Left.
    EXPECT_EQ(zeilen[1].Left(14), CString("x - Position \t"));
    EXPECT_EQ(zeilen[2].Left(13), CString("y - Position\t"));
    EXPECT_EQ(zeilen[3].Left(16), CString("Building angle\t\t"));
    // 0xB0 is the degree sign in the Windows Western code page. Written as an escape, it does not
    // depend on the encoding of the source.
    EXPECT_EQ(zeilen[3].Right(1), CString("\xB0"));
}

TEST_F(Grundriss, TransformingAStoreyMovesItsGroundPlans)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss(1.0);
    CHausGrund* pHausGrund = HausGrund(*pGeschoss, kQuadrat);
    const CPunkt achse(0, 0, 1);
    const CPunkt zentrum(0, 0, 0);
    // A quarter turn about the vertical axis through the origin takes the corner (2,0) to (0,2).
    // Its height stays 1, so the storey's lower height must not change either.
    const CAffineAbbildung drehung(achse, kRecht, &zentrum);
    pGeschoss->Transformieren(&drehung);
    EXPECT_NEAR(pHausGrund->GetWinkel(), kRecht, 1e-12);
    EXPECT_TRUE(PunktNahe(Umriss(*pHausGrund)[1], CPunkt(0, 2, 1)));
    EXPECT_DOUBLE_EQ(pGeschoss->GetWandhoehe()->GetUntereHoehe(), 1.0);

    CAffineAbbildung verschiebung;
    verschiebung.SetVerschiebung(CPunkt(3, 4, 0.5));
    pGeschoss->Transformieren(&verschiebung);
    // The turn left the origin at (0,0,1), and the shift adds (3,4,0.5). The vertical part also
    // has to reach the storey's lower height, 1.0 + 0.5 = 1.5, or walls and outline would drift
    // apart.
    EXPECT_TRUE(PunktNahe(pHausGrund->GetUrsprung(), CPunkt(3, 4, 1.5)));
    EXPECT_DOUBLE_EQ(pGeschoss->GetWandhoehe()->GetUntereHoehe(), 1.5);
}

TEST_F(Grundriss, StoreysWithinAStorey)
{
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    // The storey finds its neighbours through the project in the environment, so the project has
    // to be in place before the query.
    m_Umgebung.m_pProjekt = pProjekt;
    CGeschoss* pEG = pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5);
    // The heights sit close to the limits of 0.1 and 0 + 2.5 + 1 = 3.5. "Podest" lies exactly on
    // the lower limit and is left out, "Galerie" at 3.4 is just inside and "DG" at 3.6 just
    // outside.
    for (const auto& [pszName, dHoehe] : {std::pair{"KG", -2.5}, {"Podest", 0.1}, {"OG", 2.7}, {"Galerie", 3.4},
                                          {"DG", 3.6}})
        pProjekt->NeuesGeschoss(pszName, dHoehe, 0.2, 2.5, 2.5);
    CRefObjectArray<CGeschoss> imBereich;
    pEG->GetGeschosseImBereich(imBereich);
    std::vector<CString> namen;
    // The array carries its own lower bound, so the loop starts at m_nBase and not at a fixed 0.
    for (int i = imBereich.m_nBase; i <= imBereich.GetUpperBound(); ++i)
        namen.push_back(imBereich.GetAt(i)->GetName());
    EXPECT_EQ(namen, (std::vector<CString>{"OG", "Galerie"})) << "above lower + 0.1, below lower + wall height + 1";
    // The project is a local of this test and the environment belongs to the fixture, which
    // outlives it, so the pointer is cleared while the project still exists.
    m_Umgebung.m_pProjekt = nullptr;
}

TEST_F(Grundriss, TheIndexOfASideFollowsEveryChangeOfTheSides)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pHausGrund =
        HausGrund(*pGeschoss, {{4.0, kRecht}, {4.0, kRecht}, {4.0, kRecht}, {4.0, kRecht}});
    // Collects each side ever met and holds a reference to it. Removed sides stay alive, so their
    // addresses cannot be reused by new ones, and the search must answer 0 for them.
    std::vector<CRefPointer<CWand>> gesehen;
    const auto pruefe = [&](const char* pszSchritt)
    {
        for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
            if (std::find(gesehen.begin(), gesehen.end(), pHausGrund->GetHausseite(n)) == gesehen.end())
                gesehen.emplace_back(pHausGrund->GetHausseite(n));
        // Asked often enough after each change that the walk answers first and the index after it.
        for (int nRunde = 0; nRunde < 5; ++nRunde)
            for (const CRefPointer<CWand>& pSeite : gesehen)
            {
                // The expected number comes from a plain walk over the sides. It runs from the
                // last to the first, so for a side that stands in the list twice the lowest number
                // wins.
                int nSoll = 0;
                for (int n = pHausGrund->GetAnzahlHausseiten(); n >= 1; --n)
                    if (pHausGrund->GetHausseite(n) == pSeite)
                        nSoll = n;
                EXPECT_EQ(pHausGrund->FindeHausseite(pSeite), nSoll) << pszSchritt << ", round " << nRunde;
            }
    };
    pruefe("made");
    // Side 2 runs from (4,0) to (4,4), so this point halves it, and the sides behind it move up by
    // one.
    pHausGrund->TeileHausseite(2, CPunkt(4.0, 2.0, 0.0));
    pruefe("split");
    // The first side now stands at 1 and at 6, and the search has to keep answering 1.
    pHausGrund->AnhaengenHausseite(gesehen.front(), FALSE);
    pruefe("a side twice");
    pHausGrund->RemoveHausseite(gesehen.front());
    pruefe("removed");
    pHausGrund->RemoveHausseiteAt(1, FALSE);
    pruefe("removed at");
    pHausGrund->EntferneEckpunkt(2);
    pruefe("corner removed");
    EXPECT_EQ(pHausGrund->FindeHausseite(nullptr), 0);
}

TEST_F(Grundriss, LinkNumbersFollowInsertedAndRemovedSides)
{
    struct Fall
    {
        BOOL bEinfuegen;
        std::vector<int> soll;
        int nGezaehlt;
    };
    // The links start as 4, 5, 6, 7, 8, 10. Removing three sides from number 5 on clears the links
    // 5, 6 and 7 to 0 and lowers 8 to 5 and 10 to 7. Inserting three raises each link from 5 on by
    // 3. The link 4 lies before the place and stays, so five links are counted as changed in both
    // cases.
    for (const Fall& fall : {Fall{FALSE, {4, 0, 0, 0, 5, 7}, 5}, Fall{TRUE, {4, 8, 9, 10, 11, 13}, 5}})
    {
        SCOPED_TRACE(fall.bEinfuegen);
        CRefPointer<CGeschoss> pGeschoss = Geschoss();
        CHausGrund* pHausGrund = DachHausGrund(*pGeschoss, {4, 5, 6, 7, 8, 10});
        EXPECT_EQ(pGeschoss->VerbundNummernVerschieben(fall.bEinfuegen, 5, 3), fall.nGezaehlt);
        for (int n = 1; n <= 6; ++n)
        {
            const Int& verbund = pHausGrund->GetDachflaechenTyp(n)->m_VMT;
            EXPECT_EQ(verbund.m_Value, fall.soll[n - 1]) << n;
            // A link whose side is gone must read as unset, not merely as some other number, so
            // that it cannot point at a side that moved into the gap.
            EXPECT_EQ(verbund.IsUnset() != FALSE, fall.soll[n - 1] == 0) << n;
        }
    }
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    DachHausGrund(*pGeschoss, {4, 5});
    EXPECT_EQ(pGeschoss->VerbundNummernVerschieben(FALSE, 0, 3), 0) << "side number 0 names none";
}

TEST_F(Grundriss, RegularPolygons)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    // With 1 as the last argument the given point is the centre: a square of side 2 around the
    // origin has its corners at -1 and 1.
    CHausGrund* pQuadrat = pGeschoss->NeuerPolygonHausGrund(4, 0, 0, 0, 2.0, nullptr, 1);
    ASSERT_NE(pQuadrat, nullptr);
    EXPECT_EQ(pGeschoss->FindeHausGrund(pQuadrat), 1);
    const std::vector<CPunkt> soll = {CPunkt(-1, -1, 0), CPunkt(1, -1, 0), CPunkt(1, 1, 0), CPunkt(-1, 1, 0),
                                      CPunkt(-1, -1, 0)};
    const std::vector<CPunkt> umriss = Umriss(*pQuadrat);
    ASSERT_EQ(umriss.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_TRUE(PunktNahe(umriss[i], soll[i])) << i;
    EXPECT_FALSE(pQuadrat->IsUngueltig());

    // Placed by the middle of the first side, a hexagon.
    CHausGrund* pSechseck = pGeschoss->NeuerPolygonHausGrund(6, 5, 0, 0, 1.0, nullptr, 2);
    ASSERT_NE(pSechseck, nullptr);
    // The first side is 1 m long with its middle at x = 5, so it starts at 5 - 0.5 = 4.5.
    EXPECT_TRUE(PunktNahe(Umriss(*pSechseck)[0], CPunkt(4.5, 0, 0)));
    EXPECT_FALSE(pSechseck->IsUngueltig());

    // Fewer than three corners or a side without length gives null, and the storey's count stays
    // at two, so a refused polygon leaves nothing behind.
    EXPECT_EQ(pGeschoss->NeuerPolygonHausGrund(2, 0, 0, 0, 2.0, nullptr, 1), nullptr);
    EXPECT_EQ(pGeschoss->NeuerPolygonHausGrund(4, 0, 0, 0, 0.0, nullptr, 1), nullptr);
    EXPECT_EQ(pGeschoss->GetAnzahlHausGruende(), 2);
}

TEST_F(Grundriss, RemovingSidesGoesOnToTheGroundPlan)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    HausGrund(*pGeschoss, kQuadrat);
    CHausGrund* pDreieck = HausGrund(*pGeschoss, {{1.0, kRecht}, {1.0, kRecht}, {1.0, kRecht}});
    // Counts down because the numbers of the remaining sides close up after each removal; counting
    // up, side 3 would no longer exist when its turn came. The last removal takes the ground plan
    // out of the storey, so pDreieck must not be used after the loop.
    for (int n = 3; n >= 1; --n)
        pGeschoss->RemoveHausseite(pDreieck->GetHausseite(n));
    EXPECT_EQ(pGeschoss->GetAnzahlHausGruende(), 1) << "a ground plan without sides goes with its last side";
    EXPECT_EQ(pGeschoss->GetAnzahlHausseiten(), 4);

    EXPECT_TRUE(pGeschoss->RemoveHausGrund(pGeschoss->GetHausGrund(1)));
    EXPECT_EQ(pGeschoss->GetAnzahlHausGruende(), 0);
}

TEST_F(Grundriss, ASideOfADormerLeavesTheDormerOnly)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pDach = DachHausGrund(*pGeschoss, {0, 0, 0, 0});
    CHausGrund* pAnderer = HausGrund(*pGeschoss, kQuadrat);
    CRefPointer<CGaupe> pGaupe(new CGaupe);
    HaengeSeitenAn(*pGaupe, {{1.0, kRecht}, {1.0, kRecht}, {1.0, kRecht}});
    // The dormer hangs on the roof plane of side 2, not on the storey, so the storey has to look
    // through its roof planes to find the dormer's sides.
    pDach->GetDachflaechenTyp(2)->AddGaupe(pGaupe);
    CWand* pGaupenSeite = pGaupe->GetHausseite(2);

    // The number found counts within the dormer. A caller has to look at pGaupe first, as 2 would
    // otherwise name the second side of a ground plan.
    const CGeschoss::CSeitenFund fund = pGeschoss->FindeHausseite(pGaupenSeite);
    EXPECT_EQ(fund.pGaupe, pGaupe);
    EXPECT_EQ(fund.nSeite, 2);
    pGeschoss->RemoveHausseite(pGaupenSeite);
    EXPECT_EQ(pGaupe->GetAnzahlHausseiten(), 2);
    EXPECT_EQ(pGaupe->FindeHausseite(pGaupenSeite), 0);
    EXPECT_EQ(pDach->GetAnzahlHausseiten(), 4) << "the ground plan under the dormer keeps its sides";
    EXPECT_EQ(pAnderer->GetAnzahlHausseiten(), 4);
}

// A side entered on the roof-ground storey carries the definition of its roof plane, so that the
// ground plan gets a roof; a wall of any other storey and a dormer's side do not.
TEST_F(Grundriss, ANewSideOnTheRoofGroundIsARoofPlane)
{
    const CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    ASSERT_TRUE(pDachgrund->IsDachgrund());
    CHausGrund* pDach = DachHausGrund(*pDachgrund, {0, 0, 0, 0});
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    // Puts the dormer on a roof plane of the roof ground, so the last check shows that this storey
    // alone does not turn a dormer's new side into a roof plane.
    pDach->GetDachflaechenTyp(2)->AddGaupe(pGaupe);
    const CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pWaende = HausGrund(*pGeschoss, kQuadrat);

    const auto IstDachflaeche = [](CHausGrund& hausGrund)
    {
        // The new side is attached to nothing and goes with this reference, so asking for it
        // leaves the ground plan's own sides unchanged. The dynamic_cast needs a raw pointer,
        // hence the inner cast.
        const CRefPointer<CWand> pSeite = hausGrund.NeueHausseite();
        return dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(static_cast<CWand*>(pSeite)) != nullptr;
    };
    EXPECT_TRUE(IstDachflaeche(*pDach));
    EXPECT_FALSE(IstDachflaeche(*pWaende));
    EXPECT_FALSE(IstDachflaeche(*pGaupe));
}

// A ground plan copied for a storey copies each side as the kind it is: a roof-plane side with its
// definition's values, a wall as a wall.
TEST_F(Grundriss, ACopiedGroundPlanKeepsTheKindOfEachSide)
{
    const CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    // Side 2 gets the link 3 and, below, the pitch 0.7. A copy made as a fresh roof-plane side
    // without its values would fail on these two.
    CHausGrund* pDach = DachHausGrund(*pDachgrund, {0, 3, 0, 0});
    pDach->GetDachflaechenTyp(2)->m_Neigung = Winkel(0.7);
    const CHausGrund* pDachKopie = pDachgrund->NeuerHausGrund(*pDach, TRUE);
    ASSERT_EQ(pDachKopie->GetAnzahlHausseiten(), 4);
    for (int n = 1; n <= 4; ++n)
    {
        const CKonstruktionsDachflaechenDialogTyp* pEbene = pDachKopie->GetDachflaechenTyp(n);
        ASSERT_NE(pEbene, nullptr) << "side " << n;
        // The copy must hold sides of its own that name it as their ground plan. Shared sides
        // would carry changes from one ground plan into the other.
        EXPECT_NE(pEbene, pDach->GetHausseite(n)) << "side " << n;
        EXPECT_EQ(pEbene->GetHausGrund(), pDachKopie) << "side " << n;
    }
    EXPECT_DOUBLE_EQ(pDachKopie->GetDachflaechenTyp(2)->GetNeigung(), 0.7);
    EXPECT_EQ(pDachKopie->GetDachflaechenTyp(2)->GetVMTWert(), 3);

    const CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pWaende = HausGrund(*pGeschoss, kQuadrat);
    const CHausGrund* pWandKopie = pGeschoss->NeuerHausGrund(*pWaende, TRUE);
    ASSERT_EQ(pWandKopie->GetAnzahlHausseiten(), 4);
    for (int n = 1; n <= 4; ++n)
    {
        ASSERT_NE(pWandKopie->GetHausseite(n), nullptr) << "side " << n;
        EXPECT_NE(pWandKopie->GetHausseite(n), pWaende->GetHausseite(n)) << "side " << n;
        // GetDachflaechenTyp gives null for a plain wall, which is how the kind of a side is told
        // here.
        EXPECT_EQ(pWandKopie->GetDachflaechenTyp(n), nullptr) << "side " << n;
    }
}

// The roof-ground storey lists the sides of the dormers on its roof planes only when asked to, and
// its dormers go with the side whose roof plane they sit on.
TEST_F(Grundriss, TheDormersOfTheRoofGroundAreFoundThroughTheirRoofPlanes)
{
    const CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    CHausGrund* pDach = DachHausGrund(*pDachgrund, {0, 0, 0, 0});
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    HaengeSeitenAn(*pGaupe, {{1.0, kRecht}, {1.0, kRecht}, {1.0, kRecht}});
    pDach->GetDachflaechenTyp(2)->AddGaupe(pGaupe);

    CRefObjectArray<CWand> ohneGaupen;
    CRefObjectArray<CWand> mitGaupen;
    // The roof ground has four sides of its own; with the dormer's three the second list comes to
    // 4 + 3 = 7.
    EXPECT_EQ(pDachgrund->GetHausseiten(ohneGaupen, FALSE, FALSE), 4);
    EXPECT_EQ(pDachgrund->GetHausseiten(mitGaupen, TRUE, FALSE), 7);
    for (int n = 1; n <= 3; ++n)
    {
        // Find answers one below the array's lower bound when nothing matches, so the comparison
        // is with m_nBase - 1 and not with a fixed -1.
        EXPECT_EQ(ohneGaupen.Find(pGaupe->GetHausseite(n)), ohneGaupen.m_nBase - 1) << "dormer side " << n;
        EXPECT_GE(mitGaupen.Find(pGaupe->GetHausseite(n)), mitGaupen.m_nBase) << "dormer side " << n;
    }
    CRefObjectArray<CGaupe> gaupen;
    ASSERT_TRUE(pDachgrund->GetGaupen(gaupen));
    ASSERT_EQ(gaupen.GetSize(), 1);
    EXPECT_EQ(gaupen.GetAt(gaupen.m_nBase), pGaupe);
    CRefObjectArray<CGaupe> keine;
    EXPECT_FALSE(Geschoss()->GetGaupen(keine)) << "only the roof ground has dormers";

    // Removing side 2 takes its roof plane away and the dormer with it. The test's own reference
    // keeps the dormer object alive, so its side can still be looked for below and must not be
    // found.
    pDach->RemoveHausseiteAt(2, TRUE);
    CRefObjectArray<CGaupe> danach;
    EXPECT_FALSE(pDachgrund->GetGaupen(danach));
    EXPECT_EQ(pDachgrund->FindeHausseite(pGaupe->GetHausseite(1)).pGaupe, nullptr);
}

TEST_F(Grundriss, BothPartsOfASplitRoofPlaneSideCarryItsRoof)
{
    const CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    CHausGrund* pDach = DachHausGrund(*pDachgrund, {0, 0, 0, 0});
    pDach->GetDachflaechenTyp(2)->m_Neigung = Winkel(0.7);
    // Read before the split, because afterwards number 2 names the new part and the rest of the
    // old side follows as number 3.
    const int nNummer = pDach->GetHausseite(2)->m_nNummer;
    // Side 2 runs from (2,0) to (2,2), so both parts are 1 m long. The first keeps the right angle
    // to side 1, and the second carries straight on, which is an angle of kPi.
    pDach->TeileHausseite(2, CPunkt(2, 1, 0));
    ASSERT_EQ(pDach->GetAnzahlHausseiten(), 5);
    for (int n : {2, 3})
    {
        const CKonstruktionsDachflaechenDialogTyp* pEbene = pDach->GetDachflaechenTyp(n);
        ASSERT_NE(pEbene, nullptr) << "side " << n;
        EXPECT_DOUBLE_EQ(pEbene->GetNeigung(), 0.7) << "side " << n;
        EXPECT_NEAR(pEbene->GetLaenge(), 1.0, 1e-12) << "side " << n;
    }
    EXPECT_NEAR(pDach->GetHausseite(2)->GetWinkel(), kRecht, 1e-12);
    EXPECT_NEAR(pDach->GetHausseite(3)->GetWinkel(), kPi, 1e-12);
    EXPECT_NE(pDach->GetHausseite(2)->m_nNummer, nNummer) << "the new part is a side of its own";

    // A wall's part stays a wall.
    const CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CHausGrund* pWaende = HausGrund(*pGeschoss, kQuadrat);
    pWaende->TeileHausseite(2, CPunkt(2, 1, 0));
    EXPECT_EQ(pWaende->GetDachflaechenTyp(2), nullptr);
}

// The building computation refuses the second wall made while it is asked to.
class CScheiterndeBerechnung : public CGesamtBerechnungsDienste
{
public:
    void MeldeAenderung(CObject* /*pObjekt*/, int nEreignis) override
    {
        // The count comes last in the condition, so other events and walls made while the switch
        // is off do not raise it. The comparison with 2 lets one wall through first, which makes
        // the copy fail halfway and not at its start.
        if (nEreignis == kErzeugt && m_bScheitern && ++m_nErzeugt == 2)
            throw new CUserException;
    }
    // Off at first, so that installing the service does not disturb walls made before the test
    // wants the failure.
    bool m_bScheitern = false;
    int m_nErzeugt = 0;
};

TEST_F(Grundriss, AStoreyCopyThatFailsReachesTheCaller)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss(1.5);
    HausGrund(*pGeschoss, kQuadrat);
    // An undisturbed copy comes first, so the failure further down can be put down to the refusing
    // service.
    CRefPointer<CGeschoss> pKopie(new CGeschoss(*pGeschoss));
    EXPECT_EQ(pKopie->GetAnzahlHausseiten(), 4);
    EXPECT_DOUBLE_EQ(pKopie->GetWandhoehe()->GetUntereHoehe(), 1.5);

    CScheiterndeBerechnung berechnung;
    // Declared after berechnung and therefore destroyed before it, so the installation ends while
    // the service object still exists.
    CScopedInstall<CGesamtBerechnungsDienste> install(&berechnung);
    berechnung.m_bScheitern = true;
    // The exception is thrown as a pointer, and whoever catches it has to delete it. It is kept
    // here so that the check for null can follow the try block, and Delete runs after that check.
    CException* pFehler = nullptr;
    try
    {
        // The constructor throws before pHalb receives anything, so the test has no half-filled
        // storey to clean up.
        CRefPointer<CGeschoss> pHalb(new CGeschoss(*pGeschoss));
    }
    catch (CException* e)
    {
        pFehler = e;
    }
    ASSERT_NE(pFehler, nullptr) << "no half-made copy";
    pFehler->Delete();
    EXPECT_EQ(pGeschoss->GetAnzahlHausseiten(), 4) << "the source is untouched";
}

// Wall heights inherit upwards: wall, ground plan, storey, then the global setting.
class Wandhoehen : public Grundriss, public SettingsFixture
{
protected:
    // The settings live in a base class and are built before this member and destroyed after it,
    // so they exist for as long as they are installed.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_SettingsInstall{&m_Settings};
};

TEST_F(Wandhoehen, AnUnsetValueIsTakenFromTheLevelAbove)
{
    CRefPointer<CGeschoss> pGeschoss = Geschoss(3.0);
    CHausGrund* pHausGrund = HausGrund(*pGeschoss, kQuadrat);
    CWand* pWand = pHausGrund->GetHausseite(1);
    // Neither the wall nor its ground plan has a value yet, so all three answers come from the
    // storey: 3.0, 2.5 and 2.4.
    EXPECT_DOUBLE_EQ(pWand->GetUntereHoehe(), 3.0);
    EXPECT_DOUBLE_EQ(pWand->GetHoehe(), 2.5);
    EXPECT_DOUBLE_EQ(pWand->GetWandhoehe()->GetInnenwandhoehe(), 2.4);

    // The ground plan's 2.0 reaches its walls, while the 2.8 set on one wall holds for that wall
    // alone; side 2 keeps the storey's 2.5.
    pHausGrund->GetWandhoehe()->SetUntereHoehe(2.0);
    pWand->GetWandhoehe()->SetWandhoehe(2.8);
    EXPECT_DOUBLE_EQ(pWand->GetUntereHoehe(), 2.0);
    EXPECT_DOUBLE_EQ(pHausGrund->GetHausseite(2)->GetHoehe(), 2.5);
    EXPECT_DOUBLE_EQ(pWand->GetHoehe(), 2.8);

    // Resetting at the ground plan clears its walls' own values, marked with the reset number.
    pHausGrund->GetWandhoehe()->ResetWandhoehe(pHausGrund);
    // The mark is a real number in the value, but IsUnset must still say yes, or the wall would
    // return the mark as its height and not the inherited 2.5.
    EXPECT_DOUBLE_EQ(pWand->GetWandhoehe()->m_Wandhoehe.m_Value, CWandhoehe::kZurueckgesetzt);
    EXPECT_TRUE(pWand->GetWandhoehe()->m_Wandhoehe.IsUnset());
    EXPECT_DOUBLE_EQ(pWand->GetHoehe(), 2.5);
    // Called for the storey, this clears the 2.0 of the ground plan below it. The wall then looks
    // past the ground plan and finds the storey's 3.0.
    CWandhoehe::ResetUntereHoehe(pGeschoss);
    EXPECT_DOUBLE_EQ(pWand->GetUntereHoehe(), 3.0) << "the storey's own value stays";

    CRefPointer<CWand> pLose(new CWand);
    EXPECT_DOUBLE_EQ(pLose->GetUntereHoehe(), 0.0) << "a wall without ground plan ends the chain";
}

TEST_F(Wandhoehen, TheRoofWallDistanceComesFromTheSettingOfTheConstructionMode)
{
    CBauvorhabenEinstellungen& einstellungen = m_Settings;
    // Two different values, so the result shows which setting was read.
    einstellungen.m_DachwandangleichHRB = 0.11;
    einstellungen.m_Dachwandangleich = 0.22;
    CRefPointer<CGeschoss> pGeschoss = Geschoss();
    CWand* pWand = HausGrund(*pGeschoss, kQuadrat)->GetHausseite(1);
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    m_Umgebung.m_pProjekt = pProjekt;
    // The mode with several layers takes the first setting, and both other modes take the second,
    // a project with no mode chosen included. The wall has no value of its own, and the mode
    // changes between rounds, so the setting must be chosen anew at each query.
    for (const auto& [nArt, dSoll] : {std::pair{CBauvorhaben::kMehrereSchichten, 0.11},
                                      {CBauvorhaben::kEineSchicht, 0.22}, {CBauvorhaben::kNichtGewaehlt, 0.22}})
    {
        pProjekt->m_Konstruktionsart = Int(nArt);
        EXPECT_DOUBLE_EQ(pWand->GetDachWandangleich(), dSoll) << nArt;
    }
    pWand->GetWandhoehe()->SetDachWandangleich(0.05);
    EXPECT_DOUBLE_EQ(pWand->GetDachWandangleich(), 0.05);
    pWand->GetWandhoehe()->ResetDachWandangleich(pWand);
    // The loop ended with no mode chosen, so after the reset the wall falls back to 0.22 and not
    // to 0.11.
    EXPECT_DOUBLE_EQ(pWand->GetDachWandangleich(), 0.22);
    m_Umgebung.m_pProjekt = nullptr;
}

TEST_F(Grundriss, ANewProjectTakesTheFirmAddressFromTheProfile)
{
    // The entries must be written before the project is made, since the constructor is what copies
    // them into the firm address. Later changes to the profile are not part of this test.
    m_Umgebung.WriteProfileString("USERADRESS", "NAME", "Zimmerei Holzer");
    m_Umgebung.WriteProfileString("USERADRESS", "ORT", "Brixen");
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben(1));
    m_Umgebung.m_pProjekt = pProjekt;
    EXPECT_EQ(pProjekt->GetKonstruktionsart(), CBauvorhaben::kNichtGewaehlt);
    EXPECT_FALSE(IstBauvorhabenArt2());
    EXPECT_EQ(pProjekt->m_FirmenAdresse.m_Texte[CTransferAdresse::kName], CString("Zimmerei Holzer"));
    EXPECT_EQ(pProjekt->m_FirmenAdresse.m_Texte[CTransferAdresse::kOrt], CString("Brixen"));
    EXPECT_EQ(pProjekt->m_FirmenAdresse.m_Texte[CTransferAdresse::kPlz], CString());
    EXPECT_EQ(pProjekt->m_bFirmenAdresse, 1);
    EXPECT_EQ(pProjekt->m_strErstellVersion, CString("Tamrol\nVersion 20.1.512 "));
    m_Umgebung.m_pProjekt = nullptr;
}

TEST(Wand, PlateFlagsOfANewSideAndOfAnEnteredOne)
{
    // The two constructors differ on purpose here: a side made without values starts with both
    // plate flags set, one made from entered values with both cleared. Swapping one for the other
    // changes the wall.
    CRefPointer<CWand> pNeu(new CWand);
    EXPECT_TRUE(pNeu->m_bSchwelle);
    EXPECT_TRUE(pNeu->m_bRaehm);
    CRefPointer<CWand> pEingegeben(new CWand(0.3, 2.0, kRecht, nullptr));
    EXPECT_FALSE(pEingegeben->m_bSchwelle);
    EXPECT_FALSE(pEingegeben->m_bRaehm);
    EXPECT_DOUBLE_EQ(pEingegeben->GetLaenge(), 2.0);
    // A length of 0 is stored as "no value", so IsUnset tells it apart from an entered length. The
    // temporary reference lives until the end of the statement, long enough for the member to be
    // read.
    EXPECT_TRUE(CRefPointer<CWand>(new CWand(0.0, 0.0, 0.0, nullptr))->m_Laenge.IsUnset()) << "0 stays unset";
    EXPECT_GT(pEingegeben->m_nNummer, 0) << "an entered side draws a serial number";
}
} // namespace
