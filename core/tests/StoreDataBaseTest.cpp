#include "core/store/DataBaseException.h"
#include "core/store/SetIter.h"
#include "core/tests/StoreFixture.h"

namespace
{
std::vector<const char*> BucketClasses(const CDataBase& store)
{
    std::vector<const char*> classes;
    for (UINT i = 0; i < store.GetBucketCount(); ++i)
        if (CHashSetNode* pHead = store.GetBucketHead(i))
            classes.push_back(pHead->m_pElement->GetRuntimeClass()->m_lpszClassName);
    return classes;
}
} // namespace

TEST_F(StoreTest, ClassesAreNumberedInOrderOfArrivalAndWalkedNewestFirst)
{
    Stored(new CStoredBeam(1));
    Stored(new CStoredPlate(2));
    Stored(new CStoredBeam(3));
    Stored(new CStoredRafter(4));
    EXPECT_EQ(0, m_store.GetClassIndex(RUNTIME_CLASS(CStoredBeam)));
    EXPECT_EQ(1, m_store.GetClassIndex(RUNTIME_CLASS(CStoredPlate)));
    EXPECT_EQ(2, m_store.GetClassIndex(RUNTIME_CLASS(CStoredRafter)));
    // An unknown class gets the next index, without being registered.
    EXPECT_EQ(3, m_store.GetClassIndex(RUNTIME_CLASS(CDataBaseObject)));
    EXPECT_EQ(3, m_store.GetClassIndex(nullptr));
    CHashSetIter iter(&m_store);
    EXPECT_EQ((std::vector<int>{3, 1, 2, 4}), Numbers(iter));

    m_store.Clear();
    EXPECT_EQ(0, m_store.GetClassIndex(RUNTIME_CLASS(CStoredPlate)));
}

TEST_F(StoreTest, NewClassBeyondTheBucketsGrowsByOneBucket)
{
    // Eighteen classes: the store of 17 buckets grows to 18.
    static CRuntimeClass s_classes[18];
    static std::string s_names[18];
    for (int i = 0; i < 18; ++i)
    {
        s_names[i] = "CGrowClass" + std::to_string(i);
        s_classes[i] = *RUNTIME_CLASS(CStoredPlate);
        s_classes[i].m_lpszClassName = s_names[i].c_str();
    }
    struct CAnyClassPlate : CStoredPlate
    {
        using CStoredPlate::CStoredPlate;
        CRuntimeClass* GetRuntimeClass() const override { return m_pClass; }
        CRuntimeClass* m_pClass = nullptr;
    };
    for (int i = 0; i < 18; ++i)
    {
        auto* pPlate = new CAnyClassPlate(i);
        pPlate->m_pClass = &s_classes[i];
        Stored(pPlate);
        EXPECT_EQ(std::max(17u, i + 1u), m_store.GetBucketCount());
    }
}

TEST_F(StoreTest, AddNamesAnUnnamedStoreAfterTheDocument)
{
    EXPECT_TRUE(m_store.GetPath().IsEmpty());
    CRefPointer<CStoredBeam> pBeam(new CStoredBeam(1));
    EXPECT_EQ(1, m_store.Add(pBeam));
    EXPECT_EQ(0, m_store.Add(pBeam));
    EXPECT_EQ(CString(m_folder.Path() + "/Projekt.tam"), m_store.GetPath().GetPath());
    EXPECT_TRUE(m_store.GetPath().IsDefaulted());
    EXPECT_TRUE(m_store.IsModified());
    EXPECT_TRUE(m_host.m_bModified);
    EXPECT_EQ(201512, m_store.m_nVersion);
    // Nothing was written for the new project.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/Projekt.tam"));

    // Without a document no default name can be had: nothing is added.
    m_store.Clear();
    m_host.m_bDocument = FALSE;
    CRefPointer<CStoredBeam> pOther(new CStoredBeam(2));
    try
    {
        m_store.Add(pOther);
        FAIL() << "no cause raised";
    }
    catch (const CDataBaseException& e)
    {
        EXPECT_EQ(CDataBaseException::cannotCreate, e.m_nCause);
    }
    EXPECT_FALSE(pOther->IsInDataBase());
}

TEST_F(StoreTest, KeepBitDecidesWhetherAnUnheldObjectStays)
{
    auto* pKept = new CStoredBeam(1);
    {
        CRefPointer<CStoredBeam> pHolder(pKept);
        EXPECT_EQ(1, pKept->AddToDataBase(FALSE));
    }
    EXPECT_TRUE(pKept->IsInDataBase());
    EXPECT_EQ(1, pKept->m_nRefCount);

    auto* pDropped = new CStoredPlate(2);
    CRefPointer<CStoredPlate> pHolder(pDropped);
    pDropped->AddToDataBase(TRUE);
    CHashSetIter iter(&m_store);
    EXPECT_EQ(2u, m_store.GetAnzahl());
    pHolder = nullptr; // the object leaves the store and dies
    EXPECT_EQ(1u, m_store.GetAnzahl());
    EXPECT_EQ((std::vector<int>{1}), Numbers(iter));

    // Adding again only changes the keep bit.
    EXPECT_EQ(0, pKept->AddToDataBase(TRUE));
    EXPECT_FALSE(pKept->IsKept());
}

TEST_F(StoreTest, ModifiedBitTellsTheStoreOnce)
{
    struct CCountingIter : CHashSetIter
    {
        using CHashSetIter::CHashSetIter;
        void OnChange(CRefObject* p) override
        {
            ++m_nChanges;
            CHashSetIter::OnChange(p);
        }
        int m_nChanges = 0;
    };
    auto* pBeam = Stored(new CStoredBeam(1));
    CCountingIter iter(&m_store);
    pBeam->SetModified(FALSE);
    EXPECT_EQ(0, pBeam->SetModified(TRUE));
    EXPECT_EQ(1, pBeam->SetModified(TRUE));
    pBeam->SetModified(FALSE);
    EXPECT_EQ(1, iter.m_nChanges);

    CStoredBeam loose(2);
    EXPECT_EQ(1, loose.SetModified(TRUE));
    EXPECT_FALSE(loose.IsModified());

    // A change of an object outside the store marks the store but tells no iterator.
    m_host.m_bModified = FALSE;
    m_store.NotifyModified(&loose);
    EXPECT_TRUE(m_host.m_bModified);
    EXPECT_EQ(1, iter.m_nChanges);
}

TEST_F(StoreTest, RemoveGivesBackTheStoreReference)
{
    CRefPointer<CStoredBeam> pHeld(Stored(new CStoredBeam(1)));
    EXPECT_EQ(1, pHeld->RemoveFromDataBase());
    EXPECT_EQ(0, pHeld->RemoveFromDataBase());
    EXPECT_EQ(0, pHeld->m_nFlags &
                     (CBaseRefObject::flagModified | CBaseRefObject::flagKeep | CBaseRefObject::flagInStore));
    EXPECT_EQ(1, pHeld->m_nRefCount);
    EXPECT_EQ(0, m_store.Remove(pHeld));
}

TEST_F(StoreTest, ClearEmptiesObjectsThatHoldEachOther)
{
    const int nBeams = CStoredBeam::s_nAlive;
    auto* pFirst = Stored(new CStoredBeam(1));
    auto* pSecond = new CStoredBeam(2);
    pSecond->AddToDataBase(TRUE);
    pFirst->m_pLink = pSecond;
    pSecond->m_pLink = pFirst;
    m_store.m_nVersion = 123;
    CHashSetIter iter(&m_store);
    m_store.Clear();
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_TRUE(m_store.GetPath().IsEmpty());
    EXPECT_EQ(123, m_store.m_nVersion);
    EXPECT_EQ(nullptr, iter.GetNext());
    EXPECT_EQ(nBeams, CStoredBeam::s_nAlive) << "holding each other, they go with the store all the same";
}

namespace
{
// A stored object whose end takes the object it divides out of the store, as a wall does with its
// division.
class CDividedWall : public CDataBaseObject
{
public:
    ~CDividedWall() override
    {
        if (m_pDivision && m_pDivision->IsInDataBase())
            m_pDivision->RemoveFromDataBase();
    }
    CRefPointer<CDataBaseObject> m_pDivision;
};
} // namespace

// Clearing takes every object out of the store before any of them dies: one whose end takes another
// out of the store finds it gone already and changes nothing, so the cleared project is not
// modified.
TEST_F(StoreTest, ClearTakesEveryObjectOutBeforeAnyDies)
{
    const int nBeams = CStoredBeam::s_nAlive;
    // The wall's class comes first, so that its bucket is emptied before the division's.
    auto* pWall = Stored(new CDividedWall);
    pWall->m_pDivision = Stored(new CStoredBeam(1));
    m_host.m_bModified = FALSE;
    m_store.Clear();
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_FALSE(m_host.m_bModified) << "the document was told of a change";
    EXPECT_EQ(nBeams, CStoredBeam::s_nAlive);
}

TEST_F(StoreTest, CheckBucketsFindsNothingInAConsistentStore)
{
    Stored(new CStoredBeam(1));
    Stored(new CStoredPlate(2));
    const auto before = BucketClasses(m_store);
    m_store.CheckBuckets();
    EXPECT_EQ(before, BucketClasses(m_store));
    EXPECT_EQ(2u, m_store.GetAnzahl());
}

TEST_F(StoreTest, OldFileVersionThreshold)
{
    m_store.m_nVersion = 165209;
    EXPECT_TRUE(IsOldFileVersion());
    m_store.m_nVersion = 165210;
    EXPECT_FALSE(IsOldFileVersion());
}
