// COeffnungsMakro: the window or door macro an opening was made from, as far as the members around
// the opening read it: on which of its sides they get a groove or slot for the frame, and the
// groove's measures. The openings subsystem fills in the rest of the macro.
#pragma once

#include "model/macros/Makro.h"
#include "values/Double.h"
#include "values/Int.h"

class COeffnungsMakro : public CMakro
{
    DECLARE_SERIAL(COeffnungsMakro)
public:
    COeffnungsMakro() = default;

    // A groove or slot at the opening's first side (at its reference point) and at its second side
    // (the reference point plus its width along the wall); a groove in the top face of the member
    // under the opening and in the bottom face of the one over it. 0 is off.
    Int m_ErsteSeite;
    Int m_ZweiteSeite;
    Int m_Unten;
    Int m_Oben;
    // Added to every groove's depth value, and how far every groove reaches beyond the opening at
    // both its ends.
    Double m_NutVersatz;
    // The groove's width and depth.
    Double m_NutBreite;
    Double m_NutTiefe;

    // The macro's base part, a version word (1) and the seven values in the order above.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(COeffnungsMakro)
