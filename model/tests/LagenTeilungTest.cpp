// The course division of a tiled plane: even courses with a free and a bound top, courses in
// sections, the column origin, the queries for a course and a point, and the stored forms.
#include "model/rooflayers/LagenTeilung.h"

#include "model/rooflayers/PfannenLage.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/PfannenTestHilfen.h"
#include "model/tests/ProjektVersion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

// Named, so that the helpers keep apart from those of other test files built in one unit.
namespace lagen_teilung_test
{
using archiv_test::Bytes;

constexpr double kTol = 1e-4;

struct SDaten
{
    double G = 0.34;         // standard spacing
    double E = 0.0;          // minimum spacing
    int nTeilungsart = 0;    // non-zero: in sections
    double dBreite = 0.0;    // cover width
    bool bHalbe = false;     // half tiles
    double dRandLinks = 0.0; // left verge tile width
    double dUeberstand = 0.0; // eaves-side distance
};

CRefPointer<PFDataLage> Daten(const SDaten& d)
{
    CRefPointer<PFDataLage> pDaten(new PFDataLage);
    SetzeGesetzt(pDaten->GetLatten().Teilungsabstand, d.G);
    SetzeGesetzt(pDaten->GetLatten().TeilungsAbstand_min, d.E);
    SetzeGesetzt(pDaten->GetLatten().Teilungsart, d.nTeilungsart);
    SetzeGesetzt(pDaten->GetEindeckung().Breite, d.dBreite);
    SetzeGesetzt(pDaten->GetEindeckung().PfanneBreiteHalbe, d.bHalbe ? 1.0 : 0.0);
    SetzeGesetzt(pDaten->GetEindeckung().PfanneBreiteLinks, d.dRandLinks);
    SetzeGesetzt(pDaten->GetLatten().Ueberstand_Unten, d.dUeberstand);
    return pDaten;
}

// A course on a level plane (both length factors 1) over the faces, its division not yet made.
CRefPointer<CPfannenLage> Kurs(const CRefObjectArray<CPfannenFlaeche>& flaechen, const SDaten& d)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<PFDataLage> pDaten = Daten(d);
    return pfannen_test::GespeicherterKurs(flaechen, CPfannenLage::FlaechenGesammelt, pDaten, {},
                                           [](CArchive& ar) { ar.WriteObject(nullptr); });
}

CRefObjectArray<CPfannenFlaeche> Flaechen(std::initializer_list<CRefPointer<CPfannenFlaeche>> liste)
{
    CRefObjectArray<CPfannenFlaeche> flaechen;
    for (const CRefPointer<CPfannenFlaeche>& p : liste)
        flaechen.Add(p);
    return flaechen;
}

void Binde(const CPfannenFlaeche& flaeche, double x, double y)
{
    CPfannenKante* pKante = pfannen_test::KanteAb(flaeche, x, y);
    ASSERT_NE(pKante, nullptr);
    ASSERT_TRUE(pKante->SetAusrichtungsKante(TRUE));
}

double Hoehe(const CLagenTeilung& teilung, int n)
{
    double s = 0.0, h = 0.0, dAbstand = 0.0;
    teilung.GetLage(n, s, h, dAbstand);
    return h;
}

// A free top divides from the start up by the minimum spacing (the standard one without a
// minimum), never wider than the standard spacing; a bound top fits whole intervals up to it and
// falls back to the standard spacing when that would fall short of the minimum.
TEST(LagenTeilung, EvenCoursesWithAFreeAndABoundTop)
{
    struct SFall
    {
        const char* pszName;
        double y0, y1;
        bool bObenGebunden;
        double E;
        int nLagen;
        double dSchritt;
        double dErste, dLetzte;
        bool bImBereich;
    };
    const SFall faelle[] = {
        {"free top, minimum 0.31", 0.2, 4.5, false, 0.31, 14, 0.330769, 0.2, 4.5, true},
        {"free top, no minimum", 0.2, 4.5, false, 0.0, 13, 0.34, 0.2, 4.28, true},
        {"bound top, 9 intervals", 0.0, 3.0, true, 0.31, 10, 1.0 / 3.0, 0.0, 3.0, true},
        {"bound top, short of the minimum", 0.0, 3.0, true, 0.335, 9, 0.34, 0.28, 3.0, false},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CPfannenFlaeche> pFlaeche = pfannen_test::Rechteck(0.0, fall.y0, 4.0, fall.y1);
        if (fall.bObenGebunden)
            Binde(*pFlaeche, 4.0, fall.y1);
        SDaten d;
        d.E = fall.E;
        const CRefPointer<CPfannenLage> pLage = Kurs(Flaechen({pFlaeche}), d);
        CLagenTeilung teilung;
        ASSERT_TRUE(teilung.Berechne(pLage, TRUE));
        EXPECT_EQ(teilung.GetZeilenAnzahl(), fall.nLagen);
        EXPECT_NEAR(teilung.m_dAbstand, fall.dSchritt, kTol);
        EXPECT_NEAR(Hoehe(teilung, 1), fall.dErste, kTol);
        EXPECT_NEAR(Hoehe(teilung, fall.nLagen), fall.dLetzte, kTol);
        EXPECT_EQ((teilung.GetFlags() & CLagenTeilung::AbstandImBereich) != 0, fall.bImBereich);
        EXPECT_EQ((teilung.GetFlags() & CLagenTeilung::ObenGebunden) != 0, fall.bObenGebunden);
        EXPECT_EQ(teilung.m_pNaechster, nullptr) << "one section";
    }
}

// A top bound below the bound bottom leaves no room: no courses and no division by zero.
TEST(LagenTeilung, NoRoomBetweenStartAndTopGivesNoCourses)
{
    const CRefPointer<CPfannenFlaeche> pOben = pfannen_test::Rechteck(0.0, 0.0, 4.0, 3.0);
    const CRefPointer<CPfannenFlaeche> pUnten = pfannen_test::Rechteck(5.0, -2.0, 9.0, -1.0);
    Binde(*pOben, 0.0, 0.0);
    Binde(*pUnten, 9.0, -1.0);
    const CRefPointer<CPfannenLage> pLage = Kurs(Flaechen({pOben, pUnten}), SDaten{});
    CLagenTeilung teilung;
    EXPECT_FALSE(teilung.Berechne(pLage, TRUE));
    EXPECT_EQ(teilung.GetZeilenAnzahl(), 0);
    double s = 0.0, h = 0.0, dAbstand = 1.0;
    EXPECT_EQ(teilung.GetLage(1, s, h, dAbstand), 0);
    EXPECT_EQ(dAbstand, 0.0);

    SDaten ohneAbstand;
    ohneAbstand.G = 0.0;
    EXPECT_FALSE(
        teilung.Berechne(Kurs(Flaechen({pfannen_test::Rechteck(0.0, 0.0, 4.0, 3.0)}), ohneAbstand), TRUE));
}

// Two faces whose eaves lie at 0 and 1 break the slope there: 0..1 in 3 intervals, 1..3 in 5 of
// the standard 0.4, two sections numbered on; the queries answer across the section end.
TEST(LagenTeilung, SectionsBetweenTheBreaksAndTheQueriesAcrossThem)
{
    SDaten d;
    d.G = 0.4;
    d.nTeilungsart = 1;
    const CRefPointer<CLagenTeilung> pTeilung(new CLagenTeilung(Kurs(
        Flaechen({pfannen_test::Rechteck(0.0, 0.0, 4.0, 3.0), pfannen_test::Rechteck(5.0, 1.0, 9.0, 3.0)}),
        d)));
    const CLagenTeilung& teilung = *pTeilung;
    ASSERT_EQ(teilung.GetZeilenAnzahl(), 9);
    ASSERT_NE(teilung.m_pNaechster, nullptr);
    EXPECT_EQ(teilung.m_nLetzte, 4);
    EXPECT_NEAR(teilung.m_dAbstand, 1.0 / 3.0, kTol);
    const CTeilungsAbschnitt& zweiter = *teilung.m_pNaechster;
    EXPECT_EQ(zweiter.m_nErste, 5);
    EXPECT_EQ(zweiter.m_nLetzte, 9);
    EXPECT_NEAR(zweiter.m_dAbstand, 0.4, kTol);
    EXPECT_EQ(zweiter.m_pNaechster, nullptr);
    EXPECT_NEAR(Hoehe(teilung, 0), -1.0 / 3.0, kTol) << "course 0 is the base";
    EXPECT_NEAR(Hoehe(teilung, 4), 1.0, kTol);
    EXPECT_NEAR(Hoehe(teilung, 5), 1.4, kTol);
    EXPECT_NEAR(Hoehe(teilung, 9), 3.0, kTol);

    double s = 0.0, h = 0.0, dAbstand = 0.0;
    EXPECT_EQ(teilung.GetLage(3, s, h, dAbstand), 1);
    EXPECT_NEAR(dAbstand, 1.0 / 3.0, kTol);
    EXPECT_EQ(teilung.GetLage(4, s, h, dAbstand), -1) << "a section's last course with a successor";
    EXPECT_NEAR(dAbstand, 0.4, kTol);
    EXPECT_EQ(teilung.GetLage(9, s, h, dAbstand), 1);
    EXPECT_EQ(dAbstand, 0.0);
    EXPECT_EQ(teilung.GetLage(10, s, h, dAbstand), 0);
    EXPECT_EQ(teilung.GetLage(-1, s, h, dAbstand), 0);

    struct SPunkt
    {
        double h;
        int nLage;
        double dUnten, dOben;
    };
    const SPunkt punkte[] = {
        {-1.0, 0, -DBL_MAX, 2.0 / 3.0},       // below the base
        {-1.0 / 3.0, 0, -DBL_MAX, 1.0 / 3.0}, // on the base
        {-0.2, 0, 2.0 / 15.0, 0.2},           // between the base and course 1
        {1.0, -4, 1.0 / 3.0, 0.4},            // on the last course of the first section
        {2.0, 6, 0.2, 0.2},                   // between courses 6 and 7
        {3.0, -9, 0.4, DBL_MAX},              // on the last course
        {3.5, 9, -DBL_MAX, 3.0},              // above it: "above" holds the last course's place
    };
    for (const SPunkt& punkt : punkte)
    {
        SCOPED_TRACE(punkt.h);
        double dUnten = 0.0, dOben = 0.0;
        EXPECT_EQ(teilung.FindeLage(teilung.GetPunkt(1.0, punkt.h), dUnten, dOben), punkt.nLage);
        EXPECT_NEAR(dUnten, punkt.dUnten, kTol * std::max(1.0, std::abs(punkt.dUnten)));
        EXPECT_NEAR(dOben, punkt.dOben, kTol * std::max(1.0, std::abs(punkt.dOben)));
    }

    // Stretches that all get the same spacing share one section.
    d.G = 0.25;
    const CRefPointer<CLagenTeilung> pEine(new CLagenTeilung(Kurs(
        Flaechen({pfannen_test::Rechteck(0.0, 0.0, 4.0, 3.0), pfannen_test::Rechteck(5.0, 1.0, 9.0, 3.0)}),
        d)));
    EXPECT_EQ(pEine->GetZeilenAnzahl(), 13);
    EXPECT_EQ(pEine->m_pNaechster, nullptr);
}

// The courses keep the eaves-side distance up from the eaves: in sections every eaves line moves up
// by it, as each starts a section; even courses move only the eaves they are bound to.
TEST(LagenTeilung, TheEavesDistanceMovesEachSectionsEavesOrTheBindingOne)
{
    struct SFall
    {
        const char* pszName;
        int nTeilungsart;
        int nGebunden; // the face whose eaves binds: 0 none, 1 the lower, 2 the upper
        double dErste;
        double dAbschnittsEnde; // the first section's last course
    };
    const SFall faelle[] = {
        {"sections", 1, 0, 0.1, 1.1},
        {"even, the upper eaves binds", 0, 2, 1.1, 3.0},
        {"even, none binds", 0, 0, 0.0, 3.0},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CPfannenFlaeche> pUnten = pfannen_test::Rechteck(0.0, 0.0, 4.0, 3.0);
        const CRefPointer<CPfannenFlaeche> pOben = pfannen_test::Rechteck(5.0, 1.0, 9.0, 3.0);
        if (fall.nGebunden == 1)
            Binde(*pUnten, 0.0, 0.0);
        if (fall.nGebunden == 2)
            Binde(*pOben, 5.0, 1.0);
        SDaten d;
        d.G = 0.4;
        d.E = 0.3;
        d.nTeilungsart = fall.nTeilungsart;
        d.dUeberstand = 0.1;
        CLagenTeilung teilung;
        ASSERT_TRUE(teilung.Berechne(Kurs(Flaechen({pUnten, pOben}), d), TRUE));
        EXPECT_NEAR(Hoehe(teilung, 1), fall.dErste, kTol);
        // An even top lies 10 eps below the face's.
        EXPECT_NEAR(Hoehe(teilung, teilung.m_nLetzte), fall.dAbschnittsEnde, 1e-3);
    }
}

// The columns: at a binding verge (moved inward by its verge tile, an even count with half tiles),
// else centred between the verges.
TEST(LagenTeilung, TheColumnOriginAtABindingVergeOrCentred)
{
    struct SFall
    {
        const char* pszName;
        bool bBinden, bRandpfanne, bHalbe;
        double dUrsprung;
    };
    const SFall faelle[] = {
        {"centred: 14 columns of 0.3 over 4.0", false, false, false, -0.1},
        {"bound at the left verge", true, false, false, 0.0},
        {"bound, a verge tile of 0.35", true, true, false, 0.35 - 2 * 0.3},
        {"bound, verge tile, half tiles", true, true, true, 0.35 - 4 * 0.15},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CPfannenFlaeche> pFlaeche = pfannen_test::Rechteck(0.0, 0.0, 4.0, 3.0);
        CPfannenKante* pOrtgang = pfannen_test::KanteAb(*pFlaeche, 0.0, 3.0);
        ASSERT_NE(pOrtgang, nullptr);
        ASSERT_EQ(static_cast<DWORD>(pOrtgang->GetTyp()), CPfannenKante::kOrtgangLinks);
        if (fall.bBinden)
            pOrtgang->SetAusrichtungsKante(TRUE);
        if (fall.bRandpfanne)
            pOrtgang->SetRandpfannen(TRUE);
        SDaten d;
        d.dBreite = 0.3;
        d.bHalbe = fall.bHalbe;
        d.dRandLinks = 0.35;
        const CRefPointer<CPfannenLage> pLage = Kurs(Flaechen({pFlaeche}), d);
        CLagenTeilung teilung;
        ASSERT_TRUE(teilung.Berechne(pLage, TRUE));
        EXPECT_EQ(teilung.RichteSpaltenAus(pLage), fall.dUrsprung != 0.0) << "moved from 0";
        double s = 0.0, h = 0.0, dAbstand = 0.0;
        teilung.GetLage(0, s, h, dAbstand);
        EXPECT_NEAR(s, fall.dUrsprung, 1e-9);
        EXPECT_EQ((teilung.GetFlags() & CLagenTeilung::SpaltenGebunden) != 0, fall.bBinden);
        EXPECT_EQ((teilung.GetFlags() & CLagenTeilung::LinkerRandAmBezug) != 0, !fall.bBinden);
        EXPECT_FALSE(teilung.RichteSpaltenAus(pLage)) << "placed already";
    }
}

// The golden records read field by field, written again the same and refused at every cut; the
// first version derives u and det from v; versions beside the known ones are refused.
TEST(LagenTeilung, TheStoredFormsMatchTheirGoldenRecords)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CTeilungsAbschnitt> pAbschnitt =
        archiv_test::Load<CTeilungsAbschnitt>(golden_satz::Golden("TeilungsAbschnitt-v1.hex"));
    ASSERT_TRUE(pAbschnitt);
    EXPECT_EQ(pAbschnitt->m_nErste, 3);
    EXPECT_EQ(pAbschnitt->m_nLetzte, 7);
    EXPECT_EQ(pAbschnitt->m_dStart, 1.5);
    EXPECT_EQ(pAbschnitt->m_dAbstand, 0.25);
    golden_satz::WieGolden(*pAbschnitt, "TeilungsAbschnitt-v1.hex");

    const Bytes golden = golden_satz::Golden("LagenTeilung-v2.hex");
    const CRefPointer<CLagenTeilung> pTeilung = archiv_test::Load<CLagenTeilung>(golden);
    ASSERT_TRUE(pTeilung);
    EXPECT_EQ(pTeilung->GetZeilenAnzahl(), 6);
    EXPECT_EQ(pTeilung->GetFlags(), 0x18);
    EXPECT_EQ(pTeilung->GetRandBezug(FALSE), 0.0);
    EXPECT_EQ(pTeilung->GetRandBezug(TRUE), 4.0);
    EXPECT_EQ(Hoehe(*pTeilung, 1), 0.0);
    EXPECT_EQ(Hoehe(*pTeilung, 4), 0.75);
    EXPECT_EQ(Hoehe(*pTeilung, 6), 1.75);
    double s = 0.0, h = 0.0, dAbstand = 0.0;
    EXPECT_EQ(pTeilung->GetLage(4, s, h, dAbstand), -1);
    EXPECT_EQ(s, -0.5);
    EXPECT_EQ(dAbstand, 0.5);
    EXPECT_EQ(pTeilung->GetS(CPunkt(2.0, 1.0, 0.0)), 2.0);
    EXPECT_EQ(pTeilung->GetH(CPunkt(2.0, 1.0, 0.0)), 1.0);
    golden_satz::WieGolden(*pTeilung, "LagenTeilung-v2.hex");

    // Version 1: the same without det and u, here with v at 30° from x.
    const CPunkt2D v(0.8, 0.6);
    const Bytes v1 = archiv_test::StoreWith(
        [&](CArchive& ar)
        {
            ar.WriteClass(CRuntimeClassOf<CLagenTeilung>::Get());
            const CRefPointer<CLagenTeilung> pLeer(new CLagenTeilung);
            ar.MapObject(pLeer);
            ar << WORD(1) << LONG(1) << LONG(2) << 0.5 << 0.5;
            ar.WriteObject(nullptr);
            ar << WORD(1);
            CRefObjectArray<CPfannenFlaeche> keine;
            keine.Serialize(ar);
            CPunkt2D ursprung(0.0, -0.5), richtung = v, ecke(0.0, 0.0);
            ursprung.Serialize(ar);
            richtung.Serialize(ar);
            ecke.Serialize(ar);
            ecke.Serialize(ar);
            ar << LONG(0) << LONG(2) << 0.0 << 0.0 << 0.0;
        });
    const CRefPointer<CLagenTeilung> pAlt = archiv_test::Load<CLagenTeilung>(v1);
    ASSERT_TRUE(pAlt);
    const CPunkt p = pAlt->GetPunkt(1.0, 2.0); // 1·v + 2·(−v.y, v.x)
    EXPECT_NEAR(p.x, 0.8 - 1.2, 1e-12);
    EXPECT_NEAR(p.y, 0.6 + 1.6, 1e-12);
    EXPECT_NEAR(pAlt->GetH(p), 2.0, 1e-12);

    // The version word of the division follows the two sections (97 bytes).
    for (const WORD wFalsch : {WORD(0), WORD(3)})
    {
        Bytes falsch = golden;
        falsch[97] = static_cast<char>(wFalsch);
        EXPECT_FALSE(archiv_test::Load<CLagenTeilung>(falsch)) << "version " << wFalsch;
    }
    Bytes abschnittFalsch = golden_satz::Golden("TeilungsAbschnitt-v1.hex");
    abschnittFalsch[24] = 0;
    EXPECT_FALSE(archiv_test::Load<CTeilungsAbschnitt>(abschnittFalsch)) << "section version 0";
    // A chain that does not number on, or runs past the count, is refused.
    Bytes luecke = golden;
    luecke[71] = 6; // the second section's first course 6 after a last of 4
    EXPECT_FALSE(archiv_test::Load<CLagenTeilung>(luecke));
    Bytes zuViele = golden;
    zuViele[203] = 7; // 7 courses where the chain ends at 6
    EXPECT_FALSE(archiv_test::Load<CLagenTeilung>(zuViele));
}
} // namespace lagen_teilung_test
