// The end joints of a member piece: which ends they occupy, the mortises, housings and step joints
// they leave in their records, and the decorative end's room for a head cut.
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "geometry/NumberFunctions.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Versatz.h"
#include "model/machining/ZierkopfAngaben.h"
#include "model/members/Holz.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueSettings.h"
#include "values/target/DialogMapper5.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kopfverbindungen_test
{
// A joint whose corners and direction are given outright, as its application would leave them.
template <class Kopf> class CGesetzterKopf : public Kopf
{
public:
    // The three points stay in this class and the rest of the arguments go on to the joint's own
    // constructor, so one template serves CZapfen, which takes three, and CSchwalbe, which takes
    // one.
    template <class... Args>
    CGesetzterKopf(const CPunkt& anfang, const CPunkt& ende, const CPunkt& richtung, Args... args)
        : Kopf(args...), m_Anfang(anfang), m_Ende(ende), m_Richtung(richtung)
    {
    }
    // The conversions get their corners and direction through these virtual getters, so a test can
    // place a joint anywhere without first applying it to a member and partner.
    CPunkt GetZapfenAnfang() const override { return m_Anfang; }
    CPunkt GetZapfenEnde() const override { return m_Ende; }
    CPunkt GetZapfenRichtung() const override { return m_Richtung; }

private:
    CPunkt m_Anfang;
    CPunkt m_Ende;
    CPunkt m_Richtung;
};

// A decorative end at the start of the given kind with dimension values 1 to 9 of 0.01·n.
class FZierkopf : public CKopfBearbeitung, public CZierkopfAngaben
{
public:
    explicit FZierkopf(int nArt) : CKopfBearbeitung(0), m_nArt(nArt) {}
    int GetZierkopfArt() const override { return m_nArt; }
    int GetZierkopfSeite() const override { return GetKopfSeite(); }
    int GetFlaechenart() const override { return 1; }
    // Each dimension value carries its own number, so a record shows which one was copied into a
    // slot: 0.04 in the first slot can only be value 4.
    double GetMass(int n) const override { return 0.01 * n; }

private:
    int m_nArt;
};

// The last-entry file in a folder of its own.
class FDatenOrdner : public CValueSettings
{
public:
    // The closing slash lets a file name be appended directly, as the decorative end's test does
    // with kLastEntryFile.
    CString GetDataFolder() const override { return m_Ordner.Pfad() + "/"; }
    CTestOrdner m_Ordner{"kopf"};
};

// The order of the fields matters. Each object is declared before the install that points to it,
// and both installs come before the members, so the members are built with the settings in place.
// Destruction runs backwards, so each install ends while its object still exists.
class KopfVerbindungen : public ProjektSpeicherTest
{
protected:
    // The body runs after all fields are initialised, so the profile is read with the settings
    // already installed and the two members already built.
    KopfVerbindungen() { m_einstellungen.m_Settings.ReadProfile(); }

    // Starts a fresh record list for the member and makes it the current one. Tests that count
    // records per case call this for each case and use the reference from that call, so the sizes
    // cover that case alone.
    CMaschinenSaetze& Aktuell(CHolz& holz)
    {
        m_uebergabe.SetzeAktuellesHolz(&holz);
        return holz.NeueMaschinenListe();
    }
    // The joint on the member (its first member) into the partner.
    void Verbinde(CKopfBearbeitung& kopf)
    {
        kopf.AddHolz(*m_holz);
        // The qualified name calls the base class's AddHolz directly, past any override in the
        // joint classes. The order matters too: the member under test has to be added first to be
        // the joint's first member.
        kopf.CBaseBearbeitung::AddHolz(m_partner);
    }
    // Undoes Verbinde on both members. Tests that reuse m_holz for several joints need this, or
    // the joint of one case would still hang on the member in the next.
    void Loese(CKopfBearbeitung& kopf)
    {
        kopf.EntferneHolz(m_holz);
        kopf.EntferneHolz(m_partner);
    }

    SettingsFixture m_einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_install{&m_einstellungen.m_Settings};
    FDatenOrdner m_daten;
    CScopedInstall<const CValueSettings> m_installDaten{&m_daten};
    // The member 4 long, 0.12 wide and 0.2 high along x, and its partner beside it.
    CRefPointer<CHolz> m_holz = HolzEntlang(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.2), CPunkt(1, 0, 0));
    // Parallel to the member, with a gap of 0.88 between them (y 0.12 to 1), so the two bodies do
    // not touch.
    CRefPointer<CHolz> m_partner = HolzEntlang(CPunkt(0, 1, 0), CPunkt(4, 1.12, 0.2), CPunkt(1, 0, 0));
    CTestUebergabe m_uebergabe;
};

// Runs the two steps in their working order: the joints are transferred first and must leave both
// the list and the start's flag untouched, then the head cuts are made. Only the first of the two
// cuts is examined, which fixes that the start's comes first.
TEST_F(KopfVerbindungen, ATenonWithoutItsHeadBodyLeavesTheStartToTheHeadCut)
{
    const CRefPointer<CZapfen> pZapfen(new CZapfen(0, false, FALSE));
    Verbinde(*pZapfen);
    CMaschinenSaetze& saetze = Aktuell(*m_holz);
    m_uebergabe.UebertrageBearbeitungen();
    EXPECT_TRUE(saetze.empty());
    EXPECT_EQ(m_uebergabe.m_bAnfangUmgewandelt, 0);
    m_uebergabe.ErzeugeKopfschnitte();
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0]->m_nCode, 1);
    EXPECT_EQ(saetze[0]->m_nSeite, CMaschinenBearbeitung::kAnfang);
    Loese(*pZapfen);
}

// Calls ErzeugeZapfenloch directly with given corners, so no partner and no Verbinde are needed.
// The rows differ in the face the corners lie on and in the direction, and these two decide side,
// code, position and length.
TEST_F(KopfVerbindungen, AMortiseObliqueBothWaysIsMilledFromItsMiddle)
{
    struct Fall
    {
        const char* pszName;
        CPunkt anfang;
        CPunkt ende;
        CPunkt richtung;
        int nCode;
        int nSeite;
        CPunkt position;
        double dLaenge;
    };
    // In the oblique row the corners differ by 0.1, 0.05 and 0.1, so the length is √0.0225 = 0.15
    // and the middle is (1.05, 0.025, 0.1). Only the row along the member gets code 23 and a
    // corner as its position.
    const Fall faelle[] = {
        // Its middle extent 0.1 above 1 mm.
        {"oblique", CPunkt(1, 0, 0.05), CPunkt(1.1, 0.05, 0.15), CPunkt(0, 1, 0, FALSE), 24, 2,
         CPunkt(1.05, 0.025, 0.1), std::sqrt(0.01 + 0.0025 + 0.01)},
        // Along the member in the top: at its far corner, as long as it runs.
        {"along", CPunkt(1, 0.04, 0.2), CPunkt(1.3, 0.04, 0.2), CPunkt(1, 0, 0, FALSE), 23, 1,
         CPunkt(1.3, 0.04, 0.2), 0.3},
        // Across the member in the back: at its middle, its longer cross extent.
        {"across", CPunkt(2, 0.12, 0.05), CPunkt(2, 0.12, 0.15), CPunkt(0, 0, 1, FALSE), 24, 4,
         CPunkt(2, 0.12, 0.1), 0.1},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CGesetzterKopf<CZapfen>> pZapfen(
            new CGesetzterKopf<CZapfen>(fall.anfang, fall.ende, fall.richtung, 0, false, FALSE));
        CMaschinenSaetze& saetze = Aktuell(*m_holz);
        ASSERT_TRUE(m_uebergabe.ErzeugeZapfenloch(*pZapfen)) << fall.pszName;
        ASSERT_EQ(saetze.size(), 1u);
        const auto& satz = dynamic_cast<const CMaschinenZapfen&>(*saetze[0]);
        EXPECT_EQ(satz.m_nCode, fall.nCode) << fall.pszName;
        EXPECT_EQ(satz.m_nSeite, fall.nSeite) << fall.pszName;
        EXPECT_LT(satz.m_Position.Abstand(fall.position), 1e-9) << fall.pszName;
        EXPECT_NEAR(satz.m_dLaenge, fall.dLaenge, 1e-9) << fall.pszName;
        EXPECT_EQ(satz.m_dWert2, pZapfen->GetDicke().m_Value);
    }

    // A mortise off the member's length, or inside its cross-section, makes none.
    const CRefPointer<CGesetzterKopf<CZapfen>> pAussen(new CGesetzterKopf<CZapfen>(
        CPunkt(5, 0, 0.05), CPunkt(5.1, 0, 0.15), CPunkt(0, 0, 1, FALSE), 0, false, FALSE));
    // Each of the two fails for one reason only. The first lies in the front plane y = 0 but at x
    // 5 to 5.1 on a member 4 long; this one is well within the length, but at least 0.05 away from
    // all four long faces.
    const CRefPointer<CGesetzterKopf<CZapfen>> pInnen(new CGesetzterKopf<CZapfen>(
        CPunkt(1, 0.05, 0.05), CPunkt(1, 0.05, 0.15), CPunkt(0, 0, 1, FALSE), 0, false, FALSE));
    CMaschinenSaetze& saetze = Aktuell(*m_holz);
    EXPECT_FALSE(m_uebergabe.ErzeugeZapfenloch(*pAussen));
    EXPECT_FALSE(m_uebergabe.ErzeugeZapfenloch(*pInnen));
    EXPECT_TRUE(saetze.empty());
}

// Takes one joint of each kind through KonvertiereVersatz at the far end. The kinds differ in
// which of the two depths reaches the record and in the switch, which is 1 only for the kind with
// a tenon. The last row's kind, 5, is none of the four named ones and has to be refused without a
// record.
TEST_F(KopfVerbindungen, AStepJointCarriesTheDepthsOfItsKind)
{
    struct Fall
    {
        int nArt;
        bool bSatz;
        bool bStirn;
        bool bFerse;
        int bSchalter;
    };
    const Fall faelle[] = {{CVersatz::kStirnversatz, true, true, false, 0},
                           {CVersatz::kFersenversatz, true, false, true, 0},
                           {CVersatz::kDoppelterVersatz, true, true, true, 0},
                           {CVersatz::kStirnversatzMitZapfen, true, true, false, 1},
                           {5, false, false, false, 0}};
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CVersatz> pVersatz(new CVersatz(1, fall.nArt, FALSE, true));
        ASSERT_EQ(pVersatz->GetVersatzArt().m_Value, fall.nArt);
        // Both depths must be positive whatever the kind. Otherwise a 0 in the record could come
        // from the joint itself and would not show that the conversion left out the depth its kind
        // does not use.
        ASSERT_GT(pVersatz->GetStirntiefe().m_Value, 0.0);
        ASSERT_GT(pVersatz->GetFersentiefe().m_Value, 0.0);
        Verbinde(*pVersatz);
        CMaschinenSaetze& saetze = Aktuell(*m_holz);
        EXPECT_EQ(m_uebergabe.KonvertiereVersatz(*pVersatz, FALSE), fall.bSatz ? TRUE : FALSE) << fall.nArt;
        // Taken off before the next assertion, which would leave the test at once if it failed, so
        // the joint does not stay on the member.
        Loese(*pVersatz);
        ASSERT_EQ(saetze.size(), fall.bSatz ? 1u : 0u) << fall.nArt;
        if (!fall.bSatz)
            continue;
        const auto& satz = dynamic_cast<const CMaschinenVersatz&>(*saetze[0]);
        EXPECT_EQ(satz.m_nCode, 35);
        EXPECT_EQ(satz.m_nSeite, CMaschinenBearbeitung::kEnde);
        EXPECT_EQ(satz.m_dWert1, fall.bStirn ? pVersatz->GetStirntiefe().m_Value : 0.0) << fall.nArt;
        EXPECT_EQ(satz.m_dWert2, fall.bFerse ? pVersatz->GetFersentiefe().m_Value : 0.0) << fall.nArt;
        EXPECT_EQ(satz.m_bSchalter, fall.bSchalter) << fall.nArt;
    }
}

TEST_F(KopfVerbindungen, AHousingLiesOnTheOuterFaceItsMiddleIsWithinAMillimetreOf)
{
    struct Fall
    {
        double y;
        double z;
        int nSeite;
    };
    // The middle 0.5 mm inside the front, the bottom, the back and the top; then 2 mm inside.
    const Fall faelle[] = {
        {0.0005, 0.1, 2}, {0.06, 0.0005, 3}, {0.1195, 0.1, 4}, {0.06, 0.1995, 1}, {0.002, 0.1, 0}};
    for (const Fall& fall : faelle)
    {
        // Chooses the direction in which the corners spread so that their middle is exactly (1, y,
        // z) and stays near one face only. Row one gives z 0.05 and 0.15 at y 0.0005; the top row
        // gives y 0.03 and 0.09 at z 0.1995. Side 0 stands for no face and spreads along z like
        // front and back.
        const bool bQuer = fall.nSeite == 2 || fall.nSeite == 4 || fall.nSeite == 0;
        const CPunkt a = bQuer ? CPunkt(1, fall.y, fall.z - 0.05) : CPunkt(1, fall.y - 0.03, fall.z);
        const CPunkt b = bQuer ? CPunkt(1, fall.y, fall.z + 0.05) : CPunkt(1, fall.y + 0.03, fall.z);
        const CRefPointer<CGesetzterKopf<CSchwalbe>> pSchwalbe(
            new CGesetzterKopf<CSchwalbe>(a, b, CPunkt(0, 1, 0, FALSE), 1));
        CMaschinenSaetze& saetze = Aktuell(*m_holz);
        // TRUE asks for the housing, code 27. The same method called with FALSE writes the
        // dovetail itself, code 26, in a later test.
        EXPECT_EQ(m_uebergabe.KonvertiereSchwalbe(*pSchwalbe, TRUE), fall.nSeite != 0 ? TRUE : FALSE);
        ASSERT_EQ(saetze.size(), fall.nSeite != 0 ? 1u : 0u) << fall.nSeite;
        if (fall.nSeite == 0)
            continue;
        const auto& satz = dynamic_cast<const CMaschinenSchwalbe&>(*saetze[0]);
        EXPECT_EQ(satz.m_nCode, 27);
        EXPECT_EQ(satz.m_nSeite, fall.nSeite);
        // The middle only picks the face. The position is the second corner as given, still 0.5 mm
        // inside and not moved onto the face, which the tolerance of 1e-12 would reveal.
        EXPECT_LT(satz.m_Position.Abstand(b), 1e-12) << "at the second corner";
        // Across the member and no keyhole: no length.
        EXPECT_EQ(satz.m_dLaenge, 0.0);
    }
}

TEST_F(KopfVerbindungen, ADecorativeEndLeavesRoomForAHeadCutAsTheLastEntrySays)
{
    // The start face is the one the decorative end leaves.
    CMaschinenSaetze& saetze = Aktuell(*m_holz);
    // Faces are numbered from 1, so the loop includes the count itself. Relabelling the start face
    // takes away its kAnfangsKopf kind before any case runs.
    for (int i = 1; i <= m_holz->GetKoerper()->GetAnzahlFlaechen(); ++i)
        if (CHolzFlaeche* pFlaeche = m_holz->GetKoerper()->GetFlaeche(i);
            pFlaeche->GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf)
            pFlaeche->SetFlaechenArt(22);
    struct Fall
    {
        const char* pszEintrag;
        int nArt;
        int nCode;
        int bAnfangErledigt;
    };
    // An entry of 0 settles the start only for the concave end, whose flag becomes 1; the round
    // arch leaves it at 0 under the same entry.
    const Fall faelle[] = {
        // Missing: allowed, and written back.
        {nullptr, CZierkopfAngaben::kKonkav, 37, 0},
        {"0", CZierkopfAngaben::kKonkav, 37, 1},
        {"0", CZierkopfAngaben::kRundbogen, 40, 0},
        {"1", CZierkopfAngaben::kGeschweift, 39, 0},
    };
    const CString datei = m_daten.GetDataFolder() + kLastEntryFile;
    for (const Fall& fall : faelle)
    {
        // A null text deletes the key, so the first row really meets a missing entry and not one
        // left over from an earlier run.
        WritePrivateProfileString("Maschine", "DoppelterKopfErlaubt", fall.pszEintrag, datei);
        const CRefPointer<FZierkopf> pZierkopf(new FZierkopf(fall.nArt));
        pZierkopf->AddHolz(*m_holz);
        // Aktuell was called once before the loop, so list and flag are reset by hand. Without
        // that, the 1 set by the second case would still stand in the third, which expects 0.
        saetze.clear();
        m_uebergabe.m_bAnfangUmgewandelt = 0;
        m_uebergabe.UebertrageBearbeitungen();
        pZierkopf->EntferneHolz(m_holz);
        char text[16] = {};
        // The default is empty, so a key that was not written back would read as "" and fail
        // against the expected "1".
        GetPrivateProfileString("Maschine", "DoppelterKopfErlaubt", "", text, sizeof text, datei);
        EXPECT_STREQ(text, fall.pszEintrag ? fall.pszEintrag : "1");
        ASSERT_EQ(saetze.size(), 1u) << fall.nCode;
        const auto& satz = dynamic_cast<const CMaschinenProfil&>(*saetze[0]);
        EXPECT_EQ(satz.m_nCode, fall.nCode);
        EXPECT_EQ(satz.m_nSeite, CMaschinenBearbeitung::kAnfang);
        EXPECT_EQ(satz.m_nProfilSeite, 2) << "face value 1";
        EXPECT_EQ(m_uebergabe.m_bAnfangUmgewandelt, fall.bAnfangErledigt) << fall.nCode;
        // The curved end takes values 4 to 9 and 2, the others their first three.
        const double erster = fall.nArt == CZierkopfAngaben::kKonkav ? 0.01 : 0.04;
        EXPECT_NEAR(satz.m_dWerte[0], erster, 1e-12);
        if (fall.nArt == CZierkopfAngaben::kGeschweift)
        {
            // Values 4 to 9 fill slots 0 to 5, so value 2 comes last, in slot 6.
            EXPECT_NEAR(satz.m_dWerte[6], 0.02, 1e-12);
        }
    }
}

// Gives a tenon and a dovetail the same corners, direction and end, so every difference between
// the two records comes from their conversions. Both go into one list, so the order of the calls
// decides which index belongs to which joint.
TEST_F(KopfVerbindungen, ATenonStandsAtItsFirstCornerADovetailAtItsSecondTheirStatesOpposite)
{
    // Both across the far end along y, their face value even: the tenon's state 2, the dovetail's
    // side 4; the square end's horizontal angle a quarter turn.
    const CPunkt anfang(4, 0.03, 0.1);
    const CPunkt ende(4, 0.09, 0.1);
    const CRefPointer<CGesetzterKopf<CZapfen>> pZapfen(
        new CGesetzterKopf<CZapfen>(anfang, ende, CPunkt(0, 1, 0, FALSE), 1, false, FALSE));
    const CRefPointer<CGesetzterKopf<CSchwalbe>> pSchwalbe(
        new CGesetzterKopf<CSchwalbe>(anfang, ende, CPunkt(0, 1, 0, FALSE), 1));
    CMaschinenSaetze& saetze = Aktuell(*m_holz);
    ASSERT_TRUE(m_uebergabe.KonvertiereZapfen(*pZapfen));
    ASSERT_TRUE(m_uebergabe.KonvertiereSchwalbe(*pSchwalbe, FALSE));
    ASSERT_EQ(saetze.size(), 2u);
    const auto& zapfen = dynamic_cast<const CMaschinenZapfen&>(*saetze[0]);
    EXPECT_EQ(zapfen.m_nCode, 22) << "across the member";
    EXPECT_EQ(zapfen.m_nSeite, CMaschinenBearbeitung::kEnde);
    EXPECT_EQ(zapfen.m_nZapfenSeite, 2);
    EXPECT_LT(zapfen.m_Position.Abstand(anfang), 1e-12);
    EXPECT_NEAR(zapfen.m_dLaenge, 0.06, 1e-12);
    EXPECT_NEAR(zapfen.m_dWinkel1, kPi / 2, 1e-12);
    const auto& schwalbe = dynamic_cast<const CMaschinenSchwalbe&>(*saetze[1]);
    EXPECT_EQ(schwalbe.m_nCode, 26);
    EXPECT_EQ(schwalbe.m_nSchwalbenSeite, 4);
    EXPECT_LT(schwalbe.m_Position.Abstand(ende), 1e-12);
    EXPECT_EQ(schwalbe.m_dLaenge, 0.0) << "no keyhole";

    // At the start of a piece without a start face the tenon makes none.
    for (int i = 1; i <= m_holz->GetKoerper()->GetAnzahlFlaechen(); ++i)
        if (CHolzFlaeche* pFlaeche = m_holz->GetKoerper()->GetFlaeche(i);
            pFlaeche->GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf)
            pFlaeche->SetFlaechenArt(8);
    const CRefPointer<CGesetzterKopf<CZapfen>> pAmAnfang(new CGesetzterKopf<CZapfen>(
        CPunkt(0, 0.03, 0.1), CPunkt(0, 0.09, 0.1), CPunkt(0, 1, 0, FALSE), 0, false, FALSE));
    // A new list, because the one above already holds two records and could not show that this
    // attempt adds none.
    CMaschinenSaetze& ohne = Aktuell(*m_holz);
    EXPECT_FALSE(m_uebergabe.KonvertiereZapfen(*pAmAnfang));
    EXPECT_TRUE(ohne.empty());
}

TEST_F(KopfVerbindungen, ADovetailOnAnEndObliqueBothWaysIsAFiveAxisDovetailMilledFromBelowOnly)
{
    // The far end in the plane x = 4 + 0.3·y + 0.2·z.
    const CRefPointer<CHolz> pSchraeg =
        HolzMit(HolzPosition(IDS_KIND_PURLIN), Balken(4.0, CPunkt(), CPunkt(0, 0.3, 0.2)));
    // The far end's normal has an x part of 1/√1.13, about 0.94, while the long sides have none
    // and the start points the other way. The limit 0.5 therefore picks the oblique end alone to
    // be labelled as the end's head face.
    for (int i = 1; i <= pSchraeg->GetKoerper()->GetAnzahlFlaechen(); ++i)
        if (CHolzFlaeche* pFlaeche = pSchraeg->GetKoerper()->GetFlaeche(i); pFlaeche->GetNormale()->x > 0.5)
            pFlaeche->SetFlaechenArt(CHolzFlaeche::kEndKopf);
    struct Fall
    {
        const char* pszName;
        double z1;
        double z2;
        bool bSatz;
    };
    // An odd face value: the state by the corners' heights, 3 when the first lies higher.
    const Fall faelle[] = {{"state 3", 0.15, 0.05, true}, {"state 1", 0.05, 0.15, false}};
    for (const Fall& fall : faelle)
    {
        const CPunkt anfang(4.05, 0.05, fall.z1);
        const CPunkt ende(4.05, 0.05, fall.z2);
        const CRefPointer<CGesetzterKopf<CSchwalbe>> pSchwalbe(
            new CGesetzterKopf<CSchwalbe>(anfang, ende, CPunkt(1, 0, 0, FALSE), 1));
        // Without this the joint would keep the even face value it has in the test before, where
        // the dovetail got side 4, and the corners' heights would not be what is tested.
        pSchwalbe->SetFlaechenArt(1);
        CMaschinenSaetze& saetze = Aktuell(*pSchraeg);
        // The ordinary conversion hands a dovetail along the member over to the five-axis one.
        EXPECT_EQ(m_uebergabe.KonvertiereSchwalbe(*pSchwalbe, FALSE), fall.bSatz ? TRUE : FALSE)
            << fall.pszName;
        ASSERT_EQ(saetze.size(), fall.bSatz ? 1u : 0u) << fall.pszName;
        if (!fall.bSatz)
            continue;
        const auto& satz = dynamic_cast<const CMaschinenSchwalbe_5Achser&>(*saetze[0]);
        EXPECT_EQ(satz.m_nCode, 46);
        EXPECT_EQ(satz.m_nSeite, CMaschinenBearbeitung::kEnde);
        EXPECT_EQ(satz.m_nSchwalbenSeite, 3);
        // The expected corner goes through the transfer's own conversion into the member's system,
        // so this has to run while the oblique member is still the current one.
        EXPECT_LT(satz.m_Position.Abstand(m_uebergabe.InHolzSystem(ende)), 1e-9);
        // Where the dovetail's line meets the bottom.
        EXPECT_NEAR(satz.m_Position2.z, 0.0, 1e-9);
        EXPECT_EQ(satz.m_dLaenge, 0.0);
    }
}
} // namespace kopfverbindungen_test
