// The two machining lists that delete: the processing list of one member (F12 and "Reset >
// Selection" of the 3D member-machining sheet), and "Reset > Last", every machining the user made,
// newest first. Each runs its list dialog inside its constructor; what the user chose for deletion
// goes with its dependants (also while the building computation is off), then its members are
// computed again. Failures end the run quietly
// (shown with /CATCH); what was deleted before stays deleted.
#pragma once

#include "platform/base/Types.h"

class CArbeitsBlatt;
class CHolz;

class CHolzBearbeitungsInfo
{
public:
    // The key of F12's pick, which lists every machining; the reset pick lists only the user's.
    static constexpr UINT kTasteF12 = 0x7B;

    // OK and Delete start the same tool again: F12's by the key, the reset by its command. Edit
    // leaves it ended.
    CHolzBearbeitungsInfo(CHolz& holz, CArbeitsBlatt& blatt, UINT nToolId);
};

class CBerarbeitung_loeschen_letzte
{
public:
    explicit CBerarbeitung_loeschen_letzte(CArbeitsBlatt* pBlatt);
};
