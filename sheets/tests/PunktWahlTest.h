// The fixture of the snapping and point pick tests: a page at 1:50 (one sheet millimetre, two pixels,
// is 0.05 drawing units; 20 pixels are 0.5) whose pickable area shows a drawing, the outline of the
// square 0..4 x 2..6 to put into it, and a point pick driven by resting the mouse and clicking at
// drawing points; and a callback that counts what it hears.
#pragma once

#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOPunkt.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZPunktAuswahlBase.h"

#include <optional>

class CZaehlerCallback : public CWZCallback
{
public:
    void TCB_OnEnd(const CWZBase&) override { ++nEnden; }
    int TCB_OnCancel(const CWZBase&) override { return ++nAbbrueche; }
    void TCB_OnKill(UINT, int) override { ++nKills; }
    int nEnden = 0;
    int nAbbrueche = 0;
    int nKills = 0;
};

class SheetPunktWahl : public SheetDrawingTest<CArbeitsZeichnung>
{
protected:
    CPunkt2D Blatt(double x, double y) const { return m_pBereich->WeltZuBlatt(CPunkt2D(x, y)); }
    using SheetTest::Blatt;
    // The outline of the square 0..4 x 2..6 into the drawing.
    void ZeigeQuadrat()
    {
        CPunkt ecken[] = {CPunkt(0, 2, 0), CPunkt(4, 2, 0), CPunkt(4, 6, 0), CPunkt(0, 6, 0)};
        CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
        auto* pFlaeche = new CGOFlaeche(0, 0, zeiger, 4);
        pFlaeche->SetUmriss(TRUE);
        m_Zeichnung.GetGOListe().Add(pFlaeche);
    }
    // The window point of the drawing point.
    CPoint Geraet(double x, double y) const { return m_pBlatt->BlattZuGeraet(nullptr, Blatt(x, y)); }
    // Through the sheet's handlers: the mouse rests at the drawing point, the current tool's hover
    // search runs; then a press and release there.
    void RuheAufBlatt(double x, double y)
    {
        SheetTest::Blatt().OnMouseMove(0, Geraet(x, y));
        if (CWZBase* pTool = SheetTest::Blatt().GetAktuellesWerkzeug())
            pTool->OnTimer(CWZBase::kHoverTimer);
    }
    void KlickAufBlatt(double x, double y)
    {
        RuheAufBlatt(x, y);
        SheetTest::Blatt().OnLButtonDown(0, Geraet(x, y));
        SheetTest::Blatt().OnLButtonUp(0, Geraet(x, y));
    }
    void Taste(UINT nTaste) { SheetTest::Blatt().OnKeyDown(nTaste, 1, 0); }
    // The mouse rests at the drawing point, then clicks there; the pick is told directly.
    void Ruhe(double x, double y)
    {
        m_pPick->OnMouseMove(0, Blatt(x, y), nullptr);
        m_pPick->OnTimer(CWZBase::kHoverTimer);
    }
    int Klick(double x, double y)
    {
        Ruhe(x, y);
        return m_pPick->SelectCurrent(nullptr, 0);
    }
    // The model point of the hovered point graphic, if there is one.
    std::optional<CPunkt> Angebot() const
    {
        const auto* pPunkt = dynamic_cast<const CGOPunkt*>(m_pPick->GetHover());
        return pPunkt ? std::optional<CPunkt>(*pPunkt->GetPunkt()) : std::nullopt;
    }

    CWZPunktAuswahlBase* m_pPick = nullptr;
};
