// CBlattWechsel: the trimmer sheet, a roof-timber sheet whose menu puts user-defined trimmers
// between two members of a roof plane's division. "Select plane" picks the plane the commands work
// on; "New trimmer" (picking the plane first when none is chosen) picks the two members on it, puts
// a new trimmer on a surface position of the plane and opens its dialog; "Edit trimmer" opens the
// dialog of a picked trimmer and "Delete trimmer" removes the picked ones. A confirmed or deleted
// trimmer has the plane's division computed again, as the rafters it interrupts change. The picks
// are the roof-timber sheet's; while the sheet is the active one the trimmer's dialog reads its
// plane (CWechselBlattAuswahl).
#pragma once

#include "app/views/BlattHolz.h"
#include "core/RefPointer.h"
#include "model/positions/FreierWechsel.h"
#include "model/positions/WechselBlattAuswahl.h"

#include <vector>

class CFlaechenPosition;

class CBlattWechsel : public CBlattHolz, public CWechselBlattAuswahl
{
    DECLARE_DYNCREATE(CBlattWechsel)
public:
    CBlattWechsel();

    void DTCB_OnEnd(const CWZBase& tool) override;

    // The plane the commands work on, null before one is picked.
    CTraegerFlaeche* GetWechselFlaeche() const { return m_pFlaeche; }

    // ---- what the trimmer reads of the sheet and tells it
    CTraegerFlaeche* GetAktiveWechselFlaeche() const override;
    void WechselBestaetigt(CFreierWechsel& wechsel) override;
    void WechselVerworfen(CFreierWechsel& wechsel) override;

protected:
    void OnDachflaeche();
    void OnNeuerWechsel();
    void OnWechselBearbeiten();
    void OnWechselLoeschen();
    DECLARE_MESSAGE_MAP()

private:
    void StarteTeilungsHolzWahl();
    void StarteWechselWahl(UINT nBefehl, WORD wAnzahl);
    // The new trimmer between the two members on a new surface position of the plane, its dialog
    // open.
    void NeuerWechsel(const CHolz* pErstes, const CHolz* pZweites);
    void ZeigeWechselDialog(CFlaechenPosition& position, bool bNeu);
    void LoescheWechsel();
    // The planes' divisions are computed again with their trimmers, the project once.
    void BerechneFlaechen(const std::vector<CRefPointer<CTraegerFlaeche>>& flaechen);

    CPtr<CTraegerFlaeche> m_pFlaeche;
    // The trimmers whose dialogs are open, with their positions and whether each was made for its
    // dialog: a dialog left open while another command runs still ends with its own trimmer.
    struct SOffenerWechsel
    {
        CRefPointer<CFreierWechsel> pWechsel;
        CRefPointer<CFlaechenPosition> pPosition;
        bool bNeu;
    };
    std::vector<SOffenerWechsel> m_Offen;
    // Takes the trimmer's entry out of m_Offen; false when its dialog was not opened here.
    bool NimmOffenen(const CFreierWechsel& wechsel, SOffenerWechsel& offen);
    CScopedInstall<CWechselBlattAuswahl> m_WechselInstall{this};
};
