// Shared helpers of the body tests: bodies from face corner lists and edge counts, beside the volume
// of KoerperTestHilfen.h.
#pragma once

#include "core/tests/HeldObjects.h"
#include "geometry/solids/TMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Ecken = std::vector<CPunkt>;

inline Koerper NeuerKoerper()
{
    return Koerper(new CSimplePlaneMultiPlane);
}

// A face through new point objects at the corners, added to the body; equal corners and edges of
// the body's set are shared.
inline CFlaeche* Flaeche(CMultiPlane& k, const Ecken& ecken)
{
    CRefObjectArray<CObjPunkt> punkte(1);
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CFlaeche* f = k.AddFlaecheAusPunkten(punkte, TRUE);
    EXPECT_NE(f, nullptr);
    return f;
}

inline Koerper AusFlaechen(const std::vector<Ecken>& flaechen)
{
    Koerper k = NeuerKoerper();
    for (const Ecken& ecken : flaechen)
        Flaeche(*k, ecken);
    return k;
}

// The six faces of the axis-parallel box from a to b, facing outwards.
inline std::vector<Ecken> Kiste(const CPunkt& a, const CPunkt& b)
{
    return {
        {{a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}},
        {{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}},
        {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}},
        {{a.x, b.y, a.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}},
        {{a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}},
        {{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}},
    };
}

inline int AnzahlKanten(const CMultiPlane& k)
{
    return static_cast<int>(k.GetKantenSet().GetAnzahl());
}

inline std::string Speichere(CObject* pObjekt)
{
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        ar << pObjekt;
    }
    return datei.GetData();
}

// The body stored in the bytes; throws the archive's exception when they do not hold one. What the
// read made besides is freed unless the body holds it.
inline Koerper Lade(const std::string& bytes)
{
    CHeldObjects gehalten;
    CMemFile datei(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&datei, CArchive::load);
    ar.SetLoadListener(&gehalten);
    Koerper koerper(static_cast<CMultiPlane*>(ar.ReadObject(RUNTIME_CLASS(CMultiPlane))));
    return koerper;
}
