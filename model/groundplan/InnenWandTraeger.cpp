// The carrier planes of an inner wall and the length of a wall that runs on to the next wall.
#include "model/groundplan/InnenWand.h"

#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/SchnittKante.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/WandTraegerFlaechen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace
{
// The length a run-on wall gets where its ray meets no wall.
constexpr double kLaengeOhneWand = 10.0;
// Hits nearer than this are the wall's own start face.
constexpr double kMindestAbstand = 0.01;
constexpr double kHoechstAbstand = 100000.0;

bool GleicheKante(const CSchnittKante& a, const CSchnittKante& b)
{
    const CPunkt& a0 = *a.GetAnfangsPunkt();
    const CPunkt& a1 = *a.GetEndPunkt();
    const CPunkt& b0 = *b.GetAnfangsPunkt();
    const CPunkt& b1 = *b.GetEndPunkt();
    return (a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0);
}

// The height of the start of face i of the list, or of its last face when it holds fewer; none for
// an empty list.
std::optional<double> HoeheDerKante(const CWandKantenListe& kanten, size_t i)
{
    if (kanten.empty())
        return std::nullopt;
    return kanten[std::min(i, kanten.size() - 1)].GetAnfangsPunkt()->z;
}

// Adds the face from p to q when it has a length, both ends at the height given (their own
// without one), tagged with the wall's number.
void FuegeFlaecheAn(CWandKantenListe& kanten, CPunkt p, CPunkt q, std::optional<double> hoehe, int nNummer)
{
    if (p == q)
        return;
    if (hoehe)
        p.z = q.z = *hoehe;
    kanten.emplace_back(p, q, nNummer);
}
} // namespace

int CInnenWand::CreateTraegerFlaechen(CRefObjectArray<CDachKoerper>& dach, CTraegerMultiPlane& koerper)
{
    CWandTraegerBasis basis;
    basis.dHoehe = GetHoehe();
    if (basis.dHoehe <= GeoEps())
        return 0;
    const double dUnten = GetUntereHoehe();
    if (IsProjektArt2())
    {
        SetBerechnen(TRUE);
        const SchichtWahl tragend{SchichtWahl::kNummer, 0};
        basis.P = GetEcke(3, tragend);
        basis.Q = GetEcke(4, tragend);
        // The timber frame's layout of a single-layer wall starts at the load-bearing face.
        basis.bezugspunkt = GetBezugsC();
        basis.bezugspunkt.z = dUnten;
    }
    else
    {
        basis.bezugspunkt = GetC();
        basis.P = GetC();
        basis.Q = GetD();
        basis.P.z = basis.Q.z = dUnten;
    }
    // Built from its other face the wall's planes face the other way.
    if (m_nBezugsseite == 1)
        std::swap(basis.P, basis.Q);
    basis.dDicke = GetTragschichtDicke();
    // The roof cut takes the wall's core layer.
    basis.nSchichtCode1 = basis.nSchichtCode2 = -999;
    return BildeWandTraegerFlaechen(*this, basis, dach, koerper);
}

void CInnenWand::BestimmeLaengeBisWand(CWandKantenListe& kanten)
{
    CWand& parent = GetParentPflicht();
    const CSchnittKante parentAussen(parent.GetC(), parent.GetD(), 0);
    const CSchnittKante parentInnen(parent.GetA(), parent.GetB(), 0);
    const double dWinkel = GetAbsolutenWinkel();
    if (m_bBisZurWand)
    {
        const auto strahl = [&](const CPunkt& start)
        {
            double dAbstand = 0.0;
            return SucheNaechsteKante(start, dWinkel, kanten, parentAussen, parentInnen, dAbstand)
                       ? dAbstand
                       : kLaengeOhneWand;
        };
        SetLaenge(strahl(GetBezugsC()));
        m_dLaengeSeite0 = strahl(GetA());
        m_dLaengeSeite1 = strahl(GetC());
        MakeDirty();
    }
    const CPunkt r1 = GetA(), r2 = GetB(), r3 = GetC(), r4 = GetD();
    FuegeFlaecheAn(kanten, r3, r4, HoeheDerKante(kanten, 1), m_nNummer);
    FuegeFlaecheAn(kanten, r1, r2, HoeheDerKante(kanten, 0), m_nNummer);
}

BOOL CInnenWand::SucheNaechsteKante(const CPunkt& punkt, double dWinkel, const CWandKantenListe& kanten,
                                    const CSchnittKante& auslassen1, const CSchnittKante& auslassen2,
                                    double& dAbstand)
{
    const CPunkt richtung(std::cos(dWinkel), std::sin(dWinkel), 0.0);
    double dBester = kHoechstAbstand;
    BOOL bGefunden = FALSE;
    for (const CSchnittKante& kante : kanten)
    {
        if (GleicheKante(kante, auslassen1) || GleicheKante(kante, auslassen2))
            continue;
        const CPunkt& p = *kante.GetAnfangsPunkt();
        const CPunkt e = *kante.GetEndPunkt() - p;
        const double dNenner = richtung.x * e.y - richtung.y * e.x;
        if (std::fabs(dNenner) < GeoEps())
            continue;
        const CPunkt w = p - punkt;
        const double t = (w.x * e.y - w.y * e.x) / dNenner;
        const double s = (w.x * richtung.y - w.y * richtung.x) / dNenner;
        if (s < -GeoEps() || s > 1.0 + GeoEps())
            continue;
        if (t > kMindestAbstand && t < dBester)
        {
            dBester = t;
            bGefunden = TRUE;
        }
    }
    if (bGefunden)
        dAbstand = dBester;
    return bGefunden;
}
