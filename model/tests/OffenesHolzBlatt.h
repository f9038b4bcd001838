// The roof-timber sheet as the dialogs of the divisions and patterns see it, open, with the
// selections, the picked edges, the end flag, the current division and the answer to "Delete
// existing timber?" a test gives it; it counts its refreshes and questions and keeps the commands
// posted to it. Installed while it lives.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzBlattAuswahl.h"

#include <vector>

class FOffenesHolzBlatt : public CHolzBlattAuswahl
{
public:
    BOOL IstOffen() const override { return TRUE; }
    CTraegerKante* GetAuswahlKante(int i) const override
    {
        return i >= 0 && i < static_cast<int>(m_Kanten.size()) ? m_Kanten[static_cast<size_t>(i)] : nullptr;
    }
    int GetAuswahlKantenAnzahl() const override { return static_cast<int>(m_Kanten.size()); }
    CRefObject* GetAuswahlHolz(int i) const override
    {
        return i >= 0 && i < static_cast<int>(m_Flaechen.size()) ? m_Flaechen[static_cast<size_t>(i)]
                                                                 : nullptr;
    }
    CRefObject* GetAuswahlTH(int i) const override
    {
        return i >= 0 && i < static_cast<int>(m_Hoelzer.size()) ? m_Hoelzer[static_cast<size_t>(i)] : nullptr;
    }
    int GetAnzahlAuswahlTH() const override { return static_cast<int>(m_Hoelzer.size()); }
    BOOL IstEingabeBeendet() const override { return m_bBeendet; }
    CTeilung* GetAktuelleTeilung() const override { return m_pTeilung; }
    CTraegerFlaeche* GetAktuelleTraegerFlaeche() const override
    {
        return m_pTeilung ? m_pTeilung->GetTraegerFlaeche() : nullptr;
    }
    void Aktualisieren() override { ++m_nAktualisiert; }
    void SendeBefehl(UINT nBefehl) override { m_Befehle.push_back(nBefehl); }
    BOOL BestaetigeHoelzerErsetzen() const override
    {
        ++m_nGefragt;
        return m_bErsetzen;
    }

    std::vector<CRefPointer<CTraegerFlaeche>> m_Flaechen;
    std::vector<CRefPointer<CRefObject>> m_Hoelzer;
    std::vector<CTraegerKante*> m_Kanten;
    BOOL m_bErsetzen = TRUE;
    mutable int m_nGefragt = 0;
    BOOL m_bBeendet = FALSE;
    CPtr<CTeilung> m_pTeilung;
    int m_nAktualisiert = 0;
    std::vector<UINT> m_Befehle;

private:
    CScopedInstall<CHolzBlattAuswahl> m_Install{this};
};
