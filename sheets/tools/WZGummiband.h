// CWZGummiband: two clicks on the sheet with the standard dragging frame between the first click and
// the cursor. The frame tools of other sheets derive from it and read the two positions after the
// end.
#pragma once

#include "sheets/tools/WZP2DAuswahl.h"

#include <optional>

class CWZGummiband : public CWZP2DAuswahlBase
{
public:
    // The width of the frame's border in pixels, horizontally and vertically.
    static constexpr int kRahmenBreite = 3;

    CWZGummiband(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback);

    // Moves the frame spanned from a to the old end onto the one spanned to the new end, inverting
    // only the difference of their borders; without an old end the new frame is drawn, without a
    // new end the old one is drawn again, which removes it. Nothing before the first click.
    void ZeichneRahmen(const CPunkt2D& a, const CPunkt2D* pAlt, const CPunkt2D* pNeu, CDC* pDC);

    // The frame drawn again on the repainted window while it is shown.
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    // Ends with the second click.
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

protected:
    // The frame leaves the window before the callback hears of the end or the cancelling.
    void EntferneRueckmeldung() override;

private:
    // The end of the frame now on the window, none while none is shown.
    std::optional<CPunkt2D> m_Gezeigt;
};
