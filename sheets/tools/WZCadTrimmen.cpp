/*
 * Mirrors, trims and extends free CAD objects in two picks. The constructor starts an inner pick
 * for the reference set; when it ends, TCB_OnEnd copies its selection to m_Menge1, fills the
 * tool's own candidates and starts the tool itself. An object selected after that goes from
 * TCB_OnSelect to Bearbeite, which mirroring overrides and which otherwise splits into a line and
 * a circle case. These two cases intersect the object with m_Menge1 in the projection of the area
 * and choose among the crossings by the click point. They do not edit the object in place: new
 * objects with its pen and layer go to Ersetze, which swaps them in.
 */
#include "sheets/tools/WZCadTrimmen.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/circles/Kreis.h"
#include "geometry/circles/Kreis2D.h"
#include "geometry/circles/ZeichnungsSchnittpunkte.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOKreis.h"
#include "model/cad/CadKreis.h"
#include "model/cad/CadLinien.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <cfloat>
#include <cmath>

namespace
{
constexpr WORD kCadTrimmenOptionen = 2;
// Coincidence of 2D points and the slack of "beyond an end" along a line.
constexpr double kGleich = 1e-5;

// Compares each coordinate on its own, so the tolerance is a square: offsets of 0.9e-5 in both x
// and y still count as equal although the points are about 1.27e-5 apart.
bool Gleich(const CPunkt2D& a, const CPunkt2D& b)
{
    return std::fabs(a.x - b.x) <= kGleich && std::fabs(a.y - b.y) <= kGleich;
}

// The line's edge as it is placed in the model.
CKante PlatzierteKante(const CGOCadLine& linie)
{
    const CAffineAbbildung* pAbbildung = linie.GetAbbildung();
    return CKante(pAbbildung->GetBild(linie.GetAnfang()), pAbbildung->GetBild(linie.GetEnde()));
}

// The circle's arc as it is placed in the model; the null-reference exception without one.
CKreis PlatzierterKreis(const CGOCadCircle& kreis)
{
    CRefPointer<CKreis> pKreis;
    kreis.GetKreis(pKreis);
    // Works on a copy because Transformiere changes the circle it is called on; the arc of the CAD
    // object must stay unplaced.
    CKreis platziert(*pKreis);
    platziert.Transformiere(kreis.GetAbbildung());
    return platziert;
}

// The direction of a point seen from the centre, in [0, 2π).
double RichtungVonMitte(const CPunkt2D& mitte, const CPunkt2D& p)
{
    return NormalizeAngle((p - mitte).GetWinkel());
}

CRefPointer<CGOCadObj> NeueLinie(const CPunkt& a, const CPunkt& b, const CGraphObj& vorlage,
                                 const CArbeitsBereich* pBereich)
{
    return new CGOCadLine(a, b, vorlage.GetStift(), vorlage.GetLayer(), pBereich,
                          CGOCadObj::kStatusGezeichnet, 0);
}

// The model edge of an edge object or of an edge graphic, null for any other object.
const CKante* KanteVon(const CGraphObj* pObjekt)
{
    // Accepts both forms in which an edge reaches the tools: the graphic that wraps a model edge,
    // and the edge object itself. The pointer belongs to the object passed in, so it must not
    // outlive that object.
    if (const auto* pGrafik = dynamic_cast<const CGOKante*>(pObjekt))
        return pGrafik->GetKante();
    return dynamic_cast<const CKante*>(pObjekt);
}

// The pick of the reference set; it keeps its tool alive while it runs.
class CInnereWahl : public CWZGOAuswahlBase
{
public:
    using CWZGOAuswahlBase::CWZGOAuswahlBase;
    void Halte(CRefObject* pWerkzeug) { m_CallbackHalter = pWerkzeug; }
};

// dBogen is the sweep from dStart in radians, not the end angle. Callers have to subtract the
// start first.
CRefPointer<CGOCadObj> NeuerBogen(const CKreis& kreis, double dStart, double dBogen, const CGraphObj& vorlage,
                                  const CArbeitsBereich* pBereich)
{
    return new CGOCadCircle(kreis.GetMittelpunkt(), dStart, dBogen, kreis.GetRadius(), vorlage.GetStift(),
                            vorlage.GetLayer(), pBereich, CGOCadObj::kStatusGezeichnet, 0);
}
} // namespace

CWZCadBase::CWZCadBase(UINT nToolId, CArbeitsBlatt* pBlatt, WORD wAuswahlFlags)
    : CWZGOAuswahlBase(nToolId, pBlatt, pBlatt->GetAktiverBereich(), nullptr, wAuswahlFlags, 0,
                       kCadTrimmenOptionen)
{
    // Makes the tool its own listener. The two-stage class therefore gets the events of its own
    // pick and of the inner pick through the same TCB methods and has to tell them apart by the
    // tool argument.
    SetCallback(this);
}

// ---- the two stages

CWZCadBase2Mengen::CWZCadBase2Mengen(UINT nToolId, CArbeitsBlatt* pBlatt, WORD wInnereFlags,
                                     WORD wEigeneFlags, WORD wFlags1, WORD wFlags2, WORD wCursor1,
                                     WORD wPrompt1, WORD wCursor2, WORD wPrompt2)
    : CWZCadBase(nToolId, pBlatt, wEigeneFlags), m_wFlags1(wFlags1), m_wFlags2(wFlags2)
{
    // The tool itself shows the second prompt and cursor, the inner pick the first, since the tool
    // starts only after the inner pick has ended.
    SetPrompts(&wPrompt2, &wCursor2, 1);
    const CRefPointer<CInnereWahl> pWahl = new CInnereWahl(kInnereWahl, pBlatt, pBlatt->GetAktiverBereich(),
                                                           this, wInnereFlags, 0, kCadTrimmenOptionen);
    pWahl->SetPrompts(&wPrompt1, &wCursor1, 1);
    FuelleKandidaten(*pWahl, m_wFlags1, m_Teile1);
    m_pInnereWahl = pWahl.operator->();
    // The inner pick takes its reference to this tool only after a successful start. If the start
    // is refused, the pointer is cleared, so no later callback or reload treats it as a running
    // pick.
    if (pWahl->Start(FALSE))
        pWahl->Halte(this);
    else
        m_pInnereWahl = nullptr;
}

CWZCadBase2Mengen::~CWZCadBase2Mengen() = default;

// Can be called repeatedly: it empties both the candidates and the parts before it collects.
// Without an area or a drawing the pick is left with no candidates.
void CWZCadBase2Mengen::FuelleKandidaten(CWZGOAuswahlBase& wahl, WORD wFlags, CGraphObjArray& teile)
{
    wahl.RemoveAllGraphObj();
    teile.RemoveAll();
    const CArbeitsBereich* pBereich = wahl.GetBereich();
    const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    // Runs one collecting method over all objects of the drawing. An object that BuildGOArray
    // resolves into parts is searched part by part, any other one directly. The parts go to teile,
    // a member array of the tool that outlives this call, while eigene and temp end with it.
    const auto gesammelt = [&](WORD (CGraphObj::*sammle)(const CZeichenBereich*, CGraphObjArray*))
    {
        CGraphObjArray temp;
        for (int i = 0; i < objekte.GetSize(); ++i)
        {
            CGraphObj* pObjekt = objekte.GetAt(i);
            CGraphObjArray eigene;
            if (!pObjekt->BuildGOArray(pBereich, &eigene))
            {
                (pObjekt->*sammle)(pBereich, &temp);
                continue;
            }
            for (int k = 0; k < eigene.GetSize(); ++k)
            {
                teile.Add(eigene.GetAt(k));
                (eigene.GetAt(k)->*sammle)(pBereich, &temp);
            }
        }
        for (int i = 0; i < temp.GetSize(); ++i)
            wahl.AddGraphObj(temp.GetAt(i), FALSE);
    };
    // Offers whole objects of a class as candidates, in contrast to the points, edges and circles
    // gathered above.
    const auto vonKlasse = [&](const CRuntimeClass* pKlasse)
    {
        for (int i = 0; i < objekte.GetSize(); ++i)
            if (objekte.GetAt(i)->IsKindOf(pKlasse))
                wahl.AddGraphObj(objekte.GetAt(i), FALSE);
    };
    if (wFlags & kPunkte)
        gesammelt(&CGraphObj::SammlePunkte);
    // kKanten takes precedence over kCadLinien: with both set, edges are collected and the lines
    // are not added a second time as whole objects. kKreise and kCadFlaechen relate in the same
    // way for circles, but polylines and rectangles are still added below.
    if (wFlags & kKanten)
        gesammelt(&CGraphObj::SammleKanten);
    else if (wFlags & kCadLinien)
        vonKlasse(RUNTIME_CLASS(CGOCadLine));
    if (wFlags & kKreise)
        gesammelt(&CGraphObj::SammleKreise);
    else if (wFlags & kCadFlaechen)
        vonKlasse(RUNTIME_CLASS(CGOCadCircle));
    if (wFlags & kCadFlaechen)
    {
        vonKlasse(RUNTIME_CLASS(CGOCadPolyline));
        vonKlasse(RUNTIME_CLASS(CGOCadRectangle));
    }
}

// Refills the list of the stage that is running, with the flags of that stage. Between the stages,
// when there is no inner pick and m_bStufe2 is not yet set, it does nothing.
void CWZCadBase2Mengen::ReloadObjekte()
{
    if (m_bStufe2)
        FuelleKandidaten(*this, m_wFlags2, m_Teile2);
    else if (m_pInnereWahl)
        FuelleKandidaten(*m_pInnereWahl, m_wFlags1, m_Teile1);
}

void CWZCadBase2Mengen::TCB_OnEnd(const CWZBase& tool)
{
    if (m_pInnereWahl && &tool == m_pInnereWahl && tool.GetToolID() == kInnereWahl)
    {
        const CGraphObjArray& auswahl = m_pInnereWahl->GetAuswahl();
        // From here on the inner pick counts as finished, so a reload or cancel no longer refers
        // to it.
        m_pInnereWahl = nullptr;
        for (int i = 0; i < auswahl.GetSize(); ++i)
            m_Menge1.Add(auswahl.GetAt(i));
        // Keeps the reference set as a selection of the sheet under the id kInnereWahl during the
        // second stage. The end and the cancelling of this tool both have to remove it again.
        m_pBlatt->AddSelektion(kInnereWahl, FALSE);
        // The candidates of the second stage have to be in place before Start, which begins the
        // pick on them.
        FuelleKandidaten(*this, m_wFlags2, m_Teile2);
        m_bStufe2 = 1;
        Start(FALSE);
        return;
    }
    if (&tool == this)
    {
        m_pBlatt->RemoveSelektion(kInnereWahl);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
    }
}

// Cancelling the inner pick only drops the pointer, because the selection on the sheet is not
// added until that pick ends. Cancelling the tool itself cleans up the sheet just as a normal end
// does.
int CWZCadBase2Mengen::TCB_OnCancel(const CWZBase& tool)
{
    if (&tool == m_pInnereWahl)
        m_pInnereWahl = nullptr;
    if (&tool == this)
    {
        m_pBlatt->RemoveSelektion(kInnereWahl);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
    }
    return 0;
}

// Reacts only to objects being selected in the second stage. Deselecting, a null object and
// selections made in the inner pick, which arrive here too, are ignored.
void CWZCadBase2Mengen::TCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int)
{
    if (pObjekt && nGewaehlt && &tool == this)
    {
        // Held: the operation takes the object out of the store.
        const CRefPointer<CGraphObj> halter(pObjekt);
        Bearbeite(*pObjekt);
    }
}

// The line is tried first because AlsLinie also accepts an edge that belongs to a CAD line. An
// object that is neither line nor circle leaves the drawing unchanged.
void CWZCadBase2Mengen::Bearbeite(CGraphObj& objekt)
{
    if (CGOCadLine* pLinie = AlsLinie(objekt))
        BearbeiteLinie(*pLinie);
    else if (auto* pKreis = dynamic_cast<CGOCadCircle*>(&objekt))
        BearbeiteKreis(*pKreis);
}

// Returns false only if there are no crossings at all. True does not promise a usable one: seiteA
// and seiteB can both be null, and callers have to test each. The ends are delivered twice, in the
// model for building new lines and projected as a and b for comparing with crossings and click.
bool CWZCadBase2Mengen::SchneideLinie(const CGOCadLine& linie, bool bStutzen, CLinienSchnitt& schnitt) const
{
    CRefObjectArray<CObjPunkt2D> punkte;
    SchnittpunkteMitMenge(linie, punkte, bStutzen ? TRUE : FALSE, TRUE);
    if (punkte.GetSize() == 0)
        return false;
    const CKante kante = PlatzierteKante(linie);
    schnitt.modellA = *kante.GetAnfangsPunkt();
    schnitt.modellB = *kante.GetEndPunkt();
    m_pBereich->Projiziere(schnitt.a, &schnitt.modellA);
    m_pBereich->Projiziere(schnitt.b, &schnitt.modellB);
    NaechsteSchnittpunkteLinie(schnitt.a, schnitt.b, KlickPunkt(), punkte, bStutzen, schnitt.seiteA,
                               schnitt.seiteB);
    return true;
}

// ---- crossings

CPunkt2D CWZCadBase2Mengen::KlickPunkt() const
{
    // The current point is in sheet coordinates, while crossings and projected ends are in those
    // of the area; distances between them make sense only after this conversion.
    return m_pBereich->BlattZuWelt(m_AktuellerPunkt);
}

CGOCadLine* CWZCadBase2Mengen::AlsLinie(CGraphObj& objekt)
{
    if (auto* pLinie = dynamic_cast<CGOCadLine*>(&objekt))
        return pLinie;
    if (KanteVon(&objekt))
        return dynamic_cast<CGOCadLine*>(objekt.GetRootObjekt());
    return nullptr;
}

// Adds the crossings of the object with every edge and then every circle of m_Menge1; other
// entries contribute none. Trimming passes TRUE for bObjektBegrenzt because it cuts within the
// object, extending passes FALSE because it needs crossings beyond the ends. The result is neither
// sorted nor freed of duplicates.
void CWZCadBase2Mengen::SchnittpunkteMitMenge(const CGraphObj& objekt, CRefObjectArray<CObjPunkt2D>& punkte,
                                              BOOL bObjektBegrenzt, BOOL bMengeBegrenzt) const
{
    const auto* pLinie = dynamic_cast<const CGOCadLine*>(&objekt);
    const auto* pKreis = dynamic_cast<const CGOCadCircle*>(&objekt);
    for (int i = 0; i < m_Menge1.GetSize(); ++i)
        if (const CKante* pReferenz = KanteVon(m_Menge1.GetAt(i)))
        {
            if (pLinie)
                SchnittpunkteKanteLinie(*m_pBereich, PlatzierteKante(*pLinie), *pReferenz, punkte,
                                        bMengeBegrenzt, bObjektBegrenzt);
            else if (pKreis)
                SchnittpunkteKreisLinie(*m_pBereich, PlatzierterKreis(*pKreis), *pReferenz, punkte,
                                        bMengeBegrenzt, bObjektBegrenzt);
        }
    for (int i = 0; i < m_Menge1.GetSize(); ++i)
        if (const auto* pReferenz = dynamic_cast<const CGOKreis*>(m_Menge1.GetAt(i)))
        {
            if (pLinie)
                SchnittpunkteKanteKreis(*m_pBereich, PlatzierteKante(*pLinie), pReferenz->GetKreis(), punkte,
                                        bMengeBegrenzt, bObjektBegrenzt);
            else if (pKreis)
                SchnittpunkteKreisKreis(*m_pBereich, PlatzierterKreis(*pKreis), pReferenz->GetKreis(), punkte,
                                        bMengeBegrenzt, bObjektBegrenzt);
        }
}

// Finds at most one crossing for each end; a side without one keeps its pointer as passed in.
// Trimming takes the nearest crossing on either side of the click: for a line from 0 to 10 clicked
// at 4 with crossings at 2, 7 and 9, seiteA becomes 2 and seiteB 7. Extending takes the nearest
// one outside the line: with crossings at -2, 5 and 13, seiteA becomes -2 and seiteB 13.
void CWZCadBase2Mengen::NaechsteSchnittpunkteLinie(const CPunkt2D& a, const CPunkt2D& b, const CPunkt2D& c,
                                                   const CRefObjectArray<CObjPunkt2D>& punkte, bool bStutzen,
                                                   CRefPointer<CObjPunkt2D>& seiteA,
                                                   CRefPointer<CObjPunkt2D>& seiteB)
{
    double dMinA = DBL_MAX, dMinB = DBL_MAX;
    const CPunkt2D ab = b - a;
    const double dLaenge2 = ab.x * ab.x + ab.y * ab.y;
    for (int i = 0; i < punkte.GetSize(); ++i)
    {
        const CPunkt2D& x = *punkte.GetAt(i);
        bool bSeiteA;
        double d;
        if (bStutzen)
        {
            d = x.Abstand(c);
            // Sides are judged by the distance from a, which works because click and crossing both
            // lie along the line. A crossing exactly as far from a as the click goes to side B.
            bSeiteA = a.Abstand(c) > a.Abstand(x);
        }
        else
        {
            bSeiteA = x.Abstand(a) < x.Abstand(b);
            // t is the position along the line, 0 at a and 1 at b. Crossings on the line or at its
            // ends are skipped, as they would extend nothing. The slack is therefore a fraction of
            // the length, not a distance. A line of zero length gets t = 0 for every crossing and
            // so finds none.
            const double t = dLaenge2 > 0.0 ? ((x.x - a.x) * ab.x + (x.y - a.y) * ab.y) / dLaenge2 : 0.0;
            if (t >= -kGleich && t <= 1.0 + kGleich)
                continue;
            d = bSeiteA ? x.Abstand(a) : x.Abstand(b);
        }
        double& dMin = bSeiteA ? dMinA : dMinB;
        if (d < dMin)
        {
            dMin = d;
            (bSeiteA ? seiteA : seiteB) = new CObjPunkt2D(x);
        }
    }
}

// Adds the new objects before removing the old one, then has the sheet rebuilt once for the whole
// exchange. The entries of neue must not be null. The caller has to hold a reference to alt, since
// pen, layer and geometry are read from it up to this point.
void CWZCadBase2Mengen::Ersetze(CGraphObj& alt, const std::vector<CRefPointer<CGOCadObj>>& neue)
{
    for (const CRefPointer<CGOCadObj>& pNeu : neue)
    {
        pNeu->AddToDataBase(FALSE);
        pNeu->SetModified(TRUE);
    }
    if (auto* pAlt = dynamic_cast<CDataBaseObject*>(&alt))
        pAlt->RemoveFromDataBase();
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

// ---- mirror

CWZCadSpiegeln::CWZCadSpiegeln(CArbeitsBlatt* pBlatt)
    : CWZCadBase2Mengen(ID_CAD_SPIEGELN_AN_KANTE, pBlatt, 65, 1, kKanten, kCadLinien | kCadFlaechen,
                        IDC_CAD_SPIEGELKANTE, IDS_CAD_SPIEGELKANTE_WAEHLEN, IDC_CAD_ZU_SPIEGELN,
                        IDS_CAD_ZU_SPIEGELN_WAEHLEN)
{
}

void CWZCadSpiegeln::Bearbeite(CGraphObj& objekt)
{
    // With several selected edges the second one selected is the mirror edge.
    const int n = m_Menge1.GetSize();
    // The modulo keeps the index valid for a single edge: 1 % 1 gives 0, while two or more edges
    // give 1. The test of n comes first because a modulo by zero is undefined.
    const CKante* pKante = n > 0 ? KanteVon(m_Menge1.GetAt(1 % n)) : nullptr;
    // The type is decided on the root object, so picking a part mirrors the whole object it
    // belongs to.
    const CGraphObj* pRoot = objekt.GetRootObjekt();
    CRefPointer<CGOCadObj> pKopie;
    if (pKante)
    {
        if (const auto* pLinie = dynamic_cast<const CGOCadLine*>(pRoot))
            pLinie->CreateSpiegelbild(*m_pBereich, *pKante, pKopie);
        else if (const auto* pRechteck = dynamic_cast<const CGOCadRectangle*>(pRoot))
            pRechteck->CreateSpiegelbild(*m_pBereich, *pKante, pKopie);
        else if (const auto* pPolylinie = dynamic_cast<const CGOCadPolyline*>(pRoot))
            pPolylinie->CreateSpiegelbild(*m_pBereich, *pKante, pKopie);
        else if (const auto* pKreis = dynamic_cast<const CGOCadCircle*>(pRoot))
            pKreis->CreateSpiegelbild(*m_pBereich, *pKante, pKopie);
    }
    // The original stays in the drawing: the copy is added directly and not through Ersetze, which
    // would remove the original. Without a mirror edge or a supported type pKopie stays null and
    // nothing is added.
    if (pKopie)
    {
        pKopie->AddToDataBase(FALSE);
        pKopie->SetModified(TRUE);
    }
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

// ---- trim

CWZCadStutzen::CWZCadStutzen(CArbeitsBlatt* pBlatt)
    : CWZCadBase2Mengen(ID_CAD_STUTZEN, pBlatt, 1, 1, kPunkte | kKanten | kKreise, kCadLinien | kCadFlaechen,
                        IDC_CAD_SCHNITTOBJEKTE, IDS_CAD_SCHNITTOBJEKTE_WAEHLEN, IDC_CAD_ZU_STUTZEN,
                        IDS_CAD_ZU_STUTZEN_WAEHLEN)
{
}

void CWZCadStutzen::BearbeiteLinie(CGOCadLine& linie)
{
    CLinienSchnitt schnitt;
    if (!SchneideLinie(linie, true, schnitt))
        return;
    CRefPointer<CObjPunkt2D>& r = schnitt.seiteA;
    CRefPointer<CObjPunkt2D>& s = schnitt.seiteB;
    // A crossing at the line's own end would leave a piece of zero length, so it is dropped. If
    // this leaves neither side, the line stays as it is.
    if (r && Gleich(*r, schnitt.a))
        r = nullptr;
    if (s && Gleich(*s, schnitt.b))
        s = nullptr;
    std::vector<CRefPointer<CGOCadObj>> neue;
    if (r)
        neue.push_back(NeueLinie(schnitt.modellA, m_pBereich->RueckProjektion(*r, 0.0), linie, m_pBereich));
    if (s)
        neue.push_back(NeueLinie(m_pBereich->RueckProjektion(*s, 0.0), schnitt.modellB, linie, m_pBereich));
    if (!neue.empty())
        Ersetze(linie, neue);
}

void CWZCadStutzen::BearbeiteKreis(CGOCadCircle& objekt)
{
    CRefObjectArray<CObjPunkt2D> punkte;
    SchnittpunkteMitMenge(objekt, punkte, TRUE, TRUE);
    if (punkte.GetSize() == 0)
        return;
    const CKreis kreis = PlatzierterKreis(objekt);
    const CKreis2D bogen(*m_pBereich, kreis);
    const CPunkt2D& m = bogen.GetMittelpunkt();
    double dAbstand = 0.0;
    // The click is moved onto the arc first, so that it can be compared with the crossings along
    // the arc.
    const CPunkt2D p = bogen.NaechsterPunkt(KlickPunkt(), dAbstand);
    std::vector<CRefPointer<CGOCadObj>> neue;
    if (bogen.IsVollkreis())
    {
        // The arc opposite the click remains: from the first crossing counter-clockwise from the
        // click on to the first one clockwise.
        CRefPointer<CObjPunkt2D> gegen, mit;
        double dMinGegen = DBL_MAX, dMinMit = DBL_MAX;
        for (int i = 0; i < punkte.GetSize(); ++i)
        {
            double dGegen = 0.0, dRest = 0.0;
            bogen.GetBogenlaengen(p, *punkte.GetAt(i), dGegen, dRest);
            if (dGegen < dMinGegen)
            {
                dMinGegen = dGegen;
                gegen = punkte.GetAt(i);
            }
            if (dRest < dMinMit)
            {
                dMinMit = dRest;
                mit = punkte.GetAt(i);
            }
        }
        // A full circle needs two different cuts. With a single crossing, or with both searches
        // ending at the same point, no arc would be bounded and the circle is left alone.
        if (punkte.GetSize() < 2 || !gegen || !mit || Gleich(*gegen, *mit))
            return;
        // Normalising the difference handles arcs that pass the zero direction: clicked at 250°
        // with crossings at 200° and 300°, the new arc starts at 300° and sweeps 200° - 300° =
        // -100°, normalised to 260°.
        const double dStart = RichtungVonMitte(m, *gegen);
        neue.push_back(NeuerBogen(kreis, dStart, NormalizeAngle(RichtungVonMitte(m, *mit) - dStart), objekt,
                                  m_pBereich));
    }
    else
    {
        // On an arc the crossings are told apart by their side of the click: the nearest one between
        // the click and the end, and the nearest one between the start and the click.
        const double dStart = bogen.GetStartwinkel();
        const double dBogen = bogen.GetBogenwinkel();
        // From here angles are measured from the start of the arc, so they grow from 0 to dBogen
        // even where the arc passes the zero direction. An arc from 30° with a sweep of 180° and a
        // click at 120° gives dKlick = 90°; crossings at 60° and 170° become 30° and 140°. The
        // remaining arcs start at 30° with a sweep of 30° and at 170° with a sweep of 40°.
        const double dKlick = NormalizeAngle(RichtungVonMitte(m, p) - dStart);
        double dVor = -1.0, dNach = DBL_MAX;
        for (int i = 0; i < punkte.GetSize(); ++i)
        {
            const double d = NormalizeAngle(RichtungVonMitte(m, *punkte.GetAt(i)) - dStart);
            if (d > dKlick && d < dNach)
                dNach = d;
            else if (d <= dKlick && d > dVor)
                dVor = d;
        }
        // The starting values DBL_MAX and -1 fail these tests, so a side without a crossing yields
        // no piece. The same holds for a crossing at the arc's own start or end. kGleich serves as
        // an angle in radians here.
        const bool bNach = dNach < dBogen - kGleich;
        const bool bVor = dVor > kGleich;
        if (bVor)
            neue.push_back(NeuerBogen(kreis, dStart, dVor, objekt, m_pBereich));
        if (bNach)
            neue.push_back(
                NeuerBogen(kreis, NormalizeAngle(dStart + dNach), dBogen - dNach, objekt, m_pBereich));
        if (!bVor && !bNach)
            return;
    }
    Ersetze(objekt, neue);
}

// ---- extend

CWZCadVerlaengern::CWZCadVerlaengern(CArbeitsBlatt* pBlatt)
    : CWZCadBase2Mengen(ID_CAD_VERLAENGERN, pBlatt, 1, 1, kPunkte | kKanten | kKreise,
                        kCadLinien | kCadFlaechen, IDC_CAD_BEGRENZUNG, IDS_CAD_BEGRENZUNG_WAEHLEN,
                        IDC_CAD_ZU_VERLAENGERN, IDS_CAD_ZU_VERLAENGERN_WAEHLEN)
{
}

void CWZCadVerlaengern::BearbeiteLinie(CGOCadLine& linie)
{
    CLinienSchnitt schnitt;
    if (!SchneideLinie(linie, false, schnitt))
        return;
    const CPunkt2D& a = schnitt.a;
    const CPunkt2D& b = schnitt.b;
    // The click decides which end grows: for a line from 0 to 10 clicked at 8 with a crossing at
    // 13, b is nearer and the new line runs from 0 to 13.
    const CPunkt2D c = KlickPunkt();
    // The kept end is taken from its drawing coordinates.
    const auto modell = [&](const CPunkt2D& w) { return CPunkt(w.x, w.y, 0.0); };
    CRefPointer<CGOCadObj> pNeu;
    if (b.Abstand(c) > a.Abstand(c) && schnitt.seiteA)
        pNeu = NeueLinie(m_pBereich->RueckProjektion(*schnitt.seiteA, 0.0), modell(b), linie, m_pBereich);
    else if (schnitt.seiteB)
        pNeu = NeueLinie(modell(a), m_pBereich->RueckProjektion(*schnitt.seiteB, 0.0), linie, m_pBereich);
    if (pNeu)
        Ersetze(linie, {pNeu});
}

void CWZCadVerlaengern::BearbeiteKreis(CGOCadCircle& objekt)
{
    const CKreis kreis = PlatzierterKreis(objekt);
    const CKreis2D bogen(*m_pBereich, kreis);
    // A closed circle has no end to extend, so it is sorted out before any crossing is computed.
    if (bogen.IsVollkreis())
        return;
    CRefObjectArray<CObjPunkt2D> punkte;
    SchnittpunkteMitMenge(objekt, punkte, FALSE, TRUE);
    if (punkte.GetSize() == 0)
        return;
    const CPunkt2D& m = bogen.GetMittelpunkt();
    double dAbstand = 0.0;
    const CPunkt2D p = bogen.NaechsterPunkt(KlickPunkt(), dAbstand);
    // Distances to the click are taken along the arc and not straight across, since the ends of a
    // wide arc can lie close together.
    const double dG = bogen.GetKuerzesteBogenlaenge(bogen.GetAnfangspunkt(), p);
    const double dF = bogen.GetKuerzesteBogenlaenge(bogen.GetEndpunkt(), p);
    CRefPointer<CObjPunkt2D> hinterEnde, vorAnfang;
    double dMinA = DBL_MAX, dMinB = DBL_MAX;
    for (int i = 0; i < punkte.GetSize(); ++i)
    {
        double a = 0.0, b = 0.0;
        // Crossings for which no distances are delivered are passed over. Of the others, the
        // nearest by a is kept for moving the end and the nearest by b for moving the start.
        if (!bogen.GetAbstaendeZumBogen(*punkte.GetAt(i), a, b))
            continue;
        if (a < dMinA)
        {
            dMinA = a;
            hinterEnde = punkte.GetAt(i);
        }
        if (b < dMinB)
        {
            dMinB = b;
            vorAnfang = punkte.GetAt(i);
        }
    }
    const double dStart = bogen.GetStartwinkel();
    const double dBogen = bogen.GetBogenwinkel();
    double dNeuerStart = dStart, dNeuerBogen = dBogen;
    // The end nearer the click moves; on a tie it is the end point. If no crossing was found for
    // that end, the arc stays unchanged instead of growing at the other one.
    if (dF > dG)
    {
        if (!vorAnfang)
            return;
        dNeuerStart = RichtungVonMitte(m, *vorAnfang);
        // The end direction stays fixed while the start moves back. For an arc from 30° to 90° and
        // a crossing at 350° the sweep becomes 30° + 60° + 360° - 350° = 100°.
        dNeuerBogen = NormalizeAngle(dStart + dBogen + kZweiPi - dNeuerStart);
    }
    else
    {
        if (!hinterEnde)
            return;
        // The start stays fixed here: with the same arc and a crossing at 150° the sweep becomes
        // 360° + 150° - 30° = 480°, normalised to 120°.
        dNeuerBogen = NormalizeAngle(kZweiPi + RichtungVonMitte(m, *hinterEnde) - dStart);
    }
    CRefPointer<CGOCadObj> pNeu;
    // If the crossing coincides with the fixed end, the arc closes. The normalised sweep then lies
    // next to 0 or just below 2π depending on rounding, so both cases have to create a full
    // circle; otherwise an arc of almost no length could result.
    if (dNeuerBogen < kGleich || dNeuerBogen > kZweiPi - kGleich)
        pNeu = new CGOCadCircle(kreis.GetMittelpunkt(), kreis.GetRadius(), objekt.GetStift(),
                                objekt.GetLayer(), m_pBereich, CGOCadObj::kStatusGezeichnet, 0);
    else
        pNeu = NeuerBogen(kreis, dNeuerStart, dNeuerBogen, objekt, m_pBereich);
    Ersetze(objekt, {pNeu});
}
