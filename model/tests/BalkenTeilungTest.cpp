// The joist division: its axis from the joist angle, its stored form against a golden record and
// older versions, its reduced distribution, its update trigger, the settings taken over, the floor
// it keeps in step with and the floor plates that hold the floor.
#include "model/computation/BalkenTeilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/floors/Boden.h"
#include "model/floors/BodenPlatten.h"
#include "model/positions/Balken.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TeilungTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

namespace balken_teilung_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

class BalkenTeilungTest : public TeilungsKoerperTest
{
protected:
    // The floor is stored, a joist layer plane is laid for it and the division is put on that
    // plane, so the tests can reach all three and change them separately.
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        m_pBoden = Speichern(new CBoden);
        m_pFlaeche = Ablegen(m_pBoden, CTraegerFlaeche::kArtBalkenlage);
        m_pTeilung = new CBalkenTeilung(m_pFlaeche, Balken(0.08), 0.0, 0, TRUE);
    }

    static CBalken* Balken(double dBreite)
    {
        auto* pBalken = new CBalken(TRUE);
        pBalken->SetBreite(dBreite);
        return pBalken;
    }

    std::vector<double> Werte() const { return PositionsWerte(m_pTeilung->GetPositionen()); }

    CAktuelleProjektVersion m_Version;
    CBoden* m_pBoden = nullptr;
    CTraegerFlaeche* m_pFlaeche = nullptr;
    CRefPointer<CBalkenTeilung> m_pTeilung;
};

// The axis is the joist angle less a quarter turn, (cos(w - pi/2), sin(w - pi/2)): an angle of 0
// gives (0, -1, 0), so joists along x are laid out towards negative y, and pi/2 gives (1, 0, 0).
// The four quarter turns together pin down the sign as well as the line.
TEST_F(BalkenTeilungTest, AxisStandsSquareToTheJoists)
{
    struct Fall
    {
        double dWinkel;
        CPunkt achse;
    };
    for (const Fall& fall : {Fall{0.0, CPunkt(0, -1, 0)}, Fall{kPi / 2, CPunkt(1, 0, 0)},
                             Fall{kPi, CPunkt(0, 1, 0)}, Fall{-kPi / 2, CPunkt(-1, 0, 0)}})
    {
        m_pTeilung->SetBalkenWinkel(fall.dWinkel);
        EXPECT_DOUBLE_EQ(m_pTeilung->GetBalkenWinkel(), fall.dWinkel);
        const CPunkt& r = m_pTeilung->GetRichtung();
        EXPECT_NEAR(r.x, fall.achse.x, 1e-12) << fall.dWinkel;
        EXPECT_NEAR(r.y, fall.achse.y, 1e-12) << fall.dWinkel;
        EXPECT_NEAR(r.z, 0.0, 1e-12);
        EXPECT_TRUE(r.IsPosition()) << "flagged as a position point";
    }
}

TEST_F(BalkenTeilungTest, KindTemplateAndPattern)
{
    EXPECT_EQ(m_pTeilung->GetNameID(), 1172U);
    EXPECT_TRUE(m_pTeilung->IsBalkenTeilung());
    EXPECT_FALSE(m_pTeilung->IsSparrenTeilung());
    EXPECT_TRUE(m_pTeilung->MitAuswechslungen());
    m_pTeilung->SetMitAuswechslungen(FALSE);
    EXPECT_FALSE(m_pTeilung->MitAuswechslungen());
    EXPECT_NE(dynamic_cast<CBalkenWechsel*>(m_pTeilung->GetWechselVorlage()), nullptr);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetBalkenWinkel(), kPi / 2) << "the default";
    EXPECT_EQ(m_pTeilung->GetModus(), 0);

    CRefPointer<CHolzMuster> pKopie;
    // The copy has the same class and breadth but is an object of its own and is entered in the
    // database, so changing it leaves the division's pattern as it is.
    m_pTeilung->KopiereMuster(pKopie);
    ASSERT_NE(dynamic_cast<CBalken*>(pKopie.operator->()), nullptr);
    EXPECT_NE(pKopie, m_pTeilung->GetMuster());
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.08);
    EXPECT_TRUE(pKopie->IsInDataBase());
}

TEST_F(BalkenTeilungTest, ValuesAfterTheBasesOnTheSameValues)
{
    m_pTeilung->CreateValueMap();
    const CValueMap& map = *m_pTeilung->GetValueMap();
    EXPECT_EQ(map.GetCount(), m_pTeilung->GetWertAnzahl());
    EXPECT_EQ(m_pTeilung->GetWertAnzahl(), 7);
    const auto wert = [&](UINT nId)
    {
        const int i = map.FindId(static_cast<int>(nId));
        return i >= 0 ? map.GetValue(i) : nullptr;
    };
    EXPECT_EQ(map.GetIdAt(3), static_cast<int>(IDS_BALKEN_RICHTUNG)) << "after the base's three";
    // Compares addresses: the joist ids and the general ids lead to one and the same value object,
    // so a change made under either id is seen under both.
    EXPECT_EQ(wert(IDS_BALKEN_TEILUNGSART), wert(IDS_TEILUNG_ART));
    EXPECT_EQ(wert(IDS_BALKEN_SPERRE), wert(IDS_TEILUNG_SPERRE));
    ASSERT_NE(wert(IDS_TEILUNG_MIT_AUSWECHSLUNGEN), nullptr);
    const auto* pWinkel = dynamic_cast<const Winkel*>(wert(IDS_BALKEN_RICHTUNG));
    ASSERT_NE(pWinkel, nullptr);
    // The value object holds degrees while GetBalkenWinkel gives radians, so the default of pi/2
    // appears here as 90.
    EXPECT_DOUBLE_EQ(pWinkel->m_Degrees, 90.0);
    EXPECT_EQ(pWinkel->m_Status, CBasisWert::kSet);
    for (int i = 0; i < map.GetCount(); ++i)
        EXPECT_EQ(map.GetValue(i)->m_Owner, m_pTeilung.operator->()) << map.GetIdAt(i);
}

// A joist division as stored: angle 0.3, trimming off, the template's member index 4, no plane.
CRefPointer<CBalkenTeilung> Gespeichert()
{
    CRefPointer<CBalkenTeilung> pTeilung(new CBalkenTeilung);
    pTeilung->SetMuster(CRefPointer<CBalken>(new CBalken));
    pTeilung->SetBalkenWinkel(0.3);
    pTeilung->SetMitAuswechslungen(FALSE);
    // The index belongs to the joist's own template class, hence the cast; on a reference it
    // throws std::bad_cast instead of yielding null. SetzeGesetzt enters the number and marks the
    // value as set.
    SetzeGesetzt(dynamic_cast<CBalkenWechsel&>(*pTeilung->GetWechselVorlage()).m_HolzIndex, 4);
    return pTeilung;
}

TEST_F(BalkenTeilungTest, Version3)
{
    // The values stored differ from a new division's defaults (pi/2, trimming on), so finding 0.3
    // and off shows that they were read from the record and not left over from construction.
    const CRefPointer<CBalkenTeilung> pGelesen =
        WieGolden<CBalkenTeilung>(*Gespeichert(), "BalkenTeilung-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(dynamic_cast<CBalken*>(pGelesen->GetMuster()), nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetBalkenWinkel(), 0.3);
    EXPECT_FALSE(pGelesen->MitAuswechslungen());
    EXPECT_EQ(pGelesen->GetBalkenWechsel().m_HolzIndex.m_Value, 4);

    // The versions on either side of the known 1 to 3 must be refused as a bad schema. Nothing is
    // written after the base part, so the reader has to decide on the version word itself.
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CBalkenTeilung>(AlteFassung<CBalkenTeilung, CTeilung>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST_F(BalkenTeilungTest, ReservedWordsAreCarriedThrough)
{
    // Version 3 puts three words first, then the trimming template, the switch and the angle, all
    // after the base part. The three words differ from one another, so dropping, swapping or
    // zeroing them would change the bytes written again.
    const Bytes record = AlteFassung<CBalkenTeilung, CTeilung>(3,
                                                               [](CArchive& ar)
                                                               {
                                                                   for (DWORD dw : {1U, 2U, 0xFFFFFFFFU})
                                                                       ar << dw;
                                                                   CBalkenWechsel().Serialize(ar);
                                                                   ar << Int(1) << Winkel(0.5);
                                                               });
    const CRefPointer<CBalkenTeilung> pGelesen = Load<CBalkenTeilung>(record);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(Store(pGelesen), record);
}

// Version 1 adds only the angle to the base part, version 2 puts the template and the switch
// before it, and neither has the three words of version 3. Case {2, 3, 3} therefore reads index 3
// and a switch that is off, while version 1 falls back on index 0 and trimming on.
TEST_F(BalkenTeilungTest, OlderVersionsKeepTheDefaultsOfWhatTheyLack)
{
    struct Fall
    {
        WORD wVersion;
        int nIndexGeschrieben;
        int nIndexGelesen;
    };
    for (const Fall& fall : {Fall{1, 0, 0}, Fall{2, 3, 3}, Fall{2, 0, 0}})
    {
        const Bytes record = AlteFassung<CBalkenTeilung, CTeilung>(fall.wVersion,
                                                                   [&](CArchive& ar)
                                                                   {
                                                                       if (fall.wVersion == 2)
                                                                       {
                                                                           CBalkenWechsel vorlage;
                                                                           vorlage.m_HolzIndex =
                                                                               Int(fall.nIndexGeschrieben);
                                                                           // The template writes itself in its current version,
                                                                           // so its index comes back unshifted; the shift by
                                                                           // one belongs to version 1 of the template and not
                                                                           // to version 2 of the division.
                                                                           vorlage.Serialize(ar);
                                                                           ar << Int(0);
                                                                       }
                                                                       ar << Winkel(0.25);
                                                                   });
        const CRefPointer<CBalkenTeilung> pGelesen = Load<CBalkenTeilung>(record);
        ASSERT_NE(pGelesen, nullptr) << fall.wVersion;
        EXPECT_DOUBLE_EQ(pGelesen->GetBalkenWinkel(), 0.25);
        EXPECT_EQ(pGelesen->MitAuswechslungen(), fall.wVersion == 1) << "version 1 keeps the switch on";
        EXPECT_EQ(pGelesen->GetBalkenWechsel().m_HolzIndex.m_Value, fall.nIndexGelesen);
        JederAbschnittScheitert<CBalkenTeilung>(record);
    }
}

TEST_F(BalkenTeilungTest, TemplateVersion1CountedItsIndexFromZero)
{
    // Zero stays zero while 3 becomes 4, so the conversion has to leave zero out; adding one
    // throughout would turn a stored 0 into 1.
    for (const auto& [nGeschrieben, nGelesen] : {std::pair{0, 0}, std::pair{3, 4}})
    {
        const Bytes record =
            AlteFassung<CBalkenWechsel, CAuswechslung>(1, [&](CArchive& ar) { ar << Int(nGeschrieben); });
        const CRefPointer<CBalkenWechsel> pGelesen = Load<CBalkenWechsel>(record);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->m_HolzIndex.m_Value, nGelesen);
        JederAbschnittScheitert<CBalkenWechsel>(record);
    }
    EXPECT_EQ(Ursache<CBalkenWechsel>(AlteFassung<CBalkenWechsel, CAuswechslung>(3, [](CArchive&) {})),
              CArchiveException::badSchema);
}

TEST_F(BalkenTeilungTest, ReducedDistributionAndTheLock)
{
    m_pTeilung->SetBalkenWinkel(kPi / 2);
    m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
    CGesbeFla_Decke set;
    set.Add(m_pFlaeche);
    ASSERT_TRUE(m_pTeilung->Verteilen(set));
    const std::vector<double> werte = Werte();
    ASSERT_EQ(werte.size(), 2U);
    // At pi/2 the axis points along positive x and the origin is zero, so the values are x
    // coordinates. Half the joist breadth of 0.08 is 0.04, which puts the first joist's side at 0
    // and the last one's at 3.96 + 0.04 = 4.
    EXPECT_NEAR(werte[0], 0.04, 1e-9);
    EXPECT_NEAR(werte[1], 3.96, 1e-9);

    // In modes 1 and 2 the call reports false and leaves the positions it finds, so false does not
    // mean that the division is empty.
    for (int nSperre : {1, 2})
    {
        m_pTeilung->SetModus(nSperre);
        EXPECT_FALSE(m_pTeilung->Verteilen(set)) << nSperre;
        EXPECT_EQ(Werte(), werte) << "positions untouched";
    }
}

// Two things mark the division independently: the ceiling flag, even if the plane is unchanged,
// and a changed plane, even without flags. The two roof flags on their own do not.
TEST_F(BalkenTeilungTest, UpdateMarksOnCeilingFlagOrSharedPlane)
{
    struct Fall
    {
        DWORD dwFlags;
        int nZustand;
        bool bMarkiert;
    };
    const Fall faelle[] = {
        {CGesamtBerechnung::kDecken, CTraegerFlaeche::Unveraendert, true},
        {CGesamtBerechnung::kDachGeometrie, CTraegerFlaeche::Unveraendert, false},
        {CGesamtBerechnung::kDaecher, CTraegerFlaeche::Unveraendert, false},
        {0, CTraegerFlaeche::Geaendert, true},
        {0, CTraegerFlaeche::Unveraendert, false},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->m_byModus = 0;
        m_pFlaeche->SetZustand(fall.nZustand);
        m_pTeilung->Aktualisieren(fall.dwFlags);
        EXPECT_EQ(m_pTeilung->GetTraegerFlaeche(), m_pFlaeche);
        EXPECT_EQ(m_pTeilung->m_byModus == 1, fall.bMarkiert) << fall.dwFlags << " " << fall.nZustand;
    }
    const CRefPointer<CBalkenTeilung> pOhne(new CBalkenTeilung);
    pOhne->AddToDataBase(FALSE);
    pOhne->Aktualisieren(CGesamtBerechnung::kDecken);
    EXPECT_FALSE(pOhne->IsInDataBase()) << "no plane: the division goes";
}

// Runs the takeover twice: from a plain division, which has no joist angle to give, and then from
// a joist division, which brings its angle and its trimming template as well.
TEST_F(BalkenTeilungTest, SettingsTakenOver)
{
    const CRefPointer<CTeilung> pSchlicht(new CTeilung(FALSE));
    pSchlicht->SetMuster(Balken(0.12));
    pSchlicht->SetArt(2);
    pSchlicht->SetAbstand(0.7);
    m_pTeilung->SetBalkenWinkel(0.2);
    m_pTeilung->UebernehmeEinstellungen(*pSchlicht);
    EXPECT_EQ(m_pTeilung->GetArt(), 2);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetAbstand(), 0.7);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetHolzBreite(), 0.12);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetBalkenWinkel(), 0.2) << "only the base settings from a plain division";

    const CRefPointer<CBalkenTeilung> pAndere(new CBalkenTeilung);
    pAndere->SetMuster(Balken(0.16));
    pAndere->SetBalkenWinkel(1.1);
    pAndere->SetMitAuswechslungen(FALSE);
    CBalkenWechsel& vorlage = dynamic_cast<CBalkenWechsel&>(*pAndere->GetWechselVorlage());
    vorlage.SetBezeichnung("W");
    SetzeGesetzt(vorlage.m_HolzIndex, 6);
    m_pTeilung->UebernehmeEinstellungen(*pAndere);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetBalkenWinkel(), 1.1);
    // The axis has to turn along with the angle: cos(1.1 - pi/2) is sin(1.1), about 0.891. An
    // angle copied without its axis would fail here, since at the earlier 0.2 the x part was about
    // 0.199.
    EXPECT_NEAR(m_pTeilung->GetRichtung().x, std::cos(1.1 - kPi / 2), 1e-12);
    EXPECT_EQ(m_pTeilung->GetBalkenWechsel().GetBezeichnung(), CString("W"));
    EXPECT_EQ(m_pTeilung->GetBalkenWechsel().m_HolzIndex.m_Value, 6);
    EXPECT_EQ(m_pTeilung->GetBalkenWechsel().m_HolzIndex.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(m_pTeilung->MitAuswechslungen()) << "the switch stays";
    EXPECT_NE(dynamic_cast<CBalken*>(m_pTeilung->GetMuster()), nullptr);
    EXPECT_NE(m_pTeilung->GetMuster(), pAndere->GetMuster());
    EXPECT_DOUBLE_EQ(m_pTeilung->GetHolzBreite(), 0.16);
}

TEST_F(BalkenTeilungTest, FloorAndItsPlates)
{
    EXPECT_EQ(m_pTeilung->GetBoden(), m_pBoden);
    m_pBoden->SetBalkenRichtung(0.7);
    // FALSE carries the direction from the floor to the division; TRUE, below, carries it back
    // from the division to the floor.
    m_pTeilung->AbgleichBoden(FALSE);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetBalkenWinkel(), 0.7);
    m_pTeilung->SetBalkenWinkel(0.9);
    m_pTeilung->AbgleichBoden(TRUE);
    EXPECT_DOUBLE_EQ(m_pBoden->GetBalkenRichtung(), 0.9);

    EXPECT_EQ(m_pTeilung->FindeBodenPlatten(), nullptr) << "no plates hold the floor";
    // pOhne holds only the other floor and must be passed over, though it was made between the two
    // that match. pZweite holds both floors, so a match must not depend on the floor being the
    // only one.
    CBoden* pAnderer = Speichern(new CBoden);
    CBodenPlatten* pErste = Speichern(new CBodenPlatten);
    CBodenPlatten* pOhne = Speichern(new CBodenPlatten);
    CBodenPlatten* pZweite = Speichern(new CBodenPlatten);
    pErste->AddBoden(m_pBoden);
    pOhne->AddBoden(pAnderer);
    pZweite->AddBoden(m_pBoden);
    pZweite->AddBoden(pAnderer);
    // The store walks its objects newest first: the last visited that holds the floor is the
    // earliest made.
    EXPECT_EQ(m_pTeilung->FindeBodenPlatten(), pErste);
    pErste->RemoveFromDataBase();
    EXPECT_EQ(m_pTeilung->FindeBodenPlatten(), pZweite);

    const CRefPointer<CBalkenTeilung> pOhneBoden(new CBalkenTeilung);
    EXPECT_EQ(pOhneBoden->GetBoden(), nullptr);
    EXPECT_EQ(pOhneBoden->FindeBodenPlatten(), nullptr);
    // This division has no floor to write to, so the call does nothing and the fixture's floor
    // keeps the 0.9 from before.
    pOhneBoden->AbgleichBoden(TRUE);
    EXPECT_DOUBLE_EQ(m_pBoden->GetBalkenRichtung(), 0.9);
}

TEST_F(BalkenTeilungTest, JoistLayerStepMakesTheDivisionAndFollowsTheFloor)
{
    // The fixture's division has to go first; otherwise the step would find it for this floor and
    // return it instead of making a new one.
    m_pTeilung->RemoveFromDataBase();
    m_pTeilung = nullptr;
    CBoden* pBoden = m_pBoden;
    pBoden->SetBalkenRichtung(0.4);
    CTraegerFlaeche* pFlaeche = m_pFlaeche;
    // Set to unchanged so that the changed state checked after the call can only come from the
    // step itself.
    pFlaeche->SetZustand(CTraegerFlaeche::Unveraendert);
    CBalkenTeilung* pNeu = CBalkenTeilung::FuerBalkenlage(*pFlaeche);
    ASSERT_NE(pNeu, nullptr);
    EXPECT_TRUE(pNeu->IsInDataBase());
    EXPECT_EQ(pNeu->GetTraegerFlaeche(), pFlaeche);
    ASSERT_NE(dynamic_cast<CBalken*>(pNeu->GetMuster()), nullptr);
    EXPECT_TRUE(pNeu->GetMuster()->IsInDataBase());
    EXPECT_DOUBLE_EQ(pNeu->GetAbstand(), 0.0);
    EXPECT_EQ(pNeu->GetArt(), 0);
    EXPECT_DOUBLE_EQ(pNeu->GetBalkenWinkel(), 0.4);
    EXPECT_EQ(pFlaeche->GetZustand(), CTraegerFlaeche::Geaendert);

    pFlaeche->SetZustand(CTraegerFlaeche::Unveraendert);
    EXPECT_EQ(CBalkenTeilung::FuerBalkenlage(*pFlaeche), pNeu) << "found again";
    EXPECT_EQ(pFlaeche->GetZustand(), CTraegerFlaeche::Unveraendert) << "nothing differs";
    // A second plane laid for the floor leads to the same division, so the lookup does not depend
    // on the plane the division was made with.
    EXPECT_EQ(CBalkenTeilung::FuerBalkenlage(*Ablegen(pBoden, CTraegerFlaeche::kArtBalkenlage, 5, 6)), pNeu)
        << "a plane of the same floor";

    pBoden->SetBalkenRichtung(0.6);
    pFlaeche->SetZustand(CTraegerFlaeche::Alt);
    CBalkenTeilung::FuerBalkenlage(*pFlaeche);
    EXPECT_DOUBLE_EQ(pNeu->GetBalkenWinkel(), 0.4) << "a shared plane is not synchronised";

    // A newly made plane that was never laid for a floor yields null, so a caller has to check the
    // result.
    CRefPointer<CTraegerFlaeche> pOhneKennung(new CTraegerFlaeche);
    EXPECT_EQ(CBalkenTeilung::FuerBalkenlage(*pOhneKennung), nullptr);
}
} // namespace
} // namespace balken_teilung_test
