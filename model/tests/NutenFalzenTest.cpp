// Grooves and rebates on a 3 m member 0.10 wide and 0.20 high: the channel's place from the picked
// reference point, its validity, the bounded prism and the cut over the whole member, the opening's
// groove made from its macro, renewed and gone with the macro, and the stored forms.
#include "model/machining/NutenFalzen.h"

#include "model/machining/TypedBearbeitungsList.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuten_falzen_test
{
using namespace kopf_test;

namespace
{
constexpr double kLaenge = 3.0, kBreite = 0.10, kHoehe = 0.20;

// Each test gets a fresh uncut member from SetUp and judges a cut by the volume missing against
// m_dVolumen. A test that applies several grooves has to restore the box in between, or the
// differences add up.
class NutenFalzen : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pHolz = Holz(CPunkt(0, 0, 0), CPunkt(kLaenge, kBreite, kHoehe));
        // Measured before any groove exists; taken after a cut, the removed volume would come out
        // too small.
        m_dVolumen = Volumen(*m_pHolz->GetKoerper());
    }
    // A groove on the face relative to the point, its values entered as in the dialog; applied.
    CRefPointer<CNuten_Falzen> Nut(int nSeite, const CPunkt& bezug, double dVersatz, double dBreite,
                                   double dTiefe)
    {
        // Building the groove does not cut: the body stays whole until the test calls
        // ModifyKoerper. Start and length are left unset here, which makes the groove run over the
        // whole member.
        CRefPointer<CNuten_Falzen> pNut(new CNuten_Falzen(*m_pHolz, bezug, 1, nSeite, TRUE));
        pNut->SetVersatz(Eingegeben(dVersatz));
        pNut->SetBreite(Eingegeben(dBreite));
        pNut->SetTiefe(Eingegeben(dTiefe));
        return pNut;
    }
    static Double Eingegeben(double d)
    {
        // Value and status are set separately; the stored form keeps both, as the record test
        // checks for the offset.
        Double wert(d);
        wert.m_Status = CBasisWert::kEntered;
        return wert;
    }
    // The faces of the groove's kind and the range the body's faces of that kind span.
    std::vector<const CFlaeche*> NutFlaechen() const
    {
        // The pointers are borrowed from the current body, so the list has to be collected again
        // after the body is cut or reset.
        std::vector<const CFlaeche*> flaechen;
        const CHolzMultiPlane& koerper = *m_pHolz->GetKoerper();
        // Faces are counted from 1 up to and including GetAnzahlFlaechen. A face that is no
        // CHolzFlaeche casts to null and is passed over.
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
            if (auto* pFlaeche = KindCast<CHolzFlaeche>(koerper.GetFlaeche(i));
                pFlaeche && pFlaeche->GetFlaechenArt() == CNuten_Falzen::kNutFlaeche)
                flaechen.push_back(pFlaeche);
        return flaechen;
    }

    CHolz* m_pHolz = nullptr;
    double m_dVolumen = 0.0;
};

// The level of the plane along the axis.
double Lage(const CEbene& ebene, const CPunkt& achse)
{
    // Any point of the plane serves, because its dot product with a unit axis parallel to the
    // normal is the same all over the plane. For a slanted axis the result would depend on the
    // point chosen. The sign follows the axis.
    CPunkt p;
    ebene.GetAufpunkt(p);
    return p.Skalarprodukt(achse);
}
} // namespace

TEST_F(NutenFalzen, TheChannelLiesAtTheOffsetFromThePointOnTheSideOfTheFacesMiddle)
{
    // First case traced: the point lies at y = 0.10, the offset 0.02 leads towards the face's
    // middle to the wall at 0.08, and the width 0.03 goes on to 0.05. The depth 0.02 below the top
    // at 0.20 puts the bottom at 0.18. On face 4 the same steps run down z: 0.20, 0.18, 0.15, with
    // the bottom at y = 0.08.
    struct Fall
    {
        const char* pszName;
        int nSeite;
        CPunkt bezug;
        double dVersatz;
        CPunkt wandNormale; // u, the direction across the face
        double dVon, dBis;  // the walls along u, in model coordinates
        // Given without sign and compared with the absolute level, since the bottom's own normal
        // may point towards either side.
        double dBoden;      // the bottom's level along the face normal
        // Counts the bottom as well, so the number of walls expected below is one less.
        std::size_t nFlaechen;
    } const faelle[] = {
        {"face 1, the point on its second long edge",
         1,
         {1, kBreite, kHoehe},
         0.02,
         {0, 1, 0},
         0.05,
         0.08,
         0.18,
         3},
        // The wall on the edge is no face: a rebate has a wall and a bottom.
        {"face 1, a rebate along its first edge", 1, {1, 0, kHoehe}, 0.0, {0, 1, 0}, 0.0, 0.03, 0.18, 2},
        {"face 3, the underside", 3, {1, 0, 0}, 0.02, {0, 1, 0}, 0.02, 0.05, 0.02, 3},
        {"face 4, the point on its upper edge",
         4,
         {1, kBreite, kHoehe},
         0.02,
         {0, 0, 1},
         0.15,
         0.18,
         0.08,
         3},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // Back to the full box, so that m_dVolumen is again the right volume to subtract from.
        SetzeKiste(*m_pHolz, CPunkt(0, 0, 0), CPunkt(kLaenge, kBreite, kHoehe));
        const CRefPointer<CNuten_Falzen> pNut = Nut(fall.nSeite, fall.bezug, fall.dVersatz, 0.03, 0.02);
        ASSERT_TRUE(pNut->ModifyKoerper(m_pHolz));
        EXPECT_EQ(pNut->GetBezugsPunkt(), nullptr) << "the point is consumed";
        // 3.0 * 0.03 * 0.02 = 0.0018; a groove stopping short of either end would remove less.
        EXPECT_NEAR(m_dVolumen - Volumen(*m_pHolz->GetKoerper()), kLaenge * 0.03 * 0.02, 1e-9);
        const auto flaechen = NutFlaechen();
        ASSERT_EQ(flaechen.size(), fall.nFlaechen) << "the walls and the bottom, over the whole member";
        std::vector<double> waende;
        for (const CFlaeche* pFlaeche : flaechen)
        {
            const CEbene& ebene = *pFlaeche->GetEbene();
            // The normal sorts the faces: along u it is a wall, anything else is taken for the
            // bottom.
            if (ebene.GetNormale().IsParallel(fall.wandNormale))
                waende.push_back(Lage(ebene, fall.wandNormale));
            else
                EXPECT_NEAR(std::fabs(Lage(ebene, ebene.GetNormale())), fall.dBoden, 1e-9);
        }
        ASSERT_EQ(waende.size(), fall.nFlaechen - 1);
        // The order of the faces is not relied on, so a wall may match either expected level.
        for (const double dWand : waende)
            EXPECT_TRUE(std::fabs(dWand - fall.dVon) < 1e-9 || std::fabs(dWand - fall.dBis) < 1e-9) << dWand;
        ASSERT_NE(pNut->GetNutMitte(), nullptr);
        // The picked point had x = 1, yet the middle is reported at x = 0: for a groove without a
        // set length the position along the member does not come from the point.
        EXPECT_NEAR(pNut->GetNutMitte()->x, 0.0, 1e-12) << "the mouth's middle on the start cross-section";
        // For the first case (0.05 + 0.08) / 2 = 0.065.
        EXPECT_NEAR(pNut->GetNutMitte()->Skalarprodukt(fall.wandNormale), (fall.dVon + fall.dBis) / 2, 1e-9);
        // The member is shared by all cases, so the groove is detached before the next one starts.
        pNut->EntferneHolz(m_pHolz);
    }
}

TEST_F(NutenFalzen, ASetLengthBoundsTheGrooveAndMustExceedOneCentimetre)
{
    struct Fall
    {
        double dLaenge;
        // The limit itself is refused: 0.01 fails and 0.011 passes.
        bool bGueltig;
    } const faelle[] = {{0.005, false}, {0.01, false}, {0.011, true}, {0.02, true}, {1.0, true}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dLaenge);
        SetzeKiste(*m_pHolz, CPunkt(0, 0, 0), CPunkt(kLaenge, kBreite, kHoehe));
        const CRefPointer<CNuten_Falzen> pNut = Nut(1, CPunkt(1, kBreite, kHoehe), 0.02, 0.03, 0.02);
        // Start and length have to be set before ModifyKoerper, which works out the end points
        // from them.
        pNut->SetAnfang(Eingegeben(0.5));
        pNut->SetLaenge(Eingegeben(fall.dLaenge));
        EXPECT_EQ(pNut->ModifyKoerper(m_pHolz), fall.bGueltig ? TRUE : FALSE);
        const double dWeg = m_dVolumen - Volumen(*m_pHolz->GetKoerper());
        // A refused groove must leave the body untouched, hence 0.0. The 1.0 long one removes 1.0
        // * 0.03 * 0.02 = 0.0006.
        EXPECT_NEAR(dWeg, fall.bGueltig ? fall.dLaenge * 0.03 * 0.02 : 0.0, 1e-9);
        if (fall.bGueltig)
        {
            // The point lies in the member's first half: the groove starts 0.5 after it.
            ASSERT_TRUE(pNut->GetAnfangsPunkt() && pNut->GetEndPunkt());
            // Point at x = 1, member's middle at 1.5: 1 + 0.5 = 1.5.
            EXPECT_NEAR(pNut->GetAnfangsPunkt()->x, 1.5, 1e-9);
            EXPECT_NEAR(pNut->GetEndPunkt()->x, 1.5 + fall.dLaenge, 1e-9);
            // Two walls and a bottom at least; faces closing the ends may come on top, so the
            // count is left open upwards.
            EXPECT_EQ(NutFlaechen().size() >= 3u, true) << "its faces carry the groove's kind";
        }
        pNut->EntferneHolz(m_pHolz);
    }
    SetzeKiste(*m_pHolz, CPunkt(0, 0, 0), CPunkt(kLaenge, kBreite, kHoehe));
    // The offset 0.0 is valid, as the rebate above shows; it is the depth 0.0 that makes
    // ModifyKoerper refuse.
    const CRefPointer<CNuten_Falzen> pLeer = Nut(1, CPunkt(1, 0, kHoehe), 0.0, 0.03, 0.0);
    EXPECT_FALSE(pLeer->ModifyKoerper(m_pHolz)) << "no depth";

    // A point in the second half: the groove ends 0.5 before it.
    const CRefPointer<CNuten_Falzen> pHinten = Nut(1, CPunkt(2.5, kBreite, kHoehe), 0.02, 0.03, 0.02);
    pHinten->SetAnfang(Eingegeben(0.5));
    pHinten->SetLaenge(Eingegeben(0.4));
    ASSERT_TRUE(pHinten->ModifyKoerper(m_pHolz));
    // 2.5 - 0.5 = 2.0 is the end and 2.0 - 0.4 = 1.6 the start, so the start point keeps the
    // smaller x on this side too.
    EXPECT_NEAR(pHinten->GetAnfangsPunkt()->x, 1.6, 1e-9);
    EXPECT_NEAR(pHinten->GetEndPunkt()->x, 2.0, 1e-9);
}

TEST_F(NutenFalzen, TheOpeningsGrooveComesFromItsMacroOnceAndGoesWithIt)
{
    CRefPointer<CAuswechslungsMakro> pMakro(new CAuswechslungsMakro);
    pMakro->m_NutVersatz = Double(0.02);
    pMakro->m_NutBreite = Double(0.03);
    pMakro->m_NutTiefe = Double(0.015);
    EXPECT_EQ(NutAnAuswechslung(m_pHolz, 2, nullptr, Double(0.0)), nullptr) << "no macro, no groove";
    CNuten_Falzen_Auswechslung* pNut = NutAnAuswechslung(m_pHolz, 2, pMakro, Double(0.005));
    ASSERT_NE(pNut, nullptr);
    // The same member, face and macro find the existing groove, so a caller may repeat the call
    // freely and gets the same object back.
    EXPECT_EQ(NutAnAuswechslung(m_pHolz, 2, pMakro, Double(0.005)), pNut) << "renewed, not made twice";
    EXPECT_TRUE(pNut->IsInDataBase());
    EXPECT_EQ(pNut->IstUserBearbeitung(), 0);
    EXPECT_TRUE(pNut->IstAutomatisch());
    // 0.015 + 0.005 = 0.02, still so after the second call: renewing works the depth out afresh
    // from the macro and does not add the extra depth again.
    EXPECT_NEAR(pNut->GetTiefe().m_Value, 0.02, 1e-12) << "the macro's depth and the extra depth";

    // On face 2 (−Y) it lies between a + w and a below the top edge, over the whole member.
    ASSERT_TRUE(pNut->ModifyKoerper(m_pHolz));
    EXPECT_NEAR(m_dVolumen - Volumen(*m_pHolz->GetKoerper()), kLaenge * 0.03 * 0.02, 1e-9);
    for (const CFlaeche* pFlaeche : NutFlaechen())
    {
        const CEbene& ebene = *pFlaeche->GetEbene();
        if (ebene.GetNormale().IsParallel(CPunkt(0, 0, 1)))
        {
            const double z = Lage(ebene, CPunkt(0, 0, 1));
            // With a = 0.02 and w = 0.03 the walls lie at 0.20 - 0.05 = 0.15 and 0.20 - 0.02 =
            // 0.18.
            EXPECT_TRUE(std::fabs(z - (kHoehe - 0.05)) < 1e-9 || std::fabs(z - (kHoehe - 0.02)) < 1e-9) << z;
        }
        else
            EXPECT_NEAR(Lage(ebene, CPunkt(0, 1, 0)), 0.02, 1e-9) << "the bottom";
    }

    // The groove sits on face 2, so the request for face 4 finds nothing to delete.
    LoescheNutAnAuswechslung(m_pHolz, 4, pMakro);
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 1) << "another face keeps it";
    // Keeps the object alive past its removal from the member; without this reference the queries
    // on pNut below could reach a destroyed groove.
    const CRefPointer<CNuten_Falzen_Auswechslung> pHalter(pNut);
    pMakro = nullptr;
    // The groove does not keep its macro alive: once the test lets go of it, the link reads as
    // null.
    EXPECT_EQ(pNut->GetMakro(), nullptr);
    // The call itself takes the groove out of the member's list, so code that walks the list while
    // applying must expect it to shrink.
    EXPECT_FALSE(pNut->ModifyKoerper(m_pHolz)) << "its macro gone, it deletes itself";
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 0);
    EXPECT_FALSE(pNut->IsInDataBase());

    CRefPointer<CAuswechslungsMakro> pZweiter(new CAuswechslungsMakro);
    pZweiter->m_NutBreite = Double(0.03);
    pZweiter->m_NutTiefe = Double(0.02);
    NutAnAuswechslung(m_pHolz, 1, pZweiter, Double(0.0));
    NutAnAuswechslung(m_pHolz, 3, pZweiter, Double(0.0));
    // One macro may have a groove on each of several faces; the face tells them apart.
    ASSERT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 2);
    LoescheNutAnAuswechslung(m_pHolz, 1, pZweiter);
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 1);
    // Needs neither face nor macro and clears the groove left on face 3.
    LoescheAlleNutenAnAuswechslung(m_pHolz);
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 0);
}

TEST_F(NutenFalzen, TheUsersGrooveTakesItsFaceAndMembersAndCancelLeavesNothingBehind)
{
    CHolz* pZweites = Holz(CPunkt(0, 1, 0), CPunkt(kLaenge, 1 + kBreite, kHoehe));
    CRefObjectArray<CFlaeche> oben(1);
    ASSERT_EQ(m_pHolz->GetFlaechenNachArt(oben, 1), 1);
    // The array is read from index 1, like the body's faces.
    auto* pFlaeche = KindCast<CHolzFlaeche>(oben.GetAt(1));
    ASSERT_NE(pFlaeche, nullptr);
    const std::vector<CRefPointer<CBearbeitetesHolz>> hoelzer{m_pHolz, pZweites};
    // The constructor takes the machining side from the picked face and enters the groove in both
    // members and in the database at once, before anything is cut.
    const CRefPointer<CNuten_Falzen> pNut(new CNuten_Falzen(hoelzer, *pFlaeche, CPunkt(0, 0, kHoehe), TRUE));
    EXPECT_EQ(pNut->GetMaschinenSeite(), 1);
    EXPECT_EQ(pNut->IstUserBearbeitung(), 1);
    EXPECT_EQ(pNut->GetHolzAnzahl(), 2);
    EXPECT_TRUE(pNut->IsInDataBase());
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 1);

    // Cancelling has to undo the link from both ends, the members' lists and the groove's own.
    // pNut still holds the object, so it can be questioned afterwards.
    pNut->DOnRollBack(0, nullptr);
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), 0);
    EXPECT_EQ(pZweites->GetBearbeitungen().GetCount(), 0);
    EXPECT_EQ(pNut->GetHolzAnzahl(), 0);
    EXPECT_FALSE(pNut->IsInDataBase()) << "a cancelled groove is not saved with the project";
}

TEST_F(NutenFalzen, TheRecordsAreTheirGoldenRecordsAndOlderFormsAreReadOrRefused)
{
    // Reset before the first object is made, so that no count left by earlier tests carries over
    // into this one.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CNuten_Falzen nut;
    nut.SetSeite(4);
    nut.SetVersatz(Eingegeben(0.05));
    nut.SetBreite(Double(0.03));
    nut.SetTiefe(Double(0.02));
    nut.SetAnfang(Eingegeben(0.5));
    nut.SetLaenge(Eingegeben(1.0));
    // No member is involved here, so the end points are set by hand; 0.5 to 1.5 fits the start 0.5
    // and the length 1.0.
    nut.SetEndpunkte(CPunkt(0.5, 0, 0.2), CPunkt(1.5, 0, 0.2));
    const CRefPointer<CNuten_Falzen> pGelesen = golden_satz::WieGolden(nut, "Nuten_Falzen-v2.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetMaschinenSeite(), 4);
    EXPECT_DOUBLE_EQ(pGelesen->GetVersatz().m_Value, 0.05);
    EXPECT_EQ(pGelesen->GetVersatz().m_Status, CBasisWert::kEntered);
    // Set to 1.0 above, yet unset after reading; the extent survives through the two end points.
    EXPECT_TRUE(pGelesen->GetLaenge().IsUnset()) << "the length is not stored";
    ASSERT_NE(pGelesen->GetEndPunkt(), nullptr);
    EXPECT_NEAR(pGelesen->GetEndPunkt()->x, 1.5, 1e-12);

    CNuten_Falzen_Auswechslung oeffnungsNut;
    oeffnungsNut.SetSeite(1);
    oeffnungsNut.SetBreite(Double(0.03));
    EXPECT_NE(golden_satz::WieGolden(oeffnungsNut, "Nuten_Falzen_Auswechslung-v1.hex"), nullptr);

    // Version 1 has no points and no groove body.
    const CRefPointer<CNuten_Falzen> pAlt =
        archiv_test::Load<CNuten_Falzen>(archiv_fassung::AlteFassung<CNuten_Falzen, CBaseBearbeitung>(
            1,
            [](CArchive& ar)
            {
                Int automatisch, reserve;
                Double anfang, versatz(0.04), breite(0.03), tiefe(0.02);
                // The order written is the format: two Int, an object, four Double, another
                // object. The offset 0.04 is the second of the four.
                ar << automatisch << reserve;
                ar.WriteObject(nullptr);
                ar << anfang << versatz << breite << tiefe;
                ar.WriteObject(nullptr);
            }));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_DOUBLE_EQ(pAlt->GetVersatz().m_Value, 0.04);
    // A groove read from this form has null end points, so callers must test them before use.
    EXPECT_EQ(pAlt->GetAnfangsPunkt(), nullptr);

    // An earlier build wrote the opening's groove as a record of its own under version 1, the face
    // as a 32-bit number and the measures as doubles; it is refused, whatever the face.
    for (const int32_t nSeite : {1, 2, 4})
        EXPECT_NE(archiv_fassung::Ursache<CNuten_Falzen_Auswechslung>(
                      archiv_fassung::AlteFassung<CNuten_Falzen_Auswechslung, CBaseBearbeitung>(
                          1,
                          [&](CArchive& ar)
                          {
                              // Plain numbers here, unlike the Int and Double objects of the base
                              // groove's version 1 above. The check accepts any cause of refusal.
                              ar << nSeite << 0.03 << 0.02 << 0.01;
                              for (int i = 0; i < 3; ++i)
                                  ar.WriteObject(nullptr);
                          })),
                  CArchiveException::none)
            << nSeite;
    // Version 3 lies above the version 2 of the golden record. The body is empty, so the refusal
    // has to come from the version number and not from the contents.
    EXPECT_EQ(archiv_fassung::Ursache<CNuten_Falzen>(
                  archiv_fassung::AlteFassung<CNuten_Falzen, CBaseBearbeitung>(3, [](CArchive&) {})),
              CArchiveException::badSchema);
}
} // namespace nuten_falzen_test
