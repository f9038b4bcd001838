/*
 * Keeps an object's flags in step with the global store, and takes a droppable object out once a
 * release would leave only the store's reference.
 */
#include "core/store/DataBaseObject.h"

#include "core/store/DataBase.h"

IMPLEMENT_SERIAL(CDataBaseObject, CRefObject, 1)

CDataBaseObject::~CDataBaseObject()
{
    // The object is marked dying by now, so the store's release does not come back to it.
    if (IsInDataBase())
        GetDataBase()->Remove(this);
}

void CDataBaseObject::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<WORD>(IsKept() ? 1 : 0);
        return;
    }
    WORD wKeep = 0;
    ar >> wKeep;
    TakeKeepWord(wKeep);
}

int CDataBaseObject::SetModified(BOOL bModified)
{
    if (!IsInDataBase())
        return 1;
    const int nWas = IsModified() ? 1 : 0;
    if (bModified)
        m_nFlags |= flagModified;
    else
        m_nFlags &= static_cast<WORD>(~flagModified);
    // Only the change from clear to set reaches the store; clearing the bit leaves the store's own
    // modified state alone.
    if (bModified && !nWas)
        GetDataBase()->NotifyModified(this);
    return nWas;
}

int CDataBaseObject::AddToDataBase(BOOL bDropWhenUnused)
{
    const int nWasOut = IsInDataBase() ? 0 : 1;
    if (nWasOut)
        GetDataBase()->Add(this);
    // Applies to an object already stored too, so the latest call decides.
    if (bDropWhenUnused)
        m_nFlags &= static_cast<WORD>(~flagKeep);
    else
        m_nFlags |= flagKeep;
    return nWasOut;
}

int CDataBaseObject::RemoveFromDataBase()
{
    if (!IsInDataBase())
        return 0;
    GetDataBase()->Remove(this);
    return 1;
}

void CDataBaseObject::Release(int n)
{
    // With 3 references, one of them internal, releasing 1 gives 3 - 1 - 1 = 1, so the object
    // leaves the store. The reference being released still counts until the base call below.
    if (n > 0 && IsInDataBase() && !IsKept() && !IsDying() && m_nRefCount - n - GetInternalRefCount() == 1)
        RemoveFromDataBase(); // only the store's reference would remain
    CGraphObj::Release(n);
}
