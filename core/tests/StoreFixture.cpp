/*
 * Gives each store test an empty store with 17 buckets and lists the numbers of the objects an
 * iterator yields.
 */
#include "core/tests/StoreFixture.h"

#include "core/store/SetIter.h"

void StoreTest::SetUp()
{
    m_host.m_strFolder = CString(m_folder.Path() + "/");
    m_store.Clear();
    m_store.SetHashSize(17, 20);
}

void StoreTest::TearDown()
{
    m_store.Clear();
    g_DeferredRelease.RemoveAll();
}

std::vector<int> StoreTest::Numbers(CSetIter& iter)
{
    std::vector<int> numbers;
    while (CRefObject* pObject = iter.GetNext())
    {
        // Objects of other classes are skipped, so the result can be shorter than the walk.
        if (auto* pBeam = dynamic_cast<CStoredBeam*>(pObject))
            numbers.push_back(pBeam->m_nNumber);
        else if (auto* pPlate = dynamic_cast<CStoredPlate*>(pObject))
            numbers.push_back(pPlate->m_nNumber);
    }
    return numbers;
}
