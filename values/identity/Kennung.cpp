/*
 * Manages the members through one array whose positions count from 0. The identity questions are
 * passed to the first member, so the order of the members decides the answers. Methods that change
 * the set move the shared count in CZuordnungsStand, which makes indexes built earlier outdated,
 * and those that notify call OnChanged afterwards. The public set operations combine silent single
 * steps with one closing notification.
 */
#include "values/identity/Kennung.h"

#include "core/VersionWord.h"
#include "values/identity/ZuordnungsStand.h"

IMPLEMENT_SERIAL(CKennung, CKennungsObject, VERSIONABLE_SCHEMA | 2)

CKennung::CKennung(CKennungsObject* pObjekt)
{
    m_Objekte.Add(pObjekt);
}

CKennung::~CKennung()
{
    // Without notification: the derived part is already destroyed, so its OnChanged could not be
    // reached any more.
    RemoveAll(FALSE);
}

int CKennung::GetNummer() const
{
    const CKennungsObject* pErstes = GetFirst();
    // The qualified base call gives the neutral answer for an empty set; an unqualified one would
    // call this method again.
    return pErstes ? pErstes->GetNummer() : CKennungsObject::GetNummer();
}

CObject* CKennung::GetBezugsObjekt() const
{
    const CKennungsObject* pErstes = GetFirst();
    return pErstes ? pErstes->GetBezugsObjekt() : CKennungsObject::GetBezugsObjekt();
}

int CKennung::GetKennungsTyp() const
{
    const CKennungsObject* pErstes = GetFirst();
    return pErstes ? pErstes->GetKennungsTyp() : CKennungsObject::GetKennungsTyp();
}

void CKennung::GetBezeichnung(CString& text) const
{
    if (const CKennungsObject* pErstes = GetFirst())
        pErstes->GetBezeichnung(text);
    else
        CKennungsObject::GetBezeichnung(text);
}

void CKennung::GetKurzBezeichnung(CString& text) const
{
    if (const CKennungsObject* pErstes = GetFirst())
        pErstes->GetKurzBezeichnung(text);
    else
        CKennungsObject::GetKurzBezeichnung(text);
}

BOOL CKennung::Insert(CKennungsObject* pObjekt, BOOL bNotify)
{
    if (!pObjekt)
        return FALSE;
    int i = 0;
    for (; i < GetCount(); ++i)
    {
        const CKennungsObject* pMitglied = GetAt(i);
        if (pMitglied == pObjekt)
            return FALSE;
        // While IsAfter answers FALSE, the loop visits all members, so a duplicate is found
        // wherever it stands, and i ends at the count, which appends the object.
        if (pMitglied->IsAfter(pObjekt))
            break;
    }
    m_Objekte.InsertAt(i, pObjekt);
    // Moved even when bNotify is FALSE, and before OnChanged, so that an override already sees the
    // new count.
    CZuordnungsStand::Weiter();
    if (bNotify)
        OnChanged();
    return TRUE;
}

BOOL CKennung::Remove(CKennungsObject* pObjekt, BOOL bNotify)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetAt(i) == pObjekt)
        {
            m_Objekte.RemoveAt(i);
            CZuordnungsStand::Weiter();
            if (bNotify)
                OnChanged();
            return TRUE;
        }
    return FALSE;
}

void CKennung::RemoveAll(BOOL bNotify)
{
    // Must be asked before the members go, or no notification would ever follow.
    const BOOL bHatte = !IsEmpty();
    m_Objekte.RemoveAll();
    CZuordnungsStand::Weiter();
    if (bHatte && bNotify)
        OnChanged();
}

int CKennung::IndexOf(const CKennungsObject* pObjekt) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetAt(i) == pObjekt)
            return i;
    return -1;
}

BOOL CKennung::ContainsAll(const CKennung& other) const
{
    // With no duplicates on either side, a smaller set cannot hold all of the other. An empty
    // other set is contained in any set.
    if (GetCount() < other.GetCount())
        return FALSE;
    for (int i = 0; i < other.GetCount(); ++i)
        if (IndexOf(other.GetAt(i)) < 0)
            return FALSE;
    return TRUE;
}

BOOL CKennung::Overlaps(const CKennung& other) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (other.IndexOf(GetAt(i)) >= 0)
            return TRUE;
    return FALSE;
}

BOOL CKennung::RemoveWhere(const CKennung& other, BOOL bHeld)
{
    BOOL bRemoved = FALSE;
    // Runs backwards because RemoveAt moves later members down. For {A, B, C} against {B}, bHeld
    // TRUE removes B, and FALSE removes C and A.
    for (int i = GetCount() - 1; i >= 0; --i)
        if ((other.IndexOf(GetAt(i)) >= 0) == (bHeld != FALSE))
        {
            m_Objekte.RemoveAt(i);
            CZuordnungsStand::Weiter();
            bRemoved = TRUE;
        }
    return bRemoved;
}

int CKennung::IntersectWith(const CKennung& other)
{
    if (RemoveWhere(other, FALSE))
        OnChanged();
    return GetCount();
}

int CKennung::RemoveAllIn(const CKennung& other)
{
    if (RemoveWhere(other, TRUE))
        OnChanged();
    return GetCount();
}

int CKennung::UnionWith(const CKennung& other)
{
    BOOL bInserted = FALSE;
    // The |= evaluates Insert for each member; a short-circuiting || would stop inserting after
    // the first success.
    for (int i = 0; i < other.GetCount(); ++i)
        bInserted |= Insert(other.GetAt(i), FALSE);
    if (bInserted)
        OnChanged();
    return GetCount();
}

void CKennung::Copy(const CKennung& other)
{
    // Copying from itself would empty the source before it is read.
    if (&other == this)
        return;
    // An OnChanged called from here finds the set empty; the new members arrive only afterwards.
    RemoveAll(TRUE);
    m_Objekte.m_nBase = 0;
    for (int i = 0; i < other.GetCount(); ++i)
        m_Objekte.Add(other.GetAt(i));
    // A second step after RemoveAll's own, so that an index built in between, while the set was
    // empty, is outdated too.
    CZuordnungsStand::Weiter();
}

CKennung& CKennung::operator=(const CKennung& other)
{
    if (&other != this)
    {
        Copy(other);
        OnChanged();
    }
    return *this;
}

void CKennung::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    // Moved before reading, so a load that breaks off with an exception still leaves older indexes
    // outdated.
    if (ar.IsLoading())
        CZuordnungsStand::Weiter();
    if (SerializeVersion(ar, 2, 1) == 2)
    {
        m_Objekte.Serialize(ar);
        if (ar.IsStoring())
            return;
        // A damaged file may hold empty entries; null is never a member.
        m_Objekte.m_nBase = 0;
        // Backwards, so that a removal does not shift an unchecked entry past the loop.
        for (int i = GetCount() - 1; i >= 0; --i)
            if (!GetAt(i))
                m_Objekte.RemoveAt(i);
        return;
    }
    // The older form, the framework's pointer array: a count and the members as object references.
    RemoveAll(FALSE);
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n)
        m_Objekte.Add(ReadObjectOf<CKennungsObject>(ar));
}
