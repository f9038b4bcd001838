#include "model/machining/KopfBearbeitung.h"

#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"

IMPLEMENT_SERIAL(CKopfBearbeitung, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZapfen, CKopfBearbeitung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZapfenMitBohrung, CZapfen, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CSchwalbe, CZapfen, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CVersatz, CKopfBearbeitung, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kKopfBearbeitungVersion = 1;
} // namespace

CKopfBearbeitung::CKopfBearbeitung(int nEnde, int nVariante) : m_nAmEnde(nEnde), m_nVariante(nVariante) {}

BOOL CKopfBearbeitung::Ersetzt(const CBaseBearbeitung* pAndere) const
{
    return pAndere != nullptr && pAndere != this && pAndere->GetKopfSeite() == GetKopfSeite() &&
           pAndere->GetErstesHolz() == GetErstesHolz();
}

BOOL CKopfBearbeitung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    return pHolz != nullptr && pHolz->GetKoerper() != nullptr && pHolz == GetErstesHolz();
}

void CKopfBearbeitung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kKopfBearbeitungVersion, kKopfBearbeitungVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nAmEnde) << static_cast<LONG>(m_nVariante) << static_cast<LONG>(m_nWendung);
        return;
    }
    LONG nAmEnde = 0, nVariante = 0, nWendung = 0;
    ar >> nAmEnde >> nVariante >> nWendung;
    if (nWendung < 0 || nWendung > 3)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_nAmEnde = static_cast<int>(nAmEnde);
    m_nVariante = static_cast<int>(nVariante);
    m_nWendung = static_cast<int>(nWendung);
}

CZapfen::CZapfen(int nEnde, int nVariante, BOOL bInDatenbank) : CKopfBearbeitung(nEnde, nVariante)
{
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

CVersatz::CVersatz(int nEnde, int nVariante, BOOL bInDatenbank) : CKopfBearbeitung(nEnde, nVariante)
{
    if (bInDatenbank)
        AddToDataBase(FALSE);
}
