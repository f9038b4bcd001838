/*
 * Draws nothing; the runtime class lets a document template create the view.
 */
#include "app/shell/PlaceholderView.h"

IMPLEMENT_DYNCREATE(CPlaceholderView, CView)

void CPlaceholderView::OnDraw(CDC*) {}
