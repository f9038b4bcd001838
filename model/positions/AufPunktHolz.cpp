// The point-placed pattern: its point in the carrier plane and the member frame it builds from the
// point and its three angles.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/positions/BasePosition.h"

#include "geometry/Matrix.h"

// The base constructor is passed FALSE in all three constructors; the store is entered only in
// this class's own body, once the point's values are constructed.
CAufPunktHolz::CAufPunktHolz(BOOL bSpeichern) : CHolzMuster(FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CAufPunktHolz::CAufPunktHolz(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern)
    : CHolzMuster(breite, staerke, FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CAufPunktHolz::CAufPunktHolz(const CAufPunktHolz& andere, BOOL bSpeichern)
    : CHolzMuster(andere, FALSE), m_PunktX(andere.m_PunktX), m_PunktY(andere.m_PunktY),
      m_PunktZ(andere.m_PunktZ)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

// Writes value and status together, so the three coordinates count as set even where they are 0.
void CAufPunktHolz::SetPunkt(const CPunkt& punkt)
{
    const std::pair<Double*, double> werte[] = {
        {&m_PunktX, punkt.x}, {&m_PunktY, punkt.y}, {&m_PunktZ, punkt.z}};
    for (const auto& [pWert, d] : werte)
    {
        pWert->m_Value = d;
        pWert->m_Status = CBasisWert::kSet;
    }
}

CPunkt CAufPunktHolz::GetPunkt() const
{
    return CPunkt(m_PunktX.m_Value, m_PunktY.m_Value, m_PunktZ.m_Value);
}

CPunkt CAufPunktHolz::GetPunktInEbene(const CTraegerFlaeche* pTF) const
{
    // Works on a copy, so the stored point keeps its own coordinates whichever plane is asked for.
    CPunkt punkt = GetPunkt();
    TransformiereZwischenObjekten(punkt, pTF, nullptr);
    return punkt;
}

BOOL CAufPunktHolz::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                    const CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    // Without a plane the four outputs stay as the caller passed them.
    if (!pTF)
        return FALSE;
    SetzeRahmen(0.0, *pTF, x, y, z, bezug);
    return TRUE;
}

// dDrehung is added to the first angle only and does not move the reference point; Init_Berechnung
// passes 0.0 for the pattern's own angles.
void CAufPunktHolz::SetzeRahmen(double dDrehung, const CTraegerFlaeche& tf, CPunkt& x, CPunkt& y, CPunkt& z,
                                CPunkt& bezug) const
{
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    GetWinkel(a1, a2, a3);
    // The matrix whose decomposition BerechneWinkel takes: its columns are the frame's axes.
    const CMatrix drehung(a1 + dDrehung, a2, a3, FALSE);
    // Multiplying by a unit vector picks out one column of the matrix, so the three products are
    // the turned X, Y and Z axes.
    x = drehung.Multipliziere(CPunkt(1, 0, 0, FALSE, FALSE));
    y = drehung.Multipliziere(CPunkt(0, 1, 0, FALSE, FALSE));
    z = drehung.Multipliziere(CPunkt(0, 0, 1, FALSE, FALSE));
    bezug = GetPunktInEbene(&tf);
}
