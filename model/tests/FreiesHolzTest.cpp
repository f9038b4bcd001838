// The user-defined timber: its frame against the rotation worked out by hand, its own carrier face,
// moving and turning it, the copy rules, the plane mode's coupling through the free-timber sheet,
// and its stored form against a golden record with the older layouts and every truncation.
#include "model/positions/FreiesHolz.h"
#include "model/positions/FreiesHolzBlattAuswahl.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace freies_holz_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// Degrees times this factor are radians. The timber takes its angles in radians while the tests
// state them in degrees, so 90 becomes about 1.5708.
constexpr double kGrad = std::numbers::pi / 180.0;

// A free timber of the size along the three angles (degrees) at the point.
CRefPointer<CFreiesHolz> FreiesHolz(double dLaenge, double dBreite, double a1, double a2, double a3,
                                    const CPunkt& punkt = CPunkt(0, 0, 0))
{
    CRefPointer<CFreiesHolz> pHolz(new CFreiesHolz(FALSE));
    // The width is a parameter, but the thickness is 0.2 for every timber built here.
    pHolz->SetQuerschnitt(dBreite, 0.2);
    // The value is written directly, without touching the status beside it. The plane-mode test
    // later looks for kSet in that status after AktualisiereEbenenWerte.
    pHolz->m_Laenge.m_Value = dLaenge;
    pHolz->SetWinkel1(a1 * kGrad, TRUE);
    pHolz->SetWinkel2(a2 * kGrad, TRUE);
    pHolz->SetWinkel3(a3 * kGrad, TRUE);
    pHolz->SetPunkt(punkt);
    return pHolz;
}

// Holds what one Init_Berechnung call delivers: x, y and z are directions and bezug is a position,
// a difference that IsPosition reports.
struct Rahmen
{
    CPunkt x, y, z, bezug;
};

Rahmen RahmenVon(CFreiesHolz& holz)
{
    Rahmen r;
    // A function that returns a value cannot use the ASSERT macros. A failed Init_Berechnung is
    // therefore reported here, and the frame is still returned with whatever the call left in it.
    EXPECT_TRUE(holz.Init_Berechnung(r.x, r.y, r.z, r.bezug, CFlaechenPosition()));
    return r;
}

// The corners of the face's outline in their order.
std::vector<CPunkt> Ecken(const CTraegerFlaeche& flaeche)
{
    // Each edge contributes its start point alone, so a closed outline of four edges gives four
    // corners with none repeated.
    std::vector<CPunkt> ecken;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        ecken.push_back(*pKante->GetAnfangsPunkt());
    return ecken;
}

// The free-timber sheet, active with a level plane system through the origin.
class FBlatt : public CFreiesHolzBlattAuswahl
{
public:
    bool GetEbenenSystem(CPunkt& u, CPunkt& v, CPunkt& ursprung, bool& bMitUrsprung) const override
    {
        u = CPunkt(1, 0, 0, FALSE, FALSE);
        v = CPunkt(0, 1, 0, FALSE, FALSE);
        // With the origin at (1, 2, 0), plane and model coordinates differ: the model point (3, 4,
        // 0) lies at 3 - 1 = 2 and 4 - 2 = 2 in the plane. An origin of zero would hide a
        // forgotten subtraction.
        ursprung = m_Ursprung;
        bMitUrsprung = true;
        return true;
    }
    void MerkeMasse(double dBreite, double dStaerke, double dObholz) override
    {
        m_dBreite = dBreite, m_dStaerke = dStaerke, m_dObholz = dObholz;
    }
    // Replaces the list instead of appending, so after a call it holds exactly two points, the
    // start at index 0 and the end at index 1. An empty list means that no call came.
    void SetzePunkte(const CPunkt& anfang, const CPunkt& ende) override { m_Punkte = {anfang, ende}; }
    void Uebernimm(const CFreiesHolz&) override { ++m_nUebernommen; }
    void BaueNeu() override { ++m_nGebaut; }

    CPunkt m_Ursprung{1, 2, 0};
    double m_dBreite = 0.0, m_dStaerke = 0.0, m_dObholz = 0.0;
    std::vector<CPunkt> m_Punkte;
    int m_nUebernommen = 0;
    int m_nGebaut = 0;
};

// googletest does not allow TEST and TEST_F in one suite, so the tests using this fixture are
// named FreiesHolzTest and the plain ones FreiesHolz. The tests that put a timber into the data
// base or through an archive use the fixture.
class FreiesHolzTest : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
};
} // namespace

// The frame's axes are the columns of the rotation, worked out term by term.
TEST(FreiesHolz, TheFrameIsTheRotationOfItsAnglesAtTheInsertionPoint)
{
    for (const auto& [a1, a2, a3] : {std::tuple{0.0, 0.0, 0.0}, std::tuple{30.0, 20.0, 10.0},
                                     std::tuple{-120.0, 45.0, 90.0}, std::tuple{200.0, -60.0, -35.0}})
    {
        // The first angle differs in all four cases, so it is enough to tell them apart in a
        // failure message.
        SCOPED_TRACE(a1);
        const CRefPointer<CFreiesHolz> pHolz = FreiesHolz(2.0, 0.1, a1, a2, a3, CPunkt(1, -2, 3));
        // The first angle turns the timber about the vertical, the second raises its axis and the
        // third rolls it about that axis. For 30, 20 and 10 degrees the x axis is (0.866 * 0.940,
        // 0.5 * 0.940, 0.342), about (0.814, 0.470, 0.342); the roll does not enter it.
        const double ca = std::cos(a1 * kGrad), sa = std::sin(a1 * kGrad), cb = std::cos(a2 * kGrad),
                     sb = std::sin(a2 * kGrad), cg = std::cos(a3 * kGrad), sg = std::sin(a3 * kGrad);
        const Rahmen r = RahmenVon(*pHolz);
        EXPECT_TRUE(r.x == CPunkt(ca * cb, sa * cb, sb));
        // With the first two angles at 0 and a roll of 90, y becomes (0, 0, 1) and z becomes (0,
        // -1, 0), which is the frame of the tipped timber in the next test.
        EXPECT_TRUE(r.y == CPunkt(-sa * cg - ca * sb * sg, ca * cg - sa * sb * sg, cb * sg));
        EXPECT_TRUE(r.z == CPunkt(sa * sg - ca * sb * cg, -ca * sg - sa * sb * cg, cb * cg));
        // The axis and the insertion point both compare equal to a point built from three numbers,
        // so equality does not tell a direction from a position and the kind needs its own check.
        EXPECT_FALSE(r.x.IsPosition());
        EXPECT_TRUE(r.bezug == CPunkt(1, -2, 3));
        EXPECT_TRUE(r.bezug.IsPosition());
    }
}

TEST(FreiesHolz, ItsOwnFaceIsTheRectangleOfLengthAndWidthFacingAgainstItsZ)
{
    const CRefPointer<CFreiesHolz> pHolz = FreiesHolz(2.0, 0.1, 0, 0, 0);
    CRefPointer<CTraegerFlaeche> pFlaeche;
    // The face comes back through the reference argument, which stays null when there is nothing
    // to build.
    pHolz->ErzeugeEigeneTraegerFlaeche(pFlaeche);
    ASSERT_NE(pFlaeche, nullptr);
    const std::vector<CPunkt> ecken = Ecken(*pFlaeche);
    // The search below would find the four corners even among five, so the number is checked
    // first.
    ASSERT_EQ(ecken.size(), 4u);
    // Turned to face down, the outline runs the other way round from the same corners.
    for (const CPunkt& erwartet : {CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 0.1, 0), CPunkt(0, 0.1, 0)})
        EXPECT_TRUE(std::ranges::any_of(ecken, [&](const CPunkt& p) { return p == erwartet; }))
            << erwartet.x << " " << erwartet.y;
    ASSERT_NE(pFlaeche->GetNormale(), nullptr);
    // At zero angles the timber's z is (0, 0, 1), and the opposite of it is (0, 0, -1).
    EXPECT_TRUE(*pFlaeche->GetNormale() == CPunkt(0, 0, -1, FALSE, FALSE));
    // Length 2.0 times width 0.1 gives 0.2. The thickness happens to be 0.2 as well but has no
    // part in this area.
    EXPECT_NEAR(pFlaeche->GetInhalt(), 0.2, 1e-9);

    // Turned up on its side about its axis, the face stands and still looks against Z.
    const CRefPointer<CFreiesHolz> pGekippt = FreiesHolz(2.0, 0.1, 0, 0, 90);
    CRefPointer<CTraegerFlaeche> pStehend;
    pGekippt->ErzeugeEigeneTraegerFlaeche(pStehend);
    ASSERT_NE(pStehend, nullptr);
    // Rolled by 90 degrees the timber's z is (0, -1, 0), so the normal against it is (0, 1, 0).
    EXPECT_TRUE(*pStehend->GetNormale() == CPunkt(0, 1, 0, FALSE, FALSE));

    // Without a width or a length there is no face, and the contour holds none.
    for (const auto& [dLaenge, dBreite] : {std::pair{0.0, 0.1}, std::pair{2.0, 0.0}, std::pair{1e-7, 0.1}})
    {
        // The third pair has a length of 1e-7, which is above zero and still gives no face, so the
        // test for an empty size works with a tolerance.
        SCOPED_TRACE(dLaenge);
        const CRefPointer<CFreiesHolz> pLeer = FreiesHolz(dLaenge, dBreite, 0, 0, 0);
        CRefPointer<CTraegerFlaeche> pKeine;
        pLeer->ErzeugeEigeneTraegerFlaeche(pKeine);
        EXPECT_EQ(pKeine, nullptr);
        CTraegerArray kontur;
        CFlaechenPosition position;
        // GetKontur1 reports success even when it found no contour, so a caller has to look at the
        // array's size before reading an entry.
        EXPECT_TRUE(pLeer->GetKontur1(kontur, position, CTraegerArray()));
        EXPECT_EQ(kontur.GetSize(), 0);
    }
}

TEST(FreiesHolz, OnItsCarrierPlaneTheContourIsThePositionsPlane)
{
    const CRefPointer<CTraegerFlaeche> pEbene = TraegerRechteck(0, 3, 0, 2);
    const CRefPointer<CFreiesHolz> pHolz = FreiesHolz(2.0, 0.1, 0, 0, 0);
    // At 1 the contour is the carrier plane of the position, at 0 the timber's own face. Both
    // halves of the test use the same timber and position, so this switch alone makes the
    // difference.
    pHolz->m_MitTraegerFlaeche.m_Value = 1;
    const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pHolz, pEbene, 0));
    CTraegerArray kontur;
    EXPECT_TRUE(pHolz->GetKontur1(kontur, *pPosition, CTraegerArray()));
    ASSERT_EQ(kontur.GetSize(), 1);
    // Pointers are compared, so the entry must be the plane itself and not an equal copy. The
    // array is read from m_nBase on, not from a literal 0.
    EXPECT_EQ(kontur.GetAt(kontur.m_nBase), static_cast<CTraegerFlaeche*>(pEbene));
    pHolz->m_MitTraegerFlaeche.m_Value = 0;
    // A fresh array keeps the plane found by the first call from being taken for the result of the
    // second.
    CTraegerArray eigene;
    pHolz->GetKontur1(eigene, *pPosition, CTraegerArray());
    ASSERT_EQ(eigene.GetSize(), 1);
    EXPECT_NE(eigene.GetAt(eigene.m_nBase), static_cast<CTraegerFlaeche*>(pEbene));
}

TEST(FreiesHolz, MovingAndTurningChangesTheAnglesAndTheInsertionPointOnly)
{
    struct Fall
    {
        const char* name;
        CAffineAbbildung abbildung;
        // The angles expected after the mapping, in degrees. Each case starts from 10, 20 and 5
        // degrees at the point (1, 2, 1).
        double a1, a2, a3;
        CPunkt punkt;
    };
    const CPunkt verschiebung(1.0, -2.0, 0.5);
    // The translation adds (1, -2, 0.5) to (1, 2, 1), giving (2, 0, 1.5), and leaves the angles
    // alone. The quarter turn takes (x, y) to (-y, x), so (1, 2, 1) becomes (-2, 1, 1). Because
    // its axis is z, it adds 90 to the first angle and changes neither the rise nor the roll.
    const Fall faelle[] = {
        {"a translation", CAffineAbbildung(CMatrix(), &verschiebung), 10, 20, 5, CPunkt(2, 0, 1.5)},
        {"a quarter turn about z",
         CAffineAbbildung(CPunkt(0, 0, 1, FALSE, FALSE), std::numbers::pi / 2, nullptr), 100, 20, 5,
         CPunkt(-2, 1, 1)},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // Built anew for each case, because Transformiere changes the timber in place.
        const CRefPointer<CFreiesHolz> pHolz = FreiesHolz(2.0, 0.1, 10, 20, 5, CPunkt(1, 2, 1));
        // The picked start equals the insertion point before the mapping, so a mapping applied to
        // both would show in the last checks.
        pHolz->m_Anfangspunkt = CPunkt(1, 2, 1);
        pHolz->m_Endpunkt = CPunkt(3, 2, 1);
        pHolz->Transformiere(fall.abbildung);
        double a1 = 0.0, a2 = 0.0, a3 = 0.0;
        pHolz->GetWinkel(a1, a2, a3);
        EXPECT_NEAR(a1, fall.a1 * kGrad, 1e-7);
        EXPECT_NEAR(a2, fall.a2 * kGrad, 1e-7);
        EXPECT_NEAR(a3, fall.a3 * kGrad, 1e-7);
        // The value keeps degrees beside radians, and both have to follow the new angle. The
        // tolerance is wider here because 1e-7 radians are about 5.7e-6 degrees.
        EXPECT_NEAR(pHolz->GetWinkel1Wert().m_Degrees, fall.a1, 1e-5);
        EXPECT_EQ(pHolz->GetWinkel1Wert().m_Status, CBasisWert::kSet);
        EXPECT_TRUE(pHolz->GetPunkt() == fall.punkt);
        EXPECT_EQ(pHolz->m_PunktX.m_Status, CBasisWert::kSet);
        // The picked points stay where they were picked.
        EXPECT_TRUE(pHolz->m_Anfangspunkt == CPunkt(1, 2, 1));
        EXPECT_TRUE(pHolz->m_Endpunkt == CPunkt(3, 2, 1));
    }
}

TEST_F(FreiesHolzTest, ACopyTakesThePlacingButNeitherTheJoinedMembersNorThePlaneCoordinates)
{
    const CRefPointer<CFreiesHolz> pVorlage = FreiesHolz(2.5, 0.12, 30, 10, 0, CPunkt(1, 2, 3));
    pVorlage->m_MitTraegerFlaeche.m_Value = 1;
    pVorlage->m_InEbene.m_Value = 1;
    pVorlage->m_Anfangspunkt = CPunkt(1, 2, 3);
    pVorlage->m_Endpunkt = CPunkt(3, 2, 3);
    pVorlage->m_AnteilAnfang.m_Value = 0.25;
    pVorlage->m_AnteilEnde.m_Value = 0.75;
    // This field and the four after it are left out by the copy. Each gets a value other than 0
    // first, so that the 0 read from the copy proves it was not taken over.
    pVorlage->m_AnfangX.m_Value = 4.0;
    pVorlage->m_WinkelInEbene.m_Value = 1.0;
    pVorlage->m_ObholzWert.m_Value = 0.3;
    pVorlage->m_nVerbindungsWert1 = 7;
    pVorlage->m_Wert8.m_Value = 9;

    // The second argument decides whether the copy enters the data base. The last check passes
    // FALSE and gets a copy outside it.
    const CRefPointer<CFreiesHolz> pKopie(new CFreiesHolz(*pVorlage, TRUE));
    EXPECT_TRUE(pKopie->IsInDataBase());
    EXPECT_EQ(pKopie->m_MitTraegerFlaeche.m_Value, 1);
    // The plane mode is copied although the plane coordinates are not. They are 0 in the copy
    // until AktualisiereEbenenWerte works them out from its points, so they mean nothing before
    // that.
    EXPECT_EQ(pKopie->m_InEbene.m_Value, 1);
    EXPECT_NEAR(pKopie->GetWinkel1Wert().m_Value, 30 * kGrad, 1e-12);
    EXPECT_TRUE(pKopie->GetPunkt() == CPunkt(1, 2, 3));
    EXPECT_DOUBLE_EQ(pKopie->m_Laenge.m_Value, 2.5);
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.12);
    EXPECT_TRUE(pKopie->m_Endpunkt == CPunkt(3, 2, 3));
    EXPECT_DOUBLE_EQ(pKopie->m_AnteilEnde.m_Value, 0.75);
    EXPECT_DOUBLE_EQ(pKopie->m_AnfangX.m_Value, 0.0);
    EXPECT_DOUBLE_EQ(pKopie->m_WinkelInEbene.m_Value, 0.0);
    EXPECT_DOUBLE_EQ(pKopie->m_ObholzWert.m_Value, 0.0);
    EXPECT_EQ(pKopie->m_nVerbindungsWert1, 0);
    EXPECT_EQ(pKopie->m_Wert8.m_Value, 0);
    EXPECT_FALSE(CFreiesHolz(*pVorlage, FALSE).IsInDataBase());
}

TEST(FreiesHolz, ItsKindAndItsNameForTheUser)
{
    CFreiesHolz holz;
    EXPECT_EQ(holz.GetTyp(), 15);
    EXPECT_EQ(holz.GetNameID(), static_cast<UINT>(IDS_KIND_USER));
    // As long as no variant is set, the user sees the general name of the kind; SetVariante
    // replaces it.
    EXPECT_EQ(holz.GetBenutzerBezeichnungId(), IDS_KIND_USER);
    holz.SetVariante(IDS_KIND_CONNECTING);
    EXPECT_EQ(holz.GetBenutzerBezeichnungId(), IDS_KIND_CONNECTING);
    CFlaechenPosition position;
    EXPECT_TRUE(holz.IstHochkant(position));
}

TEST(FreiesHolz, InThePlaneModeTheDirectionMovesOnlyTheEndPoint)
{
    FBlatt blatt;
    // Declared after the sheet, so it is destroyed first and the installation does not outlive the
    // sheet. The next test counts on no sheet being installed.
    const CScopedInstall<CFreiesHolzBlattAuswahl> installiert(&blatt);
    // Along x from (2, 2) in the plane, 1.5 long: from (3, 4, 0) in the model.
    const CRefPointer<CFreiesHolz> pHolz = FreiesHolz(1.5, 0.1, 0, 0, 0, CPunkt(3, 4, 0));
    pHolz->m_InEbene.m_Value = 1;
    pHolz->m_Anfangspunkt = CPunkt(3, 4, 0);
    pHolz->m_Endpunkt = CPunkt(4.5, 4, 0);
    // Needs the mode switch, both picked points and the installed sheet, so all of them are set
    // before. The start becomes (3 - 1, 4 - 2) = (2, 2) and the end's x becomes 4.5 - 1 = 3.5.
    pHolz->AktualisiereEbenenWerte();
    EXPECT_DOUBLE_EQ(pHolz->m_AnfangX.m_Value, 2.0);
    EXPECT_DOUBLE_EQ(pHolz->m_AnfangY.m_Value, 2.0);
    EXPECT_DOUBLE_EQ(pHolz->m_EndeX.m_Value, 3.5);
    EXPECT_NEAR(pHolz->m_WinkelInEbene.m_Value, 0.0, 1e-12);
    EXPECT_EQ(pHolz->m_Laenge.m_Status, CBasisWert::kSet);

    pHolz->m_WinkelInEbene.SetRadians(std::numbers::pi / 2);
    // Starting at -1, a result of 0 or more shows that the call wrote it.
    int nErgebnis = -1;
    // A new angle keeps the start and the length and moves the end: (3, 4, 0) plus 1.5 along (cos
    // 90, sin 90) is (3, 5.5, 0). The timber hands both points to the sheet and has it build
    // again.
    EXPECT_TRUE(pHolz->OnUpdateDataItemEx(IDV_FREIESHOLZ_WINKEL_IN_EBENE, 0, 0, nErgebnis));
    EXPECT_GE(nErgebnis, 0);
    EXPECT_TRUE(pHolz->m_Anfangspunkt == CPunkt(3, 4, 0));
    EXPECT_TRUE(pHolz->m_Endpunkt == CPunkt(3, 5.5, 0));
    EXPECT_DOUBLE_EQ(pHolz->m_Laenge.m_Value, 1.5);
    ASSERT_EQ(blatt.m_Punkte.size(), 2u);
    EXPECT_TRUE(blatt.m_Punkte[1] == CPunkt(3, 5.5, 0));
    EXPECT_EQ(blatt.m_nGebaut, 1);

    // A size is remembered for the next timber; any other value is taken over.
    pHolz->SetBreite(0.14);
    EXPECT_TRUE(pHolz->OnUpdateDataItemEx(IDV_FREIESHOLZ_BREITE, 0, 0, nErgebnis));
    EXPECT_DOUBLE_EQ(blatt.m_dBreite, 0.14);
    // Still 0 after the width, and also after the angle before it, which reached the sheet through
    // SetzePunkte instead.
    EXPECT_EQ(blatt.m_nUebernommen, 0);
    EXPECT_TRUE(pHolz->OnUpdateDataItemEx(IDV_FREIESHOLZ_PUNKT_Z, 0, 0, nErgebnis));
    EXPECT_EQ(blatt.m_nUebernommen, 1);
    // Ending the input takes the timber over once more, although no value changed in between.
    EXPECT_EQ(pHolz->EndData(0, nullptr), 0);
    EXPECT_EQ(blatt.m_nUebernommen, 2);
    // One build came from the angle; the width, the height of the point and EndData add the other
    // three.
    EXPECT_EQ(blatt.m_nGebaut, 4);

    // Not in the plane mode, the plane coordinates stay.
    pHolz->m_InEbene.m_Value = 0;
    // The 9.0 is a marker, since working it out from the start point would give 3 - 1 = 2.
    pHolz->m_AnfangX.m_Value = 9.0;
    pHolz->AktualisiereEbenenWerte();
    EXPECT_DOUBLE_EQ(pHolz->m_AnfangX.m_Value, 9.0);
}

TEST(FreiesHolz, WithoutTheFreeTimberSheetThePlaneCoordinatesStay)
{
    const CRefPointer<CFreiesHolz> pHolz = FreiesHolz(1.5, 0.1, 0, 0, 0, CPunkt(3, 4, 0));
    pHolz->m_InEbene.m_Value = 1;
    // Without a sheet there is no plane system to convert with. The 9.0 and the end point below
    // are markers that a calculation going ahead regardless would overwrite.
    pHolz->m_AnfangX.m_Value = 9.0;
    pHolz->m_Endpunkt = CPunkt(4.5, 4, 0);
    pHolz->AktualisiereEbenenWerte();
    pHolz->EndeAusLaengeUndWinkel();
    EXPECT_DOUBLE_EQ(pHolz->m_AnfangX.m_Value, 9.0);
    EXPECT_TRUE(pHolz->m_Endpunkt == CPunkt(4.5, 4, 0));
    int nErgebnis = -1;
    // The change is still handled and still gives a result, so a missing sheet is no error for the
    // caller.
    EXPECT_TRUE(pHolz->OnUpdateDataItemEx(IDV_FREIESHOLZ_ANFANG_X, 0, 0, nErgebnis));
    EXPECT_GE(nErgebnis, 0);
}

TEST_F(FreiesHolzTest, StoredAsItsGoldenRecordKeepingTheValuesOnlyTheFileHolds)
{
    // At 90 degrees the timber runs along y, so its length of 2.0 leads from (1, 2, 3) to (1, 4,
    // 3), the end point set below.
    const CRefPointer<CFreiesHolz> pHolz = FreiesHolz(2.0, 0.1, 90, 0, 0, CPunkt(1, 2, 3));
    pHolz->m_Wert8.m_Value = 8;
    pHolz->m_Wert8.m_Status = CBasisWert::kEntered;
    // The unnamed values differ from one another so that exchanged fields show, and they are exact
    // in binary so that no rounding blurs the comparison.
    pHolz->m_Wert7a.m_Value = 7.25;
    pHolz->m_Wert7b.m_Value = -7.5;
    pHolz->m_Wert6a.m_Value = 6.125;
    pHolz->m_Wert6b.m_Value = 0.0625;
    pHolz->m_Wert6b.m_Status = CBasisWert::kSet;
    pHolz->m_nVerbindungsWert1 = 3;
    pHolz->m_nVerbindungsWert2 = -4;
    pHolz->m_Anfangspunkt = CPunkt(1, 2, 3);
    pHolz->m_AnteilAnfang.m_Value = 0.5;
    pHolz->m_Endpunkt = CPunkt(1, 4, 3);
    pHolz->m_AnteilEnde.m_Value = 0.5;
    pHolz->m_InEbene.m_Value = 1;
    pHolz->m_Laenge.m_Value = 2.0;
    pHolz->m_Laenge.m_Status = CBasisWert::kEntered;
    pHolz->m_MitTraegerFlaeche.m_Value = 0;
    // Compares the stored bytes with the golden record and hands back the timber read again. A
    // changed field order could pass a mere round trip, because writer and reader would change
    // together; the record catches it.
    const CRefPointer<CFreiesHolz> pGelesen = WieGolden<CFreiesHolz>(*pHolz, "FreiesHolz-v8.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Wert8.m_Value, 8);
    EXPECT_EQ(pGelesen->m_Wert8.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pGelesen->m_Wert7a.m_Value, 7.25);
    EXPECT_DOUBLE_EQ(pGelesen->m_Wert7b.m_Value, -7.5);
    EXPECT_DOUBLE_EQ(pGelesen->m_Wert6a.m_Value, 6.125);
    EXPECT_DOUBLE_EQ(pGelesen->m_Wert6b.m_Value, 0.0625);
    EXPECT_EQ(pGelesen->m_nVerbindungsWert2, -4);
    EXPECT_TRUE(pGelesen->m_Endpunkt == CPunkt(1, 4, 3));
    EXPECT_EQ(pGelesen->m_InEbene.m_Value, 1);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge.m_Value, 2.0);
    EXPECT_EQ(pGelesen->GetVerbundenesHolz1(), nullptr);
    EXPECT_TRUE(pGelesen->GetPunkt() == CPunkt(1, 2, 3));
}

TEST_F(FreiesHolzTest, OlderVersionsAreReadInTheirOwnLayouts)
{
    // The point arrives as const, while Serialize also loads and so needs an object it may change;
    // hence the copy.
    const auto punkt = [](CArchive& ar, const CPunkt& p)
    {
        CPunkt kopie = p;
        kopie.Serialize(ar);
    };
    struct Fall
    {
        const char* name;
        WORD wVersion;
        std::function<void(CArchive&)> schreibe;
        int nInEbene, nMitTraegerFlaeche;
        double dAnteilAnfang;
        CPunkt ende;
    };
    // The layout grows at the front. Versions 1 and 2 hold the length and a word, version 3 puts
    // the plane mode before them, and version 4 puts both points with their shares before that.
    // The word switches to the carrier plane when it is exactly 1; a 2 reads as 0. Fields that a
    // version lacks are expected as 0.
    const Fall faelle[] = {
        {"version 1, an own face", 1, [](CArchive& ar) { ar << Double(2.0) << LONG(0); }, 0, 0, 0.0,
         CPunkt(0, 0, 0)},
        {"version 2 on its carrier plane", 2, [](CArchive& ar) { ar << Double(2.0) << LONG(1); }, 0, 1, 0.0,
         CPunkt(0, 0, 0)},
        {"version 2 with another word", 2, [](CArchive& ar) { ar << Double(2.0) << LONG(2); }, 0, 0, 0.0,
         CPunkt(0, 0, 0)},
        {"version 3 in a plane", 3, [](CArchive& ar) { ar << LONG(1) << Double(2.0) << LONG(0); }, 1, 0, 0.0,
         CPunkt(0, 0, 0)},
        {"version 4 with its points", 4,
         [&](CArchive& ar)
         {
             // The order is start, its share, end, its share, then the plane mode, the length and
             // the carrier word as in version 3.
             punkt(ar, CPunkt(1, 1, 0));
             ar << 0.25;
             punkt(ar, CPunkt(3, 1, 0));
             ar << 0.75 << LONG(1) << Double(2.0) << LONG(1);
         },
         1, 1, 0.25, CPunkt(3, 1, 0)},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const Bytes bytes = AlteFassung<CFreiesHolz, CAufPunktHolz>(fall.wVersion, fall.schreibe);
        const CRefPointer<CFreiesHolz> pGelesen = Load<CFreiesHolz>(bytes);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_DOUBLE_EQ(pGelesen->m_Laenge.m_Value, 2.0);
        EXPECT_EQ(pGelesen->m_InEbene.m_Value, fall.nInEbene);
        EXPECT_EQ(pGelesen->m_MitTraegerFlaeche.m_Value, fall.nMitTraegerFlaeche);
        EXPECT_DOUBLE_EQ(pGelesen->m_AnteilAnfang.m_Value, fall.dAnteilAnfang);
        EXPECT_TRUE(pGelesen->m_Endpunkt == fall.ende);
        // Runs on bytes that have just loaded whole, so a shortened record fails because of what
        // was cut off and not because of the layout.
        JederAbschnittScheitert<CFreiesHolz>(bytes);
    }
    // Zero lies below the first version, 9 is the first one too high, and 0xFFFF is the largest
    // number the field can hold.
    for (const WORD wVersion : {WORD(0), WORD(9), WORD(0xFFFF)})
        EXPECT_EQ(Ursache<CFreiesHolz>(AlteFassung<CFreiesHolz, CAufPunktHolz>(wVersion,
                                                                               [](CArchive& ar)
                                                                               {
                                                                                   // Plenty of zeros follow the version, so the refusal
                                                                                   // has to come from the number itself and not from
                                                                                   // running out of data.
                                                                                   for (int i = 0; i < 50;
                                                                                        ++i)
                                                                                       ar << LONG(0);
                                                                               })),
                  CArchiveException::badSchema)
            << wVersion;
}
} // namespace freies_holz_test
