#include "sheets/ogl/WZZapfenHolzWahl.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"
#include "platform/base/MessageBox.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <vector>

namespace
{
const bool s_bZapfenAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZZapfenHolzWahl", &CWZZapfenHolzWahl::Starte), true);
} // namespace

CWZZapfenHolzWahl::CWZZapfenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    // Each click adds a member to the pick; Enter ends it.
    : CWZHolzeditSchritt("Fehler in CWZZapfenHolzWahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart | CWZGOAuswahlBase::kMehrfach, 0, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZZapfenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZZapfenHolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZZapfenHolzWahl");
}

void CWZZapfenHolzWahl::BildeKandidaten()
{
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
}

void CWZZapfenHolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> auswahl = GetAuswahlObjekte();
    // Held while the pick lets them go.
    const std::vector<CRefPointer<CHolz>> gewaehlt(auswahl.begin(), auswahl.end());
    // The members no longer show as picked once the command starts again.
    DeselectAll(nullptr);
    RemoveAllObjekte();
    int nOhnePartner = 0;
    for (CHolz* pHolz : gewaehlt)
    {
        // The project store holds the tenons from here on; held here to see which survive.
        const CRefPointer<CZapfen> zapfen[] = {new CZapfen(0, false, TRUE), new CZapfen(1, false, TRUE)};
        for (const CRefPointer<CZapfen>& pZapfen : zapfen)
            pZapfen->AddHolz(pHolz);
        AktualisiereMitBearbeitungen(*pHolz);
        // A tenon needs a member against its end to enter: without one the recompute drops it.
        for (const CRefPointer<CZapfen>& pZapfen : zapfen)
            nOhnePartner += pHolz->GetBearbeitungen().Enthaelt(pZapfen) ? 0 : 1;
    }
    if (nOhnePartner > 0)
    {
        CString text;
        text.Format(LoadLanguageString(IDS_HE_ZAPFEN_OHNE_PARTNER), nOhnePartner);
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    }
    SchliesseBearbeitungAb(GetBlatt(), {}, ID_HE_ZAPFEN);
}
