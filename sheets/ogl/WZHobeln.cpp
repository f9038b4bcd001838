/*
 * Collects the picked member heads and turns them into a single planing. The constructor and each
 * reload fill the candidates with two parts per member, and the end of the pick converts the
 * chosen parts into pairs of member and head. A rebuild of the sheet follows once the planing
 * exists.
 */
#include "sheets/ogl/WZHobeln.h"

#include "model/machining/HobelBearbeitung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"

#include <vector>

namespace
{
// The command starts its pick as soon as the sheets are there.
const struct CHobelnAnmeldung
{
    CHobelnAnmeldung() { RegistriereHolzeditWerkzeug("CWZ_Hobeln_HolzWahl", &CWZ_Hobeln_HolzWahl::Starte); }
} s_hobelnAnmeldung;
} // namespace

CWZ_Hobeln_HolzWahl::CWZ_Hobeln_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Hobeln_HolzWahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZ_Hobeln_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZ_Hobeln_HolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZ_Hobeln_HolzWahl");
}

void CWZ_Hobeln_HolzWahl::BildeKandidaten()
{
    // Start and end are separate candidates, so one member can be picked twice.
    BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
}

void CWZ_Hobeln_HolzWahl::BeendeSchritt()
{
    // Picking both heads of one member and one head of another gives three entries but still one
    // planing. A part without a member is left out.
    std::vector<CHobel_Bearbeitung::Kopf> koepfe;
    for (CGOWahlMultiPlane* pKopf : GetAuswahlObjekte())
        if (CHolz* pHolz = pKopf->GetHolz())
            koepfe.emplace_back(pHolz, pKopf->GetTeil());
    // With no usable head neither a planing nor a rebuild follows.
    if (koepfe.empty())
        return;
    // The project store holds the planing from here on; its dialog makes the further ones.
    const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung(koepfe, TRUE));
    GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}
