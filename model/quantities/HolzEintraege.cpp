/*
 * Measures the timber members. Most entries walk them with FuerHoelzer and a filter query, then go
 * through the pieces of each accepted member, so lengths, volumes and counts are per piece and not
 * per member. Heads and planing are instead left to the CMassenermittlung that
 * MisstDurchMassenermittlung hands in. The posts start from the strut trestles, and the dormer
 * entry first collects the dormers and then looks for the members in them. Entries that do their
 * own walk clear their result first and set m_bBerechnet last.
 */
#include "model/quantities/HolzEintraege.h"

#include "model/machining/KopfBearbeitung.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "model/trusses/StrebenBock.h"
#include "sprache/common/ids/MassenKatalogIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// Where a member lies, as the tenon list names it: "Roof: ", "Ceiling: ", the wall group's word
// and ": ", or "??".
CString LagePraefix(const CHolz& holz)
{
    // The order decides for a member that meets several tests: one in both the roof and a wall is
    // listed under the roof.
    if (holz.IstImDach())
        return LoadLanguageString(IDS_MEX_GRUPPE_DACH) + ": ";
    if (holz.IstInBalkenlage())
        return LoadLanguageString(IDS_MEX_GRUPPE_DECKE) + ": ";
    if (holz.IstInWand())
        return LoadLanguageString(IDS_MEX_GRUPPE_HRB) + ": ";
    return "??";
}
} // namespace

bool CMEXBauholzGKSK::NimmtHolz(const CHolz& holz) const
{
    // 5 takes the joist layer, 6 the roof, and 7 any of roof, joist layer and wall, a member in
    // two of them still being taken once. Any other value takes nothing and leaves the list empty.
    switch (m_Bereich)
    {
    case 5:
        return holz.IstInBalkenlage();
    case 6:
        return holz.IstImDach();
    case 7:
        return holz.IstImDach() || holz.IstInBalkenlage() || holz.IstInWand();
    default:
        return false;
    }
}

void CMEXBauholzGKSK::Berechne()
{
    m_Zeilen.LoescheAlle();
    FuerHoelzer(CMassenermittlung::QueryBauholz(),
                [this](const CHolz& holz)
                {
                    if (NimmtHolz(holz))
                        AddStuecke(m_Zeilen, holz,
                                   m_Aufteilung == kNachQuerschnitt ? holz.GetMaterialText() : CString());
                });
    m_bBerechnet = true;
}

bool CMEXUnterzuege::NimmtHolz(const CHolz& holz) const
{
    return IstHolzArt(holz, {IDS_KIND_BEARER});
}

void CMEXStuetzen::Berechne()
{
    m_Zeilen.LoescheAlle();
    std::vector<CHolz*> hoelzer;
    CTypIter<CStrebenBock> boecke;
    for (const CStrebenBock* pBock = boecke.GetNext(); pBock; pBock = boecke.GetNext())
        pBock->GetHoelzer(hoelzer);
    for (const CHolz* pHolz : hoelzer)
        AddStuecke(m_Zeilen, *pHolz, CString());
    m_bBerechnet = true;
}

void CMEXSchifter::Berechne()
{
    LoescheMenge();
    FuerHoelzer(QueryKeinStahl(),
                [this](const CHolz& holz)
                {
                    // Only rafters with a jack kind other than 0 count.
                    if (!IstHolzArt(holz, {IDS_KIND_RAFTER}) || holz.GetSchiftArt() == 0)
                        return;
                    FuerStuecke(holz,
                                [&](const SHolzStueck& stueck)
                                {
                                    // m_Einheit serves as an index into m_Menge and is therefore
                                    // checked first. With a unit outside this range only the
                                    // number of pieces is kept.
                                    if (m_Einheit >= CMEEintrag::kLaenge && m_Einheit <= CMEEintrag::kVolumen)
                                        m_Menge[m_Einheit] += stueck.dLaenge;
                                    ++m_Anzahl;
                                });
                });
    m_bBerechnet = true;
}

void CMEXGratKehlsparren::Berechne()
{
    LoescheMenge();
    FuerHoelzer(QueryKeinStahl(),
                [this](const CHolz& holz)
                {
                    if (IstHolzArt(holz, {IDS_KIND_EDGE_RAFTER, IDS_KIND_HIP_RAFTER}))
                        FuerStuecke(holz, [&](const SHolzStueck& stueck)
                                    { m_Menge[CMEEintrag::kLaenge] += stueck.dLaenge; });
                });
    m_bBerechnet = true;
}

void CMEXGratKehlsparrenkoepfe::Berechne()
{
    MisstDurchMassenermittlung(
        [this](CMassenermittlung& massen)
        {
            FuerHoelzer(QueryKeinStahl(),
                        [this, &massen](CHolz& holz)
                        {
                            // A hip rafter that the user has designated as a valley beam is left
                            // out, and so is a member without a body.
                            if (IstHolzArt(holz, {IDS_KIND_HIP_RAFTER}) &&
                                holz.GetBenutzerBezeichnung() != IDS_KIND_VALLEY_BEAM && holz.GetKoerper())
                                m_Anzahl += massen.ZaehleKoepfe(holz, 0);
                        });
        });
}

void CMEXSparrenkoepfe::Berechne()
{
    MisstDurchMassenermittlung([this](CMassenermittlung& massen) { massen.ZaehleSparrenkoepfe(m_Anzahl); });
}

void CMEXPfettenkoepfe::Berechne()
{
    MisstDurchMassenermittlung([this](CMassenermittlung& massen) { massen.ZaehlePfettenkoepfe(m_Anzahl); });
}

void CMEXHobeln::Berechne()
{
    MisstDurchMassenermittlung([this](CMassenermittlung& massen)
                               { massen.MesseHobeln(m_Menge[CMEEintrag::kLaenge]); });
}

void CMEXZapfen::Berechne()
{
    m_Zeilen.LoescheAlle();
    FuerHoelzer(QueryKeinStahl(),
                [this](const CHolz& holz)
                {
                    // Both ends start as null, so an end without machining is recognised below. A
                    // member adds at most two pieces, one for each end.
                    CKopfBearbeitung* enden[2] = {nullptr, nullptr};
                    holz.GetKopfBearbeitungen(enden[0], enden[1]);
                    for (const CKopfBearbeitung* pKopf : enden)
                    {
                        CString text;
                        // The side is asked for this member in particular; 0 means that the
                        // machining is not counted for it.
                        if (!pKopf || pKopf->GetKopfSeite(&holz) == 0)
                            continue;
                        pKopf->GetText(text, &holz);
                        m_Zeilen.AddStueck(LagePraefix(holz) + text);
                    }
                });
    m_bBerechnet = true;
}

void CMEXGaupe::Berechne()
{
    LoescheMenge();
    // The entries per kind are reset as well, or a second run would add to the old ones.
    for (CMEEintrag& art : m_Arten)
        art = CMEEintrag();
    CRefObjectArray<CGaupe> gaupen(1);
    GetAlleGaupen(gaupen);
    std::vector<std::pair<const CGaupe*, int>> gezaehlte;
    for (int i = 1; i <= gaupen.GetSize(); ++i)
    {
        const CGaupe* pGaupe = gaupen.GetAt(i);
        const int nArt = pGaupe->m_Art;
        // nArt indexes m_Arten, so a dormer of a kind outside the range is dropped here, and with
        // it its timber.
        if (nArt < 0 || nArt >= kGaupenArten)
            continue;
        ++m_Arten[nArt].m_Anzahl;
        gezaehlte.emplace_back(pGaupe, nArt);
    }
    FuerHoelzer(CMassenermittlung::QueryBauholz(),
                [this, &gezaehlte](const CHolz& holz)
                {
                    if (holz.IstInWand())
                        return;
                    // The search does not stop at the first match: a member that lies in two
                    // dormers is measured for both.
                    for (const auto& [pGaupe, nArt] : gezaehlte)
                        if (holz.IstInGaupe(pGaupe))
                            FuerStuecke(holz,
                                        [&](const SHolzStueck& stueck)
                                        {
                                            m_Arten[nArt].m_Menge[CMEEintrag::kLaenge] += stueck.dLaenge;
                                            m_Arten[nArt].m_Menge[CMEEintrag::kVolumen] +=
                                                stueck.dLaenge * stueck.dBreite * stueck.dHoehe;
                                        });
                });
    // The totals are built from the kinds alone and so match them. Two dormers of one kind with 12
    // m and one of another with 5 m give 3 dormers and 17 m.
    for (const CMEEintrag& art : m_Arten)
    {
        m_Anzahl += art.m_Anzahl;
        m_Menge[CMEEintrag::kLaenge] += art.m_Menge[CMEEintrag::kLaenge];
        m_Menge[CMEEintrag::kVolumen] += art.m_Menge[CMEEintrag::kVolumen];
    }
    m_bBerechnet = true;
}
