// The shim rafter's pattern: its values, its stored form and its cut-offs at the bounding edges.
//
// The bounding edges are picked in the top view, so each is dropped vertically onto the carrier
// plane first. The start is cut square to the axis through the lower edge's first point (in its
// own direction), moved UeberstandUnten down the axis; the end through the upper edge's first point,
// moved AbstandOben down the axis. The cut-offs are the pattern's own (their user flag 0): the ones
// made for the member's last body go, new ones are made and applied to the body at once.
#include "model/computation/Beisparren.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/BeisparrenIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"

#include <optional>
#include <vector>

IMPLEMENT_SERIAL(CBeisparren, CSparren, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kBeisparrenVersion = 1;
// The cut-offs a shim rafter makes for itself, which it replaces with each body.
constexpr int kEigenerSchnitt = 0;

// The first point of the edge in its own direction, dropped vertically onto the plane; none when
// the vertical misses the plane.
std::optional<CPunkt> AufEbene(const CObjKante& kante, const CEbene& ebene)
{
    const CPunkt* pAnfang = kante.GetAnfangsPunktGerichtet();
    if (!pAnfang)
        return std::nullopt;
    CPunkt p = *pAnfang;
    p.SetPosition(TRUE);
    const CPunkt senkrecht(0, 0, 1, FALSE, FALSE);
    CPunkt q;
    if (!ebene.Durchstosspunkt(p, q, &senkrecht))
        return std::nullopt;
    return q;
}
} // namespace

CBeisparren::CBeisparren(BOOL bSpeichern) : CSparren(FALSE)
{
    m_AbstandOben.m_Value = 0.0;
    m_UeberstandUnten.m_Value = 0.0;
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CBeisparren::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CBeisparren", ar);
    CSparren::Serialize(ar);
    trace.Version(SerializeVersion(ar, kBeisparrenVersion, kBeisparrenVersion));
    SerializeItems(ar, m_AbstandOben, m_UeberstandUnten, m_pBeisparrenPosition);
}

int CBeisparren::GetBenutzerBezeichnungId() const
{
    return IDS_KIND_SHIM_RAFTER;
}

void CBeisparren::CreateValueMap()
{
    CSparren::CreateValueMap();
    RegisterWerte();
}

void CBeisparren::RegisterWerte()
{
    const std::pair<UINT, Double*> werte[] = {{IDV_BEISPARREN_ABSTAND_OBEN, &m_AbstandOben},
                                              {IDV_BEISPARREN_UEBERSTAND_UNTEN, &m_UeberstandUnten}};
    AddWerte(werte);
}

bool CBeisparren::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    if (!m_pBeisparrenPosition)
    {
        nResult = 0;
        return true;
    }
    return m_pBeisparrenPosition->OnUpdateDataItemEx(nValueId, nContext1, nContext2, nResult);
}

void CBeisparren::SetBeisparrenPosition(CBeisparrenTeilungsPosition* pPosition)
{
    m_pBeisparrenPosition = pPosition;
}

void CBeisparren::KoerperNachbearbeiten(CBasePosition& position, CHolz& holz)
{
    const CRefObjectArray<CObjKante>* pKanten =
        m_pBeisparrenPosition ? m_pBeisparrenPosition->GetBegrenzungskanten() : nullptr;
    if (!pKanten)
        return;
    std::vector<CRefPointer<CBaseBearbeitung>> alte;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (pBearbeitung->IsKindOf(RUNTIME_CLASS(CAbschneiden)) &&
            pBearbeitung->IstUserBearbeitung() == kEigenerSchnitt)
            alte.push_back(pBearbeitung);

    // The member's carrier plane, the one its position answers.
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    const CObjKante* pUnten = pKanten->GetSize() >= 1 ? pKanten->GetAt(pKanten->m_nBase) : nullptr;
    const CObjKante* pOben = pKanten->GetSize() >= 2 ? pKanten->GetAt(pKanten->m_nBase + 1) : nullptr;
    if (pTraeger && pUnten && pOben)
    {
        CEbene ebene;
        pTraeger->GetEbene(ebene);
        CPunkt x;
        holz.GetRichtungX(x);
        x.SetPosition(FALSE);
        const std::optional<CPunkt> anfang = AufEbene(*pUnten, ebene);
        const std::optional<CPunkt> ende = AufEbene(*pOben, ebene);
        if (anfang && ende)
        {
            const CEbene anfangsEbene(*anfang - m_UeberstandUnten.m_Value * x, -1.0 * x);
            const CEbene endEbene(*ende - m_AbstandOben.m_Value * x, x);
            const CRefPointer<CAbschneiden> pAnfangsSchnitt(
                new CAbschneiden(holz, anfangsEbene, CHolzFlaeche::kAnfangsKopf, kEigenerSchnitt));
            pAnfangsSchnitt->ModifyKoerper(&holz);
            const CRefPointer<CAbschneiden> pEndSchnitt(
                new CAbschneiden(holz, endEbene, CHolzFlaeche::kEndKopf, kEigenerSchnitt));
            pEndSchnitt->ModifyKoerper(&holz);
        }
    }
    for (const CRefPointer<CBaseBearbeitung>& pAlt : alte)
        CLoeschDienste::Get().LoescheBearbeitung(pAlt);
}
