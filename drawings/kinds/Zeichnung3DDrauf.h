// CZeichnung3DDrauf: the view from above with measures: the whole model, then dimension chains on
// the four sides of the roof-ground storey's outline and angle dimensions at its corners (only when
// the view looks straight down), and a legend of the member texts the settings switch on.
#pragma once

#include "drawings/kinds/Zeichnung3D.h"
#include "geometry/Punkt2D.h"

class CGOMass;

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

    CPunkt2D m_Minimum;
    CPunkt2D m_Maximum;
    // Bottom, right, top, left; not owned.
    CGOMass* m_pSeiten[4] = {};
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3DDrauf)
