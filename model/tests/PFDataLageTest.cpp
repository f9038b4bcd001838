// The lath and tile data: how two data sets compare, the checks of the dialog's values, and the
// stored forms with their older versions; the records written into a build-up.
#include "model/rooflayers/PFDataLage.h"

#include "model/layers/Schichten.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/LattungIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using archiv_test::Bytes;

// Takes Double values only, which is why the division kind is set through SetzeGesetzt directly in
// the code below.
void Setze(Double& wert, double d)
{
    SetzeGesetzt(wert, d);
}

// Both data sets with the same nine course values and general values set.
void Fuelle(PFDataLage& daten)
{
    Datensatz_Traglattung& latten = daten.GetLatten();
    // Kind 1 is the starting point; the comparison test switches one side to 0 to get a difference
    // at the first stage.
    SetzeGesetzt(latten.Teilungsart, 1);
    Setze(latten.Ueberstand_Oben, 0.05);
    Setze(latten.Ueberstand_Unten, 0.1);
    // The maximum spacing 0.33 lies above the minimum 0.3, so a filled data set starts with the
    // pair the right way round. The warning test has to overwrite both.
    Setze(latten.Teilungsabstand, 0.33);
    Setze(latten.TeilungsAbstand_min, 0.3);
    Setze(latten.Keilbohlenbreite, 0.12);
    Setze(latten.Keilbohlenstaerke_unten, 0.02);
    Setze(latten.Keilbohlenstaerke_oben, 0.03);
    Setze(latten.Breite, 0.05);
    Setze(latten.Staerke, 0.03);
    Setze(latten.AnpassungsmassGaupen, 0.4);
    Datensatz_Eindeckung& eindeckung = daten.GetEindeckung();
    // Set, but to zero. The comparison test relies on this to tell a half tile of length 0.0 from
    // one that has no value.
    Setze(eindeckung.PfanneBreiteHalbe, 0.0);
    Setze(eindeckung.Breite, 0.3);
    Setze(eindeckung.PfanneBreiteLinks, 0.32);
    Setze(eindeckung.PfanneBreiteRechts, 0.34);
    Setze(eindeckung.FirstziegelLaenge, 0.4);
}

// The warnings shown while it lives.
class Meldungen : public CDialogUmgebung
{
public:
    // The memory of the last spacing warning belongs to the class, not to one data set, so it
    // outlives a test. Without clearing it here, a warning given earlier could silence the first
    // one expected.
    Meldungen() : m_installiert(this) { PFDataLage::VergissWarnung(); }

    void ShowTaskWarning(LPCTSTR lpszText, LPCTSTR lpszCaption) override
    {
        // Caption and text are joined by a colon and a space; the expected string in the spacing
        // test is built the same way.
        m_Texte.push_back(std::string(lpszCaption) + ": " + lpszText);
    }

    std::vector<std::string> m_Texte;

private:
    // Declared after the list, so the list exists before the installation starts and is destroyed
    // only after it has ended.
    CScopedInstall<CDialogUmgebung> m_installiert;
};
} // namespace

// A course comparison gives 0 for no difference, otherwise the lowest stage touched, from 1 to 3.
// The global comparison gives the same stage for course values and a separate bit for each of
// three general values: 0x4 ridge tile length, 0x8 lower wedge board, 0x10 dormer allowance.
TEST(PFDataLage, ComparesByTheFirstStageAChangeReaches)
{
    struct SFall
    {
        const char* pszName;
        std::function<void(PFDataLage&)> aendere;
        int nStufe;
        int nGlobal;
    };
    const SFall faelle[] = {
        {"nothing", [](PFDataLage&) {}, 0, 0},
        {"minimum spacing", [](PFDataLage& d) { Setze(d.GetLatten().TeilungsAbstand_min, 0.31); }, 2, 2},
        {"minimum spacing and division kind",
         [](PFDataLage& d)
         {
             // Alone, the minimum spacing gives stage 2; together with the division kind, stage 1
             // wins. The stages are not added up.
             Setze(d.GetLatten().TeilungsAbstand_min, 0.31);
             SetzeGesetzt(d.GetLatten().Teilungsart, 0);
         },
         1, 1},
        {"lower overhang", [](PFDataLage& d) { Setze(d.GetLatten().Ueberstand_Unten, 0.2); }, 1, 1},
        {"left verge tile", [](PFDataLage& d) { Setze(d.GetEindeckung().PfanneBreiteLinks, 0.3); }, 3, 3},
        {"half tiles unset against a set 0.0",
         [](PFDataLage& d) { d.GetEindeckung().PfanneBreiteHalbe.m_Status = 0; }, 3, 3},
        {"lower wedge board", [](PFDataLage& d) { Setze(d.GetLatten().Keilbohlenstaerke_unten, 0.025); }, 0,
         0x8},
        {"ridge tile length", [](PFDataLage& d) { Setze(d.GetEindeckung().FirstziegelLaenge, 0.5); }, 0, 0x4},
        {"dormer allowance", [](PFDataLage& d) { Setze(d.GetLatten().AnpassungsmassGaupen, 0.5); }, 0, 0x10},
    };
    for (const SFall& fall : faelle)
    {
        // Fresh for every case, so a change made to b does not carry over into the next one.
        PFDataGlobal a, b;
        Fuelle(a);
        Fuelle(b);
        fall.aendere(b);
        EXPECT_EQ(a.Vergleiche(&b), fall.nStufe) << fall.pszName;
        EXPECT_EQ(a.VergleicheGlobal(&b), fall.nGlobal) << fall.pszName;
    }
    PFDataLage leer;
    EXPECT_EQ(leer.Vergleiche(nullptr), 1);
    // Against nothing, everything counts as different: stage 1 plus the bits 0x4, 0x8 and 0x10
    // make 0x1D.
    EXPECT_EQ(leer.VergleicheGlobal(nullptr), 0x1D);
    EXPECT_TRUE(leer.IstLeer());
    // Emptiness goes by the state of a value, not by its number.
    SetzeGesetzt(leer.GetEindeckung().PfanneBreiteHalbe, 0.0);
    EXPECT_FALSE(leer.IstLeer()) << "a value set to 0 is a value";
}

TEST(PFDataLage, ATemplateGivesACourseItsNineValuesAndTheGlobalDataEverything)
{
    PFDataGlobal vorlage;
    Fuelle(vorlage);
    const PFDataLage lage(&vorlage);
    EXPECT_EQ(lage.Vergleiche(&vorlage), 0);
    // The template has 0.12 here, so an unset value shows that it was not copied.
    EXPECT_TRUE(lage.GetLatten().Keilbohlenbreite.IsUnset()) << "a course copies only its own values";
    const PFDataGlobal global(&vorlage);
    EXPECT_EQ(global.VergleicheGlobal(&vorlage), 0);
}

TEST(PFDataLage, EveryFieldOfTheThreeDialogsIsLabelledByItsTextInEachLanguage)
{
    for (const char* pSprache : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        SCOPED_TRACE(pSprache);
        const ScopedLanguageLibrary sprache(pSprache);
        ASSERT_TRUE(sprache.IsLoaded());
        const Meldungen umgebung;
        PFDataLage lage;
        PFDataGlobal global;
        // This class has two dialogs. A separate object for each keeps the mapper read below tied
        // to one of them.
        PFDataGlobal allgemein;
        lage.ZeigeDialog();
        global.ZeigeDialog();
        allgemein.ZeigeAllgemeineDaten();
        // The casts give the braced list a single element type, without which the loop could not
        // deduce it.
        for (const CDialogTarget* pDialog :
             {static_cast<CDialogTarget*>(&lage), static_cast<CDialogTarget*>(&global),
              static_cast<CDialogTarget*>(&allgemein)})
        {
            const CDialogMapper5* pMapper = pDialog->GetMapper();
            ASSERT_NE(pMapper, nullptr);
            // With no items the loop below would pass without checking a single label.
            ASSERT_GT(pMapper->GetItemCount(), 0);
            for (int i = 0; i < pMapper->GetItemCount(); ++i)
            {
                const ItemTabEntry& eintrag = *pMapper->GetItemAt(i);
                const CString text = LoadLanguageString(eintrag.m_nLabelTextId);
                EXPECT_FALSE(text.IsEmpty()) << eintrag.m_nValueId;
                // A label that only shows the number of its value fails too; Find gives -1 when
                // the number does not occur.
                EXPECT_EQ(text.Find(std::to_string(eintrag.m_nValueId).c_str()), -1) << text;
            }
        }
    }
}

TEST(PFDataLage, SpacingTheWrongWayRoundWarnsOnceAndNegativesAreRefusedSilently)
{
    // The warning is compared word for word, so the language has to be fixed first.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    Meldungen meldungen;
    PFDataLage daten;
    Fuelle(daten);
    Setze(daten.GetLatten().Teilungsabstand, 0.32);
    Setze(daten.GetLatten().TeilungsAbstand_min, 0.34);
    // The order of the checks from here on matters, as each result depends on which item was
    // checked before.
    EXPECT_EQ(daten.CheckWert(IDV_LATTEN_TEILUNGSABSTAND_MIN), -1);
    ASSERT_EQ(meldungen.m_Texte.size(), 1u);
    EXPECT_EQ(meldungen.m_Texte[0],
              "Lathing and Pantiles: The minimum division distance has to be smaller than or "
              "equal to the maximum division distance!");
    // The 0 means only that the pair was already reported: 0.32 is still below 0.34.
    EXPECT_EQ(daten.CheckWert(IDV_LATTEN_TEILUNGSABSTAND), 0) << "the other item of the pair goes silently";
    EXPECT_EQ(meldungen.m_Texte.size(), 1u);
    // Checking an item outside the pair ends the silence, so the unchanged spacing is refused
    // again next.
    EXPECT_EQ(daten.CheckWert(IDV_LATTEN_UEBERSTAND_OBEN), 0);
    EXPECT_EQ(daten.CheckWert(IDV_LATTEN_TEILUNGSABSTAND), -1) << "another item in between warns again";
    EXPECT_EQ(meldungen.m_Texte.size(), 2u);

    Setze(daten.GetEindeckung().PfanneBreiteLinks, -0.01);
    EXPECT_EQ(daten.CheckWert(IDV_PFANNE_BREITE_LINKS), -1);
    // Zero is the limit and is still accepted.
    Setze(daten.GetEindeckung().PfanneBreiteLinks, 0.0);
    EXPECT_EQ(daten.CheckWert(IDV_PFANNE_BREITE_LINKS), 0);
    SetzeGesetzt(daten.GetLatten().Teilungsart, -3);
    EXPECT_EQ(daten.CheckWert(IDV_LATTEN_TEILUNGSART), 0) << "the division kind takes any value";
    PFDataGlobal global;
    Setze(global.GetLatten().Keilbohlenstaerke_oben, -0.01);
    EXPECT_EQ(global.CheckWert(IDV_KEILBOHLE_STAERKE_OBEN), -1);
    EXPECT_EQ(meldungen.m_Texte.size(), 2u) << "negatives are refused without a box";
}

TEST(PFDataLage, GlobalDataMatchTheirGoldenRecord)
{
    PFDataGlobal daten;
    Fuelle(daten);
    daten.GetLatten().BEZ = String("Traglattung 30/50");
    const CRefPointer<PFDataGlobal> pGelesen = golden_satz::WieGolden(daten, "PFDataGlobal-v4.hex");
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(pGelesen->VergleicheGlobal(&daten), 0);
    EXPECT_EQ(pGelesen->GetLatten().BEZ.GetString(), CString("Traglattung 30/50"));
}

TEST(PFDataLage, OlderVersionsReadTheirValueLists)
{
    const CAktuelleProjektVersion version;
    // Version 1 of the course data: five lath values, a dropped double, half tiles as an integer
    // and three covering values; then version 1 of the global data.
    const Bytes alt = archiv_fassung::AlteFassung<PFDataGlobal, CDialogTarget>(
        1,
        [](CArchive& ar)
        {
            // The 9.0 is the dropped double. If it were not skipped, the values after it would
            // shift and the right tile would no longer read 0.34.
            ar << Int(0) << Double(0.02) << Double(0.05) << Double(0.33) << Double(0.3) << Double(9.0)
               << Int(1) << Double(0.3) << Double(0.32) << Double(0.34);
            // The leading WORD is the version of the global part. Of the four doubles after it,
            // the third is the ridge tile length and the fourth the dormer allowance.
            ar << WORD(1) << Double(0.03) << Double(0.05) << Double(0.4) << Double(0.25);
        });
    const CRefPointer<PFDataGlobal> pGelesen = archiv_test::Load<PFDataGlobal>(alt);
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(pGelesen->GetEindeckung().PfanneBreiteHalbe.m_Value, 1.0)
        << "the integer 1 becomes the length 1.0";
    EXPECT_EQ(pGelesen->GetEindeckung().PfanneBreiteHalbe.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(pGelesen->GetLatten().Ueberstand_Unten.m_Value, 0.05);
    EXPECT_DOUBLE_EQ(pGelesen->GetEindeckung().PfanneBreiteRechts.m_Value, 0.34);
    EXPECT_DOUBLE_EQ(pGelesen->GetEindeckung().FirstziegelLaenge.m_Value, 0.4);
    EXPECT_DOUBLE_EQ(pGelesen->GetLatten().AnpassungsmassGaupen.m_Value, 0.25);
    archiv_fassung::JederAbschnittScheitert<PFDataGlobal>(alt);

    // Nothing follows the version number, yet the cause is the schema and not the end of the file:
    // the version is refused before any value is read.
    const Bytes unbekannt = archiv_fassung::AlteFassung<PFDataLage, CDialogTarget>(4, [](CArchive&) {});
    EXPECT_EQ(archiv_fassung::Ursache<PFDataLage>(unbekannt), CArchiveException::badSchema);
}

TEST(PFDataLage, TheRecordsGoIntoTheLathAndCoveringLayersOfABuildUp)
{
    CSchichten aufbau;
    const auto schicht = [&](Datensatz_Schicht* pDatensatz)
    {
        CSchicht* pSchicht = new CSchicht;
        pSchicht->m_pDatensatz = pDatensatz;
        pDatensatz->BEZ = String("eigener Name");
        // Differs from the lath thickness 0.03 in the data written later, so an overwritten
        // thickness would show.
        SetzeGesetzt(pDatensatz->Staerke, 0.024);
        aufbau.Add(pSchicht);
        return pDatensatz;
    };
    // Neither lath nor covering, and first in the build-up, so the records have to be matched by
    // kind and not by position.
    Datensatz_Schicht* pLuft = schicht(new Datensatz_Schicht);
    auto* pLatten = static_cast<Datensatz_Traglattung*>(schicht(new Datensatz_Traglattung));
    auto* pDeckung = static_cast<Datensatz_Eindeckung*>(schicht(new Datensatz_Eindeckung));
    PFDataGlobal daten;
    Fuelle(daten);
    ASSERT_TRUE(SchreibeLattenDaten(aufbau, daten.GetLatten(), daten.GetEindeckung()));
    EXPECT_DOUBLE_EQ(pLatten->Teilungsabstand.m_Value, 0.33);
    // A general value, like the ridge tile length below: more than the nine course values is
    // written.
    EXPECT_DOUBLE_EQ(pLatten->Keilbohlenstaerke_oben.m_Value, 0.03);
    EXPECT_DOUBLE_EQ(pDeckung->PfanneBreiteRechts.m_Value, 0.34);
    EXPECT_DOUBLE_EQ(pDeckung->FirstziegelLaenge.m_Value, 0.4);
    for (const Datensatz_Schicht* p :
         {pLuft, static_cast<Datensatz_Schicht*>(pLatten), static_cast<Datensatz_Schicht*>(pDeckung)})
    {
        EXPECT_EQ(p->BEZ.GetString(), CString("eigener Name")) << "the layer keeps its name";
        EXPECT_DOUBLE_EQ(p->Staerke.m_Value, 0.024) << "and its thickness";
    }
    CSchichten ohne;
    // An empty build-up has no layer to take the records, which is reported as FALSE.
    EXPECT_FALSE(SchreibeLattenDaten(ohne, daten.GetLatten(), daten.GetEindeckung()));
}
