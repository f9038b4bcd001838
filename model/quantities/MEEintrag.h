// The line of a quantity list entry and the array that merges pieces into lines by key.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <memory>
#include <vector>

// One line: the pieces that fell on one key (a cross-section, a material, a storey, a connector
// type). The key is the line's shown text at the same time. A quantity entry's own quantity has the
// same layout (CMEXEintrag::m_Menge), so every line format takes either.
class CMEEintrag
{
public:
    // Unit indices of the quantities; count pieces are held in m_Anzahl.
    static constexpr int kStueck = 0;
    static constexpr int kLaenge = 1;
    static constexpr int kFlaeche = 2;
    static constexpr int kVolumen = 3;

    int m_Anzahl = 0;
    // Length, width and height the line was made with; no output reads them.
    double m_Abmessung[3] = {0.0, 0.0, 0.0};
    CString m_Text;
    // Indexed by the unit index: summed length (m), area (m²) and volume (m³); [0] stays 0.
    double m_Menge[4] = {0.0, 0.0, 0.0, 0.0};

    // The counts and the four quantities of other added to these.
    void Addiere(const CMEEintrag& other);
};

// The lines of a list entry, in the order of their keys' first appearance; owns them. Keys are
// compared exactly, case and all.
class CMEEintragArray
{
public:
    CMEEintragArray() = default;
    CMEEintragArray(const CMEEintragArray&) = delete;
    CMEEintragArray& operator=(const CMEEintragArray&) = delete;

    // A piece of that length and section: one more on the key's line, its length and volume added.
    void AddLaengeVolumen(double laenge, double breite, double hoehe, const CString& text);
    // The same piece as a line of its own, whatever lines share its key.
    void AddLaengeVolumenEinzeln(double laenge, double breite, double hoehe, const CString& text);
    // An area added to the key's line; a new line counts 1, a found one keeps its count.
    void AddFlaeche(double flaeche, const CString& text);
    // One more piece on the key's line.
    void AddStueck(const CString& text);
    void LoescheAlle();

    int GetSize() const { return static_cast<int>(m_Zeilen.size()); }
    const CMEEintrag& operator[](int i) const { return *m_Zeilen[static_cast<size_t>(i)]; }
    // The lines ordered by key, byte-wise ascending.
    void SortiereNachText();
    // The lines ordered by the key each gives, byte-wise ascending.
    void SortiereNach(const std::function<CString(const CMEEintrag&)>& schluessel);

private:
    CMEEintrag* Finde(const CString& text);
    CMEEintrag& Neu(const CString& text);

    std::vector<std::unique_ptr<CMEEintrag>> m_Zeilen;
};
