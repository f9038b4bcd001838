// CFachwerkKennung: the identity a dormer's wall carrier planes are filed under, standing for one
// house side of the dormer (its front or a cheek), so that the plane leads back to that side and
// through it to the dormer. The dormer owns one for each of its sides 1, 4 and 2.
#pragma once

#include "core/RefPointer.h"
#include "values/identity/KennungsObject.h"

class CFachwerkKennung : public CKennungsObject
{
    DECLARE_SERIAL(CFachwerkKennung)
public:
    CFachwerkKennung();
    explicit CFachwerkKennung(CKennungsObject* pSeite);
    ~CFachwerkKennung() override;

    // The dialog-target part, then the side as an object reference; no version word of its own.
    void Serialize(CArchive& ar) override;

    // The side's number, 0 without a side.
    int GetNummer() const override;
    CObject* GetBezugsObjekt() const override { return GetSeite(); }
    int GetKennungsTyp() const override { return kFachwerk; }
    // The side's texts; without a side the text is left as it is.
    void GetBezeichnung(CString& text) const override;
    void GetKurzBezeichnung(CString& text) const override;

    // The house side it stands for; null once that side is gone.
    CKennungsObject* GetSeite() const { return m_pSeite; }

private:
    CPtr<CKennungsObject> m_pSeite;
};
DECLARE_RUNTIME_CLASS_OF(CFachwerkKennung)
