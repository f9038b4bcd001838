// The sheet templates: one multiple-document template per sheet type, registered in this order;
// the first is the one the framework uses for New.
#include "app/shell/BlattFrame.h"
#include "app/shell/PlaceholderView.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolDoc.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DocTemplate.h"

#include <array>

namespace
{
// The template ids; each sheet's own view takes the placeholder's place as it is built.
constexpr std::array<UINT, 48> kSheetTemplates = {
    10, 16, 11, 13, 12, 19, 48, 17, 47, 53, 61, 15, 14, 60, 20, 38, 62, 25, 21, 43, 44, 45, 51, 57,
    58, 18, 24, 23, 22, 34, 35, 39, 27, 26, 28, 29, 30, 31, 32, 33, 52, 37, 42, 40, 59, 41, 46, 50};
} // namespace

BOOL CTamrolApp::RegisterSheetTemplates()
{
    try
    {
        for (UINT nId : kSheetTemplates)
            AddSheetTemplate(nId, RUNTIME_CLASS(CPlaceholderView));
    }
    catch (CMemoryException* e)
    {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CTamrolApp::AddSheetTemplate(UINT nIDTemplate, CRuntimeClass* pViewClass)
{
    auto* pTemplate =
        new CMultiDocTemplate(nIDTemplate, RUNTIME_CLASS(CTamrolDoc), RUNTIME_CLASS(CBlattFrame), pViewClass);
    AddDocTemplate(pTemplate);
    m_mapTemplates[static_cast<WORD>(nIDTemplate)] = pTemplate;
}

CMultiDocTemplate* CTamrolApp::GetSheetTemplate(UINT nIDTemplate) const
{
    const auto found = m_mapTemplates.find(static_cast<WORD>(nIDTemplate));
    return found != m_mapTemplates.end() ? found->second : nullptr;
}
