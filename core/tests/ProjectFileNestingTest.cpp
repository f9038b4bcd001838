// Objects that hold each other in long chains: a file nests them inside each other, and reading
// them recursively must never run out of stack. The store's walk nests as deep as the program
// builds its objects; nesting deeper than the archive allows there is refused on opening and on
// saving alike, so that what is saved can be opened.
#include "core/ReadObjectOf.h"
#include "core/store/DataBaseException.h"
#include "core/store/SetIter.h"
#include "core/tests/StoreFixture.h"
#include "platform/base/Archive.h"

// A link of a chain. Its stored form is its base part and the next link inside it; it writes the
// links that follow it in a loop, as a file holds them, so that a chain of any length is written
// without recursion (and so without the archive's nesting check).
class CChainLink : public CDataBaseObject
{
    DECLARE_SERIAL(CChainLink)
public:
    void Serialize(CArchive& ar) override
    {
        CDataBaseObject::Serialize(ar);
        if (ar.IsStoring())
        {
            // The chain's class is the first class of the file: reference 1.
            for (int i = 0; i < m_nFollowing; ++i)
            {
                ar << static_cast<WORD>(CArchive::wClassTag | 1);
                CChainLink().CDataBaseObject::Serialize(ar);
            }
            ar << CArchive::wNullTag;
            return;
        }
        m_pNext = ReadObjectOf<CChainLink>(ar);
    }

    int m_nFollowing = 0; // only written
    CRefPointer<CChainLink> m_pNext;
};
DECLARE_RUNTIME_CLASS_OF(CChainLink)
IMPLEMENT_SERIAL(CChainLink, CDataBaseObject, 1)

// A link of a chain through arrays: it holds the next link in an array of its own. Written as the
// chain link above, in a loop; the deepest array holds a plate where a link belongs.
class CArrayChainLink : public CDataBaseObject
{
    DECLARE_SERIAL(CArrayChainLink)
public:
    void Serialize(CArchive& ar) override
    {
        CDataBaseObject::Serialize(ar);
        if (!ar.IsStoring())
            return m_next.Serialize(ar);
        const auto arrayOfOne = [&ar] { ar << WORD{0xFFFF} << DWORD{1} << WORD{1} << LONG{1}; };
        for (int i = 0; i < m_nFollowing; ++i)
        {
            arrayOfOne();
            ar << static_cast<WORD>(CArchive::wClassTag | 1);
            CArrayChainLink().CDataBaseObject::Serialize(ar);
        }
        arrayOfOne();
        const CRefPointer<CStoredPlate> pPlate(new CStoredPlate);
        ar.WriteObject(pPlate);
    }

    int m_nFollowing = 0; // only written
    CRefObjectMemberArray<CArrayChainLink> m_next;
};
DECLARE_RUNTIME_CLASS_OF(CArrayChainLink)
IMPLEMENT_SERIAL(CArrayChainLink, CDataBaseObject, 1)

namespace
{
class ProjectFileNestingTest : public StoreTest
{
protected:
    // A project file whose one stored object heads a chain of that many links.
    CString SaveChain(int nLinks)
    {
        m_store.Load(nullptr);
        Stored(new CChainLink)->m_nFollowing = nLinks - 1;
        const CString path = m_folder / "Kette.tam";
        m_store.Save(path);
        m_store.Clear();
        return path;
    }

    // A chain of beams, each holding the next, that the store's one kept beam heads.
    CStoredBeam* StoreBeamChain(int nBeams)
    {
        m_store.Load(nullptr);
        CStoredBeam* pLast = Stored(new CStoredBeam(0));
        for (int i = 1; i < nBeams; ++i)
        {
            auto* pNext = new CStoredBeam(i);
            pLast->m_pLink = pNext;
            pLast = pNext;
        }
        return pLast;
    }
    // The numbers of the chain that the store's beam heads, in its order.
    std::vector<int> ChainNumbers()
    {
        CHashSetIter iter(&m_store);
        std::vector<int> numbers;
        for (auto* pBeam = dynamic_cast<CStoredBeam*>(iter.GetNext()); pBeam;
             pBeam = dynamic_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pBeam->m_pLink)))
            numbers.push_back(pBeam->m_nNumber);
        return numbers;
    }
};

// How deep a roof of ten thousand sides nests, with room: more than an ordinary stack holds.
constexpr int nDeepChain = 50000;
static_assert(nDeepChain > CArchive::nMaxObjectNesting && nDeepChain < CArchive::nMaxDeepObjectNesting);
} // namespace

TEST_F(ProjectFileNestingTest, ChainsWithinTheNestingLimitOpen)
{
    const CString path = SaveChain(nDeepChain);
    ASSERT_TRUE(m_store.Load(path));
    CHashSetIter iter(&m_store);
    auto* pLink = dynamic_cast<CChainLink*>(iter.GetNext());
    int nLinks = 0;
    for (; pLink; pLink = pLink->m_pNext)
        ++nLinks;
    EXPECT_EQ(nLinks, nDeepChain);
    m_store.Clear();
}

TEST_F(ProjectFileNestingTest, ADeepChainIsSavedAndOpenedAgainByteForByte)
{
    StoreBeamChain(nDeepChain);
    std::vector<int> expected(nDeepChain);
    for (int i = 0; i < nDeepChain; ++i)
        expected[static_cast<std::size_t>(i)] = i;
    ASSERT_EQ(ChainNumbers(), expected);
    m_store.Save(m_folder / "Kette.tam");
    m_store.Clear();

    ASSERT_TRUE(m_store.Load(m_folder / "Kette.tam"));
    EXPECT_EQ(ChainNumbers(), expected);
    m_store.Save(m_folder / "Wieder.tam");
    EXPECT_EQ(m_folder.Get("Wieder.tam"), m_folder.Get("Kette.tam"));
    m_store.Clear();
}

TEST_F(ProjectFileNestingTest, DeeperChainsAreRefusedAsDamaged)
{
    int nCause = -1;
    EXPECT_FALSE(m_store.Load(SaveChain(CArchive::nMaxDeepObjectNesting + 1), &nCause));
    EXPECT_EQ(nCause, 15);
    EXPECT_TRUE(m_store.IsEmpty());
}

TEST_F(ProjectFileNestingTest, DeeperChainsAreNotSaved)
{
    StoreBeamChain(CArchive::nMaxDeepObjectNesting + 1);
    m_folder.Put("Kette.tam", "previous");
    try
    {
        m_store.Save(m_folder / "Kette.tam");
        FAIL() << "no cause raised";
    }
    catch (const CDataBaseException& e)
    {
        EXPECT_EQ(e.m_nCause, 15);
    }
    EXPECT_EQ(m_folder.Get("Kette.tam"), "previous");
}

// Emptying the store lets its objects die of their counts: a chain far longer than any file may
// nest, that only the store's one object heads, goes without running out of stack.
TEST_F(ProjectFileNestingTest, LongChainsGoWithTheStore)
{
    const int nBeams = CStoredBeam::s_nAlive;
    CPtr<CStoredBeam> pWatch = StoreBeamChain(2 * CArchive::nMaxDeepObjectNesting);
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
    EXPECT_EQ(static_cast<CStoredBeam*>(pWatch), nullptr);
}

// A chain through arrays, deeper than an ordinary stack holds, damaged at its deepest level: the
// open is refused for that damage (the wrong class), not for its depth, and the failure unwinds
// every level at once.
TEST_F(ProjectFileNestingTest, AChainThroughArraysDamagedAtItsDeepestLevelIsRefusedForTheDamage)
{
    m_store.Load(nullptr);
    Stored(new CArrayChainLink)->m_nFollowing = 2 * CArchive::nMaxObjectNesting;
    const CString path = m_folder / "Kette.tam";
    m_store.Save(path);
    m_store.Clear();
    int nCause = -1;
    EXPECT_FALSE(m_store.Load(path, &nCause));
    EXPECT_EQ(nCause, 16) << "a wrong class, not too deep (15)";
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_EQ(CStoredPlate::s_nAlive, 0);
}
