// The eaves boarding: the automatic seat under the wall edges of a roof plane's boarding, the
// subtraction of the boarding bodies at hips, the seat placed by hand at a member end, which older
// one a new one replaces, the texts, and the stored forms.
#include "model/computation/TraufschalungsBearbeitung.h"

#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/TraegerTeilungen.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/WandKante.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/GratBearbeitung.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KehlBohle.h"
#include "model/rooflayers/SchalungsFlaeche.h"
#include "model/roofmembers/GratSparren.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace traufschalung_test
{
namespace
{
// Tolerance for telling whether a corner lies on a given x.
constexpr double kToleranz = 1e-9;
// The members of the tests: along x from 0 to 4, 0.1 wide in y, 0.2 high in z.
constexpr double kLaenge = 4.0;
constexpr double kBreite = 0.1;
// The uncut member has a volume of 4.0 · 0.1 · 0.2 = 0.08, from which the expected cuts are
// subtracted.
constexpr double kHoehe = 0.2;

// Answers the lookup of a plane's division from a map the tests fill. Planes are told apart by
// address, and a plane without an entry has no division.
struct FTeilungen : CTraegerTeilungen
{
    CTeilung* GetTeilung(const CTraegerFlaeche& flaeche) const override
    {
        const auto it = m_teilungen.find(&flaeche);
        return it == m_teilungen.end() ? nullptr : it->second;
    }
    // The counted pointers keep the divisions alive as long as the fixture, while GetTeilung hands
    // out plain ones.
    std::map<const CTraegerFlaeche*, CRefPointer<CTeilung>> m_teilungen;
};

// Collects the reported errors, so that a case can check both that one was noted and that none
// was.
struct FFehler : CGesamtBerechnungsDienste
{
    void VermerkeFehler(LPCTSTR pszWas) const override { m_vermerkt.emplace_back(pszWas); }
    // Mutable because the overridden method is const and still has to record.
    mutable std::vector<std::string> m_vermerkt;
};

// A rafter pattern whose eaves boarding has the thickness.
CRefPointer<CSparren> Sparren(double dDicke)
{
    // The boarding's thickness stands in the m_Laenge field of the pattern's m_Traufschalung.
    CRefPointer<CSparren> pSparren(new CSparren);
    SetzeGesetzt(pSparren->m_Traufschalung.m_Laenge, dDicke);
    return pSparren;
}

// Machinings are counted objects, held by their members: each is made on the heap.
template <class T, class... Args> CRefPointer<T> Neu(Args&&... args)
{
    // The returned pointer lives to the end of the full expression, so a call such as
    // Neu<T>(...)->ModifyKoerper(...) works on a living object.
    return CRefPointer<T>(new T(std::forward<Args>(args)...));
}

// The hand-made eaves boarding at the end of the member, with the values of a new one.
CRefPointer<CTraufschalung_Bearbeitung> VonHand(CHolz* pHolz, int nEnde, BOOL bSpeichern = FALSE)
{
    // The second argument, a default-made machining, supplies the values that the new one starts
    // with. The machining is attached to the member even when bSpeichern is FALSE.
    return Neu<CTraufschalung_Bearbeitung>(CTraufschalung_Bearbeitung::Ende(pHolz, nEnde),
                                           *Neu<CTraufschalung_Bearbeitung>(), bSpeichern);
}

// Finds automatic and hand-made ones alike through their common base, in the order of the member's
// list. Callers compare that order. The pointers do not own anything.
std::vector<CBaseTraufschalung*> Traufschalungen(const CHolz& holz)
{
    std::vector<CBaseTraufschalung*> gefunden;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (auto* pSchalung = KindCast<CBaseTraufschalung>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            gefunden.push_back(pSchalung);
    return gefunden;
}

// Where each face of the kind of the member's body lies along the direction, by its first corner.
std::vector<double> EbenenDerArt(const CHolz& holz, int nArt, const CPunkt& richtung)
{
    // For a face at right angles to the direction every corner has the same projection, so the
    // first one suffices: with (0, 0, 1) the result is the height of the face.
    CRefObjectArray<CFlaeche> flaechen;
    holz.GetFlaechenNachArt(flaechen, nArt);
    std::vector<double> werte;
    // The array's bounds are inclusive and need not start at 0, hence m_nBase and <=.
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        werte.push_back(
            flaechen.GetAt(i)->GetKurve(1)->GetKante(1)->GetAnfangsPunkt()->Skalarprodukt(richtung));
    return werte;
}
} // namespace

// Roof planes level with the members' top, z = 0.2, each with its own rafter division, and the
// boarding faces laid into the first.
class Traufschalung : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        for (CRefPointer<CTraegerFlaeche>* pTraeger : {&m_pErste, &m_pZweite})
        {
            *pTraeger = TraegerRechteck(-2, 6, -2, 2, CPunkt(0, 0, kHoehe));
            (*pTraeger)->SetArt(0, CTraegerFlaeche::kArtDach);
        }
    }

    // Has to run before a member is made from m_pMusterErste or m_pMusterZweite, which are null
    // until then. A further call puts new patterns and divisions in place of the old ones, while
    // members already made keep the pattern they were given.
    void Dicken(double dErste, double dZweite)
    {
        m_pMusterErste = Sparren(dErste);
        m_pMusterZweite = Sparren(dZweite);
        // The conversion is spelled out to get a plain plane pointer, which is what the map uses
        // as its key.
        for (auto [pTraeger, pMuster] : {std::pair{m_pErste.operator CTraegerFlaeche*(), m_pMusterErste},
                                         std::pair{m_pZweite.operator CTraegerFlaeche*(), m_pMusterZweite}})
        {
            const CRefPointer<CTeilung> pTeilung(new CTeilung(FALSE));
            pTeilung->SetMuster(pMuster);
            m_teilungen.m_teilungen[pTraeger] = pTeilung;
        }
    }

    // A boarding face over x0..x1, y0..y1 on the first plane whose side at x1 is a wall edge.
    void Schalung(double x0, double x1, double y0, double y1)
    {
        CRefPointer<CSchalungs_Flaeche> pFlaeche(new CSchalungs_Flaeche);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p :
             {CPunkt(x0, y0, kHoehe), CPunkt(x1, y0, kHoehe), CPunkt(x1, y1, kHoehe), CPunkt(x0, y1, kHoehe)})
            punkte.Add(new CObjPunkt(p));
        // An ASSERT here leaves only this method, not the test that called it.
        ASSERT_EQ(pFlaeche->SetPunkte(punkte), 1);
        const CKurve& rand = *pFlaeche->GetKurve(1);
        // Edges are counted from 1.
        for (int i = 1; i <= rand.GetAnzahlKanten(); ++i)
        {
            auto* pKante = KindCast<CSchalungskante>(rand.GetKante(i));
            ASSERT_NE(pKante, nullptr);
            // Both ends must lie on x1. The two sides running along x touch it with one end only
            // and stay without a wall. For Schalung(-1, 1, -1, 1) the side from (1, -1) to (1, 1)
            // is picked, whichever way it runs.
            if (std::fabs(pKante->GetAnfangsPunkt()->x - x1) < kToleranz &&
                std::fabs(pKante->GetEndPunkt()->x - x1) < kToleranz)
                pKante->AddQuelle(m_pWand);
        }
        SchalungsFlaechen().Add(pFlaeche);
    }

    // The first plane's boarding faces, which the tests lay in themselves.
    CRefObjectArray<CFlaeche>& SchalungsFlaechen()
    {
        CRefObjectArray<CFlaeche>* pFlaechen = m_pErste->GetSchalungsFlaechen();
        EXPECT_NE(pFlaechen, nullptr);
        // Only the first call empties what the plane brought along. Later calls must keep the
        // faces laid in since then, and a test that wants to start over has to remove them itself.
        if (!m_bGeleert)
            pFlaechen->RemoveAll();
        m_bGeleert = true;
        return *pFlaechen;
    }

    // A member of the pattern on both planes, with its automatic eaves boarding.
    CRefPointer<CHolz> Holz(CHolzMuster* pMuster)
    {
        // The position lies on both planes, so a boarding thickness can be found on either of
        // them.
        CRefPointer<FPosition<CBasePosition>> pPosition(
            CTestPositionen::Halte(new FPosition<CBasePosition>(IDS_KIND_RAFTER, m_pErste, m_pZweite)));
        pPosition->m_pMuster = pMuster;
        // The member's axes and origin match those of the world, so x, y and z in the tests can be
        // read as positions along, across and up the member.
        pPosition->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        CRefPointer<CHolz> pHolz = HolzMit(pPosition, Balken(kLaenge));
        pHolz->SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        pHolz->SetTraegerFlaeche(m_pErste);
        return pHolz;
    }

    ScopedLanguageLibrary m_sprache{"SpracheE.DLL"};
    FTeilungen m_teilungen;
    // Declared after the object it installs. Members are destroyed in reverse order, so the
    // installation ends before the object does. The same holds for the error service below.
    const CScopedInstall<CTraegerTeilungen> m_teilungenInstall{&m_teilungen};
    FFehler m_fehler;
    const CScopedInstall<CGesamtBerechnungsDienste> m_fehlerInstall{&m_fehler};
    CRefPointer<CTraegerFlaeche> m_pErste;
    CRefPointer<CTraegerFlaeche> m_pZweite;
    CRefPointer<CSparren> m_pMusterErste;
    CRefPointer<CSparren> m_pMusterZweite;
    // One wall edge serves as the source for every wall side that Schalung marks.
    CRefPointer<CWandKante> m_pWand{new CWandKante};
    bool m_bGeleert = false;
};

TEST_F(Traufschalung, TheSecondPlanesThicknessCutsTheSeatUnderTheWallEdgeWhenTheFirstHasNone)
{
    // Only the second plane has a thickness, while the boarding lies on the first.
    Dicken(0.0, 0.024);
    Schalung(-1, 1, -1, 1);
    const CRefPointer<CHolz> pHolz = Holz(m_pMusterZweite);
    const CRefPointer<CSparrenTraufschalung> pSchalung(new CSparrenTraufschalung(*pHolz, FALSE));
    EXPECT_EQ(pSchalung->IstUserBearbeitung(), 0);
    EXPECT_TRUE(pSchalung->ModifyKoerper(pHolz));

    // The boarding starts at x = -1 but the member at 0, so the cut is 1.0 long: 1.0 · 0.1 · 0.024
    // = 0.0024, which leaves 0.0776.
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), kLaenge * kBreite * kHoehe - 1.0 * kBreite * 0.024, 1e-9);
    // Comparing whole vectors also demands that there is exactly one such face.
    EXPECT_EQ(EbenenDerArt(*pHolz, CBaseTraufschalung::kSitzFlaeche, {0, 0, 1}),
              std::vector<double>{kHoehe - 0.024})
        << "the seat lies the thickness below the boarding";
    EXPECT_EQ(EbenenDerArt(*pHolz, CBaseTraufschalung::kSitzSeite, {1, 0, 0}), std::vector<double>{1.0})
        << "and ends at the wall edge";

    CString text;
    EXPECT_TRUE(pSchalung->GetText(text, pHolz));
    // The number is written with a decimal comma.
    EXPECT_STREQ(text, "Boarding of eaves 0,024");
    // FALSE does not mean that the text is left untouched: it still receives the name without a
    // figure.
    EXPECT_FALSE(pSchalung->GetText(text, Holz(new CHolzMuster)));
    EXPECT_STREQ(text, "Boarding of eaves") << "without a rafter pattern, no thickness";
}

TEST_F(Traufschalung, NothingIsCutWithoutThicknessOnAValleyBoardOrBesideAHandMadeOne)
{
    // The boarding covers the member's start in all the cases, so what keeps each one uncut is the
    // thickness, the pattern or the hand-made seat.
    Schalung(-1, 1, -1, 1);
    // Cutting nothing still counts as success: the result is TRUE and the volume stays 0.08.
    const auto unberuehrt = [&](CHolz& holz, const char* pszFall)
    {
        const CRefPointer<CSparrenTraufschalung> pSchalung(new CSparrenTraufschalung(holz, FALSE));
        EXPECT_TRUE(pSchalung->ModifyKoerper(&holz)) << pszFall;
        EXPECT_NEAR(Volumen(*holz.GetKoerper()), kLaenge * kBreite * kHoehe, 1e-12) << pszFall;
    };
    Dicken(0.0, 0.0);
    unberuehrt(*Holz(m_pMusterErste), "no thickness on either plane");
    // From here on there is a thickness, which would take 0.0024 off an ordinary rafter.
    Dicken(0.024, 0.0);
    unberuehrt(*Holz(new CKehlBohle), "a valley board");
    const CRefPointer<CHolz> pHand = Holz(m_pMusterErste);
    // The pointer is held through the check. The mere presence of a hand-made seat on the member
    // stops the automatic one.
    const CRefPointer<CTraufschalung_Bearbeitung> pVonHand = VonHand(pHand, CHolzFlaeche::kEndKopf);
    EXPECT_TRUE(HatTraufschalungBearbeitung(pHand));
    unberuehrt(*pHand, "a member with a hand-made eaves boarding");

    const CRefPointer<CHolz> pOhneKoerper = Holz(m_pMusterErste);
    // A missing body is the one case here that returns FALSE.
    pOhneKoerper->SetKoerper(nullptr);
    EXPECT_FALSE(Neu<CSparrenTraufschalung>(*pOhneKoerper, FALSE)->ModifyKoerper(pOhneKoerper));
}

TEST_F(Traufschalung, AHipRafterHasTheBoardingBodiesSubtractedAndNeverTheWallEdgePlanes)
{
    // The boarding ends at y = 0.07, inside the member's width: the wall-edge planes would take the
    // seat over the member's whole width, the boarding body only under the boarding.
    Dicken(0.024, 0.0);
    Schalung(-1, 1, -1, 0.07);
    const CRefPointer<CHolz> pSparren = Holz(m_pMusterErste);
    Neu<CSparrenTraufschalung>(*pSparren, FALSE)->ModifyKoerper(pSparren);
    // The rafter loses the full width of 0.1 although the boarding covers 0.07 of it.
    EXPECT_NEAR(Volumen(*pSparren->GetKoerper()), kLaenge * kBreite * kHoehe - 1.0 * kBreite * 0.024, 1e-9);

    const CRefPointer<CHolz> pGrat = Holz(new CGratSparren);
    // Being a hip rafter comes from the pattern alone. The geometry is the same as that of the
    // rafter above.
    ASSERT_TRUE(pGrat->IstGratSparren());
    const CRefPointer<CGrat_und_FlugsparrenTraufschalung> pSchalung(
        new CGrat_und_FlugsparrenTraufschalung(*pGrat, FALSE));
    EXPECT_TRUE(pSchalung->ModifyKoerper(pGrat));
    // Here the cut follows the boarding: 1.0 · 0.07 · 0.024 = 0.00168 instead of 0.0024.
    EXPECT_NEAR(Volumen(*pGrat->GetKoerper()), kLaenge * kBreite * kHoehe - 1.0 * 0.07 * 0.024, 1e-9);
    EXPECT_EQ(EbenenDerArt(*pGrat, CBaseTraufschalung::kSitzFlaeche, {0, 0, 1}),
              std::vector<double>{kHoehe - 0.024})
        << "the new face parallel to the plane is the seat";
    EXPECT_EQ(EbenenDerArt(*pGrat, CBaseTraufschalung::kSitzSeite, {1, 0, 0}).size(), 2u)
        << "its end at the boarding's edge and its side are the seat's sides";
    EXPECT_TRUE(m_fehler.m_vermerkt.empty());
}

TEST_F(Traufschalung, BoardsThatTakeTheWholeMemberLeaveItsBodyAndOfSeveralPiecesTheLargestStays)
{
    // Boarding half a metre thick reaches through the member's whole height.
    Dicken(0.5, 0.0);
    // The boarding from x = 1 to 1.5 cuts right through, leaving pieces of 1.0 and 2.5 in length.
    // The longer one becomes the body and the other is dropped.
    Schalung(1, 1.5, -1, 1);
    const CRefPointer<CHolz> pGeteilt = Holz(new CGratSparren);
    Neu<CGrat_und_FlugsparrenTraufschalung>(*pGeteilt, FALSE)->ModifyKoerper(pGeteilt);
    EXPECT_NEAR(Volumen(*pGeteilt->GetKoerper()), 2.5 * kBreite * kHoehe, 1e-9)
        << "the piece beyond the boarding is the larger";
    EXPECT_TRUE(m_fehler.m_vermerkt.empty());

    // The faces of the first case have to go, since the helper no longer empties them, and the
    // plane's boarding surfaces are invalidated so that they are not used in their earlier state.
    SchalungsFlaechen().RemoveAll();
    m_pErste->GetDachSchalungsflaechen()->Invalidieren();
    // From -1 to 5 the boarding covers the whole member from 0 to 4, so the subtraction would
    // leave nothing.
    Schalung(-1, 5, -1, 1);
    const CRefPointer<CHolz> pVerschluckt = Holz(new CGratSparren);
    // Holding the old body keeps its address from being reused, so the pointer comparison below
    // really shows that it was not replaced.
    const CRefPointer<CHolzMultiPlane> pVorher(pVerschluckt->GetKoerper());
    // The result is TRUE even though the body stays as it was. The failure shows in the error
    // list.
    EXPECT_TRUE(Neu<CGrat_und_FlugsparrenTraufschalung>(*pVerschluckt, FALSE)->ModifyKoerper(pVerschluckt));
    EXPECT_EQ(pVerschluckt->GetKoerper(), static_cast<CHolzMultiPlane*>(pVorher));
    ASSERT_EQ(m_fehler.m_vermerkt.size(), 1u) << "the member is reported";
    // rfind with position 0 tests for a beginning, so the rest of the message may change freely.
    EXPECT_EQ(m_fehler.m_vermerkt.front().rfind("CTraufschalungOperation", 0), 0u);
}

TEST_F(Traufschalung, ANewAutomaticOneReplacesTheOlderAndLeavesTheHandMadeOnes)
{
    Dicken(0.024, 0.0);
    const CRefPointer<CHolz> pHolz = Holz(m_pMusterErste);
    // The machinings below are made with TRUE, and the calculation has to be switched on while
    // that happens.
    const CBerechnungEingeschaltet eingeschaltet;
    const CRefPointer<CTraufschalung_Bearbeitung> pVonHand = VonHand(pHolz, CHolzFlaeche::kAnfangsKopf, TRUE);
    // Two different automatic classes are used on purpose: the newer takes the older one's place
    // across the class border. The test still holds pAlt, so that object lives on, merely off the
    // member's list.
    const CRefPointer<CSparrenTraufschalung> pAlt(new CSparrenTraufschalung(*pHolz, TRUE));
    const CRefPointer<CGrat_und_FlugsparrenTraufschalung> pNeu(
        new CGrat_und_FlugsparrenTraufschalung(*pHolz, TRUE));
    EXPECT_EQ(Traufschalungen(*pHolz), (std::vector<CBaseTraufschalung*>{pVonHand, pNeu}));
}

TEST_F(Traufschalung, TheHipPassGivesAHipRafterOneEavesBoardingEachTimeItRuns)
{
    Dicken(0.024, 0.0);
    Schalung(-1, 1, -1, 0.07);
    const CRefPointer<CHolz> pGrat = Holz(new CGratSparren);
    const CBerechnungEingeschaltet eingeschaltet;
    // The second run meets the machining left by the first one and must replace it instead of
    // adding another.
    for (int nLauf = 1; nLauf <= 2; ++nLauf)
    {
        // The constructor does the whole pass. The braces matter: with parentheses the statement
        // would declare a new pointer named pGrat and run nothing.
        CGratBearbeitung{*pGrat};
        const std::vector<CBaseTraufschalung*> schalungen = Traufschalungen(*pGrat);
        // An ASSERT, because front() below needs an element.
        ASSERT_EQ(schalungen.size(), 1u) << nLauf;
        EXPECT_NE(KindCast<CGrat_und_FlugsparrenTraufschalung>(schalungen.front()), nullptr);
        EXPECT_TRUE(schalungen.front()->IsInDataBase()) << nLauf;
        // Walks the stored objects of this class. The second GetNext must come up empty, which
        // shows that the second run also took the older one out of the store and not just off the
        // member.
        CTypIter<CGrat_und_FlugsparrenTraufschalung> gespeichert(TRUE);
        EXPECT_EQ(gespeichert.GetNext(), schalungen.front()) << "the store files it under its own class";
        EXPECT_EQ(gespeichert.GetNext(), nullptr) << "the older one has left the store";
    }
}

TEST_F(Traufschalung, AHandMadeSeatRunsFromItsEndOverTheLengthOrTheWholeMember)
{
    // The patterns carry no thickness. A hand-made seat cuts by its own m_Dicke.
    Dicken(0.0, 0.0);
    struct Fall
    {
        const char* pszFall;
        int nEnde;
        int nGanz;
        int nSeite;
        double dVolumenWeg;
        int nSitzArt;
    };
    // A seat of length 0.5 takes 0.5 · 0.1 · 0.024 = 0.0012, and over the whole member 4.0 · 0.1 ·
    // 0.024 = 0.0096. On the +Y side it spans the height of 0.2 instead of the width, so it takes
    // 0.0024.
    const Fall faelle[] = {
        {"from the start head", CHolzFlaeche::kAnfangsKopf, 0, 0, 0.5 * kBreite * 0.024, 12},
        {"from the end head", CHolzFlaeche::kEndKopf, 0, 0, 0.5 * kBreite * 0.024, 12},
        {"over the whole member", CHolzFlaeche::kEndKopf, 1, 0, kLaenge * kBreite * 0.024, 1},
        {"on the +Y side", CHolzFlaeche::kAnfangsKopf, 0, 1, 0.5 * kHoehe * 0.024, 12},
        {"on the bottom", CHolzFlaeche::kAnfangsKopf, 0, 2, 0.5 * kBreite * 0.024, 12},
    };
    for (const Fall& fall : faelle)
    {
        // Each case gets a new member, so the cuts do not add up.
        const CRefPointer<CHolz> pHolz = Holz(m_pMusterErste);
        const CRefPointer<CTraufschalung_Bearbeitung> pSchalung = VonHand(pHolz, fall.nEnde);
        SetzeGesetzt(pSchalung->m_Dicke, 0.024);
        // The length is set in the whole-member case too, where it has no effect.
        SetzeGesetzt(pSchalung->m_Laenge, 0.5);
        SetzeGesetzt(pSchalung->m_Ganz, fall.nGanz);
        pSchalung->SetWendung(fall.nSeite);
        EXPECT_TRUE(pSchalung->ModifyKoerper(pHolz)) << fall.pszFall;
        EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), kLaenge * kBreite * kHoehe - fall.dVolumenWeg, 1e-9)
            << fall.pszFall;
        // The picking body is made by ModifyKoerper and has the volume of the piece cut away.
        ASSERT_NE(pSchalung->GetWahlkoerper(), nullptr) << fall.pszFall;
        EXPECT_NEAR(Volumen(*pSchalung->GetWahlkoerper()), fall.dVolumenWeg, 1e-9) << fall.pszFall;
        CRefObjectArray<CFlaeche> sitz;
        // A seat that stops inside the member leaves one step face at its inner end. Over the
        // whole length there is no step, so the single top face is checked instead.
        EXPECT_EQ(pHolz->GetFlaechenNachArt(sitz, fall.nSitzArt == 1 ? CHolzFlaeche::kOben
                                                                     : CBaseTraufschalung::kSitzSeite),
                  1)
            << fall.pszFall;
        if (fall.nGanz)
        {
            // It was made for the end head, so the 0 shows that the end is dropped once the seat
            // runs over the whole member.
            EXPECT_EQ(pSchalung->m_Ende.m_Value, 0) << "the whole member has no end";
        }
    }
}

TEST_F(Traufschalung, BothEndsOfAMemberKeepTheirOwnAndTheSameEndAgainReplacesTheOlder)
{
    Dicken(0.0, 0.0);
    const CRefPointer<CHolz> pHolz = Holz(m_pMusterErste);
    // Switched on before the three are made, as they replace one another only by being stored on
    // the member.
    const CBerechnungEingeschaltet eingeschaltet;
    const auto neu = [&](int nEnde) { return VonHand(pHolz, nEnde, TRUE); };
    const CRefPointer<CTraufschalung_Bearbeitung> pAnfang = neu(CHolzFlaeche::kAnfangsKopf);
    const CRefPointer<CTraufschalung_Bearbeitung> pEnde = neu(CHolzFlaeche::kEndKopf);
    EXPECT_EQ(Traufschalungen(*pHolz), (std::vector<CBaseTraufschalung*>{pAnfang, pEnde}));
    const CRefPointer<CTraufschalung_Bearbeitung> pWieder = neu(CHolzFlaeche::kAnfangsKopf);
    // The older one leaves the list and the new one joins at its end, so pEnde moves to the front.
    EXPECT_EQ(Traufschalungen(*pHolz), (std::vector<CBaseTraufschalung*>{pEnde, pWieder}));
    // The rule is kept in both directions: automatic ones replace automatic ones, hand-made ones
    // give way to hand-made ones at the same end.
    const CRefPointer<CSparrenTraufschalung> pAuto(new CSparrenTraufschalung(*pHolz, TRUE));
    EXPECT_EQ(Traufschalungen(*pHolz).size(), 3u) << "an automatic one takes no hand-made one";

    CString text;
    // The patterns have thickness 0.0, so the figure in the text can only come from the machining
    // itself.
    SetzeGesetzt(pWieder->m_Dicke, 0.024);
    EXPECT_TRUE(pWieder->GetText(text, pHolz));
    EXPECT_STREQ(text, "Boarding of eaves 0,024");
    EXPECT_EQ(pWieder->GetTyp(), 3);
}
} // namespace traufschalung_test

namespace traufschalung_test
{
using namespace golden_satz;
namespace
{
CRefPointer<CTraufschalung_Bearbeitung> GoldenHand()
{
    // The counter is reset first, so that the record does not depend on how many machinings were
    // made earlier in the run.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CTraufschalung_Bearbeitung> pSchalung(new CTraufschalung_Bearbeitung);
    SetzeGesetzt(pSchalung->m_Dicke, 0.024);
    SetzeGesetzt(pSchalung->m_Ganz, 0);
    SetzeGesetzt(pSchalung->m_Ende, CHolzFlaeche::kEndKopf);
    // The values differ from one another, so a field read in the wrong place would show.
    SetzeGesetzt(pSchalung->m_Reservewert, 7);
    SetzeGesetzt(pSchalung->m_Laenge, 0.5);
    return pSchalung;
}

CRefPointer<CSparrenTraufschalung> GoldenAuto()
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    return CRefPointer<CSparrenTraufschalung>(new CSparrenTraufschalung);
}
} // namespace

// Writes the golden records into the folder TAM_GOLDEN_OUT names; how the data folder got them.
TEST(TraufschalungGolden, WriteGoldenRecords)
{
    // Without the variable the test is skipped, and an ordinary run writes no files.
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    const CAktuelleProjektVersion version;
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the next one is written.
    std::ofstream(std::string(pszZiel) + "/Traufschalung_Bearbeitung-v1.hex")
        << Hex(archiv_test::Store(GoldenHand()));
    std::ofstream(std::string(pszZiel) + "/SparrenTraufschalung-v1.hex")
        << Hex(archiv_test::Store(GoldenAuto()));
}

TEST_F(Traufschalung, StoredEavesBoardingsReadBackAndEveryTruncationIsRefused)
{
    const CRefPointer<CTraufschalung_Bearbeitung> pGelesen =
        WieGolden<CTraufschalung_Bearbeitung>(*GoldenHand(), "Traufschalung_Bearbeitung-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Dicke.m_Value, 0.024);
    EXPECT_EQ(pGelesen->m_Ende.m_Value, CHolzFlaeche::kEndKopf);
    EXPECT_EQ(pGelesen->m_Reservewert.m_Value, 7);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge.m_Value, 0.5);
    // The picking body does not come back with the record. It exists again after the next
    // ModifyKoerper.
    EXPECT_EQ(pGelesen->GetWahlkoerper(), nullptr);
    EXPECT_EQ(pGelesen->IstUserBearbeitung(), 1);

    const CRefPointer<CSparrenTraufschalung> pAuto =
        WieGolden<CSparrenTraufschalung>(*GoldenAuto(), "SparrenTraufschalung-v1.hex");
    ASSERT_NE(pAuto, nullptr);
    EXPECT_EQ(pAuto->IstUserBearbeitung(), 0);
}

TEST_F(Traufschalung, Version2BringsThePickingBodyAndOtherVersionsAreRefused)
{
    // Writes a record under the given version number by hand, since storing an object yields the
    // present form only.
    const auto alt = [](WORD wVersion)
    {
        return archiv_fassung::AlteFassung<CTraufschalung_Bearbeitung, CBaseBearbeitung>(
            wVersion,
            [wVersion](CArchive& ar)
            {
                // In version 2 the body stands before the values. Writing it after them would
                // shift every field that follows.
                if (wVersion == 2)
                {
                    CRefPointer<CHolzMultiPlane> pKoerper(Balken(1.0));
                    SerializeItems(ar, pKoerper);
                }
                Double dicke(0.03), laenge(0.6);
                Int ganz(1), ende(CHolzFlaeche::kAnfangsKopf), reserve(2);
                // The order is part of the format: the length comes last, after the reserve value.
                SerializeItems(ar, dicke, ganz, ende, reserve, laenge);
            });
    };
    const CRefPointer<CTraufschalung_Bearbeitung> pZwei =
        archiv_test::Load<CTraufschalung_Bearbeitung>(alt(2));
    ASSERT_NE(pZwei, nullptr);
    // The body comes from the record itself, as ModifyKoerper has not been called.
    EXPECT_NE(pZwei->GetWahlkoerper(), nullptr);
    EXPECT_DOUBLE_EQ(pZwei->m_Dicke.m_Value, 0.03);
    EXPECT_EQ(pZwei->m_Ganz.m_Value, 1);
    EXPECT_DOUBLE_EQ(pZwei->m_Laenge.m_Value, 0.6);
    // Both numbers lie just outside the readable versions 1 and 2. The refusal has to be
    // badSchema, not some other failure while reading.
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CTraufschalung_Bearbeitung>(alt(wVersion)),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST_F(Traufschalung, AStoredSeatSideItDoesNotKnowIsNotedAsARepairOfTheLoad)
{
    // The seat side is the base's turn: the records of turns 1 and 2 part only in its value.
    const CRefPointer<CTraufschalung_Bearbeitung> pSchalung = GoldenHand();
    pSchalung->SetWendung(1);
    archiv_test::Bytes satz = archiv_test::Store(pSchalung);
    pSchalung->SetWendung(2);
    const archiv_test::Bytes zwei = archiv_test::Store(pSchalung);
    // Equal lengths are needed for comparing byte by byte.
    ASSERT_EQ(satz.size(), zwei.size());
    std::size_t nAb = 0;
    while (nAb < satz.size() && satz[nAb] == zwei[nAb])
        ++nAb;
    ASSERT_LT(nAb, satz.size());
    // Turns 0, 1 and 2 are sides a seat can have, 5 is not. GetWendung returning 5 below confirms
    // that the right byte was changed.
    satz[nAb] = 5;

    // Cleared so that the count of 1 belongs to this load alone.
    GetDataBase()->GetLoadRepairs().Clear();
    const CRefPointer<CTraufschalung_Bearbeitung> pGelesen =
        archiv_test::Load<CTraufschalung_Bearbeitung>(satz);
    ASSERT_NE(pGelesen, nullptr);
    // The load notes the unknown side but does not change it to a known one.
    EXPECT_EQ(pGelesen->GetWendung(), 5);
    EXPECT_EQ(GetDataBase()->GetLoadRepairs().GetRemoved(IDS_TRAUFSCHALUNG_SEITE_UNBEKANNT), 1);

    Dicken(0.0, 0.0);
    const CRefPointer<CHolz> pHolz = Holz(m_pMusterErste);
    // The machining that was read belongs to no member yet, so it is attached by hand before it
    // can work on one.
    pGelesen->AddHolz(pHolz);
    EXPECT_TRUE(pGelesen->ModifyKoerper(pHolz));
    // With thickness 0.024 and length 0.5, a known side on the top would have lost 0.0012. The
    // unknown one is passed over with TRUE, and no picking body is made either.
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), kLaenge * kBreite * kHoehe, 1e-12) << "it cuts nothing";
    EXPECT_EQ(pGelesen->GetWahlkoerper(), nullptr);
}
} // namespace traufschalung_test
