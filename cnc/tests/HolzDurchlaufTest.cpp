// The member pass piece by piece through a writer that records what it is handed, a hip rafter's
// recompute for it without the automatic notches, the collection of the members of a run, the
// records of drillings and the turn by laps or notches, and the helpers the writers and analyses
// share.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "core/iter/SimpleIter.h"
#include "drawings/hidden/HideKante.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "graphics/objects/GOIntervallKante.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/positions/Pfosten.h"
#include "model/roofmembers/GratSparren.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/base/Exceptions.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace holz_durchlauf_test
{
// A writer that notes each call of the writer interface with the current piece's measures and its
// record count; it can be told to fail at the start of a member.
class CAufzeichnendeUebergabe : public CTestUebergabe
{
public:
    using CTestUebergabe::CTestUebergabe;

    void HolzlaufBeginnen() override { m_Protokoll.emplace_back("Kopfzeile"); }
    void NeuerHolzDatensatz() override
    {
        // The count goes up before the comparison, so the first member is 1 and the default of 0
        // never fails. The throw comes before the log entry, so a failing member leaves no
        // "NeuesHolz" line.
        if (++m_nHolz == m_nScheitertBeiHolz)
            AfxThrowFileException(CFileException::diskFull);
        m_Protokoll.push_back(Zeile("NeuesHolz"));
    }
    void HolzAbschliessen() override { m_Protokoll.push_back(Zeile("SchreibeHolz")); }
    void Schreiben() override { ++m_nGeschrieben; }

    std::vector<std::string> m_Protokoll;
    int m_nScheitertBeiHolz = 0;
    int m_nGeschrieben = 0;

private:
    // One log line: the call's name, length, width and height to two decimals, and the number of
    // records at that moment. A count of -1 stands for a member that has no list at all, as
    // opposed to an empty one.
    std::string Zeile(const char* pszWas) const
    {
        const CMaschinenSaetze* pListe = GetMaschinenListe();
        CString zeile;
        zeile.Format("%s %.2f %.2f %.2f %d", pszWas, m_dLaenge, m_dBreite, m_dHoehe,
                     pListe ? static_cast<int>(pListe->size()) : -1);
        return zeile.GetString();
    }
    int m_nHolz = 0;
};

using Kisten = std::vector<std::pair<CPunkt, CPunkt>>;

class HolzDurchlauf : public ProjektSpeicherTest
{
protected:
    HolzDurchlauf()
    {
        m_uebergabe.m_strDatenPfad = m_ordner.Pfad();
        m_umgebung.m_strTitel = "Hof";
        m_umgebung.m_strMaschIni = m_ordner.Pfad() + "/MASCH.INI";
    }

    // A member of the kind (and pattern) whose body is the boxes, collected with an empty list.
    CRefPointer<CHolz> Gesammelt(CAufzeichnendeUebergabe& uebergabe, UINT nArt, const Kisten& kisten,
                                 CHolzMuster* pMuster = nullptr)
    {
        CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(nArt, pMuster), HolzKisten(kisten));
        pHolz->SetBezeichnung("S7");
        uebergabe.m_Hoelzer.Add(pHolz);
        pHolz->NeueMaschinenListe();
        return pHolz;
    }

    // Closes the report before reading it, so call it once the writer's messages are complete.
    std::string Fehlerdatei(CAufzeichnendeUebergabe& uebergabe)
    {
        uebergabe.SchliesseFehlerDatei();
        return m_ordner.Lies("Fehler.TXT");
    }

    // The order of these members matters. Settings and environment are declared before the objects
    // that install them, so they are built first and, destruction running backwards, are still
    // alive when the installations are withdrawn.
    const ScopedLanguageLibrary m_sprache{"SpracheE.DLL"};
    SettingsFixture m_einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_installiert{&m_einstellungen.m_Settings};
    CTestOrdner m_ordner{"durchlauf"};
    CTestUmgebung m_umgebung;
    CScopedInstall<CUebergabeUmgebung> m_umgebungInstalliert{&m_umgebung};
    CAufzeichnendeUebergabe m_uebergabe;
};

TEST_F(HolzDurchlauf, EachSeparatePieceGoesToTheWriterWithItsOwnLengthAndRecords)
{
    // Two pieces 1.5 and 2.5 long, each planed over its whole length by the member's one planing
    // and cut square at both ends.
    const CRefPointer<CHolz> pHolz =
        Gesammelt(m_uebergabe, IDS_KIND_UNKNOWN,
                  {{CPunkt(0, 0, 0), CPunkt(1.5, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4.5, 0.1, 0.2)}});
    const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung);
    pHobel->m_GanzHobeln = Int(1);
    pHobel->AddHolz(*pHolz);

    EXPECT_TRUE(m_uebergabe.HoelzerDurchlaufen());
    // Each piece starts with 0 records and ends with 3, its two head cuts and one planing. The
    // second piece starts at 0 again, so the records of the first are gone from the list by then.
    const std::vector<std::string> erwartet = {"Kopfzeile", "NeuesHolz 1.50 0.10 0.20 0",
                                               "SchreibeHolz 1.50 0.10 0.20 3", "NeuesHolz 2.50 0.10 0.20 0",
                                               "SchreibeHolz 2.50 0.10 0.20 3"};
    EXPECT_EQ(m_uebergabe.m_Protokoll, erwartet);
    EXPECT_EQ(pHolz->GetMaschinenListe(), nullptr) << "the list goes with its member's turn";
    EXPECT_EQ(m_uebergabe.m_Hoelzer.GetSize(), 0);

    // A numbering run keeps the members and every piece's records for its caller.
    CAufzeichnendeUebergabe nummerierung;
    // This flag alone changes what is left after the pass: the member stays in the array and its
    // list is not released.
    nummerierung.m_bNummerierungslauf = 1;
    const CRefPointer<CHolz> pNummeriert =
        Gesammelt(nummerierung, IDS_KIND_UNKNOWN,
                  {{CPunkt(0, 0, 0), CPunkt(1.5, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4.5, 0.1, 0.2)}});
    // The same planing is attached here as well, so the missing planing records come from the
    // numbering run and not from a member without planing.
    pHobel->AddHolz(*pNummeriert);
    EXPECT_TRUE(nummerierung.HoelzerDurchlaufen());
    EXPECT_EQ(nummerierung.m_Hoelzer.GetSize(), 1);
    ASSERT_NE(pNummeriert->GetMaschinenListe(), nullptr);
    // Two pieces with two head cuts each make 4; unlike in the ordinary run, the second piece adds
    // to the records of the first.
    EXPECT_EQ(pNummeriert->GetMaschinenListe()->size(), 4u)
        << "both pieces' head cuts, and no planing records in a numbering run";
    pHobel->EntferneHolz(pHolz);
    pHobel->EntferneHolz(pNummeriert);
}

TEST_F(HolzDurchlauf,
       APieceLongerThanTheSmallestLengthAndWithinTheMachinesSectionIsTakenElseReportedByItsCause)
{
    struct Fall
    {
        const char* pszWas;
        int nFamilie;
        Kisten kisten;
        std::vector<std::string> protokoll;
        const char* pszMeldung;
    };
    // A piece taken gets its two head cuts.
    const Kisten schmal = {{CPunkt(0, 0, 0), CPunkt(2, 0.38, 0.2)}};
    // The first case puts both sides of the limit into one member: the piece of exactly 0.8 is
    // refused, the one of 0.85 goes through, and the refusal does not take the rest of the member
    // with it. The section 0.38 wide appears twice because the limit depends on the machine
    // family: the P10 family refuses it and the K1 takes it.
    const Fall faelle[] = {
        {"0.8 refused, 0.85 taken",
         kFamilieK1,
         {{CPunkt(0, 0, 0), CPunkt(0.8, 0.1, 0.2)}, {CPunkt(1, 0, 0), CPunkt(1.85, 0.1, 0.2)}},
         {"NeuesHolz 0.85 0.10 0.20 0", "SchreibeHolz 0.85 0.10 0.20 2"},
         "Timber S7 is not longer than the machine's smallest timber length!"},
        // The P8 is of the P10's family and shares its limits.
        {"0.38 wide on the P10 family", kFamilieP10, schmal, {}, "The width of timber S7 lies outside"},
        {"0.38 wide on the K1",
         kFamilieK1,
         schmal,
         {"NeuesHolz 2.00 0.38 0.20 0", "SchreibeHolz 2.00 0.38 0.20 2"},
         nullptr},
        {"0.004 high on the P10 family",
         kFamilieP10,
         {{CPunkt(0, 0, 0), CPunkt(2, 0.1, 0.004)}},
         {},
         "The height of timber S7 lies outside"},
    };
    for (const Fall& fall : faelle)
    {
        // Each case gets a folder of its own, so a report line of one case cannot satisfy or spoil
        // the next.
        CTestOrdner ordner("abmessung");
        CAufzeichnendeUebergabe uebergabe(fall.nFamilie);
        uebergabe.m_strDatenPfad = ordner.Pfad();
        uebergabe.m_dKleinsteHolzlaenge = 0.8;
        // With this flag set the pass does not call HolzlaufBeginnen, which is why the expected
        // logs have no "Kopfzeile" in front.
        uebergabe.m_bMarkierungMitText = 1;
        Gesammelt(uebergabe, IDS_KIND_UNKNOWN, fall.kisten);
        // A refused piece is no failure of the pass: the result is true even where nothing reached
        // the writer.
        EXPECT_TRUE(uebergabe.HoelzerDurchlaufen()) << fall.pszWas;
        EXPECT_EQ(uebergabe.m_Protokoll, fall.protokoll) << fall.pszWas;
        uebergabe.SchliesseFehlerDatei();
        const std::string datei = ordner.Lies("Fehler.TXT");
        // A null message means that the report must read as empty, so an unexpected complaint
        // about an accepted piece fails the case too.
        if (fall.pszMeldung)
            EXPECT_NE(datei.find(fall.pszMeldung), std::string::npos) << fall.pszWas << ": " << datei;
        else
            EXPECT_EQ(datei, "") << fall.pszWas;
        EXPECT_EQ(uebergabe.m_bFehlerZeigen, 0) << "a refused piece does not ask for the report";
    }
}

TEST_F(HolzDurchlauf, APostExchangesWidthAndHeightEvenAsUserDefinedTimberALogNever)
{
    struct Fall
    {
        UINT nArt;
        bool bPfosten;
        const char* pszSatz;
    };
    // The box is 0.1 wide and 0.2 high in each case. The post pattern turns this into 0.20 by
    // 0.10, a user-defined timber without the pattern keeps it, and for a log the kind outweighs
    // the pattern.
    const Fall faelle[] = {
        {IDS_KIND_USER, true, "NeuesHolz 3.00 0.20 0.10 0"},
        {IDS_KIND_USER, false, "NeuesHolz 3.00 0.10 0.20 0"},
        {IDS_KIND_LOG, true, "NeuesHolz 3.00 0.10 0.20 0"},
    };
    for (const Fall& fall : faelle)
    {
        CAufzeichnendeUebergabe uebergabe;
        uebergabe.m_bMarkierungMitText = 1;
        const CRefPointer<CPfosten> pPfosten(new CPfosten);
        // The position gets the post pattern only where the case asks for it; otherwise it gets a
        // null pattern.
        Gesammelt(uebergabe, fall.nArt, {{CPunkt(0, 0, 0), CPunkt(3, 0.1, 0.2)}},
                  fall.bPfosten ? static_cast<CHolzMuster*>(pPfosten) : nullptr);
        EXPECT_TRUE(uebergabe.HoelzerDurchlaufen());
        // The log must hold both entries before its first one is read, hence the assertion instead
        // of an expectation.
        ASSERT_EQ(uebergabe.m_Protokoll.size(), 2u);
        EXPECT_EQ(uebergabe.m_Protokoll[0], fall.pszSatz) << fall.nArt << " " << fall.bPfosten;
    }
}

TEST_F(HolzDurchlauf, AFailureInThePassIsReportedWithItsMemberAndTheRunWritesNothing)
{
    // The first member passes completely and the second one throws, so the message has to name the
    // member that was current at the failure.
    m_uebergabe.m_nScheitertBeiHolz = 2;
    const CRefPointer<CHolz> pErstes =
        Gesammelt(m_uebergabe, IDS_KIND_UNKNOWN, {{CPunkt(0, 0, 0), CPunkt(3, 0.1, 0.2)}});
    const CRefPointer<CHolz> pZweites =
        Gesammelt(m_uebergabe, IDS_KIND_UNKNOWN, {{CPunkt(0, 1, 0), CPunkt(3, 1.1, 0.2)}});
    pZweites->SetBezeichnung("B%s%n");

    EXPECT_FALSE(m_uebergabe.HoelzerDurchlaufen());
    const CString fehler = m_uebergabe.GetDurchlaufFehler();
    // A position of 0 means that the text starts with this sentence. The name has to come through
    // unchanged, percent signs included.
    EXPECT_EQ(fehler.Find("The transfer stopped at timber B%s%n: "), 0) << fehler.GetString();
    EXPECT_NE(fehler.Find("No machine file was written."), -1);
    EXPECT_EQ(m_uebergabe.m_bFehlerZeigen, 1);
    EXPECT_NE(Fehlerdatei(m_uebergabe).find("The transfer stopped at timber B%s%n"), std::string::npos);
    // Both members are still in the array, even the first, whose turn had ended; a pass that
    // succeeds leaves the array empty.
    EXPECT_EQ(m_uebergabe.m_Hoelzer.GetSize(), 2) << "the driver frees what the failed pass left";

    // The whole run fails, and the writer is never asked to write (a numbering run asks no
    // questions of the user).
    CAufzeichnendeUebergabe lauf;
    lauf.m_bNummerierungslauf = 1;
    lauf.m_nScheitertBeiHolz = 1;
    // This writer is given no data folder, so its report is named directly. It is the same file as
    // before, which Fehlerdatei has already closed for the first writer.
    lauf.m_strFehlerDatei = m_ordner.Pfad() + "/Fehler.TXT";
    Gesammelt(lauf, IDS_KIND_UNKNOWN, {{CPunkt(0, 0, 0), CPunkt(3, 0.1, 0.2)}});
    EXPECT_FALSE(lauf.Uebergeben(nullptr));
    EXPECT_EQ(lauf.m_nGeschrieben, 0);
    // Uebergeben, unlike HoelzerDurchlaufen called by itself, empties the array after a failure.
    EXPECT_EQ(lauf.m_Hoelzer.GetSize(), 0);
    // The first writer was run without Uebergeben, so the machine lists left by its failed pass
    // are released by hand. The array's indexes run from m_nBase to its upper bound, both
    // included.
    for (int i = m_uebergabe.m_Hoelzer.m_nBase; i <= m_uebergabe.m_Hoelzer.GetUpperBound(); ++i)
        m_uebergabe.m_Hoelzer.GetAt(i)->LoescheMaschinenListe();
}

// The building computation switched on as the program runs it, its failures counted.
class FBerechnungAn : public CGesamtBerechnungsDienste
{
public:
    BOOL IsAktiv() const override { return TRUE; }
    void VermerkeFehler(LPCTSTR) const override { ++m_nFehler; }
    // Mutable because VermerkeFehler is const and still has to count.
    mutable int m_nFehler = 0;
};

// A machining that notes the automatic-notch setting whenever its member's body is computed, and
// can make that computation fail.
class FKervenZeuge : public CBaseBearbeitung
{
public:
    BOOL VorKoerper(CBearbeitetesHolz*, CTraegerArray&) override
    {
        // Noted before the throw, so a computation that fails leaves its entry as well and both
        // rounds of the test can expect the same sequence.
        m_Kerven.push_back(GetEinstellungen<CAllgemeineEinstellungen>()->m_KERVEN);
        if (m_bScheitert)
            AfxThrowFileException(CFileException::diskFull);
        return FALSE;
    }
    std::vector<int> m_Kerven;
    bool m_bScheitert = false;
};

TEST_F(HolzDurchlauf, AHipRafterIsRecomputedWithoutAutomaticNotchesAndTheSettingComesBackEvenAfterAFailure)
{
    CAllgemeineEinstellungen* pEinstellungen = GetEinstellungen<CAllgemeineEinstellungen>();
    ASSERT_NE(pEinstellungen, nullptr);
    for (const bool bScheitert : {false, true})
    {
        SCOPED_TRACE(bScheitert);
        // Set again in each round, so the second does not depend on what the first left behind.
        pEinstellungen->m_KERVEN = 1;
        FBerechnungAn berechnung;
        const CScopedInstall<CGesamtBerechnungsDienste> an(&berechnung);
        CAufzeichnendeUebergabe uebergabe;
        const CRefPointer<CHolzMuster> pGrat(new CGratSparren);
        const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(IDS_KIND_UNKNOWN, pGrat);
        const CRefPointer<CHolz> pHolz =
            HolzMit(pPosition, HolzKisten({{CPunkt(0, 0, 0), CPunkt(3, 0.1, 0.2)}}));
        pPosition->AddHolz(pHolz);
        const CRefPointer<FKervenZeuge> pZeuge(new FKervenZeuge);
        // In the second round the witness throws from each body computation, both the one without
        // notches and the one that follows it.
        pZeuge->m_bScheitert = bScheitert;
        pZeuge->AddHolz(*pHolz);
        uebergabe.m_Hoelzer.Add(pHolz);
        pHolz->NeueMaschinenListe();

        // A failed recompute does not stop the pass, so the result is true in both rounds.
        EXPECT_TRUE(uebergabe.HoelzerDurchlaufen());
        // Computed for the transfer without them, then again as the user's settings build it.
        EXPECT_EQ(pZeuge->m_Kerven, (std::vector<int>{0, 1}));
        EXPECT_EQ(pEinstellungen->m_KERVEN, 1);
        // Two computations, both throwing, make two notes; one note would mean that the second
        // computation was skipped or its failure swallowed.
        EXPECT_EQ(berechnung.m_nFehler, bScheitert ? 2 : 0) << "each failed recompute is told";
        pZeuge->EntferneHolz(pHolz);
        pPosition->LoescheAlleHoelzer();
    }
}

// The collection of a run from the project store: two rafters long enough, one too short and a
// round rafter.
class HoelzerSammeln : public HolzDurchlauf
{
protected:
    // The members enter the store once the fixture has set it up.
    void SetUp() override
    {
        HolzDurchlauf::SetUp();
        m_pLang = GespeichertesHolz(HolzPosition(IDS_KIND_RAFTER), CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
        m_pKurz = GespeichertesHolz(HolzPosition(IDS_KIND_RAFTER), CPunkt(0, 1, 0), CPunkt(0.3, 1.1, 0.2));
        m_pRund =
            GespeichertesHolz(HolzPosition(IDS_KIND_ROUND_RAFTER), CPunkt(0, 2, 0), CPunkt(4, 2.1, 0.2));
        m_pZweites = GespeichertesHolz(HolzPosition(IDS_KIND_RAFTER), CPunkt(0, 3, 0), CPunkt(3, 3.1, 0.2));
        // Only these two members get a number here, which makes 7 the highest in the store. It
        // sits on the long rafter, so a test can leave that member out of the selection and still
        // see its number count.
        m_pLang->SetPositionsNummer(7, 1);
        m_pKurz->SetPositionsNummer(3, 1);
        // Lies between the short rafter's 0.3 and the 3 and 4 of the others, so length rules out
        // just that one member. The round rafter is long enough and can only be left out for its
        // kind.
        m_uebergabe.m_dKleinsteHolzlaenge = 0.5;
        m_uebergabe.m_bAlleUebergeben = 1;
        // Creating and numbering may have marked the members, so the marks are cleared here.
        // Geaendert then shows only later changes, and because it clears the mark as it reads it,
        // it can be asked once per change.
        for (CHolz* pHolz : {m_pLang, m_pKurz, m_pRund, m_pZweites})
            pHolz->SetModified(FALSE);
    }

    // Whether the member was marked modified since; its mark cleared.
    static bool Geaendert(CHolz& holz) { return holz.SetModified(FALSE) != 0; }

    // Reads the first array only; purlins waiting for their marking text are in m_ZweiteHoelzer
    // and do not appear here.
    std::vector<CHolz*> Gesammelte() const
    {
        std::vector<CHolz*> hoelzer;
        for (int i = m_uebergabe.m_Hoelzer.m_nBase; i <= m_uebergabe.m_Hoelzer.GetUpperBound(); ++i)
            hoelzer.push_back(m_uebergabe.m_Hoelzer.GetAt(i));
        return hoelzer;
    }

    CRefPointer<CHolz> m_pLang;
    CRefPointer<CHolz> m_pKurz;
    CRefPointer<CHolz> m_pRund;
    CRefPointer<CHolz> m_pZweites;
};

TEST_F(HoelzerSammeln, AllMembersWithNothingSelectedAreTheTransferableOnesAboveTheSmallestLengthInStoreOrder)
{
    // Asked before the collection, because a fresh run sets the numbers back to 0 and the 7 would
    // be lost.
    EXPECT_EQ(CMaschinenUebergabe::ErmittleHoechsteNummer(), 7);
    ASSERT_TRUE(m_uebergabe.SammleHoelzer(nullptr));
    // The store's order, whatever order the members were made in.
    std::vector<CHolz*> inSpeicherFolge;
    // The expected order is taken from a walk through the store itself, so the test does not
    // assume that members come out in the order in which they were made.
    CTypIter<CHolz> hoelzer;
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        if (pHolz == m_pLang || pHolz == m_pZweites)
            inSpeicherFolge.push_back(pHolz);
    EXPECT_EQ(Gesammelte(), inSpeicherFolge);
    for (CHolz* pHolz : Gesammelte())
        EXPECT_NE(pHolz->GetMaschinenListe(), nullptr);
    // A member left out gets no machine list, yet its number is reset like the others, as the
    // checks below show.
    EXPECT_EQ(m_pKurz->GetMaschinenListe(), nullptr);
    EXPECT_EQ(m_uebergabe.m_nHoechsterLauf, 0);
    EXPECT_EQ(m_pLang->GetPositionsNummer(1), 0) << "a fresh run numbers anew";
    EXPECT_EQ(m_pKurz->GetPositionsNummer(1), 0);
    for (CHolz* pHolz : {m_pLang, m_pKurz, m_pRund, m_pZweites})
        EXPECT_TRUE(Geaendert(*pHolz)) << "the reset numbers are to be saved";
    EXPECT_TRUE(GetDataBase()->IsModified());
    m_uebergabe.HoelzerFreigeben();
}

TEST_F(HoelzerSammeln, AppendingTakesTheSelectionOnlyEachMemberOnceAndKeepsTheNumbers)
{
    // SetUp has also asked for all members; appending overrides that and takes the selection
    // alone.
    m_uebergabe.m_bAnhaengen = 1;
    // The short rafter twice, once through an edge of the hidden-line view: the selection path
    // makes no length check.
    const CRefPointer<CGO_Intervallkante> pKante(new CGO_Intervallkante(
        new CHideIntervallKante(CPunkt(0, 1, 0), CPunkt(0.3, 1, 0), 0, CPunkt(0, 0, 1), m_pKurz), 0));
    // An edge of the drawing resolves to the member it was drawn from, so the selection below
    // names the same rafter in two different ways.
    ASSERT_EQ(HolzDerAuswahl(*pKante), static_cast<CHolz*>(m_pKurz));
    // Three entries yield one member: the repeat is dropped, the round rafter is refused for its
    // kind, and the short rafter stays although 0.3 is below the limit of 0.5.
    m_umgebung.m_Auswahl = {m_pKurz, HolzDerAuswahl(*pKante), m_pRund};
    ASSERT_TRUE(m_uebergabe.SammleHoelzer(nullptr));
    EXPECT_EQ(Gesammelte(), (std::vector<CHolz*>{m_pKurz}));
    // The 7 belongs to the long rafter, which is not selected: numbering goes on from the highest
    // number in the whole store, not in the selection.
    EXPECT_EQ(m_uebergabe.m_nHoechsterLauf, 7);
    EXPECT_EQ(m_pLang->GetPositionsNummer(1), 7);
    EXPECT_EQ(m_pKurz->GetPositionsNummer(1), 3);
    // Keeping the numbers also means that an untouched member is not marked for saving.
    EXPECT_FALSE(Geaendert(*m_pLang));
    m_uebergabe.HoelzerFreigeben();

    // Purlins waiting for their marking text: in the second array, also each once.
    m_uebergabe.m_bMarkierungMitText = 1;
    const CRefPointer<CHolz> pPfette =
        GespeichertesHolz(HolzPosition(IDS_KIND_PURLIN), CPunkt(0, 5, 0), CPunkt(4, 5.1, 0.2));
    m_umgebung.m_Auswahl = {pPfette, pPfette};
    ASSERT_TRUE(m_uebergabe.SammleHoelzer(nullptr));
    // The purlin must not turn up in both arrays: the first stays empty and the second holds it
    // once, though it was selected twice.
    EXPECT_EQ(m_uebergabe.m_Hoelzer.GetSize(), 0);
    ASSERT_EQ(m_uebergabe.m_ZweiteHoelzer.GetSize(), 1);
    pPfette->LoescheMaschinenListe();
}

TEST_F(HoelzerSammeln, ASingleMemberNotLongerThanTheSmallestLengthIsRefusedWithAReportLine)
{
    // A member handed over directly is checked for length, unlike one that comes from the
    // selection: 0.3 against 0.5 ends the collection with false. This refusal also asks for the
    // report to be shown, which a piece refused during the pass does not.
    EXPECT_FALSE(m_uebergabe.SammleHoelzer(m_pKurz));
    EXPECT_EQ(m_uebergabe.m_bFehlerZeigen, 1);
    EXPECT_NE(Fehlerdatei(m_uebergabe).find("Not transferred - timber length below the minimum length"),
              std::string::npos);
    // The same writer is used again, so a refusal must leave nothing behind that blocks the next
    // collection or adds to it.
    ASSERT_TRUE(m_uebergabe.SammleHoelzer(m_pLang));
    EXPECT_EQ(Gesammelte(), (std::vector<CHolz*>{m_pLang}));
    m_uebergabe.HoelzerFreigeben();
}

// The drilling records and the turn of a member 5 long, 0.1 wide and 0.2 high in the identity frame.
class BohrenDrehen : public ::testing::Test
{
public:
    // The members are public because the case functions reach them through a BohrenDrehen&, and a
    // derived test class may not use protected members that way. m_saetze refers to the list that
    // SetzeHolz returns, so the writer and the member have to be declared, and thus built, before
    // it.
    BohrenDrehen() : m_pHolz(new CHolz), m_saetze(m_uebergabe.SetzeHolz(*m_pHolz, 5.0, 0.1, 0.2)) {}

    // Adds a lap at the start of the member. Its side is what the turn counts and what the turn
    // changes; the angle matters only to the cases with kind 11.
    void Blatt(int nCode, int nSeite, double dWinkel1 = 0.0)
    {
        auto pBlatt = std::make_unique<CMaschinenBlatt>(nCode);
        pBlatt->m_nSeite = CMaschinenBearbeitung::kAnfang;
        pBlatt->m_nBlattSeite = nSeite;
        pBlatt->m_dWinkel1 = dWinkel1;
        m_saetze.push_back(std::move(pBlatt));
    }
    // Adds a notch on the given face. A second angle other than 0 makes it one that the turn does
    // not count.
    void Kerve(int nFlaeche, double dWinkel2 = 0.0)
    {
        auto pKerve = std::make_unique<CMaschinenKerve>(5);
        pKerve->m_nSeite = CMaschinenBearbeitung::kAnfang;
        pKerve->m_nFlaeche = nFlaeche;
        pKerve->m_dWinkel2 = dWinkel2;
        m_saetze.push_back(std::move(pKerve));
    }
    // The face of the first record, a lap in every case.
    int ErsteSeite() const { return static_cast<const CMaschinenBlatt&>(*m_saetze.front()).m_nBlattSeite; }

    CTestUebergabe m_uebergabe;
    CRefPointer<CHolz> m_pHolz;
    CMaschinenSaetze& m_saetze;
};

TEST_F(BohrenDrehen, DrillingsOnOneAxisMakeOneRecordAndLapDrillingsNone)
{
    // Four drillings make two records: the two at x 1 share an axis and become one, the one at x 2
    // differs in its last argument, 3, and makes none as a lap drilling, and the one at x 3 stands
    // alone.
    const CRefPointer<CBohrMultiPlane> bohrungen[] = {
        new CBohrMultiPlane(CPunkt(1, 0.05, 0.2), CPunkt(1, 0.05, 0), 0.012, 0),
        new CBohrMultiPlane(CPunkt(1, 0.05, 0.2), CPunkt(1, 0.05, 0), 0.012, 0),
        new CBohrMultiPlane(CPunkt(2, 0.05, 0.2), CPunkt(2, 0.05, 0), 0.016, 3),
        new CBohrMultiPlane(CPunkt(3, 0.05, 0.2), CPunkt(3, 0.05, 0), 0.020, 0)};
    for (const CRefPointer<CBohrMultiPlane>& pBohrung : bohrungen)
        m_pHolz->GetBohrungen().Add(pBohrung);
    m_uebergabe.ErzeugeBohrungen();
    ASSERT_EQ(m_saetze.size(), 2u);
    EXPECT_NEAR(m_saetze[0]->m_Position.x, 1.0, 1e-9);
    EXPECT_NEAR(m_saetze[1]->m_Position.x, 3.0, 1e-9);
}

TEST_F(BohrenDrehen, ThePieceTurnsItsStrictlyMostLappedOrNotchedSideToTheWritersSide)
{
    struct Fall
    {
        const char* pszWas;
        std::function<void(BohrenDrehen&)> fuelle;
        int nZiel;
        BOOL bMitBlatt11;
        BOOL bMitKerven;
        int nErsteSeite;
    };
    const double dRecht = std::acos(0.0);
    // The last column shows whether the piece turned, as the lap's side moves along with it. Three
    // notches on face 1 beat one lap on side 3, but face 1 is already the target, so the lap stays
    // at 3; with the notches ignored, side 3 wins and comes to 1. In the last case neither record
    // counts, not even the lap of kind 12, or side 3 would have been turned to 1.
    const Fall faelle[] = {
        {"two laps on side 2, two on side 4: no strict maximum",
         [](BohrenDrehen& t) { t.Blatt(16, 2), t.Blatt(16, 2), t.Blatt(16, 4), t.Blatt(16, 4); }, 1, FALSE,
         FALSE, 2},
        {"one lap on side 2 turned to side 1", [](BohrenDrehen& t) { t.Blatt(16, 2); }, 1, FALSE, FALSE, 1},
        {"the notches outnumber the lap on their own face",
         [](BohrenDrehen& t) { t.Blatt(16, 3), t.Kerve(1), t.Kerve(1), t.Kerve(1); }, 1, FALSE, TRUE, 3},
        {"the same without the notches counted",
         [](BohrenDrehen& t) { t.Blatt(16, 3), t.Kerve(1), t.Kerve(1), t.Kerve(1); }, 1, FALSE, FALSE, 1},
        {"a square lap of kind 11 counts with its flag",
         [&](BohrenDrehen& t) { t.Blatt(11, 4, dRecht + 1e-7); }, 2, TRUE, FALSE, 2},
        {"and not without it", [&](BohrenDrehen& t) { t.Blatt(11, 4, dRecht); }, 2, FALSE, FALSE, 4},
        {"a notch with a second angle does not count",
         [](BohrenDrehen& t) { t.Blatt(12, 3), t.Kerve(2, 0.3); }, 1, FALSE, TRUE, 3},
    };
    for (const Fall& fall : faelle)
    {
        // The cases share the fixture's one list, so records of the case before would be counted
        // again.
        m_saetze.clear();
        // A new case must add a lap first: ErsteSeite reads the front record and casts it to a lap
        // without checking.
        fall.fuelle(*this);
        m_uebergabe.DreheNachBearbeitungen(fall.nZiel, fall.bMitBlatt11, fall.bMitKerven);
        EXPECT_EQ(ErsteSeite(), fall.nErsteSeite) << fall.pszWas;
    }
}

TEST(Runden, HalvesGoAwayFromZeroAndValuesBeyond32BitsSaturateWithAReport)
{
    struct Fall
    {
        double v;
        int n;
        int nErgebnis;
        bool bAusserhalb;
    };
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    constexpr int kMin = std::numeric_limits<std::int32_t>::min();
    // The results are whole numbers whatever n is: 12.347 with n 10 gives 12, not 123 or 1. The
    // largest 32-bit value itself still fits and is not flagged, while 3e9 is cut to that same
    // value and is. Not-a-number has no nearest limit and gives 0, also flagged.
    const Fall faelle[] = {
        {7.5, 1, 8, false},
        {-7.5, 1, -8, false},
        {3.49, 1, 3, false},
        {-0.51, 1, -1, false},
        {0.5, 1, 1, false},
        {-0.5, 1, -1, false},
        {0.0, 1, 0, false},
        {-1.49, 1, -1, false},
        {12.347, 10, 12, false},
        {2.46, 10, 2, false},
        {3e9, 1, kMax, true},
        {-3e9, 1, kMin, true},
        {2147483647.0, 1, kMax, false},
        {std::nan(""), 1, 0, true},
    };
    for (const Fall& fall : faelle)
    {
        // Cleared for each case, so a flag raised by an earlier value cannot pass for this one's.
        bool bAusserhalb = false;
        EXPECT_EQ(CMaschinenUebergabe::RundeGesaettigt(fall.v, fall.n, bAusserhalb), fall.nErgebnis)
            << fall.v;
        EXPECT_EQ(bAusserhalb, fall.bAusserhalb) << fall.v;
    }

    const ScopedLanguageLibrary sprache("SpracheE.DLL");
    const CTestOrdner ordner("runden");
    CTestUebergabe uebergabe;
    uebergabe.m_strDatenPfad = ordner.Pfad();
    // Runden gives the same results but reports for itself: 7.5 leaves the error count at 0, while
    // 3e9 returns the limit and writes a line with the original value.
    EXPECT_EQ(uebergabe.Runden(7.5, 1), 8);
    EXPECT_EQ(uebergabe.GetFehlerAnzahl(), 0);
    EXPECT_EQ(uebergabe.Runden(3e9, 1), kMax);
    uebergabe.SchliesseFehlerDatei();
    EXPECT_NE(ordner.Lies("Fehler.TXT").find("The value 3e+09 does not fit the machine file"),
              std::string::npos);
}

// The helpers over the faces of a box 4 long, 0.1 wide and 0.2 high and the member's axes.
class FlaechenHilfen : public ::testing::Test
{
protected:
    FlaechenHilfen()
    {
        // The member's axes are those of the space it lies in, so the expected coordinates and
        // directions can be read straight off the box.
        m_pHolz->SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        m_pHolz->SetKoerper(m_pKoerper);
        m_uebergabe.SetzeHolz(*m_pHolz, 4.0, 0.1, 0.2);
    }
    // The body numbers its faces from 1, so the loop includes the count itself. Null means that no
    // face has the kind; the tests use the result unchecked and therefore ask only for kinds that
    // the box has.
    CHolzFlaeche* NachArt(int nArt) const
    {
        for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
            if (m_pKoerper->GetFlaeche(i)->GetFlaechenArt() == nArt)
                return m_pKoerper->GetFlaeche(i);
        return nullptr;
    }

    CTestUebergabe m_uebergabe;
    CRefPointer<CHolz> m_pHolz{new CHolz};
    CRefPointer<CHolzMultiPlane> m_pKoerper = Balken(4.0);
};

TEST_F(FlaechenHilfen, OutlinePointsAppendAndTheLowestAndHighestPointKeepTheFirstOfATie)
{
    std::vector<CPunkt> punkte = {CPunkt(9, 9, 9)};
    EXPECT_EQ(m_uebergabe.FlaechenEckpunkte(punkte, *NachArt(CHolzFlaeche::kAnfangsKopf)), 5);
    EXPECT_EQ(punkte.front(), CPunkt(9, 9, 9)) << "points already there stay in front";
    // Starts at 1 to pass over the point that was there before. The added ones belong to the start
    // head and so all lie at x 0.
    for (std::size_t i = 1; i < punkte.size(); ++i)
        EXPECT_NEAR(punkte[i].x, 0.0, 1e-12);

    CPunkt tief;
    CPunkt hoch;
    // Both points have the height 0.5, so the first one, with y 0.3, is the lowest and the highest
    // at once. The x of 1 comes back as 0: only y and z are carried over.
    CMaschinenUebergabe::TiefsterHoechsterPunkt(tief, hoch, {CPunkt(1, 0.3, 0.5), CPunkt(2, 0.4, 0.5)});
    EXPECT_EQ(tief, CPunkt(0, 0.3, 0.5));
    EXPECT_EQ(hoch, CPunkt(0, 0.3, 0.5));
    // The height z decides, not y: 0.2 at y 1 is the lowest and 0.9 at y 2 the highest.
    CMaschinenUebergabe::TiefsterHoechsterPunkt(tief, hoch,
                                                {CPunkt(1, 0, 0.5), CPunkt(1, 1, 0.2), CPunkt(1, 2, 0.9)});
    EXPECT_EQ(tief, CPunkt(0, 1, 0.2));
    EXPECT_EQ(hoch, CPunkt(0, 2, 0.9));
}

TEST_F(FlaechenHilfen, ANeighbourFaceJoinsTheGroupOnlyFromTheStartIndexAndOnlyOnce)
{
    CHolzFlaeche* pUnten = NachArt(CHolzFlaeche::kUnten);
    CHolzFlaeche* pOben = NachArt(CHolzFlaeche::kOben);
    CHolzFlaeche* pSeite = NachArt(CHolzFlaeche::kMinusY);
    CHolzFlaeche* pAndere = NachArt(CHolzFlaeche::kPlusY);
    // The null entry stands for a face that has already been taken out, and the search has to step
    // over it.
    std::vector<CHolzFlaeche*> quelle = {pSeite, nullptr, pOben, pAndere};
    std::vector<CHolzFlaeche*> gruppe = {pUnten};
    CMaschinenUebergabe::HaengeNachbarflaecheAn(gruppe, 4, quelle);
    EXPECT_EQ(gruppe.size(), 1u) << "a start beyond the source changes nothing";
    // From index 1 the search passes the null entry and the top, which shares no edge with the
    // bottom, and takes pAndere. pSeite touches the bottom too but sits at index 0, before the
    // start.
    CMaschinenUebergabe::HaengeNachbarflaecheAn(gruppe, 1, quelle);
    EXPECT_EQ(gruppe, (std::vector<CHolzFlaeche*>{pUnten, pAndere})) << "the top does not touch the bottom";
    // The slot of the face taken is set to null instead of being removed. The other indexes stay
    // valid and a later call cannot add the same face again.
    EXPECT_EQ(quelle, (std::vector<CHolzFlaeche*>{pSeite, nullptr, pOben, nullptr}));
    // A group whose one entry is null has no face to be a neighbour of, so it stays as it is
    // although the source still holds faces.
    std::vector<CHolzFlaeche*> leer = {nullptr};
    CMaschinenUebergabe::HaengeNachbarflaecheAn(leer, 0, quelle);
    EXPECT_EQ(leer.size(), 1u);
}

TEST_F(FlaechenHilfen, ACrossDirectionRunsAlongTheMembersYOrZInEitherSense)
{
    // A slope of 0.005 degrees, about 0.000087, which still passes as running across. The slope of
    // 0.01 in the last case is about 0.57 degrees and does not.
    const double dKnapp = std::tan(0.005 * std::acos(-1.0) / 180.0);
    // Sense and length do not matter, as (0, 0, 2) and (0, -1, 0) show. (0, 1, 1) is square to the
    // member's length and is still refused, because it lies 45 degrees from both Y and Z.
    const std::pair<CPunkt, BOOL> faelle[] = {{CPunkt(0, 1, 0), TRUE},      {CPunkt(0, -1, 0), TRUE},
                                              {CPunkt(0, 0, 2), TRUE},      {CPunkt(0, 0, -1), TRUE},
                                              {CPunkt(dKnapp, 1, 0), TRUE}, {CPunkt(1, 0, 0), FALSE},
                                              {CPunkt(0, 1, 1), FALSE},     {CPunkt(0.01, 1, 0), FALSE}};
    for (const auto& [richtung, bQuer] : faelle)
        EXPECT_EQ(m_uebergabe.IstQuerRichtung(richtung), bQuer)
            << richtung.x << " " << richtung.y << " " << richtung.z;
}
} // namespace holz_durchlauf_test
