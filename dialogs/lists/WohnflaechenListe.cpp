#include "dialogs/lists/WohnflaechenListe.h"

#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "model/drawings/GOWohnflaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "sprache/common/ids/ListIds.h"
#include "values/text/LanguageStrings.h"
#include "values/text/TamrolFile.h"

namespace
{
// The widths and kinds of the aligned writes.
constexpr int kBreite = 60;
constexpr int kBreiteRechts = 61;
constexpr int kLinks = 0;
constexpr int kRechts = 1;
constexpr int kMitte = 2;
// The indent of the face lines, and the column the areas of their second lines end at.
constexpr LPCTSTR kEinzug = "      ";
constexpr int kFlaechenSpalte = 61;
constexpr LPCTSTR kSummenStrich = "---------\n";

std::vector<CString> Zeilen(CGOWohnflaeche& label, int nArt)
{
    CStringArray zeilen;
    label.SchreibeFlaechen(zeilen, nArt);
    std::vector<CString> out;
    for (int i = 0; i < zeilen.GetSize(); ++i)
        out.push_back(zeilen.GetAt(i));
    return out;
}

SWfRaum LiesRaum(CGOWohnflaeche& label)
{
    SWfRaum raum;
    raum.dWohnflaeche = label.GetWohnflaeche();
    raum.strText = label.GetText();
    raum.dZweiMeter = label.GetFlaechenSumme(CGOWohnflaeche::kZweiMeter);
    raum.dEinMeter = label.GetFlaechenSumme(CGOWohnflaeche::kEinMeter);
    raum.zeilenZweiMeter = Zeilen(label, CGOWohnflaeche::kZweiMeter);
    raum.zeilenEinMeter = Zeilen(label, CGOWohnflaeche::kEinMeter);
    return raum;
}

CString Text(UINT nId)
{
    return LoadLanguageString(nId);
}

void SchreibeRaum(CTamrolFile& datei, const SWfRaum& raum)
{
    CString text = raum.strText;
    text.Replace("\n", ": ");
    CString zeile;
    zeile.Format("\n   %s\n", static_cast<LPCTSTR>(text));
    datei.WriteAligned(kBreite, zeile, kLinks);
    datei.WriteAligned(kBreite, "\n", kLinks);
    const double dDifferenz = raum.dEinMeter - raum.dZweiMeter;
    if (IsZero(dDifferenz))
    {
        SchreibeFlaechenZeilen(datei, raum.zeilenZweiMeter, raum.dZweiMeter);
        return;
    }
    datei.WriteAligned(kBreite, Text(IDS_WFLISTE_ZWEI_METER) + ":\n", kLinks);
    SchreibeFlaechenZeilen(datei, raum.zeilenZweiMeter, raum.dZweiMeter);
    datei.WriteAligned(kBreite, "\n", kLinks);
    datei.WriteAligned(kBreite, Text(IDS_WFLISTE_EIN_METER) + ":\n", kLinks);
    SchreibeFlaechenZeilen(datei, raum.zeilenEinMeter, raum.dEinMeter);
    datei.WriteAligned(kBreite, "\n", kLinks);
    zeile.Format(Text(IDS_WFLISTE_DIFFERENZ) + ": %7.3fm\xB2 - %7.3fm\xB2 = %7.3fm\xB2\n", raum.dEinMeter,
                 raum.dZweiMeter, dDifferenz);
    datei.WriteAligned(kBreite, zeile, kLinks);
    datei.WriteAligned(kBreiteRechts, kSummenStrich, kRechts);
    zeile.Format(Text(IDS_WFLISTE_WOHNFLAECHE) + ": %7.3fm\xB2 + %7.3fm\xB2/2 = %7.3fm\xB2\n",
                 raum.dZweiMeter, dDifferenz, (raum.dEinMeter + raum.dZweiMeter) * 0.5);
    datei.WriteAligned(kBreiteRechts, zeile, kRechts);
}
} // namespace

std::vector<SWfGeschoss> SammleWohnflaechen(const CBauvorhaben& projekt)
{
    CRefObjectArray<CGeschoss> geschosse;
    projekt.GetGeschosse(geschosse, TRUE);
    std::vector<SWfGeschoss> out;
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
    {
        CGeschoss* pGeschoss = geschosse.GetAt(g);
        SWfGeschoss geschoss{pGeschoss->GetName(), {}};
        CTypIter<CGOWohnflaeche> labels;
        for (CGOWohnflaeche* p = labels.GetNext(); p; p = labels.GetNext())
            if (p->GetGeschoss() == pGeschoss)
                geschoss.raeume.push_back(LiesRaum(*p));
        out.push_back(std::move(geschoss));
    }
    return out;
}

void SchreibeFlaechenZeilen(CTamrolFile& datei, const std::vector<CString>& zeilen, double dSumme)
{
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2)
    {
        datei.WriteAligned(kBreite, kEinzug + zeilen[i] + "\n", kLinks);
        CString s = kEinzug + zeilen[i + 1] + "m\xB2\n";
        const int nStelle = s.ReverseFind(' ');
        s.Insert(nStelle, '=');
        while (s.GetLength() < kFlaechenSpalte)
            s.Insert(nStelle, ' ');
        datei.WriteAligned(kBreite, s, kLinks);
    }
    if (zeilen.size() > 2)
    {
        datei.WriteAligned(kBreiteRechts, kSummenStrich, kRechts);
        CString summe;
        summe.Format("%7.3fm\xB2\n", dSumme);
        datei.WriteAligned(kBreiteRechts, summe, kRechts);
    }
}

void SchreibeWohnflaechenBericht(CTamrolFile& datei, const CString& strPfad,
                                 const std::vector<SWfGeschoss>* pGeschosse)
{
    datei.WriteAligned(kBreite, strPfad + "\n\n", kMitte);
    datei.WriteAligned(kBreite, Text(IDS_WFLISTE_TITEL) + "\n", kMitte);
    datei.WriteAligned(kBreite, CString('=', 55) + "\n", kMitte);
    if (!pGeschosse)
        return;
    double dProjekt = 0.0;
    for (const SWfGeschoss& geschoss : *pGeschosse)
    {
        double dGeschoss = 0.0;
        for (const SWfRaum& raum : geschoss.raeume)
        {
            if (&raum == &geschoss.raeume.front())
            {
                datei.WriteAligned(kBreite, "\n\n" + CString('-', 26) + "\n", kLinks);
                datei.WriteAligned(kBreite, geschoss.strName + ":\n", kLinks);
            }
            dGeschoss += raum.dWohnflaeche;
            dProjekt += raum.dWohnflaeche;
            SchreibeRaum(datei, raum);
        }
        if (geschoss.raeume.size() >= 2)
        {
            CString summe;
            summe.Format("\n%s %s: %.3fm\xB2\n", static_cast<LPCTSTR>(Text(IDS_WFLISTE_SUMME)),
                         static_cast<LPCTSTR>(geschoss.strName), dGeschoss);
            datei.WriteAligned(kBreiteRechts, summe, kLinks);
        }
    }
    CString summe;
    summe.Format("\n%s: %.3fm\xB2\n", static_cast<LPCTSTR>(Text(IDS_WFLISTE_SUMME_PROJEKT)), dProjekt);
    datei.WriteAligned(kBreiteRechts, summe, kLinks);
    for (int i = 0; i < summe.GetLength() - 2; ++i)
        datei.WriteAligned(kBreiteRechts, "=", kLinks);
}
