// CTMultiPlane<T>: a body whose faces are of the face class T, on a point/edge set of the kind T's
// edges need, so that every face the body creates has the right class. Each instance registers its
// own run-time class name (CTMultiPlaneName<T>) and is stored exactly as a CMultiPlane.
#pragma once

#include "geometry/TGeoSet.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/solids/MultiPlane.h"

// The run-time class name and the edge class of each instance; a face class gets a body only
// through a specialisation here.
template <class T> struct CTMultiPlaneArt;

template <> struct CTMultiPlaneArt<CTFlaeche<CObjKante>>
{
    static constexpr const char* pszName = "CTMultiPlane_SimplePlane";
    using Kante = CObjKante;
};

template <class T> class CTMultiPlane : public CMultiPlane
{
public:
    using Art = CTMultiPlaneArt<T>;

    CTMultiPlane() : CMultiPlane(new CTGeoSet<typename Art::Kante>) { (void)s_pRegisteredClass; }
    explicit CTMultiPlane(CGeoSet* pSet) : CMultiPlane(pSet) { (void)s_pRegisteredClass; }

    static CObject* CreateObject() { return new CTMultiPlane; }
    static CRuntimeClass* GetThisClass();
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    CMultiPlane* Clone() const override { return new CTMultiPlane; }
    CFlaeche* CreateFlaeche() override { return new T(GetGeoSet()); }

    T* GetFlaeche(int i) const { return static_cast<T*>(CMultiPlane::GetFlaeche(i)); }
    using CMultiPlane::AddObjFlaeche;
    T* AddObjFlaeche(T& flaeche) { return static_cast<T*>(CMultiPlane::AddObjFlaeche(flaeche)); }

private:
    static inline CRuntimeClass* const s_pRegisteredClass = GetThisClass();
};

template <class T> CRuntimeClass* CTMultiPlane<T>::GetThisClass()
{
    static CRuntimeClass s_class = {
        Art::pszName, sizeof(CTMultiPlane), 1, &CTMultiPlane::CreateObject, RUNTIME_CLASS(CMultiPlane),
        nullptr};
    static const bool s_bRegistered = (AfxRegisterRuntimeClass(&s_class), true);
    (void)s_bRegistered;
    return &s_class;
}

using CSimplePlaneMultiPlane = CTMultiPlane<CTFlaeche<CObjKante>>;
