/*
 * Keeps a record of intervals along edges, each with its own edge object, and passes it unchanged
 * between archive and memory. Serialize does the main work: the base's part, the version, the
 * division, the count and then the intervals, in the same order for both directions.
 */
#include "model/machining/TraufschalungsAusklingung.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CTraufschalungsAusklingung, CBaseBearbeitung,
                 VERSIONABLE_SCHEMA | CTraufschalungsAusklingung::kVersion)

namespace
{
// An interval's shortest stored form: its two numbers and the kind word of an empty edge.
constexpr UINT kKleinstesIntervall = 2 * sizeof(double) + sizeof(WORD);
} // namespace

CTraufschalungsAusklingung::CTraufschalungsAusklingung()
{
    SetUserBearbeitung(0);
}

BOOL CTraufschalungsAusklingung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_TRAUFSCHALUNG);
    return TRUE;
}

void CTraufschalungsAusklingung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kVersion, kHoechsteVersion, 1);
    if (ar.IsStoring())
    {
        ar.WriteObject(static_cast<CTeilungsBasis*>(m_pTeilung));
        ar << static_cast<DWORD>(m_Intervalle.size());
        for (const SIntervall& intervall : m_Intervalle)
        {
            ar << intervall.dVon << intervall.dBis;
            // The edge is written without a null check, so an interval in the list must own one;
            // the reading branch creates it for each.
            intervall.pKante->Serialize(ar);
        }
        return;
    }
    m_pTeilung = ReadObjectOf<CTeilungsBasis>(ar);
    DWORD dwAnzahl = 0;
    ar >> dwAnzahl;
    // Checked before the reserve, so a damaged count cannot ask for huge memory: at 18 bytes per
    // interval, 180 bytes left allow at most 10.
    ar.CheckCountFits(dwAnzahl, kKleinstesIntervall);
    m_Intervalle.clear();
    m_Intervalle.reserve(dwAnzahl);
    for (DWORD i = 0; i < dwAnzahl; ++i)
    {
        SIntervall intervall;
        ar >> intervall.dVon >> intervall.dBis;
        intervall.pKante = std::make_unique<CKante>();
        intervall.pKante->Serialize(ar);
        m_Intervalle.push_back(std::move(intervall));
    }
}
