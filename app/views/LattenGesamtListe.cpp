/*
 * Turns the tile layer's collected result into text lines under a title and has the base class set
 * them as a table.
 */
#include "app/views/LattenGesamtListe.h"

#include "model/rooflayers/LagenResult.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "sprache/common/ids/LattungIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNCREATE(CLattenGesamtListe, CBlattListenBase)

CLattenGesamtListe::CLattenGesamtListe()
{
    m_strFormat = "lrc";
}

void CLattenGesamtListe::BaueZeilen(CPfannenSchicht* pSchicht, CStringArray& zeilen)
{
    zeilen.RemoveAll();
    if (!pSchicht)
        return;
    CSchichtResult ergebnis;
    pSchicht->GetErgebnis(ergebnis);
    zeilen.Add(LoadLanguageString(IDS_LATTUNG_ALLE));
    ergebnis.AusgabeZeilen(zeilen);
}

void CLattenGesamtListe::ErzeugeListe()
{
    // The lines must be in m_Zeilen before SetzeTabelle runs, as that call is given only the
    // layout values.
    BaueZeilen(dynamic_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr)), m_Zeilen);
    SetzeTabelle(10.0, 1.0, 4);
}
