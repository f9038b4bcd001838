/*
 * Passes the number and both texts on to the side held in m_pSeite; the getters check for null
 * because the default constructor leaves it empty until Serialize reads it.
 */
#include "model/openings/FachwerkKennung.h"

#include "core/ReadObjectOf.h"

IMPLEMENT_SERIAL(CFachwerkKennung, CKennungsObject, 1)

CFachwerkKennung::CFachwerkKennung() = default;

CFachwerkKennung::CFachwerkKennung(CKennungsObject* pSeite) : m_pSeite(pSeite) {}

CFachwerkKennung::~CFachwerkKennung() = default;

void CFachwerkKennung::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    // Written and read at the same place, directly after the base part.
    if (ar.IsStoring())
        ar << m_pSeite;
    else
        ar >> m_pSeite;
}

int CFachwerkKennung::GetNummer() const
{
    return m_pSeite ? m_pSeite->GetNummer() : 0;
}

void CFachwerkKennung::GetBezeichnung(CString& text) const
{
    if (m_pSeite)
        m_pSeite->GetBezeichnung(text);
}

void CFachwerkKennung::GetKurzBezeichnung(CString& text) const
{
    if (m_pSeite)
        m_pSeite->GetKurzBezeichnung(text);
}
