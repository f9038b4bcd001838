// The step joint: the front notch at the toe of a strut bevelled at 60°, none on a square end, the
// depths taken from the settings and kept, the heel notch's two faces, the front notch with its
// tenon below, and that notch kept when its tenon cannot be built.
#include "model/machining/Versatz.h"
#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kopf_test;

namespace
{
constexpr double kAlpha = M_PI / 3.0;
constexpr double kHoehe = 0.2;

class Versatz : public KopfBearbeitungTest
{
protected:
    // A strut 0.1 wide along y and 0.2 high whose end is cut at 60° to its length: the bottom
    // stops at x = 2, the top, its toe, runs on to x = 2 + 0.2 / tan 60°.
    CHolz* Strebe(bool bSchraeg = true)
    {
        const double dSpitze = bSchraeg ? 2.0 + kHoehe / std::tan(kAlpha) : 2.0;
        return HolzMitKoerper(Profilkoerper({{0, 0}, {2, 0}, {dSpitze, kHoehe}, {0, kHoehe}}));
    }
    // The step joint of the kind at the strut's end, applied without a partner.
    CRefPointer<CVersatz> Angewandt(CHolz* pStrebe, int nArt)
    {
        CRefPointer<CVersatz> pVersatz(new CVersatz(1, nArt, TRUE, true));
        pVersatz->SetPartnerPflicht(0);
        pVersatz->AddHolz(pStrebe);
        m_bGebaut = pVersatz->ModifyKoerper(pStrebe);
        return pVersatz;
    }
    // Whether a corner of the body lies at the point, in the side view.
    static bool HatEcke(const CHolzMultiPlane& koerper, double x, double z)
    {
        CRefObjectArray<CObjPunkt> punkte(1);
        koerper.GetPunkte(punkte);
        for (int i = 1; i <= punkte.GetUpperBound(); ++i)
            if (std::fabs(punkte.GetAt(i)->x - x) < 1e-9 && std::fabs(punkte.GetAt(i)->z - z) < 1e-9)
                return true;
        return false;
    }

    BOOL m_bGebaut = FALSE;
};
} // namespace

TEST_F(Versatz, TheFrontNotchHalvesTheAngleAtTheToe)
{
    m_einstellungen.m_Settings.m_Zapfen_5 = 0.03;
    const CRefPointer<CVersatz> pVersatz = Angewandt(Strebe(), CVersatz::kStirnversatz);
    ASSERT_TRUE(m_bGebaut);
    const CPunkt a(2.0 + kHoehe / std::tan(kAlpha), 0, kHoehe);
    EXPECT_NEAR(pVersatz->GetStirnPunkt().x, a.x, 1e-9);
    EXPECT_NEAR(pVersatz->GetStirnPunkt().z, a.z, 1e-9);
    EXPECT_NEAR(pVersatz->GetFersenPunkt().z, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(pVersatz->GetStirntiefe().m_Value, 0.03) << "the settings' depth, kept";
    EXPECT_EQ(pVersatz->GetStirntiefe().m_Status, CBasisWert::kSet);
    // 0.03·tan 30° = 0.01732 back from A along the slope, 0.03 deep along the face's normal.
    const CPunkt entlang(std::cos(kAlpha), 0, std::sin(kAlpha));
    const CPunkt normale(std::sin(kAlpha), 0, -std::cos(kAlpha));
    const CPunkt f = a - (0.03 * std::tan(kAlpha / 2.0)) * entlang + 0.03 * normale;
    EXPECT_NEAR(0.03 * std::tan(kAlpha / 2.0), 0.01732, 1e-5);
    const CHolzMultiPlane& kerve = *pVersatz->GetKopfKoerper();
    EXPECT_TRUE(HatEcke(kerve, f.x, f.z));
    EXPECT_TRUE(HatEcke(kerve, a.x, a.z));
    EXPECT_NEAR(Ausdehnung(kerve, CPunkt(0, 1, 0)).second - Ausdehnung(kerve, CPunkt(0, 1, 0)).first, 0.1,
                1e-9)
        << "across the whole strut";
    EXPECT_EQ(pVersatz->GetKopfAnschlussArt(), 5);
}

TEST_F(Versatz, ASquareEndGetsNoStepJoint)
{
    CHolz* pStrebe = Strebe(false);
    const CRefPointer<CVersatz> pVersatz = Angewandt(pStrebe, CVersatz::kStirnversatz);
    EXPECT_FALSE(m_bGebaut);
    EXPECT_EQ(pStrebe->GetKopfKoerper(TRUE), nullptr);
    EXPECT_EQ(pVersatz->GetKopfFlaeche(pStrebe), nullptr);
}

TEST_F(Versatz, TheHeelNotchStandsSquareAndTheDoubleStepJointKeepsItsNotchesApart)
{
    m_einstellungen.m_Settings.m_Zapfen_6 = 0.03;
    const double t1 = 0.03;
    const double g = t1 / std::tan(kAlpha);
    const CPunkt b(2, 0, 0);
    const CPunkt entlang(std::cos(kAlpha), 0, std::sin(kAlpha));
    const CPunkt normale(std::sin(kAlpha), 0, -std::cos(kAlpha));
    const CPunkt tief = b + g * entlang + t1 * normale;
    const CPunkt zurueck = b + (g + t1 * std::tan(kAlpha)) * entlang;
    const CRefPointer<CVersatz> pFerse = Angewandt(Strebe(), CVersatz::kFersenversatz);
    ASSERT_TRUE(m_bGebaut);
    EXPECT_TRUE(HatEcke(*pFerse->GetKopfKoerper(), tief.x, tief.z));
    EXPECT_TRUE(HatEcke(*pFerse->GetKopfKoerper(), zurueck.x, zurueck.z));
    EXPECT_NEAR((tief - b).Skalarprodukt(zurueck - tief), 0.0, 1e-9) << "the heel faces at a right angle";

    const CRefPointer<CVersatz> pDoppelt = Angewandt(Strebe(), CVersatz::kDoppelterVersatz);
    ASSERT_TRUE(m_bGebaut);
    EXPECT_FALSE(HatEcke(*pDoppelt->GetKopfKoerper(), zurueck.x, zurueck.z)) << "10·eps below the face";
    EXPECT_TRUE(HatEcke(*pDoppelt->GetKopfKoerper(), tief.x, tief.z));
    EXPECT_GT(pDoppelt->GetKopfKoerper()->GetAnzahlFlaechen(), pFerse->GetKopfKoerper()->GetAnzahlFlaechen());
}

TEST_F(Versatz, TheFrontNotchWithTenonKeepsItsNotchWhenTheTenonCannotBeBuilt)
{
    const CRefPointer<CVersatz> pOhne = Angewandt(Strebe(), CVersatz::kStirnversatz);
    const double dKerve = Volumen(*pOhne->GetKopfKoerper());
    const CRefPointer<CVersatz> pMit = Angewandt(Strebe(), CVersatz::kStirnversatzMitZapfen);
    ASSERT_TRUE(m_bGebaut);
    EXPECT_EQ(pMit->GetKopfAnschlussArt(), 10);
    EXPECT_GT(pMit->GetKopfKoerper()->GetAnzahlFlaechen(), pOhne->GetKopfKoerper()->GetAnzahlFlaechen())
        << "the tenon's faces follow the notch's";

    m_einstellungen.m_Settings.m_Zapfen_2 = 0.0;
    CHolz* pStrebe = Strebe();
    const CRefPointer<CVersatz> pOhneZapfen = Angewandt(pStrebe, CVersatz::kStirnversatzMitZapfen);
    EXPECT_TRUE(m_bGebaut) << "a tenon of no length leaves the notch";
    ASSERT_NE(pStrebe->GetKopfKoerper(TRUE), nullptr);
    EXPECT_NEAR(Volumen(*pStrebe->GetKopfKoerper(TRUE)), dKerve, 1e-12);
}

TEST_F(Versatz, TheTextNamesTheKind)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const struct
    {
        int nArt;
        const char* pszText;
    } faelle[] = {{0, "Notched Housing"},
                  {1, "Heel Notch"},
                  {2, "D.B. Shoulder Notch"},
                  {3, "Notched Housing with tenon"}};
    for (const auto& fall : faelle)
    {
        CString text;
        EXPECT_TRUE(CVersatz(1, fall.nArt, FALSE, true).GetText(text, nullptr));
        EXPECT_STREQ(text, fall.pszText);
    }
}
