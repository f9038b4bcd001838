// The trims and the double cut of a member head, with the head geometry they share: which head a
// plane lies at and how far along the member it lies from the head's outermost point (checked
// against the plain arithmetic of a box), a trim that lengthens or shortens and keeps the head's
// angle, one trim per head, a double cut that first pushes the head out, and their stored forms.
#include "model/machining/DoppelSchnitt.h"
#include "model/machining/KopfEbene.h"
#include "model/machining/Trimmen.h"

#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trimmen_test
{
// The member's axis as a unit vector, used both as the normal of square cuts and as the default
// direction for measuring.
const CPunkt kX(1, 0, 0);

class Trimmen : public ProjektSpeicherTest
{
protected:
    // The free member 3 m × 0.10 × 0.20 along x from 0; its start face may lie askew.
    CRefPointer<CHolz> Holz(CPunkt anfang = CPunkt())
    {
        return HolzMit(HolzPosition(1203), Balken(3.0, anfang));
    }
    // Projects the body onto the direction and returns one end of the range. The member must have
    // a body; if the measurement fails, the expectation reports it and the returned 0 means
    // nothing.
    static double Ausdehnung(const CHolz& holz, bool bMax, const CPunkt& richtung = kX)
    {
        double dMin = 0.0, dMax = 0.0;
        EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), richtung, dMin, dMax));
        return bMax ? dMax : dMin;
    }
    static int Anzahl(const CHolz& holz) { return static_cast<int>(holz.GetBearbeitungen().GetFolge().size()); }
    // Compares by identity, so the caller must keep its own reference to the machining. Otherwise
    // a removed one could be freed and its address reused by another.
    static bool Haelt(const CHolz& holz, const CBaseBearbeitung* pBearbeitung)
    {
        for (const CRefPointer<CBaseBearbeitung>& pListe : holz.GetBearbeitungen().GetFolge())
            if (pListe == pBearbeitung)
                return true;
        return false;
    }
};

TEST_F(Trimmen, TheHeadDistanceIsTakenAlongTheMemberFromTheHeadsOutermostPoint)
{
    // Component of a unit normal at 45 degrees, since w² + w² = 1.
    const double w = 1.0 / std::sqrt(2.0);
    const struct
    {
        const char* pszFall;
        CEbene ebene;
        // 5 stands for the start head and 6 for the end head.
        int nSeite;
        // Signed along +x from the head to the plane, whichever head is meant. Beyond the end is
        // therefore positive (3.4 - 3 = 0.4), while beyond the start is negative (-0.4 - 0 =
        // -0.4).
        double dAbstand;
        // The head that the search must find from the plane alone. A plane parallel to the member
        // favours neither head, and the answer is then 6.
        int nKopf;
    } faelle[] = {
        {"beyond the end", CEbene(CPunkt(3.4, 0, 0), kX), 6, 0.4, 6},
        {"beyond the end, normal turned back", CEbene(CPunkt(3.4, 0, 0), -kX), 6, 0.4, 6},
        {"inside the end", CEbene(CPunkt(2.5, 0, 0), kX), 6, -0.5, 6},
        {"before the start", CEbene(CPunkt(-0.4, 0, 0), kX), 5, -0.4, 5},
        {"inside the start", CEbene(CPunkt(0.3, 0, 0), -kX), 5, 0.3, 5},
        // x + z = 3.4: the end's top edge (z 0.2) reaches farthest along the normal.
        {"askew beyond the end", CEbene(CPunkt(3.4, 0, 0), CPunkt(w, 0, w)), 6, 0.2, 6},
        {"far before the start", CEbene(CPunkt(-1, 0, 0), kX), 5, -1.0, 5},
        {"far beyond the end", CEbene(CPunkt(4, 0, 0), kX), 6, 1.0, 6},
        // Along the member: the plain distance of the farthest vertex, z 0.2 below z 0.5.
        {"parallel to the member", CEbene(CPunkt(0, 0, 0.5), CPunkt(0, 0, 1)), 6, -0.3, 6},
    };
    const CRefPointer<CHolz> pHolz = Holz();
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // A copy, because measuring the distance may turn the plane's normal round so that it
        // faces along the member.
        CEbene ebene(fall.ebene);
        EXPECT_NEAR(AbstandKopfEbene(*pHolz, ebene, fall.nSeite), fall.dAbstand, 1e-9);
        EXPECT_GE(ebene.GetNormale().Skalarprodukt(kX), 0.0) << "the plane now faces along the member";
        // Starts again from the untouched plane, so that the head search also has to cope with a
        // normal pointing backwards.
        CEbene seite(fall.ebene);
        EXPECT_EQ(ErmittleKopfSeiteZurEbene(*pHolz, seite), fall.nKopf);
    }
    // Without a body there is no head to measure from, and the result must be exactly 0 although
    // the plane is 0.4 beyond the former end.
    pHolz->SetKoerper(nullptr);
    CEbene ebene(CPunkt(3.4, 0, 0), kX);
    EXPECT_EQ(AbstandKopfEbene(*pHolz, ebene, 6), 0.0) << "no body, no distance";
}

TEST_F(Trimmen, ATrimMovesTheHeadOntoThePlaneAndKeepsItsAngle)
{
    // The start face askew: x = 0.5·z, so its top edge lies at x 0.1.
    const struct
    {
        const char* pszFall;
        double xEbene;
        // 0 names no head, so the trim has to find it itself when it is applied.
        int nSeite;
        // Expected lowest and highest x of the trimmed body. The trimmed head's outermost point
        // lands on the plane, and the other head stays where it was.
        double dVon, dBis;
    } faelle[] = {
        {"0.4 beyond the start", -0.4, 5, -0.4, 3.0},
        {"0.5 inside the start", 0.5, 0, 0.5, 3.0},
        {"0.3 beyond the end", 3.3, 6, 0.0, 3.3},
        {"1.2 inside the end", 1.8, 6, 0.0, 1.8},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The slope makes the start face's outermost point its bottom edge at x = 0. That edge is
        // what reaches the plane, and the top edge follows 0.1 behind it.
        const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0.5));
        const CRefPointer<CTrimmen> pTrimmen(new CTrimmen(CEbene(CPunkt(fall.xEbene, 0, 0), kX), *pHolz, fall.nSeite));
        EXPECT_TRUE(pTrimmen->IsInDataBase());
        EXPECT_EQ(pTrimmen->GetErstesHolz(), pHolz.operator CHolz*());
        ASSERT_TRUE(pTrimmen->ModifyKoerper(pHolz));
        // 1.5 is the middle of the member, so planes at -0.4 and 0.5 belong to the start and
        // planes at 1.8 and 3.3 to the end. The second case began with 0 and must hold 5 by now.
        EXPECT_EQ(pTrimmen->GetKopfArt().m_Value, fall.xEbene < 1.5 ? 5 : 6) << "found once and kept";
        EXPECT_NEAR(Ausdehnung(*pHolz, false), fall.dVon, 1e-9);
        EXPECT_NEAR(Ausdehnung(*pHolz, true), fall.dBis, 1e-9);
        // The askew start keeps its slope.
        CRefObjectArray<CFlaeche> anfang(1);
        ASSERT_EQ(pHolz->GetFlaechenNachArt(anfang, CHolzFlaeche::kAnfangsKopf), 1);
        // The plane x = 0.5·z has a normal proportional to (1, 0, -0.5), so the ratio of z to x is
        // 0.5. The absolute value makes the result independent of the sign.
        const CPunkt& n = anfang.GetAt(1)->GetEbene()->GetNormale();
        EXPECT_NEAR(std::fabs(n.z / n.x), 0.5, 1e-9);
        // The askew face takes away 0.05 of length on average, half of its 0.1 slope, over a
        // section of 0.1 × 0.2 = 0.02. The first case gives (3.0 + 0.4 - 0.05) · 0.02 = 0.067.
        EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), (fall.dBis - fall.dVon - 0.05) * 0.02, 1e-9);
    }
}

TEST_F(Trimmen, AMemberKeepsOneTrimAtEachHead)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Holz();
    const CRefPointer<CTrimmen> pAnfang(new CTrimmen(CEbene(CPunkt(-0.2, 0, 0), kX), *pHolz, 5));
    const CRefPointer<CTrimmen> pEnde(new CTrimmen(CEbene(CPunkt(3.2, 0, 0), kX), *pHolz, 6));
    EXPECT_EQ(Anzahl(*pHolz), 2) << "a trim at the start and one at the end both stay";
    // A second trim of the end head. The count must stay at 2, so the new one takes the old one's
    // place instead of joining it.
    const CRefPointer<CTrimmen> pSpaeter(new CTrimmen(CEbene(CPunkt(3.5, 0, 0), kX), *pHolz, 6));
    EXPECT_EQ(Anzahl(*pHolz), 2);
    // pEnde still holds the replaced trim, so its address cannot have passed to pSpaeter and the
    // comparison is conclusive.
    EXPECT_FALSE(Haelt(*pHolz, pEnde)) << "the later trim of the end replaced it";
    EXPECT_TRUE(Haelt(*pHolz, pAnfang));
    EXPECT_TRUE(Haelt(*pHolz, pSpaeter));
}

TEST_F(Trimmen, ADoubleCutReachesPlanesItsHeadStopsShortOf)
{
    // Two planes through the point 0.7 beyond the end, half-way up, meeting at a right angle.
    const double w = 1.0 / std::sqrt(2.0);
    // Halfway up the 0.2 high section, so the two planes x + z = 3.8 and x - z = 3.6 cut the head
    // symmetrically.
    const CPunkt spitze(3.7, 0.05, 0.1);
    const CEbene oben(spitze, CPunkt(w, 0, w)), unten(spitze, CPunkt(w, 0, -w));
    for (const bool bStumpf : {false, true})
    {
        SCOPED_TRACE(bStumpf ? "obtuse" : "acute");
        const CRefPointer<CHolz> pHolz = Holz();
        const CRefPointer<CDoppelSchnitt> pSchnitt(new CDoppelSchnitt(*pHolz, oben, unten, 6, bStumpf));
        EXPECT_TRUE(pSchnitt->IsInDataBase());
        // Has to run before the cut: the body ends at 3.0, but the planes meet it only between 3.6
        // and 3.8. Without the push there would be no material for them to shape.
        pSchnitt->VorSequenz(pHolz);
        EXPECT_NEAR(Ausdehnung(*pHolz, true), 4.0, 1e-9) << "pushed 1 m out";
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
        EXPECT_NEAR(Ausdehnung(*pHolz, false), 0.0, 1e-9);
        CRefObjectArray<CFlaeche> kopf(1);
        EXPECT_EQ(pHolz->GetFlaechenNachArt(kopf, CHolzFlaeche::kEndKopf), 2) << "one face per plane";
        // Acute: the head is the wedge behind both planes, its tip at the planes' meeting line.
        // Obtuse: the notch in front of both planes goes, the head reaching 0.1 past the line.
        EXPECT_NEAR(Ausdehnung(*pHolz, true), bStumpf ? 3.8 : 3.7, 1e-9);
        // Volume is mean length times the section 0.02. The acute head runs from 3.6 at the top
        // and bottom edges to 3.7 in the middle, a mean of 3.65. The obtuse one runs from 3.8 at
        // the edges to 3.7 in the middle, a mean of 3.75.
        EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), bStumpf ? 3.75 * 0.02 : 3.65 * 0.02, 1e-9);
    }
}

TEST_F(Trimmen, ADoubleCutWhosePlaneRunsAlongTheMemberDeletesItself)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Holz();
    // The first plane is an ordinary square cut. Only the second, z = 0.1, runs along the member
    // and never crosses its axis, and that one plane is enough to rule out the double cut.
    const CRefPointer<CDoppelSchnitt> pSchnitt(new CDoppelSchnitt(
        *pHolz, CEbene(CPunkt(3.5, 0, 0), kX), CEbene(CPunkt(0, 0, 0.1), CPunkt(0, 0, 1)), 6, false));
    // Establishes that the cut was on the member, so that its absence further down proves a
    // removal.
    ASSERT_TRUE(Haelt(*pHolz, pSchnitt));
    pSchnitt->VorSequenz(pHolz);
    EXPECT_NEAR(Ausdehnung(*pHolz, true), 3.0, 1e-9) << "not pushed out";
    // The cut takes itself off the member during this call. pSchnitt keeps the object alive, so it
    // can still be compared afterwards.
    EXPECT_FALSE(pSchnitt->ModifyKoerper(pHolz));
    EXPECT_FALSE(Haelt(*pHolz, pSchnitt));
    EXPECT_NEAR(Ausdehnung(*pHolz, true), 3.0, 1e-9);
}

TEST_F(Trimmen, WithoutABodyNothingChanges)
{
    const CRefPointer<CHolz> pHolz = Holz();
    const CRefPointer<CTrimmen> pTrimmen(new CTrimmen(CEbene(CPunkt(3.2, 0, 0), kX), *pHolz, 6));
    const CRefPointer<CDoppelSchnitt> pSchnitt(
        new CDoppelSchnitt(*pHolz, CEbene(CPunkt(3.5, 0, 0), kX), CEbene(CPunkt(3.5, 0, 0), CPunkt(1, 1, 0)), 6, false));
    // The body goes only after both machinings have been created, so they are already attached to
    // the member when it is missing.
    pHolz->SetKoerper(nullptr);
    EXPECT_FALSE(pTrimmen->ModifyKoerper(pHolz));
    pSchnitt->VorSequenz(pHolz);
    EXPECT_FALSE(pSchnitt->ModifyKoerper(pHolz));
    // A missing body is no reason to remove a machining, unlike a plane that runs along the
    // member.
    EXPECT_EQ(Anzahl(*pHolz), 2) << "both stay";
}

TEST_F(Trimmen, TheTextsNameThem)
{
    // Has to outlive the text requests below, which expect the English wording. Both are made
    // without a member.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CString text;
    EXPECT_TRUE(CTrimmen().GetText(text, nullptr));
    EXPECT_EQ(text, CString("Shorten/Lengthen, user defined"));
    EXPECT_TRUE(CDoppelSchnitt().GetText(text, nullptr));
    EXPECT_EQ(text, CString("Double cut"));
}

using archiv_fassung::AlteFassung;
using archiv_test::Bytes;
using golden_satz::WieGolden;

TEST_F(Trimmen, TheTrimsRecordIsItsGoldenRecordAndVersionOneGetsTheFarPlane)
{
    // The record of a trim made by hand: its plane, head and reserve, without members.
    {
        const CRefPointer<CHolz> pHolz = Holz();
        // Machinings carry a running number. Resetting it just before the construction keeps the
        // record the same, whichever tests ran earlier.
        CBaseBearbeitung::ZaehlerZuruecksetzen();
        const CRefPointer<CTrimmen> pGemacht(new CTrimmen(CEbene(CPunkt(2.5, 0, 0), kX), *pHolz, 6));
        pGemacht->EntferneHolz(pHolz);
        const CRefPointer<CTrimmen> pGelesen = WieGolden(*pGemacht, "Trimmen-v2.hex");
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_TRUE(pGelesen->GetTrimmebene().IsIdentisch(CEbene(CPunkt(2.5, 0, 0), kX)));
        EXPECT_EQ(pGelesen->GetKopfArt().m_Value, 6);
    }
    // A version 1 record ends after the base class part, so plane and head cannot come from it.
    // The plane becomes the standard plane, and the head becomes 0, which leaves it to be found
    // later.
    const CRefPointer<CTrimmen> pEins = archiv_test::Load<CTrimmen>(AlteFassung<CTrimmen, CBaseBearbeitung>(1, [](CArchive&) {}));
    ASSERT_NE(pEins, nullptr);
    EXPECT_TRUE(pEins->GetTrimmebene().IsIdentisch(CAbschneiden::Standardebene()));
    EXPECT_EQ(pEins->GetKopfArt().m_Value, 0);
    // The versions on either side of the readable 1 and 2 must be refused.
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CTrimmen>(AlteFassung<CTrimmen, CBaseBearbeitung>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema);
}

TEST_F(Trimmen, TheDoubleCutsRecordIsItsGoldenRecordAndReadsAnyFlagAndEmptyPlanes)
{
    const double w = 1.0 / std::sqrt(2.0);
    const CEbene a(CPunkt(3.7, 0, 0.1), CPunkt(w, 0, w)), b(CPunkt(3.7, 0, 0.1), CPunkt(w, 0, -w));
    {
        const CRefPointer<CHolz> pHolz = Holz();
        CBaseBearbeitung::ZaehlerZuruecksetzen();
        // Head 5 and the obtuse flag are values that the hand-made record below does not repeat:
        // it uses head 6 and writes the flag as 7.
        const CRefPointer<CDoppelSchnitt> pGemacht(new CDoppelSchnitt(*pHolz, a, b, 5, true));
        pGemacht->EntferneHolz(pHolz);
        const CRefPointer<CDoppelSchnitt> pGelesen = WieGolden(*pGemacht, "DoppelSchnitt-v2.hex");
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_TRUE(pGelesen->IstStumpf());
        EXPECT_EQ(pGelesen->GetKopfArt(), 5);
        EXPECT_TRUE(pGelesen->GetErsteEbene().IsIdentisch(a));
        EXPECT_TRUE(pGelesen->GetZweiteEbene().IsIdentisch(b));
    }
    // Obtuse written as 7 and an empty first plane.
    const Bytes sieben = AlteFassung<CDoppelSchnitt, CBaseBearbeitung>(2,
                                                                         [&](CArchive& ar)
                                                                         {
                                                                             // The flag comes first and the head second, both as
                                                                             // LONG. A flag other than 1 must still read as
                                                                             // obtuse.
                                                                             ar << static_cast<LONG>(7) << static_cast<LONG>(6);
                                                                             CEbene leer, zweite(b);
                                                                             leer.Serialize(ar);
                                                                             zweite.Serialize(ar);
                                                                         });
    const CRefPointer<CDoppelSchnitt> pSieben = archiv_test::Load<CDoppelSchnitt>(sieben);
    ASSERT_NE(pSieben, nullptr);
    EXPECT_TRUE(pSieben->IstStumpf());
    EXPECT_EQ(pSieben->GetKopfArt(), 6);
    EXPECT_TRUE(pSieben->GetErsteEbene().IsIdentisch(CAbschneiden::Standardebene())) << "x = -100";
    // A tolerance of 0 asks for exactly -100, because the standard plane is put in place of the
    // empty one rather than calculated.
    EXPECT_NEAR(pSieben->GetErsteEbene().GetD(), -100.0, 0.0);
    EXPECT_TRUE(pSieben->GetZweiteEbene().IsIdentisch(b));
    archiv_fassung::JederAbschnittScheitert<CDoppelSchnitt>(sieben);

    // With nothing after the base class part, the second plane also falls back to the standard
    // plane.
    const CRefPointer<CDoppelSchnitt> pEins =
        archiv_test::Load<CDoppelSchnitt>(AlteFassung<CDoppelSchnitt, CBaseBearbeitung>(1, [](CArchive&) {}));
    ASSERT_NE(pEins, nullptr);
    EXPECT_TRUE(pEins->GetZweiteEbene().IsIdentisch(CAbschneiden::Standardebene()));
    EXPECT_EQ(archiv_fassung::Ursache<CDoppelSchnitt>(AlteFassung<CDoppelSchnitt, CBaseBearbeitung>(3, [](CArchive&) {})),
              CArchiveException::badSchema);
}

TEST_F(Trimmen, ARecordWithAMemberWhereAPlaneNormalStandsIsRefused)
{
    const CRefPointer<CHolz> pHolz = Holz();
    const Bytes bytes = AlteFassung<CTrimmen, CBaseBearbeitung>(2,
                                                                  [&](CArchive& ar)
                                                                  {
                                                                      // The plane's kind and its distance 2.5 are well
                                                                      // formed, so reading gets as far as the normal
                                                                      // before it meets the wrong object.
                                                                      ar << static_cast<WORD>(CEbene::Ebene) << 2.5;
                                                                      ar.WriteObject(pHolz);
                                                                      // Head and reserve follow as usual, so the record is
                                                                      // refused for the object in it and not for ending
                                                                      // early.
                                                                      Int seite(6);
                                                                      Double reserve(0.0);
                                                                      SerializeItems(ar, seite, reserve);
                                                                  });
    // Only a refusal is required; which archive error reports it is left open.
    EXPECT_NE(archiv_fassung::Ursache<CTrimmen>(bytes), CArchiveException::none);
}
} // namespace trimmen_test
