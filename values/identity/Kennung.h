// CKennung: an identity made of several identity objects, an ordered set without duplicates that
// answers the identity questions with its first member's answers. Roof faces keep one of the
// roof-intersection planes they were computed from, carrier planes one of the objects they were
// made from. Derived classes hear of every change of the set through OnChanged.
#pragma once

#include "core/RefObjectArray.h"
#include "values/identity/KennungsObject.h"

#include <type_traits>

DECLARE_REFOBJECTARRAY_NAME(CKennungsObject, "CRefObjectArray_CKennungsObject")

class CKennung : public CKennungsObject
{
    DECLARE_SERIAL(CKennung)
public:
    CKennung() = default;
    // The set of the one object; none for null.
    explicit CKennung(CKennungsObject* pObjekt);
    // From the planes in array order: with bSelbst each plane itself, else the object it was
    // built from (its superior object; planes without one are skipped), each once.
    template <class T>
        requires std::is_base_of_v<CKennungsObject, T>
    CKennung(const CRefObjectArray<T>& ebenen, BOOL bSelbst)
    {
        for (int i = ebenen.m_nBase; i <= ebenen.GetUpperBound(); ++i)
            if (T* pEbene = ebenen.GetAt(i))
                Insert(bSelbst ? pEbene : dynamic_cast<CKennungsObject*>(pEbene->GetBezugsObjekt()), FALSE);
    }
    ~CKennung() override;

    // The identity questions answer with the first member's answers, neutrally for an empty set.
    int GetNummer() const override;
    CObject* GetBezugsObjekt() const override;
    int GetKennungsTyp() const override;
    void GetBezeichnung(CString& text) const override;
    void GetKurzBezeichnung(CString& text) const override;

    // Adds the object in its place (behind the members it does not stand before). FALSE, without
    // a notification, for a member already there and for null.
    BOOL Insert(CKennungsObject* pObjekt, BOOL bNotify);
    // Whether the object was a member.
    BOOL Remove(CKennungsObject* pObjekt, BOOL bNotify);
    // Notifies only when there was a member.
    void RemoveAll(BOOL bNotify);
    BOOL IsEmpty() const { return GetCount() == 0; }
    int GetCount() const { return static_cast<int>(m_Objekte.GetSize()); }
    // The member at a position from 0 to the count less one.
    CKennungsObject* GetAt(int nIndex) const { return m_Objekte.GetAt(nIndex); }
    // The position of the member, -1 for none.
    int IndexOf(const CKennungsObject* pObjekt) const;
    CKennungsObject* GetFirst() const { return IsEmpty() ? nullptr : GetAt(0); }
    BOOL ContainsAll(const CKennung& other) const;
    BOOL Overlaps(const CKennung& other) const;
    // The three set operations notify once, when the set changed, and answer the new count.
    int IntersectWith(const CKennung& other);
    int UnionWith(const CKennung& other);
    int RemoveAllIn(const CKennung& other);
    // This set becomes a copy of the other (no duplicate test), notified when it lost members on
    // the way; nothing for the set itself.
    void Copy(const CKennung& other);
    // Copy, then one notification more.
    CKennung& operator=(const CKennung& other);

    // Called after the member set changed.
    virtual void OnChanged() {}

    // After the dialog-target part version 2 and the member array; version 1 (the framework's
    // pointer array) is read too.
    void Serialize(CArchive& ar) override;

private:
    // Removes the members that the other set holds (bHeld) or lacks (!bHeld); whether one went.
    BOOL RemoveWhere(const CKennung& other, BOOL bHeld);

    CRefObjectArray<CKennungsObject> m_Objekte{0};
};
DECLARE_RUNTIME_CLASS_OF(CKennung)
