/*
 * Tests wall outlines by comparing point sets plane by plane: Ecken fetches a wall's four corners,
 * Zeiger hands them on as pointers, and Senkrecht turns a side into a plane. Both tests answer
 * TRUE only if the sets overlap for every plane tried, so the first plane that separates them ends
 * the test.
 */
#include "geometry/GrundrissUeberlappung.h"

#include "geometry/Ebene.h"
#include "geometry/solids/KoerperAusdehnung.h"

#include <array>
#include <vector>

namespace
{
std::array<CPunkt, 4> Ecken(const CGrundrissEcken& wand)
{
    std::array<CPunkt, 4> c;
    wand.GetEckeAnfangLetzteSchicht(c[0]);
    wand.GetEckeEndeLetzteSchicht(c[1]);
    wand.GetEckeEndeErsteSchicht(c[2]);
    wand.GetEckeAnfangErsteSchicht(c[3]);
    return c;
}

// The pointers lead into c, so the array must outlive the vector.
std::vector<const CPunkt*> Zeiger(const std::array<CPunkt, 4>& c)
{
    return {&c[0], &c[1], &c[2], &c[3]};
}

// The vertical plane through the origin along the side.
CEbene Senkrecht(const CPunkt& seite)
{
    return CEbene(CPunkt(0.0, 0.0, 0.0), seite, CPunkt(0.0, 0.0, 1.0));
}
} // namespace

BOOL PunktInGrundriss(const CPunkt& p, const CGrundrissEcken& wand, double dToleranz)
{
    const std::array<CPunkt, 4> c = Ecken(wand);
    const std::vector<const CPunkt*> a = Zeiger(c), b = {&p};
    // Both end sides are tried, as the two ends of a wall can be cut at different angles.
    for (const CPunkt& seite : {c[1] - c[0], c[2] - c[1], c[3] - c[0]})
        if (!PunktfelderUeberlappen(Senkrecht(seite), a, b, dToleranz))
            return FALSE;
    return TRUE;
}

BOOL GrundrisseUeberlappen(const CGrundrissEcken& wand1, const CGrundrissEcken& wand2, double dToleranz)
{
    const std::array<CPunkt, 4> c1 = Ecken(wand1), c2 = Ecken(wand2);
    CPunkt u = c1[2] - c1[1];
    u.Normiere();
    const std::vector<const CPunkt*> a = Zeiger(c1), b = Zeiger(c2);
    return PunktfelderUeberlappen(Senkrecht(u), a, b, dToleranz) &&
           PunktfelderUeberlappen(CEbene(u, 0.0), a, b, dToleranz);
}
