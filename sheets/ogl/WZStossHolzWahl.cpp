/*
 * Puts a butt joint on one picked member and opens the joint's dialog. The base class runs the
 * whole pick: it offers the members, takes the picked one, has the joint made and marks the
 * selection. Two virtual methods, one making the joint and one naming the selection key, are what
 * the separating variant replaces, along with its option word. Each class has its own start
 * method, and both are registered here.
 */
#include "sheets/ogl/WZStossHolzWahl.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/StossBearbeitung.h"
#include "model/machining/TrennenStoss.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
const struct CStossAnmeldung
{
    CStossAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZStossHolzWahl", &CWZStossHolzWahl::Starte);
        RegistriereHolzeditWerkzeug("CWZTrennen_StossHolzWahl", &CWZTrennen_StossHolzWahl::Starte);
    }
} s_stossAnmeldung;

// A single member is picked by the user, never at once: the joint's dialog follows the pick.
constexpr WORD kEinzelnVomNutzer = 1;
} // namespace

CWZStossHolzWahl::CWZStossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZStossHolzWahl(nToolId, pBlatt, pBereich, kEinzelnVomNutzer)
{
}

// Shared by both classes, which differ here only in the option word.
CWZStossHolzWahl::CWZStossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                   WORD wOptionen)
    : CWZHolzeditSchritt(" Fehler in void CWZStossHolzWahl::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)",
                         nToolId, pBlatt, pBereich, this, wOptionen, 1, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen())
{
    // During construction this call runs the version of this class, even when a derived object is
    // being made, so an override further down would not take part.
    BildeKandidaten();
}

CWZBase* CWZStossHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZStossHolzWahl(nToolId, pBlatt, pBereich); },
                                  " Fehler in */ ");
}

// The hook ids do not pair by name: IDS_HE_STOSSEN_HAKEN_WAHL gives kHakenblatt and
// IDS_HE_STOSSEN_HAKENBLATT_WAHL gives kHaken. An id without a case of its own falls to the blunt
// joint instead of failing.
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

void CWZStossHolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    // Without an area or a drawing the candidates stay as they are.
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &HatKoerper);
}

void CWZStossHolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
    // Ending the step without a pick makes no joint and opens no dialog.
    if (gewaehlt.empty())
        return;
    // The project store holds the joint from here on; its dialog opens.
    const CRefPointer<CStossBearbeitung> pStoss = ErzeugeStoss(*gewaehlt.front());
    pStoss->DoDialog(FALSE, 0, nullptr);
    // The key comes from the virtual method, so each variant marks its member under its own
    // selection.
    GetBlatt()->AddSelektion(GetSelektion(), TRUE);
}

CRefPointer<CStossBearbeitung> CWZStossHolzWahl::ErzeugeStoss(CHolz& holz) const
{
    // The kind is derived from the tool id only now, so one class serves all the joints of the
    // table above.
    return new CStossBearbeitung(holz, ArtDesWerkzeugs(GetToolID()));
}

UINT CWZStossHolzWahl::GetSelektion() const
{
    return IDS_HOLZ_WAEHLEN;
}

// ---- CWZTrennen_StossHolzWahl

CWZTrennen_StossHolzWahl::CWZTrennen_StossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZStossHolzWahl(nToolId, pBlatt, pBereich, 0)
{
}

CWZBase* CWZTrennen_StossHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZTrennen_StossHolzWahl(nToolId, pBlatt, pBereich); },
                                  " Fehler in */ ");
}

CRefPointer<CStossBearbeitung> CWZTrennen_StossHolzWahl::ErzeugeStoss(CHolz& holz) const
{
    // The kind is fixed here and the tool id plays no part, unlike in the base class.
    return new CTrennen_Stoss(holz, CStossBearbeitung::kTrennen);
}

UINT CWZTrennen_StossHolzWahl::GetSelektion() const
{
    return ID_HE_STOSSEN_GERADE;
}
