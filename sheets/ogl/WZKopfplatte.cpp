/*
 * Lets the user pick a head of a steel member and opens the dialog of the plate on it. Starte
 * looks for a fitting member before it makes the tool, and BildeKandidaten offers heads by the
 * same test, TraegtKopfplatte, so the two must stay in step. BeendeSchritt then decides between
 * the plate that is there and a new one.
 */
#include "sheets/ogl/WZKopfplatte.h"

#include "model/machining/Kopfplatte.h"
#include "model/members/Holz.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/KopfplatteIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The command starts its pick as soon as the sheets are there.
const struct CKopfplatteAnmeldung
{
    CKopfplatteAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZ_Kopfplatte_HolzWahl", &CWZ_Kopfplatte_HolzWahl::Starte);
    }
} s_kopfplatteAnmeldung;

// Head plates go on steel sections, the material database's code 2.
bool TraegtKopfplatte(const CHolz& holz)
{
    return holz.IstWerkstoff2() != FALSE;
}
} // namespace

CWZ_Kopfplatte_HolzWahl::CWZ_Kopfplatte_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                 CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Kopfplatte_HolzWahl::TCB_OnEnd ", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZ_Kopfplatte_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    bool bStahl = false;
    // Once a steel member is found, the test is skipped for the members after it; the walk itself
    // goes on.
    FuerHoelzerMitKoerper(pBereich, [&](CHolz& holz) { bStahl = bStahl || TraegtKopfplatte(holz); });
    if (!bStahl)
    {
        // The user gets a message here instead of a pick with nothing to offer, and no tool is
        // made.
        AfxMessageBox(LoadLanguageString(IDS_KOPFPLATTE_KEIN_STAHL), MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    return StarteBearbeitungsWahl([&] { return new CWZ_Kopfplatte_HolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZ_Kopfplatte_HolzWahl");
}

void CWZ_Kopfplatte_HolzWahl::BildeKandidaten()
{
    BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde},
                     [](const CHolz& holz) { return TraegtKopfplatte(holz); });
}

void CWZ_Kopfplatte_HolzWahl::BeendeSchritt()
{
    const auto auswahl = GetAuswahlObjekte();
    // Only the first pick counts. An empty pick, or a head without a member, ends the step with
    // nothing changed.
    CGOWahlMultiPlane* pKopf = auswahl.empty() ? nullptr : auswahl.front();
    CHolz* pHolz = pKopf ? pKopf->GetHolz() : nullptr;
    if (!pHolz)
        return;
    // The search goes by member and head together, so a plate at the start does not keep the end
    // from getting its own. Without this search a second pick of the same head would put another
    // plate on it.
    if (CKopfplatte* pPlatte = CKopfplatte::FindeKopfplatte(pHolz, pKopf->GetTeil()))
    {
        pPlatte->DoDialog(FALSE, 0, nullptr);
        return;
    }
    // The project store holds the new plate from here on; it opens its dialog itself.
    const CRefPointer<CKopfplatte> pPlatte(new CKopfplatte(pHolz, pKopf->GetTeil()));
    pPlatte->WirfDialogFehler();
}
