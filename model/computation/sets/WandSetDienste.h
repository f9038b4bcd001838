// What the wall-plane set asks of the subsystems around the walls: the dormers (their adaptation of
// a wall set), the timber-frame walls (edge sills, wall panels and their openings, infill fields,
// members against a wall), the purlin supports and the wall corners. Each subsystem installs its
// part; until then none of them gives a plane and the set only stretches, cuts out its openings
// and its positions' planes.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"

class CEbene;
class CEckeWandWand;
class CGaupe;
class CGesbeFla;
class CHolz;
class CKantenPosition;
class CPfettenAuflager;
class CTraegerArray;
class CTraegerFlaeche;
class CWand;
class CWandPlatten;
class CAuswechslung;
class CTeilung;
template <class T> class Feld_Ptr;

class CWandSetDienste : public CInstallierbar<CWandSetDienste>
{
public:
    virtual ~CWandSetDienste() = default;

    // The dormer whose constructed roof plane the plane's framing identity belongs to; null for
    // any other plane.
    virtual CGaupe* GetGaupenSeite(const CTraegerFlaeche& flaeche) const;
    // The dormer checks the set's identity object and adapts the set to its wall.
    virtual void PasseWandSetAn(CGaupe& gaupe, CGesbeFla& set) const { (void)gaupe, (void)set; }

    // The area the edge sill of the position takes out of the wall plane; FALSE for none.
    virtual BOOL GetSchwellenFehlFlaeche(const CKantenPosition& position,
                                         CRefPointer<CTraegerFlaeche>& flaeche) const
    {
        (void)position, (void)flaeche;
        return FALSE;
    }
    // Whether the support's switch is set (then the bottom-plate stage leaves it out), and the area
    // it takes out of its wall; FALSE for none.
    virtual BOOL IsAuflagerGeschaltet(const CPfettenAuflager& auflager) const
    {
        (void)auflager;
        return FALSE;
    }
    // The support's own, from its cut body.
    virtual BOOL GetAuflagerFehlFlaeche(const CPfettenAuflager& auflager,
                                        CRefPointer<CTraegerFlaeche>& flaeche) const;

    // The wall-panel object of the wall's side, without making one; null when it has none.
    virtual CWandPlatten* FindeWandPlatten(CWand& wand, int nSeite) const
    {
        (void)wand, (void)nSeite;
        return nullptr;
    }
    // The area the window or door takes out of the panels for the division; FALSE for none.
    virtual BOOL GetPlattenFehlFlaeche(const CAuswechslung& oeffnung, const CTeilung& teilung,
                                       const CWandPlatten& platten,
                                       CRefPointer<CTraegerFlaeche>& flaeche) const
    {
        (void)oeffnung, (void)teilung, (void)platten, (void)flaeche;
        return FALSE;
    }

    // At an oblique T-corner into which the wall runs, the plane the corner cuts the wall with;
    // FALSE at any other corner or without a true plane.
    virtual BOOL GetEinlaufSchnittEbene(const CEckeWandWand& ecke, const CWand& wand, CEbene& ebene) const
    {
        (void)ecke, (void)wand, (void)ebene;
        return FALSE;
    }

    // Whether the member lies against the plane; if so its areas there are appended.
    virtual BOOL HolzLiegtAn(const CHolz& holz, CTraegerFlaeche& flaeche, CTraegerArray& fehlFlaechen) const
    {
        (void)holz, (void)flaeche, (void)fehlFlaechen;
        return FALSE;
    }
    // The plane's infill fields between the members of the set and the neighbours, with bSammeln
    // collected anew: the plane's own computation (GesbeFlaWand.cpp).
    virtual void BerechneGefache(CTraegerFlaeche& flaeche, CGesbeFla& set, BOOL bSammeln,
                                 const Feld_Ptr<CHolz>* pNachbarHolzArr) const;
};
