// CTamDlgBar: the main frame's dialog bar, a docked panel that keeps room beside the sheets for the
// dialogs that the frame shows over it. The bar shows nothing of its own.
#pragma once

#include "platform/ui/DialogBar.h"

class CTamDlgBar : public CDialogBar
{
    DECLARE_DYNAMIC(CTamDlgBar)
public:
    CTamDlgBar() = default;
};
