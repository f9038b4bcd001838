/*
 * Copies groups of related wall settings between the record's fields and a caller's variables,
 * with one getter and one setter per group. The position of an argument alone decides which
 * numbered field it meets, so a getter and its setter have to list the fields in the same order.
 * No value is checked or limited on the way in. Only the floor-plate setter computes something: it
 * derives the degrees of the angle from its radians.
 */
#include "model/settings/HolzrahmenEinstellungen.h"

#include "geometry/Dienste.h"

#include <tuple>

void CHolzrahmenEinstellungen::GetHRBBlatten(int& a, int& b, int& c, int& d, int& e, int& f) const
{
    a = m_HRBSchwellenBlatten_1;
    b = m_HRBSchwellenBlatten_2;
    c = m_HRBSchwellenBlatten_3;
    d = m_HRBNivellierschwelleBlatten_1;
    e = m_HRBNivellierschwelleBlatten_2;
    f = m_HRBNivellierschwelleBlatten_3;
}

void CHolzrahmenEinstellungen::SetHRBBlatten(int a, int b, int c, int d, int e, int f)
{
    m_HRBSchwellenBlatten_1 = a;
    m_HRBSchwellenBlatten_2 = b;
    m_HRBSchwellenBlatten_3 = c;
    m_HRBNivellierschwelleBlatten_1 = d;
    m_HRBNivellierschwelleBlatten_2 = e;
    m_HRBNivellierschwelleBlatten_3 = f;
}

void CHolzrahmenEinstellungen::GetHRBFenster(int* n, double* a, double* b, double* c, double* d) const
{
    // Both sides are tuples of references, so the assignment writes through the pointers pair by
    // pair: *n receives m_HRBFenster_1 and *d receives m_HRBFenster_5. All five pointers are
    // dereferenced without a test, so none may be null.
    std::tie(*n, *a, *b, *c, *d) =
        std::tie(m_HRBFenster_1, m_HRBFenster_2, m_HRBFenster_3, m_HRBFenster_4, m_HRBFenster_5);
}

void CHolzrahmenEinstellungen::SetHRBFenster(int n, const double& a, const double& b, const double& c,
                                             const double& d)
{
    std::tie(m_HRBFenster_1, m_HRBFenster_2, m_HRBFenster_3, m_HRBFenster_4, m_HRBFenster_5) =
        std::tie(n, a, b, c, d);
}

void CHolzrahmenEinstellungen::GetHRBTueren(int* n, double* a, double* b, double* c, double* d) const
{
    std::tie(*n, *a, *b, *c, *d) =
        std::tie(m_HRBTueren_1, m_HRBTueren_2, m_HRBTueren_3, m_HRBTueren_4, m_HRBTueren_5);
}

void CHolzrahmenEinstellungen::SetHRBTueren(int n, const double& a, const double& b, const double& c,
                                            const double& d)
{
    std::tie(m_HRBTueren_1, m_HRBTueren_2, m_HRBTueren_3, m_HRBTueren_4, m_HRBTueren_5) =
        std::tie(n, a, b, c, d);
}

void CHolzrahmenEinstellungen::GetHRBListe(int& a, int& b, int& c, int& d, int& e) const
{
    a = m_HRBListe_1;
    b = m_HRBListe_2;
    c = m_HRBListe_3;
    d = m_HRBListeBoden_1;
    e = m_HRBListeBoden_2;
}

void CHolzrahmenEinstellungen::SetHRBListe(int a, int b, int c, int d, int e)
{
    m_HRBListe_1 = a;
    m_HRBListe_2 = b;
    m_HRBListe_3 = c;
    m_HRBListeBoden_1 = d;
    m_HRBListeBoden_2 = e;
}

void CHolzrahmenEinstellungen::GetHRBBodenPlatten(int& a, double& b, double& c, int& d, int& e, int& f,
                                                  Winkel& angle, Double& length) const
{
    a = m_HRBBodenPlatten_1;
    b = m_HRBBodenPlatten_2;
    c = m_HRBBodenPlatten_3;
    d = m_HRBBodenPlatten_4;
    e = m_HRBBodenPlatten_5;
    f = m_HRBBodenPlatten_6;
    // Only m_Value is handed out for the angle and the length; their other members keep what the
    // caller had in them, m_Degrees included.
    angle.m_Value = m_HRBBodenPlattenWinkel.m_Value;
    length.m_Value = m_HRBBodenPlattenWert.m_Value;
}

void CHolzrahmenEinstellungen::SetHRBBodenPlatten(int a, double b, double c, int d, int e, int f,
                                                  const Winkel& angle, const Double& length)
{
    m_HRBBodenPlatten_1 = a;
    m_HRBBodenPlatten_2 = b;
    m_HRBBodenPlatten_3 = c;
    m_HRBBodenPlatten_4 = d;
    m_HRBBodenPlatten_5 = e;
    m_HRBBodenPlatten_6 = f;
    // Assigns the inherited part of the angle alone. The next two lines set the value and the
    // degrees, so the caller's own m_Degrees never gets into the record.
    static_cast<CBasisWert&>(m_HRBBodenPlattenWinkel) = angle;
    m_HRBBodenPlattenWinkel.m_Value = angle.m_Value;
    // Derived from the radians so that both members agree after the call: an m_Value of pi/2 gives
    // 90 here.
    m_HRBBodenPlattenWinkel.m_Degrees = RadToDeg(angle.m_Value);
    m_HRBBodenPlattenWert = length;
}
