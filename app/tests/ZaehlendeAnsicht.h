// A view of the document that only counts the updates it is given, by their hints: added to the
// document, it shows how often a command asked the views to show its changes.
#pragma once

#include "platform/ui/View.h"

#include <vector>

class CZaehlendeAnsicht : public CView
{
public:
    void OnUpdate(CView* /*pSender*/, LPARAM lHint, CObject* /*pHint*/) override
    {
        m_Hinweise.push_back(lHint);
    }
    void OnDraw(CDC* /*pDC*/) override {}

    std::vector<LPARAM> m_Hinweise;
};
