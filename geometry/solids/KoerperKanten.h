// The edge kinds of the member and roof-outline faces as the bodies need them (the roof-outline
// edge in DachflaechenKantenTyp.h): model edges
// of a class of their own, so that a body's set makes, copies and stores edges of its faces' kind.
#pragma once

#include "geometry/ObjKante.h"
#include "geometry/solids/DachflaechenKantenTyp.h"

// Declares one edge kind: the constructors of the set's edge factory and a copy of its own kind.
#define TAM_DECLARE_KOERPER_KANTE(class_name, ...)                                                           \
    class class_name : public CObjKante                                                                      \
    {                                                                                                        \
        DECLARE_SERIAL(class_name)                                                                           \
    public:                                                                                                  \
        class_name() = default;                                                                              \
        class_name(const CPunktRef& a, const CPunktRef& b, int nArt) : CObjKante(a, b, nArt) {}              \
        explicit class_name(const class_name& andere) : CObjKante(andere) {}                                 \
        CObjKante* CreateKopie() const override;                                                             \
        __VA_ARGS__                                                                                          \
    };                                                                                                       \
    DECLARE_RUNTIME_CLASS_OF(class_name)

// The member face's edge: the kernel edge, then a version word of its own (written 1, 1 and 2 read).
TAM_DECLARE_KOERPER_KANTE(CHolzKante, void Serialize(CArchive& ar) override;)

#undef TAM_DECLARE_KOERPER_KANTE
