// CHolzBlattAuswahl: what the patterns and positions whose dialogs the roof-timber sheet opens read
// of that sheet and ask of it: whether it is open, the carrier edges selected on it in the order they
// were picked, its second selection list (the members picked for a command), its refresh after an
// edit and a command posted back to it. The sheet installs it while it is open; plainly no sheet is
// open, nothing is selected and nothing is done.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CDataBaseObject;
class CTraegerKante;

class CHolzBlattAuswahl : public CInstallierbar<CHolzBlattAuswahl>
{
public:
    virtual ~CHolzBlattAuswahl() = default;
    virtual BOOL IstOffen() const { return FALSE; }
    // The i-th selected edge, counted from 0; null past the end.
    virtual CTraegerKante* GetAuswahlKante(int i) const
    {
        (void)i;
        return nullptr;
    }
    virtual int GetAuswahlKantenAnzahl() const { return 0; }
    // The i-th entry of the second selection list, counted from 0; null past the end.
    virtual CDataBaseObject* GetAuswahlTH(int i) const
    {
        (void)i;
        return nullptr;
    }
    // The sheet shows the model again after an edit of its command.
    virtual void NachBearbeitung() const {}
    // The command is posted to the sheet's window, so that its input mode starts again.
    virtual void SendeBefehl(UINT nBefehl) const { (void)nBefehl; }
};
