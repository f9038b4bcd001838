/*
 * Chooses a target from the command first and the sheet's state second, and keeps nothing itself.
 */
#include "model/positions/HolzBlattAuswahl.h"

#include "sprache/common/ids/ComputationIds.h"

CDialogTarget* CHolzBlattAuswahl::GetAbstuetzungFuer(UINT nBefehl) const
{
    if (nBefehl != ID_ABSTUETZUNG_EINGABE && nBefehl != ID_ABSTUETZUNG_BEARBEITEN)
        return nullptr;
    return IstOffen() ? GetAbstuetzungInBearbeitung() : nullptr;
}
