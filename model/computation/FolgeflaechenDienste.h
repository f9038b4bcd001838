// What the division asks of the roof-plane definitions to find where its members meet a following
// plane: the offset of a definition along the slope and the definitions of the other ground plans
// that share its compound. The roof planes install it; until then there is no offset and no other
// ground plan.
#pragma once

#include "core/ScopedInstall.h"

#include <vector>

class CDachflaechenDialogTyp;

class CFolgeflaechenDienste : public CInstallierbar<CFolgeflaechenDienste>
{
public:
    virtual ~CFolgeflaechenDienste() = default;
    // The definition's offset, which moves its third reference point up the slope.
    virtual double GetVersatz(const CDachflaechenDialogTyp& definition)
    {
        (void)definition;
        return 0.0;
    }
    // Appends the definitions of every ground plan with the definition's compound link value.
    virtual void GetVerbundDefinitionen(const CDachflaechenDialogTyp& definition,
                                        std::vector<CDachflaechenDialogTyp*>& definitionen)
    {
        (void)definition, (void)definitionen;
    }
};
