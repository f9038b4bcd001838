// CFlaechen<T>: a small shared holder of a list of T. Its run-time class is "CFlaechen_" and T's
// class name; it stores nothing, so a stored holder comes back empty.
#pragma once

#include "core/RefObjectArray.h"

template <class T> class CFlaechen : public CRefObject
{
public:
    CFlaechen() { (void)s_pRegisteredClass; }
    CFlaechen(const CFlaechen&) = delete;
    CFlaechen& operator=(const CFlaechen&) = delete;

    static CObject* CreateObject() { return NewForReading<CFlaechen>(); }
    static CRuntimeClass* GetThisClass();
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // The index of the new entry.
    int Add(T* pElement) { return m_elemente.Add(pElement); }
    const CRefObjectArray<T>& GetElemente() const { return m_elemente; }

private:
    static inline CRuntimeClass* const s_pRegisteredClass = GetThisClass();

    CRefObjectArray<T> m_elemente{1};
};

template <class T> CRuntimeClass* CFlaechen<T>::GetThisClass()
{
    return TypedInstanceClass<CFlaechen, T>("CFlaechen_", RUNTIME_CLASS(CRefObject));
}
