#include "model/machining/OeffnungsNuten.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/services/LoeschDienste.h"

#include <vector>

IMPLEMENT_SERIAL(CNuten_Falzen_Auswechslung, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CSchlitzen_Blockbohle, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kOeffnungsNutenVersion = 1;

// The member's opening grooves that pass the test, held while the caller deletes them.
template <class Test>
std::vector<CRefPointer<CNuten_Falzen_Auswechslung>> Nuten(const CBearbeitetesHolz& holz, Test&& test)
{
    std::vector<CRefPointer<CNuten_Falzen_Auswechslung>> nuten;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (auto* pNut = KindCast<CNuten_Falzen_Auswechslung>(static_cast<CBaseBearbeitung*>(pBearbeitung));
            pNut && test(*pNut))
            nuten.emplace_back(pNut);
    return nuten;
}

template <class Test> void LoescheNuten(const CBearbeitetesHolz& holz, Test&& test)
{
    // The groove goes from the store whether or not the computation runs: it is the computation's.
    for (const CRefPointer<CNuten_Falzen_Auswechslung>& pNut : Nuten(holz, test))
        CLoeschDienste::Get().LoescheBearbeitung(pNut, TRUE);
}

void SerialisierePunkt(CArchive& ar, CRefPointer<CObjPunkt>& pPunkt)
{
    if (ar.IsStoring())
        ar.WriteObject(static_cast<CObjPunkt*>(pPunkt));
    else
        pPunkt = ReadObjectOf<CObjPunkt>(ar);
}
} // namespace

void CNuten_Falzen_Auswechslung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kOeffnungsNutenVersion, kOeffnungsNutenVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<int32_t>(m_nSeite) << m_dBreite << m_dNutTiefe << m_dTiefenWert;
        ar.WriteObject(static_cast<CAuswechslungsMakro*>(m_pMakro));
    }
    else
    {
        int32_t nSeite = 0;
        ar >> nSeite >> m_dBreite >> m_dNutTiefe >> m_dTiefenWert;
        m_nSeite = nSeite;
        m_pMakro = ReadObjectOf<CAuswechslungsMakro>(ar);
    }
    SerialisierePunkt(ar, m_pAnfang);
    SerialisierePunkt(ar, m_pEnde);
}

CNuten_Falzen_Auswechslung* ErzeugeOeffnungsNut(CBearbeitetesHolz& holz, int nSeite,
                                                CAuswechslungsMakro& makro, double dZusatzTiefe)
{
    const auto gefunden = Nuten(holz, [&](const CNuten_Falzen_Auswechslung& nut)
                                { return nut.GetSeite() == nSeite && nut.GetMakro() == &makro; });
    CRefPointer<CNuten_Falzen_Auswechslung> pNut = gefunden.empty() ? nullptr : gefunden.front();
    if (!pNut)
    {
        pNut = new CNuten_Falzen_Auswechslung;
        pNut->SetUserBearbeitung(0);
        pNut->m_nSeite = nSeite;
        pNut->m_pMakro = &makro;
        pNut->AddToDataBase(FALSE);
        pNut->AddHolz(&holz);
    }
    pNut->m_dBreite = makro.m_NutBreite.m_Value;
    pNut->m_dNutTiefe = makro.m_NutTiefe.m_Value;
    pNut->m_dTiefenWert = makro.m_NutVersatz.m_Value + dZusatzTiefe;
    return pNut;
}

void LoescheOeffnungsNut(CBearbeitetesHolz& holz, int nSeite, const CAuswechslungsMakro& makro)
{
    LoescheNuten(holz, [&](const CNuten_Falzen_Auswechslung& nut)
                 { return nut.GetSeite() == nSeite && nut.GetMakro() == &makro; });
}

void LoescheAlleOeffnungsNuten(CBearbeitetesHolz& holz)
{
    LoescheNuten(holz, [](const CNuten_Falzen_Auswechslung&) { return true; });
}

CSchlitzen_Blockbohle::CSchlitzen_Blockbohle(CBearbeitetesHolz& bohle, CAuswechslung& oeffnung, int nSeite,
                                             int nModus)
    : m_pOeffnung(&oeffnung), m_nSeite(nSeite), m_nModus(nModus)
{
    SetUserBearbeitung(0);
    AddToDataBase(FALSE);
    AddHolz(&bohle);
}

BOOL CSchlitzen_Blockbohle::Ersetzt(const CBaseBearbeitung* pAndere) const
{
    const auto* pSchlitz = KindCast<const CSchlitzen_Blockbohle>(pAndere);
    return pSchlitz && pSchlitz != this && pSchlitz->m_pOeffnung == m_pOeffnung &&
           pSchlitz->m_nSeite == m_nSeite && pSchlitz->GetErstesHolz() == GetErstesHolz();
}

void CSchlitzen_Blockbohle::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kOeffnungsNutenVersion, kOeffnungsNutenVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<int32_t>(m_nSeite) << static_cast<int32_t>(m_nModus);
        ar.WriteObject(static_cast<CAuswechslung*>(m_pOeffnung));
        return;
    }
    int32_t nSeite = 0;
    int32_t nModus = 0;
    ar >> nSeite >> nModus;
    m_nSeite = nSeite;
    m_nModus = nModus;
    m_pOeffnung = ReadObjectOf<CAuswechslung>(ar);
}
