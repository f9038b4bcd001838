// The user-defined trimmer: its ends from the two members it is made from, the members it
// interrupts, the coupling of its point's plan y and height on the trimmer sheet, its stored form
// against a golden record with the older version and every truncation.
#include "model/positions/FreierWechsel.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/WechselBlattAuswahl.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace freier_wechsel_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// Builds members on one shared division and holds the references to them and their positions, so
// the raw pointers given to the trimmers stay valid for the whole test.
class FreierWechselTest : public ProjektSpeicherTest
{
protected:
    // A member on a new position of the division at v, its pattern of the width.
    CHolz* HolzBei(double v, double dBreite)
    {
        CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, m_pTeilung, FALSE));
        CRefPointer<CHolzMuster> pMuster(new CHolzMuster(CBreite(2, dBreite), CStaerke(2, 0.2), FALSE));
        pPosition->SetMuster(pMuster);
        m_Positionen.push_back(pPosition);
        // The vector holds the reference and the caller gets the plain pointer. It points to the
        // member and not to the vector's element, so it survives when a later call makes the
        // vector grow.
        return m_Hoelzer.emplace_back(new CHolz(pPosition, FALSE));
    }

    // Declared before the model objects, so it is constructed before them and destroyed after
    // them.
    CAktuelleProjektVersion m_Version;
    CRefPointer<CTeilung> m_pTeilung{new CTeilung(FALSE)};
    std::vector<CRefPointer<CTeilungsPosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

// The inner faces lie half a width from the members' axes: 1.0 + 0.08 / 2 = 1.04 at the lower one
// and 1.8 - 0.12 / 2 = 1.74 at the upper one. The second pass swaps the picks and must give the
// same ends.
TEST_F(FreierWechselTest, ItRunsFromTheLowerMembersInnerFaceToTheUpperOnesWhicheverIsPickedFirst)
{
    CHolz* pUnten = HolzBei(1.0, 0.08);
    CHolz* pOben = HolzBei(1.8, 0.12);
    for (const auto& [pErstes, pZweites] : {std::pair{pUnten, pOben}, std::pair{pOben, pUnten}})
    {
        const CFreierWechsel wechsel(pErstes, pZweites, FALSE);
        EXPECT_DOUBLE_EQ(wechsel.m_PunktX, 1.04);
        // The start is marked as calculated, not as entered by the user.
        EXPECT_EQ(wechsel.m_PunktX.m_Status, CBasisWert::kSet);
        EXPECT_DOUBLE_EQ(wechsel.GetPunktXEnde(), 1.74);
        EXPECT_EQ(wechsel.GetArt(), 9);
        EXPECT_EQ(wechsel.GetTyp(), 9);
        EXPECT_EQ(wechsel.GetNameID(), IDS_KIND_FREE_TRIMMER);
        EXPECT_EQ(wechsel.GetBenutzerBezeichnungId(), IDS_KIND_FREE_TRIMMER);
        EXPECT_FALSE(wechsel.WerkstoffPruefen());
        EXPECT_DOUBLE_EQ(wechsel.GetBreiteMass(), 0.0) << "as wide as its dialog makes it";
    }
    // Two members at one place keep the order they were given in.
    CHolz* pGleich = HolzBei(1.0, 0.12);
    // With equal places nothing is swapped: the start is 1.0 + 0.06 = 1.06 from the first member
    // and the end 1.0 - 0.04 = 0.96 from the second, so the end lies before the start. Swapped,
    // they would be 1.04 and 0.94.
    const CFreierWechsel gleich(pGleich, pUnten, FALSE);
    EXPECT_DOUBLE_EQ(gleich.m_PunktX, 1.06);
    EXPECT_DOUBLE_EQ(gleich.GetPunktXEnde(), 0.96);
}

// Both members must be given and both must stand on a division. If either condition fails, the one
// good member is not used either, and the start stays at 0 and unset.
TEST_F(FreierWechselTest, WithoutTwoDivisionMembersItEndsWhereItStarts)
{
    // A member made without a division position, so there is no place to take an end from.
    const CRefPointer<CHolz> pFrei(new CHolz);
    CHolz* pSparren = HolzBei(1.0, 0.08);
    const struct
    {
        const CHolz* pErstes;
        const CHolz* pZweites;
    } faelle[] = {{nullptr, nullptr}, {pSparren, nullptr}, {pFrei, pSparren}, {pSparren, pFrei}};
    for (const auto& fall : faelle)
    {
        const CFreierWechsel wechsel(fall.pErstes, fall.pZweites, FALSE);
        EXPECT_DOUBLE_EQ(wechsel.m_PunktX, 0.0);
        EXPECT_EQ(wechsel.m_PunktX.m_Status, CBasisWert::kUnset);
        EXPECT_DOUBLE_EQ(wechsel.GetPunktXEnde(), wechsel.m_PunktX);
    }
}

// The value is a choice and not a set of bits: 0 cuts below, 1 above, 3 both, and 2 cuts nothing.
// Values outside 0 to 3 cut nothing either.
TEST_F(FreierWechselTest, TheInterruptingValueTellsWhichSideItCuts)
{
    const struct
    {
        LONG nWert;
        BOOL bOben;
        BOOL bUnten;
    } faelle[] = {{0, FALSE, TRUE}, {1, TRUE, FALSE},  {2, FALSE, FALSE},
                  {3, TRUE, TRUE},  {4, FALSE, FALSE}, {-1, FALSE, FALSE}};
    CFreierWechsel wechsel(FALSE);
    EXPECT_EQ(wechsel.m_Unterbrechung.m_Status, CBasisWert::kUnset);
    EXPECT_TRUE(wechsel.SchneidetUnten()) << "a new trimmer cuts the members below it";
    EXPECT_FALSE(wechsel.SchneidetOben());
    for (const auto& fall : faelle)
    {
        // Only the value changes and the status stays unset, so the answers depend on the value
        // alone.
        wechsel.m_Unterbrechung.m_Value = fall.nWert;
        EXPECT_EQ(wechsel.SchneidetOben(), fall.bOben) << fall.nWert;
        EXPECT_EQ(wechsel.SchneidetUnten(), fall.bUnten) << fall.nWert;
    }
}

TEST_F(FreierWechselTest, TheDialogValuesAreTheSizesThenThePointTheTimberAboveAndTheInterruption)
{
    CFreierWechsel wechsel(FALSE);
    // The map is built on request, so this call has to come before the map is read.
    wechsel.CreateValueMap();
    const CValueMap* pWerte = wechsel.GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    std::vector<int> ids;
    // The value map counts from 0, unlike the reference arrays, which count from 1.
    for (int i = 0; i < pWerte->GetCount(); ++i)
    {
        ids.push_back(pWerte->GetIdAt(i));
        // Each value must know the trimmer as its owner, those of the base classes included.
        EXPECT_EQ(pWerte->GetValue(i)->m_Owner, &wechsel);
    }
    // The order is part of the check: the sizes come first and the trimmer's own values behind
    // them.
    const std::vector<int> erwartet = {
        IDS_HOLZINFO_KERVEN,       IDS_QUERSCHNITT_DATENSATZ,    IDV_WECHSEL_BREITE,
        IDV_WECHSEL_STAERKE,       IDV_FREIER_WECHSEL_PUNKT_Y,   IDV_FREIER_WECHSEL_PUNKT_Z,
        IDV_FREIER_WECHSEL_OBHOLZ, IDV_FREIER_WECHSEL_ZUSATZTYP, IDV_FREIER_WECHSEL_UNTERBRECHUNG};
    EXPECT_EQ(ids, erwartet);
    // The look-up by address ties the id to the field itself; the list above only shows that the
    // id is present.
    EXPECT_EQ(pWerte->GetId(&wechsel.m_Obholz), IDV_FREIER_WECHSEL_OBHOLZ);
    EXPECT_EQ(pWerte->GetId(&wechsel.m_Unterbrechung), IDV_FREIER_WECHSEL_UNTERBRECHUNG);
}

// The trimmer sheet, active on its plane.
class FWechselBlatt : public CWechselBlattAuswahl
{
public:
    explicit FWechselBlatt(CTraegerFlaeche* pFlaeche) : m_pFlaeche(pFlaeche) {}
    CTraegerFlaeche* GetAktiveWechselFlaeche() const override { return m_pFlaeche; }

private:
    CTraegerFlaeche* m_pFlaeche;
    // Installs the sheet as the current one for as long as this object lives. As the last member
    // it is set up after the plane pointer and taken down before it, so the installed sheet always
    // has its plane.
    CScopedInstall<CWechselBlattAuswahl> m_Install{this};
};

// A plane of the pitch rising along y, its reference point at the height.
CRefPointer<CTraegerFlaeche> GeneigteFlaeche(double dNeigung, double dHoehe)
{
    // The second axis (0, cos, sin) climbs with the pitch, so the plane's height over plan y is
    // dHoehe + y * tan(pitch). For 30 degrees and 2.0 this gives 2.57735 at y = 1.
    CRefPointer<CTraegerFlaeche> pFlaeche =
        TraegerRechteck(0.0, 5.0, 0.0, 4.0, CPunkt(0, 0, dHoehe), CPunkt(1, 0, 0),
                        CPunkt(0, std::cos(dNeigung), std::sin(dNeigung)));
    pFlaeche->SetBezugspunkt(CPunkt(0, 0, dHoehe));
    return pFlaeche;
}

// Sets value and status together, since the coupling follows only a value marked as entered.
void Eingeben(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
}

// The timber above is measured square to the plane, so in plumb direction it counts as dObholz /
// cos(pitch). The height is therefore 2.0 + y * tan(pitch) - dObholz / cos(pitch), and the plan y
// is the same equation solved the other way.
TEST_F(FreierWechselTest, OnTheTrimmerSheetThePointsHeightAndPlanYFollowEachOther)
{
    const double s = 30.0 * kPi / 180.0;
    const CRefPointer<CTraegerFlaeche> pDach = GeneigteFlaeche(s, 2.0);
    ASSERT_NEAR(pDach->GetNeigung(), s, 1e-9);
    const FWechselBlatt blatt(pDach);
    CFreierWechsel wechsel(FALSE);
    wechsel.m_Obholz.m_Value = 0.1;
    int nErgebnis = 0;

    Eingeben(wechsel.m_PunktY, 1.0);
    EXPECT_TRUE(wechsel.OnUpdateDataItemEx(IDV_FREIER_WECHSEL_PUNKT_Y, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 1);
    // 2.0 + 1.0 * 0.57735 - 0.1 / 0.86603 = 2.46188.
    EXPECT_NEAR(wechsel.m_PunktZ, 2.46188, 1e-5);
    // The value that follows is marked as calculated, so it is not taken for an entry when the
    // timber above changes next.
    EXPECT_EQ(wechsel.m_PunktZ.m_Status, CBasisWert::kSet);

    // The timber above moves the height of an entered plan y.
    wechsel.m_Obholz.m_Value = 0.0;
    wechsel.OnUpdateDataItemEx(IDV_FREIER_WECHSEL_OBHOLZ, 0, 0, nErgebnis);
    EXPECT_NEAR(wechsel.m_PunktZ, 2.0 + std::tan(s), 1e-9);

    // Entered the other way round, the height gives the plan y back.
    wechsel.m_Obholz.m_Value = 0.1;
    // The plan y still counts as entered from above; it is unset so that the height is the only
    // entered value.
    wechsel.m_PunktY.m_Status = CBasisWert::kUnset;
    Eingeben(wechsel.m_PunktZ, 2.0 - 0.1 / std::cos(s) + std::tan(s));
    wechsel.OnUpdateDataItemEx(IDV_FREIER_WECHSEL_PUNKT_Z, 0, 0, nErgebnis);
    EXPECT_NEAR(wechsel.m_PunktY, 1.0, 1e-9);
    EXPECT_EQ(wechsel.m_PunktY.m_Status, CBasisWert::kSet);
    // The height stays, so the plan y has to give way: the added 0.1 of timber moves it by 0.1 /
    // sin(30 degrees) = 0.2, from 1.0 to 1.2.
    wechsel.m_Obholz.m_Value = 0.2;
    wechsel.OnUpdateDataItemEx(IDV_FREIER_WECHSEL_OBHOLZ, 0, 0, nErgebnis);
    EXPECT_NEAR(wechsel.m_PunktZ, 2.0 - 0.1 / std::cos(s) + std::tan(s), 1e-12) << "the entered one stays";
    EXPECT_NEAR(wechsel.m_PunktY, CFreierWechsel::PunktYAusZ(wechsel.m_PunktZ, s, 0.2, 2.0), 1e-12);

    // Neither entered, or another value changed: nothing follows.
    wechsel.m_PunktY = Double(7.0);
    wechsel.m_PunktZ = Double(8.0);
    for (UINT nId : {IDV_FREIER_WECHSEL_OBHOLZ, IDV_FREIER_WECHSEL_PUNKT_Y, IDV_FREIER_WECHSEL_UNTERBRECHUNG})
        wechsel.OnUpdateDataItemEx(nId, 0, 0, nErgebnis);
    EXPECT_DOUBLE_EQ(wechsel.m_PunktY, 7.0);
    EXPECT_DOUBLE_EQ(wechsel.m_PunktZ, 8.0);
}

// The coupling divides by tan(pitch) one way and by cos(pitch) the other. The first is zero on a
// level plane, the second vanishes on a plumb one, so there both values must stay as entered.
TEST_F(FreierWechselTest, OffTheSheetOrOnALevelOrPlumbPlaneNothingFollows)
{
    const CRefPointer<CTraegerFlaeche> pEben = GeneigteFlaeche(0.0, 2.0);
    const CRefPointer<CTraegerFlaeche> pLotrecht = GeneigteFlaeche(kPi / 2, 2.0);
    for (CTraegerFlaeche* pFlaeche :
         {static_cast<CTraegerFlaeche*>(nullptr), static_cast<CTraegerFlaeche*>(pEben),
          static_cast<CTraegerFlaeche*>(pLotrecht)})
    {
        const FWechselBlatt blatt(pFlaeche);
        CFreierWechsel wechsel(FALSE);
        wechsel.m_Obholz.m_Value = 0.1;
        Eingeben(wechsel.m_PunktY, 1.0);
        // Both values are entered and do not fit each other, so every one of the three ids would
        // have something to calculate if the plane allowed it.
        Eingeben(wechsel.m_PunktZ, 3.0);
        int nErgebnis = 0;
        for (UINT nId : {IDV_FREIER_WECHSEL_PUNKT_Y, IDV_FREIER_WECHSEL_PUNKT_Z, IDV_FREIER_WECHSEL_OBHOLZ})
        {
            // The change is answered the same way as on a pitched plane, even though no value
            // follows.
            EXPECT_TRUE(wechsel.OnUpdateDataItemEx(nId, 0, 0, nErgebnis));
            EXPECT_EQ(nErgebnis, 1);
        }
        EXPECT_DOUBLE_EQ(wechsel.m_PunktY, 1.0);
        EXPECT_DOUBLE_EQ(wechsel.m_PunktZ, 3.0);
        EXPECT_TRUE(std::isfinite(wechsel.m_PunktY) && std::isfinite(wechsel.m_PunktZ));
    }
}

// Its frame runs level along the plane's reference direction whatever its angles; from a point whose
// height follows its plan y, the timber above takes the reference point onto the plane.
TEST_F(FreierWechselTest, ItsFrameLiesLevelAlongThePlaneAndItsPointTheTimberAboveBehindIt)
{
    const double s = 35.0 * kPi / 180.0;
    const CRefPointer<CTraegerFlaeche> pDach = GeneigteFlaeche(s, 2.0);
    const FWechselBlatt blatt(pDach);
    CRefPointer<CFreierWechsel> pWechsel(new CFreierWechsel(FALSE));
    // Angles other than zero show that the frame takes nothing from them.
    pWechsel->SetWinkel1(0.7, TRUE);
    pWechsel->SetWinkel2(0.3, TRUE);
    pWechsel->m_PunktX.m_Value = 1.5;
    pWechsel->m_Obholz.m_Value = 0.12;
    Eingeben(pWechsel->m_PunktY, 1.25);
    int nErgebnis = 0;
    // This sets the height from the plan y, which the check of the reference point relies on: 2.0
    // + 1.25 * tan(35 degrees) - 0.12 / cos(35 degrees) is about 2.729, a point 0.12 behind the
    // plane.
    pWechsel->OnUpdateDataItemEx(IDV_FREIER_WECHSEL_PUNKT_Y, 0, 0, nErgebnis);
    CFlaechenPosition position(pWechsel, pDach, 0);
    CPunkt x, y, z, bezug;
    ASSERT_TRUE(pWechsel->Init_Berechnung(x, y, z, bezug, position));
    const double r = pDach->GetBezugsRichtung();
    // The x axis has no z component: it is the plane's reference direction laid level.
    EXPECT_NEAR(x.Abstand(CPunkt(std::cos(r), std::sin(r), 0.0)), 0.0, 1e-9);
    const CPunkt n = *pDach->GetNormale();
    EXPECT_NEAR(z.Abstand(n), 0.0, 1e-9);
    EXPECT_NEAR(y.Skalarprodukt(x), 0.0, 1e-9);
    EXPECT_NEAR(y.Skalarprodukt(z), 0.0, 1e-9);
    // The returned reference point is already moved by the timber above along the normal, so it
    // lies on the plane. Going back by 0.12 gives a distance of -0.12, negative on the side behind
    // the plane.
    EXPECT_NEAR(pDach->GetEbene()->Abstand(bezug), 0.0, 1e-9);
    EXPECT_NEAR(pDach->GetEbene()->Abstand(bezug - 0.12 * n), -0.12, 1e-9);

    // Without a plane there is no direction or normal to build the frame from, and the call
    // reports failure.
    CFlaechenPosition ohneFlaeche(pWechsel, nullptr, 0);
    EXPECT_FALSE(pWechsel->Init_Berechnung(x, y, z, bezug, ohneFlaeche));
}

// A position of the plain pattern whose frame the test gives: a rafter up the level plane at v,
// 0.1 wide.
CRefPointer<CTeilungsPosition> Sparren(CTeilung& teilung, double v)
{
    CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, &teilung, FALSE));
    pPosition->SetMuster(CRefPointer<CHolzMuster>(new CHolzMuster(CBreite(2, 0.1), CStaerke(2, 0.2), FALSE)));
    const CPunkt x(0, 1, 0, FALSE, FALSE);
    const CPunkt z(0, 0, 1, FALSE, FALSE);
    // The y axis is z cross x, here (-1, 0, 0), which makes the frame right-handed. Its origin
    // lies at v on the x axis.
    pPosition->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt(v, 0, 0)});
    teilung.HaengePositionAn(pPosition);
    return pPosition;
}

TEST_F(FreierWechselTest, ItsNeighboursAreTheDivisionsMembersNearestToItsEnds)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(-1.0, 4.0, 0.0, 4.0);
    // With this origin and direction a position's v is simply its x coordinate.
    m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
    m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
    std::vector<CRefPointer<CTeilungsPosition>> sparren;
    for (double v : {0.0, 0.8, 1.6, 2.4})
        sparren.push_back(Sparren(*m_pTeilung, v));
    // A member without a contour is no neighbour, even where it stands nearest.
    class FOhneKontur : public CTeilungsPosition
    {
    public:
        using CTeilungsPosition::CTeilungsPosition;
        BOOL HatKontur() const override { return FALSE; }
    };
    // At 0.85 it stands exactly at the start of the trimmer between the rafters at 0.8 and 1.6,
    // nearer than the rafter at 0.8 that is expected. Only the lack of a contour rules it out.
    const CRefPointer<CTeilungsPosition> pOhneKontur(new FOhneKontur(0.85, m_pTeilung, FALSE));
    pOhneKontur->SetMuster(sparren[0]->GetMuster());
    pOhneKontur->SetRahmen(sparren[0]->GetRahmen());
    m_pTeilung->HaengePositionAn(pOhneKontur);

    std::vector<CRefPointer<CHolz>> hoelzer;
    for (CTeilungsPosition* pSparren : sparren)
        hoelzer.emplace_back(new CHolz(pSparren, FALSE));
    const struct
    {
        const CHolz* pErstes;
        const CHolz* pZweites;
        CBasePosition* pAnfang;
        CBasePosition* pEnde;
    } faelle[] = {
        {hoelzer[2], hoelzer[1], sparren[1], sparren[2]},
        {hoelzer[0], hoelzer[3], sparren[0], sparren[3]},
        // Without its two members it ends where it starts: only its start has a neighbour.
        {nullptr, nullptr, sparren[0], nullptr},
    };
    for (const auto& fall : faelle)
    {
        CRefPointer<CFreierWechsel> pWechsel(new CFreierWechsel(fall.pErstes, fall.pZweites, FALSE));
        pWechsel->SetQuerschnitt(0.1, 0.2);
        SCOPED_TRACE(pWechsel->m_PunktX.m_Value);
        CFlaechenPosition position(pWechsel, pFlaeche, 0);
        // The frame is given by hand with its origin at the trimmer's start.
        position.SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                            CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(pWechsel->m_PunktX, 1.0, 0.0)});
        CBasePosition* pAnfang = nullptr;
        CBasePosition* pEnde = nullptr;
        // The result is true only when both ends have found a neighbour; a single one is still
        // handed out.
        EXPECT_EQ(pWechsel->FindeNachbarn(position, *m_pTeilung, pAnfang, pEnde), fall.pEnde != nullptr);
        EXPECT_EQ(pAnfang, fall.pAnfang);
        EXPECT_EQ(pEnde, fall.pEnde);
    }
    // Both pointers start out filled, so the checks below show that the search clears them when
    // the division has no positions.
    CBasePosition* pAnfang = sparren[0];
    CBasePosition* pEnde = sparren[0];
    CRefPointer<CFreierWechsel> pLeer(new CFreierWechsel(FALSE));
    CFlaechenPosition position(pLeer, pFlaeche, 0);
    const CRefPointer<CTeilung> pOhnePositionen(new CTeilung(FALSE));
    EXPECT_FALSE(pLeer->FindeNachbarn(position, *pOhnePositionen, pAnfang, pEnde));
    EXPECT_EQ(pAnfang, nullptr);
    EXPECT_EQ(pEnde, nullptr);
}

// Its missing faces are the body faces turned the plane's way that lie the timber above behind it,
// moved onto the plane.
TEST_F(FreierWechselTest, ItsMissingFacesLieTheTimberAboveBehindThePlane)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 4.0, 0.0, 4.0);
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    // The box is 0.2 high and starts at z = -0.3, so its top lies at -0.1 and its underside at
    // -0.3.
    const CPunkt ursprung(1.0, 1.0, -0.3);
    const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
    ASSERT_TRUE(pKoerper->CreateQuader(1.0, 0.1, 0.2, &verschiebung));
    // With 0.1 the top face fits. With 0.0 no face lies in the plane itself. With 0.3 the
    // underside has the right distance but is turned away from the plane, so it does not count.
    for (const auto& [dObholz, nFlaechen] : {std::pair{0.1, 1}, std::pair{0.0, 0}, std::pair{0.3, 0}})
    {
        SCOPED_TRACE(dObholz);
        CFreierWechsel wechsel(FALSE);
        wechsel.m_Obholz.m_Value = dObholz;
        CTraegerArray fehlFlaechen;
        wechsel.FehlFlaechenKoplanar(fehlFlaechen, pKoerper, *pFlaeche);
        ASSERT_EQ(fehlFlaechen.GetSize(), nFlaechen);
        if (nFlaechen == 0)
            continue;
        const CTraegerFlaeche& fehl = *fehlFlaechen.GetAt(1);
        // The top face of the box, 1.0 * 0.1.
        EXPECT_NEAR(fehl.GetInhalt(), 0.1, 1e-9);
        // The face has been moved from z = -0.1 onto the plane, so no distance is left between the
        // two.
        EXPECT_NEAR(pFlaeche->GetEbene()->AbstandEbene(*fehl.GetEbene()), 0.0, 1e-9);
        for (const CTraegerKante* pKante : fehl.GetTraegerKanten())
        {
            EXPECT_EQ(pKante->GetArt(), CTraegerKante::kKontur);
            EXPECT_NE(pKante->GetKopfMuster(), nullptr);
        }
    }
}

TEST_F(FreierWechselTest, StoredAsItsGoldenRecordAndVersionOneMakesItAFreeTrimmer)
{
    CRefPointer<CFreierWechsel> pWechsel(new CFreierWechsel(FALSE));
    pWechsel->SetQuerschnitt(0.1, 0.2);
    pWechsel->SetPunkt(CPunkt(1.04, 0.5, 2.25));
    // This trimmer has no members to take its end from, so the end is set directly.
    pWechsel->m_dPunktXEnde = 1.74;
    pWechsel->m_Unterbrechung.m_Value = 3;
    pWechsel->m_Unterbrechung.m_Status = CBasisWert::kEntered;
    const CRefPointer<CFreierWechsel> pGelesen = WieGolden<CFreierWechsel>(*pWechsel, "FreierWechsel-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetPunktXEnde(), 1.74);
    EXPECT_EQ(pGelesen->m_Unterbrechung.m_Value, 3);
    EXPECT_EQ(pGelesen->m_Unterbrechung.m_Status, CBasisWert::kEntered);
    EXPECT_TRUE(pGelesen->GetPunkt() == CPunkt(1.04, 0.5, 2.25));
    EXPECT_EQ(pGelesen->GetArt(), 9);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.1);

    // Version 1 holds the same two fields; whatever kind and material switch the trimmer's part
    // held, it is a free trimmer that checks no material.
    const auto werte = [](CArchive& ar) { ar << 1.5 << Int(1); };
    const Bytes version1 = StoreWith(
        [&](CArchive& ar)
        {
            CRefPointer<CFreierWechsel> pAlt(new CFreierWechsel(FALSE));
            // Kind and material switch get values a free trimmer does not have, so the checks show
            // that reading replaces them.
            pAlt->SetArt(2);
            pAlt->SetWerkstoffPruefen(1);
            ar.WriteClass(CRuntimeClassOf<CFreierWechsel>::Get());
            // Enters the object in the archive's numbering by hand, as the archive does when it
            // writes an object itself. Without it, references later in the record would be off by
            // one.
            ar.MapObject(pAlt);
            // The qualified call writes the trimmer's part only; the virtual one would add the
            // current version and its fields. The version word and the old fields follow by hand.
            pAlt->CWechsel::Serialize(ar);
            ar << WORD(1);
            werte(ar);
        });
    const CRefPointer<CFreierWechsel> pVersion1 = Load<CFreierWechsel>(version1);
    ASSERT_NE(pVersion1, nullptr);
    EXPECT_EQ(pVersion1->GetArt(), 9);
    EXPECT_FALSE(pVersion1->WerkstoffPruefen());
    EXPECT_DOUBLE_EQ(pVersion1->GetPunktXEnde(), 1.5);
    EXPECT_TRUE(pVersion1->SchneidetOben());
    // The record cut off at any length has to fail on reading and must not give a half-filled
    // trimmer.
    JederAbschnittScheitert<CFreierWechsel>(version1);
    // The versions just below and just above the accepted 1 and 2.
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CFreierWechsel>(AlteFassung<CFreierWechsel, CWechsel>(wVersion, werte)),
                  CArchiveException::badSchema)
            << wVersion;
}

} // namespace
} // namespace freier_wechsel_test
