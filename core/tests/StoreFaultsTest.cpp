// Faults the store once had: each test holds the sound behaviour in place.
#include "core/iter/SimpleIter.h"
#include "core/store/HashSet.h"
#include "core/tests/TestObjects.h"
#include "core/tests/StoreFixture.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

namespace
{
// An object whose writing fails.
class CFailingItem : public CTestItem
{
public:
    void Serialize(CArchive&) override { AfxThrowArchiveException(CArchiveException::genericException); }
};
} // namespace

TEST_F(StoreTest, ADirectlyDeletedStoredObjectIsDestroyedOnce)
{
    // The store holds the only reference; deleting the object must not let the store's release
    // destroy it a second time.
    const int nAlive = CStoredPlate::s_nAlive;
    Stored(new CStoredPlate(1));
    CRefObject* pPlate = CTypIter<CStoredPlate>().GetNext();
    ASSERT_EQ(pPlate->m_nRefCount, 1);
    delete pPlate;
    EXPECT_EQ(CStoredPlate::s_nAlive, nAlive);
    EXPECT_TRUE(m_store.IsEmpty());
}

TEST_F(StoreTest, LoadingAnEmptyProjectFileLeavesItUntouched)
{
    const CString strPath = m_folder.Put("Leer.tam");
    m_store.Load(strPath);
    EXPECT_EQ(m_folder.Get("Leer.tam"), "");
}

TEST_F(StoreTest, AFailedSetStoreLetsTheNextShowItsProgress)
{
    CHashSet set;
    CRefPointer<CFailingItem> plate(new CFailingItem);
    set.Add(plate);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        try
        {
            set.Serialize(ar);
            ADD_FAILURE() << "stored";
        }
        catch (CArchiveException* e)
        {
            e->Delete();
        }
        ar.Abort();
    }
    set.Remove(plate);
    m_host.m_progress.clear();
    CArchive ar(&file, CArchive::store);
    set.Serialize(ar);
    EXPECT_FALSE(m_host.m_progress.empty());
}
