// The head connections of a member: the joints of its pattern's kind at its ends, the question
// before joints the user placed are replaced, the removal of the automatic ones and the post
// connection milling.
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/AnschlussKamm.h"
#include "model/machining/Marker.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Versatz.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"
#include "model/positions/Pfosten.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace holzkopfanschluss_test
{
// A carrier plane of a wall.
class WandEbene : public CTraegerFlaeche
{
public:
    CWand* GetWand() const override { return m_pWand; }
    CRefPointer<CWand> m_pWand;
};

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
        m_bBerechnungWarAn = GetGesamtBerechnung()->IsAktiv();
        GetGesamtBerechnung()->Einschalten();
    }
    void TearDown() override
    {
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
    // A tenon the user placed at the end of the member, turned by the quarter turns.
    CZapfen* BenutzerZapfen(CHolz& holz, int nEnde, int nWendung)
    {
        auto* pZapfen = new CZapfen(nEnde, false, TRUE);
        pZapfen->SetWendung(nWendung);
        pZapfen->AddHolz(&holz);
        return pZapfen;
    }

    BOOL m_bBerechnungWarAn = FALSE;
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
    const Fall faelle[] = {
        {2, "CZapfen", 2, {-1, 1}},           {3, "CSchwalbe", 3, {-1, 1}},
        {4, "CAnschlussKamm", 4, {0}},        {5, "CVersatz", 5, {-1, 1}},
        {6, "CStellbrettnut", 6, {0}},        {7, "CZapfen", 7, {-1, 1}},
        {8, "CZapfenMitBohrung", 8, {-1, 1}}, {9, "CZapfenMitBohrung", 9, {-1, 1}},
        {10, "CVersatz", 10, {-1, 1}},        {11, "", 0, {}},
    };
    for (const Fall& f : faelle)
    {
        CHolz* pHolz = Neues();
        int nAntwort = 0;
        EXPECT_EQ(pHolz->KopfAnschluesse(f.nArt, nAntwort), f.seiten.empty() ? 0 : 1) << f.nArt;
        const CBearbeitungsFolge bearbeitungen = pHolz->GetBearbeitungen().GetFolge();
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
    const Fall faelle[] = {
        {"No keeps the user's tenon", 0, FALSE, 1, 2, true},
        {"Yes replaces it", 0, TRUE, 1, 1, false},
        {"an earlier answer keeps it without asking", 1, TRUE, 0, 1, true},
    };
    for (const Fall& f : faelle)
    {
        m_umgebung.m_Fragen.clear();
        m_umgebung.m_bAntwortJa = f.bJa;
        CHolz* pHolz = Neues();
        const CPtr<CZapfen> pBenutzer(BenutzerZapfen(*pHolz, 1, 3));
        int nAntwort = f.nAntwortVorher;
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
        EXPECT_EQ(pHolz->GetBearbeitungen().GetFolge().size(), 2u) << f.name;
    }
}

TEST_F(HolzKopfAnschluss, KindZeroRemovesOnlyTheMembersAutomaticJoints)
{
    CHolz* pHolz = Neues();
    CHolz* pAnderes = Neues();
    int nAntwort = 1;
    pHolz->KopfAnschluesse(7, nAntwort);
    BenutzerZapfen(*pHolz, 0, 0);
    // A tenon of another member that has this one as its partner.
    auto* pFremd = new CZapfen(1, false, TRUE);
    pFremd->AddHolz(pAnderes);
    // As the partner search appends it.
    pFremd->CBaseBearbeitung::AddHolz(pHolz);
    pFremd->SetUserBearbeitung(0);
    ASSERT_EQ(pHolz->GetBearbeitungen().GetFolge().size(), 3u);

    EXPECT_EQ(pHolz->KopfAnschluesse(0, nAntwort), 0);
    const CBearbeitungsFolge bleiben = pHolz->GetBearbeitungen().GetFolge();
    ASSERT_EQ(bleiben.size(), 2u);
    EXPECT_EQ(bleiben[0]->IstUserBearbeitung(), 1);
    EXPECT_EQ(bleiben[1], pFremd);
}

TEST_F(HolzKopfAnschluss, ConnectionCogsAreRenewedNotAddedUp)
{
    CHolz* pHolz = Neues();
    int nAntwort = 1;
    pHolz->KopfAnschluesse(4, nAntwort);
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
    const CPunkt x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
    m_positionen.back()->SetRahmen({x, y, z, CPunkt(0, 0, 0)});
    BestimmeArten(*pPfette->GetKoerper(), x, y, z);
    int nAntwort = 0;
    EXPECT_EQ(pHolz->KopfAnschluesse(1, nAntwort), 1);
    const CBearbeitungsFolge bearbeitungen = pHolz->GetBearbeitungen().GetFolge();
    ASSERT_EQ(bearbeitungen.size(), 1u) << "a marker at the end only";
    EXPECT_TRUE(bearbeitungen[0]->IstKlasse("CMarker"));
    EXPECT_EQ(bearbeitungen[0]->GetZweitesHolz(), pPfette);
    EXPECT_EQ(bearbeitungen[0]->GetKopfAnschlussArt(), 1);
    // Renewed, the marking replaces the older one.
    pHolz->KopfAnschluesse(1, nAntwort);
    EXPECT_EQ(pHolz->GetBearbeitungen().GetFolge().size(), 1u);
}

TEST_F(HolzKopfAnschluss, APostIsMilledIntoItsSillOnlyWhenTheProjectAsks)
{
    CBauvorhaben projekt;
    m_umgebung.m_pProjekt = &projekt;
    CRefPointer<WandEbene> pEbene(new WandEbene);
    CRefPointer<SchaltendeWand> pWand(new SchaltendeWand);
    pEbene->m_pWand = pWand;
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
    pEckpfosten->m_nEckFlags = 1;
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
