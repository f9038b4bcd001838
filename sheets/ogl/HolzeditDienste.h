// CHolzeditDienste: what the member-editing sheet needs of the machining framework and the member
// subsystem: the resets of machinings through the cascade deletion, the recomputation of a member
// and the machining lists (sheets/members/HolzBearbeitungsInfo.h), and the member numbering that
// runs before a member is named.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CArbeitsBlatt;
class CHolz;

class CHolzeditDienste : public CInstallierbar<CHolzeditDienste>
{
public:
    virtual ~CHolzeditDienste() = default;

    // The processing list of the member (tool id 3062 every machining, 33725 the user's): the user
    // may delete chosen ones; OK and Delete start the tool of the id again.
    virtual void ZeigeBearbeitungsListe(CHolz& holz, CArbeitsBlatt* pBlatt, UINT nId);
    // Every machining of the member is taken back.
    virtual void BearbeitungenZuruecksetzen(CHolz& holz);
    // The member's body is computed again, with its machinings or without them.
    virtual void Aktualisieren(CHolz& holz, BOOL bMitBearbeitungen);
    // The building computation works off its automatic machinings; every machining with a nonzero
    // flag word goes with those depending on it, and its members are computed again without them.
    virtual void AlleBearbeitungenZuruecksetzen();
    // Every machining none of whose member links is set goes.
    virtual void VerwaisteBearbeitungenLoeschen();
    // "Reset > Last": the machinings the user made, newest first; the chosen ones go and their
    // members are computed again.
    virtual void LetzteBearbeitungenZuruecksetzen(CArbeitsBlatt* pBlatt);
    // Every member gets its current number and name: the numbering of roof, walls and storeys.
    virtual void NummeriereHoelzer();
};
