// The faces of member bodies as the bodies need them: typed areas of a class of their own, each
// made on the set of the body it is made for, and the body instances they give. Their fields and
// operations belong to their own subsystem, which fills these classes in; the roof face lives with
// the roof solver.
#pragma once

#include "geometry/solids/KoerperKanten.h"
#include "geometry/solids/TMultiPlane.h"

#define TAM_DECLARE_KOERPER_FLAECHE(class_name, kante)                                                       \
    class class_name : public CTFlaeche<kante>                                                               \
    {                                                                                                        \
        DECLARE_SERIAL(class_name)                                                                           \
    public:                                                                                                  \
        explicit class_name(CGeoSet* pSet = nullptr) : CTFlaeche<kante>(pSet) {}                             \
        CFlaeche* CreateFlaeche(CGeoSet* pSet) override                                                      \
        {                                                                                                    \
            return new class_name(pSet ? pSet : GetGeoSet());                                                \
        }                                                                                                    \
    };                                                                                                       \
    DECLARE_RUNTIME_CLASS_OF(class_name)

// The member face.
TAM_DECLARE_KOERPER_FLAECHE(CHolzFlaeche, CHolzKante)

#undef TAM_DECLARE_KOERPER_FLAECHE

template <> struct CTMultiPlaneArt<CHolzFlaeche>
{
    static constexpr const char* pszName = "CTMultiPlane_CHolzFlaeche";
    using Kante = CHolzKante;
};

template <> struct CTMultiPlaneArt<CTFlaeche<CDachflaechenKantenTyp>>
{
    static constexpr const char* pszName = "CTMultiPlane_HausgrundFlaeche";
    using Kante = CDachflaechenKantenTyp;
};
