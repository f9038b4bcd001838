/*
 * Recognises the ridge gaps of a rafter and puts a new one in place of the old ones. A stored gap
 * comes back as a plain base machining, which IstGelesen tells apart; the constructor takes over
 * its number, KillAlteBearbeitung removes it and HatFirstSpalt reports whether one is still
 * waiting to be replaced. The number must be taken before the old gaps are deleted.
 */
#include "model/machining/FirstSpalt.h"

#include "core/SwallowExceptions.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
bool IstFirstSpalt(const CBaseBearbeitung& bearbeitung)
{
    return dynamic_cast<const CFirstSpalt*>(&bearbeitung) || bearbeitung.IstFirstSpaltArt() ||
           CFirstSpalt::IstGelesen(bearbeitung);
}
} // namespace

BOOL CFirstSpalt::IstGelesen(const CBaseBearbeitung& bearbeitung)
{
    // A gap made by this class also has the machining base as its run-time class, so the class
    // name alone would match it too. The dynamic_cast is what separates it from one that was read.
    return !dynamic_cast<const CFirstSpalt*>(&bearbeitung) && bearbeitung.IstKlasse("CBaseBearbeitung") &&
           !bearbeitung.IstUserBearbeitung();
}

CFirstSpalt::CFirstSpalt()
{
    SetzeGesetzt(m_Merkmal, 1);
    m_Schalter = Int(0);
}

CFirstSpalt::CFirstSpalt(CBearbeitetesHolz& sparren, BOOL bSpeichern) : CFirstSpalt()
{
    if (bSpeichern)
        AddToDataBase(FALSE);
    // In place of the gap read from the project it keeps that one's number, so that the project
    // stays as it was stored.
    for (const CRefPointer<CBaseBearbeitung>& pAlt : sparren.GetBearbeitungen().GetFolge())
        if (IstGelesen(*pAlt))
            UebernimmNummer(*pAlt);
    // Comes after the loop above, since it deletes the very gaps whose number was taken, and
    // before AddHolz, so that the new gap joins a rafter cleared of old ones.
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

BOOL CFirstSpalt::HatFirstSpalt(const CBearbeitetesHolz& sparren)
{
    const CBearbeitungsFolge folge = sparren.GetBearbeitungen().GetFolge();
    const auto eigener = [](const CRefPointer<CBaseBearbeitung>& p)
    { return dynamic_cast<const CFirstSpalt*>(static_cast<CBaseBearbeitung*>(p)) != nullptr; };
    const auto gelesener = [](const CRefPointer<CBaseBearbeitung>& p) { return IstGelesen(*p); };
    // One own gap and none read gives TRUE. One own gap beside a read one gives FALSE, so that the
    // read one still gets replaced; a rafter without machinings gives FALSE as well.
    return std::any_of(folge.begin(), folge.end(), eigener) &&
           std::none_of(folge.begin(), folge.end(), gelesener);
}

BOOL CFirstSpalt::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text += LoadLanguageString(IDS_KANTENPFETTE_FIRSTSPALT_SEITE);
    return TRUE;
}
