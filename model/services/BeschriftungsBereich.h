// CBeschriftungsBereich: what the labels of model objects ask of the drawing area that shows them:
// the label kinds its flag word asks for and the view angles a label's direction is turned back
// by. The drawing framework's work area answers it.
#pragma once

#include "platform/base/Types.h"

class CBeschriftungsBereich
{
public:
    // Flag bits: members labelled with their names, or with their piece numbers.
    static constexpr DWORD kNamenBeschriftung = 0x100000;
    static constexpr DWORD kNummernBeschriftung = 0x200000;

    virtual ~CBeschriftungsBereich() = default;

    virtual DWORD GetFlags() const = 0;
    // View angle n (1 to 3) in radians.
    virtual double GetAnsichtWinkel(int n) const = 0;
};
