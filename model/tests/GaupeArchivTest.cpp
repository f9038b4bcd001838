// The dormer's stored form: version 18 against the golden record and a writer of the layout kept
// here, the versions 14 to 17 that begin at later steps, the converter of versions 1 to 13 with
// its conversions, and the versions and truncations refused.
#include "model/openings/Gaupe.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/openings/FachwerkKennung.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <gtest/gtest.h>

#include <functional>

namespace gaupe_archiv_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The values of the dormer under test, each apart from its neighbours, so that a field in the
// wrong place shows.
struct SWerte
{
    // In the record only from version 18 on, at the very front of the body.
    double dWandAbstand[3] = {0.11, 0.12, 0.13};
    // Further leading fields: the first came with version 17, the next two with 16 and the last
    // with 15. An older record starts after them.
    int n40629 = 1, n40625 = 2, n40626 = 3, n40621 = 4;
    CPunkt anschluss{1.0, 2.0, 3.0};
    // These are the first four entries of m_HolzSchalter; the fifth is n40621, which is stored
    // apart from them.
    int nHolzSchalter[4] = {5, 6, 7, 8};
    const char* pszAufbau[3] = {"Aussen", "Links", "Rechts"};
    int nWaende[7] = {1, 1, 0, 1, 0, 1, 1}; // HRB to Wand_Fenster, Merker
    double dUeberstand[3] = {0.3, 0.2, 0.25};
    // Kept here in member order; the record holds the third value first, then the first and the
    // second.
    double dDds[3] = {0.01, 0.02, 0.03}; // 40448, 40449, 40450
    int nLetzteArt = 1, nSegment = 2;
    double dProfil[3] = {1.5, 2.5, 0.5};
    int nArt = 1;
    double dNeigung = 0.7, dHoehe = 3.0;
    // 40168 to 40224 in the record's order.
    double dBisTrapez[14] = {2.0,  1.6,   1.2,   2.6,   0.34, 0.35, 0.169,
                             1.71, 0.221, 0.222, 0.223, 0.17, 0.33, 0.224};
    double dSeitenneigung = 0.4, dFluegel[2] = {0.133, 0.134};
    double dGruppe[5] = {0.227, 0.228, 0.229, 0.230, 0.231};
    double dSeitenwinkel = 0.5;
    int n40233 = 9;
    double d40234 = 2.34, dWalmneigung = 0.9;
    double dBogen[4] = {0.236, 0.237, 0.238, 0.239};
    // The series runs from 0.241 to 0.258, so a shift by one place changes each value.
    double dHolzwert0 = 0.241; // the 18 member values count up by 0.001
    int n40259 = 10;
    // A negative value, so a lost sign would show.
    double d40260 = -0.1;
    int n40261 = 3;
};

// Fills a dormer so that storing it gives the same bytes as SchreibeFassung for version 18. The
// two must be changed together. Links not set here are the null objects in that layout.
void Fuelle(CGaupe& gaupe, const SWerte& w)
{
    // Must be the serial that Fassung gives its dormer, or the ground-plan parts of the two
    // records differ.
    gaupe.m_nSeriennummer = 3;
    gaupe.m_WandAbstandVorne = w.dWandAbstand[0];
    gaupe.m_WandAbstandLinks = w.dWandAbstand[1];
    gaupe.m_WandAbstandRechts = w.dWandAbstand[2];
    gaupe.m_WalmFussHoeheBerechnen = Int(w.n40629);
    // The three fixed-rafter switches lie far apart in the record: entries 1 and 2 near its front,
    // entry 0 close to its end.
    gaupe.m_FestSparren[1] = Int(w.n40625);
    gaupe.m_FestSparren[2] = Int(w.n40626);
    gaupe.m_HolzSchalter[4] = Int(w.n40621);
    gaupe.m_Anschlusspunkt = w.anschluss;
    for (int i = 0; i < 4; ++i)
        gaupe.m_HolzSchalter[i] = Int(w.nHolzSchalter[i]);
    for (int i = 0; i < 3; ++i)
        gaupe.m_Aufbau[i] = String(w.pszAufbau[i]);
    // Lists the members in the order of the record, matching nWaende entry by entry.
    Int* waende[] = {&gaupe.m_Holzrahmen, &gaupe.m_WandVorne,   &gaupe.m_WandLinks, &gaupe.m_WandRechts,
                     &gaupe.m_WandBacke,  &gaupe.m_WandFenster, &gaupe.m_Merker};
    for (int i = 0; i < 7; ++i)
        *waende[i] = Int(w.nWaende[i]);
    // The first LONG(1) in SchreibeFassung.
    gaupe.m_bFensterErzeugt = TRUE;
    for (int i = 0; i < 3; ++i)
    {
        gaupe.m_SeitenMass[i] = w.dUeberstand[i];
        gaupe.m_DdsVersatz[i] = w.dDds[i];
    }
    gaupe.m_pKennungVorne = new CFachwerkKennung;
    gaupe.m_pKennungLinks = new CFachwerkKennung;
    gaupe.m_pKennungRechts = new CFachwerkKennung;
    gaupe.m_pUmrissKoerper = new CTraegerMultiPlane;
    gaupe.m_nLetzteGaupenArt = w.nLetzteArt;
    gaupe.m_nAnschlussSegment = w.nSegment;
    // The LONG(1) that follows the last type and the segment in SchreibeFassung.
    gaupe.m_bNeuBerechnen = TRUE;
    gaupe.m_dBasishoehe = w.dProfil[0];
    gaupe.m_dPlanTiefe = w.dProfil[1];
    gaupe.m_dBogenmass = w.dProfil[2];
    gaupe.m_pBogenKoerper = new CTraegerMultiPlane;
    gaupe.m_Art = Int(w.nArt);
    gaupe.m_Neigung = Winkel(w.dNeigung);
    gaupe.m_Hoehe = w.dHoehe;
    // The members in the order in which the record holds them. Position counts: entry i must
    // belong to dBisTrapez[i], from the distance at 0 to the trapezoid length at 13.
    Double* bisTrapez[] = {&gaupe.m_Abstand,       &gaupe.m_Breite,        &gaupe.m_Breite2,
                           &gaupe.m_Hoehenversatz, &gaupe.m_EbenenMass[1], &gaupe.m_Dachstaerke,
                           &gaupe.m_FrontVersatz,  &gaupe.m_Versatz,       &gaupe.m_FirstAbstand,
                           &gaupe.m_FirstVersatz,  &gaupe.m_FirstHoehe,    &gaupe.m_FrontHoehe,
                           &gaupe.m_EbenenMass[0], &gaupe.m_TrapezLaenge};
    for (int i = 0; i < 14; ++i)
        *bisTrapez[i] = w.dBisTrapez[i];
    gaupe.m_Trapezwinkel = Winkel(w.dSeitenneigung);
    gaupe.m_FluegelMass[0] = w.dFluegel[0];
    gaupe.m_FluegelMass[1] = w.dFluegel[1];
    for (int i = 0; i < 5; ++i)
        gaupe.m_FluegelGruppe[i] = w.dGruppe[i];
    gaupe.m_Seitenwinkel = Winkel(w.dSeitenwinkel);
    gaupe.m_FluegelSchalter = Int(w.n40233);
    gaupe.m_WalmFussHoehe = w.d40234;
    gaupe.m_Walmwinkel = Winkel(w.dWalmneigung);
    Double* bogen[] = {&gaupe.m_WalmLaenge, &gaupe.m_DreieckAbstand, &gaupe.m_DreieckVersatz, &gaupe.m_Stich};
    for (int i = 0; i < 4; ++i)
        *bogen[i] = w.dBogen[i];
    // Uses the same expression as SchreibeMasse, so both sides round alike and the bytes agree.
    for (int i = 0; i < 18; ++i)
        gaupe.m_Holzwerte[i] = w.dHolzwert0 + 0.001 * i;
    gaupe.m_FestSparren[0] = Int(w.n40259);
    gaupe.m_SeitenAbstand = w.d40260;
    gaupe.m_Flankenhoelzer = Int(w.n40261);
}

// The tail every version holds from 40168 on, with the fields between that the old files hold.
void SchreibeMasse(CArchive& ar, const SWerte& w, const std::function<void()>& nachSeitenneigung)
{
    // The wrapper types are used on purpose: their own stream operators decide the bytes, while a
    // bare double would write just its eight bytes.
    for (double d : w.dBisTrapez)
        ar << Double(d);
    ar << Winkel(w.dSeitenneigung) << Double(w.dFluegel[0]) << Double(w.dFluegel[1]);
    // The one place where the layouts of this tail differ: versions 1 to 13 hold one more Double
    // here, while 14 to 18 pass a function that writes nothing.
    nachSeitenneigung();
    for (double d : w.dGruppe)
        ar << Double(d);
    ar << Winkel(w.dSeitenwinkel) << Int(w.n40233) << Double(w.d40234) << Winkel(w.dWalmneigung);
    for (double d : w.dBogen)
        ar << Double(d);
    for (int i = 0; i < 18; ++i)
        ar << Double(w.dHolzwert0 + 0.001 * i);
    // Entry 0 of the fixed-rafter switches, the side distance and the last switch close the
    // record.
    ar << Int(w.n40259) << Double(w.d40260) << Int(w.n40261);
}

CPunkt Punkt(const CPunkt& p)
{
    // Returns a copy that may be modified, so that Serialize can be called on a value of the const
    // SWerte.
    return p;
}

// The body of versions 14 to 18 as the layout lays it out, from the step the version begins with.
void SchreibeFassung(CArchive& ar, WORD wVersion, const SWerte& w)
{
    // Newer fields were put in front of the older ones, so the tests run from the newest version
    // down. A record of version 16 starts with 40625 and one of version 14 directly with the
    // position lists.
    if (wVersion >= 18)
        ar << Double(w.dWandAbstand[0]) << Double(w.dWandAbstand[1]) << Double(w.dWandAbstand[2]);
    if (wVersion >= 17)
        ar << Int(w.n40629);
    if (wVersion >= 16)
        ar << Int(w.n40625) << Int(w.n40626);
    if (wVersion >= 15)
        ar << Int(w.n40621);
    // Two position lists without entries; the same empty array serves for both.
    CRefObjectArray<CKantenPosition> leer;
    leer.Serialize(ar);
    leer.Serialize(ar);
    Punkt(w.anschluss).Serialize(ar);
    // Fuelle sets no cross-sections, so six default ones stand here.
    for (int i = 0; i < 6; ++i)
        ar << CRefPointer<Datensatz_Querschnitt>(new Datensatz_Querschnitt);
    for (int n : w.nHolzSchalter)
        ar << Int(n);
    for (const char* psz : w.pszAufbau)
        ar << String(psz);
    for (int n : w.nWaende)
        ar << Int(n);
    ar << LONG(1);
    // The three overhangs keep their order, but the offsets after them go out as entries 2, 0 and
    // 1.
    ar << Double(w.dUeberstand[0]) << Double(w.dUeberstand[1]) << Double(w.dUeberstand[2])
       << Double(w.dDds[2]) << Double(w.dDds[0]) << Double(w.dDds[1]);
    // The roof plane and the member links: none.
    for (int i = 0; i < 8; ++i)
        ar.WriteObject(nullptr);
    // The identities of the front, left and right framing, in this order.
    for (int i = 0; i < 3; ++i)
        ar << CRefPointer<CFachwerkKennung>(new CFachwerkKennung);
    ar << CRefPointer<CTraegerMultiPlane>(new CTraegerMultiPlane);
    // The last dormer type, the connecting segment and the recompute flag, each four bytes wide.
    ar << LONG(w.nLetzteArt) << LONG(w.nSegment) << LONG(1);
    ar << CRefPointer<CTraegerMultiPlane>(new CTraegerMultiPlane);
    ar.WriteObject(nullptr);
    // These three are plain double members, so they are written without the Double wrapper their
    // neighbours use.
    ar << w.dProfil[0] << w.dProfil[1] << w.dProfil[2];
    ar << CRefPointer<CTraegerMultiPlane>(new CTraegerMultiPlane);
    ar.WriteObject(nullptr);
    ar << Int(w.nArt) << Winkel(w.dNeigung) << Double(w.dHoehe);
    // From version 14 on nothing stands between the wing measures and the wing group.
    SchreibeMasse(ar, w, [] {});
}

// A dormer of serial 3 and no sides as the given version wrote it: its class and ground-plan
// part, the version word and the body.
Bytes Fassung(WORD wVersion, const std::function<void(CArchive&)>& schreibeKoerper)
{
    // Does by hand what the archive does when it writes an object: class, entry in the object map,
    // then contents. The body comes from the caller, so one frame serves every version and also
    // damaged bodies.
    return StoreWith(
        [&](CArchive& ar)
        {
            CRefPointer<CGaupe> pGaupe(new CGaupe);
            pGaupe->m_nSeriennummer = 3;
            ar.WriteClass(CRuntimeClassOf<CGaupe>::Get());
            // The dormer takes its number in the archive's map before its contents are written.
            // Without this step the numbers of the classes and objects that follow would be off by
            // one from what the reader counts.
            ar.MapObject(pGaupe);
            // The qualified call writes the ground-plan part alone; the virtual one would add the
            // current body of the dormer.
            pGaupe->CHausGrund::Serialize(ar);
            ar << wVersion;
            schreibeKoerper(ar);
        });
}

// Gives each test the same set of values, from which both the records and the expectations are
// made.
class GaupeArchivTest : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
    SWerte m_Werte;
};

// The values that every version holds, read back.
void ErwarteGemeinsame(const CGaupe& gaupe, const SWerte& w)
{
    // Checks values from the start, the middle and the end of the record, with the ends of the
    // longer series, so that one field too many or too few shows in at least one of them.
    EXPECT_EQ(gaupe.m_Art.m_Value, w.nArt);
    EXPECT_DOUBLE_EQ(gaupe.m_Neigung.m_Value, w.dNeigung);
    EXPECT_DOUBLE_EQ(gaupe.m_Hoehe.m_Value, w.dHoehe);
    EXPECT_DOUBLE_EQ(gaupe.m_Abstand.m_Value, w.dBisTrapez[0]);
    EXPECT_DOUBLE_EQ(gaupe.m_TrapezLaenge.m_Value, w.dBisTrapez[13]);
    EXPECT_DOUBLE_EQ(gaupe.m_Trapezwinkel.m_Value, w.dSeitenneigung);
    EXPECT_DOUBLE_EQ(gaupe.m_FluegelGruppe[0].m_Value, w.dGruppe[0]);
    // The last of the 18 values, 0.241 + 0.017 = 0.258. The comparison allows for the last bits,
    // as the writer computed it as 0.001 * 17.
    EXPECT_DOUBLE_EQ(gaupe.m_Holzwerte[17].m_Value, w.dHolzwert0 + 0.017);
    EXPECT_EQ(gaupe.m_Flankenhoelzer.m_Value, w.n40261);
    EXPECT_DOUBLE_EQ(gaupe.m_SeitenAbstand.m_Value, w.d40260);
    EXPECT_DOUBLE_EQ(gaupe.m_dPlanTiefe, w.dProfil[1]);
    EXPECT_NE(gaupe.m_pBogenKoerper, nullptr);
    EXPECT_NE(gaupe.m_pTraegerKoerper, nullptr);
}

TEST_F(GaupeArchivTest, VersionEighteenIsTheGoldenRecordAndTheLayout)
{
    CGaupe gaupe;
    Fuelle(gaupe, m_Werte);
    // Compares the real writer with the layout kept here. The golden file then checks the same
    // dormer against bytes that neither of them produced.
    EXPECT_TRUE(
        GleichGolden(Store(&gaupe), Fassung(18, [&](CArchive& ar) { SchreibeFassung(ar, 18, m_Werte); })));
    const CRefPointer<CGaupe> pGelesen = WieGolden(gaupe, "Gaupe-v18.hex");
    ASSERT_NE(pGelesen, nullptr);
    ErwarteGemeinsame(*pGelesen, m_Werte);
    // From here on come fields that the shared check leaves out, because some older version lacks
    // them or holds them differently.
    EXPECT_DOUBLE_EQ(pGelesen->m_WandAbstandRechts.m_Value, m_Werte.dWandAbstand[2]);
    EXPECT_EQ(pGelesen->m_WalmFussHoeheBerechnen.m_Value, m_Werte.n40629);
    EXPECT_EQ(pGelesen->m_FestSparren[2].m_Value, m_Werte.n40626);
    EXPECT_EQ(pGelesen->m_HolzSchalter[4].m_Value, m_Werte.n40621);
    EXPECT_EQ(pGelesen->m_Aufbau[2].m_Text, CString("Rechts"));
    // Entry 2 is stored first of its three, so this shows that reader and writer agree on the
    // changed order.
    EXPECT_DOUBLE_EQ(pGelesen->m_DdsVersatz[2].m_Value, m_Werte.dDds[2]);
    EXPECT_DOUBLE_EQ(pGelesen->m_Anschlusspunkt.y, 2.0);
    EXPECT_EQ(pGelesen->m_nLetzteGaupenArt, m_Werte.nLetzteArt);
    EXPECT_TRUE(pGelesen->m_bNeuBerechnen);
    EXPECT_TRUE(pGelesen->m_bFensterErzeugt);
    EXPECT_NE(pGelesen->m_pKennungLinks, nullptr);
    EXPECT_NE(pGelesen->m_pQuerschnittOrtgangriegel, nullptr);
    // Never stored.
    EXPECT_EQ(pGelesen->m_pBogenKoerper2, nullptr);
}

TEST_F(GaupeArchivTest, EarlierVersionsBeginAtLaterStepsAndKeepTheRestAtTheirDefaults)
{
    // An untouched dormer supplies the default status for the comparison below.
    const CGaupe vorgabe;
    for (WORD wVersion : {14, 15, 16, 17})
    {
        // The same values are written for each version, less the leading fields that version did
        // not have yet.
        const Bytes satz = Fassung(wVersion, [&](CArchive& ar) { SchreibeFassung(ar, wVersion, m_Werte); });
        const CRefPointer<CGaupe> pGelesen = Load<CGaupe>(satz);
        ASSERT_NE(pGelesen, nullptr) << wVersion;
        ErwarteGemeinsame(*pGelesen, m_Werte);
        // The wall distances came with version 18, so none of these four versions can set them,
        // and unset is not the same as zero.
        EXPECT_TRUE(pGelesen->m_WandAbstandVorne.IsUnset()) << wVersion;
        EXPECT_TRUE(pGelesen->m_WandAbstandRechts.IsUnset()) << wVersion;
        // Present from version 17 on. For 14 to 16 the value stays 0, while the record's value
        // would be 1.
        EXPECT_EQ(pGelesen->m_WalmFussHoeheBerechnen.m_Value, wVersion >= 17 ? m_Werte.n40629 : 0)
            << wVersion;
        EXPECT_EQ(pGelesen->m_FestSparren[1].m_Value, wVersion >= 16 ? m_Werte.n40625 : 0) << wVersion;
        EXPECT_EQ(pGelesen->m_HolzSchalter[4].m_Value, wVersion >= 15 ? m_Werte.n40621 : 0) << wVersion;
        EXPECT_EQ(pGelesen->m_WalmFussHoeheBerechnen.m_Status, vorgabe.m_WalmFussHoeheBerechnen.m_Status);
        // The steps they share are the golden record's, whose every truncation is refused there.
        if (wVersion == 14)
            JederAbschnittScheitert<CGaupe>(satz);
    }
}

TEST_F(GaupeArchivTest, VersionsOutsideOneToEighteenAreRefused)
{
    // The body is a complete one of version 18, so the version word alone can cause the refusal.
    for (WORD wVersion : {0, 19})
        EXPECT_EQ(Ursache<CGaupe>(Fassung(wVersion, [&](CArchive& ar) { SchreibeFassung(ar, 18, m_Werte); })),
                  CArchiveException::badSchema)
            << wVersion;
}

// The body of versions 1 to 13 as those versions laid it out, from the twelve points and the
// object array (one plain identity in it) to the fixed-rafter switch, the two Doubles before the
// longitudinal position taking the old overhangs a and b.
void SchreibeAlteFassung(CArchive& ar, WORD wVersion, const SWerte& w, int nArt, double dA, double dB)
{
    // Twelve default points open the old body, where the newer layouts have their leading switches
    // and position lists.
    for (int i = 0; i < 12; ++i)
        CPunkt().Serialize(ar);
    // An object array is its count followed by its objects. The reader has to get past this entry
    // to reach the fields behind it.
    ar.WriteCount(1);
    ar << CRefPointer<CKennungsObject>(new CKennungsObject);
    if (wVersion >= 12)
        for (const char* psz : w.pszAufbau)
            ar << String(psz);
    // Six wall switches came with version 11; the seventh value of the array is older and is
    // written in the next step.
    if (wVersion >= 11)
        for (int i = 0; i < 6; ++i)
            ar << Int(w.nWaende[i]);
    // The LONG(1) is the flag that the window was created, which the conversion test expects from
    // version 10 on.
    if (wVersion >= 10)
        ar << Int(w.nWaende[6]) << LONG(1);
    if (wVersion >= 9)
        ar << Double(w.dUeberstand[0]) << Double(w.dUeberstand[1]) << Double(w.dUeberstand[2]);
    if (wVersion >= 8)
        ar << Double(w.dDds[2]) << Double(w.dDds[0]) << Double(w.dDds[1]);
    if (wVersion >= 7)
        ar.WriteObject(nullptr);
    if (wVersion >= 6)
        ar.WriteObject(nullptr);
    if (wVersion >= 5)
    {
        // The stud division, the window, both cheek rails, two empty position lists, the purlin
        // and the bottom plate; the three framing identities.
        for (int i = 0; i < 4; ++i)
            ar.WriteObject(nullptr);
        // Each empty list is just a count of zero, unlike the null objects around it.
        ar.WriteCount(0);
        ar.WriteCount(0);
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
        for (int i = 0; i < 3; ++i)
            ar << CRefPointer<CFachwerkKennung>(new CFachwerkKennung);
    }
    if (wVersion >= 4)
        ar << CRefPointer<CTraegerMultiPlane>(new CTraegerMultiPlane);
    if (wVersion >= 3)
        ar << LONG(w.nLetzteArt);
    // In the old layout the connecting point stands here, right before the segment; from version
    // 14 on it follows the two position lists.
    if (wVersion >= 2)
    {
        Punkt(w.anschluss).Serialize(ar);
        ar << LONG(w.nSegment);
    }
    // 77 occurs nowhere in SWerte, so it would show if it were read into a neighbouring field that
    // is checked.
    ar << LONG(1) << CRefPointer<CTraegerMultiPlane>(new CTraegerMultiPlane) << LONG(77);
    ar.WriteObject(nullptr);
    ar << w.dProfil[0] << w.dProfil[1] << w.dProfil[2];
    ar << CRefPointer<CTraegerMultiPlane>(new CTraegerMultiPlane);
    ar.WriteObject(nullptr);
    // The two numbers after the type and the overhangs a and b after the height have no place in
    // the layout from version 14 on. 11 and 12 differ from the values around them, so that a
    // shifted read shows.
    ar << Int(nArt) << Int(11) << Int(12) << Winkel(w.dNeigung) << Double(w.dHoehe) << Double(dA)
       << Double(dB);
    // The extra Double of the old tail. 99.0 is far from the group values around 0.23, so taking
    // it for the first of them would fail the shared check.
    SchreibeMasse(ar, w, [&ar] { ar << Double(99.0); });
}

TEST_F(GaupeArchivTest, OldVersionsAreConvertedWithTheirOverhangsIdentitiesAndBodies)
{
    // All cases are written with a = 0.5 and b = 0.6. Version 8 with type 1 therefore gives 0.6 in
    // front and 0.5 at both sides, while types 0, 4 and 5 give 0.5 in front and 0 at the sides.
    // Versions 13 and 9 ignore a and b and return the stored 0.3, 0.2 and 0.25.
    struct Fall
    {
        WORD wVersion;
        int nArt;
        double dUeberstand, dLinks, dRechts;
    } const faelle[] = {
        // From version 9 on the overhangs are stored; before, a shed dormer takes a, the others b and
        // a at both sides.
        {13, 1, 0.3, 0.2, 0.25}, {9, 2, 0.3, 0.2, 0.25}, {8, 1, 0.6, 0.5, 0.5}, {7, 4, 0.5, 0.0, 0.0},
        {6, 6, 0.6, 0.5, 0.5},   {4, 0, 0.5, 0.0, 0.0},  {1, 5, 0.5, 0.0, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        const Bytes satz = Fassung(fall.wVersion, [&](CArchive& ar)
                                   { SchreibeAlteFassung(ar, fall.wVersion, m_Werte, fall.nArt, 0.5, 0.6); });
        const CRefPointer<CGaupe> pGelesen = Load<CGaupe>(satz);
        ASSERT_NE(pGelesen, nullptr) << fall.wVersion;
        SWerte erwartet = m_Werte;
        // The type comes from the case and not from the shared values, because it decides how the
        // overhangs are converted.
        erwartet.nArt = fall.nArt;
        ErwarteGemeinsame(*pGelesen, erwartet);
        const double dSeiten[] = {pGelesen->m_SeitenMass[0].m_Value, pGelesen->m_SeitenMass[1].m_Value,
                                  pGelesen->m_SeitenMass[2].m_Value};
        EXPECT_DOUBLE_EQ(dSeiten[0], fall.dUeberstand) << fall.wVersion;
        EXPECT_DOUBLE_EQ(dSeiten[1], fall.dLinks) << fall.wVersion;
        EXPECT_DOUBLE_EQ(dSeiten[2], fall.dRechts) << fall.wVersion;
        // Identities from the file or made anew, the bodies an old file lacks made empty.
        for (const CFachwerkKennung* pKennung :
             {pGelesen->m_pKennungVorne, pGelesen->m_pKennungLinks, pGelesen->m_pKennungRechts})
            EXPECT_NE(pKennung, nullptr) << fall.wVersion;
        // Versions 1 to 3 have no such body in the file, so for the version 1 case the reader has
        // to make it.
        EXPECT_NE(pGelesen->m_pUmrissKoerper, nullptr) << fall.wVersion;
        // The converter makes this second body for the old versions, whereas a record of version
        // 18 comes back with null here.
        EXPECT_NE(pGelesen->m_pBogenKoerper2, nullptr) << fall.wVersion;
        // The last type is stored from version 3 on; an older file gets the value for no
        // connection.
        EXPECT_EQ(pGelesen->m_nLetzteGaupenArt,
                  fall.wVersion >= 3 ? m_Werte.nLetzteArt : CGaupe::kOhneAnschluss);
        EXPECT_EQ(pGelesen->m_Aufbau[0].m_Text, CString(fall.wVersion >= 12 ? "Aussen" : ""));
        EXPECT_EQ(pGelesen->m_bFensterErzeugt, fall.wVersion >= 10) << fall.wVersion;
        // What no old version holds keeps its default.
        EXPECT_EQ(pGelesen->m_HolzSchalter[4].m_Value, 0);
        EXPECT_TRUE(pGelesen->m_WandAbstandVorne.IsUnset());
        // Null either way: versions 5 to 13 were written with a null object here, and the older
        // ones have no such field.
        EXPECT_EQ(pGelesen->m_pPfostenTeilung, nullptr);
        // Version 13 takes every optional step of the layout and version 4 leaves out those from 5
        // on, so the two cover cuts in a long and in a short record.
        if (fall.wVersion == 13 || fall.wVersion == 4)
            JederAbschnittScheitert<CGaupe>(satz);
    }
}

TEST_F(GaupeArchivTest, ObjectsOfAnUnknownOrWrongClassFailTheRead)
{
    // An unregistered class in the dropped object array of an old file.
    const Bytes alt = Fassung(13,
                              [&](CArchive& ar)
                              {
                                  for (int i = 0; i < 12; ++i)
                                      CPunkt().Serialize(ar);
                                  ar.WriteCount(1);
                                  // The class name is followed by 64 zero bytes, so the reader
                                  // does not simply run out of data right behind it.
                                  const Bytes fremd = NewClass("CUnbekannt", 1) + Bytes(64, '\0');
                                  ar.Write(fremd.data(), static_cast<UINT>(fremd.size()));
                              });
    // The test asks only that the read fails, not with which cause.
    EXPECT_NE(Ursache<CGaupe>(alt), CArchiveException::none);
    // A division of another kind where the stud division stands.
    CGaupe gaupe;
    Fuelle(gaupe, m_Werte);
    const CRefPointer<CTeilung> pSparren(new CTeilung(FALSE));
    // Writing such a dormer goes through; it is the reader that checks what kind of object stands
    // in this place. The local reference keeps the division alive meanwhile.
    gaupe.m_pPfostenTeilung = static_cast<CTeilung*>(pSparren);
    EXPECT_EQ(Ursache<CGaupe>(Store(&gaupe)), CArchiveException::badClass);
}

TEST_F(GaupeArchivTest, AGroundPlanComesBackWithTheDormerOnItsRoofPlane)
{
    Quadrat haus;
    Quadrat gaupe{new CGaupe};
    auto& dachgaupe = static_cast<CGaupe&>(*gaupe.pHausGrund);
    // The link is set in both directions: the dormer knows its plane, and the plane lists the
    // dormer.
    dachgaupe.SetDachflaechenPtr(&haus[1]);
    haus[1].AddGaupe(&dachgaupe);
    dachgaupe.m_Breite = 1.6;

    // Only the house is handed to the archive, so the dormer gets into the record through the roof
    // plane that lists it.
    const CRefPointer<CHausGrund> pGelesen = Load<CHausGrund>(Store(haus.pHausGrund));
    ASSERT_NE(pGelesen, nullptr);
    const CKonstruktionsDachflaechenDialogTyp* pSeite = pGelesen->GetDachflaechenTyp(1);
    ASSERT_NE(pSeite, nullptr);
    // Roof planes and dormers are counted from 1.
    ASSERT_EQ(pSeite->GetGaupenAnzahl(), 1);
    const CGaupe* pGaupe = pSeite->GetGaupe(1);
    ASSERT_NE(pGaupe, nullptr);
    // The back pointer has to lead to the plane that was read, not to the one in the original
    // house.
    EXPECT_EQ(pGaupe->GetDachflaechenPtr(), pSeite);
    EXPECT_EQ(pGaupe->GetAnzahlHausseiten(), 4);
    EXPECT_DOUBLE_EQ(pGaupe->m_Breite.m_Value, 1.6);
    // The dormer is emptied before the house whose plane it points to.
    gaupe.Leeren();
    haus.Leeren();
}
} // namespace
} // namespace gaupe_archiv_test
