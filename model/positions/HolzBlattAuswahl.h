// CHolzBlattAuswahl: what the patterns and divisions whose dialogs the roof-timber sheet opens read
// of that sheet and ask of it: whether it is open, the carrier edges selected on it in the order
// they were picked, its two selection lists (the first holds carrier planes in the rafter and cleat
// modes, the second the members picked for a member command), the purlin ends and the brackets
// picked for the bracket commands, whether its input mode has ended,
// its current division, the shoring it edits, and its refresh after an edit and a command posted back to it.
// The sheet installs it while it is open; plainly no sheet is open and nothing is selected.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <vector>

class CBasePosition;
class CDialogTarget;
class CPositionsHolz;
class CRefObject;
class CTeilung;
class CTraegerFlaeche;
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
    // The i-th entry of the first selection list, counted from 0; null past the end.
    virtual CRefObject* GetAuswahlHolz(int i) const
    {
        (void)i;
        return nullptr;
    }
    // The i-th entry of the second selection list (0 to GetAnzahlAuswahlTH() - 1).
    virtual CRefObject* GetAuswahlTH(int i) const
    {
        (void)i;
        return nullptr;
    }
    virtual int GetAnzahlAuswahlTH() const { return 0; }
    // Whether the user ended the sheet's input mode, so that a cancelled dialog starts none again.
    virtual BOOL IstEingabeBeendet() const { return TRUE; }
    // The division whose dialog the sheet opened last; null for none.
    virtual CTeilung* GetAktuelleTeilung() const { return nullptr; }
    // The shoring whose input or edit the sheet has in progress; null for none.
    virtual CDialogTarget* GetAbstuetzungInBearbeitung() const { return nullptr; }
    // The carrier plane of that division; null for none.
    virtual CTraegerFlaeche* GetAktuelleTraegerFlaeche() const { return nullptr; }
    // After an edit: the sheet rebuilds its view and its pick lists.
    virtual void Aktualisieren() {}
    // The command is posted to the sheet's window, so that its input mode starts again.
    virtual void SendeBefehl(UINT nBefehl) { (void)nBefehl; }
    // The sheet drops every selection set, their marks with them, and shows the model again.
    virtual void EntferneSelektionen() {}
    // A chimney's dialog changed a value: the sheet's chimney view shows the stack's outline.
    virtual void ZeigeKaminVorschau(const std::vector<CPunkt>& ecken) { (void)ecken; }
    // A chimney's dialog ended: the sheet drops its roof-plane selection (with bVerworfen its pick
    // lists too) and shows the model again.
    virtual void KaminBeendet(BOOL bVerworfen) { (void)bVerworfen; }
    // Whether the timber already on the one picked edge goes for the new timber: the sheet asks
    // the user; plainly it goes.
    virtual BOOL BestaetigeHoelzerErsetzen() const { return TRUE; }

    // The purlin ends picked for new brackets, in pick order: the i-th member, counted from 0, and
    // the face kind of its head in nKopf (5 start, 6 end); null past the end.
    virtual CPositionsHolz* GetKonsolenKopf(int i, int& nKopf) const
    {
        (void)i, (void)nKopf;
        return nullptr;
    }
    virtual int GetKonsolenKopfAnzahl() const { return 0; }
    // The brackets picked for an edit, in pick order, counted from 0; null past the end.
    virtual CBasePosition* GetAuswahlKonsole(int i) const
    {
        (void)i;
        return nullptr;
    }
    virtual int GetAuswahlKonsolenAnzahl() const { return 0; }

    // Who answers for a post's or a brace's value changed in a dialog under the command: under
    // the sheet's shoring commands (new, edit), with the sheet open and a shoring in its edit,
    // that shoring, whose OnUpdateDataItemEx takes the change unchanged; else null, and the
    // pattern answers for itself.
    CDialogTarget* GetAbstuetzungFuer(UINT nBefehl) const;
};
