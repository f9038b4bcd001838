#include "model/machining/AnschlussFraesung.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CAnschlussFraesung, CAnschlussKamm, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kAnschlussFraesungVersion = 1;
} // namespace

CAnschlussFraesung::CAnschlussFraesung(CBearbeitetesHolz& pfosten, int nUser)
{
    SetUserBearbeitung(nUser);
    AddToDataBase(FALSE);
    AddHolz(pfosten);
}

BOOL CAnschlussFraesung::ModifyKoerper(CBearbeitetesHolz*)
{
    return FALSE;
}

void CAnschlussFraesung::Serialize(CArchive& ar)
{
    CAnschlussKamm::Serialize(ar);
    SerializeVersion(ar, kAnschlussFraesungVersion, kAnschlussFraesungVersion);
}
