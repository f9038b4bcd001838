// The marking lines: a member resting on the marked one gives the contact rectangle's cross lines and
// diagonals in the contact plane; a member cutting into it gives two lines across the face it
// reaches, just outside that face, and their diagonals; parallel members give none; the stored
// marking keeps its edges, and one of the first version has none until it is applied.
#include "model/machining/Marker.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marker_test
{
// A purlin along x from 0 to 4, 0.1 wide and 0.2 high, the marked member of every case.
const CPunkt kPfetteMin(0, 0, 0), kPfetteMax(4, 0.1, 0.2);

class Marker : public ProjektSpeicherTest
{
protected:
    // A member whose body is the box, its frame the length direction x with z up.
    CRefPointer<CHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        const CPunkt z(0, 0, 1);
        pHolz->SetRichtungen(x, z.Kreuzprodukt(x), z);
        pHolz->SetKoerper(HolzKisten({{a, b}}));
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    CRefPointer<CHolz> Pfette() { return Holz(kPfetteMin, kPfetteMax, CPunkt(1, 0, 0)); }
    // A rafter along y across the purlin at x 2 to 2.1, its bottom at the height.
    CRefPointer<CHolz> Sparren(double dUnterkante)
    {
        return Holz(CPunkt(2, -1, dUnterkante), CPunkt(2.1, 1, dUnterkante + 0.2), CPunkt(0, 1, 0));
    }
    CRefObjectArray<CHolz> m_hoelzer{1};
};

CPunkt Richtung(const CObjKante& kante)
{
    return *kante.GetEndPunkt() - *kante.GetAnfangsPunkt();
}

// The edges 1 and 2 (bQuerZuerst) or 3 and 4 run across the marked member along the direction, one at
// each side of the rafter (x 2 and 2.1); the other two are the diagonals from the start of the first
// to the end of the second and from the end of the first to the start of the second.
void ErwarteLinienUndDiagonalen(const CMarker& marker, bool bQuerZuerst, const CPunkt& quer)
{
    const int a = bQuerZuerst ? 1 : 3, b = a + 1;
    for (int i = 1; i <= 4; ++i)
        ASSERT_NE(marker.GetMarkerKante(i), nullptr) << i;
    const CObjKante& erste = *marker.GetMarkerKante(a);
    const CObjKante& zweite = *marker.GetMarkerKante(b);
    for (const CObjKante* pLinie : {&erste, &zweite})
    {
        const CPunkt d = Richtung(*pLinie);
        EXPECT_NEAR(std::fabs(d.Skalarprodukt(quer)), quer.Betrag() * quer.Betrag(), 1e-9);
        EXPECT_NEAR(d.Kreuzprodukt(quer).Betrag(), 0.0, 1e-9);
    }
    EXPECT_NEAR(std::fabs(erste.GetAnfangsPunkt()->x - zweite.GetAnfangsPunkt()->x), 0.1, 1e-9);
    EXPECT_NEAR(std::min(erste.GetAnfangsPunkt()->x, zweite.GetAnfangsPunkt()->x), 2.0, 1e-9);
    const CObjKante& dritte = *marker.GetMarkerKante(bQuerZuerst ? 3 : 1);
    const CObjKante& vierte = *marker.GetMarkerKante(bQuerZuerst ? 4 : 2);
    if (bQuerZuerst)
    {
        EXPECT_TRUE(*dritte.GetAnfangsPunkt() == *erste.GetAnfangsPunkt());
        EXPECT_TRUE(*dritte.GetEndPunkt() == *zweite.GetEndPunkt());
        EXPECT_TRUE(*vierte.GetAnfangsPunkt() == *erste.GetEndPunkt());
        EXPECT_TRUE(*vierte.GetEndPunkt() == *zweite.GetAnfangsPunkt());
    }
    else
        for (const CObjKante* pDiagonale : {&dritte, &vierte})
            EXPECT_NEAR(Richtung(*pDiagonale).Betrag(), std::sqrt(0.01 + quer.Betrag() * quer.Betrag()),
                        1e-9);
}

TEST_F(Marker, ARafterOnThePurlinIsMarkedInTheContactPlane)
{
    // Lying on it, and 3 mm above it: the contact plane halfway between the faces.
    for (const auto& [dUnterkante, dEbene] : {std::pair{0.2, 0.2}, std::pair{0.203, 0.2015}})
    {
        SCOPED_TRACE(dUnterkante);
        const CRefPointer<CHolz> pPfette = Pfette();
        const CRefPointer<CHolz> pSparren = Sparren(dUnterkante);
        const CRefPointer<CMarker> pMarker(new CMarker(*pSparren, *pPfette, 1));
        EXPECT_TRUE(pMarker->IsInDataBase());
        CPunkt p, q, r, s;
        ASSERT_TRUE(pMarker->GetBeruehrungsPunkte(p, q, r, s));
        for (const CPunkt* pEcke : {&p, &q, &r, &s})
            EXPECT_NEAR(pEcke->z, dEbene, 1e-9);
        // The contact rectangle's cross lines p→s and r→q, its diagonals p→r and q→s.
        ErwarteLinienUndDiagonalen(*pMarker, false, CPunkt(0, 0.1, 0));
        for (int i = 1; i <= 4; ++i)
        {
            EXPECT_NEAR(pMarker->GetMarkerKante(i)->GetAnfangsPunkt()->z, dEbene, 1e-9);
            EXPECT_EQ(pMarker->GetMarkerKante(i)->GetStatus() & 0x80, 0u);
            EXPECT_EQ(pPfette->GetMarkerKanten().GetAt(i), pMarker->GetMarkerKante(i)) << "listed in order";
        }
        EXPECT_EQ(pSparren->GetMarkerKanten().GetSize(), 0) << "the resting member has none";
    }
}

TEST_F(Marker, ARafterCutIntoThePurlinIsMarkedJustOutsideTheFaceItReaches)
{
    // 20 mm into the purlin: too deep to rest on it.
    const CRefPointer<CHolz> pPfette = Pfette();
    const CRefPointer<CHolz> pSparren = Sparren(0.18);
    const CRefPointer<CMarker> pMarker(new CMarker(*pSparren, *pPfette, 1));
    CPunkt p, q, r, s;
    EXPECT_FALSE(pMarker->GetBeruehrungsPunkte(p, q, r, s));
    ASSERT_TRUE(pMarker->GetMarkerPunkte(p, q));
    EXPECT_NEAR(p.z, 0.0, 1e-9) << "the least height of the purlin";
    EXPECT_NEAR(q.z, 0.2, 1e-9) << "its greatest";
    EXPECT_NEAR(p.y, q.y, 1e-9) << "one side line of the purlin";
    ErwarteLinienUndDiagonalen(*pMarker, true, CPunkt(0, 0, 0.2));
    // Both lines on the side face the crossing's middle lies on, 0.5 mm outside it.
    const double y = pMarker->GetMarkerKante(1)->GetAnfangsPunkt()->y;
    EXPECT_NEAR(std::fabs(y - 0.05), 0.05 + CMarker::kMarkerAbstand, 1e-9);
    for (int i = 1; i <= 4; ++i)
        for (const CPunkt* pEnde :
             {pMarker->GetMarkerKante(i)->GetAnfangsPunkt(), pMarker->GetMarkerKante(i)->GetEndPunkt()})
            EXPECT_NEAR(pEnde->y, y, 1e-9);
    EXPECT_EQ(pPfette->GetMarkerKanten().GetSize(), 4);

    // Applied again, the new edges replace the old ones in the purlin's list.
    ASSERT_TRUE(pMarker->ModifyKoerper(pPfette));
    EXPECT_EQ(pPfette->GetMarkerKanten().GetSize(), 4);
    EXPECT_FALSE(pMarker->ModifyKoerper(pSparren)) << "only the marked member is marked";
}

TEST_F(Marker, ParallelOrApartMembersGiveNoMarking)
{
    const CRefPointer<CHolz> pPfette = Pfette();
    // Beside it along its length, and a rafter 10 mm above it.
    const CRefPointer<CHolz> pParallel = Holz(CPunkt(0, 0.1, 0), CPunkt(4, 0.2, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CHolz> pDarueber = Sparren(0.21);
    for (CHolz* pAnderes : {pParallel.operator CHolz*(), pDarueber.operator CHolz*()})
    {
        const CRefPointer<CMarker> pMarker(new CMarker(*pAnderes, *pPfette, 1));
        CPunkt p, q, r, s;
        EXPECT_FALSE(pMarker->GetBeruehrungsPunkte(p, q, r, s));
        EXPECT_FALSE(pMarker->GetMarkerPunkte(p, q));
        EXPECT_FALSE(pMarker->ModifyKoerper(pPfette));
        EXPECT_EQ(pMarker->GetMarkerKante(1), nullptr);
    }
    EXPECT_EQ(pPfette->GetMarkerKanten().GetSize(), 0);
}

TEST_F(Marker, AMarkingMadeByTheComputationReplacesTheOlderJointOfTheTwo)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pPfette = Pfette();
    const CRefPointer<CHolz> pSparren = Sparren(0.2);
    const CRefPointer<CMarker> pVonHand(new CMarker(*pSparren, *pPfette, 1));
    const CRefPointer<CMarker> pZweiteVonHand(new CMarker(*pSparren, *pPfette, 1));
    EXPECT_EQ(pSparren->GetBearbeitungen().GetFolge().size(), 2u) << "the user's markings stay";
    const CRefPointer<CMarker> pAutomatisch(new CMarker(*pSparren, *pPfette, 0));
    EXPECT_EQ(pSparren->GetBearbeitungen().GetFolge().size(), 2u);
    EXPECT_FALSE(pVonHand->IsInDataBase()) << "the first joint of the two went";
}

TEST_F(Marker, TheTextIsMarking)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CHolz> pPfette = Pfette();
    const CRefPointer<CMarker> pMarker(new CMarker(*Sparren(0.2), *pPfette, 1));
    CString text;
    EXPECT_TRUE(pMarker->GetText(text, pPfette));
    EXPECT_EQ(text, "Marking");
    EXPECT_EQ(pMarker->GetKopfAnschlussArt(), 1);
}

TEST_F(Marker, StoredWithItsEdgesAndAFirstVersionReadsWithoutThem)
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CHolz> pPfette = Pfette();
    const CRefPointer<CHolz> pSparren = Sparren(0.2);
    const CRefPointer<CMarker> pMarker(new CMarker(*pSparren, *pPfette, 1));
    // The members are stored with records of their own.
    pMarker->EntferneHolz(pSparren);
    pMarker->EntferneHolz(pPfette);
    const CRefPointer<CMarker> pGelesen = golden_satz::WieGolden(*pMarker, "Marker-v2.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    for (int i = 1; i <= 4; ++i)
    {
        ASSERT_NE(pGelesen->GetMarkerKante(i), nullptr);
        EXPECT_TRUE(*pGelesen->GetMarkerKante(i)->GetAnfangsPunkt() ==
                    *pMarker->GetMarkerKante(i)->GetAnfangsPunkt());
        EXPECT_TRUE(*pGelesen->GetMarkerKante(i)->GetEndPunkt() ==
                    *pMarker->GetMarkerKante(i)->GetEndPunkt());
    }

    const archiv_test::Bytes alt =
        archiv_fassung::AlteFassung<CMarker, CBaseBearbeitung>(1, [](CArchive&) {});
    const CRefPointer<CMarker> pAlt = archiv_test::Load<CMarker>(alt);
    ASSERT_NE(pAlt, nullptr);
    EXPECT_EQ(pAlt->GetMarkerKante(1), nullptr) << "no edges until it is applied";
    pAlt->AddHolz(pSparren);
    pAlt->AddHolz(pPfette);
    ASSERT_TRUE(pAlt->ModifyKoerper(pPfette));
    EXPECT_NE(pAlt->GetMarkerKante(4), nullptr);
    archiv_fassung::JederAbschnittScheitert<CMarker>(alt);

    const archiv_test::Bytes falsch =
        archiv_fassung::AlteFassung<CMarker, CBaseBearbeitung>(3, [](CArchive&) {});
    EXPECT_EQ(archiv_fassung::Ursache<CMarker>(falsch), CArchiveException::badSchema);
}
} // namespace marker_test
