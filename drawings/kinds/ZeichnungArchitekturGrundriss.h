// CZeichnungArchitekturGrundriss: the architectural ground plan of the architecture sheet: the
// walls of the shown storeys as one region per storey with the openings cut out, or layer by layer
// with each layer's hatch; doors, windows and chimneys; the roof planes of the roof-ground storey;
// the section marks of the area; and up to three dimension chains on each side of the outline.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

class CGOMass;
class CPunkt;

class CZeichnungArchitekturGrundriss : public CArbeitsZeichnung_mit_Serialize
{
    DECLARE_SERIAL(CZeichnungArchitekturGrundriss)
public:
    // The settings that choose how walls are drawn, and their defaults.
    static constexpr LPCTSTR kAussenwand = "ArchitekturAussenwand";
    static constexpr LPCTSTR kSchichten = "ArchitekturSchichten";
    static constexpr LPCTSTR kFuellen = "ArchitekturFuellen";
    // Pen and layer of the chains and of the walls drawn layer by layer.
    static constexpr WORD kMassStift = 17;
    static constexpr WORD kMassLayer = 1;
    // The chain levels and the sides of the outline, in the order of their marker values.
    static constexpr int kEbenen = 3;
    enum Seite
    {
        kUnten = 0,
        kRechts = 1,
        kOben = 2,
        kLinks = 3
    };
    // The marker value of a side's chain of a level.
    static double MarkerWert(Seite eSeite, int nEbene);

    // Version 2: the dimension storey, then the dimension flag. Version 1 kept the dimension storey
    // as the last entry of the storey list.
    void Serialize(CArchive& ar) override;
    // The copy keeps the subject lists, the dimension flag and storey, and fixes the storeys chosen
    // in the storey bar at this moment.
    CArbeitsZeichnung* Clone() const override;
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The architecture plan: openings and chimneys draw their plan symbols in it.
    static constexpr int kZeichnungsArt = 2200;
    int GetZeichnungsArt() const override { return kZeichnungsArt; }
    // The side chains of the dimension storey; answers the dimension flag.
    BOOL BuildMassGO(const CArbeitsBereich* pBereich) override;
    BOOL GetTitelID(CString& sTitel) override;
    void GetStandardRect(CRect2D& rect) const override { rect = CRect2D(0.0, 0.0, 15.0, 15.0); }
    CGeschoss* GetMassGeschoss() const override { return m_pMassGeschoss; }

    // On a layout sheet the storeys fixed in the drawing, elsewhere those chosen in the storey bar.
    BOOL IsGeschossSichtbar(const CGeschoss* pGeschoss) const;
    BOOL AddWaendeAlsRegion(const CArbeitsBereich* pBereich);
    BOOL AddWandSchichten(const CArbeitsBereich* pBereich);
    // Of the two chains, the one whose line lies farther to the left of the projected point.
    static CGOMass* WaehleMasskette(const CArbeitsBereich* pBereich, const CPunkt& p, CGOMass* a, CGOMass* b);

    void SetBemassung(int nBemassung) { m_nBemassung = nBemassung; }
    int GetBemassung() const { return m_nBemassung; }
    void SetMassGeschoss(CGeschoss* pGeschoss) { m_pMassGeschoss = pGeschoss; }

private:
    // The shown storeys of the project, from the last to the first.
    template <class F> void FuerGezeigteGeschosse(F f) const;

    int m_nBemassung = 0;
    CRefPointer<CGeschoss> m_pMassGeschoss;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungArchitekturGrundriss)
