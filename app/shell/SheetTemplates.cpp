// The sheet templates: one multiple-document template per sheet type, registered in this order;
// the first is the one the framework uses for New.
#include "app/shell/BlattFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/Blaetter.h"
#include "app/views/BlattFreiesHolz.h"
#include "app/views/BlattKoppelpfetten.h"
#include "app/views/BlattSchalung.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DocTemplate.h"

#include <new>

namespace
{
// One row of the table below. The number is both the template's resource id and its key in
// m_mapTemplates; the view class must be dynamically creatable, since the template makes the view
// from it.
struct SheetTemplate
{
    UINT nId;
    CRuntimeClass* pViewClass;
};

// The rows are in registration order, not sorted by id, so a row moved to the top changes the
// template used for New. Each id may appear only once: a second row with the same id would take
// over the map entry, while both templates stayed in the framework's list.
const SheetTemplate kSheetTemplates[] = {
    {10, RUNTIME_CLASS(CBlatt3DAnsicht)},
    {16, RUNTIME_CLASS(CBlattZeichnungen)},
    {11, RUNTIME_CLASS(CBlattGrundeingabe)},
    {13, RUNTIME_CLASS(CBlattHolz)},
    {12, RUNTIME_CLASS(CBlattGrundeingabeListe)},
    {19, RUNTIME_CLASS(CBlattDachflaechenListe)},
    {48, RUNTIME_CLASS(CBlattDachliste)},
    {17, RUNTIME_CLASS(CBlattGaupen)},
    {47, RUNTIME_CLASS(CBlattFenster)},
    {53, RUNTIME_CLASS(CBlattArchitektur)},
    {61, RUNTIME_CLASS(CBlatt_Koppelpfetten)},
    {15, RUNTIME_CLASS(CBlattTraufe)},
    {14, RUNTIME_CLASS(CBlattSparrenListe)},
    {60, RUNTIME_CLASS(CBlattStahlListe)},
    {20, RUNTIME_CLASS(CBlattWand)},
    {38, RUNTIME_CLASS(CBlattBoden)},
    {62, RUNTIME_CLASS(CBlattBalkenlagenListe)},
    {25, RUNTIME_CLASS(CDachEditBlatt)},
    {21, RUNTIME_CLASS(CSchichtEdit)},
    {43, RUNTIME_CLASS(CBlattZusatzschicht)},
    {44, RUNTIME_CLASS(CLattenGesamtListe)},
    {45, RUNTIME_CLASS(CLattenEinzelListe)},
    {51, RUNTIME_CLASS(CStatikBlatt)},
    {57, RUNTIME_CLASS(CBlattLastliste)},
    {58, RUNTIME_CLASS(CWindlastListe)},
    {18, RUNTIME_CLASS(CBlattSchnitt)},
    {24, RUNTIME_CLASS(COptEdit)},
    {23, RUNTIME_CLASS(CBlatt3DHolz)},
    {22, RUNTIME_CLASS(CBlattHolzedit)},
    {34, RUNTIME_CLASS(CBlattFreiesHolz)},
    {35, RUNTIME_CLASS(CBlattWechsel)},
    {39, RUNTIME_CLASS(CBlattSchalung)},
    {27, RUNTIME_CLASS(CBlattSchwelle)},
    {26, RUNTIME_CLASS(CBlattPfosten)},
    {28, RUNTIME_CLASS(CBlattStrebe)},
    {29, RUNTIME_CLASS(CBlattRiegel)},
    {30, RUNTIME_CLASS(CBlattBand)},
    {31, RUNTIME_CLASS(CBlattBalken)},
    {32, RUNTIME_CLASS(CBlattRandBalken)},
    {33, RUNTIME_CLASS(CBlattStich)},
    {52, RUNTIME_CLASS(CBlattUnterzug)},
    {37, RUNTIME_CLASS(CBlattWandAnsicht)},
    {42, RUNTIME_CLASS(CBlattWandHoelzerListe)},
    {40, RUNTIME_CLASS(CBlattWandFlaechenListe)},
    {59, RUNTIME_CLASS(CBlattBinder)},
    {41, RUNTIME_CLASS(CBlattHRB)},
    {46, RUNTIME_CLASS(CBlattMassenermittlung)},
    {50, RUNTIME_CLASS(CBlattZV)},
};
} // namespace

// Adds the templates from the top of the table down. Only running out of memory turns into FALSE;
// other exceptions pass on to the caller.
BOOL CTamrolApp::RegisterSheetTemplates()
{
    try
    {
        for (const auto& [nId, pViewClass] : kSheetTemplates)
            AddSheetTemplate(nId, pViewClass);
    }
    catch (const std::bad_alloc&)
    {
        // Nothing is rolled back: templates added before the failure stay registered and in the
        // map.
        return FALSE;
    }
    return TRUE;
}

// The same template goes to two places: the framework's list through AddDocTemplate, and the map
// as a plain pointer for GetSheetTemplate to find by id.
void CTamrolApp::AddSheetTemplate(UINT nIDTemplate, CRuntimeClass* pViewClass)
{
    auto* pTemplate =
        new CMultiDocTemplate(nIDTemplate, RUNTIME_CLASS(CTamrolDoc), RUNTIME_CLASS(CBlattFrame), pViewClass);
    AddDocTemplate(pTemplate);
    m_mapTemplates[static_cast<WORD>(nIDTemplate)] = pTemplate;
}

// Returns null for an id that was not registered. The id is cut to 16 bits exactly as when it was
// stored, so both sides must keep the same cast; 65546, for example, would find template 10. The
// search uses find because operator[] would insert an empty entry for an unknown id and cannot be
// called on a const map.
CMultiDocTemplate* CTamrolApp::GetSheetTemplate(UINT nIDTemplate) const
{
    const auto found = m_mapTemplates.find(static_cast<WORD>(nIDTemplate));
    return found != m_mapTemplates.end() ? found->second : nullptr;
}
