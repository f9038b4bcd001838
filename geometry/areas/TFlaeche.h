// CTFlaeche<T>: an area whose edges are of the model-edge kind T. Every set, curve and area it
// creates is of the typed kind for T, so that all edges of one area, and of the areas that share
// its set, are of one class. Its run-time class is "CTFlaeche_" and T's class name; it is stored
// as a CFlaeche.
#pragma once

#include "geometry/areas/Flaeche.h"
#include "geometry/curves/TKurve.h"

template <class T> class CTFlaeche : public CFlaeche
{
public:
    // Without a set the area makes a typed set of its own.
    explicit CTFlaeche(CGeoSet* pSet = nullptr) : CFlaeche(pSet ? pSet : new CTGeoSet<T>)
    {
        (void)s_pRegisteredClass;
    }
    explicit CTFlaeche(CForReading tag) : CFlaeche(tag) { (void)s_pRegisteredClass; }

    static CObject* CreateObject() { return NewForReading<CTFlaeche>(); }
    static CRuntimeClass* GetThisClass();
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // On pSet, else on this area's set; a new area without either makes its own.
    CFlaeche* CreateFlaeche(CGeoSet* pSet) override { return new CTFlaeche(pSet ? pSet : GetGeoSet()); }
    CGeoSet* CreateGeoSet() override { return new CTGeoSet<T>; }
    CKurve* CreateKurve() override { return new CTKurve<T>(KindCast<CTGeoSet<T>>(GetGeoSet())); }

    using CFlaeche::GetKante;
    using CFlaeche::Kopiere;
    // Edge n over all curves as a T; without edges a new empty T that the caller owns.
    T* GetKante(int n, BOOL bRoh) const
    {
        if (GetAnzahlKanten() == 0)
            return new T;
        return dynamic_cast<T*>(CFlaeche::GetKante(n, bRoh));
    }
    int Kopiere(const CTFlaeche& quelle) { return CFlaeche::Kopiere(quelle); }

    using CFlaeche::Transformiere;
    // Each shared point mapped once through a point map of the call's own.
    int Transformiere(CAffineAbbildung* pAbbildung) { return Transformiere(pAbbildung, nullptr); }

    using CFlaeche::GetNachbarFlaeche;
    // The area on the other side of edge n when it is of this same kind, else null; whether one was
    // found.
    bool GetNachbarFlaeche(int n, CTFlaeche*& pNachbar) const
    {
        CFlaeche* pFlaeche = nullptr;
        CFlaeche::GetNachbarFlaeche(n, pFlaeche);
        pNachbar = pFlaeche && pFlaeche->GetRuntimeClass() == GetThisClass()
                       ? static_cast<CTFlaeche*>(pFlaeche)
                       : nullptr;
        return pNachbar != nullptr;
    }

private:
    static inline CRuntimeClass* const s_pRegisteredClass = GetThisClass();
};

template <class T> CRuntimeClass* CTFlaeche<T>::GetThisClass()
{
    return TypedInstanceClass<CTFlaeche, T>("CTFlaeche_", RUNTIME_CLASS(CFlaeche));
}
