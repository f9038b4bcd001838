/*
 * Counts the records alive and allocates each optional holder only when its getter is first
 * called, so a record never asked for them carries just null pointers.
 */
#include "core/GraphObjDaten.h"

#include "core/GraphObj.h"
#include "core/store/DataBaseObject.h"

#include <atomic>

namespace
{
std::atomic<int> s_nAnzahl{0};

// A holder once made is not replaced, so the reference stays valid while the record lives.
template <class T> T& HalterVon(std::unique_ptr<T>& pHalter)
{
    if (!pHalter)
        pHalter = std::make_unique<T>();
    return *pHalter;
}
} // namespace

CGraphObjDaten::CGraphObjDaten()
{
    ++s_nAnzahl;
}

CGraphObjDaten::~CGraphObjDaten()
{
    --s_nAnzahl;
}

int CGraphObjDaten::GetAnzahl()
{
    return s_nAnzahl;
}

CRefPointer<CObject>& CGraphObjDaten::GetBereichsIDHalter()
{
    return HalterVon(m_pBereichsID);
}

Feld_Ptr<CDataBaseObject>& CGraphObjDaten::GetBezugsObjekte()
{
    // Not through HalterVon, which default-constructs: this array gets its index base 1 here.
    if (!m_pBezugsObjekte)
        m_pBezugsObjekte = std::make_unique<Feld_Ptr<CDataBaseObject>>(1);
    return *m_pBezugsObjekte;
}

CPtr<CGraphObj>& CGraphObjDaten::GetVorgaenger()
{
    return HalterVon(m_pVorgaenger);
}

CPtr<CGraphObj>& CGraphObjDaten::GetNachfolger()
{
    return HalterVon(m_pNachfolger);
}
