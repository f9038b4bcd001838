/*
 * Stands in for a machining tool with a working member pick that ends in a message box. Starte
 * builds the tool, whose constructor loads the candidates, then starts it and sets the prompt. The
 * tool is its own callback, so the end of the pick comes back to TCB_OnEnd here.
 */
#include "sheets/ogl/WZHolzeditPlatzhalter.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "platform/base/MessageBox.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr WORD kHolzeditPlatzhalterOptionen = 2;
constexpr WORD kHolzeditPlatzhalterAuswahlFlags = 1;
} // namespace

CWZHolzeditPlatzhalter::CWZHolzeditPlatzhalter(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBereich, this, kHolzeditPlatzhalterAuswahlFlags, 0, nullptr,
                                nullptr, 0, kHolzeditPlatzhalterOptionen)
{
    ReloadObjekte();
}

CWZHolzeditPlatzhalter* CWZHolzeditPlatzhalter::Starte(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                       CArbeitsBereich* pBereich)
{
    const CRefPointer<CWZHolzeditPlatzhalter> pTool(new CWZHolzeditPlatzhalter(nToolId, pBlatt, pBereich));
    if (!pTool->Start())
        return nullptr;
    // Two cases fall back to the general member prompt: tool id 0, for which no text is loaded,
    // and an id whose text is empty.
    const CString prompt = nToolId != 0 ? LoadLanguageString(nToolId) : CString();
    pTool->SetStatusText(prompt.IsEmpty() ? LoadLanguageString(IDS_HOLZ_WAEHLEN) : prompt);
    return pTool;
}

void CWZHolzeditPlatzhalter::ReloadObjekte()
{
    // A missing area counts like a missing drawing: the candidates are left untouched.
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
}

void CWZHolzeditPlatzhalter::TCB_OnEnd(const CWZBase&)
{
    AfxMessageBox(LoadLanguageString(IDS_BEARBEITUNG_NICHT_VERFUEGBAR), MB_OK | MB_ICONINFORMATION);
}
