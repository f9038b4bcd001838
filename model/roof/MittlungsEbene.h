// CMittlungsEbene: a plane of the roof intersection, built from a roof-plane definition, for which
// it answers: its number, kind and texts are the definition's, and the definition is its superior
// object. Its geometry belongs to the roof intersection.
#pragma once

#include "core/RefPointer.h"
#include "model/roof/DachflaechenDialogTyp.h"

class CMittlungsEbene : public CKennungsObject
{
    DECLARE_DYNAMIC(CMittlungsEbene)
public:
    explicit CMittlungsEbene(CDachflaechenDialogTyp* pDefinition = nullptr) : m_pDefinition(pDefinition) {}

    CDachflaechenDialogTyp* GetDefinition() const { return m_pDefinition; }

    // Neutral answers without a definition.
    int GetNummer() const override;
    CObject* GetBezugsObjekt() const override { return GetDefinition(); }
    int GetKennungsTyp() const override;
    void GetBezeichnung(CString& text) const override;
    void GetKurzBezeichnung(CString& text) const override;

private:
    CRefPointer<CDachflaechenDialogTyp> m_pDefinition;
};
DECLARE_RUNTIME_CLASS_OF(CMittlungsEbene)
