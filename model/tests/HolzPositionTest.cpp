// What the member answers through its position and pattern: the kinds of position and pattern,
// the storey, the shape compared in its own frame, the raw box and the active sheet's notice.
#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/positions/FreiesHolz.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/positions/Pfette.h"
#include "model/positions/Pfosten.h"
#include "model/positions/Wechsel.h"
#include "model/roofmembers/GratSparren.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/Throws.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace holz_position_test
{
// Stands in for the dialog environment and records each signalled code in order, so a test can
// compare the whole sequence of notices at once.
class FBlattUmgebung : public CDialogUmgebung
{
public:
    void SignalAktivesBlatt(int nCode) override { codes.push_back(nCode); }
    std::vector<int> codes;
};

// The notice belongs to the making of the member itself: it is sent by the constructor without a
// position and by the one that takes a position.
TEST(HolzPosition, AMemberMadeTellsTheActiveSheet)
{
    FBlattUmgebung umgebung;
    // Declared after umgebung, so it is destroyed before it: the installed pointer must not
    // outlive the object it points to.
    const CScopedInstall<CDialogUmgebung> install(&umgebung);
    const CRefPointer<CHolz> ohne(new CHolz);
    const auto position = HolzPosition(1203);
    const CRefPointer<CHolz> mit(new CHolz(position, FALSE));
    // The whole list is compared, not just its last entry. Two members give exactly two codes, so
    // making the position in between sends none and neither constructor signals twice.
    EXPECT_EQ(umgebung.codes, (std::vector<int>{CDialogUmgebung::kBlattNeu, CDialogUmgebung::kBlattNeu}));
}

// Each question about a position is answered only by the matching kind of position; with another
// kind, or with none, the member answers null instead of failing. The three members share the same
// setup so that every answer can be checked against a position that does not fit it.
TEST(HolzPosition, PositionKindsAndTheirDivision)
{
    const CRefPointer<FTeilung> teilung(new FTeilung);
    const CRefPointer<FTeilungsPosition> teilungsPosition(new FTeilungsPosition(teilung, 1.5));
    const CRefPointer<CFlaechenPosition> flaechenPosition(new CFlaechenPosition);
    const auto inTeilung = HolzMit(teilungsPosition, nullptr);
    const auto aufFlaeche = HolzMit(flaechenPosition, nullptr);
    const auto ohne = HolzMit(nullptr, nullptr);
    // The comparison is of identity: the member must hand out the very division the position was
    // built with, so the counted pointer is turned into a plain one first.
    EXPECT_EQ(inTeilung->GetTeilung(), teilung.operator->());
    EXPECT_EQ(inTeilung->GetFlaechenPosition(), nullptr);
    EXPECT_EQ(aufFlaeche->GetFlaechenPosition(), flaechenPosition.operator->());
    EXPECT_EQ(aufFlaeche->GetTeilung(), nullptr);
    EXPECT_EQ(aufFlaeche->GetKantenPosition(), nullptr);
    EXPECT_EQ(ohne->GetTeilung(), nullptr);
    EXPECT_EQ(ohne->GetWand(), nullptr);
    EXPECT_FALSE(ohne->IstGaupenHolz());

    // A tie-beam division is the member's division as well.
    const CRefPointer<FZangenTeilung> zangen(new FZangenTeilung);
    EXPECT_EQ(HolzMit(CTestPositionen::Halte(new FTeilungsPosition(zangen, 1.0)), nullptr)->GetTeilung(),
              zangen.operator->());

    // The position's mark is the computation's to read and clear through the member.
    teilungsPosition->m_byModus = 3;
    // The result is a reference into the position, not a copy. Writing 0 through it changes
    // m_byModus from 3 to 0, which a returned value could not do. Without a position there is no
    // byte to refer to, so that case throws.
    BYTE& marke = inTeilung->GetPositionsMarke();
    EXPECT_EQ(marke, 3);
    marke = 0;
    EXPECT_EQ(teilungsPosition->m_byModus, 0);
    EXPECT_TRUE(Throws<CNullPointerException>([&] { ohne->GetPositionsMarke(); }));

    // The frame matrix has the axes as rows.
    const auto position = HolzPosition(1203);
    // The frame is a quarter turn about z, because an unturned one could not tell rows from
    // columns. With the axes as rows, (0, 2, 0) gives 2 along the first axis and 0 along the
    // others, hence (2, 0, 0); with the axes as columns it would become (-2, 0, 0).
    position->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt()});
    CMatrix matrix;
    HolzMit(position, nullptr)->GetMatrix(matrix);
    EXPECT_TRUE(PunktNahe(matrix.Multipliziere(CPunkt(0, 2, 0)), CPunkt(2, 0, 0), 1e-12));
}

// Tells apart what the class of the pattern decides and what the kind number decides. Some
// questions need the pattern, some the number alone, and the free timber needs both.
TEST(HolzPosition, PatternClassesAndKinds)
{
    // One bit per question, so the answers to all seven fit in one number. A single comparison
    // then proves that the expected question says yes and the other six say no.
    enum : int
    {
        Sparren = 1,
        Pfosten = 2,
        Grat = 4,
        Kehle = 8,
        Pfette = 16,
        KantenPfette = 32,
        Verbindung = 64
    };
    const struct
    {
        // Two rows share number 40006 and differ only in class, so the class separates the plain
        // purlin from the edge purlin. The two free timbers share their class and differ in
        // number: 653 counts as a connecting timber, 654 does not. The last row has number 1203
        // but no pattern and is therefore no rafter.
        CHolzMuster* pMuster;
        UINT nArt;
        int nErwartet;
    } faelle[] = {
        {new CSparren, 1203, Sparren},
        {new CPfosten, 1199, Pfosten},
        {new CGratSparren, 1188, Grat},
        {new CKehlBohle, 1, Kehle},
        {new CPfette(1), 40006, Pfette},
        {new CKantenPfette, 40006, KantenPfette},
        {new CFreiesHolz, 653, Verbindung},
        {new CFreiesHolz, 654, 0},
        {new CWechsel, 1208, 0},
        {nullptr, 1203, 0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        // Takes a counted reference to the row's new pattern before the position sees it, so the
        // pattern lives through the whole pass whatever the position does with the plain pointer.
        const CRefPointer<CHolzMuster> muster(fall.pMuster);
        const auto holz = HolzMit(HolzPosition(fall.nArt, fall.pMuster), nullptr);
        const int nIst = (holz->IstSparren() ? Sparren : 0) | (holz->IstPfosten() ? Pfosten : 0) |
                         (holz->IstGratSparren() ? Grat : 0) | (holz->IstKehlBohle() ? Kehle : 0) |
                         (holz->IstPfette() ? Pfette : 0) | (holz->IstKantenPfette() ? KantenPfette : 0) |
                         (holz->IstFreiesVerbindungsholz() ? Verbindung : 0);
        EXPECT_EQ(nIst, fall.nErwartet);
    }

    // These kinds follow from the number alone, as the positions are made without a pattern.
    // Several numbers may share an answer: 1176 and 1220 are both infill timbers, 2395 and 32804
    // both lathing carriers. The last row, 1203, is none of the five.
    const struct
    {
        UINT nArt;
        BOOL bEck, bSchwelle, bUnterzug, bFuell, bLattung;
    } arten[] = {
        {1297, TRUE, FALSE, FALSE, FALSE, FALSE},  {1202, FALSE, TRUE, FALSE, FALSE, FALSE},
        {33997, FALSE, FALSE, TRUE, FALSE, FALSE}, {1176, FALSE, FALSE, FALSE, TRUE, FALSE},
        {1220, FALSE, FALSE, FALSE, TRUE, FALSE},  {2395, FALSE, FALSE, FALSE, FALSE, TRUE},
        {32804, FALSE, FALSE, FALSE, FALSE, TRUE}, {1203, FALSE, FALSE, FALSE, FALSE, FALSE},
    };
    for (const auto& art : arten)
    {
        const auto holz = HolzMit(HolzPosition(art.nArt), nullptr);
        EXPECT_EQ(holz->IstEckStaender(), art.bEck) << art.nArt;
        EXPECT_EQ(holz->IstSchwelle(), art.bSchwelle) << art.nArt;
        EXPECT_EQ(holz->IstUnterzug(), art.bUnterzug) << art.nArt;
        EXPECT_EQ(holz->IstFuellHolz(), art.bFuell) << art.nArt;
        EXPECT_EQ(holz->IstLattungsTraeger(), art.bLattung) << art.nArt;
    }

    // A rafter whose first angle is not square.
    const CRefPointer<CHolzMuster> sparren(new CSparren);
    // The member is made before the angle is set, and the answer changes with each later setting.
    // The member therefore reads the angle from the shared pattern when asked and keeps no copy of
    // it.
    const auto holz = HolzMit(HolzPosition(1203, sparren), nullptr);
    sparren->SetWinkel1(M_PI / 2, FALSE);
    EXPECT_FALSE(holz->IstSparrenMitSchraegwinkel());
    sparren->SetWinkel1(1.2, FALSE);
    EXPECT_TRUE(holz->IstSparrenMitSchraegwinkel());
}

// Planes are matched by their number and not by identity or kind. A different wall plane with
// number 4 counts as the second roof plane with number 4, while a roof plane with number 5 does
// not match.
TEST(HolzPosition, TheCarrierPlaneIsOneOfThePositionsByNumber)
{
    const CRefPointer<FTraegerFlaeche> erste(new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 3));
    const CRefPointer<FTraegerFlaeche> zweite(new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 4));
    const CRefPointer<FTraegerFlaeche> gleicheNummer(new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 4));
    const CRefPointer<FTraegerFlaeche> andere(new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 5));
    // The position lies between planes 3 and 4, so the test reaches both the first and the second
    // plane.
    const CRefPointer<FPosition<CKantenPosition>> zwischen(
        new FPosition<CKantenPosition>(1180, erste, zweite));
    const auto holz = HolzMit(zwischen, nullptr);
    EXPECT_TRUE(holz->LiegtAufTraegerFlaeche(*erste));
    EXPECT_TRUE(holz->LiegtAufTraegerFlaeche(*gleicheNummer));
    EXPECT_FALSE(holz->LiegtAufTraegerFlaeche(*andere));
    // Without a position there is no plane to compare, and the answer is no rather than an
    // exception.
    EXPECT_FALSE(HolzMit(nullptr, nullptr)->LiegtAufTraegerFlaeche(*erste));
}

// A position of the class over the two carrier planes, making members of the pattern.
template <class Base>
CRefPointer<CBasePosition> PositionMit(UINT nArt, CHolzMuster* pMuster, CTraegerFlaeche* pErste,
                                       CTraegerFlaeche* pZweite)
{
    // The new position is held by a plain pointer while its pattern is set; the return turns it
    // into a counted one.
    auto* pPosition = new FPosition<Base>(nArt, pErste, pZweite);
    pPosition->m_pMuster = pMuster;
    return pPosition;
}

// Supplies the storey being worked on, which some members take instead of the storey of their
// planes. A test sets m_pGeschoss to a storey of its own, so it can recognise that source in the
// answer.
class FDienste : public CTraegerFlaechenDienste
{
public:
    CGeschoss* GetAktuellesGeschoss() const override { return m_pGeschoss; }
    CPtr<CGeschoss> m_pGeschoss;
};

// Three separate storeys serve as markers: the current one from the services, one on the roof
// plane and one on the wall and the bearer's position. Since answers are compared by pointer, each
// shows which source was used.
TEST(HolzPosition, TheStoreyOfBearersSpecialPurlinsAndEdgeSills)
{
    const CRefPointer<FGeschoss> aktuelles(new FGeschoss);
    const CRefPointer<FGeschoss> ebene(new FGeschoss);
    const CRefPointer<FGeschoss> dach(new FGeschoss);
    FDienste dienste;
    dienste.m_pGeschoss = aktuelles;
    const CScopedInstall<CTraegerFlaechenDienste> install(&dienste);
    const CRefPointer<FTraegerFlaeche> dachFlaeche(new FTraegerFlaeche(CTraegerFlaeche::kArtDach));
    dachFlaeche->m_pGeschoss = dach;
    const CRefPointer<FTraegerFlaeche> wand(new FTraegerFlaeche(CTraegerFlaeche::kArtWand));
    wand->m_pGeschoss = ebene;

    // A bearer on a storey position, when its pattern says so.
    const CRefPointer<FUnterzugPosition> unterzug(new FUnterzugPosition);
    unterzug->m_pGeschoss = ebene;
    const CRefPointer<CHolzMuster> geschossMuster(new CWechsel);
    unterzug->SetMuster(geschossMuster);
    const auto bearer = HolzMit(unterzug, nullptr);
    // The storey is already set on the position, yet the member names none until the pattern's
    // flag is set. The flag and the position's storey are both needed.
    EXPECT_EQ(bearer->GetGeschoss(), nullptr);
    geschossMuster->SetGeschossPosition(TRUE);
    EXPECT_EQ(bearer->GetGeschoss(), ebene.operator->());

    // Both planes are present in every row, roof first and wall second. The plain purlin takes the
    // first plane's storey, the special purlin and the lathing carrier the current one. The same
    // sill pattern takes the wall's storey on an edge position but the roof's on a plain one, so
    // position class and pattern decide together.
    const struct
    {
        const char* pszFall;
        UINT nArt;
        CHolzMuster* pMuster;
        BOOL bKante;
        CGeschoss* pGeschoss;
    } faelle[] = {
        {"special purlin", 40006, new CPfette(2), FALSE, aktuelles},
        {"plain purlin", 40006, new CPfette(0), FALSE, dach},
        {"lathing carrier", 32803, nullptr, FALSE, aktuelles},
        {"edge sill", 1202, new CKantenSchwelle, TRUE, ebene},
        {"sill on a surface", 1202, new CKantenSchwelle, FALSE, dach},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CHolzMuster> muster(fall.pMuster);
        const CRefPointer<CBasePosition> position =
            fall.bKante ? PositionMit<CKantenPosition>(fall.nArt, fall.pMuster, dachFlaeche, wand)
                        : PositionMit<CBasePosition>(fall.nArt, fall.pMuster, dachFlaeche, wand);
        EXPECT_EQ(HolzMit(position, nullptr)->GetGeschoss(), fall.pGeschoss);
    }
}

// Belonging is a wider question than the one storey of a member: it looks at both planes, and a
// plane without a storey may still count for the current one.
TEST(HolzPosition, AMemberBelongsToAStoreyItsCarrierPlanesBelongTo)
{
    const CRefPointer<FGeschoss> aktuelles(new FGeschoss);
    const CRefPointer<FGeschoss> ebene(new FGeschoss);
    FDienste dienste;
    dienste.m_pGeschoss = aktuelles;
    const CScopedInstall<CTraegerFlaechenDienste> install(&dienste);
    // Planes that name no storey: a roof plane belongs to the storey being worked on, a joist
    // layer without its floor to none.
    const CRefPointer<FTraegerFlaeche> dach(new FTraegerFlaeche(CTraegerFlaeche::kArtDach));
    const CRefPointer<FTraegerFlaeche> balkenlage(new FTraegerFlaeche(CTraegerFlaeche::kArtBalkenlage));
    const CRefPointer<FUnterzugPosition> unterzug(new FUnterzugPosition);
    unterzug->m_pGeschoss = ebene;
    const CRefPointer<CHolzMuster> geschossMuster(new CWechsel);
    geschossMuster->SetGeschossPosition(TRUE);
    unterzug->SetMuster(geschossMuster);

    const struct
    {
        const char* pszFall;
        CRefPointer<CBasePosition> position;
        // The expected answers for the two storeys. In the row with either plane, the roof plane
        // in second place is enough for a yes. The edge sill has a roof plane too, in first place,
        // but that plane is passed over and the joist layer names no storey, so both answers are
        // no.
        BOOL bAktuelles, bEbene;
    } faelle[] = {
        {"rafter on a roof plane", PositionMit<CBasePosition>(1203, nullptr, dach, nullptr), TRUE, FALSE},
        {"joist in its layer", PositionMit<CBasePosition>(1203, nullptr, balkenlage, nullptr), FALSE, FALSE},
        {"either plane", PositionMit<CBasePosition>(1203, nullptr, balkenlage, dach), TRUE, FALSE},
        {"edge sill leaves the roof plane",
         PositionMit<CKantenPosition>(1202, new CKantenSchwelle, dach, balkenlage),
         FALSE,
         FALSE},
        {"bearer on its storey position", unterzug.operator->(), FALSE, TRUE},
        {"special purlin", PositionMit<CBasePosition>(40006, new CPfette(1), balkenlage, nullptr), TRUE, FALSE},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const auto holz = HolzMit(fall.position, nullptr);
        // Both questions must come before the storey is assigned below, since the assignment
        // overrides what the position and its planes say, even where the answer here was yes.
        EXPECT_EQ(holz->GehoertZuGeschoss(aktuelles), fall.bAktuelles);
        EXPECT_EQ(holz->GehoertZuGeschoss(ebene), fall.bEbene);
        // An assigned storey decides alone.
        holz->SetGeschoss(ebene);
        EXPECT_FALSE(holz->GehoertZuGeschoss(aktuelles));
        EXPECT_TRUE(holz->GehoertZuGeschoss(ebene));
    }
    // Neither a position nor an assigned storey: the member belongs nowhere, and asking is
    // allowed.
    EXPECT_FALSE(HolzMit(nullptr, nullptr)->GehoertZuGeschoss(aktuelles));
}

TEST(HolzPosition, EqualShapesAreComparedInTheirOwnFrames)
{
    // The same member turned a quarter round and moved: equal in its frame.
    const auto hier = HolzMit(HolzPosition(1203), Balken(4.0, {0, 0.3, 0.3}));
    // The frame and the body must be moved alike. The frame's axes are the world axes after a
    // quarter turn about z, and its origin is the shift applied to the body below.
    const auto dort = HolzPosition(1203);
    dort->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt(10, 5, 1)});
    auto koerper = Balken(4.0, {0, 0.3, 0.3});
    const CPunkt verschiebung(10, 5, 1);
    CAffineAbbildung drehung(CMatrix(CPunkt(0, 0, 1), M_PI / 2), &verschiebung);
    // Must succeed before anything is compared: with an unmoved body in a moved frame, the result
    // would say nothing about equal shapes.
    ASSERT_TRUE(koerper->Transformiere(&drehung));
    EXPECT_TRUE(hier->IstGleich(*HolzMit(dort, koerper)));
    // Another length, another head, or no body: not equal.
    EXPECT_FALSE(hier->IstGleich(*HolzMit(HolzPosition(1203), Balken(4.1, {0, 0.3, 0.3}))));
    EXPECT_FALSE(hier->IstGleich(*HolzMit(HolzPosition(1203), Balken(4.0))));
    EXPECT_FALSE(hier->IstGleich(*HolzMit(HolzPosition(1203), nullptr)));
}

TEST(HolzPosition, TheRawBoxIsKeptFromTheFirstPass)
{
    const auto holz = HolzMit(HolzPosition(1203), Balken(4.0));
    // Starts at 9 so that the zeros show up: a member without a recorded box answers no and still
    // resets the point to the origin.
    CPunkt minimum(9, 9, 9), maximum;
    EXPECT_FALSE(holz->GetRohMin(minimum));
    EXPECT_TRUE(PunktNahe(minimum, CPunkt(0, 0, 0), 1e-12));
    holz->MerkeRohBox();
    // Moves the end head from x = 4 to x = 5 between the two passes. If the second pass recorded
    // again, the maximum would read 5; the expected 4 proves that the first box stays.
    holz->GetKoerper()->VerschiebeFlaechen(CHolzFlaeche::kEndKopf, 1.0, CPunkt(1, 0, 0), FALSE);
    holz->MerkeRohBox();
    EXPECT_TRUE(holz->GetRohMax(maximum));
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(4, 0.1, 0.2), 1e-12));
    const auto ohne = HolzMit(HolzPosition(1203), nullptr);
    // With no body there is nothing to record, and the box stays unset after the pass.
    ohne->MerkeRohBox();
    EXPECT_FALSE(ohne->GetRohMax(maximum));
}
} // namespace holz_position_test
