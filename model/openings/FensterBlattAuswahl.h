// CFensterBlattAuswahl: what an opening reads of the window sheet and tells it: whether a drawing
// area is one of that sheet's, where an opening shows the division positions at its sides besides
// its own members; and, for a roof window's dialog, the preview of its plan outline in the sheet's
// view, its removal, the end of its dialog, and the computation its OK runs under the sheet's
// failure handling. The window sheet installs it while it is open; plainly no area is, no sheet is
// open and nothing is shown.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

class CAuswechslung;
class CZeichenBereich;

class CFensterBlattAuswahl : public CInstallierbar<CFensterBlattAuswahl>
{
public:
    virtual ~CFensterBlattAuswahl() = default;
    virtual BOOL IstFensterBereich(const CZeichenBereich* pBereich) const
    {
        (void)pBereich;
        return FALSE;
    }
    // Whether a window sheet with a view is open.
    virtual BOOL IstOffen() const { return FALSE; }
    // The quadrangle (world points) as the view's preview; an empty list clears it.
    virtual void ZeigeVorschau(const std::vector<CPunkt>& ecken) { (void)ecken; }
    // The opening goes with everything it made.
    virtual void EntferneOeffnung(CAuswechslung& oeffnung) { (void)oeffnung; }
    // The opening's dialog ended with its command id: bGueltig whether it was computed into the roof.
    virtual void DialogBeendet(UINT nCBID, CAuswechslung& oeffnung, BOOL bGueltig)
    {
        (void)nCBID, (void)oeffnung, (void)bGueltig;
    }
    // Runs a step of the opening's OK; the sheet tells a failure.
    virtual void Fuehre(const std::function<void()>& schritt) { schritt(); }
};
