#include "model/machining/Kamm.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CKamm, CBaseBearbeitung)

void CKamm::KaemmeBearbeiten(CBearbeitungsFolge& bearbeitungen, CBearbeitetesHolz* pHolz)
{
    CBearbeitungsFolge kaemme;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : bearbeitungen)
        if (pBearbeitung && pBearbeitung->IsKindOf(RUNTIME_CLASS(CKamm)))
            kaemme.push_back(pBearbeitung);
    std::erase_if(bearbeitungen, [&kaemme](const CRefPointer<CBaseBearbeitung>& pBearbeitung)
                  { return std::find(kaemme.begin(), kaemme.end(), pBearbeitung) != kaemme.end(); });
    for (const CRefPointer<CBaseBearbeitung>& pKamm : kaemme)
        pKamm->ModifyKoerper(pHolz);
}
