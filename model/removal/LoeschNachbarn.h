// What the cascade removal asks of the subsystems around it (the building computation hears of
// deleted divisions, positions, members and layers directly): the openings' marking, the
// divisions' recomputation and the walls' post divisions, openings and dormers, timber-frame layers,
// bays and gable divisions, wall corners, strut trestles, purlin supports, linked machinings and the
// member sheet.
// Each subsystem installs its part as it is built; until then a step finds nothing to unhook.
#pragma once

#include "core/FeldPtr.h"
#include "core/ScopedInstall.h"

#include <vector>

class CAuswechslung;
class CBaseBearbeitung;
class CBasePosition;
class CFachwerkLage;
class CGaupe;
class CGefachPosition;
class CHolz;
class CKennungsObject;
class CStrebenBock;
class CTeilung;
class CTeilungsPosition;

class CLoeschNachbarn : public CInstallierbar<CLoeschNachbarn>
{
public:
    virtual ~CLoeschNachbarn() = default;

    // ---- the building computation
    // The divisions of the planes the opening touches are marked for recomputation.
    virtual void AuswechslungGeloescht(CAuswechslung& auswechslung) { (void)auswechslung; }
    // Deletes the divisions and surface positions on the planes whose ground plan is the dormer.
    virtual void GaupeGeloescht(CGaupe& gaupe) { (void)gaupe; }
    // Whether edge positions are set aside while the eaves sheet edits.
    virtual BOOL HatAbgelegteKantenPositionen() const { return FALSE; }

    // ---- divisions
    // The division has lost the position (its pattern may be recomputed then).
    virtual void EntferneAusTeilung(CTeilung& teilung, CTeilungsPosition& position)
    {
        (void)teilung, (void)position;
    }
    // The walls whose post division it is forget the division.
    virtual void VergissPfostenTeilung(CTeilung& teilung) { (void)teilung; }

    // ---- openings and dormers
    // Whether the opening held the position and dropped it.
    virtual BOOL EntfernePosition(CAuswechslung& auswechslung, CBasePosition& position)
    {
        (void)auswechslung, (void)position;
        return FALSE;
    }
    // The roof layers, or the wall's layer build-up, let go of the opening.
    virtual void AuswechslungAbmelden(CAuswechslung& auswechslung) { (void)auswechslung; }
    // The dormer updates the purlin positions and rafter divisions of its sides' definitions and
    // deletes its own positions and its opening.
    virtual void LoeseGaupe(CGaupe& gaupe) { (void)gaupe; }
    // The roof plane the dormer sits on drops it.
    virtual void GaupeVomDach(CGaupe& gaupe) { (void)gaupe; }
    // The identity objects whose planes go with the dormer: its front, left and right framing and
    // the definitions of its sides 1, 4 and 2.
    virtual void SammleGaupenKennungen(CGaupe& gaupe, std::vector<CKennungsObject*>& kennungen)
    {
        (void)gaupe, (void)kennungen;
    }

    // ---- timber-frame walls
    virtual void EntferneAusFachwerkLage(CBasePosition& position) { (void)position; }
    virtual void EntferneAusFachwerkLage(CAuswechslung& auswechslung) { (void)auswechslung; }
    // The bay position it links to, every framing layer and its bay forget it.
    virtual void LoeseGefachPosition(CGefachPosition& position) { (void)position; }
    // The gable division of the sill's wall that refers to the position forgets it.
    virtual void VergissInGiebelTeilung(CBasePosition& position) { (void)position; }
    virtual void SammlePositionen(CFachwerkLage& lage, Feld_Ptr<CBasePosition>& positionen)
    {
        (void)lage, (void)positionen;
    }
    // Every wall corner forgets the corner-stud position.
    virtual void VergissInEcken(CBasePosition& position) { (void)position; }

    // ---- strut trestles: its owning position forgets it; its division and positions
    virtual CTeilung* LoeseStrebenBock(CStrebenBock& bock, Feld_Ptr<CBasePosition>& positionen)
    {
        (void)bock, (void)positionen;
        return nullptr;
    }

    // ---- what LoescheAlles removes by the objects' own deletion
    virtual void LoescheEcken() {}
    virtual void LoescheGiebelTeilungen() {}
    virtual void LoeschePfettenAuflager() {}

    // ---- machinings
    // An eaves-boarding notch resets its rafter's eaves value.
    virtual void SetzeTraufwertZurueck(CBaseBearbeitung& bearbeitung) { (void)bearbeitung; }
    // The machinings linked to a tie bolt drilling or a ridge lap, unlinked from it.
    virtual void LoeseVerknuepfte(CBaseBearbeitung& bearbeitung, Feld_Ptr<CBaseBearbeitung>& verknuepfte)
    {
        (void)bearbeitung, (void)verknuepfte;
    }

    // ---- the member sheet lets the member go from its selection
    virtual void AusHolzAuswahl(CHolz& holz) { (void)holz; }
};
