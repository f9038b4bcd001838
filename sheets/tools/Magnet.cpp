/*
 * Finds the point, edge or circle nearest to a cursor position and decides whether it is close
 * enough to snap to. The Add methods store copies of the caller's objects, points and edges in a
 * grid each and circles in a plain array. Fange picks the searches for a mode and reports the kind
 * of hit. The grids are searched in world coordinates, while distances are measured on the sheet
 * and compared in pixels. Adding only marks a grid as changed; the next search that needs it
 * rebuilds it.
 */
#include "sheets/tools/Magnet.h"

#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis2D.h"
#include "geometry/grids/KantenGitter.h"
#include "geometry/grids/PunktGitter.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "model/settings/SettingFunctions.h"

#include <cmath>
#include <limits>

namespace
{
// The grids' cell size in drawing units.
constexpr double kZellweite = 1.0;

double Abstand(const CPunkt2D& a, const CPunkt2D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The grid line nearest to p along one axis; exactly half way goes to the upper line.
double Rasterlinie(double p, double o, double s)
{
    double g = std::floor((p - o) / s) * s + o;
    if (!(0.5 * s > std::fabs(p - g)))
        g += s;
    return g;
}
} // namespace

CMagnet::CMagnet(CArbeitsBereich* pBereich, int nOptionen)
    : m_pBereich(pBereich), m_pPunkte(std::make_unique<CPunktGitter>(kZellweite)),
      m_pKanten(std::make_unique<CKantenGitter>(kZellweite)), m_nOptionen(nOptionen)
{
}

CMagnet::~CMagnet()
{
    // The body runs before the members are destroyed, so both grids still exist when they are told
    // to delete the copies the Add methods created with new.
    m_pPunkte->DeleteAll();
    m_pKanten->DeleteAll();
}

// ---- filling

void CMagnet::AddPunkt(const CObjPunkt* pPunkt)
{
    if (!pPunkt)
        return;
    auto* pKopie = new CPunkt(*pPunkt);
    // The word is what the point search filters by, so the copy must carry the same one as its
    // source.
    pKopie->SetGitterWort(pPunkt->GetGitterWort());
    m_pPunkte->Add(pKopie);
    m_bPunkteGeaendert = 1;
}

void CMagnet::AddPunktObjekt(CGOPunkt* pPunkt)
{
    const CPunkt* pMathe = pPunkt ? pPunkt->GetMathSet() : nullptr;
    if (!pMathe)
        return;
    // A centre mark carries its word on the marker, not on the point.
    auto* pKopie = new CPunkt(*pMathe);
    // Combining both words lets the filter find a mark whether it is set on the point or on the
    // marker.
    pKopie->SetGitterWort(static_cast<WORD>(pMathe->GetGitterWort() | pPunkt->GetGitterWort()));
    m_pPunkte->Add(pKopie);
    m_bPunkteGeaendert = 1;
}

void CMagnet::AddPunkte(const CGraphObjArray& objekte)
{
    // Entries of other classes become null in the cast and are skipped by AddPunktObjekt, so a
    // mixed array may be passed. AddKanten and AddKreise work the same way.
    for (int i = objekte.GetSize() - 1; i >= 0; --i)
        AddPunktObjekt(dynamic_cast<CGOPunkt*>(objekte.GetAt(i)));
}

void CMagnet::AddKante(const CObjKante* pKante)
{
    if (!pKante || !pKante->IsValid())
        return;
    m_pKanten->Add(new CKante(*pKante));
    m_bKantenGeaendert = 1;
}

void CMagnet::AddKanten(const CGraphObjArray& objekte)
{
    for (int i = objekte.GetSize() - 1; i >= 0; --i)
        AddKante(dynamic_cast<CObjKante*>(objekte.GetAt(i)));
}

void CMagnet::AddKreis(CGOKreis* pKreis)
{
    if (pKreis)
        m_Kreise.Add(new CGOKreis(0, pKreis, pKreis->GetKreis()));
}

void CMagnet::AddKreise(const CGraphObjArray& objekte)
{
    // The order matters for circles: FangeKreis keeps the first of several at equal distance, so
    // the earlier entry of the array wins.
    for (int i = 0; i < objekte.GetSize(); ++i)
        AddKreis(dynamic_cast<CGOKreis*>(objekte.GetAt(i)));
}

// ---- the single snaps

bool CMagnet::InToleranz(double dAbstand, int nPixel) const
{
    // Comparing in pixels keeps the snap range equal on the screen at any zoom. The limit itself
    // still counts as a hit; without a sheet nothing is in range. The area must not be null, which
    // Fange ensures.
    const CZeichenBlatt* pBlatt = m_pBereich->GetBlatt();
    return pBlatt && pBlatt->GetPixelLaenge(dAbstand) <= nPixel;
}

bool CMagnet::FangePunkt(const CPunkt2D& p, WORD wMit, WORD wOhne, CPunkt2D& punkt, double& dAbstand)
{
    // Rebuilding here instead of in AddPunkt means that adding many points costs one rebuild, at
    // the next search.
    if (m_bPunkteGeaendert)
    {
        m_pPunkte->Rebuild(m_pBereich, FALSE);
        m_bPunkteGeaendert = 0;
    }
    CPunktGitterObj* pTreffer = m_pPunkte->FindNaechste(m_pBereich->BlattZuWelt(p), wMit, wOhne);
    const CPunkt* pPunkt = pTreffer ? pTreffer->GetMathSet() : nullptr;
    if (!pPunkt)
        return false;
    CPunkt2D s;
    m_pBereich->ModellZuBlatt(s, pPunkt);
    dAbstand = Abstand(p, s);
    // On a miss dAbstand may already hold the rejected distance, but punkt is unchanged. Callers
    // must go by the return value.
    if (!InToleranz(dAbstand, m_nPunktToleranz))
        return false;
    punkt = s;
    return true;
}

bool CMagnet::NaechsteKante(const CPunkt2D& p, CPunkt2D& a, CPunkt2D& b)
{
    if (m_bKantenGeaendert)
    {
        m_pKanten->Rebuild(m_pBereich, FALSE);
        m_bKantenGeaendert = 0;
    }
    // Only this one edge is offered to the perpendicular, midpoint and edge snaps. If it does not
    // suit them, no second nearest edge is tried.
    CKantenGitterObj* pTreffer = m_pKanten->FindNaechste(m_pBereich->BlattZuWelt(p), 0, 0);
    const CKante* pKante = pTreffer ? pTreffer->GetMathSet() : nullptr;
    if (!pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
        return false;
    m_pBereich->ModellZuBlatt(a, pKante->GetAnfangsPunkt());
    m_pBereich->ModellZuBlatt(b, pKante->GetEndPunkt());
    return true;
}

bool CMagnet::FangeLot(const CPunkt2D& p, CPunkt2D& punkt, double& dAbstand)
{
    CPunkt2D a;
    CPunkt2D b;
    if (!NaechsteKante(p, a, b))
        return false;
    const double ux = b.x - a.x;
    const double uy = b.y - a.y;
    const double uu = ux * ux + uy * uy;
    // An edge can shrink to a single point on the sheet, for instance when it is seen end on. It
    // has no direction, and the divisions below need a length above zero.
    if (uu <= 0.0)
        return false;
    const double vx = p.x - a.x;
    const double vy = p.y - a.y;
    // The foot must lie on the edge, its ends included.
    const double t = (ux * vx + uy * vy) / uu;
    if (t < 0.0 || t > 1.0)
        return false;
    // The cross product divided by the edge's length is the distance from the line. For a = (0,0),
    // b = (10,0) and p = (4,3), t is 40 / 100 = 0.4, the distance 30 / 10 = 3 and the foot (4,0).
    dAbstand = std::fabs(vx * uy - vy * ux) / std::sqrt(uu);
    if (!InToleranz(dAbstand, m_nKantenToleranz))
        return false;
    punkt = CPunkt2D(a.x + t * ux, a.y + t * uy);
    return true;
}

bool CMagnet::FangeKantenmitte(const CPunkt2D& p, CPunkt2D& punkt, double& dAbstand)
{
    CPunkt2D a;
    CPunkt2D b;
    if (!NaechsteKante(p, a, b))
        return false;
    const CPunkt2D m(0.5 * (a.x + b.x), 0.5 * (a.y + b.y));
    // The distance counts to the midpoint, not to the edge, so a cursor right on a long edge but
    // far from its middle does not snap.
    dAbstand = Abstand(p, m);
    if (!InToleranz(dAbstand, m_nKantenToleranz))
        return false;
    punkt = m;
    return true;
}

bool CMagnet::FangeKante(const CPunkt2D& p, CKante2D& kante, double& dAbstand)
{
    CPunkt2D a;
    CPunkt2D b;
    if (!NaechsteKante(p, a, b))
        return false;
    const CKante2D k(a, b);
    dAbstand = k.Abstand(p);
    if (!InToleranz(dAbstand, m_nKantenToleranz))
        return false;
    kante = k;
    return true;
}

bool CMagnet::FangeRaster(const CPunkt2D& p, CPunkt2D& punkt, double& dAbstand)
{
    const CPunkt2D o = m_pBereich->WeltZuBlatt(CPunkt2D(GetSettingDouble("OriginX"), GetSettingDouble("OriginY")));
    const double sx = m_pBereich->WeltZuBlattLaenge(GetSettingDouble("RasterStepX"));
    const double sy = m_pBereich->WeltZuBlattLaenge(GetSettingDouble("RasterStepY"));
    // Rasterlinie divides by the step. Written this way, the test rejects zero, negative steps and
    // NaN alike.
    if (!(sx > 0.0) || !(sy > 0.0))
        return false;
    const CPunkt2D g(Rasterlinie(p.x, o.x, sx), Rasterlinie(p.y, o.y, sy));
    dAbstand = Abstand(p, g);
    if (!InToleranz(dAbstand, m_nRasterToleranz))
        return false;
    punkt = g;
    return true;
}

bool CMagnet::FangeKreis(const CPunkt2D& p, CKreis2D& kreis, double& dAbstand)
{
    CGOKreis* pBester = nullptr;
    double dBester = std::numeric_limits<double>::max();
    for (int i = 0; i < m_Kreise.GetSize(); ++i)
    {
        auto* pKreis = static_cast<CGOKreis*>(m_Kreise.GetAt(i));
        double d = 0.0;
        // Circles have no grid, so each one is tested. Those for which GetAbstand answers false
        // are left out.
        if (pKreis->GetAbstand(m_pBereich, &p, &d) && d < dBester)
        {
            pBester = pKreis;
            dBester = d;
        }
    }
    if (!pBester)
        return false;
    // The circle goes from its model form to world and then to sheet coordinates. Centre and
    // radius are converted, while the start and arc angles are taken over unchanged.
    const CKreis2D welt(*m_pBereich, pBester->GetKreis());
    kreis = CKreis2D(m_pBereich->WeltZuBlatt(welt.GetMittelpunkt()), welt.GetStartwinkel(), welt.GetBogenwinkel(),
                     m_pBereich->WeltZuBlattLaenge(welt.GetRadius()));
    dAbstand = dBester;
    return true;
}

// ---- the modes

int CMagnet::Fange(int nModus, const CPunkt2D& p, CPunkt2D& punkt, CKante2D& kante, CKreis2D& kreis,
                   double* pAbstand)
{
    punkt = p;
    if (!m_pBereich)
        return kNichts;
    // What a miss answers in most modes: a free point if the option allows it, otherwise nothing.
    // Modes 4, 6, 7 and 10 answer nothing on a miss regardless of the option.
    const int nLeer = (m_nOptionen & kFreierPunkt) ? kFrei : kNichts;
    double d = 0.0;
    int nErgebnis = kNichts;
    switch (nModus)
    {
    case 1:
        nErgebnis = kFrei;
        break;
    case 2:
    case 9:
        nErgebnis = FangePunkt(p, 0, kPositionsMarke, punkt, d) ? kPunkt : nLeer;
        break;
    case 3:
        nErgebnis = FangeLot(p, punkt, d) ? kLot : nLeer;
        break;
    case 4:
        nErgebnis = FangeRaster(p, punkt, d) ? kPunkt : kNichts;
        break;
    case 5:
        // A marked point takes precedence: the edge midpoint is searched only when no such point
        // is in range, even if the midpoint would be nearer. d then holds the distance of the snap
        // that succeeded.
        nErgebnis = FangePunkt(p, kPositionsMarke, 0, punkt, d) || FangeKantenmitte(p, punkt, d) ? kPunkt : nLeer;
        break;
    case 6:
    case 10:
        nErgebnis = FangeKante(p, kante, d) ? kKante : kNichts;
        break;
    case 7:
    case 11:
    {
        // Both searches run; the circle wins only when strictly nearer.
        double dKreis = 0.0;
        const bool bKreis = FangeKreis(p, kreis, dKreis);
        const bool bAnderes =
            nModus == 7 ? FangeKante(p, kante, d) : FangePunkt(p, 0, kPositionsMarke, punkt, d);
        const int nAnderes = nModus == 7 ? kKante : kPunkt;
        // With the circle at 2 and the edge or point also at 2, the circle loses. The outputs may
        // still hold the losing hit as well, so the returned kind tells the caller which of them
        // counts.
        if (bKreis && (!bAnderes || dKreis < d))
        {
            d = dKreis;
            nErgebnis = kKreis;
        }
        else if (bAnderes)
            nErgebnis = nAnderes;
        else
            nErgebnis = nModus == 7 ? kNichts : nLeer;
        break;
    }
    case 12:
        nErgebnis = FangeKreis(p, kreis, d) ? kKreis : nLeer;
        break;
    default:
        nErgebnis = kNichts;
    }
    // Without a snap the caller gets the cursor position back, and *pAbstand stays untouched, so
    // it must not be read for these two results.
    if (nErgebnis == kNichts || nErgebnis == kFrei)
        punkt = p;
    else if (pAbstand)
        *pAbstand = d;
    return nErgebnis;
}
