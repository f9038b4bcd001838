/*
 * Merges measured pieces into lines that share a key, and sorts those lines. The merging adders
 * look the key up with Finde and fall back on Neu, which starts a line at count 1, so a new line
 * must not be counted again. Finde searches from the front and returns the first of several lines
 * with the same key.
 */
#include "model/quantities/MEEintrag.h"

#include <cstring>

void CMEEintrag::Addiere(const CMEEintrag& other)
{
    // Text and dimensions of this line stay as they are.
    m_Anzahl += other.m_Anzahl;
    for (int i = 0; i < 4; ++i)
        m_Menge[i] += other.m_Menge[i];
}

CMEEintrag* CMEEintragArray::Finde(const CString& text)
{
    for (const auto& zeile : m_Zeilen)
        if (zeile->m_Text == text)
            return zeile.get();
    return nullptr;
}

CMEEintrag& CMEEintragArray::Neu(const CString& text)
{
    // Each line is an object of its own on the heap, so the reference stays valid when the vector
    // grows.
    auto& zeile = *m_Zeilen.emplace_back(std::make_unique<CMEEintrag>());
    zeile.m_Anzahl = 1;
    zeile.m_Text = text;
    return zeile;
}

void CMEEintragArray::AddLaengeVolumen(double laenge, double breite, double hoehe, const CString& text)
{
    if (CMEEintrag* pZeile = Finde(text))
    {
        ++pZeile->m_Anzahl;
        pZeile->m_Menge[CMEEintrag::kLaenge] += laenge;
        // A piece of 4 m by 0.1 m by 0.2 m adds 4 to the length and 0.08 to the volume;
        // m_Abmessung keeps the values of the piece that opened the line.
        pZeile->m_Menge[CMEEintrag::kVolumen] += laenge * breite * hoehe;
        return;
    }
    AddLaengeVolumenEinzeln(laenge, breite, hoehe, text);
}

void CMEEintragArray::AddLaengeVolumenEinzeln(double laenge, double breite, double hoehe, const CString& text)
{
    const double volumen = laenge * breite * hoehe;
    CMEEintrag& zeile = Neu(text);
    zeile.m_Abmessung[0] = laenge;
    zeile.m_Abmessung[1] = breite;
    zeile.m_Abmessung[2] = hoehe;
    zeile.m_Menge[CMEEintrag::kLaenge] = laenge;
    zeile.m_Menge[CMEEintrag::kVolumen] = volumen;
}

void CMEEintragArray::AddFlaeche(double flaeche, const CString& text)
{
    if (CMEEintrag* pZeile = Finde(text))
        pZeile->m_Menge[CMEEintrag::kFlaeche] += flaeche;
    else
        Neu(text).m_Menge[CMEEintrag::kFlaeche] = flaeche;
}

void CMEEintragArray::AddStueck(const CString& text)
{
    if (CMEEintrag* pZeile = Finde(text))
        ++pZeile->m_Anzahl;
    else
        Neu(text);
}

void CMEEintragArray::LoescheAlle()
{
    m_Zeilen.clear();
}

void CMEEintragArray::SortiereNachText()
{
    SortiereNach([](const CMEEintrag& zeile) { return zeile.m_Text; });
}

// The key function runs anew for both lines at each comparison, so it must give the same key for a
// line every time. Lines with equal keys may change their order among themselves.
void CMEEintragArray::SortiereNach(const std::function<CString(const CMEEintrag&)>& schluessel)
{
    // An exchange sort: each position from the first takes every later line with a smaller key.
    for (size_t i = 0; i < m_Zeilen.size(); ++i)
        for (size_t j = i + 1; j < m_Zeilen.size(); ++j)
            if (std::strcmp(schluessel(*m_Zeilen[j]), schluessel(*m_Zeilen[i])) < 0)
                std::swap(m_Zeilen[i], m_Zeilen[j]);
}
