// The quantity entries whose quantity is broken down into lines: the list entry (one line per
// key, e.g. "Stud/Bottom-/Head Plate" per cross-section) and the dormer entry (one line per dormer
// kind).
#pragma once

#include "model/quantities/MEXEintrag.h"

class CMEXListe : public CMEXEintrag
{
public:
    // A list of more lines shows a total line above them; the dialog's list then shows this many.
    static constexpr int kZeilenOhneSumme = 16;
    static constexpr int kZeilenImDialog = 14;

    using CMEXEintrag::CMEXEintrag;
    ~CMEXListe() override;

    void FormatHTML(const CStringArray& einheiten) override;
    void FormatText(const CStringArray& einheiten, int vollstaendig) override;
    // Every line, zero or not.
    void AddTabZeile(const CStringArray& einheiten, CStringArray& zeilen) override;
    void FormatHWS(const CStringArray& einheiten, int& titel) override;
    // A list with lines is never null.
    bool IsNullmenge() const override;
    // The lines ordered by key.
    virtual void SortiereZeilen();

    CMEEintragArray m_Zeilen;

private:
    bool HatZeilen() const { return m_bBerechnet && m_Zeilen.GetSize() > 0; }
    // "%3ld" of the number for a single line, "%3ld.%1ld" with the line's number from 1 otherwise.
    CString ZeilenNummer(int i) const;
    // The list text, a blank and the line's key (only the key when "N" hides the list text).
    CString ZeilenText(int i) const;
};

// The dormer entry: with m_Bereich 0 a plain entry, else one line per dormer kind that has
// dormers, named by the kind.
class CMEXGaupe : public CMEXEintrag
{
public:
    static constexpr int kGaupenArten = 8;

    using CMEXEintrag::CMEXEintrag;

    // Counts the dormers of the roof-ground storey by kind and measures the timber of each kind;
    // the entry's own quantity is the sum over the kinds.
    void Berechne() override;
    void FormatHTML(const CStringArray& einheiten) override;
    void FormatText(const CStringArray& einheiten, int vollstaendig) override;
    void FormatHWS(const CStringArray& einheiten, int& titel) override;

    // One record per dormer kind 0 to 7, filled by the kind's computation.
    CMEEintrag m_Arten[kGaupenArten];

private:
    // Lines per kind only when the entry has a kind split, is computed and counts dormers.
    bool NachArten() const { return m_Bereich != 0 && m_bBerechnet && m_Anzahl != 0; }
    // The kind's name: language text 1329 + kind.
    static CString ArtName(int art);
};
