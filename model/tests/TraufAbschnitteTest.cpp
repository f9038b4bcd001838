// The eaves sections: the cut of a member by the stored planes, each turned once in the list to
// face against the member's axis; their making, which replaces the older ones; their text and
// their stored form.
#include "model/machining/TraufAbschnitte.h"

#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "model/members/Holz.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/NotierendeLoeschDienste.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace trauf_abschnitte_test
{
namespace
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;

std::pair<double, double> LaengsAusdehnung(const CHolz& holz)
{
    double dMin = 0.0, dMax = 0.0;
    EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), CPunkt(1, 0, 0), dMin, dMax));
    return {dMin, dMax};
}

CRefObjectArray<CObjEbene> Ebenen(const std::vector<CEbene>& ebenen)
{
    CRefObjectArray<CObjEbene> liste;
    for (const CEbene& e : ebenen)
        liste.Add(new CObjEbene(e));
    return liste;
}

class TraufAbschnitte : public ProjektSpeicherTest
{
protected:
    // A member along x over [0, 4] whose body is the box; its frame the world axes.
    CRefPointer<CHolz> Holz()
    {
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        pHolz->SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        pHolz->SetKoerper(HolzKisten({{CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)}}));
        return pHolz;
    }
};
} // namespace

TEST_F(TraufAbschnitte, APlaneFacingAlongTheMemberIsTurnedInTheListOnceAndCutsTheStartHeadOff)
{
    const CRefPointer<CHolz> pHolz = Holz();
    // The eaves cut at x = 1, handed in facing along the member.
    const CRefObjectArray<CObjEbene> ebenen = Ebenen({CEbene(CPunkt(1, 0, 0), CPunkt(1, 0, 0))});
    const CRefPointer<CTraufAbschnitte> pAbschnitte(new CTraufAbschnitte(ebenen, *pHolz));
    EXPECT_TRUE(pAbschnitte->IsInDataBase());
    EXPECT_EQ(pAbschnitte->IstUserBearbeitung(), 0);
    EXPECT_EQ(pAbschnitte->GetErstesHolz(), pHolz.operator CHolz*());

    ASSERT_TRUE(pAbschnitte->ModifyKoerper(pHolz));
    EXPECT_LT(ebenen.GetAt(1)->GetNormale().Abstand(CPunkt(-1, 0, 0)), 1e-12)
        << "turned in the caller's list";
    const auto [dVon, dBis] = LaengsAusdehnung(*pHolz);
    EXPECT_NEAR(dVon, 1.0, 1e-9);
    EXPECT_NEAR(dBis, 4.0, 1e-9);

    // Found turned already, the plane stays as it is; the body is cut the same.
    pHolz->SetKoerper(HolzKisten({{CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)}}));
    ASSERT_TRUE(pAbschnitte->ModifyKoerper(pHolz));
    EXPECT_LT(ebenen.GetAt(1)->GetNormale().Abstand(CPunkt(-1, 0, 0)), 1e-12);
    EXPECT_NEAR(LaengsAusdehnung(*pHolz).first, 1.0, 1e-9);

    // Another member is not its first: nothing changes.
    const CRefPointer<CHolz> pAnderes = Holz();
    EXPECT_TRUE(pAbschnitte->ModifyKoerper(pAnderes));
    EXPECT_NEAR(LaengsAusdehnung(*pAnderes).first, 0.0, 1e-9);
}

TEST_F(TraufAbschnitte, NewSectionsReplaceTheMembersOlderOnesAndNameTheirPlaneCount)
{
    const CRefPointer<CHolz> pHolz = Holz();
    CNotierendeLoeschDienste loeschen;
    const CRefPointer<CTraufAbschnitte> pAlt(
        new CTraufAbschnitte(Ebenen({CEbene(CPunkt(1, 0, 0), CPunkt(-1, 0, 0))}), *pHolz));
    const CRefPointer<CTraufAbschnitte> pNeu(new CTraufAbschnitte(
        Ebenen({CEbene(CPunkt(1, 0, 0), CPunkt(-1, 0, 0)), CEbene(CPunkt(0, 0, 0.1), CPunkt(-1, 0, 1)),
                CEbene(CPunkt(0, 0, 0.1), CPunkt(-1, 0, -1))}),
        *pHolz));
    EXPECT_EQ(loeschen.geloescht, std::vector<CBaseBearbeitung*>{pAlt.operator CTraufAbschnitte*()})
        << "the first sections of the member go, once";

    CString text;
    EXPECT_TRUE(pNeu->GetText(text, pHolz));
    EXPECT_EQ(text, CString("TraufAbschnitte Flaechen =  3"));

    // A record read with an empty reference for its list has no planes.
    const CRefPointer<CTraufAbschnitte> pOhneListe =
        archiv_test::Load<CTraufAbschnitte>(AlteFassung<CTraufAbschnitte, CBaseBearbeitung>(
            1, [](CArchive& ar) { ar << static_cast<const CObject*>(nullptr); }));
    ASSERT_NE(pOhneListe, nullptr);
    EXPECT_TRUE(pOhneListe->GetText(text, nullptr));
    EXPECT_EQ(text, CString("TraufAbschnitte Flaechen =  0"));
    EXPECT_TRUE(pOhneListe->ModifyKoerper(pHolz));
}

namespace
{
// Eaves sections of three planes without a member, as the first machining drawn.
CRefPointer<CTraufAbschnitte> GoldenAbschnitte()
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CHolz> pHolz(new CHolz(0));
    CRefPointer<CTraufAbschnitte> pAbschnitte(new CTraufAbschnitte(
        Ebenen({CEbene(CPunkt(1, 0, 0), CPunkt(-1, 0, 0)), CEbene(CPunkt(0, 0, 1), CPunkt(0, 0, 1)),
                CEbene(CPunkt(0, 2, 0), CPunkt(0, 1, 0))}),
        *pHolz));
    pAbschnitte->EntferneHolz(*pHolz);
    pAbschnitte->RemoveFromDataBase();
    return pAbschnitte;
}
} // namespace

// Writes the golden record into the folder TAM_GOLDEN_OUT names; how the data folder got it.
TEST_F(TraufAbschnitte, WriteGoldenRecord)
{
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    const CAktuelleProjektVersion version;
    std::ofstream(std::string(pszZiel) + "/TraufAbschnitte-v1.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenAbschnitte()));
}

TEST_F(TraufAbschnitte, TheSectionsAreStoredAsTheirGoldenRecordAndOtherVersionsRefused)
{
    const CRefPointer<CTraufAbschnitte> pGelesen =
        golden_satz::WieGolden<CTraufAbschnitte>(*GoldenAbschnitte(), "TraufAbschnitte-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    CString text;
    pGelesen->GetText(text, nullptr);
    EXPECT_EQ(text, CString("TraufAbschnitte Flaechen =  3"));
    ASSERT_NE(pGelesen->GetEbenen(), nullptr);
    EXPECT_LT(pGelesen->GetEbenen()->GetAt(3)->GetNormale().Abstand(CPunkt(0, 1, 0)), 1e-12);

    const CRefPointer<CRefObjectArray<CObjEbene>> pListe(new CRefObjectArray<CObjEbene>);
    for (WORD wVersion : {WORD{0}, WORD{2}})
        EXPECT_EQ(
            Ursache<CTraufAbschnitte>(AlteFassung<CTraufAbschnitte, CBaseBearbeitung>(
                wVersion, [&](CArchive& ar)
                { ar << static_cast<const CObject*>(static_cast<CRefObjectArray<CObjEbene>*>(pListe)); })),
            CArchiveException::badSchema)
            << wVersion;
    // The list's slot holds a plane list, nothing else.
    const CRefPointer<CObjEbene> pEbene(new CObjEbene(CEbene(CPunkt(0, 0, 0), CPunkt(0, 0, 1))));
    EXPECT_EQ(
        Ursache<CTraufAbschnitte>(AlteFassung<CTraufAbschnitte, CBaseBearbeitung>(
            1, [&](CArchive& ar) { ar << static_cast<const CObject*>(static_cast<CObjEbene*>(pEbene)); })),
        CArchiveException::badClass);
}
} // namespace trauf_abschnitte_test
