// CTKurve<T>: a curve whose edges are of the model-edge kind T, because it lives on a typed
// point/edge set. Its run-time class is "CTKurve_" and T's class name; it is stored as a CKurve.
#pragma once

#include "geometry/TGeoSet.h"
#include "geometry/curves/Kurve.h"

template <class T> class CTKurve : public CKurve
{
public:
    // Without a set the curve makes a typed set of its own.
    explicit CTKurve(CTGeoSet<T>* pSet = nullptr) : CKurve(pSet ? pSet : new CTGeoSet<T>)
    {
        (void)s_pRegisteredClass;
    }
    // A curve to be read, without a set: the read gives it its own.
    explicit CTKurve(CForReading) { (void)s_pRegisteredClass; }

    static CObject* CreateObject() { return NewForReading<CTKurve>(); }
    static CRuntimeClass* GetThisClass();
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // A typed curve on pSet; with no set, one with a typed set of its own.
    CKurve* CreateKurve(CGeoSet* pSet) override { return new CTKurve(KindCast<CTGeoSet<T>>(pSet)); }

private:
    static inline CRuntimeClass* const s_pRegisteredClass = GetThisClass();
};

template <class T> CRuntimeClass* CTKurve<T>::GetThisClass()
{
    return TypedInstanceClass<CTKurve, T>("CTKurve_", RUNTIME_CLASS(CKurve));
}
