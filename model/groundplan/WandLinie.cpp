/*
 * Moves plan lines sideways and intersects them, treating each line as endless in both directions.
 */
#include "model/groundplan/WandLinie.h"

#include "geometry/Parameter.h"

#include <cmath>

CPunkt CWandLinie::RichtungXY() const
{
    CPunkt richtung(ende.x - anfang.x, ende.y - anfang.y, 0.0);
    if (!richtung.Normiere())
        return CPunkt(0.0, 0.0, 0.0);
    return richtung;
}

CWandLinie CWandLinie::Versetzt(double dVersatz) const
{
    const CPunkt richtung = RichtungXY();
    // Direction (1, 0) gives (0, -1); a line without length gives zero and stays where it is.
    const CPunkt rechts(richtung.y, -richtung.x, 0.0);
    return {anfang + dVersatz * rechts, ende + dVersatz * rechts};
}

bool SchneideWandLinien(const CWandLinie& linie1, const CWandLinie& linie2, CPunkt& schnitt)
{
    const CPunkt r1 = linie1.RichtungXY();
    const CPunkt r2 = linie2.RichtungXY();
    const double dSinus = r1.x * r2.y - r1.y * r2.x;
    if (std::fabs(dSinus) < GeoEps())
        return false;
    const CPunkt w = linie2.anfang - linie1.anfang;
    const double t = (w.x * r2.y - w.y * r2.x) / dSinus;
    schnitt = CPunkt(linie1.anfang.x + t * r1.x, linie1.anfang.y + t * r1.y, linie2.anfang.z);
    return true;
}
