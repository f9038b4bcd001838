// A dormer saved as a macro and loaded onto a roof again: its heights travel relative to the roof
// under its profile position, the older bodies are read in their own form with their defaults, and
// no damaged body or file gives a dormer. A dormer moved along its roof takes the roof's rise with
// its heights, and a duplicate is the same dormer.
#include "model/openings/GaupenMakro.h"

#include "core/store/DBHeader.h"
#include "model/openings/Gaupe.h"
#include "model/tests/RechteckhausTest.h"
#include "platform/tests/ScratchFolder.h"
#include "values/FileVersion.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gaupen_makro_test
{
using namespace archiv_test;
// Radians per degree. Angles are entered and compared in radians here, so 40 * kGrad is a pitch of
// 40 degrees, and 0.3 / kGrad turns 0.3 radians back into degrees.
constexpr double kGrad = kPi / 180.0;

// The house is built anew before each test, and the dormers are put on its roof surface 1. Source
// and target dormers therefore share one roof, which is what lets absolute heights be compared
// after a load or a duplicate.
class GaupenMakro : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        m_pHaus = Rechteckhaus(true);
    }
    // Adds one more dormer to the roof with each call. The roof counts its dormers from 1, so the
    // index equal to the count is the one just added. The reference points at the roof's own
    // dormer; the test does not delete it.
    CGaupe& NeueGaupe()
    {
        CKonstruktionsDachflaechenDialogTyp& dach = *m_pHaus->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        return *dach.GetGaupe(dach.GetGaupenAnzahl());
    }
    // Sets a value as if the user had typed it. The dynamic type picks the branch: an angle goes
    // through SetRadians rather than m_Value alone, because it also has m_Degrees, and an Int
    // drops the fraction. The status and the changed mark are set for whatever type comes in.
    static void Eingeben(CBasisWert& wert, double d)
    {
        if (auto* pDouble = dynamic_cast<Double*>(&wert))
            pDouble->m_Value = d;
        else if (auto* pWinkel = dynamic_cast<Winkel*>(&wert))
            pWinkel->SetRadians(d);
        else if (auto* pInt = dynamic_cast<Int*>(&wert))
            pInt->m_Value = static_cast<int>(d);
        wert.m_Status = CBasisWert::kEntered;
        wert.m_Changed = true;
    }
    // A ridge dormer 2.5 up the roof with its height, purlin top edge and ridge base distance.
    CGaupe& Giebelgaupe(double dHoehe, double dOberkante)
    {
        CGaupe& g = NeueGaupe();
        Eingeben(g.m_Art, CGaupe::kGiebel);
        // The profile position is the reference for the heights and the ridge base. With 2.5 here
        // and the ridge base at 3.2, the stored distance is 3.2 - 2.5 = 0.7.
        Eingeben(g.m_Versatz, 2.5);
        Eingeben(g.m_Abstand, 3.0);
        Eingeben(g.m_Breite, 1.6);
        Eingeben(g.m_Neigung, 40 * kGrad);
        Eingeben(g.m_Hoehe, dHoehe);
        Eingeben(g.m_Hoehenversatz, dOberkante);
        Eingeben(g.m_FirstAbstand, 3.2);
        Eingeben(g.m_Holzwerte[CGaupe::kPfostenBreite], 0.06);
        // Kept in the fixture as well, so that the tests can compare the text after a load or a
        // duplicate.
        m_Aufbau = "HRB 16";
        g.m_Aufbau[1].m_Text = m_Aufbau;
        g.m_Aufbau[1].m_Status = CBasisWert::kEntered;
        return g;
    }
    CHausGrund* m_pHaus = nullptr;
    CString m_Aufbau;
};

// The body's values after its version word as a parallel reader sees them, up to the heights.
struct SGelesen
{
    // In stored order: index 1 is the purlin top edge, 2 the dormer's height, 5 the window's top;
    // index 0 is left unset by Giebelgaupe.
    Double hoehen[7];
    Double firstAbstand;
    double dDachhoehe = 0.0;
};
// Reads the body field by field without LoadMakro, so a mistake made alike in saving and loading
// still shows. The types and their order must match what SaveMakro writes: one read too many or
// too few shifts everything after it, the heights included.
SGelesen LiesHoehen(const Bytes& koerper)
{
    SGelesen gelesen;
    const int nFehler = LoadWith(
        koerper,
        [&](CArchive& ar)
        {
            // Stands before the first read and lives to the end of the lambda, so it spans the
            // whole body.
            const CMakroLeseVersion lesen(TRUE, 170000);
            WORD wVersion = 0;
            ar >> wVersion;
            // Throwaway targets: only their type matters, as it decides how many bytes a read
            // takes.
            Double d;
            Int n;
            String s;
            Winkel w;
            for (int i = 0; i < 3; ++i)
                ar >> d;
            for (int i = 0; i < 3; ++i)
                ar >> s;
            for (int i = 0; i < 7; ++i)
                ar >> n;
            for (int i = 0; i < 11; ++i)
                ar >> d;
            ar >> w;
            for (int i = 0; i < 7; ++i)
                ar >> d;
            ar >> w >> n >> d >> w >> d;
            for (int i = 0; i < 16; ++i)
                ar >> d;
            // The roof height is a bare double without a status and follows directly on the angle;
            // the seven heights come right after it.
            ar >> n >> d >> n >> d >> d >> d >> w >> gelesen.dDachhoehe;
            for (Double& hoehe : gelesen.hoehen)
                ar >> hoehe;
            ar >> gelesen.firstAbstand;
        });
    EXPECT_EQ(nFehler, CArchiveException::none);
    return gelesen;
}

TEST_F(GaupenMakro, HeightsTravelRelativeToTheRoofAtTheProfilePositionAndComeBackOnItsRoof)
{
    Traeger();
    // This dormer only serves to ask the roof for its height at 2.5, the profile position
    // Giebelgaupe uses. The saved dormer is a second one, built from that height.
    CGaupe& quelle = NeueGaupe();
    const double h = quelle.GetDachHoeheAn(2.5);
    ASSERT_GT(h, 0.5) << "the roof rises at 2.5";
    CGaupe& g = Giebelgaupe(h + 1.5, h + 0.5);
    const LONG nVersion = GetProjektVersion();
    const Bytes koerper = StoreWith([&](CArchive& ar) { g.SaveMakro(ar); });
    // The body opens with its version as a little-endian word, 7 for the newest form.
    ASSERT_EQ(koerper.substr(0, 2), Le16(7));
    const SGelesen gelesen = LiesHoehen(koerper);
    EXPECT_NEAR(gelesen.dDachhoehe, h, 1e-12);
    EXPECT_NEAR(gelesen.hoehen[1].m_Value, 0.5, 1e-12) << "the purlin top edge";
    EXPECT_EQ(gelesen.hoehen[1].m_Status, CBasisWert::kEntered);
    EXPECT_NEAR(gelesen.hoehen[2].m_Value, 1.5, 1e-12) << "the height";
    EXPECT_NEAR(gelesen.firstAbstand.m_Value, 0.7, 1e-12) << "the ridge base from the profile position";
    // Taking the roof height off an unset value would turn it into -h and give the loaded dormer a
    // height nobody entered.
    EXPECT_TRUE(gelesen.hoehen[0].IsUnset()) << "an unset height stays unset";

    CGaupe& neu = NeueGaupe();
    // Starts at a value the roof cannot give here, since h is above 0.5; a load that left it alone
    // would be noticed.
    double dBezug = -1.0;
    ASSERT_EQ(LoadWith(koerper, [&](CArchive& ar) { neu.LoadMakro(ar, &dBezug); }), CArchiveException::none);
    EXPECT_EQ(GetProjektVersion(), nVersion) << "the store's file version is put back";
    EXPECT_NEAR(dBezug, h, 1e-12);
    EXPECT_TRUE(neu.m_bNeuBerechnen);
    EXPECT_EQ(neu.m_Art.m_Value, CGaupe::kGiebel);
    EXPECT_NEAR(neu.m_Hoehe.m_Value, h + 1.5, 1e-12);
    // The saved height was entered, but for a ridge dormer it comes back as set: the value is kept
    // while the status changes. The purlin top edge below keeps its entered status.
    EXPECT_EQ(neu.m_Hoehe.m_Status, CBasisWert::kSet) << "a ridge dormer's height follows";
    EXPECT_NEAR(neu.m_Hoehenversatz.m_Value, h + 0.5, 1e-12);
    EXPECT_EQ(neu.m_Hoehenversatz.m_Status, CBasisWert::kEntered);
    EXPECT_NEAR(neu.m_FirstAbstand.m_Value, 3.2, 1e-12);
    EXPECT_NEAR(neu.m_Neigung.m_Value, 40 * kGrad, 1e-12);
    EXPECT_DOUBLE_EQ(neu.m_Holzwerte[CGaupe::kPfostenBreite].m_Value, 0.06);
    EXPECT_EQ(neu.m_Aufbau[1].m_Text, m_Aufbau);
    for (const Double* pGeleert : {&neu.m_DreieckVersatz, &neu.m_FirstVersatz, &neu.m_FrontVersatz})
        EXPECT_TRUE(pGeleert->IsUnset());

    // Every truncation of the body is refused, and the file version still comes back.
    CGaupe& kurz = NeueGaupe();
    // The lengths run from 0 to one byte short of the whole body. The version check is an ASSERT
    // because a version left changed would spoil the following rounds too.
    for (std::size_t n = 0; n < koerper.size(); ++n)
    {
        EXPECT_NE(LoadWith(koerper.substr(0, n), [&](CArchive& ar) { kurz.LoadMakro(ar, &dBezug); }),
                  CArchiveException::none)
            << n << " bytes";
        ASSERT_EQ(GetProjektVersion(), nVersion);
    }
}

// A body of the bare form, built field by field: Ints and Doubles with the old flag word (2
// entered, 4 set), angles as radians, texts as the archive writes them.
struct FAlterKoerper
{
    static constexpr std::uint16_t kEingegeben = 2, kGesetzt = 4;
    Bytes b;
    // Six bytes: four for the number, two for the flag. The position of the kind in the test below
    // is counted from this.
    FAlterKoerper& I(int n, std::uint16_t f = kEingegeben)
    {
        b += Le32(static_cast<std::uint32_t>(n)) + Le16(f);
        return *this;
    }
    FAlterKoerper& D(double d, std::uint16_t f = kEingegeben)
    {
        b += Le64(d) + Le16(f);
        return *this;
    }
    // One length byte, the characters without a closing zero, then the flag, so a one-letter text
    // takes 1 + 1 + 2 = 4 bytes.
    FAlterKoerper& S(const char* psz)
    {
        b += Bytes(1, char(std::strlen(psz))) + psz + Le16(kEingegeben);
        return *this;
    }
    // Eight bytes without a flag word, for the pitch and the stored roof height.
    FAlterKoerper& Roh(double d)
    {
        b += Le64(d);
        return *this;
    }
};

// A shed dormer's body of version v (3 or 5) 1.0 up the roof, its purlin top edge 0.4 and its
// window top 0.9 above the roof there, its pitch 0.3 radians.
Bytes AlterKoerper(WORD wVersion)
{
    FAlterKoerper k;
    k.b = Le16(wVersion);
    // The texts exist from version 5 on, the six switches from version 4 on. A version 3 body
    // therefore starts with the kind right after the version word.
    if (wVersion >= 5)
        k.S("A").S("B").S("C");
    if (wVersion >= 4)
        k.I(1).I(0).I(0).I(0).I(0).I(1);
    k.I(CGaupe::kSchlepp).D(0.3).D(0.1).D(0.1).D(0, 0).D(0, 0);
    k.D(1.6).D(1.6).D(0.12).D(0.2).D(0.14).D(0.5);
    k.D(0.5);
    for (int i = 0; i < 7; ++i)
        k.D(0, 0);
    k.D(0, 0).I(0).D(0, 0).D(0, 0).D(0, 0);
    // The values 0.1 to 1.6 all differ, so a read shifted by one place is noticed: the 9th must
    // give 0.9.
    for (int i = 0; i < 16; ++i)
        k.D(0.1 * (i + 1));
    k.I(0).D(0.3).I(0).D(4.0).D(0, 0).D(1.0).Roh(0.3);
    // A stored roof height far from the real one. The test expects the reference to be the height
    // of the roof loaded onto, so 99.0 must not reach the heights.
    if (wVersion >= 4)
        k.Roh(99.0);
    // The seven heights, then the ridge base distance. The second is the purlin top edge (0.4),
    // the sixth the window's top (0.9); flag 0 marks the others as unset.
    k.D(0, 0).D(0.4).D(0, 0).D(0, 0).D(0, 0).D(0.9).D(0, 0).D(0, 0);
    return k.b;
}

TEST_F(GaupenMakro, OlderBodiesAreReadInTheirBareFormWithTheirDefaults)
{
    Traeger();
    const LONG nVersion = GetProjektVersion();
    for (const WORD wVersion : {WORD(3), WORD(5)})
    {
        SCOPED_TRACE(wVersion);
        const Bytes koerper = AlterKoerper(wVersion);
        CGaupe& g = NeueGaupe();
        // 1.0 is the profile position written in the body, so a stored 0.4 must come back as h +
        // 0.4.
        const double h = g.GetDachHoeheAn(1.0);
        double dBezug = 0.0;
        ASSERT_EQ(LoadWith(koerper, [&](CArchive& ar) { g.LoadMakro(ar, &dBezug); }), CArchiveException::none);
        EXPECT_EQ(GetProjektVersion(), nVersion);
        EXPECT_NEAR(dBezug, h, 1e-12);
        EXPECT_NEAR(g.m_Neigung.m_Value, 0.3, 1e-15) << "the raw radians";
        EXPECT_NEAR(g.m_Neigung.m_Degrees, 0.3 / kGrad, 1e-9);
        EXPECT_EQ(g.m_Neigung.m_Status, CBasisWert::kEntered);
        EXPECT_NEAR(g.m_Hoehenversatz.m_Value, h + 0.4, 1e-12);
        EXPECT_NEAR(g.m_Holzwerte[CGaupe::kFensterOben].m_Value, h + 0.9, 1e-12);
        EXPECT_DOUBLE_EQ(g.m_Holzwerte[CGaupe::kRaehmBreite].m_Value, 0.9) << "the 9th of the 16";
        EXPECT_DOUBLE_EQ(g.m_SeitenMass[0].m_Value, 0.3);
        EXPECT_DOUBLE_EQ(g.m_Abstand.m_Value, 4.0);
        // Version 3 has no switches, so the defaults apply: no timber frame, walls and window on,
        // all with status set rather than entered. The version 5 body carries the opposite for the
        // two switches checked there, which tells a value read from a default.
        if (wVersion == 3)
        {
            EXPECT_EQ(g.m_Holzrahmen.m_Value, 0);
            EXPECT_EQ(g.m_Holzrahmen.m_Status, CBasisWert::kSet);
            for (const Int* pSchalter : {&g.m_WandVorne, &g.m_WandLinks, &g.m_WandRechts, &g.m_WandBacke,
                                         &g.m_WandFenster})
            {
                EXPECT_EQ(pSchalter->m_Value, 1);
                EXPECT_EQ(pSchalter->m_Status, CBasisWert::kSet);
            }
        }
        else
        {
            EXPECT_EQ(g.m_Holzrahmen.m_Value, 1);
            EXPECT_EQ(g.m_WandVorne.m_Value, 0);
            EXPECT_EQ(g.m_Aufbau[2].m_Text, CString("C"));
        }
        CGaupe& kurz = NeueGaupe();
        for (std::size_t n = 0; n < koerper.size(); ++n)
        {
            EXPECT_NE(LoadWith(koerper.substr(0, n), [&](CArchive& ar) { kurz.LoadMakro(ar, &dBezug); }),
                      CArchiveException::none)
                << n << " bytes";
        }
    }
    // A version beyond the newest and a kind beyond the last are refused.
    Bytes zukunft = AlterKoerper(5);
    zukunft.replace(0, 2, Le16(8));
    Bytes fremdeArt = AlterKoerper(5);
    // The kind's offset in a version 5 body: 2 bytes of version, three texts of 4 and six switches
    // of 6, so 2 + 12 + 36 = 50. Only its four number bytes are replaced; the flag after them
    // stays.
    const std::size_t nArt = 2 + 3 * 4 + 6 * 6;
    fremdeArt.replace(nArt, 4, Le32(9));
    // Both bodies have their full length, so the error must be badSchema and not one for a body
    // that ends too early.
    for (const Bytes& falsch : {zukunft, fremdeArt})
    {
        CGaupe& g = NeueGaupe();
        double dBezug = 0.0;
        EXPECT_EQ(LoadWith(falsch, [&](CArchive& ar) { g.LoadMakro(ar, &dBezug); }), CArchiveException::badSchema);
    }
}

// The file: the header of kind 1 and flag 0, the body after it; a file cut short anywhere, or one of
// another kind, gives no dormer.
TEST_F(GaupenMakro, AMacroFileIsReadWholeOrNotAtAll)
{
    Traeger();
    ScratchFolder ordner;
    const double h = NeueGaupe().GetDachHoeheAn(2.5);
    CGaupe& g = Giebelgaupe(h + 1.5, h + 0.5);
    const CString pfad = (std::filesystem::path(ordner.Path()) / "giebel.tgf").string().c_str();
    CRefPointer<CGaupenMakro> pDatei(new CGaupenMakro(g));
    ASSERT_TRUE(pDatei->Speichern(pfad));
    std::ifstream in(static_cast<const char*>(pfad), std::ios::binary);
    const Bytes datei((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CDBHeader header;
    header.InitForWrite(0, CMakro::kGaupenDatei);
    EXPECT_EQ(datei.substr(0, CDBHeader::kSize),
              Bytes(reinterpret_cast<const char*>(header.GetBytes()), CDBHeader::kSize));
    // The header block is longer than the header itself; the rest is zeros up to kFileSize, where
    // the body begins.
    EXPECT_EQ(datei.substr(CDBHeader::kSize, CDBHeader::kFileSize - CDBHeader::kSize),
              Bytes(CDBHeader::kFileSize - CDBHeader::kSize, '\0'));

    CGaupe& neu = NeueGaupe();
    double dBezug = 0.0;
    ASSERT_TRUE(LiesGaupenMakroDatei(pfad, neu, dBezug));
    EXPECT_NEAR(neu.m_Hoehe.m_Value, h + 1.5, 1e-12);
    const CString kurzPfad = (std::filesystem::path(ordner.Path()) / "kurz.tgf").string().c_str();
    CGaupe& kurz = NeueGaupe();
    // Cuts in steps of 37 bytes inside the header block and byte by byte behind it, where the
    // fields of the body lie.
    for (std::size_t n = 0; n < datei.size(); n += n < CDBHeader::kFileSize ? 37 : 1)
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read. Opening it also empties what the previous round wrote.
        std::ofstream(static_cast<const char*>(kurzPfad), std::ios::binary) << datei.substr(0, n);
        EXPECT_FALSE(LiesGaupenMakroDatei(kurzPfad, kurz, dBezug)) << n << " bytes";
    }
    // Only the header is exchanged and the body stays valid, so the refusal can rest on the kind
    // alone.
    Bytes fremd = datei;
    CDBHeader fenster;
    fenster.InitForWrite(0, CMakro::kFensterMakro);
    fremd.replace(0, CDBHeader::kSize, reinterpret_cast<const char*>(fenster.GetBytes()), CDBHeader::kSize);
    std::ofstream(static_cast<const char*>(kurzPfad), std::ios::binary) << fremd;
    EXPECT_FALSE(LiesGaupenMakroDatei(kurzPfad, kurz, dBezug)) << "a window macro";
}

TEST_F(GaupenMakro, AMovedDormerTakesTheRoofsRiseAndADuplicateIsTheSameDormer)
{
    Traeger();
    const double h1 = NeueGaupe().GetDachHoeheAn(1.0), h3 = NeueGaupe().GetDachHoeheAn(3.0);
    ASSERT_GT(h3 - h1, 0.5);
    CGaupe& g = Giebelgaupe(h1 + 1.5, h1 + 0.5);
    // Giebelgaupe puts the dormer at 2.5; it is set back to 1.0 to fit the heights, which were
    // built from h1.
    g.m_Versatz.m_Value = 1.0;
    const double dLaengs = 5.0, dProfil = 3.0;
    // With no roof height given, the rise comes from the roof itself: h1 + 1.5 becomes h3 + 1.5.
    // The ridge base goes along by 3.0 - 1.0, from 3.2 to 5.2.
    g.Verschieben(&dLaengs, &dProfil, nullptr, nullptr);
    EXPECT_NEAR(g.m_Hoehe.m_Value, h3 + 1.5, 1e-12);
    EXPECT_NEAR(g.m_Hoehenversatz.m_Value, h3 + 0.5, 1e-12);
    EXPECT_EQ(g.m_Hoehenversatz.m_Status, CBasisWert::kEntered) << "states are kept";
    EXPECT_TRUE(g.m_WalmFussHoehe.IsUnset()) << "an unset height stays unset";
    EXPECT_NEAR(g.m_FirstAbstand.m_Value, 5.2, 1e-12) << "the ridge base moves with the profile position";
    EXPECT_DOUBLE_EQ(g.m_Versatz.m_Value, 3.0);
    EXPECT_DOUBLE_EQ(g.m_Abstand.m_Value, 5.0);
    // A given roof height holds the purlin top edge where the caller wants it.
    const double dDach = h3 + 0.25;
    g.Verschieben(&dLaengs, &dProfil, &dDach, nullptr);
    EXPECT_NEAR(g.m_Hoehenversatz.m_Value, h3 + 0.75, 1e-12);

    // Equal widths of a shed dormer stay equal; a second width of its own stays.
    const struct
    {
        // Widening from 1.6 to 1.8: a second width of 1.6 equals the first and follows to 1.8,
        // while 1.2 differs and stays 1.2.
        double dBreite2, dErwartet;
    } breiten[] = {{1.6, 1.8}, {1.2, 1.2}};
    for (const auto& fall : breiten)
    {
        CGaupe& s = NeueGaupe();
        Eingeben(s.m_Art, CGaupe::kSchlepp);
        Eingeben(s.m_Breite, 1.6);
        Eingeben(s.m_Breite2, fall.dBreite2);
        const double dBreite = 1.8;
        s.Verschieben(nullptr, nullptr, nullptr, &dBreite);
        EXPECT_DOUBLE_EQ(s.m_Breite.m_Value, 1.8);
        EXPECT_DOUBLE_EQ(s.m_Breite2.m_Value, fall.dErwartet) << fall.dBreite2;
    }

    // Switched on in the source first, so that the 0 expected in the copy shows the switch was not
    // taken over.
    g.m_HolzSchalter[0] = Int(1);
    CGaupe* pKopie = g.Duplizieren();
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, &g);
    EXPECT_EQ(pKopie->GetDachflaechenPtr(), g.GetDachflaechenPtr());
    EXPECT_TRUE(pKopie->m_bNeuBerechnen);
    EXPECT_EQ(pKopie->m_Art.m_Value, CGaupe::kGiebel);
    EXPECT_DOUBLE_EQ(pKopie->m_Hoehenversatz.m_Value, g.m_Hoehenversatz.m_Value);
    EXPECT_EQ(pKopie->m_Hoehenversatz.m_Status, g.m_Hoehenversatz.m_Status);
    EXPECT_NEAR(pKopie->m_Neigung.m_Degrees, 40.0, 1e-9);
    EXPECT_EQ(pKopie->m_Aufbau[1].m_Text, m_Aufbau);
    EXPECT_DOUBLE_EQ(pKopie->m_Holzwerte[CGaupe::kPfostenBreite].m_Value, 0.06);
    EXPECT_EQ(pKopie->m_HolzSchalter[0].m_Value, 0) << "the studs' switch is the copy's own";
}
} // namespace gaupen_makro_test
