// The fixture of the tools that pick parts of a storey's ground plans: the project store in a
// scratch folder, the ground-plan environment, a storey, and the sheet's pickable area at 1:50
// (one sheet millimetre, two pixels, is 0.05 drawing units) on which a tool is clicked at drawing
// points.
#pragma once

#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sheets/tools/WZBase.h"

class GrundrissBlattTest : public SheetDrawingTest<CArbeitsZeichnung>
{
protected:
    void TearDown() override
    {
        m_pWerkzeug = nullptr;
        SheetTest::TearDown();
        m_pGeschoss = nullptr;
        m_Speicher.Leere();
    }
    // The mouse rests at the drawing point and clicks there.
    void Klick(double x, double y)
    {
        const CPunkt2D p = m_pBereich->WeltZuBlatt(CPunkt2D(x, y));
        m_pWerkzeug->OnMouseMove(0, p, nullptr);
        m_pWerkzeug->OnTimer(CWZBase::kHoverTimer);
        m_pWerkzeug->SelectCurrent(nullptr, 0);
    }
    void Klick(const CPunkt& p) { Klick(p.x, p.y); }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    ScratchProjectStore m_Speicher;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    // The tool under test, dropped before the sheet.
    CRefPointer<CWZBase> m_pWerkzeug;
};
