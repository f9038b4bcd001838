// The merging of equal pieces on pieces made by hand: the half-millimetre tolerance of the extents
// and the lines, the order by name, the repeated lines, the numbers on the members (check numbers
// in a check-only run), and each family's line test.
#include "cnc/writers/ZusammenFassen.h"
#include "cnc/writers/HundeggerK1.h"
#include "model/crosssections/Querschnitt.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/HolzTestHilfen.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class ZusammenFassenK1 : public ::testing::Test
{
protected:
    // Builds one machine line. Despite the parameter's name, nWert2 goes into slot 0 of m_Werte,
    // the slot that the cases below shift and check.
    static K1Daten Zeile(int nCode, int nTyp, int nWert2, const char* pszText = "")
    {
        K1Daten daten;
        daten.m_nCode = nCode;
        daten.m_nTyp = nTyp;
        daten.m_Werte = {nWert2, 0, 0, 900, 900};
        daten.m_strText = pszText;
        return daten;
    }

    // A piece 3.2 m long, 0.08 m wide and 0.18 m high of a new member of the name, with two lines.
    K1HolzDaten& Stueck(const char* pszName)
    {
        CRefPointer<CHolz> pHolz(new CHolz);
        pHolz->SetBezeichnung(pszName);
        return Stueck(pHolz);
    }
    K1HolzDaten& Stueck(CHolz* pHolz)
    {
        K1HolzDaten stueck;
        stueck.m_pHolz = pHolz;
        stueck.m_dLaenge = 3.2;
        stueck.m_dBreite = 0.08;
        stueck.m_dHoehe = 0.18;
        // The second line's 32000 matches the length of 3.2 m, so these values count in tenths of
        // a millimetre.
        stueck.m_Daten = {Zeile(100, 3, 0), Zeile(100, -3, 32000)};
        m_Stuecke.push_back(std::move(stueck));
        // The reference points into the vector, and the next piece added may move its storage.
        // Callers must change the piece at once or add no further one while they hold the
        // reference.
        return m_Stuecke.back();
    }

    // How the merging shows: a piece standing for itself has 1, the first of equal pieces has
    // their number, and one merged into another has 0.
    std::vector<int> Anzahlen() const
    {
        std::vector<int> anzahlen;
        for (const K1HolzDaten& stueck : m_Stuecke)
            anzahlen.push_back(stueck.m_nAnzahl);
        return anzahlen;
    }
    // The merging sorts m_Stuecke itself, so the names come back in the order of writing and not
    // in the order they were added.
    std::vector<std::string> Namen() const
    {
        std::vector<std::string> namen;
        for (const K1HolzDaten& stueck : m_Stuecke)
            namen.push_back(stueck.m_pHolz->GetBezeichnung().GetString());
        return namen;
    }
    // The number is kept on the member under the piece's part number, so it can be read for merged
    // pieces as well.
    std::vector<int> Maschinennummern() const
    {
        std::vector<int> nummern;
        for (const K1HolzDaten& stueck : m_Stuecke)
            nummern.push_back(stueck.m_pHolz->GetPositionsNummer(stueck.m_nTeil));
        return nummern;
    }

    // Handed to the merging by reference: order, counts and lines are changed in place, and the
    // helpers above read the result from here.
    std::vector<K1HolzDaten> m_Stuecke;
};
} // namespace

TEST_F(ZusammenFassenK1, EqualPiecesWithinHalfAMillimetreShareOneEntry)
{
    // Each case changes the second of two like pieces in one respect. Extents are in metres:
    // 3.20045 is 0.45 mm off and merges, 3.20055 is 0.55 mm off and doesn't. Line values are in
    // tenths of a millimetre: 4 units are 0.4 mm and merge, 5 units are 0.5 mm and no longer do.
    const struct
    {
        const char* pszFall;
        std::function<void(K1HolzDaten&)> aendere;
        bool bGleich;
    } faelle[] = {
        {"the same piece", [](K1HolzDaten&) {}, true},
        {"0.45 mm longer", [](K1HolzDaten& s) { s.m_dLaenge = 3.20045; }, true},
        {"0.55 mm longer", [](K1HolzDaten& s) { s.m_dLaenge = 3.20055; }, false},
        {"0.6 mm wider", [](K1HolzDaten& s) { s.m_dBreite = 0.0806; }, false},
        {"0.6 mm higher", [](K1HolzDaten& s) { s.m_dHoehe = 0.1806; }, false},
        {"a value 4 units off", [](K1HolzDaten& s) { s.m_Daten[1].m_Werte[0] += 4; }, true},
        {"a value 5 units off", [](K1HolzDaten& s) { s.m_Daten[1].m_Werte[9] -= 5; }, false},
        {"the lines in the other order", [](K1HolzDaten& s) { std::swap(s.m_Daten[0], s.m_Daten[1]); }, true},
        {"another variant", [](K1HolzDaten& s) { s.m_Daten[1].m_nTyp = 3; }, false},
        {"another text", [](K1HolzDaten& s) { s.m_Daten[1].m_strText = "7"; }, false},
        {"a line more", [](K1HolzDaten& s) { s.m_Daten.push_back(Zeile(400, 1, 5000)); }, false},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        m_Stuecke.clear();
        Stueck("P1");
        fall.aendere(Stueck("P1"));
        // The constructor does all the work. The last argument is the number already reached, so
        // the first piece gets 4 + 1 = 5.
        const CZusammenFassenK1 merge(m_Stuecke, 1, FALSE, 4);
        if (fall.bGleich)
        {
            EXPECT_EQ(Anzahlen(), (std::vector<int>{2, 0})) << "the second is not written";
            // The merged piece takes over the number of the one it was merged into, so its member
            // is not left without one.
            EXPECT_EQ(Maschinennummern(), (std::vector<int>{5, 5}));
            EXPECT_EQ(merge.GetNummer(), 5);
        }
        else
        {
            EXPECT_EQ(Anzahlen(), (std::vector<int>{1, 1}));
            EXPECT_EQ(Maschinennummern(), (std::vector<int>{5, 6}));
            // GetNummer gives the last number handed out, from which a following run could go on:
            // 5 after one entry, 6 after two.
            EXPECT_EQ(merge.GetNummer(), 6);
        }
    }
}

TEST_F(ZusammenFassenK1, PiecesOfAnotherMaterialStayApart)
{
    // The members made here agree in name, size and main type, so the grade passed in is the one
    // thing that can keep them apart.
    const auto holz = [](const char* pszSorte)
    {
        CRefPointer<CHolzMuster> pMuster(new CSparren);
        CRefPointer<Dimension> pDimension(new Dimension);
        pDimension->Querschnitt = new Datensatz_Querschnitt("KVH 8/18", 0.08, 0.18);
        pDimension->Querschnitt->m_BEZ_Kat1 = "Nadelholz";
        pDimension->Querschnitt->m_BEZ_Kat2 = pszSorte;
        pDimension->Querschnitt->m_nHaupttyp = 1;
        pMuster->SetDimension(pDimension);
        const CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(IDS_KIND_RAFTER, pMuster), Balken(3.2));
        pHolz->SetBezeichnung("S1");
        return pHolz;
    };
    Stueck(holz("C24"));
    Stueck(holz("C30"));
    Stueck(holz("C24"));
    CZusammenFassenK1(m_Stuecke, 1, FALSE, 0);
    // The third piece joins the first although the C30 piece lies between them, so equal pieces
    // need not be neighbours.
    EXPECT_EQ(Anzahlen(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Maschinennummern(), (std::vector<int>{1, 2, 1}));
}

TEST_F(ZusammenFassenK1, ByProfileOnlyNamesBeginningAlikeMerge)
{
    // In mode 2 the names matter: "SP-0011" and "SP-0012" differ in the seventh character and stay
    // apart, while the a and b variants differ only in the eighth and merge. Mode 1 merges the
    // first pair regardless of the names.
    const struct
    {
        const char* pszErster;
        const char* pszZweiter;
        int nModus;
        std::vector<int> anzahlen;
    } faelle[] = {
        {"SP-0011", "SP-0012", 2, {1, 1}},
        {"SP-0011a", "SP-0011b", 2, {2, 0}},
        {"SP-0011", "SP-0012", 1, {2, 0}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(std::string(fall.pszZweiter) + " modus " + std::to_string(fall.nModus));
        m_Stuecke.clear();
        Stueck(fall.pszErster);
        Stueck(fall.pszZweiter);
        CZusammenFassenK1(m_Stuecke, fall.nModus, FALSE, 0);
        EXPECT_EQ(Anzahlen(), fall.anzahlen);
    }
}

TEST_F(ZusammenFassenK1, TheOrderSkipsTheStoreyPrefixUnlessMergingByProfile)
{
    // In modes 0 and 1 "OG-Pfet-03" sorts as "Pfet-03" and comes before "Spar-12". In mode 2 the
    // whole name counts, so "DG" comes before "OG".
    const struct
    {
        int nModus;
        std::vector<std::string> namen;
    } faelle[] = {
        {0, {"A7", "B2", "OG-Pfet-03", "DG-Spar-12"}},
        {1, {"A7", "B2", "OG-Pfet-03", "DG-Spar-12"}},
        {2, {"A7", "B2", "DG-Spar-12", "OG-Pfet-03"}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nModus);
        m_Stuecke.clear();
        // Gives each piece another length. With equal ones mode 1 would merge them, as it doesn't
        // compare names, and the order could not be seen in the numbers.
        for (const char* pszName : {"DG-Spar-12", "B2", "OG-Pfet-03", "A7"})
            Stueck(pszName).m_dLaenge = static_cast<double>(m_Stuecke.size());
        CZusammenFassenK1(m_Stuecke, fall.nModus, FALSE, 0);
        EXPECT_EQ(Namen(), fall.namen);
        EXPECT_EQ(Maschinennummern(), (std::vector<int>{1, 2, 3, 4}));
    }
}

TEST_F(ZusammenFassenK1, ALineThatRepeatsAnEarlierOneGoesTheFirstStays)
{
    K1HolzDaten& stueck = Stueck("P1");
    // The third line is within 4 units of the first and goes, and the last repeats the second and
    // goes. The fourth stays because its text differs, so 5 - 2 = 3 lines remain.
    stueck.m_Daten = {Zeile(100, 3, 0), Zeile(400, 1, 5000), Zeile(100, 3, 4), Zeile(400, 1, 5000, "x"),
                      Zeile(400, 1, 5000)};
    CZusammenFassenK1(m_Stuecke, 0, FALSE, 0);
    ASSERT_EQ(stueck.m_Daten.size(), 3u);
    EXPECT_EQ(stueck.m_Daten[0].m_Werte[0], 0) << "the first line is never dropped";
    EXPECT_EQ(stueck.m_Daten[1].m_nCode, 400);
    EXPECT_EQ(stueck.m_Daten[2].m_strText, CString("x"));
}

TEST_F(ZusammenFassenK1, WithoutMergingEveryPieceIsNumberedOnFromTheStart)
{
    Stueck("P1");
    Stueck("P1");
    // A count of 0 before the run marks the piece as already merged elsewhere. It must get no
    // number and use none up.
    Stueck("P1").m_nAnzahl = 0;
    const CZusammenFassenK1 merge(m_Stuecke, 0, FALSE, 5);
    EXPECT_EQ(Anzahlen(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(Maschinennummern(), (std::vector<int>{6, 7, 0})) << "a merged piece is skipped";
    EXPECT_EQ(merge.GetNummer(), 7);
}

TEST_F(ZusammenFassenK1, ACheckOnlyRunGivesCheckNumbersAndKeepsTheMachineNumbers)
{
    // Every member starts with the machine number 77 for part 1, so that any overwriting would
    // show at the end.
    for (const char* pszName : {"P1", "P1", "P2"})
        Stueck(pszName).m_pHolz->SetPositionsNummer(77, 1);
    // Mode 1 doesn't separate pieces by name, so "P2" needs a different length to stay an entry of
    // its own.
    m_Stuecke[2].m_dLaenge = 4.0;
    CZusammenFassenK1(m_Stuecke, 1, TRUE, 0);
    std::vector<int> pruefnummern;
    for (const K1HolzDaten& stueck : m_Stuecke)
        pruefnummern.push_back(stueck.m_pHolz->GetZweiteNummer(1));
    // The equal pair shares check number 1 and the longer piece gets 2; these are read from the
    // second number, apart from the machine number.
    EXPECT_EQ(pruefnummern, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(Maschinennummern(), (std::vector<int>{77, 77, 77}));
}

// The other families' line tests: a field that must be equal differs by 1, one that must be within
// by 4 (within) and by 5 (not).
TEST(ZusammenFassen, EachFamilyComparesItsFieldsAsItsMachineReadsThem)
{
    // Tells whether two pieces still merge when one field of their single line is shifted by nUm.
    // The piece argument serves only to name the type, so one helper covers all families.
    const auto gleich = [](auto merge, auto stueck, std::size_t nFeld, int nUm)
    {
        using Stueck = decltype(stueck);
        std::vector<Stueck> stuecke(2);
        for (Stueck& s : stuecke)
        {
            s.m_Daten.resize(1);
            // All fields start equal, so the one shifted next is the only possible reason for the
            // pieces to stay apart.
            s.m_Daten[0].m_Felder.fill(100);
        }
        stuecke[1].m_Daten[0].m_Felder[nFeld] += nUm;
        merge(stuecke);
        return stuecke[0].m_nAnzahl == 2;
    };
    const auto spl = [](std::vector<SPLHolzDaten>& s) { CZusammenFassenB160(s, 1, 0); };
    const auto spl270 = [](std::vector<SPLHolzDaten>& s) { CZusammenFassenB270(s, 1, 0); };
    const auto mafell = [](std::vector<MafellHolzDaten>& s) { CZusammenFassenMafell(s, 1, 0); };
    const auto schmidler = [](std::vector<SchmidlerHolzDaten>& s) { CZusammenFassenSchmidler(s, 1, 0); };
    // Each lambda has a type of its own; std::function brings the two to one type so that they can
    // share the loop and the same expectations.
    const std::vector<std::function<void(std::vector<SPLHolzDaten>&)>> burmeks{spl, spl270};
    for (const auto& burmek : burmeks)
    {
        EXPECT_FALSE(gleich(burmek, SPLHolzDaten(), 0, 1)) << "the activity";
        EXPECT_FALSE(gleich(burmek, SPLHolzDaten(), 1, 1)) << "the position";
        EXPECT_TRUE(gleich(burmek, SPLHolzDaten(), 7, 4));
        EXPECT_FALSE(gleich(burmek, SPLHolzDaten(), 2, 5));
    }
    // Here the roles differ from the family above: field 0 has the tolerance and only field 1 is
    // tested as exact.
    EXPECT_TRUE(gleich(mafell, MafellHolzDaten(), 0, 4)) << "the position need only be within";
    EXPECT_FALSE(gleich(mafell, MafellHolzDaten(), 0, 5));
    EXPECT_FALSE(gleich(mafell, MafellHolzDaten(), 1, 1)) << "the operation";
    // A negative shift, to show that the tolerance holds in both directions.
    EXPECT_TRUE(gleich(mafell, MafellHolzDaten(), 6, -4));
    // The first three fields must match exactly, so a shift of 1 already separates the pieces; the
    // later fields 3 and 10 follow the usual limit between 4 and 5.
    for (std::size_t nFeld : {0u, 1u, 2u})
        EXPECT_FALSE(gleich(schmidler, SchmidlerHolzDaten(), nFeld, 1)) << "key field " << nFeld;
    EXPECT_TRUE(gleich(schmidler, SchmidlerHolzDaten(), 3, 4));
    EXPECT_FALSE(gleich(schmidler, SchmidlerHolzDaten(), 10, 5));
}
