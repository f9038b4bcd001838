/*
 * Composes the blocks of a material list: members grouped by cross-section, panels grouped by
 * size, and area lines for insulation and boarding. The block functions append to a CHrbListText
 * in memory, which Speichere later writes to disk as a whole. Section heading and block title are
 * written just before the first line that needs them, so a block without matching content leaves
 * no trace. Which members belong to a block is decided by a predicate, built by HrbVonArt and its
 * two siblings and applied in the general SchreibeHoelzer.
 */
#include "dialogs/lists/HrbListeBloecke.h"

#include "model/layers/Schichten.h"
#include "model/members/Holz.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/Schwelle.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <vector>

namespace
{
// The three texts a member is grouped by: width and height in centimetres, length in metres.
struct SHolzTexte
{
    CString breite, hoehe, laenge;
    bool operator==(const SHolzTexte&) const = default;
};

// Grouping compares these rounded texts instead of the doubles, so members that print alike share
// a line: widths of 0.12001 m and 0.11999 m both round to 12.0 cm. Lengths are told apart to the
// millimetre.
SHolzTexte TexteVon(const CHolz& holz)
{
    return {DoubleToText(holz.GetBreite() * 100.0, 1), DoubleToText(holz.GetHoehe() * 100.0, 1),
            DoubleToText(holz.GetLaenge(), 3)};
}

void SchreibeBlockTitel(CHrbListText& datei, UINT nTitelId)
{
    datei.Schreibe("\n" + LoadLanguageString(nTitelId) + ":\n");
}

// The layer's name as its lines show it, with the colon.
CString SchichtName(const CSchicht& schicht)
{
    return schicht.GetName() + ":";
}

// Each layer of the set that passes, in index order.
template <class TTun> void FuerJedeSchicht(CSchichten& schichten, const TTun& tun)
{
    // Both ends belong to the range; a number without a layer is passed over.
    for (int n = schichten.GetErsteNr(); n <= schichten.GetLetzteNr(); ++n)
        if (CSchicht* pSchicht = schichten.GetSchicht(n))
            tun(*pSchicht);
}

// A block of one area line per layer: its title before the first line.
void SchreibeFlaechen(CHrbListText& datei, CSchichten& schichten, CHrbUeberschrift& ueberschrift,
                      UINT nTitelId, const std::function<bool(const CSchicht&, double&)>& flaecheVon)
{
    bool bTitel = false;
    FuerJedeSchicht(schichten,
                    [&](const CSchicht& schicht)
                    {
                        double dFlaeche = 0.0;
                        // Has to come before any output: a refused layer must not bring out the
                        // heading or the title.
                        if (!flaecheVon(schicht, dFlaeche))
                            return;
                        ueberschrift.SchreibeEinmal(datei);
                        if (!bTitel)
                            SchreibeBlockTitel(datei, nTitelId);
                        bTitel = true;
                        CString zahl, zeile;
                        zahl.Format("%7.3lf", dFlaeche);
                        zeile.Format("   %-40s %sm\xB2\n", static_cast<LPCTSTR>(SchichtName(schicht)),
                                     static_cast<LPCTSTR>(zahl));
                        datei.Schreibe(zeile);
                    });
}
} // namespace

void CHrbListText::Schreibe(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // CFile writes bytes untranslated, so the Windows line end is made here. Callers pass a
        // plain \n; a text that already holds \r\n would get a second \r.
        if (text[i] == '\n')
            m_Text += '\r';
        m_Text += text[i];
    }
}

void CHrbListText::Speichere(const CString& strPfad) const
{
    CReplacementFile neu(strPfad, ".hrbliste");
    CFile datei(neu.GetPath(), CFile::modeWrite);
    datei.Write(static_cast<LPCTSTR>(m_Text), static_cast<UINT>(m_Text.GetLength()));
    datei.Close();
    // Comes last: if opening, writing or closing throws, the commit is skipped and the exception
    // reaches the caller.
    neu.Commit();
}

// One heading object is handed to several blocks in turn; the first block with a line to write
// brings it out, and the later ones find the flag set.
void CHrbUeberschrift::SchreibeEinmal(CHrbListText& datei)
{
    if (m_bGeschrieben)
        return;
    datei.Schreibe(m_Text);
    m_bGeschrieben = true;
}

HrbPasst HrbVonArt(int nArt)
{
    // The kind is captured by value, because the predicate is used after this function has
    // returned.
    return [nArt](const CHolz& holz) { return static_cast<int>(holz.GetBezeichnungsId()) == nArt; };
}

HrbPasst HrbSchwelleVonArt(int nSchwellenArt)
{
    return [nSchwellenArt](const CHolz& holz)
    {
        // The cast gives null for a member without a pattern as well as for a pattern of another
        // type, so both simply fail the test.
        const auto* pSchwelle = dynamic_cast<const CSchwelle*>(holz.GetMuster());
        return pSchwelle && static_cast<int>(pSchwelle->GetSchwellenNameID()) == nSchwellenArt;
    };
}

HrbPasst HrbKantenSchwelleVonArt(int nArt)
{
    // An edge sill's kind is always the sill's.
    return [nArt](const CHolz& holz)
    { return nArt == IDS_KIND_SILL && dynamic_cast<const CKantenSchwelleHRB*>(holz.GetMuster()) != nullptr; };
}

// Groups matching members of equal width and height, and of equal length too unless running metres
// are asked for. The array is taken by value because grouped members are removed from it, while
// the overloads below pass on a const array. Example: three members of one cross-section, 4, 5 and
// 4 m long, give two lines, 4.000m with count 2 and 5.000m with count 1; in running metres they
// give one line with 13.000.
void SchreibeHoelzer(CHrbListText& datei, CRefObjectArray<CHolz> hoelzer, const HrbPasst& passt,
                     UINT nTitelId, CHrbUeberschrift& ueberschrift, bool bLaufendeMeter)
{
    bool bTitel = false;
    // The array need not start at 0, and its upper bound is read anew on each pass because the
    // inner loop shortens the array.
    for (int h = hoelzer.m_nBase; h <= hoelzer.GetUpperBound(); ++h)
    {
        const CHolz* pKopf = hoelzer.GetAt(h);
        if (!pKopf || !passt(*pKopf))
            continue;
        const SHolzTexte kopf = TexteVon(*pKopf);
        long nAnzahl = 1;
        double dLaenge = pKopf->GetLaenge();
        // From the end, so that removing a member leaves the indices still to visit in place.
        for (int i = hoelzer.GetUpperBound(); i > h; --i)
        {
            const CHolz* pHolz = hoelzer.GetAt(i);
            if (!pHolz || !passt(*pHolz))
                continue;
            const SHolzTexte texte = TexteVon(*pHolz);
            if (texte.breite != kopf.breite || texte.hoehe != kopf.hoehe ||
                (!bLaufendeMeter && texte.laenge != kopf.laenge))
                continue;
            // Adds the unrounded length, so the printed total can differ in the last digit from a
            // sum of rounded lengths.
            dLaenge += pHolz->GetLaenge();
            ++nAnzahl;
            // Removal is what keeps a counted member from heading a line of its own later; members
            // that do not match stay for a later pass or are skipped.
            hoelzer.RemoveAt(i);
        }
        // The order matters for the layout: section heading, block title, column titles, then the
        // line. The first two conditions are kept apart because the heading may already have come
        // from an earlier block.
        ueberschrift.SchreibeEinmal(datei);
        if (!bTitel)
        {
            SchreibeBlockTitel(datei, nTitelId);
            datei.Schreibe(
                LoadLanguageString(bLaufendeMeter ? IDS_HRBLISTE_SPALTEN_LFM : IDS_HRBLISTE_SPALTEN_EINZELN));
            bTitel = true;
        }
        CString zeile;
        if (bLaufendeMeter)
            zeile.Format("%7s x %-9s   %8.3lf\n", static_cast<LPCTSTR>(kopf.breite),
                         static_cast<LPCTSTR>(kopf.hoehe + "cm"), dLaenge);
        else
            zeile.Format("%7s x %-9s   %8s   %7ld\n", static_cast<LPCTSTR>(kopf.breite),
                         static_cast<LPCTSTR>(kopf.hoehe + "cm"), static_cast<LPCTSTR>(kopf.laenge + "m"),
                         nAnzahl);
        datei.Schreibe(zeile);
    }
}

// This function and the next two differ only in the predicate they build; grouping, titles and
// output are those of the general function.
void SchreibeHoelzer(CHrbListText& datei, const CRefObjectArray<CHolz>& hoelzer, int nArt, UINT nTitelId,
                     CHrbUeberschrift& ueberschrift, bool bLaufendeMeter)
{
    SchreibeHoelzer(datei, hoelzer, HrbVonArt(nArt), nTitelId, ueberschrift, bLaufendeMeter);
}

void SchreibeSchwellen(CHrbListText& datei, const CRefObjectArray<CHolz>& hoelzer, int nSchwellenArt,
                       UINT nTitelId, CHrbUeberschrift& ueberschrift, bool bLaufendeMeter)
{
    SchreibeHoelzer(datei, hoelzer, HrbSchwelleVonArt(nSchwellenArt), nTitelId, ueberschrift, bLaufendeMeter);
}

// With a kind other than IDS_KIND_SILL the predicate refuses each member, so nothing is written.
void SchreibeKantenSchwellen(CHrbListText& datei, const CRefObjectArray<CHolz>& hoelzer, int nArt,
                             UINT nTitelId, CHrbUeberschrift& ueberschrift, bool bLaufendeMeter)
{
    SchreibeHoelzer(datei, hoelzer, HrbKantenSchwelleVonArt(nArt), nTitelId, ueberschrift, bLaufendeMeter);
}

// In running-metre mode the panels of a layer are summed into one area line, with one block title
// for all layers. Otherwise each panel layer gets its own title and column heads, followed by one
// line with a count for each distinct size.
void SchreibePlatten(CHrbListText& datei, CSchichten& schichten, CHrbUeberschrift& ueberschrift,
                     bool bLaufendeMeter)
{
    // Lives outside the lambda, so it holds across layers, whereas bSchichtTitel starts anew for
    // each layer.
    bool bBlockTitel = false;
    FuerJedeSchicht(schichten,
                    [&](const CSchicht& schicht)
                    {
                        if (!schicht.IsPlattenschicht())
                            return;
                        std::vector<CPlatte> platten;
                        schicht.SammlePlatten(platten);
                        bool bSchichtTitel = false;
                        // The thickness takes part in the comparison though the line does not
                        // print it: two panels of 1.250 x 2.500 m, one 15 mm and one 18 mm thick,
                        // give two lines that look the same. The two sizes are compared in their
                        // order, so 2.500 x 1.250 is a group of its own.
                        const auto texte = [](const CPlatte& p)
                        {
                            return std::array<CString, 3>{DoubleToText(p.m_Groesse1, 3),
                                                          DoubleToText(p.m_Groesse2, 3),
                                                          DoubleToText(p.m_Staerke * 1000.0, 1)};
                        };
                        for (std::size_t p = 0; p < platten.size(); ++p)
                        {
                            const auto kopf = texte(platten[p]);
                            long nAnzahl = 1;
                            double dFlaeche = platten[p].m_Groesse1 * platten[p].m_Groesse2;
                            // The outer loop guarantees at least one panel, so size() - 1 cannot
                            // wrap around. Going backwards keeps the indices still to visit valid
                            // after an erase.
                            for (std::size_t q = platten.size() - 1; q > p; --q)
                                if (bLaufendeMeter || texte(platten[q]) == kopf)
                                {
                                    ++nAnzahl;
                                    dFlaeche += platten[q].m_Groesse1 * platten[q].m_Groesse2;
                                    platten.erase(platten.begin() + static_cast<std::ptrdiff_t>(q));
                                }
                            ueberschrift.SchreibeEinmal(datei);
                            CString zeile;
                            if (bLaufendeMeter)
                            {
                                if (!bBlockTitel)
                                    SchreibeBlockTitel(datei, IDS_BERECHNUNG_PLATTEN);
                                bBlockTitel = true;
                                zeile.Format("   %-40s %7.3lfm\xB2\n",
                                             static_cast<LPCTSTR>(SchichtName(schicht)), dFlaeche);
                            }
                            else
                            {
                                if (!bSchichtTitel)
                                {
                                    CString titel;
                                    titel.Format("\n%-40s\n", static_cast<LPCTSTR>(SchichtName(schicht)));
                                    datei.Schreibe(titel + LoadLanguageString(IDS_HRBLISTE_SPALTEN_PLATTEN));
                                }
                                bSchichtTitel = true;
                                zeile.Format("   %7s x %-9s   %7ld\n", static_cast<LPCTSTR>(kopf[0]),
                                             static_cast<LPCTSTR>(kopf[1] + "m"), nAnzahl);
                            }
                            datei.Schreibe(zeile);
                        }
                    });
}

void SchreibeDaemmung(CHrbListText& datei, CSchichten& schichten, CHrbUeberschrift& ueberschrift)
{
    SchreibeFlaechen(datei, schichten, ueberschrift, IDS_HRBLISTE_DAEMMUNG,
                     [](const CSchicht& schicht, double& dFlaeche)
                     {
                         dFlaeche = schicht.GetDaemmFlaeche();
                         // An insulation layer with a negative area is left out; one with an area
                         // of 0 still gets its line.
                         return schicht.IsDaemmschicht() && dFlaeche >= 0.0;
                     });
}

void SchreibeSchalung(CHrbListText& datei, CSchichten& schichten, CHrbUeberschrift& ueberschrift)
{
    SchreibeFlaechen(datei, schichten, ueberschrift, IDS_HRBLISTE_SCHALUNG,
                     [](const CSchicht& schicht, double& dFlaeche)
                     {
                         dFlaeche = schicht.GetFlaeche();
                         // Here the layer's kind alone decides, whatever its area is; the
                         // comparison turns the BOOL into the bool the callback returns.
                         return schicht.IsSchalungsschicht() != FALSE;
                     });
}
