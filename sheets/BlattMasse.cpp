// Dimension entry and editing on the sheet. An entry runs as a chain of pick steps: the end of a
// step stores its measure point, its removal starts the next step, and once both points are known
// the positioning step places the dimension line, whose end makes the dimension. The context menu
// of a dimension edits its items, text side, end style, measure mode and position.
#include "sheets/ArbeitsBlatt.h"

#include "dialogs/general/MessageBoxes.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/GOMass.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/WindowDC.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/WZGOAuswahlBase.h"
#include "sheets/tools/WZMass.h"
#include "sheets/tools/WZP2DAuswahl.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <algorithm>
#include <iterator>

namespace
{
// The ids of the entry commands' steps.
enum : UINT
{
    // MassEnde and MassKill switch over these ids together with ID_MASS_ command ids, so a value
    // may not collide with one of those; a duplicate case label does not compile.
    SCHRITT_PUNKT_PUNKT = 33529,
    SCHRITT_PUNKT = 33530,
    SCHRITT_SCHNITT_2 = 33531,
    SCHRITT_SCHNITT_1 = 33532,
    SCHRITT_SCHNITT_1_2 = 33533,
    SCHRITT_POSITION = 33534,
    SCHRITT_LOT_PUNKT = 33535,
    SCHRITT_LOT_KANTE = 33536,
    SCHRITT_WINKEL = 33556,
    SCHRITT_SCHNITT_KANTE = 33560
};

// The end style commands of a dimension's menu in the order of the styles 0 to 3, and the measure
// modes 0 and 1.
constexpr UINT kMarkenArtBefehle[] = {ID_MASS_MARKE_STRICH, ID_MASS_MARKE_KREUZ, ID_MASS_MARKE_KREIS,
                                      ID_MASS_MARKE_PFEIL};
// The position of a command in its table is the value OnMassEigenschaft stores, so moving an entry
// changes what the command sets. ID_MASS_POSITIONEN stands at index 1 and stores 1.
constexpr UINT kMassArtBefehle[] = {ID_MASS_ABSTAENDE, ID_MASS_POSITIONEN};

// The selection sets that keep picked points highlighted during an entry.
constexpr UINT kAuswahlPunkt1 = 33891;
constexpr UINT kAuswahlBeide = 33892;
constexpr UINT kAuswahlPunkt2 = 33894;

// The hints after a dimension and an angle changed: partial update without the areas' rebuild.
constexpr LPARAM kHinweisMass = 0x2000000C;
constexpr LPARAM kHinweisWinkel = 0x2000000D;

// The entry's markers, the probe text and the new dimension.
constexpr int kMarkenArt = 15;
constexpr int kMarkenStift = 59;
constexpr int kProbeTextArt = 146;
// Kind, pen and layer go into new dimensions and new angles alike, so a change here reaches both.
constexpr int kMassArtNeu = 4;
constexpr WORD kMassStift = 2;
constexpr WORD kMassLayer = 5;

// Edge-pick modes and the status texts and cursor of the free two-point pick.
constexpr WORD kKantenModus = 8;
constexpr WORD kFreiPrompts[] = {10004, 10005};
constexpr WORD kFreiCursor[] = {5416, 5416};

// Gives null for a null pointer as well as for an object of another class, so one test at the
// caller covers both "nothing hovered" and "something else hovered".
CGOMass* AlsMass(CGraphObj* pObjekt)
{
    return dynamic_cast<CGOMass*>(pObjekt);
}

CAllgemeineEinstellungen* Vorgaben()
{
    return GetEinstellungen<CAllgemeineEinstellungen>();
}

// The foot of the perpendicular from p onto the line through the edge.
CPunkt2D LotFuss(const CPunkt2D& p, const CKante2D& kante)
{
    const CPunkt2D a = kante.a;
    const CPunkt2D u = kante.GetRichtung();
    // An edge without length has no direction to project on. Its start point is returned instead,
    // which also keeps the division below away from zero.
    const double dQuadrat = u.x * u.x + u.y * u.y;
    if (dQuadrat <= 0.0)
        return a;
    // Dividing by the squared length makes the foot independent of the length of u. With a =
    // (0,0), u = (4,0) and p = (3,2), dQuadrat is 16, t is 12/16 = 0.75 and the foot is (3,0). t
    // is not limited to 0..1, so the foot may lie beyond the ends of the edge.
    const double t = ((p.x - a.x) * u.x + (p.y - a.y) * u.y) / dQuadrat;
    return CPunkt2D(a.x + t * u.x, a.y + t * u.y);
}
} // namespace

// ---- commands

BOOL CArbeitsBlatt::OnMassBefehl(UINT nId)
{
    // The positioning step is not a command to start an entry. It has to leave here before the
    // resets below, which would discard the two points it works on.
    if (nId == SCHRITT_POSITION || !GetAktiverBereich())
        return TRUE;
    // A new entry starts without the points of one that was cancelled.
    m_bMassPunkt1 = 0;
    m_bMassPunkt2 = 0;
    // A flag left set would make MassKill start an edge pick again although no intersection has
    // failed in this entry.
    m_bSchnittFehler = 0;
    switch (nId)
    {
    // The free pick keeps the command id as its tool id, so MassEnde and MassKill handle it under
    // ID_MASS_FREI and go straight on to positioning.
    case ID_MASS_FREI:
        CRefPointer<CWZBase>(new CWZP2DAuswahl(nId, this, this, 2, kFreiPrompts, kFreiCursor, 1, 0))->Start();
        break;
    case ID_MASS_PUNKT_PUNKT:
        StartPunktWahlExt(SCHRITT_PUNKT_PUNKT, 2, 8, 0, nullptr);
        break;
    // Runs as SCHRITT_PUNKT, SCHRITT_SCHNITT_2, SCHRITT_POSITION: a picked point first, then the
    // intersection of two edges.
    case ID_MASS_PUNKT_SCHNITTPUNKT:
        StartPunktWahlExt(SCHRITT_PUNKT, 1, 0, 0, nullptr);
        break;
    // Runs as SCHRITT_SCHNITT_1, SCHRITT_SCHNITT_1_2, SCHRITT_POSITION, with two edges picked for
    // either point.
    case ID_MASS_SCHNITTPUNKTE:
        StartKantenWahl(SCHRITT_SCHNITT_1, 2, kKantenModus, nullptr);
        break;
    case ID_MASS_PUNKT_KANTE:
        StartPunktWahlExt(SCHRITT_LOT_PUNKT, 1, 0, 0, nullptr);
        break;
    // A single tool collects both points. MassAuswahl turns the first two edges into point 1 and
    // cuts the pick down to one edge, from which MassEnde takes point 2.
    case ID_MASS_SCHNITTPUNKT_KANTE:
        StartKantenWahl(SCHRITT_SCHNITT_KANTE, 2, kKantenModus, nullptr);
        break;
    // The angle has no positioning step: MassEnde creates it from the two edges and the places
    // where they were clicked.
    case ID_MASS_WINKEL:
        StartKantenWahl(SCHRITT_WINKEL, 2, kKantenModus, nullptr);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CArbeitsBlatt::OnMassEigenschaft(UINT nId)
{
    CGOMass* pMass = AlsMass(GetHover());
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pMass || !pAktiv)
        return TRUE;
    const auto* pMarke = std::find(std::begin(kMarkenArtBefehle), std::end(kMarkenArtBefehle), nId);
    const auto* pArt = std::find(std::begin(kMassArtBefehle), std::end(kMassArtBefehle), nId);
    if (pMarke != std::end(kMarkenArtBefehle) || pArt != std::end(kMassArtBefehle))
    {
        // Stored in the dimension and as the default only when it changes.
        const bool bMarke = pMarke != std::end(kMarkenArtBefehle);
        // The distance from the start of the table is the value itself: ID_MASS_MARKE_KREIS is the
        // third entry, so wWert becomes 2.
        const auto wWert = static_cast<WORD>(bMarke ? pMarke - std::begin(kMarkenArtBefehle)
                                                    : pArt - std::begin(kMassArtBefehle));
        if ((bMarke ? pMass->GetMarkenArt() : pMass->GetMassArt()) == wWert)
            return TRUE;
        if (bMarke)
            pMass->SetMarkenArt(wWert);
        else
            pMass->SetMassArt(wWert);
        pMass->SetModified(TRUE);
        if (CAllgemeineEinstellungen* pVorgaben = Vorgaben())
            (bMarke ? pVorgaben->m_Massproperties_1 : pVorgaben->m_Massproperties_2) = wWert;
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return TRUE;
    }
    switch (nId)
    {
    case ID_MASS_EINZELMASS_LOESCHEN:
    case ID_MASS_REFERENZPUNKT:
        // Both commands use the same tool; the id passed along decides in MassEnde whether the
        // dimension may be removed or is just redrawn.
        CRefPointer<CWZBase>(new CWZBezug(nId, this, pAktiv, this, pMass))->Start();
        break;
    case ID_MASS_SCHNITTPUNKT_NEU:
        // The items are added in MassAuswahl whenever two edges are selected. The target is read
        // from the hover again there, so the dimension has to stay hovered while the tool runs.
        StartKantenWahl(nId, 2, kKantenModus, nullptr);
        break;
    case ID_MASS_PUNKT_NEU:
        StartPunktWahlExt(nId, 0, 16, 0, nullptr);
        break;
    case ID_MASS_TEXTSEITE:
        // The side is held in the sign, so running the command twice restores the first state.
        pMass->SetTextSeite(-pMass->GetTextSeite());
        pMass->SetModified(TRUE);
        SetHover(nullptr, TRUE);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        break;
    case ID_MASS_POSITIONIEREN:
    {
        CPunkt2D a;
        CPunkt2D b;
        // The tool id is the menu command and not SCHRITT_POSITION, so MassEnde moves the line of
        // the hovered dimension instead of creating a second one.
        if (pMass->GetErsterPunkt(pAktiv, a, FALSE, FALSE) && pMass->GetLetzterPunkt(pAktiv, b, FALSE, FALSE))
            PositioniereMass(a, b, ID_MASS_POSITIONIEREN);
        break;
    }
    case ID_MASS_KETTE_LOESCHEN:
    {
        // The reference keeps the dimension alive while the hover and the database let go of it
        // below.
        const CRefPointer<CGOMass> halter(pMass);
        if (pMass->IstGeneriert())
        {
            // A generated chain is hidden, and shown again.
            pMass->ToggleStatusBit(2);
            pMass->ClearStatusBit(1 | 4);
        }
        else
        {
            SetHover(nullptr, TRUE);
            pMass->RemoveFromDataBase();
        }
        CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisNeuAufbau);
        break;
    }
    default:
        break;
    }
    return TRUE;
}

// ---- positioning

void CArbeitsBlatt::PositioniereMass(const CPunkt2D& punkt1, const CPunkt2D& punkt2, UINT nId)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return;
    const CPunkt a = pAktiv->RueckProjektion(punkt1, 0.0);
    const CPunkt b = pAktiv->RueckProjektion(punkt2, 0.0);
    // The points are compared after projection back into the model, where the dimension will be
    // stored. No positioning tool starts in this case, so the entry has to be ended here;
    // otherwise the removal of that tool does it.
    if (a == b)
    {
        ShowMessageIds(this, IDS_MASS_NICHT_ERZEUGT, IDS_MASS_PUNKTE_GLEICH, MB_OK | MB_ICONWARNING);
        BeendeMassEingabe();
        return;
    }
    // The dimension line moves in steps of one dimension text's height.
    const CRefPointer<CGOText> pProbe(new CGOText(pAktiv, kProbeTextArt, WORD{0}, WORD{0}, "XXX", a, 0.0,
                                                  CMassDienste::Get().GetMassTextStift(), 0, 0));
    double dBreite = 0.0;
    double dHoehe = 0.0;
    {
        // The probe text is just measured and never added to the database. The inner block gives
        // the window's DC back before the tool starts.
        CClientDC dc(this);
        pProbe->GetTextGroesse(pAktiv, &dc, dBreite, dHoehe);
    }
    CRefPointer<CWZBase>(new CWZMassPos(nId, this, pAktiv, this, dHoehe, punkt1, punkt2))->Start();
}

void CArbeitsBlatt::BeendeMassEingabe()
{
    // The coordinates stay as they are; the flags alone say whether a point or its mark is valid.
    // The update comes last, so the repaint finds marks and highlights already gone.
    m_bMassPunkt1 = 0;
    m_bMassPunkt2 = 0;
    m_bMassMarke1 = 0;
    m_bMassMarke2 = 0;
    for (UINT nSchluessel : {kAuswahlPunkt1, kAuswahlPunkt2, kAuswahlBeide})
        RemoveSelektion(nSchluessel);
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

void CArbeitsBlatt::ZeichneMassMarke(const CPunkt2D& w)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv || !GetSafeHwnd())
        return;
    // Draws straight into the window, so the mark lasts until its place is repainted. Marks that
    // must survive a repaint are drawn by Zeichne through m_bMassMarke1 and m_bMassMarke2.
    CClientDC dc(this);
    ZeichneMarke(pAktiv->WeltZuBlatt(w), &dc, kMarkenArt, kMarkenStift);
}

// ---- the steps

bool CArbeitsBlatt::MassEnde(const CWZBase& tool)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    const auto* pWahl = dynamic_cast<const CWZPktWahlExt*>(&tool);
    const auto projiziert = [&](const CObjPunkt* pPunkt)
    {
        CPunkt2D w;
        if (pAktiv && pPunkt)
            pAktiv->Projiziere(w, pPunkt);
        return w;
    };
    // The result tells whether the id belongs to the dimension commands, not whether a point was
    // found. A step without a point returns true as well and leaves its flag at 0, from which
    // MassKill sees that the chain stops.
    switch (tool.GetToolID())
    {
    case ID_MASS_FREI:
    {
        const auto* pFrei = dynamic_cast<const CWZP2DAuswahlBase*>(&tool);
        if (!pFrei || !pAktiv || pFrei->GetPunkte().GetCount() < 2)
            return true;
        // The free pick delivers sheet coordinates, while the measure points are kept in world
        // coordinates like those of the other steps.
        m_MassPunkt1 = pAktiv->BlattZuWelt(pFrei->GetPunkte().GetHead());
        m_MassPunkt2 = pAktiv->BlattZuWelt(pFrei->GetPunkte().GetTail());
        m_bMassPunkt1 = m_bMassPunkt2 = 1;
        ZeichneMassMarke(m_MassPunkt1);
        ZeichneMassMarke(m_MassPunkt2);
        return true;
    }
    case ID_MASS_EINGABE:
    case SCHRITT_PUNKT_PUNKT:
    {
        CRefObjectArray<CObjPunkt> punkte = pWahl ? pWahl->GetPunkte() : CRefObjectArray<CObjPunkt>();
        if (punkte.GetSize() != 2)
            return true;
        m_MassPunkt1 = projiziert(punkte.GetAt(1));
        m_MassPunkt2 = projiziert(punkte.GetAt(2));
        m_bMassPunkt1 = m_bMassPunkt2 = 1;
        if (tool.GetToolID() == SCHRITT_PUNKT_PUNKT)
            AddSelektion(kAuswahlBeide, FALSE);
        else
        {
            ZeichneMassMarke(m_MassPunkt1);
            ZeichneMassMarke(m_MassPunkt2);
        }
        return true;
    }
    case SCHRITT_PUNKT:
    case SCHRITT_LOT_PUNKT:
        if (const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt())
        {
            m_MassPunkt1 = projiziert(pPunkt);
            m_bMassPunkt1 = 1;
            if (tool.GetToolID() == SCHRITT_PUNKT)
                AddSelektion(kAuswahlPunkt1, FALSE);
        }
        return true;
    case SCHRITT_SCHNITT_1:
    case SCHRITT_SCHNITT_2:
    case SCHRITT_SCHNITT_1_2:
    {
        const bool bErster = tool.GetToolID() == SCHRITT_SCHNITT_1;
        CPunkt2D s;
        const bool bGefunden = Schnittpunkt(tool, s);
        (bErster ? m_bMassPunkt1 : m_bMassPunkt2) = bGefunden ? 1 : 0;
        // Separates a pair of edges without an intersection from a pick that ended without a
        // result: MassKill asks again after the first and lets the entry end after the second.
        m_bSchnittFehler = bGefunden ? 0 : 1;
        if (bGefunden)
        {
            (bErster ? m_MassPunkt1 : m_MassPunkt2) = s;
            (bErster ? m_bMassMarke1 : m_bMassMarke2) = 1;
        }
        return true;
    }
    case SCHRITT_LOT_KANTE:
    case SCHRITT_SCHNITT_KANTE:
    {
        const auto* pKanten = dynamic_cast<const CWZGOAuswahlBase*>(&tool);
        CKante2D kante;
        // The perpendicular needs point 1, set by SCHRITT_LOT_PUNKT or, in the intersection
        // variant, by MassAuswahl. There the first pair has been deselected, so index 0 is the
        // edge to measure to.
        if (!m_bMassPunkt1 || !pKanten || !pAktiv || !pKanten->GetWeltKante(0, *pAktiv, kante))
            return true;
        m_MassPunkt2 = LotFuss(m_MassPunkt1, kante);
        m_bMassPunkt2 = 1;
        ZeichneMassMarke(m_MassPunkt2);
        return true;
    }
    case SCHRITT_POSITION:
    {
        const auto* pPos = dynamic_cast<const CWZMassPos*>(&tool);
        if (!pPos || !pAktiv || !m_bMassPunkt1 || !m_bMassPunkt2)
            return true;
        const CAllgemeineEinstellungen* pVorgaben = Vorgaben();
        const CPunkt2D& a = pPos->GetPunkt1();
        const CPunkt2D& b = pPos->GetPunkt2();
        const CRefPointer<CGOMass> pMass(
            new CGOMass(pAktiv->GetBereichsID(), kMassArtNeu, kMassStift, kMassLayer,
                        pAktiv->RueckProjektion(a, 0.0), pAktiv->RueckProjektion(b, 0.0), pPos->GetVersatz(),
                        1.0, pVorgaben ? pVorgaben->m_Massproperties_2 : CGOMass::kAbstaende,
                        pVorgaben ? pVorgaben->m_Massproperties_1 : 0, 0, 0));
        // Items are stored as distances along the dimension from its first point. For a = (0,0)
        // and b = (3,4) they lie at 0 and 5.
        pMass->AddMassItem(0.0, 1, TRUE, TRUE, kMassStift, nullptr, nullptr, FALSE);
        pMass->AddMassItem(a.Abstand(b), 1, TRUE, FALSE, kMassStift, nullptr, nullptr, FALSE);
        pMass->AddToDataBase(FALSE);
        SetHover(nullptr, TRUE);
        OnUpdate(nullptr, kHinweisMass, nullptr);
        return true;
    }
    case ID_MASS_POSITIONIEREN:
        if (CGOMass* pMass = AlsMass(GetHover()); pMass && dynamic_cast<const CWZMassPos*>(&tool))
        {
            pMass->SetLinienAbstand(static_cast<const CWZMassPos&>(tool).GetVersatz());
            pMass->SetModified(TRUE);
            SetHover(nullptr, TRUE);
            OnUpdate(nullptr, kHinweisMass, nullptr);
        }
        return true;
    case SCHRITT_WINKEL:
    {
        CPunkt2D s;
        const auto* pKanten = dynamic_cast<const CWZGOAuswahlBase*>(&tool);
        CKante2D erste;
        CKante2D zweite;
        if (!pAktiv || !pKanten || !pKanten->GetWeltKante(0, *pAktiv, erste) ||
            !pKanten->GetWeltKante(1, *pAktiv, zweite))
            return true;
        if (!erste.Schnittpunkt(s, zweite, FALSE))
        {
            ShowMessageIds(this, IDS_LINIEN_OHNE_SCHNITT, IDS_EINGABEFEHLER,
                           MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
            return true;
        }
        // Two crossing lines form four angles, and the clicks choose one. With edges along the
        // axes and clicks at (2,0.1) and (0.1,3), the feet are (2,0) and (0,3), so the angle
        // between right and up is made. The first click must therefore stay paired with the first
        // edge.
        const CPunkt2D x = LotFuss(pAktiv->BlattZuWelt(GeraetZuBlatt(nullptr, m_ErsterKlick)), erste);
        const CPunkt2D w = LotFuss(pAktiv->BlattZuWelt(GeraetZuBlatt(nullptr, m_LetzterKlick)), zweite);
        const CPunkt scheitel = pAktiv->RueckProjektion(s, 0.0);
        const CRefPointer<CGOWinkel> pWinkel(new CGOWinkel(
            kMassArtNeu, kMassStift, kMassLayer, CKante(pAktiv->RueckProjektion(w, 0.0), scheitel),
            CKante(pAktiv->RueckProjektion(x, 0.0), scheitel), 0, 0, 1, 0, 0, 0));
        pWinkel->AddToDataBase(FALSE);
        return true;
    }
    case ID_MASS_EINZELMASS_LOESCHEN:
    {
        const auto* pBezug = dynamic_cast<const CWZBezug*>(&tool);
        CGOMass* pMass = pBezug ? pBezug->GetMass() : nullptr;
        // The tool starts again while items are left to delete.
        if (!pMass || pMass->IstGeneriert() || pMass->GetAnzahl(TRUE) >= 2)
        {
            // The tool arrives as const, hence the cast. MassKill starts a new CWZBezug when its
            // result argument is not 0 and a dimension is still hovered.
            const_cast<CWZBase&>(tool).m_nErgebnis = 1;
            return true;
        }
        const CRefPointer<CGOMass> halter(pMass);
        // Fewer than two items no longer span a distance, so the whole dimension goes. Clearing
        // the hover first keeps it off a removed object and leaves MassKill nothing to restart
        // with.
        if (GetHover() == pMass)
            SetHover(nullptr, FALSE);
        pMass->RemoveFromDataBase();
        OnUpdate(nullptr, kHinweisMass, nullptr);
        return true;
    }
    case ID_MASS_PUNKT_NEU:
        SetHover(nullptr, TRUE);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return true;
    case ID_MASS_REFERENZPUNKT:
        SetHover(nullptr, TRUE);
        OnUpdate(nullptr, kHinweisMass, nullptr);
        return true;
    default:
        return false;
    }
}

bool CArbeitsBlatt::MassAuswahl(const CWZBase& tool)
{
    auto* pKanten = dynamic_cast<CWZGOAuswahlBase*>(const_cast<CWZBase*>(&tool));
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    switch (tool.GetToolID())
    {
    case SCHRITT_WINKEL:
        // While one edge is selected, the last click is the one that chose it. It is saved now
        // because the second click replaces m_LetzterKlick.
        if (pKanten && pKanten->GetAuswahl().GetSize() == 1)
            m_ErsterKlick = m_LetzterKlick;
        return true;
    case SCHRITT_SCHNITT_KANTE:
    {
        // Once point 1 is known, further selections are left to MassEnde, which reads them as the
        // edge to measure to.
        if (m_bMassPunkt1 || !pKanten || pKanten->GetAuswahl().GetSize() != 2)
            return true;
        CPunkt2D s;
        m_bMassPunkt1 = Schnittpunkt(tool, s) ? 1 : 0;
        if (m_bMassPunkt1)
        {
            m_MassPunkt1 = s;
            m_bMassMarke1 = 1;
            // The one edge to measure to ends the pick.
            pKanten->SetAnzahl(1);
        }
        // Needed in both outcomes: after a hit the selection must be empty for the target edge,
        // after a miss the user can pick another pair.
        pKanten->DeselectAll(nullptr);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return true;
    }
    case ID_MASS_SCHNITTPUNKT_NEU:
    {
        if (!pKanten || pKanten->GetAuswahl().GetSize() != 2)
            return true;
        CGOMass* pMass = AlsMass(GetHover());
        CPunkt2D s;
        if (pMass && pAktiv && Schnittpunkt(tool, s))
            pMass->AddMassItemVonPunkt(pAktiv->RueckProjektion(s, 0.0), 1, FALSE, FALSE, 0, nullptr, nullptr,
                                       FALSE);
        // The edges are released even when they do not intersect, so the same tool can take the
        // next pair.
        pKanten->DeselectAll(nullptr);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return true;
    }
    case ID_MASS_PUNKT_NEU:
    {
        CGOMass* pMass = AlsMass(GetHover());
        const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt();
        if (pMass && pPunkt && pAktiv)
        {
            pMass->AddMassItemVonPunkt(*pPunkt, 1, FALSE, FALSE, 0, nullptr, nullptr, FALSE);
            CClientDC dc(this);
            // Shows the added item at once, while the tool goes on taking points.
            pMass->Paint(pAktiv, &dc, TRUE);
        }
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return true;
    }
    default:
        return false;
    }
}

bool CArbeitsBlatt::MassKill(UINT nToolId, int nErgebnis)
{
    const bool bBeide = m_bMassPunkt1 && m_bMassPunkt2;
    // Asks the failed edge pair again.
    const auto nochmal = [&](UINT nSchritt)
    {
        // Cleared before the new pick starts, so that cancelling it ends the entry instead of
        // asking once more.
        m_bSchnittFehler = 0;
        StartKantenWahl(nSchritt, 2, kKantenModus, nullptr);
    };
    switch (nToolId)
    {
    case ID_MASS_FREI:
    case ID_MASS_EINGABE:
    case SCHRITT_PUNKT_PUNKT:
    case SCHRITT_LOT_KANTE:
    case SCHRITT_SCHNITT_KANTE:
        // A step that ended without its point ends the entry.
        if (bBeide)
            PositioniereMass(m_MassPunkt1, m_MassPunkt2, SCHRITT_POSITION);
        return true;
    case SCHRITT_PUNKT:
        // Without point 1 no further step starts, and the entry ends here.
        if (m_bMassPunkt1)
            StartKantenWahl(SCHRITT_SCHNITT_2, 2, kKantenModus, nullptr);
        return true;
    case SCHRITT_LOT_PUNKT:
        if (m_bMassPunkt1)
            StartKantenWahl(SCHRITT_LOT_KANTE, 1, 0, nullptr);
        return true;
    case SCHRITT_SCHNITT_2:
        if (bBeide)
            PositioniereMass(m_MassPunkt1, m_MassPunkt2, SCHRITT_POSITION);
        else if (m_bSchnittFehler)
            nochmal(SCHRITT_SCHNITT_2);
        return true;
    case SCHRITT_SCHNITT_1:
        if (m_bMassPunkt1)
            StartKantenWahl(SCHRITT_SCHNITT_1_2, 2, kKantenModus, nullptr);
        else if (m_bSchnittFehler)
            nochmal(SCHRITT_SCHNITT_1);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return true;
    case SCHRITT_SCHNITT_1_2:
        if (bBeide)
            PositioniereMass(m_MassPunkt1, m_MassPunkt2, SCHRITT_POSITION);
        else if (m_bSchnittFehler)
            nochmal(SCHRITT_SCHNITT_1_2);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return true;
    case SCHRITT_POSITION:
        // Runs whether or not a dimension was made, so a cancelled positioning also leaves no
        // marks or highlights behind.
        BeendeMassEingabe();
        return true;
    case SCHRITT_WINKEL:
        OnUpdate(nullptr, kHinweisWinkel, nullptr);
        return true;
    case ID_MASS_EINZELMASS_LOESCHEN:
        if (CGOMass* pMass = AlsMass(GetHover()); nErgebnis != 0 && pMass && GetAktiverBereich())
            CRefPointer<CWZBase>(new CWZBezug(nToolId, this, GetAktiverBereich(), this, pMass))->Start();
        return true;
    default:
        return false;
    }
}
