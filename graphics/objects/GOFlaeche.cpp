/*
 * Draws a face with its outline and hatch, and answers picks and snap queries for it. Paint goes
 * from the white backing to the outline and then to ZeichneFuellung, which chooses by hatch kind.
 * The hatch points are worked out by Schraffur when first needed and kept in m_pSchraffur until
 * SetSchraffur brings another kind or parameter. Picking works on a separate pixel polygon,
 * brought up to date at each query. The collecting methods append to the caller's array. All
 * constructors end in Initialisiere, which insists on a face.
 */
#include "graphics/objects/GOFlaeche.h"

#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaecheZeichnung.h"
#include "graphics/hatch/Daemmung.h"
#include "graphics/hatch/GOHatch.h"
#include "graphics/hatch/SchraffurTabelle.h"
#include "graphics/objects/BlattZeichnen.h"
#include "graphics/objects/FlaechenGeraet.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/ZeichneMitStift.h"

#include <cmath>
#include <limits>

namespace
{
// The point/edge set of a face the object makes itself.
CGeoSet* NeuesGeoSet()
{
    return new CGeoSet(17, 10);
}

CFlaeche* FlaecheDurch(CPunkt** ppPunkte, WORD nAnzahl)
{
    CFlaeche* pFlaeche = new CFlaeche(NeuesGeoSet());
    pFlaeche->SetPunkteZeiger(ppPunkte, nAnzahl, true, true, 0);
    return pFlaeche;
}

CFlaeche* FlaecheDurch(CRefObjectArray<CObjPunkt>& punkte)
{
    CFlaeche* pFlaeche = new CFlaeche(NeuesGeoSet());
    pFlaeche->SetPunkteBereinigt(punkte, TRUE);
    return pFlaeche;
}

// The direction the area's viewer looks in, in model coordinates: the direction the projection
// flattens, turned away from the viewer, who sees the drawing's x and y axes counter-clockwise.
CPunkt Blickrichtung(const CZeichenBereich& bereich)
{
    // The images of the origin and the three unit vectors give the linear part of the projection;
    // subtracting the origin's image removes the shift.
    const CPunkt ursprung(0, 0, 0);
    CPunkt2D o, x, y, z;
    bereich.Projiziere(o, &ursprung);
    const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
    bereich.Projiziere(x, &ex);
    bereich.Projiziere(y, &ey);
    bereich.Projiziere(z, &ez);
    const CPunkt zeileX(x.x - o.x, y.x - o.x, z.x - o.x);
    const CPunkt zeileY(x.y - o.y, y.y - o.y, z.y - o.y);
    // The cross product of the two rows is perpendicular to both, so it is the direction that
    // projects to nothing. In plan view the rows are (1,0,0) and (0,1,0), the product is (0,0,1),
    // and the result (0,0,-1) looks down. Its length depends on the scale; the caller uses only
    // the sign of a product with it.
    return -1.0 * zeileX.Kreuzprodukt(zeileY);
}

// The distance on the sheet from the point to the line through the model points.
double AbstandZurLinie(const CZeichenBereich& bereich, const CPunkt2D& p, const CPunkt& a, const CPunkt& b)
{
    CPunkt2D sa, sb;
    bereich.ModellZuBlatt(sa, &a);
    bereich.ModellZuBlatt(sb, &b);
    // An edge seen end on shrinks to one point on the sheet and defines no line, so the distance
    // to that point is taken.
    if (sa.Abstand(sb) <= 0.0)
        return p.Abstand(sa);
    return std::fabs(p.AbstandZurGeraden(sa, sb));
}
} // namespace

CGOFlaeche::CGOFlaeche(WORD wStift, WORD wLayer, CFlaeche* pFlaeche, void* pDaten)
    : m_pFlaeche(pFlaeche), m_pDaten(pDaten)
{
    SetStift(wStift);
    SetLayer(wLayer);
    Initialisiere();
}

CGOFlaeche::CGOFlaeche(CGraphObj* pOwner, CFlaeche* pFlaeche, int nKoordinatenArt)
    : CGraphObj(pOwner, CGraphObjDaten::GO_SICHTBAR, nKoordinatenArt), m_pFlaeche(pFlaeche)
{
    Initialisiere();
}

// The face is built before the delegated constructor runs, so Initialisiere already finds it.
CGOFlaeche::CGOFlaeche(CGraphObj* pOwner, CPunkt** ppPunkte, WORD nAnzahl)
    : CGOFlaeche(pOwner, FlaecheDurch(ppPunkte, nAnzahl), 0)
{
}

CGOFlaeche::CGOFlaeche(WORD wStift, WORD wLayer, CPunkt** ppPunkte, WORD nAnzahl)
    : CGOFlaeche(wStift, wLayer, FlaecheDurch(ppPunkte, nAnzahl))
{
}

CGOFlaeche::CGOFlaeche(CGraphObj* pOwner, CRefObjectArray<CObjPunkt>& punkte)
    : CGOFlaeche(pOwner, FlaecheDurch(punkte), 0)
{
}

CGOFlaeche::CGOFlaeche(WORD wStift, WORD wLayer, CRefObjectArray<CObjPunkt>& punkte)
    : CGOFlaeche(wStift, wLayer, FlaecheDurch(punkte))
{
}

CGOFlaeche::CGOFlaeche(WORD wStift, WORD wLayer) : CGOFlaeche(wStift, wLayer, new CFlaeche(NeuesGeoSet())) {}

CGOFlaeche::~CGOFlaeche() = default;

void CGOFlaeche::Initialisiere()
{
    if (!m_pFlaeche)
        ThrowNullPointer();
    // GetAbstand uses the pick region without testing for it, so every constructor has to pass
    // through here.
    m_pPick = std::make_unique<CFlaechenPickRegion>();
}

void CGOFlaeche::SetSchraffur(int nArt, double dParameter)
{
    // Setting the same values again must not throw away the hatch lines already worked out.
    if (nArt == m_nSchraffur && dParameter == m_dSchraffurParameter)
        return;
    m_nSchraffur = nArt;
    m_dSchraffurParameter = dParameter;
    m_pSchraffur.reset();
}

const CRefObjectArray<CObjPunkt>& CGOFlaeche::Schraffur(const CZeichenBereich* pBereich) const
{
    if (!m_pSchraffur)
    {
        // The array is kept even if no line results, so a face without hatch lines is not worked
        // out again at every painting.
        m_pSchraffur = std::make_unique<CRefObjectArray<CObjPunkt>>();
        // The hatch object is needed only for this calculation; the reference lets it go at the
        // end of the block, and only the points remain.
        const CRefPointer<CGOHatch> pHatch = new CGOHatch(
            m_nSchraffur, m_pFlaeche, GetGraphObjDaten()->m_Stift, GetGraphObjDaten()->m_Layer, 0, 0);
        pHatch->BerechneLinien(pBereich, m_pSchraffur.get());
    }
    return *m_pSchraffur;
}

int CGOFlaeche::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!m_pFlaeche || !pBereich)
        return TRUE;
    auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
    ZeichneMitStift(*this, pDC, bStift, "CGOFlaeche::Paint",
                    [&]
                    {
                        // The backing has to come first, or it would cover the outline and the
                        // hatch.
                        if ((GetStatus() & kWeissHinterlegt) && pDC)
                            FuelleFlaeche(*m_pFlaeche, *pBereich, *pDC, RGB(255, 255, 255));
                        // An outline line is the same either way: each edge is read as it lies,
                        // since reading it along this face would turn an edge it shares.
                        if (m_bUmriss)
                            for (int n = 1; n <= m_pFlaeche->GetAnzahlKanten(); ++n)
                            {
                                const CObjKante* e = m_pFlaeche->GetKante(n, TRUE);
                                if (e && e->GetAnfangsPunkt())
                                    pZiel->ZeichneLinie(*e->GetAnfangsPunkt(), *e->GetEndPunkt(), pDC,
                                                        CZeichenBereich::kKeinStift, FALSE,
                                                        CZeichenBereich::kStiftfarbe);
                            }
                        // The hatch has a layer of its own, so it can be switched off while the
                        // outline stays.
                        if (pBereich->IsLayerGesetzt(m_nSchraffurLayer, 1))
                            ZeichneFuellung(pBereich, pDC);
                    });
    return TRUE;
}

// Expects the pen that Paint has selected: lines and arcs are drawn with kKeinStift, and the solid
// fill reads its colour from the current pen.
void CGOFlaeche::ZeichneFuellung(const CZeichenBereich* pBereich, CDC* pDC) const
{
    auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
    const auto linie = [&](const CPunkt& a, const CPunkt& b)
    { pZiel->ZeichneLinie(a, b, pDC, CZeichenBereich::kKeinStift, FALSE, CZeichenBereich::kStiftfarbe); };
    switch (m_nSchraffur)
    {
    case CSchraffurTabelle::kKeine:
        return;
    case CSchraffurTabelle::kVoll:
        if (pDC)
            FuelleFlaeche(*m_pFlaeche, *pBereich, *pDC, GetAktStiftFarbe(pDC));
        return;
    case CSchraffurTabelle::kDaemmung:
    {
        const CRefObjectArray<CObjPunkt>& punkte = Schraffur(pBereich);
        // A symbol of one period or a little more would be a mere scribble.
        if (punkte.GetSize() <= 9)
            return;
        // The angle is taken between the projected points, as the arcs are drawn in the
        // projection. The size test above ensures that points 3 and 4 exist.
        CPunkt2D p3, p4;
        pBereich->Projiziere(p3, punkte.GetAt(3));
        pBereich->Projiziere(p4, punkte.GetAt(4));
        const SDaemmungsSymbol symbol = DaemmungsSymbol(punkte, (p4 - p3).GetWinkel());
        for (const auto& [a, b] : symbol.striche)
            linie(a, b);
        for (const SDaemmungsSymbol::SBogen& bogen : symbol.boegen)
        {
            CPunkt2D mitte;
            pBereich->Projiziere(mitte, &bogen.mitte);
            pZiel->ZeichneBogen(mitte, symbol.dRadius, bogen.dStart, kPi, pDC, CZeichenBereich::kKeinStift,
                                FALSE, CZeichenBereich::kStiftfarbe);
        }
        return;
    }
    default:
    {
        // The points are numbered from 1 and form pairs: 1 with 2, 3 with 4. Of five points the
        // last has no partner and is left out.
        const CRefObjectArray<CObjPunkt>& punkte = Schraffur(pBereich);
        for (int i = 1; i + 1 <= punkte.GetSize(); i += 2)
            linie(*punkte.GetAt(i), *punkte.GetAt(i + 1));
    }
    }
}

BOOL CGOFlaeche::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!m_pFlaeche)
        ThrowNullPointer();
    return GetProjektionsRechteckFlaeche(m_pFlaeche, pBereich, *pRect);
}

// A hit means that the point lies inside the outer curve; the holes are not tested, so a point in
// a hole hits as well. The distance then tells how near the closest outline edge is, measured to
// the whole line through it.
BOOL CGOFlaeche::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    const CKurve* pAussen = m_pFlaeche ? m_pFlaeche->GetAussenKurve() : nullptr;
    if (!pAussen || !pBereich)
        return FALSE;
    *pAbstand = std::numeric_limits<double>::max();
    BOOL bGetroffen = FALSE;
    // A return inside the lambda leaves only the lambda, so a miss is answered by bGetroffen,
    // which is then still FALSE.
    SwallowExceptions(
        [&]
        {
            // The region compares the new pixels with those it holds and rebuilds its polygon only
            // when they differ, so calling it at every query costs little.
            m_pPick->Aktualisiere(GeraeteEcken(*pAussen, *pBereich));
            // With the view direction (0,0,-1) a face whose normal is (0,0,1) gives -1 and can be
            // picked; one with the normal (0,0,-1) gives 1 and cannot, nor can a face seen edge
            // on, which gives 0.
            if (m_bRueckseitenTest &&
                !(Blickrichtung(*pBereich).Skalarprodukt(*m_pFlaeche->GetNormale()) < 0.0))
                return;
            if (!m_pPick->Enthaelt(BlattZuGeraet(*pBereich, *pPunkt)))
                return;
            bGetroffen = TRUE;
            for (int i = pAussen->GetAnzahlKanten(); i >= 1; --i)
            {
                // As the outline is drawn: the distance to a line does not ask its direction.
                const CObjKante* e = pAussen->GetKante(i, TRUE);
                if (e && e->GetAnfangsPunkt())
                    *pAbstand = std::min(*pAbstand, AbstandZurLinie(*pBereich, *pPunkt, *e->GetAnfangsPunkt(),
                                                                    *e->GetEndPunkt()));
            }
        },
        "CGOFlaeche::GetAbstand");
    return bGetroffen;
}

WORD CGOFlaeche::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!m_pFlaeche || !m_bUmriss)
        return 0;
    // The edges are read along the face here, so their start points run through the corners one
    // after the other: a single curve of four edges gives four points.
    const int nKanten = m_pFlaeche->GetAnzahlKanten();
    for (int n = 1; n <= nKanten; ++n)
        pArray->Add(
            new CGOPunkt(*this, m_pFlaeche->GetKante(n, FALSE)->GetAnfangsPunkt(), CGOPunkt::kArtGesammelt));
    return static_cast<WORD>(nKanten);
}

WORD CGOFlaeche::SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!m_pFlaeche || !m_bUmriss)
        return 0;
    const int nKanten = m_pFlaeche->GetAnzahlKanten();
    for (int n = 1; n <= nKanten; ++n)
    {
        CObjKante* e = m_pFlaeche->GetKante(n, FALSE);
        // The face's own edge goes into the array, and its owner becomes the root object of this
        // drawing.
        e->SetOwner(GetRootObjekt());
        pArray->Add(e);
    }
    return static_cast<WORD>(nKanten);
}

WORD CGOFlaeche::SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    // The hatch points are only used here, never worked out: until Schraffur has run for the
    // present kind, there are no arcs to collect.
    if (!m_pFlaeche || m_nSchraffur != CSchraffurTabelle::kDaemmung || !m_pSchraffur || !pBereich)
        return 0;
    const CRefObjectArray<CObjPunkt>& punkte = *m_pSchraffur;
    if (punkte.GetSize() < 8)
        return 0;
    // The angle is taken in the model's XY plane, not in the projection as in ZeichneFuellung,
    // because the circles are made from model points.
    const SDaemmungsSymbol symbol =
        DaemmungsSymbol(punkte, (*punkte.GetAt(4) - *punkte.GetAt(3)).GetWinkelXY());
    for (const SDaemmungsSymbol::SBogen& bogen : symbol.boegen)
    {
        CGOKreis* pKreis = new CGOKreis(0, this, bogen.mitte, bogen.dStart, kPi, symbol.dRadius);
        // The half circles only serve the query; the visible ones are drawn by ZeichneFuellung.
        pKreis->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
        pArray->Add(pKreis);
    }
    return static_cast<WORD>(symbol.boegen.size());
}

WORD CGOFlaeche::SammleFlaechen(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!m_pFlaeche)
        return 0;
    CGOFlaeche* pNeu = new CGOFlaeche(this, m_pFlaeche, 0);
    // The new object shares this face but not its hatch settings, and its owner is changed at once
    // from this object to the face.
    pNeu->SetOwner(m_pFlaeche);
    pArray->Add(pNeu);
    return 1;
}

COGLDaten* CGOFlaeche::GetOGLDaten()
{
    if (m_pFlaeche)
    {
        // Asking without creating matters: data made here on demand would end the search at the
        // face, and the owners below would never be asked.
        if (COGLDaten* pEigene = m_pFlaeche->GetOGLDatenOhneAnlegen())
            return pEigene;
        // For a face with an owner, the root object's data apply, so that all faces of one body
        // lead to the same data.
        if (m_pFlaeche->GetOwner())
            return m_pFlaeche->GetRootObjekt()->GetOGLDaten();
    }
    // A face shown for a model object that draws itself in 3D (a carrier plane, the face's own
    // owner) takes that object's data.
    if (CGraphObj* pRoot = GetRootObjekt(); pRoot != this && pRoot->HatOGLDarstellung())
        return pRoot->GetOGLDaten();
    // Reached when neither the face nor a different root object supplies data. The test against
    // this above keeps the method from calling itself without end when the object is its own root.
    return CGraphObj::GetOGLDaten();
}
