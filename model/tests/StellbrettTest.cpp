// The stillage board: how its values follow each other in the dialog, its plane distance by angle
// mode, the pieces between the rafters of the plane's division, the wall edges it stands on, the
// regeneration of a plane's boards and the stored forms of pattern and position.
#include "model/roofmembers/Stellbrett.h"
#include "model/tests/DachHoelzerTestHilfen.h"
#include "model/tests/GoldenSaetze.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/StellbrettIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace stellbrett_test
{
using namespace archiv_fassung;
using namespace golden_satz;
using archiv_test::Load;

constexpr double kPitch = kPi / 4;

// Stands in for the computation's phases and answers one question, which storey is current. SetUp
// fills the pointer; until then the answer is null.
struct FAktuellesGeschoss : CBerechnungsPhasen
{
    CGeschoss* GetAktuellesGeschoss() override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss = nullptr;
};

// A 45-degree roof plane over [0, 4] x [0, 2] rising along y from z 0, with a rafter division of
// rafters 0.10 wide and 0.20 high counted along x from the origin; a storey whose house sides are
// the rectangle [0, 4] x [0.5, 6].
class StellbrettTest : public DachFlaechenTest
{
protected:
    // The base fixture comes first, since the roof the plane is added to belongs to it. The
    // division needs both the rafter and the plane, and the storey gets its wall face last.
    void SetUp() override
    {
        DachFlaechenTest::SetUp();
        m_pDachflaeche = Dachflaeche(m_pDach, 0.0, 2.0, 0.0, kPitch);
        m_pSparren = new CSparren;
        m_pSparren->SetQuerschnitt(0.10, 0.20);
        m_pTeilung = new CTeilung(m_pSparren, m_pDachflaeche, 0.0, 0, TRUE);
        m_Objekte.Add(m_pTeilung);
        m_pTeilung->SetUrsprung(CPunkt(0.0, 0.0, 0.0));
        // The division counts along x, so an entry of 0.9 means a rafter whose axis is at x 0.9.
        m_pTeilung->SetRichtung(CPunkt(1.0, 0.0, 0.0, FALSE, FALSE));
        m_Phasen.m_pGeschoss = m_pGeschoss;
        CRefPointer<CWandFlaeche> pWand(new CWandFlaeche);
        CRefObjectArray<CObjPunkt> ecken;
        // The corners run counter-clockwise, so the wall at y 0.5 runs towards larger x and the
        // one at y 6 towards smaller x. The wall edge test tells the eaves wall from the far one
        // by this direction.
        for (const CPunkt& p : {CPunkt(0, 0.5, 0), CPunkt(4, 0.5, 0), CPunkt(4, 6, 0), CPunkt(0, 6, 0)})
            ecken.Add(new CObjPunkt(p));
        pWand->SetPunkte(ecken);
        m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).Add(pWand);
    }
    void TearDown() override
    {
        m_pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten).RemoveAll();
        DachFlaechenTest::TearDown();
    }
    // A division entry at the value, in the division's list.
    void Sparren(double dWert)
    {
        // Entries are sorted in by value, so a test may add its rafters in whatever order it
        // likes.
        m_pTeilung->GetPositionen().SortiereEin(new CTeilungsPosition(dWert, m_pTeilung, TRUE));
    }
    // A board position along the wall edge from a to b on the roof plane, in the store.
    CStellbrettFlaechenPosition* Brett(CStellbrett* pMuster, const CPunkt& a, const CPunkt& b)
    {
        return new CStellbrettFlaechenPosition(pMuster, m_pDachflaeche, new CObjKante(a, b), TRUE, FALSE);
    }
    // The wall edge along the eaves direction at y 0.5, dropped onto the roof plane.
    std::pair<CPunkt, CPunkt> Traufwand(double x0, double x1) const
    {
        // The edge has to run with the plane's own direction vector, whichever way that points
        // along x. For 0 and 2 it starts at 0 if the vector points to larger x, otherwise at 2.
        const CPunkt d = m_pDachflaeche->GetRichtungsvektor();
        const double dStart = d.x > 0 ? x0 : x1;
        const double dEnde = d.x > 0 ? x1 : x0;
        return {CPunkt(dStart, 0.5, 0.5), CPunkt(dEnde, 0.5, 0.5)};
    }
    // Rafters at 0.0 and 1.0 and, along the eaves wall over [0, 2], a per-profile board of groove
    // depth and thickness 0.03 and a single board.
    std::pair<CStellbrettFlaechenPosition*, CStellbrettFlaechenPosition*> BretterAnDerTraufe()
    {
        Sparren(0.0);
        Sparren(1.0);
        const CRefPointer<CStellbrett> pProfil(new CStellbrett(TRUE));
        // The values 0.03 differ from the defaults 0.02 and 0.024, so a later check can tell
        // values carried over from those of a fresh pattern.
        pProfil->m_Nuttiefe = Double(0.03);
        pProfil->m_Brettdicke = Double(0.03);
        const CRefPointer<CStellbrett> pEinzeln(new CStellbrett(TRUE));
        // This flag alone sets the second board apart from the first as far as regeneration and
        // the commands go; both lie on the same wall edge and plane.
        pEinzeln->m_Einzelbrett = Int(1);
        const auto [a, b] = Traufwand(0.0, 2.0);
        return {Brett(pProfil, a, b), Brett(pEinzeln, a, b)};
    }
    // Collects the board positions found in the store. The tests look boards up with find and do
    // not rely on the order in which the iterator gives them.
    std::vector<CStellbrettFlaechenPosition*> Positionen() const
    {
        std::vector<CStellbrettFlaechenPosition*> positionen;
        CTypIter<CStellbrettFlaechenPosition> iter(TRUE);
        for (CStellbrettFlaechenPosition* p = iter.GetNext(); p; p = iter.GetNext())
            positionen.push_back(p);
        return positionen;
    }

    CTraegerFlaeche* m_pDachflaeche = nullptr;
    CSparren* m_pSparren = nullptr;
    CTeilung* m_pTeilung = nullptr;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    FAktuellesGeschoss m_Phasen;
    // Declared last so that it is destroyed first: the installed phases object is taken out again
    // before m_Phasen and the storey it points to go.
    CScopedInstall<CBerechnungsPhasen> m_PhasenInstall{&m_Phasen};
};

// Checks both directions of the coupling: first the angle is entered and the mode must follow,
// then the mode is chosen and the angle must follow.
TEST_F(StellbrettTest, TheEnteredAngleSetsTheModeAndTheModeTheAngle)
{
    // The angle compares exactly with the plane's pitch as the dialog shows it.
    const double dPitch = m_pDachflaeche->GetNeigung();
    ASSERT_NEAR(dPitch, kPitch, 1e-9);
    const CStellbrett neu;
    EXPECT_DOUBLE_EQ(neu.m_Brettdicke, 0.024);
    EXPECT_DOUBLE_EQ(neu.m_Nuttiefe, 0.02);
    // The thickness reads 0.024 and still counts as unset: a default supplies a value without
    // claiming that the user entered it.
    EXPECT_TRUE(neu.m_Brettdicke.IsUnset());
    EXPECT_EQ(neu.m_Neigungsart.m_Value, CStellbrett::kLotrecht);
    EXPECT_EQ(neu.GetKopfAnschlussArt(), 6) << "the stillage board's groove";

    struct Fall
    {
        int nModus;
        double dNeigung;
        int nErwartet;
    };
    // Zero gives plumb from every mode and 0.3 gives free from every mode. The pitch gives square
    // to the roof from modes 0 and 1, but a board already free stays free, as the row 2, dPitch, 2
    // shows.
    for (const Fall& fall :
         {Fall{0, dPitch, 1}, Fall{0, 0.0, 0}, Fall{0, 0.3, 2}, Fall{1, 0.0, 0}, Fall{1, dPitch, 1},
          Fall{1, 0.3, 2}, Fall{2, dPitch, 2}, Fall{2, 0.0, 0}, Fall{2, 0.3, 2}})
    {
        CStellbrett brett;
        // The plane has to be set before the update, because the entered angle is compared with
        // its pitch.
        brett.SetTraegerFlaeche(m_pDachflaeche);
        brett.m_Neigungsart = Int(fall.nModus);
        brett.m_Neigung.SetRadians(fall.dNeigung);
        int nResult = 0;
        EXPECT_TRUE(brett.OnUpdateDataItemEx(IDS_STELLBRETT_NEIGUNG, 0, 0, nResult));
        EXPECT_EQ(brett.m_Neigungsart.m_Value, fall.nErwartet) << fall.nModus << " " << fall.dNeigung;
        // A mode that follows from the angle is marked as set, not as entered by the user.
        EXPECT_EQ(brett.m_Neigungsart.m_Status, CBasisWert::kSet);
    }

    // The mode chosen sets the angle: plumb 0, square to the roof the pitch, free keeps it.
    for (const auto& [nModus, dErwartet] : {std::pair{0, 0.0}, std::pair{1, dPitch}, std::pair{2, 0.3}})
    {
        CStellbrett brett;
        brett.SetTraegerFlaeche(m_pDachflaeche);
        // Starts from 0.3, which is neither 0 nor the pitch, so each of the three modes leaves a
        // different angle behind.
        brett.m_Neigung.SetRadians(0.3);
        brett.m_Neigungsart = Int(nModus);
        int nResult = 0;
        brett.OnUpdateDataItemEx(IDS_STELLBRETT_NEIGUNGSART, 0, 0, nResult);
        EXPECT_NEAR(brett.m_Neigung.m_Value, dErwartet, 1e-12) << nModus;
    }
}

TEST_F(StellbrettTest, ThePlaneDistanceFollowsTheModeInTheDialogAndOnOk)
{
    struct Fall
    {
        int nModus;
        double dNeigung;
        double dAbstand;
    };
    // The distance along the board's upper edge, 0.05, is turned by the angle between board and
    // roof square. Square to the roof it stays 0.05, plumb it becomes 0.05 times cos 45 degrees,
    // 0.0354, and at 0.2 radians 0.05 times cos 0.585, about 0.0417.
    for (const Fall& fall : {Fall{1, kPitch, 0.05}, Fall{0, 0.0, 0.05 * std::cos(kPitch)},
                             Fall{2, 0.2, 0.05 * std::cos(kPitch - 0.2)}})
    {
        SCOPED_TRACE(fall.nModus);
        CStellbrett brett;
        brett.SetTraegerFlaeche(m_pDachflaeche);
        brett.m_Neigungsart = Int(fall.nModus);
        brett.m_Neigung.SetRadians(fall.dNeigung);
        brett.m_AbstandOberkante = Double(0.05);
        int nResult = 0;
        brett.OnUpdateDataItemEx(IDS_STELLBRETT_ABSTAND_OBERKANTE, 0, 0, nResult);
        EXPECT_NEAR(brett.m_Obholz, fall.dAbstand, 1e-6);

        // Cleared first, so that the value checked next can only come from Uebernehmen and is not
        // left over from the dialog update.
        brett.m_Obholz = Double(0.0);
        brett.Uebernehmen();
        EXPECT_NEAR(brett.m_Obholz, fall.dAbstand, 1e-6);
        EXPECT_DOUBLE_EQ(brett.GetStaerkeMass(), 0.2);
        EXPECT_DOUBLE_EQ(brett.GetBreiteMass(), 0.024);
        EXPECT_DOUBLE_EQ(brett.m_Anfang, 0.0);
        EXPECT_DOUBLE_EQ(brett.m_Laenge, 10.0);
        EXPECT_EQ(brett.m_Laenge.m_Status, CBasisWert::kEntered);
    }
    EXPECT_NEAR(0.05 * std::cos(kPitch), 0.035355, 1e-6);
}

// The rafters are 0.10 wide about 0.0 and 0.9, so the clear gap runs from 0.05 to 0.85. A groove
// of 0.015 into each side makes the piece reach from 0.035 to 0.865.
TEST_F(StellbrettTest, APieceSpansTheGapBetweenTwoRaftersAndTheGrooveIntoEach)
{
    Sparren(0.0);
    Sparren(0.9);
    const CRefPointer<CStellbrett> pMuster(new CStellbrett(TRUE));
    pMuster->m_Nuttiefe = Double(0.015);
    // The wall runs beyond both rafters at either end, yet only the gap between them may give a
    // piece; that is why one piece is expected.
    const auto [a, b] = Traufwand(-0.5, 1.5);
    CStellbrettFlaechenPosition& position = *Brett(pMuster, a, b);
    // The frame is computed before the board edge and the contour are asked for. It also gives the
    // pattern its height, which is checked below.
    ASSERT_TRUE(position.BerechneRahmen());
    ASSERT_NE(position.GetBrettkante(), nullptr);

    CTraegerArray stuecke;
    const CTraegerArray flaechen;
    ASSERT_TRUE(pMuster->GetKontur1(stuecke, position, flaechen));
    ASSERT_EQ(stuecke.GetSize(), 1);
    CPunkt minimum, maximum;
    GetHuellQuaderImSystem(stuecke, nullptr, minimum, maximum);
    EXPECT_NEAR(minimum.x, 0.035, 1e-6);
    EXPECT_NEAR(maximum.x, 0.865, 1e-6);
    EXPECT_NEAR(maximum.y - minimum.y, 0.024, 1e-6) << "the board thickness across, plumb";

    // The board's bottom at the rafters' underside, its height to the rafter top, plumb.
    CEbene dach;
    m_pDachflaeche->GetEbene(dach);
    EXPECT_NEAR(dach.Abstand(*position.GetBrettkante()->GetAnfangsPunkt()), -0.20, 1e-6);
    // The rafter's 0.20 is measured square to the roof; measured plumb the same depth is 0.20
    // divided by cos 45 degrees, about 0.283.
    EXPECT_NEAR(pMuster->GetStaerkeMass(), 0.20 / std::cos(kPitch), 1e-6);

    // A switched-off point merges its gap with the next; a line shorter than the tolerance gives
    // none; a line before the first rafter starts at it.
    const auto [c, d] = Traufwand(0.45, 0.45);
    // Start and end coincide here. The frame still reports success, so a caller has to test the
    // board edge for null and not rely on the return value.
    CStellbrettFlaechenPosition& kurz = *Brett(pMuster, c, d);
    ASSERT_TRUE(kurz.BerechneRahmen());
    EXPECT_EQ(kurz.GetBrettkante(), nullptr);
}

TEST_F(StellbrettTest, WallEdgesRunAlongTheEavesAndAreCutByThePlane)
{
    CRefObjectArray<CObjKante> kanten;
    ErmittleMauerkanten(*m_pDachflaeche, kanten);
    ASSERT_EQ(kanten.GetSize(), 1) << "the eaves-side wall only; the far wall runs the other way";
    const CObjKante& kante = *kanten.GetAt(kanten.m_nBase);
    CEbene dach;
    m_pDachflaeche->GetEbene(dach);
    for (const CPunkt* p : {static_cast<const CPunkt*>(kante.GetAnfangsPunkt()),
                            static_cast<const CPunkt*>(kante.GetEndPunkt())})
    {
        EXPECT_NEAR(p->y, 0.5, 1e-9);
        EXPECT_NEAR(dach.Abstand(*p), 0.0, 1e-9) << "dropped onto the roof plane";
    }
    // The dot product is positive only if the edge runs with the plane's direction, and 4 is the
    // full length of the wall.
    EXPECT_NEAR(
        (*kante.GetEndPunkt() - *kante.GetAnfangsPunkt()).Skalarprodukt(m_pDachflaeche->GetRichtungsvektor()),
        4.0, 1e-9);

    // On the plane facing the other way the same storey's far wall is the one.
    CTraegerFlaeche* pGegenueber = Dachflaeche(m_pOben, 6.0, 4.0, 0.0, kPitch);
    kanten.RemoveAll();
    ErmittleMauerkanten(*pGegenueber, kanten);
    ASSERT_EQ(kanten.GetSize(), 1);
    EXPECT_NEAR(kanten.GetAt(kanten.m_nBase)->GetAnfangsPunkt()->y, 6.0, 1e-9);
}

// Marks a per-profile board and a single board alike, regenerates, and expects only the first to
// be exchanged for a new one that carries its values.
TEST_F(StellbrettTest, RegenerationKeepsTheValuesAndNeverTouchesSingleBoards)
{
    const auto [pFrueher, pEinzelbrett] = BretterAnDerTraufe();
    // Held, so that no new pattern takes its place in memory.
    const CRefPointer<CStellbrett> pAlt(pFrueher->GetStellbrett());
    for (CStellbrettFlaechenPosition* p : {pFrueher, pEinzelbrett})
        p->Aktualisieren(0x04);

    std::vector<CStellbrettFlaechenPosition*> gefunden;
    CStellbrett suche;
    // The search behind the regeneration gathers the old per-profile boards of the plane. With one
    // of each kind on it, a count of 2 would mean that the single board is about to be replaced.
    ASSERT_EQ(suche.Lade_altes_StellBrett(*m_pDachflaeche, gefunden), 1) << "single boards left out";
    EXPECT_EQ(gefunden.front(), pFrueher);

    m_Berechnung.Stellbrett();
    const std::vector<CStellbrettFlaechenPosition*> danach = Positionen();
    ASSERT_EQ(danach.size(), 2u);
    EXPECT_NE(std::find(danach.begin(), danach.end(), pEinzelbrett), danach.end())
        << "the single board stays";
    const CStellbrettFlaechenPosition* pNeu = danach.front() == pEinzelbrett ? danach.back() : danach.front();
    // A new pattern object shows that the board was built afresh, while its groove of 0.03 below
    // shows where the values came from.
    EXPECT_NE(pNeu->GetStellbrett(), static_cast<CStellbrett*>(pAlt));
    EXPECT_DOUBLE_EQ(pNeu->GetStellbrett()->m_Nuttiefe, 0.03) << "the user's values kept";
    EXPECT_FALSE(pNeu->IstNeuZuErmitteln());
    EXPECT_NEAR(pNeu->GetMauerkante()->GetAnfangsPunkt()->y, 0.5, 1e-9) << "along the current wall edge";

    // A plane of single boards only is never regenerated.
    CLoeschDienste::Get().LoeschePosition(const_cast<CStellbrettFlaechenPosition*>(pNeu));
    pEinzelbrett->Aktualisieren(0x04);
    m_Berechnung.Stellbrett();
    EXPECT_EQ(Positionen(), std::vector<CStellbrettFlaechenPosition*>{pEinzelbrett});
}

TEST_F(StellbrettTest, TheCommandsReplaceAndDeletePerProfileBoardsButLeaveSingleOnes)
{
    const auto [pFrueher, pEinzelbrett] = BretterAnDerTraufe();
    CTraegerFlaeche* pGegenueber = Dachflaeche(m_pOben, 6.0, 4.0, 0.0, kPitch);

    // The dialog opens once, on the first new position, with the old values; what is entered there
    // goes to the boards of both planes.
    int nDialoge = 0;
    // The callback plays the dialog. It checks the values offered, changes the thickness on the
    // one position it is shown and returns true to accept.
    ErzeugeStellbretter({m_pDachflaeche, pGegenueber},
                        [&](CStellbrettFlaechenPosition& position)
                        {
                            ++nDialoge;
                            EXPECT_DOUBLE_EQ(position.GetStellbrett()->m_Nuttiefe, 0.03);
                            position.GetStellbrett()->m_Brettdicke = Double(0.035);
                            return true;
                        });
    EXPECT_EQ(nDialoge, 1);
    std::vector<CStellbrettFlaechenPosition*> positionen = Positionen();
    // Each plane has one wall edge running its way, which makes two new boards, and the single
    // board is the third.
    ASSERT_EQ(positionen.size(), 3u) << "one per wall edge of each plane, and the single board";
    // The old position may be gone by now, so its pointer serves only as an address to compare.
    EXPECT_EQ(std::find(positionen.begin(), positionen.end(), pFrueher), positionen.end()) << "replaced";
    for (const CStellbrettFlaechenPosition* p : positionen)
    {
        if (p != pEinzelbrett)
        {
            EXPECT_DOUBLE_EQ(p->GetStellbrett()->m_Brettdicke, 0.035);
        }
    }

    // The opposite plane is passed too, since the command before put a board on it; what is left
    // must be the single board.
    LoescheStellbretter({m_pDachflaeche, pGegenueber});
    EXPECT_EQ(Positionen(), std::vector<CStellbrettFlaechenPosition*>{pEinzelbrett}) << "single boards stay";
}

TEST_F(StellbrettTest, StoredFormsAsTheirGoldenRecordsAndTheOlderVersions)
{
    CStellbrett brett;
    // Values other than the defaults, so that a field lost or swapped in storing shows up when it
    // is read back.
    brett.m_Brettdicke = Double(0.03);
    brett.m_Einzelbrett = Int(1);
    brett.m_Neigungsart = Int(2);
    brett.m_Neigung.SetRadians(0.25);
    const CRefPointer<CStellbrett> pGelesen = WieGolden<CStellbrett>(brett, "Stellbrett-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Brettdicke, 0.03);
    EXPECT_TRUE(pGelesen->IstEinzelbrett());
    EXPECT_EQ(pGelesen->m_Neigungsart.m_Value, 2);
    EXPECT_DOUBLE_EQ(pGelesen->m_Neigung, 0.25);
    EXPECT_EQ(pGelesen->m_nEigenschaft, 6);

    // Writes an older record by hand, field by field. Version 3 put one value in front, version 2
    // the single board flag after it, and version 1 starts at the thickness. This order has to
    // match the reader exactly.
    const auto fassung = [](WORD wVersion)
    {
        return AlteFassung<CStellbrett, COrthogonalHolz>(wVersion,
                                                         [wVersion](CArchive& ar)
                                                         {
                                                             if (wVersion >= 3)
                                                                 ar << Double(0.0);
                                                             if (wVersion >= 2)
                                                                 ar << Int(1);
                                                             ar << Double(0.04) << Double(0.01) << Double(0.0)
                                                                << Double(0.0) << Int(0) << Winkel()
                                                                << std::int32_t(7);
                                                         });
    };
    // Version 1 has no flag and must read as a per-profile board; version 2 stores 1 and reads as
    // a single board. The value that came with version 3 stays unset in both.
    for (const WORD wVersion : {WORD(1), WORD(2)})
    {
        const CRefPointer<CStellbrett> pAlt = Load<CStellbrett>(fassung(wVersion));
        ASSERT_NE(pAlt, nullptr) << wVersion;
        EXPECT_DOUBLE_EQ(pAlt->m_Brettdicke, 0.04);
        EXPECT_EQ(pAlt->m_nEigenschaft, 7);
        EXPECT_EQ(pAlt->IstEinzelbrett(), wVersion == 2);
        EXPECT_TRUE(pAlt->m_Reserviert.IsUnset());
        // Also cuts the record short, to see that reading an incomplete one fails.
        JederAbschnittScheitert<CStellbrett>(fassung(wVersion));
    }
    // Versions 1 to 3 are known, so the numbers on either side of that range have to be refused by
    // their schema.
    for (const WORD wVersion : {WORD(0), WORD(4)})
        EXPECT_EQ(Ursache<CStellbrett>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;

    const CStellbrettFlaechenPosition position;
    ASSERT_NE(WieGolden<CStellbrettFlaechenPosition>(position, "StellbrettFlaechenPosition-v1.hex", false),
              nullptr);
    // The edge is passed in as a plain object, so the same writer can also put an object of the
    // wrong class in its place.
    const auto positionsFassung = [](WORD wVersion, CObject* pKante)
    {
        return AlteFassung<CStellbrettFlaechenPosition, CFlaechenPosition>(wVersion,
                                                                           [pKante](CArchive& ar)
                                                                           {
                                                                               ar.WriteObject(pKante);
                                                                               CObjPunkt punkt;
                                                                               punkt.Serialize(ar);
                                                                           });
    };
    const CRefPointer<CObjKante> pKante(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const CRefPointer<CStellbrettFlaechenPosition> pZwei =
        Load<CStellbrettFlaechenPosition>(positionsFassung(2, pKante));
    ASSERT_NE(pZwei, nullptr) << "version 2 reads as version 1";
    ASSERT_NE(pZwei->GetMauerkante(), nullptr);
    for (const WORD wVersion : {WORD(0), WORD(3)})
        EXPECT_EQ(Ursache<CStellbrettFlaechenPosition>(positionsFassung(wVersion, pKante)),
                  CArchiveException::badSchema)
            << wVersion;
    // A point where the wall edge belongs.
    const CRefPointer<CObjPunkt> pFremd(new CObjPunkt(CPunkt(0, 0, 0)));
    // Any error will do here; what matters is that an object of another class is not taken for the
    // wall edge.
    EXPECT_NE(Ursache<CStellbrettFlaechenPosition>(positionsFassung(1, pFremd)), CArchiveException::none);
}
} // namespace stellbrett_test
