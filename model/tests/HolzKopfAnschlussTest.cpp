// The head connections of a member: the joints of its pattern's kind at its ends, the question
// before joints the user placed are replaced, the removal of the automatic ones and the post
// connection milling.
#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/AnschlussFraesung.h"
#include "model/machining/AnschlussKamm.h"
#include "model/machining/Marker.h"
#include "model/machining/Stellbrettnut.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Versatz.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/Pfosten.h"
#include "model/positions/Schwelle.h"
#include "model/roofmembers/GratSparren.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace holzkopfanschluss_test
{
// The fixture puts this depth into the settings, so the expected head extension and pocket volumes
// can be worked out from it whatever the default setting is.
constexpr double kKammtiefe = 0.03;
constexpr double kToleranz = 1e-9;

// A carrier plane of a wall.
class WandEbene : public CTraegerFlaeche
{
public:
    CWand* GetWand() const override { return m_pWand; }
    CRefPointer<CWand> m_pWand;
};

// A wall whose switch for the post connection can be set by a test; it starts switched on, so a
// test that leaves it alone gets a wall that asks for the mortising.
class SchaltendeWand : public CWand
{
public:
    BOOL IstPfostenAnschlussGeschaltet() const override { return m_bGeschaltet; }
    BOOL m_bGeschaltet = TRUE;
};

class HolzKopfAnschluss : public ProjektSpeicherTest
{
protected:
    // Deleted machinings leave the store only while the building computation is on.
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_einstellungen.m_Settings.SetKammtiefe(kKammtiefe, false);
        // The earlier state is remembered so that TearDown switches the computation off only if it
        // was off before the test.
        m_bBerechnungWarAn = GetGesamtBerechnung()->IsAktiv();
        GetGesamtBerechnung()->Einschalten();
    }
    void TearDown() override
    {
        // Members and positions are released while the computation is still on and before the base
        // class takes the store down; the members go before the positions they belong to.
        m_hoelzer.clear();
        m_positionen.clear();
        if (!m_bBerechnungWarAn)
            GetGesamtBerechnung()->Abschalten();
        ProjektSpeicherTest::TearDown();
    }

    // A stored member of the kind and pattern whose body is the box from a to b, along x by default.
    CHolz* Neues(UINT nArt = 1203, CHolzMuster* pMuster = nullptr, CTraegerFlaeche* pTraeger = nullptr,
                 const CPunkt& a = CPunkt(0, 0, 0), const CPunkt& b = CPunkt(4, 0.1, 0.2))
    {
        m_positionen.emplace_back(HolzPosition(nArt, pMuster, pTraeger));
        m_hoelzer.push_back(GespeichertesHolz(m_positionen.back(), a, b));
        return m_hoelzer.back();
    }
    // A stored member along y whose body is the box from a to b, its frame y, -x, z.
    CHolz* Quer(const CPunkt& a, const CPunkt& b, UINT nArt = 1203, CHolzMuster* pMuster = nullptr,
                CTraegerFlaeche* pTraeger = nullptr)
    {
        // The member is first made like one along x and then gets its own frame. The face kinds
        // must be determined again for the new axes, or the heads would still be taken at the x
        // ends.
        CHolz* pHolz = Neues(nArt, pMuster, pTraeger, a, b);
        const CPunkt x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
        m_positionen.back()->SetRahmen({x, y, z, CPunkt(0, 0, 0)});
        BestimmeArten(*pHolz->GetKoerper(), x, y, z);
        return pHolz;
    }
    // A stored upright post whose body is the box from a to b, its frame z, x, y (or z, -x, -y): its
    // width along x in the wall plane, its end head on top.
    CHolz* Pfosten(const CPunkt& a, const CPunkt& b, CHolzMuster* pMuster = nullptr,
                   CTraegerFlaeche* pTraeger = nullptr, bool bGespiegelt = false)
    {
        CHolz* pHolz = Neues(1199, pMuster, pTraeger, a, b);
        // The mirrored post turns y and z together, which keeps the frame right-handed: z × (-x) =
        // -y. Its axis still points up, so the end head stays on top.
        const double s = bGespiegelt ? -1.0 : 1.0;
        const CPunkt x(0, 0, 1), y(s, 0, 0), z(0, s, 0);
        m_positionen.back()->SetRahmen({x, y, z, CPunkt(0, 0, 0)});
        BestimmeArten(*pHolz->GetKoerper(), x, y, z);
        return pHolz;
    }
    // A stored member 0.1 thick in the wall plane rising at the slope (in degrees) from x = -1 to
    // x = 1: its lower side z = z0 + x·tan α, 0.2 high square to it; its axis up the slope, or down.
    CHolz* Schraeg(double dGrad, double z0, UINT nArt, CHolzMuster* pMuster, bool bAbwaerts = false)
    {
        const double dNeigung = dGrad * kPi / 180.0;
        // The height is measured vertically in the profile, so 0.2 square to the slope becomes 0.2
        // / cos α; at 30 degrees that is about 0.231.
        const double t = std::tan(dNeigung), h = 0.2 / std::cos(dNeigung);
        CHolz* pHolz = Neues(nArt, pMuster);
        // The box from Neues is replaced by the sloping profile, whose points are pairs of x and
        // z. The lower side passes through z0 at x = 0, the post's lower corner in the mortising
        // tests.
        pHolz->SetKoerper(Profilkoerper({{-1, z0 - t}, {1, z0 + t}, {1, z0 + t + h}, {-1, z0 - t + h}}));
        // Turning the axis down the slope also turns the third axis, which comes from the cross
        // product. It then points down out of the lower side, while the body itself stays the
        // same.
        const CPunkt x = (bAbwaerts ? -1.0 : 1.0) * CPunkt(std::cos(dNeigung), 0, std::sin(dNeigung)),
                     y(0, 1, 0);
        m_positionen.back()->SetRahmen({x, y, x.Kreuzprodukt(y), CPunkt(0, 0, 0)});
        BestimmeArten(*pHolz->GetKoerper(), x, y, x.Kreuzprodukt(y));
        return pHolz;
    }
    // The mortiser setting of the timber-frame exterior walls.
    void Fraesmass(int nTyp, double dMass)
    {
        // Type 0 takes the measure horizontally and type 1 as a depth square to the rafter's side,
        // as the cases of the seat test work out.
        m_einstellungen.m_Settings.SetFraesungHRB(0, nTyp, dMass, true, false);
    }
    // A tenon the user placed at the end of the member, turned by the quarter turns.
    CZapfen* BenutzerZapfen(CHolz& holz, int nEnde, int nWendung)
    {
        // The end is 1 for the end head and 0 for the start, whereas GetKopfSeite reports the two
        // heads as 1 and -1. The tenon joins the member's machinings through AddHolz, so the
        // caller need not keep the pointer.
        auto* pZapfen = new CZapfen(nEnde, false, TRUE);
        pZapfen->SetWendung(nWendung);
        pZapfen->AddHolz(&holz);
        return pZapfen;
    }

    BOOL m_bBerechnungWarAn = FALSE;
    SettingsFixture m_einstellungen;
    // Declared after the settings it points to, so it is destroyed before them.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_installiert{&m_einstellungen.m_Settings};
    ScopedLanguageLibrary m_sprache{"Sprache.DLL"};
    CAufzeichnendeUmgebung m_umgebung;
    std::vector<CRefPointer<CBasePosition>> m_positionen;
    std::vector<CRefPointer<CHolz>> m_hoelzer;
};
} // namespace holzkopfanschluss_test

using namespace holzkopfanschluss_test;

TEST_F(HolzKopfAnschluss, EachKindMakesItsJointsAtTheEndsItNames)
{
    struct Fall
    {
        int nArt;
        const char* pszKlasse;
        int nAnschlussArt;
        std::vector<int> seiten;
    };
    // Kinds 4, 6 and 11 give nothing here. The members of earlier cases stay in the store at the
    // very same place, and these kinds must not take them for partners.
    const Fall faelle[] = {
        {2, "CZapfen", 2, {-1, 1}},
        {3, "CSchwalbe", 3, {-1, 1}},
        {4, "", 0, {}},
        {5, "CVersatz", 5, {-1, 1}},
        {6, "", 0, {}},
        {7, "CZapfen", 7, {-1, 1}},
        {8, "CZapfenMitBohrung", 8, {-1, 1}},
        {9, "CZapfenMitBohrung", 9, {-1, 1}},
        {10, "CVersatz", 10, {-1, 1}},
        {11, "", 0, {}},
    };
    for (const Fall& f : faelle)
    {
        CHolz* pHolz = Neues();
        int nAntwort = 0;
        // The result tells whether joints were made, not how many: a member with a tenon at both
        // ends still gives 1.
        EXPECT_EQ(pHolz->KopfAnschluesse(f.nArt, nAntwort), f.seiten.empty() ? 0 : 1) << f.nArt;
        const CBearbeitungsFolge bearbeitungen = pHolz->GetBearbeitungen().GetFolge();
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // sides by the position in the member's list, start head first.
        ASSERT_EQ(bearbeitungen.size(), f.seiten.size()) << f.nArt;
        for (size_t i = 0; i < bearbeitungen.size(); ++i)
        {
            EXPECT_TRUE(bearbeitungen[i]->IstKlasse(f.pszKlasse)) << f.nArt;
            EXPECT_EQ(bearbeitungen[i]->GetKopfAnschlussArt(), f.nAnschlussArt) << f.nArt;
            EXPECT_EQ(bearbeitungen[i]->GetKopfSeite(), f.seiten[i]) << f.nArt;
            EXPECT_EQ(bearbeitungen[i]->IstUserBearbeitung(), 0) << f.nArt;
            EXPECT_EQ(bearbeitungen[i]->GetErstesHolz(), pHolz) << f.nArt;
        }
        EXPECT_EQ(nAntwort, 0) << "nothing to ask";
        EXPECT_TRUE(m_umgebung.m_Fragen.empty());
    }
}

TEST_F(HolzKopfAnschluss, TheUserIsAskedOnceBeforeTheUsersJointsAreReplaced)
{
    struct Fall
    {
        const char* name;
        int nAntwortVorher;
        BOOL bJa;
        size_t nFragen;
        int nAntwortNachher;
        bool bBenutzerZapfenBleibt;
    };
    // The answer goes in and out. With 0 the user is asked, and No leaves 2 while Yes leaves 1. A
    // 1 that comes in suppresses the question and keeps the user's tenon, although the same value
    // is what a Yes leaves behind.
    const Fall faelle[] = {
        {"No keeps the user's tenon", 0, FALSE, 1, 2, true},
        {"Yes replaces it", 0, TRUE, 1, 1, false},
        {"an earlier answer keeps it without asking", 1, TRUE, 0, 1, true},
    };
    for (const Fall& f : faelle)
    {
        // The recording environment belongs to the fixture, so the questions of the case before
        // must go for the count to be right.
        m_umgebung.m_Fragen.clear();
        m_umgebung.m_bAntwortJa = f.bJa;
        CHolz* pHolz = Neues();
        // Turn 3 is chosen because it differs from an unturned tenon; that is how the check
        // further down can tell that a replacing tenon took the turn over.
        const CPtr<CZapfen> pBenutzer(BenutzerZapfen(*pHolz, 1, 3));
        int nAntwort = f.nAntwortVorher;
        // The call reports 1 even where the user's tenon stays, since the free start head gets an
        // automatic tenon in all three cases.
        EXPECT_EQ(pHolz->KopfAnschluesse(2, nAntwort), 1) << f.name;
        ASSERT_EQ(m_umgebung.m_Fragen.size(), f.nFragen) << f.name;
        if (f.nFragen)
        {
            EXPECT_EQ(m_umgebung.m_Fragen[0], "Sollen die Kopfanschlüsse ersetzt werden") << f.name;
        }
        EXPECT_EQ(nAntwort, f.nAntwortNachher) << f.name;

        CZapfen* pAnfang = nullptr;
        CZapfen* pEnde = nullptr;
        pHolz->GetKopfZapfen(pAnfang, pEnde);
        ASSERT_NE(pAnfang, nullptr) << f.name;
        ASSERT_NE(pEnde, nullptr) << f.name;
        EXPECT_EQ(pAnfang->IstUserBearbeitung(), 0) << f.name;
        EXPECT_EQ(pEnde == pBenutzer, f.bBenutzerZapfenBleibt) << f.name;
        EXPECT_EQ(pEnde->IstUserBearbeitung(), f.bBenutzerZapfenBleibt ? 1 : 0) << f.name;
        EXPECT_EQ(pEnde->GetWendung(), 3) << f.name << ": the new tenon takes the old one's turn";
        // One tenon per head: the user's is either kept or replaced, never joined by a second one
        // at the same end.
        EXPECT_EQ(pHolz->GetBearbeitungen().GetFolge().size(), 2u) << f.name;
    }
}

TEST_F(HolzKopfAnschluss, KindZeroRemovesOnlyTheMembersAutomaticJoints)
{
    CHolz* pHolz = Neues();
    CHolz* pAnderes = Neues();
    // Starting with 1 means that no question comes up, here and in the other tests that are not
    // about the question.
    int nAntwort = 1;
    pHolz->KopfAnschluesse(7, nAntwort);
    BenutzerZapfen(*pHolz, 0, 0);
    // A tenon of another member that has this one as its partner.
    auto* pFremd = new CZapfen(1, false, TRUE);
    // The other member is added first and so is the one the tenon belongs to; the member under
    // test becomes a mere partner of it.
    pFremd->AddHolz(pAnderes);
    // As the partner search appends it.
    pFremd->CBaseBearbeitung::AddHolz(pHolz);
    // Made automatic on purpose: what must save this tenon from removal is that it belongs to
    // another member, not that a user placed it.
    pFremd->SetUserBearbeitung(0);
    // Three rather than four: of the two automatic tenons of kind 7 one is still listed once the
    // user's tenon stands at the start.
    ASSERT_EQ(pHolz->GetBearbeitungen().GetFolge().size(), 3u);

    EXPECT_EQ(pHolz->KopfAnschluesse(0, nAntwort), 0);
    const CBearbeitungsFolge bleiben = pHolz->GetBearbeitungen().GetFolge();
    // Just the remaining automatic tenon goes. The user's tenon and the foreign one stay, in their
    // old order.
    ASSERT_EQ(bleiben.size(), 2u);
    EXPECT_EQ(bleiben[0]->IstUserBearbeitung(), 1);
    EXPECT_EQ(bleiben[1], pFremd);
}

TEST_F(HolzKopfAnschluss, ConnectionCogsAreRenewedNotAddedUp)
{
    CHolz* pHolz = Neues();
    // The crossing member's side touches the end head at x = 4, which gives both kinds the same
    // partner. Nothing lies at the start, so one machining is all that can result.
    Quer(CPunkt(4, -1, 0), CPunkt(4.1, 1, 0.2));
    int nAntwort = 1;
    pHolz->KopfAnschluesse(4, nAntwort);
    // The second call uses another kind: the groove has to displace the cogging of kind 4, not
    // just an older groove.
    pHolz->KopfAnschluesse(6, nAntwort);
    const CBearbeitungsFolge bearbeitungen = pHolz->GetBearbeitungen().GetFolge();
    ASSERT_EQ(bearbeitungen.size(), 1u);
    EXPECT_TRUE(bearbeitungen[0]->IstKlasse("CStellbrettnut"));
}

TEST_F(HolzKopfAnschluss, AMarkerGoesOnTheMemberAHeadRestsOn)
{
    CHolz* pHolz = Neues();
    // A purlin across the member's end head, its side against the head face.
    CHolz* pPfette = Neues(40006, nullptr, nullptr, CPunkt(4, -1, -0.1), CPunkt(4.2, 1, 0.3));
    // The default frame runs along x, so the purlin needs the frame of a member along y before its
    // side can count as a side against the head.
    const CPunkt x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
    m_positionen.back()->SetRahmen({x, y, z, CPunkt(0, 0, 0)});
    BestimmeArten(*pPfette->GetKoerper(), x, y, z);
    int nAntwort = 0;
    EXPECT_EQ(pHolz->KopfAnschluesse(1, nAntwort), 1);
    const CBearbeitungsFolge bearbeitungen = pHolz->GetBearbeitungen().GetFolge();
    // The start head at x = 0 rests on nothing and gets no marker.
    ASSERT_EQ(bearbeitungen.size(), 1u) << "a marker at the end only";
    EXPECT_TRUE(bearbeitungen[0]->IstKlasse("CMarker"));
    EXPECT_EQ(bearbeitungen[0]->GetZweitesHolz(), pPfette);
    EXPECT_EQ(bearbeitungen[0]->GetKopfAnschlussArt(), 1);
    // Renewed, the marking replaces the older one.
    pHolz->KopfAnschluesse(1, nAntwort);
    EXPECT_EQ(pHolz->GetBearbeitungen().GetFolge().size(), 1u);
}

TEST_F(HolzKopfAnschluss, APostIsMortisedOnlyWhenTheProjectAndItsWallAsk)
{
    CBauvorhaben projekt;
    // The environment holds a plain pointer to this local project, which is why it is reset at the
    // end: the fixture outlives the project.
    m_umgebung.m_pProjekt = &projekt;
    CRefPointer<WandEbene> pEbene(new WandEbene);
    CRefPointer<SchaltendeWand> pWand(new SchaltendeWand);
    pEbene->m_pWand = pWand;
    // A rafter across the posts' end in their plane.
    Quer(CPunkt(3.9, -1, 0), CPunkt(4.1, 1, 0.2), 1203, new CSparren);
    struct Fall
    {
        const char* name;
        CHolzMuster* pMuster;
        UINT nArt;
        int nProjekt;
        BOOL bWand;
        bool bFraesung;
    };
    auto* pEckpfosten = new CEckPfosten;
    // The stud kind is what sets this corner stud apart from the default one in the table, which
    // gets no milling.
    pEckpfosten->SetStaenderArt(CEckPfosten::kLaengsStaender);
    // A milling needs the project setting 2, a wall that is switched on and a fitting pattern. The
    // beam has the same kind number 1199 as the posts, so its case shows that the pattern decides
    // and not the number.
    const Fall faelle[] = {
        {"a post with the setting 2", new CPfosten, 1199, 2, TRUE, true},
        {"a post with the setting 1", new CPfosten, 1199, 1, TRUE, false},
        {"a post on a wall whose switch is off", new CPfosten, 1199, 2, FALSE, false},
        {"a corner stud in the corner", pEckpfosten, 1297, 2, TRUE, true},
        {"a corner stud away from the corner", new CEckPfosten, 1297, 2, TRUE, false},
        {"a beam", new CHolzMuster, 1199, 2, TRUE, false},
    };
    for (const Fall& f : faelle)
    {
        projekt.m_PfostenAnschluss = Int(f.nProjekt);
        pWand->m_bGeschaltet = f.bWand;
        // The carrier plane is the link to the wall: the member sits on the plane, and the plane's
        // GetWand hands out the wall with the switch.
        CHolz* pHolz = Neues(f.nArt, f.pMuster, pEbene);
        int nAntwort = 1;
        pHolz->KopfAnschluesse(11, nAntwort);
        const CBearbeitungsFolge bearbeitungen = pHolz->GetBearbeitungen().GetFolge();
        ASSERT_EQ(bearbeitungen.size(), f.bFraesung ? 1u : 0u) << f.name;
        if (f.bFraesung)
        {
            EXPECT_TRUE(bearbeitungen[0]->IstKlasse("CAnschlussFraesung")) << f.name;
        }
    }
    m_umgebung.m_pProjekt = nullptr;
}

// ---- The connection coggings and the stillage-board grooves

namespace holzkopfanschluss_test
{
// The automatic machinings of the member's list that have the member as their first member.
std::vector<CBaseBearbeitung*> Eigene(CHolz& holz)
{
    // A member's list also holds machinings in which it is just a partner, so the first member is
    // compared. The pointers are plain ones and must be fetched again after a call that renews the
    // joints.
    std::vector<CBaseBearbeitung*> eigene;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (pBearbeitung->GetErstesHolz() == &holz)
            eigene.push_back(pBearbeitung);
    return eigene;
}

double Bereich(const CHolz& holz, const CPunkt& richtung, bool bMax)
{
    double dMin = 0.0, dMax = 0.0;
    // A failed measurement is reported here and the function then gives 0. ASSERT_TRUE cannot be
    // used, as it needs a function that returns nothing.
    EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), richtung, dMin, dMax));
    return bMax ? dMax : dMin;
}
} // namespace holzkopfanschluss_test

TEST_F(HolzKopfAnschluss, AMemberEndingAgainstThreeJoistsGetsAConnectionCoggingIntoEachQueuedOnce)
{
    CHolz* pHolz = Neues(1203, nullptr, nullptr, CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.5));
    std::vector<CHolz*> balken;
    for (const double z : {0.0, 0.1, 0.2})
        balken.push_back(Quer(CPunkt(4, -1, z), CPunkt(4.1, 1, z + 0.1)));
    // Reaching 0.1 into the member's end: a crossing member; and one beside its end planes.
    CHolz* pKreuzend = Quer(CPunkt(3.9, -1, 0.3), CPunkt(4.1, 1, 0.5));
    // This one begins at x = 5, a full 1 beyond the head, and must not be found.
    Quer(CPunkt(5, -1, 0), CPunkt(5.1, 1, 0.3));
    // Emptied after all members are made, so that the entries counted below come from the two
    // connection runs alone.
    GetGesamtBerechnung()->GetHolzListe().RemoveAll();
    int nAntwort = 1;
    for (int nMal = 1; nMal <= 2; ++nMal)
    {
        SCOPED_TRACE(nMal);
        EXPECT_EQ(pHolz->KopfAnschluesse(4, nAntwort), 1);
        const std::vector<CBaseBearbeitung*> kaemme = Eigene(*pHolz);
        ASSERT_EQ(kaemme.size(), 3u) << "renewed, not added up";
        std::vector<CHolz*> partner;
        for (CBaseBearbeitung* pKamm : kaemme)
        {
            EXPECT_TRUE(pKamm->IstKlasse("CAnschlussKamm"));
            EXPECT_EQ(pKamm->IstUserBearbeitung(), 0);
            partner.push_back(KindCast<CHolz>(pKamm->GetZweitesHolz()));
        }
        // The order in which partners are found is not part of the check; both lists are sorted by
        // address so that they can be compared as sets.
        std::sort(partner.begin(), partner.end());
        std::vector<CHolz*> erwartet = balken;
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(partner, erwartet) << "one joist each";
        // The member that reaches 0.1 into the end overlaps the head instead of lying against it,
        // and stays without any machining.
        EXPECT_EQ(pKreuzend->GetBearbeitungen().GetCount(), 0);
    }
    const CTypedHolzList& warteschlange = GetGesamtBerechnung()->GetHolzListe();
    for (CHolz* pBalken : balken)
    {
        int nEintraege = 0;
        for (POSITION pos = warteschlange.GetHeadPosition(); pos;)
            nEintraege += *warteschlange.GetNext(pos) == pBalken ? 1 : 0;
        // Two runs with the same joists must still leave one entry, so queuing has to notice a
        // joist that is already waiting.
        EXPECT_EQ(nEintraege, 1) << "each joist queued once";
    }

    // The head reaches the comb depth into the joists, each of which gets its pocket.
    CBaseBearbeitung* pErster = Eigene(*pHolz)[0];
    CHolz* pBalken = KindCast<CHolz>(pErster->GetZweitesHolz());
    // The volume is taken before any cogging is applied, as the pocket is checked by the
    // difference.
    const double dVorher = Volumen(*pBalken->GetKoerper());
    for (CBaseBearbeitung* pKamm : Eigene(*pHolz))
        pKamm->ModifyKoerper(pHolz);
    // Three coggings lengthen the head to 4.03 and not to 4.09: each brings it to the same depth
    // instead of adding its own.
    EXPECT_NEAR(Bereich(*pHolz, CPunkt(1, 0, 0), true), 4.0 + kKammtiefe, kToleranz);
    ASSERT_TRUE(pErster->ModifyKoerper(pBalken));
    // The pocket is 0.03 deep, 0.1 wide like the member and 0.1 high like the joist, so the joist
    // loses 0.0003 although the head is 0.5 high.
    EXPECT_NEAR(Volumen(*pBalken->GetKoerper()), dVorher - kKammtiefe * 0.1 * 0.1, kToleranz);
}

TEST_F(HolzKopfAnschluss, AConnectingTimberTakesTheMemberReachingDeepIntoItsEndAsAPartner)
{
    struct FVerbindungsholz : CHolzMuster
    {
        int GetBenutzerBezeichnungId() const override { return IDS_KIND_CONNECTING; }
    };
    CHolz* pHolz =
        Neues(IDS_KIND_CONNECTING, new FVerbindungsholz, nullptr, CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.3));
    // It reaches 0.1 into the end, just like the crossing member that the joist test leaves out.
    // Here it becomes the partner, because the member is a connecting timber by kind and by
    // pattern.
    CHolz* pKreuzend = Quer(CPunkt(3.9, -1, 0.0), CPunkt(4.1, 1, 0.3));
    int nAntwort = 1;
    EXPECT_EQ(pHolz->KopfAnschluesse(4, nAntwort), 1);
    ASSERT_EQ(Eigene(*pHolz).size(), 1u);
    EXPECT_EQ(Eigene(*pHolz)[0]->GetZweitesHolz(), pKreuzend);
}

TEST_F(HolzKopfAnschluss, AConnectionCoggingWhosePartnerWentDeletesItself)
{
    CHolz* pHolz = Neues();
    CHolz* pBalken = Quer(CPunkt(4, -1, 0), CPunkt(4.1, 1, 0.2));
    int nAntwort = 1;
    pHolz->KopfAnschluesse(4, nAntwort);
    ASSERT_EQ(Eigene(*pHolz).size(), 1u);
    CBaseBearbeitung* pKamm = Eigene(*pHolz)[0];
    // The partner is taken out of the cogging alone; the joist itself stays in the store.
    pKamm->EntferneHolz(pBalken);
    EXPECT_FALSE(pKamm->ModifyKoerper(pHolz));
    // The list is read anew instead of asking pKamm, which must not be used once the cogging has
    // deleted itself.
    EXPECT_TRUE(Eigene(*pHolz).empty());
}

TEST_F(HolzKopfAnschluss, AStillageBoardSitsOnAHipRaftersSideAndGroovesAPurlin)
{
    // The board and the hip rafter share this plane. That is what makes the board sit on the
    // rafter's side, while the purlin, which has no plane, gets a groove.
    const CRefPointer<CTraegerFlaeche> pDach(new CTraegerFlaeche);
    // The board from a purlin at its start to a hip rafter at its end, on the rafter's first plane.
    CHolz* pBrett = Neues(1203, nullptr, pDach, CPunkt(-0.05, 0, 0), CPunkt(4.05, 0.03, 0.2));
    pBrett->SetTraegerFlaeche(pDach);
    CHolz* pPfette = Quer(CPunkt(-0.1, -1, -0.1), CPunkt(0.0, 1, 0.3));
    CHolz* pGrat = Quer(CPunkt(4, -1, -0.1), CPunkt(4.1, 1, 0.3), 1188, new CGratSparren, pDach);
    // Both volumes are taken before the grooves are applied: the rafter's must stay equal and the
    // purlin's must drop.
    const double dGratVolumen = Volumen(*pGrat->GetKoerper());
    const double dPfettenVolumen = Volumen(*pPfette->GetKoerper());
    int nAntwort = 1;
    EXPECT_EQ(pBrett->KopfAnschluesse(6, nAntwort), 1);
    const std::vector<CBaseBearbeitung*> nuten = Eigene(*pBrett);
    // The hip rafter comes first although it lies at the board's end and the purlin at its start,
    // so the order does not follow the heads.
    ASSERT_EQ(nuten.size(), 2u) << "the hip rafter once, then the purlin";
    EXPECT_EQ(nuten[0]->GetZweitesHolz(), pGrat);
    EXPECT_EQ(nuten[1]->GetZweitesHolz(), pPfette);

    auto* pAmGrat = dynamic_cast<CStellbrettnut*>(nuten[0]);
    ASSERT_NE(pAmGrat, nullptr);
    EXPECT_TRUE(pAmGrat->ModifyKoerper(pBrett));
    EXPECT_EQ(pAmGrat->GetKopfseite(), CHolzFlaeche::kEndKopf);
    // The board was made to reach 4.05, which is 0.05 into the rafter; it is cut back to the
    // rafter's side at x = 4.
    EXPECT_NEAR(Bereich(*pBrett, CPunkt(1, 0, 0), true), 4.0, kToleranz) << "on the rafter's side";
    // False means that this machining has nothing to do on the rafter, as the unchanged volume
    // confirms.
    EXPECT_FALSE(pAmGrat->ModifyKoerper(pGrat));
    EXPECT_NEAR(Volumen(*pGrat->GetKoerper()), dGratVolumen, kToleranz) << "the rafter stays uncut";

    auto* pAnPfette = dynamic_cast<CStellbrettnut*>(nuten[1]);
    ASSERT_NE(pAnPfette, nullptr);
    EXPECT_TRUE(pAnPfette->ModifyKoerper(pPfette));
    EXPECT_EQ(pAnPfette->GetKopfseite(), CHolzFlaeche::kAnfangsKopf);
    // The groove is 0.05 deep and 0.03 wide but 0.4 long, the purlin's full height and not the
    // board's 0.2, which makes 0.0006.
    EXPECT_NEAR(Volumen(*pPfette->GetKoerper()), dPfettenVolumen - 0.05 * 0.03 * 0.4, kToleranz)
        << "a groove of the board's thickness, as deep as its head reaches in, open along its width";
}

TEST_F(HolzKopfAnschluss, ABoardWithOneGrooveAloneReportsNoBody)
{
    // The board reaches into a member at its end only and has no carrier plane, so a single groove
    // results.
    CHolz* pBrett = Neues(1203, nullptr, nullptr, CPunkt(0, 0, 0), CPunkt(4.05, 0.03, 0.2));
    Quer(CPunkt(4, -1, -0.1), CPunkt(4.1, 1, 0.3));
    int nAntwort = 1;
    pBrett->KopfAnschluesse(6, nAntwort);
    ASSERT_EQ(Eigene(*pBrett).size(), 1u);
    // The machining reports success although the board has no body afterwards, so code that
    // measures the board next has to allow for a null body.
    EXPECT_TRUE(Eigene(*pBrett)[0]->ModifyKoerper(pBrett));
    EXPECT_EQ(pBrett->GetKoerper(), nullptr);
}

TEST_F(HolzKopfAnschluss, TheConnectionCoggingsTextsNameTheMembersPart)
{
    // Loaded on top of the fixture's language library, because the texts below are compared in
    // English.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CHolz* pHolz = Neues();
    CHolz* pBalken = Quer(CPunkt(4, -1, 0), CPunkt(4.1, 1, 0.2));
    // The table holds the machinings by reference, which keeps them alive for the loop. The first
    // text is expected for the member given first to the constructor, the second for its partner.
    const struct
    {
        CRefPointer<CBaseBearbeitung> pBearbeitung;
        const char* pszHart;
        const char* pszWeich;
    } texte[] = {{new CAnschlussKamm(*pHolz, *pBalken, 0), "Sunk in, 1st timber", "Sunk in, 2nd timber"},
                 {new CStellbrettnut(*pHolz, *pBalken, 0), "Stillage Board groove", "Stillage Board, head"}};
    for (const auto& fall : texte)
    {
        CString text;
        EXPECT_TRUE(fall.pBearbeitung->GetText(text, pHolz));
        EXPECT_STREQ(text, fall.pszHart);
        EXPECT_TRUE(fall.pBearbeitung->GetText(text, pBalken));
        EXPECT_STREQ(text, fall.pszWeich);
    }
    // The mortising starts with the post alone and gets its partner through AddHolz, unlike the
    // two machinings above, which take both members at once.
    const CRefPointer<CAnschlussFraesung> pFraesung(new CAnschlussFraesung(*pHolz, 0));
    pFraesung->AddHolz(*pBalken);
    CString text;
    EXPECT_TRUE(pFraesung->GetFraesText(text));
    EXPECT_STREQ(text, "Connection mortising");
    EXPECT_TRUE(pFraesung->GetText(text, pBalken));
    EXPECT_STREQ(text, "Sunk in, 2nd timber");
}

// ---- The connection mortising of posts

namespace holzkopfanschluss_test
{
// A bottom plate's pattern: the kind the partner search asks for.
struct BodenschwellenMuster : CSchwelle
{
    int GetBenutzerBezeichnungId() const override { return IDS_KIND_SILL; }
};

// The machining's members after its first, in address order: the partners, whatever the store's
// order.
std::vector<CBearbeitetesHolz*> Partner(const CBaseBearbeitung& bearbeitung)
{
    // This is a copy, so erasing and sorting leave the machining's own order alone. The machining
    // must have at least one member, since the first is erased unasked.
    std::vector<CBearbeitetesHolz*> partner = bearbeitung.GetHoelzer();
    partner.erase(partner.begin());
    std::sort(partner.begin(), partner.end());
    return partner;
}

// The volume of a member 0.1 thick whose lower side rises at tan α from x = 0 that lies less than r
// above that side's start between x = 0 and the post's width 0.1: what the seat takes.
double SitzVolumen(double r, double t)
{
    // The lower side reaches the height r at x = r / t, or the post ends first. For r = 0.0289 and
    // t = 0.577 that is x = 0.05 and about 0.000072; for r = 0.15 and t = 1 the width 0.1 limits
    // it and gives 0.001. The slope must not be zero.
    const double dBis = std::min(r / t, 0.1);
    return 0.1 * (r * dBis - t * dBis * dBis / 2.0);
}
} // namespace holzkopfanschluss_test

TEST_F(HolzKopfAnschluss, APostIsCutSquareAtTheSeatTheMortiserMillsIntoTheRafter)
{
    struct Fall
    {
        const char* name;
        int nTyp;
        double dMass;
        double dGrad;
        // The rafter's lower side at the post's lower corner x = 0, and the post's top.
        double dSparrenUnten;
        double dPfostenHoehe;
        // The seat above the rafter's lower side there.
        double dErhoehung;
        // The rafter's axis down the slope, the post's width axis against the rafter's rise.
        bool bGedreht = false;
    };
    // The rises are written out as numbers and not computed by the test: 0.05 · tan 30° = 0.02887,
    // 0.15 · tan 45° = 0.15 and 0.02 / cos 30° = 0.02309.
    const Fall faelle[] = {
        {"a horizontal measure: m tan a", 0, 0.05, 30, 1.9, 2.0, 0.0288675134595},
        {"a horizontal measure beyond the post's width", 0, 0.15, 45, 1.9, 2.0, 0.15},
        {"a notch depth square to the rafter's side: m / cos a", 1, 0.02, 30, 1.9, 2.0, 0.0230940107676},
        {"a post ending below the seat is lengthened to it", 0, 0.05, 30, 1.9, 1.85, 0.0288675134595},
        {"a seat below the post's foot leaves the post as it was", 0, 0.05, 30, -1.0, 2.0, 0.0288675134595},
        {"members whose axes point the other way", 0, 0.05, 30, 1.9, 2.0, 0.0288675134595, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Fraesmass(f.nTyp, f.dMass);
        CHolz* pSparren = Schraeg(f.dGrad, f.dSparrenUnten, 1203, new CSparren, f.bGedreht);
        CHolz* pPfosten =
            Pfosten(CPunkt(0, 0, 0), CPunkt(0.1, 0.1, f.dPfostenHoehe), nullptr, nullptr, f.bGedreht);
        const double dSparrenVolumen = Volumen(*pSparren->GetKoerper());
        auto* pFraesung = new CAnschlussFraesung(*pPfosten, 0);
        pFraesung->AddHolz(*pSparren);

        // The post's call gives false even where it has just changed the post's length, so the
        // result does not tell whether the body changed. The body itself is checked instead.
        EXPECT_FALSE(pFraesung->ModifyKoerper(pPfosten));
        const double dSitz = f.dSparrenUnten + f.dErhoehung;
        // In the first case the seat lies at 1.9 + 0.0289 = 1.9289, to which a post of 2.0 is
        // shortened and one of 1.85 lengthened. With the rafter at -1.0 the seat is below the foot
        // at z = 0 and the height stays 2.0.
        EXPECT_NEAR(Bereich(*pPfosten, CPunkt(0, 0, 1), true), dSitz < 0.0 ? f.dPfostenHoehe : dSitz,
                    kToleranz);
        // A single end head face shows that the top was cut square and did not take on the
        // rafter's slope.
        EXPECT_EQ(FlaechenDerArt(*pPfosten->GetKoerper(), CHolzFlaeche::kEndKopf), 1);

        // The rafter is milled in every case, also where the post was left as it was.
        EXPECT_TRUE(pFraesung->ModifyKoerper(pSparren));
        EXPECT_NEAR(Volumen(*pSparren->GetKoerper()),
                    dSparrenVolumen - SitzVolumen(f.dErhoehung, std::tan(f.dGrad * kPi / 180.0)), kToleranz);
        EXPECT_GT(FlaechenDerArt(*pSparren->GetKoerper(), CKamm::kKammFlaeche), 0)
            << "a seat of the pocket kind";
    }
}

TEST_F(HolzKopfAnschluss, APostsMortisingTakesTheInclinedMembersInItsWallPlaneOnceAndIsRenewed)
{
    CBauvorhaben projekt;
    projekt.m_PfostenAnschluss = Int(2);
    m_umgebung.m_pProjekt = &projekt;
    const CRefPointer<WandEbene> pEbene(new WandEbene);
    pEbene->m_pWand = new SchaltendeWand;
    Fraesmass(0, 0.05);
    CHolz* pSparren = Schraeg(30, 1.9, 1203, new CSparren);
    // The bottom plate is a partner because it slopes; the level one made next has the same kind
    // and pattern and is passed over.
    CHolz* pSchwelle = Schraeg(20, 1.0, IDS_KIND_SILL, new BodenschwellenMuster);
    // None of these is a partner: a level bottom plate, a rafter across the wall, an inclined beam,
    // a rafter above the post.
    Neues(IDS_KIND_SILL, new BodenschwellenMuster, nullptr, CPunkt(-1, 0, 0.5), CPunkt(1, 0.1, 0.7));
    Quer(CPunkt(0, -1, 1.5), CPunkt(0.1, 1, 1.7), 1203, new CSparren);
    // It has the slope and the kind number of the partner rafter and crosses the post as well; the
    // plain pattern is what rules it out.
    Schraeg(30, 1.3, 1203, new CHolzMuster);
    // Its lower side is at z = 3.0 above the post's corner, while the post ends at 2.0.
    Schraeg(30, 3.0, 1203, new CSparren);
    CHolz* pPfosten = Pfosten(CPunkt(0, 0, 0), CPunkt(0.1, 0.1, 2.0), new CPfosten, pEbene);
    GetGesamtBerechnung()->GetHolzListe().RemoveAll();
    int nAntwort = 1;
    for (int nMal = 1; nMal <= 2; ++nMal)
    {
        SCOPED_TRACE(nMal);
        pPfosten->KopfAnschluesse(11, nAntwort);
        const std::vector<CBaseBearbeitung*> fraesungen = Eigene(*pPfosten);
        // A mortising gathers all its partners in one machining, whereas the connection cogging
        // makes one machining per partner.
        ASSERT_EQ(fraesungen.size(), 1u) << "renewed, not added up";
        EXPECT_TRUE(fraesungen[0]->IstKlasse("CAnschlussFraesung"));
        EXPECT_EQ(fraesungen[0]->IstUserBearbeitung(), 0);
        EXPECT_EQ(fraesungen[0]->GetErstesHolz(), pPfosten);
        std::vector<CBearbeitetesHolz*> erwartet{pSparren, pSchwelle};
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(Partner(*fraesungen[0]), erwartet);
    }
    const CTypedHolzList& warteschlange = GetGesamtBerechnung()->GetHolzListe();
    for (CHolz* pPartner : {pSparren, pSchwelle})
    {
        int nEintraege = 0;
        for (POSITION pos = warteschlange.GetHeadPosition(); pos;)
            nEintraege += *warteschlange.GetNext(pos) == pPartner ? 1 : 0;
        EXPECT_EQ(nEintraege, 1) << "each partner queued once";
    }
    // A post that has lost its partners keeps no mortising.
    CHolz* pEinsam = Pfosten(CPunkt(5, 0, 0), CPunkt(5.1, 0.1, 2.0));
    // The constructor enters the mortising in the post's list, so there is an old one to remove.
    // The post stands at x = 5, far from the sloping members, which end at x = 1.
    new CAnschlussFraesung(*pEinsam, 0);
    // Nothing is made without a partner, and the older mortising is still taken away rather than
    // left behind.
    EXPECT_EQ(CAnschlussFraesung::ErzeugeFuer(*pEinsam, 0), 0);
    EXPECT_TRUE(Eigene(*pEinsam).empty());
    m_umgebung.m_pProjekt = nullptr;
}

TEST_F(HolzKopfAnschluss, EachPartnerOfAMortisingGetsTheSeatOfItsOwnCrossing)
{
    Fraesmass(0, 0.05);
    CHolz* pSparren = Schraeg(30, 1.9, 1203, new CSparren);
    CHolz* pSchwelle = Schraeg(20, 1.0, IDS_KIND_SILL, new BodenschwellenMuster);
    CHolz* pPfosten = Pfosten(CPunkt(0, 0, 0), CPunkt(0.1, 0.1, 2.0));
    auto* pFraesung = new CAnschlussFraesung(*pPfosten, 0);
    // The order of adding matters: the post ends at the seat of the partner added first, so
    // swapping these two calls would change the expected height.
    pFraesung->AddHolz(*pSparren);
    pFraesung->AddHolz(*pSchwelle);
    // The volumes are taken before the loop below, which works on the post first and on the
    // partners with the post already cut.
    const double dSchwellenVolumen = Volumen(*pSchwelle->GetKoerper());
    const double dSparrenVolumen = Volumen(*pSparren->GetKoerper());
    for (CHolz* pHolz : {pPfosten, pSparren, pSchwelle})
        pFraesung->ModifyKoerper(pHolz);
    // The rafter's seat is at about 1.9289 and the plate's at about 1.0182. The plate crosses the
    // post lower down but does not shorten it.
    EXPECT_NEAR(Bereich(*pPfosten, CPunkt(0, 0, 1), true), 1.9 + 0.05 * std::tan(kPi / 6.0), kToleranz)
        << "at its second member's seat";
    EXPECT_NEAR(Volumen(*pSparren->GetKoerper()),
                dSparrenVolumen - SitzVolumen(0.05 * std::tan(kPi / 6.0), std::tan(kPi / 6.0)), kToleranz);
    // At 20 degrees the measure 0.05 rises by about 0.0182 where the rafter's 30 degrees give
    // 0.0289. A plate milled with the rafter's rise would lose more than is expected here.
    const double t = std::tan(20.0 * kPi / 180.0);
    EXPECT_NEAR(Volumen(*pSchwelle->GetKoerper()), dSchwellenVolumen - SitzVolumen(0.05 * t, t), kToleranz)
        << "the plate's own seat, not the rafter's";
}
