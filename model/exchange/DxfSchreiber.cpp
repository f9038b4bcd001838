/*
 * Collects pieces, arcs and text lines and renders them as DXF text, grouped by kind rather than
 * in the order of adding. AddText splits a text into lines on entry, so Text can write one entity
 * per stored item. Angles are kept in radians and become degrees only in the output. Schreibe
 * renders everything first and then has WriteReplacing put the file in place.
 */
#include "model/exchange/DxfSchreiber.h"

#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace
{
// A group code and its value, each on a line of its own.
void Gruppe(std::string& text, int nCode, const std::string& wert)
{
    text += std::to_string(nCode) + "\n" + wert + "\n";
}

void SchreibeZahl(std::string& text, int nCode, double d)
{
    // The shortest text that reads back as the same number, whatever the locale.
    char puffer[40];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
    // sets no terminating zero, hence the string is built up to ergebnis.ptr.
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, d);
    Gruppe(text, nCode, std::string(puffer, ergebnis.ptr));
}
void Punkt(std::string& text, int nCode, const CDxf::SPunkt& p)
{
    SchreibeZahl(text, nCode, p.x);
    SchreibeZahl(text, nCode + 10, p.y);
    SchreibeZahl(text, nCode + 20, p.z);
}

// An entity's head: its type on layer "0".
void Entity(std::string& text, const char* pszTyp)
{
    Gruppe(text, 0, pszTyp);
    Gruppe(text, 8, "0");
}

double Grad(double dBogen)
{
    return dBogen * 180.0 / std::numbers::pi;
}
} // namespace

void CDxfSchreiber::AddText(const CDxf::SText& text, double dWinkel)
{
    // A TEXT entity holds one line: the lines go downwards across the text's direction.
    CDxf::SText zeile = text;
    const double dAbstand = text.dHoehe * 1.5;
    int nStart = 0;
    // The test is <= so that an empty text or an empty last line still gets its pass; nStart then
    // becomes the length plus 1 and ends the loop.
    for (int nZeile = 0; nStart <= text.text.GetLength(); ++nZeile)
    {
        int nEnde = text.text.Find('\n', nStart);
        if (nEnde < 0)
            nEnde = text.text.GetLength();
        zeile.text = text.text.Mid(nStart, nEnde - nStart);
        zeile.text.Remove('\r');
        // At angle 0 the lines step down in y, at a quarter turn they step along x. Blank lines
        // are counted though not stored, so their gap stays: "A", blank, "B" at height 2 puts B 6
        // units below A.
        zeile.position.x = text.position.x + std::sin(dWinkel) * dAbstand * nZeile;
        zeile.position.y = text.position.y - std::cos(dWinkel) * dAbstand * nZeile;
        if (!zeile.text.IsEmpty())
            m_Texte.push_back({zeile, dWinkel});
        nStart = nEnde + 1;
    }
}

std::string CDxfSchreiber::Text() const
{
    std::string text;
    Gruppe(text, 0, "SECTION");
    Gruppe(text, 2, "ENTITIES");
    for (const CDxf::SStrecke& s : m_Strecken)
    {
        Entity(text, "LINE");
        Punkt(text, 10, s.a);
        Punkt(text, 11, s.b);
    }
    for (const CDxf::SBogen& b : m_Boegen)
    {
        Entity(text, b.bVoll ? "CIRCLE" : "ARC");
        Punkt(text, 10, b.mitte);
        SchreibeZahl(text, 40, b.dRadius);
        if (b.bVoll)
            continue;
        SchreibeZahl(text, 50, Grad(b.dStart));
        // The end angle is start plus sweep and may pass 360: 350 with a sweep of 20 is written as
        // 370, which CDxf reduces to a sweep of 20 again.
        SchreibeZahl(text, 51, Grad(b.dStart + b.dBogen));
    }
    for (const SGedrehterText& t : m_Texte)
    {
        Entity(text, "TEXT");
        Punkt(text, 10, t.text.position);
        SchreibeZahl(text, 40, t.text.dHoehe);
        // AddText has split at the line breaks; one left in the value would shift the code/value
        // pairs after it.
        Gruppe(text, 1, static_cast<LPCTSTR>(t.text.text));
        SchreibeZahl(text, 50, Grad(t.dWinkel));
    }
    Gruppe(text, 0, "ENDSEC");
    Gruppe(text, 0, "EOF");
    return text;
}

bool CDxfSchreiber::Schreibe(const CString& strPfad) const
{
    const std::string text = Text();
    return WriteReplacing(strPfad,
                          [&](const CString& strZiel)
                          {
                              // Opens the path handed in by WriteReplacing, not strPfad itself.
                              CFile datei(strZiel, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
                              datei.Write(text.data(), static_cast<UINT>(text.size()));
                              datei.Close();
                          });
}
