// The parts of a window or door that an opening holds beside its hole: the frame CRahmen, the
// reveal CLeibung, the pane CScheibe and the door leaf CTuerFlaeche. Each is a graphic object of
// its own (the opening dialog edits its 3D display) that holds the solid its opening built for it
// (a roof window's frame ring and pane) and shows that solid; the solid is built again from the
// opening, never stored: each part is stored as its dialog target's part alone.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/MultiPlane.h"
#include "values/target/DialogTarget.h"

class COeffnungsTeil : public CDialogTarget
{
    DECLARE_DYNAMIC(COeffnungsTeil)
public:
    CMultiPlane* GetKoerper() const { return m_pKoerper; }
    void SetKoerper(CMultiPlane* pKoerper) { m_pKoerper = pKoerper; }
    // The solid, when there is one.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;

private:
    CRefPointer<CMultiPlane> m_pKoerper;
};
DECLARE_RUNTIME_CLASS_OF(COeffnungsTeil)

class CRahmen : public COeffnungsTeil
{
    DECLARE_SERIAL(CRahmen)
};
DECLARE_RUNTIME_CLASS_OF(CRahmen)

class CLeibung : public COeffnungsTeil
{
    DECLARE_SERIAL(CLeibung)
};
DECLARE_RUNTIME_CLASS_OF(CLeibung)

class CScheibe : public COeffnungsTeil
{
    DECLARE_SERIAL(CScheibe)
};
DECLARE_RUNTIME_CLASS_OF(CScheibe)

class CTuerFlaeche : public COeffnungsTeil
{
    DECLARE_SERIAL(CTuerFlaeche)
};
DECLARE_RUNTIME_CLASS_OF(CTuerFlaeche)
