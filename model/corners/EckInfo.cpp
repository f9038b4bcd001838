/*
 * Walks the floor-wall corners of the store, keeps those of one storey and copies their edge
 * points before the link to the edge is cleared.
 */
#include "model/corners/EckInfo.h"

#include "core/iter/SimpleIter.h"
#include "model/corners/EckeBodenWand.h"

#include <memory>

CEckInfoArray::CEckInfoArray(const CGeschoss* pGeschoss)
{
    CTypIter<CEckeBodenWand> iter(TRUE);
    while (CEckeBodenWand* pEcke = iter.GetNext())
    {
        if (pEcke->GetGeschoss() != pGeschoss)
            continue;
        auto pInfo = std::make_unique<CEckInfo>(CEckInfo{pEcke, CPunkt(), CPunkt()});
        if (const CTraegerKante* pKante = pEcke->GetTraegerKante())
        {
            const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt();
            const CObjPunkt* pEnde = pKante->GetEndPunkt();
            if (pAnfang)
                pInfo->m_Erster = *pAnfang;
            pInfo->m_Zweiter = pEnde ? static_cast<const CPunkt&>(*pEnde) : pInfo->m_Erster;
        }
        // The record is released only after Add has returned, so an Add that throws does not leak
        // it.
        Add(pInfo.get());
        pInfo.release();
        pEcke->SetTraegerKante(nullptr);
    }
}
