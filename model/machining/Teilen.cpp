#include "model/machining/Teilen.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CTeilen, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

CTeilen::CTeilen(CBearbeitetesHolz& holz, CBearbeitetesHolz& kreuzend)
{
    SwallowExceptions(
        [&]
        {
            for (const CRefPointer<CBaseBearbeitung>& pAlt : holz.GetBearbeitungen().GetFolge())
                if (pAlt->IsKindOf(RUNTIME_CLASS(CTeilen)) &&
                    (pAlt->GetErstesHolz() == &kreuzend || pAlt->GetZweitesHolz() == &kreuzend))
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    break;
                }
            AddHolz(holz);
            AddHolz(kreuzend);
            AddToDataBase(FALSE);
        },
        " Fehler in CTeilen::CTeilen(CHolz &Holz, CHolz &Trennholz)");
}

CTeilen::~CTeilen()
{
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper())
                return;
            CRefObjectArray<CHolzMultiPlane> ganz(1);
            ganz.Add(pHolz->GetKoerper());
            VerteileStuecke(*pHolz, ganz);
        },
        " Fehler in CTeilen::~CTeilen()");
}

BOOL CTeilen::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_TEILEN_HOLZ);
    return TRUE;
}

void CTeilen::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

void CTeilen::VerteileStuecke(CBearbeitetesHolz& holz, CRefObjectArray<CHolzMultiPlane>& stuecke)
{
    holz.VerteileTeilkoerper(stuecke, this);
}
