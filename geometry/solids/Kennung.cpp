/*
 * Keeps, combines and stores ordered sets of source objects. The source at index 0 gives the kind
 * and number, so order matters: BehalteGemeinsame can change both by removing the first source,
 * while Vereinige appends at the end and changes them only when the set was empty.
 */
#include "geometry/solids/Kennung.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_SERIAL(CKennungsObjekt, CRefObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNAMIC(CMittlungsEbene, CRefObject)
IMPLEMENT_SERIAL(CKennung, CRefObject, VERSIONABLE_SCHEMA | 1)

void CKennungsObjekt::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    WORD nVersion = 1;
    if (ar.IsStoring())
    {
        ar << nVersion << m_nArt << m_nNummer;
        return;
    }
    ar >> nVersion;
    // The version is tested before the members are read, so an unknown one leaves kind and number
    // unchanged.
    if (nVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    ar >> m_nArt >> m_nNummer;
}

CKennung::CKennung(CKennungsObjekt* pQuelle)
{
    m_objekte.Add(pQuelle);
}

CKennung::CKennung(const CRefObjectArray<CMittlungsEbene>& ebenen)
{
    // The loop starts at the array's own base, which need not be 0, and skips null elements.
    for (int i = ebenen.m_nBase; i <= ebenen.GetUpperBound(); ++i)
        if (const CMittlungsEbene* pEbene = ebenen.GetAt(i))
            m_objekte.AddUnique(pEbene->GetKennungsObjekt());
}

CKennungsObjekt* CKennung::GetErstesObjekt() const
{
    return m_objekte.GetSize() > 0 ? m_objekte.GetAt(0) : nullptr;
}

int CKennung::Find(const CKennungsObjekt* pObjekt) const
{
    return pObjekt ? m_objekte.Find(pObjekt) : -1;
}

int CKennung::GetArt() const
{
    const CKennungsObjekt* pErstes = GetErstesObjekt();
    return pErstes ? pErstes->GetKennungsArt() : 0;
}

int CKennung::GetNummer() const
{
    const CKennungsObjekt* pErstes = GetErstesObjekt();
    return pErstes ? pErstes->GetNummer() : 0;
}

BOOL CKennung::BehalteGemeinsame(const CKennung& andere)
{
    BOOL bEntfernt = FALSE;
    // Runs from the end so that a removal does not shift entries still to be tested. Keeping what
    // A, B, C shares with B removes C, keeps B, then removes A.
    for (int i = GetAnzahlObjekte() - 1; i >= 0; --i)
        if (andere.Find(m_objekte.GetAt(i)) < 0)
        {
            m_objekte.RemoveAt(i);
            bEntfernt = TRUE;
        }
    return bEntfernt;
}

BOOL CKennung::Vereinige(const CKennung& andere)
{
    BOOL bHinzu = FALSE;
    // Find searches the growing set, so a source that the other holds twice is added once.
    for (int i = 0; i < andere.GetAnzahlObjekte(); ++i)
        if (Find(andere.GetObjekt(i)) < 0)
        {
            m_objekte.Add(andere.GetObjekt(i));
            bHinzu = TRUE;
        }
    return bHinzu;
}

void CKennung::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    WORD nVersion = 1;
    if (ar.IsStoring())
    {
        ar << nVersion;
        m_objekte.Serialize(ar);
        return;
    }
    ar >> nVersion;
    if (nVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_objekte.Serialize(ar);
}
