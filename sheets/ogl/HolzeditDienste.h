// CHolzeditDienste: what the member-editing sheet needs of the machining framework, which is built
// later: the machining list of one member, the resets of machinings and the recomputation of a member
// with or without them. The plain one answers for a project without machinings: nothing to reset, and
// the list tells the user that it cannot be shown yet.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CArbeitsBlatt;
class CHolz;

class CHolzeditDienste : public CInstallierbar<CHolzeditDienste>
{
public:
    // "The machining list cannot be shown yet."
    static constexpr UINT kKeineListe = 13256;

    virtual ~CHolzeditDienste() = default;

    // The member's machinings with a nonzero flag word in the machining list; the user may delete
    // chosen ones. The caller then lets the user go on picking.
    virtual void ZeigeBearbeitungsListe(CHolz& holz, CArbeitsBlatt* pBlatt, UINT nId);
    // Every machining of the member is taken back.
    virtual void BearbeitungenZuruecksetzen(CHolz&) {}
    // The member's body is computed again, with its machinings or without them.
    virtual void Aktualisieren(CHolz&, BOOL /*bMitBearbeitungen*/) {}
    // The building computation works off its automatic machinings; every machining with a nonzero
    // flag word goes with those depending on it, and its members are computed again without them.
    virtual void AlleBearbeitungenZuruecksetzen() {}
    // Every machining none of whose member links is set goes.
    virtual void VerwaisteBearbeitungenLoeschen() {}
    // The machining choice of the machinings with a flag word and a member: the chosen ones go and
    // their members are computed again.
    virtual void LetzteBearbeitungenZuruecksetzen();
};
