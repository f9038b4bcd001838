// The trimmer joints on a 0.12 × 0.24 rafter whose end runs into a trimmer across it: the overlap
// rule, the joint each kind makes, the second update that makes no second joint, the tenon that
// deletes itself once the trimmer is moved away, a joist at an edge joist, and the stored forms.
#include "model/machining/WechselZapfen.h"

#include "geometry/tests/FlaecheTestHilfen.h"
#include "model/machining/AnschlussKamm.h"
#include "model/machining/Marker.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Randbalken.h"
#include "model/positions/Wechsel.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wechsel_verbindungen_test
{
using namespace kopf_test;

namespace
{
// Sets plain boxes as a rafter and a trimmer across its end, runs the overall calculation's update
// of the trimmer joints and looks at the machinings left on the rafter. SetUp makes the plane and
// the rafter, Wechsel adds a trimmer whose pattern carries the joint kind, and Aktualisiere runs
// the update, so a trimmer has to exist before it. Some tests then apply the joint with
// ModifyKoerper, which can also delete it. Tests that loop over trimmers take each one away again,
// because the rafter and the project are shared by the cases.
class WechselVerbindungen : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pFlaeche = TraegerRechteck(0, 8, -2, 2);
        m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
        // The rafter ends at x = 4, exactly where the trimmer's box begins, and takes up y from 0
        // to 0.12.
        m_pSparren = Holz(Position(IDS_KIND_RAFTER), CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24), CPunkt(1, 0, 0));
    }

    // A position of the kind on the plane, held by the test.
    CBasePosition* Position(UINT nArt)
    {
        const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(nArt, nullptr, m_pFlaeche);
        return pPosition;
    }
    // A member of the position whose body is the box from a to b, its length along x and Z up.
    CHolz* Holz(CBasePosition* pPosition, const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        const CPunkt z(0, 0, 1);
        // The width axis z × x completes a right-handed frame: (0, 1, 0) for a rafter along x,
        // (-1, 0, 0) for a trimmer along y.
        pPosition->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt()});
        const CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{a, b}});
        // Uses the same axes as the frame, so that the body's faces are classed by the member's
        // own directions. This is done before the member gets the body.
        BestimmeArten(*pKoerper, x, z.Kreuzprodukt(x), z);
        pHolz->SetKoerper(pKoerper);
        pPosition->AddHolz(pHolz);
        m_hoelzer.emplace_back(pHolz);
        return pHolz;
    }
    // A trimmer of the joint kind across the rafter's end, from y = -1 to the given y.
    CHolz* Wechsel(int nVerbindung, double dBisY = 1.0)
    {
        auto* pMuster = new CWechsel;
        // The joint kind belongs to the pattern, not to the member. The update reads it anew on
        // each run, so a later change to the pattern takes effect with the next update.
        pMuster->SetWechselVerbindung(nVerbindung);
        const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pMuster, m_pFlaeche, 0));
        pPosition->AddToDataBase(FALSE);
        // The counted reference keeps the position alive after this function. The tests reach the
        // newest trimmer's position as the last entry.
        m_positionen.emplace_back(pPosition);
        // Only the far end in y varies. At the default of 1.0 the trimmer covers the rafter's
        // whole width; a value below 0.12 covers just a part of it.
        return Holz(pPosition, CPunkt(4, -1, 0), CPunkt(4.12, dBisY, 0.24), CPunkt(0, 1, 0));
    }
    // The rafter's machinings, in list order.
    std::vector<CBaseBearbeitung*> Bearbeitungen() const
    {
        // Collects the pointers in a list of its own, so that a test can delete machinings while
        // walking it without disturbing the member's list.
        std::vector<CBaseBearbeitung*> liste;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : m_pSparren->GetBearbeitungen().GetFolge())
            liste.push_back(pBearbeitung);
        return liste;
    }
    void Aktualisiere(CHolz& holz) { GetGesamtBerechnung()->AktualisiereWechselVerbindungen(holz); }
    bool Eingereiht(const CHolz& holz) const
    {
        return GetGesamtBerechnung()->GetHolzListe().FindeEintrag(&holz) != nullptr;
    }

    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    std::vector<CRefPointer<CBasePosition>> m_positionen;
    CHolz* m_pSparren = nullptr;
};
} // namespace

TEST_F(WechselVerbindungen, OnlyAHeadMoreThanHalfWithinTheTrimmerGetsAJoint)
{
    struct Fall
    {
        double dAnteil; // of the rafter's width across the trimmer's length that lies within it
        size_t nVerbindungen;
    } const faelle[] = {{0.45, 0}, {0.55, 1}, {1.0, 1}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dAnteil);
        // The trimmer begins at y = -1 and ends at the share times 0.12: 0.45 gives 0.054 and 0.55
        // gives 0.066, on either side of half the width, 0.06.
        CHolz* pWechsel = Wechsel(2, fall.dAnteil * 0.12);
        Aktualisiere(*m_pSparren);
        EXPECT_EQ(Bearbeitungen().size(), fall.nVerbindungen);
        for (CBaseBearbeitung* pBearbeitung : Bearbeitungen())
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung, TRUE);
        // Without a body and out of the database this trimmer no longer stands at the rafter's
        // end, so the next case meets only its own.
        pWechsel->SetKoerper(nullptr);
        m_positionen.back()->RemoveFromDataBase();
    }
}

TEST_F(WechselVerbindungen, EachJointKindMakesItsJointAndQueuesTheMemberButForTheMarker)
{
    // Kinds 8 and 9 make the same class and differ in the code they report: 8 answers 7 and 9
    // answers 2, the codes of the two plain tenons.
    struct Fall
    {
        int nVerbindung;
        const char* pszKlasse;
        int nZapfenArt; // the joint code the transfer reads; 0 for the marker and the comb
        bool bEingereiht;
    } const faelle[] = {
        {2, "CWechselZapfen", 2, true},
        {7, "CWechselZapfen", 7, true},
        {8, "CWechselZapfenMitBohrung", 7, true},
        {9, "CWechselZapfenMitBohrung", 2, true},
        {3, "CWechselSchwalbe", 3, true},
        {4, "CAnschlussKamm", 0, true},
        {1, "CMarker", 0, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.nVerbindung);
        // An entry left by the case before would hide a joint that fails to queue the rafter, and
        // would make the marker's case fail.
        GetGesamtBerechnung()->GetHolzListe().RemoveAll();
        CHolz* pWechsel = Wechsel(fall.nVerbindung);
        Aktualisiere(*m_pSparren);
        const std::vector<CBaseBearbeitung*> liste = Bearbeitungen();
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_STREQ(liste[0]->GetRuntimeClass()->m_lpszClassName, fall.pszKlasse);
        EXPECT_EQ(liste[0]->IstUserBearbeitung(), 0);
        // A dovetail gives its code through GetZapfenArt, the tenons through GetKopfAnschlussArt.
        // For a 0 in the table no code is compared.
        if (auto* pSchwalbe = KindCast<CSchwalbe>(liste[0]))
        {
            EXPECT_EQ(pSchwalbe->GetZapfenArt(), fall.nZapfenArt);
        }
        else if (fall.nZapfenArt != 0)
        {
            EXPECT_EQ(liste[0]->GetKopfAnschlussArt(), fall.nZapfenArt);
        }
        EXPECT_EQ(Eingereiht(*m_pSparren), fall.bEingereiht);
        // In a head machining the rafter is the first member and the trimmer the second. The
        // machining is applied to the rafter, which must have a head body afterwards.
        if (auto* pZapfen = KindCast<CKopfBearbeitung>(liste[0]))
        {
            EXPECT_EQ(pZapfen->GetErstesHolz(), m_pSparren);
            EXPECT_EQ(pZapfen->GetZweitesHolz(), pWechsel);
            EXPECT_TRUE(pZapfen->ModifyKoerper(m_pSparren)) << "the head body stands";
            EXPECT_NE(m_pSparren->GetKopfKoerper(TRUE), nullptr);
        }
        CLoeschDienste::Get().LoescheBearbeitung(liste[0], TRUE);
        pWechsel->SetKoerper(nullptr);
        m_positionen.back()->RemoveFromDataBase();
    }
}

TEST_F(WechselVerbindungen, ASecondUpdateKeepsTheOneTenonAndAMovedTrimmerLetsItGo)
{
    CHolz* pWechsel = Wechsel(7);
    Aktualisiere(*m_pSparren);
    // The second run has to recognise the tenon already there instead of adding another.
    Aktualisiere(*m_pSparren);
    ASSERT_EQ(Bearbeitungen().size(), 1u);
    const CPtr<CBaseBearbeitung> pZapfen(Bearbeitungen()[0]);
    EXPECT_TRUE(pZapfen->ModifyKoerper(m_pSparren));

    // Moved away: applying the tenon finds another partner or none and the tenon deletes itself.
    SetzeKiste(*pWechsel, CPunkt(6, -1, 0), CPunkt(6.12, 1, 0.24));
    // The trimmer now starts at x = 6, 2 beyond the rafter's end. The call returns FALSE and
    // removes the tenon while it runs, so a caller must not count on the object afterwards.
    EXPECT_FALSE(pZapfen->ModifyKoerper(m_pSparren));
    // Either outcome counts as gone: the pointer has become null, or the object still exists but
    // has left the database.
    EXPECT_FALSE(pZapfen && pZapfen->IsInDataBase());
    EXPECT_TRUE(Bearbeitungen().empty());

    // And the update takes away what a trimmer of kind 0 leaves.
    SetzeKiste(*pWechsel, CPunkt(4, -1, 0), CPunkt(4.12, 1, 0.24));
    Aktualisiere(*m_pSparren);
    ASSERT_EQ(Bearbeitungen().size(), 1u);
    // The trimmer is back in place and touches the rafter, so here the kind 0 alone makes the
    // update remove the joint.
    static_cast<CWechsel*>(m_positionen.back()->GetMuster())->SetWechselVerbindung(0);
    Aktualisiere(*m_pSparren);
    EXPECT_TRUE(Bearbeitungen().empty());
}

TEST_F(WechselVerbindungen, OnlyRaftersStudsJoistsAndDoubleTiesAreUpdated)
{
    Wechsel(2);
    for (const UINT nArt : {IDS_KIND_PURLIN, IDS_KIND_EDGE_JOIST, IDS_KIND_STUD})
    {
        SCOPED_TRACE(nArt);
        // The members get the same box as the fixture's rafter. Their place suits a joint, so only
        // the kind of the position decides: one for the stud, none for purlin and edge joist.
        CHolz* pHolz = Holz(Position(nArt), CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24), CPunkt(1, 0, 0));
        Aktualisiere(*pHolz);
        EXPECT_EQ(pHolz->GetBearbeitungen().GetFolge().size(), nArt == IDS_KIND_STUD ? 1u : 0u);
    }
}

TEST_F(WechselVerbindungen, AJoistAtAnEdgeJoistOfAnOpeningGetsTheEdgeJoistsJoint)
{
    // A joist layer 8 × 6 with a hole from x 4 to 6; the edge joist along the hole's side x = 4.
    const CRefPointer<CTraegerFlaeche> pLage = TraegerRechteck(0, 8, -2, 4);
    auto loch = PunkteAus({CPunkt(4, -1), CPunkt(4, 3), CPunkt(6, 3), CPunkt(6, -1)});
    pLage->AddLochAusPunkten(loch);
    pLage->SetArt(0, CTraegerFlaeche::kArtBalkenlage);
    CTraegerKante* pKante = nullptr;
    // The layer's outer sides lie at x = 0 and x = 8, so the hole's side is the only edge with
    // both ends at 4.
    for (CTraegerKante* pKandidat : pLage->GetTraegerKanten())
        if (pKandidat->GetAnfangsPunkt()->x == 4.0 && pKandidat->GetEndPunkt()->x == 4.0)
            pKante = pKandidat;
    ASSERT_NE(pKante, nullptr);
    auto* pMuster = new CRandbalken(TRUE);
    // The edge joist's own pattern carries the joint kind here, in the trimmer's place; 3 is the
    // dovetail, as in the table of kinds.
    pMuster->SetWechselVerbindung(3);
    const CRefPointer<CKantenPosition> pRand(new CKantenPosition(pMuster, pKante, FALSE, pLage));
    pRand->AddToDataBase(FALSE);
    m_positionen.emplace_back(pRand);
    // Settled first, so that a missing joint below cannot come from an edge joist lying elsewhere.
    ASSERT_TRUE(CRandbalken::LiegtAnAussparung(*pRand));
    Holz(pRand, CPunkt(4, -1, 0), CPunkt(4.12, 3, 0.24), CPunkt(0, 1, 0));

    // The joist meets the edge joist at x = 4 with y from 1 to 1.12, well inside its run from -1
    // to 3.
    CHolz* pBalken = Holz(Position(IDS_KIND_JOIST), CPunkt(0, 1, 0), CPunkt(4, 1.12, 0.24), CPunkt(1, 0, 0));
    Aktualisiere(*pBalken);
    ASSERT_EQ(pBalken->GetBearbeitungen().GetFolge().size(), 1u);
    EXPECT_NE(KindCast<CWechselSchwalbe>(pBalken->GetBearbeitungen().GetFolge().front().operator->()),
              nullptr);
    // A rafter at the same edge joist is no joist: the edge joist is not its trimmer.
    CHolz* pSparren =
        Holz(Position(IDS_KIND_RAFTER), CPunkt(0, 2, 0), CPunkt(4, 2.12, 0.24), CPunkt(1, 0, 0));
    // This member ends at x = 4 like the joist, only further along, so its kind alone makes the
    // difference.
    Aktualisiere(*pSparren);
    EXPECT_TRUE(pSparren->GetBearbeitungen().GetFolge().empty());
}

TEST_F(WechselVerbindungen, TextsAndStoredForms)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CHolz* pWechsel = Wechsel(2);
    const CRefPointer<CWechselZapfen> pZapfen(new CWechselZapfen(*pWechsel, *m_pSparren, false, TRUE));
    const CRefPointer<CWechselZapfenMitBohrung> pMitBohrung(
        new CWechselZapfenMitBohrung(*pWechsel, *m_pSparren, true, TRUE));
    const CRefPointer<CWechselSchwalbe> pSchwalbe(new CWechselSchwalbe(*pWechsel, *m_pSparren));
    struct Fall
    {
        const CBaseBearbeitung* pBearbeitung;
        const char* pszAmHolz;
        const char* pszAmWechsel;
    } const faelle[] = {
        {pZapfen, "Trimmer tenon", "Trimmer tenon hole"},
        {pMitBohrung, "Trimmer tenon with drill hole", "Trimmer tenon with drill hole"},
        {pSchwalbe, "Trimmer dove tail", "Trimmer dove tail hole"},
    };
    // The member passed to GetText picks the side: the rafter has the tenon, the trimmer the hole
    // for it. The tenon with drill hole reads the same on both.
    for (const Fall& fall : faelle)
    {
        CString text;
        fall.pBearbeitung->GetText(text, m_pSparren);
        EXPECT_STREQ(text, fall.pszAmHolz);
        fall.pBearbeitung->GetText(text, pWechsel);
        EXPECT_STREQ(text, fall.pszAmWechsel);
    }

    // The counter is set back before each object is made, so that the record compared does not
    // depend on how many machinings came earlier.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CWechselZapfen zapfen;
    EXPECT_NE(golden_satz::WieGolden(zapfen, "WechselZapfen-v1.hex"), nullptr);
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CWechselZapfenMitBohrung mitBohrung;
    EXPECT_NE(golden_satz::WieGolden(mitBohrung, "WechselZapfenMitBohrung-v1.hex"), nullptr);
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CWechselSchwalbe schwalbe;
    EXPECT_NE(golden_satz::WieGolden(schwalbe, "WechselSchwalbe-v1.hex"), nullptr);
    // A record of form 2 must be refused with badSchema instead of being read.
    EXPECT_EQ(archiv_fassung::Ursache<CWechselZapfen>(
                  archiv_fassung::AlteFassung<CWechselZapfen, CZapfen>(2, [](CArchive&) {})),
              CArchiveException::badSchema);
}
} // namespace wechsel_verbindungen_test
