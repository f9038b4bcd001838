// The context of one transformation of several curves, areas or faces: each shared point is mapped
// once and each shared edge moved once, so that shared geometry stays shared.
#pragma once

#include "geometry/ObjKante.h"
#include "platform/base/Map.h"

// Source point → its image.
class CPunktTransformMap : public CMap<void*, void*, void*, void*>
{
public:
    explicit CPunktTransformMap(INT_PTR nBlockSize);
    // Deletes every image point that nobody references any more.
    ~CPunktTransformMap() override;

    // The image of a source point, or null.
    CObjPunkt* GetBild(const CObjPunkt* pQuelle) const;
    // The first image is kept when the source is entered again.
    void SetBild(const CObjPunkt* pQuelle, CObjPunkt* pBild);
    // The source point whose image is pBild, or null.
    CObjPunkt* GetQuelle(const CObjPunkt* pBild) const;
};

struct TransformStruct
{
    explicit TransformStruct(INT_PTR nBlockSize) : m_pPunkte(new CPunktTransformMap(nBlockSize)) {}
    TransformStruct(const TransformStruct&) = delete;
    TransformStruct& operator=(const TransformStruct&) = delete;
    virtual ~TransformStruct() { delete m_pPunkte; }

    // A new context with the same point pairs; a copy of an empty map has no map.
    TransformStruct* Kopie() const;

    CPunktTransformMap* m_pPunkte;
    // The edges already moved by an earlier curve of the same transformation.
    CRefObjectArray<CObjKante> m_kanten;

private:
    TransformStruct() : m_pPunkte(nullptr) {}
};
