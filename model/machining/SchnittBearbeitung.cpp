#include "model/machining/SchnittBearbeitung.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/KopfEbene.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

IMPLEMENT_SERIAL(CSchnittBearbeitung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CSchnittBearbeitung::kVersion)

namespace
{
// Deletes the first cut of the member's list other than the given one that the test accepts.
template <class Test> void LoescheErstenSchnitt(CBearbeitetesHolz& holz, const CSchnittBearbeitung* pNeu, Test test)
{
    // Dropped: the walk stops; the older cut stays beside the new one.
    SwallowExceptions(
        [&]
        {
            for (const CRefPointer<CBaseBearbeitung>& pAlt : holz.GetBearbeitungen().GetFolge())
            {
                const auto* pSchnitt = KindCast<CSchnittBearbeitung>(pAlt.operator CBaseBearbeitung*());
                if (pSchnitt && pSchnitt != pNeu && test(*pSchnitt))
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    return;
                }
            }
        },
        "Exception in CBaseBearbeitung::KillAlteBearbeitung()");
}
} // namespace

CSchnittBearbeitung::CSchnittBearbeitung(CBearbeitetesHolz& holz, const CEbene& ebene, int nKopfSeite, int nModus)
    : m_nModus(nModus), m_nKopfSeite(nKopfSeite)
{
    ErsetzeSchnittAmKopf(holz);
    AddHolz(&holz);
    m_Schnittebenen.Add(new CObjEbene(ebene));
    AddToDataBase(FALSE);
}

CSchnittBearbeitung::CSchnittBearbeitung(CBearbeitetesHolz& holzA, CBearbeitetesHolz& holzB, int nKopfSeite,
                                         int nModus)
{
    AddToDataBase(FALSE);
    m_nKopfSeite = nKopfSeite;
    m_nModus = nModus;
    AddHolz(&holzA);
    AddHolz(&holzB);
    ErsetzeSchnittAmKopf(holzB);
}

void CSchnittBearbeitung::ErsetzeSchnittAmKopf(CBearbeitetesHolz& holz)
{
    if (m_nKopfSeite != CHolzFlaeche::kAnfangsKopf && m_nKopfSeite != CHolzFlaeche::kEndKopf)
        return;
    LoescheErstenSchnitt(holz, this,
                         [&](const CSchnittBearbeitung& alt)
                         { return alt.GetZweitesHolz() == &holz && alt.m_nKopfSeite == m_nKopfSeite; });
}

void CSchnittBearbeitung::KillAlteBearbeitung(CBearbeitetesHolz*, CBearbeitetesHolz* pAnderes)
{
    if (!pAnderes)
        return;
    LoescheErstenSchnitt(*pAnderes, this,
                         [&](const CSchnittBearbeitung& alt)
                         { return alt.GetErstesHolz() == pAnderes || alt.GetZweitesHolz() == pAnderes; });
}

BOOL CSchnittBearbeitung::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    if (m_nModus == kModusEbene)
        text = LoadLanguageString(IDS_BEARB_SCHNITT_KANTE);
    else if (IstHolzHolz())
        text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_SCHNITT_HOLZ_ERSTES
                                                       : IDS_BEARB_SCHNITT_HOLZ_ZWEITES);
    return TRUE;
}

BOOL CSchnittBearbeitung::OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz)
{
    if (nNachricht != kHolzEntfernt || !pHolz || !IstErstesHolz(pHolz))
        return CBaseBearbeitung::OnHolzMessage(nNachricht, pHolz);
    const CRefPointer<CBaseBearbeitung> pHalten(this);
    CLoeschDienste::Get().LoescheBearbeitung(this);
    return TRUE;
}

void CSchnittBearbeitung::GetHartHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const
{
    hoelzer.clear();
    if (IstHolzHolz())
        if (CBearbeitetesHolz* pHart = GetErstesHolz())
            hoelzer.push_back(pHart);
}

void CSchnittBearbeitung::GetWeichHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const
{
    CBaseBearbeitung::GetWeichHoelzer(hoelzer);
    if (m_nModus == kModusEbene)
        if (CBearbeitetesHolz* pHolz = GetErstesHolz())
            hoelzer.push_back(pHolz);
}

BOOL CSchnittBearbeitung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper())
        return FALSE;
    if (m_nModus == kModusEbene)
        return SchneideAnEbene(*pHolz);
    if (!IstHolzHolz())
        return FALSE;
    CBearbeitetesHolz* pA = GetErstesHolz();
    if (pHolz == pA)
    {
        // The cut is the partner's: it follows in the automatic pass.
        if (CBearbeitetesHolz* pB = GetZweitesHolz())
            CGesamtBerechnungsDienste::Get().SchnittHolzZuBearbeiten(*pB);
        return FALSE;
    }
    if (!pA || !pA->GetKoerper())
        return FALSE;
    if (m_nKopfSeite == 0)
        m_nKopfSeite = LiegtAmAnfang(pHolz, pA) ? CHolzFlaeche::kAnfangsKopf : CHolzFlaeche::kEndKopf;
    SchneideAnHolzAb(*pHolz, *pA, m_nKopfSeite);
    return TRUE;
}

BOOL CSchnittBearbeitung::SchneideAnEbene(CBearbeitetesHolz& holz)
{
    if (m_Schnittebenen.GetSize() == 0)
        return FALSE;
    CEbene ebene(*m_Schnittebenen.GetAt(m_Schnittebenen.m_nBase));
    if (m_nKopfSeite == 0)
    {
        CEbene seite(ebene);
        m_nKopfSeite = ErmittleKopfSeiteZurEbene(holz, seite);
    }
    const double d = AbstandKopfEbene(holz, ebene, m_nKopfSeite);
    CPunkt x;
    holz.GetRichtungX(x);
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    // The head first reaches 1 m beyond the plane, so that the cut also lengthens.
    if (m_nKopfSeite == CHolzFlaeche::kEndKopf)
    {
        if (d > -kUeberstandEbene)
            pKoerper->VerschiebeFlaechen(m_nKopfSeite, d + kUeberstandEbene, x, TRUE);
    }
    else
    {
        if (d < kUeberstandEbene)
            pKoerper->VerschiebeFlaechen(m_nKopfSeite, d - kUeberstandEbene, x, TRUE);
        ebene.Umdrehen();
    }
    CRefObjectArray<CHolzMultiPlane> teile(1);
    StueckeDesKoerpers(*pKoerper, x, teile);
    const CRefPointer<CHolzFlaeche> pSchnittFlaeche(new CHolzFlaeche);
    pSchnittFlaeche->SetFlaechenArt(m_nKopfSeite);
    CRefPointer<CHolzMultiPlane> pNeu;
    for (int i = 1; i <= teile.GetUpperBound(); ++i)
    {
        const CRefObjectArray<CHolzMultiPlane> geschnitten =
            SchneideKoerperMitEbene(teile.GetAt(i), &ebene, pSchnittFlaeche);
        for (int k = 1; k <= geschnitten.GetUpperBound(); ++k)
        {
            CHolzMultiPlane* pTeil = geschnitten.GetAt(k);
            // A sliver the cut leaves is no part of the member.
            if (pTeil->GetAnzahlFlaechen() <= 4)
                continue;
            if (!pNeu)
                pNeu = pTeil;
            else
                pNeu->UebernehmeKopien(pTeil);
        }
    }
    if (pNeu)
        holz.SetKoerper(pNeu);
    return TRUE;
}

void CSchnittBearbeitung::SchneideAnHolzAb(CBearbeitetesHolz& holzK, const CBearbeitetesHolz& holzA, int nKopfSeite)
{
    // Dropped: the member keeps the body it had when the cut failed.
    SwallowExceptions(
        [&]
        {
            CPunkt x, xa;
            holzK.GetRichtungX(x);
            holzA.GetRichtungX(xa);
            const CPunkt aussen = nKopfSeite == CHolzFlaeche::kAnfangsKopf ? -x : x;
            // A's faces that stand across its length and face K's head.
            struct SSchnittEbene
            {
                CEbene ebene;
                int nArt;
            };
            std::vector<SSchnittEbene> ebenen;
            const CHolzMultiPlane* pKoerperA = holzA.GetKoerper();
            for (int i = 1; i <= pKoerperA->GetAnzahlFlaechen(); ++i)
            {
                const auto* pFlaeche = KindCast<CHolzFlaeche>(pKoerperA->GetFlaeche(i));
                const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
                if (!pEbene || pFlaeche->GetFlaechenArt() < 1 || pFlaeche->GetFlaechenArt() > 6)
                    continue;
                const CPunkt& n = pEbene->GetNormale();
                if (std::fabs(n.Skalarprodukt(xa)) < GeoEps() && n.Skalarprodukt(aussen) <= -0.1)
                    ebenen.push_back({*pEbene, pFlaeche->GetFlaechenArt()});
            }
            // Of more than two, the heads of A give way to its long faces.
            if (ebenen.size() > 2)
                std::erase_if(ebenen, [](const SSchnittEbene& e)
                              { return e.nArt == CHolzFlaeche::kAnfangsKopf || e.nArt == CHolzFlaeche::kEndKopf; });
            if (ebenen.empty())
                return;
            CRefObjectArray<CFlaeche> flaechen(1);
            for (SSchnittEbene& e : ebenen)
            {
                // The cut takes away what lies in front of its faces: they face out of the head.
                e.ebene.Umdrehen();
                const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
                pFlaeche->SetFlaechenArt(nKopfSeite);
                pFlaeche->SetEbene(e.ebene, 0);
                flaechen.Add(pFlaeche);
            }
            holzK.GetKoerper()->VerschiebeFlaechen(
                nKopfSeite, nKopfSeite == CHolzFlaeche::kAnfangsKopf ? -kUeberstandHolz : kUeberstandHolz, x, TRUE);
            MehrEbenenSchnittHolz(flaechen, &holzK, FALSE, TRUE, 10.0);
        },
        "Fehler in SchneideAnHolzAb  ");
}

void CSchnittBearbeitung::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (!pAbbildung)
        return;
    for (int i = m_Schnittebenen.m_nBase; i <= m_Schnittebenen.GetUpperBound(); ++i)
        m_Schnittebenen.GetAt(i)->Abbilden(*pAbbildung);
}

// The versions read, each with the fields it had:
//   5 the planes (the array's own form), the head, the mode and the stored 8 (32-bit integers);
//   4 the planes as a plain object array, appended, then the same three;
//   3 the mode and the stored 8;  2 the stored 8;
//   1 the stored 8, then a member or null: a member is added and makes a cut at it (mode 2), null a
//     plane cut without planes (mode 1).
void CSchnittBearbeitung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (ar.IsStoring())
    {
        m_Schnittebenen.Serialize(ar);
        ar << static_cast<LONG>(m_nKopfSeite) << static_cast<LONG>(m_nModus) << static_cast<LONG>(m_nArt);
        return;
    }
    LONG nKopfSeite = m_nKopfSeite, nModus = m_nModus, nArt = m_nArt;
    switch (wVersion)
    {
    case 5:
        m_Schnittebenen.Serialize(ar);
        ar >> nKopfSeite >> nModus >> nArt;
        break;
    case 4:
    {
        // Each entry takes at least a reference tag, so a damaged count ends at the end of the file.
        const DWORD_PTR nAnzahl = ar.ReadCount();
        ar.CheckCountFits(nAnzahl, sizeof(WORD));
        for (DWORD_PTR i = 0; i < nAnzahl; ++i)
            if (CObjEbene* pEbene = ReadObjectOf<CObjEbene>(ar))
                m_Schnittebenen.Add(pEbene);
        ar >> nKopfSeite >> nModus >> nArt;
        break;
    }
    case 3:
        ar >> nModus >> nArt;
        break;
    case 2:
        ar >> nArt;
        break;
    default:
    {
        ar >> nArt;
        CBearbeitetesHolz* pHolz = ReadObjectOf<CBearbeitetesHolz>(ar);
        nModus = pHolz ? kModusHolz : kModusEbene;
        if (pHolz)
            AddHolz(pHolz);
        break;
    }
    }
    m_nKopfSeite = nKopfSeite;
    m_nModus = nModus;
    m_nArt = nArt;
}
