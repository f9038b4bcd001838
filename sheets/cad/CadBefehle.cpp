/*
 * Turns finished drawing tools into stored CAD objects and carries out the context-menu commands
 * on the object under the hover. CadWerkzeugEnde takes the points or the polygon from a finished
 * tool, builds or changes objects through the helpers above it, saves them and has the sheet
 * rebuild. CBlattCadBefehle works the other way round: it starts tools, opens dialogs or deletes
 * at once. The two halves share the sheet's hover object, which a multiple copy needs from the
 * menu command until its side tool ends.
 */
#include "sheets/cad/CadBefehle.h"

#include "dialogs/cad/DlgCadTeilung.h"
#include "dialogs/cad/PropCad1.h"
#include "dialogs/cad/PropCadGeometrie.h"
#include "dialogs/cad/PropCadMasse.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis.h"
#include "geometry/circles/Kreis2D.h"
#include "model/cad/CadObjekte.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/WZCadObjWork.h"
#include "sheets/tools/WZCadTrimmen.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sheets/tools/WZPolygonInput.h"
#include "sheets/tools/WZPolygonWahl.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <memory>

namespace
{
// Deleting a circle, rectangle or polygon rebuilds without the areas' rebuild step.
constexpr LPARAM kHinweisLoeschen = CArbeitsBlatt::kHinweisOhneAufbau | 0x0F;

// Serves new objects as well as a polygon that has just been closed, so a change to an object is
// stored by the same two calls as its creation.
void Speichere(CGOCadObj& objekt)
{
    objekt.AddToDataBase(FALSE);
    objekt.SetModified(TRUE);
}

// The hover goes first, because callers may just have removed or changed the object it refers to;
// only then does the sheet rebuild.
void NeuAufbau(CArbeitsBlatt& blatt)
{
    blatt.SetHover(nullptr, TRUE);
    blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

// A new drawn CAD object of the kind on the active area, with the sheet's pen and layer for it.
template <class T, class... Args>
CRefPointer<CGOCadObj> NeuesObjekt(CArbeitsBlatt& blatt, int nArt, Args&&... args)
{
    // Pen and layer belong to the kind nArt on this sheet, so rectangles and polygons, both
    // kCadArtFlaeche, get the same pair. The object's own arguments come first in the constructor,
    // then this common tail.
    WORD wStift = 0, wLayer = 0;
    blatt.GetCadStiftUndEbene(nArt, wStift, wLayer);
    return new T(std::forward<Args>(args)..., wStift, wLayer, blatt.GetAktiverBereich(),
                 CGOCadObj::kStatusGezeichnet, 0);
}

// Computes the arc in the plane of the active area: the three points are projected, the circle is
// laid through them in 2D, and its centre is taken back to the model at depth 0.0. Radius and
// angles are used as found in the plane. The result is null with fewer than three points, without
// an active area or when the points lie on a line.
CRefPointer<CGOCadObj> NeuerBogen(CArbeitsBlatt& blatt, const CRefObjectArray<CObjPunkt>& punkte)
{
    CArbeitsBereich* pBereich = blatt.GetAktiverBereich();
    if (punkte.GetSize() < 3 || !pBereich)
        return nullptr;
    CPunkt2D w[3];
    for (int i = 0; i < 3; ++i)
        pBereich->Projiziere(w[i], punkte.GetAt(i));
    // Three points on a line give no arc.
    const CPunkt2D u = w[2] - w[0], v = w[1] - w[0];
    // The cross product is twice the area of the triangle. For (0,0), (1,1) and (2,2), u is (2,2)
    // and v is (1,1), so 2*1 - 2*1 = 0 and there is no arc. Two coinciding points give 0 as well.
    if (std::fabs(u.x * v.y - u.y * v.x) <= 1e-10)
        return nullptr;
    CKreis2D bogen;
    bogen.SetzeBogenDurch(w[0], w[2], w[1]);
    const CPunkt mitte = pBereich->RueckProjektion(bogen.GetMittelpunkt(), 0.0);
    return NeuesObjekt<CGOCadCircle>(blatt, kCadArtKreis, mitte, bogen.GetStartwinkel(),
                                     bogen.GetBogenwinkel(), bogen.GetRadius());
}

// Returns null when the tool delivered too few points for the kind, and the caller then saves
// nothing. Surplus points are ignored for the line, the rectangle and the circle; the polygon
// takes all of them.
CRefPointer<CGOCadObj> NeuesAusPunkten(CArbeitsBlatt& blatt, UINT nId,
                                       const CRefObjectArray<CObjPunkt>& punkte)
{
    const int n = punkte.GetSize();
    switch (nId)
    {
    case ID_CAD_LINIE_NEU:
        if (n >= 2)
            return NeuesObjekt<CGOCadLine>(blatt, kCadArtLinie, *punkte.GetAt(0), *punkte.GetAt(1));
        break;
    case ID_CAD_RECHTECK_NEU:
        if (n >= 2)
            return NeuesObjekt<CGOCadRectangle>(blatt, kCadArtFlaeche, *punkte.GetAt(0), *punkte.GetAt(1));
        break;
    // The first point is the centre; the second only supplies the radius through its distance from
    // the first.
    case ID_CAD_KREIS_NEU:
        if (n >= 2)
            return NeuesObjekt<CGOCadCircle>(blatt, kCadArtKreis, *punkte.GetAt(0),
                                             punkte.GetAt(0)->Abstand(*punkte.GetAt(1)));
        break;
    case ID_CAD_POLYGON_NEU:
    {
        // The constructor wants a plain array of pointers. They are borrowed from punkte, which
        // keeps the points alive during the call.
        std::vector<CObjPunkt*> zeiger;
        for (int i = 0; i < n; ++i)
            zeiger.push_back(punkte.GetAt(i));
        if (n >= 2)
            return NeuesObjekt<CGOCadPolyline>(blatt, kCadArtFlaeche, n, zeiger.data());
        break;
    }
    case ID_CAD_BOGEN_NEU:
        return NeuerBogen(blatt, punkte);
    default:
        break;
    }
    return nullptr;
}

// Breaks the polygon up into lines along its edges, placed as the polygon shows them.
void LoesePolygonAuf(CArbeitsBlatt& blatt, CGOCadPolyline& polygon)
{
    // Holds a reference for the whole function, so that the polygon, and with it the edges and the
    // mapping read in the loop, outlives its removal from the database.
    const CRefPointer<CGOCadPolyline> halter(&polygon);
    const CRefObjectArray<CObjKante>& kanten = polygon.GetKanten();
    const CAffineAbbildung* pAbbildung = polygon.GetAbbildung();
    // The array may start at an index other than 0, so the loop begins at its own base.
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        const CObjKante& kante = *kanten.GetAt(i);
        // The edges are stored in the polygon's own coordinates; its mapping moves both ends to
        // where they are shown. The new lines take the sheet's pen and layer for lines, not those
        // of the polygon.
        Speichere(*NeuesObjekt<CGOCadLine>(blatt, kCadArtLinie, pAbbildung->GetBild(*kante.GetAnfangsPunkt()),
                                           pAbbildung->GetBild(*kante.GetEndPunkt())));
    }
    // Removed last, after each edge has become a line of its own.
    polygon.RemoveFromDataBase();
}

// Second half of the multiple copy, run when the side tool ends. The line is still the hover
// object, since OnCadObjBefehl leaves it there, and the tool supplies the picked side. If either
// is not there, the dialog is left out, but the sheet is rebuilt in any case, also after a
// cancelled dialog.
void MehrfachKopie(CArbeitsBlatt& blatt, const CWZBase& tool)
{
    auto* pLinie = dynamic_cast<CGOCadLine*>(blatt.GetHover());
    const auto* pSeite = dynamic_cast<const CWZSeiteWaehlen*>(&tool);
    if (pLinie && pSeite && blatt.GetAktiverBereich())
    {
        CDlgMultiCopy dialog(&blatt, *blatt.GetAktiverBereich(), pLinie, pSeite->GetSeite());
        dialog.DoModal();
    }
    NeuAufbau(blatt);
}

// The copy by the object's own class, a generic CAD object for the kinds without one.
CRefPointer<CGOCadObj> Kopie(const CGOCadObj& objekt)
{
    // dynamic_cast also accepts derived classes, so a class must be tested before its base;
    // otherwise the copy would be made as the base and lose the derived part.
    if (const auto* p = dynamic_cast<const CGOCadLine*>(&objekt))
        return new CGOCadLine(*p);
    if (const auto* p = dynamic_cast<const CGOCadRectangle*>(&objekt))
        return new CGOCadRectangle(*p);
    if (const auto* p = dynamic_cast<const CGOCadPlane*>(&objekt))
        return new CGOCadPlane(*p);
    if (const auto* p = dynamic_cast<const CGOCadPolyline*>(&objekt))
        return new CGOCadPolyline(*p);
    if (const auto* p = dynamic_cast<const CGOCadCircle*>(&objekt))
        return new CGOCadCircle(*p);
    return new CGOCadObj(objekt);
}

// An object that yields no circle at all counts as not full, so CadSeitenArten gives it the arc
// pages.
bool IstVollkreis(const CGOCadObj& objekt)
{
    CRefPointer<CKreis> pKreis;
    return objekt.GetKreis(pKreis) && pKreis->IsVollkreis();
}

// The page of the number; a scaling rebuilds the sheet at once.
std::unique_ptr<CPropertyPage> ErzeugeSeite(int nArt, CGOCadObj& objekt, const CBereichsPunkte& punkte,
                                            CArbeitsBlatt& blatt)
{
    // The numbers come from CadSeitenArten, which picks them by the object's class. The two must
    // stay in step: a page number paired with another class would hand its page a null pointer
    // from the cast. An unknown number gives no page, and Eigenschaften skips it.
    switch (nArt)
    {
    case 1:
        return std::make_unique<CPropCad1>(&objekt);
    case 2:
        return std::make_unique<CPropCad2>(punkte, dynamic_cast<CGOCadCircle*>(&objekt));
    case 3:
        return std::make_unique<CPropCad3>(punkte, dynamic_cast<CGOCadLine*>(&objekt));
    case 4:
        return std::make_unique<CPropCad4>(dynamic_cast<CGOCadRectangle*>(&objekt));
    case 5:
        return std::make_unique<CPropCad5>(dynamic_cast<CGOCadPlane*>(&objekt));
    case 7:
        return std::make_unique<CPropCad7>(dynamic_cast<CGOCadCircle*>(&objekt));
    case 8:
        // The callback holds the sheet by reference and can run while the property sheet is still
        // open, before OK or Cancel is decided.
        return std::make_unique<CPropCad8>(
            &objekt, [&blatt] { blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr); });
    default:
        return nullptr;
    }
}
} // namespace

std::vector<int> CadSeitenArten(const CGOCadObj& objekt)
{
    // Full circles and arcs share one class and differ only in IstVollkreis. IsKindOf matches
    // derived classes too, so the first fitting test decides; an object that fits none gets
    // placement and the general page.
    if (objekt.IsKindOf(RUNTIME_CLASS(CGOCadCircle)))
        return IstVollkreis(objekt) ? std::vector<int>{2, 8, 1} : std::vector<int>{7, 1};
    if (objekt.IsKindOf(RUNTIME_CLASS(CGOCadLine)))
        return {3, 1};
    if (objekt.IsKindOf(RUNTIME_CLASS(CGOCadRectangle)))
        return {4, 8, 1};
    if (objekt.IsKindOf(RUNTIME_CLASS(CGOCadPlane)))
        return {5, 1};
    return {8, 1};
}

bool CadWerkzeugEnde(CArbeitsBlatt& blatt, const CWZBase& tool)
{
    const UINT nId = tool.GetToolID();
    switch (nId)
    {
    case ID_CAD_LINIE_NEU:
    case ID_CAD_RECHTECK_NEU:
    case ID_CAD_KREIS_NEU:
    case ID_CAD_POLYGON_NEU:
    case ID_CAD_BOGEN_NEU:
    {
        const auto* pWahl = dynamic_cast<const CWZPktWahlExt*>(&tool);
        // The id alone is not enough: if the tool is of another class, the end is reported as not
        // handled and goes on to the sheet kind.
        if (!pWahl)
            return false;
        // With too few points, or three on a line, nothing is stored, yet the sheet is rebuilt and
        // the end counts as handled.
        if (CRefPointer<CGOCadObj> pNeu = NeuesAusPunkten(blatt, nId, pWahl->GetPunkte()))
            Speichere(*pNeu);
        blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        return true;
    }
    case ID_CAD_SCHLIESSEN:
    case ID_CAD_AUFLOESEN:
    {
        auto* pWahl = dynamic_cast<CWZPolygonWahl*>(const_cast<CWZBase*>(&tool));
        if (!pWahl)
            return false;
        if (CRefPointer<CGOCadPolyline> pPolygon = pWahl->GetPolygon())
        {
            // Closing keeps the polygon and saves it again; breaking up replaces it by lines that
            // LoesePolygonAuf saves itself.
            if (nId == ID_CAD_SCHLIESSEN)
            {
                pPolygon->Schliesse();
                Speichere(*pPolygon);
            }
            else
                LoesePolygonAuf(blatt, *pPolygon);
        }
        NeuAufbau(blatt);
        return true;
    }
    case ID_CAD_MEHRFACHKOPIE:
        MehrfachKopie(blatt, tool);
        return true;
    default:
        return false;
    }
}

// ---- the context-menu commands

BEGIN_MESSAGE_MAP(CBlattCadBefehle, CCmdTarget)
ON_COMMAND_EX(ID_CAD_MEHRFACHKOPIE, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_DUPLIZIEREN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_LOESCHEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_BEZUGSPUNKT, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_VERSCHIEBEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_DREHEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_PARALLEL, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_EIGENSCHAFTEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_KREIS_VERSCHIEBEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_KREIS_LOESCHEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_KREIS_EIGENSCHAFTEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_RECHTECK_VERSCHIEBEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_RECHTECK_DREHEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_RECHTECK_BEZUGSPUNKT, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_RECHTECK_LOESCHEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_RECHTECK_EIGENSCHAFTEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_POLYLINIE_VERSCHIEBEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_POLYLINIE_DREHEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_POLYLINIE_BEZUGSPUNKT, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_POLYLINIE_LOESCHEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_POLYLINIE_EIGENSCHAFTEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_TREPPE_EIGENSCHAFTEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_TEILEN, &CBlattCadBefehle::OnCadObjBefehl)
ON_COMMAND_EX(ID_CAD_SPIEGELN_AN_KANTE, &CBlattCadBefehle::OnCadWerkzeug)
ON_COMMAND_EX(ID_CAD_STUTZEN, &CBlattCadBefehle::OnCadWerkzeug)
ON_COMMAND_EX(ID_CAD_VERLAENGERN, &CBlattCadBefehle::OnCadWerkzeug)
END_MESSAGE_MAP()

BOOL CBlattCadBefehle::OnCadObjBefehl(UINT nId)
{
    auto* pObjekt = dynamic_cast<CGOCadObj*>(m_Blatt.GetHover());
    // TRUE marks the command as handled, so it is not routed any further even though nothing
    // happened.
    if (!pObjekt)
        return TRUE;
    // Keeps the object alive until the end of the command, although the branches below clear the
    // hover or remove the object from the database.
    const CRefPointer<CGOCadObj> objekt(pObjekt);
    const auto arbeite = [&](int nModus)
    {
        // The tool receives the object before the hover is cleared, and nModus alone decides
        // whether it moves, turns, sets the reference point or makes a parallel.
        new CWZCadObjWork(&m_Blatt, pObjekt, nModus);
        m_Blatt.SetHover(nullptr, TRUE);
    };
    switch (nId)
    {
    // Starts only the pick of the side; MehrfachKopie does the rest when that tool ends. The hover
    // is deliberately not cleared here, because MehrfachKopie reads the line from it.
    case ID_CAD_MEHRFACHKOPIE:
    {
        const auto* pLinie = dynamic_cast<const CGOCadLine*>(pObjekt);
        CArbeitsBereich* pBereich = m_Blatt.GetAktiverBereich();
        CKante kante;
        if (!pLinie || !pBereich || !pLinie->GetKante(kante))
            break;
        const CAffineAbbildung* pAbbildung = pLinie->GetAbbildung();
        const CPunkt a = pAbbildung->GetBild(*kante.GetAnfangsPunkt());
        const CPunkt b = pAbbildung->GetBild(*kante.GetEndPunkt());
        CPunkt2D sa, sb;
        // The side is picked on the sheet, so the line's ends go from its own coordinates to the
        // model and from there to the sheet.
        pBereich->ModellZuBlatt(sa, &a);
        pBereich->ModellZuBlatt(sb, &b);
        CRefPointer<CWZSeiteWaehlen> pSeite =
            new CWZSeiteWaehlen(ID_CAD_MEHRFACHKOPIE, &m_Blatt, pBereich, &m_Blatt, sa, sb, FALSE);
        pSeite->Start(FALSE);
        break;
    }
    case ID_CAD_DUPLIZIEREN:
    {
        m_Blatt.SetHover(nullptr, TRUE);
        // The copy is stored at the place of the original and handed straight to the move tool, so
        // the original stays where it is. Clearing the hover beforehand does no harm, as objekt
        // still holds the original.
        const CRefPointer<CGOCadObj> pKopie = Kopie(*pObjekt);
        Speichere(*pKopie);
        new CWZCadObjWork(&m_Blatt, pKopie, CWZCadObjWork::kVerschieben);
        m_Blatt.SetHover(nullptr, TRUE);
        break;
    }
    case ID_CAD_LOESCHEN:
    case ID_CAD_KREIS_LOESCHEN:
    case ID_CAD_RECHTECK_LOESCHEN:
    case ID_CAD_POLYLINIE_LOESCHEN:
        pObjekt->RemoveFromDataBase();
        m_Blatt.SetHover(nullptr, TRUE);
        m_Blatt.OnUpdate(
            nullptr, nId == ID_CAD_LOESCHEN ? CArbeitsBlatt::kHinweisNeuAufbau : kHinweisLoeschen, nullptr);
        break;
    case ID_CAD_VERSCHIEBEN:
    case ID_CAD_KREIS_VERSCHIEBEN:
    case ID_CAD_RECHTECK_VERSCHIEBEN:
    case ID_CAD_POLYLINIE_VERSCHIEBEN:
        arbeite(CWZCadObjWork::kVerschieben);
        break;
    case ID_CAD_DREHEN:
    case ID_CAD_RECHTECK_DREHEN:
    case ID_CAD_POLYLINIE_DREHEN:
        arbeite(CWZCadObjWork::kDrehen);
        break;
    case ID_CAD_BEZUGSPUNKT:
    case ID_CAD_RECHTECK_BEZUGSPUNKT:
    case ID_CAD_POLYLINIE_BEZUGSPUNKT:
        arbeite(CWZCadObjWork::kBezugspunkt);
        break;
    case ID_CAD_PARALLEL:
        arbeite(CWZCadObjWork::kParallel);
        break;
    case ID_CAD_EIGENSCHAFTEN:
    case ID_CAD_KREIS_EIGENSCHAFTEN:
    case ID_CAD_RECHTECK_EIGENSCHAFTEN:
    case ID_CAD_POLYLINIE_EIGENSCHAFTEN:
    case ID_CAD_TREPPE_EIGENSCHAFTEN:
        Eigenschaften(*pObjekt);
        break;
    case ID_CAD_TEILEN:
    {
        auto* pKreis = dynamic_cast<CGOCadCircle*>(pObjekt);
        if (!pKreis || !m_Blatt.GetAktiverBereich())
            break;
        // The hover is dropped only after OK, while the rebuild follows a cancelled dialog too.
        CDlgCircSegm dialog(&m_Blatt, *m_Blatt.GetAktiverBereich(), pKreis);
        if (dialog.DoModal() == IDOK)
            m_Blatt.SetHover(nullptr, TRUE);
        m_Blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        break;
    }
    default:
        break;
    }
    return TRUE;
}

// Builds the property sheet from the pages that fit the object and runs it modally. Without an
// active area nothing opens, since the pages for circle and line count their points in it.
void CBlattCadBefehle::Eigenschaften(CGOCadObj& objekt)
{
    CArbeitsBereich* pAktiv = m_Blatt.GetAktiverBereich();
    if (!pAktiv)
        return;
    // Points are counted from the area's reference point when it has one.
    CPunkt2D nullpunkt;
    if (pAktiv->GetFlags() & CArbeitsBereich::BEREICH_BEZUGSPUNKT)
        pAktiv->Projiziere(nullpunkt, &pAktiv->GetBezugspunkt());
    const CBereichsPunkte punkte(*pAktiv, nullpunkt);
    CPropertySheet blatt(IDS_CAD_EIGENSCHAFTEN, &m_Blatt);
    // Owns the pages, while the property sheet gets plain pointers, so the pages have to live
    // until DoModal returns. Moving a unique_ptr into the vector leaves the page at its address.
    std::vector<std::unique_ptr<CPropertyPage>> seiten;
    for (int nArt : CadSeitenArten(objekt))
        if (std::unique_ptr<CPropertyPage> pSeite = ErzeugeSeite(nArt, objekt, punkte, m_Blatt))
        {
            blatt.AddPage(pSeite.get());
            seiten.push_back(std::move(pSeite));
        }
    // On Cancel the object is not marked as modified and there is no rebuild from here; one
    // triggered by the placement page has already taken place.
    if (blatt.DoModal() != IDOK)
        return;
    objekt.SetModified(TRUE);
    NeuAufbau(m_Blatt);
}

BOOL CBlattCadBefehle::OnCadWerkzeug(UINT nId)
{
    if (!m_Blatt.GetAktiverBereich())
        return TRUE;
    // Held until its inner pick, once started, keeps it.
    CRefPointer<CWZCadBase2Mengen> pWerkzeug;
    // The message map sends just three commands here, and the last branch takes whatever is not
    // mirror or shorten. A further command needs its own branch before it.
    if (nId == ID_CAD_SPIEGELN_AN_KANTE)
        pWerkzeug = new CWZCadSpiegeln(&m_Blatt);
    else if (nId == ID_CAD_STUTZEN)
        pWerkzeug = new CWZCadStutzen(&m_Blatt);
    else
        pWerkzeug = new CWZCadVerlaengern(&m_Blatt);
    return TRUE;
}
