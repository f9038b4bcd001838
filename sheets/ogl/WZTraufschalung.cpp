/*
 * Makes one eaves boarding out of the member heads the user picks. Static initialization ties the
 * tool name to Starte, and the constructor offers the heads at once, so the pick is ready when the
 * step starts. When the pick ends, BeendeSchritt gathers member and end of the picked heads into
 * one list and passes it to a single CTraufschalung_Bearbeitung.
 */
#include "sheets/ogl/WZTraufschalung.h"

#include "model/computation/TraufschalungsBearbeitung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"

#include <vector>

namespace
{
// The command starts its pick as soon as the sheets are there.
const bool s_bTraufschalungAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZ_Traufschalung_HolzWahl", &CWZ_Traufschalung_HolzWahl::Starte), true);
} // namespace

CWZ_Traufschalung_HolzWahl::CWZ_Traufschalung_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                       CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Traufschalung_HolzWahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZ_Traufschalung_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZ_Traufschalung_HolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZ_Traufschalung_HolzWahl");
}

void CWZ_Traufschalung_HolzWahl::BildeKandidaten()
{
    BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde},
                     [](const CHolz& holz) { return !holz.IstGratSparren(); });
}

void CWZ_Traufschalung_HolzWahl::BeendeSchritt()
{
    // A head without a member is passed over, so the list can be shorter than the pick. A member
    // picked at both heads gives two entries, one for each end.
    std::vector<CTraufschalung_Bearbeitung::Ende> enden;
    for (CGOWahlMultiPlane* pEnde : GetAuswahlObjekte())
        if (CHolz* pHolz = pEnde->GetHolz())
            enden.emplace_back(pHolz, pEnde->GetTeil());
    if (enden.empty())
        return;
    // The project store holds the eaves boarding from here on; its dialog makes the further ones.
    const CRefPointer<CTraufschalung_Bearbeitung> pSchalung(new CTraufschalung_Bearbeitung(enden, TRUE));
    // An empty list has returned above, so the sheet is rebuilt only after a boarding was made.
    GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}
