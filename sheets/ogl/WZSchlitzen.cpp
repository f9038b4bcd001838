#include "sheets/ogl/WZSchlitzen.h"

#include "model/machining/Schlitzen.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"

#include <vector>

namespace
{
// The command starts its pick as soon as the sheets are there.
const struct CSchlitzenAnmeldung
{
    CSchlitzenAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZ_Schlitzen_HolzWahl", &CWZ_Schlitzen_HolzWahl::Starte);
    }
} s_schlitzenAnmeldung;

constexpr LPCTSTR kWo = "Fehler in CWZ_Schlitzen_HolzWahl";
} // namespace

CWZ_Schlitzen_HolzWahl::CWZ_Schlitzen_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    // Each click adds a head to the pick; Enter ends it.
    : CWZHolzeditSchritt(kWo, nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart | CWZGOAuswahlBase::kMehrfach, 0, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZ_Schlitzen_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZ_Schlitzen_HolzWahl(nToolId, pBlatt, pBereich); }, kWo);
}

void CWZ_Schlitzen_HolzWahl::BildeKandidaten()
{
    BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
}

void CWZ_Schlitzen_HolzWahl::BeendeSchritt()
{
    std::vector<CSchlitzen::Kopf> koepfe;
    for (CGOWahlMultiPlane* pKopf : GetAuswahlObjekte())
        if (CHolz* pHolz = pKopf->GetHolz())
            koepfe.emplace_back(pHolz, pKopf->GetTeil());
    if (koepfe.empty())
        return;
    MerkeAuswahl(*GetBlatt(), GetToolID());
    // The project store holds the dialog's slot while its dialog is open.
    const CRefPointer<CSchlitzen> pDialog(new CSchlitzen(std::move(koepfe)));
}
