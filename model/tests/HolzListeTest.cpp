// The member's list records: one transfer record per part with the name cut to 8 characters and the
// part number, the planing of its machinings before the evaluator's, the kind and material texts.
#include "core/ProgramExceptions.h"
#include "model/lists/TransferSaetze.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Hobeln.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

namespace holz_liste_test
{
// One calculator serves every member of a hand-off.
CHobeln& Hobeln()
{
    // Built on the first call and then shared by the tests of this program, so any state the
    // calculator keeps carries over from one test to the next.
    static CHobeln hobeln;
    return hobeln;
}

// A member of two boxes of 1 and 2.5 metres along x, without position.
CRefPointer<CHolz> ZweiTeile()
{
    const CRefPointer<CHolz> holz(new CHolz);
    // Each box is given by its lowest and highest corner. The gap from x = 1 to x = 3 keeps the
    // two apart, and the second length is 5.5 - 3 = 2.5.
    holz->SetKoerper(HolzKisten({{{0, 0, 0}, {1, 0.1, 0.2}}, {{3, 0, 0}, {5.5, 0.1, 0.2}}}));
    holz->SetBezeichnung("ABCDEFGHI");
    // The second argument is the part that receives the number: 11 goes to part 2, and part 1
    // stays at 0.
    holz->SetPositionsNummer(11, 2);
    return holz;
}

TEST(HolzListe, EachPartIsARecordNamedWithItsNumber)
{
    const auto holz = ZweiTeile();
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, Hobeln());
    // Stops the test here on a wrong count, because the loop below indexes both records without a
    // check.
    ASSERT_EQ(saetze.size(), 2u);
    const struct
    {
        const char* pszName;
        double dLaenge;
        int nNummer;
    } faelle[] = {{"ABCDEFGH/1", 1.0, 0}, {"ABCDEFGH/2", 2.5, 11}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        const CTransferHolz& satz = *saetze[i];
        // The part suffix is added after the cut and does not count towards the 8 characters, so
        // "ABCDEFGHI" becomes "ABCDEFGH/1" with ten.
        EXPECT_EQ(satz.m_strArtikelNummer, CString(faelle[i].pszName));
        EXPECT_EQ(satz.m_nStueck, 1);
        EXPECT_EQ(satz.m_nMaschinenNummer, faelle[i].nNummer);
        EXPECT_NEAR(satz.m_dLaenge, faelle[i].dLaenge, 1e-12);
        EXPECT_NEAR(satz.m_dBreite, 0.1, 1e-12);
        EXPECT_NEAR(satz.m_dHoehe, 0.2, 1e-12);
        // Without position: no group, no storey or plane, no material.
        EXPECT_EQ(satz.m_nPositionsKlasse, 0);
        // Without a profile the two fields hold blanks, not empty strings: four in the prefix, two
        // in the profile. A comparison with "" would fail.
        EXPECT_EQ(satz.m_strProfilPraefix, CString("    "));
        EXPECT_EQ(satz.m_strProfil, CString("  "));
        EXPECT_EQ(satz.m_strQualitaetsKlasse, CString("-"));
        EXPECT_EQ(satz.m_strSchnittKlasse, CString("-"));
        EXPECT_DOUBLE_EQ(satz.m_dHobelLaenge, 0.0) << "a member of no kind is not planed";
    }
}

TEST(HolzListe, EachPartsPlanedLengthIsTheMembersPlaningsTogether)
{
    const auto holz = ZweiTeile();
    // The list does not own its machinings.
    std::vector<CRefPointer<CHobel_Bearbeitung>> hobel;
    for (const double dLaenge : {0.5, 0.25})
    {
        hobel.emplace_back(new CHobel_Bearbeitung);
        hobel.back()->m_Laenge = Double(dLaenge);
        holz->GetBearbeitungen().AddBearbeitung(hobel.back());
    }
    // The automatic planing the building computation made counts with them.
    const CRefPointer<CHobel_AutoBearbeitung> pAuto(new CHobel_AutoBearbeitung);
    pAuto->m_Laenge = Double(2.0);
    holz->GetBearbeitungen().AddBearbeitung(pAuto);
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, Hobeln());
    ASSERT_EQ(saetze.size(), 2u);
    // 0.5 + 0.25 + 2.0 = 2.75. Both records carry the whole sum; it is not shared out by part
    // length, so part 1 shows more planing than its own length of 1. Adding the two records up
    // would count the planing twice.
    EXPECT_DOUBLE_EQ(saetze[0]->m_dHobelLaenge, 2.75);
    EXPECT_DOUBLE_EQ(saetze[1]->m_dHobelLaenge, 2.75);
}

TEST(HolzListe, OnePartKeepsTheCutNameAndAHiddenMemberGivesNone)
{
    const CRefPointer<CHolz> holz(new CHolz);
    holz->SetKoerper(Balken(4.0));
    holz->SetBezeichnung("ABCDEFGHI");
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, Hobeln());
    ASSERT_EQ(saetze.size(), 1u);
    // A single part gets the cut name alone; the "/1" suffix appears only when the member has
    // several parts.
    EXPECT_EQ(saetze[0]->m_strArtikelNummer, CString("ABCDEFGH"));
    holz->SetStatusBit(CHolz::kVerborgen);
    holz->ErzeugeTransferHoelzer(saetze, Hobeln());
    // The second call is given the vector that already holds one record. The size stays 1 because
    // records are appended and the hidden member adds none; a call that cleared the vector first
    // would leave 0.
    EXPECT_EQ(saetze.size(), 1u);
}

// A rafter pattern whose cross-section record has the material texts, code and main type.
CRefPointer<CHolzMuster> MusterMitMaterial(const char* pszBez, const char* pszKat1, const char* pszKat2,
                                           LONG nHaupttyp, LONG nWerkstoff = 0)
{
    CRefPointer<CHolzMuster> muster(new CSparren);
    CRefPointer<Dimension> querschnitt(new Dimension);
    querschnitt->Querschnitt = new Datensatz_Querschnitt(pszBez, 0.1, 0.2);
    querschnitt->Querschnitt->m_BEZ_Kat1 = pszKat1;
    querschnitt->Querschnitt->m_BEZ_Kat2 = pszKat2;
    querschnitt->Querschnitt->m_nHaupttyp = nHaupttyp;
    querschnitt->Querschnitt->m_iWerkstoff = nWerkstoff;
    muster->SetDimension(querschnitt);
    return muster;
}

// Main type 1 takes the first category as the first text, while types 2 and 0 take the record's
// name. The last row changes the main type and empties the second category together, so it does
// not tell which of them puts the "-" behind the name.
TEST(HolzListe, MaterialTextsComeFromTheCrossSectionRecord)
{
    const struct
    {
        const char* pszBez;
        const char* pszKat1;
        const char* pszKat2;
        LONG nHaupttyp;
        const char* pszText1;
        const char* pszText;
        // The cutting class handed to the timber list: its "no class" for an empty text.
        const char* pszSchnittKlasse;
    } faelle[] = {
        {"KVH 10/20", "Nadelholz", "C24", 1, "Nadelholz", "Nadelholz/C24", "C24"},
        {"KVH 10/20", "Nadelholz", "C24", 2, "KVH 10/20", "KVH 10/20/C24", "C24"},
        {"KVH 10/20", "Nadelholz", "", 0, "KVH 10/20-", "KVH 10/20-", "-"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nHaupttyp);
        const auto muster = MusterMitMaterial(fall.pszBez, fall.pszKat1, fall.pszKat2, fall.nHaupttyp);
        const auto holz = HolzMit(HolzPosition(1203, muster), Balken(4.0));
        EXPECT_EQ(holz->GetMaterialText1(), CString(fall.pszText1));
        // The second text is passed on as stored, so it is empty in the last row; only the
        // transfer record turns it into "-".
        EXPECT_EQ(holz->GetMaterialText2(), CString(fall.pszKat2));
        EXPECT_EQ(holz->GetMaterialText(), CString(fall.pszText));
        EXPECT_EQ(holz->GetGKSK(), CString(fall.pszText));
        std::vector<std::unique_ptr<CTransferHolz>> saetze;
        holz->ErzeugeTransferHoelzer(saetze, Hobeln());
        ASSERT_EQ(saetze.size(), 1u);
        // The record's quality class is the first material text and its cutting class the second,
        // not the joined text.
        EXPECT_EQ(saetze[0]->m_strQualitaetsKlasse, CString(fall.pszText1));
        EXPECT_EQ(saetze[0]->m_strSchnittKlasse, CString(fall.pszSchnittKlasse));
    }
    // Without a position or pattern the texts are "-"; a pattern without a record cannot answer.
    const CRefPointer<CHolz> ohne(new CHolz);
    // Both missing texts become "-" and are joined by the slash, whereas the grade key of the same
    // member further down is a single "-".
    EXPECT_EQ(ohne->GetMaterialText(), CString("-/-"));
    const auto ohneMuster = HolzMit(HolzPosition(1203), nullptr);
    EXPECT_EQ(ohneMuster->GetMaterialText1(), CString("-"));
    const CRefPointer<CHolzMuster> leer(new CSparren);
    // Only the record is removed and the dimension stays, so the lookup gets as far as the record
    // before it fails.
    leer->GetDimension()->Querschnitt = nullptr;
    const auto ohneDatensatz = HolzMit(HolzPosition(1203, leer), nullptr);
    // The null record surfaces as an exception here, yet the grade key of this same member is
    // still answered with "-". Callers of the text getter have to expect the throw.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { ohneDatensatz->GetMaterialText2(); }));
    // The quantity lists' grade key is "-" alone in all three cases.
    for (const CRefPointer<CHolz>* pHolz : {&ohne, &ohneMuster, &ohneDatensatz})
        EXPECT_EQ((*pHolz)->GetGKSK(), CString("-"));
    // Material code 2 is read from the record.
    EXPECT_FALSE(HolzMit(HolzPosition(1203, MusterMitMaterial("", "", "", 1)), nullptr)->IstWerkstoff2());
    // The last argument is the material code, 0 when left out as in the line before. Neither
    // member has a body, so the answer depends on the pattern's record alone.
    EXPECT_TRUE(HolzMit(HolzPosition(1203, MusterMitMaterial("", "", "", 1, 2)), nullptr)->IstWerkstoff2());
}

TEST(HolzListe, TheUserKindTextIsTheListKindText)
{
    const auto holz = HolzMit(HolzPosition(1203, MusterMitMaterial("KVH 10/20", "", "", 2)), Balken(4.0));
    // This is a different text from the one SetBezeichnung sets: that one ends up in the record's
    // m_strArtikelNummer, this one in its m_strBezeichnung.
    holz->SetBenutzerArtText("Kehlbalken");
    EXPECT_EQ(holz->GetListenBezeichnung(), CString("Kehlbalken"));
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, Hobeln());
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0]->m_strBezeichnung, CString("Kehlbalken"));
}
// The carrier's kind decides before the member's kind does. On a dormer a rafter and a hip rafter
// both give 4, while on a roof the rafter gives 0 and the hip rafter 1. Walls give 2 and joist
// layers 3.
TEST(HolzListe, ThePositionClassIsTheDormersTheEdgesTheWallsOrTheJoistLayers)
{
    const struct
    {
        UINT nArt;
        int nTraegerArt;
        int nKlasse;
    } faelle[] = {
        {IDS_KIND_RAFTER, CTraegerFlaeche::kArtDach, 0},
        {IDS_KIND_HIP_RAFTER, CTraegerFlaeche::kArtDach, 1},
        {IDS_KIND_EDGE_RAFTER, CTraegerFlaeche::kArtDach, 1},
        {IDS_KIND_PURLIN, CTraegerFlaeche::kArtDach, 1},
        {IDS_KIND_CLEAT, CTraegerFlaeche::kArtKnaggen, 1},
        {IDS_KIND_RAFTER, CTraegerFlaeche::kArtGaupe, 4},
        {IDS_KIND_HIP_RAFTER, CTraegerFlaeche::kArtGaupe, 4},
        {IDS_KIND_STUD, CTraegerFlaeche::kArtWand, 2},
        {IDS_KIND_JOIST, CTraegerFlaeche::kArtBalkenlage, 3},
    };
    for (const auto& fall : faelle)
    {
        // Member kinds repeat across the rows, so the trace needs the carrier's kind as well to
        // identify the failing one.
        SCOPED_TRACE(testing::Message() << fall.nArt << " on " << fall.nTraegerArt);
        const CRefPointer<FTraegerFlaeche> traeger(new FTraegerFlaeche(fall.nTraegerArt));
        // Of a material the calculator does not plane.
        const auto muster = MusterMitMaterial("", "", "", 1, 2);
        const auto holz = HolzMit(HolzPosition(fall.nArt, muster, traeger), Balken(4.0));
        std::vector<std::unique_ptr<CTransferHolz>> saetze;
        holz->ErzeugeTransferHoelzer(saetze, Hobeln());
        ASSERT_EQ(saetze.size(), 1u);
        EXPECT_EQ(saetze[0]->m_nPositionsKlasse, fall.nKlasse);
    }
}
} // namespace holz_liste_test
