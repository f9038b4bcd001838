// CWandFenster: the window a dormer puts into its front wall. It stands on the wall carrier plane
// with its obstruction at a position along the wall, a width and an opening height, its reference
// point at the sill's height; its two member patterns are the lintel and the railing. This is the
// least the dormer needs of a wall window; the timber-frame walls fill in the rest.
#pragma once

#include "model/openings/BaseFenster.h"

class CWechsel;

class CWandFenster : public CBaseFenster
{
    DECLARE_SERIAL(CWandFenster)
public:
    // The two member patterns, by what they are to the dormer.
    enum Muster
    {
        kSturz = 0,
        kBruestung = 1
    };

    // For the archive: no plane, every value 0 and unset.
    CWandFenster() = default;
    // A window on the wall plane, in the store with bInDataBase: its flags, layer and pen as a
    // window of its own plane's.
    CWandFenster(CTraegerFlaeche* pWand, BOOL bInDataBase);

    // The window's part, a version word 1, then position, width, opening height and sill height.
    void Serialize(CArchive& ar) override;

    BOOL IsWandFenster() const override { return TRUE; }

    // Binds the window and its obstruction to the wall plane (after the wall was computed anew).
    void SetWandFlaeche(CTraegerFlaeche* pWand);
    // The lintel (the upper trimmer) or the railing (the lower one); null for none.
    CWechsel* GetMuster(Muster nMuster) const;
    // The obstruction from the values: at the position along the wall from the plane's left end,
    // at the sill height above the wall's lowest point, of the width and opening height.
    void Aktualisiere();

    // Along the wall from the wall plane's left end, the width, the opening height and the sill's
    // height above the wall plane's foot; a value the user entered (state 1) the dormer keeps.
    Double m_Position;
    Double m_Breite;
    Double m_OeffnungsHoehe;
    Double m_BruestungsHoehe;
};
DECLARE_RUNTIME_CLASS_OF(CWandFenster)
