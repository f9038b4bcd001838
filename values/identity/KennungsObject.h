// CKennungsObject: an identity object, the model object that planes, faces, members and lists are
// traced back to. It stores nothing of its own: each model class answers its number, the superior
// object it belongs to, its kind code and its long and short texts from its place in the model.
// Things that refer to the same identity object belong together; identities are compared by
// address, never by their answers.
#pragma once

#include "values/target/DialogTarget.h"

class CKennungsObject : public CDialogTarget
{
    DECLARE_SERIAL(CKennungsObject)
public:
    // The kind codes of GetKennungsTyp; every class without an answer of its own gives kNeutral.
    enum KennungsTyp
    {
        kNeutral = 0,
        // Construction and profile planes of roof-plane kind 0, 3 and 5.
        kKonstruktionsflaeche = 1,
        kKonstruktionsflaecheArt3 = 3,
        kKonstruktionsflaecheArt5 = 4,
        // A roof-plane definition of kind 2, following the one below it.
        kFolgeflaeche = 2,
        kFachwerk = 5,
        kZangenTeilung = 7,
        // Ground plans, trusses and floors.
        kHausGrund = 9,
        kGaupe = 10,
        // A sprocket, roof-plane kind 4.
        kAufschiebling = 11,
        kKnaggenTeilung = 13,
        // The outer, inner and end faces of a layer.
        kSchichtAussen = 14,
        kSchichtInnen = 15,
        kSchichtKopf = 16
    };

    CKennungsObject() = default;

    virtual int GetNummer() const { return 0; }
    virtual CObject* GetBezugsObjekt() const { return nullptr; }
    virtual int GetKennungsTyp() const { return kNeutral; }
    virtual void GetBezeichnung(CString& text) const { text.Empty(); }
    virtual void GetKurzBezeichnung(CString& text) const { text.Empty(); }
    // Whether this object stands after the other in an identity set; no class of the system puts
    // one before another, so sets keep the order in which their members arrived.
    virtual BOOL IsAfter(const CKennungsObject* /*pOther*/) const { return FALSE; }
};
DECLARE_RUNTIME_CLASS_OF(CKennungsObject)
