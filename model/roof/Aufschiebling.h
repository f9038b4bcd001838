// CAufschiebling: a sprocket plane, a short flatter plane at the eaves below the main plane of a
// house side that meets it at a kink. It adds nothing to the definition it derives from but its
// kind (4), its stored version and its names.
#pragma once

#include "model/roof/DachflaechenDialogTyp.h"

class CAufschiebling : public CDachflaechenDialogTyp
{
    DECLARE_SERIAL(CAufschiebling)
public:
    CAufschiebling() { SetArt(kAufschiebling); }

    // Version 1 written; versions 1 and 2 read, which store nothing of their own.
    void Serialize(CArchive& ar) override;

    // Text 40020, a blank and the main plane's running number; that number followed by the
    // first letter of the same text.
    CString GetLangname() const override;
    CString GetKurzname() const override;
    // The plane's line from its first point to its kink with the main plane, and its purlin's
    // cross-section; no markers.
    int GetSchnittKanten(const CZeichenBereich* pBereich, CGraphObjArray& kanten) override;
    // The first point, origin and foot point and the pitch, without the added angle.
    void GetEbenenPunkteOhneZusatz(CPunkt& erster, CPunkt& ursprung, CPunkt& fuss, double& dNeigung) const;
};
DECLARE_RUNTIME_CLASS_OF(CAufschiebling)
