// The hip and valley rafter pattern on two roof planes of a carrier body that share their inclined
// edge: the names by the planes' turn, what a new pattern and its copies take from the edge, the
// stored form against its golden record and its older version, and the end points kept on the hip
// line's plan while the roof-timber sheet selects the edge.
#include "model/roofmembers/GratSparren.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GratEckeTest.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/GratKantenSeiten.h"
#include "model/carriers/KopfMuster.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogMapper5.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace grat_sparren_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The sheet with one edge selected.
struct FHolzBlatt : CHolzBlattAuswahl
{
    BOOL IstOffen() const override { return TRUE; }
    CTraegerKante* GetAuswahlKante(int i) const override { return i == 0 ? m_pKante : nullptr; }
    int GetAuswahlKantenAnzahl() const override { return m_pKante ? 1 : 0; }
    CTraegerKante* m_pKante = nullptr;
};

struct GratSparrenTest : GratEckeTest
{
};

// A pattern whose stored values all differ.
CRefPointer<CGratSparren> Muster()
{
    CRefPointer<CGratSparren> pMuster(new CGratSparren);
    pMuster->SetQuerschnitt(0.12, 0.24);
    const int werte[] = {1, 0, 1, 0, 1, 1, 0, 1};
    Int* optionen[] = {&pMuster->m_FussAusGaupe,           &pMuster->m_Gratverschiebung,
                       &pMuster->m_QuerschnittBeibehalten, &pMuster->m_Traufschnitt1,
                       &pMuster->m_Traufschnitt2,          &pMuster->m_Traufschnitt3,
                       &pMuster->m_Traufschnitt4,          &pMuster->m_EndpunkteAusKante};
    for (int i = 0; i < 8; ++i)
        SetzeGesetzt(*optionen[i], werte[i]);
    SetzeGesetzt(pMuster->m_FussX, 1.5);
    SetzeGesetzt(pMuster->m_FussY, 2.5);
    SetzeGesetzt(pMuster->m_KopfX, 3.5);
    SetzeGesetzt(pMuster->m_KopfY, 4.5);
    return pMuster;
}
} // namespace

TEST_F(GratSparrenTest, MembersAreNamedByTheTurnOfTheEdgesTwoPlanes)
{
    const struct
    {
        const char* pszFall;
        double dSeite;
        bool bGemischt;
        UINT nName;
    } faelle[] = {{"hip", 1.0, false, IDS_KIND_HIP_RAFTER},
                  {"valley", -1.0, false, IDS_KIND_VALLEY_RAFTER},
                  {"one side rising", 1.0, true, IDS_KIND_HIP_VALLEY_RAFTER}};
    for (const auto& fall : faelle)
    {
        CTraegerKante* pKante = Ecke(fall.dSeite, fall.bGemischt);
        ASSERT_NE(pKante, nullptr) << fall.pszFall;
        const CRefPointer<CGratSparren> pMuster(new CGratSparren(*pKante, FALSE));
        const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, nullptr));
        EXPECT_EQ(pPosition->GetHolzArtId(), fall.nName) << fall.pszFall;
        EXPECT_EQ(pPosition->GetNameID(), static_cast<UINT>(IDS_KIND_HIP_RAFTER)) << fall.pszFall;
    }
}

// The eaves test reads each plane's outline without turning the edge the planes share.
TEST_F(GratSparrenTest, ReadingTheSideValuesLeavesTheEdgeAsItRuns)
{
    for (const double dSeite : {1.0, -1.0})
    {
        CTraegerKante* pKante = Ecke(dSeite);
        ASSERT_NE(pKante, nullptr);
        pKante->Ausrichten();
        const CPunkt anfang = *pKante->GetAnfangsPunkt();
        for (int i = 0; i < 3; ++i)
        {
            GetSeitenwert(*pKante, i % 2);
            EXPECT_TRUE(*pKante->GetAnfangsPunkt() == anfang) << dSeite << " read " << i + 1;
        }
    }
}

TEST_F(GratSparrenTest, ANewPatternTakesItsEndsAndFootVariantsFromTheEdge)
{
    CTraegerKante* pKante = Ecke();
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CGratSparren> pNeu(new CGratSparren(*pKante, FALSE));
    // The hip rises from (0, 0, 0), which lies on both sides' eaves: neither foot variant is on.
    EXPECT_DOUBLE_EQ(pNeu->m_FussX, 0.0);
    EXPECT_DOUBLE_EQ(pNeu->m_FussY, 0.0);
    EXPECT_DOUBLE_EQ(pNeu->m_KopfX, 4.0);
    EXPECT_DOUBLE_EQ(pNeu->m_KopfY, 4.0);
    EXPECT_EQ(pNeu->m_Traufschnitt3.m_Value, 0);
    EXPECT_EQ(pNeu->m_Traufschnitt4.m_Value, 0);
    EXPECT_TRUE(pNeu->m_FussAusGaupe.IsUnset());

    // The dialog's items of a new pattern.
    pNeu->SetQuerschnitt(0.12, 0.24);
    pNeu->CreateValueMap();
    const CValueMap& werte = *pNeu->GetValueMap();
    const auto wert = [&](UINT nId)
    { return dynamic_cast<const Int*>(werte.GetValue(werte.FindId(int(nId)))); };
    for (const auto& [nId, nWert] :
         {std::pair{IDV_GRAT_VERSCHIEBUNG, 1}, std::pair{IDV_GRAT_ENDPUNKTE_AUS_KANTE, 1},
          std::pair{IDV_GRAT_QUERSCHNITT_BEIBEHALTEN, 1}, std::pair{IDV_GRAT_TRAUFSCHNITT1, 0},
          std::pair{IDV_GRAT_TRAUFSCHNITT2, 0}})
    {
        ASSERT_NE(wert(nId), nullptr) << nId;
        EXPECT_EQ(wert(nId)->m_Value, nWert) << nId;
        EXPECT_EQ(wert(nId)->m_Owner, pNeu.operator->()) << nId;
    }
    pNeu->DeleteValueMap();

    // A copy for editing has no rafter heights until the dialog fills them; a copy for another edge
    // takes that edge's ends and foot variants and keeps the upper ones.
    SetzeGesetzt(pNeu->m_SparrenHoeheA, 0.2);
    SetzeGesetzt(pNeu->m_Traufschnitt1, 1);
    SetzeGesetzt(pNeu->m_FussAusGaupe, 1);
    const CRefPointer<CGratSparren> pKopie(new CGratSparren(*pNeu, FALSE));
    EXPECT_TRUE(pKopie->m_SparrenHoeheA.IsUnset());
    EXPECT_TRUE(pKopie->m_FussAusGaupe.IsUnset());
    EXPECT_EQ(pKopie->m_Traufschnitt1.m_Value, 1);
    CTraegerKante* pKehle = Ecke(-1.0);
    ASSERT_NE(pKehle, nullptr);
    const CRefPointer<CGratSparren> pAndere(new CGratSparren(*pNeu, *pKehle, FALSE));
    // The valley falls from (0, 0, 0) to its foot at (4, 4, -4), on neither side's eaves.
    EXPECT_EQ(pAndere->m_Traufschnitt1.m_Value, 1);
    EXPECT_EQ(pAndere->m_Traufschnitt3.m_Value, 1);
    EXPECT_EQ(pAndere->m_Traufschnitt4.m_Value, 1);
    EXPECT_DOUBLE_EQ(pAndere->m_FussX, 4.0);
    EXPECT_DOUBLE_EQ(pAndere->m_KopfX, 0.0);
}

// The foot's variants belong to the lower end and to the sides as the member is built there: side
// A the plane on the left of the hip line run upwards from its foot, seen from above. The edge the
// planes share runs whichever way a face last walked along it turned it; the pattern made on it
// must not follow. Each plane's variant by hand: a side is 0 where the foot lies on its own eaves
// (or on neither's), else 1 when it falls away and reaches lower than the other side.
TEST_F(GratSparrenTest, TheFootAndItsVariantsAreThoseOfTheLowerEndWhicheverWayTheEdgeRuns)
{
    const struct
    {
        const char* pszFall;
        std::initializer_list<CPunkt> rechts;
        std::initializer_list<CPunkt> links;
        int nLinks;
        int nRechts;
    } faelle[] = {
        // Right z = y with its eaves at the foot; left z = x, rising past it down to -1.
        {"eaves at different heights",
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 4}},
         {{0, 0, 0}, {4, 4, 4}, {-1, 4, -1}, {-1, 0, -1}},
         1,
         0},
        // Right falls away with its eaves at the foot, left rises from the line: a valley side.
        {"one side rising", {{0, 0, 0}, {4, 0, 0}, {4, 4, 4}}, {{0, 0, 0}, {4, 4, 4}, {0, 4, 8}}, 1, 0}};
    for (const auto& fall : faelle)
    {
        CTraegerFlaeche* pRechts = Flaeche(fall.rechts);
        CTraegerFlaeche* pLinks = Flaeche(fall.links);
        CTraegerKante* pKante = Gemeinsame(*pRechts, *pLinks);
        ASSERT_NE(pKante, nullptr) << fall.pszFall;
        for (const bool bAbwaerts : {false, true})
        {
            if ((pKante->GetAnfangsPunkt()->z > pKante->GetEndPunkt()->z) != bAbwaerts)
                pKante->Umdrehen();
            const CRefPointer<CGratSparren> pMuster(new CGratSparren(*pKante, FALSE));
            const std::string fallText = std::string(fall.pszFall) + (bAbwaerts ? ", edge running down" : "");
            EXPECT_NEAR(pMuster->m_FussX, 0.0, 1e-12) << fallText;
            EXPECT_NEAR(pMuster->m_FussY, 0.0, 1e-12) << fallText;
            EXPECT_NEAR(pMuster->m_KopfX, 4.0, 1e-12) << fallText;
            EXPECT_EQ(pMuster->m_Traufschnitt3.m_Value, fall.nLinks) << fallText;
            EXPECT_EQ(pMuster->m_Traufschnitt4.m_Value, fall.nRechts) << fallText;
        }
    }
}

TEST_F(GratSparrenTest, StoredFormAsItsGoldenRecordAndItsFirstVersion)
{
    const CRefPointer<CGratSparren> pGelesen = WieGolden<CGratSparren>(*Muster(), "GratSparren-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_FussAusGaupe.m_Value, 1);
    EXPECT_EQ(pGelesen->m_Traufschnitt4.m_Value, 0);
    EXPECT_DOUBLE_EQ(pGelesen->m_KopfY, 4.5);
    EXPECT_DOUBLE_EQ(pGelesen->GetStaerkeMass(), 0.24);
    EXPECT_TRUE(pGelesen->m_ErforderlicheHoehe.IsUnset());

    const auto alt = [](WORD wVersion)
    {
        return AlteFassung<CGratSparren, C2KantenHolz>(wVersion,
                                                       [](CArchive& ar)
                                                       {
                                                           for (int i = 0; i < 7; ++i)
                                                               ar << Int(1);
                                                           ar << Double(1.0) << Double(2.0) << Double(3.0)
                                                              << Double(4.0);
                                                       });
    };
    const CRefPointer<CGratSparren> pAlt = Load<CGratSparren>(alt(1));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_TRUE(pAlt->m_FussAusGaupe.IsUnset());
    EXPECT_EQ(pAlt->m_EndpunkteAusKante.m_Value, 1);
    EXPECT_DOUBLE_EQ(pAlt->m_KopfY, 4.0);
    JederAbschnittScheitert<CGratSparren>(alt(1));
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CGratSparren>(alt(wVersion)), CArchiveException::badSchema) << wVersion;
}

TEST_F(GratSparrenTest, EnteredEndsStayOnTheHipLinesPlanWhileTheSheetSelectsTheEdge)
{
    // A hip line along x: its foot's y follows the edited x back to the line.
    CTraegerFlaeche* pA = Flaeche({{0, 0, 2}, {4, 0, 2}, {4, 2, 0}, {0, 2, 0}});
    CTraegerFlaeche* pB = Flaeche({{0, 0, 2}, {0, -2, 0}, {4, -2, 0}, {4, 0, 2}});
    CTraegerKante* pKante = Gemeinsame(*pA, *pB);
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CGratSparren> pMuster(new CGratSparren(*pKante, FALSE));
    SetzeGesetzt(pMuster->m_EndpunkteAusKante, 0);
    pMuster->m_FussX = Double(1.0);
    pMuster->m_FussX.m_Changed = true;
    pMuster->m_FussY = Double(0.7);
    int nErgebnis = -1;

    // Without the sheet nothing follows.
    EXPECT_TRUE(pMuster->OnUpdateDataItemEx(IDV_GRAT_FUSS_X, 0, 0, nErgebnis));
    EXPECT_DOUBLE_EQ(pMuster->m_FussY, 0.7);

    FHolzBlatt blatt;
    blatt.m_pKante = pKante;
    const CScopedInstall<CHolzBlattAuswahl> installiert(&blatt);
    EXPECT_TRUE(pMuster->OnUpdateDataItemEx(IDV_GRAT_FUSS_X, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    EXPECT_NEAR(pMuster->m_FussY, pKante->GetAnfangsPunkt()->y, 1e-12);

    // Ends from the edge: of a level edge the foot from its end, the upper end from its start.
    SetzeGesetzt(pMuster->m_EndpunkteAusKante, 1);
    pMuster->OnUpdateDataItemEx(IDV_GRAT_ENDPUNKTE_AUS_KANTE, 0, 0, nErgebnis);
    EXPECT_DOUBLE_EQ(pMuster->m_FussX, pKante->GetEndPunkt()->x);
    EXPECT_DOUBLE_EQ(pMuster->m_KopfX, pKante->GetAnfangsPunkt()->x);
}

TEST_F(GratSparrenTest, TheFootIsSquareOnlyWhenItsFirstCutIs)
{
    CGratSparren muster;
    EXPECT_TRUE(muster.IstFussSchnittRechtwinklig()) << "the pattern's default head is square";
    muster.SetKopfMusterAnfang(0);
    EXPECT_FALSE(muster.IstFussSchnittRechtwinklig());
    muster.m_pKopfMusterAnfang = nullptr;
    EXPECT_FALSE(muster.IstFussSchnittRechtwinklig());
}

// The hip dialog's three pages with the roof-timber sheet open: the section page, the ends with
// their coordinates paired, the heights; the heights' page off, the ends' page too with a second
// edge selected. Without the sheet, or for the eaves cut without a hip pattern, nothing opens.
TEST_F(GratSparrenTest, TheHipDialogsAreDescribedOnlyWithTheRoofTimberSheetOpen)
{
    CTraegerKante* pKante = Ecke();
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CGratSparren> pMuster(new CGratSparren(*pKante, FALSE));
    pMuster->SetQuerschnitt(0.12, 0.24);
    const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, FALSE, nullptr));
    pPosition->GratDialog(FALSE, 0, nullptr);
    EXPECT_EQ(pPosition->GetMapper(), nullptr) << "no sheet, no dialog";

    FHolzBlatt blatt;
    blatt.m_pKante = pKante;
    const CScopedInstall<CHolzBlattAuswahl> installiert(&blatt);
    pPosition->GratDialog(FALSE, 0, nullptr);
    ASSERT_NE(pPosition->GetMapper(), nullptr);
    const std::pair<int, std::vector<UINT>> seiten[] = {
        {0,
         {IDS_QUERSCHNITT_DATENSATZ, IDV_GRAT_VERSCHIEBUNG, IDV_GRAT_QUERSCHNITT_BEIBEHALTEN, IDV_GRAT_BREITE,
          IDV_GRAT_STAERKE, CKantenPosition::kKopfWahl}},
        {1,
         {IDV_GRAT_ENDPUNKTE_AUS_KANTE, IDV_GRAT_FUSS_X, IDV_GRAT_FUSS_Y, IDV_GRAT_KOPF_X, IDV_GRAT_KOPF_Y}},
        {2, {IDV_GRAT_SPARRENHOEHE_A, IDV_GRAT_SPARRENHOEHE_B, IDV_GRAT_ERFORDERLICHE_HOEHE}}};
    for (const auto& [nSeite, werte] : seiten)
        for (const UINT nWert : werte)
            EXPECT_NE(pPosition->GetItemKey(nWert, pPosition->GetPageKey(nSeite)), 0u)
                << nSeite << " " << nWert;
    EXPECT_EQ(pPosition->GetGroupPosition(pPosition->GetItemKey(IDV_GRAT_FUSS_X, pPosition->GetPageKey(1))) >=
                  0,
              true);
    EXPECT_FALSE(pPosition->EnablePage(2)) << "the heights' page starts off";
    EXPECT_TRUE(pPosition->EnablePage(1));
    EXPECT_EQ(pPosition->m_KopfWahl.m_Value, CAbschnittMuster::kRechtwinklig) << "the foot's first cut";
    const ItemTabEntry* pEndpunkte = pPosition->GetMapper()->GetItem(
        pPosition->GetItemKey(IDV_GRAT_ENDPUNKTE_AUS_KANTE, pPosition->GetPageKey(1)));
    ASSERT_NE(pEndpunkte, nullptr);
    EXPECT_EQ(pEndpunkte->m_nItemNumber, static_cast<UINT>(IDH_GRAT_ENDPUNKTE_AUS_KANTE));
    EXPECT_EQ(pMuster->GetKlassenNummer(), 16) << "the pattern's values join the position's dialog";

    pPosition->TraufschnittDialog(FALSE, 0, nullptr);
    for (const UINT nWert :
         {IDV_GRAT_TRAUFSCHNITT1, IDV_GRAT_TRAUFSCHNITT2, IDV_GRAT_TRAUFSCHNITT3, IDV_GRAT_TRAUFSCHNITT4})
        EXPECT_NE(pPosition->GetItemKey(nWert, pPosition->GetPageKey(0)), 0u) << nWert;
    pPosition->DetachMapper(TRUE);
}
} // namespace grat_sparren_test
