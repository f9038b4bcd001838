/*
 * Keeps the source-to-image pairs of a transformation and, when the map goes, frees the images
 * that found no owner. Entries are bare pointers without a reference of their own, so an image
 * lives on only if something else has taken a reference before the map is destroyed.
 */
#include "geometry/curves/TransformStruct.h"

#include "core/SwallowExceptions.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr UINT nTransformBuckets = 17;
}

// A block size of zero or less becomes 10.
CPunktTransformMap::CPunktTransformMap(INT_PTR nBlockSize) : CMap(nBlockSize > 0 ? nBlockSize : 10)
{
    InitHashTable(nTransformBuckets);
}

CPunktTransformMap::~CPunktTransformMap()
{
    try
    {
        // Two sources may share one image: each image is looked at once.
        std::vector<CObjPunkt*> bilder;
        bilder.reserve(GetCount());
        POSITION pos = GetStartPosition();
        while (pos)
        {
            void* pQuelle = nullptr;
            void* pBild = nullptr;
            GetNextAssoc(pos, pQuelle, pBild);
            if (pBild != nullptr)
                bilder.push_back(static_cast<CObjPunkt*>(pBild));
        }
        // The map is emptied first, so it never holds a pointer to a deleted point.
        RemoveAll();
        std::sort(bilder.begin(), bilder.end());
        // With A and B both mapped to P, the sorted list P, P shrinks to P; a second look would
        // read a deleted point.
        bilder.erase(std::unique(bilder.begin(), bilder.end()), bilder.end());
        for (CObjPunkt* pPunkt : bilder)
            if (pPunkt->m_nRefCount == 0 && !pPunkt->IsDying())
                delete pPunkt;
    }
    catch (...)
    {
        // A destructor must not throw; what is left goes with the map.
        DropCaughtException("Fehler in CPunktTransformMap::RemoveAllAndDestroyValues");
    }
}

CObjPunkt* CPunktTransformMap::GetBild(const CObjPunkt* pQuelle) const
{
    void* pBild = nullptr;
    return Lookup(const_cast<CObjPunkt*>(pQuelle), pBild) ? static_cast<CObjPunkt*>(pBild) : nullptr;
}

void CPunktTransformMap::SetBild(const CObjPunkt* pQuelle, CObjPunkt* pBild)
{
    // A stored null image counts as absent here, so a later call can still fill it.
    if (GetBild(pQuelle) == nullptr)
        SetAt(const_cast<CObjPunkt*>(pQuelle), pBild);
}

// The map is hashed by source, so this walks the entries one by one; if sources share the image,
// the walk order decides which is returned.
CObjPunkt* CPunktTransformMap::GetQuelle(const CObjPunkt* pBild) const
{
    POSITION pos = GetStartPosition();
    while (pos)
    {
        void* pQuelle = nullptr;
        void* pWert = nullptr;
        GetNextAssoc(pos, pQuelle, pWert);
        if (pWert == pBild)
            return static_cast<CObjPunkt*>(pQuelle);
    }
    return nullptr;
}

// Only the point pairs are carried over, as the same pointers; m_kanten starts empty in the copy.
TransformStruct* TransformStruct::Kopie() const
{
    auto* pKopie = new TransformStruct;
    if (m_pPunkte == nullptr || m_pPunkte->IsEmpty())
        return pKopie;
    pKopie->m_pPunkte = new CPunktTransformMap(m_pPunkte->GetCount());
    POSITION pos = m_pPunkte->GetStartPosition();
    while (pos)
    {
        void* pQuelle = nullptr;
        void* pBild = nullptr;
        m_pPunkte->GetNextAssoc(pos, pQuelle, pBild);
        pKopie->m_pPunkte->SetAt(pQuelle, pBild);
    }
    return pKopie;
}
