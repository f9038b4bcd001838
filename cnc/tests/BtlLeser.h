// A reader of BTL files "BTL V1.0" for the tests, written from the file's grammar alone: the head
// (version, project, author, the reference plane and its zero parameters), then per piece its key
// line "6-001-1" and name, its values "A:" (count, at least three digits) with P01, P02, P03 and,
// after two blanks, P09, its processings as key lines "<group>-<number>-<side>" with the name of
// the number in its group and parameter lines of "Pnn:" fields in the order of the number's table,
// ascending in P01, and an empty line; at least one piece. Every field has eight characters (digits, or a
// minus and seven digits), every line ends in CR LF and nothing follows the last piece. Anything else throws
// std::runtime_error naming the line.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace btl_leser
{
struct Bearbeitung
{
    int nGruppe = 0;
    int nNummer = 0;
    int nSeite = 0;
    std::string name;
    // The parameters by number, in the line's order.
    std::vector<std::pair<int, long>> parameter;

    long Wert(int nParameter) const
    {
        for (const auto& [n, w] : parameter)
            if (n == nParameter)
                return w;
        throw std::runtime_error("no parameter P" + std::to_string(nParameter));
    }
};

struct Stueck
{
    std::string name;
    int nAnzahl = 0;
    long nLaenge = 0;
    long nHoehe = 0;
    long nBreite = 0;
    long nNummer = 0;
    std::vector<Bearbeitung> bearbeitungen;
};

struct Datei
{
    std::string projekt;
    std::vector<Stueck> stuecke;
};

namespace detail
{
// A processing the file knows: its number, whether it belongs to the end groups 1 and 2, its name
// and its parameters.
struct Art
{
    int nNummer;
    bool bKopf;
    const char* pszName;
    std::vector<int> parameter;
};

inline const std::vector<Art>& Arten()
{
    static const std::vector<Art> arten = []
    {
        std::vector<Art> a;
        const auto beide = [&a](int n, const char* name, std::vector<int> p)
        {
            a.push_back({n, true, name, p});
            a.push_back({n, false, name, p});
        };
        a.push_back({10, true, "Saegeschnitt", {1, 6, 7}});
        beide(12, "Grat-Kehlschnitt", {2, 7, 9, 11});
        beide(16, "Schlitz", {1, 2, 11, 12, 13});
        beide(20, "Kerve", {1, 2, 6, 7, 9, 10, 11, 12, 13});
        beide(20, "Hausgrundkerve", {1, 2, 6, 7, 11});
        a.push_back({30, false, "Blatt", {1, 2, 6, 7, 8, 11, 12, 14}});
        beide(40, "Bohrloch", {1, 2, 12});
        a.push_back({50, true, "Zapfen", {1, 2, 6, 7, 11, 12, 14, 15}});
        a.push_back({50, false, "Zapfenloch", {1, 2, 6, 11, 12, 13}});
        beide(60, "Markierer", {1});
        beide(70, "Gerberst\xf6\xdf", {1, 11, 12, 13, 14, 15});
        beide(71, "Hakenblatt", {1, 11, 13, 14, 15});
        const std::vector<int> versatz = {1, 7, 11, 12, 13};
        a.push_back({80, true, "Stirnversatz", versatz});
        a.push_back({80, false, "Stirnversatzkerve", versatz});
        a.push_back({81, true, "Fersenversatz", versatz});
        a.push_back({81, false, "Fersenversatzkerve", versatz});
        a.push_back({82, true, "Doppelversatz", versatz});
        a.push_back({82, false, "Doppelversatzkerve", versatz});
        beide(90, "Hobeln", {1, 4, 12});
        return a;
    }();
    return arten;
}

[[noreturn]] inline void Fehler(std::size_t nZeile, const std::string& was)
{
    throw std::runtime_error("line " + std::to_string(nZeile + 1) + ": " + was);
}

inline bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// An eight-character field at the place.
inline long Feld(const std::string& zeile, std::size_t nAb, std::size_t nZeile)
{
    if (zeile.size() < nAb + 8)
        Fehler(nZeile, "a field is cut short");
    for (std::size_t i = 0; i < 8; ++i)
        if (!IstZiffer(zeile[nAb + i]) && !(i == 0 && zeile[nAb] == '-'))
            Fehler(nZeile, "a field holds no number");
    return std::stol(zeile.substr(nAb, 8));
}

// "Pnn:" and its field at the place.
inline std::pair<int, long> Parameter(const std::string& zeile, std::size_t nAb, std::size_t nZeile)
{
    if (zeile.size() < nAb + 12 || zeile[nAb] != 'P' || !IstZiffer(zeile[nAb + 1]) ||
        !IstZiffer(zeile[nAb + 2]) || zeile[nAb + 3] != ':')
        Fehler(nZeile, "no parameter");
    return {std::stoi(zeile.substr(nAb + 1, 2)), Feld(zeile, nAb + 4, nZeile)};
}

// A key line "<g>-<nnn>-<s>" and eight blanks; its name after them.
inline std::string Schluessel(const std::string& zeile, std::size_t nZeile, int& g, int& n, int& s)
{
    if (zeile.size() < 15 || !IstZiffer(zeile[0]) || zeile[1] != '-' || !IstZiffer(zeile[2]) ||
        !IstZiffer(zeile[3]) || !IstZiffer(zeile[4]) || zeile[5] != '-' || !IstZiffer(zeile[6]) ||
        zeile.compare(7, 8, "        ") != 0)
        Fehler(nZeile, "no key line");
    g = zeile[0] - '0';
    n = std::stoi(zeile.substr(2, 3));
    s = zeile[6] - '0';
    return zeile.substr(15);
}
} // namespace detail

// The file's contents as a whole.
inline Datei Lies(const std::string& inhalt)
{
    using namespace detail;
    std::vector<std::string> zeilen;
    for (std::size_t nAb = 0; nAb < inhalt.size();)
    {
        const std::size_t nEnde = inhalt.find("\r\n", nAb);
        if (nEnde == std::string::npos)
            Fehler(zeilen.size(), "the line does not end in CR LF");
        zeilen.push_back(inhalt.substr(nAb, nEnde - nAb));
        if (zeilen.back().find_first_of("\r\n") != std::string::npos)
            Fehler(zeilen.size() - 1, "a lone CR or LF");
        nAb = nEnde + 2;
    }
    if (zeilen.size() < 5 || zeilen[0] != "BTL V1.0" || zeilen[1].rfind("Bauvorhaben: ", 0) != 0 ||
        zeilen[1].size() > 30 || zeilen[2] != "Bearbeiter:" || zeilen[3] != "9-001-0        Bezugsebene" ||
        zeilen[4] != "P01:00000000 P02:00000000 P03:00000000")
        Fehler(0, "no BTL head");
    Datei datei;
    datei.projekt = zeilen[1].substr(13);
    std::size_t i = 5;
    while (i < zeilen.size())
    {
        int g = 0;
        int n = 0;
        int s = 0;
        Stueck stueck;
        stueck.name = Schluessel(zeilen[i], i, g, n, s);
        if (g != 6 || n != 1 || s != 1)
            Fehler(i, "no piece");
        if (++i >= zeilen.size())
            Fehler(i, "the piece has no values");
        const std::string& werte = zeilen[i];
        std::size_t nStellen = 0;
        while (werte.size() > 2 + nStellen && IstZiffer(werte[2 + nStellen]))
            ++nStellen;
        if (werte.compare(0, 2, "A:") != 0 || nStellen < 3)
            Fehler(i, "no count");
        stueck.nAnzahl = std::stoi(werte.substr(2, nStellen));
        const std::size_t nAb = 2 + nStellen;
        const std::vector<std::pair<int, std::size_t>> felder = {
            {1, nAb + 1}, {2, nAb + 14}, {3, nAb + 27}, {9, nAb + 41}};
        if (werte.size() != nAb + 53 || werte[nAb] != ' ' || werte[nAb + 13] != ' ' ||
            werte[nAb + 26] != ' ' || werte.compare(nAb + 39, 2, "  ") != 0)
            Fehler(i, "the piece's values are out of place");
        long* ziele[] = {&stueck.nLaenge, &stueck.nHoehe, &stueck.nBreite, &stueck.nNummer};
        for (std::size_t k = 0; k < felder.size(); ++k)
        {
            const auto [nParameter, w] = Parameter(werte, felder[k].second, i);
            if (nParameter != felder[k].first)
                Fehler(i, "the piece's parameters are out of order");
            *ziele[k] = w;
        }
        ++i;
        long nLetzte = -2147483647L;
        for (; i < zeilen.size() && !zeilen[i].empty(); i += 2)
        {
            Bearbeitung b;
            b.name = Schluessel(zeilen[i], i, b.nGruppe, b.nNummer, b.nSeite);
            const bool bKopf = b.nGruppe == 1 || b.nGruppe == 2;
            const Art* pArt = nullptr;
            for (const Art& art : Arten())
                if (art.nNummer == b.nNummer && art.bKopf == bKopf && b.name == art.pszName)
                    pArt = &art;
            if (!pArt)
                Fehler(i, "no processing of this number and group: " + zeilen[i]);
            if (i + 1 >= zeilen.size())
                Fehler(i + 1, "the processing has no parameters");
            const std::string& p = zeilen[i + 1];
            if (p.size() != pArt->parameter.size() * 13 - 1)
                Fehler(i + 1, "the parameter line has other fields than its processing");
            for (std::size_t k = 0; k < pArt->parameter.size(); ++k)
            {
                if (k > 0 && p[k * 13 - 1] != ' ')
                    Fehler(i + 1, "the parameters are not parted by one blank");
                const auto parameter = Parameter(p, k * 13, i + 1);
                if (parameter.first != pArt->parameter[k])
                    Fehler(i + 1, "the parameters are out of their table's order");
                b.parameter.push_back(parameter);
            }
            if (b.parameter.front().first == 1)
            {
                if (b.parameter.front().second < nLetzte)
                    Fehler(i + 1, "the processings are not in ascending P01");
                nLetzte = b.parameter.front().second;
            }
            stueck.bearbeitungen.push_back(std::move(b));
        }
        if (i >= zeilen.size())
            Fehler(i, "the piece is not closed by an empty line");
        ++i;
        datei.stuecke.push_back(std::move(stueck));
    }
    if (datei.stuecke.empty())
        Fehler(i, "the file holds no piece");
    return datei;
}
} // namespace btl_leser
