/*
 * Both functions project the source into the drawing area, work out the new points there in 2D and
 * project each one back with 0.0; the source is only read. The polyline is returned as a new
 * object, while the line copies are appended to the caller's array, which is not emptied first.
 */
#include "model/cad/CadTeilung.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Punkt2D.h"
#include "geometry/ZeichenBereich.h"

#include <algorithm>
#include <cmath>

CGOCadPolyline* CreateKreisTeilung(const CGOCadCircle& kreis, const CZeichenBereich& bereich, int nAnzahl)
{
    const int n = std::clamp(nAnzahl, kMinTeile, kMaxTeile);
    CRefPointer<CKreis> pBogen;
    kreis.GetKreis(pBogen);
    const CPunkt mitte = pBogen->GetMittelpunkt();
    CPunkt2D c;
    bereich.Projiziere(c, &mitte);
    const double dRadius = pBogen->GetRadius();
    const double dStart = pBogen->GetStartwinkel();
    // n is at least 2 here, so the division always holds. A full circle in 4 pieces steps by π/2,
    // an arc of π/2 in 3 pieces by π/6.
    const double dSchritt = (pBogen->IsVollkreis() ? kPi + kPi : pBogen->GetBogenwinkel()) / n;
    CRefObjectArray<CObjPunkt> punkte;
    for (int i = 0; i <= n; ++i)
    {
        const double dWinkel = dStart + i * dSchritt;
        punkte.Add(new CObjPunkt(bereich.RueckProjektion(
            c + CPunkt2D(dRadius * std::cos(dWinkel), dRadius * std::sin(dWinkel)), 0.0)));
    }
    return CGOCadPolyline::NeuePolyline(punkte, kreis.GetStift(), kreis.GetLayer(), bereich);
}

void CreateParallelKopien(const CGOCadLine& linie, const CZeichenBereich& bereich, double dAbstand, int nAnzahl,
                          BOOL bSeite, CRefObjectArray<CGOCadLine>& kopien)
{
    const int n = std::clamp(nAnzahl, kMinKopien, kMaxKopien);
    CKante kante;
    if (!linie.GetKante(kante))
        ThrowNullPointer();
    CPunkt2D s, e;
    bereich.Projiziere(s, kante.GetAnfangsPunkt());
    bereich.Projiziere(e, kante.GetEndPunkt());
    double nx = 0.0, ny = 0.0;
    CadNormale(e.x - s.x, e.y - s.y, nx, ny);
    const double dSeite = bSeite ? dAbstand : -dAbstand;
    const CPunkt2D versatz(dSeite * nx, dSeite * ny);
    for (int k = 1; k <= n; ++k)
    {
        // The offset adds up from copy to copy: a line along +x at y = 0 with distance 0.5 and
        // bSeite gets copies at y = -0.5, -1.0 and -1.5.
        s += versatz;
        e += versatz;
        kopien.Add(new CGOCadLine(bereich.RueckProjektion(s, 0.0), bereich.RueckProjektion(e, 0.0), linie.GetStift(),
                                  linie.GetLayer(), &bereich, CGOCadObj::kStatusGezeichnet, 0));
    }
}
