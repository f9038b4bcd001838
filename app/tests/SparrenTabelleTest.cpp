// The division tables' rules over a division of five positions at 0, 1, 2, 3 and 4 (members 0.08
// wide): what each mode lists and keeps, where an inserted row goes, and how one distance typed
// for several rows spreads them between their neighbours.
#include "app/views/SparrenTabelle.h"
#include "core/tests/StoreFixture.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/PositionsWerte.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SparrenTabelleIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace sparren_tabelle_test
{
namespace
{
// Runs the table functions and the multi-row entry against a real division kept in the test store,
// rebuilt for each test. The fixture owns a rafter pattern, the division made from it and its
// positions. The tests address rows by their index in m_Positionen but read results from the
// division's own list. The spreading tests first collect rows with one typed distance in a
// CTabMehrfacheingabe, then distribute from the left or the right, and check both the resulting
// places and that the entry is empty again.
class SparrenTabelleTest : public StoreTest
{
protected:
    // The order matters: the division is created from the pattern, and each position is handed the
    // division, so the positions come last.
    void SetUp() override
    {
        StoreTest::SetUp();
        m_pMuster->SetBreite(0.08);
        m_pMuster->SetStaerke(0.2);
        m_pTeilung = new CTeilung(m_pMuster, nullptr, 0.0, 0, TRUE);
        ErzeugePositionen();
    }
    // The five positions anew, those of before gone.
    void ErzeugePositionen()
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        m_Positionen.clear();
        for (double dWert : {0.0, 1.0, 2.0, 3.0, 4.0})
        {
            // Stored in creation order, so m_Positionen[i] stays the position made at i, even
            // after a test changes its value.
            const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(dWert, m_pTeilung, TRUE));
            m_pTeilung->SortiereEin(pPosition);
            m_Positionen.emplace_back(pPosition);
        }
    }
    void TearDown() override
    {
        // Let go here from the positions back to the pattern, because the members' own destructors
        // would run only after StoreTest::TearDown.
        m_Positionen.clear();
        m_pTeilung = nullptr;
        m_pMuster = nullptr;
        StoreTest::TearDown();
    }
    // Reads the division and not m_Positionen, so a row the spread has removed is missing from the
    // result.
    std::vector<double> Werte() const { return PositionsWerte(m_pTeilung->GetPositionen()); }
    // Gives each listed row the same distance, as text, the form in which Nimm takes an entry.
    void Fuelle(CTabMehrfacheingabe& eingabe, std::initializer_list<int> indizes, double dAbstand) const
    {
        for (int i : indizes)
            eingabe.Nimm(*m_Positionen[static_cast<size_t>(i)], LaengenText(dAbstand));
    }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CRefPointer<CHolzMuster> m_pMuster{new FMuster(IDS_KIND_RAFTER)};
    CRefPointer<CTeilung> m_pTeilung;
    std::vector<CPtr<CTeilungsPosition>> m_Positionen;
};

} // namespace

TEST_F(SparrenTabelleTest, EachModeListsItsRowsAndKeepsThePositionsItsWay)
{
    // The point is not kept here: constructing it with the position is enough for that position to
    // be listed in the tables of points below.
    new CTeilungsPunkt(m_Positionen[1]);
    new CTeilungsPunkt(m_Positionen[3]);
    // Listed in ascending order whatever the list's order.
    m_Positionen[4]->SetPositionsWert(-1.0);
    const struct
    {
        UINT nModus;
        UINT nTitel;
        std::vector<double> zeilen;
        int nNachbarModus;
        // The three expected keep values belong to a changed row with a point, a changed row
        // without one, and an inserted row.
        int nBehaltenMitPunkt;
        int nBehaltenOhnePunkt;
        int nBehaltenNachEinfuegen;
    } faelle[] = {
        {ID_FESTSPARREN_TABELLE,
         IDS_FESTSPARRENTABELLE,
         {1.0, 3.0},
         CTeilungsPosition::kNachbarnPunkte,
         1,
         1,
         1},
        {ID_EINZELSPARREN_TABELLE,
         IDS_EINZELSPARRENTABELLE,
         {-1.0, 0.0, 1.0, 2.0, 3.0},
         CTeilungsPosition::kNachbarnPositionen,
         2,
         2,
         2},
        {ID_SPARREN_TABELLE,
         IDS_SPARRENTABELLE,
         {-1.0, 0.0, 1.0, 2.0, 3.0},
         CTeilungsPosition::kNachbarnPositionen,
         1,
         2,
         2},
        {ID_FESTSTAENDER_TABELLE,
         IDS_FESTSTAENDERTABELLE,
         {1.0, 3.0},
         CTeilungsPosition::kNachbarnPunkte,
         1,
         1,
         1},
        {ID_EINZELBALKEN_TABELLE,
         IDS_EINZELBALKENTABELLE,
         {-1.0, 0.0, 1.0, 2.0, 3.0},
         CTeilungsPosition::kNachbarnPositionen,
         2,
         2,
         2},
        // A command that is no table's: titled by its own text, nothing listed.
        {ID_SPARREN_ALLE_PROFILE, ID_SPARREN_ALLE_PROFILE, {}, 0, 2, 2, 2},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nModus);
        const STabellenModus modus = FindeTabellenModus(fall.nModus);
        EXPECT_EQ(modus.nTitel, fall.nTitel);
        EXPECT_EQ(modus.nNachbarModus, fall.nNachbarModus);
        std::vector<double> zeilen;
        for (const CTeilungsPosition* pPosition : TabellenPositionen(*m_pTeilung, modus))
            zeilen.push_back(pPosition->GetPosition());
        // Exact comparison is fine here, since the places are set values that no arithmetic has
        // touched.
        EXPECT_EQ(zeilen, fall.zeilen);
        // Position 1 carries a point and position 2 does not; of these modes only
        // ID_SPARREN_TABELLE tells them apart, with 1 against 2.
        EXPECT_EQ(modus.BehaltenNachAenderung(*m_Positionen[1]), fall.nBehaltenMitPunkt);
        EXPECT_EQ(modus.BehaltenNachAenderung(*m_Positionen[2]), fall.nBehaltenOhnePunkt);
        EXPECT_EQ(modus.BehaltenNachEinfuegen(), fall.nBehaltenNachEinfuegen);
    }
}

TEST_F(SparrenTabelleTest, AnInsertedRowGoesBetweenItsNeighboursOrJustBeforeTheFirst)
{
    Feld_Ptr<CTeilungsPosition> zeilen;
    for (const CPtr<CTeilungsPosition>& pPosition : m_Positionen)
        zeilen.Add(pPosition);
    EXPECT_EQ(VorherigeZeile(zeilen, m_Positionen[0]), nullptr);
    EXPECT_EQ(VorherigeZeile(zeilen, m_Positionen[3]), m_Positionen[2]);
    // Without a row to insert before, there is no previous row either, even though the table is
    // filled.
    EXPECT_EQ(VorherigeZeile(zeilen, nullptr), nullptr);

    // With no previous row the new one goes 0.2 before the first, 0.0 - 0.2 = -0.2; with one it
    // goes midway, (2.0 + 3.0) / 2 = 2.5.
    EXPECT_DOUBLE_EQ(EinfuegeWert(VorherigeZeile(zeilen, m_Positionen[0]), m_Positionen[0]), -0.2)
        << "before the first row";
    EXPECT_DOUBLE_EQ(EinfuegeWert(VorherigeZeile(zeilen, m_Positionen[3]), m_Positionen[3]), 2.5)
        << "between two rows";
    EXPECT_DOUBLE_EQ(EinfuegeWert(nullptr, nullptr), 0.0) << "an empty table";
}

// The first and the last row's neighbours bound the spread: a row that would reach the bound goes
// with its members, the others take base + k d (from the left) or base - k d (from the right).
TEST_F(SparrenTabelleTest, ADistanceForSeveralRowsSpreadsThemFromTheirNeighbour)
{
    const struct
    {
        bool bLinks;
        // The array behind this list lives as long as faelle; a copy of the list kept beyond that
        // would dangle.
        std::initializer_list<int> zeilen;
        double d;
        std::vector<double> werte;
        // From the left at 1.4 the rows get 1.4, 2.8 and 4.2; the last passes the neighbour at 4.0
        // and is removed, leaving four values. From the right the same distance gives 2.6, 1.2 and
        // -0.2, so the row nearest 0.0 goes. When the last row is itself among those entered, the
        // right-hand spread starts from its old place: 4.0 - 0.5 = 3.5, then 3.0 and 2.5.
        const char* pszFall;
    } faelle[] = {
        {true, {1, 2, 3}, 1.2, {0.0, 1.2, 2.4, 3.6, 4.0}, "left: base + d, + 2d, + 3d"},
        {true, {1, 2, 3}, 1.4, {0.0, 1.4, 2.8, 4.0}, "left: the row reaching the right neighbour goes"},
        {true, {2, 3, 4}, 1.5, {0.0, 1.0, 2.5, 4.0, 5.5}, "left: no right neighbour, no bound"},
        {false, {1, 2, 3}, 1.2, {0.0, 0.4, 1.6, 2.8, 4.0}, "right: base - 3d, - 2d, - d"},
        {false, {1, 2, 3}, 1.4, {0.0, 1.2, 2.6, 4.0}, "right: the row reaching the left neighbour goes"},
        {false, {2, 3, 4}, 0.5, {0.0, 1.0, 2.5, 3.0, 3.5}, "right: no right neighbour, from the last one"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The case before has moved or removed positions, so each case needs the division back at
        // 0 to 4.
        ErzeugePositionen();
        CTabMehrfacheingabe eingabe;
        Fuelle(eingabe, fall.zeilen, fall.d);
        if (fall.bLinks)
            eingabe.VerteileVonLinks(CTeilungsPosition::kNachbarnPositionen);
        else
            eingabe.VerteileVonRechts(CTeilungsPosition::kNachbarnPositionen);
        ErwarteWerte(Werte(), fall.werte);
        EXPECT_EQ(eingabe.GetSize(), 0) << fall.pszFall << ": the entry is used up";
    }
}

TEST_F(SparrenTabelleTest, ADistanceThatIsNoNumberMovesNothing)
{
    CTabMehrfacheingabe eingabe;
    for (int i : {1, 2})
        eingabe.Nimm(*m_Positionen[static_cast<size_t>(i)], "abc");
    // Row 1 is entered a second time, which must not add it again.
    eingabe.Nimm(*m_Positionen[1], "abc");
    EXPECT_EQ(eingabe.GetSize(), 2) << "a row joins once";
    eingabe.VerteileVonLinks(CTeilungsPosition::kNachbarnPositionen);
    ErwarteWerte(Werte(), {0.0, 1.0, 2.0, 3.0, 4.0});
    // The entry is emptied even when its text gave no distance, so nothing lingers for the next
    // one.
    EXPECT_EQ(eingabe.GetSize(), 0);
}

TEST_F(SparrenTabelleTest, TheFixedTablesMeasureToTheNeighbouringPoints)
{
    // Points at 0, 2 and 4: rows 2 alone, spread from the point at 0 up to the point at 4.
    for (int i : {0, 2, 4})
        new CTeilungsPunkt(m_Positionen[static_cast<size_t>(i)]);
    CTabMehrfacheingabe eingabe;
    Fuelle(eingabe, {2}, 1.5);
    // Measured between points, the position at 1.0 is passed over: 0.0 + 1.5 = 1.5, below the
    // bound at 4.0. Measured between positions the base would be 1.0 and the row would aim for
    // 2.5.
    eingabe.VerteileVonLinks(CTeilungsPosition::kNachbarnPunkte);
    ErwarteWerte(Werte(), {0.0, 1.0, 1.5, 3.0, 4.0});
}
} // namespace sparren_tabelle_test
