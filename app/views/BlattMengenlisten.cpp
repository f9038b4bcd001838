/*
 * Fills two list sheets with rows from a quantity take-off. In each, ErzeugeListe collects the
 * rows in m_Zeilen and then lets SetzeTabelle lay them out by m_strFormat. The steel list first
 * asks for its groups and reads the take-off from GetMassenermittlung; the quantity list computes
 * the instance it owns.
 */
#include "app/views/BlattMengenlisten.h"

#include "dialogs/lists/DlgStahlliste.h"
#include "model/quantities/MEXEinheiten.h"
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"

IMPLEMENT_DYNCREATE(CBlattStahlListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattMassenermittlung, CBlattListenBase)

CStringArray CBlattStahlListe::Einheiten()
{
    CStringArray einheiten = MEXEinheiten();
    einheiten[CMEXEintrag::kEinheitText] = " ";
    return einheiten;
}

void CBlattStahlListe::BaueZeilen(CMassenermittlung& massen, bool bStahlstaebe, bool bVerbinder,
                                  CStringArray& zeilen)
{
    // Old rows are dropped first, so a repeated call does not double the list. Each index is
    // checked against the entries: with three entries, 0 to 2 are listed while -1 and 3 are
    // skipped. An entry is computed just before its row is written.
    zeilen.RemoveAll();
    const CStringArray einheiten = Einheiten();
    const auto liste = [&](const std::vector<int>& indizes)
    {
        for (int i : indizes)
            if (i >= 0 && i < static_cast<int>(massen.GetEintraege().size()))
            {
                CMEXEintrag& eintrag = *massen.GetEintraege()[static_cast<std::size_t>(i)];
                eintrag.Berechne();
                eintrag.AddTabZeile(einheiten, zeilen);
            }
    };
    if (bStahlstaebe)
        liste(massen.GetStahlstaebe());
    if (bVerbinder)
        liste(massen.GetStahlliste());
}

// Cancelling and confirming with neither group ticked both give false; the flags are written only
// after OK.
bool CBlattStahlListe::FrageGruppen(bool& bStahlstaebe, bool& bVerbinder)
{
    CDlgStahlliste dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    bStahlstaebe = dialog.IsStahlstaebe();
    bVerbinder = dialog.IsVerbinder();
    return bStahlstaebe || bVerbinder;
}

void CBlattStahlListe::ErzeugeListe()
{
    bool bStahlstaebe = false;
    bool bVerbinder = false;
    if (!FrageGruppen(bStahlstaebe, bVerbinder))
        return;
    m_strFormat = "lrlrl";
    CMassenermittlung& massen = GetMassenermittlung();
    // The entries measure with the auxiliaries of one computation.
    massen.ErzeugeHilfsobjekte();
    BaueZeilen(massen, bStahlstaebe, bVerbinder, m_Zeilen);
    // The auxiliaries may end only after BaueZeilen, which computes the entries.
    massen.BeendeHilfsobjekte();
    SetzeTabelle(4.0, 1.5, 4);
}

CBlattMassenermittlung::CBlattMassenermittlung() : m_pMassenermittlung(std::make_unique<CMassenermittlung>())
{
    m_strFormat = "lrc";
}

// Defined here because the header only forward-declares CMassenermittlung, and unique_ptr needs
// the complete type to delete it.
CBlattMassenermittlung::~CBlattMassenermittlung() = default;

void CBlattMassenermittlung::ErzeugeListe()
{
    m_pMassenermittlung->Berechne();
    m_Zeilen.RemoveAll();
    m_pMassenermittlung->SchreibeListe(m_Zeilen);
    SetzeTabelle(10.0, 1.0, 4);
}
