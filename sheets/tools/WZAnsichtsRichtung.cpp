/*
 * Fills the pick lists for turning an area's view and turns the view once a pick ends. The
 * constructors load the candidates at once, StarteAnsichtsWahl starts the tool, and the end
 * callback reads the selection. The face pick turns nothing itself: it hands its face to a new
 * edge pick, whose tool id decides which vectors form the new frame. The member pick needs one
 * step and takes the frame from the member's axes. Both turning callbacks leave the area alone
 * unless GetAnsicht is 0, and tell the sheet only after the angles are set.
 */
#include "sheets/tools/WZAnsichtsRichtung.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/AffineAbbildung.h"
#include "graphics/objects/GOKante.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"

namespace
{
// One pick ends the view-direction picks; none has a prompt or cursor of its own.
constexpr WORD kAnsichtsRichtungAuswahlFlags = 1;
constexpr WORD kAnsichtsRichtungOptionen = 2;
constexpr WORD kStiftGewaehlteFlaeche = 19;


// The view angles of the frame with x axis -x and xy plane through xy; its mirror when that
// tilts the second angle below zero.
void DreheAnsicht(CArbeitsBereich& bereich, const CPunkt& x, const CPunkt& xy)
{
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    CAffineAbbildung(-x, xy, nullptr).GetDrehwinkel(a1, a2, a3, FALSE);
    // Negating both vectors leaves their cross product as it was, so the second frame spans the
    // same plane and is only turned in it by 180 degrees. A second angle of exactly 0 keeps the
    // first frame.
    if (a2 < 0.0)
        CAffineAbbildung(x, -xy, nullptr).GetDrehwinkel(a1, a2, a3, FALSE);
    bereich.SetAnsichtWinkel(a1, a2, a3, TRUE);
}
} // namespace

bool StarteAnsichtsWahl(CWZBase* pTool, BOOL bAktuellBehalten, UINT nPrompt)
{
    // Held before the start, so that a pick that cannot start is freed only here.
    const CRefPointer<CWZBase> tool(pTool);
    if (!tool->Start(bAktuellBehalten))
        return false;
    tool->SetStatusText(nPrompt != 0 ? nPrompt : tool->GetToolID());
    return true;
}

// The tool is its own callback. Its CWZCallback part is built after the pick base, so the base
// constructor may store the pointer but must not call through it. Null prompts with a count of 0
// select the family's own prompt and cursor.
CWZAnsichtFlaechenNormaleWahl::CWZAnsichtFlaechenNormaleWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                             CArbeitsBereich* pBereich)
    : CWZFlaechenAuswahl<CFlaeche>(nToolId, pBlatt, pBereich, this, kAnsichtsRichtungAuswahlFlags, 0, nullptr,
                                   nullptr, 0, kAnsichtsRichtungOptionen, TRUE)
{
    m_wAnzahl = 1;
    // Inside a constructor this call reaches this class's version; an override in a further
    // derived class would not run.
    ReloadObjekte();
}

void CWZAnsichtFlaechenNormaleWahl::ReloadObjekte()
{
    RemoveAllObjekte();
    // The candidates are an offer: a pick that cannot load them all starts with those it has.
    SwallowExceptions(
        [&]
        {
            CGraphObjArray flaechen;
            GetBereich()->GetZeichnung()->GetAnzeigeListe().SammleFlaechenImBereich(GetBereich(), &flaechen);
            for (int i = 0; i < flaechen.GetSize(); ++i)
                if (auto* pObjekt = dynamic_cast<CGOFlaeche*>(flaechen.GetAt(i)); pObjekt && pObjekt->GetFlaeche())
                    AddFlaeche(pObjekt->GetFlaeche(), pObjekt->GetFlaeche(), pObjekt, FALSE, FALSE);
        });
}

void CWZAnsichtFlaechenNormaleWahl::TCB_OnEnd(const CWZBase&)
{
    // An empty selection has to leave here, because position 1 below reads element 0 of the
    // selected list.
    if (m_Ausgewaehlt.GetSize() == 0)
        return;
    int nPos = 1;
    CFlaeche* pFlaeche = GetAuswahlObjekt(nPos);
    // The added 1000 carries the key over: 87 becomes 1087, kNachY, and 88 becomes 1088, kNachX.
    // The new pick holds its own reference to the face, which therefore outlives this pick's
    // candidates.
    StarteAnsichtsWahl(new CWZAnsichtFlaechenNormaleKantenWahl(GetToolID() + 1000, GetBlatt(), GetBereich(), pFlaeche),
                       TRUE);
}

CWZAnsichtFlaechenNormaleKantenWahl::CWZAnsichtFlaechenNormaleKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                                         CArbeitsBereich* pBereich,
                                                                         CFlaeche* pFlaeche)
    : CWZGraphObjAuswahl<CObjKante>(nToolId, pBlatt, pBereich, this, kAnsichtsRichtungAuswahlFlags, 0,
                                    nullptr, nullptr, 0, kAnsichtsRichtungOptionen),
      m_pFlaeche(pFlaeche)
{
    m_wAnzahl = 1;
    ReloadObjekte();
}

void CWZAnsichtFlaechenNormaleKantenWahl::ReloadObjekte()
{
    RemoveAllObjekte();
    if (!m_pFlaeche)
        return;
    for (int i = 0; i < m_pFlaeche->GetAnzahlKanten(); ++i)
        if (CObjKante* pKante = m_pFlaeche->GetKante(i, FALSE))
            AddObjekt(new CGOKante(nullptr, pKante, FALSE, 0), pKante, FALSE, FALSE);
}

void CWZAnsichtFlaechenNormaleKantenWahl::TCB_OnEnd(const CWZBase&)
{
    CArbeitsBereich* pBereich = GetBereich();
    if (m_Ausgewaehlt.GetSize() == 0)
        return;
    int nPos = 1;
    CObjKante* pKante = GetAuswahlObjekt(nPos);
    if (pBereich->GetAnsicht() != 0 || !pKante || !m_pFlaeche || !m_pFlaeche->GetNormale())
        return;
    CPunkt d;
    pKante->GetRichtung(d);
    const CPunkt& n = *m_pFlaeche->GetNormale();
    // For an edge direction d = (1,0,0) and a normal n = (0,0,1), kNachY passes n and n x d =
    // (0,1,0); every other id passes d and d x n = (0,-1,0).
    if (GetToolID() == kNachY)
        DreheAnsicht(*pBereich, n, n.Kreuzprodukt(d));
    else
        DreheAnsicht(*pBereich, d, d.Kreuzprodukt(n));
    GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    // The chosen face stays drawn in the area.
    pBereich->GetZeichnung()->AddGO(pBereich, new CGOFlaeche(kStiftGewaehlteFlaeche, 1, m_pFlaeche));
    GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
}

CWZAnsichtHolzLaengsWahl::CWZAnsichtHolzLaengsWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                   CArbeitsBereich* pBereich)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBereich, this, kAnsichtsRichtungAuswahlFlags, 0, nullptr,
                                nullptr, 0, kAnsichtsRichtungOptionen)
{
    m_wAnzahl = 1;
    ReloadObjekte();
}

void CWZAnsichtHolzLaengsWahl::ReloadObjekte()
{
    RemoveAllObjekte();
    const CGraphObjArray& gezeigt = GetBereich()->GetZeichnung()->GetAnzeigeListe();
    // Several shown objects can lead to one member; AddObjekt then keeps the candidate it has, so
    // the member is offered once.
    for (int i = 0; i < gezeigt.GetSize(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(gezeigt.GetAt(i)->GetRootObjekt()); pHolz && pHolz->GetKoerper())
            AddObjekt(pHolz, pHolz, FALSE, FALSE);
}

void CWZAnsichtHolzLaengsWahl::TCB_OnEnd(const CWZBase&)
{
    CArbeitsBereich* pBereich = GetBereich();
    int nPos = 1;
    CHolz* pHolz = m_Ausgewaehlt.GetSize() > 0 ? GetAuswahlObjekt(nPos) : nullptr;
    if (!pHolz || pBereich->GetAnsicht() != 0)
        return;
    CPunkt y;
    CPunkt z;
    pHolz->GetRichtungY(y);
    pHolz->GetRichtungZ(z);
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    CAffineAbbildung(-y, z, nullptr).GetDrehwinkel(a1, a2, a3, FALSE);
    pBereich->SetAnsichtWinkel(a1, a2, a3, TRUE);
    GetBlatt()->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
}
