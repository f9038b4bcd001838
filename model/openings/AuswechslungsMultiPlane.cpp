#include "model/openings/AuswechslungsMultiPlane.h"

#include "core/VersionWord.h"
#include "model/openings/Auswechslung.h"
#include "values/ValueArchive.h"

TAM_IMPLEMENT_KOERPER(CAuswechslungsMultiPlane, CSimplePlaneMultiPlane, VERSIONABLE_SCHEMA | 1)

CAuswechslungsMultiPlane::CAuswechslungsMultiPlane(CAuswechslung* pAuswechslung)
    : m_pAuswechslung(pAuswechslung)
{
}

void CAuswechslungsMultiPlane::Serialize(CArchive& ar)
{
    CSimplePlaneMultiPlane::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    SerializeItems(ar, m_pAuswechslung);
}

void CAuswechslung::BerechneKoerper() {}
