// The stud brace: where it lies at the stud for each kind and side, what keeps it from being laid,
// its frame, the braces made at a stud with their sides and partners, its names and dialog values
// and its stored form against a golden record with the older versions.
#include "model/walls/Band.h"
#include "model/tests/GefachTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/HuellQuader.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerArray.h"
#include "sprache/common/ids/BraceIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace band_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;
using gefach_test::Gefach;
using gefach_test::Stiel;

class BandTest : public ProjektSpeicherTest
{
protected:
    // A stud 0.12 wide from 1.0 to 1.12 along a wall of direction 0, its face 0 to 2.5 m high in
    // the wall plane, with two bays before it and one after it.
    BandTest()
    {
        // The bays before the stud are added from the bottom up. The tests rely on this order: the
        // first entry is the lowest bay, from 0 to 1 m, and the last the uppermost, from 1 to 2.5
        // m.
        m_pStiel->SetTraegerFlaeche(m_pWand);
        m_pStiel->SetKoerper(HolzKisten({{CPunkt(1.0, 0, 0), CPunkt(1.12, 0.12, 2.5)}}));
        m_pStiel->m_links.Add(Gefach(m_pWand, 0, 0, 1, 1));
        m_pStiel->m_links.Add(Gefach(m_pWand, 0, 1, 1, 2.5));
        m_pStiel->m_rechts.Add(Gefach(m_pWand, 1.12, 0, 2, 2.5));
    }

    // A brace 0.12 wide at 45 degrees, 0.5 m from the stud's end.
    static CRefPointer<CBand> Band(int nArt)
    {
        CRefPointer<CBand> band(new CBand);
        band->SetQuerschnitt(0.12, 0.12);
        band->m_BandArt.m_Value = nArt;
        band->m_BandAbstand.m_Value = 0.5;
        band->m_BandNeigung.SetRadians(kPi / 4);
        return band;
    }

    // The bay handed over is the lowest one before the stud, whatever the side or the kind. The
    // expected places below do not follow it but the stud's body and the side set here.
    CRefPointer<CGefachPosition> Position(CBand* pBand, int nSeite) const
    {
        CRefPointer<CGefachPosition> p(
            new CGefachPosition(pBand, m_pWand, m_pStiel->m_links.GetAt(m_pStiel->m_links.m_nBase), 1));
        p->SetHolz(m_pStiel);
        p->SetSeite(nSeite);
        return p;
    }

    // Both members are initialised before the constructor's body runs, which already uses them.
    CRefPointer<CTraegerFlaeche> m_pWand = gefach_test::Wandebene();
    CRefPointer<Stiel> m_pStiel{new Stiel};
};

// A brace 0.12 wide at 45 degrees meets the upright face over 0.12 / cos 45 = 0.1697, and h is
// half of that, 0.0849. The distance of 0.5 runs to the far edge of this contact: the head brace's
// lower edge lies at 2.0 and its middle at 2.0849, the foot brace's upper edge at 0.5 and its
// middle at 0.4151.
TEST_F(BandTest, ItLiesAtTheStudFaceOnItsSideItsContactFromTheStudsEnd)
{
    const double h = 0.12 / std::cos(kPi / 4) / 2.0;
    const double dRichtung = m_pWand->GetRichtung();
    struct Fall
    {
        const char* name;
        int nArt, nSeite;
        double x, z, dWinkel1;
        // Whether the brace rises along the wall's direction. The head brace after the stud and
        // the foot brace before it do, so kind and side decide this together.
        BOOL bSteigend;
    };
    const Fall faelle[] = {
        {"head brace after the stud", 0, 2, 1.12, 2.5 - 0.5 + h, dRichtung, TRUE},
        {"head brace before the stud", 0, 1, 1.0, 2.5 - 0.5 + h, dRichtung + kPi, FALSE},
        {"foot brace before the stud", 1, 1, 1.0, 0.5 - h, dRichtung, TRUE},
        {"foot brace after the stud", 1, 2, 1.12, 0.5 - h, dRichtung + kPi, FALSE},
    };
    for (const Fall& f : faelle)
    {
        // A new brace for each case, since BerechneLage writes the place and the angles into the
        // brace itself.
        const auto band = Band(f.nArt);
        const auto position = Position(band, f.nSeite);
        ASSERT_TRUE(band->BerechneLage(*position)) << f.name;
        EXPECT_TRUE(PunktNahe(band->GetBezugspunkt(), CPunkt(f.x, 0, f.z))) << f.name;
        EXPECT_NEAR(band->GetWinkel1Wert().m_Value, f.dWinkel1, 1e-12) << f.name;
        EXPECT_NEAR(band->GetWinkel2Wert().m_Value, kPi / 4, 1e-12) << f.name;
        EXPECT_EQ(band->IstSteigend(*position), f.bSteigend) << f.name;
        EXPECT_EQ(band->IstFallend(*position), !f.bSteigend) << f.name;
    }
    EXPECT_NEAR(2.5 - 0.5 + h, 2.0849, 1e-4);

    // A side other than 1 and 2 is laid without a change.
    const auto band = Band(0);
    // An arbitrary point that the computation would not yield, so that any write to it shows.
    band->SetBezugspunkt(CPunkt(7, 7, 7));
    // TRUE comes back though nothing was laid, so the result alone does not say that the brace has
    // a new place.
    EXPECT_TRUE(band->BerechneLage(*Position(band, 3)));
    EXPECT_TRUE(band->GetBezugspunkt() == CPunkt(7, 7, 7));
}

TEST_F(BandTest, APlumbInclinationOrAMissingStudBodyOrPlaneLaysNothing)
{
    // The angle 0 is what a brace holds before it is laid, and the point is the one each block
    // sets beforehand. Together they show that a refused call has written nothing.
    const auto unveraendert = [](const CBand& band)
    { return band.GetBezugspunkt() == CPunkt(7, 7, 7) && band.GetWinkel1Wert().m_Value == 0.0; };
    {
        const auto band = Band(0);
        // At 90 degrees the cosine in the contact's length goes to zero and the length has no
        // bound, so there is no place to compute.
        band->m_BandNeigung.SetRadians(kPi / 2);
        band->SetBezugspunkt(CPunkt(7, 7, 7));
        EXPECT_FALSE(band->BerechneLage(*Position(band, 2)));
        EXPECT_TRUE(unveraendert(*band)) << "a plumb brace";
    }
    {
        const auto band = Band(0);
        band->SetBezugspunkt(CPunkt(7, 7, 7));
        auto position = Position(band, 2);
        position->SetHolz(nullptr);
        EXPECT_FALSE(band->BerechneLage(*position));
        // The position is made anew so that one thing is missing at a time: here the stud is back
        // and the plane is taken away.
        position = Position(band, 2);
        position->SetTraegerFlaeche(nullptr);
        EXPECT_FALSE(band->BerechneLage(*position));
        // Comes last because it changes the stud shared by the whole test, and positions made
        // after it would have no body either.
        m_pStiel->SetKoerper(nullptr);
        EXPECT_FALSE(band->BerechneLage(*Position(band, 2)));
        EXPECT_TRUE(unveraendert(*band)) << "no stud, plane or body";
    }
}

TEST_F(BandTest, ItsFrameRunsAlongItsAnglesAcrossTheWallsNormal)
{
    const auto band = Band(0);
    const auto position = Position(band, 2);
    CPunkt x, y, z, bezug;
    ASSERT_TRUE(band->Init_Berechnung(x, y, z, bezug, *position));
    // The wall's direction is 0 and the slope 45 degrees, so the brace's axis has equal parts of
    // 0.7071 along x and z.
    const double c = std::cos(kPi / 4);
    EXPECT_TRUE(PunktNahe(x, CPunkt(c, 0, c, FALSE, FALSE)));
    ASSERT_NE(m_pWand->GetNormale(), nullptr);
    // The frame's z is the wall's normal and its y is z cross x, which makes the three
    // right-handed and keeps x and y in the wall plane.
    EXPECT_TRUE(PunktNahe(z, *m_pWand->GetNormale()));
    EXPECT_TRUE(PunktNahe(y, z.Kreuzprodukt(x)));
    EXPECT_TRUE(PunktNahe(bezug, band->GetBezugspunkt()));

    // A position made without a carrier plane gives no normal to build the frame on, and the call
    // answers FALSE.
    CGefachPosition ohneTraeger;
    EXPECT_FALSE(band->Init_Berechnung(x, y, z, bezug, ohneTraeger));
}

TEST_F(BandTest, TheBracesAtAStudArePartnersInTheBaysOfTheirKind)
{
    const auto vorlage = Band(0);
    // The first of the pair lies before the stud on side 1, the second after it on side 2. Either
    // can be null when that side has no bay, as the end of this test shows.
    auto [pVorher, pNachher] = ErzeugeBaender(*m_pStiel, *m_pWand, vorlage);
    ASSERT_NE(pVorher, nullptr);
    ASSERT_NE(pNachher, nullptr);
    EXPECT_EQ(pVorher->GetPartner(), pNachher);
    EXPECT_EQ(pNachher->GetPartner(), pVorher);
    EXPECT_EQ(pVorher->GetSeite(), 1);
    EXPECT_EQ(pNachher->GetSeite(), 2);
    EXPECT_EQ(pVorher->GetGefach(), m_pStiel->m_links.GetAt(m_pStiel->m_links.GetUpperBound()))
        << "a head brace in the uppermost bay";
    // Both braces share one pattern, so a change to it reaches the partner too. It is a copy,
    // which lets the loop below alter the template without touching braces made earlier.
    EXPECT_EQ(pVorher->GetMuster(), pNachher->GetMuster()) << "one pattern for both sides";
    EXPECT_NE(pVorher->GetMuster(), vorlage) << "a copy of the template";
    EXPECT_TRUE(pVorher->GetMuster()->IsInDataBase());
    EXPECT_TRUE(pVorher->IsInDataBase());
    EXPECT_EQ(pVorher->GetHolz(), m_pStiel);
    EXPECT_EQ(pVorher->GetTraegerFlaeche(), m_pWand);

    const auto fuss = Band(1);
    EXPECT_EQ(ErzeugeBaender(*m_pStiel, *m_pWand, fuss).first->GetGefach(),
              m_pStiel->m_links.GetAt(m_pStiel->m_links.m_nBase))
        << "a foot brace in the lowest bay";

    // The sides switched on by the pattern's positions.
    struct Fall
    {
        int nPosition;
        int nVorherAus, nNachherAus;
    };
    // Position 0 leaves both sides on, 1 only the one before the stud, 2 only the one after it,
    // and 3 neither. A brace switched off is still made, with GetNurFlaeche at 1.
    for (const Fall& f : {Fall{0, 0, 0}, Fall{1, 0, 1}, Fall{2, 1, 0}, Fall{3, 1, 1}})
    {
        vorlage->m_BandPosition.m_Value = f.nPosition;
        const auto baender = ErzeugeBaender(*m_pStiel, *m_pWand, vorlage);
        EXPECT_EQ(baender.first->GetNurFlaeche(), f.nVorherAus) << f.nPosition;
        EXPECT_EQ(baender.second->GetNurFlaeche(), f.nNachherAus) << f.nPosition;
        // Starts at -1, a value neither case expects, so a call that did not write the flag would
        // be noticed.
        int nFlag = -1;
        CRefPointer<CGOFlaeche> pFlaeche;
        baender.first->GetMuster()->ErzeugeFlaeche(pFlaeche, nFlag, *baender.first);
        EXPECT_EQ(nFlag, f.nVorherAus) << "rebuilding the face keeps the switch";
        EXPECT_EQ(pFlaeche, nullptr);
    }

    m_pStiel->m_rechts.RemoveAll();
    // No template is given: the brace is made all the same. With the bay on the other side gone it
    // stands alone and has no partner.
    const auto nurVorher = ErzeugeBaender(*m_pStiel, *m_pWand, nullptr);
    ASSERT_NE(nurVorher.first, nullptr);
    EXPECT_EQ(nurVorher.second, nullptr);
    EXPECT_EQ(nurVorher.first->GetSeite(), 1);
    EXPECT_EQ(nurVorher.first->GetPartner(), nullptr);

    // With no bay on either side there is nothing to put a brace into, and the pair comes back
    // with two null pointers.
    m_pStiel->m_links.RemoveAll();
    const auto keine = ErzeugeBaender(*m_pStiel, *m_pWand, nullptr);
    EXPECT_EQ(keine.first, nullptr);
    EXPECT_EQ(keine.second, nullptr);
}

TEST_F(BandTest, ItsNamesFollowItsKindAndItsDialogValuesAreItsOwn)
{
    const auto band = Band(0);
    EXPECT_EQ(band->GetNameID(), static_cast<UINT>(IDS_KIND_WALL_BRACE));
    EXPECT_EQ(band->GetBenutzerBezeichnungId(), IDS_KIND_BRACE);
    band->m_BandArt.m_Value = 1;
    EXPECT_EQ(band->GetBenutzerBezeichnungId(), IDS_KIND_FLOOR_BRACE);
    EXPECT_EQ(band->GetTyp(), 7);
    EXPECT_TRUE(band->WerkstoffPruefen());

    // The map is built by this call, so it must come before the values are asked for.
    band->CreateValueMap();
    const CValueMap* pWerte = band->GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < pWerte->GetCount(); ++i)
    {
        ids.push_back(pWerte->GetIdAt(i));
        EXPECT_EQ(pWerte->GetValue(i)->m_Owner, band);
    }
    // Compared as a whole, so the order, a missing entry and a surplus one all count.
    const std::vector<int> erwartet = {
        IDS_HOLZINFO_KERVEN, IDS_QUERSCHNITT_DATENSATZ, IDV_BAND_STAERKE, IDV_BAND_BREITE,    IDV_BAND_ART,
        IDV_BAND_POSITION,   IDV_BAND_ABSTAND,          IDV_BAND_NEIGUNG, IDV_BAND_ZUSATZTYP, IDV_OBHOLZ};
    EXPECT_EQ(ids, erwartet);
    // The way back from a value to its id goes by the member's address, so it must be this brace's
    // own member and not an equal value.
    EXPECT_EQ(pWerte->GetId(&band->m_BandNeigung), IDV_BAND_NEIGUNG);

    // A new brace is a head brace on both sides, its distance and inclination unset.
    const CBand neu;
    EXPECT_EQ(neu.m_BandArt.m_Status, CBasisWert::kSet);
    EXPECT_EQ(neu.m_BandPosition.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(neu.m_BandAbstand.IsUnset());
    EXPECT_TRUE(neu.m_BandNeigung.IsUnset());
}

// The face lies level at z 0 and faces up. With 0 it must stay, with 0.02 its highest point must
// lie at -0.02.
TEST_F(BandTest, TheTimberAboveMovesItsFacesBackAlongTheirNormals)
{
    const auto band = Band(0);
    const auto position = Position(band, 2);
    for (double dObholz : {0.0, 0.02})
    {
        band->m_Obholz.m_Value = dObholz;
        // A new list for each pass, since ModifyKontur moves the faces it is given.
        CTraegerArray flaechen;
        flaechen.Add(TraegerRechteck(0, 1, 0, 1));
        band->ModifyKontur(flaechen, *position);
        EXPECT_NEAR(CHuellQuader(*flaechen.GetAt(1)).Maximum.z, -dObholz, 1e-12)
            << "the level face facing up goes down by " << dObholz;
    }
}

TEST_F(BandTest, StoredAsItsGoldenRecordWithTheOlderVersionsAdditionalTypes)
{
    // Kind 1, position 2 and 0.01 for the timber above differ from one another and from a new
    // brace, so values swapped or left out in storing would show.
    const auto band = Band(1);
    band->m_BandPosition.m_Value = 2;
    band->m_Obholz.m_Value = 0.01;
    const CRefPointer<CBand> pGelesen = WieGolden<CBand>(*band, "Band-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_BandArt.m_Value, 1);
    EXPECT_EQ(pGelesen->m_BandPosition.m_Value, 2);
    EXPECT_DOUBLE_EQ(pGelesen->m_BandAbstand.m_Value, 0.5);
    EXPECT_DOUBLE_EQ(pGelesen->m_BandNeigung.m_Value, kPi / 4);
    EXPECT_DOUBLE_EQ(pGelesen->m_Obholz.m_Value, 0.01);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.12);

    // Versions 1 and 2 hold the additional type after the four values; version 1 counted it from
    // one lower and had no 4.
    struct Fall
    {
        WORD wVersion;
        int nGespeichert, nGelesen;
    };
    // Version 1 reads 0 as 0 and 1 as 2. Its 3 becomes 4 when counted up by one and then 5,
    // because the 4 came in later. Version 2 is taken as it stands, so 3 stays 3 and 4 stays 4.
    for (const Fall& f : {Fall{1, 0, 0}, Fall{1, 1, 2}, Fall{1, 3, 5}, Fall{2, 3, 3}, Fall{2, 4, 4}})
    {
        // The order is kind, position, distance, inclination and additional type. It must match
        // the order of reading, for the stream holds no names.
        const auto werte = [&](CArchive& ar)
        { ar << Int(1) << Int(2) << Double(0.5) << Winkel(0.3) << Int(f.nGespeichert); };
        const Bytes alt = AlteFassung<CBand, CGefachHolz>(f.wVersion, werte);
        const CRefPointer<CBand> pAlt = Load<CBand>(alt);
        ASSERT_NE(pAlt, nullptr) << f.wVersion;
        EXPECT_EQ(pAlt->m_ZusatzTyp.m_Value, f.nGelesen) << f.wVersion << " " << f.nGespeichert;
        // Also shows that the values before the additional type were read from their own places.
        EXPECT_EQ(pAlt->m_BandPosition.m_Value, 2);
        JederAbschnittScheitert<CBand>(alt);
    }
    // The two numbers just outside the readable versions 1 to 3. Nothing is written after the base
    // class's part, so the refusal must rest on the number.
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CBand>(AlteFassung<CBand, CGefachHolz>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

} // namespace
} // namespace band_test
