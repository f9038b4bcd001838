#include "model/machining/FirstSpalt.h"

#include "core/SwallowExceptions.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// A ridge gap, or what a stored one reads back as: a machining of exactly the base class that the
// computation made (no other kind is stored as the base).
bool IstFirstSpalt(const CBaseBearbeitung& bearbeitung)
{
    return dynamic_cast<const CFirstSpalt*>(&bearbeitung) || bearbeitung.IstFirstSpaltArt() ||
           (bearbeitung.IstKlasse("CBaseBearbeitung") && !bearbeitung.IstUserBearbeitung());
}
} // namespace

CFirstSpalt::CFirstSpalt()
{
    SetzeGesetzt(m_Merkmal, 1);
    m_Schalter = Int(0);
}

CFirstSpalt::CFirstSpalt(CBearbeitetesHolz& sparren, BOOL bSpeichern) : CFirstSpalt()
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    KillAlteBearbeitung(&sparren, nullptr);
    SetUserBearbeitung(0);
    AddHolz(sparren);
}

void CFirstSpalt::KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz*)
{
    if (!pHolz)
        return;
    for (const CRefPointer<CBaseBearbeitung>& pAlt : pHolz->GetBearbeitungen().GetFolge())
        if (pAlt != this && IstFirstSpalt(*pAlt))
            // Dropped: a gap that could not be deleted stays beside the new one until the next pass.
            SwallowExceptions([&] { CLoeschDienste::Get().LoescheBearbeitung(pAlt); },
                              "Exception in CFirstSpalt::KillAlteBearbeitung()");
}

BOOL CFirstSpalt::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text += LoadLanguageString(IDS_KANTENPFETTE_FIRSTSPALT_SEITE);
    return TRUE;
}
