#include "model/machining/AnschlussKamm.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CAnschlussKamm, CKamm, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CStellbrettnut, CAnschlussKamm, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CAnschlussFraesung, CAnschlussKamm, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kAnschlussKammVersion = 1;
} // namespace

CAnschlussKamm::CAnschlussKamm(CBearbeitetesHolz& holz, int nUser)
{
    SetUserBearbeitung(nUser);
    AddToDataBase(FALSE);
    AddHolz(&holz);
}

BOOL CAnschlussKamm::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    return pHolz != nullptr && pHolz->GetKoerper() != nullptr;
}

void CAnschlussKamm::Serialize(CArchive& ar)
{
    CKamm::Serialize(ar);
    SerializeVersion(ar, kAnschlussKammVersion, kAnschlussKammVersion);
}

void KammKopfEntFernen(CBearbeitetesHolz& holz)
{
    CBearbeitungsFolge kaemme;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (KindCast<CAnschlussKamm>(static_cast<CBaseBearbeitung*>(pBearbeitung)) != nullptr &&
            pBearbeitung->GetErstesHolz() == &holz &&
            std::find(kaemme.begin(), kaemme.end(), pBearbeitung) == kaemme.end())
            kaemme.push_back(pBearbeitung);
    for (auto it = kaemme.rbegin(); it != kaemme.rend(); ++it)
        // Dropped: a cogging that cannot be deleted stays; the renewal of the heads still removes the rest.
        SwallowExceptions([&] { CLoeschDienste::Get().LoescheBearbeitung(*it); },
                          "Fehler beim KammKopfEntFernen!! ");
}
