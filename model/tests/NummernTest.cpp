// The member numbering: the shared name scheme, the rafter and cleat names by plane and place, the
// roof groups, purlins and their brackets, the wall and storey passes each limited to its plane or
// storey, and the timber frame by identical parts with its flag.
#include "model/numbering/Nummern.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/Konsole.h"
#include "model/computation/PfostenTeilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/numbering/GleichteilAnalyse.h"
#include "model/numbering/HRBNummerierung.h"
#include "model/numbering/NummernSchema.h"
#include "model/openings/Gaupe.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/RechteckhausTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/walls/Gefach.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace nummern_test
{
// An identity object of a number: a carrier plane labelled by it.
class FNummernKennung : public CKennungsObject
{
public:
    explicit FNummernKennung(int nNummer) : m_nNummer(nNummer) {}
    int GetNummer() const override { return m_nNummer; }
    int m_nNummer;
};

// The storey the rafters are named by and the planes take when they have none of their own.
class FAktivesGeschoss : public CTraegerFlaechenDienste
{
public:
    // May be null, which means that no storey is active.
    CGeschoss* GetAktuellesGeschoss() const override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss = nullptr;
};

// A division position of a kind at a place on its plane.
class FTeilungsStelle : public FPosition<CTeilungsPosition>
{
public:
    // The place is the position value by which the members of a plane are put in order; the
    // division may be missing.
    FTeilungsStelle(UINT nArt, CTraegerFlaeche* pFlaeche, double dPlatz, CTeilung* pTeilung = nullptr)
        : FPosition(nArt, pFlaeche)
    {
        SetTeilung(pTeilung);
        SetPositionsWert(dPlatz);
    }
};

// A test first builds planes, positions and members with the helpers and then constructs a
// CNummern, whose constructor does the whole numbering. Members start out named "alt", so a member
// that still has this name afterwards was not reached by the run.
class Nummerierung : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Aktiv.m_pGeschoss = m_pGeschoss;
    }

    // A carrier plane of the kind labelled by its number, on the storey.
    CTraegerFlaeche* Flaeche(int nArt, int nNummer)
    {
        // The number goes to the plane and to its identity object. The caller gets a plain pointer
        // that is valid as long as m_Flaechen holds the plane.
        auto* pFlaeche = new FTraegerFlaeche(nArt, nNummer, new FNummernKennung(nNummer));
        pFlaeche->m_pGeschoss = m_pGeschoss;
        m_Flaechen.emplace_back(pFlaeche);
        return pFlaeche;
    }
    // A stored position along the world axes, held by the test.
    template <class T> T* Halte(T* pPosition)
    {
        // The list takes the position over before anything else is done with it, because members
        // refer to their position without keeping it alive.
        m_Positionen.emplace_back(pPosition);
        pPosition->AddToDataBase(FALSE);
        pPosition->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        return pPosition;
    }
    // A stored member of the position, named "alt", whose body runs from x0 to x1 and up to z1;
    // entered among the position's members.
    CHolz* Holz(CBasePosition* pPosition, double x0 = 0.0, double x1 = 1.0, double z1 = 0.2)
    {
        CRefPointer<CHolz> pHolz = GespeichertesHolz(pPosition, CPunkt(x0, 0, 0), CPunkt(x1, 0.1, z1));
        pHolz->SetBezeichnung("alt");
        pPosition->AddHolz(pHolz);
        m_Hoelzer.push_back(pHolz);
        return pHolz;
    }
    // A member of its own position of the kind on the plane.
    CHolz* Holz(UINT nArt, CTraegerFlaeche* pFlaeche)
    {
        // Makes a new position on each call, so two members made this way never share one and are
        // counted separately.
        return Holz(Halte(new FPosition<CBasePosition>(nArt, pFlaeche)));
    }
    // n rafters (or cleats) of the plane at the places 1 to n.
    std::vector<CHolz*> Reihe(UINT nArt, CTraegerFlaeche* pFlaeche, int n)
    {
        // The places rise with the index, so reihe[i] is expected to get the number i + 1.
        std::vector<CHolz*> reihe;
        for (int i = 1; i <= n; ++i)
            reihe.push_back(Holz(Halte(new FTeilungsStelle(nArt, pFlaeche, i))));
        return reihe;
    }
    static std::string Name(const CHolz* pHolz) { return pHolz->GetBezeichnung().GetString(); }
    static std::string Name(const CTraegerFlaeche* pFlaeche) { return EbenenLabel(pFlaeche).GetString(); }

    // Six letters, so that names show the cut to four.
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("ABCDEF", 0.0, 0.2, 2.5, 2.5)};
    FAktivesGeschoss m_Aktiv;
    CScopedInstall<CTraegerFlaechenDienste> m_AktivInstalliert{&m_Aktiv};
    // Members are destroyed in reverse order of declaration: the timbers are released first, then
    // the positions they point to, then the planes and finally the storey.
    std::vector<CRefPointer<CTraegerFlaeche>> m_Flaechen;
    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

TEST(NummernSchema, CountersArePaddedStoreysCutAndBracketLettersGoOnPastZ)
{
    const struct
    {
        int nZaehler, nStellen;
        const char* pszText;
    } zahlen[] = {{7, 2, "07"}, {7, 3, "007"}, {99, 2, "99"}, {100, 2, "100"}, {1234, 3, "1234"}};
    // The digits are a minimum width. A longer number is written in full, so 100 with two digits
    // stays 100 and no two counters get the same text.
    for (const auto& fall : zahlen)
        EXPECT_STREQ(NummernText(fall.nZaehler, fall.nStellen).GetString(), fall.pszText) << fall.nZaehler;
    const struct
    {
        int nIndex;
        const char* pszText;
    } buchstaben[] = {{0, "A"},   {2, "C"},   {25, "Z"},   {26, "AA"},  {27, "AB"},
                      {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    // Letters count like spreadsheet columns, without a zero: 52 gives 52 / 26 - 1 = 1, B, and 52
    // % 26 = 0, A. There are 26 + 676 = 702 names of one or two letters, so index 701 is ZZ and
    // 702 starts with AAA.
    for (const auto& fall : buchstaben)
        EXPECT_STREQ(KonsolenBuchstaben(fall.nIndex).GetString(), fall.pszText) << fall.nIndex;
    EXPECT_STREQ(GeschossTeil("ABCDEF").GetString(), "ABCD");
    // Short names are filled up to four characters, which keeps the parts of a label in fixed
    // columns. Tests further down cut the label off after 8 characters.
    EXPECT_STREQ(GeschossTeil("EG").GetString(), "EG  ");
    // Without a plane the label keeps its form, with blanks for storey and number. The second
    // argument replaces the storey part.
    EXPECT_STREQ(EbenenLabel(nullptr).GetString(), "    /  /");
    EXPECT_STREQ(EbenenLabel(nullptr, "  ").GetString(), "  /  /");
}

TEST_F(Nummerierung, RaftersAreNamedByPlaneLabelAndRunningNumber)
{
    std::vector<CHolz*> drei = Reihe(IDS_KIND_RAFTER, Flaeche(CTraegerFlaeche::kArtDach, 3), 12);
    // The 12th position holds a second member further along the rafter line.
    CHolz* pZweites = Holz(drei.back()->GetPosition(), 2.0, 3.0);
    const std::vector<CHolz*> zehn = Reihe(IDS_KIND_RAFTER, Flaeche(CTraegerFlaeche::kArtDach, 10), 5);
    CHolz* pEins = Reihe(IDS_KIND_RAFTER, Flaeche(CTraegerFlaeche::kArtDach, 1), 1).front();
    CHolz* pZwei = Reihe(IDS_KIND_RAFTER, Flaeche(CTraegerFlaeche::kArtDach, 2), 1).front();
    CHolz* pHoch = Reihe(IDS_KIND_RAFTER, Flaeche(CTraegerFlaeche::kArtDach, 10001), 1).front();
    const std::vector<CHolz*> knaggen = Reihe(IDS_KIND_CLEAT, m_Flaechen.front(), 2);

    CNummern lauf(CNummern::kDach);
    // Storey and plane number form the label ABCD/03/, and the rafter's own part repeats the plane
    // number before a counter of three digits: 03 and 001.
    EXPECT_EQ(Name(drei[0]), "ABCD/03/03001");
    EXPECT_EQ(Name(drei[10]), "ABCD/03/03011");
    // The number belongs to the position. Both pieces of the 12th rafter have number 12 and are
    // told apart by /1 and /2 in the order in which they begin, x = 0 before x = 2.
    EXPECT_EQ(Name(drei[11]), "ABCD/03/03012/1");
    EXPECT_EQ(Name(pZweites), "ABCD/03/03012/2");
    EXPECT_EQ(drei[11]->GetNummer(), 12);
    EXPECT_EQ(pZweites->GetNummer(), 12);
    EXPECT_EQ(Name(zehn[4]), "ABCD/10/10005") << "no 0 before a label number of two digits";
    EXPECT_EQ(Name(pEins), "ABCD/01/01001");
    EXPECT_EQ(Name(pZwei), "ABCD/02/02001");
    EXPECT_EQ(Name(pHoch), "ABCD/11/11001") << "the plane above 10000 follows the last label number";
    // Cleats have a count of their own that starts again at 1, and their part does not repeat the
    // plane number.
    EXPECT_EQ(Name(knaggen[0]), "ABCD/03/K001");
    EXPECT_EQ(Name(knaggen[1]), "ABCD/03/K002");

    // Without plane 10 the plane above 10000 takes the label after 3.
    for (CHolz* pHolz : zehn)
        pHolz->RemoveFromDataBase();
    // Plane 10 itself still exists in m_Flaechen and only its rafters have left the store. That is
    // enough to free the label, so the last label number comes from planes with stored rafters.
    CNummern nurSparren(CNummern::kSparren);
    EXPECT_EQ(Name(pHoch), "ABCD/04/04001");
}

TEST_F(Nummerierung, KindsWithoutPassesAndAnEmptyProjectWriteNothing)
{
    {
        // A run over an empty store has to end quietly.
        CNummern leer(CNummern::kAlle);
    }
    CHolz* pSparren = Reihe(IDS_KIND_RAFTER, Flaeche(CTraegerFlaeche::kArtDach, 3), 1).front();
    CHolz* pSchwelle = Holz(IDS_KIND_SILL, Flaeche(CTraegerFlaeche::kArtWand, 5));
    // None of these codes stands for a pass, so the run must neither fail nor fall back to
    // numbering everything.
    for (const int nArt : {0, 6, 7, 9})
    {
        CNummern lauf(nArt);
        EXPECT_EQ(Name(pSparren), "alt") << nArt;
        EXPECT_EQ(Name(pSchwelle), "alt") << nArt;
    }
}

TEST_F(Nummerierung, TheRoofGroupsSkipWallMembersAndNameHipsOnAnyPlane)
{
    CTraegerFlaeche* pDach = Flaeche(CTraegerFlaeche::kArtDach, 2);
    CTraegerFlaeche* pWand = Flaeche(CTraegerFlaeche::kArtWand, 6);
    CHolz* pFensterWechsel = Holz(IDS_KIND_WINDOW_TRIMMER, pWand);
    CHolz* pWechsel = Holz(IDS_KIND_TRIMMER, pDach);
    CHolz* pKamin = Holz(IDS_KIND_CHIMNEY_TRIMMER, pDach);
    CHolz* pGrat = Holz(IDS_KIND_HIP_RAFTER, pWand);
    CHolz* pFuellung = Holz(IDS_KIND_DOUBLE_TIE_FILLING, pDach);

    CNummern lauf(CNummern::kDach);
    EXPECT_EQ(Name(pFensterWechsel), "alt") << "the wall numbering names it";
    // The two trimmers are of different kinds but share one W count. Their bodies begin at the
    // same point, so either may come first and both orders are accepted.
    const std::vector<std::string> wechsel{Name(pWechsel), Name(pKamin)};
    EXPECT_TRUE(wechsel == (std::vector<std::string>{"ABCD/02/W001", "ABCD/02/W002"}) ||
                wechsel == (std::vector<std::string>{"ABCD/02/W002", "ABCD/02/W001"}));
    // Hips are not limited to roof planes; this one takes the label of its wall plane.
    EXPECT_EQ(Name(pGrat), "ABCD/06/G001");
    EXPECT_EQ(Name(pFuellung), "ABCD/02/F001");
}

// Two members of one kind and plane whose pass's keys tie, stored in either order: they are named
// by where they begin, x first, then y once the x differ by less than the tolerance, so that a
// reopen or a recalculation, which change the store order, cannot swap their names.
struct SGleicheSchluessel
{
    // One row is a kind, the kind of plane it lies on, and the expected names without the label.
    // The plane's kind also chooses the run: walls are numbered by plane, roofs by group.
    UINT nArt;
    int nFlaechenArt;
    const char* pszErster;
    const char* pszZweiter;
};

// GoogleTest finds this function by its name and uses it for the parameter text. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const SGleicheSchluessel& fall, std::ostream* pAus)
{
    *pAus << "kind " << fall.nArt << " (" << fall.pszErster << ")";
}

class GleicheSchluessel : public Nummerierung,
                          public ::testing::WithParamInterface<std::tuple<SGleicheSchluessel, bool>>
{
};

TEST_P(GleicheSchluessel, NameTheMembersByWhereTheyBeginInEitherStoreOrder)
{
    const auto& [fall, bUmgekehrt] = GetParam();
    const bool bWand = fall.nFlaechenArt == CTraegerFlaeche::kArtWand;
    // The plane numbers 5 and 2 return in the labels expected below.
    CTraegerFlaeche* pFlaeche = Flaeche(fall.nFlaechenArt, bWand ? 5 : 2);
    // The two differ in x by noise below the tolerance only: y decides.
    const auto holz = [&](double x0, double y0)
    {
        // Each member gets its own plain position without a place, so the pass has nothing but the
        // body to order the two by.
        CBasePosition* pPosition = Halte(new FPosition<CBasePosition>(fall.nArt, pFlaeche));
        CRefPointer<CHolz> pHolz =
            GespeichertesHolz(pPosition, CPunkt(x0, y0, 0), CPunkt(x0 + 1.0, y0 + 0.1, 0.2));
        pPosition->AddHolz(pHolz);
        m_Hoelzer.push_back(pHolz);
        return static_cast<CHolz*>(pHolz);
    };
    CHolz* pVorn = nullptr;
    CHolz* pHinten = nullptr;
    if (bUmgekehrt)
    {
        pHinten = holz(3.0, 0.0);
        // An exact comparison of x would put this member last, as 3.000000001 is more than 3.0.
        // Within the tolerance the x are equal, and y = -2 comes before y = 0. The two branches
        // differ in the order of storing alone.
        pVorn = holz(3.0 + 1e-9, -2.0);
    }
    else
    {
        pVorn = holz(3.0 + 1e-9, -2.0);
        pHinten = holz(3.0, 0.0);
    }

    // The two runs need different constructors, hence the pointer. The object is made for the work
    // of its constructor.
    std::unique_ptr<CNummern> lauf =
        bWand ? std::make_unique<CNummern>(pFlaeche) : std::make_unique<CNummern>(CNummern::kDach);
    const std::string strLabel = bWand ? "ABCD/05/" : "ABCD/02/";
    EXPECT_EQ(Name(pVorn), strLabel + fall.pszErster);
    EXPECT_EQ(Name(pHinten), strLabel + fall.pszZweiter);
}

// Twelve kinds in both store orders make 24 cases. The rafter row expects 02001 and not 001
// because a rafter's part repeats the number of its plane.
INSTANTIATE_TEST_SUITE_P(
    Nummerierung, GleicheSchluessel,
    ::testing::Combine(
        ::testing::Values(
            SGleicheSchluessel{IDS_KIND_HIP_RAFTER, CTraegerFlaeche::kArtDach, "G001", "G002"},
            SGleicheSchluessel{IDS_KIND_PURLIN, CTraegerFlaeche::kArtDach, "P001", "P002"},
            SGleicheSchluessel{IDS_KIND_LAP_JOINTED_PURLIN, CTraegerFlaeche::kArtDach, "P001", "P002"},
            SGleicheSchluessel{IDS_KIND_RAFTER, CTraegerFlaeche::kArtDach, "02001", "02002"},
            SGleicheSchluessel{IDS_KIND_CLEAT, CTraegerFlaeche::kArtDach, "K001", "K002"},
            SGleicheSchluessel{IDS_KIND_TRIMMER, CTraegerFlaeche::kArtDach, "W001", "W002"},
            SGleicheSchluessel{IDS_KIND_DOUBLE_TIE_FILLING, CTraegerFlaeche::kArtDach, "F001", "F002"},
            SGleicheSchluessel{IDS_KIND_EDGE_RAFTER, CTraegerFlaeche::kArtDach, "FS001", "FS002"},
            SGleicheSchluessel{IDS_KIND_FREE_TRIMMER, CTraegerFlaeche::kArtDach, "FW001", "FW002"},
            SGleicheSchluessel{IDS_KIND_USER, CTraegerFlaeche::kArtDach, "FH001", "FH002"},
            SGleicheSchluessel{IDS_KIND_WINDOW_TRIMMER, CTraegerFlaeche::kArtWand, "W001", "W002"},
            SGleicheSchluessel{IDS_KIND_SILL, CTraegerFlaeche::kArtWand, "SR01", "SR02"}),
        ::testing::Bool()));

// A lap-jointed purlin whose plane cannot be told.
class FKaputtePosition : public FPosition<CBasePosition>
{
public:
    FKaputtePosition() : FPosition(IDS_KIND_LAP_JOINTED_PURLIN) {}
    // Throws as soon as the pass asks for the planes, which stands for a purlin with damaged data.
    void GetTraegerFlaechen(CTraegerFlaeche*&, CTraegerFlaeche*&) const override { ThrowNullPointer(); }
};

// Records the messages that stay after the work.
class FMeldungen : public CFortschrittsAnzeige
{
public:
    void Melde(const CString& strText) override { m_Meldungen.emplace_back(strText.GetString()); }
    std::vector<std::string> m_Meldungen;

private:
    // Declared after the list, so the list exists before the first message can arrive and lasts
    // until the installation is undone.
    CScopedInstall<CFortschrittsAnzeige> m_Install{this};
};

TEST_F(Nummerierung, AFailedLapJointedPurlinPassIsToldOnceAndTheRunGoesOn)
{
    FMeldungen meldungen;
    Holz(Halte(new FKaputtePosition));
    CHolz* pSparren = Reihe(IDS_KIND_RAFTER, Flaeche(CTraegerFlaeche::kArtDach, 3), 1).front();
    CHolz* pGrat = Holz(IDS_KIND_HIP_RAFTER, m_Flaechen.front());
    {
        // The exception of the broken purlin must be caught within the run. If it left the
        // constructor, the test would end here and the hip below would have no name.
        CNummern lauf(CNummern::kAlle);
    }
    EXPECT_EQ(Name(pSparren), "ABCD/03/03001");
    EXPECT_EQ(Name(pGrat), "ABCD/03/G001") << "the passes after it still run";
    // Comparing the whole list also proves that the message came once and that no other was shown.
    EXPECT_EQ(meldungen.m_Meldungen,
              std::vector<std::string>{LoadLanguageString(IDS_KOPPELPFETTEN_NICHT_NUMMERIERT).GetString()});
}

TEST_F(Nummerierung, ABracingStrapWithoutBodyEndsTheRunWithTheNullReference)
{
    CTraegerFlaeche* pDach = Flaeche(CTraegerFlaeche::kArtDach, 3);
    // The strap is stored without a body, and the run comes across it between the rafters and the
    // hips.
    const CRefPointer<FRispenband> pBand(new FRispenband(pDach));
    pBand->AddToDataBase(FALSE);
    CHolz* pGrat = Holz(IDS_KIND_HIP_RAFTER, pDach);
    CHolz* pSparren = Reihe(IDS_KIND_RAFTER, pDach, 1).front();
    CString strText;
    try
    {
        CNummern lauf(CNummern::kDach);
    }
    catch (CException* e)
    {
        // The text is copied first because it lives in the exception, which the next line deletes.
        // MFC exceptions are caught by pointer, and the catcher has to delete them.
        strText = static_cast<CNullPointerException*>(e)->m_strText;
        e->Delete();
    }
    EXPECT_STREQ(strText.GetString(), CNullPointerException::kNullRefPointer);
    // Unlike a failed lap-jointed purlin pass, this error leaves the constructor. There is no
    // rollback: the rafter pass before it has written its names, the hip pass after it never runs.
    EXPECT_EQ(Name(pSparren), "ABCD/03/03001") << "names given before stay";
    EXPECT_EQ(Name(pGrat), "alt");
}

TEST_F(Nummerierung, BracketsTakeTheirPurlinsNameAndALetterByKindAndHeight)
{
    CHolz* pPfette = Holz(IDS_KIND_PURLIN, Flaeche(CTraegerFlaeche::kArtDach, 2));
    CHolz* pZweite = Holz(IDS_KIND_PURLIN, Flaeche(CTraegerFlaeche::kArtDach, 4));
    // Makes a bracket of the kind code on a purlin, which may be null. dOben is the top of its
    // body, the height by which brackets of one kind are ordered.
    const auto konsole = [&](CHolz* pTraeger, int nArt, double dOben)
    {
        auto* pMuster = new CKonsole;
        pMuster->m_iPfettenKopf = Int(nArt);
        return Holz(Halte(new CPositionKonsole(pTraeger, pMuster)), 0.0, 0.3, dOben);
    };
    // The heights 2.5, 2.1 and 2.3 are stored out of order, so letters given in store order would
    // be wrong: 2.1 gets A, 2.3 B and 2.5 C.
    CHolz* pOben = konsole(pPfette, 0, 2.5);
    CHolz* pUnten = konsole(pPfette, 0, 2.1);
    CHolz* pMitte = konsole(pPfette, 0, 2.3);
    CHolz* pArt1 = konsole(pPfette, 1, 1.0);
    CHolz* pAndere = konsole(pZweite, 0, 3.0);
    CHolz* pOhnePfette = konsole(nullptr, 0, 2.0);
    CHolz* pOhneKoerper = konsole(pPfette, 0, 2.0);
    // Without a body there is no height to order by. The bracket is passed over and takes no
    // letter from the others.
    pOhneKoerper->SetKoerper(nullptr);
    pOben->SetNummer(77);

    CNummern lauf(CNummern::kPfetten);
    EXPECT_EQ(Name(pPfette), "ABCD/02/P001");
    // The purlin count runs on over the planes, P002 on plane 4 after P001 on plane 2, while the
    // bracket letters start again at A for each purlin.
    EXPECT_EQ(Name(pZweite), "ABCD/04/P002");
    EXPECT_EQ(Name(pUnten), "ABCD/02/P001A");
    EXPECT_EQ(Name(pMitte), "ABCD/02/P001B");
    EXPECT_EQ(Name(pOben), "ABCD/02/P001C");
    // Its top at 1.0 is the lowest of all, yet it comes last: the kind code is compared before the
    // height.
    EXPECT_EQ(Name(pArt1), "ABCD/02/P001D") << "a higher kind code after the lower one's heights";
    EXPECT_EQ(Name(pAndere), "ABCD/04/P002A");
    EXPECT_EQ(pOben->GetNummer(), 77) << "brackets are named, not counted";
    EXPECT_EQ(Name(pOhnePfette), "alt");
    EXPECT_EQ(Name(pOhneKoerper), "alt");
}

TEST_F(Nummerierung, AWallPlaneNamesItsStudsPlatesTrimmersAndNoOtherPlanes)
{
    CTraegerFlaeche* pWand = Flaeche(CTraegerFlaeche::kArtWand, 5);
    CTraegerFlaeche* pAndere = Flaeche(CTraegerFlaeche::kArtWand, 7);
    const CRefPointer<CPfostenTeilung> pStiele(new CPfostenTeilung(new CHolzMuster, pWand, 0.0, 0));
    std::vector<CHolz*> stiele;
    // Three positions with one, two and one pieces. The size of the list serves as place and gives
    // 0, 1 and 3, which still rises.
    for (const int nStuecke : {1, 2, 1})
    {
        auto* pStelle =
            Halte(new FTeilungsStelle(IDS_KIND_STUD, pWand, static_cast<double>(stiele.size()), pStiele));
        // The position must also be entered in its division; pointing to the division from the
        // position does not put it into the list.
        pStiele->GetPositionen().SortiereEin(pStelle);
        for (int i = 0; i < nStuecke; ++i)
            stiele.push_back(Holz(pStelle, i, i + 1.0));
    }
    std::vector<CHolz*> schwellen{Holz(IDS_KIND_SILL, pWand), Holz(IDS_KIND_SILL, pWand)};
    std::vector<CHolz*> wechsel{Holz(IDS_KIND_WINDOW_TRIMMER, pWand), Holz(IDS_KIND_DOOR_LINTEL, pWand),
                                Holz(IDS_KIND_WINDOW_TRIMMER, pWand)};
    CHolz* pFremd = Holz(IDS_KIND_WINDOW_TRIMMER, pAndere);
    CHolz* pFuellung = Holz(IDS_KIND_WINDOW_FILLING, pWand);
    CHolz* pRiegel = Holz(Halte(new FPosition<CGefachPosition>(IDS_KIND_NOG, pWand)));
    // A hundred braces: the two-digit pass writes every digit.
    std::vector<CHolz*> streben;
    for (int i = 0; i < 100; ++i)
        streben.push_back(Holz(Halte(new FPosition<CGefachPosition>(IDS_KIND_STRUT, pWand))));

    CNummern lauf(pWand);
    std::vector<std::string> namen;
    for (const CHolz* pHolz : stiele)
        namen.push_back(Name(pHolz));
    // The count goes by positions, so the two pieces of the second stud share 02 and the next stud
    // is 03, not 04.
    EXPECT_EQ(namen,
              (std::vector<std::string>{"ABCD/05/PF01", "ABCD/05/PF02/1", "ABCD/05/PF02/2", "ABCD/05/PF03"}));
    EXPECT_EQ(stiele[1]->GetNummer(), 2);
    EXPECT_EQ(stiele[2]->GetNummer(), 2);
    std::vector<std::string> wand;
    // Sills and trimmers begin at the same point, so which one gets which number is open. The
    // names are therefore sorted before comparing, after the 8 characters of the label are cut
    // off.
    for (const std::vector<CHolz*>* pListe : {&schwellen, &wechsel})
        for (const CHolz* pHolz : *pListe)
            wand.push_back(Name(pHolz).substr(8));
    std::sort(wand.begin(), wand.end());
    // One count runs through: the sills take 1 and 2 with two digits, the trimmers go on with 3 to
    // 5 in three digits, and the filling below gets 6. Studs, nogs and braces each start at 1.
    EXPECT_EQ(wand, (std::vector<std::string>{"SR01", "SR02", "W003", "W004", "W005"}));
    EXPECT_EQ(Name(pFuellung), "ABCD/05/F006") << "the fillings count on after the trimmers";
    EXPECT_EQ(Name(pFremd), "alt") << "another wall plane's trimmer";
    EXPECT_EQ(Name(pRiegel), "ABCD/05/R01");
    std::vector<std::string> strebenNamen;
    for (const CHolz* pHolz : streben)
        strebenNamen.push_back(Name(pHolz));
    std::sort(strebenNamen.begin(), strebenNamen.end());
    EXPECT_EQ(strebenNamen.front(), "ABCD/05/ST01");
    // Sorted as text, ST100 stands between ST10 and ST11, so ST99 is last and ST100 has to be
    // looked for by itself.
    EXPECT_EQ(strebenNamen.back(), "ABCD/05/ST99");
    EXPECT_EQ(std::count(strebenNamen.begin(), strebenNamen.end(), "ABCD/05/ST100"), 1);
}

TEST_F(Nummerierung, AStoreyNamesItsCeilingMembersAndNoOtherStoreys)
{
    const CRefPointer<CGeschoss> pAnderes(new CGeschoss("OG", 3.0, 0.2, 2.5, 2.5));
    CTraegerFlaeche* pDecke = Flaeche(CTraegerFlaeche::kArtBalkenlage, 8);
    CTraegerFlaeche* pObereDecke = Flaeche(CTraegerFlaeche::kArtBalkenlage, 9);
    // The helper puts planes on the fixture's storey, so this one is moved to the other storey
    // afterwards.
    static_cast<FTraegerFlaeche*>(pObereDecke)->m_pGeschoss = pAnderes;
    CHolz* pRandbalken = Holz(Halte(new FPosition<CKantenPosition>(IDS_KIND_EDGE_JOIST, pDecke)));
    CHolz* pStich = Holz(Halte(new FPosition<CGefachPosition>(IDS_KIND_FREE_JOIST, pDecke)));
    CHolz* pKamin = Holz(IDS_KIND_CHIMNEY_TRIMMER, pDecke);
    CHolz* pObererKamin = Holz(IDS_KIND_CHIMNEY_TRIMMER, pObereDecke);
    CHolz* pFuellung = Holz(IDS_KIND_CHIMNEY_FILLING, pDecke);
    // A downstand beam is given no plane here and names its storey itself, so this pass must
    // select by the position's storey.
    auto* pUnterzug = Halte(new FUnterzugPosition);
    pUnterzug->m_pGeschoss = m_pGeschoss;
    CHolz* pTraeger = Holz(pUnterzug);
    auto* pObererUnterzug = Halte(new FUnterzugPosition);
    pObererUnterzug->m_pGeschoss = pAnderes;
    CHolz* pObererTraeger = Holz(pObererUnterzug);
    CHolz* pBalken = Holz(IDS_KIND_JOIST, pDecke);

    // The cast picks the constructor that numbers a storey, since the smart pointer alone does not
    // say which overload is meant.
    CNummern lauf(static_cast<CGeschoss*>(m_pGeschoss));
    // Ceiling names carry 00 in place of a plane number, although the plane has number 8.
    EXPECT_EQ(Name(pRandbalken), "ABCD/00/RB01");
    EXPECT_EQ(Name(pStich), "ABCD/00/STI01");
    EXPECT_EQ(Name(pKamin), "ABCD/00/W001");
    EXPECT_EQ(Name(pFuellung), "ABCD/00/F001");
    EXPECT_EQ(Name(pTraeger), "ABCD/00/UZ01");
    EXPECT_EQ(Name(pObererKamin), "alt");
    EXPECT_EQ(Name(pObererTraeger), "alt");
    EXPECT_EQ(Name(pBalken), "alt") << "a joist plane outside the carrier body has no joists to name";
}

TEST_F(Nummerierung, AMachiningAttachedLeavesTheTimberFrameNumbersOutOfDate)
{
    CHolz* pStiel = Holz(IDS_KIND_STUD, Flaeche(CTraegerFlaeche::kArtWand, 5));
    // Cleared first, so that the flag found below can only come from attaching the machining.
    GetGesamtBerechnung()->SetHRBNummernVeraltet(FALSE);
    const CRefPointer<CBaseBearbeitung> pBearbeitung(new CBaseBearbeitung);
    pBearbeitung->AddHolz(pStiel);
    EXPECT_TRUE(GetGesamtBerechnung()->IsHRBNummernVeraltet());
    pBearbeitung->RemoveFromDataBase();
}

// A timber-frame project collected by wall: one storey with a wall, studs on the wall's plane.
class HRBNummerierung : public Nummerierung
{
protected:
    // An analysis that counts how often one is made and may leave a member without group.
    class FAnalyse : public CGleichteilAnalyse
    {
    public:
        explicit FAnalyse(const CHolz* pOhneGruppe) : m_pOhneGruppe(pOhneGruppe) {}
        // Groups the members without the chosen one and puts a 0 back at its index, because the
        // caller matches groups to members by index. For members a, x, b with x left out and
        // groups 1 and 2 for a and b the result is 1, 0, 2. If the chosen member is null nothing
        // is left out.
        std::vector<int> Gruppiere(const std::vector<CHolz*>& hoelzer) override
        {
            std::vector<CHolz*> andere = hoelzer;
            std::erase(andere, m_pOhneGruppe);
            const std::vector<int> gruppenDerAnderen = CGleichteilAnalyse::Gruppiere(andere);
            std::vector<int> gruppen;
            for (std::size_t i = 0, k = 0; i < hoelzer.size(); ++i)
                gruppen.push_back(hoelzer[i] == m_pOhneGruppe ? 0 : gruppenDerAnderen[k++]);
            return gruppen;
        }
        const CHolz* m_pOhneGruppe;
    };
    class FDienste : public CGleichteilDienste
    {
    public:
        std::unique_ptr<CGleichteilAnalyse> ErzeugeAnalyse() const override
        {
            // Mutable, because the service creates analyses in a const method.
            ++m_nAnalysen;
            return std::make_unique<FAnalyse>(m_pOhneGruppe);
        }
        mutable int m_nAnalysen = 0;
        const CHolz* m_pOhneGruppe = nullptr;
    };

    void SetUp() override
    {
        Nummerierung::SetUp();
        m_pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_pProjekt->UebernehmeGeschoss(m_pGeschoss);
        NeuerHausGrund(*m_pGeschoss, {{10.0, kPi / 2}, {8.0, kPi / 2}, {10.0, kPi / 2}, {8.0, kPi / 2}},
                       0.24);
        // The array starts at index 1, hence GetAt(1) for the first wall.
        CRefObjectArray<CWand> waende(1);
        m_pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
        m_pWand = waende.GetAt(1);
        // The wall itself is the plane's identity object, which ties the studs on this plane to a
        // wall of the project.
        m_pWandFlaeche = new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 5, m_pWand);
        m_pWandFlaeche->m_pGeschoss = m_pGeschoss;
        // The storey is not the active one, whose walls are left out.
        m_Aktiv.m_pGeschoss = nullptr;
        m_Einstellungen.m_Settings.SetHRBListe(CHRBNummerierung::kProWand, 1, 0, 1, 0);
        // The timber-frame numbering works only while this flag is set, so each test starts with
        // it raised.
        GetGesamtBerechnung()->SetHRBNummernVeraltet(TRUE);
    }
    void TearDown() override
    {
        // Undoes SetUp before the base class clears up: the storey leaves the project and the
        // environment drops its pointer while all of them still exist.
        m_pProjekt->EntferneGeschoss(m_pGeschoss);
        m_Umgebung.m_pProjekt = nullptr;
        Nummerierung::TearDown();
    }
    // A stud on the wall plane, of the length.
    CHolz* Stiel(double dLaenge)
    {
        // Studs of equal length are identical parts; the length is what sets them apart here.
        return Holz(Halte(new FPosition<CBasePosition>(IDS_KIND_STUD, m_pWandFlaeche)), 0.0, dLaenge);
    }

    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CWand* m_pWand = nullptr;
    CRefPointer<FTraegerFlaeche> m_pWandFlaeche;
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_EinstellungenInstalliert{
        &m_Einstellungen.m_Settings};
    FDienste m_Dienste;
    CScopedInstall<CGleichteilDienste> m_DiensteInstalliert{&m_Dienste};
};

TEST_F(HRBNummerierung, IdenticalStudsShareTheBaseAndGroupNumberAndTheFlagIsCleared)
{
    std::vector<CHolz*> gleiche{Stiel(2.5), Stiel(2.5), Stiel(2.5)};
    CHolz* pAnderer = Stiel(1.0);
    CHolz* pOhneGruppe = Stiel(2.0);
    m_Dienste.m_pOhneGruppe = pOhneGruppe;
    ASSERT_TRUE(IstHRBNummerierungAktiv());

    CNummern lauf(static_cast<CTraegerFlaeche*>(m_pWandFlaeche));
    EXPECT_EQ(m_Dienste.m_nAnalysen, 1);
    EXPECT_FALSE(GetGesamtBerechnung()->IsHRBNummernVeraltet());
    const int nGleich = gleiche[0]->GetNummer();
    // The number is the base 3000 plus the group. Which of the two groups comes first is left
    // open, so the odd stud below must get whichever of 3001 and 3002 remains.
    EXPECT_TRUE(nGleich == 3001 || nGleich == 3002) << nGleich;
    for (const CHolz* pHolz : gleiche)
    {
        EXPECT_EQ(pHolz->GetNummer(), nGleich);
        EXPECT_EQ(Name(pHolz), Name(m_pWandFlaeche) + "PF" + std::to_string(nGleich));
    }
    EXPECT_EQ(pAnderer->GetNummer(), nGleich == 3001 ? 3002 : 3001);
    // Group 0 adds nothing to the base, so a member without a group is still named, with 3000.
    EXPECT_EQ(Name(pOhneGruppe), Name(m_pWandFlaeche) + "PF3000");

    // The flag clear: a second run numbers nothing and makes no analysis.
    gleiche[0]->SetBezeichnung("alt");
    // Another kind of run would reach the same studs, but the first one cleared the flag. The
    // "alt" set just before would be overwritten if the numbering ran again.
    CNummern zweiter(CNummern::kWaendeUndDecken);
    EXPECT_EQ(m_Dienste.m_nAnalysen, 1);
    EXPECT_EQ(Name(gleiche[0]), "alt");
}

TEST_F(HRBNummerierung, WithoutCollectingTheWallIsNumberedMemberByMember)
{
    CHolz* pStiel = Stiel(2.5);
    // Replaces the collecting by wall that SetUp chose.
    m_Einstellungen.m_Settings.SetHRBListe(CHRBNummerierung::kNichtSammeln, 1, 0, 1, 0);
    EXPECT_FALSE(IstHRBNummerierungAktiv());
    {
        // Built directly, so that the collecting mode is met inside the numbering itself and not
        // at the check above.
        CHRBNummerierung nummerierung;
    }
    EXPECT_EQ(m_Dienste.m_nAnalysen, 1) << "the flag set, the analysis is made but finds no group";
    EXPECT_EQ(Name(pStiel), "alt");
    // The flag is cleared even though no member got a name.
    EXPECT_FALSE(GetGesamtBerechnung()->IsHRBNummernVeraltet());
}

TEST_F(HRBNummerierung, TheActiveStoreysWallsAreLeftOut)
{
    CHolz* pStiel = Stiel(2.5);
    // Makes the wall's own storey the active one, which SetUp avoids. Flag and collecting mode are
    // as in the tests that do number.
    m_Aktiv.m_pGeschoss = m_pGeschoss;
    CNummern lauf(static_cast<CTraegerFlaeche*>(m_pWandFlaeche));
    EXPECT_EQ(Name(pStiel), "alt");
}

// The dormers of the roof-ground storey of a computed 10 x 8 house.
class GaupenPfetten : public RechteckhausImProjektTest
{
protected:
    // A dormer of the kind on the long front side with a purlin member named "alt" that only the
    // dormer knows as its purlin.
    CHolz* GaupeMitPfette(int nArt)
    {
        CKonstruktionsDachflaechenDialogTyp& seite = *m_pHaus->GetDachflaechenTyp(1);
        seite.NeueGaupe();
        // The new dormer is the last one, and dormers count from 1, so the count is also its
        // index.
        CGaupe& gaupe = *seite.GetGaupe(seite.GetGaupenAnzahl());
        gaupe.m_Art = Int(nArt);
        // The position has name id 0 and not the purlin kind, so a search by kind cannot find the
        // member and the run has to come through the dormer.
        auto* pPosition = new FPosition<CFlaechenPosition>;
        m_Positionen.emplace_back(pPosition);
        gaupe.m_pPositionPfette = pPosition;
        CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        pHolz->SetBezeichnung("alt");
        pPosition->AddHolz(pHolz);
        return m_Hoelzer.emplace_back(pHolz);
    }

    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

TEST_F(GaupenPfetten, ShedDormersCountOnAfterTheRoofsPurlinsOthersKeepTheirNames)
{
    CHolz* pSchlepp = GaupeMitPfette(0);
    CHolz* pGiebel = GaupeMitPfette(1);
    // Made last but numbered first: the roof's purlins take their numbers before the dormers, so
    // the shed dormer's purlin follows with 2.
    CRefPointer<CHolz> pDachPfette(
        new CHolz(m_Positionen.emplace_back(new FPosition<CBasePosition>(IDS_KIND_PURLIN)), TRUE));
    CNummern lauf(CNummern::kPfetten);
    EXPECT_EQ(pDachPfette->GetNummer(), 1);
    EXPECT_EQ(pSchlepp->GetNummer(), 2);
    // Compares the last four characters only, which leaves the plane label out of the check.
    EXPECT_STREQ(pSchlepp->GetBezeichnung().Right(4).GetString(), "P002");
    EXPECT_STREQ(pGiebel->GetBezeichnung().GetString(), "alt");
}
} // namespace nummern_test
