// The roof bodies at offsets under the roof: found again by offset, moved square to the roof
// planes with their eaves following the section mode, and the closed roof body with
// the faces that close the gap at the roof's thickness.
#include "model/computation/object/DachKoerperZuAbstand.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SatteldachTestHilfen.h"
#include "model/tests/SettingsTestSupport.h"

#include "core/ScopedInstall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dach_koerper_zu_abstand_test
{
namespace
{
const double kHalbeWurzel = std::sqrt(0.5);

class DachKoerperZuAbstand : public SatteldachTest
{
protected:
    // The roof's two faces moved down by dz into the body, each with its roof face's identity.
    void VersetztesDach(CDachKoerper& koerper, double dz) const
    {
        const auto ebene = [&](int i) {
            return dynamic_cast<CMittlungsEbene*>(
                Dachflaeche(*m_pDach->m_Koerper, i)->GetKennung().GetFirst());
        };
        DachFlaecheIn(koerper, {{-1, 0, -dz}, {11, 0, -dz}, {11, 5, 5 - dz}, {-1, 5, 5 - dz}}, ebene(1));
        DachFlaecheIn(koerper, {{11, 10, -dz}, {-1, 10, -dz}, {-1, 5, 5 - dz}, {11, 5, 5 - dz}}, ebene(2));
    }

    typeDachArr m_Koerper{1};
};
} // namespace

TEST_F(DachKoerperZuAbstand, AnOffsetBodyLiesSquareUnderEveryRoofPlaneWithItsEdgesCutAsTheModeSays)
{
    // 0.3 under the planes: plumb the eaves drop by 0.3 / cos 45° on the walls' plane,
    // horizontally they move 0.3 / sin 45° up the slope, square to the plane 0.3 along the normal;
    // the ridge drops the same way in every mode and the verges stay in the gables' planes.
    const double d = 0.3 / kHalbeWurzel;
    const double q = 0.3 * kHalbeWurzel;
    struct Fall
    {
        int nModus;
        CPunkt traufe;
    } const faelle[] = {{0, CPunkt(-1, 0, -d)}, {1, CPunkt(-1, d, 0)}, {2, CPunkt(-1, q, -q)}};
    for (const Fall& fall : faelle)
    {
        typeDachArr koerper(1);
        const CRefPointer<CDachKoerper> pKoerper =
            GetDachKoerperZuAbstand(nullptr, koerper, 0.3, fall.nModus);
        ASSERT_TRUE(pKoerper) << fall.nModus;
        ASSERT_EQ(pKoerper->GetAnzahlFlaechen(), 2) << fall.nModus;
        EXPECT_EQ(pKoerper->m_dLevel, 0.3);
        for (int i = 1; i <= 2; ++i)
        {
            const CDachFlaeche* pFlaeche = Dachflaeche(*pKoerper, i);
            ASSERT_NE(pFlaeche, nullptr) << fall.nModus << " " << i;
            const auto* pNeueEbene = dynamic_cast<const CMittlungsEbene*>(pFlaeche->GetKennung().GetFirst());
            ASSERT_NE(pNeueEbene, nullptr);
            EXPECT_EQ(pNeueEbene->GetBesitzer(), &GetSeite(2 * i - 1)) << "the face keeps its house side";
            EXPECT_NEAR(pFlaeche->GetEbene()->Abstand(AufEbene(i)), 0.3, 1e-9) << fall.nModus;
        }
        EXPECT_TRUE(HatEcke(*pKoerper, fall.traufe)) << fall.nModus;
        EXPECT_TRUE(HatEcke(*pKoerper, CPunkt(11, 10 - fall.traufe.y, fall.traufe.z))) << fall.nModus;
        EXPECT_TRUE(HatEcke(*pKoerper, CPunkt(-1, 5, 5 - d))) << fall.nModus;
    }
}

TEST_F(DachKoerperZuAbstand, BodiesWithinAMillimetreAreShared)
{
    const CRefPointer<CDachKoerper> pErster = GetDachKoerperZuAbstand(nullptr, m_Koerper, 0.1, 2);
    ASSERT_EQ(m_Koerper.GetSize(), 1) << "an empty array gets the new body as element 1";
    EXPECT_EQ(m_Koerper.GetAt(1), pErster);
    EXPECT_EQ(GetDachKoerperZuAbstand(nullptr, m_Koerper, 0.1005, 2), pErster);
    const CRefPointer<CDachKoerper> pZweiter = GetDachKoerperZuAbstand(nullptr, m_Koerper, 0.102, 2);
    EXPECT_NE(pZweiter, pErster);
    EXPECT_EQ(m_Koerper.GetSize(), 2);
    // The nearer of two bodies wins.
    EXPECT_EQ(GetDachKoerperZuAbstand(nullptr, m_Koerper, 0.1014, 2), pZweiter);
}

TEST_F(DachKoerperZuAbstand, AWallTakesItsRoofWallOffset)
{
    const CRefPointer<CWand> pWand(new CWand);
    pWand->GetWandhoehe()->SetDachWandangleich(0.25);
    const CRefPointer<CDachKoerper> pKoerper = GetDachKoerperZuAbstand(pWand, m_Koerper, 3.0, 2);
    ASSERT_TRUE(pKoerper);
    EXPECT_EQ(pKoerper->m_dLevel, 0.25);
    // An object without wall heights has no offset: no body.
    const CRefPointer<CKennungsObject> pAnderes(new CKennungsObject);
    EXPECT_FALSE(GetDachKoerperZuAbstand(pAnderes, m_Koerper, 3.0, 2));
}

TEST_F(DachKoerperZuAbstand, AClosingFaceJoinsOnlyEdgesBetweenAMillimetreAndOneAndAHalfApart)
{
    const CRefPointer<CDachKoerper> pDach = m_pDach->m_Koerper;
    // The boundary edge of a copy of the roof moved straight down.
    struct Fall
    {
        double dAbstand;
        bool bFlaeche;
    } const faelle[] = {{0.0005, false}, {0.3, true}, {0.74, true}, {0.76, false}, {2.0, false}};
    for (const Fall& fall : faelle)
    {
        CDachKoerper unten;
        VersetztesDach(unten, fall.dAbstand);
        const CObjKante* pTraufe =
            KanteZwischen(unten, CPunkt(-1, 0, -fall.dAbstand), CPunkt(11, 0, -fall.dAbstand));
        ASSERT_TRUE(pTraufe);
        const CRefPointer<CDachFlaeche> pSchluss = ErzeugeSchlussFlaeche(*pTraufe, *pDach);
        EXPECT_EQ(static_cast<bool>(pSchluss), fall.bFlaeche) << fall.dAbstand;
        if (pSchluss)
        {
            EXPECT_NEAR(pSchluss->GetInhalt(), 12.0 * fall.dAbstand, 1e-9) << fall.dAbstand;
        }
    }
}

TEST_F(DachKoerperZuAbstand, TheClosedRoofBodyIsTheRoofItsThicknessAboveAndTheFacesBetween)
{
    SettingsFixture einstellungen;
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen.m_Settings);
    einstellungen.m_Settings.m_Arch_Dachaufbau_1 = 0.1;
    einstellungen.m_Settings.m_Arch_Dachaufbau_2 = 0.2;
    einstellungen.m_Settings.m_Arch_Dachaufbau_4 = 2;
    CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
    berechnung.ResetDachKoerper();
    CDachKoerper* pGeschlossen = berechnung.GetGeschlossenerDachKoerper();
    ASSERT_TRUE(pGeschlossen);
    // Two faces 0.3 above, six closing faces at both eaves and the four verges, the two roof
    // faces turned over. Cut square to the planes, the upper eaves lie 0.3 along the normals
    // from the roof's.
    ASSERT_EQ(pGeschlossen->GetAnzahlFlaechen(), 10);
    const CDachFlaeche* pOben = Dachflaeche(*pGeschlossen, 1);
    ASSERT_NE(pOben, nullptr);
    EXPECT_NEAR(pOben->GetEbene()->Abstand(AufEbene(1)), -0.3, 1e-9);
    const double q = 0.3 * kHalbeWurzel;
    EXPECT_TRUE(HatEcke(*pGeschlossen, CPunkt(-1, -q, q)));
    EXPECT_TRUE(HatEcke(*pGeschlossen, CPunkt(11, 10 + q, q)));
    for (int i = 1; i <= 2; ++i)
    {
        const CPunkt gewendet(0, i == 1 ? kHalbeWurzel : -kHalbeWurzel, -kHalbeWurzel);
        int nGewendet = 0;
        for (int k = 1; k <= pGeschlossen->GetAnzahlFlaechen(); ++k)
        {
            const CDachFlaeche& flaeche = *pGeschlossen->GetFlaeche(k);
            nGewendet += flaeche.GetNormale()->Abstand(gewendet) < 1e-9 &&
                         std::fabs(flaeche.GetEbene()->Abstand(AufEbene(i))) < 1e-9;
        }
        EXPECT_EQ(nGewendet, 1) << "roof face " << i << " turned over";
    }
    EXPECT_EQ(berechnung.GetGeschlossenerDachKoerper(), pGeschlossen) << "built once until the reset";
    EXPECT_EQ(berechnung.GetDachKoerperArray().GetSize(), 2) << "the roof and the roof at its thickness";
    berechnung.ResetDachKoerper();
    EXPECT_EQ(berechnung.GetDachKoerperArray().GetSize(), 0);
}
} // namespace dach_koerper_zu_abstand_test
