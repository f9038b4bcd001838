#include "model/roof/MittlungsEbene.h"

IMPLEMENT_DYNAMIC(CMittlungsEbene, CKennungsObject)

int CMittlungsEbene::GetNummer() const
{
    const CDachflaechenDialogTyp* pDefinition = m_pDefinition;
    return pDefinition ? pDefinition->GetNummer() : CKennungsObject::GetNummer();
}

int CMittlungsEbene::GetKennungsTyp() const
{
    const CDachflaechenDialogTyp* pDefinition = m_pDefinition;
    return pDefinition ? pDefinition->GetKennungsTyp() : CKennungsObject::GetKennungsTyp();
}

void CMittlungsEbene::GetBezeichnung(CString& text) const
{
    if (const CDachflaechenDialogTyp* pDefinition = m_pDefinition)
        pDefinition->GetBezeichnung(text);
    else
        CKennungsObject::GetBezeichnung(text);
}

void CMittlungsEbene::GetKurzBezeichnung(CString& text) const
{
    if (const CDachflaechenDialogTyp* pDefinition = m_pDefinition)
        pDefinition->GetKurzBezeichnung(text);
    else
        CKennungsObject::GetKurzBezeichnung(text);
}
