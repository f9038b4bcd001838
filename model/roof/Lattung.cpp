#include "model/roof/Lattung.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CLattung, CDialogTarget, VERSIONABLE_SCHEMA | 1)

CLattung::CLattung(CProfilflaechenDialogTyp* pEigner) : m_pEigner(pEigner) {}

void CLattung::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CLattung", ar);
    CDialogTarget::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 2, 1));
    SerializeItems(ar, m_AbstandFirst, m_AbstandTraufe, m_AbstandMax, m_AbstandMin, m_Unterkonstruktion,
                   m_TraufSchnitt, m_UeberstandAnpassen, m_LattenStaerke, m_LattenBreite, m_dLattenAbstand);
    SerializeWort(ar, m_nLattenAnzahl);
    SerializeItems(ar, m_pEigner);
}

void CLattung::RegisterWerte()
{
    CDialogTarget::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {40148, &m_AbstandFirst},       {40149, &m_AbstandTraufe},     {40150, &m_AbstandMax},
        {40151, &m_AbstandMin},         {40152, &m_Unterkonstruktion}, {40153, &m_TraufSchnitt},
        {40154, &m_UeberstandAnpassen}, {40156, &m_LattenBreite},      {40155, &m_LattenStaerke}};
    AddWerte(werte);
}

BOOL CLattung::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    CGrundrissUmgebung::Get().GrundeingabeBefehl(kBefehlProfil);
    return TRUE;
}
