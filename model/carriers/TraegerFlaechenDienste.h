// What a carrier plane asks of the subsystems around it that are not there yet or sit above the
// model: the cascade deletion of a bay, the minimum hole areas of the settings, the beam division's
// joist direction, the roof-plane definitions' type and side, the dormers' kind and roof plane, the
// project's current storey, the main window's direction switch, the drawing areas' label switches,
// the roof layers, the load areas, the framings' walls and the dormers' framing switch, and the
// roof-plane definitions the project assigns to a constructed one. The running program installs
// its answers for the settings, the joist direction, the definitions, the dormers, the current
// storey and the direction switch; the questions of the subsystems not built yet (the bays'
// deletion and layout, the framing walls, the load areas, the roof layers' notice, the drawing
// areas' labels, the dormers' framing switch, the assigned definitions) keep the plain answer until
// those subsystems install theirs. The plain one deletes a bay with nothing else, counts every
// hole, knows no beam division, definition type, side, dormer kind, current storey, framing wall
// or assigned definition, labels every plan area unturned with edit marks, and tells nobody.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Object.h"

#include <vector>

class CBesitzerWand;
class CDachflaechenDialogTyp;
class CGaupe;
class CGefach;
class CGesbeFla;
class CHolz;
class CGeschoss;
class CKennungsObject;
class CKonstruktionsDachflaechenDialogTyp;
class CLastFlaeche;
class CTraegerFlaeche;
class CZeichenBereich;
template <class T> class Feld_Ptr;

class CTraegerFlaechenDienste : public CInstallierbar<CTraegerFlaechenDienste>
{
public:
    virtual ~CTraegerFlaechenDienste() = default;

    // Deletes the bay with everything that depends on it; it has left its plane already.
    virtual void LoescheGefach(CGefach& gefach) const { (void)gefach; }
    // The least area of a hole that a net area subtracts: the joist-layer value or the general one.
    virtual double GetMinLochInhalt(BOOL bBalkenlage) const
    {
        (void)bBalkenlage;
        return 0.0;
    }
    // The joist direction (plan angle) of the beam division on the plane; FALSE without one.
    virtual BOOL GetBalkenWinkel(const CTraegerFlaeche& flaeche, double& dWinkel) const
    {
        (void)flaeche, (void)dWinkel;
        return FALSE;
    }
    // The type of a roof-plane definition (0 constructed, 2 following, 3 dormer roof, 4 sprocket,
    // 5 dormer back) and its side code (1 front, 2 right, 3 back, 4 left); -1 and 0 unknown.
    virtual int GetDefinitionsTyp(const CBesitzerWand& definition) const
    {
        (void)definition;
        return -1;
    }
    virtual int GetSeitenCode(const CBesitzerWand& definition) const
    {
        (void)definition;
        return 0;
    }
    // The dormer's kind value; -1 unknown.
    virtual int GetGaupenArt(const CGaupe& gaupe) const
    {
        (void)gaupe;
        return -1;
    }
    // The carrier plane of the roof plane the dormer sits on, or null.
    virtual CTraegerFlaeche* GetGaupenDachFlaeche(const CGaupe& gaupe) const
    {
        (void)gaupe;
        return nullptr;
    }
    virtual CGeschoss* GetAktuellesGeschoss() const { return nullptr; }
    // The main window's switch that keeps reference directions unturned.
    virtual BOOL IsRichtungUngedreht() const { return FALSE; }
    // The roof layers hear that the roof plane's outline changed.
    virtual void MeldeDachflaecheGeaendert(CTraegerFlaeche& flaeche) const { (void)flaeche; }
    // What a drawing area tells the labels of planes: whether it shows the marks of hand edits,
    // whether its label switch is on, whether it is a 3D area, and its rotation in the plan.
    virtual BOOL ZeigtAenderungsMarken(const CZeichenBereich& bereich) const
    {
        (void)bereich;
        return TRUE;
    }
    virtual BOOL IsBeschriftungAn(const CZeichenBereich& bereich) const
    {
        (void)bereich;
        return TRUE;
    }
    virtual BOOL Is3DBereich(const CZeichenBereich& bereich) const
    {
        (void)bereich;
        return FALSE;
    }
    virtual double GetDrehung(const CZeichenBereich& bereich) const
    {
        (void)bereich;
        return 0.0;
    }
    // The house side of a dormer that carries the framing identity, or null.
    virtual CBesitzerWand* GetFachwerkWand(const CKennungsObject& fachwerk) const
    {
        (void)fachwerk;
        return nullptr;
    }
    // The dormer's switch for framing.
    virtual BOOL IsGaupenFachwerk(const CGaupe& gaupe) const
    {
        (void)gaupe;
        return FALSE;
    }
    // Appends the further roof-plane definitions the project assigns to the constructed one.
    virtual void GetZugeordneteDachflaechenTypen(const CKonstruktionsDachflaechenDialogTyp& definition,
                                                 std::vector<CDachflaechenDialogTyp*>& typen) const
    {
        (void)definition, (void)typen;
    }
    // The plane's infill fields laid out anew on the set's pieces with the members beside them,
    // the positions kept in the fields they fall in. Nothing until the timber-frame walls build it.
    virtual void BaueGefache(CTraegerFlaeche& flaeche, CGesbeFla& set, const Feld_Ptr<CHolz>& hoelzer) const
    {
        (void)flaeche, (void)set, (void)hoelzer;
    }
    // The load area takes its plane over again.
    virtual void AktualisiereLastflaeche(CLastFlaeche& last, CTraegerFlaeche& flaeche) const
    {
        (void)last, (void)flaeche;
    }
};
