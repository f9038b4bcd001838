/*
 * Lets the user pick member ends on the member-editing sheet and starts a profile on the last one
 * picked. The tool registers under its class name while the program loads, and Starte hands a
 * maker to the start routine. The constructor offers the ends as candidates. When the pick ends,
 * BeendeSchritt turns the picks into a list of member and end, shows the leading member in the
 * drawing and creates the profile class that belongs to the tool id.
 */
#include "sheets/ogl/WZZierkopf.h"

#include "drawings/kinds/Zeichnung3D.h"
#include "model/machining/Zierkopf.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sheets/ogl/WZDimensionAendern.h"
#include "sprache/common/ids/SheetIds.h"

#include <vector>

namespace
{
// The comma expression runs the registration during static initialisation; the constant merely
// gives the call a place to stand.
const bool s_bZierkopfAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZZierkopfHolzWahl", &CWZZierkopfHolzWahl::Starte), true);

// The profile of the tool's shape at the picked end, which opens its dialog; null for another id.
CRefPointer<CZierkopf_Base> NeuesProfil(UINT nToolId, CHolz& holz, int nArt,
                                        const std::vector<CZierkopf_Base::Kopf>& auswahl)
{
    switch (nToolId)
    {
    case IDS_HE_ZIER_KONKAV_WAHL:
        return new CZierkopf_Konkav(holz, nArt, nullptr, auswahl);
    case IDS_HE_ZIER_KONVEX_WAHL:
        return new CZierkopf_Konvex(holz, nArt, nullptr, auswahl);
    case IDS_HE_ZIER_GESCHWUNGEN_WAHL:
        return new CZierkopf_Geschweift(holz, nArt, nullptr, auswahl);
    case IDS_HE_ZIER_HALBKREIS_WAHL:
        return new CZierkopf_Rundbogen(holz, nArt, nullptr, auswahl);
    case IDS_HE_ZIER_SCHRAEG_WAHL:
        return new CZierkopf_gerade_Abschnitte(holz, nArt, nullptr, auswahl);
    default:
        return nullptr;
    }
}
} // namespace

CWZZierkopfHolzWahl::CWZZierkopfHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZZierkopfHolzWahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart | CWZGOAuswahlBase::kMehrfach, 0, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZZierkopfHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZZierkopfHolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZZierkopfHolzWahl");
}

void CWZZierkopfHolzWahl::BildeKandidaten()
{
    BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
}

int CWZZierkopfHolzWahl::TCB_OnCancel(const CWZBase& tool)
{
    // Without a member-editing drawing there is nothing to clear, and the base's cancel still runs
    // and gives the result.
    if (CZeichnung3DHolzEdit* pZeichnung = CBlattDimensionAendernUmgebung::HolzeditZeichnung(GetBlatt()))
        pZeichnung->SetHolz(nullptr);
    return CWZHolzeditSchritt::TCB_OnCancel(tool);
}

void CWZZierkopfHolzWahl::BeendeSchritt()
{
    const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
    // The last pick gets the dialog; the others follow in pick order.
    std::vector<CZierkopf_Base::Kopf> auswahl;
    CHolz* pHolz = nullptr;
    // Walking backwards puts the last pick in front: picks A, B, C give the list C, B, A, and
    // pHolz is the member of C.
    for (auto it = gewaehlt.rbegin(); it != gewaehlt.rend(); ++it)
        if (CHolz* pGewaehlt = (*it)->GetHolz())
        {
            pHolz = pHolz ? pHolz : pGewaehlt;
            auswahl.emplace_back(pGewaehlt, (*it)->GetTeil());
        }
    // pHolz is set only together with an entry in the list, so past this point auswahl.front()
    // exists.
    if (!pHolz)
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->AddSelektion(GetToolID(), TRUE);
    // The drawing gets its member before the rebuild hint below, so that the rebuild already finds
    // it.
    if (CZeichnung3DHolzEdit* pZeichnung = CBlattDimensionAendernUmgebung::HolzeditZeichnung(pBlatt))
        pZeichnung->SetHolz(pHolz);
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    // The project store holds the profile from here on; its dialog makes the further ones.
    const CRefPointer<CZierkopf_Base> pProfil = NeuesProfil(GetToolID(), *pHolz, auswahl.front().second, auswahl);
}
