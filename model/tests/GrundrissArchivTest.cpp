// The stored forms of house sides, wall heights, ground plans, storeys and the project record: the
// records this program writes against golden records, every truncation of them refused, and the
// older versions read.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/PfostenTeilung.h"
#include "model/floors/Boden.h"
#include "model/groundplan/AltWandDaten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/SettingsTestSupport.h"

#include "core/ReadObjectOf.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/TestData.h"
#include "values/ValueArchive.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// Checks the stored form of the ground plan classes in both directions. For today's version a test
// builds an object with fixed numbers, and WieGolden holds its record against a golden file and
// hands back the object read from it. For older versions the bytes are composed by hand through
// AlteFassung or StoreWith and then read with Load, while Ursache tells why a record is refused.
// The serial counter and the current ground plan index live outside the objects and are changed by
// reading, so tests set them before they rely on them.
constexpr double kRecht = kPi / 2;

class GrundrissArchiv : public ProjektSpeicherTest, public SettingsFixture
{
protected:
    void TearDown() override
    {
        // Reading a project sets this index outside the fixture; without the reset a value from
        // one test would reach the next.
        SetAktuellerHausGrundIndex(0);
        ProjektSpeicherTest::TearDown();
    }

    // A side of the ground plan as entered: thickness 0.3, length 4, a right corner, serial 7.
    static CRefPointer<CWand> Seite(CHausGrund* pHausGrund = nullptr)
    {
        CRefPointer<CWand> pSeite(new CWand(0.3, 4.0, kRecht, pHausGrund));
        // Fixed by hand, so the bytes compared with the golden record do not depend on the serial
        // counter.
        pSeite->m_nNummer = 7;
        return pSeite;
    }
    // A square of sides 11 to 14, serial 3, with its switch at 0x1234.
    static CRefPointer<CHausGrund> Quadrat(CGeschoss* pGeschoss)
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
        pHausGrund->m_nSeriennummer = 3;
        pHausGrund->m_Schalter = Int(0x1234);
        // Four sides of length 5 with right corners close to a square. The numbers 11 to 14 are
        // given afterwards, once the sides hang in the plan and can be fetched from it.
        HaengeSeitenAn(*pHausGrund, std::vector<std::pair<double, double>>(4, {5.0, kRecht}));
        for (int n = 1; n <= 4; ++n)
            pHausGrund->GetHausseite(n)->m_nNummer = 10 + n;
        return pHausGrund;
    }
    static CRefPointer<CGeschoss> Erdgeschoss()
    {
        CRefPointer<CGeschoss> pGeschoss(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
        pGeschoss->AddHausGrund(Quadrat(pGeschoss));
        // Serial and side numbers are set once more on the plan the storey hands out after adding,
        // so the record has the same numbers whatever adding did to them.
        pGeschoss->GetHausGrund(1)->m_nSeriennummer = 3;
        for (int n = 1; n <= 4; ++n)
            pGeschoss->GetHausGrund(1)->GetHausseite(n)->m_nNummer = 10 + n;
        return pGeschoss;
    }
    CRefPointer<CBauvorhaben> Projekt()
    {
        // The company address in the project record comes from this profile entry;
        // ProjectRecordVersion21 looks for the same text after reading.
        m_Umgebung.WriteProfileString("USERADRESS", "NAME", "Zimmerei Holzer");
        CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben(1));
        pProjekt->UebernehmeGeschoss(Erdgeschoss());
        // The plan is looked up through the project again, and its numbers are fixed on the object
        // that will really be stored.
        CHausGrund* pHausGrund = pProjekt->FindeGeschoss("EG")->GetHausGrund(1);
        pHausGrund->m_nSeriennummer = 3;
        for (int n = 1; n <= 4; ++n)
            pHausGrund->GetHausseite(n)->m_nNummer = 10 + n;
        pProjekt->m_Beschreibung[0] = "Haus Holzer";
        // Set last, because making a project draws from the counter. An earlier 100 would have
        // moved on by the time the record is written.
        SetSeriennummer(100);
        return pProjekt;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    // m_Settings belongs to the base SettingsFixture, so it exists before this member installs it
    // and outlives the installation.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_SettingsInstall{&m_Settings};
};

TEST_F(GrundrissArchiv, WallHeightsVersion5)
{
    CRefPointer<CWandhoehe> pWandhoehe(new CWandhoehe);
    pWandhoehe->SetUntereHoehe(2.5);
    pWandhoehe->SetDeckenstaerke(0.2);
    pWandhoehe->SetWandhoehe(2.6);
    pWandhoehe->SetInnenwandhoehe(2.4);
    CRefPointer<CWandhoehe> pGelesen = WieGolden<CWandhoehe>(*pWandhoehe, "Wandhoehe-v5.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetUntereHoehe(), 2.5);
    EXPECT_DOUBLE_EQ(pGelesen->GetInnenwandhoehe(), 2.4);
    // This value was never set, and it must come back as unset, not as a plain 0. The record
    // therefore has to carry the unset state along with the number.
    EXPECT_TRUE(pGelesen->m_DachWandangleich.IsUnset());
}

TEST_F(GrundrissArchiv, WallHeightsOfOlderVersions)
{
    // The second template argument names the base class whose part stands ahead of the version
    // word; the function passed in writes what follows that word.
    const auto alt = [](WORD wVersion, const std::function<void(CArchive&)>& schreibe)
    { return AlteFassung<CWandhoehe, CRefObject>(wVersion, schreibe); };
    // The order is lower height, slab thickness, exterior wall height. These three end the record
    // in versions 1, 3 and 4 alike; what differs is what stands in front of them.
    const auto hoehen = [](CArchive& ar) { ar << Double(2.5) << Double(0.2) << Double(2.6); };

    // Version 1 named its storey and ground plan; for versions up to 3 the interior wall height is
    // the exterior one.
    CRefPointer<CWandhoehe> pV1 = Load<CWandhoehe>(alt(1,
                                                       [&](CArchive& ar)
                                                       {
                                                           // Two null references stand for the storey and the
                                                           // ground plan. They must be consumed, or the heights
                                                           // behind them would be read from the wrong place.
                                                           ar.WriteObject(nullptr);
                                                           ar.WriteObject(nullptr);
                                                           hoehen(ar);
                                                       }));
    ASSERT_NE(pV1, nullptr);
    EXPECT_DOUBLE_EQ(pV1->GetUntereHoehe(), 2.5);
    EXPECT_DOUBLE_EQ(pV1->GetDeckenstaerke(), 0.2);
    EXPECT_DOUBLE_EQ(pV1->GetWandhoehe(), 2.6);
    EXPECT_DOUBLE_EQ(pV1->GetInnenwandhoehe(), 2.6);

    CRefPointer<CWandhoehe> pV3 = Load<CWandhoehe>(alt(3,
                                                       [&](CArchive& ar)
                                                       {
                                                           // Version 3 puts one value ahead of the heights, the
                                                           // roof-wall alignment 0.1. The interior height is
                                                           // still missing and becomes 2.6, the exterior one.
                                                           ar << Double(0.1);
                                                           hoehen(ar);
                                                       }));
    ASSERT_NE(pV3, nullptr);
    EXPECT_DOUBLE_EQ(pV3->GetDachWandangleich(), 0.1);
    EXPECT_DOUBLE_EQ(pV3->GetInnenwandhoehe(), 2.6);

    CRefPointer<CWandhoehe> pV4 = Load<CWandhoehe>(alt(4,
                                                       [&](CArchive& ar)
                                                       {
                                                           // Version 4 adds the interior height ahead of the
                                                           // alignment. Here 2.4 must win over the exterior
                                                           // 2.6, so the substitution of the older versions may
                                                           // not reach this one.
                                                           ar << Double(2.4) << Double(0.1);
                                                           hoehen(ar);
                                                       }));
    ASSERT_NE(pV4, nullptr);
    EXPECT_DOUBLE_EQ(pV4->GetInnenwandhoehe(), 2.4);
    EXPECT_DOUBLE_EQ(pV4->GetWandhoehe(), 2.6);

    // The neighbours of the valid range 1 to 5 on either side.
    for (WORD wVersion : {0, 6})
    {
        EXPECT_EQ(Ursache<CWandhoehe>(alt(wVersion, hoehen)), CArchiveException::badSchema) << wVersion;
    }
}

TEST_F(GrundrissArchiv, HouseSideVersion22)
{
    CRefPointer<CWand> pSeite = Seite();
    CRefPointer<CWand> pGelesen = WieGolden<CWand>(*pSeite, "Wand-v22.hex");
    const Bytes golden = Golden("Wand-v22.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetLaenge(), 4.0);
    EXPECT_DOUBLE_EQ(pGelesen->GetWinkel(), kRecht);
    EXPECT_NEAR(pGelesen->GetWandstaerke(), 0.3, 1e-12);
    EXPECT_EQ(pGelesen->m_nNummer, 7);
    EXPECT_FALSE(pGelesen->m_bSchwelle);
    // The side was made without heights of its own, and reading must not invent any.
    EXPECT_EQ(pGelesen->GetWandhoehe()->m_UntereHoehe.IsUnset(), TRUE);

    // An object of another class where the wall heights stand is refused.
    Bytes fremd = golden;
    const std::size_t nKlasse = fremd.find("CWandhoehe");
    ASSERT_NE(nKlasse, Bytes::npos);
    // Both names have ten letters, so the length stored ahead of the class name still fits and the
    // reader meets a complete but unsuitable class.
    fremd.replace(nKlasse, 10, "CSchichten");
    EXPECT_NE(Ursache<CWand>(fremd), CArchiveException::none);

    // The carrier planes of an old project are dropped, never written.
    CRefPointer<CWand> pAlt = Seite();
    pAlt->GetAltTraegerFlaechen().Add(CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche));
    // Storing changes the object: the old planes are emptied from the side while the record stays
    // byte for byte the golden one.
    EXPECT_TRUE(GleichGolden(Store(pAlt), golden));
    EXPECT_EQ(pAlt->GetAltTraegerFlaechen().GetSize(), 0);

    // Versions 5 and those above 22 never were.
    for (WORD wVersion : {5, 23})
    {
        Bytes fassung = golden;
        // The version word follows the class name and the dialog-target part.
        const std::size_t nVersion = fassung.find("CWand") + 5 + 4;
        ASSERT_EQ(fassung.substr(nVersion, 2), Le16(22));
        fassung.replace(nVersion, 2, Le16(wVersion));
        EXPECT_EQ(Ursache<CWand>(fassung), CArchiveException::badSchema) << wVersion;
    }
}

TEST_F(GrundrissArchiv, TheStudDivisionComesBackAndAnObjectOfAnotherClassInItsPlaceIsRefused)
{
    CRefPointer<CWand> pSeite = Seite();
    // Held here for the whole test, since the side does not keep its division alive.
    const CRefPointer<CPfostenTeilung> pTeilung(new CPfostenTeilung(pSeite, TRUE));
    pTeilung->SetAbstand(0.625);
    pSeite->SetPfostenTeilung(pTeilung);
    const Bytes record = Store(pSeite);

    // The wall does not own its division: it is asked while the read still holds what it made.
    const int nUrsache = LoadWith(record,
                                  [](CArchive& ar)
                                  {
                                      // The assertions in this function leave only the function
                                      // when they fail, so the cause returned by LoadWith is still
                                      // checked afterwards.
                                      const CWand* pGelesen = ReadObjectOf<CWand>(ar);
                                      ASSERT_NE(pGelesen, nullptr);
                                      ASSERT_NE(pGelesen->GetPfostenTeilung(), nullptr);
                                      EXPECT_DOUBLE_EQ(pGelesen->GetPfostenTeilung()->GetAbstand(), 0.625);
                                  });
    EXPECT_EQ(nUrsache, CArchiveException::none);

    // The sill macro's class, of the same length, where the division's class is named.
    Bytes fremd = record;
    // The length word 15 is part of the search, so only a place where the class is named with its
    // length matches. The replacement starts two bytes later and leaves that word standing.
    const std::size_t nKlasse = fremd.find(Le16(15) + "CPfostenTeilung");
    ASSERT_NE(nKlasse, Bytes::npos);
    fremd.replace(nKlasse + 2, 15, "CSchwellenMakro");
    EXPECT_EQ(Ursache<CWand>(fremd), CArchiveException::badClass);
}

TEST_F(GrundrissArchiv, InnerWallVersion5)
{
    CRefPointer<CWand> pSeite = Seite();
    // Behind the parent come reference corner 2, reference face 1, distance 0.5, offset 0.1 and
    // the flag for reaching up to the wall. The values differ where they could be confused, so
    // swapped fields would show.
    CRefPointer<CInnenWand> pInnenWand(new CInnenWand(0.2, 3.0, kRecht, pSeite, 2, 1, 0.5, 0.1, TRUE));
    pInnenWand->m_nNummer = 8;
    // The two face lengths differ from each other and from the wall length 3.0, so neither can
    // come back from the wrong field unnoticed.
    pInnenWand->m_dLaengeSeite0 = 2.5;
    pInnenWand->m_dLaengeSeite1 = 2.75;
    pInnenWand->m_AnschlussRichtung = CPunkt(1, 0, 0);
    pInnenWand->m_EndRichtung = CPunkt(0, 1, 0);
    // An inner wall is stored inside its parent, so the golden record is that of the whole side.
    pSeite->AddInnenWand(pInnenWand);

    CRefPointer<CWand> pGelesen = WieGolden<CWand>(*pSeite, "InnenWand-v5.hex");
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_EQ(pGelesen->GetInnenWaende().GetSize(), 1);
    const CInnenWand* pGelesenInnen = pGelesen->GetInnenWaende().GetAt(1);
    // The parent must be the very side that was read, not a second copy of it.
    EXPECT_EQ(pGelesenInnen->GetParent(), pGelesen);
    EXPECT_EQ(pGelesenInnen->m_nNummer, 8);
    EXPECT_EQ(pGelesenInnen->m_nBezugsecke, 2);
    EXPECT_EQ(pGelesenInnen->m_nBezugsseite, 1);
    EXPECT_EQ(pGelesenInnen->m_nBezugsseiteGewaehlt, 1);
    EXPECT_EQ(pGelesenInnen->m_bBisZurWand, 1);
    EXPECT_DOUBLE_EQ(pGelesenInnen->m_dAbstand, 0.5);
    EXPECT_DOUBLE_EQ(pGelesenInnen->m_dVersatz, 0.1);
    EXPECT_DOUBLE_EQ(pGelesenInnen->m_dLaengeSeite0, 2.5);
    EXPECT_DOUBLE_EQ(pGelesenInnen->m_dLaengeSeite1, 2.75);
    EXPECT_EQ(pGelesenInnen->m_AnschlussRichtung, CPunkt(1, 0, 0));
    EXPECT_EQ(pGelesenInnen->m_EndRichtung, CPunkt(0, 1, 0));
    EXPECT_EQ(pGelesenInnen->m_nFortsetzung, 0);
}

TEST_F(GrundrissArchiv, InnerWallsOfOlderVersions)
{
    // Version 2 stored the chosen face and the placement, no continuation kind: a wall at the
    // parent's end corner of face 1, without distance or offset, was one.
    const auto version2 = [](double dAbstand, LONG nBezugsecke)
    {
        return AlteFassung<CInnenWand, CWand>(2,
                                              [=](CArchive& ar)
                                              {
                                                  ar << LONG(1);
                                                  ar.WriteObject(nullptr);
                                                  // In order: current face 0, a further 0, the
                                                  // distance, offset 0, the reference corner and a
                                                  // length of 0. The chosen face 1 went ahead of the
                                                  // null reference.
                                                  ar << LONG(0) << LONG(0) << dAbstand << 0.0 << nBezugsecke << 0.0;
                                              });
    };
    struct Fall
    {
        double dAbstand;
        LONG nBezugsecke;
        bool bFortsetzung;
    };
    // Each of the last two cases breaks one condition. A distance of 0.001 already counts as a
    // distance, and corner 2 is not the end corner of face 1, so neither wall is a continuation.
    for (const Fall& fall : {Fall{0.0, 4, true}, Fall{0.001, 4, false}, Fall{0.0, 2, false}})
    {
        CRefPointer<CInnenWand> pWand = Load<CInnenWand>(version2(fall.dAbstand, fall.nBezugsecke));
        ASSERT_NE(pWand, nullptr);
        EXPECT_EQ(pWand->IstFortsetzung() != FALSE, fall.bFortsetzung) << fall.dAbstand << " " << fall.nBezugsecke;
        EXPECT_EQ(pWand->m_nBezugsseiteGewaehlt, 1);
        // Chosen and current face are separate fields from version 2 on: 1 is chosen while 0 is
        // current, and reading must not level them.
        EXPECT_EQ(pWand->m_nBezugsseite, 0);
    }

    // Version 1 had no chosen face: it is the current one.
    CRefPointer<CInnenWand> pV1 = Load<CInnenWand>(AlteFassung<CInnenWand, CWand>(
        1,
        [](CArchive& ar)
        {
            ar.WriteObject(nullptr);
            // The first 1 is the current face, which also has to serve as the chosen one. Distance
            // 0.5, offset 0, corner 3 and the length 2.0 of face 0 end the record.
            ar << LONG(1) << LONG(1) << 0.5 << 0.0 << LONG(3) << 2.0;
        }));
    ASSERT_NE(pV1, nullptr);
    EXPECT_EQ(pV1->m_nBezugsseiteGewaehlt, 1);
    EXPECT_EQ(pV1->m_nBezugsecke, 3);
    EXPECT_DOUBLE_EQ(pV1->m_dLaengeSeite0, 2.0);

    for (WORD wVersion : {0, 6})
    {
        EXPECT_EQ(Ursache<CInnenWand>(AlteFassung<CInnenWand, CWand>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
    }
}

// A carrier plane of an old side: a rectangle 4 by 2.5 in the vertical plane y = dY.
CRefPointer<CTraegerFlaeche> AlteTraegerFlaeche(double dY)
{
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    // Planes made with different dY are parallel and apart, those with the same dY coincide. The
    // reading of version 8 sorts its planes by just this.
    const CPunkt ecken[] = {CPunkt(0, dY, 0), CPunkt(4, dY, 0), CPunkt(4, dY, 2.5), CPunkt(0, dY, 2.5)};
    pFlaeche->SetPunkteArray(ecken, 4, true, true, 0);
    return pFlaeche;
}

// The items of versions 6 to 8 after the version word: old heights (from 8), carrier planes
// (from 7), no inner walls, corner angle, length 4, thickness 0.3, serial number 9, no ground plan.
Bytes AlteSeite(WORD wVersion, const std::vector<double>& ebenen)
{
    return AlteFassung<CWand, CKennungsObject>(wVersion,
                                               [&](CArchive& ar)
                                               {
                                                   // The planes live while the archive maps them.
                                                   CRefObjectArray<CTraegerFlaeche> flaechen;
                                                   for (double dY : ebenen)
                                                       flaechen.Add(AlteTraegerFlaeche(dY));
                                                   // Newer items stand in front: version 8 begins with
                                                   // lower height 0.5 and height 2.5, version 7 with
                                                   // the carrier planes, version 6 directly with the
                                                   // inner walls. For version 6 the given planes are
                                                   // therefore built but not written.
                                                   if (wVersion >= 8)
                                                       ar << Double(0.5) << Double(2.5);
                                                   if (wVersion >= 7)
                                                       flaechen.Serialize(ar);
                                                   CRefObjectArray<CInnenWand>().Serialize(ar);
                                                   ar << Winkel(kRecht) << Double(4.0) << Double(0.3) << LONG(9);
                                                   ar.WriteObject(nullptr);
                                               });
}

// A side of versions 0 to 4 as those versions wrote it: its class, side part and version word,
// the graphic part, then (from 4) the wall stood against and the sub-sides (each of version 4,
// standing against this side), (from 3) serial number 6, then the old placement with reference
// kind 1 and distance 0.25, length 3, corner angle, thickness 0.2. The sides written stay in the
// keeper while the archive maps them.
void SchreibeSehrAlteSeite(CArchive& ar, WORD wVersion, int nTeilwaende, std::vector<CRefPointer<CWand>>& halter,
                           const CWand* pAnschluss = nullptr)
{
    CRefPointer<CWand> pSeite(new CWand);
    // The archive recognises stored objects by their address. A side freed too early could lend
    // its address to the next one, which would then be written as a mere reference to the first.
    halter.push_back(pSeite);
    // Class and object are entered by hand, because WriteObject would call the side's own
    // Serialize and so write today's version. MapObject also lets a sub-side's later reference to
    // this side become a back reference to it.
    ar.WriteClass(RUNTIME_CLASS(CWand));
    ar.MapObject(pSeite);
    pSeite->CKennungsObject::Serialize(ar);
    ar << wVersion;
    pSeite->CGraphObj::Serialize(ar);
    if (wVersion >= 4)
    {
        // Null for the outer side; for a sub-side it is the side whose record is being written at
        // that moment.
        ar.WriteObject(pAnschluss);
        ar.WriteCount(nTeilwaende);
        // The sub-sides are written with a count of 0, so the recursion ends after one level.
        for (int i = 0; i < nTeilwaende; ++i)
            SchreibeSehrAlteSeite(ar, 4, 0, halter, pSeite);
        for (int i = 0; i < 4; ++i)
            CPunkt().Serialize(ar);
    }
    if (wVersion >= 3)
        ar << LONG(6);
    // Reference kind 1 comes first; length 3.0, the corner angle, thickness 0.2 and distance 0.25
    // are found again by the tests below, the zeros between them fill the remaining places of the
    // old placement.
    ar << Int(1) << Double(0.0) << Double(0.0) << Int(0) << Double(0.0) << Double(3.0) << Winkel(kRecht)
       << Double(0.0) << Double(0.2) << Double(0.25);
}

Bytes SehrAlteSeite(WORD wVersion, int nTeilwaende = 0)
{
    // The keeper outlives the call of StoreWith, and with it the sides stay alive until the
    // archive is finished.
    std::vector<CRefPointer<CWand>> halter;
    return StoreWith([&](CArchive& ar) { SchreibeSehrAlteSeite(ar, wVersion, nTeilwaende, halter); });
}

TEST_F(GrundrissArchiv, HouseSidesOfVersions6To21)
{
    // The carrier planes of version 8 become faces of layer 0: those in the first one's plane
    // inner faces, the others outer ones.
    struct Fall
    {
        std::vector<double> ebenen;
        int nInnen;
        int nAussen;
    };
    // With planes at 0.0 and 0.2 the first sets the inner plane and the second lies outside it,
    // giving one face each. Two planes at 0.0 are both inner. Without planes both counts are 0.
    for (const Fall& fall : {Fall{{0.0, 0.2}, 1, 1}, Fall{{0.0, 0.0}, 2, 0}, Fall{{}, 0, 0}})
    {
        const Bytes record = AlteSeite(8, fall.ebenen);
        CRefPointer<CWand> pSeite = Load<CWand>(record);
        ASSERT_NE(pSeite, nullptr);
        EXPECT_NEAR(pSeite->GetWandstaerke(), 0.3, 1e-12);
        EXPECT_EQ(pSeite->m_nNummer, 9);
        EXPECT_DOUBLE_EQ(pSeite->GetUntereHoehe(), 0.5);
        EXPECT_DOUBLE_EQ(pSeite->GetHoehe(), 2.5);
        CSchicht* pSchicht = pSeite->GetSchichten()->GetSchicht(0);
        const auto zaehle = [](const CTraegerMultiPlane* pKoerper, int nArt)
        {
            int n = 0;
            // A layer may have no body on one side; the null test makes that count as 0 faces.
            for (int i = 0; pKoerper && i < pKoerper->GetAnzahlFlaechen(); ++i)
                n += pKoerper->GetFlaeche(i)->GetArt() == nArt;
            return n;
        };
        EXPECT_EQ(zaehle(pSchicht->m_pInnenFlaeche, 14), fall.nInnen);
        EXPECT_EQ(zaehle(pSchicht->m_pAussenFlaeche, 15), fall.nAussen);
        // The old planes are read but never stored again.
        EXPECT_EQ(pSeite->GetAltTraegerFlaechen().GetSize(), static_cast<int>(fall.ebenen.size()));
        JederAbschnittScheitert<CWand>(record);
    }

    // Sides before version 15 carry no plates, whatever they are made with.
    for (WORD wVersion : {6, 7})
    {
        // Version 7 brings the plane along, while the record of version 6 has none. Both must give
        // a side without sill and top plate.
        CRefPointer<CWand> pSeite = Load<CWand>(AlteSeite(wVersion, {0.0}));
        ASSERT_NE(pSeite, nullptr) << wVersion;
        EXPECT_FALSE(pSeite->m_bSchwelle);
        EXPECT_FALSE(pSeite->m_bRaehm);
        EXPECT_NEAR(pSeite->GetWandstaerke(), 0.3, 1e-12);
    }
}

TEST_F(GrundrissArchiv, HouseSidesOfVersions0To4)
{
    // Version 2 has no serial number in its record. With the counter at 40 the side must get 41,
    // which also shows that reading draws exactly one number.
    SetSeriennummer(40);
    CRefPointer<CWand> pV2 = Load<CWand>(SehrAlteSeite(2));
    ASSERT_NE(pV2, nullptr);
    EXPECT_EQ(pV2->m_nNummer, 41) << "a new number from the counter";
    EXPECT_DOUBLE_EQ(pV2->GetLaenge(), 3.0);
    EXPECT_NEAR(pV2->GetWandstaerke(), 0.2, 1e-12);
    EXPECT_FALSE(pV2->m_bSchwelle);
    // The old reference kind 1 is translated to corner 4, and the stored distance 0.25 makes
    // HatAltAbstand true.
    EXPECT_EQ(pV2->GetAltBezugsEcke(), 4);
    EXPECT_TRUE(pV2->HatAltAbstand());

    const Bytes v3 = SehrAlteSeite(3);
    CRefPointer<CWand> pV3 = Load<CWand>(v3);
    ASSERT_NE(pV3, nullptr);
    EXPECT_EQ(pV3->m_nNummer, 6) << "keeps its number";
    JederAbschnittScheitert<CWand>(v3);

    // A side of version 4 with a sub-side: the sub-side is handed over and the side's record
    // goes, since the side stood against no wall; the sub-side keeps its own.
    const Bytes v4 = SehrAlteSeite(4, 1);
    CRefPointer<CWand> pV4 = Load<CWand>(v4);
    ASSERT_NE(pV4, nullptr);
    JederAbschnittScheitert<CWand>(v4);
    CRefObjectArray<CWand> seiten;
    // The sub-sides move into the array given. Their old placement has to survive this, as the
    // conversion to inner walls still needs it, so the tests below look at the record of each of
    // the two sides.
    pV4->UebernimmAlteTeilwaende(seiten);
    ASSERT_EQ(seiten.GetSize(), 1);
    EXPECT_EQ(seiten.GetAt(seiten.m_nBase)->m_nNummer, 6);
    EXPECT_EQ(pV4->GetAltDaten(), nullptr);
    ASSERT_NE(seiten.GetAt(seiten.m_nBase)->GetAltDaten(), nullptr);
    // The sub-side's reference was written as a back reference, so it must lead to the loaded
    // outer side itself.
    EXPECT_EQ(seiten.GetAt(seiten.m_nBase)->GetAltDaten()->m_pAnschluss, pV4);
    // A side of version 3 stood against nothing: its record goes.
    pV3->UebernimmAlteTeilwaende(seiten);
    EXPECT_EQ(pV3->GetAltDaten(), nullptr);

    // A side of today has no record: it has no sub-sides and no old placement.
    CRefPointer<CWand> pNeu = Seite();
    const int nVorher = seiten.GetSize();
    // Without an old record the call adds nothing, and the two questions below answer with the
    // defaults, corner 1 and no distance.
    pNeu->UebernimmAlteTeilwaende(seiten);
    EXPECT_EQ(seiten.GetSize(), nVorher);
    EXPECT_EQ(pNeu->GetAltBezugsEcke(), 1);
    EXPECT_FALSE(pNeu->HatAltAbstand());
}

TEST_F(GrundrissArchiv, SubSidesOfOldProjectsBecomeInnerWalls)
{
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben(0));
    // The name makes this storey the roof ground: it is the text of the English library the
    // fixture loads. The assertion guards this, since the name alone decides it here.
    CRefPointer<CGeschoss> pDachgrund(new CGeschoss("Roof Ground", 0.0, 0.2, 2.5, 2.4));
    ASSERT_TRUE(pDachgrund->IsDachgrund());
    CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pDachgrund));
    CRefPointer<CWand> pSeite = Load<CWand>(SehrAlteSeite(4, 1));
    ASSERT_NE(pSeite, nullptr);
    // Side, plan, storey and project are linked before the conversion is asked for, because it is
    // called on the project and has to find the side through it.
    pHausGrund->AnhaengenHausseite(pSeite, FALSE);
    pDachgrund->AddHausGrund(pHausGrund);
    pProjekt->UebernehmeGeschoss(pDachgrund);

    EXPECT_FALSE(pProjekt->KonvertiereAlteTeilwaende()) << "only after reading an old project";
    EXPECT_EQ(pSeite->GetInnenWaende().GetSize(), 0);
    // The flag permits one conversion and is taken back by it, so a further call would not turn
    // the same sub-sides into inner walls again.
    pProjekt->m_bKonvertieren = TRUE;
    EXPECT_TRUE(pProjekt->KonvertiereAlteTeilwaende());
    EXPECT_FALSE(pProjekt->m_bKonvertieren);
    ASSERT_EQ(pSeite->GetInnenWaende().GetSize(), 1);
    const CInnenWand* pInnenWand = pSeite->GetInnenWaende().GetAt(pSeite->GetInnenWaende().m_nBase);
    EXPECT_EQ(pInnenWand->GetParent(), pSeite);
    EXPECT_EQ(pInnenWand->m_nBezugsecke, 4) << "old reference kind 1";
    // Distance, length and thickness are those SchreibeSehrAlteSeite wrote for the sub-side.
    EXPECT_DOUBLE_EQ(pInnenWand->m_dAbstand, 0.25);
    EXPECT_DOUBLE_EQ(pInnenWand->GetLaenge(), 3.0);
    EXPECT_NEAR(pInnenWand->GetWandstaerke(), 0.2, 1e-12);
    // The sub-side was read with number 6. The inner wall made from it does not keep that, but
    // takes the first number of the restarted counter.
    EXPECT_EQ(pInnenWand->m_nNummer, 1) << "the counter starts again";
}

TEST_F(GrundrissArchiv, GroundPlanVersion4)
{
    // The plan needs a storey to belong to; this empty one is not part of the record compared.
    CRefPointer<CGeschoss> pGeschoss(new CGeschoss);
    CRefPointer<CHausGrund> pHausGrund = Quadrat(pGeschoss);
    CRefPointer<CHausGrund> pGelesen = WieGolden<CHausGrund>(*pHausGrund, "HausGrund-v4.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetAnzahlHausseiten(), 4);
    EXPECT_EQ(pGelesen->GetHausseite(2)->GetHausGrund(), pGelesen) << "the sides know their ground plan";
    // The side appended last is the current one, and its number is stored with the plan.
    EXPECT_EQ(pGelesen->GetAktuelleHausseiteNr(), 4);
    EXPECT_EQ(pGelesen->m_nSeriennummer, 3);
    EXPECT_EQ(pGelesen->m_Schalter.m_Value, 0x1234);
    EXPECT_FALSE(pGelesen->IsUngueltig());

    // A current side past the sides names none.
    const Bytes schalterUndAktuelle = Le16(0x1234) + Le32(4);
    Bytes fremd = Golden("HausGrund-v4.hex");
    const std::size_t nFeld = fremd.find(schalterUndAktuelle);
    ASSERT_NE(nFeld, Bytes::npos);
    // 5 is the first number past the four sides, and 0xFFFFFFFF is -1 when read as signed, so both
    // ends of the range are tried. The position was found once, before the first replacement
    // destroyed the pattern.
    for (std::uint32_t nAktuelle : {5u, 0xFFFFFFFFu})
    {
        fremd.replace(nFeld + 2, 4, Le32(nAktuelle));
        CRefPointer<CHausGrund> pFremd = Load<CHausGrund>(fremd);
        ASSERT_NE(pFremd, nullptr);
        EXPECT_EQ(pFremd->GetAktuelleHausseiteNr(), 0) << nAktuelle;
    }
}

TEST_F(GrundrissArchiv, StoreyVersion16)
{
    CRefPointer<CGeschoss> pGeschoss = Erdgeschoss();
    CRefPointer<CGeschoss> pGelesen = WieGolden<CGeschoss>(*pGeschoss, "Geschoss-v16.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetName(), CString("EG"));
    EXPECT_FALSE(pGelesen->IsDachgrund());
    EXPECT_EQ(pGelesen->GetAnzahlHausseiten(), 4);
    EXPECT_EQ(pGelesen->GetHausGrund(1)->GetGeschoss(), pGelesen);
    // Quadrat gives its sides no heights; 2.5 is the exterior wall height the storey was made
    // with, so the sides must still reach their storey after reading.
    EXPECT_DOUBLE_EQ(pGelesen->GetHausseite(1)->GetHoehe(), 2.5);
}

TEST_F(GrundrissArchiv, StoreysOfOlderVersions)
{
    // Version 5: the flags of the storey bar, the edges, the recompute flag, the floors, then name,
    // the three heights and the ground plans as every version has them.
    const auto version5 = [](WORD wVersion, const char* pszName)
    {
        return AlteFassung<CGeschoss, CDataBaseObject>(wVersion,
                                                       [&](CArchive& ar)
                                                       {
                                                           // The first flag is the one for editing, the second
                                                           // the one for showing. They are given different
                                                           // values so that the checks on m_bBearbeiten and
                                                           // m_bAnzeigen notice an exchange.
                                                           ar << LONG(1) << LONG(0);
                                                           CObjKanteArray().Serialize(ar);
                                                           ar << LONG(0);
                                                           CRefObjectArray<CBoden>().Serialize(ar);
                                                           // Lower height 2.5, slab thickness 0.2 and wall
                                                           // height 2.6 stand here as plain doubles, not as the
                                                           // value objects CWandhoehe stores. They carry no
                                                           // unset state of their own.
                                                           ar << CString(pszName) << 2.5 << 0.2 << 2.6;
                                                           CRefObjectArray<CHausGrund>().Serialize(ar);
                                                       });
    };
    CRefPointer<CGeschoss> pDachgrund = Load<CGeschoss>(version5(5, "Dachgrund"));
    ASSERT_NE(pDachgrund, nullptr);
    EXPECT_TRUE(pDachgrund->IsDachgrund());
    // The stored German name marks the storey as roof ground, and reading replaces it with the
    // text of the language loaded. A storey with another name, such as EG below, keeps it.
    EXPECT_EQ(pDachgrund->GetName(), CString("Roof Ground")) << "text 6010 of the language";
    EXPECT_TRUE(pDachgrund->m_bBearbeiten);
    EXPECT_FALSE(pDachgrund->m_bAnzeigen);
    const CWandhoehe& hoehen = *pDachgrund->GetWandhoehe();
    // Heights read as plain numbers must count as set. The record has no interior height, so that
    // one takes the exterior 2.6.
    for (const auto& [pWert, dSoll] : {std::pair{&hoehen.m_UntereHoehe, 2.5}, {&hoehen.m_Deckenstaerke, 0.2},
                                       {&hoehen.m_Wandhoehe, 2.6}, {&hoehen.m_Innenwandhoehe, 2.6}})
    {
        EXPECT_DOUBLE_EQ(pWert->m_Value, dSoll);
        EXPECT_FALSE(pWert->IsUnset());
    }

    CRefPointer<CGeschoss> pErdgeschoss = Load<CGeschoss>(version5(5, "EG"));
    ASSERT_NE(pErdgeschoss, nullptr);
    EXPECT_FALSE(pErdgeschoss->IsDachgrund());
    EXPECT_EQ(pErdgeschoss->GetName(), CString("EG"));

    for (WORD wVersion : {0, 17})
    {
        EXPECT_EQ(Ursache<CGeschoss>(version5(wVersion, "EG")), CArchiveException::badSchema) << wVersion;
    }
}

TEST_F(GrundrissArchiv, WallFaceVersion2)
{
    const CRefPointer<CWand> pSeite = Seite();
    CRefObjectArray<CWandKante> kette;
    kette.Add(CRefPointer<CWandKante>(new CWandKante(CPunktRef(new CObjPunkt(CPunkt(0, 0, 0))),
                                                     CPunktRef(new CObjPunkt(CPunkt(4, 0, 0))),
                                                     CKante::Strecke, pSeite)));
    // From one open edge of length 4 the face is built out to the thickness 0.3 of its wall: four
    // edges around an area of 4 · 0.3 = 1.2, as the checks after reading expect.
    const CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(kette, CWandFlaeche::kOffen));
    // The points of a read face stand in its set in another order, so the record is not compared
    // once more after reading.
    const Bytes golden = Golden("WandFlaeche-v2.hex");
    // Writing and truncation are therefore checked one by one here, in place of WieGolden.
    EXPECT_TRUE(GleichGolden(Store(pFlaeche), golden));
    JederAbschnittScheitert<CWandFlaeche>(golden);
    const CRefPointer<CWandFlaeche> pGelesen = Load<CWandFlaeche>(golden);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetGeschoss(), nullptr);
    EXPECT_NEAR(pGelesen->GetInhalt(), 1.2, 1e-12);
    ASSERT_EQ(pGelesen->GetAnzahlKanten(), 4);
    // The walls are not stored: a loaded face's edges start without them.
    const auto* pKante = dynamic_cast<const CWandKante*>(pGelesen->GetKante(1, FALSE));
    ASSERT_NE(pKante, nullptr);
    EXPECT_EQ(pKante->GetErsteWand(), nullptr);

    // The storey is stored as a reference to the storey the project holds.
    const CRefPointer<CGeschoss> pGeschoss = Erdgeschoss();
    pFlaeche->SetGeschoss(pGeschoss);
    // The storey goes first, so the reference in the face points back to an object already in the
    // archive, and both are read from the same record.
    const Bytes mitGeschoss = StoreWith(
        [&](CArchive& ar) { ar << static_cast<CObject*>(pGeschoss) << static_cast<CObject*>(pFlaeche); });
    // Held outside the function, so that storey and face are still alive for the comparison after
    // the read has ended.
    CRefPointer<CGeschoss> pGeschossGelesen;
    CRefPointer<CWandFlaeche> pFlaecheGelesen;
    EXPECT_EQ(LoadWith(mitGeschoss,
                       [&](CArchive& ar)
                       {
                           pGeschossGelesen = ReadObjectOf<CGeschoss>(ar);
                           pFlaecheGelesen = ReadObjectOf<CWandFlaeche>(ar);
                       }),
              CArchiveException::none);
    ASSERT_NE(pFlaecheGelesen, nullptr);
    EXPECT_EQ(pFlaecheGelesen->GetGeschoss(), static_cast<CGeschoss*>(pGeschossGelesen));
}

TEST_F(GrundrissArchiv, WallFacesAndEdgesOfOlderVersions)
{
    const auto flaeche = [](WORD wVersion)
    { return AlteFassung<CWandFlaeche, CTFlaeche<CWandKante>>(wVersion, [](CArchive&) {}); };
    // Version 1 has nothing after its version word, so the face must come back without a storey.
    const CRefPointer<CWandFlaeche> pV1 = Load<CWandFlaeche>(flaeche(1));
    ASSERT_NE(pV1, nullptr);
    EXPECT_EQ(pV1->GetGeschoss(), nullptr);

    // Version 1 of an edge named its wall, which is read and dropped.
    const auto kante = [](WORD wVersion)
    { return AlteFassung<CWandKante, CObjKante>(wVersion, [](CArchive& ar) { ar.WriteObject(nullptr); }); };
    const CRefPointer<CWandKante> pKanteV1 = Load<CWandKante>(kante(1));
    ASSERT_NE(pKanteV1, nullptr);
    EXPECT_EQ(pKanteV1->GetErsteWand(), nullptr);
    JederAbschnittScheitert<CWandKante>(kante(1));

    for (WORD wVersion : {0, 3})
    {
        EXPECT_EQ(Ursache<CWandFlaeche>(flaeche(wVersion)), CArchiveException::badSchema) << wVersion;
        EXPECT_EQ(Ursache<CWandKante>(kante(wVersion)), CArchiveException::badSchema) << wVersion;
    }
}

TEST_F(GrundrissArchiv, ProjectRecordVersion21)
{
    CRefPointer<CBauvorhaben> pProjekt = Projekt();
    CRefPointer<CBauvorhaben> pGelesen = WieGolden<CBauvorhaben>(*pProjekt, "Bauvorhaben-v21.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_nDatenVersion, 21);
    EXPECT_EQ(pGelesen->GetKonstruktionsart(), CBauvorhaben::kNichtGewaehlt);
    EXPECT_EQ(pGelesen->m_FirmenAdresse.m_Texte[CTransferAdresse::kName], CString("Zimmerei Holzer"));
    EXPECT_EQ(pGelesen->m_Beschreibung[0], CString("Haus Holzer"));
    ASSERT_NE(pGelesen->FindeGeschoss("EG"), nullptr);
    EXPECT_EQ(pGelesen->FindeGeschoss("EG")->GetAnzahlHausseiten(), 4);
    // Reading makes objects that may draw numbers themselves. The counter must nevertheless end at
    // the 100 of the record, or later numbers would not follow on from the project's own.
    EXPECT_EQ(GetSeriennummer(), 100);
}

// The project's serial counter is read as far as the next numbers can follow it; a counter that
// no project reaches, which the next number would carry past the largest int, is damage.
TEST_F(GrundrissArchiv, ASerialCounterThatLeavesNoRoomForTheNextNumbersIsRefused)
{
    constexpr int nHoechste = static_cast<int>(nHoechsteGespeicherteSeriennummer);
    const struct
    {
        int nZaehler;
        bool bGelesen;
    } faelle[] = {{INT_MIN, false},       {-1, false},     {0, true}, {1, true}, {nHoechste, true},
                  {nHoechste + 1, false}, {INT_MAX, false}};
    CRefPointer<CBauvorhaben> pProjekt = Projekt();
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nZaehler);
        // The counter is not a member of the project: storing takes its current value, so it has
        // to be set before Store.
        SetSeriennummer(fall.nZaehler);
        const archiv_test::Bytes gespeichert = archiv_test::Store(pProjekt);
        // Another value before reading shows where the final count comes from: the record or the
        // counter already there.
        SetSeriennummer(7);
        // The record is complete, yet a counter out of range is reported with the same cause as a
        // record that ends too early.
        EXPECT_EQ(archiv_fassung::Ursache<CBauvorhaben>(gespeichert),
                  fall.bGelesen ? CArchiveException::none : CArchiveException::endOfFile);
        if (fall.bGelesen)
            EXPECT_EQ(NaechsteSeriennummer(), fall.nZaehler + 1);
        else
            EXPECT_EQ(GetSeriennummer(), 7 + 1) << "the record made for the read draws a number; the "
                                                   "file's counter is not taken";
    }
}

TEST_F(GrundrissArchiv, SavingKeepsTheMakersVersionAndWritesItsOwn)
{
    CRefPointer<CBauvorhaben> pProjekt = Projekt();
    pProjekt->m_strErstellVersion = "Tamrol\nVersion 19.0.7 ";
    // A placeholder that saving must overwrite. The new text joins the program name and a line
    // break with m_strVersion, the trailing blank included, while the maker's text goes through
    // unchanged.
    pProjekt->m_strSpeicherVersion = "-";
    pProjekt->m_nZVSeite = 4;
    pProjekt->m_strVersion = "Version 20.1.512 ";
    CRefPointer<CBauvorhaben> pGelesen = Load<CBauvorhaben>(Store(pProjekt));
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_strErstellVersion, CString("Tamrol\nVersion 19.0.7 "));
    EXPECT_EQ(pGelesen->m_strSpeicherVersion, CString("Tamrol\nVersion 20.1.512 "));
    EXPECT_EQ(pGelesen->m_nZVSeite, 4) << "the layout's active page is project data";
    EXPECT_EQ(pGelesen->m_strVersion, CString()) << "the labelling's version text is not stored";
}

// A project record of version 8 or 10 (from the versions without version texts, settings,
// addresses and construction mode): its ground-plan array, then the storeys from version 9 on.
Bytes AltesProjekt(WORD wVersion, CHausGrund* pAlterHausGrund, CGeschoss* pGeschoss, LONG nHausGrundIndex)
{
    return AlteFassung<CBauvorhaben, CDialogTarget>(
        wVersion,
        [&](CArchive& ar)
        {
            // The array is written even when it is empty, because its count belongs to the record
            // of each version made here.
            CRefObjectArray<CHausGrund> alte;
            if (pAlterHausGrund)
                alte.Add(pAlterHausGrund);
            alte.Serialize(ar);
            // Version 10 has one more storey array ahead of the real one. It stays empty, and a
            // reader that skipped it would take its count for that of the storeys.
            if (wVersion >= 10)
                CRefObjectArray<CGeschoss>().Serialize(ar);
            if (wVersion >= 9)
            {
                CRefObjectArray<CGeschoss> geschosse;
                if (pGeschoss)
                    geschosse.Add(pGeschoss);
                geschosse.Serialize(ar);
            }
            ar << LONG(0);
            CRefObjectArray<CWandFlaeche>().Serialize(ar);
            CRefObjectArray<CWandFlaeche>().Serialize(ar);
            // The note stands apart from the descriptions below and becomes the description with
            // index 5. The ground plan index closes this group.
            ar << LONG(55) << CString("Notiz") << LONG(0) << Winkel(0.0) << nHausGrundIndex;
            ar.WriteObject(nullptr);
            ar << WORD(0) << Double(0.0) << Double(0.0) << Double(0.0);
            // One text fewer than a project holds today, since the note above supplies the missing
            // one. The first is Altbau, the others are empty.
            for (int i = 0; i < CBauvorhaben::kBeschreibungen - 1; ++i)
                ar << CString(i == 0 ? "Altbau" : "");
        });
}

TEST_F(GrundrissArchiv, OlderProjectRecords)
{
    CRefPointer<CGeschoss> pGeschoss = Erdgeschoss();
    CRefPointer<CBauvorhaben> pZehn = Load<CBauvorhaben>(AltesProjekt(10, nullptr, pGeschoss, 1));
    ASSERT_NE(pZehn, nullptr);
    EXPECT_EQ(pZehn->GetKonstruktionsart(), CBauvorhaben::kEineSchicht) << "before the mode was stored";
    EXPECT_EQ(pZehn->m_nDatenVersion, 10);
    // Records without version texts get a dash for the maker's version.
    EXPECT_EQ(pZehn->m_strErstellVersion, CString("-"));
    EXPECT_EQ(pZehn->m_Beschreibung[0], CString("Altbau"));
    EXPECT_EQ(pZehn->m_Beschreibung[5], CString("Notiz"));
    ASSERT_NE(pZehn->FindeGeschoss("EG"), nullptr);
    // The record asks for index 1, but that index counts the plans of the roof ground. Without a
    // roof ground it falls back to 0.
    EXPECT_EQ(GetAktuellerHausGrundIndex(), 0) << "the project has no roof ground for the index";

    // Before version 9 the ground plans belonged to the project: they move to the roof ground.
    CRefPointer<CGeschoss> pOhne(new CGeschoss);
    CRefPointer<CHausGrund> pAlt = Quadrat(pOhne);
    // A record of version 8 has no storeys at all, so the roof ground must be made while reading
    // to take in the plan with its four sides. Index 1 then names an existing plan and is kept.
    CRefPointer<CBauvorhaben> pAcht = Load<CBauvorhaben>(AltesProjekt(8, pAlt, nullptr, 1));
    ASSERT_NE(pAcht, nullptr);
    const CGeschoss* pDachgrund = pAcht->GetDachgrundGeschoss();
    ASSERT_NE(pDachgrund, nullptr);
    EXPECT_EQ(pDachgrund->GetAnzahlHausGruende(), 1);
    EXPECT_EQ(pDachgrund->GetAnzahlHausseiten(), 4);
    EXPECT_EQ(GetAktuellerHausGrundIndex(), 1);

    // An index past the roof ground's ground plans names none.
    ASSERT_NE(Load<CBauvorhaben>(AltesProjekt(8, pAlt, nullptr, 2)), nullptr);
    EXPECT_EQ(GetAktuellerHausGrundIndex(), 0);

    // One above the current version 21; the version alone must lead to the refusal.
    EXPECT_EQ(Ursache<CBauvorhaben>(AltesProjekt(22, nullptr, nullptr, 0)), CArchiveException::badSchema);
}
} // namespace
