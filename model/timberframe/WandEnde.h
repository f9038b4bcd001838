// CWandEnde: how a timber-frame wall ends at its start or its end where no other wall meets it:
// the corner studs there and an oblique end in plan. Every house side owns two. This is the
// least the ground plan needs: the values and the stored form; the timber-frame subsystem adds the
// dialog, the oblique-end offsets and the corner studs.
#pragma once

#include "core/RefPointer.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"
#include "values/identity/KennungsObject.h"

class CBasePosition;
class CBesitzerWand;
class CHolz;

class CWandEnde : public CKennungsObject
{
    DECLARE_SERIAL(CWandEnde)
public:
    CWandEnde();
    // The end of the wall, with the corner-stud kind and the offset of the first stud (both set).
    CWandEnde(CBesitzerWand* pWand, int nArt, double dVersatz);
    ~CWandEnde() override;

    // Stored in version 3; versions 1 to 3 are read.
    void Serialize(CArchive& ar) override;
    int GetKennungsTyp() const override { return kFachwerk; }

    // The wall end's treatment of one of its corner posts' members, inside the post's body
    // finishing. Nothing until the timber-frame subsystem builds the wall end's corner studs.
    virtual void BearbeiteEckPfosten(CBasePosition& position, CHolz& holz) const
    {
        (void)position;
        (void)holz;
    }

    CPtr<CBesitzerWand> m_pWand;
    // 0 no corner studs, 1 one, 2 and 3 two.
    Int m_Art;
    Double m_Versatz;
    // The oblique angle of the end; 0 is a square end.
    Winkel m_Winkel;
    Double m_LaengeA;
    Double m_LaengeB;
};
DECLARE_RUNTIME_CLASS_OF(CWandEnde)
