// The program's answers to what the cascade removal asks of the subsystems around it. A deleted
// dormer takes the carrier planes of its framing identities and of its sides' definitions with it,
// so that no wall plane of a dormer that is gone stays in the building's carrier body. The steps of
// the subsystems not built yet keep the removal's plain behaviour. The application installs it for
// its lifetime.
#pragma once

#include "model/removal/LoeschNachbarn.h"

class CProgrammLoeschNachbarn : public CLoeschNachbarn
{
public:
    // The dormer's front, left and right framing identities and the definitions of its sides 1, 4
    // and 2, as far as it has them.
    void SammleGaupenKennungen(CGaupe& gaupe, std::vector<CKennungsObject*>& kennungen) override;

private:
    CScopedInstall<CLoeschNachbarn> m_Install{this};
};
