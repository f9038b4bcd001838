#include "model/groundplan/Bauvorhaben.h"

#include "platform/base/Exceptions.h"

IMPLEMENT_SERIAL(CBauvorhaben, CDataBaseObject, 1)

namespace
{
constexpr WORD kSchema = 1;
// Bounds a damaged count before anything is allocated for it.
constexpr WORD kMaxGeschosse = 1000;
} // namespace

CBauvorhaben::CBauvorhaben(int nModus) : m_nKonstruktionsModus(nModus == 1 ? 1 : 0) {}

void CBauvorhaben::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << kSchema << m_nDatenVersion << static_cast<LONG>(m_nKonstruktionsModus);
        ar << m_strVersionsNotiz1 << m_strVersionsNotiz2 << m_strDateiName;
        ar << static_cast<WORD>(m_Geschosse.size());
        for (const Geschoss& geschoss : m_Geschosse)
            ar << geschoss.strName << static_cast<LONG>(geschoss.nGrundrisse)
               << static_cast<LONG>(geschoss.nBoeden);
        return;
    }
    WORD nSchema = 0;
    LONG nModus = 0;
    WORD nGeschosse = 0;
    ar >> nSchema;
    if (nSchema != kSchema)
        AfxThrowArchiveException(CArchiveException::badSchema);
    ar >> m_nDatenVersion >> nModus >> m_strVersionsNotiz1 >> m_strVersionsNotiz2 >> m_strDateiName;
    ar >> nGeschosse;
    if (nModus < 0 || nModus > 2 || nGeschosse > kMaxGeschosse)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_nKonstruktionsModus = static_cast<int>(nModus);
    m_Geschosse.assign(nGeschosse, Geschoss{});
    for (Geschoss& geschoss : m_Geschosse)
    {
        LONG nGrundrisse = 0;
        LONG nBoeden = 0;
        ar >> geschoss.strName >> nGrundrisse >> nBoeden;
        if (nGrundrisse < 0 || nBoeden < 0)
            AfxThrowArchiveException(CArchiveException::badSchema);
        geschoss.nGrundrisse = static_cast<int>(nGrundrisse);
        geschoss.nBoeden = static_cast<int>(nBoeden);
    }
}

BOOL CBauvorhaben::IsValid() const
{
    for (const Geschoss& geschoss : m_Geschosse)
        if (geschoss.nGrundrisse > 0)
            return TRUE;
    return FALSE;
}

int CBauvorhaben::GetGeschossInhalt(BOOL bVoll) const
{
    if (!bVoll)
        return static_cast<int>(m_Geschosse.size());
    int nInhalt = 0;
    for (const Geschoss& geschoss : m_Geschosse)
        nInhalt += geschoss.nGrundrisse + geschoss.nBoeden;
    return nInhalt;
}
