/*
 * Takes the user from an edge of the drawing to a board between two rafters, with three tools that
 * start one another. A tool's end handler passes a reference-counted edge to the static Starte of
 * the next tool, which builds the tool, loads its candidates, starts it and reports whether it
 * runs. A handler that started a successor leaves the sheet alone, because the chain lives on in
 * that tool; on every other way out, a cancel included, the sheet is told that the chain is over.
 * Exceptions are caught and reported inside the step where they arise and count as a failed start.
 */
#include "app/views/WZStellbrett.h"

#include "app/views/BlattHolz.h"
#include "core/ProgramExceptions.h"
#include "dialogs/general/MessageBoxes.h"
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
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/StellbrettIds.h"
#include "sprache/common/ids/UnitIds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr WORD kEineKante = 1;
// Serves as the tool's pick count, as the least number of candidates worth starting with and as
// the exact number of picks a board needs, so the three change together.
constexpr WORD kZweiHoelzer = 2;
// The reference edge on show: the pen and layer of the area's guide lines.
constexpr WORD kBezugskanteStift = 19;
constexpr WORD kBezugskanteLayer = 1;

// Works on its own copy, so the caller's point keeps its flag. With the position flag off the
// value counts as a direction and not as a place.
CPunkt Richtung(CPunkt p)
{
    p.SetPosition(FALSE);
    return p;
}

} // namespace

// ---- the reference edge

CWZ_Stellbrett_KantenWahl::CWZ_Stellbrett_KantenWahl(CBlattHolz* pBlatt, CArbeitsBereich* pBereich)
    : CWZKantenAuswahl<CKante>(ID_STELLBRETT_KANTENWAHL, pBlatt, pBereich, this, 0, kEineKante, nullptr,
                               nullptr, 0, CWZBase::kOption2),
      m_pHolzBlatt(pBlatt)
{
    m_wOptionen |= CWZBase::kOption20;
    // The candidates have to be loaded before Start. Called from a constructor, this runs this
    // class's version even if the tool were derived from.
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
    LadeZeichnungsKanten(*this);
}

// The flag stays false when nothing was picked, when the picked edge is no CObjKante, when an
// exception is caught and when the next tool does not start. Each of these cases reaches the
// notice at the end, which therefore stands outside the try block.
void CWZ_Stellbrett_KantenWahl::TCB_OnEnd(const CWZBase&)
{
    bool bWeiter = false;
    try
    {
        const std::vector<CKante*> gewaehlt = GetAuswahlObjekte();
        if (const auto* pGewaehlt =
                gewaehlt.empty() ? nullptr : dynamic_cast<const CObjKante*>(gewaehlt.front()))
        {
            // The copy is taken before the update below rebuilds the view, so the next tool does
            // not depend on an edge that belongs to the drawing.
            const CRefPointer<CObjKante> pKante(new CObjKante(*pGewaehlt));
            m_pHolzBlatt->AddSelektion(GetToolID(), FALSE);
            m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
            // The old prompt goes first, because Starte puts up the prompt of the next tool.
            EntferneStatusText();
            bWeiter = CWZ_Stellbrett_KantenVerschieben::Starte(m_pHolzBlatt, GetBereich(), pKante);
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("void Stellbrett_KantenWahl::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)");
    }
    if (!bWeiter)
        m_pHolzBlatt->StellbrettKetteBeendet();
}

int CWZ_Stellbrett_KantenWahl::TCB_OnCancel(const CWZBase&)
{
    m_pHolzBlatt->StellbrettKetteBeendet();
    return 0;
}

// ---- the board's place

CWZ_Stellbrett_KantenVerschieben::CWZ_Stellbrett_KantenVerschieben(CBlattHolz* pBlatt,
                                                                   CArbeitsBereich* pBereich,
                                                                   CObjKante* pKante)
    : CWZKanteVerschieben(ID_STELLBRETT_KANTE_VERSCHIEBEN, pBlatt, pBereich, this,
                          pKante ? pKante->GetRichtung() : CPunkt()),
      m_pHolzBlatt(pBlatt), m_pKante(pKante)
{
    // The initialiser list has run by now, so it copes with a null edge itself by passing on an
    // empty direction. The failure is raised only here.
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
        // The constructor's failure on a null edge ends up here as well: the caller gets false and
        // ends the chain.
        MeldeBefehlsFehler(" Fehler in:CWZKanteVerschieben(_uiToolID,_pBlatt,_pBereich, this,_pktKante)");
        return false;
    }
}

// The normal is the viewing axis crossed with the edge's direction. With axis (0, 0, 1), an edge
// from (0, 0, 0) along x and the point (0, 2, 0), the normal is (0, 1, 0) and the result is -2.
// The caller subtracts -2 times the normal, which brings the edge to y = 2.
double CWZ_Stellbrett_KantenVerschieben::Abstand(const CObjKante& kante, const CPunkt& punkt,
                                                 const CPunkt& achse, CPunkt& normale)
{
    normale = Richtung(Richtung(achse).Kreuzprodukt(Richtung(kante.GetRichtung())));
    // An edge seen end-on gives a cross product without length, which cannot be normalised. The
    // largest number then means "no distance", and TCB_OnEnd tests for exactly this value.
    if (!normale.Normiere() || !kante.GetAnfangsPunkt())
        return std::numeric_limits<double>::max();
    CPunkt ort = punkt;
    ort.SetPosition(TRUE);
    return CEbene(ort, normale).Abstand(*kante.GetAnfangsPunkt());
}

void CWZ_Stellbrett_KantenVerschieben::TCB_OnEnd(const CWZBase&)
{
    bool bWeiter = false;
    try
    {
        m_pHolzBlatt->AddSelektion(GetToolID(), FALSE);
        m_pHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        CPunkt normale;
        // The call also fills the normal, which is needed again below to move the edge.
        const double dAbstand = Abstand(*m_pKante, GetModellPunkt(), GetBlickrichtung(GetBereich()), normale);
        // The dialog starts with the dragged distance and writes into this variable. From here on
        // its value counts and not dAbstand, which serves only to recognise the case without a
        // distance before the dialog opens.
        Double wert(dAbstand);
        if (dAbstand != std::numeric_limits<double>::max() &&
            CDlgValue(dynamic_cast<CWnd*>(m_pHolzBlatt), IDS_HE_TRIMMEN_ABSTAND_TITEL, IDS_CADOBJ_LEER,
                      IDS_HE_TRIMMEN_ABSTAND, IDS_UNIT_FIELD_METRE, &wert)
                    .DoModal() == IDOK)
        {
            const CRefPointer<CObjKante> pVerschoben(new CObjKante(*m_pKante));
            // Both ends move by the same vector, so the edge stays parallel and keeps its length.
            // The value is the edge's distance from its goal and is therefore subtracted: with the
            // normal (0, 1, 0), typing -3 takes a start at y = 0 to y = 3.
            for (CObjPunkt* pPunkt : {pVerschoben->GetAnfangsPunkt(), pVerschoben->GetEndPunkt()})
                if (pPunkt)
                    *pPunkt = *pPunkt - wert.m_Value * normale;
            m_pHolzBlatt->EntferneSelektionen();
            EntferneStatusText();
            bWeiter = CWZ_Stellbrett_HolzWahl::Starte(m_pHolzBlatt, GetBereich(), pVerschoben);
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler(
            " Fehler in void CWZ_Stellbrett_KantenVerschieben::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)");
    }
    // A cancelled dialog and a view along the edge end the chain here too.
    if (!bWeiter)
        m_pHolzBlatt->StellbrettKetteBeendet();
}

int CWZ_Stellbrett_KantenVerschieben::TCB_OnCancel(const CWZBase&)
{
    m_pHolzBlatt->StellbrettKetteBeendet();
    return 0;
}

// ---- the two rafters

CWZ_Stellbrett_HolzWahl::CWZ_Stellbrett_HolzWahl(CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                                                 CObjKante* pKante)
    : CWZGraphObjAuswahl<CHolz>(ID_STELLBRETT_HOLZWAHL, pBlatt, pBereich, this, 0, kZweiHoelzer, nullptr,
                                nullptr, 0, CWZBase::kOption2),
      m_pHolzBlatt(pBlatt), m_pKante(pKante)
{
    // Has to come before the candidates are loaded, because their filter dereferences the edge.
    if (!pKante)
        ThrowNullPointer();
    // The edge on show is made only when both ends exist, and ZeichneAnzeigeNeu relies on that
    // when it reads them unchecked. Without it the pick still works, with nothing shown.
    if (pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
    {
        m_pAnzeige = new CObjKante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
        m_pAnzeige->SetStift(kBezugskanteStift);
        m_pAnzeige->SetLayer(kBezugskanteLayer);
    }
    ReloadObjekte();
}

bool CWZ_Stellbrett_HolzWahl::Starte(CBlattHolz* pBlatt, CArbeitsBereich* pBereich, CObjKante* pKante)
{
    try
    {
        // The constructor has already loaded the rafters, so they can be counted before Start.
        const CRefPointer<CWZ_Stellbrett_HolzWahl> pWahl(
            new CWZ_Stellbrett_HolzWahl(pBlatt, pBereich, pKante));
        // Too few rafters square to the edge: the user hears why the chain ends.
        if (pWahl->GetGraphObjAnzahl() < kZweiHoelzer)
        {
            TamrolMessageBoxId(IDS_KEINE_HOELZER_ZUR_WAHL, MB_OK | MB_ICONINFORMATION, 0);
            return false;
        }
        if (!pWahl->Start())
            return false;
        pWahl->SetStatusText(ID_STELLBRETT_HOLZWAHL);
        // It starts after the distance dialog, so nothing repaints the area to show the edge.
        pWahl->ZeichneAnzeigeNeu();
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
    // The sine of the difference plus a quarter turn is its cosine, which is zero at 90 and at 270
    // degrees, so neither the sense of the two directions nor a full turn matters. A rafter at 90
    // degrees to an edge at 0 gives sin(180) = 0 and fits; a parallel one gives sin(90) = 1 and
    // does not.
    return IsZero(std::sin(dHolzRichtung - kante.GetRichtung().GetWinkelXY() + kPi / 2));
}

void CWZ_Stellbrett_HolzWahl::ReloadObjekte()
{
    const CArbeitsBereich* pBereich = GetBereich();
    // Without an area or a drawing nothing is loaded, and Starte then finds too few rafters.
    if (!pBereich || !pBereich->GetZeichnung())
        return;
    LadeHoelzerMitAuswahl(*this, pBereich->GetZeichnung()->GetGOListe(),
                          [this](const CHolz& holz)
                          {
                              const CBasePosition* pPosition = holz.GetPosition();
                              CPunkt x;
                              holz.GetRichtungX(x);
                              // The position is tested before its name id is read, as a member may
                              // have none.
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
        // Any other number of picks makes no board, and the chain simply ends.
        if (hoelzer.size() == kZweiHoelzer && hoelzer[0] && hoelzer[1])
            ErzeugeEinzelbrett(*hoelzer[0], *hoelzer[1], *m_pKante,
                               &CStellbrettFlaechenPosition::DialogBestaetigt);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Stellbrett_HolzWahl::TCB_OnEnd  ");
    }
    // No tool follows, so the sheet is told in every case, also after a caught exception.
    m_pHolzBlatt->StellbrettKetteBeendet();
}

int CWZ_Stellbrett_HolzWahl::TCB_OnCancel(const CWZBase&)
{
    m_pHolzBlatt->StellbrettKetteBeendet();
    return 0;
}

void CWZ_Stellbrett_HolzWahl::DrawSelection(CDC* pDC)
{
    if (m_pAnzeige)
        AufFenster(pDC, [&](CDC& dc) { m_pAnzeige->Paint(GetBereich(), &dc, TRUE); });
    CWZGraphObjAuswahl<CHolz>::DrawSelection(pDC);
}

void CWZ_Stellbrett_HolzWahl::EntferneRueckmeldung()
{
    CWZGraphObjAuswahl<CHolz>::EntferneRueckmeldung();
    // Repainted without the edge at once, not at the next repaint.
    ZeichneAnzeigeNeu();
    // Cleared only after the repaint was requested, which needs the edge's ends. The request
    // merely marks the area, so the painting that follows finds no edge to draw.
    m_pAnzeige = nullptr;
}

void CWZ_Stellbrett_HolzWahl::ZeichneAnzeigeNeu() const
{
    const CArbeitsBereich* pBereich = GetBereich();
    if (!m_pAnzeige || !pBereich || !m_pHolzBlatt->GetSafeHwnd())
        return;
    const POINT a = pBereich->ModellZuGeraet(*m_pAnzeige->GetAnfangsPunkt());
    const POINT b = pBereich->ModellZuGeraet(*m_pAnzeige->GetEndPunkt());
    // A few pixels round the line for its pen's width and rounding.
    constexpr int kRand = 4;
    // The ends may lie either way round on the screen, while a rectangle needs its smaller values
    // first. Ends at (200, 50) and (120, 90) give 116, 46, 204, 94.
    const RECT rechteck{std::min(a.x, b.x) - kRand, std::min(a.y, b.y) - kRand, std::max(a.x, b.x) + kRand,
                        std::max(a.y, b.y) + kRand};
    // FALSE leaves the background unerased.
    m_pHolzBlatt->InvalidateRect(&rechteck, FALSE);
}
