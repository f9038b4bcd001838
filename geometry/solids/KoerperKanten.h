// The edge kinds of the member and roof-outline faces as the bodies need them (the roof-outline
// edge in DachflaechenKantenTyp.h): model edges
// of a class of their own, so that a body's set makes, copies and stores edges of its faces' kind.
// The fields and attributes of each kind belong to its own subsystem, which fills these classes in.
#pragma once

#include "geometry/ObjKante.h"
#include "geometry/solids/DachflaechenKantenTyp.h"

// Declares one edge kind: the constructors of the set's edge factory and a copy of its own kind.
#define TAM_DECLARE_KOERPER_KANTE(class_name)                                                                \
    class class_name : public CObjKante                                                                      \
    {                                                                                                        \
        DECLARE_SERIAL(class_name)                                                                           \
    public:                                                                                                  \
        class_name() = default;                                                                              \
        class_name(const CPunktRef& a, const CPunktRef& b, int nArt) : CObjKante(a, b, nArt) {}              \
        explicit class_name(const class_name& andere) : CObjKante(andere) {}                                 \
        CObjKante* CreateKopie() const override;                                                             \
    };                                                                                                       \
    DECLARE_RUNTIME_CLASS_OF(class_name)

// The member face's edge.
TAM_DECLARE_KOERPER_KANTE(CHolzKante)

#undef TAM_DECLARE_KOERPER_KANTE
