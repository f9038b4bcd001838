// CZangenBohrungsDienste: what a drilling asks of the bolt drillings through double ties, which own
// three drillings of kind 1 each: when the drilling's member goes, the bolt drilling that holds the
// drilling goes with it. The joints of the double ties install theirs; the plain one knows none.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CBohrung;

class CZangenBohrungsDienste : public CInstallierbar<CZangenBohrungsDienste>
{
public:
    virtual ~CZangenBohrungsDienste() = default;

    // Deletes the bolt drilling that holds the drilling, through the cascade deletion; whether there
    // was one.
    virtual BOOL LoescheBesitzerVon(const CBohrung& bohrung)
    {
        (void)bohrung;
        return FALSE;
    }
};
