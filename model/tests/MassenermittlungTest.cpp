// The quantity take-off: its catalogue with titles and headings, the user's texts of mexText.dat,
// the compute pass with its progress, and the measures and counts on small stored projects.
#include "model/quantities/Massenermittlung.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/Rispenband.h"
#include "model/machining/Verbinder.h"
#include "model/machining/ZangenBohrung.h"
#include "model/quantities/MEXEintrag.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"
#include "model/trusses/BlechMultiPlane.h"
#include "platform/base/Exceptions.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MassenKatalogIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/PurlinIds.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace massenermittlung_test
{
namespace
{
// The little-endian 32-bit number as four bytes.
std::string Zahl32(unsigned n)
{
    // Shifting makes the bytes independent of the machine's own order: 300 is 0x12c and gives 2c
    // 01 00 00.
    return std::string{static_cast<char>(n & 0xff), static_cast<char>((n >> 8) & 0xff),
                       static_cast<char>((n >> 16) & 0xff), static_cast<char>((n >> 24) & 0xff)};
}

// A mexText.dat of the records.
std::string TextDatei(const std::vector<std::string>& saetze)
{
    // The count comes first, then each record as its length and its bytes without a terminator.
    // The single record "Text alt" gives 4 + 4 + 8 = 16 bytes.
    std::string bytes = Zahl32(static_cast<unsigned>(saetze.size()));
    for (const std::string& satz : saetze)
        bytes += Zahl32(static_cast<unsigned>(satz.size())) + satz;
    return bytes;
}

// Records the progress calls as strings. Start, steps and end share one list so that their order
// can be compared; the texts have a list of their own. Values are cut to whole numbers.
struct FAnzeige : CFortschrittsAnzeige
{
    void StartProgress(double dVon, double dBis) override
    {
        m_Aufrufe.push_back("Start " + std::to_string(int(dVon)) + " " + std::to_string(int(dBis)));
    }
    void SetProgress(double dWert) override { m_Aufrufe.push_back(std::to_string(int(dWert))); }
    void EndProgress() override { m_Aufrufe.push_back("Ende"); }
    void SetText(const CString& strText) override { m_Texte.push_back(strText.GetString()); }

    std::vector<std::string> m_Aufrufe;
    std::vector<std::string> m_Texte;
};

// A settings record with the take-off's two settings, installed while it lives.
class CMassenSettings
{
public:
    // The profile is read first and the two values are set over it, so they hold whatever the
    // profile contains.
    CMassenSettings(double dAnkerAbstand, int nSparrenProAnker)
    {
        m_Fixture.m_Settings.ReadProfile();
        m_Fixture.m_Settings.m_ME_Betonanker = dAnkerAbstand;
        m_Fixture.m_Settings.m_ME_SparrenproAnker = nSparrenProAnker;
    }

private:
    // Must stay declared before m_Installiert, which takes the address of its settings.
    // Destruction runs backwards, so the settings are uninstalled before they go.
    SettingsFixture m_Fixture;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Fixture.m_Settings};
};

// A wind-brace strap with its body, reference plane and line.
class FRispenband : public CRispenband
{
public:
    // The body is a box along the axes, meant for straps running along x: half the width to each
    // side in y and the thickness upwards in z. From (0,0,0) to (4,0,0) with 0.05 and 0.003 it
    // reaches from y -0.025 to 0.025 and from z 0 to 0.003.
    FRispenband(const CPunkt& a, const CPunkt& b, double dBreite, double dDicke)
        : m_Anfang(a), m_Ende(b), m_pBezug(TraegerRechteck(0, 10, 0, 10)), m_pKoerper(new CBlechMultiPlane)
    {
        for (const Ecken& ecken :
             Kiste(CPunkt(a.x, a.y - dBreite / 2, a.z), CPunkt(b.x, b.y + dBreite / 2, b.z + dDicke)))
            Flaeche(*m_pKoerper, ecken);
    }
    // The strap keeps its reference; the caller gets a plain pointer that is valid while the strap
    // lives.
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pBezug; }
    CBlechMultiPlane* GetBlechKoerper() const override { return m_pKoerper; }
    BOOL GetStrecke(CPunkt& anfang, CPunkt& ende) const override
    {
        anfang = m_Anfang;
        ende = m_Ende;
        return TRUE;
    }

private:
    CPunkt m_Anfang;
    CPunkt m_Ende;
    CRefPointer<CTraegerFlaeche> m_pBezug;
    CRefPointer<CBlechMultiPlane> m_pKoerper;
};

// Each test starts with a project store and the English language library, on which the expected
// catalogue texts rest. Members built by the helpers are held in m_Hoelzer, so they stay alive
// while a take-off walks the store.
class Massenermittlung : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a missing library is
        // reported here and not as a long row of wrong texts.
        ASSERT_TRUE(m_Englisch.IsLoaded());
    }

    // A stored member of the kind whose body is the box from a to b.
    CHolz& Holz(UINT nArt, const CPunkt& a, const CPunkt& b)
    {
        // The vector holds pointers, so the reference returned stays valid when further members
        // make it grow.
        m_Hoelzer.push_back(GespeichertesHolz(HolzPosition(nArt), a, b));
        return *m_Hoelzer.back();
    }
    // A stored member of the kind along x from 0, 0.1 wide and 0.2 high.
    CHolz& HolzEntlangX(UINT nArt, double dLaenge, double y = 0.0)
    {
        // The section is 0.1 * 0.2 = 0.02, which turns a sum of lengths into the expected volume.
        // Different values of y keep the members apart.
        return Holz(nArt, CPunkt(0, y, 0), CPunkt(dLaenge, y + 0.1, 0.2));
    }

    // Gives the first entry with the identifier, or null. It suits the numbered entries; titles
    // and free texts share "0:" and cannot be told apart this way. The entry still belongs to the
    // take-off.
    static CMEXEintrag* FindeKennung(CMassenermittlung& massen, const char* kennung)
    {
        for (const auto& pEintrag : massen.GetEintraege())
            if (pEintrag->m_Kennung == kennung)
                return pEintrag.get();
        return nullptr;
    }
    // The texts come in catalogue order, empty ones included, so comparing two results also shows
    // a text that moved to another entry.
    static std::vector<std::string> Benutzertexte(const CMassenermittlung& massen)
    {
        std::vector<std::string> texte;
        for (const auto& pEintrag : massen.GetEintraege())
            texte.push_back(pEintrag->m_Benutzertext.GetString());
        return texte;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

TEST_F(Massenermittlung, TheEnglishCatalogueHasItsEntriesGroupsTitlesHeadingsAndSteelLists)
{
    CMassenermittlung massen;
    massen.ErzeugeEintraege(CString());
    const auto& eintraege = massen.GetEintraege();
    // The order is fixed and the indices below rely on it: numbered entries at 0 to 200, titles at
    // 201 to 209, headings at 210 to 217, together 218.
    ASSERT_EQ(eintraege.size(), 201u + 9u + 8u);

    const std::vector<std::string> gruppen = {"TF",       "Trad.TF", "Ceiling", "Roof", "Extra",
                                              "Roofcov.", "Steel",   "Sum",     "Text"};
    ASSERT_EQ(massen.GetGruppen().GetSize(), static_cast<int>(gruppen.size()));
    for (size_t i = 0; i < gruppen.size(); ++i)
        EXPECT_EQ(massen.GetGruppen()[static_cast<int>(i)].GetString(), gruppen[i]);

    for (size_t i = 0; i < 201; ++i)
    {
        EXPECT_FALSE(eintraege[i]->IsText()) << i;
        // Five digits and the colon.
        EXPECT_EQ(eintraege[i]->m_Kennung.GetLength(), 6) << i;
    }
    EXPECT_EQ(eintraege[0]->m_Kennung, "18101:");
    EXPECT_EQ(eintraege[0]->m_Text, "EW on construction");
    EXPECT_EQ(eintraege[200]->m_Kennung, "18374:");
    EXPECT_EQ(eintraege[200]->m_Aufteilung, 11);
    for (int n = 1; n <= 9; ++n)
    {
        // n starts at 1, so the titles are read from index 201 to 209.
        const CMEXEintrag& titel = *eintraege[200 + static_cast<size_t>(n)];
        EXPECT_EQ(titel.GetTitelNr(), n);
        EXPECT_EQ(titel.m_Kennung, "0:");
        EXPECT_EQ(titel.m_Gruppe, "Text");
    }
    for (size_t i = 0; i < 8; ++i)
    {
        // The first eight groups have a heading each; the ninth, "Text", has none and is the group
        // of the titles.
        const CMEXEintrag& ueberschrift = *eintraege[210 + i];
        EXPECT_EQ(ueberschrift.m_Text.GetString(), gruppen[i]);
        EXPECT_EQ(ueberschrift.m_Bereich, -1);
        EXPECT_EQ(ueberschrift.GetTitelNr(), -1);
    }

    // The list holds indices into the entries. They are turned into identifiers here so that a
    // difference can be read; the order counts and is not numerical, as 18611 comes before 18602.
    std::vector<std::string> stahl;
    for (int nIndex : massen.GetStahlliste())
        stahl.push_back(eintraege[static_cast<size_t>(nIndex)]->m_Kennung.GetString());
    EXPECT_EQ(stahl, (std::vector<std::string>{
                         "18112:", "18113:", "18114:", "18115:", "18172:", "18173:", "18174:", "18175:",
                         "18354:", "18355:", "18601:", "18604:", "18611:", "18602:"}));
    // The bars are kept apart from the steel list above, which does not contain 18603.
    ASSERT_EQ(massen.GetStahlstaebe().size(), 1u);
    EXPECT_EQ(eintraege[static_cast<size_t>(massen.GetStahlstaebe()[0])]->m_Kennung, "18603:");
}

TEST_F(Massenermittlung, UserTextsGoToTheFirstEntryOfTheirKeyAndFreeTextsStayOneOverSaves)
{
    // A record is the group, a space and the entry's text, then a line feed and the user's text.
    // The six cover a plain match, the same key twice, a key without an entry, a free text and a
    // title that exists already.
    const CString pfad = m_folder.Put(
        "mexText.dat", TextDatei({"Roof Purlin heads\nPfettenk\xf6pfe", "TF EW on construction\nerst",
                                  "TF EW on construction\ndann", "Nowhere Nothing\nverloren",
                                  "Text Ger\xfcst", "Text Title 3"}));
    CMassenermittlung massen;
    massen.ErzeugeEintraege(pfad);
    EXPECT_EQ(FindeKennung(massen, "18342:")->m_Benutzertext, "Pfettenk\xf6pfe");
    // Both records of this key reach the same entry and the later one wins, so "dann" replaces
    // "erst".
    EXPECT_EQ(massen.GetEintraege()[0]->m_Benutzertext, "dann");
    // Only the free text adds an entry. The unknown key is dropped, and "Text Title 3" meets the
    // title already in the catalogue.
    ASSERT_EQ(massen.GetEintraege().size(), 218u + 1u);
    EXPECT_EQ(massen.GetEintraege().back()->m_Text, "Ger\xfcst");
    EXPECT_EQ(massen.GetEintraege().back()->m_Kennung, "0:");

    // Saved and read again, twice over: still one free text, and its own edited text with it.
    massen.GetEintraege().back()->m_Benutzertext = "Scaffolding";
    massen.SchreibeTexte(pfad);
    // Each round reads what the one before wrote. A free text added once more on every load would
    // show as 220 entries at the latest in the second round.
    for (int nMal = 0; nMal < 2; ++nMal)
    {
        CMassenermittlung wieder;
        wieder.ErzeugeEintraege(pfad);
        EXPECT_EQ(wieder.GetEintraege().size(), 219u);
        EXPECT_EQ(Benutzertexte(wieder), Benutzertexte(massen));
        wieder.SchreibeTexte(pfad);
    }
}

TEST_F(Massenermittlung, ADamagedTextFileIsRefusedWholeAndTheCatalogueStaysAsBuilt)
{
    CMassenermittlung unberuehrt;
    unberuehrt.ErzeugeEintraege(CString());
    const std::string golden = TextDatei({"Roof Purlin heads\nPfettenk\xf6pfe", "Text Ger\xfcst"});

    // In turn: a record of 300 bytes that is really there but exceeds the limit, a count of 3 with
    // two records behind it, a huge count, and a count with all bits set and nothing behind it.
    // substr(4) takes off the true count.
    std::vector<std::string> beschaedigt = {Zahl32(1) + Zahl32(300) + std::string(300, 'x'),
                                            Zahl32(3) + golden.substr(4),
                                            Zahl32(0x7fffffff) + golden.substr(4), Zahl32(0xffffffff)};
    // The whole file has 4 + (4 + 30) + (4 + 11) = 53 bytes. From a cut at 38 on, the first record
    // is complete and still must not be applied.
    for (size_t n = 1; n < golden.size(); ++n)
        beschaedigt.push_back(golden.substr(0, n));
    for (const std::string& bytes : beschaedigt)
    {
        const CString pfad = m_folder.Put("mexText.dat", bytes);
        CMassenermittlung massen;
        // The catalogue is built step by step, so the exception is tied to LeseTexte and the
        // entries are already there to be compared.
        massen.ErzeugeKatalog();
        massen.ErzeugeUeberschriften();
        try
        {
            massen.LeseTexte(pfad);
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        }
        catch (CFileException* e)
        {
            // The exception is thrown as a pointer, so the handler has to release it.
            e->Delete();
        }
        // Equal size and equal texts mean that nothing was taken over before the damage was
        // noticed.
        EXPECT_EQ(massen.GetEintraege().size(), unberuehrt.GetEintraege().size());
        EXPECT_EQ(Benutzertexte(massen), Benutzertexte(unberuehrt));
    }

    // A missing file and one without records change nothing, and nothing is told.
    for (const CString& pfad : {m_folder.Put("leer.dat", Zahl32(0)), CString(m_folder / "fehlt.dat")})
    {
        // A count of 0 is a well-formed file, unlike the damaged ones above; both paths go through
        // ErzeugeEintraege without an exception.
        CMassenermittlung massen;
        massen.ErzeugeEintraege(pfad);
        EXPECT_EQ(Benutzertexte(massen), Benutzertexte(unberuehrt));
    }
}

TEST_F(Massenermittlung, TheWriterRefusesARecordAboveTheLimitAndLeavesTheFileAsItWas)
{
    CMassenermittlung massen;
    massen.ErzeugeEintraege(CString());
    const CString pfad = m_folder.Put("mexText.dat", TextDatei({"Text alt"}));
    // "Roof Purlin heads" and a line feed take 18 bytes of the record.
    CMEXEintrag& eintrag = *FindeKennung(massen, "18342:");
    // The limit is 255 bytes for the whole record, key included: 18 + 237 = 255 still fits, and
    // one more character makes 256.
    eintrag.m_Benutzertext = CString('x', 255 - 18);
    EXPECT_TRUE(CMassenermittlung::PasstInTextDatei(CMassenermittlung::TextSatz(eintrag)));
    eintrag.m_Benutzertext += "x";
    EXPECT_FALSE(CMassenermittlung::PasstInTextDatei(CMassenermittlung::TextSatz(eintrag)));
    // The exception arrives as a pointer that must be deleted. The inner handler does that and
    // throws a standard exception in its place, which EXPECT_THROW can match by type.
    EXPECT_THROW(
        {
            try
            {
                massen.SchreibeTexte(pfad);
            }
            catch (CFileException* e)
            {
                e->Delete();
                throw std::runtime_error("refused");
            }
        },
        std::runtime_error);
    // The refusal has to come before the old file is lost: one record that is too long must not
    // cost the user the texts saved earlier.
    EXPECT_EQ(m_folder.Get("mexText.dat"), TextDatei({"Text alt"}));
}

TEST_F(Massenermittlung, AnEmptyProjectGivesZeroTotalsWithTheFullProgress)
{
    // Declared before the installer, so it is still alive when the installation is undone.
    FAnzeige anzeige;
    const CScopedInstall<CFortschrittsAnzeige> installiert(&anzeige);
    CMassenermittlung massen;
    massen.Berechne();
    const SMassenSummen& s = massen.GetSummen();
    // An exact comparison is right here, as nothing was measured and no rounding can have crept
    // in.
    EXPECT_EQ(s.m_HolzVolumen + s.m_HolzLaenge + s.m_SchifterLaenge + s.m_GratLaenge + s.m_FachwerkLaenge +
                  s.m_HobelLaenge + s.m_Dachflaeche + s.m_Traufschalung + s.m_StellbrettLaenge,
              0.0);
    EXPECT_EQ(s.m_SchifterAnzahl + s.m_Sparrenkoepfe + s.m_Gratsparrenkoepfe + s.m_Pfettenkoepfe +
                  s.m_Betonanker + s.m_Pfettenanker + s.m_PfettenankerGeschaetzt + s.m_StellbrettAnzahl +
                  s.m_Sparrennaegel,
              0);
    EXPECT_TRUE(s.m_Bolzen.empty());
    EXPECT_EQ(massen.GetRispenbaender().GetSize(), 0);

    // The range is 0 to 20 and both ends are reported, so 21 values stand between the start and
    // the end even without any member to measure.
    std::vector<std::string> erwartet = {"Start 0 20"};
    for (int i = 0; i <= 20; ++i)
        erwartet.push_back(std::to_string(i));
    erwartet.push_back("Ende");
    EXPECT_EQ(anzeige.m_Aufrufe, erwartet);
    EXPECT_EQ(anzeige.m_Texte, std::vector<std::string>{"Massenermittlung"});
    EXPECT_EQ(massen.GetHobeln(), nullptr);
    EXPECT_EQ(massen.GetDachflaechenInfo(), nullptr);
}

TEST_F(Massenermittlung, OnlyTheNumberedEntriesNotYetComputedAreComputedInOrder)
{
    FAnzeige anzeige;
    const CScopedInstall<CFortschrittsAnzeige> installiert(&anzeige);
    CMassenermittlung massen;
    massen.ErzeugeEintraege(CString());
    auto& eintraege = massen.GetEintraege();
    // Entries 3 and 7 are numbered and still open. Entry 9 is numbered but marked as computed, so
    // it must cause no step; the others have no number set here and must stay uncomputed.
    eintraege[3]->m_Nr = 1;
    eintraege[7]->m_Nr = 2;
    eintraege[9]->m_Nr = 3;
    eintraege[9]->m_bBerechnet = true;
    massen.BerechneEintraege(2);
    for (size_t i = 0; i < eintraege.size(); ++i)
        EXPECT_EQ(eintraege[i]->m_bBerechnet, i == 3 || i == 7 || i == 9) << i;
    // The argument 2 is the end of the progress range, and each computed entry moves it by one.
    EXPECT_EQ(anzeige.m_Aufrufe, (std::vector<std::string>{"Start 0 2", "1", "2", "Ende"}));
    // One text at the start and one for each of the two computed entries; the second text names
    // entry 3, the lower number.
    ASSERT_EQ(anzeige.m_Texte.size(), 3u);
    EXPECT_EQ(anzeige.m_Texte[1],
              std::string("Massenermittlung ") + eintraege[3]->GetAnzeigetext(true).GetString());
}

TEST_F(Massenermittlung, TimberTotalsLeaveOutBattensRoundTimberAndBodilessMembers)
{
    HolzEntlangX(IDS_KIND_PURLIN, 2.0);
    HolzEntlangX(IDS_KIND_RAFTER, 3.0, 1.0);
    HolzEntlangX(IDS_KIND_BATTEN, 5.0, 2.0);
    HolzEntlangX(IDS_KIND_ROUND_LOG, 7.0, 3.0);
    HolzEntlangX(IDS_KIND_SETTING_BOARD, 1.5, 4.0);
    // No body is set, so this purlin has nothing to measure and must add neither length nor
    // volume.
    m_Hoelzer.push_back(CRefPointer<CHolz>(new CHolz(HolzPosition(IDS_KIND_PURLIN), TRUE)));

    CMassenermittlung massen;
    // Impossible start values show whether the results are really written.
    double dVolumen = -1.0;
    double dLaenge = -1.0;
    massen.MesseHolz(dVolumen, dLaenge);
    EXPECT_NEAR(dLaenge, 2.0 + 3.0 + 1.5, 1e-9);
    // Purlin, rafter and setting board give 6.5 of length, times the section 0.02 that is 0.13.
    // The batten's 5 and the round log's 7 are left out.
    EXPECT_NEAR(dVolumen, (2.0 + 3.0 + 1.5) * 0.02, 1e-9);
    int nAnzahl = -1;
    // dLaenge still holds 6.5 from the call before; the expected 1.5 shows that the value is set
    // anew and not added to.
    massen.MesseStellbretter(nAnzahl, dLaenge);
    EXPECT_EQ(nAnzahl, 1);
    EXPECT_NEAR(dLaenge, 1.5, 1e-9);
    // Not a jack rafter: a rafter without a rafter pattern has jack kind 0.
    massen.MesseSchifter(nAnzahl, dLaenge);
    EXPECT_EQ(nAnzahl, 0);
}

TEST_F(Massenermittlung, ConcreteAnchorsFollowThePlateLengthAndTheSpacing)
{
    // The results follow the whole number of spacings plus one, and at least two: 4.0 / 1.5 gives
    // 2 + 1 = 3, while 1.0 / 1.5 gives 0 + 1 and is raised to 2. An exact multiple counts both
    // ends, so 3.0 at 1.0 gives 4. A spacing of zero or less gives 2 without a division.
    const struct
    {
        double dLaenge;
        double dAbstand;
        int nAnker;
    } faelle[] = {{4.0, 1.5, 3}, {1.0, 1.5, 2}, {6.1, 1.5, 5},  {0.5, 1.0, 2}, {3.2, 1.0, 4},
                  {3.0, 1.0, 4}, {5.0, 0.0, 2}, {5.0, -1.0, 2}, {0.0, 1.0, 2}};
    for (const auto& fall : faelle)
        EXPECT_EQ(CMassenermittlung::BetonankerFuerLaenge(fall.dLaenge, fall.dAbstand), fall.nAnker)
            << fall.dLaenge << " at " << fall.dAbstand;

    // From here on the spacing of 1.5 comes from the installed settings, as ZaehleBetonanker is
    // given none.
    const CMassenSettings settings(1.5, 3);
    for (double dLaenge : {4.0, 1.0, 6.1})
        HolzEntlangX(IDS_PFETTE_WANDPFETTE, dLaenge, 2.0 * static_cast<double>(m_Hoelzer.size()));
    // A purlin that is no wall plate; counted, it would add 9.0 / 1.5 + 1 = 7 anchors.
    HolzEntlangX(IDS_KIND_PURLIN, 9.0, 20.0);
    CMassenermittlung massen;
    int nAnker = -1;
    massen.ZaehleBetonanker(nAnker);
    EXPECT_EQ(nAnker, 3 + 2 + 5);
}

TEST_F(Massenermittlung, PurlinAnchorsAreEstimatedFromTheRaftersOnAPlateOnlyWhileNoneIsPlaced)
{
    // Whole division plus one: 7 / 3 gives 2 + 1 = 3, and no rafter at all still gives 1. A number
    // per anchor below one counts as one, so 7 rafters give 8 and nothing is divided by zero.
    const struct
    {
        int nSparren;
        int nProAnker;
        int nAnker;
    } faelle[] = {{7, 3, 3}, {6, 3, 3}, {0, 3, 1}, {7, 1, 8}, {7, 0, 8}, {7, -2, 8}};
    for (const auto& fall : faelle)
        EXPECT_EQ(CMassenermittlung::PfettenankerFuerSparren(fall.nSparren, fall.nProAnker), fall.nAnker);

    const CMassenSettings settings(1.5, 3);
    // The plate's top is at z 0.2, exactly where the rafters' undersides lie. The seven rafters of
    // the loop cross it at x 0.5 to 6.5 and so touch it.
    Holz(IDS_PFETTE_WANDPFETTE, CPunkt(0, 0, 0), CPunkt(8, 0.2, 0.2));
    for (int i = 0; i < 7; ++i)
        Holz(IDS_KIND_RAFTER, CPunkt(0.5 + i, -1, 0.2), CPunkt(0.6 + i, 1, 0.4));
    Holz(IDS_KIND_RAFTER, CPunkt(0.5, 5, 0.2), CPunkt(0.6, 7, 0.4));
    CMassenermittlung massen;
    int nGesetzt = -1;
    int nGeschaetzt = -1;
    massen.ZaehlePfettenanker(nGesetzt, nGeschaetzt);
    EXPECT_EQ(nGesetzt, 0);
    EXPECT_EQ(nGeschaetzt, 3);

    // A single placed anchor is enough to switch the estimate off: the placed count becomes 1 and
    // the estimate falls from 3 to 0.
    CRefPointer<CSparrenpfettenanker> pAnker(new CSparrenpfettenanker);
    pAnker->AddToDataBase(FALSE);
    massen.ZaehlePfettenanker(nGesetzt, nGeschaetzt);
    EXPECT_EQ(nGesetzt, 1);
    EXPECT_EQ(nGeschaetzt, 0);
}

TEST_F(Massenermittlung, RafterNailsCountThePurlinsEachRafterTouches)
{
    // The purlins lie at y 0 to 0.2 and 3 to 3.2 with their tops at z 0.2. The first rafter
    // reaches over both, the second ends at y 1 and meets one, the third begins at y 5 and meets
    // none: 2 + 1 + 0 = 3.
    Holz(IDS_KIND_PURLIN, CPunkt(0, 0, 0), CPunkt(8, 0.2, 0.2));
    Holz(IDS_KIND_PURLIN, CPunkt(0, 3, 0), CPunkt(8, 3.2, 0.2));
    Holz(IDS_KIND_RAFTER, CPunkt(1, -1, 0.2), CPunkt(1.1, 4, 0.4));
    Holz(IDS_KIND_RAFTER, CPunkt(2, -1, 0.2), CPunkt(2.1, 1, 0.4));
    Holz(IDS_KIND_RAFTER, CPunkt(3, 5, 0.2), CPunkt(3.1, 6, 0.4));
    CMassenermittlung massen;
    int nNaegel = -1;
    massen.ZaehleSparrennaegel(nNaegel, 2);
    EXPECT_EQ(nNaegel, 3);
    // Without a planing calculator no rafter is planed over its length.
    massen.ZaehleSparrennaegel(nNaegel, 1);
    EXPECT_EQ(nNaegel, 0);
}

TEST_F(Massenermittlung, BoltsAreCountedByExactLengthAndSortedByIt)
{
    // Lengths are compared without a tolerance, so two bolts 1e-9 apart stay separate records.
    // Equal lengths raise the count even when another length came between them.
    const struct
    {
        std::vector<double> laengen;
        std::vector<std::pair<double, int>> saetze;
    } faelle[] = {
        {{0.20, 0.14, 0.20}, {{0.14, 1}, {0.20, 2}}},
        {{0.16, 0.18, 0.16}, {{0.16, 2}, {0.18, 1}}},
        {{0.16, 0.16 + 1e-9}, {{0.16, 1}, {0.16 + 1e-9, 1}}},
        {{}, {}},
    };
    for (const auto& fall : faelle)
    {
        CBolzenSaetze bolzen;
        for (double dLaenge : fall.laengen)
            CMassenermittlung::AddBolzen(bolzen, dLaenge);
        CMassenermittlung::SortiereBolzen(bolzen);
        std::vector<std::pair<double, int>> saetze;
        for (const SBolzenSatz& satz : bolzen)
            saetze.emplace_back(satz.dLaenge, satz.nAnzahl);
        // Comparing floating-point values exactly is intended: the lengths pass through unchanged.
        EXPECT_EQ(saetze, fall.saetze);
    }
}

TEST_F(Massenermittlung, StrapsAreKeyedByTheirSectionInWholeMillimetres)
{
    // Neither plain rounding nor plain cutting gives these keys: 40.8 mm becomes 40, yet 2.9 mm
    // becomes 3 and 39.9999 mm becomes 40. Any change to the conversion has to meet all the rows.
    const struct
    {
        double dy;
        double dz;
        const char* schluessel;
    } faelle[] = {{0.05, 0.003, "50 * 3"},
                  {0.08, 0.003, "80 * 3"},
                  {0.0399999, 0.0019999, "40 * 2"},
                  {0.0408, 0.0029, "40 * 3"},
                  {0.0, 0.0, "0 * 0"}};
    for (const auto& fall : faelle)
        EXPECT_EQ(CMassenermittlung::RispenbandSchluessel(fall.dy, fall.dz), fall.schluessel);

    // Holds the straps while the take-off reads them from the store.
    std::vector<CRefPointer<FRispenband>> baender;
    for (double dBreite : {0.05, 0.05, 0.08})
    {
        // The size is read before the new strap is added, so the straps lie at y 0, 2 and 4.
        baender.emplace_back(new FRispenband(CPunkt(0, 2 * static_cast<double>(baender.size()), 0),
                                             CPunkt(4, 2 * static_cast<double>(baender.size()), 0), dBreite,
                                             0.003));
        baender.back()->AddToDataBase(FALSE);
    }
    CMassenermittlung massen;
    CMEEintragArray zeilen;
    massen.SammleRispenbaender(zeilen, 0);
    // The store walks its newest objects first: the lines by key, whatever their order.
    zeilen.SortiereNachText();
    ASSERT_EQ(zeilen.GetSize(), 2);
    EXPECT_EQ(zeilen[0].m_Text, "50 * 3");
    EXPECT_EQ(zeilen[0].m_Anzahl, 2);
    // Two straps of length 4 share the key "50 * 3", so their lengths add up to 8 in one line.
    EXPECT_NEAR(zeilen[0].m_Menge[CMEEintrag::kLaenge], 8.0, 1e-9);
    EXPECT_EQ(zeilen[1].m_Text, "80 * 3");
    EXPECT_EQ(zeilen[1].m_Anzahl, 1);
    massen.SammleRispenbaender(zeilen, 1);
    EXPECT_EQ(zeilen.GetSize(), 3);
}

TEST_F(Massenermittlung, AHeadShowsWhereAMemberEndLiesBeyondItsPlaneInPlan)
{
    // The plane covers 0 to 4 in x and y. An end beyond that range, seen from above, makes a head.
    const CRefPointer<CTraegerFlaeche> pDach = TraegerRechteck(0, 4, 0, 4);
    const auto holzAuf = [&](const CPunkt& a, const CPunkt& b) -> CHolz&
    {
        // The plane is handed over with the member's position, which is how the count knows what
        // the ends are measured against.
        m_Hoelzer.push_back(GespeichertesHolz(HolzPosition(IDS_KIND_PURLIN, nullptr, pDach), a, b));
        return *m_Hoelzer.back();
    };
    CHolz& ueberBeide = holzAuf(CPunkt(-0.5, 1, 0), CPunkt(4.5, 1.1, 0.2));
    CHolz& ueberEins = holzAuf(CPunkt(1, 2, 0), CPunkt(4.5, 2.1, 0.2));
    CHolz& innen = holzAuf(CPunkt(1, 3, 0), CPunkt(3, 3.1, 0.2));
    CMassenermittlung massen;
    // With 1 both ends are examined, with 0 only the one at low x. The first member therefore
    // gives 2 and 1; the second, which passes only x = 4, gives 1 and 0.
    EXPECT_EQ(massen.ZaehleKoepfe(ueberBeide, 1), 2);
    EXPECT_EQ(massen.ZaehleKoepfe(ueberBeide, 0), 1);
    EXPECT_EQ(massen.ZaehleKoepfe(ueberEins, 1), 1);
    EXPECT_EQ(massen.ZaehleKoepfe(ueberEins, 0), 0);
    EXPECT_EQ(massen.ZaehleKoepfe(innen, 1), 0);
    int nKoepfe = -1;
    massen.ZaehlePfettenkoepfe(nKoepfe);
    // Purlins are counted at both ends: 2 + 1 + 0.
    EXPECT_EQ(nKoepfe, 3);
}

TEST_F(Massenermittlung, TheProgramsTakeOffIsMadeOnceWithItsCatalogueAndGoesAtExit)
{
    // The object is made on first use and the same one is returned afterwards. Once it is deleted,
    // erste refers to nothing and must not be used again.
    CMassenermittlung& erste = GetMassenermittlung();
    EXPECT_EQ(&GetMassenermittlung(), &erste);
    EXPECT_EQ(erste.GetEintraege().size(), 218u);
    LoescheMassenermittlung();
    // A second call finds nothing left to delete and must pass without effect.
    LoescheMassenermittlung();
}

// A division position of rafters on the plane, its frame along the world axes.
class FSparrenPosition : public FArtPosition
{
public:
    FSparrenPosition(CTeilung* pTeilung, CTraegerFlaeche* pTraeger)
        : FArtPosition(IDS_KIND_RAFTER, new CSparren, pTeilung, pTraeger)
    {
        SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    }
    // Reports a single plane; the second is set to null, so the caller does not read an
    // uninitialised pointer.
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override
    {
        pErste = m_pTraeger;
        pZweite = nullptr;
    }
};

TEST_F(Massenermittlung, RafterHeadsCountEveryRafterADivisionPositionLaidAtItsLowerEnd)
{
    const CRefPointer<CTraegerFlaeche> pDach = TraegerRechteck(0, 4, 0, 6);
    const CRefPointer<CTeilung> pTeilung(new CTeilung(FALSE));
    const CRefPointer<FSparrenPosition> pPosition(new FSparrenPosition(pTeilung, pDach));
    // The position itself has to be in the store, as the rafters are counted by way of the
    // positions there.
    pPosition->AddToDataBase(FALSE);
    // Two rafters start beyond the plane's edge at x = 0, one inside it; each ends beyond x = 4.
    for (const double x0 : {-0.5, -0.3, 0.5})
    {
        CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        // Using x0 in y as well gives each rafter a place of its own, at y 0.5, 0.7 and 1.5.
        pHolz->SetKoerper(HolzKisten({{CPunkt(x0, 1 + x0, 0), CPunkt(4.5, 1.1 + x0, 0.2)}}));
        // The constructor names the position to the rafter; this call also enters the rafter in
        // the position's list.
        pPosition->AddHolz(pHolz);
        m_Hoelzer.push_back(pHolz);
    }
    CMassenermittlung massen;
    int nKoepfe = -1;
    massen.ZaehleSparrenkoepfe(nKoepfe);
    // Only the starts at -0.5 and -0.3 count. With the far ends at 4.5 included, as for purlins,
    // the result would be 5.
    EXPECT_EQ(nKoepfe, 2);
}

// Double ties bolted to purlins: one bolt each, its length the span of its holes through both.
class MassenBolzen : public kopf_test::KopfBearbeitungTest
{
protected:
    // The kind is set on the position after the member is built. The static_cast is unchecked and
    // relies on the base fixture's Holz giving its members an FPosition<CBasePosition>; if that
    // changes, this line must change with it.
    CHolz* Zange(const CPunkt& a, const CPunkt& b)
    {
        CHolz* pZange = Holz(a, b);
        static_cast<FPosition<CBasePosition>*>(pZange->GetPosition())->m_nNameID = IDS_KIND_DOUBLE_TIE;
        return pZange;
    }
};

TEST_F(MassenBolzen, EachBoltedTieGivesOneBoltOfItsHolesSpanSortedByLength)
{
    // Ties 0.2 high at z 2.0; purlins along y whose tops rise 0.14 into them: spans 0.3, 0.3, 0.26.
    CHolz* pZange = Zange(CPunkt(0, 0, 2.0), CPunkt(8, 0.06, 2.2));
    CHolz* pAndere = Zange(CPunkt(0, 4, 2.0), CPunkt(8, 4.06, 2.2));
    // Keeps the bolts alive until SammleBolzen has read them.
    std::vector<CRefPointer<CZangenPfetteBohrung>> bolzen;
    for (const auto& [pTie, dX, dUnten] :
         {std::tuple{pZange, 2.0, 1.9}, std::tuple{pZange, 5.0, 1.9}, std::tuple{pAndere, 2.0, 1.94}})
    {
        // A bolt spans from the purlin's underside to the tie's top at 2.2: 2.2 - 1.9 = 0.3 twice
        // and 2.2 - 1.94 = 0.26 once.
        CHolz* pPfette = Holz(CPunkt(dX, -3, dUnten), CPunkt(dX + 0.16, 7, 2.14), CPunkt(0, 1, 0));
        bolzen.emplace_back(new CZangenPfetteBohrung(*pTie, *pPfette));
        // The purlin's machining step drills its part of the holes.
        bolzen.back()->GetVerbindung()->ModifyKoerper(pPfette);
    }
    CMassenermittlung massen;
    CBolzenSaetze saetze;
    massen.SammleBolzen(saetze);
    ASSERT_EQ(saetze.size(), 2u);
    // The shortest comes first although it was made last. The other two come from the same
    // heights, so their lengths agree exactly and fall into one record with a count of 2.
    EXPECT_NEAR(saetze[0].dLaenge, 0.26, 1e-9);
    EXPECT_EQ(saetze[0].nAnzahl, 1);
    EXPECT_NEAR(saetze[1].dLaenge, 0.3, 1e-9);
    EXPECT_EQ(saetze[1].nAnzahl, 2);
}
} // namespace
} // namespace massenermittlung_test
