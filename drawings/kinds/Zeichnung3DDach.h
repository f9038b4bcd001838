// The roof-plane drawings: the roof planes with their areas and edge lengths written on them (the
// 3D view sheet), and the roof planes alone (the statics sheet).
#pragma once

#include "drawings/kinds/Zeichnung3D.h"

class CTraegerMultiPlane;

class CZeichnung3DDach : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnung3DDach)
public:
    // Pen, layer and the further arguments of the measure texts.
    static constexpr WORD kTextStift = 5;
    static constexpr WORD kTextLayer = 10;
    static constexpr int kSchriftStift = 1;
    static constexpr DWORD kTextFlags = 138;

    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    // The roof planes; each plane's area at its centroid ("%.3lf" and the language library's unit,
    // "qm" in German), below the plane's number where the plane wrote one, and each edge's length
    // along it inside the plane it was first met in ("%.3lf m"), an edge that two planes share once.
    // Each text is placed by its extent in the sheet's font, clear of the edges and of each other.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    BOOL BuildMassGO(const CArbeitsBereich*) override { return 1; }
    BOOL GetTitelID(CString& sTitel) override;
    // Every carrier plane of the building's carrier body; (-1, -1)-(10, 10) for none.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    BOOL IsRandZeichnung() const override { return FALSE; }

    // The extent of every carrier plane of the building's carrier body.
    static void DachAusdehnung(const CArbeitsBereich* pBereich, CRect2D& rect);

private:
    void AddMassTexte(const CArbeitsBereich* pBereich, const CTraegerMultiPlane& koerper);
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3DDach)

// The statics sheet's drawing: the roof planes alone, with their numbers.
class CZeichnung3DDachNummern : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnung3DDachNummern)
public:
    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    // The roof planes, from the last to the first.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    BOOL BuildMassGO(const CArbeitsBereich*) override { return 1; }
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override
    {
        CZeichnung3DDach::DachAusdehnung(pBereich, rect);
        return 1;
    }
    BOOL IsRandZeichnung() const override { return FALSE; }
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3DDachNummern)
