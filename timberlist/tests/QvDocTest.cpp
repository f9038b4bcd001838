// The timber-list document: a new list, lists opened by their extension and read back byte for
// byte, a damaged list kept without its path, the sum rows, collecting and numbering positions.
#include "timberlist/document/QvDoc.h"
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/tests/PreisDienste.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

namespace qv_doc_test
{
// The priced pair's master data, the file the user would choose, and the modified marks.
class CDocDienste : public CPreisDienste
{
public:
    // Collects the calls in order. The semicolon after each makes a second call visible, so "KVH;"
    // stands for exactly one.
    void AddSKlasse(const CString& strText) override { m_strNeueKlassen += strText + ";"; }
    void SetListModified(bool bGeaendert) override { m_bGeaendert = bGeaendert; }
    // Stands in for the file dialog: it notes the name proposed, counts the call and answers with
    // m_strWahl. An empty m_strWahl is a user who cancels.
    bool AskFileName(bool bSpeichern, Dateiart art, const CString& strVorschlag, CString& strPfad) override
    {
        (void)bSpeichern, (void)art;
        m_strVorschlag = strVorschlag;
        ++m_nGefragt;
        strPfad = m_strWahl;
        return !m_strWahl.IsEmpty();
    }

    CString m_strNeueKlassen;
    bool m_bGeaendert = false;
    CString m_strWahl;
    CString m_strVorschlag;
    int m_nGefragt = 0;
};

std::string Golden()
{
    // Binary mode keeps the bytes as they are, which the byte-for-byte comparison needs. A file
    // that cannot be opened gives an empty text.
    std::ifstream in(TestDataFolder("model") / "transfer" / "halle.HLZ", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class QvDoc : public ::testing::Test
{
protected:
    // A timber row of the given profile, position number, pieces and machine number.
    CRowHolz& Holz(const char* pszProfil, int nPosition, int nStueck, int nMaschine = 0)
    {
        // Length, width and height are the same for every row, so the rows of a test differ just
        // in what the caller passes or sets afterwards.
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strProfil = pszProfil;
        pHolz->m_nPositionsNummer = nPosition;
        pHolz->m_nStueck = nStueck;
        pHolz->m_nMaschinenNummer = nMaschine;
        pHolz->m_dLaenge = 3.0;
        pHolz->m_dBreite = 0.1;
        pHolz->m_dHoehe = 0.2;
        return static_cast<CRowHolz&>(*m_Doc.InsertRow(std::move(pHolz), -1));
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CDocDienste m_Dienste;
    // Needs m_Dienste built before it, and stands before m_Doc so that the document finds the
    // services in place for its whole life.
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    CQvDoc m_Doc;
};

TEST_F(QvDoc, ANewListHoldsItsFinalTotalAndTodaysDate)
{
    ASSERT_TRUE(m_Doc.OnNewDocument());
    ASSERT_EQ(m_Doc.GetRowCount(), 1);
    ASSERT_NE(m_Doc.GetSumme(1), nullptr);
    EXPECT_TRUE(m_Doc.GetSumme(1)->IsEndsumme());
    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    localtime_r(&jetzt, &heute);
    CString strHeute;
    // Day and month have no leading zero. tm_mon counts from 0 and tm_year from 1900, so 2 and 125
    // give 3 and 2025.
    strHeute.Format("%d.%d.%d", heute.tm_mday, heute.tm_mon + 1, heute.tm_year + 1900);
    EXPECT_EQ(m_Doc.m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText, strHeute);
}

TEST_F(QvDoc, HalleOpensByItsExtensionWhateverItsCaseAndSavesBackByteForByte)
{
    const std::string golden = Golden();
    // Both names are opened in the same document. That the second pass finds four rows again, not
    // eight, shows that opening clears the old list.
    for (const char* pszName : {"halle.HLZ", "halle.hlz"})
    {
        const CString strPfad = m_Ordner.Put(pszName, golden);
        ASSERT_TRUE(m_Doc.OnOpenDocument(strPfad));
        m_Doc.SetPathName(strPfad, FALSE);
        EXPECT_EQ(m_Doc.GetPathName(), strPfad);
        // The literal is split because the d after \xFC is itself a hex digit and would be read as
        // part of the escape.
        EXPECT_EQ(m_Doc.m_Projekt.m_strName, CString("Halle S\xFC"
                                                     "d"));
        // Comment, timber, its intermediate sum, the final total.
        ASSERT_EQ(m_Doc.GetRowCount(), 4);
        EXPECT_EQ(m_Doc.GetKommentar(1)->m_strText, CString("Achtung, nass"));
        ASSERT_NE(m_Doc.GetHolz(2), nullptr);
        EXPECT_EQ(m_Doc.GetHolz(2)->m_nLaufendeNummer, 1);
        EXPECT_FALSE(m_Doc.GetSumme(3)->IsEndsumme());
        EXPECT_TRUE(m_Doc.GetSumme(4)->IsEndsumme());
        EXPECT_EQ(m_Dienste.m_strNeueKlassen, CString("KVH;"));
        // Emptied so that the second pass does not find the class of the first one before its own.
        m_Dienste.m_strNeueKlassen.Empty();
    }
    // With the weight and price the list shows.
    const CQvSpalten spalten;
    m_Doc.GetHolz(2)->Recalculate(&spalten);
    // Set by hand, so that the check after saving can see DoSave take the mark away.
    m_Dienste.m_bGeaendert = true;
    ASSERT_TRUE(m_Doc.DoSave(m_Ordner / "wieder.HLZ"));
    EXPECT_EQ(m_Ordner.Get("wieder.HLZ"), golden);
    EXPECT_FALSE(m_Dienste.m_bGeaendert);

    // Another extension writes nothing; one the list does not read opens it empty.
    EXPECT_FALSE(m_Doc.OnSaveDocument(m_Ordner / "liste.txt"));
    EXPECT_EQ(m_Ordner.Get("liste.txt"), "");
    // The content is a whole list, but the extension decides: only the final total is there, and
    // no message comes.
    ASSERT_TRUE(m_Doc.OnOpenDocument(m_Ordner.Put("liste.txt", golden)));
    EXPECT_EQ(m_Doc.GetRowCount(), 1);
    EXPECT_TRUE(m_Boxen.Texts().empty());
}

TEST_F(QvDoc, ADamagedListKeepsItsWholeRowsButNotItsPathSoThatSaveAsksForAName)
{
    const std::string golden = Golden();
    // 40 bytes less reach back into the timber row, which is dropped as incomplete. The comment
    // before it stays, and the total is added again.
    const std::string kaputt = golden.substr(0, golden.size() - 40);
    const CString strPfad = m_Ordner.Put("kaputt.HLZ", kaputt);
    ASSERT_TRUE(m_Doc.OnOpenDocument(strPfad));
    // Called after opening, as the framework does it. For a damaged list the document refuses the
    // path but takes the title from it.
    m_Doc.SetPathName(strPfad);
    ASSERT_EQ(m_Boxen.Texts().size(), 1u);
    EXPECT_EQ(m_Boxen.Texts()[0], std::string(strPfad.GetString()));
    ASSERT_EQ(m_Doc.GetRowCount(), 2);
    EXPECT_NE(m_Doc.GetKommentar(1), nullptr);
    EXPECT_EQ(m_Doc.GetPathName(), CString());
    EXPECT_EQ(m_Doc.GetTitle(), CString("kaputt"));
    // Save asks for a name, proposing the title; cancelled, the damaged file stays.
    EXPECT_FALSE(m_Doc.DoSave(m_Doc.GetPathName()));
    EXPECT_EQ(m_Dienste.m_nGefragt, 1);
    EXPECT_EQ(m_Dienste.m_strVorschlag, CString("kaputt"));
    EXPECT_EQ(m_Ordner.Get("kaputt.HLZ"), kaputt);
    m_Dienste.m_strWahl = m_Ordner / "neu.HLZ";
    EXPECT_TRUE(m_Doc.DoSave(m_Doc.GetPathName()));
    EXPECT_EQ(m_Doc.GetPathName(), m_Dienste.m_strWahl);

    // An old list is not read yet: the user is told, and Save goes to Save As.
    ASSERT_TRUE(m_Doc.OnOpenDocument(m_Ordner.Put("alt.HLS", "x")));
    // A single byte is no whole old list, so the same holds here: a second message, no path, and
    // the total as the only row.
    m_Doc.SetPathName(m_Ordner / "alt.HLS");
    EXPECT_EQ(m_Boxen.Texts().size(), 2u);
    EXPECT_EQ(m_Doc.GetPathName(), CString());
    EXPECT_EQ(m_Doc.GetRowCount(), 1);
}

TEST_F(QvDoc, AttachingAnOldListKeepsTheRecipientAndAppendsItsRows)
{
    ASSERT_TRUE(m_Doc.OnOpenDocument(m_Ordner.Put("halle.HLZ", Golden())));
    // Set before attaching and unlike anything in the attached file, so that its survival shows.
    // The sender and the project are expected from the attached file instead.
    m_Doc.m_Adressen[CTransferListe::kEmpfaenger].m_Texte[CTransferAdresse::kName] = "Empf\xE4nger";
    std::ifstream in(TestDataFolder("model") / "transfer" / "Dach Nord.HLZ", std::ios::binary);
    m_Dienste.m_strWahl = m_Ordner.Put("Dach Nord.HLZ", std::string(std::istreambuf_iterator<char>(in), {}));
    m_Doc.OnAttach();
    EXPECT_EQ(m_Doc.m_Adressen[CTransferListe::kEmpfaenger].m_Texte[CTransferAdresse::kName],
              CString("Empf\xE4nger"));
    EXPECT_EQ(m_Doc.m_Adressen[CTransferListe::kAbsender].m_Texte[CTransferAdresse::kName], CString("Huber"));
    EXPECT_EQ(m_Doc.m_Projekt.m_strName, CString("Dach Nord"));
    // One timber was there from the first list and two come from the attached one. The last of
    // them stands right before the total and has the running number 3, so the numbering goes on
    // across both lists.
    EXPECT_EQ(m_Doc.CountTimber(), 3);
    EXPECT_TRUE(m_Doc.GetSumme(m_Doc.GetRowCount())->IsEndsumme());
    EXPECT_EQ(m_Doc.GetHolz(m_Doc.GetRowCount() - 1)->m_nLaufendeNummer, 3);
}

TEST_F(QvDoc, CollectMergesByItsModeIntoTheFirstRowWithTheOthersPositions)
{
    // The rows are P1, P2 and P3 with 1, 2 and 3 pieces, positions 4, 9 and 6 and machine numbers
    // 5, 5 and nMaschine3. The whole list merges to 1 + 2 + 3 = 6 pieces and the sorted positions
    // "6, 9"; by machine number only P1 and P2 merge, to 3 pieces and "9". By profile nothing is
    // alike, so all three rows stay.
    const struct
    {
        int nModus;
        int nMaschine3;
        int nZeilen;
        int nStueck;
        const char* pszListe;
    } faelle[] = {
        {CHolzVorgaben::kNachProfil, 0, 3, 1, ""},
        {CHolzVorgaben::kGanzeListe, 0, 1, 6, "6, 9"},
        {CHolzVorgaben::kNachMaschinenNummer, 0, 2, 3, "9"},
        {CHolzVorgaben::kNichtSammeln, 0, 3, 1, ""},
    };
    for (const auto& fall : faelle)
    {
        // The document is used for every case, so the rows of the one before have to go first.
        m_Doc.DeleteContents();
        m_Dienste.m_Vorgaben.m_nSammelModus = fall.nModus;
        Holz("P1", 4, 1, 5).m_dHobelLaenge = 2.0;
        Holz("P2", 9, 2, 5);
        Holz("P3", 6, 3, fall.nMaschine3);
        m_Doc.RebuildSums();
        m_Doc.Collect();
        EXPECT_EQ(m_Doc.CountTimber(), fall.nZeilen) << fall.nModus;
        EXPECT_EQ(m_Doc.GetHolz(1)->m_nStueck, fall.nStueck) << fall.nModus;
        // The first row keeps its own position number; only those of the rows merged into it go to
        // the list text.
        EXPECT_EQ(m_Doc.GetHolz(1)->m_nPositionsNummer, 4) << fall.nModus;
        EXPECT_EQ(m_Doc.GetHolz(1)->m_strPositionsListe, CString(fall.pszListe)) << fall.nModus;
        // The planing lengths go unless the settings keep them.
        EXPECT_DOUBLE_EQ(m_Doc.GetHolz(1)->m_dHobelLaenge, 0.0);
        EXPECT_TRUE(m_Doc.GetSumme(m_Doc.GetRowCount())->IsEndsumme());
    }
    m_Doc.DeleteContents();
    m_Dienste.m_Vorgaben.m_nSammelModus = CHolzVorgaben::kNachProfil;
    // With this setting the planing length is kept. The three rows are alike in it and in the
    // profile, so they merge to 3 pieces with the positions "2, 3".
    m_Dienste.m_Vorgaben.m_bHobelLaengen = true;
    for (int nPosition = 1; nPosition <= 3; ++nPosition)
        Holz("P1", nPosition, 1).m_dHobelLaenge = 2.0;
    m_Doc.Collect();
    EXPECT_EQ(m_Doc.CountTimber(), 1);
    EXPECT_EQ(m_Doc.GetHolz(1)->m_nStueck, 3);
    EXPECT_EQ(m_Doc.GetHolz(1)->m_strPositionsListe, CString("2, 3"));
    EXPECT_DOUBLE_EQ(m_Doc.GetHolz(1)->m_dHobelLaenge, 2.0);
}

TEST_F(QvDoc, SumRowsFollowTheirFlaggedRowsAndNewRowsGoBeforeTheFinalTotal)
{
    Holz("A", 0, 1).m_bZwischensumme = true;
    Holz("B", 0, 1);
    Holz("C", 0, 1).m_bZwischensumme = true;
    m_Doc.RebuildSums();
    // The second call must change nothing: the old sum rows are replaced, not added to.
    m_Doc.RebuildSums();
    const CRowObject::RowType erwartet[] = {CRowObject::kHolz, CRowObject::kSumme, CRowObject::kHolz,
                                            CRowObject::kHolz, CRowObject::kSumme, CRowObject::kSumme};
    ASSERT_EQ(m_Doc.GetRowCount(), 6);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(m_Doc.GetRow(i)->GetRowType(), erwartet[i - 1]) << i;
    EXPECT_FALSE(m_Doc.GetSumme(5)->IsEndsumme());
    // The running number counts timbers only. Row 4 is the third timber, as the sum in row 2 is
    // left out.
    EXPECT_EQ(m_Doc.GetHolz(4)->m_nLaufendeNummer, 3);
    // At -1 a row goes to the end but before the final total, which moves from place 6 to 7.
    m_Doc.InsertRow(std::make_unique<CRowText>("Ende"), -1);
    EXPECT_NE(m_Doc.GetKommentar(6), nullptr);
    EXPECT_TRUE(m_Doc.GetSumme(7)->IsEndsumme());
    // A getter for one kind of row answers null for another kind. Row numbers outside the list, 0
    // and 8 here, give null too.
    EXPECT_EQ(m_Doc.GetHolz(7), nullptr);
    EXPECT_EQ(m_Doc.GetRow(0), nullptr);
    EXPECT_EQ(m_Doc.RemoveRow(8), nullptr);
}

TEST_F(QvDoc, PositionsAreNumberedFromOneOrContinueAfterTheLargestNumber)
{
    Holz("A", 0, 1);
    Holz("B", 0, 1);
    m_Doc.RebuildSums();
    m_Doc.NumberPositions();
    EXPECT_EQ(m_Doc.GetHolz(2)->m_nPositionsNummer, 2);
    EXPECT_EQ(m_Doc.GetNextPositionNumber(), 3);
    EXPECT_TRUE(m_Dienste.m_bGeaendert);
    // The positions a row has collected count as well: the largest number is then 17, not 2, so
    // the next one is 18, and numbering again does not lose them.
    m_Doc.GetHolz(2)->m_strPositionsListe = "4, 17";
    m_Doc.NumberPositions();
    EXPECT_EQ(m_Doc.GetNextPositionNumber(), 18);
}
TEST_F(QvDoc, ThePresetsGoToEveryRowThenTheListIsCollected)
{
    m_Dienste.m_Vorgaben.m_strSchnittKlasse = "KVH";
    m_Dienste.m_Vorgaben.m_strQualitaetsKlasse = "si";
    m_Dienste.m_Vorgaben.m_strHobelSeiten = "BH";
    m_Dienste.m_Vorgaben.m_dRundung = 0.25;
    m_Dienste.m_Vorgaben.m_dZugabe = 0.08;
    m_Dienste.m_Vorgaben.m_bHobelLaengen = true;
    // The references are good for setting up the rows only. ApplyPresets collects the list and may
    // remove rows, so the checks fetch them again with GetHolz.
    CRowHolz& ohneKlassen = Holz("A", 1, 1);
    ohneKlassen.m_strSchnittKlasse = ohneKlassen.m_strQualitaetsKlasse = "-";
    ohneKlassen.m_dHobelLaenge = 2.0;
    CRowHolz& mitKlasse = Holz("B", 2, 1);
    // A row with a cutting class of its own keeps it and gets no planing sides, while the "-" of
    // the first row is replaced by the preset classes.
    mitKlasse.m_strSchnittKlasse = "BSH";
    mitKlasse.m_strQualitaetsKlasse = "-";
    Holz("A", 3, 2).m_dHobelLaenge = 2.0;
    m_Doc.RebuildSums();
    const CQvSpalten spalten;
    m_Doc.ApplyPresets(&spalten);
    ASSERT_EQ(m_Doc.CountTimber(), 2);
    const CRowHolz& erste = *m_Doc.GetHolz(1);
    EXPECT_EQ(erste.m_strSchnittKlasse, CString("KVH"));
    EXPECT_EQ(erste.m_strQualitaetsKlasse, CString("si"));
    // Both letters of "BH" are set, which gives 3.
    EXPECT_EQ(erste.m_nHobelSeiten, 3);
    EXPECT_DOUBLE_EQ(erste.m_dSchrittweite, 0.25);
    EXPECT_DOUBLE_EQ(erste.m_dZugabe, 0.08);
    // The two A rows have become one, 1 + 2 = 3 pieces, so the presets were in place before
    // collecting and B has moved up to row 2.
    EXPECT_EQ(erste.m_nStueck, 3);
    const CRowHolz& zweite = *m_Doc.GetHolz(2);
    EXPECT_EQ(zweite.m_strSchnittKlasse, CString("BSH"));
    EXPECT_EQ(zweite.m_nHobelSeiten, 0);
}
} // namespace qv_doc_test
