/*
 * Writes and reads the stored test objects, base class data first, then their own fields in the
 * same order both ways. Beam and plate lead their fields with version 1 and raise badSchema on any
 * other; a brace has no version. A rafter has no Serialize of its own and takes the beam's form.
 */
#include "core/tests/StoredObjects.h"

#include "core/ReadObjectOf.h"

IMPLEMENT_SERIAL(CStoredBeam, CDataBaseObject, 1)
IMPLEMENT_SERIAL(CStoredRafter, CStoredBeam, 1)
IMPLEMENT_SERIAL(CStoredPlate, CDataBaseObject, 1)
IMPLEMENT_SERIAL(CStoredBrace, CDataBaseObject, 1)

int CStoredBeam::s_nAlive = 0;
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
    // Checked before any beam field is read, so a refused beam keeps its number, length, name and
    // link.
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
