// CZeichnung3DDrauf: the view from above with measures: the whole model, then dimension chains on
// the four sides of the roof-ground storey's outline and angle dimensions at its corners (only when
// the view looks straight down), per roof plane a chain along its eaves and a chain of the objects
// in it, a chain along every purlin, and a legend of the member texts the settings switch on.
//
// The roof planes' chains stand on layer 0, which the view does not draw, except those of the
// plane with the longest eaves on each of the four sides: they move to layers 5 and 1. A plane
// whose choice the user fixed (its rafter-dimension switch set by hand) keeps the layers its switch
// says, and takes no part in the choice of the others.
#pragma once

#include "drawings/kinds/Zeichnung3D.h"
#include "geometry/Punkt2D.h"

class CGOMass;
class CHolz;
class CTraegerFlaeche;

class CZeichnung3DDrauf : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnung3DDrauf)
public:
    // Pen and layer of the side chains and the angle dimensions.
    static constexpr WORD kSeitenStift = 6;
    static constexpr WORD kSeitenLayer = 9;
    // The item code of the outline corners on the side chains.
    static constexpr WORD kEckCode = 9;
    // The side chains' distances.
    static constexpr double kSeitenAbstand = -5.0;
    static constexpr double kTextSeite = -1.0;
    // The roof planes' eaves chains: pen, distance, and the pens and item codes of the reference
    // point, the rafter positions and the plane's corners.
    static constexpr WORD kTraufStift = 3;
    static constexpr double kTraufAbstand = -7.0;
    static constexpr WORD kBezugsCode = 1;
    static constexpr WORD kBezugsStift = 6;
    static constexpr WORD kSparrenCode = 5;
    static constexpr WORD kEckenCode = 10;
    static constexpr WORD kEckenStift = 5;
    // The roof planes' object chains and their dormer items.
    static constexpr WORD kObjektStift = 6;
    static constexpr double kObjektAbstand = -12.0;
    static constexpr WORD kGaupenCode = 9;
    // The layers of the chains: hidden, and shown for the longest eaves of a side.
    static constexpr WORD kVerborgenLayer = 0;
    static constexpr WORD kTraufLayer = 5;
    static constexpr WORD kObjektLayer = 1;
    // The purlins' chains and their length texts.
    static constexpr WORD kPfettenStift = 2;
    static constexpr WORD kPfettenLayer = 6;
    static constexpr WORD kPfettenCode = 6;
    static constexpr double kPfettenAbstand = -1.0;
    // The direction classes of a plan edge: none, then the bottom, right, top and left sides.
    enum Richtung
    {
        kSchraeg = 0,
        kUnten = 1,
        kRechts = 2,
        kOben = 3,
        kLinks = 4
    };

    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    BOOL BuildMassGO(const CArbeitsBereich* pBereich) override;
    BOOL FillLegende(CZeichnungLegende* pLegende, BOOL bLeeren) override;
    // "View from above with measures", with "(Maschine)" in machine-drawing mode; TRUE.
    BOOL GetTitelID(CString& sTitel) override;
    // The whole building's extent grown to 1.5 times its width and height about its centre.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    BOOL IsRandZeichnung() const override { return FALSE; }

    // The direction class of the drawing segment s -> e.
    static Richtung GetRichtung(const CPunkt2D& s, const CPunkt2D& e);
    // The side chain of a direction class of the last build; null when none was made.
    CGOMass* GetSeitenKette(Richtung eRichtung) const;

private:
    // Whether the area that shows the drawing is in machine-drawing mode.
    BOOL IsMaschinenZeichnung() const;
    // The outline's extent and, seen straight from above, its side chains and corner angles.
    void AddUmrissMasse(const CArbeitsBereich* pBereich);
    // The eaves and object chains of every roof plane, and the layers of the longest per side.
    void AddDachflaechenMasse(const CArbeitsBereich* pBereich);
    // A new chain from s towards e, appended to the dimensions; null when s and e meet.
    CGOMass* NeueKette(const CArbeitsBereich* pBereich, WORD wStift, WORD wLayer, const CPunkt& s,
                       const CPunkt& e, double dAbstand, WORD wMassArt);
    // The chain along the plane's eaves: its rafter positions and corners.
    CGOMass* Traufkette(const CArbeitsBereich* pBereich, CTraegerFlaeche& flaeche, const CPunkt& s,
                        const CPunkt& e);
    // The chain of the objects in the plane that the settings ask for.
    CGOMass* Objektkette(const CArbeitsBereich* pBereich, CTraegerFlaeche& flaeche, const CPunkt& s,
                         const CPunkt& e);
    // The chain along the purlin at its body's edges, and the length of each of its parts.
    void AddPfettenMass(const CArbeitsBereich* pBereich, CHolz& pfette);

    CPunkt2D m_Minimum;
    CPunkt2D m_Maximum;
    // Bottom, right, top, left; not owned.
    CGOMass* m_pSeiten[4] = {};
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3DDrauf)
