// CTGeoSet<T>: a point/edge set whose edges are of the edge kind T, so that an area of a kind's
// edges gets edges of its own kind. Its run-time class is "CTGeoSet_" and T's class name.
#pragma once

#include "geometry/GeoSet.h"

template <class T> class CTGeoSet : public CGeoSet
{
public:
    explicit CTGeoSet(int nHashSize = nStandardHashSize, int nBlockSize = nStandardBlockSize)
        : CGeoSet(nHashSize, nBlockSize)
    {
        (void)s_pRegisteredClass;
    }

    static CObject* CreateObject() { return NewForReading<CTGeoSet>(); }
    static CRuntimeClass* GetThisClass();
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // An edge of kind T copies itself with its own fields; any other becomes a T.
    CObjKante* CopyKante(CObjKante* e) override
    {
        T* pArt = dynamic_cast<T*>(e);
        if (pArt == nullptr || !e->IsValid())
            return CGeoSet::CopyKante(e);
        CObjKante* pKopie = pArt->CreateKopie();
        ShareEndpunkte(pKopie);
        return pKopie;
    }
    CObjKante* CreateKante(int nTyp, const CPunktRef& a, const CPunktRef& b) override
    {
        return new T(a, b, nTyp);
    }
    CGeoSet* CreateGeoSet(int nHashSize, int nBlockSize) override
    {
        return new CTGeoSet(nHashSize, nBlockSize);
    }

private:
    static inline CRuntimeClass* const s_pRegisteredClass = GetThisClass();
};

template <class T> CRuntimeClass* CTGeoSet<T>::GetThisClass()
{
    return TypedInstanceClass<CTGeoSet, T>("CTGeoSet_", RUNTIME_CLASS(CGeoSet));
}

// A typed set is told by its own run-time class, without a run-time cast.
template <class T> struct CRuntimeClassOf<CTGeoSet<T>>
{
    static constexpr bool bOwnClass = true;
    static CRuntimeClass* Get() { return CTGeoSet<T>::GetThisClass(); }
};
