/*
 * Places joist hangers with one class that serves both steps and tells them apart by its tool id.
 * The carrier step starts a second instance and passes its pick along; the joist step reads the
 * carrier from it, lets the user choose one connector record and builds a hanger per joist end.
 * Carrier and joists are computed anew after each hanger.
 */
#include "sheets/ogl/WZBalkenschuh.h"

#include "model/layers/Balkenverbinder.h"
#include "model/machining/Balkenschuh.h"
#include "model/members/Holz.h"
#include "platform/base/MessageBox.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZAbschneiden.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr UINT kTraeger = IDS_HE_BALKENSCHUH_WAHL;
constexpr UINT kBalkenEnden = IDS_HE_BALKENSCHUH_SCHRITT;

// The comma expression runs the registration during static initialisation and yields true, which
// only serves to initialise the constant.
const bool s_bBalkenschuhAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZBalkenschuhHolzWahl", &CWZBalkenschuhHolzWahl::Starte), true);

CWZBase* StarteBalkenschuhSchritt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                  const CRefPointer<CGraphObjArray>& traeger)
{
    return StarteBearbeitungsWahl([&]
                                  { return new CWZBalkenschuhHolzWahl(nToolId, pBlatt, pBereich, traeger); },
                                  "Fehler in CWZBalkenschuhHolzWahl");
}
} // namespace

CWZBalkenschuhHolzWahl::CWZBalkenschuhHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                               const CRefPointer<CGraphObjArray>& traeger)
    : CWZHolzeditSchritt("Fehler in CWZBalkenschuhHolzWahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart, 1, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen()),
      m_pTraeger(traeger)
{
    // The joist ends are as many as the user picks.
    if (nToolId == kBalkenEnden)
        SetAnzahl(0);
    BildeKandidaten();
}

CWZBase* CWZBalkenschuhHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                        CRefPointer<CGraphObjArray>&, int)
{
    // The database is checked before the first pick, so the user does not choose members for a
    // hanger that could not be selected.
    if (!CBalkenverbinderAuswahl::Get().IstVorhanden())
    {
        AfxMessageBox(LoadLanguageString(IDS_HE_BALKENSCHUH_OHNE_DATENBANK), MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    return StarteBalkenschuhSchritt(nToolId, pBlatt, pBereich, nullptr);
}

void CWZBalkenschuhHolzWahl::BildeKandidaten()
{
    // The tool id is already set by the base class when the constructor calls this, so the right
    // parts are offered from the start.
    if (GetToolID() == kBalkenEnden)
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
    else
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kGanzesHolz});
}

void CWZBalkenschuhHolzWahl::BeendeSchritt()
{
    const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    if (GetToolID() == kTraeger)
    {
        StarteBalkenschuhSchritt(kBalkenEnden, pBlatt, GetBereich(), RueckwaertsGesammelt(gewaehlt));
        return;
    }
    // The closing call follows even if no hanger was placed, for instance because no connector was
    // chosen.
    SetzeBalkenschuhe(gewaehlt);
    SchliesseBearbeitungAb(pBlatt, {kTraeger, kBalkenEnden}, ID_HE_BALKENSCHUH);
}

void CWZBalkenschuhHolzWahl::SetzeBalkenschuhe(const std::vector<CGOWahlMultiPlane*>& enden)
{
    // The picks arrive in reverse, so index 0 is the carrier picked last: A, then B, arrive as B,
    // A, and B is used. In the carrier step the array is null.
    const auto* pTraegerWahl = m_pTraeger && m_pTraeger->GetSize() > 0
                                   ? dynamic_cast<CGOWahlMultiPlane*>(m_pTraeger->GetAt(0))
                                   : nullptr;
    CHolz* pTraeger = pTraegerWahl ? pTraegerWahl->GetHolz() : nullptr;
    if (!pTraeger)
        return;
    const CBalkenverbinderAuswahl& datenbank = CBalkenverbinderAuswahl::Get();
    CRefObjectArray<Datensatz_Balkenverbinder> saetze(1);
    datenbank.Lade(saetze);
    // The record is chosen once, before the loop, so all joist ends of this pass get the same
    // connector. No choice means no hanger.
    const CRefPointer<Datensatz_Balkenverbinder> pVerbinder = datenbank.Waehle(saetze);
    if (!pVerbinder)
        return;
    for (CGOWahlMultiPlane* pEnde : enden)
    {
        CHolz* pBalken = pEnde->GetHolz();
        // The carrier's own heads are among the candidates too; an end of the carrier is skipped,
        // as a member cannot hang on itself.
        if (!pBalken || pBalken == pTraeger)
            continue;
        // The project store and the members hold the hanger from here on.
        const CRefPointer<CBalkenschuh> pSchuh(
            new CBalkenschuh(*pTraeger, *pBalken, pEnde->GetTeil(), pVerbinder, 0));
        // Both members are computed inside the loop, so a carrier with three joists is computed
        // three times, each time with the hangers placed so far.
        AktualisiereMitBearbeitungen(*pBalken);
        AktualisiereMitBearbeitungen(*pTraeger);
    }
}
