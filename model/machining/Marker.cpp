#include "model/machining/Marker.h"

#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"

IMPLEMENT_SERIAL(CMarker, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kMarkerVersion = 1;
} // namespace

CMarker::CMarker(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser)
    : m_pWeichHolz(&weichHolz)
{
    SetUserBearbeitung(nUser);
    AddToDataBase(FALSE);
    AddHolz(&hartHolz);
    AddHolz(&weichHolz);
    ModifyKoerper(&weichHolz);
}

BOOL CMarker::Ersetzt(const CBaseBearbeitung* pAndere) const
{
    const auto* pMarker = KindCast<const CMarker>(pAndere);
    return pMarker != nullptr && pMarker != this && pMarker->GetErstesHolz() == GetErstesHolz() &&
           pMarker->GetZweitesHolz() == m_pWeichHolz;
}

BOOL CMarker::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    return pHolz != nullptr && pHolz == GetZweitesHolz();
}

void CMarker::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kMarkerVersion, kMarkerVersion);
}
