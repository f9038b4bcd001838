// The quantity entry: one line of the take-off's catalogue, one quantity a carpenter prices
// ("Roof Concrete anchors" in pieces, "Roofcov. Ridge" in metres). The kind derived from it decides
// how the quantity is measured; the base describes, groups and formats the entry.
//
// An entry text is one line of five parts at single blanks: a marker (not read), a unit code, "T"
// or "N", a group word and the text, blanks and all ("MEX ST T Roof Purlin heads"). The unit code's
// place among ST LA FL KU GE VO TX is the unit index (pieces, length, area, volume, two without a
// quantity, text); "N" hides the entry's own text in its lines; entries of one group word form one
// group of the take-off, in the order of first appearance.
#pragma once

#include "model/quantities/MEEintrag.h"
#include "model/quantities/MEXUmgebung.h"
#include "platform/base/StringArray.h"

class CMassenermittlung;

class CMEXEintrag
{
public:
    static constexpr int kEinheitText = 6;
    // The splits a list entry breaks its quantity down by (m_Aufteilung).
    static constexpr int kNachQuerschnitt = 11;
    static constexpr int kNachMaterial = 12;
    static constexpr int kNachGeschoss = 13;
    static constexpr int kNachBreite = 14;

    // The take-off that holds the entry; it outlives the entry.
    explicit CMEXEintrag(CMEXUmgebung& umgebung) : m_Umgebung(umgebung) {}
    virtual ~CMEXEintrag() = default;
    CMEXEintrag(const CMEXEintrag&) = delete;
    CMEXEintrag& operator=(const CMEXEintrag&) = delete;

    // Makes the entry from its entry text: the dialog's and the computation's state cleared, the
    // group registered with the take-off, unit, flag and text taken apart.
    virtual void Init(const CString& zeile, const CString& kennung, int bereich, int variante,
                      int aufteilung);
    // Init with the language text of that id and the key "%5ld:" of it; a missing text reads as
    // "Text fehlt:<id> ???", which parses as any line (unit -1, an empty group word).
    virtual void InitText(unsigned textId, int bereich, int variante, int aufteilung);
    // Measures the quantity in the project and marks the entry computed; the base measures nothing.
    virtual void Berechne();
    // The entry's HTML row or rows into m_Zeile.
    virtual void FormatHTML(const CStringArray& einheiten);
    // The entry's fixed-width text line or lines into m_Zeile, the text column as wide as the
    // take-off says; vollstaendig 0 (the dialog's list) cuts long lists short.
    virtual void FormatText(const CStringArray& einheiten, int vollstaendig);
    // The entry's tab-separated lines appended to zeilen (text, quantity, unit, two empty
    // columns), for the steel-part list.
    virtual void AddTabZeile(const CStringArray& einheiten, CStringArray& zeilen);
    // The entry's HWS line or lines into m_HWSZeile. titel is the export's title counter, which only
    // text entries read and count on.
    virtual void FormatHWS(const CStringArray& einheiten, int& titel);
    virtual bool IsText() const { return false; }
    // The number of a numbered title; -1 for every other entry.
    virtual int GetTitelNr() const { return -1; }
    // Computed, and the quantity of its unit is zero.
    virtual bool IsNullmenge() const;

    // The user's text when there is one, else the catalogue text, and one blank; with mitAufteilung
    // the split of a list entry named behind it ("[by material]").
    CString GetAnzeigetext(bool mitAufteilung) const;
    // The shown text with its split and, when the unit has a name, "(" unit ")".
    CString GetTextMitEinheit(const CStringArray& einheiten) const;
    // The quantity column: 19 characters aligned on the decimal point, 10 before it and 9 from
    // it; seven blanks while the entry is not computed.
    CString FormatMenge(const CMEEintrag& menge) const;
    // The number without blanks, at least two digits: "07", "12", "123".
    static CString FormatNr2(int nr);
    // The entry's own quantity as a list line.
    CMEEintrag EigeneMenge() const;

    CString m_Gruppe;
    bool m_bGewaehlt = false;
    bool m_bLoeschen = false;
    bool m_bBerechnet = false;
    bool m_bOhneText = false;
    int m_Position = 0;
    int m_Nr = 0;
    CString m_Text;
    CString m_Benutzertext;
    CString m_HWSZeile;
    // The quantity block, laid out as a list line's.
    int m_Anzahl = 0;
    double m_Abmessung[3] = {0.0, 0.0, 0.0};
    double m_Menge[4] = {0.0, 0.0, 0.0, 0.0};
    // The unit index 0 to 6, -1 for a code that is none of the seven.
    int m_Einheit = 0;
    int m_Bereich = 0;
    int m_Variante = 0;
    int m_Aufteilung = 0;
    CString m_Zeile;
    // "%5ld:" of the text id for catalogue entries, "0:" for headings, titles and free texts.
    CString m_Kennung;

protected:
    // Count, dimensions and quantities of the entry's own quantity back to 0.
    void LoescheMenge();
    // Clears the quantity, lets the take-off holding the entry measure it (nothing when the entry
    // stands in none) and marks the entry computed.
    template <class F> void MisstDurchMassenermittlung(F messe)
    {
        LoescheMenge();
        if (CMassenermittlung* pMassen = m_Umgebung.GetMassenermittlung())
            messe(*pMassen);
        m_bBerechnet = true;
    }
    // The unit's name, empty for an index outside the array.
    static CString EinheitName(const CStringArray& einheiten, int einheit);
    // The shown text of the entry's lines: empty when "N" hides it.
    CString ZeilenText() const;
    // The lines of one quantity in the plain entry's forms; the list and dormer entries make theirs
    // of these.
    CString TextZeile(const CString& nummer, const CString& text, const CMEEintrag& menge,
                      const CStringArray& einheiten) const;
    CString HTMLZeile(const CString& nummer, const CString& text, const CMEEintrag& menge,
                      const CStringArray& einheiten) const;
    CString HWSZeile(int zaehler, const CString& nummer, const CString& text, const CMEEintrag& menge,
                     const CStringArray& einheiten) const;

    CMEXUmgebung& m_Umgebung;
};

// A family of entry kinds that differ in one value only (which roof-plane length, which tile count):
// the family measures by its value, each kind is the family with the value fixed (CMEXArt).
template <class Wert> class CMEXNachWert : public CMEXEintrag
{
protected:
    CMEXNachWert(CMEXUmgebung& umgebung, Wert wert) : CMEXEintrag(umgebung), m_Wert(wert) {}

    Wert m_Wert;
};

template <class Familie, auto W> class CMEXArt : public Familie
{
public:
    explicit CMEXArt(CMEXUmgebung& umgebung) : Familie(umgebung, W) {}
};

// Headings, numbered titles and free texts: no quantity, the group word of text 18500, unit TX and
// the key "0:".
class CMEXText : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;

    void FormatHTML(const CStringArray& einheiten) override;
    void FormatText(const CStringArray& einheiten, int vollstaendig) override;
    void FormatHWS(const CStringArray& einheiten, int& titel) override;
    bool IsText() const override { return true; }
    // The last two characters as a number when the text ends in a digit ("Title 7" 7, "Title 12"
    // 12); else, or when they are no number ("2x4"), -1.
    int GetTitelNr() const override;
    bool IsNullmenge() const override { return false; }
};
