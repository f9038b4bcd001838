/*
 * Turns DXF text into straight pieces, arcs and texts in one forward pass. Lies loads the whole
 * file and hands it to LiesText, which pulls code/value pairs from a CGruppenLeser and gathers
 * them in an SEntity until the next group of code 0 closes it. Only then is the entity turned into
 * results, since its values are complete only at that point. The results grow in local vectors and
 * reach the members after EOF, so an exception on the way leaves the members as they were.
 */
#include "model/exchange/Dxf.h"

#include "geometry/NumberFunctions.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>

namespace
{
constexpr double kGradInBogen = kPi / 180.0;

// One group of the file: its code and its value text.
struct SGruppe
{
    int nCode = 0;
    std::string_view wert;
};

// Cuts from both ends, so CRLF line ends and indented codes such as "  0" read like plain ones.
// The result is a view into the same characters and lives no longer than they do.
std::string_view Getrimmt(std::string_view s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && leer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && leer(s.back()))
        s.remove_suffix(1);
    return s;
}

[[noreturn]] void Fehlerhaft() { AfxThrowArchiveException(CArchiveException::badSchema); }

// The groups of the text, one code line and one value line each.
class CGruppenLeser
{
public:
    explicit CGruppenLeser(std::string_view text) : m_Text(text) {}

    // FALSE at the end of the text.
    BOOL Naechste(SGruppe& gruppe)
    {
        std::string_view code;
        if (!Zeile(code))
            return FALSE;
        code = Getrimmt(code);
        // from_chars skips no blanks and takes no leading plus sign, hence the trimming before it.
        // The end pointer must reach the end of the line, so "10x" is refused, and so is an empty
        // code line.
        const auto [pEnde, fehler] = std::from_chars(code.data(), code.data() + code.size(), gruppe.nCode);
        if (fehler != std::errc() || pEnde != code.data() + code.size())
            Fehlerhaft();
        // A code without its value line means the text broke off inside a pair, so this is an
        // exception and not the FALSE of a regular end.
        if (!Zeile(gruppe.wert))
            AfxThrowArchiveException(CArchiveException::endOfFile);
        gruppe.wert = Getrimmt(gruppe.wert);
        return TRUE;
    }

private:
    BOOL Zeile(std::string_view& zeile)
    {
        if (m_nPos >= m_Text.size())
            return FALSE;
        const std::size_t nEnde = m_Text.find('\n', m_nPos);
        const std::size_t nBis = nEnde == std::string_view::npos ? m_Text.size() : nEnde;
        zeile = m_Text.substr(m_nPos, nBis - m_nPos);
        // After a last line without a line break this lies one past the size, which the test at
        // the top covers. A text ending in a line break yields no extra empty line.
        m_nPos = nBis + 1;
        return TRUE;
    }

    std::string_view m_Text;
    std::size_t m_nPos = 0;
};

double LiesZahl(std::string_view text)
{
    double d = 0.0;
    const auto [pEnde, fehler] = std::from_chars(text.data(), text.data() + text.size(), d);
    // from_chars also accepts "inf" and "nan", so finiteness needs its own test.
    if (fehler != std::errc() || pEnde != text.data() + text.size() || !std::isfinite(d))
        Fehlerhaft();
    return d;
}

int GanzeZahl(std::string_view text)
{
    int n = 0;
    const auto [pEnde, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (fehler != std::errc() || pEnde != text.data() + text.size())
        Fehlerhaft();
    return n;
}

// The groups of one entity, by code; the vertices of a light-weight polyline in their order.
struct SEntity
{
    std::string typ;
    std::map<int, double> zahlen;
    std::string text;
    int nFlags = 0;
    std::vector<CDxf::SPunkt> ecken;

    double Wert(int nCode) const
    {
        // A missing code counts as 0, so a point given without its z lies at height 0.
        const auto it = zahlen.find(nCode);
        return it == zahlen.end() ? 0.0 : it->second;
    }
    // The codes of x, y and z lie 10 apart: Punkt(11) takes 11, 21 and 31.
    CDxf::SPunkt Punkt(int nCode) const { return {Wert(nCode), Wert(nCode + 10), Wert(nCode + 20)}; }

    void Nimm(const SGruppe& g)
    {
        switch (g.nCode)
        {
        case 1:
            text.assign(g.wert);
            return;
        case 70:
            nFlags = GanzeZahl(g.wert);
            return;
        case 10:
            // Code 10 recurs for each vertex and opens a new one here, as the map below keeps only
            // the last value of a code. The vertex takes the height of code 38 read so far, and
            // its y follows with code 20.
            if (typ == "LWPOLYLINE")
                ecken.push_back({LiesZahl(g.wert), 0.0, Wert(38)});
            break;
        case 20:
            if (typ == "LWPOLYLINE" && !ecken.empty())
                ecken.back().y = LiesZahl(g.wert);
            break;
        default:
            break;
        }
        // Only the codes of coordinates, heights and angles are numbers here.
        if ((g.nCode >= 10 && g.nCode <= 59) || g.nCode == 38)
            zahlen[g.nCode] = LiesZahl(g.wert);
    }
};
} // namespace

void CDxf::Lies(const CString& strPfad)
{
    CFile datei(strPfad, CFile::modeRead | CFile::shareDenyWrite);
    const LONGLONG nLaenge = datei.GetLength();
    // The limit also keeps the length within UINT for the casts below.
    if (nLaenge < 0 || nLaenge > kMaxBytes)
        Fehlerhaft();
    std::string text(static_cast<std::size_t>(nLaenge), '\0');
    if (datei.Read(text.data(), static_cast<UINT>(nLaenge)) != static_cast<UINT>(nLaenge))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    LiesText(text);
}

void CDxf::LiesText(std::string_view text)
{
    std::vector<SStrecke> strecken;
    std::vector<SBogen> boegen;
    std::vector<SText> texte;

    const auto kette = [&](const std::vector<SPunkt>& ecken, bool bGeschlossen)
    {
        for (std::size_t i = 1; i < ecken.size(); ++i)
            strecken.push_back({ecken[i - 1], ecken[i]});
        // Four closed vertices give three pieces and this fourth one. With two vertices the
        // closing piece would only run back over the first.
        if (bGeschlossen && ecken.size() > 2)
            strecken.push_back({ecken.back(), ecken.front()});
    };
    // The polyline whose vertices follow, until its end of sequence.
    std::unique_ptr<SEntity> pPolylinie;
    const auto fertig = [&](const SEntity& e)
    {
        if (e.typ == "LINE")
            strecken.push_back({e.Punkt(10), e.Punkt(11)});
        else if (e.typ == "LWPOLYLINE")
            kette(e.ecken, (e.nFlags & 1) != 0);
        else if (e.typ == "POLYLINE")
            pPolylinie = std::make_unique<SEntity>(e);
        else if (e.typ == "VERTEX" && pPolylinie)
            pPolylinie->ecken.push_back(e.Punkt(10));
        else if (e.typ == "SEQEND" && pPolylinie)
        {
            kette(pPolylinie->ecken, (pPolylinie->nFlags & 1) != 0);
            pPolylinie.reset();
        }
        else if (e.typ == "CIRCLE")
            boegen.push_back({e.Punkt(10), e.Wert(40), 0.0, 0.0, true});
        else if (e.typ == "ARC")
        {
            const double dStart = e.Wert(50) * kGradInBogen;
            double dBogen = e.Wert(51) * kGradInBogen - dStart;
            // Brings the sweep into one turn, whichever angle is larger: from 350 to 10 degrees
            // gives -340, and floor adds one turn to make 20. Equal angles give 0, which the next
            // step makes a full turn.
            dBogen -= std::floor(dBogen / kZweiPi) * kZweiPi;
            if (dBogen <= 0.0)
                dBogen += kZweiPi;
            // Angles beyond any turn leave no finite arc.
            if (!std::isfinite(dStart) || !std::isfinite(dBogen))
                Fehlerhaft();
            boegen.push_back({e.Punkt(10), e.Wert(40), dStart, dBogen, false});
        }
        else if (e.typ == "TEXT")
            texte.push_back({e.Punkt(10), e.Wert(40), CString(e.text.c_str())});
    };

    CGruppenLeser leser(text);
    SGruppe g;
    std::string abschnitt;
    bool bAbschnittsName = false;
    std::unique_ptr<SEntity> pEntity;
    for (;;)
    {
        if (!leser.Naechste(g))
            AfxThrowArchiveException(CArchiveException::endOfFile);
        if (g.nCode == 0)
        {
            // A group of code 0 ends the entity before it, so the last one is delivered by ENDSEC.
            if (pEntity)
                fertig(*pEntity);
            pEntity.reset();
            if (g.wert == "EOF")
                break;
            if (g.wert == "SECTION")
                bAbschnittsName = true;
            else if (g.wert == "ENDSEC")
                abschnitt.clear();
            else if (abschnitt == "ENTITIES")
            {
                // Outside ENTITIES pEntity stays null, and the groups there are read but passed
                // over.
                pEntity = std::make_unique<SEntity>();
                pEntity->typ.assign(g.wert);
            }
            continue;
        }
        if (bAbschnittsName && g.nCode == 2)
        {
            abschnitt.assign(g.wert);
            bAbschnittsName = false;
        }
        else if (pEntity)
            pEntity->Nimm(g);
    }
    m_Strecken = std::move(strecken);
    m_Boegen = std::move(boegen);
    m_Texte = std::move(texte);
}
