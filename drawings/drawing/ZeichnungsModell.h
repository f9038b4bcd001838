// CZeichnungsModell: what the drawings' add operations ask of model subsystems that do not yet
// expose it themselves: the windows and doors with their own tests and 3D bodies, the
// parts of composite objects (plates, trestle members, strap metal parts), the objects a layer set
// adds, and the underlays of the data exchange; and the chimneys and the dormers with their
// bodies, which the plain one reads from the model. Each subsystem fills in its answers by installing its own
// (CScopedInstall); the plain one knows none of the others, so the add operations add nothing for
// them.
#pragma once

#include "core/RefObjectArray.h"
#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

#include <vector>

class CArbeitsBereich;
class CArbeitsZeichnung;
class CBasePosition;
class CGraphObj;
class CGraphObjArray;
class CMultiPlane;
class CSchichten;
class CTraegerFlaeche;
class CWand;

class CZeichnungsModell : public CInstallierbar<CZeichnungsModell>
{
public:
    enum class EOeffnung
    {
        WandFenster,
        DachFenster,
        Tuer
    };
    struct SOeffnung
    {
        CGraphObj* pObjekt = nullptr;
        EOeffnung eArt = EOeffnung::WandFenster;
    };
    // A dormer as the drawings read it: its kind (5 to 7 a curved roof), the direction of the roof
    // plane it sits on, the faces of its first carrier body but those of kind 4 (whether it has
    // that body), of its second carrier body (unless suppressed) and of its curved roof's carrier
    // body (with the body, whose edges the top-view icon draws), the roof-plane faces of the
    // building that belong to it, and the first object of its first body's identity list that
    // holds house side 1.
    struct SGaupe
    {
        int nArt = 0;
        double dDachRichtung = 0.0;
        BOOL bErsterKoerper = FALSE;
        std::vector<CGraphObj*> ersteFlaechen;
        std::vector<CGraphObj*> zweiteFlaechen;
        BOOL bUnterdrueckt = FALSE;
        const CMultiPlane* pBogenKoerper = nullptr;
        std::vector<CGraphObj*> bogenFlaechen;
        std::vector<CGraphObj*> dachFlaechen;
        CGraphObj* pSeite1Objekt = nullptr;
        static bool IsGebogen(int nArt) { return nArt >= 5 && nArt <= 7; }
    };

    virtual ~CZeichnungsModell() = default;

    // The windows (wall and roof windows) and the doors of the project store, in store order; the
    // plain one reads the roof windows from the model.
    virtual std::vector<SOeffnung> GetOeffnungen() const;
    // The chimneys of the project store, in store order.
    virtual std::vector<CGraphObj*> GetKamine() const;
    // The own test of a window, door or chimney: whether it lies on the carrier plane; an opening
    // answers whether it lies in the plane, anything else FALSE.
    virtual BOOL LiegtAuf(const CGraphObj& objekt, const CTraegerFlaeche& flaeche) const;
    // A glass pane's or a door leaf's two dimensions, across which a stretched texture is drawn
    // once; false for every other object.
    virtual BOOL GetScheibenMasse(const CGraphObj& /*objekt*/, double& /*dErstes*/,
                                  double& /*dZweites*/) const
    {
        return FALSE;
    }
    // The 3D bodies of an opening: up to three of a window, two of a door.
    // The plain one gives a roof window's frame and pane.
    virtual std::vector<CMultiPlane*> GetOeffnungsKoerper(const CGraphObj& oeffnung) const;
    // The dormers of every roof plane of every ground plan of the roof-ground storey, in the
    // storey's order of dormers (GetAlleGaupen).
    virtual std::vector<SGaupe> GetGaupen() const;
    // The face object a plane position holds; null without one.
    virtual CGraphObj* GetPositionsFlaeche(const CBasePosition& /*position*/) const { return nullptr; }
    // The parts a composite object brings into a drawing, in their own order: the plates of a
    // wall-plate or floor-panel set, the members of a strut trestle. None for other objects.
    virtual void SammleTeile(const CGraphObj& /*objekt*/, CRefObjectArray<CGraphObj>& /*teile*/) const {}
    // The metal part of a wind-bracing strap and its number; null without one.
    virtual CGraphObj* GetBlech(const CGraphObj& /*band*/, int& /*nNummer*/) const { return nullptr; }
    // A layer set adds its objects to the drawing; whether it added any.
    virtual BOOL AddSchichtenObjekte(CSchichten& /*schichten*/, CArbeitsZeichnung& /*zeichnung*/,
                                     const CArbeitsBereich* /*pBereich*/, CGraphObjArray* /*pGO*/) const
    {
        return FALSE;
    }
    // One layer of a wall's layer set: the faces of its inner face body, then the members or
    // plates its kind brings; appended to the two arrays.
    virtual void SammleSchicht(const CWand& /*wand*/, int /*nSchicht*/,
                               const CArbeitsZeichnung& /*zeichnung*/,
                               CRefObjectArray<CGraphObj>& /*flaechen*/,
                               CRefObjectArray<CGraphObj>& /*teile*/) const
    {
    }
    // The document's DXF underlay and, with the switch /DDS, its DDS object add their objects for
    // the area; whether the underlay exists.
    virtual BOOL AddDXF(const CArbeitsBereich* /*pBereich*/, CGraphObjArray& /*ziel*/) const { return FALSE; }
    virtual BOOL AddDDS(const CArbeitsBereich* /*pBereich*/, CGraphObjArray& /*ziel*/) const { return FALSE; }
};
