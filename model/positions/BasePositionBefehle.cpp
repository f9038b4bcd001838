// How a member position's dialog ends, OK and cancel of the dialogs the roof-timber sheet opened, and
// its button that chooses the pattern's cross-section from the material database.
#include "model/positions/BasePosition.h"

#include "core/SwallowExceptions.h"
#include "model/crosssections/QuerschnittsAuswahl.h"
#include "model/positions/HolzBlattBearbeitung.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The cross-section record's value id, under which the pattern hears of a new cross-section.
constexpr UINT kQuerschnittsDatensatz = IDS_QUERSCHNITT_DATENSATZ;

// The open dialog edits the width, the thickness and the record's designation of the
// cross-section neu in place of those of alt, so that no entry outlives the old one.
void TauscheGroessen(const CDialogTarget& ziel, Dimension& alt, Dimension& neu)
{
    const CDialogMapper5* pMapper = ziel.GetMapper();
    CValueMap* pWerte = pMapper ? pMapper->GetValueMap() : ziel.GetValueMap();
    if (!pWerte)
        return;
    pWerte->ReplaceValue(&alt.Breite.m_Wert, &neu.Breite.m_Wert);
    pWerte->ReplaceValue(&alt.Staerke.m_Wert, &neu.Staerke.m_Wert);
    if (alt.Querschnitt && neu.Querschnitt)
        pWerte->ReplaceValue(&alt.Querschnitt->m_BEZ, &neu.Querschnitt->m_BEZ);
}
} // namespace

int CBasePosition::EndData(UINT nCBID, void* uData)
{
    if (nCBID == CHolzBlattBearbeitung::kSteigendePfetteNeu ||
        nCBID == CHolzBlattBearbeitung::kSteigendePfetteAendern)
        return CHolzBlattBearbeitung::Get().SteigendePfetten(*this, nCBID);
    return CDialogTarget::EndData(nCBID, uData);
}

BOOL CBasePosition::DOnRollBack(UINT nCBID, void* uData)
{
    (void)uData;
    CHolzBlattBearbeitung::Get().Abgebrochen(LOWORD(nCBID));
    return TRUE;
}

int CBasePosition::OnDialogButton(UINT nCommandId)
{
    return WaehleMusterQuerschnitt(*this, GetMuster(), nCommandId);
}

namespace
{
void WaehleQuerschnitt(CDialogTarget& ziel, CHolzMuster* pMuster)
{
    const CRefPointer<Dimension> pAlt(pMuster ? pMuster->GetDimension() : nullptr);
    CRefPointer<Dimension> pNeu;
    try
    {
        if (!pAlt)
            ThrowNullPointer();
        const Datensatz_Querschnitt* pAlterDatensatz = pAlt->Querschnitt;
        const CRefPointer<Datensatz_Querschnitt> pDatensatz =
            CQuerschnittsAuswahl::Get().Waehle(pAlterDatensatz ? pAlterDatensatz->m_BEZ.m_Text : CString());
        if (!pDatensatz)
            return;
        pNeu = Dimension::NeuAusQuerschnitt(pDatensatz, pAlt);
        if (!pNeu)
            ThrowNullPointer();
        pMuster->SetDimension(pNeu);
        TauscheGroessen(ziel, *pAlt, *pNeu);
        for (const CBasisWert* pGroesse : {&pNeu->Breite.m_Wert, &pNeu->Staerke.m_Wert})
            if (pMuster->GetQuerschnittFlag())
                ziel.EnableWert(pGroesse);
            else
                ziel.DisableWert(pGroesse);
        int nErgebnis = 0;
        pMuster->OnUpdateDataItemEx(kQuerschnittsDatensatz, 0, 0, nErgebnis);
    }
    catch (...)
    {
        if (pAlt)
        {
            pMuster->SetDimension(pAlt);
            if (pNeu)
                TauscheGroessen(ziel, *pNeu, *pAlt);
        }
        // The pattern keeps the cross-section it had; the failure is reported (under /CATCH and in
        // the log) and noted for the user as a model that may be incomplete.
        DropCaughtException("WaehleMusterQuerschnitt");
        CGesamtBerechnungsDienste::Get().VermerkeFehler("WaehleMusterQuerschnitt");
    }
}
} // namespace

int WaehleMusterQuerschnitt(CDialogTarget& ziel, CHolzMuster* pMuster, UINT nCommandId)
{
    if (nCommandId != ID_QUERSCHNITT_WAEHLEN)
        return 0;
    if (!CQuerschnittsAuswahl::Get().IstVorhanden())
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_KEINE_MATERIALDATENBANK));
    else
        WaehleQuerschnitt(ziel, pMuster);
    return 1;
}
