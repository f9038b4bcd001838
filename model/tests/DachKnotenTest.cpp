/*
 * Checks how roof nodes link into a graph, how an edge is cut from either end, and how a stored
 * node reads back. Building a node from two points also creates its upper node, whose two side
 * links both point back to the lower one. Nodes are raw pointers, so each test frees its own,
 * either as a chain or singly once the links are cut. For the stored form, a load listener
 * collects the objects as the archive creates them, so that a graph with links in both directions
 * can be freed node by node.
 */
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"

#include "geometry/GeoSet.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace archiv_test;

// The roof's point set and two planes of one profile, the lower one vertical.
struct DachKnotenTest : ::testing::Test
{
    CRefPointer<CGeoSet> punkte{new CGeoSet(17, 10)};
    // Members are initialised in the order they are declared, so the profile has to stand before
    // the planes that take its address.
    CEbenenProfil profil;
    CEbenenKnoten* pWand = new CEbenenKnoten(&profil, CPunkt(0, -1, 0), 0.0, nullptr, kHoeheUnten);
    CEbenenKnoten* pDach =
        new CEbenenKnoten(&profil, CPunkt(0, -std::sqrt(0.5), std::sqrt(0.5)), 0.0, nullptr, 0.0);

    DachKnotenTest()
    {
        profil.SetRichtung(CPunkt(1, 0, 0));
        profil.SetArt(CEbenenProfil::Traufe);
        pWand->BestimmeZustaende(0.0);
    }
};

TEST_F(DachKnotenTest, EdgeNodeKnowsItsUpperNodeDirectionAndPlanes)
{
    CDachKnoten* pKnoten =
        new CDachKnoten(*punkte, CPunkt(0, 0, 0), CPunkt(1, 0, 1), pWand, pDach, CDachKnoten::Vorwaerts);
    CDachKnoten* pOben = pKnoten->GetOben();
    ASSERT_NE(pOben, nullptr);
    EXPECT_EQ(pOben->GetLinkA(), pKnoten);
    EXPECT_EQ(pOben->GetLinkB(), pKnoten);
    EXPECT_EQ(pKnoten->GetKantenArt(), CDachKnoten::Vorwaerts);
    // Only the wall's normal (0, -1, 0) has no z part, so one of the two planes counts as
    // vertical.
    EXPECT_EQ(pKnoten->GetSenkrechtZahl(), 1);
    EXPECT_NEAR(pKnoten->GetAzimut(), 0.0, 1e-12);
    // The edge runs along (1, 0, 1), which has equal run and rise, hence 45 degrees.
    EXPECT_NEAR(pKnoten->GetElevation(), kPi / 4, 1e-12);
    // Adding the same coordinates again returns the point already in the set, so the pointers can
    // be compared.
    EXPECT_EQ(pKnoten->GetPunktObjekt(), punkte->AddPunkt(CPunkt(0, 0, 0)));
    const std::unique_ptr<CKante> linie = pKnoten->GetKantenLinie();
    ASSERT_TRUE(linie);
    EXPECT_TRUE(linie->IsStrecke());
    EXPECT_TRUE(PunktNahe(*linie->GetEndPunkt(), CPunkt(1, 0, 1)));

    // The profile starting at the node lets go of it when it is deleted.
    profil.SetStartKnoten(pKnoten);
    EXPECT_TRUE(pKnoten->HatBit(CDachKnoten::BitStart));
    // With a start node the profile's height is that of the node's point, here z = 0; without one
    // it falls back to kHoeheUnten.
    EXPECT_EQ(profil.GetKnotenHoehe(), 0.0);
    // The pointer is passed by reference and comes back null.
    CDachKnoten::LoescheKette(pKnoten);
    EXPECT_EQ(pKnoten, nullptr);
    EXPECT_EQ(profil.GetStartKnoten(), nullptr);
    EXPECT_EQ(profil.GetKnotenHoehe(), kHoeheUnten);
}

TEST_F(DachKnotenTest, CuttingTheEdgeWithResetLeavesAPoint)
{
    CDachKnoten* pKnoten =
        new CDachKnoten(*punkte, CPunkt(0, 0, 0), CPunkt(1, 0, 1), pWand, pDach, CDachKnoten::Vorwaerts);
    // Fetched before the cut, because afterwards the lower node no longer leads to it.
    CDachKnoten* pOben = pKnoten->GetOben();
    // Cutting at the lower node also clears both links of the upper one; the reset takes back the
    // edge kind, the vertical count and the angles.
    pKnoten->Abkoppeln(CDachKnoten::Oben, TRUE);
    EXPECT_EQ(pOben->GetLinkA(), nullptr);
    EXPECT_EQ(pOben->GetLinkB(), nullptr);
    EXPECT_EQ(pKnoten->GetKantenArt(), CDachKnoten::KeineKante);
    EXPECT_EQ(pKnoten->GetSenkrechtZahl(), 0);
    EXPECT_EQ(pKnoten->GetAzimut(), 0.0);
    EXPECT_FALSE(pKnoten->GetKantenLinie());
    // The two nodes no longer reach each other, so each is deleted on its own.
    delete pKnoten;
    delete pOben;
}

TEST_F(DachKnotenTest, EdgeLineByKind)
{
    CDachKnoten* pKnoten =
        new CDachKnoten(*punkte, CPunkt(0, 0, 1), CPunkt(0, 0, 1), pDach, nullptr, CDachKnoten::Vorwaerts);
    // Both ends at one point: no edge.
    EXPECT_FALSE(pKnoten->GetKantenLinie());
    // A single point's edge is the line in its direction.
    pKnoten->SetKantenArt(CDachKnoten::Punktstrahl);
    const std::unique_ptr<CKante> linie = pKnoten->GetKantenLinie();
    ASSERT_TRUE(linie);
    EXPECT_EQ(linie->GetArt(), CKante::Gerade);
    // The corner closes only from the branching type: the first call returns 0, the second returns
    // 1 and changes the type.
    EXPECT_EQ(pKnoten->SchliesseEcke(), 0);
    pKnoten->SetTyp(CDachKnoten::Verzweigung);
    EXPECT_EQ(pKnoten->SchliesseEcke(), 1);
    EXPECT_EQ(pKnoten->GetTyp(), CDachKnoten::GeschlosseneEcke);
    CDachKnoten::LoescheKette(pKnoten);
}

TEST_F(DachKnotenTest, BothLinksToOneNodeAreLetGoOnce)
{
    CDachKnoten* pUnten =
        new CDachKnoten(*punkte, CPunkt(0, 0, 0), CPunkt(0, 1, 1), pWand, pDach, CDachKnoten::Vorwaerts);
    CDachKnoten* pOben = pUnten->GetOben();
    // The cut now starts at the upper node. Both links name the same lower node, which must lose
    // its edge once and not be let go a second time through the other link.
    pOben->Abkoppeln(CDachKnoten::LinkA | CDachKnoten::LinkB, TRUE);
    EXPECT_EQ(pOben->GetLinkA(), nullptr);
    EXPECT_EQ(pOben->GetLinkB(), nullptr);
    EXPECT_EQ(pUnten->GetOben(), nullptr);
    EXPECT_EQ(pUnten->GetKantenArt(), CDachKnoten::KeineKante);
    delete pUnten;
    delete pOben;
}

// Reads a stored roof node and frees the nodes it created when it goes; a failed read has freed
// them itself.
struct CGelesenerGraph : CArchiveLoadListener
{
    std::vector<CDachKnoten*> knoten;
    CHeldObjects gehalten;

    void OnObjectCreated(CObject* pObjekt) override
    {
        // Nodes are kept apart for the destructor to delete; whatever else the record brings, such
        // as planes and points, is handed to the holder.
        if (auto* pKnoten = dynamic_cast<CDachKnoten*>(pObjekt))
            knoten.push_back(pKnoten);
        else
            gehalten.OnObjectCreated(pObjekt);
    }
    ~CGelesenerGraph()
    {
        // The destructor's body runs before the members are destroyed, so the nodes go while the
        // objects held for them still exist.
        for (CDachKnoten* pKnoten : knoten)
            delete pKnoten;
    }
    // The archive error; none when the node was read.
    int Lies(const Bytes& bytes, CDachKnoten*& pGelesen)
    {
        pGelesen = nullptr;
        CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        // Has to be set before the read, or the objects created would not be recorded.
        ar.SetLoadListener(this);
        try
        {
            // An object of another class gives null without an error, so callers check the pointer
            // as well as the result.
            pGelesen = dynamic_cast<CDachKnoten*>(ar.ReadObject(nullptr));
        }
        catch (CException* e)
        {
            // The cause is read before Delete, which ends the exception's life. An exception of
            // another kind counts as genericException, so it can't pass for success.
            const auto* pArchivFehler = dynamic_cast<CArchiveException*>(e);
            const int nUrsache = pArchivFehler ? pArchivFehler->m_cause : CArchiveException::genericException;
            e->Delete();
            // Forgets the nodes the failed read has already freed; the destructor would otherwise
            // delete them again.
            knoten.clear();
            return nUrsache;
        }
        return CArchiveException::none;
    }
};

TEST_F(DachKnotenTest, StoredNodeKeepsFlagsAnglesAndReferences)
{
    // An eaves node with its two planes and its edge up; the upper node links back on both sides.
    // The planes belong to no profile here, so that the record holds nodes only.
    const CRefPointer<CEbenenKnoten> wand(
        new CEbenenKnoten(nullptr, new CMittlungsEbene(CPunkt(0, -1, 0), 0.0, nullptr, 0), kHoeheUnten));
    const CRefPointer<CEbenenKnoten> dach(
        new CEbenenKnoten(nullptr, new CMittlungsEbene(CPunkt(0, 0, 1), 0.0, nullptr, 0), 0.0));
    CDachKnoten* pKnoten =
        new CDachKnoten(*punkte, CPunkt(0, 0, 0), CPunkt(1, 2, 3), wand, dach, CDachKnoten::Rueckwaerts);
    pKnoten->SetTyp(CDachKnoten::Traufknoten);
    pKnoten->SetBit(CDachKnoten::BitStart | CDachKnoten::BitMarkiert, TRUE);
    // Pins the low nine bits to a number, as a round trip alone would still pass if writing and
    // reading changed their layout together.
    ASSERT_EQ(pKnoten->GetFlags() & 0x1FF, 149u);

    const Bytes record = Store(pKnoten);
    {
        CGelesenerGraph graph;
        CDachKnoten* pGelesen = nullptr;
        ASSERT_EQ(graph.Lies(record, pGelesen), CArchiveException::none);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->GetFlags(), pKnoten->GetFlags());
        EXPECT_EQ(pGelesen->GetAzimut(), pKnoten->GetAzimut());
        EXPECT_EQ(pGelesen->GetElevation(), pKnoten->GetElevation());
        ASSERT_NE(pGelesen->GetSeite1(), nullptr);
        ASSERT_NE(pGelesen->GetSeite2(), nullptr);
        // The start heights differ, so they show that each plane came back on its own side.
        EXPECT_EQ(pGelesen->GetSeite1()->GetStartHoehe(), kHoeheUnten);
        EXPECT_EQ(pGelesen->GetSeite2()->GetStartHoehe(), 0.0);
        EXPECT_TRUE(PunktNahe(*pGelesen->GetPunktObjekt(), CPunkt(0, 0, 0)));
        const CDachKnoten* pOben = pGelesen->GetOben();
        ASSERT_NE(pOben, nullptr);
        EXPECT_TRUE(PunktNahe(*pOben->GetPunktObjekt(), CPunkt(1, 2, 3)));
        // The links lead to the very node that was read, not to a second copy of it.
        EXPECT_EQ(pOben->GetLinkA(), pGelesen);
        EXPECT_EQ(pOben->GetLinkB(), pGelesen);
        EXPECT_EQ(pGelesen->GetLinkA(), nullptr);
    }
    // Every proper prefix has to fail, from the empty record to the one lacking its last byte.
    for (std::size_t n = 0; n < record.size(); ++n)
    {
        CGelesenerGraph graph;
        CDachKnoten* pGelesen = nullptr;
        ASSERT_NE(graph.Lies(record.substr(0, n), pGelesen), CArchiveException::none) << "cut at " << n;
    }
    // A node type that no roof graph holds is refused.
    pKnoten->SetTyp(13);
    CGelesenerGraph graph;
    CDachKnoten* pGelesen = nullptr;
    // Storing takes the type as it stands; it is the read that fails.
    EXPECT_EQ(graph.Lies(Store(pKnoten), pGelesen), CArchiveException::badIndex);
    // The start bit was set by hand with no profile starting at the node, so it is cleared before
    // the chain is deleted.
    pKnoten->SetBit(CDachKnoten::BitStart, FALSE);
    CDachKnoten::LoescheKette(pKnoten);
}
} // namespace
