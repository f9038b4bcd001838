// The eaves boards of a batten layer: which edges of the layer's planes get one and which boards a
// rebuild replaces, the board's frame over the first laid tile course and its outline, and the
// stored forms of the board and its position, refused when damaged.
#include "model/rooflayers/Traufbohle.h"

#include "core/ReadObjectOf.h"
#include "core/iter/SimpleIter.h"
#include "model/computation/DachLatten.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/DachHoelzerTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/PfannenTestHilfen.h"
#include "model/tests/ProjektVersion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace traufbohle_test
{
namespace
{
using archiv_test::Bytes;

constexpr double kTol = 1e-9;

// A batten layer: boards 0.12 wide, 0.02 thick at the bottom and 0.04 at the top, the lower lath
// overhang and the layer's thickness as given.
CRefPointer<CTraglattungschicht> Lattenschicht(double dUeberstand = 0.0, double dStaerke = 0.03)
{
    CRefPointer<CTraglattungschicht> pSchicht(new CTraglattungschicht);
    // The record is taken by reference, so each value set here goes straight into the layer that
    // is returned.
    Datensatz_Traglattung& latten = *pSchicht->GetTraglattungDatensatz();
    SetzeGesetzt(latten.Keilbohlenbreite, 0.12);
    SetzeGesetzt(latten.Keilbohlenstaerke_unten, 0.02);
    SetzeGesetzt(latten.Keilbohlenstaerke_oben, 0.04);
    SetzeGesetzt(latten.Ueberstand_Unten, dUeberstand);
    pSchicht->GetStaerke() = Double(dStaerke);
    return pSchicht;
}

// The plane's edge that starts at the plan point.
CTraegerKante* KanteAb(const CTraegerFlaeche& flaeche, double x, double y)
{
    // The first edge starting there wins. Turning an edge round moves its start, so the tests look
    // an edge up once, before they turn it. A miss records a failure without ending the test and
    // returns null.
    for (CTraegerKante* pKante : flaeche.GetTraegerKanten())
        if (std::fabs(pKante->GetAnfangsPunkt()->x - x) < kTol &&
            std::fabs(pKante->GetAnfangsPunkt()->y - y) < kTol)
            return pKante;
    ADD_FAILURE() << "no edge from " << x << " " << y;
    return nullptr;
}

// The eaves boards are rebuilt over roof planes of one definition whose build-up holds a batten
// layer; a plane of 30° pitch rising along y.
struct TraufbohlenSet : DachFlaechenTest
{
    void SetUp() override
    {
        // Order matters: the definition needs its layer container before a build-up can be loaded
        // into it, and the catalogue has to be installed while the loading runs. The installation
        // ends with this method; the tests work on the layers already loaded.
        DachFlaechenTest::SetUp();
        m_pDefinition->ErzeugeDachschichten();
        const CScopedInstall<CDachaufbauKatalog> installiert(&m_Katalog);
        ASSERT_TRUE(m_pDefinition->GetDachschichten()->LadeDachaufbau("Ziegeldach"));
        m_pSchicht = m_pDefinition->GetDachschichten()->GetTraglattungschicht();
        ASSERT_NE(m_pSchicht, nullptr);
    }
    // A parallelogram on the plane: its first edge at the angle to the level lines, 2 long, then
    // 2 up the slope.
    CTraegerFlaeche* Flaeche(double x0, double dWinkel)
    {
        // Unit vector up the slope, about (0, 0.866, 0.5). It is perpendicular to the x axis, so a
        // mix of the two by cosine and sine keeps length 1 at every angle.
        const CPunkt steigung(0.0, std::cos(kNeigung), std::sin(kNeigung));
        const CPunkt a(x0, 0.0, 0.0);
        // The angle is measured in the sloping plane, not in plan. At 44° the edge ends at about
        // (1.44, 1.20, 0.69) from its start. In plan the 47° edge runs at only about 43°, so a
        // limit of 45° applied to the plan would wrongly let it through.
        const CPunkt b = a + 2.0 * (std::cos(dWinkel) * CPunkt(1.0, 0.0, 0.0) + std::sin(dWinkel) * steigung);
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(
            m_pDefinition, *TraegerVieleck({a, b, b + 2.0 * steigung, a + 2.0 * steigung}), FALSE));
        // The assignment reports only success, so the new plane is fetched as the last entry of
        // the definition's list.
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_pDefinition);
        CTraegerFlaeche* pFlaeche = pListe->GetAt(pListe->GetUpperBound());
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
        return pFlaeche;
    }
    std::vector<CTraufbohleposition*> Bohlen() const { return TraufbohlenDerSchicht(m_pSchicht); }

    static constexpr double kNeigung = std::numbers::pi / 6;
    struct FKatalog : CDachaufbauKatalog
    {
        // The requested name is ignored: any name yields a plain layer of 0.024 and then a batten
        // layer with no overhang and a thickness of 0.03.
        BOOL Lade(const CString&, CSchichten& ziel) const override
        {
            ziel.AddSchicht(new CSchicht(0.024));
            ziel.AddSchicht(Lattenschicht());
            return TRUE;
        }
    } m_Katalog;
    CRefPointer<CDachflaechenDialogTyp> m_pDefinition{new CDachflaechenDialogTyp};
    // A plain pointer into the definition's build-up that holds no reference. The test that
    // empties the build-up does not use it afterwards.
    CTraglattungschicht* m_pSchicht = nullptr;
    CGesbeFla_Dach_Lattung m_Set;
};
} // namespace

TEST_F(TraufbohlenSet, AnEdgeWithinAboutFortyFiveDegreesOfTheLevelLinesGetsABoard)
{
    // Each parallelogram has two edges at its angle and two straight up the slope. The upper one
    // runs back the other way, at 224° here, so the single board expected below also shows that
    // neither the ridge side nor the 90° sides get one.
    CTraegerFlaeche* p44 = Flaeche(0.0, 44.0 * std::numbers::pi / 180);
    Flaeche(10.0, 47.0 * std::numbers::pi / 180);
    ASSERT_NEAR(p44->GetRichtungsvektor().x, 1.0, kTol) << "the level lines run along x";
    // The set has to be tied to the definition after its planes exist and before boards are made;
    // the result 1 is checked so that an empty set cannot pass for a missing board.
    ASSERT_EQ(m_Set.InitKennung(m_pDefinition, CGesbeFla::kStufeUebernehmen), 1);

    m_Set.ErzeugeTraufbohlen();
    std::vector<CTraufbohleposition*> bohlen = Bohlen();
    ASSERT_EQ(bohlen.size(), 1U);
    EXPECT_EQ(bohlen[0]->GetTraegerKante(), KanteAb(*p44, 0.0, 0.0)) << "the 44° edge; the 47° one has none";
    EXPECT_EQ(bohlen[0]->GetSeite(), m_pDefinition.operator CDachflaechenDialogTyp*());
    EXPECT_EQ(bohlen[0]->GetNameID(), UINT(IDS_KIND_BATTEN));
    const auto* pMuster = dynamic_cast<const CTraufbohle*>(bohlen[0]->GetMuster());
    ASSERT_NE(pMuster, nullptr);
    EXPECT_EQ(pMuster->GetSchicht(), m_pSchicht);
    // The layer's two thicknesses differ, 0.02 at the bottom and 0.04 at the top, which makes the
    // section a trapezoid. The thickness reported below is the lower one.
    EXPECT_TRUE(pMuster->GetQuerschnitt().IsTrapez());
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.12);
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), 0.02);
}

TEST_F(TraufbohlenSet, ARebuildReplacesTheLayersBoardsAndKeepsThoseOfOtherLayers)
{
    CTraegerFlaeche* pFlaeche = Flaeche(0.0, 0.0);
    ASSERT_EQ(m_Set.InitKennung(m_pDefinition, CGesbeFla::kStufeUebernehmen), 1);
    const CRefPointer<CTraglattungschicht> pAndere = Lattenschicht();
    CTraegerKante* pTraufe = KanteAb(*pFlaeche, 0.0, 0.0);
    // The test keeps only a plain pointer, yet the position is found again by its layer at the
    // end. It shares edge, side and plane with the board to be rebuilt and differs only in the
    // layer.
    auto* pFremd = new CTraufbohleposition(pTraufe, m_pDefinition, pAndere, pFlaeche, TRUE);
    // A position with neither side nor layer, left on the same edge; the rebuild has to clear it
    // away as well.
    auto* pWaise = new CTraufbohleposition(pTraufe, nullptr, nullptr, pFlaeche, TRUE);

    m_Set.ErzeugeTraufbohlen();
    const std::vector<CTraufbohleposition*> erste = Bohlen();
    ASSERT_EQ(erste.size(), 1U) << "the board of no layer went";
    EXPECT_NE(erste[0], pWaise);
    m_Set.ErzeugeTraufbohlen();
    const std::vector<CTraufbohleposition*> zweite = Bohlen();
    ASSERT_EQ(zweite.size(), 1U);
    EXPECT_NE(zweite[0], erste[0]) << "made anew";
    // Checked after two rebuilds, and by identity: the other layer's board must be the same
    // object, not an equal one made again.
    EXPECT_EQ(TraufbohlenDerSchicht(pAndere), std::vector<CTraufbohleposition*>{pFremd})
        << "another layer's board on the same side stays";

    LoescheTraufbohlen(m_pSchicht);
    EXPECT_TRUE(Bohlen().empty());
    EXPECT_EQ(TraufbohlenDerSchicht(pAndere).size(), 1U);
}

TEST_F(TraufbohlenSet, TheBattenDivisionMakesItsLayersBoardsAndTakesThemAlongWhenItGoes)
{
    CTraegerFlaeche* pFlaeche = Flaeche(0.0, 0.0);
    ASSERT_EQ(m_Set.InitKennung(m_pDefinition, CGesbeFla::kStufeUebernehmen), 1);
    const CRefPointer<CTraglattungschicht> pAndere = Lattenschicht();
    // Placed on the very edge that gets the division's board, so that removing boards by edge or
    // by side instead of by layer would show up at the end.
    new CTraufbohleposition(KanteAb(*pFlaeche, 0.0, 0.0), m_pDefinition, pAndere, pFlaeche, TRUE);
    CRefPointer<CDachlatten_Teilung> pTeilung(new CDachlatten_Teilung(m_pDefinition, m_pSchicht, TRUE));

    // Boards are not asked for directly here; calculating the division has to make them itself,
    // even with no tiles to lay battens for.
    pTeilung->Berechnen(m_Set);
    EXPECT_EQ(Bohlen().size(), 1U) << "no tile layout, no battens, but the eaves board";

    // The test's own reference still holds the division at this point, so the boards must go
    // through the deletion itself and not wait for the object's end.
    CLoeschDienste::Get().LoescheTeilung(pTeilung);
    EXPECT_TRUE(Bohlen().empty());
    EXPECT_EQ(TraufbohlenDerSchicht(pAndere).size(), 1U) << "another layer's board on the same side stays";
}

TEST_F(TraufbohlenSet, WithoutABattenLayerNothingIsMade)
{
    Flaeche(0.0, 0.0);
    m_pDefinition->GetDachschichten()->LeereAufbauten();
    // The planes are still found without any layers, so the empty result below comes from the
    // missing batten layer and not from an empty set.
    ASSERT_EQ(m_Set.InitKennung(m_pDefinition, CGesbeFla::kStufeUebernehmen), 1);
    m_Set.ErzeugeTraufbohlen();
    // Searches for positions of whatever layer, because the fixture's layer can no longer serve as
    // the key.
    CTypIter<CTraufbohleposition> iter(TRUE);
    EXPECT_EQ(iter.GetNext(), nullptr);
}

namespace
{
// A level plane over [x0, x1] × [0, 3] and a course over two tile faces 0 to 4 and 5 to 9 with
// lines at y 0.5, 1.5 and 2.5, its tiles laid.
struct TraufbohlenRahmen : ProjektSpeicherTest
{
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        CRefObjectArray<CPfannenFlaeche> flaechen;
        flaechen.Add(pfannen_test::Rechteck(0.0, 0.0, 4.0, 3.0));
        flaechen.Add(pfannen_test::Rechteck(5.0, 0.0, 9.0, 3.0));
        m_pLage = pfannen_test::KursMitTeilung(flaechen, {});
        ASSERT_TRUE(m_pLage);
        // The course has to be laid before a board can find its place: the frame is taken from
        // laid tile rows, not from the division lines alone. The check after it stops the test
        // early if no rows came about.
        m_pLage->Aktualisieren(TRUE);
        ASSERT_TRUE(m_pLage->HatPfannenZeilen());
    }

    // As a member it is in force before the set-up builds the course and until the fixture ends.
    const CAktuelleProjektVersion m_Version;
    CRefPointer<CPfannenLage> m_pLage;
};

struct SRahmen
{
    // The three axes and the reference point that the frame calculation fills in.
    CPunkt x, y, z, bezug;
};
} // namespace

TEST_F(TraufbohlenRahmen, TheBoardSitsWhereTheFirstLaidCourseNeedsIt)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 4.0, 0.0, 3.0);
    ASSERT_NEAR(pFlaeche->GetSteigungsvektor().y, 1.0, kTol) << "up the slope is +y";
    CTraegerKante* pTraufe = KanteAb(*pFlaeche, 0.0, 0.0);
    const struct
    {
        double dUeberstand;
        double dStaerke;
        // Expected height of the board's upper edge: 0.5 - 0.1 + 0.12 = 0.52 in the first case,
        // 0.5 - 0.12 + 0.12 = 0.5 in the second. The eaves edge itself lies at y 0 and does not
        // enter into it.
        double dErwartetY;
        const char* pszFall;
    } faelle[] = {
        {0.1, 0.03, 0.5 - 0.1 + 0.12, "course 1 at 0.5, the overhang below it, the board's width above"},
        {0.12, 0.0, 0.5, "an overhang of the board's width puts it at the course"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CTraglattungschicht> pSchicht = Lattenschicht(fall.dUeberstand, fall.dStaerke);
        const CRefPointer<CTraufbohle> pBohle(new CTraufbohle(pSchicht, FALSE));
        SRahmen r;
        // The axes form a right-handed frame: x along the eaves, y down the slope, z into the
        // roof. The reference point is on the board's upper edge, moved along z by the layer's
        // thickness, so 0.03 gives a height of -0.03 and a thickness of 0 leaves it in the plane.
        ASSERT_TRUE(pBohle->BerechneRahmen(r.x, r.y, r.z, r.bezug, *pTraufe, *pFlaeche, m_pLage));
        EXPECT_TRUE(r.x == CPunkt(1.0, 0.0, 0.0));
        EXPECT_TRUE(r.z == CPunkt(0.0, 0.0, -1.0)) << "against the plane's normal";
        EXPECT_TRUE(r.y == CPunkt(0.0, -1.0, 0.0));
        EXPECT_TRUE(r.bezug == CPunkt(0.0, fall.dErwartetY, -fall.dStaerke))
            << r.bezug.x << " " << r.bezug.y << " " << r.bezug.z;

        // The edge turned round still runs as its plane runs it.
        pTraufe->Umdrehen();
        SRahmen gedreht;
        ASSERT_TRUE(pBohle->BerechneRahmen(gedreht.x, gedreht.y, gedreht.z, gedreht.bezug, *pTraufe,
                                           *pFlaeche, m_pLage));
        EXPECT_TRUE(gedreht.x == r.x && gedreht.bezug == r.bezug);
        // Both cases share the edge, so it is turned back for the next one.
        pTraufe->Umdrehen();
    }
}

TEST_F(TraufbohlenRahmen, WithoutALaidCourseOrALayoutThereIsNoFrame)
{
    const CRefPointer<CTraglattungschicht> pSchicht = Lattenschicht();
    const CRefPointer<CTraufbohle> pBohle(new CTraufbohle(pSchicht, FALSE));
    SRahmen r;
    // This plane just fills the gap: its edge touches the tile faces at both ends, x 4 and x 5,
    // while its middle at 4.5 is over neither. Judging by an end instead of the middle could find
    // a course.
    const CRefPointer<CTraegerFlaeche> pLuecke = TraegerRechteck(4.0, 5.0, 0.0, 3.0);
    EXPECT_FALSE(
        pBohle->BerechneRahmen(r.x, r.y, r.z, r.bezug, *KanteAb(*pLuecke, 4.0, 0.0), *pLuecke, m_pLage))
        << "the edge's middle lies between the tile faces in every course";
    // The same plane and edge that give a frame in the test before, so only the missing layout can
    // be the reason for the refusal.
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 4.0, 0.0, 3.0);
    EXPECT_FALSE(
        pBohle->BerechneRahmen(r.x, r.y, r.z, r.bezug, *KanteAb(*pFlaeche, 0.0, 0.0), *pFlaeche, nullptr));
}

namespace
{
// A board whose frame comes from the test's course.
class FTraufbohle : public CTraufbohle
{
public:
    FTraufbohle(CTraglattungschicht* pSchicht, const CPfannenLage* pLage)
        : CTraufbohle(pSchicht, FALSE), m_pLage(pLage)
    {
    }
    // Replaces the lookup of the layout with the course handed in, so the outline can be tested
    // without a roof definition around it.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override
    {
        const CTraegerKante* pKante = position.GetTraegerKante();
        const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
        // The checks stand before the references are formed; a position without edge or plane
        // gives no frame. A null course is passed on, and the frame calculation refuses it.
        return pKante && pFlaeche && BerechneRahmen(x, y, z, bezug, *pKante, *pFlaeche, m_pLage);
    }
    // Not owned: the fixture holds the course for longer than the board lives.
    const CPfannenLage* m_pLage;
};
} // namespace

TEST_F(TraufbohlenRahmen, TheOutlineIsTheBoardsStripAlongTheEdge)
{
    // A thickness of 0 keeps the outline at height 0, in the plane of the roof.
    const CRefPointer<CTraglattungschicht> pSchicht = Lattenschicht(0.1, 0.0);
    const CRefPointer<FTraufbohle> pBohle(new FTraufbohle(pSchicht, m_pLage));
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 4.0, 0.0, 3.0);
    CTraegerKante* pTraufe = KanteAb(*pFlaeche, 0.0, 0.0);
    CKantenPosition position(pBohle, pTraufe, FALSE, pFlaeche);
    ASSERT_TRUE(position.BerechneRahmen());
    CTraegerArray flaechen;
    // The text only labels the round. The turning at the end of the body makes the difference: the
    // first round sees the edge as built, the second sees it turned, and afterwards it is back as
    // it was.
    for (const char* pszKante : {"as the plane runs it", "turned round"})
    {
        SCOPED_TRACE(pszKante);
        ASSERT_TRUE(pBohle->Umriss(flaechen, position));
        ASSERT_EQ(flaechen.GetSize(), 1);
        // The strip reaches from 0.52, the first course less the overhang plus the width, down by
        // the width of 0.12 to 0.40, over the edge's whole length. The facing is checked
        // separately through the normal.
        EXPECT_TRUE(HatEcken(*flaechen.GetAt(1),
                             {{0.0, 0.52, 0.0}, {4.0, 0.52, 0.0}, {4.0, 0.40, 0.0}, {0.0, 0.40, 0.0}}, 1e-6));
        EXPECT_GT(flaechen.GetAt(1)->GetNormale()->z, 0.0) << "faces as its plane";
        // Emptied so that the next count covers one call only, including the count of 0 for the
        // short edge at the end.
        flaechen.RemoveAll();
        pTraufe->Umdrehen();
    }

    // A stub of an edge gets none.
    const CRefPointer<CTraegerFlaeche> pSchmal = TraegerRechteck(0.0, 0.05, 0.0, 3.0);
    // The edge is 0.05 long and its middle at 0.025 lies within the first tile face, so the
    // refusal is about the length and not about a missing course.
    CKantenPosition kurz(pBohle, KanteAb(*pSchmal, 0.0, 0.0), FALSE, pSchmal);
    EXPECT_FALSE(pBohle->Umriss(flaechen, kurz));
    EXPECT_EQ(flaechen.GetSize(), 0);
}

namespace
{
// A board and its position as the goldens hold them: no layer, no side, no edge.
struct TraufbohlenArchiv : ProjektSpeicherTest
{
};
} // namespace

TEST_F(TraufbohlenArchiv, TheBoardAndItsPositionMatchTheirGoldenRecords)
{
    // A board may exist without a layer, and the null link has to survive storing and reading.
    const CRefPointer<CTraufbohle> pBohle(new CTraufbohle(nullptr, FALSE));
    const CRefPointer<CTraufbohle> pGelesen = golden_satz::WieGolden(*pBohle, "Traufbohle-v1.hex");
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(pGelesen->GetSchicht(), nullptr);
    EXPECT_EQ(pGelesen->m_Variante.m_Value, int(IDS_KIND_BATTEN));

    const CRefPointer<CTraufbohleposition> pPosition(new CTraufbohleposition);
    // The position stores its board along with itself; the cast at the end checks that it returns
    // as an eaves board and not merely as some pattern.
    pPosition->SetMuster(pBohle);
    const CRefPointer<CTraufbohleposition> pPosGelesen =
        golden_satz::WieGolden(*pPosition, "Traufbohleposition-v1.hex");
    ASSERT_TRUE(pPosGelesen);
    EXPECT_NE(dynamic_cast<CTraufbohle*>(pPosGelesen->GetMuster()), nullptr);
}

TEST_F(TraufbohlenArchiv, TheLinksComeBackAndAnotherVersionOrClassIsRefused)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CTraglattungschicht> pSchicht = Lattenschicht();
    const CRefPointer<CDachflaechenDialogTyp> pSeite(new CDachflaechenDialogTyp);
    const CRefPointer<CTraufbohleposition> pPosition(
        new CTraufbohleposition(nullptr, pSeite, pSchicht, nullptr, FALSE));
    // The layer and the side are the roof build-up's and the ground plan's, which hold them.
    const Bytes bytes = archiv_test::StoreWith(
        [&](CArchive& ar)
        {
            // An archive writes an object once and refers back to it afterwards. With layer and
            // side written first, the position's links become such references, and reading in the
            // same order must lead to the very objects read before.
            ar.WriteObject(pSchicht);
            ar.WriteObject(pSeite);
            ar.WriteObject(pPosition);
        });
    CRefPointer<CTraglattungschicht> pSchichtGelesen;
    CRefPointer<CDachflaechenDialogTyp> pSeiteGelesen;
    CRefPointer<CTraufbohleposition> pGelesen;
    ASSERT_EQ(archiv_test::LoadWith(bytes,
                                    [&](CArchive& ar)
                                    {
                                        pSchichtGelesen = ReadObjectOf<CTraglattungschicht>(ar);
                                        pSeiteGelesen = ReadObjectOf<CDachflaechenDialogTyp>(ar);
                                        pGelesen = ReadObjectOf<CTraufbohleposition>(ar);
                                    }),
              CArchiveException::none);
    ASSERT_TRUE(pGelesen && pSchichtGelesen);
    // Compares addresses, not contents: a second copy of the layer would hold the same values and
    // still be wrong.
    EXPECT_EQ(pGelesen->GetSchicht(), pSchichtGelesen.operator CTraglattungschicht*());
    EXPECT_EQ(pGelesen->GetSeite(), pSeiteGelesen.operator CDachflaechenDialogTyp*());
    const auto* pMuster = dynamic_cast<const CTraufbohle*>(pGelesen->GetMuster());
    ASSERT_NE(pMuster, nullptr);
    EXPECT_EQ(pMuster->GetSchicht(), pGelesen->GetSchicht()) << "one layer, read once";
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.12);

    using archiv_fassung::AlteFassung;
    using archiv_fassung::Ursache;
    const auto nichts = [](CArchive& ar) { ar.WriteObject(nullptr); };
    // The neighbours of the current version 1 on either side. The links written are complete, one
    // for the board and two for the position, so only the version number gives a reason to refuse.
    for (const WORD wVersion : {WORD(0), WORD(2)})
    {
        EXPECT_NE(Ursache<CTraufbohle>(AlteFassung<CTraufbohle, CHolzMuster>(wVersion, nichts)),
                  CArchiveException::none)
            << wVersion;
        EXPECT_NE(Ursache<CTraufbohleposition>(AlteFassung<CTraufbohleposition, CKantenPosition>(
                      wVersion, [](CArchive& ar) { ar.WriteObject(nullptr), ar.WriteObject(nullptr); })),
                  CArchiveException::none)
            << wVersion;
    }
    // A null layer is valid, as the golden board shows, so the reader has to tell no object from
    // an object of the wrong class.
    const CRefPointer<CEindeckungschicht> pDeckung(new CEindeckungschicht);
    EXPECT_EQ(Ursache<CTraufbohle>(
                  AlteFassung<CTraufbohle, CHolzMuster>(1, [&](CArchive& ar) { ar.WriteObject(pDeckung); })),
              CArchiveException::badClass)
        << "a covering layer where the batten layer belongs";
    EXPECT_EQ(Ursache<CTraufbohleposition>(
                  AlteFassung<CTraufbohleposition, CKantenPosition>(1,
                                                                    [&](CArchive& ar)
                                                                    {
                                                                        // The side is the position's first link and the
                                                                        // layer its second. A batten layer, fine in second
                                                                        // place, is put first here and must be refused.
                                                                        ar.WriteObject(pSchicht);
                                                                        ar.WriteObject(nullptr);
                                                                    })),
              CArchiveException::badClass)
        << "a layer where the house side belongs";
}
} // namespace traufbohle_test
