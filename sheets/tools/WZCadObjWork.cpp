/*
 * Moves, turns or shifts a CAD object with the mouse, or gives it a new reference point, depending
 * on the mode fixed at construction. The constructor saves the object's placement and starts the
 * tool; mouse moves then change the placement directly, with the inverted drawing erased before
 * and repeated after each change. A click ends the tool, which is its own callback: TCB_OnEnd asks
 * for exact values where needed and writes the placement into the geometry, while TCB_OnCancel
 * puts the saved values back. For the reference point a separate pick tool runs on top and reports
 * to the same callback.
 */
#include "sheets/tools/WZCadObjWork.h"

#include "dialogs/general/Cursor.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Kante2D.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis2D.h"
#include "graphics/objects/GOPunkt.h"
#include "model/cad/CadObj.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/Magnet.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <cmath>
#include <memory>

namespace
{
constexpr WORD kCadObjWorkOptionen = 2;
// The reference point's pick: point mode, one point.
constexpr WORD kPunktWahlFlags = 257;
// The marker of the reference point in the feedback.
constexpr WORD kMarkeArt = 15;
constexpr double k45Grad = 0.7853981633974483;
// The texts of the value dialogs.

// The mouse direction at the first move of a rotation: only one tool moves at a time.
double s_dMausWinkel = 0.0;
} // namespace

// The table is indexed by the mode, so its order must follow the mode numbers 0 to 5; a number
// outside that range gives id 0.
UINT CWZCadObjWork::ToolId(int nModus)
{
    static constexpr UINT ids[] = {IDS_CADOBJ_VERSCHIEBEN, IDS_CADOBJ_DREHEN,  IDS_CADOBJ_MODUS_2,
                                   IDS_CADOBJ_BEZUGSPUNKT, IDS_CADOBJ_MODUS_4, IDS_CADOBJ_PARALLEL};
    return nModus >= 0 && nModus <= 5 ? ids[nModus] : 0;
}

// The sheet must not be null, as its active area is read before the body runs. The base gets id 0
// first, and the real id is looked up from the mode in the body.
CWZCadObjWork::CWZCadObjWork(CArbeitsBlatt* pBlatt, CGOCadObj* pObjekt, int nModus)
    : CWZBase(0, pBlatt, pBlatt->GetAktiverBereich(), nullptr, kCadObjWorkOptionen), m_pObjekt(pObjekt),
      m_nModus(nModus)
{
    SetCallback(this);
    m_pCursor = std::make_unique<CCursor>(IDC_MESSEN, FALSE);
    m_uiToolID = ToolId(nModus);
    // Set before Start, which then finds a prompt in place and does not load one itself.
    SetStatusText(m_uiToolID);
    if (m_pObjekt)
    {
        // Turning switches the marker on, so its former state is kept for the end and the cancel.
        m_StartAnzeige = Int(m_pObjekt->GetMarkierung().m_Value ? 1 : 0);
        // A cancel before the first move restores what the object had.
        m_StartEinfuegepunkt = m_pObjekt->GetEinfuegepunkt();
        m_StartWinkel = m_pObjekt->GetDrehwinkel();
    }
    if (!Start(FALSE))
        return;
    switch (m_nModus)
    {
    case kVerschieben:
        SetzeMagnet(FALSE, 0);
        break;
    case kDrehen:
        if (m_pObjekt)
            m_pObjekt->SetMarkierung(Int(1));
        break;
    case kBezugspunkt:
    {
        // The pick tool carries the mode number as its tool id; TCB_OnEnd and TCB_OnKill recognise
        // it by that. It is started after this tool and therefore lies above it on the stack.
        CRefPointer<CWZPktWahlExt> pWahl =
            new CWZPktWahlExt(static_cast<UINT>(m_nModus), m_pBlatt, m_pBereich, this, kPunktWahlFlags, 1, 0,
                              nullptr, nullptr, 0, kCadObjWorkOptionen);
        pWahl->Start(FALSE);
        break;
    }
    case kParallel:
        m_dAbstand = 0.0;
        break;
    default:
        break;
    }
}

CWZCadObjWork::~CWZCadObjWork() = default;

// Gathers the snap candidates once, when moving begins, so that a mouse move only has to search
// them. A further call builds a new magnet instead of adding to the old one.
void CWZCadObjWork::SetzeMagnet(BOOL bExtraPunkt, int nMagnetWert)
{
    m_pMagnet = new CMagnet(m_pBereich, nMagnetWert);
    CGraphObjArray punkte, kanten, kreise;
    m_pBlatt->SammleFangPunkte(punkte, FALSE);
    m_pMagnet->AddPunkte(punkte);
    if (bExtraPunkt)
        m_pMagnet->AddPunkt(new CObjPunkt);
    m_pBlatt->SammleFangKanten(kanten, FALSE);
    m_pMagnet->AddKanten(kanten);
    m_pBlatt->SammleFangKreise(kreise, FALSE);
    m_pMagnet->AddKreise(kreise);
}

// ---- feedback

void CWZCadObjWork::Zeichne(CDC* pDC)
{
    // Painting needs both the object and the area, so without either there is no feedback.
    if (!m_pObjekt || !m_pBereich)
        return;
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   // The bit is set just for this paint, so that ordinary painting of the object
                   // stays normal. Painting twice removes the picture only if the placement has
                   // not changed in between.
                   m_pObjekt->SetStatusBit(CGraphObjDaten::GO_INVERTIERT);
                   m_pObjekt->Paint(m_pBereich, &dc, FALSE);
                   m_pObjekt->ClearStatusBit(CGraphObjDaten::GO_INVERTIERT);
                   if (!m_pObjekt->GetMarkierung().m_Value)
                       return;
                   // A temporary marker at the insertion point, drawn inverted like the object so
                   // that the second pass erases it as well.
                   CGOPunkt marke(0, 1, new CObjPunkt(m_pObjekt->GetEinfuegepunkt()), kMarkeArt);
                   marke.SetStatusBit(CGraphObjDaten::GO_INVERTIERT);
                   marke.Paint(m_pBereich, &dc, FALSE);
               });
}

// The centre is the reference point carried through the object's placement and then onto the
// sheet. It is false when the object has no placement, and the caller must make sure that there is
// an object.
bool CWZCadObjWork::Drehzentrum(CPunkt2D& zentrum) const
{
    const CAffineAbbildung* pAbbildung = m_pObjekt->GetAbbildung();
    if (!pAbbildung)
        return false;
    const CPunkt mitte = pAbbildung->GetBild(m_pObjekt->GetBezugspunkt());
    m_pBereich->ModellZuBlatt(zentrum, &mitte);
    return true;
}

int CWZCadObjWork::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D* pZweiter, UINT, int nErsteBewegung,
                             CDC* pDC)
{
    if (!m_pObjekt || !m_pBereich)
        return kNichtBehandelt;
    // On the first move nothing has been drawn yet, so there is nothing to erase. On later moves
    // the old picture must go before the placement changes, or it would remain on the sheet.
    if (nErsteBewegung)
    {
        m_StartEinfuegepunkt = m_pObjekt->GetEinfuegepunkt();
        m_StartPunkt = p;
    }
    else
        Zeichne(pDC);
    switch (m_nModus)
    {
    case kVerschieben:
    {
        // Starts as the mouse point, so without a magnet the object simply follows the mouse.
        CPunkt2D gefangen = p;
        if (m_pMagnet)
        {
            CKante2D kante;
            CKreis2D kreis;
            m_pMagnet->Fange(m_pBereich->GetFangModus(), p, gefangen, kante, kreis);
        }
        // Hands the snapped point back to the caller.
        if (pZweiter)
            *pZweiter = gefangen;
        Verschiebe(gefangen);
        break;
    }
    case kDrehen:
        Rotiere(p, pDC);
        break;
    case kParallel:
        VerschiebeParallel(p);
        break;
    default:
        break;
    }
    Zeichne(pDC);
    CPunkt2D zentrum;
    if (m_nModus == kDrehen && Drehzentrum(zentrum))
        AufFenster(pDC,
                   [&](CDC& dc)
                   {
                       const POINT q = m_pBlatt->BlattZuGeraet(&dc, zentrum);
                       const long nGrad =
                           static_cast<long>(RadToDeg(NormalizeAngle(m_pObjekt->GetDrehwinkel())));
                       CString text;
                       // The number is padded to three places and followed by blanks, which helps
                       // to cover a longer text from the move before; this text is painted, not
                       // inverted.
                       text.Format("%3ld\xB0   ", nGrad);
                       dc.TextOut(q.x, q.y, text);
                   });
    return kBehandelt;
}

void CWZCadObjWork::Verschiebe(const CPunkt2D& p)
{
    // The insertion point itself goes to the mouse point; the offset at which the object was
    // grabbed is not kept.
    m_pObjekt->SetEinfuegepunkt(m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(p), 0.0));
}

void CWZCadObjWork::Rotiere(const CPunkt2D& p, CDC*)
{
    CPunkt2D zentrum;
    if (!Drehzentrum(zentrum))
        return;
    if (m_bErsteDrehung)
    {
        // The first turn stores both the object's angle and the mouse direction, so the object
        // does not jump to the mouse.
        m_StartWinkel = m_pObjekt->GetDrehwinkel();
        s_dMausWinkel = p.GetRichtungZu(zentrum);
        m_bErsteDrehung = 0;
    }
    // Computed from the stored start each time, so the cutting to whole degrees never adds up.
    // With the object at 30 degrees, the mouse first at 10 and now at 55.7, the sum is 75.7 and
    // the object gets 75.
    const double dWinkel = p.GetRichtungZu(zentrum) + m_StartWinkel - s_dMausWinkel;
    m_pObjekt->SetDrehwinkel(Winkel(DegToRad(std::trunc(RadToDeg(dWinkel)))));
}

// Allows movement only at right angles to the object's first edge as seen in the view. The mouse
// path since the first move is projected onto that normal: with the normal (0,1,0) and a path of
// (3,2,0) the distance is 2 and the shift (0,2,0).
void CWZCadObjWork::VerschiebeParallel(const CPunkt2D& p)
{
    const CRefObjectArray<CObjKante>& kanten = m_pObjekt->GetKanten();
    if (kanten.GetSize() == 0)
        return;
    // The array has its own lower bound, so the first edge is at m_nBase and not necessarily at 0.
    const CObjKante* pKante = kanten.GetAt(kanten.m_nBase);
    const CAffineAbbildung* pAbbildung = m_pObjekt->GetAbbildung();
    CPunkt d = pAbbildung->GetBild(*pKante->GetEndPunkt()) - pAbbildung->GetBild(*pKante->GetAnfangsPunkt());
    CPunkt blick, x, y;
    GetCadAchsen(m_pBereich, blick, x, y);
    CPunkt n = d.Kreuzprodukt(blick);
    // An edge running along the line of sight has no normal in the view; the object then stays
    // where it is.
    if (!n.Normiere())
        return;
    const CPunkt s = m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(m_StartPunkt), 0.0);
    const CPunkt m = m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(p), 0.0);
    // Signed: a negative distance means the mouse is on the other side of the edge.
    m_dAbstand = n.Skalarprodukt(m - s);
    m_Verschiebung = m_dAbstand * n;
    m_Verschiebung.SetPosition(FALSE);
    // Added to the saved insertion point, not the current one, otherwise the shifts of successive
    // moves would pile up.
    m_pObjekt->SetEinfuegepunkt(m_StartEinfuegepunkt + m_Verschiebung);
}

int CWZCadObjWork::OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*)
{
    // A click ends the tool in each mode; the placement reached by the last move is what TCB_OnEnd
    // works with.
    return End();
}

// ---- the context menu of moving

int CWZCadObjWork::GetContextMenu(const CPunkt2D&, WORD& nMenuId)
{
    if (m_nModus != kVerschieben)
        return 0;
    nMenuId = IDR_CAD_VERSCHIEBEN;
    return 1;
}

int CWZCadObjWork::OnCommand(UINT nId)
{
    if (!m_pObjekt ||
        (nId != ID_CAD_DREHEN_UHRZEIGER && nId != ID_CAD_DREHEN_GEGEN_UHRZEIGER && nId != ID_CAD_SPIEGELN))
        return 0;
    // The same pair as in a mouse move: erase with the old placement, change it, then draw with
    // the new one.
    Zeichne(nullptr);
    if (nId == ID_CAD_SPIEGELN)
        m_pObjekt->SetGespiegelt(Int(m_pObjekt->IstGespiegelt() ? 0 : 1));
    else
    {
        // Angles grow counter-clockwise, so the clockwise command subtracts. Two steps make 90
        // degrees.
        const double dSchritt = nId == ID_CAD_DREHEN_UHRZEIGER ? -k45Grad : k45Grad;
        m_pObjekt->SetDrehwinkel(Winkel(m_pObjekt->GetDrehwinkel() + dSchritt));
    }
    Zeichne(nullptr);
    return 1;
}

// ---- the end

void CWZCadObjWork::Festschreiben()
{
    // The mirroring is switched off while the map is copied and applied, and switched on again at
    // the end. It so remains a property of the object and does not enter the geometry.
    const BOOL bGespiegelt = m_pObjekt->IstGespiegelt();
    if (bGespiegelt)
        m_pObjekt->SetGespiegelt(Int(0));
    // Held apart: the object forgets its placement as soon as its geometry moves.
    const CAffineAbbildung abbildung(*m_pObjekt->GetAbbildung());
    m_pObjekt->Transformiere(&abbildung);
    m_pObjekt->SetDrehwinkel(Winkel(0.0));
    // The placement went into the geometry with the points: the map is the identity again.
    m_pObjekt->SetEinfuegepunkt(m_pObjekt->GetBezugspunkt());
    if (bGespiegelt)
        m_pObjekt->SetGespiegelt(Int(1));
}

// The dialog works on the caller's angle itself, so after false the caller must not rely on its
// value.
bool CWZCadObjWork::FrageWinkel(Winkel& winkel)
{
    CDlgValue dialog(m_pBlatt, IDS_DREHWINKEL_TITEL, IDS_CADOBJ_LEER, IDS_DREHWINKEL_TEXT, IDS_GRAD, &winkel);
    return dialog.DoModal() == IDOK;
}

bool CWZCadObjWork::FrageAbstand(double& dAbstand)
{
    // The dialog edits a local value, so the caller's distance changes only on OK.
    Double wert(dAbstand);
    CDlgValue dialog(m_pBlatt, IDS_PARALLEL_TITEL, IDS_CADOBJ_LEER, IDS_PARALLEL_TEXT, IDS_CADOBJ_LEER,
                     &wert);
    if (dialog.DoModal() != IDOK)
        return false;
    dAbstand = wert;
    return true;
}

// Changes the reference point without moving the object visibly. The picked point is taken back
// into the object's own coordinates, and the insertion point shifts by the same step. For an
// unrotated object with reference (0,0) and insertion (10,0), picking (12,3) gives reference (2,3)
// and insertion (12,3).
void CWZCadObjWork::EndeBezugspunkt(const CWZBase& wahl)
{
    const auto* pWahl = dynamic_cast<const CWZPktWahlExt*>(&wahl);
    const CAffineAbbildung* pAbbildung = m_pObjekt->GetAbbildung();
    CObjPunkt p;
    // Without a picked point or a placement the object keeps its reference point.
    if (!pWahl || !pAbbildung || !pWahl->GetPunktNr(0, &p))
        return;
    const std::unique_ptr<CAffineAbbildung> pInverse = pAbbildung->CreateInverse();
    if (!pInverse)
        return;
    const CPunkt q = pInverse->GetBild(p);
    CPunkt d = pAbbildung->GetBild(m_pObjekt->GetBezugspunkt()) - p;
    d.SetPosition(FALSE);
    // Worked out before either setter runs, as both change the placement from which it is derived.
    const CPunkt einfuege = m_pObjekt->GetEinfuegepunkt() - d;
    m_pObjekt->SetBezugspunkt(q);
    m_pObjekt->SetEinfuegepunkt(einfuege);
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

void CWZCadObjWork::EndeParallel()
{
    // No distance means there was no shift to confirm, so the dialog is left out.
    if (m_dAbstand == 0.0)
        return;
    double dEingabe = m_dAbstand;
    if (FrageAbstand(dEingabe))
    {
        // The side stays that of the mouse movement; only the length is typed.
        const double dLaenge = m_Verschiebung.Betrag();
        // Scales the shift to the typed length: a shift of 2 and an input of 5 give the factor
        // 2.5, and an input of -5 gives the same. A shift of zero length has no direction and is
        // not scaled.
        if (dLaenge > 0.0)
            m_Verschiebung = (std::fabs(dEingabe) / dLaenge) * m_Verschiebung;
        m_Verschiebung.SetPosition(FALSE);
        m_pObjekt->SetEinfuegepunkt(m_StartEinfuegepunkt + m_Verschiebung);
        Festschreiben();
    }
    else
        m_pObjekt->SetEinfuegepunkt(m_StartEinfuegepunkt);
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

void CWZCadObjWork::TCB_OnEnd(const CWZBase& tool)
{
    const bool bEigenes = &tool == this;
    // The pick tool reports here too and is known by its id; the end of some other tool is
    // ignored.
    const bool bWahl = m_nModus == kBezugspunkt && tool.GetToolID() == static_cast<UINT>(kBezugspunkt);
    if (!bEigenes && !bWahl)
        return;
    CGOCadObj& objekt = *m_pObjekt;
    switch (m_nModus)
    {
    case kVerschieben:
        Festschreiben();
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        break;
    case kDrehen:
    {
        Winkel winkel(objekt.GetDrehwinkel());
        // A cancelled dialog brings back the angle from before the turn, not the one reached with
        // the mouse.
        objekt.SetDrehwinkel(FrageWinkel(winkel) ? winkel : m_StartWinkel);
        // Puts the marker back to its state before the tool started.
        objekt.SetMarkierung(m_StartAnzeige);
        Festschreiben();
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        break;
    }
    case kBezugspunkt:
        // When this tool itself ends there is no pick to read, so the reference point stays.
        if (bWahl)
            EndeBezugspunkt(tool);
        break;
    case kParallel:
        EndeParallel();
        break;
    default:
        break;
    }
    // Shared by the modes and reached after a cancelled value dialog as well. The sheet is told
    // last, when the object has its final placement.
    objekt.AddToDataBase(FALSE);
    objekt.SetModified(TRUE);
    m_pBlatt->DOnWerkzeugEnde(*this);
}

int CWZCadObjWork::TCB_OnCancel(const CWZBase& tool)
{
    // The cancel of the pick tool is ignored here; its removal reaches TCB_OnKill.
    if (&tool != this)
        return 0;
    // Moving and shifting change only the insertion point, so that is all to restore. Turning
    // restores angle and marker, and the reference point mode has changed nothing before its end.
    if (m_nModus == kVerschieben || m_nModus == kParallel)
    {
        m_pObjekt->SetEinfuegepunkt(m_StartEinfuegepunkt);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    else if (m_nModus == kDrehen)
    {
        m_pObjekt->SetDrehwinkel(m_StartWinkel);
        m_pObjekt->SetMarkierung(m_StartAnzeige);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    m_pBlatt->DOnWerkzeugAbbruch(*this);
    return 0;
}

void CWZCadObjWork::TCB_OnKill(UINT nToolId, int)
{
    // Once the pick tool is gone, this tool has nothing left to wait for and leaves the sheet with
    // it.
    if (m_nModus == kBezugspunkt && nToolId == static_cast<UINT>(kBezugspunkt))
        m_pBlatt->EntferneWerkzeug(this);
}
