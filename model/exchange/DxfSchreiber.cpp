#include "model/exchange/DxfSchreiber.h"

#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"

#include <charconv>

namespace
{
// A group code and its value, each on a line of its own.
void Gruppe(std::string& text, int nCode, const std::string& wert)
{
    text += std::to_string(nCode) + "\n" + wert + "\n";
}

void Zahl(std::string& text, int nCode, double d)
{
    // The shortest text that reads back as the same number, whatever the locale.
    char puffer[40];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, d);
    Gruppe(text, nCode, std::string(puffer, ergebnis.ptr));
}
} // namespace

std::string CDxfSchreiber::Text() const
{
    std::string text;
    Gruppe(text, 0, "SECTION");
    Gruppe(text, 2, "ENTITIES");
    for (const CDxf::SStrecke& s : m_Strecken)
    {
        Gruppe(text, 0, "LINE");
        Gruppe(text, 8, "0");
        Zahl(text, 10, s.a.x);
        Zahl(text, 20, s.a.y);
        Zahl(text, 30, s.a.z);
        Zahl(text, 11, s.b.x);
        Zahl(text, 21, s.b.y);
        Zahl(text, 31, s.b.z);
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
                              CFile datei(strZiel, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
                              datei.Write(text.data(), static_cast<UINT>(text.size()));
                              datei.Close();
                          });
}
