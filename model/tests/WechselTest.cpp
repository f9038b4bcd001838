// The trimming members' patterns: the names of their kinds, their dialog values, the frames they
// give on roof and wall planes, the trimmer's contour step, their constructors, the kinds and sizes
// an opening gives its four, and their names and labels in every language.
#include "model/positions/Wechsel.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace wechsel_test
{
namespace
{
// Pins down the trimmer and infill timber patterns, CWechsel and CFuellHolz, by building them in
// memory and comparing their names, dialog values, frames and contours with tables of cases. The
// frame tests hang a pattern on a position over a plane and read back the axes that
// Init_Berechnung fills in, while the contour test lets ModifyKontur change edges in place. The
// last two tests follow the patterns into an opening, which settles their kinds and sizes, and
// through their copying constructors.
constexpr double kToleranz = 1e-9;

// Takes the point by value because Normiere changes it in place, so that an expected axis can be
// written as one expression.
CPunkt Normiert(CPunkt p)
{
    p.Normiere();
    return p;
}

TEST(Wechsel, EachKindNamesItsMemberAndTheUserKnowsDoorTrimmersAsWindowTrimmers)
{
    // Kinds 2 to 4 share one name. Only for 7 and 8 do the two names differ: the program tells
    // bottom plate and lintel apart, the user sees a window trimmer. 9 and -1 lie just outside the
    // known kinds and must end at the unknown name, as 0 does.
    const struct
    {
        short nArt;
        UINT nName;
        int nBenutzer;
    } wechsel[] = {
        {0, IDS_KIND_UNKNOWN, IDS_KIND_UNKNOWN},
        {1, IDS_KIND_CHIMNEY_TRIMMER, IDS_KIND_CHIMNEY_TRIMMER},
        {2, IDS_KIND_WINDOW_TRIMMER, IDS_KIND_WINDOW_TRIMMER},
        {3, IDS_KIND_WINDOW_TRIMMER, IDS_KIND_WINDOW_TRIMMER},
        {4, IDS_KIND_WINDOW_TRIMMER, IDS_KIND_WINDOW_TRIMMER},
        {5, IDS_KIND_TRIMMER, IDS_KIND_TRIMMER},
        {6, IDS_KIND_WALL_TRIMMER, IDS_KIND_WALL_TRIMMER},
        {7, IDS_KIND_DOOR_BOTTOM_PLATE, IDS_KIND_WINDOW_TRIMMER},
        {8, IDS_KIND_DOOR_LINTEL, IDS_KIND_WINDOW_TRIMMER},
        {9, IDS_KIND_UNKNOWN, IDS_KIND_UNKNOWN},
        {-1, IDS_KIND_UNKNOWN, IDS_KIND_UNKNOWN},
    };
    for (const auto& fall : wechsel)
    {
        SCOPED_TRACE(fall.nArt);
        CWechsel muster(CBreite(2, 0.1), CStaerke(2, 0.2), fall.nArt, FALSE);
        EXPECT_EQ(muster.GetNameID(), fall.nName);
        EXPECT_EQ(muster.GetBenutzerBezeichnungId(), fall.nBenutzer);
        // The type is 2 whatever the kind, even for a kind that has no name.
        EXPECT_EQ(muster.GetTyp(), 2);
    }
    // The table compares symbols and would still pass if an id were renumbered. These two lines
    // hold the numbers themselves fast.
    EXPECT_EQ(CWechsel(CBreite(2, 0.1), CStaerke(2, 0.2), 7, FALSE).GetNameID(), 1624u);
    EXPECT_EQ(CWechsel(CBreite(2, 0.1), CStaerke(2, 0.2), 7, FALSE).GetBenutzerBezeichnungId(), 1175);

    // An infill timber has one name for program and user alike. Its kinds are counted separately
    // from the trimmer's: 6 is unknown here but a wall trimmer above, and 3 is a door filling here
    // but a window trimmer above.
    const struct
    {
        short nArt;
        UINT nName;
    } fuellHoelzer[] = {
        {0, IDS_KIND_UNKNOWN},      {1, IDS_KIND_CHIMNEY_FILLING},    {2, IDS_KIND_WINDOW_FILLING},
        {3, IDS_KIND_DOOR_FILLING}, {4, IDS_KIND_DOUBLE_TIE_FILLING}, {5, IDS_KIND_FILLING},
        {6, IDS_KIND_UNKNOWN},
    };
    for (const auto& fall : fuellHoelzer)
    {
        SCOPED_TRACE(fall.nArt);
        CFuellHolz muster(CBreite(2, 0.1), CStaerke(2, 0.2), fall.nArt, FALSE);
        EXPECT_EQ(muster.GetNameID(), fall.nName);
        EXPECT_EQ(muster.GetBenutzerBezeichnungId(), static_cast<int>(fall.nName));
        EXPECT_EQ(muster.GetTyp(), 2);
    }
}

// Every language names each kind and labels the sizes; the English texts are those the users know.
TEST(Wechsel, EveryLanguageNamesTheKindsAndLabelsTheSizes)
{
    // Trimmer and wall trimmer are two ids with the same English text, so a text does not lead
    // back to one kind.
    const std::pair<UINT, const char*> texte[] = {
        {IDS_KIND_CHIMNEY_TRIMMER, "Chimney trimmer"},
        {IDS_KIND_WINDOW_TRIMMER, "Window trimmer"},
        {IDS_KIND_TRIMMER, "Trimmer"},
        {IDS_KIND_WALL_TRIMMER, "Trimmer"},
        {IDS_KIND_DOOR_BOTTOM_PLATE, "Door bottom plate"},
        {IDS_KIND_DOOR_LINTEL, "Door Lintel"},
        {IDS_KIND_CHIMNEY_FILLING, "Chimney filling timber"},
        {IDS_KIND_WINDOW_FILLING, "Window filling timber"},
        {IDS_KIND_DOOR_FILLING, "Door filling timber"},
        {IDS_KIND_DOUBLE_TIE_FILLING, "Double Tie filling timber"},
        {IDS_KIND_FILLING, "Filling timber"},
        {IDS_KIND_UNKNOWN, "Unknown timber"},
        {IDS_WECHSEL_BREITE_TEXT, "Trimmer width"},
        {IDS_WECHSEL_STAERKE_TEXT, "Trimmer strength"},
        {IDS_FUELLHOLZ_BREITE_TEXT, "Filling timber width"},
        {IDS_FUELLHOLZ_STAERKE_TEXT, "Filling timber strength"},
    };
    for (const char* pszBibliothek : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        SCOPED_TRACE(pszBibliothek);
        ScopedLanguageLibrary sprache(pszBibliothek);
        // Stops the test if the library cannot be loaded, since the text comparisons below would
        // then say nothing about the texts.
        ASSERT_TRUE(sprache.IsLoaded());
        // The wording is compared for the English library only; for the other two it is enough
        // that a text exists.
        const bool bEnglisch = std::string(pszBibliothek) == "SpracheE.DLL";
        for (const auto& [nId, pszEnglisch] : texte)
        {
            const CString text = LoadLanguageString(nId);
            EXPECT_FALSE(text.IsEmpty()) << nId;
            if (bEnglisch)
            {
                EXPECT_STREQ(text, pszEnglisch) << nId;
            }
        }
    }
}

// The order of the ids is part of what is checked. The three values common to both patterns come
// first, then the two sizes, whose ids depend on the class of the pattern. Index 3 is the width
// and index 4 the strength, and the lookups further down rely on that.
TEST(Wechsel, TheDialogValuesAreTheSurfaceMembersAndTheSizesUnderTheKindsIds)
{
    CWechsel wechsel(CBreite(2, 0.12), CStaerke(2, 0.24), 5, FALSE);
    CFuellHolz fuellHolz(CBreite(2, 0.1), CStaerke(2, 0.2), 4, FALSE);
    const struct
    {
        CAuswechslungsHolz* pMuster;
        std::vector<int> ids;
    } faelle[] = {
        {&wechsel,
         {IDS_HOLZINFO_KERVEN, IDV_OBHOLZ, IDS_QUERSCHNITT_DATENSATZ, IDV_WECHSEL_BREITE,
          IDV_WECHSEL_STAERKE}},
        {&fuellHolz,
         {IDS_HOLZINFO_KERVEN, IDV_OBHOLZ, IDS_QUERSCHNITT_DATENSATZ, IDV_FUELLHOLZ_BREITE,
          IDV_FUELLHOLZ_STAERKE}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.ids[3]);
        CAuswechslungsHolz& muster = *fall.pMuster;
        muster.CreateValueMap();
        const CValueMap* pWerte = muster.GetValueMap();
        ASSERT_NE(pWerte, nullptr);
        std::vector<int> ids;
        for (int i = 0; i < pWerte->GetCount(); ++i)
        {
            ids.push_back(pWerte->GetIdAt(i));
            // A value must point back to the very pattern that registered it, not to another one
            // of the same class.
            EXPECT_EQ(pWerte->GetValue(i)->m_Owner, &muster);
        }
        EXPECT_EQ(ids, fall.ids);
        // Looks the ids up the other way round, by the address of the member. An id that stands at
        // the right place in the list but is tied to a different value is caught here.
        EXPECT_EQ(pWerte->GetId(&muster.m_Obholz), IDV_OBHOLZ);
        EXPECT_EQ(pWerte->GetId(&muster.GetQuerschnitt().Querschnitt->m_BEZ), IDS_QUERSCHNITT_DATENSATZ)
            << "the designation lives in the cross-section's record";
        EXPECT_EQ(pWerte->GetId(&muster.GetBreite()->m_Wert), fall.ids[3]);
        EXPECT_EQ(pWerte->GetId(&muster.GetStaerke()->m_Wert), fall.ids[4]);
    }

    // A cross-section without its database record cannot register the values, for either kind.
    CWechsel wechselOhneDatensatz(CBreite(2, 0.12), CStaerke(2, 0.24), 5, FALSE);
    CFuellHolz fuellHolzOhneDatensatz(CBreite(2, 0.1), CStaerke(2, 0.2), 4, FALSE);
    // The casts bring both addresses to one pointer type; a braced list of two different types
    // would not let the loop deduce its element type.
    for (CAuswechslungsHolz* pMuster : {static_cast<CAuswechslungsHolz*>(&wechselOhneDatensatz),
                                        static_cast<CAuswechslungsHolz*>(&fuellHolzOhneDatensatz)})
    {
        // Only the reference to the record is dropped, the rest of the pattern stays complete, so
        // the exception can be traced to this one gap.
        pMuster->GetQuerschnitt().Querschnitt = nullptr;
        CString text;
        try
        {
            pMuster->CreateValueMap();
        }
        catch (CNullPointerException* e)
        {
            text = e->m_strText;
            // MFC exceptions are caught by pointer, and the handler that ends one has to call
            // Delete. The text is copied out before that, because the exception must not be
            // touched afterwards.
            e->Delete();
        }
        EXPECT_EQ(text, CString(CNullPointerException::kNullRefPointer));
    }
}

// A roof plane of 45° rising towards +y from the eaves at height 2, and a position on it.
struct Dach
{
    // The rectangle is given by its ranges along two axes in the plane, 6 along x and 4 up the
    // slope. The slope axis (0, √0.5, √0.5) has length 1, so the 4 is measured along the roof and
    // not in plan.
    Dach()
        : pTF(TraegerRechteck(0.0, 6.0, 0.0, 4.0, CPunkt(0, 0, 2), CPunkt(1, 0, 0),
                              CPunkt(0, std::sqrt(0.5), std::sqrt(0.5))))
    {
        pTF->SetBezugspunkt(CPunkt(0, 0, 2));
    }
    CRefPointer<CTraegerFlaeche> pTF;
};

// The x axis is built from an azimuth and a rise. With its flag set the first angle gives the
// azimuth 0.3; with the flag off the same number is ignored and the plane's direction, 0, is
// taken. The second angle counts in both cases although its own flag is FALSE: 0.1 lifts x to z =
// sin 0.1, about 0.0998, and shortens its plan part to cos 0.1, about 0.995.
TEST(Wechsel, ATrimmerTakesAGivenFirstAngleAndElseThePlanesReferenceDirection)
{
    const Dach dach;
    // The first case expects azimuth 0 and holds only while the plane's reference direction is 0,
    // so this is settled first.
    ASSERT_NEAR(dach.pTF->GetBezugsRichtung(), 0.0, kToleranz);
    // The cross product of the plane's axes: (1, 0, 0) × (0, √0.5, √0.5) = (0, -√0.5, √0.5), which
    // points upwards.
    const CPunkt normale(0, -std::sqrt(0.5), std::sqrt(0.5), FALSE, FALSE);
    const struct
    {
        BOOL bGegeben;
        double dAzimut;
    } faelle[] = {{FALSE, 0.0}, {TRUE, 0.3}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.bGegeben);
        CRefPointer<CWechsel> pMuster(new CWechsel(CBreite(2, 0.1), CStaerke(2, 0.2), 1, FALSE));
        pMuster->SetWinkel1(0.3, fall.bGegeben);
        pMuster->SetWinkel2(0.1, FALSE);
        pMuster->SetPunkt(CPunkt(1.0, 2.0, 3.0));
        const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pMuster, dach.pTF, 1));
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pMuster->Init_Berechnung(x, y, z, bezug, *pPosition));
        EXPECT_NEAR(x.x, std::cos(0.1) * std::cos(fall.dAzimut), kToleranz);
        EXPECT_NEAR(x.y, std::cos(0.1) * std::sin(fall.dAzimut), kToleranz);
        EXPECT_NEAR(x.z, std::sin(0.1), kToleranz) << "risen by the second angle";
        EXPECT_TRUE(z == normale);
        // The lifted x axis need not lie in the plane. At azimuth 0 its dot product with the
        // normal is sin 0.1 · √0.5, about 0.071, so the cross product comes out shorter than 1 and
        // has to be normalised before the comparison.
        EXPECT_TRUE(y == Normiert(normale.Kreuzprodukt(x)));
        // The plane is at height 4 where y = 2, but the stored point has height 3. It lies off the
        // plane, so a point carried into it would differ.
        EXPECT_TRUE(bezug == CPunkt(1.0, 2.0, 3.0)) << "the point as stored, not carried into the plane";
        EXPECT_TRUE(bezug.IsPosition());
    }
}

// All three angles are set and flagged as given, so a frame that used them would turn away from
// the line of slope and fail. The wall and the roof show that the direction comes from the plane.
TEST(Wechsel, AnInfillTimberRunsUpItsPlaneWhateverItsAngles)
{
    // A wall along x facing -y, and the roof plane.
    const CRefPointer<CTraegerFlaeche> pWand =
        TraegerRechteck(0.0, 5.0, 0.0, 2.5, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    const Dach dach;
    const struct
    {
        const char* pszWas;
        CTraegerFlaeche* pTF;
        CPunkt x;
    } faelle[] = {
        {"wall", pWand, CPunkt(0, 0, 1, FALSE, FALSE)},
        {"roof", dach.pTF, CPunkt(0, std::sqrt(0.5), std::sqrt(0.5), FALSE, FALSE)},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        CRefPointer<CFuellHolz> pMuster(new CFuellHolz(CBreite(2, 0.1), CStaerke(2, 0.2), 2, FALSE));
        pMuster->SetWinkel1(1.1, TRUE);
        pMuster->SetWinkel2(0.4, TRUE);
        pMuster->SetWinkel3(0.7, TRUE);
        pMuster->SetPunkt(CPunkt(0.5, 0.0, 1.0));
        const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pMuster, fall.pTF, 1));
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pMuster->Init_Berechnung(x, y, z, bezug, *pPosition));
        // Both vectors have length 1, so an absolute dot product of 1 means parallel and leaves
        // open whether x points up or down.
        EXPECT_NEAR(std::fabs(x.Skalarprodukt(fall.x)), 1.0, kToleranz) << "up or down the plane";
        const CPunkt* pNormale = fall.pTF->GetNormale();
        ASSERT_NE(pNormale, nullptr);
        EXPECT_NEAR(z.Skalarprodukt(*pNormale), 1.0, kToleranz);
        // Whichever way x runs, the axes must form a right-handed frame with z on the plane's
        // normal; a reversed x therefore needs a reversed y.
        EXPECT_TRUE(x.Kreuzprodukt(y) == z);
        EXPECT_TRUE(bezug == CPunkt(0.5, 0.0, 1.0));
    }

    // Without a carrier plane neither kind has a frame.
    CRefPointer<CFuellHolz> pFuellHolz(new CFuellHolz);
    CRefPointer<CWechsel> pWechsel(new CWechsel);
    // A plain CBasePosition is made without a plane. The trimmer is asked with the same position
    // although that was built for the infill timber's pattern, as only the missing plane matters
    // here.
    const CRefPointer<CBasePosition> pOhne(new CBasePosition(pFuellHolz, FALSE));
    CPunkt x, y, z, bezug;
    EXPECT_FALSE(pFuellHolz->Init_Berechnung(x, y, z, bezug, *pOhne));
    EXPECT_FALSE(pWechsel->Init_Berechnung(x, y, z, bezug, *pOhne));
}

// ModifyKontur compares the edges with the trimmer's length axis and takes the head pattern off
// those parallel to it. Each rectangle has two sides along the diagonal and two across, so four of
// the eight heads go and four stay.
TEST(Wechsel, TheTrimmersContourEdgesAlongItLoseTheirHeadsAndThoseAcrossItKeepThem)
{
    CRefPointer<CWechsel> pMuster(new CWechsel(CBreite(2, 0.1), CStaerke(2, 0.2), 2, FALSE));
    const CRefPointer<CBasePosition> pPosition(new CBasePosition(pMuster, FALSE));
    // The trimmer runs along the plan diagonal.
    const CPunkt achse = Normiert(CPunkt(1, 1, 0, FALSE, FALSE));
    // The diagonal is parallel to neither plan axis, so a step that compared the edges with fixed
    // x or y directions would find no edge along the trimmer.
    pPosition->SetRahmen(
        {achse, Normiert(CPunkt(-1, 1, 0, FALSE, FALSE)), CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(0, 0, 0)});
    CTraegerArray kontur;
    kontur.Add(TraegerRechteck(0.0, 2.0, 0.0, 0.1, CPunkt(0, 0, 0), achse, Normiert(CPunkt(-1, 1, 0))));
    kontur.Add(TraegerRechteck(3.0, 3.5, 0.0, 0.1, CPunkt(0, 0, 0), achse, Normiert(CPunkt(-1, 1, 0))));
    CRefObjectArray<CTraegerKante> kanten;
    // The collected edges are the contour's own, not copies: heads set through this array are what
    // ModifyKontur meets, and its changes are read back here. Two rectangles of four edges give 8.
    ASSERT_EQ(SammleKonturKanten(kanten, kontur), 8);
    // These arrays count from 1 up to and including GetSize.
    for (int i = 1; i <= kanten.GetSize(); ++i)
        kanten.GetAt(i)->SetKopfMuster(
            CRefPointer<CKopfMuster>(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0)));

    pMuster->ModifyKontur(kontur, *pPosition);
    for (int i = 1; i <= kanten.GetSize(); ++i)
    {
        const CTraegerKante* pKante = kanten.GetAt(i);
        // One comparison covers both halves of the rule: a head is missing exactly when its edge
        // is parallel to the trimmer.
        EXPECT_EQ(pKante->GetKopfMuster() == nullptr, bool(pKante->GetRichtung().IsParallel(achse))) << i;
    }

    // The infill timber leaves its contour as it is.
    CRefPointer<CFuellHolz> pFuellHolz(new CFuellHolz);
    // Puts back the heads the trimmer removed, so that a missing one afterwards can only come from
    // the infill timber's own step.
    for (int i = 1; i <= kanten.GetSize(); ++i)
        kanten.GetAt(i)->SetKopfMuster(
            CRefPointer<CKopfMuster>(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0)));
    pFuellHolz->ModifyKontur(kontur, *pPosition);
    for (int i = 1; i <= kanten.GetSize(); ++i)
        EXPECT_NE(kanten.GetAt(i)->GetKopfMuster(), nullptr) << i;
}

// Bottom and top trimmer of an opening share a kind, and so do the left and right infill timbers.
// The class of the opening picks the pair: 5 and 4 for CZangenWechsel, 6 and 5 for CBalkenWechsel.
TEST(Wechsel, AnOpeningsTrimmingPatternsTakeTheKindsOfItsLayer)
{
    const CZangenWechsel zangen;
    const CBalkenWechsel balken;
    const struct
    {
        const CAuswechslung* pOeffnung;
        short nWechsel;
        short nFuellholz;
    } faelle[] = {{&zangen, 5, 4}, {&balken, 6, 5}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nWechsel);
        for (const CWechsel* pWechsel : {fall.pOeffnung->GetWechselUnten(), fall.pOeffnung->GetWechselOben()})
            EXPECT_EQ(pWechsel->GetArt(), fall.nWechsel);
        for (const CFuellHolz* pFuellholz :
             {fall.pOeffnung->GetFuellholzLinks(), fall.pOeffnung->GetFuellholzRechts()})
            EXPECT_EQ(pFuellholz->GetArt(), fall.nFuellholz);
    }

    // New sizes make new patterns of the opening's first kinds, each of its own size.
    CAuswechslung oeffnung;
    // The eight numbers are four pairs of width and strength, in the order of the list below.
    // Entry i expects 0.2·i + 0.1 and 0.2·i + 0.2: for i = 2, the left infill timber, that is 0.5
    // and 0.6.
    oeffnung.SetzeHolzmasse(0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8);
    const CHolzMuster* muster[] = {oeffnung.GetWechselUnten(), oeffnung.GetWechselOben(),
                                   oeffnung.GetFuellholzLinks(), oeffnung.GetFuellholzRechts()};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ(muster[i]->GetBreiteMass(), 0.2 * i + 0.1) << i;
        EXPECT_DOUBLE_EQ(muster[i]->GetStaerkeMass(), 0.2 * i + 0.2) << i;
        EXPECT_EQ(muster[i]->GetBreite()->m_Bezug, 2) << i;
    }
    // By the tables of the first test these names belong to trimmer kind 1 and infill kind 2, the
    // kinds of a plain CAuswechslung.
    EXPECT_EQ(oeffnung.GetWechselOben()->GetNameID(), static_cast<UINT>(IDS_KIND_CHIMNEY_TRIMMER));
    EXPECT_EQ(oeffnung.GetFuellholzRechts()->GetNameID(), static_cast<UINT>(IDS_KIND_WINDOW_FILLING));
    // The second of each pair takes the sizes of the first: the top trimmer goes from 0.3 × 0.4 to
    // 0.1 × 0.2, the right infill timber from 0.7 × 0.8 to 0.5 × 0.6.
    oeffnung.UebernehmeErsteFuerZweite();
    EXPECT_DOUBLE_EQ(oeffnung.GetWechselOben()->GetBreiteMass(), 0.1);
    EXPECT_DOUBLE_EQ(oeffnung.GetWechselOben()->GetStaerkeMass(), 0.2);
    EXPECT_DOUBLE_EQ(oeffnung.GetFuellholzRechts()->GetBreiteMass(), 0.5);
    EXPECT_DOUBLE_EQ(oeffnung.GetFuellholzRechts()->GetStaerkeMass(), 0.6);
}

// Has the project storage behind it, because its test creates patterns that enter the database.
class WechselImSpeicher : public ProjektSpeicherTest
{
};

// The last constructor argument decides whether the new object enters the database, for copies
// too: a copy follows its own argument and not its source. The trimmer is copied from stored to
// loose, the infill timber from loose to stored.
TEST_F(WechselImSpeicher, TheFormsStartWithTheirKindAndTheCopiesTakeWhatTheOpeningGaveThem)
{
    CRefPointer<CWechsel> pWechsel(new CWechsel(CBreite(2, 0.12), CStaerke(2, 0.24), 5, TRUE));
    EXPECT_TRUE(pWechsel->IsInDataBase());
    EXPECT_EQ(pWechsel->GetArt(), 5);
    EXPECT_FALSE(pWechsel->WerkstoffPruefen());
    pWechsel->SetWerkstoffPruefen(1);
    // Kind 7 replaces the 5 given at construction, so the copy shows that it takes the present
    // kind and not the first one.
    pWechsel->SetArt(7);
    pWechsel->m_ZusatzTyp = Int(3);
    pWechsel->m_Obholz = Double(0.05);
    EXPECT_TRUE(pWechsel->WerkstoffPruefen());

    const CRefPointer<CWechsel> pKopie(new CWechsel(*pWechsel, FALSE));
    EXPECT_FALSE(pKopie->IsInDataBase());
    EXPECT_EQ(pKopie->GetArt(), 7);
    EXPECT_TRUE(pKopie->WerkstoffPruefen());
    EXPECT_EQ(pKopie->GetZusatzTyp().m_Value, 3);
    EXPECT_DOUBLE_EQ(pKopie->GetBreitenWert(), 0.12);
    // The width is equal but the object is another one. With a shared one, a new size for the copy
    // would change the source as well.
    EXPECT_NE(pKopie->GetDimension(), pWechsel->GetDimension()) << "a cross-section of its own";
    // The source holds 0.05, the copy 0: this constructor does not carry m_Obholz over, so code
    // that needs it on the copy has to set it there.
    EXPECT_DOUBLE_EQ(pKopie->m_Obholz, 0.0) << "the rest of a default surface member";

    CRefPointer<CFuellHolz> pFuellHolz(new CFuellHolz(CBreite(2, 0.1), CStaerke(2, 0.2), 2, FALSE));
    // A new infill timber already has its first angle, a right angle marked as set, before anyone
    // calls SetWinkel1.
    EXPECT_NEAR(pFuellHolz->GetWinkel1Wert().m_Value, kPi / 2, kToleranz);
    EXPECT_EQ(pFuellHolz->GetWinkel1Wert().m_Status, CBasisWert::kSet);
    EXPECT_EQ(pFuellHolz->GetZusatzTyp().m_Status, CBasisWert::kSet);
    pFuellHolz->SetWinkel1(0.4, TRUE);
    const CRefPointer<CFuellHolz> pFuellKopie(new CFuellHolz(*pFuellHolz, TRUE));
    EXPECT_TRUE(pFuellKopie->IsInDataBase());
    EXPECT_EQ(pFuellKopie->GetArt(), 2);
    EXPECT_NEAR(pFuellKopie->GetWinkel1Wert().m_Value, 0.4, kToleranz);
    // The angle is held in radians and in degrees side by side. The copy must bring both: 0.4 is
    // about 22.918°.
    EXPECT_NEAR(pFuellKopie->GetWinkel1Wert().m_Degrees, RadToDeg(0.4), 1e-9);
}
} // namespace
} // namespace wechsel_test
