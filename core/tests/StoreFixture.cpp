#include "core/tests/StoreFixture.h"

#include "core/ReadObjectOf.h"
#include "core/store/SetIter.h"

IMPLEMENT_SERIAL(CStoredBeam, CDataBaseObject, 1)
IMPLEMENT_SERIAL(CStoredRafter, CStoredBeam, 1)
IMPLEMENT_SERIAL(CStoredPlate, CDataBaseObject, 1)
IMPLEMENT_SERIAL(CStoredBrace, CDataBaseObject, 1)

int CStoredPlate::s_nAlive = 0;

void CStoredBeam::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<WORD>(1) << static_cast<LONG>(m_nNumber) << m_dLength << m_strName;
        ar.WriteObject(m_pLink);
        return;
    }
    WORD wVersion = 0;
    LONG lNumber = 0;
    ar >> wVersion;
    if (wVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    ar >> lNumber >> m_dLength >> m_strName;
    m_nNumber = lNumber;
    m_pLink = ReadObjectOf<CDataBaseObject>(ar);
}

void CStoredPlate::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    if (ar.IsStoring())
        ar << static_cast<WORD>(1) << static_cast<LONG>(m_nNumber);
    else
    {
        WORD wVersion = 0;
        LONG lNumber = 0;
        ar >> wVersion >> lNumber;
        if (wVersion != 1)
            AfxThrowArchiveException(CArchiveException::badSchema);
        m_nNumber = lNumber;
    }
}

void CStoredBrace::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nNumber) << m_pSupport;
        return;
    }
    LONG lNumber = 0;
    ar >> lNumber >> m_pSupport;
    m_nNumber = lNumber;
}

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
        if (auto* pBeam = dynamic_cast<CStoredBeam*>(pObject))
            numbers.push_back(pBeam->m_nNumber);
        else if (auto* pPlate = dynamic_cast<CStoredPlate*>(pObject))
            numbers.push_back(pPlate->m_nNumber);
    }
    return numbers;
}
