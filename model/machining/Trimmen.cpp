/*
 * Moves the head faces of a member along its length until the head meets a stored plane. The
 * constructor sets the head, removes an older trim of that head and then joins the member and the
 * store. ModifyKoerper settles a still open head, measures the distance and shifts the faces;
 * Transformiere carries the plane along when the geometry is mapped.
 */
#include "model/machining/Trimmen.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KopfEbene.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CTrimmen, CBaseBearbeitung, VERSIONABLE_SCHEMA | CTrimmen::kVersion)

CTrimmen::CTrimmen()
{
    SetzeGesetzt(m_KopfSeite, 0);
    SetzeGesetzt(m_Reserve, 0.0);
}

CTrimmen::CTrimmen(const CEbene& ebene, CBearbeitetesHolz& holz, int nKopfSeite) : m_Trimmebene(ebene)
{
    SetzeGesetzt(m_KopfSeite, nKopfSeite);
    SetzeGesetzt(m_Reserve, 0.0);
    // Needs m_KopfSeite already set, since it compares older trims by it.
    ErsetzeTrimmenAmKopf(holz);
    AddHolz(&holz);
    AddToDataBase(FALSE);
}

void CTrimmen::ErsetzeTrimmenAmKopf(CBearbeitetesHolz& holz)
{
    const int nSeite = m_KopfSeite.m_Value;
    // A head still open (0) replaces nothing, as it is not known which trim it would compete with.
    if (nSeite != CHolzFlaeche::kAnfangsKopf && nSeite != CHolzFlaeche::kEndKopf)
        return;
    // Dropped: the walk stops; the older trim stays beside the new one.
    SwallowExceptions(
        [&]
        {
            // GetFolge returns a separate sequence that holds its entries, so deleting one from
            // the member's list does not disturb this loop.
            for (const CRefPointer<CBaseBearbeitung>& pAlt : holz.GetBearbeitungen().GetFolge())
            {
                const auto* pTrimmen = KindCast<CTrimmen>(pAlt.operator CBaseBearbeitung*());
                if (pTrimmen && pTrimmen != this && pTrimmen->GetErstesHolz() == &holz &&
                    pTrimmen->m_KopfSeite.m_Value == nSeite)
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    return;
                }
            }
        },
        "Exception in CBaseBearbeitung::KillAlteBearbeitung()");
}

BOOL CTrimmen::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_TRIMMEN);
    return TRUE;
}

BOOL CTrimmen::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper)
        return FALSE;
    // The helpers get a copy, so the stored plane stays as it was given.
    CEbene ebene(m_Trimmebene);
    // The head found is kept in the record, so later computations move the same head; it must be
    // known before the distance and the move, which both depend on it.
    if (m_KopfSeite.m_Value == 0)
        SetzeGesetzt(m_KopfSeite, ErmittleKopfSeiteZurEbene(*pHolz, ebene));
    const double d = AbstandKopfEbene(*pHolz, ebene, m_KopfSeite.m_Value);
    CPunkt x;
    pHolz->GetRichtungX(x);
    pKoerper->VerschiebeFlaechen(m_KopfSeite.m_Value, d, x, TRUE);
    return TRUE;
}

void CTrimmen::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (pAbbildung)
        m_Trimmebene.Abbilden(*pAbbildung);
}

void CTrimmen::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    if (SerializeVersion(ar, kVersion, 1) == 2)
    {
        m_Trimmebene.Serialize(ar);
        SerializeItems(ar, m_KopfSeite, m_Reserve);
    }
    // A version 1 record brings no plane, so an object fresh from the reading constructor takes
    // the standard plane here.
    if (!m_Trimmebene.IsValid())
        m_Trimmebene = CAbschneiden::Standardebene();
}
