// The roof-timber sheet's bracket commands in its view of the purlins ("Double Purlins"): purlin ends
// picked for new brackets, picked brackets edited or deleted. The bracket dialog on its position
// does the rest on OK and starts the command again; the sheet keeps the picks it reads.
#include "app/views/BlattHolz.h"

#include "app/views/WZKonsolen.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/computation/Konsole.h"
#include "model/members/Holz.h"
#include "model/services/LoeschDienste.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/KonsoleIds.h"

BOOL CBlattHolz::OnKonsolenBefehl(UINT nBefehl)
{
    try
    {
        BeendeEingabe();
        m_KonsolenKoepfe.clear();
        m_AuswahlKonsolen.clear();
        bool bGestartet = false;
        if (nBefehl == ID_KONSOLE_EINFUEGEN)
            bGestartet =
                CRefPointer<CAuswahlPfetteKonsole>(new CAuswahlPfetteKonsole(nBefehl, this))->Starte();
        else
            bGestartet = CRefPointer<CAuswahlKonsole>(new CAuswahlKonsole(nBefehl, this))->Starte();
        m_bEingabeBeendet = !bGestartet;
        Aktualisieren();
        if (!bGestartet)
            TamrolMessageBoxId(IDS_KEINE_HOELZER_ZUR_WAHL, MB_OK | MB_ICONINFORMATION, 0);
    }
    catch (...)
    {
        // The user asked for the command: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnKonsolenBefehl");
    }
    return TRUE;
}

void CBlattHolz::NeueKonsolen(const std::vector<std::pair<CHolz*, int>>& koepfe)
{
    m_KonsolenKoepfe.assign(koepfe.begin(), koepfe.end());
    if (koepfe.empty())
        return;
    const CRefPointer<CKonsole> pMuster(new CKonsole(FALSE));
    SetzeGesetzt(pMuster->m_iPfettenKopf, koepfe.front().second);
    // The store keeps the bracket; a cancelled dialog takes it out again.
    (new CPositionKonsole(koepfe.front().first, pMuster))->DoDialog(ID_KONSOLE_EINFUEGEN);
}

void CBlattHolz::BearbeiteKonsolen(const std::vector<CPositionKonsole*>& konsolen)
{
    m_AuswahlKonsolen.assign(konsolen.begin(), konsolen.end());
    if (!konsolen.empty())
        konsolen.back()->DoDialog(ID_KONSOLE_AENDERN);
}

void CBlattHolz::LoescheKonsolen(const std::vector<CPositionKonsole*>& konsolen)
{
    const std::vector<CRefPointer<CPositionKonsole>> halter(konsolen.begin(), konsolen.end());
    for (CPositionKonsole* pKonsole : konsolen)
        CLoeschDienste::Get().LoeschePosition(pKonsole);
    Aktualisieren();
    SendeBefehl(ID_KONSOLE_LOESCHEN);
}

CPositionsHolz* CBlattHolz::GetKonsolenKopf(int i, int& nKopf) const
{
    if (i < 0 || i >= static_cast<int>(m_KonsolenKoepfe.size()) || !m_KonsolenKoepfe[i].first)
        return nullptr;
    nKopf = m_KonsolenKoepfe[i].second;
    return m_KonsolenKoepfe[i].first;
}

int CBlattHolz::GetKonsolenKopfAnzahl() const
{
    return static_cast<int>(m_KonsolenKoepfe.size());
}

CBasePosition* CBlattHolz::GetAuswahlKonsole(int i) const
{
    return i >= 0 && i < static_cast<int>(m_AuswahlKonsolen.size()) ? m_AuswahlKonsolen[i] : nullptr;
}

int CBlattHolz::GetAuswahlKonsolenAnzahl() const
{
    return static_cast<int>(m_AuswahlKonsolen.size());
}
