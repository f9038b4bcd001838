// The surface member: its forms, its stored form, its frame on the carrier plane and the plane's
// slope along it.
#include "model/positions/FlaechenHolz.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CFlaechenHolz, CAufPunktHolz, VERSIONABLE_SCHEMA | 2)

CFlaechenHolz::CFlaechenHolz(BOOL bSpeichern) : CAufPunktHolz(FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CFlaechenHolz::CFlaechenHolz(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern)
    : CAufPunktHolz(breite, staerke, FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CFlaechenHolz::CFlaechenHolz(const CFlaechenHolz& andere, BOOL bSpeichern)
    : CAufPunktHolz(andere, FALSE), m_Obholz(andere.m_Obholz), m_wVariante(andere.m_wVariante)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CFlaechenHolz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CFlaechenHolz", ar);
    CAufPunktHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    trace.Version(wVersion);
    // The version 1 branch puts the bare number straight into m_Value, so the rest of m_Obholz
    // stays as the constructor left it.
    if (wVersion == 2)
        SerializeItems(ar, m_Obholz, m_wVariante);
    else
        ar >> m_Obholz.m_Value >> m_wVariante;
}

void CFlaechenHolz::RegisterWerte()
{
    CAufPunktHolz::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDV_OBHOLZ, &m_Obholz}};
    AddWerte(werte);
}

// On a plane rising at 30 degrees a member running straight up gets 30 degrees and one running
// level across gets 0. One at 45 degrees in plan between them gets about 22.2, since tan 30 times
// cos 45 is 0.408.
double CFlaechenHolz::GetNeigungInLaengsrichtung(const CTraegerFlaeche& tf) const
{
    if (tf.IsWaagerecht())
        return 0.0;
    const double dAzimut = GetWinkel1Wert().m_Value + tf.GetRichtung();
    CPunkt anfang = GetPunktInEbene(&tf);
    CPunkt weiter = anfang + CPunkt(std::cos(dAzimut), std::sin(dAzimut), 0.0, FALSE, FALSE);
    // A miss gives the same 0.0 as a level plane, so the caller cannot tell the two apart.
    if (!tf.ProjiziereLotrecht(anfang) || !tf.ProjiziereLotrecht(weiter))
        return 0.0;
    const CPunkt d = weiter - anfang;
    return CPunkt::ElevationVon(d.x, d.y, d.z);
}

void CFlaechenHolz::SetzeNeigungInLaengsrichtung(const CTraegerFlaeche& tf)
{
    SetWinkel2Radiant(GetNeigungInLaengsrichtung(tf));
}

BOOL CFlaechenHolz::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                    const CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return FALSE;
    // Winkel2 has to be set before SetzeRahmen, which builds the axes from it. The slope is
    // written into the pattern itself, so after a run over several positions Winkel2 holds the
    // slope for the one computed last.
    SetzeNeigungInLaengsrichtung(*pTF);
    SetzeRahmen(pTF->GetRichtung(), *pTF, x, y, z, bezug);
    return TRUE;
}
