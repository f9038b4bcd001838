// The marking records of a member piece: equal crossing marks once, the hip rafters' marks on the
// top, the rafters' crossings by the marking mode, and inscriptions appended as they are.
#include "cnc/records/MaschinenMarker.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/machining/Holzbeschriftung.h"
#include "model/members/Holz.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace markierungen_test
{
// The purlin along x is the piece that gets the marks. Members made with Holz() go into the
// project store, where GratsparrenMarkierungen() finds them without being handed them.
class Markierungen : public ProjektSpeicherTest
{
protected:
    // A member of the kind in the project store, its box from a to b and its length along x.
    static CRefPointer<CHolz> Holz(UINT nArt, const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        const CPunkt z(0, 0, 1);
        const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(nArt);
        // The second axis is z cross x. For a member along (0, 1, 0) it is (-1, 0, 0), and the
        // front looks against it, so the front lies at the larger x.
        pPosition->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt(0, 0, 0)});
        const CRefPointer<CHolz> pHolz = GespeichertesHolz(pPosition, a, b);
        // The faces get their kinds from the same three axes as the frame, so both agree on front,
        // top and ends.
        BestimmeArten(*pHolz->GetKoerper(), x, z.Kreuzprodukt(x), z);
        return pHolz;
    }
    // The purlin 4 long, 0.12 wide and 0.2 high along x, current.
    CMaschinenSaetze& Pfette()
    {
        // The transfer object must know the purlin before marks are added. Each call starts an
        // empty list, so a test can call this once per case.
        m_uebergabe.SetzeAktuellesHolz(m_pfette);
        return m_pfette->NeueMaschinenListe();
    }
    // The pointers belong to the records in the list and are good only as long as the list keeps
    // them. Records of other types are left out.
    static std::vector<const CMaschinenMarker*> Marker(const CMaschinenSaetze& saetze)
    {
        std::vector<const CMaschinenMarker*> marker;
        for (const auto& pSatz : saetze)
            if (const auto* pMarker = dynamic_cast<const CMaschinenMarker*>(pSatz.get()))
                marker.push_back(pMarker);
        return marker;
    }

    void SetUp() override
    {
        // The base comes first, since the purlin is put into the project store.
        ProjektSpeicherTest::SetUp();
        m_pfette = Holz(IDS_KIND_PURLIN, CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.2), CPunkt(1, 0, 0));
    }

    CRefPointer<CHolz> m_pfette;
    CTestUebergabe m_uebergabe;
};

TEST_F(Markierungen, AMarkEqualToOneInTheListIsLeftOut)
{
    // The angle is given in degrees and stored in radians, so the table can state small turns
    // directly.
    const auto marke = [](int nSeite, double x, double dLaenge, double dGrad, const char* pszText)
    {
        auto pMarker = std::make_unique<CMaschinenMarker>();
        pMarker->m_nSeite = nSeite;
        pMarker->m_Position = CPunkt(x, 0.05, 0.2);
        pMarker->m_dLaenge = dLaenge;
        pMarker->m_dWinkel1 = dGrad * kPi / 180.0;
        pMarker->m_strText = pszText;
        return pMarker;
    };
    struct Fall
    {
        const char* pszName;
        // The case owns its mark until it is moved into the list, so neither the table nor the
        // loop variable can be const.
        std::unique_ptr<CMaschinenMarker> pZweiter;
        bool bGleich;
    };
    // The pairs close in on the limits: 0.9 mm is still equal and 1.1 mm is not, 0.0009 degree is
    // still equal and 0.0011 is not. Another text or side makes a mark differ.
    Fall faelle[] = {
        {"the same", marke(1, 1.0, 0.1, 45.0, "7"), true},
        {"x 0.9 mm on", marke(1, 1.0009, 0.1, 45.0, "7"), true},
        {"x 1.1 mm on", marke(1, 1.0011, 0.1, 45.0, "7"), false},
        {"1.1 mm longer", marke(1, 1.0, 0.1011, 45.0, "7"), false},
        {"0.0009 degree turned", marke(1, 1.0, 0.1, 45.0009, "7"), true},
        {"0.0011 degree turned", marke(1, 1.0, 0.1, 45.0011, "7"), false},
        {"another text", marke(1, 1.0, 0.1, 45.0, "8"), false},
        {"another side", marke(3, 1.0, 0.1, 45.0, "7"), false},
    };
    for (Fall& fall : faelle)
    {
        const CMaschinenSaetze& saetze = Pfette();
        m_uebergabe.FuegeMarkerHinzu(marke(1, 1.0, 0.1, 45.0, "7"));
        // The comparison must come before the move below, which leaves fall.pZweiter null.
        EXPECT_EQ(m_uebergabe.GleicheMarker(*Marker(saetze).front(), *fall.pZweiter) != FALSE, fall.bGleich)
            << fall.pszName;
        m_uebergabe.FuegeMarkerHinzu(std::move(fall.pZweiter));
        EXPECT_EQ(saetze.size(), fall.bGleich ? 1u : 2u) << fall.pszName;
    }
}

TEST_F(Markierungen, AHipRafterCrossingTheTopIsMarkedAtBothItsSidesOnceWhateverLiesThereTwice)
{
    // Two hip rafters in one place, along y across the purlin's top at x 1 to 1.1.
    const CRefPointer<CHolz> pGrat =
        Holz(IDS_KIND_HIP_RAFTER, CPunkt(1, -1, 0.1), CPunkt(1.1, 1, 0.3), CPunkt(0, 1, 0));
    // This twin would bring two more marks equal to the first one's; they are left out, so two
    // remain instead of four.
    const CRefPointer<CHolz> pZweiter =
        Holz(IDS_KIND_HIP_RAFTER, CPunkt(1, -1, 0.1), CPunkt(1.1, 1, 0.3), CPunkt(0, 1, 0));
    // A hip rafter above the purlin, apart from it, marks nothing.
    const CRefPointer<CHolz> pDarueber =
        Holz(IDS_KIND_HIP_RAFTER, CPunkt(2, -1, 0.25), CPunkt(2.1, 1, 0.45), CPunkt(0, 1, 0));
    const CMaschinenSaetze& saetze = Pfette();
    // The crossing members are not passed in, so those wanted here must be stored before this
    // call.
    m_uebergabe.GratsparrenMarkierungen();
    const std::vector<const CMaschinenMarker*> marker = Marker(saetze);
    ASSERT_EQ(marker.size(), 2u);
    // Its side faces in their order, front (x 1.1) first, each 2 mm on and 4 mm long.
    const double xe[] = {1.102, 1.002};
    // The sides at x = 1.1 and 1.0 give 1.102 and 1.002, each 0.002 further on. The angle of a
    // quarter turn is the direction across the purlin.
    for (std::size_t i = 0; i < marker.size(); ++i)
    {
        EXPECT_EQ(marker[i]->m_nCode, 30);
        EXPECT_EQ(marker[i]->m_nSeite, CMaschinenBearbeitung::kOben);
        EXPECT_NEAR(marker[i]->m_Position.x, xe[i], 1e-9);
        EXPECT_NEAR(marker[i]->m_Position.z, 0.2, 1e-9);
        EXPECT_NEAR(marker[i]->m_dLaenge, 0.004, 1e-12);
        EXPECT_NEAR(marker[i]->m_dWinkel1, kPi / 2, 1e-9);
    }
}

// Here the rafter is passed in directly, and the mode decides which of its sides gives the mark's
// place and whether the mark has a length.
TEST_F(Markierungen, ARaftersCrossingIsMarkedByTheModeAndOverTheStartWithoutLength)
{
    struct Fall
    {
        const char* pszName;
        int nModus;
        double x0;
        double z0;
        bool bMarke;
        double x;
        double dLaenge;
    };
    // Mode 3 puts the mark at the far side, 1.0 + 0.1 = 1.1, with the width 0.1 as its length. A
    // rafter from -0.05 to 0.05 would reach back beyond the start, so its length is 0. At z =
    // 0.201 the rafter stays 1 mm above the top.
    const Fall faelle[] = {
        {"mode 3: its width", 3, 1.0, 0.1, true, 1.1, 0.1},
        {"mode 3 over the start: no length", 3, -0.05, 0.1, true, 0.05, 0.0},
        {"mode 1: its near side", 1, 1.0, 0.1, true, 1.0, 0.0},
        {"mode 2: its far side", 2, 1.0, 0.1, true, 1.1, 0.0},
        {"not touching", 3, 1.0, 0.201, false, 0.0, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CHolz> pSparren = Holz(IDS_KIND_RAFTER, CPunkt(fall.x0, -1, fall.z0),
                                                 CPunkt(fall.x0 + 0.1, 1, fall.z0 + 0.2), CPunkt(0, 1, 0));
        const CMaschinenSaetze& saetze = Pfette();
        m_uebergabe.m_nSparrenPfettenMarkierung = fall.nModus;
        // The purlin's own front and top as planes with outward normals: y = 0 looking along -y,
        // and z = 0.2 looking up.
        const CEbene vorne(CPunkt(0, 0, 0), CPunkt(0, -1, 0, FALSE));
        const CEbene oben(CPunkt(0, 0, 0.2), CPunkt(0, 0, 1, FALSE));
        CRefObjectArray<CHolzMultiPlane> teile;
        m_uebergabe.SparrenMarkierung(*pSparren, vorne, oben, teile);
        const std::vector<const CMaschinenMarker*> marker = Marker(saetze);
        ASSERT_EQ(marker.size(), fall.bMarke ? 1u : 0u) << fall.pszName;
        // Without a crossing there is no mark to index below.
        if (!fall.bMarke)
            continue;
        EXPECT_NEAR(marker[0]->m_Position.x, fall.x, 1e-9) << fall.pszName;
        EXPECT_NEAR(marker[0]->m_dLaenge, fall.dLaenge, 1e-9) << fall.pszName;
        EXPECT_NEAR(marker[0]->m_dWinkel1, kPi / 2, 1e-9) << fall.pszName;
        EXPECT_TRUE(marker[0]->m_strText.IsEmpty());
    }
}

// Dropping equal marks holds for crossings only: inscriptions are the user's own elements, so two
// equal ones give two records.
TEST_F(Markierungen, TwoInscriptionsInOnePlaceWithOneTextAreBothRecorded)
{
    const CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(IDS_KIND_RAFTER), Balken(4.0));
    CRefPointer<CHolzbeschriftung> texte[2];
    // By reference, so that the new inscriptions land in the array and can be detached at the end.
    for (CRefPointer<CHolzbeschriftung>& pText : texte)
    {
        pText = new CHolzbeschriftung;
        pText->AddHolz(*pHolz);
        pText->m_Text = CString("A12");
        pText->m_Seite = Int(CHolzbeschriftung::kOben);
        pText->m_Kopf = Int(5);
        pText->m_Abstand = Double(1.0);
        pText->m_Markerlaenge = Double(0.25);
        pText->ModifyKoerper(pHolz);
    }
    // The same order as in Pfette(): first the current member, then its new list, then the
    // transfer that fills it.
    m_uebergabe.SetzeAktuellesHolz(pHolz);
    const CMaschinenSaetze& saetze = pHolz->NeueMaschinenListe();
    m_uebergabe.UebertrageBearbeitungen();
    ASSERT_EQ(Marker(saetze).size(), 2u);
    // This shows that the two marks do count as equal, so it is not a difference between them that
    // keeps both.
    EXPECT_TRUE(m_uebergabe.GleicheMarker(*Marker(saetze)[0], *Marker(saetze)[1]));
    // Each inscription is detached from the member before the local pointers let go of both.
    for (const CRefPointer<CHolzbeschriftung>& pText : texte)
        pText->EntferneHolz(pHolz);
}

TEST_F(Markierungen, AMarkWhoseMiddleLiesInsideTheCrossSectionIsNone)
{
    // The inscription's edge across the top of a member 0.2 high, 1 from the start: in a frame 0.2
    // high it lies on the top; in one 0.3 high its middle lies inside the section.
    const CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(IDS_KIND_RAFTER), Balken(4.0));
    const CRefPointer<CHolzbeschriftung> pText(new CHolzbeschriftung);
    pText->AddHolz(*pHolz);
    pText->m_Seite = Int(CHolzbeschriftung::kOben);
    pText->m_Kopf = Int(6);
    pText->m_Abstand = Double(1.0);
    pText->ModifyKoerper(pHolz);
    // The body stays 0.2 high in both passes; only the height given to SetzeHolz() changes. At 0.3
    // the edge at z = 0.2 is 0.1 below the frame's top.
    for (const double dHoehe : {0.2, 0.3})
    {
        const CMaschinenSaetze& saetze = m_uebergabe.SetzeHolz(*pHolz, 4.0, 0.1, dHoehe);
        // The return value and the list must agree: TRUE with one record, FALSE with none.
        // Comparing the doubles with == is exact here, as both come from the same literal.
        EXPECT_EQ(m_uebergabe.MarkerAusBeschriftung(*pText), dHoehe == 0.2 ? TRUE : FALSE) << dHoehe;
        ASSERT_EQ(saetze.size(), dHoehe == 0.2 ? 1u : 0u) << dHoehe;
        for (const auto& pSatz : saetze)
            EXPECT_EQ(pSatz->m_nSeite, CMaschinenBearbeitung::kOben);
    }
    pText->EntferneHolz(pHolz);
}
} // namespace markierungen_test
