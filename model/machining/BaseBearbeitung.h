// CBaseBearbeitung: a machining that changes members' bodies. This is the least that machining
// numbering reads of it, its creation number; the machining subsystem fills it in.
#pragma once

#include "values/target/DialogTarget.h"

class CBaseBearbeitung : public CDialogTarget
{
    DECLARE_DYNAMIC(CBaseBearbeitung)
public:
    // Takes the next creation number.
    CBaseBearbeitung();

    // The program-wide count of machinings made before this one, plus 1.
    int GetNummer() const { return m_nNummer; }

private:
    int m_nNummer;
};
DECLARE_RUNTIME_CLASS_OF(CBaseBearbeitung)
