// The offer: the take-off's entries the user chose, in the order of the offer's positions, and what
// the outputs write of them. It holds the entries, which the take-off owns, and keeps their choice
// in them (m_bGewaehlt, m_Position), so that the offer is rebuilt from the entries when the dialog
// opens again. Every change numbers the positions anew: m_Position by place, m_Nr counting the
// quantity entries from 1, a text taking the number of the position after it.
//
// The outputs: text lines for the text file (the text column 65 wide, long lists written whole),
// the HTML page for the word processor or spreadsheet, and the records of the HWS file. With
// ohneNullmengen, computed entries without quantity are left out of all three.
#pragma once

#include "platform/base/StringArray.h"

#include <vector>

class CMEXEintrag;
class CMEXUmgebung;

class CMEXAngebot
{
public:
    // The entries chosen, each at its stored position; the others are not in the offer.
    void AusEintraegen(const std::vector<CMEXEintrag*>& eintraege);
    // The entries, in this order, chosen: before the position vor, so that they stand in front of
    // it in reverse order, or appended when vor is outside the offer.
    void Hinzufuegen(const std::vector<CMEXEintrag*>& eintraege, int vor);
    // The positions of these indices no longer chosen.
    void Entfernen(const std::vector<int>& indizes);
    void EntferneAlle();
    // Appended and chosen, whether or not it is in the offer already.
    void Anhaengen(CMEXEintrag* pEintrag);
    // Every position to be computed again.
    void SetzeUnberechnet();

    const std::vector<CMEXEintrag*>& GetPositionen() const { return m_Positionen; }
    bool IsLeer() const { return m_Positionen.empty(); }
    // The largest title number among the positions, at least 0.
    int GetHoechsteTitelNr() const;

    CStringArray TextZeilen(const CStringArray& einheiten, CMEXUmgebung& umgebung, bool ohneNullmengen) const;
    // The page, lines joined by line feeds; texts escaped for the markup, then the letters beyond
    // ASCII as entities and every other byte beyond it as a reference: the page is ASCII.
    CString HtmlSeite(const CStringArray& einheiten, bool ohneNullmengen) const;
    // The records from the header on: a title and sub-title made up when the offer does not begin
    // with a text, a title followed by a text written as a pair, each position else with the title
    // count it raises. A record with line feeds stands for several lines.
    CStringArray HWSSaetze(const CStringArray& einheiten, CMEXUmgebung& umgebung, bool suchmaske,
                           bool ohneNullmengen) const;

private:
    void Nummeriere();
    bool IsAusgelassen(const CMEXEintrag& eintrag, bool ohneNullmengen) const;

    std::vector<CMEXEintrag*> m_Positionen;
};
