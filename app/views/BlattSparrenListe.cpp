/*
 * Fills two tables from one pass over the rafters. The chosen planes give rafter records, the
 * records give header and row texts, and these go both into the tables and, header first, into the
 * output lines. The page computation then depends on the tables' pen, so it belongs after the
 * filling.
 */
#include "app/views/BlattSparrenListe.h"

#include "app/views/SparrenListe.h"
#include "core/SwallowExceptions.h"
#include "model/numbering/Nummern.h"

IMPLEMENT_DYNCREATE(CBlattSparrenListe, CBlattListenBase)

namespace
{
constexpr short kStift = 5;
constexpr double kSpaltenAbstand = 1.0;
constexpr double kZeilenAbstand = 1.5;

void Fuelle(CStringArray& zeilen, const std::vector<CString>& texte)
{
    for (const CString& text : texte)
        zeilen.Add(text);
}
} // namespace

CBlattSparrenListe::CBlattSparrenListe()
{
    m_strFormat = "ccccccccccc";
}

void CBlattSparrenListe::ErzeugeListe()
{
    // The rafters are named first, as the choice of planes does on OK.
    CNummern nummern(CNummern::kSparren);
    PrepareSparrenListe(sparrenliste::EbenenMitHoelzern());
}

void CBlattSparrenListe::PrepareSparrenListe(const CRefObjectArray<CTraegerFlaeche>& ebenen)
{
    // Read once, so that the header and the rows are built for the same kind.
    const sparrenliste::SArt art = sparrenliste::ArtAusEinstellungen();
    std::vector<sparrenliste::SSparren> sparren;
    // After a failure the code below still runs with the records gathered so far.
    SwallowExceptions([&] { sparrenliste::Sammle(ebenen, sparren); },
                      "Fehler in void CBlattSparrenListe::PrepareSparrenListe() ");
    CStringArray kopf;
    Fuelle(kopf, sparrenliste::Kopfzeilen(art));
    CStringArray zeilen;
    Fuelle(zeilen, sparrenliste::Zeilen(sparren, art));
    for (CTabelle* pTabelle : {m_pTabelle.get(), m_pKopfTabelle.get()})
        pTabelle->SetSchrift(kStift);
    m_pTabelle->Setzen(m_strFormat, zeilen, kSpaltenAbstand, kZeilenAbstand);
    m_pKopfTabelle->Setzen(m_strFormat, kopf, kSpaltenAbstand, kZeilenAbstand);
    m_Zeilen.RemoveAll();
    m_Zeilen.Append(kopf);
    m_Zeilen.Append(zeilen);
}

void CBlattSparrenListe::AktiviereBereiche()
{
    for (int k : {kBereichKopf, kBereichKopfBand, kBereichKoerperMitKopf, kBereichFuss})
        if (CArbeitsBereich* pBereich = GetBereich(k))
            pBereich->SetAktiv(TRUE);
}

void CBlattSparrenListe::BerechneSeiten()
{
    // The last argument grows with the pen set in PrepareSparrenListe: 0.01 plus three text
    // heights of pen 4 and seven of the table's pen.
    BerechneSeitenIn(kBereichKoerperMitKopf, 0.01,
                     0.01 + 3 * TextHoehe(4) + 7 * TextHoehe(m_pTabelle->GetSchrift()));
}
