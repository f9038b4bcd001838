/*
 * Keeps the chosen entries in offer order and turns them into the text, HTML and HWS outputs.
 * Changes to the list end in Nummeriere, so that the numbers stored in the entries match their
 * places. For an output, each entry formats itself into its own m_Zeile or m_HWSZeile, and that
 * text is collected at once. TextZeilen and HWSSaetze also set fields of the shared CMEXUmgebung
 * that the entries read while formatting.
 */
#include "model/quantities/MEXAngebot.h"

#include "model/quantities/HWSDatei.h"
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/MEXUmgebung.h"
#include "values/text/HtmlEntities.h"

#include <algorithm>

void CMEXAngebot::AusEintraegen(const std::vector<CMEXEintrag*>& eintraege)
{
    m_Positionen.clear();
    for (CMEXEintrag* pEintrag : eintraege)
    {
        if (!pEintrag->m_bGewaehlt || pEintrag->m_Position < 1)
            continue;
        const auto index = static_cast<std::size_t>(pEintrag->m_Position - 1);
        // The entries may come in any position order, so the list grows to the highest position
        // met and unfilled places stay null. Positions 1 and 4 give four places, two of them null;
        // closing the gaps makes them 1 and 2.
        if (m_Positionen.size() <= index)
            m_Positionen.resize(index + 1, nullptr);
        m_Positionen[index] = pEintrag;
    }
    // Two entries that claimed one position leave a gap where the other one would have stood.
    m_Positionen.erase(std::remove(m_Positionen.begin(), m_Positionen.end(), nullptr), m_Positionen.end());
    Nummeriere();
}

void CMEXAngebot::Hinzufuegen(const std::vector<CMEXEintrag*>& eintraege, int vor)
{
    // Decided once for the whole batch: a vor equal to the old size keeps appending even though
    // the list grows past it.
    const bool bDavor = vor >= 0 && vor < static_cast<int>(m_Positionen.size());
    for (CMEXEintrag* pEintrag : eintraege)
    {
        pEintrag->m_bGewaehlt = true;
        if (bDavor)
            m_Positionen.insert(m_Positionen.begin() + vor, pEintrag);
        else
            m_Positionen.push_back(pEintrag);
    }
    Nummeriere();
}

void CMEXAngebot::Entfernen(const std::vector<int>& indizes)
{
    // This pass only marks entries and the erasing follows it, so that the indices keep meaning
    // the places the caller saw. A repeated index resets the same entry again without effect.
    for (int i : indizes)
        if (i >= 0 && i < static_cast<int>(m_Positionen.size()))
        {
            CMEXEintrag& eintrag = *m_Positionen[static_cast<std::size_t>(i)];
            eintrag.m_bGewaehlt = false;
            // Nummeriere reaches only entries still in the list, so the numbers of a removed one
            // are reset here.
            eintrag.m_Nr = eintrag.m_Position = 0;
        }
    // The flag decides here, not the index: an entry that stands in the offer twice loses both
    // places.
    m_Positionen.erase(std::remove_if(m_Positionen.begin(), m_Positionen.end(),
                                      [](const CMEXEintrag* p) { return !p->m_bGewaehlt; }),
                       m_Positionen.end());
    Nummeriere();
}

void CMEXAngebot::EntferneAlle()
{
    std::vector<int> alle(m_Positionen.size());
    for (std::size_t i = 0; i < alle.size(); ++i)
        alle[i] = static_cast<int>(i);
    Entfernen(alle);
}

void CMEXAngebot::Anhaengen(CMEXEintrag* pEintrag)
{
    Hinzufuegen({pEintrag}, -1);
}

void CMEXAngebot::SetzeUnberechnet()
{
    for (CMEXEintrag* pEintrag : m_Positionen)
        pEintrag->m_bBerechnet = false;
}

void CMEXAngebot::Nummeriere()
{
    // Quantity, text, quantity get the positions 1, 2, 3 and the numbers 1, 2, 2.
    int nr = 1;
    for (std::size_t i = 0; i < m_Positionen.size(); ++i)
    {
        CMEXEintrag& eintrag = *m_Positionen[i];
        eintrag.m_Position = static_cast<int>(i) + 1;
        eintrag.m_Nr = nr;
        if (!eintrag.IsText())
            ++nr;
    }
}

int CMEXAngebot::GetHoechsteTitelNr() const
{
    // Starting at 0 absorbs the -1 that a text without a title number returns.
    int hoechste = 0;
    for (const CMEXEintrag* pEintrag : m_Positionen)
        hoechste = std::max(hoechste, pEintrag->GetTitelNr());
    return hoechste;
}

bool CMEXAngebot::IsAusgelassen(const CMEXEintrag& eintrag, bool ohneNullmengen) const
{
    return ohneNullmengen && eintrag.IsNullmenge();
}

CStringArray CMEXAngebot::TextZeilen(const CStringArray& einheiten, CMEXUmgebung& umgebung,
                                     bool ohneNullmengen) const
{
    CStringArray zeilen;
    // The caller's width is kept and put back after the loop, because the entries take their width
    // from this shared object.
    const int nBreite = umgebung.m_nTextBreite;
    umgebung.m_nTextBreite = CMEXUmgebung::kBreiteDatei;
    for (CMEXEintrag* pEintrag : m_Positionen)
        if (!IsAusgelassen(*pEintrag, ohneNullmengen))
        {
            pEintrag->FormatText(einheiten, 1);
            zeilen.Add(pEintrag->m_Zeile);
        }
    umgebung.m_nTextBreite = nBreite;
    return zeilen;
}

CString CMEXAngebot::HtmlSeite(const CStringArray& einheiten, bool ohneNullmengen) const
{
    CString seite = "<HTML>\n<HEAD>\n<TITLE>\n Kormo Systemhaus\n</TITLE>\n</HEAD>\n<BODY>\n"
                    "<CENTER>\n<TABLE Border=\"0\" CELLPADDING=\"5\" CELLSPACING=\"10\" WIDTH=\"90%\">\n";
    for (CMEXEintrag* pEintrag : m_Positionen)
        if (!IsAusgelassen(*pEintrag, ohneNullmengen))
        {
            pEintrag->FormatHTML(einheiten);
            CString zeile = pEintrag->m_Zeile;
            // Must come after FormatHTML, which escapes the texts for the markup; the other way
            // round, the ampersands of the entities made here would be escaped again.
            ToHtmlAscii(zeile);
            seite += zeile + "\n";
        }
    return seite + "</TABLE>\n</CENTER>\n</BODY>\n</HTML>\n";
}

CStringArray CMEXAngebot::HWSSaetze(const CStringArray& einheiten, CMEXUmgebung& umgebung, bool suchmaske,
                                    bool ohneNullmengen) const
{
    CStringArray saetze;
    saetze.Add(kHWSKopfsatz);
    // Made-up titles count on from the highest title number in the offer, so they do not repeat
    // one that is there: with a highest number of 3, the title made up for a leading quantity
    // entry is "Titel 04".
    int titel = GetHoechsteTitelNr();
    // The counter stands at the number of the next record: 2 after the header, and 4 once the
    // records 02 and 03 below are written by hand.
    umgebung.m_nHWSZaehler = 2;
    umgebung.m_HWSMarker = suchmaske ? "?" : "";
    if (!m_Positionen.empty() && !m_Positionen.front()->IsText())
    {
        ++titel;
        saetze.Add("02;;T;Titel " + CMEXEintrag::FormatNr2(titel) + ";;;;;");
        saetze.Add("03;;T;ohne Bezeichnung;;;;;");
        umgebung.m_nHWSZaehler = 4;
    }
    for (std::size_t i = 0; i < m_Positionen.size(); ++i)
    {
        CMEXEintrag& eintrag = *m_Positionen[i];
        CMEXEintrag* pNaechste = i + 1 < m_Positionen.size() ? m_Positionen[i + 1] : nullptr;
        if (pNaechste && eintrag.IsText() && pNaechste->IsText() && eintrag.GetTitelNr() > 0)
        {
            // A title and the text under it: the pair as they stand, without a made-up title.
            int ohneTitel = -1;
            // With -1, CMEXText::FormatHWS writes the bare text as a single record and leaves the
            // running titel alone.
            eintrag.FormatHWS(einheiten, ohneTitel);
            pNaechste->FormatHWS(einheiten, ohneTitel);
            saetze.Add(eintrag.m_HWSZeile);
            saetze.Add(pNaechste->m_HWSZeile);
            // The pair takes up two positions, so the second one is stepped over here.
            ++i;
        }
        else if (!IsAusgelassen(eintrag, ohneNullmengen))
        {
            ++titel;
            eintrag.FormatHWS(einheiten, titel);
            saetze.Add(eintrag.m_HWSZeile);
        }
    }
    return saetze;
}
