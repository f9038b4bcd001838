/*
 * Fills, saves and loads the corner post's own values on top of its CPfosten base. Both
 * constructors pass FALSE to the base and enter the store themselves as the last step, once the
 * object is filled. Serialize keeps one field order, with the later versions' fields ahead of the
 * earlier ones.
 */
#include "model/positions/EckPfosten.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CEckPfosten, CPfosten, VERSIONABLE_SCHEMA | 9)

namespace
{
constexpr WORD kEckPfostenVersion = 9;
} // namespace

CEckPfosten::CEckPfosten(BOOL bSpeichern) : CPfosten(FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CEckPfosten::CEckPfosten(double dBreite, double dStaerke, CMakroStaender* pStaender, BOOL bSpeichern)
    : CPfosten(FALSE)
{
    SetBreite(dBreite);
    SetStaerke(dStaerke);
    m_pStaender = pStaender;
    if (pStaender)
        m_nStaenderArt = pStaender->GetArt() | pStaender->GetAusrichtung() | pStaender->GetSeite();
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CEckPfosten::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CEckPfosten", ar);
    CPfosten::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kEckPfostenVersion, 1);
    trace.Version(wVersion);
    // A version 7 archive skips the first two fields and starts with the stud, then m_nAndereWand
    // and m_nStaenderArt.
    if (wVersion >= 9)
        SerializeItems(ar, m_AnKanteAusrichten);
    if (wVersion >= 8)
        SerializeItems(ar, m_nKappeNiedrigereWand);
    if (wVersion >= 7)
        SerializeItems(ar, m_pStaender);
    if (wVersion >= 6)
        SerializeItems(ar, m_nAndereWand);
    if (wVersion == 4)
        SerializeItems(ar, m_FestpunktArt, m_Festpunkt);
    if (wVersion == 3)
        SerializeItems(ar, m_Festpunkt);
    SerializeItems(ar, m_nStaenderArt);
}
