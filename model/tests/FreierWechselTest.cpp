// The user-defined trimmer: its ends from the two members it is made from, the members it
// interrupts, the coupling of its point's plan y and height on the trimmer sheet, its stored form
// against a golden record with the older version and every truncation.
#include "model/positions/FreierWechsel.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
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
        return m_Hoelzer.emplace_back(new CHolz(pPosition, FALSE));
    }

    CAktuelleProjektVersion m_Version;
    CRefPointer<CTeilung> m_pTeilung{new CTeilung(FALSE)};
    std::vector<CRefPointer<CTeilungsPosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

TEST_F(FreierWechselTest, ItRunsFromTheLowerMembersInnerFaceToTheUpperOnesWhicheverIsPickedFirst)
{
    CHolz* pUnten = HolzBei(1.0, 0.08);
    CHolz* pOben = HolzBei(1.8, 0.12);
    for (const auto& [pErstes, pZweites] : {std::pair{pUnten, pOben}, std::pair{pOben, pUnten}})
    {
        const CFreierWechsel wechsel(pErstes, pZweites, FALSE);
        EXPECT_DOUBLE_EQ(wechsel.m_PunktX, 1.04);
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
    const CFreierWechsel gleich(pGleich, pUnten, FALSE);
    EXPECT_DOUBLE_EQ(gleich.m_PunktX, 1.06);
    EXPECT_DOUBLE_EQ(gleich.GetPunktXEnde(), 0.96);
}

TEST_F(FreierWechselTest, WithoutTwoDivisionMembersItEndsWhereItStarts)
{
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
        wechsel.m_Unterbrechung.m_Value = fall.nWert;
        EXPECT_EQ(wechsel.SchneidetOben(), fall.bOben) << fall.nWert;
        EXPECT_EQ(wechsel.SchneidetUnten(), fall.bUnten) << fall.nWert;
    }
}

TEST_F(FreierWechselTest, TheDialogValuesAreTheSizesThenThePointTheTimberAboveAndTheInterruption)
{
    CFreierWechsel wechsel(FALSE);
    wechsel.CreateValueMap();
    const CValueMap* pWerte = wechsel.GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < pWerte->GetCount(); ++i)
    {
        ids.push_back(pWerte->GetIdAt(i));
        EXPECT_EQ(pWerte->GetValue(i)->m_Owner, &wechsel);
    }
    const std::vector<int> erwartet = {
        IDS_HOLZINFO_KERVEN,       IDS_QUERSCHNITT_DATENSATZ,    IDV_WECHSEL_BREITE,
        IDV_WECHSEL_STAERKE,       IDV_FREIER_WECHSEL_PUNKT_Y,   IDV_FREIER_WECHSEL_PUNKT_Z,
        IDV_FREIER_WECHSEL_OBHOLZ, IDV_FREIER_WECHSEL_ZUSATZTYP, IDV_FREIER_WECHSEL_UNTERBRECHUNG};
    EXPECT_EQ(ids, erwartet);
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
    CScopedInstall<CWechselBlattAuswahl> m_Install{this};
};

// A plane of the pitch rising along y, its reference point at the height.
CRefPointer<CTraegerFlaeche> GeneigteFlaeche(double dNeigung, double dHoehe)
{
    CRefPointer<CTraegerFlaeche> pFlaeche =
        TraegerRechteck(0.0, 5.0, 0.0, 4.0, CPunkt(0, 0, dHoehe), CPunkt(1, 0, 0),
                        CPunkt(0, std::cos(dNeigung), std::sin(dNeigung)));
    pFlaeche->SetBezugspunkt(CPunkt(0, 0, dHoehe));
    return pFlaeche;
}

void Eingeben(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
}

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
    EXPECT_NEAR(wechsel.m_PunktZ, 2.46188, 1e-5);
    EXPECT_EQ(wechsel.m_PunktZ.m_Status, CBasisWert::kSet);

    // The timber above moves the height of an entered plan y.
    wechsel.m_Obholz.m_Value = 0.0;
    wechsel.OnUpdateDataItemEx(IDV_FREIER_WECHSEL_OBHOLZ, 0, 0, nErgebnis);
    EXPECT_NEAR(wechsel.m_PunktZ, 2.0 + std::tan(s), 1e-9);

    // Entered the other way round, the height gives the plan y back.
    wechsel.m_Obholz.m_Value = 0.1;
    wechsel.m_PunktY.m_Status = CBasisWert::kUnset;
    Eingeben(wechsel.m_PunktZ, 2.0 - 0.1 / std::cos(s) + std::tan(s));
    wechsel.OnUpdateDataItemEx(IDV_FREIER_WECHSEL_PUNKT_Z, 0, 0, nErgebnis);
    EXPECT_NEAR(wechsel.m_PunktY, 1.0, 1e-9);
    EXPECT_EQ(wechsel.m_PunktY.m_Status, CBasisWert::kSet);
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
        Eingeben(wechsel.m_PunktZ, 3.0);
        int nErgebnis = 0;
        for (UINT nId : {IDV_FREIER_WECHSEL_PUNKT_Y, IDV_FREIER_WECHSEL_PUNKT_Z, IDV_FREIER_WECHSEL_OBHOLZ})
        {
            EXPECT_TRUE(wechsel.OnUpdateDataItemEx(nId, 0, 0, nErgebnis));
            EXPECT_EQ(nErgebnis, 1);
        }
        EXPECT_DOUBLE_EQ(wechsel.m_PunktY, 1.0);
        EXPECT_DOUBLE_EQ(wechsel.m_PunktZ, 3.0);
        EXPECT_TRUE(std::isfinite(wechsel.m_PunktY) && std::isfinite(wechsel.m_PunktZ));
    }
}

TEST_F(FreierWechselTest, StoredAsItsGoldenRecordAndVersionOneMakesItAFreeTrimmer)
{
    CRefPointer<CFreierWechsel> pWechsel(new CFreierWechsel(FALSE));
    pWechsel->SetQuerschnitt(0.1, 0.2);
    pWechsel->SetPunkt(CPunkt(1.04, 0.5, 2.25));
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
            pAlt->SetArt(2);
            pAlt->SetWerkstoffPruefen(1);
            ar.WriteClass(CRuntimeClassOf<CFreierWechsel>::Get());
            ar.MapObject(pAlt);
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
    JederAbschnittScheitert<CFreierWechsel>(version1);
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CFreierWechsel>(AlteFassung<CFreierWechsel, CWechsel>(wVersion, werte)),
                  CArchiveException::badSchema)
            << wVersion;
}

} // namespace
} // namespace freier_wechsel_test
