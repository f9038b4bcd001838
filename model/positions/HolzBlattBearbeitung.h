// CHolzBlattBearbeitung: what the roof-timber sheet does when the dialog of a member position that it
// opened ends. Installed by the sheet; plainly OK accepts the entries and a cancel ends the input.
#pragma once

#include "core/ScopedInstall.h"
#include "sprache/common/ids/ComputationIds.h"

class CBasePosition;

class CHolzBlattBearbeitung : public CInstallierbar<CHolzBlattBearbeitung>
{
public:
    // The sheet's commands that enter and change ascending purlins, and that enter one on the
    // selected plane.
    static constexpr UINT kSteigendePfetteNeu = ID_STEIGENDE_PFETTE_NEU;
    static constexpr UINT kSteigendePfetteAendern = ID_STEIGENDE_PFETTE_AENDERN;
    static constexpr UINT kSteigendePfetteEbene = ID_STEIGENDE_PFETTE_EBENE;

    virtual ~CHolzBlattBearbeitung() = default;
    // OK of a position's dialog of one of the three commands: for a purlin position the building
    // computation recomputes the purlins of its edge or face placement; then the sheet takes the
    // command up. 0 accepts the entries.
    virtual int SteigendePfetten(CBasePosition& position, UINT nBefehl)
    {
        (void)position, (void)nBefehl;
        return 0;
    }
    // Cancel: the open sheet refreshes its lists and, unless it is busy, takes the command up again.
    virtual void Abgebrochen(UINT nBefehl) { (void)nBefehl; }
};
