// The sheet's member picks: a running pick refilled with the members of the active area's drawing,
// and a new pick that leaves out members of excluded kinds.
#include "sheets/tests/TestBlatt.h"

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/members/Holz.h"
#include "sheets/tools/WZAuswahl.h"

namespace holzwahl_test
{
// A kind number as the constructor of CHolz takes it; the rafter, the foreign candidate and the
// list of excluded kinds use the same one.
constexpr int kSparren = 1203;
constexpr int kBohle = CHolz::kArtBlockbohle;

// A drawing of a rafter drawn by two objects, a log by one, and one object of no member.
class SheetMemberPick : public SheetTest
{
protected:
    void SetUp() override
    {
        // The base may skip the test. A skip ends only the function it is called in, so this
        // method asks and returns by itself before it touches the sheet.
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        // The rafter stands in the list twice and the last object has no owner, so four objects
        // must come out as two candidates.
        for (CGraphObj* pOwner : {static_cast<CGraphObj*>(m_pSparren), static_cast<CGraphObj*>(m_pSparren),
                                  static_cast<CGraphObj*>(m_pBohle), static_cast<CGraphObj*>(nullptr)})
            m_Zeichnung.GetGOListe().Add(new CGraphObj(pOwner, 0, 0));
        ZeigeImMassstab50(m_Zeichnung);
    }
    void TearDown() override
    {
        // Tools end first, while the drawing and the members they offer still exist; after that
        // the objects let go of their owners.
        Blatt().KillAlleWerkzeuge();
        for (int i = 0; i < m_Zeichnung.GetGOListe().GetSize(); ++i)
            m_Zeichnung.GetGOListe().GetAt(i)->SetOwner(nullptr);
        SheetTest::TearDown();
    }
    // The members the pick offers, in registration order.
    static std::vector<CHolz*> Angeboten(CWZGraphObjAuswahl<CHolz>& wahl)
    {
        // Leaves out candidates that are no CHolz, so a test that wants to rule those out must
        // compare GetGraphObjAnzahl as well.
        std::vector<CHolz*> holzer;
        for (int i = 0; i < wahl.GetGraphObjAnzahl(); ++i)
            if (auto* pHolz = dynamic_cast<CHolz*>(wahl.GetGraphObj(i)))
                holzer.push_back(pHolz);
        return holzer;
    }

    // Both members are declared before the drawing and therefore destroyed after it.
    CRefPointer<CHolz> m_pSparren = new CHolz(kSparren);
    CRefPointer<CHolz> m_pBohle = new CHolz(kBohle);
    CArbeitsZeichnung m_Zeichnung;
};

TEST_F(SheetMemberPick, ARunningPickIsRefilledWithEveryMemberOfTheDrawingButForTheEmptyingId)
{
    for (const UINT nId : {1u, CArbeitsBlatt::kHolzWahlOhneKandidaten})
    {
        CRefPointer<CWZGraphObjAuswahl<CHolz>> wahl(new CWZGraphObjAuswahl<CHolz>(
            nId, &Blatt(), Blatt().GetAktiverBereich(), &Blatt(), 0, 2, nullptr, nullptr, 0, 0));
        // This member is not in the drawing, so a refill cannot bring it back: were it still
        // offered or marked, it would be left over from before.
        const CRefPointer<CHolz> pFremd(new CHolz(kSparren));
        wahl->AddObjekt(pFremd, pFremd, TRUE, FALSE);
        ASSERT_EQ(wahl->GetAuswahl().GetSize(), 1);

        Blatt().LadeHolzWahl(nId, wahl);
        EXPECT_EQ(wahl->GetAuswahl().GetSize(), 0) << "the earlier candidate left the selection";
        EXPECT_EQ((pFremd->GetStatus() & CWZGOAuswahlBase::kMarkiert), 0u) << "and its mark";
        const std::vector<CHolz*> erwartet =
            nId == CArbeitsBlatt::kHolzWahlOhneKandidaten ? std::vector<CHolz*>{}
                                                          : std::vector<CHolz*>{m_pSparren, m_pBohle};
        EXPECT_EQ(Angeboten(*wahl), erwartet) << nId;
        EXPECT_EQ(wahl->GetGraphObjAnzahl(), static_cast<int>(erwartet.size())) << "one candidate per member";
    }
}

TEST_F(SheetMemberPick, ANewPickNeverOffersAnExcludedKind)
{
    const CRefPointer<CWZBase> laufend(new CWZBase(5, &Blatt(), Blatt().GetAktiverBereich(), &Blatt()));
    ASSERT_EQ(laufend->Start(), 1);

    Blatt().StartHolzWahlOhneArten(6, {kBohle}, 1, 0, 1);
    EXPECT_EQ(Blatt().GetTool(5), nullptr) << "the running tool was ended";
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(Blatt().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), 6u);
    EXPECT_EQ(Angeboten(*pWahl), (std::vector<CHolz*>{m_pSparren}));

    Blatt().KillAlleWerkzeuge();
    // With both kinds excluded no member of the drawing is left.
    Blatt().StartHolzWahlOhneArten(7, {kBohle, kSparren}, 1, 0, 1);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr) << "nothing to pick: the pick does not start";

    Blatt().nVerlassen = 2;
    // The empty list excludes nothing and both members could be offered, so the null tool below
    // comes from the sheet's refusal, not from a lack of candidates.
    Blatt().StartHolzWahlOhneArten(8, {}, 1, 0, 1);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr) << "a sheet that may not be left starts nothing";
}
} // namespace holzwahl_test
