// CAuswechslung: an opening or trimmer in a roof or wall plane, and the tie-beam trimmer
// CZangenWechsel. This is the least that the member keys read of them; the openings subsystem
// fills them in.
#pragma once

#include "values/target/DialogTarget.h"

class CStoerung;
class CTraegerFlaeche;

class CAuswechslung : public CDialogTarget
{
    DECLARE_DYNAMIC(CAuswechslung)
public:
    // The carrier plane the opening lies in, or null.
    virtual CTraegerFlaeche* GetTraegerFlaeche() const { return nullptr; }
    // The opening's outline as an obstruction, or null.
    virtual CStoerung* GetStoerung() const { return nullptr; }
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslung)

class CZangenWechsel : public CAuswechslung
{
    DECLARE_DYNAMIC(CZangenWechsel)
};
DECLARE_RUNTIME_CLASS_OF(CZangenWechsel)
