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

#include <vector>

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
    if (IstSteigendePfettenBefehl(nCBID))
        return SteigendePfettenBefehl(nCBID);
    return CDialogTarget::EndData(nCBID, uData);
}

BOOL CBasePosition::IstSteigendePfettenBefehl(UINT nBefehl)
{
    return nBefehl == CHolzBlattBearbeitung::kSteigendePfetteNeu ||
           nBefehl == CHolzBlattBearbeitung::kSteigendePfetteAendern ||
           nBefehl == CHolzBlattBearbeitung::kSteigendePfetteEbene;
}

int CBasePosition::SteigendePfettenBefehl(UINT nBefehl)
{
    if (!IstSteigendePfettenBefehl(nBefehl))
        return 1;
    return CHolzBlattBearbeitung::Get().SteigendePfetten(*this, nBefehl);
}

BOOL CBasePosition::DOnRollBack(UINT nCBID, void* uData)
{
    (void)uData;
    CHolzBlattBearbeitung::Get().Abgebrochen(LOWORD(nCBID));
    return TRUE;
}

int CBasePosition::OnDialogButton(UINT nCommandId)
{
    return WaehleMusterQuerschnitt(*this, {GetMuster()}, nCommandId);
}

namespace
{
// A pattern's cross-section before and after the choice.
struct SQuerschnittsWechsel
{
    CHolzMuster* pMuster;
    CRefPointer<Dimension> pAlt;
    CRefPointer<Dimension> pNeu;
};

void WaehleQuerschnitt(CDialogTarget& ziel, const std::vector<CHolzMuster*>& muster)
{
    std::vector<SQuerschnittsWechsel> wechsel;
    for (CHolzMuster* pMuster : muster)
        wechsel.push_back({pMuster, pMuster ? pMuster->GetDimension() : nullptr, nullptr});
    try
    {
        for (const SQuerschnittsWechsel& w : wechsel)
            if (!w.pAlt)
                ThrowNullPointer();
        if (wechsel.empty())
            return;
        const Datensatz_Querschnitt* pAlterDatensatz = wechsel.front().pAlt->Querschnitt;
        const CRefPointer<Datensatz_Querschnitt> pDatensatz =
            CQuerschnittsAuswahl::Get().Waehle(pAlterDatensatz ? pAlterDatensatz->m_BEZ.m_Text : CString());
        if (!pDatensatz)
            return;
        // Every pattern gets a cross-section of its own from the record, or none does.
        for (SQuerschnittsWechsel& w : wechsel)
            if (!(w.pNeu = Dimension::NeuAusQuerschnitt(pDatensatz, w.pAlt)))
                ThrowNullPointer();
        for (const SQuerschnittsWechsel& w : wechsel)
        {
            w.pMuster->SetDimension(w.pNeu);
            TauscheGroessen(ziel, *w.pAlt, *w.pNeu);
            for (const CBasisWert* pGroesse : {&w.pNeu->Breite.m_Wert, &w.pNeu->Staerke.m_Wert})
                if (w.pMuster->GetQuerschnittFlag())
                    ziel.EnableWert(pGroesse);
                else
                    ziel.DisableWert(pGroesse);
            int nErgebnis = 0;
            w.pMuster->OnUpdateDataItemEx(kQuerschnittsDatensatz, 0, 0, nErgebnis);
        }
    }
    catch (...)
    {
        for (const SQuerschnittsWechsel& w : wechsel)
            if (w.pAlt)
            {
                w.pMuster->SetDimension(w.pAlt);
                if (w.pNeu)
                    TauscheGroessen(ziel, *w.pNeu, *w.pAlt);
            }
        // The patterns keep the cross-sections they had; the failure is reported (under /CATCH and
        // in the log) and noted for the user as a model that may be incomplete.
        DropCaughtException("WaehleMusterQuerschnitt");
        CGesamtBerechnungsDienste::Get().VermerkeFehler("WaehleMusterQuerschnitt");
    }
}
} // namespace

int WaehleMusterQuerschnitt(CDialogTarget& ziel, const std::vector<CHolzMuster*>& muster, UINT nCommandId)
{
    if (nCommandId != ID_QUERSCHNITT_WAEHLEN)
        return 0;
    if (!CQuerschnittsAuswahl::Get().IstVorhanden())
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_KEINE_MATERIALDATENBANK));
    else
        WaehleQuerschnitt(ziel, muster);
    return 1;
}
