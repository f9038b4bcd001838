/*
 * Runs the start-up of the building computation on small projects and checks what it leaves
 * behind: the progress steps, the positions it deletes as unsupported, and the conversions that
 * depend on the version a project was saved with. The version tests set the number, switch the
 * computation off, call Initialisieren and compare the last version that is converted with the
 * first that is not. Status messages are recorded, so a repair can be told from a step that
 * failed.
 */
#include "model/computation/object/GesamtBerechnung.h"
#include "model/tests/TraegerKoerperTest.h"

#include "core/store/DataBase.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/machining/Marker.h"
#include "model/machining/Zapfen.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/FreiesHolz.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Schwelle.h"
#include "model/removal/Loeschen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/FileVersion.h"
#include "values/text/LanguageStrings.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The status bar as a list of calls, with its text and its messages.
struct FStatusZeile : CFortschrittsAnzeige
{
    void StartProgress(double dVon, double dBis) override
    {
        m_Aufrufe.push_back("Start " + Zahl(dVon) + " " + Zahl(dBis));
    }
    void SetProgress(double dWert) override { m_Aufrufe.push_back(Zahl(dWert)); }
    void EndProgress() override { m_Aufrufe.push_back("Ende"); }
    void SetText(const CString& strText) override
    {
        // Keeps the first text that is not empty; later ones do not replace it.
        if (m_strText.empty())
            m_strText = strText.GetString();
    }
    void Melde(const CString& strText) override { m_Meldungen.emplace_back(strText.GetString()); }
    // Cuts the number to a whole one, so that steps can be compared as plain text such as "3".
    static std::string Zahl(double d) { return std::to_string(static_cast<int>(d)); }

    std::vector<std::string> m_Aufrufe;
    std::string m_strText;
    std::vector<std::string> m_Meldungen;
    // Installs this object as the progress display for as long as it lives. It stands last so that
    // the lists above exist before calls can arrive, and it is taken out before they are
    // destroyed.
    CScopedInstall<CFortschrittsAnzeige> m_installiert{this};
};

// Adds to the carrier body fixture a project, a recording status bar and the building computation,
// which is fetched in SetUp and deleted in TearDown so that its state does not pass to the next
// test.
struct Initialisieren : TraegerKoerperTest
{
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pBerechnung = GetGesamtBerechnung();
        m_Umgebung.m_pProjekt = m_pProjekt;
    }
    void TearDown() override
    {
        // The computation goes before the base fixture takes down what it was working on.
        LoescheGesamtBerechnung();
        TraegerKoerperTest::TearDown();
    }
    // The calls of the start-up itself, up to the end of its progress.
    std::vector<std::string> StartAufrufe() const
    {
        // Progress reported after the first "Ende" belongs to later work and is left out. The
        // "Ende" itself is included by the + 1, which must not be added when none was found, as
        // that would step past the end of the list.
        const auto ende = std::find(m_Zeile.m_Aufrufe.begin(), m_Zeile.m_Aufrufe.end(), "Ende");
        return {m_Zeile.m_Aufrufe.begin(), ende == m_Zeile.m_Aufrufe.end() ? ende : ende + 1};
    }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    FStatusZeile m_Zeile;
    CGesamtBerechnung* m_pBerechnung = nullptr;
};
} // namespace

TEST_F(Initialisieren, AnEmptyProjectRunsTheWholeSequenceAndEndsSwitchedOn)
{
    // The text "Load" expected below comes from the language library.
    ASSERT_TRUE(m_Sprache.IsLoaded());
    ASSERT_FALSE(m_pBerechnung->IsAktiv());
    m_pBerechnung->Initialisieren();
    // The range 0 to 9 is followed by one call for each of nine steps, so a step added to or taken
    // from the start-up changes this list.
    EXPECT_EQ(StartAufrufe(),
              (std::vector<std::string>{"Start 0 9", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Ende"}));
    EXPECT_EQ(m_Zeile.m_strText, "Load");
    EXPECT_TRUE(m_pBerechnung->IsAktiv());
    EXPECT_TRUE(m_Zeile.m_Meldungen.empty()) << "nothing was repaired";
}

TEST_F(Initialisieren, PositionsThatLostWhatTheyRestOnAreDeletedAndTheRepairIsTold)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // The one complete plane position, with both plane and pattern; each of the following ones
    // lacks something.
    auto* pGut = Speichern(new FPosition<CFlaechenPosition>(1199, pFlaeche));
    pGut->m_pMuster = new FMuster(1199);
    auto* pOhneMuster = Speichern(new FPosition<CFlaechenPosition>(1199, pFlaeche));
    auto* pOhneFlaeche = Speichern(new FPosition<CFlaechenPosition>(1199));
    pOhneFlaeche->m_pMuster = new FMuster(1199);
    // Unlike the positions, the division is not passed to Speichern, so the position made from it
    // rests on a division that is not in the store.
    CRefPointer<CTeilung> pWeg(new CTeilung(new FMuster(1203), pFlaeche, 0.8, 0, FALSE));
    auto* pOhneTeilung = Speichern(new FTeilungsPosition(pWeg, 1.0));
    // A free timber rests on a face of its own and needs no plane; one placed on a plane does.
    auto* pFreiesHolz = Speichern(new FPosition<CFlaechenPosition>(1183));
    pFreiesHolz->m_pMuster = new CFreiesHolz(FALSE);
    auto* pFreiesHolzOhneEbene = Speichern(new FPosition<CFlaechenPosition>(1183));
    auto* pAufEbene = new CFreiesHolz(FALSE);
    // This value says that the timber is placed on a plane. The position has none, so it is
    // deleted, while the free timber above with the same kind and no plane stays.
    pAufEbene->m_MitTraegerFlaeche.m_Value = 1;
    pFreiesHolzOhneEbene->m_pMuster = pAufEbene;

    m_pBerechnung->Initialisieren();
    EXPECT_TRUE(pGut->IsInDataBase());
    EXPECT_TRUE(pFreiesHolz->IsInDataBase());
    for (const CDialogTarget* pObjekt :
         {static_cast<CDialogTarget*>(pOhneMuster), static_cast<CDialogTarget*>(pOhneFlaeche),
          static_cast<CDialogTarget*>(pOhneTeilung), static_cast<CDialogTarget*>(pFreiesHolzOhneEbene)})
        EXPECT_FALSE(pObjekt->IsInDataBase());
    const CLoadRepairs& reparaturen = GetDataBase()->GetLoadRepairs();
    // The four are the positions without a pattern, without a plane, without a stored division,
    // and the free timber that misses its plane.
    EXPECT_EQ(reparaturen.GetRemoved(IDS_REPARIERT_POSITIONEN), 4);
    EXPECT_EQ(reparaturen.GetRemoved(IDS_REPARIERT_HOELZER), 0) << "none of them had members";
    EXPECT_TRUE(m_Zeile.m_Meldungen.empty()) << "a repair, not a step that failed";
}

TEST_F(Initialisieren, WallPlanesOfOldProjectsTakeTheWallsFirstCornerAsReferencePoint)
{
    m_pKoerper->AddToDataBase(FALSE);
    CGeschoss* pGeschoss = m_pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5);
    CWand* pWand = NeuerHausGrund(*pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kPi / 2}), 0.3)
                       ->GetHausseite(2);
    CTraegerFlaeche* pFlaeche = Ablegen(pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pDach = Ablegen(pWand, CTraegerFlaeche::kArtDach);
    const CPunkt ecke = pWand->GetA();
    const CPunkt dachPunkt = pDach->GetBezugspunkt();
    // The reference point is put at the origin below. A corner close to it would make a moved
    // point look like one that was left alone.
    ASSERT_GT(ecke.Betrag(), 1.0);
    // 13 is the last data version that is converted and 14 the first that is not.
    for (const auto& [nVersion, bUmgestellt] : {std::pair{13, true}, std::pair{14, false}})
    {
        // Set back on each pass, since the pass with version 13 has moved the point to the corner.
        pFlaeche->SetBezugspunkt(CPunkt());
        m_pProjekt->m_nDatenVersion = static_cast<WORD>(nVersion);
        m_pBerechnung->Initialisieren();
        EXPECT_EQ(IsZero((pFlaeche->GetBezugspunkt() - ecke).Betrag()), bUmgestellt) << nVersion;
        EXPECT_TRUE(IsZero((pDach->GetBezugspunkt() - dachPunkt).Betrag())) << "a roof plane keeps its point";
    }
}

TEST_F(Initialisieren, ClearingTheMarksReachesOnlyPlainDialogTargets)
{
    auto* pPlain = Speichern(new CDialogTarget);
    auto* pPosition = Speichern(new FPosition<CFlaechenPosition>(1199));
    // Both carry the mark, but only the object that is exactly a CDialogTarget loses it; one of a
    // derived class keeps its 1.
    pPlain->m_nMarkiert = pPosition->m_nMarkiert = 1;
    CGesamtBerechnung::LoescheMarkierungen();
    EXPECT_EQ(pPlain->m_nMarkiert, 0);
    EXPECT_EQ(pPosition->m_nMarkiert, 1);
}

namespace
{
// A window in a wall with its offset from the wall's reference plane.
struct FWandFenster : CAuswechslung
{
    // Hands out the wall and the offset through the two overrides, by which the conversion reaches
    // an opening.
    FWandFenster(CTraegerFlaeche* pFlaeche, CWand* pWand) : CAuswechslung(pFlaeche, FALSE), m_pWand(pWand) {}
    CWand* GetWand() const override { return m_pWand; }
    Double* GetWandVersatz() override { return &m_Versatz; }
    CPtr<CWand> m_pWand;
    Double m_Versatz;
};
} // namespace

TEST_F(Initialisieren, OldProjectsMeasureSillsAndWallOpeningsFromTheWallsStart)
{
    m_pKoerper->AddToDataBase(FALSE);
    m_pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5);
    // The wall stands in the second storey while the first has none, so a search that stopped at
    // the first storey would miss it.
    CGeschoss* pAnderes = m_pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.5);
    CWand* pWand = NeuerHausGrund(*pAnderes, std::vector<std::pair<double, double>>(4, {4.0, kPi / 2}), 0.3)
                       ->GetHausseite(1);
    const CPunkt anfang = pWand->GetA();
    CPunkt richtung = pWand->GetB() - anfang;
    // With length 1 the direction times 0.75 is a point exactly 0.75 along the wall.
    ASSERT_TRUE(richtung.Normiere());
    constexpr double kAbstand = 0.75;
    CTraegerFlaeche* pFlaeche = Ablegen(pWand, CTraegerFlaeche::kArtWand);

    // Version 13 with the reference point 0.75 from the wall's start has its offsets moved,
    // version 14 with the same point does not. Version 12 is old as well, but its distance is 0,
    // so nothing changes and the values must not be marked as set.
    struct Fall
    {
        WORD nVersion;
        double dAbstand; // of the plane's reference point along the wall from its start
        bool bVerschoben;
    } const faelle[] = {{13, kAbstand, true}, {14, kAbstand, false}, {12, 0.0, false}};
    for (const Fall& fall : faelle)
    {
        m_pProjekt->m_nDatenVersion = fall.nVersion;
        pFlaeche->SetBezugspunkt(anfang + CPunkt(richtung.x * fall.dAbstand, richtung.y * fall.dAbstand,
                                                 richtung.z * fall.dAbstand));
        auto* pSchwelle = new CSchwelle;
        // Only the second offset is in use. With version 13 it goes from 0.2 to 0.95, while the
        // first stays at 0.1 although it has a value.
        pSchwelle->m_WandVersaetze.m_Nutzen[1].m_Value = 1;
        pSchwelle->m_WandVersaetze.m_Versatz[0].m_Value = 0.1;
        pSchwelle->m_WandVersaetze.m_Versatz[1].m_Value = 0.2;
        Speichern(new CFlaechenPosition(pSchwelle, pFlaeche, 1));
        auto* pKantenSchwelle = new CKantenSchwelle;
        // The edge sill uses its first offset, which starts at 0 and so ends at the distance
        // itself.
        pKantenSchwelle->m_WandVersaetze.m_Nutzen[0].m_Value = 1;
        auto* pKante = Speichern(new CKantenPosition(FALSE));
        pKante->SetMuster(pKantenSchwelle);
        pKante->SetTraegerFlaeche(pFlaeche);
        // A sill that uses none of its offsets; its pattern must not be marked.
        auto* pUngenutzt = Speichern(new CFlaechenPosition(new CSchwelle, pFlaeche, 1));
        auto* pFenster = Speichern(new FWandFenster(pFlaeche, pWand));
        pFenster->m_Versatz.m_Value = 1.0;

        // The computation is still on from the pass before and has to be off for the start-up to
        // be run afresh.
        m_pBerechnung->Ausschalten();
        m_pBerechnung->Initialisieren();
        const double d = fall.bVerschoben ? kAbstand : 0.0;
        const CWandVersaetze& flaechenVersaetze = pSchwelle->m_WandVersaetze;
        EXPECT_DOUBLE_EQ(flaechenVersaetze.m_Versatz[0].m_Value, 0.1) << "an unused offset stays";
        EXPECT_DOUBLE_EQ(flaechenVersaetze.m_Versatz[1].m_Value, 0.2 + d) << fall.nVersion;
        // The status tells a moved value from one left alone: it becomes set only where something
        // was added.
        EXPECT_EQ(flaechenVersaetze.m_Versatz[1].m_Status == CBasisWert::kSet, fall.bVerschoben);
        EXPECT_DOUBLE_EQ(pKantenSchwelle->m_WandVersaetze.m_Versatz[0].m_Value, d) << fall.nVersion;
        EXPECT_EQ(pUngenutzt->GetMuster()->m_nMarkiert, 0);
        // The opening's offset starts at 1.0, so version 13 makes it 1.75.
        EXPECT_DOUBLE_EQ(pFenster->m_Versatz.m_Value, 1.0 + d) << fall.nVersion;
        EXPECT_EQ(pFenster->m_Versatz.m_Status == CBasisWert::kSet, fall.bVerschoben);
        // Clears this pass's objects, so that the next version is judged by its own sills and
        // window.
        LoescheAlles();
    }

    // What moved is marked for the run: the sill, and the stud division of the opening's wall.
    pFlaeche->SetBezugspunkt(anfang +
                             CPunkt(richtung.x * kAbstand, richtung.y * kAbstand, richtung.z * kAbstand));
    auto* pSchwelle = new CSchwelle;
    pSchwelle->m_WandVersaetze.m_Nutzen[0].m_Value = 1;
    auto* pPosition = Speichern(new CFlaechenPosition(pSchwelle, pFlaeche, 1));
    Speichern(new FWandFenster(pFlaeche, pWand));
    const CRefPointer<CPfostenTeilung> pTeilung(m_pBerechnung->ErzeugePfostenTeilung(*pWand));
    // Making the objects may leave counts and marks of its own. They are cleared so that the marks
    // found below come from the conversion.
    m_pBerechnung->GetBuffer().LoescheAlleZaehler();
    pTeilung->m_nMarkiert = 0;
    // Called alone and not through Initialisieren, so that the marks can be read before a run
    // works on them. The data version is still 12 from the last pass.
    m_pBerechnung->MesseWandObjekteVomWandbezug();
    EXPECT_EQ(pPosition->m_nMarkiert, 1);
    EXPECT_EQ(pPosition->m_byModus, 1);
    EXPECT_EQ(pTeilung->m_nMarkiert, 1);
    EXPECT_EQ(pTeilung->m_byModus, 1);
    LoescheAlles();
}

namespace
{
// A marking that counts how often it is applied.
struct FMarker : CMarker
{
    using CMarker::CMarker;
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override
    {
        // Notes which member the marking is applied to, not just that it was, and then lets the
        // real marking do its work.
        m_Angewandt.push_back(KindCast<CHolz>(pHolz));
        return CMarker::ModifyKoerper(pHolz);
    }
    std::vector<const CHolz*> m_Angewandt;
};
} // namespace

TEST_F(Initialisieren, MarkingsOfProjectsUpToVersion18AreAppliedToTheirSecondMemberAgain)
{
    // 18 is the last data version whose markings are applied again, 19 the first whose markings
    // are left as loaded.
    for (const auto& [nVersion, bAngewandt] : {std::pair{18, true}, std::pair{19, false}})
    {
        m_pProjekt->m_nDatenVersion = static_cast<WORD>(nVersion);
        const CRefPointer<FHolz> pAuflage(new FHolz);
        const CRefPointer<FHolz> pMarkiert(new FHolz);
        const CRefPointer<FMarker> pMarker(new FMarker(*pAuflage, *pMarkiert, 0));
        // Applications during the making of the marking do not count; the list is to show the
        // start-up alone.
        pMarker->m_Angewandt.clear();
        m_pBerechnung->Ausschalten();
        m_pBerechnung->Initialisieren();
        // With version 18 the list holds the second member exactly once, and the first member,
        // given as the support, must not appear in it.
        EXPECT_EQ(pMarker->m_Angewandt,
                  bAngewandt ? std::vector<const CHolz*>{pMarkiert} : std::vector<const CHolz*>{})
            << nVersion;
        LoescheAlles();
    }
}

TEST_F(Initialisieren, TenonsOfFilesBeforeTheTypedValuesUpdateTheirFirstMember)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // These are numbers of the file's version, set with SetProjektVersion, and not the project's
    // m_nDatenVersion used by the other tests.
    for (const auto& [nVersion, bAktualisiert] : {std::pair{165209, true}, std::pair{165210, false}})
    {
        auto* pPosition = Speichern(new FPosition<CFlaechenPosition>(1199, pFlaeche));
        // Plane and pattern are both needed, or the start-up would delete the position as
        // unsupported.
        pPosition->m_pMuster = new FMuster(1199);
        const CRefPointer<FHolz> pHolz(new FHolz(pPosition));
        pPosition->AddHolz(pHolz);
        pHolz->AddToDataBase(FALSE);
        const CRefPointer<CZapfen> pZapfen(new CZapfen(0, 0, TRUE));
        pZapfen->AddHolz(pHolz);
        // Comes after the tenon is attached, so that a modified member afterwards is due to the
        // start-up.
        pHolz->SetModified(FALSE);
        // The version of the file, as the store's load took it from the header.
        SetProjektVersion(nVersion);
        m_pBerechnung->Ausschalten();
        m_pBerechnung->Initialisieren();
        EXPECT_EQ(pHolz->IsModified() != FALSE, bAktualisiert) << nVersion;
        LoescheAlles();
    }
    // The version is kept outside the fixture and would otherwise reach the tests that follow.
    SetProjektVersion(0);
}
