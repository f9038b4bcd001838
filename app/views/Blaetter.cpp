#include "app/views/Blaetter.h"

#include "dialogs/general/MessageBoxes.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/KnaggenTeilung.h"
#include "sheets/tools/WZKnaggenHolzWahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CBlattListenBase, CArbeitsBlatt)
IMPLEMENT_DYNAMIC(CBlattMitZeichnung, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattTraufe, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattWandAnsicht, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattHolz, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattFenster, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattArchitektur, CBlattMitZeichnung)
IMPLEMENT_DYNCREATE(CBlatt_Koppelpfetten, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattBoden, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CSchichtEdit, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattZusatzschicht, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CStatikBlatt, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattSchnitt, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattFreiesHolz, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattWechsel, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattSchalung, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattSchwelle, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattPfosten, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattStrebe, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattRiegel, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattBand, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattBalken, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattRandBalken, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattStich, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattUnterzug, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattBinder, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattHRB, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattGrundeingabeListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattDachflaechenListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattDachliste, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattSparrenListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattStahlListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattBalkenlagenListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CLattenGesamtListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CLattenEinzelListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattLastliste, CBlattListenBase)
IMPLEMENT_DYNCREATE(CWindlastListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattWandHoelzerListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattWandFlaechenListe, CBlattListenBase)
IMPLEMENT_DYNCREATE(CBlattMassenermittlung, CBlattListenBase)

CBlattMitZeichnung::CBlattMitZeichnung(CArbeitsZeichnung* pZeichnung) : m_pZeichnung(pZeichnung)
{
    ZeigeNurZeichnung(0, m_pZeichnung);
}

CBlattMitZeichnung::~CBlattMitZeichnung()
{
    // The areas point at the drawing; they go first.
    RemoveAlleBereiche();
}

BEGIN_MESSAGE_MAP(CBlattHolz, CArbeitsBlatt)
ON_COMMAND(ID_KNAGGEN_PFETTE, &CBlattHolz::OnKnaggenFuerPfette)
ON_COMMAND(ID_EDIT_DOUBLE_TIES, &CBlattHolz::OnZangenlageEinfuegen)
ON_COMMAND(ID_EINZELHOLZ_SCHNITTE, &CBlattHolz::OnAbschnitte)
END_MESSAGE_MAP()

void CBlattHolz::OnKnaggenFuerPfette()
{
    const CArbeitsBereich* pBereich = GetAktiverBereich();
    if (pBereich && pBereich->GetZeichnung())
        CWZ_Knaggen_HolzWahl::Starte(*this);
    else
        TamrolMessageBoxId(IDS_KNAGGEN_NOCH_NICHT, MB_OK | MB_ICONINFORMATION, 0);
}

CTraegerKante* CBlattHolz::GetAuswahlKante(int i) const
{
    // An edge the computation dropped has left the selection.
    int n = 0;
    for (const CPtr<CTraegerKante>& pKante : m_AuswahlKanten)
        if (pKante && n++ == i)
            return pKante;
    return nullptr;
}

int CBlattHolz::GetAuswahlKantenAnzahl() const
{
    return static_cast<int>(std::count_if(m_AuswahlKanten.begin(), m_AuswahlKanten.end(),
                                          [](const auto& pKante) { return pKante; }));
}

void CBlattHolz::AddAuswahlKante(CTraegerKante& kante)
{
    for (const CPtr<CTraegerKante>& pKante : m_AuswahlKanten)
        if (pKante == &kante)
            return;
    m_AuswahlKanten.emplace_back(&kante);
}

void CBlattHolz::OnAbschnitte()
{
    TamrolMessageBoxId(IDS_ABSCHNITTE_NOCH_NICHT, MB_OK | MB_ICONINFORMATION, 0);
}

void CBlattHolz::OnZangenlageEinfuegen()
{
    // The layer is inserted on a roof plane picked on this sheet, which draws none yet.
    TamrolMessageBoxId(IDS_ZANGENLAGEN_NOCH_NICHT, MB_OK | MB_ICONINFORMATION, 0);
}
