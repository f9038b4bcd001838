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
    // A body to be read, without a set: the read gives it its own.
    explicit CTMultiPlane(CForReading) { (void)s_pRegisteredClass; }

    static CObject* CreateObject() { return NewForReading<CTMultiPlane>(); }
    static CRuntimeClass* GetThisClass();
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    CMultiPlane* Clone() const override { return new CTMultiPlane; }
    CFlaeche* CreateFlaeche() override { return new T(GetGeoSet()); }

    T* GetFlaeche(int i) const { return static_cast<T*>(CMultiPlane::GetFlaeche(i)); }
    using CMultiPlane::AddObjFlaeche;
    T* AddObjFlaeche(T& flaeche) { return static_cast<T*>(CMultiPlane::AddObjFlaeche(flaeche)); }
    T* AddObjFlaeche() { return static_cast<T*>(CMultiPlane::AddObjFlaeche()); }
    T* AddFlaeche(CRefObjectArray<CObjPunkt>& punkte, BOOL bVorwaerts)
    {
        return static_cast<T*>(AddFlaecheAusPunkten(punkte, bVorwaerts));
    }
    // A new face of the body's kind with the area's geometry, added; null when it cannot be copied.
    T* AddFlaecheKopie(const CFlaeche& flaeche)
    {
        ResetCache();
        const CRefPointer<CFlaeche> kopie(CreateFlaeche());
        if (!kopie->Kopiere(flaeche))
            return nullptr;
        return static_cast<T*>(CMultiPlane::AddObjFlaeche(*kopie));
    }
    // The faces become copies of the other body's faces.
    BOOL Zuweisen(const CTMultiPlane* pQuelle) { return AnhaengenKopien(pQuelle); }

private:
    static inline CRuntimeClass* const s_pRegisteredClass = GetThisClass();
};

template <class T> CRuntimeClass* CTMultiPlane<T>::GetThisClass()
{
    return RegisteredOnce<CTMultiPlane>(
        []
        {
            static CRuntimeClass s_class = {Art::pszName,
                                            sizeof(CTMultiPlane),
                                            1,
                                            &CTMultiPlane::CreateObject,
                                            RUNTIME_CLASS(CMultiPlane),
                                            nullptr};
            return &s_class;
        });
}

using CSimplePlaneMultiPlane = CTMultiPlane<CTFlaeche<CObjKante>>;

// The runtime class of a class whose base is a template instance, which RUNTIME_CLASS cannot name.
#define TAM_IMPLEMENT_KOERPER(class_name, base_class_name, wSchema)                                          \
    CObject* class_name::CreateObject()                                                                      \
    {                                                                                                        \
        return NewForReading<class_name>();                                                                  \
    }                                                                                                        \
    CRuntimeClass class_name::class##class_name = {#class_name,                                              \
                                                   sizeof(class_name),                                       \
                                                   wSchema,                                                  \
                                                   &class_name::CreateObject,                                \
                                                   base_class_name::GetThisClass(),                          \
                                                   nullptr};                                                 \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                                \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return RUNTIME_CLASS(class_name);                                                                    \
    }                                                                                                        \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                                     \
    {                                                                                                        \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                            \
        return ar;                                                                                           \
    }
