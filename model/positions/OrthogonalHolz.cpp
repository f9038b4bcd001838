// The orthogonal member: its forms, the three computations of PunktY, PunktZ and Obholz, the
// setters that fix two of them, and its stored form.
#include "model/positions/OrthogonalHolz.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Matrix.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/positions/BasePosition.h"
#include "values/ValueArchive.h"

#include <cmath>

// Finds the missing one of three linked values by cutting a line through the pattern point with
// the offset plane, and lets a caller fix the other two. The setters store their two values, call
// the matching computation and write the entered states last, because a computation may set states
// itself. PlatziereWieder and BerechneAufpunkt pick the computation from those states. The
// computations are virtual, so a derived class such as the purlin steps into the middle of each of
// these paths.
IMPLEMENT_SERIAL(COrthogonalHolz, CFlaechenHolz, VERSIONABLE_SCHEMA | 1)

namespace
{
BOOL IstFest(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

// The number a computation found: state 2, marked changed.
void SetzeBerechnet(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kSet;
    wert.m_Changed = true;
}

// A model point in the carrier plane's plan frame.
CPunkt InEbene(CPunkt punkt, const CTraegerFlaeche& tf)
{
    TransformiereZwischenObjekten(punkt, nullptr, &tf);
    return punkt;
}
} // namespace

COrthogonalHolz::COrthogonalHolz(BOOL bSpeichern) : CFlaechenHolz(FALSE)
{
    // Entered only here, with the base told FALSE, so that the object's own members are built
    // before it goes into the database.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

COrthogonalHolz::COrthogonalHolz(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern)
    : CFlaechenHolz(breite, staerke, FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

COrthogonalHolz::COrthogonalHolz(const COrthogonalHolz& andere, BOOL bSpeichern)
    : CFlaechenHolz(andere, FALSE), m_EinzelRechtecke(andere.m_EinzelRechtecke), m_Anfang(andere.m_Anfang),
      m_Laenge(andere.m_Laenge)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void COrthogonalHolz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "COrthogonalHolz", ar);
    CFlaechenHolz::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 2, 1));
    // This order is the stored layout and differs from the declaration order; changing it would
    // misread existing data.
    SerializeItems(ar, m_Anfang, m_Laenge, m_EinzelRechtecke);
}

CEbene COrthogonalHolz::GetVersatzEbene(const CTraegerFlaeche& tf) const
{
    CEbene ebene;
    tf.GetEbene(ebene);
    const CPunkt n = ebene.GetNormale();
    // With n pointing straight up, B at height 3 and Obholz 0.2, the plane lies at height 2.8.
    return CEbene(tf.GetBezugspunkt() - m_Obholz.m_Value * n, n);
}

void COrthogonalHolz::BerechneObholz(const CTraegerFlaeche* pTF)
{
    if (!pTF)
        return;
    CEbene ebene;
    pTF->GetEbene(ebene);
    m_Obholz.m_Value = -ebene.Abstand(GetPunktInEbene(pTF));
    m_Obholz.m_Status = CBasisWert::kSet;
}

BOOL COrthogonalHolz::BerechneZ(const CTraegerFlaeche* pTF)
{
    if (!pTF || pTF->IsSenkrecht())
        return FALSE;
    const CPunkt lot(0, 0, 1, FALSE, FALSE);
    CPunkt schnitt;
    if (!GetVersatzEbene(*pTF).Durchstosspunkt(GetPunktInEbene(pTF), schnitt, &lot))
        return FALSE;
    const double dZ = InEbene(schnitt, *pTF).z;
    // An equal height leaves value, state and changed mark alone, yet the answer is still TRUE.
    if (dZ != m_PunktZ.m_Value)
        SetzeBerechnet(m_PunktZ, dZ);
    return TRUE;
}

BOOL COrthogonalHolz::BerechneY(const CTraegerFlaeche* pTF)
{
    if (!pTF || pTF->IsWaagerecht())
        return FALSE;
    // Must come before GetWinkel, so that the rotation below is built with the slope along the
    // member.
    SetzeNeigungInLaengsrichtung(*pTF);
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    GetWinkel(a1, a2, a3);
    const CMatrix drehung = CMatrix(a1, a2, a3, FALSE) * CMatrix(pTF->GetRichtung(), 0.0, 0.0, FALSE);
    // Level, in the plan direction of the member's Y axis.
    const double dAzimut = drehung.Multipliziere(CPunkt(0, 1, 0, FALSE, FALSE)).GetWinkelXY();
    const CPunkt quer(std::cos(dAzimut), std::sin(dAzimut), 0.0, FALSE, FALSE);
    CPunkt schnitt;
    if (!GetVersatzEbene(*pTF).Durchstosspunkt(GetPunktInEbene(pTF), schnitt, &quer))
        return FALSE;
    SetzeBerechnet(m_PunktY, InEbene(schnitt, *pTF).y);
    return TRUE;
}

void COrthogonalHolz::SetzeYZ(const double& dY, const double& dZ, const CTraegerFlaeche* pTF)
{
    m_PunktY.m_Value = dY;
    m_PunktZ.m_Value = dZ;
    BerechneObholz(pTF);
    m_PunktY.m_Status = CBasisWert::kEntered;
    m_PunktZ.m_Status = CBasisWert::kEntered;
    m_PunktY.m_Changed = m_PunktZ.m_Changed = m_Obholz.m_Changed = true;
}

void COrthogonalHolz::SetzeYObholz(const double& dY, const double& dObholz, const CTraegerFlaeche* pTF)
{
    m_PunktY.m_Value = dY;
    m_Obholz.m_Value = dObholz;
    BerechneZ(pTF);
    m_PunktY.m_Changed = true;
    m_Obholz.m_Changed = true;
    m_PunktY.m_Status = CBasisWert::kEntered;
    m_Obholz.m_Status = CBasisWert::kEntered;
    // Needed although BerechneZ writes this state too: it skips the write for an unchanged height,
    // and an entered PunktZ would then stay fixed beside the other two.
    m_PunktZ.m_Status = CBasisWert::kSet;
}

void COrthogonalHolz::SetzeZObholz(const double& dZ, const double& dObholz, const CTraegerFlaeche* pTF)
{
    // State 2 is only passing here; both values become entered once BerechneY is done.
    SetzeBerechnet(m_PunktZ, dZ);
    SetzeBerechnet(m_Obholz, dObholz);
    BerechneY(pTF);
    m_Obholz.m_Status = CBasisWert::kEntered;
    m_PunktZ.m_Status = CBasisWert::kEntered;
    m_PunktY.m_Status = CBasisWert::kSet;
}

void COrthogonalHolz::PlatziereWieder(const CTraegerFlaeche* pTF)
{
    // The arguments refer to the member's own values; the setters read them before the computation
    // starts.
    if (IstFest(m_Obholz) && IstFest(m_PunktY) && !IstFest(m_PunktZ))
        SetzeYObholz(m_PunktY.m_Value, m_Obholz.m_Value, pTF);
    else if (IstFest(m_Obholz) && IstFest(m_PunktZ) && !IstFest(m_PunktY))
        SetzeZObholz(m_PunktZ.m_Value, m_Obholz.m_Value, pTF);
    else
    {
        // Three fixed values also come this way: Y and Z win and Obholz is computed anew.
        const CPunkt punkt = GetPunkt();
        SetzeYZ(punkt.y, punkt.z, pTF);
    }
}

void COrthogonalHolz::BerechneAufpunkt(CPunkt& punkt, const CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return;
    if (IstFest(m_PunktY) && IstFest(m_PunktZ))
        BerechneObholz(pTF);
    else if (IstFest(m_PunktY) && IstFest(m_Obholz))
        BerechneZ(pTF);
    else
        BerechneY(pTF);
    // Read after the computation, since the point depends on the value just found.
    punkt = GetPunktInEbene(pTF);
}
