#include "sheets/ogl/WZHolzbeschriftung.h"

#include "model/machining/Holzbeschriftung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"

namespace
{
// The text a new inscription starts with.
constexpr LPCTSTR kNeuerText = "neuer text";

// The command starts its pick as soon as the sheets are there.
const struct CHolzbeschriftungAnmeldung
{
    CHolzbeschriftungAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZHolzbeschriftungHolzWahl", &CWZHolzbeschriftungHolzWahl::Starte);
    }
} s_holzbeschriftungAnmeldung;
} // namespace

CWZHolzbeschriftungHolzWahl::CWZHolzbeschriftungHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                         CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZHolzbeschriftungHolzWahl", nToolId, pBlatt, pBereich, this, 0, 1,
                         nullptr, nullptr, 0, BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZHolzbeschriftungHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZHolzbeschriftungHolzWahl(nToolId, pBlatt, pBereich); },
                                  "Exception in CWZHolzbeschriftungHolzWahl::CWZHolzbeschriftungHolzWahl()");
}

void CWZHolzbeschriftungHolzWahl::BildeKandidaten()
{
    BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
}

void CWZHolzbeschriftungHolzWahl::BeendeSchritt()
{
    const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    // The new inscription's own highlight takes the place of the pick's.
    pBlatt->RemoveSelektion(0);
    for (CGOWahlMultiPlane* pKopf : gewaehlt)
        if (CHolz* pHolz = pKopf->GetHolz())
        {
            // The project store holds the inscription from here on; its dialog stays open.
            const CRefPointer<CHolzbeschriftung> pText(
                new CHolzbeschriftung(*pHolz, pKopf->GetTeil(), kNeuerText, 1));
            pText->ModifyKoerper(pHolz);
        }
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}
