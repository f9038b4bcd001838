/*
 * Gives the picked members one new cross-section record chosen by the user. Starte makes and
 * starts the tool itself, with its own options and its own catch. BeendeSchritt first takes hold
 * of the members, then clears the pick and refreshes the sheet, and only then asks for the record,
 * so the sheet is tidy on every way out. The record is chosen once, and each member is changed and
 * updated in turn.
 */
#include "sheets/ogl/WZMaterialAendern.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/crosssections/QuerschnittsAuswahl.h"
#include "model/machining/MaterialAendern.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "platform/base/MessageBox.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// Pick mode 2; the sheet's commands are locked while the pick runs.
constexpr WORD kMaterialOptionen = CWZBase::kOption2 | CWZBase::kOption20;

const bool s_bMaterialAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZ_Material_aendern_HolzWahl", &CWZ_Material_aendern_HolzWahl::Starte),
     true);

bool HatMaterialPosition(const CHolz& holz)
{
    // A member without a position is not offered at all, so BeendeSchritt does not test for one.
    return holz.GetPosition() != nullptr;
}
} // namespace

CWZ_Material_aendern_HolzWahl::CWZ_Material_aendern_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                             CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZ_Material_aendern_HolzWahl", nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr, 0, kMaterialOptionen)
{
    BildeKandidaten();
}

CWZBase* CWZ_Material_aendern_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    try
    {
        // The local reference ends with this function. A tool that did not start goes with it; one
        // that did must be held elsewhere for the returned pointer to stay good.
        const CRefPointer<CWZ_Material_aendern_HolzWahl> pTool(
            new CWZ_Material_aendern_HolzWahl(nToolId, pBlatt, pBereich));
        if (!pTool->Start())
            return nullptr;
        // The tool id doubles as the id of the prompt, which is set only once the tool has
        // started.
        pTool->SetStatusText(nToolId);
        return pTool;
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Exception in CWZ_Material_aendern_HolzWahl::CWZ_Material_aendern_HolzWahl()");
        return nullptr;
    }
}

void CWZ_Material_aendern_HolzWahl::BildeKandidaten()
{
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &HatMaterialPosition);
}

void CWZ_Material_aendern_HolzWahl::BeendeSchritt()
{
    // References are taken before the pick is emptied and the sheet rebuilt, so the members stay
    // alive through both and through the user's choice.
    std::vector<CRefPointer<CHolz>> hoelzer;
    for (CHolz* pHolz : GetAuswahlObjekte())
        hoelzer.emplace_back(pHolz);
    RemoveAllObjekte();
    if (CArbeitsBlatt* pBlatt = GetBlatt())
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    // Stands after the clearing, so the pick is emptied and the sheet refreshed even when no
    // change follows.
    if (GetToolID() != IDS_HE_MATERIAL_WAHL || hoelzer.empty())
        return;
    const CQuerschnittsAuswahl& datenbank = CQuerschnittsAuswahl::Get();
    if (!datenbank.IstVorhanden())
    {
        AfxMessageBox(LoadLanguageString(IDS_KEINE_MATERIALDATENBANK), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // One choice for the whole pick, offered with the first member's record.
    const CHolzMuster* pMuster = hoelzer.front()->GetMuster();
    // Each link may be missing: the pattern, its dimension or the record. The choice is then
    // offered without a name to start from.
    const Dimension* pAlt = pMuster ? pMuster->GetDimension() : nullptr;
    const Datensatz_Querschnitt* pAlterDatensatz = pAlt ? pAlt->Querschnitt : nullptr;
    const CRefPointer<Datensatz_Querschnitt> pDatensatz =
        datenbank.Waehle(pAlterDatensatz ? pAlterDatensatz->m_BEZ.m_Text : CString());
    if (!pDatensatz)
        return;
    // The record goes to every member, whatever it had before: if the first had A and the second
    // B, a choice of C gives both C. The change comes before the update, which would otherwise
    // still work with the old record.
    for (const CRefPointer<CHolz>& pHolz : hoelzer)
    {
        CMaterial_aendern::Aendere(pHolz, pDatensatz, 1);
        pHolz->Aktualisieren(1);
    }
}
