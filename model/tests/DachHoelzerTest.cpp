#include "model/tests/DachHoelzerTestHilfen.h"
#include "model/tests/SettingsTestSupport.h"

#include "core/ProgramExceptions.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Lattenschichten.h"
#include "model/machining/Rispenband.h"
#include "model/openings/Stoerung.h"
#include "model/positions/Pfette.h"
#include "model/positions/Zange.h"
#include "model/settings/SettingFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace dach_hoelzer_test
{
// The subsystems' steps of the phase as a list; a step named in m_strWirft fails.
struct FDienste : CDachBerechnungsDienste
{
    explicit FDienste(Protokoll& protokoll) : m_Protokoll(protokoll) {}
    void Schritt(const char* pszName)
    {
        m_Protokoll.push_back(pszName);
        if (m_strWirft == pszName)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
    void Stellbrett(const Feld_Ptr<CBasePosition>*) override { Schritt("Stellbrett"); }
    UINT GetAktuellerBefehl() const override { return m_nBefehl; }

    Protokoll& m_Protokoll;
    std::string m_strWirft;
    UINT m_nBefehl = 0;
};

// The status bar: the kinds' progress texts by their ids, each time another one begins, and the
// messages left after a run.
struct FAnzeige : CFortschrittsAnzeige
{
    explicit FAnzeige(Protokoll& protokoll) : m_Protokoll(protokoll) {}
    void SetText(const CString& strText) override
    {
        for (const UINT nId :
             {3266u, 3267u, 3268u, 3269u, 3270u, 3272u, 3273u, 3274u, 3280u, 32803u, 32804u, 2601u, 40015u})
        {
            const CString strSchritt = LoadLanguageString(nId);
            if (strText.Left(strSchritt.GetLength()) == strSchritt &&
                (m_Protokoll.empty() || m_Protokoll.back() != std::to_string(nId)))
                m_Protokoll.push_back(std::to_string(nId));
        }
    }
    void Melde(const CString& strText) override { m_Meldungen.push_back(strText.GetString()); }

    Protokoll& m_Protokoll;
    std::vector<std::string> m_Meldungen;
};

// A division of a kind that notes each step of its computation, on the reference plane given; with
// m_bGeht it leaves the store in its update, with m_bWirft its distribution fails.
template <class Basis> class FSchrittTeilung : public Basis
{
public:
    template <class... Argumente>
    FSchrittTeilung(Protokoll& protokoll, UINT nNameID, CTraegerFlaeche* pBezug, Argumente&&... argumente)
        : Basis(std::forward<Argumente>(argumente)...), m_Protokoll(protokoll), m_nNameID(nNameID),
          m_pBezug(pBezug)
    {
    }
    UINT GetNameID() const override { return m_nNameID; }
    BOOL IsSparrenTeilung() const override { return FALSE; }
    CTraegerFlaeche* GetBezugsTraegerFlaeche() const override { return m_pBezug; }
    void Aktualisieren(DWORD dwFlags) override
    {
        Schritt("Aktualisieren " + std::to_string(dwFlags));
        if (m_bGeht)
            CBerechnungsPhasen::Get().LoescheTeilung(*this);
    }
    BOOL Verteilen(CGesbeFla&) override
    {
        Schritt("Verteilen");
        if (m_bWirft)
            AfxThrowArchiveException(CArchiveException::genericException);
        return TRUE;
    }
    BOOL UebernimmAenderungen(CGesbeFla&) override { return Schritt("Uebernimm"), TRUE; }
    void Berechnen(CGesbeFla&) override
    {
        Schritt("Berechnen");
        this->m_nMarkiert = 0;
    }
    void Schritt(const std::string& strSchritt)
    {
        m_Protokoll.push_back(std::to_string(m_nNameID) + " " + strSchritt);
    }

    Protokoll& m_Protokoll;
    UINT m_nNameID;
    CPtr<CTraegerFlaeche> m_pBezug;
    BOOL m_bGeht = FALSE;
    BOOL m_bWirft = FALSE;
};

class FArtTeilung : public FSchrittTeilung<CTeilung>
{
public:
    FArtTeilung(Protokoll& protokoll, UINT nNameID, CTraegerFlaeche* pFlaeche,
                CTraegerFlaeche* pBezug = nullptr)
        : FSchrittTeilung<CTeilung>(protokoll, nNameID, pBezug, new CSparren, pFlaeche, 0.0, 0, TRUE)
    {
    }
};

// A coupled-purlin division of a layer of its own on the plane that notes its steps.
class FKoppelpfetten : public FSchrittTeilung<CKoppelpfetteTeilung>
{
public:
    FKoppelpfetten(Protokoll& protokoll, CTraegerFlaeche* pFlaeche)
        : FSchrittTeilung<CKoppelpfetteTeilung>(protokoll, IDS_KIND_LAP_JOINTED_PURLIN, pFlaeche)
    {
        m_pSchicht->SetTeilung(this);
        AktualisiereSchicht(m_pSchicht, nullptr);
        SetMuster(new CSparren);
        SetTraegerFlaeche(pFlaeche);
        AddToDataBase(FALSE);
    }

    CRefPointer<CKoppelpfetteschicht> m_pSchicht{new CKoppelpfetteschicht};
};

// A roof window and a bracing strap on a plane that note their computation.
struct FDachfenster : CAuswechslung
{
    FDachfenster(Protokoll& protokoll, CTraegerFlaeche* pFlaeche)
        : CAuswechslung(pFlaeche, FALSE), m_Protokoll(protokoll)
    {
        SetEigeneFlaeche(TRUE);
    }
    BOOL IsDachFenster() const override { return TRUE; }
    void BerechneWechsel() override { m_Protokoll.push_back("Dachfenster"); }
    Protokoll& m_Protokoll;
};

struct FBand : CRispenband
{
    FBand(Protokoll& protokoll, CTraegerFlaeche* pFlaeche) : m_Protokoll(protokoll), m_pFlaeche(pFlaeche) {}
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pFlaeche; }
    void Aktualisieren() override { m_Protokoll.push_back("Rispenband"); }
    Protokoll& m_Protokoll;
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// An extra rafter of a division that notes the computation of its members.
struct FBeisparren : CBeisparrenTeilungsPosition
{
    FBeisparren(Protokoll& protokoll, CTeilung* pTeilung) : m_Protokoll(protokoll) { SetTeilung(pTeilung); }
    void BerechneHoelzer(CGesbeFla&) override { m_Protokoll.push_back("Beisparren"); }
    Protokoll& m_Protokoll;
};

// The protocol without the progress texts.
Protokoll OhneTexte(Protokoll protokoll)
{
    std::erase_if(protokoll, [](const std::string& str)
                  { return str.find_first_not_of("0123456789") == std::string::npos; });
    return protokoll;
}

struct DachHoelzerTest : DachFlaechenTest
{
    void SetUp() override
    {
        DachFlaechenTest::SetUp();
        ASSERT_TRUE(m_Sprache.IsLoaded());
        ASSERT_EQ(m_Berechnung.GetTraegerMultiPlane(), m_pKoerper);
        m_pSued = Dachflaeche(m_pDach, 0, 1, 0, kPi / 4);
        m_pNord = Dachflaeche(m_pOben, 1, 2, 1, -kPi / 4);
    }
    // The deletion cascade asks the program's computation, which it makes on first use.
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        DachFlaechenTest::TearDown();
    }
    template <class T> T* Markiert(T* pObjekt)
    {
        m_Berechnung.SetGeaendert(Speichern(pObjekt), 1);
        return pObjekt;
    }
    // What the roof sets of the two planes ask for their areas: the rafter divisions of both, an
    // opening, and a verge rafter on the south plane's gable. Answers the ridge edge.
    CTraegerKante* FirstMitFehlflaechen()
    {
        Sparrenteilung(m_pSued);
        Sparrenteilung(m_pNord);
        Speichern(new FOeffnung(m_Protokoll));
        Flugsparren("Flug", m_pSued, Kante(*m_pSued, 0, 1, 0, 0), 0.05);
        return Kante(*m_pSued, 4, 1, 0, 1);
    }

    // The progress texts tell the kinds apart.
    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    FDienste m_Dienste{m_Protokoll};
    CScopedInstall<CDachBerechnungsDienste> m_DiensteInstall{&m_Dienste};
    FAnzeige m_Anzeige{m_Protokoll};
    CScopedInstall<CFortschrittsAnzeige> m_AnzeigeInstall{&m_Anzeige};
    // The two planes of a ridge roof over [0, 4] × [0, 2].
    CTraegerFlaeche* m_pSued = nullptr;
    CTraegerFlaeche* m_pNord = nullptr;
};
} // namespace dach_hoelzer_test

using namespace dach_hoelzer_test;

// Dormers, rafter division points, tie positions, first edge rafters, purlins, ridge purlins, the
// other edge rafters, hip rafters, roof windows, rafters, stillage boards, ties, bracing straps,
// lath divisions, extra rafters.
TEST_F(DachHoelzerTest, ThePhaseWorksTheRoofKindsOffInTheirOrder)
{
    CTeilung* pSparren = Sparrenteilung(m_pSued);
    m_Berechnung.SetBerechnen(pSparren, 1);
    Speichern(new FBeisparren(m_Protokoll, pSparren));
    for (const UINT nArt : {1206u, 32804u})
        m_Berechnung.SetBerechnen(Speichern(new FArtTeilung(m_Protokoll, nArt, m_pNord)), 1);
    Markiert(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN, m_pSued));
    for (const UINT nArt : {IDS_KIND_PURLIN, IDS_KIND_EDGE_RAFTER, IDS_KIND_HIP_RAFTER})
        Markiert(new FPosition<CKantenPosition>(nArt, m_pSued, m_pNord));
    Speichern(new FDachfenster(m_Protokoll, m_pSued));
    Speichern(new FBand(m_Protokoll, m_pSued));
    m_Protokoll.clear();

    m_Berechnung.BerechneHoelzer();
    EXPECT_EQ(m_Protokoll, (Protokoll{"3266",
                                      "3267",
                                      "1206 Verteilen",
                                      "3267",
                                      "1206 Uebernimm",
                                      "3280",
                                      "3273",
                                      "3274",
                                      "3280",
                                      "3268",
                                      "Dachfenster",
                                      "3269",
                                      "Stellbrett",
                                      "3270",
                                      "1206 Berechnen",
                                      "Rispenband",
                                      "32804",
                                      "32804 Aktualisieren 1000",
                                      "32804 Verteilen",
                                      "32804 Berechnen",
                                      "Beisparren"}));
    EXPECT_TRUE(m_Berechnung.GetFehler().IsEmpty());
    EXPECT_TRUE(m_Berechnung.GetBuffer().IsLeer());
}

TEST_F(DachHoelzerTest, WithoutMarksOrCarrierBodyThePhaseDoesNothing)
{
    Speichern(new FDachfenster(m_Protokoll, m_pSued));
    m_Berechnung.BerechneDachHoelzer();
    EXPECT_TRUE(m_Protokoll.empty()) << "an empty change buffer";

    // A changed ground plan alone: the steps that take every object of their kind run; the kinds
    // of marked objects find none.
    const CRefPointer<CHausGrund> pHausGrund(new CHausGrund);
    m_Berechnung.SetHausGrundGeaendert(pHausGrund, 1);
    m_Berechnung.BerechneDachHoelzer();
    EXPECT_EQ(OhneTexte(m_Protokoll), (Protokoll{"Dachfenster", "Stellbrett"}));
    m_Protokoll.clear();

    CGesamtBerechnung ohneKoerper;
    ohneKoerper.SetGeaendert(Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN, m_pSued)), 1);
    ohneKoerper.BerechneDachHoelzer();
    EXPECT_TRUE(m_Protokoll.empty()) << "no carrier body looked up";
}

// A step that fails ends only itself: the run goes on with the next one, and the failures are told
// once, after the run.
TEST_F(DachHoelzerTest, AFailingStepIsToldAfterTheRunAndTheOthersStillRun)
{
    CTeilung* pSparren = Sparrenteilung(m_pSued);
    Speichern(new FBand(m_Protokoll, m_pSued));
    auto* pFirstpfette = Speichern(new FKantenPosition(m_Protokoll, "Firstpfette", IDS_KIND_PURLIN,
                                                       Kante(*m_pSued, 4, 1, 0, 1), m_pSued, m_pNord));
    auto* pFestSparren = Speichern(new FArtTeilung(m_Protokoll, IDS_KIND_RAFTER, m_pNord));
    struct Fall
    {
        const char* pszWirft;
        const char* pszFehler;
        const char* pszDanach;
    };
    for (const Fall& fall : {Fall{"Stellbrett", "Stellbrett", "Rispenband"},
                             Fall{"Firstpfette", "CGesamtBerechnung::BerechneFirstPfetten", "3269"},
                             Fall{"FestSparren", "BerechneFestSparren", "3269"}})
    {
        SCOPED_TRACE(fall.pszWirft);
        m_Protokoll.clear();
        m_Anzeige.m_Meldungen.clear();
        m_Dienste.m_strWirft = fall.pszWirft;
        pFirstpfette->m_bWirft = fall.pszWirft == std::string("Firstpfette");
        pFestSparren->m_bWirft = fall.pszWirft == std::string("FestSparren");
        m_Berechnung.SetGeaendert(pFirstpfette, 1);
        m_Berechnung.SetBerechnen(pFestSparren, 1);
        m_Berechnung.SetBerechnen(pSparren, 1);

        m_Berechnung.Berechnen(FALSE, FALSE, FALSE);
        ASSERT_EQ(m_Berechnung.GetFehler().GetSize(), 1);
        EXPECT_STREQ(m_Berechnung.GetFehler()[0], fall.pszFehler);
        EXPECT_NE(std::find(m_Protokoll.begin(), m_Protokoll.end(), fall.pszDanach), m_Protokoll.end())
            << "the phase went on after the failure";
        EXPECT_EQ(m_Anzeige.m_Meldungen,
                  std::vector<std::string>{LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG).GetString()});
    }
}

// The first verge rafter of an edge is computed before the purlins on a set of stage 500, which
// asks no opening; the others after the ridge purlins on a set of stage 650, which does.
TEST_F(DachHoelzerTest, EdgeRaftersSplitByTheirPlaceOnTheEdge)
{
    Sparrenteilung(m_pSued);
    Speichern(new FOeffnung(m_Protokoll));
    CTraegerKante* pTraufe = Kante(*m_pSued, 0, 0, 4, 0);
    FKantenPosition* pErste = Flugsparren("erste", m_pSued, pTraufe, 0.12);
    FKantenPosition* pZweite = Flugsparren("zweite", m_pSued, pTraufe, 0.30);
    const Protokoll anfang{"erste Hoelzer"};
    const Protokoll rest{"Oeffnung", "zweite Hoelzer"};
    for (const BOOL bEinstieg : {FALSE, TRUE})
    {
        SCOPED_TRACE(bEinstieg);
        pErste->m_byModus = pZweite->m_byModus = 0;
        m_Protokoll.clear();
        if (bEinstieg)
        {
            Feld_Ptr<CBasePosition> positionen;
            positionen.Add(pZweite);
            positionen.Add(pErste);
            m_Berechnung.BerechneRandSparren(positionen);
            EXPECT_EQ(pErste->m_byModus + pZweite->m_byModus, 2);
            Protokoll beide = anfang;
            beide.insert(beide.end(), rest.begin(), rest.end());
            EXPECT_EQ(OhneTexte(m_Protokoll), beide);
            continue;
        }
        m_Berechnung.SetGeaendert(pErste, 1);
        m_Berechnung.SetGeaendert(pZweite, 1);
        m_Berechnung.BerechneRandSparrenAnfang(nullptr);
        EXPECT_EQ(OhneTexte(m_Protokoll), anfang);
        m_Protokoll.clear();
        m_Berechnung.BerechneRandSparrenRest(nullptr);
        EXPECT_EQ(OhneTexte(m_Protokoll), rest);
    }
}

// Hip rafters and round logs are selected together and computed between the sets of their two
// planes prepared for stage 700 (verge-rafter areas and openings asked); with the notch details
// shown their members wait for the automatic machinings.
TEST_F(DachHoelzerTest, HipsAndRoundLogsAreComputedBetweenTheirPlanesAndQueuedByTheSwitch)
{
    SettingsFixture einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen.m_Settings);
    CTraegerKante* pFirst = FirstMitFehlflaechen();
    auto* pGrat =
        Speichern(new FKantenPosition(m_Protokoll, "Grat", IDS_KIND_HIP_RAFTER, pFirst, m_pSued, m_pNord));
    auto* pRundholz =
        Speichern(new FKantenPosition(m_Protokoll, "Rundholz", IDS_KIND_ROUND_LOG, pFirst, m_pSued, m_pNord));
    CRefPointer<FHolz> pHolz(new FHolz(pGrat));
    pGrat->AddHolz(pHolz);
    for (const int nSchalter : {0, 1})
    {
        SCOPED_TRACE(nSchalter);
        einstellungen.m_Settings.m_KERVENDETAIL = nSchalter;
        m_Berechnung.GetHolzListe().RemoveAll();
        m_Berechnung.SetGeaendert(pGrat, 1);
        m_Berechnung.SetGeaendert(pRundholz, 1);
        m_Protokoll.clear();
        m_Berechnung.BerechneGratSparren(nullptr);
        const Protokoll sets{"Flug Fehlflaeche", "Oeffnung", "Oeffnung"};
        Protokoll erwartet = sets;
        erwartet.push_back("Grat zwischen");
        erwartet.insert(erwartet.end(), sets.begin(), sets.end());
        erwartet.push_back("Rundholz zwischen");
        EXPECT_EQ(OhneTexte(m_Protokoll), erwartet);
        EXPECT_EQ(pGrat->m_Sets, (std::vector<CTraegerFlaeche*>{m_pSued, m_pNord}));
        EXPECT_EQ(m_Berechnung.GetHolzListe().Enthaelt(pHolz), nSchalter != 0);
    }
}

// Ridge purlins are the purlins on edges: one of a purlin's pattern is computed on the plain set of
// its own plane's identity; any other is computed between the sets of its two planes prepared for
// stage 600 (verge-rafter areas and openings asked). One without an edge or without its second
// plane is passed over.
TEST_F(DachHoelzerTest, RidgePurlinsAreComputedOnTheirPlaneOrBetweenTheirTwoPlanes)
{
    CTraegerKante* pFirst = FirstMitFehlflaechen();
    auto* pZwischen =
        Speichern(new FKantenPosition(m_Protokoll, "zwischen", IDS_KIND_PURLIN, pFirst, m_pSued, m_pNord));
    auto* pPfette =
        Speichern(new FKantenPosition(m_Protokoll, "Pfette", IDS_KIND_PURLIN, pFirst, m_pNord, m_pSued));
    pPfette->m_pMuster = new CPfette;
    auto* pOhneKante =
        Speichern(new FKantenPosition(m_Protokoll, "ohne Kante", IDS_KIND_PURLIN, nullptr, m_pSued, m_pNord));
    auto* pEinseitig =
        Speichern(new FKantenPosition(m_Protokoll, "einseitig", IDS_KIND_PURLIN, pFirst, m_pSued));
    Feld_Ptr<CBasePosition> positionen;
    for (CBasePosition* pPosition :
         {static_cast<CBasePosition*>(pZwischen), static_cast<CBasePosition*>(pPfette),
          static_cast<CBasePosition*>(pOhneKante), static_cast<CBasePosition*>(pEinseitig)})
        positionen.Add(pPosition);
    m_Protokoll.clear();
    m_Berechnung.BerechneFirstPfetten(&positionen);
    EXPECT_EQ(OhneTexte(m_Protokoll),
              (Protokoll{"Flug Fehlflaeche", "Oeffnung", "Oeffnung", "zwischen zwischen", "Pfette Hoelzer"}));
    EXPECT_EQ(pZwischen->m_Sets, (std::vector<CTraegerFlaeche*>{m_pSued, m_pNord}));
    EXPECT_EQ(pZwischen->m_byModus + pPfette->m_byModus + pOhneKante->m_byModus + pEinseitig->m_byModus, 4)
        << "the purlins handed in count as computed";
    EXPECT_TRUE(m_Berechnung.GetFehler().IsEmpty());
}

TEST_F(DachHoelzerTest, LathDivisionsGoCounterBattensBattensCoupledPurlinsEachUpdatedFirst)
{
    for (const UINT nArt : {2601u, 32803u, 32804u})
        m_Berechnung.SetBerechnen(Speichern(new FArtTeilung(m_Protokoll, nArt, m_pNord)), 1);
    m_Protokoll.clear();
    m_Berechnung.BerechneLattenTeilungen();
    Protokoll erwartet;
    for (const char* pszArt : {"32804", "32803", "2601"})
    {
        erwartet.push_back(pszArt);
        erwartet.push_back(std::string(pszArt) + " Aktualisieren 1000");
        erwartet.push_back(std::string(pszArt) + " Verteilen");
        if (std::string(pszArt) == "2601")
            erwartet.push_back("2601 Uebernimm");
        erwartet.push_back(std::string(pszArt) + " Berechnen");
    }
    EXPECT_EQ(m_Protokoll, erwartet);

    // A division its update takes away is not computed.
    auto* pGeht = new FArtTeilung(m_Protokoll, 32804, m_pNord);
    pGeht->m_bGeht = TRUE;
    m_Berechnung.SetBerechnen(pGeht, 1);
    m_Protokoll.clear();
    m_Berechnung.BerechneLattenTeilungen();
    EXPECT_EQ(m_Protokoll, (Protokoll{"32804", "32804 Aktualisieren 1000"}));
}

// A tie division that cannot be rebuilt against the carrier body is deleted, and the deletion told;
// while the user enters or changes a tie layer the command is told why instead.
TEST_F(DachHoelzerTest, ATieDivisionWithoutPlaneIsDeletedOrRefusedDuringTheTieLayerCommands)
{
    for (const UINT nBefehl : {0u, 33506u, 33507u})
    {
        SCOPED_TRACE(nBefehl);
        m_Dienste.m_nBefehl = nBefehl;
        m_Anzeige.m_Meldungen.clear();
        CRefPointer<FZangenTeilung> pTeilung(Speichern(new FZangenTeilung));
        Feld_Ptr<CTeilung> liste;
        liste.Add(pTeilung);
        if (nBefehl == 0)
        {
            m_Berechnung.BerechneZangenTeilungen(liste);
            EXPECT_FALSE(pTeilung->IsInDataBase());
            EXPECT_EQ(m_Anzeige.m_Meldungen.size(), 1u);
            continue;
        }
        UINT nText = 0;
        try
        {
            m_Berechnung.BerechneZangenTeilungen(liste);
        }
        catch (CLanguageTextException* e)
        {
            nText = e->m_nTextId;
            e->Delete();
        }
        EXPECT_EQ(nText, 8030u);
        EXPECT_TRUE(pTeilung->IsInDataBase());
        EXPECT_TRUE(m_Anzeige.m_Meldungen.empty());
    }
}

// A cleat division on a rafter division's plane that cannot rebuild its planes is deleted, which
// is told.
TEST_F(DachHoelzerTest, ACleatDivisionThatCannotBeRebuiltIsDeletedAndTold)
{
    m_Berechnung.SetBerechnen(Sparrenteilung(m_pSued), 1);
    CRefPointer<CKnaggenTeilung> pKnaggen(new CKnaggenTeilung(m_pSued));
    m_Berechnung.BerechneFestSparren(nullptr);
    EXPECT_FALSE(pKnaggen->IsInDataBase());
    EXPECT_EQ(m_Anzeige.m_Meldungen.size(), 1u);
    EXPECT_NE(std::find(m_Protokoll.begin(), m_Protokoll.end(), "40015"), m_Protokoll.end());
}

// The rafter step marks the coupled purlins resting on the planes of the rafters it computed; the
// lath step then computes them, and those on other planes stay as they were.
TEST_F(DachHoelzerTest, TheRafterStepMarksTheCoupledPurlinsOnItsPlanesForTheLathStep)
{
    CTeilung* pSparren = Sparrenteilung(m_pSued);
    Sparrenteilung(m_pNord);
    auto* pAufSued = Speichern(new FKoppelpfetten(m_Protokoll, m_pSued));
    auto* pAufNord = Speichern(new FKoppelpfetten(m_Protokoll, m_pNord));
    auto* pLattung = Speichern(new FArtTeilung(m_Protokoll, 32803, m_pSued, m_pSued));
    m_Berechnung.SetBerechnen(pSparren, 1);
    m_Protokoll.clear();
    m_Berechnung.BerechneFestSparren(nullptr);
    EXPECT_NE(std::find(m_Protokoll.begin(), m_Protokoll.end(), "2601"), m_Protokoll.end());
    EXPECT_EQ(pAufSued->m_byModus, 1);
    EXPECT_EQ(pAufNord->m_byModus + pLattung->m_byModus, 0);

    m_Protokoll.clear();
    m_Berechnung.BerechneLattenTeilungen();
    EXPECT_EQ(OhneTexte(m_Protokoll),
              (Protokoll{"2601 Aktualisieren 1000", "2601 Verteilen", "2601 Uebernimm", "2601 Berechnen"}));
}

// Before the tie divisions are rebuilt, the trimmers in their layers reach the top of their ties:
// the layer's height above the storey and the ties' depth.
TEST_F(DachHoelzerTest, TheTrimmersOfATieLayerReachTheTopOfItsTies)
{
    struct FWechsel : CZangenWechsel
    {
        explicit FWechsel(CTraegerFlaeche* pFlaeche) { SetTraegerFlaeche(pFlaeche); }
    };
    const CRefPointer<CKennungsObject> pZweiteLage(new CKennungsObject);
    CTraegerFlaeche* pLage = Dachflaeche(m_pOben, 0, 1, 2.0, 0.0, CTraegerFlaeche::kArtZangen);
    CTraegerFlaeche* pAndere = Dachflaeche(pZweiteLage, 1, 2, 2.5, 0.0, CTraegerFlaeche::kArtZangen);
    ASSERT_NE(pLage, pAndere);
    CRefPointer<FZangenTeilung> pZangen(Speichern(new FZangenTeilung));
    pZangen->m_dHoehe = 1.8;
    pZangen->GetMuster()->SetStaerke(0.2);
    pZangen->SetTraegerFlaeche(pLage);
    auto* pInDerLage = Speichern(new FWechsel(pLage));
    auto* pDaneben = Speichern(new FWechsel(pAndere));
    Feld_Ptr<CTeilung> liste;
    liste.Add(pZangen);
    m_Berechnung.BerechneZangenPositionen(&liste);
    EXPECT_DOUBLE_EQ(pInDerLage->GetStoerung()->m_Z.m_Value, 2.0);
    EXPECT_EQ(pInDerLage->GetStoerung()->m_Z.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pDaneben->GetStoerung()->m_Z.m_Status, Double().m_Status) << "a trimmer of another layer";
}

// The ties of a ridge-tie division are placed by their four tie points before the ties are computed;
// those of other tie divisions are not.
TEST_F(DachHoelzerTest, RidgeTiesArePlacedByTheirTiePointsBeforeTheTiesAreComputed)
{
    struct FZange : CZange
    {
        explicit FZange(Protokoll& protokoll) : m_Protokoll(protokoll) {}
        void PlatziereAnZangenPunkten(CTeilungsPosition& position) const override
        {
            m_Protokoll.push_back("platziert " + std::to_string(position.GetPosition()).substr(0, 3));
        }
        Protokoll& m_Protokoll;
    };
    struct FFirstZangen : FZangenTeilung
    {
        BOOL IsFirstZange() const override { return m_bFirst; }
        BOOL m_bFirst = FALSE;
    };
    Feld_Ptr<CTeilung> liste;
    for (const BOOL bFirst : {TRUE, FALSE})
    {
        auto* pTeilung = Speichern(new FFirstZangen);
        pTeilung->m_bFirst = bFirst;
        liste.Add(pTeilung);
        for (const double v : {1.0, 2.0})
        {
            auto* pPosition = new FTeilungsPosition(pTeilung, bFirst ? v : v + 5.0);
            pPosition->SetMuster(new FZange(m_Protokoll));
            pTeilung->GetPositionen().SortiereEin(pPosition);
        }
        // A position of another pattern stays where it is.
        pTeilung->GetPositionen().SortiereEin(new FTeilungsPosition(pTeilung, 3.0));
    }
    m_Protokoll.clear();
    m_Berechnung.BerechneZangen(&liste);
    EXPECT_EQ(OhneTexte(m_Protokoll), (Protokoll{"platziert 1.0", "platziert 2.0"}));
}

// Division positions handed in: one on a division point has its division recomputed; the others
// compute their members on their own plane's roof set, the oblique jack rafters after all others.
TEST_F(DachHoelzerTest, DivisionPositionsComputeOnTheirPlanesTheObliqueJackRaftersLast)
{
    CTeilung* pSparren = Sparrenteilung(m_pSued);
    auto* pSchifter = Speichern(new FKantenPosition(m_Protokoll, "Schifter", 1956, nullptr, m_pSued));
    auto* pHolz = Speichern(new FKantenPosition(m_Protokoll, "Holz", 0, nullptr, m_pNord));
    auto* pOhneFlaeche = Speichern(new FKantenPosition(m_Protokoll, "ohne Flaeche", 0, nullptr, nullptr));
    Feld_Ptr<CBasePosition> positionen;
    positionen.Add(pSchifter);
    for (const double v : {1.0, 2.0})
    {
        auto* pAmPunkt = new FTeilungsPosition(pSparren, v);
        pSparren->GetPositionen().SortiereEin(pAmPunkt);
        pAmPunkt->SetTeilungsPunkt(new CTeilungsPunkt);
        positionen.Add(pAmPunkt);
    }
    positionen.Add(pHolz);
    positionen.Add(pOhneFlaeche);
    m_Protokoll.clear();
    m_Berechnung.BerechneTeilungsPositionen(positionen);
    EXPECT_EQ(OhneTexte(m_Protokoll), (Protokoll{"Holz Hoelzer", "Schifter Hoelzer"}));
    EXPECT_NE(std::find(m_Protokoll.begin(), m_Protokoll.end(), "3269"), m_Protokoll.end())
        << "the division of the positions on their points was computed";
    EXPECT_EQ(pSchifter->m_byModus + pHolz->m_byModus + pOhneFlaeche->m_byModus, 3);
}

// A chimney computes its trimming and then the rafters of its plane's division, or, where its own
// plane has none, of the first plane it lies in that has one; a roof window the rafters of its
// plane. Both count as edited.
TEST_F(DachHoelzerTest, ChimneysAndRoofWindowsComputeTheRaftersTheyTrim)
{
    struct FKamin : CAuswechslung
    {
        FKamin(Protokoll& protokoll, CTraegerFlaeche* pFlaeche, CTraegerFlaeche* pAuch)
            : CAuswechslung(pFlaeche, FALSE), m_Protokoll(protokoll), m_pAuch(pAuch)
        {
        }
        BOOL IsKamin() const override { return TRUE; }
        BOOL LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const override
        {
            return pFlaeche && (pFlaeche == GetTraegerFlaeche() || pFlaeche == m_pAuch);
        }
        void BerechneWechsel() override { m_Protokoll.push_back("Kamin"); }
        Protokoll& m_Protokoll;
        CPtr<CTraegerFlaeche> m_pFlaeche;
        CPtr<CTraegerFlaeche> m_pAuch;
    };
    Sparrenteilung(m_pSued);
    const CRefPointer<CKennungsObject> pOhneTeilung(new CKennungsObject);
    CTraegerFlaeche* pLeer = Dachflaeche(pOhneTeilung, 2, 3, 0, kPi / 4);
    const Protokoll sparren{"Kamin", "3266", "3269"};
    const struct
    {
        CTraegerFlaeche* pAuch;
        Protokoll erwartet;
    } faelle[] = {{m_pSued, sparren}, {nullptr, {"Kamin"}}};
    for (const auto& fall : faelle)
    {
        auto* pKamin = Speichern(new FKamin(m_Protokoll, pLeer, fall.pAuch));
        Feld_Ptr<CAuswechslung> kamine;
        kamine.Add(pKamin);
        m_Protokoll.clear();
        m_Berechnung.BerechneKamine(kamine);
        std::erase(m_Protokoll, "3272");
        EXPECT_EQ(m_Protokoll, fall.erwartet);
        EXPECT_EQ(pKamin->m_byModus, 1);
    }

    auto* pFenster = Speichern(new FDachfenster(m_Protokoll, m_pSued));
    Feld_Ptr<CAuswechslung> fenster;
    fenster.Add(pFenster);
    m_Protokoll.clear();
    m_Berechnung.BerechneDachFenster(fenster);
    EXPECT_EQ(m_Protokoll, (Protokoll{"3266", "3269"}));
    EXPECT_EQ(pFenster->m_byModus, 1);
}
