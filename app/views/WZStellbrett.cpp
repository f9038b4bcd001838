#include "app/views/WZStellbrett.h"

#include "app/views/BlattHolz.h"
#include "core/ProgramExceptions.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "model/members/Holz.h"
#include "model/roofmembers/Stellbrett.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/StellbrettIds.h"
#include "sprache/common/ids/UnitIds.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr WORD kEineKante = 1;
constexpr WORD kZweiHoelzer = 2;

CPunkt Richtung(CPunkt p)
{
    p.SetPosition(FALSE);
    return p;
}

// The area's first view axis, x without an area.
CPunkt ErsteAchse(const CArbeitsBereich* pBereich)
{
    CPunkt x(1.0, 0.0, 0.0), y, blick;
    if (pBereich)
        pBereich->GetAchsen(&x, &y, &blick);
    return Richtung(x);
}

// Shows the dialog on the board, modally.
void ZeigeDialog(CStellbrettFlaechenPosition& position)
{
    position.Dialog(TRUE, 0, nullptr);
}
} // namespace

// ---- the reference edge

CWZ_Stellbrett_KantenWahl::CWZ_Stellbrett_KantenWahl(CBlattHolz* pBlatt, CArbeitsBereich* pBereich)
    : CWZKantenAuswahl<CKante>(ID_STELLBRETT_KANTENWAHL, pBlatt, pBereich, this, 0, kEineKante, nullptr,
                               nullptr, 0, CWZBase::kOption2),
      m_pHolzBlatt(pBlatt)
{
    m_wOptionen |= CWZBase::kOption20;
    ReloadObjekte();
}

bool CWZ_Stellbrett_KantenWahl::Starte(CBlattHolz* pBlatt, CArbeitsBereich* pBereich)
{
    try
    {
        // Held while it starts: a pick without candidates does not, and goes.
        const CRefPointer<CWZ_Stellbrett_KantenWahl> pWahl(new CWZ_Stellbrett_KantenWahl(pBlatt, pBereich));
        if (!pWahl->Start())
            return false;
        pWahl->SetStatusText(ID_STELLBRETT_KANTENWAHL);
        return true;
    }
    catch (...)
    {
        MeldeBefehlsFehler("CWZ_Stellbrett_KantenWahl");
        return false;
    }
}

void CWZ_Stellbrett_KantenWahl::ReloadObjekte()
{
    RemoveAllObjekte();
    CArbeitsBereich* pBereich = GetBereich();
    if (!BietetZeichnungsObjekteAn(pBereich) || !pBereich->GetZeichnung())
        return;
    const CRefPointer<CGraphObjArray> pKanten(new CGraphObjArray);
    pBereich->GetZeichnung()->GetGOListe().SammleKanten(pBereich, pKanten);
    SetzeKanten(pKanten, TRUE);
}

void CWZ_Stellbrett_KantenWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CKante*> gewaehlt = GetAuswahlObjekte();
        const auto* pGewaehlt = gewaehlt.empty() ? nullptr : dynamic_cast<const CObjKante*>(gewaehlt.front());
        if (!pGewaehlt)
            return;
        const CRefPointer<CObjKante> pKante(new CObjKante(*pGewaehlt));
        m_pHolzBlatt->AddSelektion(GetToolID(), FALSE);
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        CWZ_Stellbrett_KantenVerschieben::Starte(m_pHolzBlatt, GetBereich(), pKante);
    }
    catch (...)
    {
        MeldeBefehlsFehler("void Stellbrett_KantenWahl::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)");
    }
}

// ---- the board's place

CWZ_Stellbrett_KantenVerschieben::CWZ_Stellbrett_KantenVerschieben(CBlattHolz* pBlatt,
                                                                   CArbeitsBereich* pBereich,
                                                                   CObjKante* pKante)
    : CWZKanteVerschieben(ID_STELLBRETT_KANTE_VERSCHIEBEN, pBlatt, pBereich, this,
                          pKante ? pKante->GetRichtung() : CPunkt()),
      m_pHolzBlatt(pBlatt), m_pKante(pKante)
{
    if (!pKante)
        ThrowNullPointer();
    m_wOptionen |= CWZBase::kOption20;
}

bool CWZ_Stellbrett_KantenVerschieben::Starte(CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                                              CObjKante* pKante)
{
    try
    {
        const CRefPointer<CWZ_Stellbrett_KantenVerschieben> pVerschieben(
            new CWZ_Stellbrett_KantenVerschieben(pBlatt, pBereich, pKante));
        if (!pVerschieben->Start())
            return false;
        pVerschieben->SetStatusText(ID_STELLBRETT_KANTE_VERSCHIEBEN);
        return true;
    }
    catch (...)
    {
        MeldeBefehlsFehler(" Fehler in:CWZKanteVerschieben(_uiToolID,_pBlatt,_pBereich, this,_pktKante)");
        return false;
    }
}

double CWZ_Stellbrett_KantenVerschieben::Abstand(const CObjKante& kante, const CPunkt& punkt,
                                                 const CPunkt& achse, CPunkt& normale)
{
    normale = Richtung(Richtung(achse).Kreuzprodukt(Richtung(kante.GetRichtung())));
    if (!normale.Normiere() || !kante.GetAnfangsPunkt())
        return std::numeric_limits<double>::max();
    CPunkt ort = punkt;
    ort.SetPosition(TRUE);
    return CEbene(ort, normale).Abstand(*kante.GetAnfangsPunkt());
}

void CWZ_Stellbrett_KantenVerschieben::TCB_OnEnd(const CWZBase&)
{
    try
    {
        m_pHolzBlatt->AddSelektion(GetToolID(), FALSE);
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        CPunkt normale;
        const double dAbstand = Abstand(*m_pKante, GetModellPunkt(), ErsteAchse(GetBereich()), normale);
        if (dAbstand == std::numeric_limits<double>::max())
            return;
        Double wert(dAbstand);
        CDlgValue dialog(dynamic_cast<CWnd*>(m_pHolzBlatt), IDS_HE_TRIMMEN_ABSTAND_TITEL, IDS_CADOBJ_LEER,
                         IDS_HE_TRIMMEN_ABSTAND, IDS_UNIT_FIELD_METRE, &wert);
        if (dialog.DoModal() != IDOK)
            return;
        const CRefPointer<CObjKante> pVerschoben(new CObjKante(*m_pKante));
        for (CObjPunkt* pPunkt : {pVerschoben->GetAnfangsPunkt(), pVerschoben->GetEndPunkt()})
            if (pPunkt)
                *pPunkt = *pPunkt - wert.m_Value * normale;
        m_pHolzBlatt->EntferneSelektionen();
        CWZ_Stellbrett_HolzWahl::Starte(m_pHolzBlatt, GetBereich(), pVerschoben);
    }
    catch (...)
    {
        MeldeBefehlsFehler(
            " Fehler in void CWZ_Stellbrett_KantenVerschieben::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)");
    }
}

// ---- the two rafters

CWZ_Stellbrett_HolzWahl::CWZ_Stellbrett_HolzWahl(CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                                                 CObjKante* pKante)
    : CWZGraphObjAuswahl<CHolz>(ID_STELLBRETT_HOLZWAHL, pBlatt, pBereich, this, 0, kZweiHoelzer, nullptr,
                                nullptr, 0, CWZBase::kOption2),
      m_pHolzBlatt(pBlatt), m_pKante(pKante)
{
    if (!pKante)
        ThrowNullPointer();
    ReloadObjekte();
}

bool CWZ_Stellbrett_HolzWahl::Starte(CBlattHolz* pBlatt, CArbeitsBereich* pBereich, CObjKante* pKante)
{
    try
    {
        const CRefPointer<CWZ_Stellbrett_HolzWahl> pWahl(
            new CWZ_Stellbrett_HolzWahl(pBlatt, pBereich, pKante));
        if (!pWahl->Start())
            return false;
        pWahl->SetStatusText(ID_STELLBRETT_HOLZWAHL);
        return true;
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Stellbrett_HolzWahl");
        return false;
    }
}

bool CWZ_Stellbrett_HolzWahl::IstQuerZurKante(double dHolzRichtung, const CKante& kante)
{
    return IsZero(std::sin(dHolzRichtung - kante.GetRichtung().GetWinkelXY() + kPi / 2));
}

void CWZ_Stellbrett_HolzWahl::ReloadObjekte()
{
    const CArbeitsBereich* pBereich = GetBereich();
    if (!pBereich || !pBereich->GetZeichnung())
        return;
    LadeHoelzerMitAuswahl(*this, pBereich->GetZeichnung()->GetGOListe(),
                          [this](const CHolz& holz)
                          {
                              const CBasePosition* pPosition = holz.GetPosition();
                              CPunkt x;
                              holz.GetRichtungX(x);
                              return HatKoerper(holz) && pPosition &&
                                     pPosition->GetNameID() == IDS_KIND_RAFTER &&
                                     IstQuerZurKante(x.GetWinkelXY(), *m_pKante);
                          });
}

void CWZ_Stellbrett_HolzWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        m_pHolzBlatt->AddSelektion(GetToolID(), FALSE);
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        const std::vector<CHolz*> hoelzer = GetAuswahlObjekte();
        if (hoelzer.size() != kZweiHoelzer || !hoelzer[0] || !hoelzer[1])
            return;
        ErzeugeEinzelbrett(*hoelzer[0], *hoelzer[1], *m_pKante, &ZeigeDialog);
        m_pHolzBlatt->Aktualisieren();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Stellbrett_HolzWahl::TCB_OnEnd  ");
    }
}
