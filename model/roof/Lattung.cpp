#include "model/roof/Lattung.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "sprache/common/ids/RoofIds.h"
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
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_WERT_LATH_DISTANCE_AT_RIDGE, &m_AbstandFirst},
                                                  {IDS_WERT_LATH_DISTANCE_AT_EAVES, &m_AbstandTraufe},
                                                  {IDS_WERT_MAXIMUM_LATH_DISTANCE, &m_AbstandMax},
                                                  {IDS_WERT_MINIMUM_LATH_DISTANCE, &m_AbstandMin},
                                                  {IDS_WERT_ROOF_LATH_SUBSTRUCTURE, &m_Unterkonstruktion},
                                                  {IDS_TRAUFSCHNITT_LATTUNG, &m_TraufSchnitt},
                                                  {IDS_UEBERSTAND_ANPASSEN, &m_UeberstandAnpassen},
                                                  {IDS_WERT_LATH_WIDTH, &m_LattenBreite},
                                                  {IDS_WERT_LATH_STRENGTH, &m_LattenStaerke}};
    AddWerte(werte);
}

BOOL CLattung::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    CGrundrissUmgebung::Get().GrundeingabeBefehl(kBefehlProfil);
    return TRUE;
}
