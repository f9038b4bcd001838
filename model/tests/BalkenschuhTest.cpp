// The joist hangers: the T plate's dowels by its height, the end the hanger sits at, what each form
// type does to the joist and the carrier, the concealed hangers' recesses and drill body, the older
// hanger of a pair replaced, the members computed anew when a hanger goes, and the stored forms.
#include "model/machining/Balkenschuh.h"
#include "core/ScopedInstall.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/Throws.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace balkenschuh_test
{
using Satz = Datensatz_Balkenverbinder;

// The default measures are part of the expected numbers: a test that names only the form type gets
// a hanger 0.1 wide and 0.17 high, hence four dowel rows in a T plate and a reach of 0.17 when
// turned. Changing a default changes those results.
CRefPointer<Satz> Verbinder(int nFormtyp, double dBreite = 0.1, double dHoehe = 0.17, double a = 0.05,
                            double d = 0.005)
{
    CRefPointer<Satz> pSatz(new Satz);
    pSatz->BEZ = CString("BS 100");
    pSatz->Formtyp = Int(nFormtyp);
    pSatz->Breite = Double(dBreite);
    pSatz->Hoehe = Double(dHoehe);
    pSatz->a = Double(a);
    pSatz->d = Double(d);
    return pSatz;
}

// A member whose body is the box; with the computation on it is built anew as the box with its
// machinings applied, as the building computation builds a member.
class FHolz : public CHolz
{
public:
    // The y axis comes from z cross x, so the frame stays right-handed for either run of the
    // member: x (1, 0, 0) gives y (0, 1, 0), and x (0, 1, 0) gives y (-1, 0, 0).
    FHolz(const CPunkt& a, const CPunkt& b, const CPunkt& x) : CHolz(0), m_a(a), m_b(b)
    {
        const CPunkt z(0, 0, 1);
        SetRichtungen(x, z.Kreuzprodukt(x), z);
        SetKoerper(HolzKisten({{a, b}}));
    }
    // Starts from the whole box each time and then lets the machinings cut it in turn. Cuts
    // therefore do not add up over several calls, and the cut of a machining that has left the
    // list is gone after the next call. What ModifyKoerper returns is not looked at.
    BOOL Aktualisieren(int) override
    {
        ++m_nAktualisiert;
        SetKoerper(HolzKisten({{m_a, m_b}}));
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : GetBearbeitungen().GetFolge())
            pBearbeitung->ModifyKoerper(this);
        return TRUE;
    }
    // Counts the calls since a test last set it to zero, so a test can tell which of the two
    // members was computed anew.
    int m_nAktualisiert = 0;

private:
    // The corners are kept because the body itself is cut in place and could not give the whole
    // box back.
    CPunkt m_a, m_b;
};

class Balkenschuh : public ProjektSpeicherTest
{
protected:
    // The list holds a reference to each member beside the one returned, so a member lives to the
    // end of the test even when the caller keeps no pointer, as with *Balken() passed straight to
    // a constructor.
    CRefPointer<FHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        const CRefPointer<FHolz> pHolz(new FHolz(a, b, x));
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    // A joist along x from 0 to 4 whose end head meets the carrier, a beam along y from x 4 to 4.2;
    // both tops at 0.24.
    CRefPointer<FHolz> Balken() { return Holz(CPunkt(0, 0, 0.04), CPunkt(4, 0.1, 0.24), CPunkt(1, 0, 0)); }
    // 0.2 wide along x, 0.24 high and 4 long, so 0.192 in volume. The joist's underside at 0.04
    // lies above the carrier's at 0, while the tops are level.
    CRefPointer<FHolz> Traeger() { return Holz(CPunkt(4, -2, 0), CPunkt(4.2, 2, 0.24), CPunkt(0, 1, 0)); }
    // The 1 is the index of the first element. The lists here count from 1, unlike the standard
    // vectors beside them.
    CRefObjectArray<CHolz> m_hoelzer{1};
};

// Measures along the world's x axis, which is the length for the joist but would be the width for
// the carrier.
double LaengeVon(const CHolz& holz)
{
    double dMin = 0.0, dMax = 0.0;
    EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), CPunkt(1, 0, 0), dMin, dMax));
    return dMax - dMin;
}

// The expected rows stand 0.04 apart and are centred in the height, so the first distance is half
// of what the spacings leave. For 0.128 with three rows that is (0.128 - 2 * 0.04) / 2 = 0.024,
// and for 0.086 with two rows (0.086 - 0.04) / 2 = 0.023.
TEST(BalkenschuhBlech, TheTPlatesHeightSetsItsDowelsBelowItsTop)
{
    const struct
    {
        double dHoehe;
        // Distances from the plate's top to each dowel, the highest first. The number of entries
        // is also the expected number of dowels.
        std::vector<double> unterOben;
    } faelle[] = {
        {0.21, {0.025, 0.065, 0.105, 0.145, 0.185}},
        {0.086, {0.023, 0.063}},
        {0.17, {0.025, 0.065, 0.105, 0.145}},
        {0.128, {0.024, 0.064, 0.104}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dHoehe);
        const CRefPointer<CBalkenschuh_Blech> pBlech(new CBalkenschuh_Blech);
        // At the origin, the web along -x, the plate across y.
        pBlech->ErzeugeKoerperTypT(CPunkt(0, 0, 0), CPunkt(0.105, 0, 0), CPunkt(0, 0.1, 0),
                                   CPunkt(0, 0, fall.dHoehe));
        const CRefObjectArray<CBohrMultiPlane>& duebel = pBlech->GetBohrungen();
        ASSERT_EQ(duebel.GetSize(), static_cast<int>(fall.unterOben.size()));
        // The dowel list counts from 1 and the expected distances from 0, hence k - 1 below.
        for (int k = 1; k <= duebel.GetUpperBound(); ++k)
        {
            const CBohrMultiPlane& dorn = *duebel.GetAt(k);
            // The plate is centred on the origin, so its top lies at half the height. For 0.21 the
            // top is at 0.105 and the first dowel at z 0.08, which gives 0.025.
            EXPECT_NEAR(fall.dHoehe / 2 - dorn.GetStartPunkt().z, fall.unterOben[k - 1], 1e-9);
            // The web is 0.105 long, so the dowels stand 0.02 short of its far end.
            EXPECT_NEAR(dorn.GetStartPunkt().x, -0.085, 1e-9) << "in the web";
            EXPECT_NEAR((dorn.GetEndPunkt() - dorn.GetStartPunkt()).Betrag(), 0.006, 1e-9);
            EXPECT_NEAR(dorn.GetDurchmesser(), 0.012, 1e-12);
            // The sheet's own dowels carry -99, whereas the drill bodies the hanger gives the
            // joist carry 0, as the test of the form types checks.
            EXPECT_EQ(dorn.GetBohrart(), -99);
        }
    }
}

// For the start head the hanger is expected at x 0 although the carrier stands at x 4: the picked
// end decides the place, not the nearness of the carrier.
TEST_F(Balkenschuh, TheHangerSitsAtThePickedEndOfTheJoist)
{
    const CRefPointer<FHolz> pTraeger = Traeger();
    for (const auto& [nEnde, dX] :
         {std::pair{CHolzFlaeche::kEndKopf, 4.0}, std::pair{CHolzFlaeche::kAnfangsKopf, 0.0}})
    {
        // A new joist for each end, so that the two hangers share the carrier but are not two of
        // the same pair.
        const CRefPointer<FHolz> pBalken = Balken();
        const CRefPointer<CBalkenschuh> pSchuh(
            new CBalkenschuh(*pTraeger, *pBalken, nEnde, Verbinder(Satz::kBalkenschuh), 1));
        EXPECT_TRUE(pSchuh->IsInDataBase());
        // FALSE is no sign of failure here. The same call has built the sheet that the checks
        // below look at, so a caller must judge by the state and not by the result.
        EXPECT_FALSE(pSchuh->ModifyKoerper(pBalken));
        EXPECT_EQ(pSchuh->GetHolzEnde(), nEnde);
        // Asserted rather than expected, because the lines below dereference the sheet.
        ASSERT_NE(pSchuh->GetBlech(), nullptr);
        const CPunkt& ursprung = pSchuh->GetBlech()->GetBezugspunkt();
        EXPECT_NEAR(ursprung.x, dX, 1e-9) << nEnde;
        EXPECT_NEAR(ursprung.y, 0.05, 1e-9) << "the middle of the joist's width";
        EXPECT_NEAR(ursprung.z, 0.04, 1e-9) << "under the joist";
        EXPECT_EQ(pSchuh->GetBlech()->GetBezeichnung(), CString("BS 100"));
        // The body by which the hanger is picked is the sheet itself, compared by address and not
        // by shape.
        EXPECT_EQ(pSchuh->GetWahlkoerper(), pSchuh->GetBlech());
    }
}

// Measured along y from the joist's middle at 0.05. Unturned the reach ends at 0.05 + 0.05 +
// 0.0375 = 0.1375, turned at 0.05 + 0.17 = 0.22, so the two cases cannot be mistaken for each
// other.
TEST_F(Balkenschuh, AQuarterTurnTurnsTheHangersWidthAboutTheJoist)
{
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    // Across the joist the hanger reaches its half width and flange; turned, its height.
    for (const auto& [nWendung, dBis] : {std::pair{0, 0.05 + 0.05 + 0.0375}, std::pair{1, 0.05 + 0.17}})
    {
        const CRefPointer<CBalkenschuh> pSchuh(
            new CBalkenschuh(*pTraeger, *pBalken, 6, Verbinder(Satz::kBalkenschuh), 1));
        // The turn is set before the application, since it is ModifyKoerper that builds the sheet
        // measured below.
        pSchuh->SetWendung(nWendung);
        pSchuh->ModifyKoerper(pBalken);
        double dMin = 0.0, dMax = 0.0;
        ASSERT_TRUE(GetKoerperAusdehnung(*pSchuh->GetBlech(), CPunkt(0, 1, 0), dMin, dMax));
        EXPECT_NEAR(dMax, dBis, 1e-9) << nWendung;
    }
}

// The joist's section is 0.1 * 0.2 = 0.02, so taking 4 mm off its length removes 0.00008 of the
// 0.08. The T plate's slot takes a further 0.008 * 0.105 * 0.2 = 0.000168. The dowel holes do not
// appear in the expected volume: they are held as drill bodies beside the joist's body.
TEST_F(Balkenschuh, EachFormTypeChangesOnlyWhatItHolds)
{
    const double dVoll = 4 * 0.1 * 0.2;
    const struct
    {
        int nFormtyp;
        double dLaenge;
        double dVolumen;
        // Four for the T plate follows from the default height of 0.17, which the sheet test above
        // gives four rows.
        int nBohrungen;
    } faelle[] = {
        {Satz::kBalkenschuh, 4.0, dVoll, 0},
        {Satz::kTypI, 3.996, dVoll - 0.004 * 0.02, 0},
        // Shortened, slotted 8 mm wide along the 105 mm web, drilled for four dowels.
        {Satz::kTypT, 3.996, dVoll - 0.004 * 0.02 - 0.008 * 0.105 * 0.2, 4},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nFormtyp);
        // Fresh members for each case, because ModifyKoerper cuts the body it is given in place
        // and the next case would otherwise start from a shortened joist.
        const CRefPointer<FHolz> pTraeger = Traeger();
        const CRefPointer<FHolz> pBalken = Balken();
        const CRefPointer<CBalkenschuh> pSchuh(
            new CBalkenschuh(*pTraeger, *pBalken, CHolzFlaeche::kEndKopf, Verbinder(fall.nFormtyp), 1));
        EXPECT_FALSE(pSchuh->ModifyKoerper(pTraeger));
        EXPECT_NEAR(Volumen(*pTraeger->GetKoerper()), 0.2 * 4 * 0.24, 1e-9) << "the carrier is not cut";
        EXPECT_FALSE(pSchuh->ModifyKoerper(pBalken));
        EXPECT_NEAR(LaengeVon(*pBalken), fall.dLaenge, 1e-9);
        EXPECT_NEAR(Volumen(*pBalken->GetKoerper()), fall.dVolumen, 1e-9);
        // Asserted, because the loop below reads that many entries by index.
        ASSERT_EQ(pBalken->GetBohrungen().GetSize(), fall.nBohrungen);
        for (int i = 1; i <= fall.nBohrungen; ++i)
        {
            const CBohrMultiPlane& dorn = *pBalken->GetBohrungen().GetAt(i);
            EXPECT_EQ(dorn.GetBohrart(), 0);
            // A dowel may run either way across the joist, so the smaller and the larger y are
            // compared instead of start and end. With the joist from 0 to 0.1 that gives -0.0005
            // and 0.1005, far longer than the 6 mm dowel in the sheet.
            EXPECT_NEAR(std::min(dorn.GetStartPunkt().y, dorn.GetEndPunkt().y), -0.0005, 1e-9);
            EXPECT_NEAR(std::max(dorn.GetStartPunkt().y, dorn.GetEndPunkt().y), 0.1005, 1e-9)
                << "0.5 mm beyond the joist on either side";
        }
        // Applied again, the hanger's drill bodies replace its earlier ones.
        pBalken->SetKoerper(HolzKisten({{CPunkt(0, 0, 0.04), CPunkt(4, 0.1, 0.24)}}));
        // The joist was given its whole box back first, as a new computation would do. For the T
        // plate the count must stay 4 and not become 8.
        pSchuh->ModifyKoerper(pBalken);
        EXPECT_EQ(pBalken->GetBohrungen().GetSize(), fall.nBohrungen);
    }
}

TEST_F(Balkenschuh, AConcealedHangerRecessesTheJoistAndForm2020AlsoTheCarriersTop)
{
    // The half cylinder of radius 0.0325 drawn as five sides, from 1 mm above the tops 0.2 down.
    const double dHalbkreis = 0.5 * 0.0325 * 0.0325 * 5 * std::sin(3.14159265358979 / 5);
    const double dTraegerVoll = 0.2 * 4 * 0.24;
    const struct
    {
        int nFormtyp;
        double d;
        double dAusBalken;
        // Expected volumes taken away, not left over. For the carrier it is 0.06 * 0.048 * 0.004 =
        // 0.00001152, well above the tolerance of 1e-9 used below.
        double dAusTraeger;
    } faelle[] = {
        {Satz::kVerdecktStahl, 0.005, dHalbkreis * 0.199, 0.0},
        // The flange housing 0.06 wide, 0.05 into the carrier, 4 mm of its 5 mm below the top.
        {Satz::kVerdecktHolz, 0.005, dHalbkreis * 0.199, 0.06 * 0.048 * 0.004},
        // A plate of no thickness is no second solid: nothing is cut.
        {Satz::kVerdecktStahl, 0.0, 0.0, 0.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.nFormtyp << " d " << fall.d);
        const CRefPointer<FHolz> pTraeger = Traeger();
        const CRefPointer<FHolz> pBalken = Balken();
        // No end is picked here, the argument being 0, yet the anchor is expected at the joist's
        // end at the carrier. The concealed forms thus do without a picked end, unlike the form
        // kTypI in the next test.
        const CRefPointer<CBalkenschuh> pSchuh(
            new CBalkenschuh(*pTraeger, *pBalken, 0, Verbinder(fall.nFormtyp, 0.06, 0.2, 0.05, fall.d), 1));
        EXPECT_FALSE(pSchuh->ModifyKoerper(pBalken));
        EXPECT_FALSE(pSchuh->ModifyKoerper(pTraeger));
        ASSERT_NE(pSchuh->GetAnkerPunkt(), nullptr);
        EXPECT_TRUE(*pSchuh->GetAnkerPunkt() == CPunkt(4, 0.05, 0.24))
            << "the carrier's top at the joist's middle";
        EXPECT_TRUE(*pSchuh->GetTiefenVektor() == CPunkt(-0.05, 0, 0)) << "towards the joist";
        EXPECT_TRUE(*pSchuh->GetHoehenVektor() == CPunkt(0, 0, 0.2));
        // Only the length of the width vector is checked, so the test leaves open to which side it
        // points.
        EXPECT_NEAR(pSchuh->GetBreitenVektor()->Betrag(), 0.06, 1e-12);
        EXPECT_NEAR(4 * 0.1 * 0.2 - Volumen(*pBalken->GetKoerper()), fall.dAusBalken, 1e-9);
        EXPECT_NEAR(dTraegerVoll - Volumen(*pTraeger->GetKoerper()), fall.dAusTraeger, 1e-9);
        // One drill body is expected in each case, also in the one with no plate thickness, where
        // the joist's volume stays whole. The count of drill bodies is thus no sign that something
        // was cut.
        ASSERT_EQ(pBalken->GetBohrungen().GetSize(), 1);
        const CBohrMultiPlane& bohrung = *pBalken->GetBohrungen().GetAt(1);
        // The axis stands 2 mm before the carrier's face and runs from the joist's top to its
        // underside, without the millimetre above the top that the cut solid has.
        EXPECT_TRUE(bohrung.GetStartPunkt() == CPunkt(3.998, 0.05, 0.24));
        EXPECT_TRUE(bohrung.GetEndPunkt() == CPunkt(3.998, 0.05, 0.04));
        // The diameter is 0.065 with a plate thickness of 0 as well, so it does not depend on d.
        EXPECT_NEAR(bohrung.GetDurchmesser(), 0.065, 1e-12);
        EXPECT_EQ(bohrung.GetBohrart(), 6);
    }
}

// Covers what a hanger does before it has what it needs: with no record an application builds
// nothing, and with no picked end the first application does not shorten the joist.
TEST_F(Balkenschuh, WithoutARecordOrASheetTheHangerLeavesTheJoist)
{
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    const CRefPointer<CBalkenschuh> pOhneSatz(new CBalkenschuh(*pTraeger, *pBalken, 6, nullptr, 1));
    EXPECT_FALSE(pOhneSatz->ModifyKoerper(pBalken));
    EXPECT_EQ(pOhneSatz->GetBlech(), nullptr);
    CString text = "unverändert";
    // TRUE comes back although the text was not touched, so the result does not tell whether there
    // was anything to write.
    EXPECT_TRUE(pOhneSatz->GetText(text, pBalken));
    EXPECT_EQ(text, CString("unverändert"));
    const CAffineAbbildung abbildung;
    // Moving a hanger needs the parts that an application with a record creates. Here there are
    // none, and the call throws instead of doing nothing.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhneSatz->Transformiere(&abbildung); }));
    // The end is found from the sheet, which a new hanger has not.
    const CRefPointer<CBalkenschuh> pOhneEnde(
        new CBalkenschuh(*pTraeger, *pBalken, 0, Verbinder(Satz::kTypI), 1));
    pOhneEnde->ModifyKoerper(pBalken);
    // With the end picked the same form shortens the joist to 3.996, as the test of the form types
    // shows.
    EXPECT_NEAR(LaengeVon(*pBalken), 4.0, 1e-9);
}

TEST_F(Balkenschuh, ASecondHangerOfTheSamePairReplacesTheFirst)
{
    // The computation is on while this object lives, that is, to the end of the test.
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    const CRefPointer<CBalkenschuh> pErster(
        new CBalkenschuh(*pTraeger, *pBalken, 6, Verbinder(Satz::kBalkenschuh), 0));
    const CRefPointer<CBalkenschuh> pZweiter(
        new CBalkenschuh(*pTraeger, *pBalken, 6, Verbinder(Satz::kBalkenschuh), 0));
    // The first hanger has left the project, but the test's own pointer still keeps the object
    // alive, so it can be asked.
    EXPECT_FALSE(pErster->IsInDataBase());
    // One entry on each member: the older hanger must be gone from the carrier's list and from the
    // joist's list, or its cuts would come back at the next computation.
    EXPECT_EQ(pTraeger->GetBearbeitungen().GetFolge().size(), 1u);
    EXPECT_EQ(pBalken->GetBearbeitungen().GetFolge().size(), 1u);
}

// The counts say which member each form had cut: none for the plain hanger, the joist alone for
// three forms, both members for kVerdecktHolz. A member that was not cut is not to be computed
// needlessly.
TEST_F(Balkenschuh, AHangerThatGoesHasTheMembersItCutComputedAnew)
{
    const CBerechnungEingeschaltet berechnung;
    // 2021 among them: its half-round recess leaves the joist with it.
    const struct
    {
        int nFormtyp;
        int nBalken, nTraeger;
    } faelle[] = {{Satz::kBalkenschuh, 0, 0},
                  {Satz::kTypI, 1, 0},
                  {Satz::kTypT, 1, 0},
                  {Satz::kVerdecktHolz, 1, 1},
                  {Satz::kVerdecktStahl, 1, 0}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nFormtyp);
        const CRefPointer<FHolz> pTraeger = Traeger();
        const CRefPointer<FHolz> pBalken = Balken();
        CRefPointer<CBalkenschuh> pSchuh(
            new CBalkenschuh(*pTraeger, *pBalken, 6, Verbinder(fall.nFormtyp, 0.06, 0.17), 0));
        // Applies the hanger to both members by way of their machining lists, so that the cuts are
        // there before the hanger is deleted.
        pBalken->Aktualisieren(TRUE);
        pTraeger->Aktualisieren(TRUE);
        // Set to zero after the first computation, so that what is counted below comes from the
        // deletion alone.
        pBalken->m_nAktualisiert = pTraeger->m_nAktualisiert = 0;
        CLoeschDienste::Get().LoescheBearbeitung(pSchuh);
        // The test's last pointer is given up before the counts are read, so work done when the
        // object itself goes is counted too.
        pSchuh = nullptr;
        EXPECT_EQ(pBalken->m_nAktualisiert, fall.nBalken);
        EXPECT_EQ(pTraeger->m_nAktualisiert, fall.nTraeger);
        if (fall.nBalken)
        {
            EXPECT_NEAR(Volumen(*pBalken->GetKoerper()), 4 * 0.1 * 0.2, 1e-9) << "the recess is gone";
            EXPECT_EQ(pBalken->GetBohrungen().GetSize(), 0);
        }
    }
}

// The mapping keeps both axes and shifts by 1 along x. Points must take up the shift, while the
// depth vector, being a direction, must stay as it was.
TEST_F(Balkenschuh, AMoveTakesThePointsTheSheetAndTheDrillBodiesAlong)
{
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    const CRefPointer<CBalkenschuh> pSchuh(
        new CBalkenschuh(*pTraeger, *pBalken, 6, Verbinder(Satz::kVerdecktStahl, 0.06, 0.2), 1));
    pSchuh->ModifyKoerper(pBalken);
    const CPunkt verschiebung(1, 0, 0);
    const CAffineAbbildung abbildung(CPunkt(1, 0, 0), CPunkt(0, 1, 0), &verschiebung);
    double dVorher = 0.0, dBlechMax = 0.0;
    GetKoerperAusdehnung(*pSchuh->GetBlech(), CPunkt(1, 0, 0), dVorher, dBlechMax);
    pSchuh->Transformiere(&abbildung);
    EXPECT_TRUE(*pSchuh->GetAnkerPunkt() == CPunkt(5, 0.05, 0.24));
    EXPECT_TRUE(*pSchuh->GetTiefenVektor() == CPunkt(-0.05, 0, 0)) << "a direction does not move";
    double dNachher = 0.0;
    GetKoerperAusdehnung(*pSchuh->GetBlech(), CPunkt(1, 0, 0), dNachher, dBlechMax);
    EXPECT_NEAR(dNachher - dVorher, 1.0, 1e-9);
    double dBohrMin = 0.0, dBohrMax = 0.0;
    GetKoerperAusdehnung(*pSchuh->GetBohrungen().GetAt(1), CPunkt(1, 0, 0), dBohrMin, dBohrMax);
    // Before the move the drill body reaches from about 3.998 - 0.0325 = 3.9655, and after it from
    // 4.9655. A body left behind would lie below 4.1 and miss the bound.
    EXPECT_GT(dBohrMin, 4.9);
}

// The width sought is 0.2. Of 0.14, 0.2, 0.3 and 0.2 the second entry is taken: 0.14 is too
// narrow, 0.3 is larger than needed, and a later record of the same width does not displace the
// first.
TEST_F(Balkenschuh, TheDatabaseChoiceTakesTheSmallestRecordAtLeastAsWideAsTheMember)
{
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    CRefObjectArray<Satz> saetze(1);
    for (const double dBreite : {0.14, 0.2, 0.3, 0.2})
        saetze.Add(Verbinder(Satz::kBalkenschuh, dBreite));
    saetze.Add(Verbinder(Satz::kTypI, 0.2));
    const CRefPointer<CBalkenschuh> pSchuh(new CBalkenschuh(*pTraeger, *pBalken, 6, nullptr, 1));
    // The carrier, its first member, is 0.2 wide.
    ASSERT_TRUE(WaehleBalkenschuh(*pSchuh, saetze));
    // Compared by address: the hanger holds the very record from the list and not a copy.
    EXPECT_EQ(pSchuh->GetVerbinder(), saetze.GetAt(2)) << "the first of the two that fit exactly";
    CRefObjectArray<Satz> zuKlein(1);
    zuKlein.Add(Verbinder(Satz::kBalkenschuh, 0.1));
    zuKlein.Add(Verbinder(Satz::kBalkenschuh, 0.12));
    // The hanger already has a record from the first choice, and the new choice replaces it.
    ASSERT_TRUE(WaehleBalkenschuh(*pSchuh, zuKlein));
    EXPECT_EQ(pSchuh->GetVerbinder(), zuKlein.GetAt(2)) << "none fits: the largest";
    // An empty list is reported as FALSE and also takes away the record the hanger had, as the
    // next line checks.
    EXPECT_FALSE(WaehleBalkenschuh(*pSchuh, CRefObjectArray<Satz>(1)));
    EXPECT_EQ(pSchuh->GetVerbinder(), nullptr);
}
TEST_F(Balkenschuh, StoredFormsReadBackAndEveryTruncationIsRefused)
{
    // Starts the count of machinings over before the hanger is made, so that the stored bytes do
    // not depend on what ran earlier.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    // Before its first application: no points, drill bodies or sheet; the members are stored with
    // records of their own.
    const CRefPointer<CBalkenschuh> pSchuh(
        new CBalkenschuh(*pTraeger, *pBalken, 6, Verbinder(Satz::kTypI), 1));
    pSchuh->EntferneHolz(pTraeger);
    pSchuh->EntferneHolz(pBalken);
    const CRefPointer<CBalkenschuh> pGelesen = golden_satz::WieGolden(*pSchuh, "Balkenschuh-v5.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetHolzEnde(), 6);
    ASSERT_NE(pGelesen->GetVerbinder(), nullptr);
    EXPECT_EQ(pGelesen->GetVerbinder()->BEZ.GetString(), CString("BS 100"));
    EXPECT_EQ(pGelesen->GetVerbinder()->Formtyp.m_Value, Satz::kTypI);
    EXPECT_EQ(pGelesen->GetAnkerPunkt(), nullptr);

    // The sheet is stored here by itself and without any drawn faces, so this record covers its
    // own values: form type, thickness, designation and reference point.
    const CRefPointer<CBalkenschuh_Blech> pBlech(new CBalkenschuh_Blech);
    pBlech->m_Formtyp = Int(Satz::kVerdecktStahl);
    pBlech->m_Blechdicke = Double(0.005);
    pBlech->SetBezeichnung("BS 100");
    pBlech->SetBezugspunkt(CPunkt(4, 0.05, 0.24));
    const CRefPointer<CBalkenschuh_Blech> pBlechGelesen =
        golden_satz::WieGolden(*pBlech, "Balkenschuh_Blech-v2.hex");
    ASSERT_NE(pBlechGelesen, nullptr);
    EXPECT_EQ(pBlechGelesen->m_Formtyp.m_Value, Satz::kVerdecktStahl);
    EXPECT_EQ(pBlechGelesen->m_Blechdicke.m_Value, 0.005);
    EXPECT_EQ(pBlechGelesen->GetBezeichnung(), CString("BS 100"));
    EXPECT_TRUE(pBlechGelesen->GetBezugspunkt() == CPunkt(4, 0.05, 0.24));
}

// The counterpart to the record of a hanger not yet applied: here the application has filled the
// four points, the sheet and the drill body, and the members are taken off again before storing.
TEST_F(Balkenschuh, AnAppliedConcealedHangerKeepsItsPointsSheetAndDrillBody)
{
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    const CRefPointer<CBalkenschuh> pSchuh(
        new CBalkenschuh(*pTraeger, *pBalken, 6, Verbinder(Satz::kVerdecktHolz, 0.06, 0.2), 1));
    pSchuh->ModifyKoerper(pBalken);
    pSchuh->EntferneHolz(pTraeger);
    pSchuh->EntferneHolz(pBalken);
    const archiv_test::Bytes bytes = archiv_test::Store(pSchuh.operator CBalkenschuh*());
    const CRefPointer<CBalkenschuh> pGelesen = archiv_test::Load<CBalkenschuh>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    // Pairs of the pointer read back and the one stored. The loop checks the first for null before
    // it compares the values, since a missing point reads back as a null pointer.
    for (const auto& [pIst, pSoll] : {std::pair{pGelesen->GetAnkerPunkt(), pSchuh->GetAnkerPunkt()},
                                      std::pair{pGelesen->GetTiefenVektor(), pSchuh->GetTiefenVektor()},
                                      std::pair{pGelesen->GetBreitenVektor(), pSchuh->GetBreitenVektor()},
                                      std::pair{pGelesen->GetHoehenVektor(), pSchuh->GetHoehenVektor()}})
    {
        ASSERT_NE(pIst, nullptr);
        EXPECT_TRUE(*pIst == *pSoll);
    }
    ASSERT_NE(pGelesen->GetBlech(), nullptr);
    // The number of faces stands in for the shape: a sheet that lost its geometry in storing would
    // have none.
    EXPECT_EQ(pGelesen->GetBlech()->GetAnzahlFlaechen(), pSchuh->GetBlech()->GetAnzahlFlaechen());
    EXPECT_EQ(pGelesen->GetBlech()->m_Formtyp.m_Value, Satz::kVerdecktHolz);
    ASSERT_EQ(pGelesen->GetBohrungen().GetSize(), 1);
    EXPECT_NEAR(pGelesen->GetBohrungen().GetAt(1)->GetDurchmesser(), 0.065, 1e-12);
}

TEST_F(Balkenschuh, OlderVersionsReadWithTheFieldsTheyHad)
{
    const CRefPointer<Satz> pSatz = Verbinder(Satz::kTypT);
    // An empty list stands for the drill bodies. After it both older layouts end with a null
    // object where the sheet belongs.
    CRefObjectArray<CBohrMultiPlane> keine(1);
    // Version 4 without the points; version 3 without the record and with an Int after the end.
    const archiv_test::Bytes v4 =
        archiv_fassung::AlteFassung<CBalkenschuh, CBaseBearbeitung>(4,
                                                                    [&](CArchive& ar)
                                                                    {
                                                                        ar.WriteObject(pSatz);
                                                                        ar << Int(5);
                                                                        keine.Serialize(ar);
                                                                        ar.WriteObject(nullptr);
                                                                    });
    const archiv_test::Bytes v3 =
        archiv_fassung::AlteFassung<CBalkenschuh, CBaseBearbeitung>(3,
                                                                    [&](CArchive& ar)
                                                                    {
                                                                        // The 6 is the picked end, and the 2 is the further
                                                                        // value that must be read past. If it were left in
                                                                        // the stream, the drill bodies after it would be
                                                                        // read from the wrong place.
                                                                        ar << Int(6) << Int(2);
                                                                        keine.Serialize(ar);
                                                                        ar.WriteObject(nullptr);
                                                                    });
    const CRefPointer<CBalkenschuh> p4 = archiv_test::Load<CBalkenschuh>(v4);
    ASSERT_NE(p4, nullptr);
    EXPECT_EQ(p4->GetHolzEnde(), 5);
    ASSERT_NE(p4->GetVerbinder(), nullptr);
    EXPECT_EQ(p4->GetVerbinder()->Formtyp.m_Value, Satz::kTypT);
    EXPECT_EQ(p4->GetAnkerPunkt(), nullptr);
    const CRefPointer<CBalkenschuh> p3 = archiv_test::Load<CBalkenschuh>(v3);
    ASSERT_NE(p3, nullptr);
    EXPECT_EQ(p3->GetHolzEnde(), 6);
    EXPECT_EQ(p3->GetVerbinder(), nullptr);
    for (const archiv_test::Bytes* pBytes : {&v4, &v3})
        archiv_fassung::JederAbschnittScheitert<CBalkenschuh>(*pBytes);
    // Version 6 is one above the current 5. Nothing follows the base class's part, so the refusal
    // must come from the version number and not from the contents.
    const archiv_test::Bytes v6 =
        archiv_fassung::AlteFassung<CBalkenschuh, CBaseBearbeitung>(6, [](CArchive&) {});
    EXPECT_EQ(archiv_fassung::Ursache<CBalkenschuh>(v6), CArchiveException::badSchema);
}
// The material database of the tests: its records in order.
class CTestVerbinder : public CBalkenverbinderAuswahl
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    // Adds the same record objects, not copies, which lets the test compare the hanger's record
    // with m_saetze by address.
    void Lade(CRefObjectArray<Satz>& saetze) const override
    {
        for (const CRefPointer<Satz>& pSatz : m_saetze)
            saetze.Add(pSatz);
    }
    std::vector<CRefPointer<Satz>> m_saetze;
};

TEST_F(Balkenschuh, AnOpenedProjectGivesEachHangerWithoutItsRecordTheOneThatFits)
{
    CTestVerbinder datenbank;
    datenbank.m_saetze = {Verbinder(Satz::kBalkenschuh, 0.14), Verbinder(Satz::kBalkenschuh, 0.24)};
    // Installed for this scope. The database is declared first, so it is destroyed after the
    // installation has ended.
    const CScopedInstall<CBalkenverbinderAuswahl> installiert(&datenbank);
    const CRefPointer<FHolz> pTraeger = Traeger();
    const CRefPointer<FHolz> pBalken = Balken();
    const CRefPointer<CBalkenschuh> pOhne(new CBalkenschuh(*pTraeger, *pBalken, 6, nullptr, 1));
    const CRefPointer<Satz> pEigener = Verbinder(Satz::kTypI);
    // A second joist of its own keeps this hanger from forming the same pair as pOhne.
    const CRefPointer<CBalkenschuh> pMit(new CBalkenschuh(*pTraeger, *Balken(), 6, pEigener, 1));
    // Takes no hanger as an argument: it works on those in the project, where the constructors
    // have entered both.
    CGesamtBerechnung::GibBalkenschuhenIhrenVerbinder();
    // Index 1 of a vector counted from 0 is the record 0.24 wide. The 0.14 one is narrower than
    // the carrier's 0.2 and is passed over.
    EXPECT_EQ(pOhne->GetVerbinder(), datenbank.m_saetze[1]) << "at least as wide as the 0.2 carrier";
    EXPECT_EQ(pMit->GetVerbinder(), pEigener) << "a hanger keeps its record";
}
} // namespace balkenschuh_test
