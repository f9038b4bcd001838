// The view of a sheet whose own view is not part of this version: an empty window in the sheet's
// frame, so that every sheet template can be registered.
#pragma once

#include "platform/ui/View.h"

class CPlaceholderView : public CView
{
    DECLARE_DYNCREATE(CPlaceholderView)
public:
    void OnDraw(CDC* pDC) override;
};
