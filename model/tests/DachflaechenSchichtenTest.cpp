// The carrier planes of the two lowest layers of a roof-plane definition's build-up: the layers'
// thicknesses from the settings, their planes from the definition's faces of the roof at the
// layers' offsets, the eaves strips of the upper layer by the section mode, the lower layer clipped
// to the storey, and the build-up kept across runs.
#include "model/computation/object/DachKoerperZuAbstand.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SatteldachTestHilfen.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/ScopedInstall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dachflaechen_schichten_test
{
namespace
{
constexpr int kOben = CTraegerFlaeche::kArtSchichtAussen;
constexpr int kUnten = CTraegerFlaeche::kArtSchichtInnen;
constexpr int kStreifen = CTraegerFlaeche::kArtSchichtKopf;
const double kWurzel2 = std::sqrt(2.0);

class DachflaechenSchichten : public SatteldachTest
{
protected:
    void SetUp() override
    {
        SatteldachTest::SetUp();
        Einstellen(0.1, 0.02, 2);
    }
    void Einstellen(double t0, double t1, int nModus)
    {
        m_Einstellungen.m_Settings.m_Arch_Dachaufbau_1 = t0;
        m_Einstellungen.m_Settings.m_Arch_Dachaufbau_2 = t1;
        m_Einstellungen.m_Settings.m_Arch_Dachaufbau_4 = nModus;
    }
    // The south definition's layers computed with the storey's faces.
    CSchichten& Berechne(const CRefObjectArray<CFlaeche>& geschoss = CRefObjectArray<CFlaeche>(1))
    {
        CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
        berechnung.ResetDachKoerper();
        GetSeite(1).BerechneSchichtFlaechen(DachKoerper(), geschoss);
        return *GetSeite(1).GetDachschichten();
    }
    // The running computation's roof bodies at offsets, as its layer step hands them on.
    static CDachflaechenDialogTyp::DachKoerperZuAbstand DachKoerper()
    {
        return [](double dAbstand, int nModus) {
            return GetDachKoerperZuAbstand(nullptr, GetGesamtBerechnung()->GetDachKoerperArray(), dAbstand,
                                           nModus);
        };
    }
    static const CRefObjectArray<CSchichtTraegerFlaeche>& Flaechen(CSchichten& schichten, int n, int nArt)
    {
        return schichten.GetSchicht(n)->GetSchichtTraeger(nArt);
    }

    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
};
} // namespace

TEST_F(DachflaechenSchichten, TheUpperLayerIsAtLeastFiveMillimetresThick)
{
    for (const auto& [t1, erwartet] : {std::pair{0.003, 0.005}, {0.005, 0.005}, {0.01, 0.01}})
    {
        Einstellen(0.1, t1, 2);
        CSchichten& schichten = Berechne();
        EXPECT_EQ(schichten.GetErsteNr(), 0);
        EXPECT_EQ(schichten.GetLetzteNr(), 1);
        EXPECT_DOUBLE_EQ(schichten.GetStaerke(0).m_Value, 0.1);
        EXPECT_DOUBLE_EQ(schichten.GetStaerke(1).m_Value, erwartet) << t1;
        EXPECT_EQ(schichten.GetStaerke(1).m_Status, CBasisWert::kSet);
    }
}

TEST_F(DachflaechenSchichten, EachLayerHasItsTopAndBottomPlaneAtItsOffsetsFromTheDefinitionsFaces)
{
    CSchichten& schichten = Berechne();
    // Layer 0 lies from the roof plane 0.1 down, layer 1 from the roof plane 0.02 up; the south
    // roof plane runs through the origin and faces up the y = -z way.
    struct Fall
    {
        int n;
        int nArt;
        double dAbstand;
    } const faelle[] = {{0, kOben, 0.0}, {0, kUnten, 0.1}, {1, kOben, -0.02}, {1, kUnten, 0.0}};
    for (const Fall& fall : faelle)
    {
        const auto& flaechen = Flaechen(schichten, fall.n, fall.nArt);
        ASSERT_EQ(flaechen.GetSize(), 1) << fall.n << " " << fall.nArt;
        const CSchichtTraegerFlaeche& flaeche = *flaechen.GetAt(1);
        EXPECT_EQ(flaeche.GetArt(), fall.nArt);
        EXPECT_EQ(flaeche.m_pSchicht, schichten.GetSchicht(fall.n));
        EXPECT_NEAR(flaeche.GetEbene()->Abstand(AufEbene(1)), fall.dAbstand, 1e-9)
            << fall.n << " " << fall.nArt;
        EXPECT_LT(flaeche.GetNormale()->y, 0.0) << "the south definition's own face";
    }
    // A run again replaces the planes instead of adding to them.
    CSchichten& wieder = Berechne();
    EXPECT_EQ(Flaechen(wieder, 1, kOben).GetSize(), 1);
    EXPECT_EQ(Flaechen(wieder, 1, kStreifen).GetSize(), 1);
}

TEST_F(DachflaechenSchichten, AnEavesStripRunsAlongTheEavesOnlyAndAcrossTheLayerAsTheModeSays)
{
    // Along the 12 m eaves, down the layer's 0.02 plumb (0.02 / cos 45°), horizontally up the slope
    // (0.02 / sin 45°) or square to the plane (0.02); another mode builds none.
    struct Fall
    {
        int nModus;
        double dInhalt;
        CPunkt normale;
    } const faelle[] = {{0, 12 * 0.02 * kWurzel2, CPunkt(0, 1, 0)},
                        {1, 12 * 0.02 * kWurzel2, CPunkt(0, 0, 1)},
                        {2, 12 * 0.02, CPunkt(0, 1 / kWurzel2, 1 / kWurzel2)},
                        {3, 0.0, CPunkt()}};
    for (const Fall& fall : faelle)
    {
        Einstellen(0.1, 0.02, fall.nModus);
        const auto& streifen = Flaechen(Berechne(), 1, kStreifen);
        if (fall.dInhalt == 0.0)
        {
            EXPECT_EQ(streifen.GetSize(), 0) << fall.nModus;
            continue;
        }
        ASSERT_EQ(streifen.GetSize(), 1) << "the ridge runs the other way: " << fall.nModus;
        const CSchichtTraegerFlaeche& flaeche = *streifen.GetAt(1);
        EXPECT_NEAR(flaeche.GetInhalt(), fall.dInhalt, 1e-9) << fall.nModus;
        EXPECT_NEAR(std::fabs(flaeche.GetNormale()->Skalarprodukt(fall.normale)), 1.0, 1e-9) << fall.nModus;
        double dMin = 0.0, dMax = 0.0;
        ASSERT_TRUE(flaeche.GetHoehenbereich(dMin, dMax));
        EXPECT_LT(dMax, 0.1) << "at the eaves: " << fall.nModus;
    }
}

TEST_F(DachflaechenSchichten, TheLowerLayerIsClippedToTheStoreySeenFromAbove)
{
    CRefObjectArray<CFlaeche> geschoss(1);
    geschoss.Add(TraegerRechteck(0, 10, 0, 10));
    CSchichten& schichten = Berechne(geschoss);
    // 10 of the 12 m along the eaves lie over the storey; the upper layer is not clipped: it runs
    // the whole 12 m, 0.02 above the roof and cut square to it, so 0.02 further down the slope.
    EXPECT_NEAR(Flaechen(schichten, 0, kOben).GetAt(1)->BerechneInhalt(), 10 * 5 * kWurzel2, 1e-6);
    EXPECT_NEAR(Flaechen(schichten, 1, kOben).GetAt(1)->BerechneInhalt(), 12 * (5 * kWurzel2 + 0.02), 1e-6);
}

TEST_F(DachflaechenSchichten, ADefinitionWithoutFacesGetsItsLayersWithoutPlanes)
{
    const CRefPointer<CDachflaechenDialogTyp> pOhne(new CDachflaechenDialogTyp);
    EXPECT_FALSE(pOhne->HatDachschichtenWert());
    pOhne->BerechneSchichtFlaechen(DachKoerper(), CRefObjectArray<CFlaeche>(1));
    CSchichten& schichten = *pOhne->GetDachschichten();
    EXPECT_TRUE(pOhne->HatDachschichtenWert());
    for (int n = 0; n <= 1; ++n)
        for (const int nArt : {kOben, kUnten, kStreifen})
            EXPECT_EQ(Flaechen(schichten, n, nArt).GetSize(), 0) << n << " " << nArt;
}

TEST_F(DachflaechenSchichten, TheBuildUpKeepsWhatTheUserGaveItOnlyItsOwnLayersAreMadeAnew)
{
    CSchichten& vorher = Berechne();
    vorher.m_Name = String("Gruendach");
    vorher.SetStaerke(0, 0.3);
    // Held, so that a new layer cannot take the old one's place in memory.
    const CRefPointer<CSchicht> pAlteSchicht(vorher.GetSchicht(1));
    CSchichten& nachher = Berechne();
    EXPECT_EQ(&nachher, &vorher) << "the same build-up";
    EXPECT_EQ(GetSeite(1).GetDachaufbauName(), "Gruendach");
    EXPECT_DOUBLE_EQ(nachher.GetStaerke(0).m_Value, 0.1) << "the program's layer follows the settings";
    EXPECT_NE(nachher.GetSchicht(1), static_cast<CSchicht*>(pAlteSchicht));
}

TEST_F(DachflaechenSchichten, TheStoreysSidesBuildTheirLayersFromTheRoof)
{
    GetGesamtBerechnung()->BerechneDachSchichtKoerper(*m_pGeschoss);
    for (int n = 1; n <= 4; ++n)
    {
        CSchichten* pSchichten = GetSeite(n).GetDachschichten();
        ASSERT_TRUE(pSchichten) << n;
        EXPECT_EQ(Flaechen(*pSchichten, 1, kOben).GetSize(), n % 2 ? 1 : 0)
            << "a gable has no roof face: " << n;
    }
}
} // namespace dachflaechen_schichten_test
