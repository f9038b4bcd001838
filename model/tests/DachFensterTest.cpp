// The roof window: the height of its upper edge and the obstruction it cuts, with and without the
// roof's build-up; the ends of the members it interrupts; what counts as a change across its
// dialog; the planes it lies in; its body with frame and pane; its making from a skylight macro and
// from an old window; the stored forms of the window base and the roof window against golden records.
#include "model/openings/DachFenster.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/FensterBlattAuswahl.h"
#include "model/openings/FensterMakro.h"
#include "model/openings/OeffnungsTeile.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TeilungTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/computation/Teilung.h"
#include "model/services/SchichtDachDienste.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/DachFensterIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace dachfenster_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// A roof plane at 30° rising along y, its reference point at height 0.5.
CRefPointer<CTraegerFlaeche> Dachflaeche(double dNeigung = kPi / 6.0)
{
    // An inclination of 0 gives t = 0 and a level plane at z = 0.5, which the test of a plane
    // without pitch uses. At the default 30° the upper corners lie at 0.5 + 6 · 0.5774 = 3.964.
    const double t = std::tan(dNeigung);
    CRefPointer<CTraegerFlaeche> pFlaeche =
        TraegerVieleck({{0, 0, 0.5}, {10, 0, 0.5}, {10, 6, 0.5 + 6 * t}, {0, 6, 0.5 + 6 * t}});
    // The kind decides whether the plane can hold a roof window: LiegtInFlaeche turns false for
    // the same plane once its kind is kArtZangen.
    pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
    pFlaeche->SetBezugspunkt(CPunkt(0, 0, 0.5));
    return pFlaeche;
}

// The window of the example: H0 4.0, L 1.4, O 0.15, U 0.05, both clearances 0.03, width 0.94 at 2.0
// along the eaves, not aligned to the lathing.
CRefPointer<CDachFenster> Beispiel(CTraegerFlaeche* pFlaeche)
{
    // These are input values only. The obstruction's height and reference point follow from them
    // when a test calls BerechneStoerung or AnLattungAusrichten, so they must not be read as
    // results before that.
    CRefPointer<CDachFenster> pFenster(new CDachFenster(pFlaeche));
    pFenster->m_ObereHoehe = Double(4.0);
    pFenster->m_Laenge = Double(1.4);
    pFenster->m_ZugabeOben = Double(0.15);
    pFenster->m_ZugabeUnten = Double(0.05);
    pFenster->m_WechselAbstandOben = Double(0.03);
    pFenster->m_WechselAbstandUnten = Double(0.03);
    pFenster->GetStoerung()->m_X = Double(2.0);
    pFenster->GetStoerung()->m_Breite = Double(0.94);
    return pFenster;
}

// The roof's layer plane at a distance along the carrier plane's normal, and the roof layers'
// reports of changed openings counted.
class FSchichten : public CSchichtDachDienste
{
public:
    // The service is called through a const interface, hence the mutable record. The pointers are
    // kept for comparison and own nothing.
    void AuswechslungGeaendert(CAuswechslung* pOeffnung, int nModus) const override
    {
        m_Meldungen.push_back({pOeffnung, nModus});
    }
    const CEbene* GetSchichtEbene(const CTraegerFlaeche& flaeche) const override
    {
        // A distance of exactly 0 stands for a roof without build-up and is reported as null
        // rather than as a plane lying on the carrier.
        if (m_dAbstand == 0.0)
            return nullptr;
        CEbene ebene;
        flaeche.GetEbene(ebene);
        // The plane is moved along its normal, so m_dAbstand is the perpendicular build-up, not a
        // vertical one. The result lives in a member that the next call overwrites, so a returned
        // pointer must not be held across two calls for different planes.
        m_Ebene = CEbene(flaeche.GetBezugspunkt() + m_dAbstand * ebene.GetNormale(), ebene.GetNormale());
        return &m_Ebene;
    }
    double m_dAbstand = 0.0;
    mutable CEbene m_Ebene;
    mutable std::vector<std::pair<CAuswechslung*, int>> m_Meldungen;
};

// Roof windows are made in the project store.
class DachFensterTest : public ProjektSpeicherTest
{
protected:
    FSchichten m_Schichten;
    // Declared after m_Schichten because it takes its address: members are destroyed in reverse
    // order, so the installation ends while the service still exists.
    CScopedInstall<CSchichtDachDienste> m_Install{&m_Schichten};
    CRefPointer<CTraegerFlaeche> m_pFlaeche = Dachflaeche();
};
} // namespace

TEST_F(DachFensterTest, TheUpperHeightAndTheObstructionFollowTheAllowancesTheClearancesAndTheBuildUp)
{
    const CRefPointer<CDachFenster> pFenster = Beispiel(m_pFlaeche);
    // The upper allowance is measured along the slope: 4.0 + 0.15 · sin 30° = 4.075.
    EXPECT_NEAR(pFenster->GetObereHoehe(), 4.075, 1e-9);
    ASSERT_TRUE(pFenster->BerechneStoerung());
    // The reference is taken once and read again after the second calculation, so BerechneStoerung
    // has to change the obstruction in place and not replace it.
    const CStoerung& stoerung = *pFenster->GetStoerung();
    // 1.4 + 0.15 + 0.05 = 1.6. The two clearances of 0.03 take no part in it.
    EXPECT_NEAR(stoerung.GetHoehe(), 1.6, 1e-9) << "window length and allowances only";
    // The reference point is on the lower edge: 4.075 − 1.6 · sin 30° = 3.275. On the plane z =
    // 0.5 + y · tan 30° this height belongs to y = 2.775 / 0.5774 = 4.8064.
    EXPECT_NEAR(stoerung.GetBezugspunkt().z, 3.275, 1e-9);
    EXPECT_NEAR(stoerung.GetBezugspunkt().y, 4.8064, 1e-4);
    EXPECT_NEAR(stoerung.GetBezugspunkt().x, 2.0, 1e-12);
    EXPECT_NEAR(stoerung.GetBreite(), 0.94, 1e-12);
    EXPECT_EQ(stoerung.GetHoehenModus(), 0) << "the height runs along the slope";

    // A layer plane 0.1 above and no upper clearance: the hole reaches m / tan α further up.
    m_Schichten.m_dAbstand = 0.1;
    pFenster->m_WechselAbstandOben = Double(0.0);
    EXPECT_NEAR(pFenster->GetAufbauHoehe(), 0.1, 1e-9);
    ASSERT_TRUE(pFenster->BerechneStoerung());
    // 0.1 / tan 30° = 0.1732 is added to 1.6. The upper edge stays at 4.075, so the added length
    // shows in the reference point: 4.075 − 1.7732 · 0.5 = 3.1884.
    EXPECT_NEAR(stoerung.GetHoehe(), 1.7732, 1e-4);
    EXPECT_NEAR(stoerung.GetBezugspunkt().z, 3.1884, 1e-4);
    // With the upper clearance the upper edge sinks by cos α · m instead.
    pFenster->m_WechselAbstandOben = Double(0.03);
    // The expected height is 4.075 − 0.0866 = 3.9884. A non-zero upper clearance therefore selects
    // a different rule for the build-up and is not just one more summand.
    EXPECT_NEAR(pFenster->GetObereHoehe(), 4.075 - std::cos(kPi / 6.0) * 0.1, 1e-9);
}

// The lathing a window aligns to: its plane lies on the carrier plane; the batten below a point
// lies a fixed distance down the slope.
class FLattung : public CDachLattung
{
public:
    // The plane is copied from the carrier, so a window's points can be compared with it without
    // any offset for a build-up.
    explicit FLattung(const CTraegerFlaeche& flaeche) { flaeche.GetEbene(m_Ebene); }
    CEbene GetEbene() const override { return m_Ebene; }
    double GetLattenAbstand(const CPunkt& punkt) const override
    {
        // The queried point is recorded so that a test can check where the window asks,
        // independently of the constant distance it gets back.
        m_Punkt = punkt;
        return 0.12;
    }
    CEbene m_Ebene;
    mutable CPunkt m_Punkt;
};

TEST_F(DachFensterTest, AWindowAlignedToTheLathingSinksByTheDistanceToTheBattenBelowItsLowerEdge)
{
    const CRefPointer<CDachFenster> pFenster = Beispiel(m_pFlaeche);
    const FLattung lattung(*m_pFlaeche);
    pFenster->m_UntererLattenabstand.m_Value = 0.2;
    const double a = kPi / 6.0;
    // The lathing distance is 0.2 in both passes and only its state differs. Entered, the upper
    // height drops by tan 30° · 0.12 = 0.0693 to 4.0057 and the reference point comes to 3.2057;
    // merely set, it stays at 4.075 and 3.275.
    for (const auto& [nZustand, dErwartet] :
         {std::pair{CBasisWert::kEntered, 4.075 - std::tan(a) * 0.12}, std::pair{CBasisWert::kSet, 4.075}})
    {
        pFenster->m_UntererLattenabstand.m_Status = nZustand;
        pFenster->AnLattungAusrichten(nullptr, &lattung);
        EXPECT_NEAR(pFenster->GetStoerung()->GetBezugspunkt().z, dErwartet + 0 - 1.6 * std::sin(a), 1e-9)
            << "state " << nZustand;
    }
    // The point asked about: where the window's lower edge meets the lathing, moved A down the slope.
    pFenster->m_UntererLattenabstand.m_Status = CBasisWert::kEntered;
    // Called again because the loop ended in the state that does not align. The recorded point
    // starts from the entered height 4.0, without the upper allowance: 4.0 − 0.7 − 0.1 = 3.2.
    pFenster->AnLattungAusrichten(nullptr, &lattung);
    EXPECT_NEAR(lattung.m_Punkt.z, 4.0 - 1.4 * std::sin(a) - 0.2 * std::sin(a), 1e-9);
    // Both are forgotten afterwards: without the roof layers' lathing nothing aligns.
    EXPECT_NEAR(pFenster->GetObereHoehe(), 4.075, 1e-9);
}

TEST_F(DachFensterTest, TheMembersItInterruptsEndAtItsTrimmers)
{
    const CRefPointer<CDachFenster> pFenster = Beispiel(m_pFlaeche);
    // Four pairs of width and thickness, all alike here, so the expected offsets do not depend on
    // which timber a pair belongs to.
    pFenster->SetzeHolzmasse(0.08, 0.16, 0.08, 0.16, 0.08, 0.16, 0.08, 0.16);
    // Without an upper clearance the expected upper offset takes 0.16 / tan 30° = 0.2771 in its
    // place, the same switch on zero as in the calculation of the obstruction.
    pFenster->m_WechselAbstandOben = Double(0.0);
    const CRefPointer<CTeilung> pTeilung(new CTeilung(MusterDerBreite(0.08), m_pFlaeche, 0.8, 0, FALSE));
    const CPunkt s = pTeilung->GetQuerRichtung();
    CPunkt start(1, 1, 1);
    CPunkt ende(1, 3, 2);
    // Both points are changed in place, along the division's cross direction and not along the
    // line between them. The start goes back by 0.03 + 0.08 = 0.11, the end forward by 0.2771 +
    // 0.08 = 0.3571.
    pFenster->VersetzeHolzEnden(start, ende, *pTeilung);
    // c = 0.16 / tan 30° + 0.08, b = 0.03 + 0.08.
    EXPECT_TRUE(PunktNahe(start, CPunkt(1, 1, 1) - 0.11 * s, 1e-9));
    EXPECT_TRUE(PunktNahe(ende, CPunkt(1, 3, 2) + 0.3571 * s, 1e-4));
}

// Each case runs for five fields in turn: write the old value, let the window remember it, write
// the new one, then ask. The answer and the report to the roof layers have to agree.
TEST_F(DachFensterTest, AChangeIsAValueSetOnOneSideOnlyOrSetOnBothWithOtherNumbers)
{
    const CRefPointer<CDachFenster> pFenster = Beispiel(m_pFlaeche);
    struct Fall
    {
        Double vorher;
        Double nachher;
        bool bAenderung;
    };
    // The state is written after construction because number and state vary independently: an
    // unset value can still carry a number, and that number must not count.
    const auto wert = [](double d, int nZustand)
    {
        Double w(d);
        w.m_Status = nZustand;
        return w;
    };
    // The cases in order: numbers differ but both are unset, no change; same number but newly
    // entered, a change; set against entered with the same number, no change; both set and 1.0
    // against 1.5, a change.
    for (const Fall& fall : {Fall{wert(1.0, CBasisWert::kUnset), wert(2.0, CBasisWert::kUnset), false},
                             Fall{wert(1.0, CBasisWert::kUnset), wert(1.0, CBasisWert::kEntered), true},
                             Fall{wert(1.0, CBasisWert::kSet), wert(1.0, CBasisWert::kEntered), false},
                             Fall{wert(1.0, CBasisWert::kSet), wert(1.5, CBasisWert::kSet), true}})
    {
        for (Double* pWert :
             {&pFenster->m_UntererLattenabstand, &pFenster->m_ObereHoehe, &pFenster->GetStoerung()->m_X,
              &pFenster->GetStoerung()->m_Hoehe, &pFenster->GetStoerung()->m_Breite})
        {
            // Reports pile up in the shared service, so they are cleared to let the size check
            // below count this pass alone.
            m_Schichten.m_Meldungen.clear();
            *pWert = fall.vorher;
            // The snapshot must be taken after the old value is written and before the new one,
            // otherwise PruefeAenderung would compare against the previous pass.
            pFenster->MerkeWerte();
            *pWert = fall.nachher;
            EXPECT_EQ(pFenster->PruefeAenderung(), fall.bAenderung);
            // An assertion that stops the test, because front() on an empty vector is undefined.
            ASSERT_EQ(m_Schichten.m_Meldungen.size(), fall.bAenderung ? 1u : 0u);
            if (fall.bAenderung)
            {
                EXPECT_EQ(m_Schichten.m_Meldungen.front().first, pFenster);
                EXPECT_EQ(m_Schichten.m_Meldungen.front().second, 2);
            }
            *pWert = fall.vorher;
        }
    }
}

namespace
{
// An open window sheet that records what a roof window's dialog tells it.
class FFensterBlatt : public CFensterBlattAuswahl
{
public:
    BOOL IstOffen() const override { return TRUE; }
    // The corners are copied and replace the former preview. An empty list leaves no preview.
    void ZeigeVorschau(const std::vector<CPunkt>& ecken) override { m_Vorschau = ecken; }
    void EntferneOeffnung(CAuswechslung& oeffnung) override { m_pEntfernt = &oeffnung; }
    void DialogBeendet(UINT nCBID, CAuswechslung& oeffnung, BOOL bGueltig) override
    {
        (void)oeffnung;
        // Stored together with the validity: a non-zero id shows that the call happened at all, as
        // FALSE is also the starting value of m_bGueltig.
        m_nBeendet = nCBID;
        m_bGueltig = bGueltig;
    }
    // Runs the step and turns a language text exception into a recorded text id. The step ends
    // where it throws, but its caller goes on, so the dialog's end can still be reported.
    // Exceptions of other types pass through.
    void Fuehre(const std::function<void()>& schritt) override
    {
        try
        {
            schritt();
        }
        catch (CLanguageTextException* e)
        {
            m_nFehler = e->m_nTextId;
            // The exception is thrown as a pointer and has to be released by whoever catches it,
            // after its text id has been read.
            e->Delete();
        }
    }
    std::vector<CPunkt> m_Vorschau;
    CAuswechslung* m_pEntfernt = nullptr;
    UINT m_nBeendet = 0;
    BOOL m_bGueltig = FALSE;
    UINT m_nFehler = 0;
};
} // namespace

// The obstruction gets recognisable values first, so that each of the three calls, calculating,
// setting the plane and ending the dialog, would show if it overwrote them.
TEST_F(DachFensterTest, APlaneWithoutPitchKeepsTheObstructionAndTellsTheUser)
{
    FFensterBlatt blatt;
    const CScopedInstall<CFensterBlattAuswahl> install(&blatt);
    const CRefPointer<CTraegerFlaeche> pFlach = Dachflaeche(0.0);
    const CRefPointer<CDachFenster> pFenster = Beispiel(pFlach);
    pFenster->SetStoerung(CPunkt(1, 2, 3), 0.5, 0.7);
    // A level plane has no slope on which a height could be turned into a position, so the
    // calculation reports failure instead of dividing by tan 0 = 0.
    EXPECT_FALSE(pFenster->BerechneStoerung());
    pFenster->SetTraegerFlaeche(pFlach);
    EXPECT_TRUE(PunktNahe(pFenster->GetStoerung()->GetBezugspunkt(), CPunkt(1, 2, 3), 1e-12));
    EXPECT_DOUBLE_EQ(pFenster->GetStoerung()->GetHoehe(), 0.7);
    pFenster->EndData(ID_DACHFENSTER_NEU, nullptr);
    EXPECT_EQ(blatt.m_nFehler, static_cast<UINT>(IDS_DACHFENSTER_FLACHE_EBENE));
    EXPECT_FALSE(blatt.m_bGueltig) << "a failed OK is no placed window";
    // Gives the validity check before it its weight: the end of the dialog was reported, with
    // FALSE, and was not simply skipped after the error.
    EXPECT_EQ(blatt.m_nBeendet, static_cast<UINT>(ID_DACHFENSTER_NEU));
    EXPECT_TRUE(PunktNahe(pFenster->GetStoerung()->GetBezugspunkt(), CPunkt(1, 2, 3), 1e-12));
    EXPECT_TRUE(blatt.m_Vorschau.empty()) << "the preview goes with the dialog";
}

TEST_F(DachFensterTest, TheDialogsEndRemovesASizelessWindowAndCancelOnlyAJustPlacedOne)
{
    FFensterBlatt blatt;
    const CScopedInstall<CFensterBlattAuswahl> install(&blatt);
    const CRefPointer<CDachFenster> pFenster = Beispiel(m_pFlaeche);
    // The preview of a window of no width or length is a metre each way.
    pFenster->GetStoerung()->m_Breite = Double(0.0);
    int nErgebnis = -1;
    pFenster->OnUpdateDataItemEx(IDV_DACHFENSTER_BREITE, 0, 0, nErgebnis);
    ASSERT_EQ(blatt.m_Vorschau.size(), 4u);
    // Corners 1 and 2 span the width, where 1.0 stands in for 0. Corners 0 and 1 span the length
    // as seen in plan, 1.4 · cos 30° = 1.2124, without the allowances.
    EXPECT_NEAR((blatt.m_Vorschau[2] - blatt.m_Vorschau[1]).Betrag(), 1.0, 1e-9);
    EXPECT_NEAR((blatt.m_Vorschau[0] - blatt.m_Vorschau[1]).Betrag(), 1.4 * std::cos(kPi / 6.0), 1e-9);
    // The width is still 0, so even the confirmed dialog of an existing window hands it over for
    // removal. The sheet here merely notes the pointer, so the window can be used further.
    pFenster->EndData(ID_DACHFENSTER_BEARBEITEN, nullptr);
    EXPECT_EQ(blatt.m_pEntfernt, pFenster);
    // Reset so that the next check sees the effect of the rollback and not that of EndData.
    blatt.m_pEntfernt = nullptr;
    pFenster->DOnRollBack(ID_DACHFENSTER_BEARBEITEN, nullptr);
    EXPECT_EQ(blatt.m_pEntfernt, nullptr) << "an edited window stays";
    pFenster->DOnRollBack(ID_DACHFENSTER_NEU, nullptr);
    EXPECT_EQ(blatt.m_pEntfernt, pFenster);
}

TEST_F(DachFensterTest, ItLiesInItsOwnPlaneAndThoseOfItsRoofSideButNeverInATieBeamPlane)
{
    const CRefPointer<CDachFenster> pFenster = Beispiel(m_pFlaeche);
    EXPECT_TRUE(pFenster->LiegtInFlaeche(m_pFlaeche));
    EXPECT_FALSE(pFenster->LiegtInFlaeche(nullptr));
    // This plane has the same corners, kind and reference point as the window's own, so equal
    // geometry is not enough to match.
    EXPECT_FALSE(pFenster->LiegtInFlaeche(Dachflaeche())) << "another plane without its identity";
    // Changes the plane the fixture shares with the window, and it stays changed to the end of the
    // test. The checks that need a roof plane therefore come first.
    m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtZangen);
    EXPECT_FALSE(pFenster->LiegtInFlaeche(m_pFlaeche)) << "a tie-beam plane holds no windows";
    EXPECT_EQ(pFenster->GetObjektTyp(), 18);
    EXPECT_EQ(pFenster->GetBildIndex(1), 2);
    EXPECT_EQ(pFenster->GetListenTyp(), 2);
    EXPECT_EQ(pFenster->GetLayer(), CBaseFenster::kLayer);
    EXPECT_EQ(pFenster->GetStift(), CBaseFenster::kStift);
    EXPECT_TRUE(pFenster->IsFenster() && pFenster->IsDachFenster() && !pFenster->IsWandFenster());
    // Two roof windows of the same hole are the same, whatever their macros.
    const CRefPointer<CDachFenster> pAnderes = Beispiel(Dachflaeche());
    // The two obstructions differ in position but agree in width and height, so position does not
    // enter the comparison. A width of 0.95 against 0.94 is already enough to make them differ.
    pFenster->SetStoerung(CPunkt(1, 2, 3), 0.94, 1.6);
    pAnderes->SetStoerung(CPunkt(5, 1, 2), 0.94, 1.6);
    pAnderes->SetMakro(nullptr);
    EXPECT_TRUE(pFenster->IsGleich(*pAnderes));
    pAnderes->SetStoerung(CPunkt(5, 1, 2), 0.95, 1.6);
    EXPECT_FALSE(pFenster->IsGleich(*pAnderes));
}

TEST_F(DachFensterTest, ItsBodyIsASlabOnThePlaneWithAFrameRingAndAPaneInsideIt)
{
    const CRefPointer<CDachFenster> pFenster = Beispiel(m_pFlaeche);
    // The obstruction has to be calculated before the parts are built, since the slab is placed
    // from its lower edge.
    ASSERT_TRUE(pFenster->BerechneStoerung());
    pFenster->BaueTeile();
    const CAuswechslungsMultiPlane* pKoerper = pFenster->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 6);
    const CPunkt n = *m_pFlaeche->GetNormale();
    double dMin = 0.0;
    double dMax = 0.0;
    // The extent along the plane's normal is the slab's thickness, whatever the position of the
    // plane in space.
    ASSERT_TRUE(GetKoerperAusdehnung(*pKoerper, n, dMin, dMax));
    EXPECT_NEAR(dMax - dMin, 0.1, 1e-9);
    // The slab begins U up the slope from the obstruction's lower edge, on the plane.
    CEbene ebene;
    m_pFlaeche->GetEbene(ebene);
    const auto* pRahmen =
        dynamic_cast<const COeffnungsTeil*>(pFenster->GetTeil(CAuswechslung::Teil::kRahmen));
    // Both parts are fetched through the base and cast, so a missing part and one of another type
    // both end as null and are stopped by the assertions below.
    const auto* pScheibe =
        dynamic_cast<const COeffnungsTeil*>(pFenster->GetTeil(CAuswechslung::Teil::kScheibeOderFluegel));
    ASSERT_TRUE(pRahmen && pRahmen->GetKoerper());
    ASSERT_TRUE(pScheibe && pScheibe->GetKoerper());
    EXPECT_EQ(pRahmen->GetLayer(), CBaseFenster::kLayer);
    // A plain slab has 6 faces, so more than 6 shows that the frame is pierced. The pane has just
    // 2 and is thus a sheet without side faces.
    EXPECT_GT(pRahmen->GetKoerper()->GetAnzahlFlaechen(), 6) << "the ring around the hole";
    EXPECT_EQ(pScheibe->GetKoerper()->GetAnzahlFlaechen(), 2);
    // The face opposite the plane is the slab's underside; a plane across the slope has none.
    CRefPointer<CTraegerFlaeche> pGegen;
    // The result counts the match and the plane found is returned through the first argument. A
    // scalar product of −1 between unit normals means exactly opposite directions.
    EXPECT_EQ(pFenster->GetGegenFlaeche(pGegen, *m_pFlaeche), 1);
    ASSERT_NE(pGegen, nullptr);
    EXPECT_NEAR(pGegen->GetNormale()->Skalarprodukt(n), -1.0, 1e-9);
    CRefPointer<CTraegerFlaeche> pKeine;
    // An upright plane along the eaves, its normal along y. Without a matching face the holder
    // passed in has to stay empty.
    const CRefPointer<CTraegerFlaeche> pQuer =
        TraegerRechteck(0, 5, 0, 3, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    EXPECT_EQ(pFenster->GetGegenFlaeche(pKeine, *pQuer), 0) << "no face matches: nothing made, 0";
    EXPECT_EQ(pKeine, nullptr);
}

TEST_F(DachFensterTest, FromAMacroItTakesTheMacrosSizesAndTheRoofWindowDefaults)
{
    SettingsFixture einstellungen;
    // The settings are read before they are installed, and installed before the window is made,
    // because the defaults checked below depend on them.
    einstellungen.m_Settings.ReadProfile();
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen.m_Settings);
    const CFensterMakro makro(Double(0.94), Double(1.18), Double(4.2), 0.25, 0);
    // The obstruction is complete when this returns: its height is checked below without the test
    // calling BerechneStoerung.
    const CRefPointer<CDachFenster> pFenster = CDachFenster::ErzeugeAusMakro(1.5, makro, m_pFlaeche);
    EXPECT_DOUBLE_EQ(pFenster->GetStoerung()->GetBreite(), 0.94);
    EXPECT_DOUBLE_EQ(pFenster->m_Laenge.m_Value, 1.18);
    EXPECT_DOUBLE_EQ(pFenster->m_ObereHoehe.m_Value, 4.2);
    EXPECT_DOUBLE_EQ(pFenster->GetStoerung()->m_X.m_Value, 1.5);
    EXPECT_DOUBLE_EQ(pFenster->m_UntererLattenabstand.m_Value, 0.25);
    // The state matters as much as the number: kEntered is the one in which AnLattungAusrichten
    // lowers a window, while kSet leaves it alone.
    EXPECT_EQ(pFenster->m_UntererLattenabstand.m_Status, CBasisWert::kEntered) << "aligned to the lathing";
    // The casts to the common base give the list a single element type; trimmers and filler
    // timbers then go through the same check.
    for (const CHolzMuster* pMuster : {static_cast<const CHolzMuster*>(pFenster->GetWechselUnten()),
                                       static_cast<const CHolzMuster*>(pFenster->GetWechselOben()),
                                       static_cast<const CHolzMuster*>(pFenster->GetFuellholzLinks()),
                                       static_cast<const CHolzMuster*>(pFenster->GetFuellholzRechts())})
    {
        EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.08);
        EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), 0.16);
    }
    EXPECT_EQ(pFenster->m_FuellholzWahl.m_Value, 1);
    EXPECT_EQ(pFenster->m_SeitenholzParameter.m_Value, 1);
    EXPECT_EQ(pFenster->m_SeitenholzWahl.m_Value, 1);
    EXPECT_EQ(pFenster->m_AuswechslungsModus.m_Value, 0);
    // Zero is the case in which a build-up would lengthen the obstruction by m / tan α. The
    // fixture's layer distance is 0, so nothing is added to 1.18 below.
    EXPECT_DOUBLE_EQ(pFenster->GetWechselAbstandOben(), 0.0);
    EXPECT_DOUBLE_EQ(pFenster->m_ZugabeUnten.m_Value, 0.0);
    EXPECT_EQ(pFenster->m_Zuordnung.m_Value, 0);
    // Its obstruction follows: no clearance, no build-up, so exactly L + O + U.
    EXPECT_NEAR(pFenster->GetStoerung()->GetHoehe(), 1.18, 1e-9);
    EXPECT_TRUE(pFenster->IsInDataBase());
}

TEST_F(DachFensterTest, AnOldRoofWindowIsConvertedOnceAndDeleted)
{
    const CRefPointer<CFenster> pAlt(new CFenster(m_pFlaeche, TRUE, TRUE));
    pAlt->m_Laenge = Double(1.3);
    SetzeGesetzt(pAlt->m_Zuordnung, 4);
    pAlt->SetStoerung(CPunkt(1, 2, 3), 0.8, 1.5);
    pAlt->SetzeHolzmasse(0.1, 0.2, 0.1, 0.2, 0.06, 0.12, 0.06, 0.12);
    // A second reference to the old window: the conversion empties the holder it is given, while
    // pAlt keeps the object alive for the later checks.
    CRefPointer<CFenster> halter(pAlt);
    CDachFenster* pNeu = ErzeugeDachFensterAusAltFenster(halter);
    ASSERT_NE(pNeu, nullptr);
    // The conversion returns a plain pointer, so it is put into a holder straight after the null
    // check and released with the test.
    const CRefPointer<CDachFenster> pHalter(pNeu);
    EXPECT_EQ(halter, nullptr) << "the holder is emptied";
    EXPECT_TRUE(pAlt->IstKonvertiert());
    EXPECT_DOUBLE_EQ(pNeu->m_Laenge.m_Value, 1.3);
    EXPECT_EQ(pNeu->m_Zuordnung.m_Value, 4);
    EXPECT_DOUBLE_EQ(pNeu->GetStoerung()->GetBreite(), 0.8);
    // 0.2 is the second number of the first pair given to SetzeHolzmasse, so the lower trimmer's
    // width and thickness are carried over in that order.
    EXPECT_DOUBLE_EQ(pNeu->GetWechselUnten()->GetStaerkeMass(), 0.2);
    EXPECT_EQ(pNeu->GetTraegerFlaeche(), m_pFlaeche);
    // Converted once: a second try makes nothing.
    CRefPointer<CFenster> nochmal(pAlt);
    EXPECT_EQ(ErzeugeDachFensterAusAltFenster(nochmal), nullptr);
}

namespace
{
// A window base and a roof window as the golden records hold them: no plane, every own value set.
CRefPointer<CBaseFenster> GoldenesFenster()
{
    // These values are part of the stored bytes: a change here no longer fits the golden file and
    // the numbers the tests read back.
    CRefPointer<CBaseFenster> pFenster(new CBaseFenster(nullptr, FALSE));
    pFenster->SetStoerung(CPunkt(1.0, 0.5, 0.3), 0.94, 1.18);
    pFenster->m_Laenge = Double(1.18);
    SetzeGesetzt(pFenster->m_Zuordnung, 3);
    return pFenster;
}

CRefPointer<CDachFenster> GoldenesDachfenster()
{
    CRefPointer<CDachFenster> pFenster(new CDachFenster);
    pFenster->m_Laenge = Double(1.18);
    SetzeGesetzt(pFenster->m_Zuordnung, 2);
    pFenster->m_ZugabeUnten = Double(0.05);
    pFenster->m_ZugabeOben = Double(0.15);
    // Number and state are written separately so that the record holds a state other than that of
    // the values around it, and reading it back can be checked for both.
    pFenster->m_UntererLattenabstand.m_Value = 0.25;
    pFenster->m_UntererLattenabstand.m_Status = CBasisWert::kEntered;
    pFenster->m_ObereHoehe = Double(4.0);
    return pFenster;
}

class FensterArchiv : public ::testing::Test
{
protected:
    const CAktuelleProjektVersion m_Version;
};
} // namespace

TEST_F(FensterArchiv, TheWindowBaseIsStoredAsItsGoldenRecordVersionOneWithoutItsValues)
{
    const CRefPointer<CBaseFenster> pGelesen = WieGolden(*GoldenesFenster(), "BaseFenster-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge.m_Value, 1.18);
    EXPECT_EQ(pGelesen->m_Zuordnung.m_Value, 3);
    EXPECT_DOUBLE_EQ(pGelesen->GetStoerung()->GetBreite(), 0.94);
    // Builds a record of a chosen version: the base class part first, then the two own values from
    // version 2 on. Version 1 has to end after the base part.
    const auto fassung = [](WORD wVersion)
    {
        return AlteFassung<CBaseFenster, CAuswechslung>(wVersion,
                                                        [&](CArchive& ar)
                                                        {
                                                            if (wVersion >= 2)
                                                                ar << Double(0.7) << Int(5);
                                                        });
    };
    // Missing values must come back as unset, not as a number 0 that would count as given.
    const CRefPointer<CBaseFenster> pEins = Load<CBaseFenster>(fassung(1));
    ASSERT_NE(pEins, nullptr);
    EXPECT_TRUE(pEins->m_Laenge.IsUnset());
    EXPECT_TRUE(pEins->m_Zuordnung.IsUnset());
    // Version 5 carries the same two values as version 2 and is read alike. With 1 and 5 accepted
    // and 0 and 6 refused, both ends of the accepted range are covered.
    const CRefPointer<CBaseFenster> pFuenf = Load<CBaseFenster>(fassung(5));
    ASSERT_NE(pFuenf, nullptr);
    EXPECT_DOUBLE_EQ(pFuenf->m_Laenge.m_Value, 0.7);
    for (WORD wVersion : {0, 6})
        EXPECT_EQ(Ursache<CBaseFenster>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
}

TEST_F(FensterArchiv, TheRoofWindowIsStoredAsItsGoldenRecordVersionOneWithoutItsValues)
{
    const CRefPointer<CDachFenster> pGelesen = WieGolden(*GoldenesDachfenster(), "DachFenster-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_ZugabeUnten.m_Value, 0.05);
    EXPECT_DOUBLE_EQ(pGelesen->m_ZugabeOben.m_Value, 0.15);
    EXPECT_DOUBLE_EQ(pGelesen->m_UntererLattenabstand.m_Value, 0.25);
    EXPECT_EQ(pGelesen->m_UntererLattenabstand.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pGelesen->m_ObereHoehe.m_Value, 4.0);
    EXPECT_EQ(pGelesen->m_Zuordnung.m_Value, 2);
    const auto fassung = [](WORD wVersion)
    {
        return AlteFassung<CDachFenster, CBaseFenster>(wVersion,
                                                       [&](CArchive& ar)
                                                       {
                                                           // Four own values in stored order. Only the last
                                                           // one, 3.5, is checked after loading, and it comes
                                                           // out right only if three values were read before
                                                           // it.
                                                           if (wVersion >= 2)
                                                               ar << Double(0.01) << Double(0.02)
                                                                  << Double(0.03) << Double(3.5);
                                                       });
    };
    const CRefPointer<CDachFenster> pEins = Load<CDachFenster>(fassung(1));
    ASSERT_NE(pEins, nullptr);
    // In a version 1 record the four fields are absent as a group, so each has to stay unset,
    // including the lathing distance, whose state governs the alignment.
    for (const Double* pWert :
         {&pEins->m_ZugabeUnten, &pEins->m_ZugabeOben, &pEins->m_UntererLattenabstand, &pEins->m_ObereHoehe})
        EXPECT_TRUE(pWert->IsUnset());
    const CRefPointer<CDachFenster> pVier = Load<CDachFenster>(fassung(4));
    ASSERT_NE(pVier, nullptr);
    EXPECT_DOUBLE_EQ(pVier->m_ObereHoehe.m_Value, 3.5);
    // A version below or above the accepted range is refused with badSchema instead of being read
    // with a guessed layout. The version is printed so that a failure names the one concerned.
    for (WORD wVersion : {0, 6})
        EXPECT_EQ(Ursache<CDachFenster>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
}
} // namespace dachfenster_test
