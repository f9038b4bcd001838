/*
 * Collects legend lines through AddText and turns them into text objects at each build. The
 * entries keep the order in which they were added, and the build follows that order without
 * sorting by group. The counters beside them change only in AddText and Leeren.
 */
#include "drawings/legend/ZeichnungLegende.h"

#include "drawings/area/ArbeitsBereich.h"
#include "graphics/objects/GOText.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_DYNAMIC(CZeichnungLegende, CArbeitsZeichnung_mit_Serialize)

namespace
{
// A line starts at the area's left margin, its middle on the line's height.
constexpr DWORD kAusrichtung = TextFlags::kLinks | TextFlags::kMitteV;
} // namespace

void CZeichnungLegende::Leeren()
{
    m_Eintraege.clear();
    m_Zaehler.fill(0);
}

void CZeichnungLegende::AddText(const Legende_Text& eintrag)
{
    // The group is checked before anything changes, so a refused entry leaves both list and
    // counters as they were, and the index below stays within the array.
    if (eintrag.Gruppe < 1 || eintrag.Gruppe > kGruppen)
        throw new CNotSupportedException;
    m_Eintraege.push_back(eintrag);
    ++m_Zaehler[static_cast<std::size_t>(eintrag.Gruppe)];
}

int CZeichnungLegende::GetGruppenAnzahl(int nGruppe) const
{
    return nGruppe >= 1 && nGruppe <= kGruppen ? m_Zaehler[static_cast<std::size_t>(nGruppe)] : 0;
}

BOOL CZeichnungLegende::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    const CRect2D papier = pBereich ? pBereich->GetBlattRechteck() : CRect2D();
    if (papier.GetBreite() <= 0.0 || papier.GetHoehe() <= 0.0)
        return CArbeitsZeichnung::GetRect(pBereich, rect);
    rect = CRect2D(0.0, 0.0, papier.GetBreite(), papier.GetHoehe());
    return TRUE;
}

BOOL CZeichnungLegende::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CArbeitsZeichnung::BuildGOArray(pBereich);
    if (!pBereich)
        return FALSE;
    CRect2D rahmen;
    GetRect(pBereich, rahmen);
    // On paper 0.1 high the first line's middle lies at 0.1 - 0.003 - 0.003 = 0.094, the next at
    // 0.088; a group change there would lower it to 0.082.
    double dY = rahmen.GetMax().y - kRand - 0.5 * kZeilenabstand;
    const Legende_Text* pVorige = nullptr;
    for (const Legende_Text& eintrag : m_Eintraege)
    {
        // Hidden entries do not become pVorige, so a wholly hidden group adds no blank line of its
        // own.
        if (!eintrag.Sichtbar)
            continue;
        if (pVorige && pVorige->Gruppe != eintrag.Gruppe)
            dY -= kZeilenabstand;
        auto* pText = new CGOText(pBereich, kTextArt, eintrag.Stift, kTextLayer, eintrag.Text,
                                  pBereich->RueckProjektion(CPunkt2D(rahmen.GetMin().x + kRand, dY), 0.0),
                                  0.0, 1, kAusrichtung, 0);
        pText->SetHoehe(kTexthoehe);
        AddGO(pBereich, pText);
        dY -= kZeilenabstand;
        pVorige = &eintrag;
    }
    return !m_Eintraege.empty();
}
