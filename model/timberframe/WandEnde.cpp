/*
 * Builds wall ends and stores them in a form that has grown at the front: newer values precede
 * older ones.
 */
#include "model/timberframe/WandEnde.h"

#include "core/VersionWord.h"
#include "model/services/BesitzerWand.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CWandEnde, CKennungsObject, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr WORD kWandEndeVersion = 3;
} // namespace

CWandEnde::CWandEnde() : m_Art(0), m_Versatz(0.0) {}

CWandEnde::CWandEnde(CBesitzerWand* pWand, int nArt, double dVersatz)
    : m_pWand(pWand), m_Art(nArt), m_Versatz(dVersatz)
{
}

CWandEnde::~CWandEnde() = default;

void CWandEnde::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kWandEndeVersion, 1);
    if (ar.IsStoring())
    {
        ar << m_Winkel << m_LaengeA << m_LaengeB << m_pWand << m_Art << m_Versatz;
        return;
    }
    // Version 1 holds only kind and offset, version 2 puts the wall before them, version 3 the
    // angle and lengths before that. Values not stored stay unchanged.
    if (wVersion >= 3)
        ar >> m_Winkel >> m_LaengeA >> m_LaengeB;
    if (wVersion >= 2)
        ar >> m_pWand;
    ar >> m_Art >> m_Versatz;
}
