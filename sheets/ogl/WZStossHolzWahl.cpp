#include "sheets/ogl/WZStossHolzWahl.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/StossBearbeitung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
const struct CStossAnmeldung
{
    CStossAnmeldung() { RegistriereHolzeditWerkzeug("CWZStossHolzWahl", &CWZStossHolzWahl::Starte); }
} s_stossAnmeldung;

// A single member is picked by the user, never at once: the joint's dialog follows the pick.
constexpr WORD kEinzelnVomNutzer = 1;
} // namespace

CWZStossHolzWahl::CWZStossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBereich, this, kEinzelnVomNutzer, 1, nullptr, nullptr, 0,
                                BearbeitungsWahlOptionen())
{
    ReloadObjekte();
}

CWZBase* CWZStossHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZStossHolzWahl(nToolId, pBlatt, pBereich); },
                                  " Fehler in */ ");
}

int CWZStossHolzWahl::ArtDesWerkzeugs(UINT nToolId)
{
    switch (nToolId)
    {
    case IDS_HOLZ_WAEHLEN:
        return CStossBearbeitung::kGerade;
    case IDS_HE_STOSSEN_HAKEN_WAHL:
        return CStossBearbeitung::kHakenblatt;
    case IDS_HE_STOSSEN_HAKENBLATT_WAHL:
        return CStossBearbeitung::kHaken;
    case IDS_HE_STOSSEN_ERSTES_WAHL:
        return CStossBearbeitung::kErstesVersetzt;
    case IDS_HE_STOSSEN_ZWEITES_WAHL:
        return CStossBearbeitung::kZweitesVersetzt;
    case ID_HE_KOPFPLATTE:
        return CStossBearbeitung::kZapfen;
    default:
        return CStossBearbeitung::kStumpf;
    }
}

void CWZStossHolzWahl::ReloadObjekte()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &HatKoerper);
}

void CWZStossHolzWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
        if (gewaehlt.empty())
            return;
        // The project store holds the joint from here on; its dialog opens.
        const CRefPointer<CStossBearbeitung> pStoss(
            new CStossBearbeitung(*gewaehlt.front(), ArtDesWerkzeugs(GetToolID())));
        pStoss->DoDialog(FALSE, 0, nullptr);
        GetBlatt()->AddSelektion(IDS_HOLZ_WAEHLEN, TRUE);
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler(" Fehler in void CWZStossHolzWahl::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)");
    }
}
