/*
 * Turns menu commands and dialog values into messages to the plane's drawing, which applies them
 * to the outline. Sliding a vertex runs in two halves: EigenerBefehl offers the hovered edge and
 * its neighbour to a separate edge pick, and the end of that pick calls PunktVerschieben, which
 * asks for the new position and tells the drawing. The hovered edge and the hit kind carry the
 * vertex from one half to the other, so they must stay unchanged while the pick runs.
 */
#include "sheets/tools/WZTraufeEdit.h"

#include "core/GraphObjArray.h"
#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sprache/common/ids/GroundPlanIds.h"

using namespace polyedit;

namespace
{
// Plane kinds that lie level in the outline's view: their points have no inclination.
bool IstEben(int nArt)
{
    return nArt == 1 || nArt == 2 || nArt == 3 || nArt == 11;
}

// The pick between the two edges at a vertex; its end slides the vertex along the picked one.
class CTraufKantenWahl : public CWZKantenAuswahl<CObjKante>, public CWZCallback
{
public:
    // The pick is its own callback, so its end arrives in TCB_OnEnd below.
    CTraufKantenWahl(CWZTraufeEdit& werkzeug, const std::vector<CKante>& kandidaten)
        : CWZKantenAuswahl<CObjKante>(CWZTraufeEdit::kKantenWahl, werkzeug.GetBlatt(), werkzeug.GetBereich(),
                                      this, 0, 0, nullptr, nullptr, 0, 0),
          m_pWerkzeug(&werkzeug)
    {
        for (const CKante& kante : kandidaten)
            m_Kanten.Add(new CObjKante(*kante.GetAnfangsPunkt(), *kante.GetEndPunkt()));
        // The pick receives the address of the member list, which therefore has to live as long as
        // the tool.
        SetzeKanten(&m_Kanten, FALSE);
    }
    void TCB_OnEnd(const CWZBase&) override
    {
        // An end without a picked edge never reaches PunktVerschieben, so neither the slide nor
        // its reset runs.
        int nPos = 1;
        if (CObjKante* pKante = GetAuswahlObjekt(nPos); pKante && m_pWerkzeug)
            m_pWerkzeug->PunktVerschieben(*pKante);
    }

private:
    CGraphObjArray m_Kanten;
    CPtr<CWZTraufeEdit> m_pWerkzeug;
};
} // namespace

CWZTraufeEdit::CWZTraufeEdit(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                             CWZCallback* pCallback, CTraegerFlaeche* pFlaeche,
                             CTraufeEditZeichnung& zeichnung)
    : CWZPolyEdit(nToolId, pBlatt, pBereich, pCallback, kEcken | kKanten), m_pFlaeche(pFlaeche),
      m_Zeichnung(zeichnung)
{
    m_bUrsprungsMarke = false;
}

CWZTraufeEdit::~CWZTraufeEdit() = default;

CWZPolyEdit::PunktEingabeWerte CWZTraufeEdit::PunktWerte(const CPunkt& punkt, const CPunkt& start) const
{
    PunktEingabeWerte werte;
    werte.nVorlage = IDD_PE_TRAUFE_EDIT;
    werte.punkt = punkt;
    werte.start = start;
    // The plane is held as a CObject, so its type is recovered here; without a plane the reference
    // point and both angles keep the struct's defaults.
    if (const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(static_cast<CObject*>(m_pFlaeche)))
    {
        werte.referenz = pFlaeche->GetBezugspunkt();
        werte.dDrehwinkel = pFlaeche->GetRichtung();
        // A level kind ignores the plane's own inclination: with an inclination of 30, kind 2
        // gives 0 and kind 4 gives 30.
        werte.dKippwinkel = IstEben(pFlaeche->GetArt()) ? 0.0 : pFlaeche->GetNeigung();
    }
    return werte;
}

int CWZTraufeEdit::EigenerBefehl(UINT nBefehl)
{
    // Both commands answer 1 even when nothing could be started; 0 is left for commands this tool
    // does not know.
    switch (nBefehl)
    {
    case kBefehlPunktWerte:
        PunktWerteStarten(kPunktVerschieben);
        return 1;
    case kBefehlPunktSchieben:
    {
        if (!m_pHoverKante)
            return 1;
        const PolyEditKante hover = *m_pHoverKante;
        // The neighbour is the edge beyond the hovered vertex: the next one when the edge's end
        // was hit, otherwise the previous one.
        const bool bEnde = m_nTreffer == kEndpunkt;
        const std::vector<PolyEditKante> nachbar = Frage(bEnde ? kNaechste : kVorherige, hover);
        // Without a neighbour there is nothing to slide along.
        if (!nachbar.empty())
            KantenWahl(
                {CKante(hover.start, hover.ende), CKante(nachbar.front().start, nachbar.front().ende)});
        return 1;
    }
    default:
        return 0;
    }
}

void CWZTraufeEdit::KantenWahl(const std::vector<CKante>& kandidaten)
{
    // The local reference keeps the new pick alive until Start has returned.
    const CRefPointer<CTraufKantenWahl> pWahl(new CTraufKantenWahl(*this, kandidaten));
    pWahl->Start(TRUE);
}

int CWZTraufeEdit::SchiebeDialog(const CPunkt2D& punkt, const CPunkt2D& festesEnde, CPunkt2D& ergebnis)
{
    const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(static_cast<CObject*>(m_pFlaeche));
    // Without a plane the slide is measured from the origin of the drawing coordinates.
    const CPunkt2D bezug = pFlaeche ? ZuWelt(pFlaeche->GetBezugspunkt()) : CPunkt2D(0.0, 0.0);
    CDlgPeTraufpunktMove dialog(AfxGetMainWnd(), punkt, festesEnde, bezug,
                                pFlaeche && pFlaeche->IsDachflaeche(), &m_Eingaben[3]);
    if (dialog.DoModal() != IDOK)
        return 0;
    ergebnis = dialog.GetPunkt();
    return 1;
}

void CWZTraufeEdit::PunktVerschieben(const CKante& gewaehlt)
{
    // Recorded before the dialog, so GetSchiebeKante gives the picked edge even after a cancel.
    m_SchiebeKante = gewaehlt;
    if (m_pHoverKante)
    {
        // A copy, because m_pHoverKante is cleared below while the edge's object is still needed
        // for the message.
        const PolyEditKante hover = *m_pHoverKante;
        const CPunkt p = m_nTreffer == kEndpunkt ? hover.ende : hover.start;
        // Sliding forward when the picked edge starts at the vertex.
        const bool bVor = *gewaehlt.GetAnfangsPunkt() == p;
        // The far end of the picked edge stays fixed. With the vertex at (4, 0), the edge (4,
        // 0)-(4, 3) slides forward with q = (4, 3), and the edge (0, 0)-(4, 0) slides backward
        // with q = (0, 0).
        const CPunkt q = bVor ? *gewaehlt.GetEndPunkt() : *gewaehlt.GetAnfangsPunkt();
        CPunkt2D ergebnis;
        if (SchiebeDialog(ZuWelt(p), ZuWelt(q), ergebnis))
        {
            // The dialog works in drawing coordinates, the messages in model coordinates.
            const CPunkt ziel = ZuModell(ergebnis);
            m_pHoverKante = nullptr;
            if (bVor)
                m_Zeichnung.VerschiebeTraufpunktVor(*this, hover.objekt, ziel);
            else
                m_Zeichnung.VerschiebeTraufpunkt(*this, hover.objekt, ziel);
        }
    }
    Zuruecksetzen();
}

void CWZTraufeEdit::PunktAendern()
{
    // The first vertex of an open outline is not edited here.
    if (m_nTreffer != kStartpunkt && m_pHoverKante && m_ZweiterPunkt)
    {
        // The dialog starts from the current second point, relative to the edge's start. Only OK
        // sends the entered point, as the new end of the hovered edge.
        PunktEingabeWerte werte = PunktWerte(*m_ZweiterPunkt, m_pHoverKante->start);
        if (PunktDialog(werte))
            SendeKante(kEndeVerschieben, *m_pHoverKante, werte.punkt);
    }
    Zuruecksetzen();
}

void CWZTraufeEdit::Ausfuehren()
{
    if (m_nModus == kParallelVerschieben)
    {
        ParallelAusfuehren(true);
        return;
    }
    if (m_nModus != polyedit::kPunktEinfuegen)
        return;
    if (m_pHoverKante)
    {
        // The proposed point is the middle of the edge: (0, 0)-(6, 2) opens the dialog with (3,
        // 1).
        PunktEingabeWerte werte =
            PunktWerte(0.5 * (m_pHoverKante->start + m_pHoverKante->ende), m_pHoverKante->start);
        if (PunktDialog(werte))
            SendeKante(kEinfuegen, *m_pHoverKante, werte.punkt);
    }
    Zuruecksetzen();
}
