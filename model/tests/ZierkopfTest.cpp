// Decorative member ends on a member 2 m long, 0.08 wide and 0.16 high (h 0.16 on the top and
// bottom faces): each profile's planes and their count worked by hand, the cut's shape at the
// reference and the opposite face, values that give no shape, the side, the copies to further
// picked ends, cancel, the macro files scaled by the member height and the stored forms.
#include "model/machining/Zierkopf.h"

#include "core/store/DBHeader.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/macros/MakroDienste.h"
#include "model/macros/ZierkopfMakro.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/StoreIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zierkopf_test
{
using namespace kopf_test;

namespace
{
constexpr double kLaenge = 2.0, kBreite = 0.08, kHoehe = 0.16;
constexpr double kPi = 3.141592653589793;

// What the sheet is asked when a profile's dialog ends.
class CNotierteUmgebung : public CBearbeitungsUmgebung
{
public:
    void SchliesseBearbeitungAb(std::initializer_list<UINT> selektionen, UINT nNeustart) override
    {
        m_Selektionen.insert(m_Selektionen.end(), selektionen);
        m_Befehle.push_back(nNeustart);
    }
    std::vector<UINT> m_Selektionen;
    std::vector<UINT> m_Befehle;
};

// The file dialog answers the path it was given; the chooser reads the file it was given.
class CMakroAntworten : public CMakroDienste, public CZierkopfMakroWahl
{
public:
    CString FrageDateiName(BOOL, UINT, UINT nFilter, const CString&) override
    {
        m_nFilter = nFilter;
        return m_strPfad;
    }
    CString GetOrdner() const override { return "profile/"; }
    CRefPointer<CZierkopfMakro> Waehle(int nFormTyp) override
    {
        m_nFormTyp = nFormTyp;
        return LadeZierkopfMakro(m_strPfad);
    }
    CString m_strPfad;
    UINT m_nFilter = 0;
    int m_nFormTyp = -1;
};

// A pattern of the member kind.
class FMuster : public CHolzMuster
{
public:
    explicit FMuster(UINT nArt) : m_nArt(nArt) {}
    UINT GetNameID() const override { return m_nArt; }

private:
    UINT m_nArt;
};

class Zierkopf : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pHolz = Holz(CPunkt(0, 0, 0), CPunkt(kLaenge, kBreite, kHoehe));
        m_dVolumen = Volumen(*m_pHolz->GetKoerper());
    }
    // The profile's planes as it builds them now, and whether it asks for the wide angle.
    static std::vector<CEbene> Ebenen(CZierkopf_Base& zierkopf, bool* pWinkelGross = nullptr)
    {
        std::vector<CEbene> ebenen;
        bool bWinkelGross = false;
        zierkopf.BildeSchnittEbenen(ebenen, bWinkelGross, false);
        if (pWinkelGross)
            *pWinkelGross = bWinkelGross;
        return ebenen;
    }
    static bool AlleEndlich(const std::vector<CEbene>& ebenen)
    {
        for (const CEbene& ebene : ebenen)
        {
            CPunkt p;
            ebene.GetAufpunkt(p);
            if (!ebene.IsValid() || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                return false;
        }
        return true;
    }
    // The greatest x of the body's corners at the height z.
    double LaengsteBeiHoehe(double z) const
    {
        double dMax = -1.0;
        const CHolzMultiPlane& koerper = *m_pHolz->GetKoerper();
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche& flaeche = *koerper.GetFlaeche(i);
            for (int k = 1; k <= flaeche.GetAnzahlKanten(); ++k)
                if (const CObjPunkt* p = flaeche.GetKante(k, FALSE)->GetAnfangsPunkt();
                    p && std::abs(p->z - z) < 1e-6)
                    dMax = std::max(dMax, p->x);
        }
        return dMax;
    }
    int FlaechenDerArt(int nArt) const
    {
        CRefObjectArray<CFlaeche> flaechen(1);
        return m_pHolz->GetFlaechenNachArt(flaechen, nArt);
    }

    // The side the dialog takes: the entry written into the side value, then the profile told.
    static void GibSeiteEin(CZierkopf_Base& zierkopf, int nSeite)
    {
        zierkopf.CreateValueMap();
        const CValueMap& werte = *zierkopf.GetValueMap();
        static_cast<Int*>(werte.GetValue(werte.FindId(IDS_ZIERKOPF_SEITE)))->m_Value = nSeite;
        int nErgebnis = -1;
        zierkopf.OnUpdateDataItemEx(IDS_ZIERKOPF_SEITE, 0, 0, nErgebnis);
    }
    // A member 2 m × 0.08 × 0.16 at the corner whose pattern is the given one.
    CHolz* MitMuster(CHolzMuster& muster, const CPunkt& ecke)
    {
        const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(muster.GetNameID(), &muster);
        const CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        const CRefPointer<CHolzMultiPlane> pKoerper =
            HolzKisten({{ecke, ecke + CPunkt(kLaenge, kBreite, kHoehe)}});
        pHolz->SetKoerper(pKoerper);
        BestimmeArten(*pKoerper, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        m_hoelzer.emplace_back(pHolz);
        return pHolz;
    }

    CHolz* m_pHolz = nullptr;
    double m_dVolumen = 0.0;
    CNotierteUmgebung m_umgebung;
    CScopedInstall<CBearbeitungsUmgebung> m_umgebungInstall{&m_umgebung};
};
} // namespace

TEST_F(Zierkopf, TheConvexAndConcaveDefaultsCutTheirStepsRoundAndFootAtTheEnd)
{
    // Convex: R = 0.35 h, T = F = 0.15 h; the step plane, five arc planes and the foot plane. The
    // band of depth h − F − R stays whole at the top, the foot stands R + T back at the bottom; the
    // removed section is the rectangle less the quarter disc, the arc drawn by tangent planes.
    const CRefPointer<CZierkopf_Konvex> pKonvex(new CZierkopf_Konvex(*m_pHolz, 6, nullptr, {}));
    EXPECT_NEAR(pKonvex->m_Radius.m_Value, 0.056, 1e-12);
    EXPECT_NEAR(pKonvex->m_Stufe.m_Value, 0.024, 1e-12);
    EXPECT_NEAR(pKonvex->m_Fuss.m_Value, 0.024, 1e-12);
    bool bWinkelGross = true;
    EXPECT_EQ(Ebenen(*pKonvex, &bWinkelGross).size(), 7u);
    EXPECT_FALSE(bWinkelGross);
    EXPECT_EQ(pKonvex->GetFlaechen().GetSize(), 7);
    EXPECT_EQ(FlaechenDerArt(CZierkopf_Base::kFlaecheAmEnde), 7);
    EXPECT_NEAR(LaengsteBeiHoehe(kHoehe), kLaenge, 1e-9) << "the band at the reference face";
    EXPECT_NEAR(LaengsteBeiHoehe(0.0), kLaenge - 0.08, 1e-9) << "the foot, R + T back";
    const double R = 0.056, T = 0.024, F = 0.024;
    const double dTangentenUeberschuss = 4 * R * R * (std::tan(kPi / 16) - kPi / 16);
    const double dFlaeche = (T + R) * R - kPi * R * R / 4 - dTangentenUeberschuss + (R + T) * F;
    EXPECT_NEAR(m_dVolumen - Volumen(*m_pHolz->GetKoerper()), dFlaeche * kBreite, 1e-9);

    // Concave on the start of a second member: two steps around the cove, nine planes, face kind 22.
    CHolz* pZweites = Holz(CPunkt(0, 1, 0), CPunkt(kLaenge, 1 + kBreite, kHoehe));
    const CRefPointer<CZierkopf_Konkav> pKonkav(new CZierkopf_Konkav(*pZweites, 5, nullptr, {}));
    EXPECT_EQ(Ebenen(*pKonkav).size(), 9u);
    CRefObjectArray<CFlaeche> amAnfang(1);
    EXPECT_EQ(pZweites->GetFlaechenNachArt(amAnfang, CZierkopf_Base::kFlaecheAmAnfang), 9);
    EXPECT_EQ(pKonkav->GetKopfSeite(), -1);
    EXPECT_EQ(pKonkav->GetKopfSeite(m_pHolz), 0) << "a member it does not shape";

    // A step of 1 mm or less leaves only the arc; a radius of 2 cm or less no arc.
    SetzeGesetzt(pKonkav->m_Stufe, 0.001);
    EXPECT_EQ(Ebenen(*pKonkav).size(), 5u);
    SetzeGesetzt(pKonkav->m_Radius, 0.02);
    EXPECT_EQ(Ebenen(*pKonkav).size(), 0u);
    // Convex without a step asks for the wide angle and loses its first arc plane; without a foot
    // the last arc plane and the foot plane go.
    SetzeGesetzt(pKonvex->m_Stufe, 0.0);
    EXPECT_EQ(Ebenen(*pKonvex, &bWinkelGross).size(), 5u);
    EXPECT_TRUE(bWinkelGross);
    SetzeGesetzt(pKonvex->m_Fuss, 0.0);
    EXPECT_EQ(Ebenen(*pKonvex).size(), 3u);
}

TEST_F(Zierkopf, TheArchCutsItsSegmentFromTheOppositeFaceWithElevenTangentPlanes)
{
    const CRefPointer<CZierkopf_Rundbogen> pBogen(new CZierkopf_Rundbogen(*m_pHolz, 6, nullptr, {}));
    EXPECT_NEAR(pBogen->m_Sehne.m_Value, 0.32, 1e-12);
    EXPECT_NEAR(pBogen->m_Stich.m_Value, 0.024, 1e-12);
    EXPECT_NEAR(pBogen->m_Abstand.m_Value, 0.48, 1e-12);
    CZierkopf_Rundbogen::SBogen bogen;
    ASSERT_TRUE(CZierkopf_Rundbogen::Bogen(0.32, 0.024, bogen));
    EXPECT_NEAR(bogen.d0, 0.52133, 1e-5);
    EXPECT_NEAR(bogen.r, 0.54533, 1e-5);
    const std::vector<CEbene> ebenen = Ebenen(*pBogen);
    ASSERT_EQ(ebenen.size(), 11u);
    // The middle plane touches the arc's top, F' above the bottom, 0.48 from the end.
    EXPECT_NEAR(ebenen[5].Abstand(CPunkt(kLaenge - 0.48, 0.04, 0.024)), 0.0, 1e-9);
    EXPECT_GT(ebenen[5].Abstand(CPunkt(kLaenge - 0.48, 0.04, 0.0)), 0.0) << "its normal points to what goes";
    // The end planes meet the bottom at the chord's ends.
    for (const double x : {kLaenge - 0.32, kLaenge - 0.64})
        EXPECT_TRUE(std::abs(ebenen.front().Abstand(CPunkt(x, 0, 0))) < 1e-9 ||
                    std::abs(ebenen.back().Abstand(CPunkt(x, 0, 0))) < 1e-9);
    EXPECT_NEAR(LaengsteBeiHoehe(kHoehe), kLaenge, 1e-9) << "the top stays whole";
    const double dSegment = bogen.r * bogen.r * (2 * bogen.alpha - std::sin(2 * bogen.alpha)) / 2;
    EXPECT_NEAR((m_dVolumen - Volumen(*m_pHolz->GetKoerper())) / kBreite, dSegment, 0.01 * dSegment);

    // No rise, or a rise of half the chord: no circle centre beyond the face, no plane, no NaN.
    const double dVorher = Volumen(*m_pHolz->GetKoerper());
    for (const double dStich : {0.0, 0.16, -0.01})
    {
        SetzeGesetzt(pBogen->m_Stich, dStich);
        EXPECT_TRUE(Ebenen(*pBogen).empty()) << dStich;
        EXPECT_TRUE(pBogen->ModifyKoerper(m_pHolz)) << "nothing to cut is no failure";
        EXPECT_NEAR(Volumen(*m_pHolz->GetKoerper()), dVorher, 1e-12);
    }
}

TEST_F(Zierkopf, TheCurvedEndIsBuiltOnlyWithinItsLimitsAndNeverAsNotANumber)
{
    const CRefPointer<CZierkopf_Geschweift> pKurve(new CZierkopf_Geschweift(*m_pHolz, 6, nullptr, {}));
    EXPECT_NEAR(pKurve->m_Laenge.m_Value, 0.8, 1e-12);
    EXPECT_NEAR(pKurve->m_Winkel.m_Value, kPi / 2 + 0.1, 1e-12);
    bool bWinkelGross = true;
    std::vector<CEbene> ebenen = Ebenen(*pKurve, &bWinkelGross);
    // The inclined end plane and fifteen curve planes; the cut keeps the side against the chain.
    EXPECT_EQ(ebenen.size(), 16u);
    EXPECT_TRUE(bWinkelGross);
    EXPECT_TRUE(AlleEndlich(ebenen));
    // The curve takes off the bottom over its length: some 0.02 m² of the side view.
    const double dWeg = (m_dVolumen - Volumen(*m_pHolz->GetKoerper())) / kBreite;
    EXPECT_GT(dWeg, 0.015);
    EXPECT_LT(dWeg, 0.03);
    EXPECT_EQ(pKurve->GetFlaechen().GetSize(), 16);
    EXPECT_LT(LaengsteBeiHoehe(0.0), kLaenge - 0.8) << "the bottom is cut back over the curve";

    // A square end has no end plane.
    pKurve->m_Winkel.SetBogenmass(kPi / 2);
    EXPECT_EQ(Ebenen(*pKurve).size(), 15u);

    struct Fall
    {
        const char* pszWas;
        double dWinkel, dLaenge, dHoeheHoch;
    };
    const Fall faelle[] = {{"W 140°", 140 * kPi / 180, 0.8, 0.04},
                           {"W 45° exactly", kPi / 4, 0.8, 0.04},
                           {"L 0.9 h", kPi / 2, 0.9 * kHoehe, 0.04},
                           {"L = h", kPi / 2, kHoehe, 0.04},
                           {"H1 above 0.95 h", kPi / 2, 0.8, 0.96 * kHoehe}};
    for (const Fall& fall : faelle)
    {
        pKurve->m_Winkel.SetBogenmass(fall.dWinkel);
        SetzeGesetzt(pKurve->m_Laenge, fall.dLaenge);
        SetzeGesetzt(pKurve->m_HoeheHoch, fall.dHoeheHoch);
        EXPECT_TRUE(Ebenen(*pKurve).empty()) << fall.pszWas;
    }

    // The low point at the high point's height is lowered by 0.01 h and shown so.
    pKurve->m_Winkel.SetBogenmass(kPi / 2);
    SetzeGesetzt(pKurve->m_Laenge, 0.8);
    SetzeGesetzt(pKurve->m_HoeheHoch, 0.04);
    SetzeGesetzt(pKurve->m_HoeheTief, 0.04);
    ebenen = Ebenen(*pKurve);
    EXPECT_NEAR(pKurve->m_HoeheTief.m_Value, 0.04 - 0.01 * kHoehe, 1e-12);
    EXPECT_TRUE(AlleEndlich(ebenen));
    // A flat curve has no stationary points: nothing is built.
    SetzeGesetzt(pKurve->m_HoeheEnde, 0.02);
    SetzeGesetzt(pKurve->m_HoeheHoch, 0.02);
    SetzeGesetzt(pKurve->m_HoeheTief, 0.02);
    SetzeGesetzt(pKurve->m_HoeheKurvenende, 0.02);
    ebenen = Ebenen(*pKurve);
    EXPECT_TRUE(AlleEndlich(ebenen));
}

TEST_F(Zierkopf, StraightSectionsGiveOneOrTwoPlanesOfTheEndsFaceKind)
{
    const CRefPointer<CZierkopf_gerade_Abschnitte> pSchnitt(
        new CZierkopf_gerade_Abschnitte(*m_pHolz, 6, nullptr, {}));
    EXPECT_EQ(pSchnitt->GetFlaechenart(), 6);
    EXPECT_TRUE(pSchnitt->m_Tiefe2.IsUnset());
    bool bWinkelGross = true;
    EXPECT_EQ(Ebenen(*pSchnitt, &bWinkelGross).size(), 1u);
    EXPECT_FALSE(bWinkelGross);
    // A 45° cut from half the height: the bottom corner goes back by h/2.
    EXPECT_NEAR(LaengsteBeiHoehe(0.0), kLaenge - 0.08, 1e-9);
    SetzeGesetzt(pSchnitt->m_Tiefe2, 0.12);
    pSchnitt->m_Winkel2.SetBogenmass(kPi / 4);
    EXPECT_EQ(Ebenen(*pSchnitt).size(), 1u) << "the same angle makes one section";
    pSchnitt->m_Winkel2.SetBogenmass(kPi / 3);
    EXPECT_EQ(Ebenen(*pSchnitt, &bWinkelGross).size(), 2u);
    EXPECT_TRUE(bWinkelGross);
}

TEST_F(Zierkopf, TheSideWrapsIntoZeroToThreeAndLogsAndTurnedMembersShiftIt)
{
    const CRefPointer<CZierkopf_Konvex> pKonvex(new CZierkopf_Konvex(*m_pHolz, 6, nullptr, {}));
    EXPECT_EQ(pKonvex->GetSeitenwert(), 0);
    const std::pair<int, int> faelle[] = {{6, 2}, {5, 1}, {-1, 3}, {1, 1}};
    for (const auto& [nEingabe, nSeite] : faelle)
    {
        GibSeiteEin(*pKonvex, nEingabe);
        EXPECT_EQ(pKonvex->GetWendung(), nSeite) << nEingabe;
        EXPECT_EQ(pKonvex->GetLage(), nSeite) << nEingabe;
    }
    // Side 1 measures the profile across the width: the foot stands R + T back on face −Y.
    EXPECT_NEAR(pKonvex->ProfilRahmen(*m_pHolz).h, kBreite, 1e-12);

    // A log and a member whose pattern lies turned each shift the side by one; side 3 and one
    // shift give 0.
    const CRefPointer<CHolzMuster> pBohle(new FMuster(IDS_KIND_LOG));
    CHolz* pBlock = MitMuster(*pBohle, CPunkt(0, 1, 0));
    const CRefPointer<CZierkopf_Konkav> pAmBlock(new CZierkopf_Konkav(*pBlock, 5, nullptr, {}));
    EXPECT_EQ(pAmBlock->GetSeitenwert(), 1);
    pBohle->SetBreiteHoeheGetauscht(TRUE);
    EXPECT_EQ(pAmBlock->GetLage(), 2);
    pAmBlock->SetWendung(3);
    EXPECT_EQ(pAmBlock->GetLage(), 0);
}

TEST_F(Zierkopf, OkGivesEveryFurtherPickedEndAnEqualProfileAndRestartsCancelLeavesNothing)
{
    CHolz* pZweites = Holz(CPunkt(0, 1, 0), CPunkt(kLaenge, 1 + kBreite, kHoehe));
    const std::vector<CZierkopf_Base::Kopf> auswahl{{m_pHolz, 6}, {pZweites, 5}, {m_pHolz, 5}};
    const CRefPointer<CZierkopf_Rundbogen> pBogen(new CZierkopf_Rundbogen(*m_pHolz, 6, nullptr, auswahl));
    EXPECT_TRUE(pBogen->IsInDataBase());
    EXPECT_EQ(pBogen->IstUserBearbeitung(), 1);
    SetzeGesetzt(pBogen->m_Sehne, 0.3);
    EXPECT_EQ(pBogen->EndData(0, nullptr), 0);
    const auto profile = [](const CHolz& holz)
    {
        std::vector<CZierkopf_Rundbogen*> gefunden;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (auto* pZierkopf = KindCast<CZierkopf_Rundbogen>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                gefunden.push_back(pZierkopf);
        return gefunden;
    };
    ASSERT_EQ(profile(*pZweites).size(), 1u);
    EXPECT_EQ(profile(*pZweites).front()->GetArt(), 5);
    EXPECT_DOUBLE_EQ(profile(*pZweites).front()->m_Sehne.m_Value, 0.3);
    ASSERT_EQ(profile(*m_pHolz).size(), 2u) << "both ends of the first member";
    EXPECT_DOUBLE_EQ(profile(*m_pHolz).back()->m_Stich.m_Value, pBogen->m_Stich.m_Value);
    EXPECT_EQ(m_umgebung.m_Befehle, std::vector<UINT>{ID_HE_ZIER_HALBKREIS}) << "the pick starts again";
    EXPECT_EQ(m_umgebung.m_Selektionen, std::vector<UINT>{IDS_HE_ZIER_HALBKREIS_WAHL});

    const CRefPointer<CZierkopf_gerade_Abschnitte> pSchnitt(
        new CZierkopf_gerade_Abschnitte(*pZweites, 6, nullptr, {{pZweites, 6}, {m_pHolz, 6}}));
    const int nVorher = m_pHolz->GetBearbeitungen().GetCount();
    pSchnitt->DOnRollBack(0, nullptr);
    EXPECT_EQ(pSchnitt->GetHolzAnzahl(), 0);
    EXPECT_FALSE(pSchnitt->IsInDataBase()) << "a cancelled profile is not saved with the project";
    EXPECT_EQ(profile(*pZweites).size(), 1u);
    EXPECT_EQ(m_pHolz->GetBearbeitungen().GetCount(), nVorher) << "no copy after cancel";
    EXPECT_EQ(m_umgebung.m_Befehle.back(), 0u);
}

TEST_F(Zierkopf, AMacroSavedOnOneHeightLoadsScaledOnAnotherAndDamagedFilesGiveNone)
{
    ScratchFolder ordner;
    CMakroAntworten antworten;
    const CScopedInstall<CMakroDienste> dienste(&antworten);
    const CScopedInstall<CZierkopfMakroWahl> wahl(&antworten);
    antworten.m_strPfad = ordner / "rund.zkv";

    const CRefPointer<CZierkopf_Konvex> pKonvex(new CZierkopf_Konvex(*m_pHolz, 6, nullptr, {}));
    SetzeGesetzt(pKonvex->m_Radius, 0.05);
    EXPECT_EQ(pKonvex->OnDialogButton(IDS_STORE_SAVE), 1);
    EXPECT_EQ(antworten.m_nFilter, static_cast<UINT>(IDS_TYPE_ZIERKOPF_KONVEX));
    const std::string datei = ordner.Get("rund.zkv");
    ASSERT_GT(datei.size(), 256u);
    EXPECT_EQ(datei[102], 32) << "the macro kind in the header";
    const std::string golden = golden_satz::Golden("Zierkopf-konvex.zkv.hex");
    EXPECT_TRUE(golden_satz::GleichGolden(datei, golden));

    // On a member 0.24 high the lengths grow by half; the outline was saved with the values.
    const CRefPointer<CZierkopfMakro> pMakro = LadeZierkopfMakro(antworten.m_strPfad);
    ASSERT_NE(pMakro, nullptr);
    EXPECT_NEAR(pMakro->m_Hoehe.m_Value, kHoehe, 1e-12);
    EXPECT_GT(pMakro->GetKontur().GetSize(), 5);
    CHolz* pHoeher = Holz(CPunkt(0, 1, 0), CPunkt(kLaenge, 1 + kBreite, 0.24));
    const CRefPointer<CZierkopf_Konvex> pAnderer(new CZierkopf_Konvex(*pHoeher, 6, nullptr, {}));
    EXPECT_EQ(pAnderer->OnDialogButton(IDS_STORE_LOAD), 1);
    EXPECT_EQ(antworten.m_nFormTyp, CZierkopf_Base::kKonvex);
    EXPECT_NEAR(pAnderer->m_Radius.m_Value, 0.075, 1e-12);
    EXPECT_NEAR(pAnderer->m_Stufe.m_Value, 0.036, 1e-12);

    // Another kind, a class the macro does not hold, a height of 0 and every truncation give no
    // macro; the profile keeps its values.
    const auto geaendert = [&](std::size_t nStelle, const std::string& bytes)
    {
        std::string kopie = golden;
        kopie.replace(nStelle, bytes.size(), bytes);
        return kopie;
    };
    const std::size_t nKlasse = golden.find("CObjKante");
    ASSERT_NE(nKlasse, std::string::npos);
    const std::size_t nHoehe = golden.find(std::string("\x7b\x14\xae\x47\xe1\x7a\xc4\x3f", 8));
    ASSERT_NE(nHoehe, std::string::npos) << "0.16 as the height";
    const std::pair<const char*, std::string> beschaedigt[] = {
        {"kind 31", geaendert(102, std::string(1, '\x1f'))},
        {"another class", geaendert(nKlasse, "CObjPunkt")},
        {"height 0", geaendert(nHoehe, std::string(8, '\0'))}};
    for (const auto& [pszWas, bytes] : beschaedigt)
    {
        ordner.Put("rund.zkv", bytes);
        EXPECT_EQ(LadeZierkopfMakro(antworten.m_strPfad), nullptr) << pszWas;
        pAnderer->LadeMakro();
        EXPECT_NEAR(pAnderer->m_Radius.m_Value, 0.075, 1e-12) << pszWas;
    }
    for (std::size_t n = 0; n < golden.size(); ++n)
    {
        ordner.Put("rund.zkv", golden.substr(0, n));
        ASSERT_EQ(LadeZierkopfMakro(antworten.m_strPfad), nullptr) << "cut at " << n;
    }
}

TEST_F(Zierkopf, AVersionOneMacroLoadsWithoutStraightSectionsItsValuesInTheBareOldForm)
{
    ScratchFolder ordner;
    const LONG nVorher = GetProjektVersion();
    const CString strPfad = ordner.Put("alt.zka", archiv_test::StoreWith(
                                                      [](CArchive& ar)
                                                      {
                                                          CDBHeader header;
                                                          header.InitForWrite(0, CMakro::kZierkopfMakro);
                                                          header.Serialize(ar);
                                                          CZierkopfMakro().CMakro::Serialize(ar);
                                                          ar << WORD(1) << LONG(CZierkopf_Base::kKonkav)
                                                             << LONG(0);
                                                          // The reserve Int, then R, T, F, W and the eight
                                                          // lengths: numbers with the old flag word, 4 = set.
                                                          ar << LONG(0) << WORD(0);
                                                          for (const double d : {0.07, 0.03, 0.03})
                                                              ar << d << WORD(4);
                                                          ar << 0.0 << WORD(0);
                                                          for (int i = 0; i < 8; ++i)
                                                              ar << 0.0 << WORD(0);
                                                          ar << 0.2 << WORD(4);
                                                          ar.WriteCount(0);
                                                      }));
    const CRefPointer<CZierkopfMakro> pMakro = LadeZierkopfMakro(strPfad);
    ASSERT_NE(pMakro, nullptr);
    EXPECT_DOUBLE_EQ(pMakro->m_Radius.m_Value, 0.07);
    EXPECT_EQ(pMakro->m_Radius.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(pMakro->m_Hoehe.m_Value, 0.2);
    EXPECT_TRUE(pMakro->m_Tiefe1.IsUnset());
    EXPECT_EQ(GetProjektVersion(), nVorher) << "the project is read as before";
}

TEST_F(Zierkopf, TheRecordsAreTheirGoldenRecordsAndOlderBaseVersionsAreRead)
{
    // The five draw the running numbers 1 to 5, which their records hold.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CZierkopf_Konvex konvex;
    CZierkopf_Konkav konkav;
    CZierkopf_Geschweift kurve;
    CZierkopf_Rundbogen bogen;
    CZierkopf_gerade_Abschnitte schnitt;
    SetzeGesetzt(konvex.m_Radius, 0.05);
    SetzeGesetzt(konvex.m_Stufe, 0.024);
    SetzeGesetzt(konvex.m_Fuss, 0.024);
    kurve.m_Winkel.SetBogenmass(kPi / 2 + 0.1);
    SetzeGesetzt(kurve.m_Laenge, 0.8);
    SetzeGesetzt(bogen.m_Sehne, 0.32);
    SetzeGesetzt(bogen.m_Stich, 0.024);
    SetzeGesetzt(bogen.m_Abstand, 0.48);
    SetzeGesetzt(schnitt.m_Tiefe1, 0.08);
    schnitt.m_Winkel1.SetBogenmass(kPi / 4);

    const CRefPointer<CZierkopf_Konvex> pKonvex = golden_satz::WieGolden(konvex, "Zierkopf_Konvex-v3-1.hex");
    ASSERT_NE(pKonvex, nullptr);
    EXPECT_DOUBLE_EQ(pKonvex->m_Radius.m_Value, 0.05);
    EXPECT_NE(golden_satz::WieGolden(konkav, "Zierkopf_Konkav-v3-1.hex"), nullptr);
    const CRefPointer<CZierkopf_Geschweift> pKurve =
        golden_satz::WieGolden(kurve, "Zierkopf_Geschweift-v3-1.hex");
    ASSERT_NE(pKurve, nullptr);
    EXPECT_NEAR(pKurve->m_Winkel.m_Degrees, 90 + 0.1 * 180 / kPi, 1e-9);
    EXPECT_NE(golden_satz::WieGolden(bogen, "Zierkopf_Rundbogen-v3-1.hex"), nullptr);
    const CRefPointer<CZierkopf_gerade_Abschnitte> pSchnitt =
        golden_satz::WieGolden(schnitt, "Zierkopf_gerade_Abschnitte-v3-1.hex");
    ASSERT_NE(pSchnitt, nullptr);
    EXPECT_TRUE(pSchnitt->m_Tiefe2.IsUnset());

    // Version 2 has no reserve value, version 1 no faces either; the shape type must be one of the
    // five.
    const auto alt = [](WORD wVersion, LONG nFormTyp)
    {
        return archiv_fassung::AlteFassung<CZierkopf_Konvex, CBaseBearbeitung>(
            wVersion,
            [&](CArchive& ar)
            {
                if (wVersion == 2)
                    CRefObjectArray<CFlaeche>(1).Serialize(ar);
                Int art;
                SetzeGesetzt(art, 6);
                ar << nFormTyp << LONG(0) << art << Double(0.05) << Double(0.02) << Double(0.03);
                ar << CZierkopf_Konvex::kVersion;
            });
    };
    for (const WORD wVersion : {1, 2})
    {
        const CRefPointer<CZierkopf_Konvex> pAlt = archiv_test::Load<CZierkopf_Konvex>(alt(wVersion, 1));
        ASSERT_NE(pAlt, nullptr) << wVersion;
        EXPECT_EQ(pAlt->GetArt(), 6);
        EXPECT_DOUBLE_EQ(pAlt->m_Fuss.m_Value, 0.03);
    }
    EXPECT_EQ(archiv_fassung::Ursache<CZierkopf_Konvex>(alt(2, 7)), CArchiveException::badSchema);
    EXPECT_EQ(archiv_fassung::Ursache<CZierkopf_Konvex>(alt(4, 1)), CArchiveException::badSchema);
}
} // namespace zierkopf_test
