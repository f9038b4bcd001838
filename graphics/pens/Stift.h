// CStift: while it exists, a solid pen of a pen record's colour and width is selected into a device
// context; the context's pen before comes back when it goes, or when the pen is taken out, which
// keeps it made for putting it in again. The record's line style is not the GDI pen's: it goes to
// the active sheet, whose own line drawing dashes the lines.
#pragma once

#include "graphics/pens/StiftDaten.h"
#include "platform/base/ColorRef.h"
#include "platform/gdi/GdiObject.h"

class CDC;

// What the pens need of the main frame's active sheet. The main frame installs it; without one
// the style goes nowhere and printing keeps the pens' colours.
class CAktivesZeichenBlatt
{
public:
    virtual ~CAktivesZeichenBlatt() = default;
    // The current line style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; 0 again when
    // the pen goes.
    virtual void SetLinienStil(int nStil) = 0;
    // Whether the sheet's printer profile prints in black only.
    virtual BOOL DrucktNurSchwarz() const = 0;

    // Installs the sheet (null: none) and answers the one before.
    static CAktivesZeichenBlatt* Install(CAktivesZeichenBlatt* pBlatt);
    static CAktivesZeichenBlatt* Get();
};

class CStift
{
public:
    // The record of a pen number of the installed pen table (CStiftTabelle::Get).
    CStift(CDC* pDC, int nPen);
    // A record of the caller's, which must outlive the pen.
    CStift(CDC* pDC, const StiftDaten* pDaten);
    ~CStift();
    CStift(const CStift&) = delete;
    CStift& operator=(const CStift&) = delete;

    // Remakes the pen in the colour and selects it; answers the colour before.
    COLORREF SetColor(const COLORREF& farbe);
    // The print width of the record's class in millimetres, 0 for an unknown class.
    double GetDruckBreite() const;
    // Whether the pen was made and is selected; whether it is the context's pen now.
    BOOL IsSelected() const { return m_pPrevious != nullptr; }
    BOOL IsCurrentIn(const CDC* pDC) const;
    // Takes the pen out of its context, which gets its pen before back, and puts it into a context
    // again: the pen stays made meanwhile, for a next drawing with the same record.
    void Abwaehlen();
    void Waehlen(CDC* pDC);
    const StiftDaten& GetDaten() const { return *m_pDaten; }

private:
    void Erzeuge(COLORREF farbe);
    // The width in device units: the print width on a printing context, else the screen width.
    int GeraeteBreite() const;

    CPen m_Pen;
    CDC* m_pDC;
    CPen* m_pPrevious = nullptr;
    const StiftDaten* m_pDaten;
};
